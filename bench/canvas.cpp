/*
 * Benchmarks canvas model and editor paths on generated labels. Two helpers build labels:
 * `labelWithTexts` adds texts in a 10-column grid, and `labelWithBoxes` creates rectangles in a
 * 30-column grid, then clears selection and undo history. Both register the label as the shared
 * helper's edit label, and every benchmark clears it again before the label is freed on return.
 * Most loops alternate two inputs (two values, left and right, two zooms) so every iteration
 * changes something, and work that puts the state back runs with timing paused.
 */
#include "canvas/CanvasCommands.h"
#include "label/GuideLineTool.h"
#include "canvas/widgets/WdLabelEditor.h"
#include "canvas/widgets/WdLabelView.h"
#include "canvas/widgets/WdSelectLayerView.h"
#include "ui/BGScrollview.h"
#include "document_window/outline/SLOutlineView.h"
#include <QListView>
#include "canvas/widgets/WdLabelDrawHost.h"
#include "canvas/widgets/WdLabelDrawView.h"
#include "document/settings/SLBarcode.h"
#include "document/settings/SLQRCode.h"
#include "document/settings/SLRectangle.h"
#include "document/settings/SLText.h"
#include "label/WdLabel.h"
#include "document/settings/SLTable.h"
#include "elements/WdTable.h"
#include "elements/WdText.h"
#include "platform/UndoManager.h"
#include "context/MenuHelper.h"

#include <QApplication>
#include <QCoreApplication>
#include <QImage>
#include <QMouseEvent>
#include <algorithm>
#include <chrono>
#include <QWidget>
#include <benchmark/benchmark.h>

// Canvas model hot paths: inspector edits on large selections and the
// guide-line search of every drag step.
namespace {

// Stands for the canvas overlay: counts the repaints a change asks for.
class CountingOverlay : public QWidget {
public:
    // Reset to 0 before the loop, so it counts only paints the edits caused.
    int paints = 0;

protected:
    void paintEvent(QPaintEvent *) override { ++paints; }
};

// Grid of 10 columns, 9 mm apart, rows 2.9 mm apart: element 23 sits at x = 2 + 3 × 9 = 29, y = 2
// + 2 × 2.9 = 7.8; 500 texts reach y = 144.1 on the 150 mm label.
std::unique_ptr<WdLabel> labelWithTexts(int count)
{
    auto label = WdLabel::initWithName(QStringLiteral("B"), QStringLiteral("100x150"), 100, 150, 0, 0, false);
    MenuHelper::shared().setEditLabel(label.get());
    for (int i = 0; i < count; ++i) {
        auto text = std::make_shared<WdText>();
        const WdRectPtr r = WdRect::rectWithX(2 + (i % 10) * 9, 2 + (i / 10) * 2.9, 8, 2.5);
        text->setRect(r);
        text->setTranRect(r);
        text->setContent(QStringLiteral("Item %1").arg(i));
        label->addChild(text, true);
        text->setIsCreated(true);
    }
    return label;
}

// "fontHeight" on 500 selected texts: one undo step, one repaint; the
// repaint itself is not timed.
void BM_BatchFontHeight500(benchmark::State &state)
{
    auto label = labelWithTexts(500);
    CountingOverlay overlay;
    overlay.resize(400, 600);
    overlay.show();
    // Repaints the label asks for then land on the counting widget.
    label->setLabelContentView(&overlay);
    for (const auto &e : label->children_())
        label->selectChild(e, false);
    UndoManager &history = *label->undoManagerMain();
    // Closes the selection's event, delivers its pending events, then drops the history, so the
    // counters measure only the loop's edits.
    history.endEvent();
    QCoreApplication::processEvents();
    history.removeAllActions();
    overlay.paints = 0;
    int edits = 0;
    for (auto _ : state) {
        // Alternating 12 and 14 makes every edit a real change.
        label->editSelectedChildrenWithValue(edits % 2 ? 12.0 : 14.0, QStringLiteral("fontHeight"), 0);
        history.endEvent();
        state.PauseTiming();
        ++edits;
        // Delivers the repaint each edit asked for, counted by the overlay but left out of the
        // time.
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    // 1.0 means one undo step per edit.
    state.counters["undoStepsPerEdit"] = double(history.undoStepCount()) / edits;
    state.counters["paintsPerEdit"] = double(overlay.paints) / edits;
    label->setLabelContentView(nullptr);
    MenuHelper::shared().setEditLabel(nullptr);
}
BENCHMARK(BM_BatchFontHeight500)->Unit(benchmark::kMillisecond);

// The candidate lines of a three-element selection moving over a label of
// 200 elements.
void BM_GuideLineSearch200(benchmark::State &state)
{
    auto label = labelWithTexts(200);
    // Children 95 to 97: row 9, columns 5 to 7 of the grid.
    for (int i = 0; i < 3; ++i)
        label->selectChild(label->children_().at(95 + i), false);
    const double dots = label->DPIScale();
    std::size_t lines = 0;
    for (auto _ : state) {
        GuideLineTool tool;
        const auto found = tool.SetGuideLineWithLabel(*label, dots);
        // The search can return null, counted as no lines; the sum is divided by the iterations
        // below.
        lines += found ? std::size_t(found->size()) : 0;
        benchmark::DoNotOptimize(found);
    }
    state.counters["lines"] = double(lines) / double(state.iterations());
    MenuHelper::shared().setEditLabel(nullptr);
}
BENCHMARK(BM_GuideLineSearch200)->Unit(benchmark::kMicrosecond);

// The hover hit test of one mouse move over a label of 1,000 elements,
// one of them a selected 40 × 20 table.
void BM_HoverHitTest1000(benchmark::State &state)
{
    // 999 texts plus the table below make 1,000 elements.
    auto label = labelWithTexts(999);
    QObject editor;
    editor.setProperty("editMode", 2);
    label->setLabelEditor(&editor);
    SLTable settings;
    settings.setRows(20);
    settings.setCols(40);
    // A 20-row, 40-column table 90 × 60 mm at (5, 40), set on both rectangles like the texts.
    auto table = label->createChild(0x8000, &settings);
    table->setRect(WdRect::rectWithX(5, 40, 90, 60));
    table->setTranRect(WdRect::rectWithX(5, 40, 90, 60));
    int i = 0;
    for (auto _ : state) {
        // Sweeps x over 5 to 94 and y over 40 to 99, inside the table: i = 185 gives (10, 42).
        const QPointF p(5 + (i % 90), 40 + (i / 90 % 60));
        ++i;
        benchmark::DoNotOptimize(label->handleResizeWithPoint(p));
        benchmark::DoNotOptimize(label->selectedChild(p));
    }
    label->setLabelEditor(nullptr);
    MenuHelper::shared().setEditLabel(nullptr);
}
BENCHMARK(BM_HoverHitTest1000)->Unit(benchmark::kMicrosecond);

// The automatic length after one drag step, over 500 elements.
void BM_AutoChangeLabel500(benchmark::State &state)
{
    auto label = labelWithTexts(500);
    // Gap type and automatic height are set once; every iteration recomputes the length of the
    // same unchanged label.
    label->setGapType(1);
    label->setIsAutoHeight(true);
    for (auto _ : state)
        label->autoChangeLabel(false);
    state.counters["lengthMM"] = label->tranLabelHeight();
    MenuHelper::shared().setEditLabel(nullptr);
}
BENCHMARK(BM_AutoChangeLabel500)->Unit(benchmark::kMicrosecond);

// One frame of dragging one element on a 100 × 150 mm label of 200
// elements (texts, 1D and 2D codes, shapes, a table): the pointer move
// through the overlay (hit test, model move, guide-line search) and the
// repaint of the damaged region into a backing image of the canvas size.
void BM_DragFrame200(benchmark::State &state)
{
    const double zoom = double(state.range(0));
    auto label = WdLabel::initWithName(QStringLiteral("D"), QStringLiteral("100x150"), 100, 150, 0, 0, false);
    MenuHelper::shared().setEditLabel(label.get());
    SLText text;
    SLBarcode barcode;
    SLQRCode code;
    SLRectangle shape;
    SLTable table;
    table.setRows(4);
    table.setCols(3);
    // Element mix: 199 is a 30 × 20 mm table; i % 5 == 1 a barcode; i % 5 == 2 with i % 3 == 0 a
    // QR code (i = 12); i % 5 == 3 a rectangle; the rest texts (i = 7).
    for (int i = 0; i < 200; ++i) {
        // 8 columns 12 mm apart, rows 5.8 mm apart; the last row, 24, starts at y = 141.2.
        const double x = 2 + (i % 8) * 12, y = 2 + (i / 8) * 5.8;
        std::shared_ptr<WdRectObject> e;
        if (i == 199)
            e = label->createChild(0x8000, &table);
        else if (i % 5 == 1)
            e = label->createChild(0x40, &barcode);
        else if (i % 5 == 2 && i % 3 == 0)
            e = label->createChild(0x80, &code);
        else if (i % 5 == 3)
            e = label->createChild(0x1000, &shape);
        else {
            e = label->createChild(0x20, &text);
            e->setValueForKey(QStringLiteral("Item %1").arg(i), QStringLiteral("content"));
        }
        const WdRectPtr r = WdRect::rectWithX(x, y, i == 199 ? 30 : 10, i == 199 ? 20 : 4.5);
        e->setRect(r);
    }
    // Drops the undo steps of building the label.
    label->undoManagerMain()->removeAllActions();
    WdLabelDrawHost host(label.get(), zoom);
    // Pixels per millimetre at 100 dpi times the zoom: about 3.94 at zoom 1, 15.75 at zoom 4.
    const double scale = 100 / 25.4 * zoom;
    host.resize(int(100 * scale) + 2 * WdLabelDrawHost::kMargin, int(150 * scale) + 2 * WdLabelDrawHost::kMargin);
    WdLabelDrawView *overlay = host.overlay();
    QImage backing(host.size(), QImage::Format_ARGB32_Premultiplied);
    backing.fill(Qt::transparent);
    // A full first render, so each frame below repaints only its damaged region.
    overlay->render(&backing);

    const auto toView = [&](QPointF mm) {
        return QPointF(WdLabelDrawHost::kMargin + mm.x() * scale, WdLabelDrawHost::kMargin + mm.y() * scale);
    };
    // Column 3, row 10 is element 83, a rectangle at (38, 60); the point (43, 62) mm lies inside
    // its 10 × 4.5 mm box, so the press grabs it.
    const QPointF start = toView({2 + 3 * 12 + 5, 2 + 10 * 5.8 + 2});
    QMouseEvent press(QEvent::MouseButtonPress, start, overlay->mapToGlobal(start), Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(overlay, &press);
    std::vector<double> frames;
    int i = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        // Offsets cycle through 0 to 19.5 mm across and 0 to 4.8 mm down, so the drag stays near
        // the start.
        const QPointF p = start + QPointF(double(i % 40) * scale * 0.5, double(i % 17) * scale * 0.3);
        ++i;
        const QRegion before = overlay->selectionDamage();
        QMouseEvent move(QEvent::MouseMove, p, overlay->mapToGlobal(p), Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(overlay, &move);
        // Old and new selection damage together cover where the element was and where it now is.
        const QRegion damage = before + overlay->selectionDamage();
        overlay->render(&backing, damage.boundingRect().topLeft(), damage);
        const auto t1 = std::chrono::steady_clock::now();
        const double ms = std::chrono::duration<double, std::milli>(t1 - t0).count();
        frames.push_back(ms);
        state.SetIterationTime(ms / 1000);
    }
    QMouseEvent release(QEvent::MouseButtonRelease, start, overlay->mapToGlobal(start), Qt::LeftButton, Qt::NoButton, {});
    QApplication::sendEvent(overlay, &release);
    // Sorted so the middle entry is the median and the last the worst frame.
    std::sort(frames.begin(), frames.end());
    if (!frames.empty()) {
        state.counters["median_ms"] = frames[frames.size() / 2];
        state.counters["worst_ms"] = frames.back();
        // 1000 divided by the median in ms: a 4 ms median gives 250.
        state.counters["fps_median"] = 1000 / frames[frames.size() / 2];
    }
    MenuHelper::shared().setEditLabel(nullptr);
}
BENCHMARK(BM_DragFrame200)->Arg(1)->Arg(4)->UseManualTime()->Iterations(300)->Unit(benchmark::kMillisecond);

} // namespace

namespace {

// 30 columns 3.1 mm apart, rows 4.1 mm apart: element 31 sits at (5.1, 6.1); 1,000 boxes reach y =
// 137.3.
std::unique_ptr<WdLabel> labelWithBoxes(int count, double width = 100, double height = 150)
{
    auto label = WdLabel::initWithName(QStringLiteral("M"), QStringLiteral("S"), width, height, 0, 0, false);
    MenuHelper::shared().setEditLabel(label.get());
    SLRectangle shape;
    for (int i = 0; i < count; ++i) {
        auto e = label->createChild(0x1000, &shape);
        e->setRect(WdRect::rectWithX(2 + (i % 30) * 3.1, 2 + (i / 30) * 4.1, 2.5, 3));
    }
    // Leaves nothing selected and no undo history from building, whatever `createChild` left
    // behind.
    label->deselectAllChildren();
    label->undoManagerMain()->removeAllActions();
    return label;
}

// One band change of the marquee over 1,000 elements: intersection, a fresh
// deselect and select of what the band touches, and the notification.
void BM_MarqueeBandChange1000(benchmark::State &state)
{
    auto label = labelWithBoxes(1000);
    WdLabelEditor editor;
    editor.setEditMode(2);
    editor.resize(1000, 800);
    editor.setLabel(label.get());
    editor.show();
    editor.reloadContentView();
    WdSelectLayerView *marquee = editor.selectLayerView();
    marquee->setGeometry(editor.rect());
    marquee->setLabel(label.get());
    marquee->setPaperView(editor.labelView());
    // The label view's top-left in editor coordinates; `s` turns millimetres into pixels.
    const QPointF origin = editor.labelView()->mapTo(&editor, QPointF(0, 0));
    const double s = editor.labelView()->scale();
    QMouseEvent press(QEvent::MouseButtonPress, origin, origin, Qt::LeftButton, Qt::LeftButton, {});
    // The press at the origin anchors the band; each `dragTo` below moves its far corner.
    marquee->updatePointWithEvent(&press, &editor);
    int i = 0;
    for (auto _ : state) {
        // The corner cycles 20 to 79 mm across and 30 to 119 mm down, so each step changes which
        // boxes it covers.
        marquee->dragTo(origin + QPointF((20 + i % 60) * s, (30 + i % 90) * s));
        ++i;
    }
    state.counters["selected"] = double(label->selectedChildren().size());
    marquee->finish(origin);
    MenuHelper::shared().setEditLabel(nullptr);
}
BENCHMARK(BM_MarqueeBandChange1000)->Unit(benchmark::kMillisecond);

// A zoom step on a 999 mm auto-length label at zoom 5: the re-layout and the
// first paint of what the scroll area shows.
void BM_ZoomStepAutoLength999(benchmark::State &state)
{
    auto label = WdLabel::initWithName(QStringLiteral("Z"), QStringLiteral("S"), 60, 999, 0, 1, false);
    label->setIsAutoHeight(true);
    MenuHelper::shared().setEditLabel(label.get());
    SLText text;
    for (int i = 0; i < 200; ++i) {
        auto e = label->createChild(0x20, &text);
        e->setValueForKey(QStringLiteral("Line %1").arg(i), QStringLiteral("content"));
        e->setRect(WdRect::rectWithX(2, 2 + i * 4.9, 50, 4));
    }
    WdLabelEditor editor;
    editor.setEditMode(2);
    editor.resize(1200, 800);
    editor.setLabel(label.get());
    editor.show();
    QWidget *viewport = editor.contentcrollView()->viewport();
    QImage backing(viewport->size(), QImage::Format_ARGB32_Premultiplied);
    int i = 0;
    for (auto _ : state) {
        // Alternating 5.0 and 4.9 makes every call a real zoom change.
        editor.setScaleTimes(i++ % 2 ? 5.0 : 4.9);
        // Renders into an off-screen image, so the first paint is timed without waiting for the
        // screen.
        viewport->render(&backing);
    }
    state.counters["documentHeightMM"] = editor.getLabelDocumentViewHeight();
    MenuHelper::shared().setEditLabel(nullptr);
}
BENCHMARK(BM_ZoomStepAutoLength999)->Unit(benchmark::kMillisecond);

// Copy and paste of 500 selected elements through the clipboard.
void BM_CopyPaste500(benchmark::State &state)
{
    auto label = labelWithBoxes(500);
    for (const auto &e : label->children_())
        label->selectChild(e, false);
    for (auto _ : state) {
        CanvasCommands::copySelectedChildren(*label);
        CanvasCommands::pasteSelectedChildren(*label);
        state.PauseTiming();
        // Undoes the paste with timing paused, drops history and selects children 0 to 499 again
        // for the next copy.
        label->undoManagerMain()->endEvent();
        label->undoManagerMain()->undo();
        label->undoManagerMain()->removeAllActions();
        for (int k = 0; k < 500; ++k)
            label->selectChild(label->children_().at(k), false);
        state.ResumeTiming();
    }
    MenuHelper::shared().setEditLabel(nullptr);
}
BENCHMARK(BM_CopyPaste500)->Unit(benchmark::kMillisecond)->Iterations(10);

// One arrow nudge of 100 selected elements.
void BM_Nudge100(benchmark::State &state)
{
    auto label = labelWithBoxes(100);
    for (const auto &e : label->children_())
        label->selectChild(e, false);
    int i = 0;
    for (auto _ : state) {
        // Alternates right and left so the boxes move back and forth; `endEvent` closes each nudge
        // as its own step.
        if (i++ % 2)
            CanvasCommands::moveRight(*label);
        else
            CanvasCommands::moveLeft(*label);
        label->undoManagerMain()->endEvent();
    }
    MenuHelper::shared().setEditLabel(nullptr);
}
BENCHMARK(BM_Nudge100)->Unit(benchmark::kMillisecond);

} // namespace

namespace {

// A full re-read of the layer outline (rows, lock state) of a label.
void BM_OutlineReload(benchmark::State &state)
{
    auto label = labelWithBoxes(int(state.range(0)));
    SLOutlineView outline;
    outline.resize(234, 600);
    outline.setLabel(label.get());
    outline.show();
    for (auto _ : state) {
        outline.reload();
        QCoreApplication::processEvents();
        // A direct repaint, so drawing the rows falls inside the timed part.
        outline.tableView()->viewport()->repaint();
    }
    state.counters["passes"] = double(outline.reloadPasses()) / double(state.iterations());
    MenuHelper::shared().setEditLabel(nullptr);
}
BENCHMARK(BM_OutlineReload)->Arg(50)->Arg(200)->Arg(500)->Unit(benchmark::kMillisecond);

// One arrow nudge of 100 selected elements and the outline passes it causes.
void BM_NudgeOutlinePasses(benchmark::State &state)
{
    auto label = labelWithBoxes(100);
    SLOutlineView outline;
    outline.setLabel(label.get());
    for (const auto &e : label->children_())
        label->selectChild(e, false);
    QCoreApplication::processEvents();
    int passes = 0, nudges = 0;
    for (auto _ : state) {
        // Counts only passes caused by the timed nudge; the paused move left puts the boxes back.
        const int before = outline.reloadPasses();
        CanvasCommands::moveRight(*label);
        label->undoManagerMain()->endEvent();
        QCoreApplication::processEvents();
        passes += outline.reloadPasses() - before;
        ++nudges;
        state.PauseTiming();
        CanvasCommands::moveLeft(*label);
        label->undoManagerMain()->endEvent();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["passesPerNudge"] = double(passes) / nudges;
    MenuHelper::shared().setEditLabel(nullptr);
}
BENCHMARK(BM_NudgeOutlinePasses)->Unit(benchmark::kMillisecond);

} // namespace

// Paste of copied elements into an empty label: each insertion costs the
// same however many elements the label already holds (compare the sizes).
// Target: insertion stays linear, 10,000 elements at most 4 times the time
// of 2,500 (measured before: 381 ms, 1.6 times the cost an element).
void BM_Paste(benchmark::State &state)
{
    // The source is copied once; each iteration pastes into a fresh empty label.
    auto source = labelWithBoxes(int(state.range(0)));
    for (const auto &e : source->children_())
        source->selectChild(e, false);
    CanvasCommands::copySelectedChildren(*source);
    for (auto _ : state) {
        state.PauseTiming();
        auto target = WdLabel::initWithName(QStringLiteral("P"), QStringLiteral("S"), 100, 150, 0, 0, false);
        MenuHelper::shared().setEditLabel(target.get());
        state.ResumeTiming();
        CanvasCommands::pasteSelectedChildren(*target);
        state.PauseTiming();
        state.counters["elements"] = double(target->children_().size());
        // The edit label is cleared before the target is freed, with timing paused.
        MenuHelper::shared().setEditLabel(nullptr);
        target.reset();
        state.ResumeTiming();
    }
    MenuHelper::shared().setEditLabel(nullptr);
}
BENCHMARK(BM_Paste)->Arg(2500)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);
