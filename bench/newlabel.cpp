#include "cloud/LabelSizeList.h"
#include "cloud/TemplateRecord.h"
#include "cloud/ImageLoader.h"
#include "new_label/widgets/LabelNameMenuView.h"
#include "new_label/widgets/LabelSizeInputMenuView.h"
#include "new_label/widgets/LabelSizeVC.h"
#include "new_label/widgets/TemplateCollectionItem.h"
#include "new_label/widgets/WdChangeLabelPanel.h"
#include "document/WdRect.h"
#include "document_window/HomePageVC.h"
#include "document_window/SLBottomBarView.h"
#include "document_window/WdLabelInfoView.h"
#include "elements/WdBorderObject.h"
#include "elements/WdText.h"
#include "label/WdLabel.h"
#include "platform/UndoManager.h"
#include "render/ScreenPixelCache.h"
#include <QLabel> // before the field, whose inline accessors need it
#include "ui/SLTextField.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <benchmark/benchmark.h>

namespace {
QList<std::shared_ptr<LabelSizeList>> sizes(int n)
{
    QList<std::shared_ptr<LabelSizeList>> list;
    for (int i = 0; i < n; ++i) {
        auto s = std::make_shared<LabelSizeList>();
        s->sizeName = QStringLiteral("Label %1").arg(i);
        s->typeName = i % 3 ? QStringLiteral("Die cut") : QStringLiteral("Continuous");
        s->mmWideSize = 20 + i % 80;
        s->mmHighSize = 10 + i % 120;
        s->displayMm = QStringLiteral("%1mm*%2mm").arg(s->mmWideSize).arg(s->mmHighSize);
        s->backgroundColor = QStringLiteral("#ffe0e0");
        s->shape = i % 4 ? QStringLiteral("Rectangle") : QStringLiteral("Oval");
        list << s;
    }
    return list;
}
} // namespace

// One keystroke in the search of an open size menu of 1,000 sizes, the list
// repainted; budget: one 16 ms frame.
static void BM_NameMenuSearchKeystroke1000(benchmark::State &state)
{
    QWidget window;
    window.resize(400, 700);
    auto *menu = new LabelNameMenuView(&window);
    menu->setGeometry(20, 20, 295, 42);
    window.show();
    menu->reloadWithDataArray(sizes(1000));
    menu->clickBtn();
    const QString texts[] = {QStringLiteral("4"), QStringLiteral("41"), QStringLiteral("Label 1"), QString()};
    int i = 0;
    for (auto _ : state) {
        menu->searchTextFiled()->setText(texts[i++ % 4]);
        menu->tableView()->viewport()->repaint();
        benchmark::DoNotOptimize(menu->tableView()->count());
    }
}
BENCHMARK(BM_NameMenuSearchKeystroke1000)->Unit(benchmark::kMillisecond);

// One keystroke in the width field of the size page: correction, size
// computation and the preview redrawn; budget: one 16 ms frame.
static void BM_SizePageTypingWithPreview(benchmark::State &state)
{
    LabelSizeVC page;
    page.resize(600, 405);
    page.show();
    SLTextField *field = page.printWidthView()->printWTextFiled();
    const QString texts[] = {QStringLiteral("4"), QStringLiteral("40"), QStringLiteral("400"), QStringLiteral("40a")};
    int i = 0;
    for (auto _ : state) {
        field->setText(texts[i++ % 4]);
        emit field->textEdited(field->text());
        page.repaint();
        benchmark::DoNotOptimize(page.currentLabelMMWidth());
    }
}
BENCHMARK(BM_SizePageTypingWithPreview)->Unit(benchmark::kMillisecond);

// A gallery of 500 template cells filled and scrolled from top to bottom.
// Cold: the thumbnails are asked for (loading and decoding run off the GUI
// thread); warm: the cells are refilled with everything already asked for.
static void BM_Gallery500(benchmark::State &state)
{
    const bool warm = state.range(0) != 0;
    QList<std::shared_ptr<TemplateRecord>> records;
    for (int i = 0; i < 500; ++i) {
        auto r = std::make_shared<TemplateRecord>();
        r->templateName = QStringLiteral("T%1").arg(i);
        r->templatePhotoUrl = QStringLiteral("https://127.0.0.1:9/t%1.png").arg(i);
        r->isEdit = i % 2;
        records << r;
    }
    TemplateGalleryView gallery;
    gallery.resize(618, 225);
    gallery.show();
    auto fill = [&](int i, TemplateCollectionItem *cell) { cell->setRecord(records.at(i)); };
    if (warm)
        gallery.reload(500, fill);
    for (auto _ : state) {
        if (!warm) {
            state.PauseTiming();
            ImageLoader::shared().clearMemoryCache();
            state.ResumeTiming();
        }
        gallery.reload(500, fill);
        QScrollBar *bar = gallery.verticalScrollBar();
        for (int y = 0; y <= bar->maximum(); y += 225) {
            bar->setValue(y);
            gallery.viewport()->repaint();
        }
        benchmark::DoNotOptimize(gallery.count());
    }
}
BENCHMARK(BM_Gallery500)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Confirm of a new size in the size panel of a document page whose label
// holds 1,000 texts and two borders on its edges, to the repainted canvas:
// the undo step, the notices and the panel rebuilt, the length and borders
// fitted, the canvas laid out again and painted. Target: one 16 ms frame
// (measured before: 35-52 ms).
// "applyMs" is the confirm itself, "repaintMs" the deferred canvas work and
// paint after it, "plainRepaintMs" one paint of the unchanged canvas. The
// confirm takes about 1 ms; the rest was nearly all the canvas laying out
// and drawing its 1,000 texts again (measured 15-28 ms): unchanged texts now
// come back from the pixels they left, "textsRedrawnPerConfirm" counts the
// ones drawn again. Arg 0 goes round two widths and two print directions
// (two zooms); arg 1 gives a width not confirmed before each time, at one zoom.
static void BM_SizePanelConfirm1000(benchmark::State &state)
{
    const bool freshSizes = state.range(0) == 1;
    QMainWindow window;
    auto *page = new HomePageVC;
    window.setCentralWidget(page);
    window.resize(1200, 800);
    page->createLabelWithName(QStringLiteral("B"), QString(), 100, 150, 0, 0, false);
    WdLabel *label = page->editLabel();
    for (int i = 0; i < 1000; ++i) {
        auto text = std::make_shared<WdText>();
        const WdRectPtr r = WdRect::rectWithX(2 + (i % 10) * 9, 2 + (i / 10) * 1.4, 8, 1.3);
        text->setRect(r);
        text->setTranRect(r);
        text->setContent(QStringLiteral("Item %1").arg(i));
        label->addChild(text, true);
        text->setIsCreated(true);
    }
    for (float angle : {0.0f, 90.0f}) {
        auto border = std::make_shared<WdBorderObject>();
        label->addChild(border);
        border->setOrientation(angle);
        border->setOldOrientation(angle);
        const WdRectPtr r = WdRect::rectWithX(0, 0, 100, 150);
        border->setRect(r);
        border->setTranRect(r);
        border->setIsAttachLabelEdge(true);
        border->setIsLocked(true);
        border->setIsCreated(true);
    }
    page->activate();
    window.show();
    ScreenPixelCache::shared().clear();
    QCoreApplication::processEvents();
    label->undoManagerMain()->endEvent();
    WdLabelInfoView *bar = page->bottomToolView()->centerView();
    QWidget *canvas = page->canvasView();
    QElapsedTimer clock;
    // What one paint of this canvas costs with nothing changed.
    for (int k = 0; k < 3; ++k)
        QCoreApplication::processEvents();
    canvas->repaint();
    clock.start();
    for (int k = 0; k < 5; ++k)
        canvas->repaint();
    state.counters["plainRepaintMs"] = double(clock.nsecsElapsed()) / 1e6 / 5;
    qint64 applyNs = 0, repaintNs = 0;
    const int stepsBefore = label->undoManagerMain()->undoStepCount();
    const qint64 missesBefore = ScreenPixelCache::shared().misses();
    int i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        bar->clickDeviceBtn();
        WdChangeLabelPanel *panel = bar->changeLabelPanel();
        if (freshSizes)
            panel->printWTextFiled()->setText(QString::number(30 + i % 100));
        else
            panel->printWTextFiled()->setText(i % 2 ? QStringLiteral("60") : QStringLiteral("70"));
        if (i % 3 == 0 && !freshSizes)
            panel->clickHorizontalBtn();
        else
            panel->clickVerticalBtn();
        panel->calculatWH();
        ++i;
        state.ResumeTiming();
        clock.start();
        panel->doneAction();
        applyNs += clock.nsecsElapsed();
        clock.start();
        QCoreApplication::processEvents();
        canvas->repaint();
        repaintNs += clock.nsecsElapsed();
        state.PauseTiming();
        label->undoManagerMain()->endEvent();
        state.ResumeTiming();
    }
    state.counters["applyMs"] = double(applyNs) / 1e6 / double(state.iterations());
    state.counters["repaintMs"] = double(repaintNs) / 1e6 / double(state.iterations());
    state.counters["textsRedrawnPerConfirm"] = double(ScreenPixelCache::shared().misses() - missesBefore) / double(i);
    state.counters["undoStepsPerConfirm"] = double(label->undoManagerMain()->undoStepCount() - stepsBefore) / double(i);
}
BENCHMARK(BM_SizePanelConfirm1000)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
