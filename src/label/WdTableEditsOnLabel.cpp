// WdTable's cell selection, listed in the label's selection; defined with the label so that elements stay below it.
#include "elements/WdTable.h"

#include "label/WdLabel.h"

#include <algorithm>

void WdTable::selectedCellsWith(const QList<WdTextPtr> &cells)
{
    // The loop finds the smallest row and column box around the non-null given cells; cells at
    // (1,2) and (3,0) span rows 1–3 and columns 0–2, nine cells. With none, the box stays at row
    // 0, column 0.
    int rmin = 0, rmax = 0, cmin = 0, cmax = 0;
    bool first = true;
    for (const WdTextPtr &cell : cells) {
        if (!cell)
            continue;
        if (first) {
            rmin = rmax = cell->row();
            cmin = cmax = cell->col();
            first = false;
            continue;
        }
        rmin = std::min(rmin, cell->row());
        rmax = std::max(rmax, cell->row());
        cmin = std::min(cmin, cell->col());
        cmax = std::max(cmax, cell->col());
    }
    if (!m_cellDt)
        return;
    for (const auto &[key, cell] : *m_cellDt) {
        if (!cell || cell->row() < rmin || cell->row() > rmax || cell->col() < cmin || cell->col() > cmax)
            continue;
        // A cell without a label of its own is listed in the table's label's selection.
        WdLabel *own = cell->label() ? cell->label() : label();
        if (own) {
            auto &selected = own->selectedChildren();
            // Compared by pointer, so repeated calls never list a cell twice.
            const bool listed = std::any_of(selected.cbegin(), selected.cend(),
                                            [c = cell.get()](const auto &e) { return e.get() == c; });
            if (!listed)
                selected.append(cell);
        }
        cell->setIsSelected(true);
    }
}
