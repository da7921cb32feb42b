// GraphicElementHelper's rules that read a label; defined with the label so that elements stay below it.
#include "elements/GraphicElementHelper.h"

#include "label/WdLabel.h"
#include "label/WdPropertyLabel.h"
#include "document/WdRectObject.h"
#include "context/MenuHelper.h"
#include "printer/ConsumableInfo.h"
#include "printer/J917btUsbTool.h"

#include <algorithm>

namespace GraphicElementHelper {

// Empty when no label is being edited or the label has no consumable info. Otherwise the roll's
// colour code is widened to qint64 and turned into text by the printer tool.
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

const WdPropertyLabel *editedLabel()
{
    return MenuHelper::shared().editLabel();
}

// Keeps `side` only when both test sizes exceed it. Otherwise gives the smaller true label side
// less 2: a 40 by 30 label gives 28, and with no edited label the sides are 0, giving -2.
double fittedSide(double side, double testWidth, double testHeight)
{
    const WdPropertyLabel *edited = editedLabel();
    if (testWidth > side && testHeight > side)
        return side;
    const double w = edited ? edited->trueLabelWidth() : 0.0;
    const double h = edited ? edited->trueLabelHeight() : 0.0;
    return std::min(w, h) - 2;
}

// The square starts at the print origin of the element's own label, or at 0,0 when the element has
// no label.
WdRectPtr squareAtPrintOrigin(const WdRectObject &element, double side)
{
    double x = 0, y = 0;
    if (const WdPropertyLabel *own = element.label()) {
        x = own->printX();
        y = own->printY();
    }
    return WdRect::rectWithX(x, y, side, side);
}

} // namespace GraphicElementHelper
