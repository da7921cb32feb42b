/*
 * Computes the fixed print offset of a printer with an unprintable edge strip, from its catalogue
 * text fields and the label's blank margins, and keeps it finite and not below zero.
 */
#include "printer/FiveZLTool.h"

#include "platform/NumberText.h"
#include "printer/Product.h"

#include <cmath>

double FiveZLTool::GetInvalidPaperSizeByPrinter(const Product *printer, double leftBlank, double rightBlank)
{
    if (!printer)
        return 0;
    const qint64 mode = printer->printingMode() ? String::integerValue(*printer->printingMode()) : 0;
    const double strip = printer->invalidPrint() ? String::doubleValue(*printer->invalidPrint()) : 0.0;
    // Example: mode 1, invalidPrint "5" and leftBlank 2 give 3. With leftBlank 6 the result is -1,
    // which getFixedOffset turns into 0.
    if (mode == 1)
        return strip - leftBlank;
    if (mode == 2)
        return strip - rightBlank;
    return 0;
}

double FiveZLTool::getFixedOffset(const Product *printer, double leftBlank, double rightBlank)
{
    const double offset = GetInvalidPaperSizeByPrinter(printer, leftBlank, rightBlank);
    // An infinite or undefined offset would throw every element off the label.
    if (!std::isfinite(offset) || offset <= 0)
        return 0;
    return offset;
}
