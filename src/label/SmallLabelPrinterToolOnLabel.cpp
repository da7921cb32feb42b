// The current job settings read the edited label's size, so they are defined with the label.
#include "printer/SmallLabelPrinterTool.h"

#include "context/MenuHelper.h"
#include "context/WdConfigHelper.h"
#include "label/WdLabel.h"
#include "printer/Product.h"
#include "printer/ble/BLEHelper.h"

SmallLabelPrinterTool::Settings SmallLabelPrinterTool::currentSettings()
{
    Settings s;
    if (const auto &printer = BLEHelper::shared().selectedDeviceObj()) {
        s.productDpi = printer->productDpi();
        s.productName = printer->productName().value_or(QString());
    }
    if (const WdLabel *label = MenuHelper::shared().editLabel()) {
        s.labelWidth = label->tranLabelWidth();
        s.labelHeight = label->tranLabelHeight();
    }
    s.printQuality = WdConfigHelper::defaultPrintQuality();
    return s;
}
