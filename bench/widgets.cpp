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
