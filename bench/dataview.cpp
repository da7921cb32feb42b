// The "View data" window over 100,000 records of 3 columns: opening it
// until the first page is painted, and turning one page (answer, scroll and
// repaint). Memory is read around the page turns: it must not grow with the
// records viewed.
#include "datasource/DzExcel.h"
#include "datasource/widgets/WdExcelDetailVC.h"
#include "support/ProcessMemory.h"

#include <QCoreApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QTableView>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kRecords = 100000;

std::shared_ptr<DzExcel> bigTable()
{
    static std::shared_ptr<DzExcel> table = [] {
        static QTemporaryDir dir;
        const QString path = dir.path() + QStringLiteral("/records.csv");
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        QByteArray text = "Name,Code,Town\n";
        for (int r = 1; r <= kRecords; ++r)
            text += QStringLiteral("Person %1,C-%2,Town %3\n").arg(r).arg(100000 + r).arg(r % 97).toUtf8();
        f.write(text);
        f.close();
        auto excel = std::make_shared<DzExcel>();
        bool done = false;
        excel->loadExcelFromPath(path, QString(), [&] { done = true; });
        while (!done)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        excel->setCurrentSheetIndex(1);
        excel->setIsUseFirstRowForTitle(true);
        return excel;
    }();
    return table;
}

QLabel *pagesLabel(QDialog *window)
{
    return window->findChild<WdExcelDetailVC *>()->dataNavigationView()->findChild<QLabel *>("pages");
}

// Events until the page label reads `text`, then one paint of the table.
void settle(QDialog *window, const QString &text)
{
    QLabel *pages = pagesLabel(window);
    while (pages->text() != text)
        QCoreApplication::processEvents();
    window->findChild<WdExcelDetailVC *>()->tableView()->viewport()->repaint();
}

void BM_DataViewOpen(benchmark::State &state)
{
    const auto excel = bigTable();
    for (auto _ : state) {
        std::unique_ptr<QDialog> window(WdExcelDetailVC::makeWindow(excel, nullptr));
        window->show();
        settle(window.get(), QStringLiteral("1/%1").arg(kRecords / 10));
    }
    state.counters["records"] = kRecords;
}
BENCHMARK(BM_DataViewOpen)->Unit(benchmark::kMillisecond);

void BM_DataViewPageTurn(benchmark::State &state)
{
    const auto excel = bigTable();
    std::unique_ptr<QDialog> window(WdExcelDetailVC::makeWindow(excel, nullptr));
    window->show();
    settle(window.get(), QStringLiteral("1/%1").arg(kRecords / 10));
    auto *vc = window->findChild<WdExcelDetailVC *>();
    // A first sweep, so that what is made once is made before memory is read.
    for (int i = 0; i < 200; ++i) {
        vc->toolButtonClicked(TableDataNavigationViewController::NextTag);
        settle(window.get(), QStringLiteral("%1/%2").arg(i + 2).arg(kRecords / 10));
    }
    const double before = ProcessMemory::statusMB("VmRSS:");
    qint64 turned = 0;
    for (auto _ : state) {
        const qint64 next = vc->pageManager().isLastPage() ? 1 : vc->pageManager().page() + 2;
        vc->toolButtonClicked(next == 1 ? TableDataNavigationViewController::FirstTag
                                        : TableDataNavigationViewController::NextTag);
        settle(window.get(), QStringLiteral("%1/%2").arg(next).arg(kRecords / 10));
        ++turned;
    }
    const double after = ProcessMemory::statusMB("VmRSS:");
    state.counters["pages_turned"] = double(turned);
    state.counters["rss_growth_kb_per_page"] = turned ? (after - before) * 1024.0 / double(turned) : 0;
}
BENCHMARK(BM_DataViewPageTurn)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace
