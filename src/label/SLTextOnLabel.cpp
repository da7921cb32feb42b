// The default text height follows the edited label's size, so it is defined with the label.
#include "document/settings/SLText.h"

#include "context/MenuHelper.h"
#include "elements/DzFont.h"
#include "label/WdLabel.h"

void SLText::setUpDefaultHeight()
{
    const WdLabel *edited = MenuHelper::shared().editLabel();
    const double h = edited ? edited->labelHeight() : 0.0;
    const double w = edited ? edited->labelWidth() : 0.0;
    double target;
    if (h >= 30)
        target = 30;
    else if (h >= w)
        target = h / 2.5;
    else
        target = h - 3;
    if (const DzFont::Ptr size = DzFont::fontWithRealHeight(target))
        setFontHeight(size->mmValue());
}
