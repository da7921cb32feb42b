// A new table's cell size is fitted to the edited label, so it is defined with the label.
#include "document/settings/SLTable.h"

#include "context/MenuHelper.h"
#include "label/WdLabel.h"

#include <cmath>

void SLTable::setUpSizeForEditedLabel()
{
    const WdLabel *edited = MenuHelper::shared().editLabel();
    const double H = edited ? edited->trueLabelHeight() : 0.0;
    const double W = edited ? edited->trueLabelWidth() : 0.0;
    const double L = lineWidth();
    const double smallest = isSmallLabelPrinter() ? 1.0 : 5.0;
    const auto size = [&](double length, int count, double largest) {
        if (count <= 0)
            return float(largest);
        const double fitted = std::min(largest, (length - L * (count + 4)) / count);
        // Small labels would give rows of no or negative height.
        return float(std::isfinite(fitted) ? std::max(fitted, smallest) : smallest);
    };
    setRowHeight(size(H, rows(), 15));
    setColWidth(size(W, cols(), 18));
}
