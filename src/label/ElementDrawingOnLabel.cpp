// ElementDrawContext's reads of its label; defined with the label so that render stays below it.
#include "render/ElementDrawing.h"

#include "document/WdRectObject.h"
#include "label/WdDrawLabel.h"

QPointF ElementDrawContext::freeAngleCenter() const
{
    // While no resize handle is in use the turn follows the drawn rectangle;
    // during a resize it follows the model rectangle, so the element does not wander.
    const QVariant handle = label.property("extendedPostionType");
    if (!handle.isValid() || handle.toInt() == 10)
        return {x + w / 2, y + h / 2};
    const WdRectPtr r = WdDrawLabel::isElementInGroup(label, element) ? element.tranRect() : element.rect();
    if (!r)
        return {x + w / 2, y + h / 2};
    return {(r->x() + r->width() / 2) * dpiScale, (r->y() + r->height() / 2) * dpiScale};
}
