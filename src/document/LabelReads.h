#pragma once

#include <QList>
#include <QPointF>
#include <memory>

class WdLabel;
class WdRectObject;

// A few of a label's values for the code below label/, which knows the label
// by name only. Defined with the label (label/LabelReadsOnLabel.cpp).

// Whether the label is being printed.
bool labelIsPrinting(const WdLabel &label);
// Whether a spreadsheet is bound to the label.
bool labelHasData(const WdLabel &label);
// The label's selected elements, in the order they were selected.
const QList<std::shared_ptr<WdRectObject>> &labelSelection(const WdLabel &label);
// The top left corner of the label's printable area, mm.
QPointF labelPrintOrigin(const WdLabel &label);
