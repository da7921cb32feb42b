#include "canvas/widgets/WdLabelDrawHost.h"
#include "canvas/widgets/WdLabelDrawView.h"
#include "context/MenuHelper.h"
#include "document/settings/SLTable.h"
#include "elements/WdTable.h"
#include "label/WdLabel.h"
#include "panels/SLTablePropertyVC.h"
#include "panels/TableOptionCell.h"
#include "panels/widgets/ActionTextView.h"
#include "platform/UndoManager.h"
#include "ui/SLTextField.h"
#include "util/DzLanguage.h"

#include <QImage>
#include <QLabel>
#include <QTest>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <vector>

// The table panel's row count field taking a selected 20-row, 40-column
// table to 40 rows on a 150 × 150 mm label: the typed count applied when
// the editing ends (one undo step of the table's own edit), the panel's
// refill and the repaint of the whole label.
// Target: one 16 ms frame, median and worst ("median_ms", "worst_ms").
// Measured before: 34 ms a step, worst 67 ms. Now (median of five runs at
// load 11): 5.7 ms, worst 7.2 ms; the first growth in a fresh process also
// faults in about 400 new heap pages for its cells, which on a loaded
// machine took it up to 40 ms.
static void BM_TableRowsTwentyToForty(benchmark::State &state)
{
    // The program loads its language tables at start-up, before any window.
    DzLanguage::shared();
    auto label = WdLabel::initWithName(QStringLiteral("T"), QStringLiteral("150x150"), 150, 150, 0, 0, false);
    MenuHelper::shared().setEditLabel(label.get());
    SLTable settings;
    settings.setRows(20);
    settings.setCols(40);
    settings.setRowHeight(2);
    settings.setColWidth(2);
    settings.setLineWidth(0.2);
    auto table = std::dynamic_pointer_cast<WdTable>(label->createChild(ClassType::Table, &settings));
    UndoManager &history = *label->undoManagerMain();
    history.endEvent();
    history.removeAllActions();
    SLTablePropertyVC panel;
    panel.resize(234, 500);
    panel.showArrayProperty(label.get());
    SLTextField *field = panel.tableOptionCell()->rowView()->inputTextFiled();
    WdLabelDrawHost host(label.get(), 1);
    const double scale = 100 / 25.4;
    host.resize(int(150 * scale) + 2 * WdLabelDrawHost::kMargin, int(150 * scale) + 2 * WdLabelDrawHost::kMargin);
    QImage backing(host.size(), QImage::Format_ARGB32_Premultiplied);
    host.overlay()->render(&backing);

    std::vector<double> frames;
    int steps = 0;
    int rows = 0;
    double editMs = 0, fillMs = 0;
    for (auto _ : state) {
        const int before = history.undoStepCount();
        const auto t0 = std::chrono::steady_clock::now();
        field->setText(QStringLiteral("40"));
        QTest::keyClick(field, Qt::Key_Return);
        history.endEvent();
        const auto t1 = std::chrono::steady_clock::now();
        panel.showArrayProperty(label.get());
        const auto t2 = std::chrono::steady_clock::now();
        host.overlay()->render(&backing);
        editMs += std::chrono::duration<double, std::milli>(t1 - t0).count();
        fillMs += std::chrono::duration<double, std::milli>(t2 - t1).count();
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        steps = history.undoStepCount() - before;
        rows = table->rows();
        frames.push_back(ms);
        state.SetIterationTime(ms / 1000);
        // Back to 20 rows for the next round, outside the measure.
        history.undo();
        history.removeAllActions();
        panel.showArrayProperty(label.get());
    }
    std::sort(frames.begin(), frames.end());
    if (!frames.empty()) {
        state.counters["median_ms"] = frames[frames.size() / 2];
        state.counters["worst_ms"] = frames.back();
    }
    if (!frames.empty()) {
        state.counters["edit_ms"] = editMs / double(frames.size());
        state.counters["refill_ms"] = fillMs / double(frames.size());
    }
    state.counters["undo_steps"] = steps;
    state.counters["rows_after"] = rows;
    MenuHelper::shared().setEditLabel(nullptr);
}
BENCHMARK(BM_TableRowsTwentyToForty)->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);
