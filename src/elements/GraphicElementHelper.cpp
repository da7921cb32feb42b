#include "elements/GraphicElementHelper.h"

#include "label/WdLabel.h"
#include "label/WdPropertyLabel.h"
#include "document/WdRectObject.h"
#include "elements/CodeElementGeometry.h"
#include "context/MenuHelper.h"
#include "printer/ConsumableInfo.h"
#include "printer/J917btUsbTool.h"

#include <algorithm>

namespace GraphicElementHelper {

std::optional<QString> rollContentColor()
{
    const WdLabel *label = MenuHelper::shared().editLabel();
    if (!label)
        return std::nullopt;
    const std::shared_ptr<ConsumableInfo> roll = label->consumableInfo();
    if (!roll)
        return std::nullopt;
    return J917btUsbTool::getConsumableContentColorStrBy(qint64(roll->consumableContentColor()));
}

bool isQuarterTurn(float orientation)
{
    return orientation == 90.0f || orientation == 270.0f;
}

WdRect quarterTurned(double x, double y, double width, double height)
{
    return WdRect(x + width / 2 - height / 2, y + height / 2 - width / 2, height, width);
}

const WdPropertyLabel *editedLabel()
{
    return MenuHelper::shared().editLabel();
}

double fittedSide(double side, double testWidth, double testHeight)
{
    const WdPropertyLabel *edited = editedLabel();
    if (testWidth > side && testHeight > side)
        return side;
    const double w = edited ? edited->trueLabelWidth() : 0.0;
    const double h = edited ? edited->trueLabelHeight() : 0.0;
    return std::min(w, h) - 2;
}

WdRectPtr squareAtPrintOrigin(const WdRectObject &element, double side)
{
    double x = 0, y = 0;
    if (const WdPropertyLabel *own = element.label()) {
        x = own->printX();
        y = own->printY();
    }
    return WdRect::rectWithX(x, y, side, side);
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
    if (source.rect()) {
        const WdRectPtr r = CodeElementGeometry::copyRect(*source.rect());
        copy.setRect(r);
        copy.setTranRect(r);
    }
    copy.setOldCopyGroupID(source.oldCopyGroupID() ? source.oldCopyGroupID() : source.groupID());
}

} // namespace GraphicElementHelper
