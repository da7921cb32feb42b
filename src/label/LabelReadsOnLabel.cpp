// The label values read from below label/; defined here, where the label is whole.
#include "document/LabelReads.h"

#include "label/WdLabel.h"

bool labelIsPrinting(const WdLabel &label)
{
    return label.isPrinting();
}

bool labelHasData(const WdLabel &label)
{
    return label.excel() != nullptr;
}

const QList<std::shared_ptr<WdRectObject>> &labelSelection(const WdLabel &label)
{
    return label.selectedChildren();
}

QPointF labelPrintOrigin(const WdLabel &label)
{
    return QPointF(label.printX(), label.printY());
}
