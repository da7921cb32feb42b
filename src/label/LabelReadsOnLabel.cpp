// The label values read from below label/; defined here, where the label is whole.
#include "document/LabelReads.h"

#include "context/MenuHelper.h"
#include "label/WdLabel.h"

namespace LabelReads {

int lastPrinterDPI()
{
    return WdBaseLabel::lastPrinterDPI();
}

// May be null when no label is being edited; `addStylePages` checks for this.
WdDrawLabel *editLabel()
{
    return MenuHelper::shared().editLabel();
}

double DPIScale(const WdLabel &label)
{
    return label.DPIScale();
}

double DPIScale(const WdDrawLabel &label)
{
    return label.DPIScale();
}

bool isPrinting(const WdLabel &label)
{
    return label.isPrinting();
}

bool isPrinting(const WdDrawLabel &label)
{
    return label.isPrinting();
}

// True whenever the label has an Excel data source, whatever that source holds.
bool hasData(const WdLabel &label)
{
    return label.excel() != nullptr;
}

const QList<std::shared_ptr<WdRectObject>> &selection(const WdLabel &label)
{
    return label.selectedChildren();
}

// The same printX and printY values that `rootRecord` writes as validBoundsX and validBoundsY.
QPointF printOrigin(const WdLabel &label)
{
    return QPointF(label.printX(), label.printY());
}

// Each function here only forwards to the matching WdLabel or WdDrawLabel member, so callers reach
// these values through LabelReads alone.
void checkRefreshTime(WdLabel &label)
{
    label.checkRefreshTime();
}

bool isObjMoving(const WdDrawLabel &label)
{
    return label.isObjMoving();
}

bool preview(const WdDrawLabel &label)
{
    return label.preview();
}

bool isDrawOutlineView(const WdDrawLabel &label)
{
    return label.isDrawOutlineView();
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

} // namespace LabelReads
