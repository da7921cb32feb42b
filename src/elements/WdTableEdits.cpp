// Structure edits of the table: inserting, appending and deleting rows and
// columns, applying a new cell dictionary, the cell under a point and the
// cell selection.

#include "elements/WdTable.h"

#include "document/DzUndo.h"
#include "platform/NumberText.h"

#include <QSet>
#include <algorithm>

namespace {

// A merged range as read from one component of the merge list: parts 1 to 4
// of "r1,c1,r2,c2"; a missing part reads as the first one, an empty
// component as 0,0,0,0.
struct Range {
    // Bounds of one merged range, counted from 1 and inclusive, as the merge list stores them.
    int r1 = 0, c1 = 0, r2 = 0, c2 = 0;
};

Range rangeOf(const QString &component)
{
    const QStringList parts = component.split(u',');
    // Example: "2,3" gives r1 2 and c1 3, and, from the first part, r2 2 and c2 2.
    const auto at = [&parts](int i) { return String::intValue(i < parts.size() ? parts.at(i) : parts.at(0)); };
    return Range{at(0), at(1), at(2), at(3)};
}

QString rangeText(const Range &r)
{
    // Each range is written with its own trailing ";", so the joined output ends in ";".
    return QStringLiteral("%1,%2,%3,%4;").arg(r.r1).arg(r.c1).arg(r.r2).arg(r.c2);
}

// Every component, empty ones included (none for an absent list).
QStringList componentsOf(const std::optional<QString> &group)
{
    if (!group)
        return {};
    // Split keeps empty components: "1,1,2,2;" gives the range and one empty component after it.
    return group->split(u';');
}

int countBelow(const QList<int> &numbers, int n)
{
    // Example: deleted {2, 4} and n 5 give 2, the shift for row or column 5.
    return int(std::count_if(numbers.cbegin(), numbers.cend(), [n](int v) { return v < n; }));
}

QString insertedGroup(const std::optional<QString> &group, int a, bool rows)
{
    QString out;
    for (const QString &component : componentsOf(group)) {
        Range r = rangeOf(component);
        // A range that starts before the inserted index is kept as its text, even when it reaches
        // past that index. One that starts at or after it moves down or right by one: inserting
        // row 2 turns "2,1,3,2" into "3,1,4,2".
        const int first = rows ? r.r1 : r.c1;
        if (first < a) {
            out += component + u';';
            continue;
        }
        if (rows) {
            ++r.r1;
            ++r.r2;
        } else {
            ++r.c1;
            ++r.c2;
        }
        out += rangeText(r);
    }
    return out;
}

QString deletedGroup(const std::optional<QString> &group, const QList<int> &deleted, bool rows)
{
    QString out;
    for (const QString &component : componentsOf(group)) {
        Range r = rangeOf(component);
        const int first = rows ? r.r1 : r.c1;
        // A range whose first row or column is deleted is dropped whole.
        if (deleted.contains(first))
            continue;
        // The other ranges move back by the number of deleted entries before their start: deleting
        // row 2 turns "3,1,4,1" into "2,1,3,1".
        const int k = countBelow(deleted, first);
        if (rows) {
            r.r1 -= k;
            r.r2 -= k;
        } else {
            r.c1 -= k;
            r.c2 -= k;
        }
        out += rangeText(r);
    }
    return out;
}

} // namespace

void WdTable::recordEdit(const QString &newGroup, const WdTableCellDict &dict)
{
    // The group is recorded only when the new list or the old list has text, so an edit of a table
    // without merges adds no group step.
    const bool hadGroup = m_group && !m_group->isEmpty();
    if (!newGroup.isEmpty() || hadGroup)
        setValueWithUndo(newGroup, QStringLiteral("group"));
    // A null dictionary records only the group change and leaves the cells as they are.
    if (!dict)
        return;
    // The dictionary is recorded as an undoable value of tempCellDt, inside its own begin/end
    // bracket, after the group step.
    DzUndo::begin();
    DzUndo::addUndoObject(WdObjectRef(this), QVariant::fromValue(dict), QStringLiteral("tempCellDt"));
    DzUndo::end();
}

void WdTable::addTableRowWithRowIndex(int a)
{
    // At the row limit the insert does nothing.
    if (m_rows >= kMaxRows)
        return;
    const QString group = insertedGroup(m_group, a, true);
    const WdTableCellMap &cells = *cellDt();
    // The new map starts as a full copy, so cells before a keep their keys. Moved cells overwrite
    // the keys one row down, and row a gets placeholders last. With A at row 1 and B at row 2,
    // inserting at 1 moves B to row 3 and A to row 2, and row 1 holds null.
    auto d = std::make_shared<WdTableCellMap>(cells);
    for (const auto &[key, cell] : cells) {
        if (!cell)
            continue;
        const int r = rowOfKey(key), c = colOfKey(key);
        const int moved = r >= a ? r + 1 : r;
        // The cells' own positions change at once, before the step is recorded.
        cell->setCol(c);
        cell->setRow(moved);
        (*d)[cellKey(moved, c)] = cell;
    }
    for (int c = 1; c <= m_cols; ++c)
        (*d)[cellKey(a, c)] = nullptr;
    recordEdit(group, d);
}

void WdTable::addTableColWithColIndex(int a)
{
    // Columns work like the rows above: those at or after a shift right by one, and column a gets
    // a placeholder in every row.
    if (m_cols >= kMaxCols)
        return;
    const QString group = insertedGroup(m_group, a, false);
    const WdTableCellMap &cells = *cellDt();
    auto d = std::make_shared<WdTableCellMap>(cells);
    for (const auto &[key, cell] : cells) {
        if (!cell)
            continue;
        const int r = rowOfKey(key), c = colOfKey(key);
        const int moved = c >= a ? c + 1 : c;
        cell->setCol(moved);
        cell->setRow(r);
        (*d)[cellKey(r, moved)] = cell;
    }
    for (int r = 1; r <= m_rows; ++r)
        (*d)[cellKey(r, a)] = nullptr;
    recordEdit(group, d);
}

void WdTable::addTableRowsToTheTail(int n)
{
    auto d = std::make_shared<WdTableCellMap>(*cellDt());
    // A negative n adds nothing; the new rows stop at kMaxRows.
    const int last = std::min(m_rows + std::max(n, 0), kMaxRows);
    // In key order: each new key goes after the ones before it.
    auto hint = d->end();
    // Each insert returns the new entry, and the position after it is where the next, larger key
    // goes. A wrong hint only costs speed, not order.
    for (int r = m_rows + 1; r <= last; ++r)
        for (int c = 1; c <= m_cols; ++c) {
            hint = d->insert_or_assign(hint, cellKey(r, c), nullptr);
            ++hint;
        }
    // Appending changes no merge, so only the dictionary is recorded.
    DzUndo::begin();
    DzUndo::addUndoObject(WdObjectRef(this), QVariant::fromValue(WdTableCellDict(d)), QStringLiteral("tempCellDt"));
    DzUndo::end();
}

void WdTable::addTableColsToTheTail(int n)
{
    auto d = std::make_shared<WdTableCellMap>(*cellDt());
    // A negative n adds nothing. The new columns stop at kMaxCols, and every existing row gets
    // placeholders for them.
    const int last = std::min(m_cols + std::max(n, 0), kMaxCols);
    for (int r = 1; r <= m_rows; ++r)
        for (int c = m_cols + 1; c <= last; ++c)
            (*d)[cellKey(r, c)] = nullptr;
    DzUndo::begin();
    DzUndo::addUndoObject(WdObjectRef(this), QVariant::fromValue(WdTableCellDict(d)), QStringLiteral("tempCellDt"));
    DzUndo::end();
}

void WdTable::deleteTableRowWithRows(const QList<int> &rows)
{
    const QString group = deletedGroup(m_group, rows, true);
    // The new map starts empty: only the surviving cells are carried over, renumbered.
    auto d = std::make_shared<WdTableCellMap>();
    for (const auto &[key, cell] : *cellDt()) {
        // A placeholder is passed over; the cells after it are kept.
        if (!cell)
            continue;
        const int r = rowOfKey(key), c = colOfKey(key);
        if (rows.contains(r))
            continue;
        // Example: deleting rows {2} moves a row-3 cell to row 2.
        const int moved = r - countBelow(rows, r);
        cell->setCol(c);
        cell->setRow(moved);
        (*d)[cellKey(moved, c)] = cell;
    }
    // When no cell survives, a null dictionary is passed and only the group change is recorded.
    recordEdit(group, d->empty() ? nullptr : d);
}

void WdTable::deleteTableColWithCols(const QList<int> &cols)
{
    // Columns work like the rows above.
    const QString group = deletedGroup(m_group, cols, false);
    auto d = std::make_shared<WdTableCellMap>();
    for (const auto &[key, cell] : *cellDt()) {
        if (!cell)
            continue;
        const int r = rowOfKey(key), c = colOfKey(key);
        if (cols.contains(c))
            continue;
        const int moved = c - countBelow(cols, c);
        cell->setCol(moved);
        cell->setRow(r);
        (*d)[cellKey(r, moved)] = cell;
    }
    recordEdit(group, d->empty() ? nullptr : d);
}

void WdTable::applyCellDictionary(const WdTableCellDict &dict)
{
    if (!dict)
        return;
    // The label's element list is brought in step only when a different dictionary object replaces
    // the current one.
    if (m_cellDt && m_cellDt != dict)
        listCellsOnLabel(*m_cellDt, *dict);
    // The same dictionary object: cells supplied below are seen through both.
    setCellDt(dict);
    // The counts are the distinct row and column numbers among all keys, placeholders included:
    // keys for rows 1 and 3 give 2 rows.
    QSet<int> rowNumbers, colNumbers;
    for (const auto &entry : *dict) {
        rowNumbers.insert(rowOfKey(entry.first));
        colNumbers.insert(colOfKey(entry.first));
    }
    const int rowCount = int(rowNumbers.size());
    const int colCount = int(colNumbers.size());
    // The column count follows only before the columns are fitted: the
    // rescaling that the row step runs must still see the old column count
    // with the old column list, or inserting a column would squeeze them.
    m_rows = rowCount;

    // Heights and widths stay with positions: the lists gain copies of their
    // last entry or lose entries from the end, and the rectangle grows or
    // shrinks by exactly those entries and their lines.
    const auto adjust = [this](const std::optional<QString> &list, int count, double *change) -> std::optional<QString> {
        // Absent or empty lists come back unchanged and add nothing to the size.
        if (!list || list->isEmpty())
            return list;
        QStringList entries = list->split(u',');
        const QString last = entries.last();
        // Example with 1 mm lines: "10,12" fitted to 3 entries becomes "10,12,12" and change grows
        // by 13; fitted to 1 entry it becomes "10" and change falls by 13.
        while (entries.size() < count) {
            entries.append(last);
            *change += m_lineWidth + double(String::floatValue(last));
        }
        // A count of 0 removes every entry, leaving an empty list.
        while (entries.size() > count && !entries.isEmpty()) {
            *change -= m_lineWidth + double(String::floatValue(entries.last()));
            entries.removeLast();
        }
        return entries.join(u',');
    };

    double heightChange = 0;
    setRowHeight(adjust(m_rowHeight, rowCount, &heightChange));
    if (const WdRectPtr r = rect())
        setRect(WdRect::rectWithX(r->x(), r->y(), r->width(), r->height() + heightChange));
    // Cells are supplied here with the new row count and the old column count; the second call
    // below fills the new columns.
    suppCells();

    m_cols = colCount;
    double widthChange = 0;
    setColWidth(adjust(m_colWidth, colCount, &widthChange));
    if (const WdRectPtr r = rect())
        setRect(WdRect::rectWithX(r->x(), r->y(), r->width() + widthChange, r->height()));
    suppCells();

    // The counts are already stored; the setters publish them to observers.
    setRows(rowCount);
    setCols(colCount);
}

WdTextPtr WdTable::cellWithPoint(QPointF point)
{
    const QList<float> heights = listValues(m_rowHeight);
    const QList<float> widths = listValues(m_colWidth);
    QList<Range> ranges;
    if (m_group) {
        // Unlike componentsOf, empty components are skipped here.
        for (const QString &component : m_group->split(u';', Qt::SkipEmptyParts))
            ranges.append(rangeOf(component));
    }
    const WdRectPtr &box = rect();
    if (!box)
        return nullptr;
    const double L = m_lineWidth;
    const double x = box->x(), y = box->y();
    const double px = point.x(), py = point.y();
    // Running sums, H[0] = W[0] = 0.
    QList<double> H{0}, W{0};
    for (float v : heights)
        H.append(H.last() + double(v));
    for (float v : widths)
        W.append(W.last() + double(v));
    // Indices outside the sums clamp to the nearest end, so a range that reaches past the last
    // column reads the full width.
    const auto sumAt = [](const QList<double> &sums, int i) { return sums.at(std::clamp<qsizetype>(i, 0, sums.size() - 1)); };

    // The loops follow the list lengths, not the stored counts.
    const int n = int(heights.size()), m = int(widths.size());
    for (int r = 1; r <= n; ++r) {
        for (int c = 1; c <= m; ++c) {
            const Range *range = nullptr;
            // The first range that holds the position decides.
            for (const Range &g : ranges) {
                if (g.r1 <= r && r <= g.r2 && g.c1 <= c && c <= g.c2) {
                    range = &g;
                    break;
                }
            }
            if (range) {
                // Rows strictly between the range's first row and this one.
                const double between = r - 1 > range->r1 ? sumAt(H, r - 1) - sumAt(H, range->r1) : 0.0;
                if (x + c * L + sumAt(W, c - 1) < px && px < x + c * L + sumAt(W, range->c2)
                    && y + r * L + between < py && py < y + r * L + sumAt(H, range->r2))
                    return cellWithRow(range->r1, range->c1);
                // A position inside a range is never tested as a plain cell.
                continue;
            }
            // Each cell's window starts after its own lines, at x + c·L, and ends at its right
            // edge. Columns are tried left to right, so a point on a grid line falls to the next
            // column. With x 0, L 1 and widths 10,10, a point at 5 hits column 1 (1 to 11) and one
            // at 11.5 hits column 2 (2 to 22). Rows work the same way.
            if (x + c * L < px && px < x + c * L + W.at(c) && y + r * L < py && py < y + r * L + H.at(r))
                return cellWithRow(r, c);
        }
    }
    return nullptr;
}

void WdTable::deselectAllCells()
{
    // Without a map, nothing is created. Only selected cells change, and those in edit mode leave
    // it.
    if (!m_cellDt)
        return;
    for (const auto &[key, cell] : *m_cellDt) {
        if (!cell || !cell->isSelected())
            continue;
        cell->setIsSelected(false);
        if (cell->isEdit())
            cell->setIsEdit(false);
    }
}
