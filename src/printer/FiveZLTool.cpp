#include "printer/FiveZLTool.h"

#include "label/WdLabel.h"
#include "document/KVPaperInfo.h"
#include "platform/NumberText.h"
#include "context/MenuHelper.h"
#include "printer/Product.h"

#include <cmath>

namespace {

struct Margins {
    double left = 0;
    double right = 0;
};

Margins marginsOf(const WdPropertyLabel *label)
{
    if (!label)
        return {};
    const std::shared_ptr<KVPaperInfo> paper = label->paperInfo();
    if (!paper)
        return {};
    return {paper->leftBlank(), paper->rightBlank()};
}

} // namespace

double FiveZLTool::GetInvalidPaperSizeByPrinter()
{
    const MenuHelper &context = MenuHelper::shared();
    return GetInvalidPaperSizeByPrinter(context.connectDevice().get(), context.editLabel());
}

double FiveZLTool::getFixedOffset()
{
    const MenuHelper &context = MenuHelper::shared();
    return getFixedOffset(context.connectDevice().get(), context.editLabel());
}

double FiveZLTool::GetInvalidPaperSizeByPrinter(const Product *printer, const WdPropertyLabel *label)
{
    const Margins m = marginsOf(label);
    return GetInvalidPaperSizeByPrinter(printer, m.left, m.right);
}

double FiveZLTool::getFixedOffset(const Product *printer, const WdPropertyLabel *label)
{
    const Margins m = marginsOf(label);
    return getFixedOffset(printer, m.left, m.right);
}

double FiveZLTool::GetInvalidPaperSizeByPrinter(const Product *printer, double leftBlank, double rightBlank)
{
    if (!printer)
        return 0;
    const qint64 mode = printer->printingMode() ? String::integerValue(*printer->printingMode()) : 0;
    const double strip = printer->invalidPrint() ? String::doubleValue(*printer->invalidPrint()) : 0.0;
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
