/*
 * Builds a label of shapes and texts, selects the shapes, and attaches a rectangle property panel
 * and a drawing host to it. It then times colour-slider edits with manual timing. Each iteration
 * measures one whole frame with steady_clock and hands it to SetIterationTime, and also splits off
 * the edit and refill times. Sorting the frame times afterwards gives the median and worst frame.
 */
#include "canvas/widgets/WdLabelDrawHost.h"
#include "canvas/widgets/WdLabelDrawView.h"
#include "context/MenuHelper.h"
#include "document/WdRect.h"
#include "document/WdRectObject.h"
#include "document/settings/SLRectangle.h"
#include "document/settings/SLText.h"
#include "label/WdLabel.h"
#include "panels/SLRectanglePropertyVC.h"
#include "panels/widgets/ColorBoards.h"
#include "panels/widgets/CustomSlider.h"
#include "platform/UndoManager.h"

#include <QImage>
#include <QRegion>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <vector>

// One outline-colour choice in the shape panel on a 100 × 150 mm label of
// 1,000 elements with 50 shapes selected: the edit of every selected shape,
// its one undo record, the panel's refill and the repaint of the region
// the selected shapes cover.
// Budget: one 16 ms frame.
static void BM_ShapeColourEdit(benchmark::State &state)
{
    auto label = WdLabel::initWithName(QStringLiteral("S"), QStringLiteral("100x150"), 100, 150, 0, 0, false);
    MenuHelper::shared().setEditLabel(label.get());
    SLText text;
    SLRectangle shape;
    QList<std::shared_ptr<WdRectObject>> shapes;
    for (int i = 0; i < 1000; ++i) {
        std::shared_ptr<WdRectObject> e;
        // Every 20th element is a shape: i = 0, 20, ..., 980 gives 50 shapes.
        if (i % 20 == 0)
            shapes << (e = label->createChild(0x1000, &shape));
        else
            e = label->createChild(0x20, &text);
        // Elements sit in a grid of 10 columns. The last one, i=999, lands at x 87.5 and y 145.55,
        // which still fits inside 100 x 150.
        e->setRect(WdRect::rectWithX(2 + (i % 10) * 9.5, 2 + (i / 10) * 1.45, 8, 1.2));
    }
    // Closing and clearing the setup's undo history means undo steps are counted only for the
    // edits.
    label->undoManagerMain()->endEvent();
    label->undoManagerMain()->removeAllActions();
    label->deselectAllChildren();
    for (const auto &s : shapes)
        label->selectChild(s);
    SLRectanglePropertyVC panel;
    panel.resize(234, 700);
    panel.showArrayProperty(label.get());
    ColorBoardVC *board = panel.borderColorBoardVC();
    WdLabelDrawHost host(label.get(), 1);
    // This is pixels per millimetre at 100 px per inch, about 3.94, so the label covers 393 x 590
    // px inside the margins.
    const double scale = 100 / 25.4;
    host.resize(int(100 * scale) + 2 * WdLabelDrawHost::kMargin, int(150 * scale) + 2 * WdLabelDrawHost::kMargin);
    WdLabelDrawView *overlay = host.overlay();
    QImage backing(host.size(), QImage::Format_ARGB32_Premultiplied);
    // A full render before the loop means each timed render repaints only the damaged region.
    overlay->render(&backing);

    std::vector<double> frames;
    int i = 0;
    int steps = 0;
    double editMs = 0, fillMs = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        const int before = label->undoManagerMain()->undoStepCount();
        // The value cycles through seven levels, 0.1 + 0.8k/7, from 0.1 up to about 0.79.
        // Consecutive iterations always differ, so every edit changes the colour.
        board->sliderView()->setDoubleValue(0.1 + 0.8 * double(i++ % 7) / 7);
        board->sliderAction();
        label->undoManagerMain()->endEvent();
        // This counts the undo records one edit adds, after endEvent closes the group.
        steps = label->undoManagerMain()->undoStepCount() - before;
        const auto t1 = std::chrono::steady_clock::now();
        panel.showArrayProperty(label.get());
        const auto t2 = std::chrono::steady_clock::now();
        // The canvas repaints what the selected shapes cover.
        const QRegion damage = overlay->selectionDamage();
        overlay->render(&backing, damage.boundingRect().topLeft(), damage);
        editMs += std::chrono::duration<double, std::milli>(t1 - t0).count();
        fillMs += std::chrono::duration<double, std::milli>(t2 - t1).count();
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        frames.push_back(ms);
        // The value is given in seconds, because UseManualTime reports what SetIterationTime
        // receives.
        state.SetIterationTime(ms / 1000);
    }
    std::sort(frames.begin(), frames.end());
    if (!frames.empty()) {
        // With 60 frames, index 30 is the upper of the two middle values.
        state.counters["median_ms"] = frames[frames.size() / 2];
        state.counters["worst_ms"] = frames.back();
    }
    state.counters["undo_steps_per_edit"] = steps;
    if (!frames.empty()) {
        state.counters["edit_ms"] = editMs / double(frames.size());
        state.counters["refill_ms"] = fillMs / double(frames.size());
    }
    MenuHelper::shared().setEditLabel(nullptr);
}
BENCHMARK(BM_ShapeColourEdit)->UseManualTime()->Iterations(60)->Unit(benchmark::kMillisecond);
