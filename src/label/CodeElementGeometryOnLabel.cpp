// The barcode and 2D code placement rules read the labels; defined with the label so that elements stay below it.
#include "elements/CodeElementGeometry.h"

#include "label/WdLabel.h"
#include "label/WdPropertyLabel.h"
#include "document/WdRectObject.h"
#include "context/MenuHelper.h"

#include <algorithm>

namespace {

const WdPropertyLabel *asPropertyLabel(QObject *label)
{
    // Yields null for a null object or one that is not a WdPropertyLabel.
    return qobject_cast<const WdPropertyLabel *>(label);
}

const WdPropertyLabel *editedLabel()
{
    return asPropertyLabel(MenuHelper::shared().editLabel());
}

} // namespace

namespace CodeElementGeometry {

WdRectPtr initialRect(const WdRectObject &element, double boxWidth, double boxHeight)
{
    double w = 0, h = 0;
    // With no edited label both sizes stay 0.
    if (const WdPropertyLabel *edited = editedLabel()) {
        w = edited->trueLabelWidth();
        h = edited->trueLabelHeight();
    }
    double width, height;
    // The box size is used only when the label exceeds it on both sides. Otherwise the element is
    // a square 2 smaller than the shorter side: a 30 × 20 label with a 40 × 10 box gives 18 × 18.
    if (w > boxWidth && h > boxHeight) {
        width = boxWidth;
        height = boxHeight;
    } else {
        width = height = std::min(w, h) - 2;
    }
    double x = 0, y = 0;
    // Starts at the print origin of the element's own label; with no such label it starts at (0,
    // 0).
    if (const WdPropertyLabel *own = asPropertyLabel(element.label())) {
        x = own->printX();
        y = own->printY();
    }
    return WdRect::rectWithX(x, y, width, height);
}

WdRectPtr copyRect(const WdRect &source)
{
    double x = source.x();
    double y = source.y();
    if (const WdPropertyLabel *edited = editedLabel()) {
        // Moves 1 right only while the copy still fits inside the print width and starts at or
        // after the print origin; the 0.001 tolerance absorbs rounding. y follows the same rule.
        if (x < edited->printWidth() - source.width() && x >= edited->printX() - 0.001)
            x += 1;
        if (y < edited->printHeight() - source.height() && y >= edited->printY() - 0.001)
            y += 1;
    }
    return WdRect::rectWithX(x, y, source.width(), source.height());
}

} // namespace CodeElementGeometry
