#pragma once

#include <QList>
#include <QPointF>
#include <QString>
#include <memory>

class AtBitmapHelper;
class ConsumableInfo;
class WdDrawLabel;
class WdLabel;
class WdRectObject;

// The few label values and calls that code below label/ uses in place. That
// code knows the label by name only; these are defined with the label
// (label/LabelReadsOnLabel.cpp).
namespace LabelReads {

// The resolution of the printer last connected (dpi), as labels use it.
int lastPrinterDPI();
// The label being edited; null on the start page.
WdDrawLabel *editLabel();

// Pixels (dots) per millimetre of the label's current drawing.
double DPIScale(const WdLabel &label);
double DPIScale(const WdDrawLabel &label);
// Set while the label is drawn into an image (preview, print or cover).
bool isPrinting(const WdLabel &label);
bool isPrinting(const WdDrawLabel &label);
// Whether a spreadsheet is bound to the label.
bool hasData(const WdLabel &label);
// The label's selected elements, in the order they were selected.
const QList<std::shared_ptr<WdRectObject>> &selection(const WdLabel &label);
// The top left corner of the label's printable area, mm.
QPointF printOrigin(const WdLabel &label);
// Has the label re-check which date/time elements show a live time and
// refresh those.
void checkRefreshTime(WdLabel &label);

// Set while the label is drawn as the print preview.
bool preview(const WdDrawLabel &label);
// True while a layer-list thumbnail is drawn.
bool isDrawOutlineView(const WdDrawLabel &label);
// True while an element of the label is dragged.
bool isObjMoving(const WdDrawLabel &label);
// The label's height in millimetres.
double labelHeight(const WdDrawLabel &label);
// The canvas editor's "editMode"; 0 without an editor.
int editMode(const WdDrawLabel &label);
// Paper background and foreground: the roll's colours when there is one.
QString paperBGColor(const WdDrawLabel &label);
QString paperFGColor(const WdDrawLabel &label);
// The roll record of the label; null without one.
std::shared_ptr<ConsumableInfo> consumableInfo(const WdDrawLabel &label);
// The label's screen surface, made on first use.
AtBitmapHelper *drawBitmapHelper(WdDrawLabel &label);

} // namespace LabelReads
