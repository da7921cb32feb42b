/*
 * Micro-benchmarks of table and shape editing on one shared edited label. editedLabel creates that
 * label once per process, and both adoptedTable and the hit-test setup add their tables and shapes
 * to it, so children pile up across benchmarks in run order. A table is built by setting its rows,
 * its columns and comma-separated sizes, then calling suppCells. The timed calls are cell
 * creation, point lookup, rect changes, row insertion with undo and per-shape hit tests.
 */
#include "document/DzUndo.h"
#include "label/WdLabel.h"
#include "elements/WdRectangle.h"
#include "elements/WdTable.h"
#include "platform/UndoManager.h"
#include "context/MenuHelper.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// An edited label in a private documents folder, kept for the whole run.
WdLabel &editedLabel()
{
    // Declared before label, so the folder exists first and, because statics are destroyed in
    // reverse order, outlives the label.
    static QTemporaryDir home;
    static std::unique_ptr<WdLabel> label = [] {
        qputenv("TABRINO_HOME", home.path().toUtf8());
        auto l = WdLabel::initWithName(QStringLiteral("bench"), QStringLiteral("S"), 400, 400, 0, 0, false);
        MenuHelper::shared().setEditLabel(l.get());
        return l;
    }();
    return *label;
}

// Joins count copies with commas: ("8", 3) gives "8,8,8", and a count of 0 gives an empty string.
QString repeated(const QString &entry, int count)
{
    QStringList list;
    for (int i = 0; i < count; ++i)
        list << entry;
    return list.join(u',');
}

// A side × side table of 10 × 8 mm cells adopted by the edited label.
WdTablePtr adoptedTable(int side)
{
    auto t = std::make_shared<WdTable>();
    t->setRows(side);
    t->setCols(side);
    t->setRowHeight(repeated(QStringLiteral("8"), side));
    t->setColWidth(repeated(QStringLiteral("10"), side));
    t->suppCells();
    // The temporary cell data starts as a copy of the current cells.
    t->setTempCellDt(std::make_shared<WdTableCellMap>(*t->cellDt()));
    editedLabel().addChild(t, true);
    t->setIsCreated(true);
    return t;
}

void BM_TableSuppCells30x30(benchmark::State &state)
{
    // Makes sure the edited label and its home exist before any table is built; the tables timed
    // here are never added to it.
    editedLabel();
    for (auto _ : state) {
        WdTable t;
        t.setRows(30);
        t.setCols(30);
        t.suppCells();
        benchmark::DoNotOptimize(t.cellDt()->size());
    }
}
BENCHMARK(BM_TableSuppCells30x30)->Unit(benchmark::kMillisecond);

void BM_TableCellWithPoint30x30(benchmark::State &state)
{
    const WdTablePtr t = adoptedTable(30);
    const WdRect r = *t->rect();
    int i = 0;
    for (auto _ : state) {
        // Points inside the table come from the iteration counter: for i = 1 the x is r.x() plus
        // 0.919 of the width and the y is r.y() plus 0.729 of the height.
        const QPointF p(r.x() + (i * 7919 % 1000) * r.width() / 1000, r.y() + (i * 104729 % 1000) * r.height() / 1000);
        benchmark::DoNotOptimize(t->cellWithPoint(p));
        ++i;
    }
}
BENCHMARK(BM_TableCellWithPoint30x30);

void BM_TableRescale30x30(benchmark::State &state)
{
    const WdTablePtr t = adoptedTable(30);
    const WdRect r = *t->rect();
    int i = 0;
    for (auto _ : state) {
        // The width term flips every step, so no two consecutive rects are equal and each set is a
        // real change.
        t->setRect(WdRect::rectWithX(r.x(), r.y(), r.width() + (i % 2), r.height() + (i % 3)));
        ++i;
    }
}
BENCHMARK(BM_TableRescale30x30);

void BM_TableInsertRowAndUndo30x30(benchmark::State &state)
{
    const WdTablePtr t = adoptedTable(30);
    UndoManager *undo = editedLabel().undoManagerMain();
    for (auto _ : state) {
        t->addTableRowWithRowIndex(1);
        // Closes the insertion as its own undo step, so the undo takes back just that row; the
        // rows counter then shows whether the table ended at 30.
        undo->endEvent();
        DzUndo::undo();
    }
    state.counters["rows"] = t->rows();
}
BENCHMARK(BM_TableInsertRowAndUndo30x30)->Unit(benchmark::kMillisecond);

// Hit test and handle picking over 1,000 selected shapes, as on a mouse move.
void BM_HitTest1000Elements(benchmark::State &state)
{
    WdRect::setDragButtonWidth(2);
    std::vector<std::shared_ptr<WdRectangle>> shapes;
    for (int i = 0; i < 1000; ++i) {
        auto s = std::make_shared<WdRectangle>();
        // A grid of 40 columns at a 10 mm pitch: i = 45 lands at (50, 10), and the 1000 shapes
        // fill 25 rows.
        const WdRectPtr r = WdRect::rectWithX(i % 40 * 10, i / 40 * 10, 8, 8);
        s->setRect(r);
        s->setTranRect(r);
        editedLabel().addChild(s, true);
        s->setIsCreated(true);
        s->setIsSelected(true);
        shapes.push_back(s);
    }
    int i = 0;
    for (auto _ : state) {
        // For i = 3 the point is (111, 159).
        const QPointF p(i * 37 % 400, i * 53 % 250);
        int hits = 0, code = -1;
        for (const auto &s : shapes)
            hits += s->selectedByPoint(p) + s->extendedByPoint(p, &code);
        benchmark::DoNotOptimize(hits);
        ++i;
    }
}
BENCHMARK(BM_HitTest1000Elements)->Unit(benchmark::kMicrosecond);

} // namespace
