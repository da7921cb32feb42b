// The rotate handle follows the edited label's zoom, so its unit is defined with the label.
#include "document/WdRect.h"

#include "context/MenuHelper.h"
#include "label/WdLabel.h"

#include <QVariant>

double WdRect::rotateHandleUnit()
{
    // (DPI / 25.4) / screen points per mm of the canvas, i.e. 1 / zoom. Without
    // an edited label or a laid-out canvas the handle is drawn at zoom 1.
    const WdLabel *label = MenuHelper::shared().editLabel();
    if (!label)
        return 1.0;
    const QObject *view = label->labelView();
    const double scale = view ? view->property("scale").toDouble() : 0.0;
    if (!(scale > 0.0))
        return 1.0;
    return (double(const_cast<WdLabel *>(label)->DPI()) / 25.4) / scale;
}
