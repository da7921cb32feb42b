// The data import: a 9.9 MB csv (about 150,000 rows of 8 columns) from Open
// in step 1 until step 2 shows its first page, first read and again from the
// parse cache; and the check-all box over 100,000 records. Peak memory is
// reported against the file's size.
#include "datasource/DzExcel.h"
#include "datasource/ExcelModel.h"
#include "datasource/widgets/ImportExcelDataResultVC.h"
#include "datasource/widgets/ImportExcelDataVC.h"
#include "support/ProcessMemory.h"
#include "support/TestEnv.h"
#include "ui/COLUIHelper.h"
#include "ui/SLSavePanel.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QTableView>
#include <benchmark/benchmark.h>

namespace {

QString bigCsv(int rows, qint64 *size)
{
    const QString path = TestEnv::freshHome() + QStringLiteral("/big.csv");
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    QByteArray text = "Name,Code,Town,Street,Phone,Mail,Note,Price\n";
    for (int r = 1; r <= rows; ++r) {
        text += QStringLiteral("Person %1,C-%2,Town %3,Street %3,555-%2,p%1@ex.org,note %3,%4.50\n")
                    .arg(r)
                    .arg(100000 + r)
                    .arg(r % 97)
                    .arg(r % 1000)
                    .toUtf8();
        if (text.size() > 9900000)
            break;
    }
    f.write(text);
    *size = text.size();
    return path;
}

// Open in step 1 until step 2 lists its records; step 2 is closed again.
void openToStepTwo(ImportExcelDataVC &step1)
{
    step1.clickDoneBtn();
    ImportExcelDataResultVC *vc = nullptr;
    while (!(vc = step1.window()->findChild<ImportExcelDataResultVC *>()) || vc->tableView()->model()->rowCount() == 0)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    vc->tableView()->viewport()->repaint();
    delete vc->window();
}

void BM_ImportOpenToStepTwo(benchmark::State &state)
{
    qint64 size = 0;
    const QString path = bigCsv(160000, &size);
    SLSavePanel::setRunner([path](const SLSavePanel::Request &, QWidget *) {
        return std::optional<SLSavePanel::Result>(SLSavePanel::Result{{path}, {}});
    });
    std::unique_ptr<QDialog> window(ImportExcelDataVC::makeWindow(nullptr));
    auto *step1 = window->findChild<ImportExcelDataVC *>();
    step1->broweAction();
    step1->tableViewSelectionDidChange(0);
    ProcessMemory::resetPeak();
    const double base = ProcessMemory::statusMB("VmRSS:");
    bool first = true;
    for (auto _ : state) {
        openToStepTwo(*step1);
        if (first) {
            state.counters["first_peak_mb_over_file_mb"] =
                (ProcessMemory::statusMB("VmHWM:") - base) / (double(size) / (1024.0 * 1024.0));
            first = false;
        }
    }
    state.counters["file_mb"] = double(size) / (1024.0 * 1024.0);
    SLSavePanel::setRunner({});
}
// The first iteration reads the file; the others come from the parse cache.
BENCHMARK(BM_ImportOpenToStepTwo)->Unit(benchmark::kMillisecond)->Iterations(4);

void BM_ImportCheckAll(benchmark::State &state)
{
    qint64 size = 0;
    const QString path = bigCsv(100001, &size);
    auto excel = std::make_shared<DzExcel>();
    bool done = false;
    excel->loadExcelFromPath(path, QString(), [&] { done = true; });
    while (!done)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    std::unique_ptr<QDialog> window(ImportExcelDataResultVC::makeWindow(excel, nullptr));
    window->show();
    auto *vc = window->findChild<ImportExcelDataResultVC *>();
    while (vc->tableView()->model()->rowCount() == 0)
        QCoreApplication::processEvents();
    for (auto _ : state) {
        vc->checkAll();
        vc->tableView()->viewport()->repaint();
    }
    state.counters["records"] = double(vc->records()->count());
}
BENCHMARK(BM_ImportCheckAll)->Unit(benchmark::kMillisecond);

} // namespace
