/*
 * Gives new tables their first settings and works out the limits the table panel's steppers use.
 * Every helper re-reads the edited label's selection through MenuHelper on each call, so nothing
 * is cached. lastSelected feeds tableInUse, which finds a selected table or the table that owns a
 * selected cell. sizeInUse, fittingCount and fittingSize build on that. The public statics only
 * pass true for rows or false for columns. Results go through truncated, so any double becomes an
 * int.
 */
#include "document/settings/SLTable.h"

#include "printer/SmallLabelPrinter.h"

#include "document/LabelReads.h"
#include "elements/WdTable.h"
#include "platform/NumberText.h"
#include "context/MenuHelper.h"
#include "printer/Product.h"

#include <cmath>
#include <limits>

namespace {

// The last element of the edited label's selection.
std::shared_ptr<WdRectObject> lastSelected()
{
    const WdLabel *edited = MenuHelper::shared().editLabel();
    if (!edited || LabelReads::selection(*edited).isEmpty())
        return nullptr;
    return LabelReads::selection(*edited).last();
}

// The selected table, or the table of the selected cell.
WdTable *tableInUse(bool *isCell)
{
    // isCell is cleared before any return, so callers can read it even when no table is found.
    const std::shared_ptr<WdRectObject> s = lastSelected();
    *isCell = false;
    if (!s)
        return nullptr;
    if (auto *table = qobject_cast<WdTable *>(s.get()))
        return table;
    // A selected text counts only when its parentTable() is a WdTable. A text outside any table
    // falls through to nullptr.
    if (auto *cell = qobject_cast<WdText *>(s.get())) {
        if (auto *table = qobject_cast<WdTable *>(cell->parentTable())) {
            *isCell = true;
            return table;
        }
    }
    return nullptr;
}

float sizeInUse(bool rows)
{
    bool isCell = false;
    if (const WdTable *t = tableInUse(&isCell)) {
        // The list is a comma-separated string, and only its first entry is used, so a table with
        // uneven rows reports its first row. Example: "12.5,8" with lineWidth 0.5 gives 12.5 +
        // 2·0.5 = 13.5.
        const std::optional<QString> &list = rows ? t->rowHeight() : t->colWidth();
        const float first = String::floatValue(list.value_or(QString()).section(u',', 0, 0));
        return float(double(first) + 2 * t->lineWidth());
    }
    // These fallbacks equal the constructor's colWidth and rowHeight, so change both places
    // together.
    if (SLTable::isSmallLabelPrinter())
        return rows ? 5.0f : 6.0f;
    return rows ? 15.0f : 18.0f;
}

int truncated(double v)
{
    // NaN and ±infinity give 0. Finite values are cut toward zero and then clamped to the int
    // range, so −2.7 gives −2 and 1e12 gives INT_MAX.
    if (!std::isfinite(v))
        return 0;
    return int(std::clamp(std::trunc(v), double(std::numeric_limits<int>::min()),
                          double(std::numeric_limits<int>::max())));
}

int fittingCount(double length, bool rows)
{
    bool isCell = false;
    double start = 0;
    const WdTable *t = tableInUse(&isCell);
    // Counting starts at the table's own edge only when the table itself is selected, not one of
    // its cells, and it has a tranRect. Otherwise it starts at 0.
    if (t && !isCell && t->tranRect())
        start = rows ? t->tranRect()->y() : t->tranRect()->x();
    const double size = sizeInUse(rows);
    // Rows squeezed below their lines allow no further rows.
    if (size <= 0)
        return 0;
    // Example: length 50, start 10, size 13.5 gives 40 ÷ 13.5 ≈ 2.96, which truncates to 2.
    return truncated((length - start) / size);
}

int fittingSize(double length, bool rows)
{
    const WdLabel *edited = MenuHelper::shared().editLabel();
    const double margin = edited ? (rows ? LabelReads::printOrigin(*edited).y() : LabelReads::printOrigin(*edited).x()) : 0.0;
    bool isCell = false;
    const WdTable *t = tableInUse(&isCell);
    const std::shared_ptr<WdRectObject> s = lastSelected();
    if (t && isCell && t->tranRect()) {
        const auto *cell = qobject_cast<WdText *>(s.get());
        const QList<float> entries = WdTable::listValues(rows ? t->rowHeight() : t->colWidth());
        // The cell's row or col is read as 1-based. An index outside 1..entries.size() falls back
        // to the first entry, and an empty list gives 0.
        const int index = rows ? cell->row() : cell->col();
        const double current = entries.isEmpty() ? 0.0
                               : double(index >= 1 && index <= entries.size() ? entries.at(index - 1) : entries.first());
        const double origin = rows ? t->tranRect()->y() : t->tranRect()->x();
        const double extent = rows ? t->tranRect()->height() : t->tranRect()->width();
        // The row keeps its current size and gains what is left past the table's far edge, less
        // the print origin at both ends. Example: length 60, origin 5, current 10, extent 30,
        // margin 2 gives 60 − 5 + 10 − 30 − 4 = 31.
        return truncated(length - origin + current - extent - 2 * margin);
    }
    // A whole table, a cell of a table without a tranRect, or any other selection gets the plain
    // length less both margins. Example: 40 − 2·1.5 = 37.
    return truncated(length - 2 * margin);
}

} // namespace

SLTable::SLTable()
{
    const bool small = isSmallLabelPrinter();
    setCols(2);
    setRows(2);
    setColWidth(small ? 6.0f : 18.0f);
    setRowHeight(small ? 5.0f : 15.0f);
    setLineWidth(small ? 0.2 : 1.0);
    setBorderColor(QStringLiteral("#000000"));
}

SLTable::~SLTable() = default;

void SLTable::setCellDt(const QVariantMap &v) { setAndNotify(m_cellDt, v, QStringLiteral("cellDt")); }
void SLTable::setGroup(const std::optional<QString> &v) { setAndNotify(m_group, v, QStringLiteral("group")); }
void SLTable::setCols(int v) { setAndNotify(m_cols, v, QStringLiteral("cols")); }
void SLTable::setRows(int v) { setAndNotify(m_rows, v, QStringLiteral("rows")); }
void SLTable::setColWidth(float v) { setAndNotify(m_colWidth, v, QStringLiteral("colWidth")); }
void SLTable::setRowHeight(float v) { setAndNotify(m_rowHeight, v, QStringLiteral("rowHeight")); }
void SLTable::setLineWidth(double v) { setAndNotify(m_lineWidth, v, QStringLiteral("lineWidth")); }
void SLTable::setBorderColor(const std::optional<QString> &v) { setAndNotify(m_borderColor, v, QStringLiteral("borderColor")); }
void SLTable::setLineType(qint64 v) { setAndNotify(m_lineType, v, QStringLiteral("lineType")); }

bool SLTable::isSmallLabelPrinter()
{
    return connectedPrinterIsSmallLabel();
}

float SLTable::getRowHeight()
{
    return sizeInUse(true);
}

float SLTable::getColWidth()
{
    return sizeInUse(false);
}

int SLTable::makeTableRowsWithLabelHeight(double height)
{
    return fittingCount(height, true);
}

int SLTable::makeTableColsWithLabelWidth(double width)
{
    return fittingCount(width, false);
}

int SLTable::makeRowsHeightWithLabelHeight(double height)
{
    return fittingSize(height, true);
}

int SLTable::makeColumWidthWithLabelWidth(double width)
{
    return fittingSize(width, false);
}
