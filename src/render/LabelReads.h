#pragma once

#include <QString>
#include <memory>

class AtBitmapHelper;
class ConsumableInfo;
class WdDrawLabel;

// The few values of the label the drawings read. The label stands above the
// drawings, so these are defined with it (label/LabelReadsOnLabel.cpp).
namespace LabelReads {

// Set while the label is drawn into an image (preview, print or cover).
bool isPrinting(const WdDrawLabel &label);
// Set while the label is drawn as the print preview.
bool preview(const WdDrawLabel &label);
// True while a layer-list thumbnail is drawn.
bool isDrawOutlineView(const WdDrawLabel &label);
// Pixels per millimetre of the label's current drawing.
double DPIScale(const WdDrawLabel &label);
// The resolution of the printer last connected.
int lastPrinterDPI();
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
// The label being edited; null on the start page.
WdDrawLabel *editLabel();

} // namespace LabelReads
