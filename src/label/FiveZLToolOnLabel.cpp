// The offsets of a label read its paper margins, so they are defined with the label.
#include "printer/FiveZLTool.h"

#include "context/MenuHelper.h"
#include "document/KVPaperInfo.h"
#include "label/WdLabel.h"

namespace {

struct Margins {
    double left = 0;
    double right = 0;
};

// A null label, or a label without paper info, gives zero margins, so the printer overloads get 0
// and 0.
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

// Takes the connected device and the edited label from the shared menu context at every call, then
// defers to the overload that takes them as arguments.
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
