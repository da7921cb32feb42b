/*
 * Without a connected printer the answer is false; an absent command type or product name is read
 * as empty text before the comparison.
 */
#include "printer/SmallLabelPrinter.h"

#include "context/MenuHelper.h"
#include "platform/NumberText.h"
#include "printer/Product.h"

bool connectedPrinterIsSmallLabel()
{
    const auto &printer = MenuHelper::shared().connectDevice();
    return printer
           && (String::intValue(printer->instructionType().value_or(QString())) == 2
               || printer->productName().value_or(QString()) == u"J27");
}
