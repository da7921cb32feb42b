#include "cloud/LabelSizeList.h"
#include "cloud/TemplateRecord.h"
#include "cloud/ImageLoader.h"
#include "new_label/widgets/LabelNameMenuView.h"
#include "new_label/widgets/LabelSizeInputMenuView.h"
#include "new_label/widgets/LabelSizeVC.h"
#include "new_label/widgets/TemplateCollectionItem.h"
#include <QLabel> // before the field, whose inline accessors need it
#include "ui/SLTextField.h"

#include <QApplication>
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
