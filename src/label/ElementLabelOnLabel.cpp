// The label reads and calls behind ElementLabel; defined with the label so that elements stay below it.
#include "elements/ElementLabel.h"

#include "label/WdBaseLabel.h"
#include "label/WdLabel.h"

namespace ElementLabel {

int lastPrinterDpi()
{
    return WdBaseLabel::lastPrinterDPI();
}

double dpiScale(const WdLabel &label)
{
    return label.DPIScale();
}

void checkRefreshTime(WdLabel &label)
{
    label.checkRefreshTime();
}

} // namespace ElementLabel
