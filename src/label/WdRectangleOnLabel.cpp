// WdRectangle's first placement, sized by the edited label; defined with the label so that elements stay below it.
#include "elements/WdRectangle.h"

#include "label/WdPropertyLabel.h"
#include "elements/GraphicElementHelper.h"

void WdRectangle::resetRect()
{
    WdRectObject::resetRect();
    const WdPropertyLabel *edited = GraphicElementHelper::editedLabel();
    const double side = GraphicElementHelper::fittedSide(15, edited ? edited->labelWidth() : 0.0,
                                                         edited ? edited->labelHeight() : 0.0);
    const WdRectPtr r = GraphicElementHelper::squareAtPrintOrigin(*this, side);
    setRect(r);
    setTranRect(r);
}
