/*
 * Carries out the table edits of the canvas (deleting and inserting rows and columns, merging and
 * splitting cells) and maps menu command names to their handlers. Merged areas live in the table's
 * group text as ';'-separated entries "r1,c1,r2,c2". mergeOf reads one entry, and every merge or
 * split writes the whole text back through setValueWithUndo. The selection decides what is
 * touched: each edit takes its cell or cells from the selected text elements and works on their
 * parent table. Deleting lines first splits each merged area the deleted lines fall in, then asks
 * the table to drop the lines.
 */
#include "canvas/CanvasCommands.h"

#include "document/DzUndo.h"
#include "label/WdLabel.h"
#include "document/WdRectObject.h"
#include "elements/WdTable.h"
#include "elements/WdText.h"
#include "platform/NumberText.h"

#include <QSet>

namespace CanvasCommands {

namespace {

// A merged area, inclusive at both ends, in the cells' row and column numbers. All zero stands for
// no area (an entry with fewer than four fields), which is why the code tests r1 > 0 before
// treating an entry as real.
struct Merge {
    int r1 = 0, c1 = 0, r2 = 0, c2 = 0;
    bool contains(int r, int c) const { return r >= r1 && r <= r2 && c >= c1 && c <= c2; }
};

// Fields past the fourth are ignored. For example, "2,1,3,2" spans rows 2 to 3 of columns 1 to 2,
// so contains(3,1) is true and contains(4,1) is false.
Merge mergeOf(const QString &entry)
{
    const QStringList n = entry.split(u',');
    Merge m;
    if (n.size() >= 4) {
        m.r1 = String::intValue(n[0]);
        m.c1 = String::intValue(n[1]);
        m.r2 = String::intValue(n[2]);
        m.c2 = String::intValue(n[3]);
    }
    return m;
}

// A text element only counts as a cell when it has a parent table; anything else gives null, which
// callers treat as no cell.
std::shared_ptr<WdText> asCell(const std::shared_ptr<WdRectObject> &e)
{
    auto text = std::dynamic_pointer_cast<WdText>(e);
    return text && text->parentTable() ? text : nullptr;
}

// Null when the parent table is not a WdTable, so callers must check before using it.
WdTable *tableOf(const WdText &cell)
{
    return qobject_cast<WdTable *>(cell.parentTable());
}

// The parent table of the last selected text element, with the rows (or
// columns) of every selected text element.
WdTable *selectedTable(const WdLabel &label, bool rows, QList<int> *numbers)
{
    WdTable *table = nullptr;
    for (const auto &e : label.selectedChildren()) {
        auto *text = qobject_cast<WdText *>(e.get());
        if (!text)
            continue;
        // Every selected text element adds its number, whatever its table. The table returned is
        // that of the last text only, so a last text without a table gives null.
        numbers->append(rows ? text->row() : text->col());
        table = tableOf(*text);
    }
    return table;
}

void deleteLines(WdLabel &label, bool rows)
{
    QList<int> noted;
    WdTable *table = selectedTable(label, rows, &noted);
    if (!table)
        return;
    // Lines that must go with a merged area: one selected row inside an area of rows 2 to 4 dooms
    // rows 2, 3 and 4.
    QList<int> doomed;
    for (const QString &entry : table->group().value_or(QString()).split(u';')) {
        // Empty entries (splitting an empty group text yields one) and entries too short to hold
        // four numbers are skipped.
        if (entry.size() <= 2)
            continue;
        const Merge m = mergeOf(entry);
        const int lo = rows ? m.r1 : m.c1, hi = rows ? m.r2 : m.c2;
        // A reversed area is left alone.
        if (hi < lo)
            continue;
        bool affected = false;
        for (int n = lo; n <= hi && !affected; ++n)
            affected = noted.contains(n);
        if (affected)
            for (int n = lo; n <= hi; ++n)
                doomed.append(n);
    }
    // Areas cut by the deletion are split before any line goes, so no merge outlives its lines.
    // The lines deleted are then every line of those areas; with no such area they are the
    // selected lines themselves.
    if (!doomed.isEmpty()) {
        for (const auto &cell : searchGroupTextByArray(label, doomed, rows))
            editCellSplitByObj(label, cell);
    } else {
        doomed = noted;
    }
    // Each line once: the table renumbers by how many deleted lines lie before.
    QList<int> once;
    for (int n : doomed)
        if (!once.contains(n))
            once.append(n);
    // Lines are numbered 1 to count. For example, with 3 rows and rows 1, 2 and 3 doomed,
    // everything stays true and the table is not asked to delete rows.
    const int count = rows ? table->rows() : table->cols();
    bool everything = true;
    for (int n = 1; n <= count && everything; ++n)
        everything = once.contains(n);
    if (!everything) {
        if (rows)
            table->deleteTableRowWithRows(once);
        else
            table->deleteTableColWithCols(once);
        return;
    }
    // Nothing left: the table is hidden, and comes back whole with undo.
    const auto shared = std::static_pointer_cast<WdRectObject>(table->shared_from_this());
    DzUndo::begin();
    // The change of isCreated is recorded between begin and end, so one undo restores the table.
    DzUndo::addUndoObject(WdObjectRef(shared), 0, QStringLiteral("isCreated"));
    DzUndo::end();
    // The table and each of its cells leave the selection, so no later command acts on the hidden
    // table.
    label.selectedChildren().removeIf([table](const auto &e) {
        auto *cell = qobject_cast<WdText *>(e.get());
        return e.get() == table || (cell && cell->parentTable() == table);
    });
    table->setIsSelected(false);
}

} // namespace

// True only when the cell is the top-left corner of a stored area. A cell inside an area but not
// at its corner gives false, so only corners offer splitting.
bool checkCellIsSplitEnableByText(const WdText &cell)
{
    const WdTable *table = tableOf(cell);
    if (!table)
        return false;
    for (const QString &entry : table->group().value_or(QString()).split(u';')) {
        const Merge m = mergeOf(entry);
        if (m.r1 == cell.row() && m.c1 == cell.col() && m.r1 > 0)
            return true;
    }
    return false;
}

// The table comes from the selection, not from numbers. The result is the corner cells of merged
// areas whose corner row (or column) is listed, in cellDt's order. deleteLines passes every line
// of each affected area, so each corner is among them.
QList<std::shared_ptr<WdText>> searchGroupTextByArray(WdLabel &label, const QList<int> &numbers, bool isRow)
{
    QList<int> unused;
    WdTable *table = selectedTable(label, isRow, &unused);
    QList<std::shared_ptr<WdText>> found;
    if (!table || !table->cellDt())
        return found;
    for (const auto &[key, cell] : *table->cellDt()) {
        if (cell && numbers.contains(isRow ? cell->row() : cell->col()) && checkCellIsSplitEnableByText(*cell))
            found.append(cell);
    }
    return found;
}

void deleteSelectedTableRows(WdLabel &label)
{
    deleteLines(label, true);
}

void deleteSelectedTableCols(WdLabel &label)
{
    deleteLines(label, false);
}

// Inserts at the row of the last selected element, which must be a table cell; otherwise nothing
// happens.
void addTableRowsAbove(WdLabel &label)
{
    const auto cell = label.selectedChildren().isEmpty() ? nullptr : asCell(label.selectedChildren().last());
    if (WdTable *table = cell ? tableOf(*cell) : nullptr)
        table->addTableRowWithRowIndex(cell->row());
}

// Same rule as rows: the last selected element must be a cell, and its column is the index.
void addTableColLeft(WdLabel &label)
{
    const auto cell = label.selectedChildren().isEmpty() ? nullptr : asCell(label.selectedChildren().last());
    if (WdTable *table = cell ? tableOf(*cell) : nullptr)
        table->addTableColWithColIndex(cell->col());
}

void editCellTogether(WdLabel &label)
{
    const auto selection = label.selectedChildren();
    // The table is that of the first selected element. Selected cells of other tables are skipped
    // below.
    auto first = selection.isEmpty() ? nullptr : std::dynamic_pointer_cast<WdText>(selection.first());
    if (!first)
        return;
    WdTable *table = tableOf(*first);
    if (!table) {
        label.deselectAllChildren();
        return;
    }
    // An absent or empty group text gives no entries, rather than one empty entry.
    QStringList entries = table->group() && !table->group()->isEmpty() ? table->group()->split(u';') : QStringList();
    Merge box;
    for (const auto &e : selection) {
        auto *cell = qobject_cast<WdText *>(e.get());
        if (!cell || tableOf(*cell) != table)
            continue;
        // 0 marks an edge not yet set: the first cell sets each edge, and later cells only widen
        // it. For example, cells (2,3) then (4,1) give rows 2 to 4 and columns 1 to 3.
        const auto widen = [&box](int r, int c) {
            box.r1 = box.r1 == 0 ? r : std::min(box.r1, r);
            box.c1 = box.c1 == 0 ? c : std::min(box.c1, c);
            box.r2 = box.r2 == 0 ? r : std::max(box.r2, r);
            box.c2 = box.c2 == 0 ? c : std::max(box.c2, c);
        };
        widen(cell->row(), cell->col());
        for (const QString &entry : entries) {
            const Merge m = mergeOf(entry);
            // A cell inside an existing area pulls that whole area into the box.
            if (m.r1 > 0 && m.contains(cell->row(), cell->col())) {
                widen(m.r1, m.c1);
                widen(m.r2, m.c2);
            }
        }
    }
    // Areas lying wholly inside the new box are dropped, as the new entry, added last, covers
    // them.
    entries.removeIf([&box](const QString &entry) {
        const Merge m = mergeOf(entry);
        return m.r1 > 0 && m.r1 >= box.r1 && m.c1 >= box.c1 && m.r2 <= box.r2 && m.c2 <= box.c2;
    });
    entries.append(QStringLiteral("%1,%2,%3,%4").arg(box.r1).arg(box.c1).arg(box.r2).arg(box.c2));
    table->setValueWithUndo(entries.join(u';'), QStringLiteral("group"));
    label.deselectAllChildren();
    // Only the top-left cell of the new area stays selected, when the table has one there.
    if (auto corner = table->cellWithRow(box.r1, box.c1))
        label.selectChild(std::static_pointer_cast<WdRectObject>(corner));
}

void editCellSplitByObj(WdLabel &label, const std::shared_ptr<WdText> &cell)
{
    WdTable *table = cell ? tableOf(*cell) : nullptr;
    if (!table)
        return;
    QStringList entries = table->group().value_or(QString()).split(u';');
    // Removes the entry whose corner is this cell. For a cell that is no corner the text is
    // unchanged, yet it is still written back and the cell alone ends up selected.
    entries.removeIf([&cell](const QString &entry) {
        const Merge m = mergeOf(entry);
        return m.r1 == cell->row() && m.c1 == cell->col() && m.r1 > 0;
    });
    table->setValueWithUndo(entries.join(u';'), QStringLiteral("group"));
    label.deselectAllChildren();
    label.selectChild(std::static_pointer_cast<WdRectObject>(cell));
}

void editCellSplit(WdLabel &label)
{
    const auto selection = label.selectedChildren();
    // Only the first selected element is used; one that is not a cell makes the split do nothing.
    if (!selection.isEmpty())
        editCellSplitByObj(label, asCell(selection.first()));
}

void checkCellTogether(const WdLabel &label, bool *together, bool *split)
{
    // Both outputs are left untouched when nothing is selected or the last selected element is not
    // text, so callers must start them false.
    const auto &selection = label.selectedChildren();
    if (selection.isEmpty())
        return;
    auto *last = qobject_cast<WdText *>(selection.last().get());
    if (!last)
        return;
    // With several selected, merging is offered when every selected text element has the same
    // parent table, and splitting is not offered. Non-text elements are ignored.
    if (selection.size() > 1) {
        const WdRectObject *table = nullptr;
        bool same = true;
        for (const auto &e : selection) {
            auto *text = qobject_cast<WdText *>(e.get());
            if (!text)
                continue;
            if (!text->parentTable() || (table && text->parentTable() != table))
                same = false;
            table = text->parentTable();
        }
        if (together)
            *together = same;
        if (split)
            *split = false;
        return;
    }
    // With one selected, merging is left untouched and splitting is offered when the cell is an
    // area's corner.
    if (split)
        *split = checkCellIsSplitEnableByText(*last);
}

bool runCommand(WdLabel &label, const QString &command)
{
    // Built once, on first call; the label's own members are wrapped in lambdas to fit the
    // function-pointer type.
    static const QHash<QString, void (*)(WdLabel &)> commands = {
        {QStringLiteral("copySelectedChildren"), copySelectedChildren},
        {QStringLiteral("pasteSelectedChildren"), pasteSelectedChildren},
        {QStringLiteral("cutSelectedChildren"), cutSelectedChildren},
        {QStringLiteral("deleteSelectedChildren"), [](WdLabel &l) { l.deleteSelectedChildren(); }},
        {QStringLiteral("groupSelectedChildren"), [](WdLabel &l) { l.groupSelectedChildren(); }},
        {QStringLiteral("cancelGroupSelectedChildren"), [](WdLabel &l) { l.cancelGroupSelectedChildren(); }},
        {QStringLiteral("deleteSelectedTableRows"), deleteSelectedTableRows},
        {QStringLiteral("deleteSelectedTableCols"), deleteSelectedTableCols},
        {QStringLiteral("addTableRowsAbove"), addTableRowsAbove},
        {QStringLiteral("addTableColLeft"), addTableColLeft},
        {QStringLiteral("editCellTogether"), editCellTogether},
        {QStringLiteral("editCellSplit"), editCellSplit},
        {QStringLiteral("moveLeft"), moveLeft},
        {QStringLiteral("moveRight"), moveRight},
        {QStringLiteral("moveUp"), moveUp},
        {QStringLiteral("moveDown"), moveDown},
    };
    const auto it = commands.constFind(command);
    // An unknown name runs nothing and returns false.
    if (it == commands.constEnd())
        return false;
    it.value()(label);
    return true;
}

} // namespace CanvasCommands
