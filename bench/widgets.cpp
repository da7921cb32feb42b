#include "document_window/capture/CaptureOverlay.h"
#include "panels/widgets/SLDownMenuView.h"
#include "util/SizeModel.h"

#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QTest>
#include <benchmark/benchmark.h>

namespace {
QList<SLDownMenuView::Entry> fontEntries(int n)
{
    QList<SLDownMenuView::Entry> list;
    for (int i = 0; i < n; ++i) {
        auto e = std::make_shared<SizeModel>();
        e->setTitleStr(QStringLiteral("Font Family %1 %2").arg(i).arg(i % 7 ? "Sans" : "Serif"));
        list << e;
    }
    return list;
}
} // namespace

// Opening a 500-entry drop-down and painting its list; budget: one 16 ms frame.
static void BM_DropDownOpen500(benchmark::State &state)
{
    const auto list = fontEntries(500);
    for (auto _ : state) {
        QWidget window;
        window.resize(600, 500);
        auto *menu = new SLDownMenuView(list, "Font", true, &window);
        menu->setGeometry(20, 20, 200, 21);
        window.show();
        menu->downbtn();
        menu->tableView()->viewport()->repaint();
        benchmark::DoNotOptimize(menu->tableView()->model()->rowCount());
        menu->downbtn();
    }
}
BENCHMARK(BM_DropDownOpen500)->Unit(benchmark::kMillisecond);

// One keystroke into the search of an open 500-entry font menu, with the
// list repainted; budget: one 16 ms frame.
static void BM_DropDownFilterKeystroke500(benchmark::State &state)
{
    const auto list = fontEntries(500);
    QWidget window;
    window.resize(600, 500);
    auto *menu = new SLDownMenuView(list, "Font", true, &window);
    menu->setGeometry(20, 20, 200, 21);
    window.show();
    menu->downbtn();
    QLineEdit *search = menu->searchTextFiled();
    int i = 0;
    for (auto _ : state) {
        search->clear();
        QTest::keyClick(search, (i++ % 2) ? 'S' : '1');
        menu->tableView()->viewport()->repaint();
        benchmark::DoNotOptimize(menu->shownRows().size());
    }
}
BENCHMARK(BM_DropDownFilterKeystroke500)->Unit(benchmark::kMillisecond);

// Dragging a capture rectangle over a 3840 × 2160 screen picture: one move
// and a repaint of the whole overlay (more than the move itself dirties);
// budget: one 16 ms frame.
static void BM_CaptureOverlayDragRepaint4K(benchmark::State &state)
{
    const QSize screen(3840, 2160);
    QImage picture(screen, QImage::Format_RGB32);
    for (int y = 0; y < screen.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (int x = 0; x < screen.width(); ++x)
            line[x] = qRgb(x & 0xff, y & 0xff, (x ^ y) & 0xff);
    }
    CaptureOverlay overlay(picture, QRect(QPoint(0, 0), screen));
    QImage target(screen, QImage::Format_RGB32);
    QTest::mousePress(&overlay, Qt::LeftButton, {}, QPoint(200, 150));
    int i = 0;
    for (auto _ : state) {
        const int step = i++ % 200;
        QTest::mouseMove(&overlay, QPoint(1200 + step * 10, 800 + step * 5));
        overlay.render(&target);
        benchmark::DoNotOptimize(target.constBits());
    }
    QTest::mouseRelease(&overlay, Qt::LeftButton, {}, QPoint(1200, 800));
}
BENCHMARK(BM_CaptureOverlayDragRepaint4K)->Unit(benchmark::kMillisecond);
