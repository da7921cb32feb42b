/*
 * Placement helpers shared by the graphic elements: a test for quarter-turn orientations, the box
 * turned about its centre, and the copying of one element's placement onto a fresh copy.
 */
#include "elements/GraphicElementHelper.h"

#include "document/WdRectObject.h"
#include "elements/CodeElementGeometry.h"

namespace GraphicElementHelper {

bool isQuarterTurn(float orientation)
{
    return orientation == 90.0f || orientation == 270.0f;
}

WdRect quarterTurned(double x, double y, double width, double height)
{
    // The centre stays where it was: x 0, y 0, width 10, height 4 gives x 3, y -3, width 4, height
    // 10.
    return WdRect(x + width / 2 - height / 2, y + height / 2 - width / 2, height, width);
}

void copyPlacement(const WdRectObject &source, WdRectObject &copy)
{
    copy.setIsCreated(false);
    copy.setIsLocked(false);
    copy.setOrientation(source.orientation());
    copy.setContainerRect(source.containerRect());
    copy.setTranContainerRect(source.tranContainerRect());
    copy.setRelativeRect(source.relativeRect());
    copy.setGroupRect(source.groupRect());
    copy.setTranGroupRect(source.tranGroupRect());
    copy.setGroupRelativeRect(source.groupRelativeRect());
    // Without a source rectangle the copy's rectangle is left as it is; otherwise rect and
    // tranRect both receive the same new rectangle.
    if (source.rect()) {
        const WdRectPtr r = CodeElementGeometry::copyRect(*source.rect());
        copy.setRect(r);
        copy.setTranRect(r);
    }
    // A source that already carries an oldCopyGroupID passes it on; otherwise its own groupID is
    // used.
    copy.setOldCopyGroupID(source.oldCopyGroupID() ? source.oldCopyGroupID() : source.groupID());
}

} // namespace GraphicElementHelper
