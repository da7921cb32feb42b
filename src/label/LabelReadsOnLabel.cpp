// The label values the drawings read; defined with the label so that render stays below it.
#include "render/LabelReads.h"

#include "context/MenuHelper.h"
#include "label/WdLabel.h"

namespace LabelReads {

bool isPrinting(const WdDrawLabel &label)
{
    return label.isPrinting();
}

bool preview(const WdDrawLabel &label)
{
    return label.preview();
}

bool isDrawOutlineView(const WdDrawLabel &label)
{
    return label.isDrawOutlineView();
}

double DPIScale(const WdDrawLabel &label)
{
    return label.DPIScale();
}

int lastPrinterDPI()
{
    return WdBaseLabel::lastPrinterDPI();
}

double labelHeight(const WdDrawLabel &label)
{
    return label.labelHeight();
}

int editMode(const WdDrawLabel &label)
{
    return label.editMode();
}

QString paperBGColor(const WdDrawLabel &label)
{
    return label.paperBGColor();
}

QString paperFGColor(const WdDrawLabel &label)
{
    return label.paperFGColor();
}

std::shared_ptr<ConsumableInfo> consumableInfo(const WdDrawLabel &label)
{
    return label.consumableInfo();
}

AtBitmapHelper *drawBitmapHelper(WdDrawLabel &label)
{
    return label.drawBitmapHelper();
}

WdDrawLabel *editLabel()
{
    return MenuHelper::shared().editLabel();
}

} // namespace LabelReads
