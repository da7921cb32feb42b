/*
 * Times two things: paging a data-bound label through table records, and composing a sheet of
 * label cells row by row. Both use synthetic tables from table(). Each benchmark first points the
 * home environment variable at a temporary directory and only then resets Paths. Next to wall
 * time, BM_JumpToPage reports thread CPU per jump. BM_SheetComposeA4 reports how many megabytes of
 * rows one sheet produces and how far peak resident memory grew.
 */
#include "datasource/DzExcel.h"
#include "label/RecordBinding.h"
#include "label/WdLabel.h"
#include "elements/WdText.h"
#include "context/MenuHelper.h"
#include "platform/Paths.h"
#include "sheetlayout/SheetRowComposer.h"
#include "document/WDMultiLineColumnInfo.h"
#include "support/ProcessMemory.h"
#include "util/StringExt.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <ctime>

// Record paging of data-bound labels and sheet-row composition.
namespace {

// CLOCK_THREAD_CPUTIME_ID counts only this thread's CPU time, so waits and other threads are left
// out. For example, 2 s plus 500,000,000 ns gives 2500 ms.
double threadCpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

std::shared_ptr<DzExcel> table(int records, int columns)
{
    QList<QStringList> rows;
    rows.reserve(records);
    for (int r = 1; r <= records; ++r) {
        QStringList row;
        for (int c = 1; c <= columns; ++c)
            row << QStringLiteral("r%1c%2").arg(r).arg(c);
        rows << row;
    }
    auto t = std::make_shared<DzExcel>();
    t->setSheetRows(rows);
    return t;
}

// A label with 20 bound texts holding 50 placeholders between them, paged
// through 10,000 records (no redraw: the label has no view).
void BM_JumpToPage(benchmark::State &state)
{
    // The temporary home is removed when the function returns.
    QTemporaryDir home;
    qputenv("TABRINO_HOME", home.path().toUtf8());
    Paths::resetForTesting();
    auto label = WdLabel::initWithName(QStringLiteral("Bound"), QStringLiteral("S"), 100, 60, 0, 0, false);
    int placeholders = 0;
    for (int e = 0; e < 20; ++e) {
        auto text = std::make_shared<WdText>();
        // The texts are 2 mm tall and stacked at y = 1 + 2e, so together they fill y 1..41 of the
        // 60 mm label.
        text->setRect(WdRect::rectWithX(1, 1 + e * 2, 90, 2));
        text->setTranRect(WdRect::rectWithX(1, 1 + e * 2, 90, 2));
        label->addChild(text, true);
        text->setIsCreated(true);
        text->setContentType(WdContentObject::Data);
        QString format = QStringLiteral("Field %1: ").arg(e);
        // Texts 0..9 get three placeholders and texts 10..19 get two, which makes 30 + 20 = 50.
        // Column (e+p)%8+1 always falls in 1..8, matching the table's 8 columns; for e=9, p=2 it
        // is 4.
        for (int p = 0; p < (e < 10 ? 3 : 2); ++p, ++placeholders)
            format += String::dataPlaceholder(1 + (e + p) % 8) + QStringLiteral(" / ");
        text->setTextDataFormat(format);
    }
    const int records = int(state.range(0));
    label->setExcel(table(records, 8));
    // The maximum page is checked only after the table is attached.
    label->checkMaxPage();
    int page = 1;
    double cpu = 0;
    for (auto _ : state) {
        const double start = threadCpuMs();
        label->jumpToPage(page, {});
        cpu += threadCpuMs() - start;
        // The page cycles through 1..records, wrapping at the end: 10000 % 10000 + 1 = 1.
        page = page % records + 1;
    }
    state.counters["placeholders"] = placeholders;
    // This is the mean thread CPU per jump, measured separately from the wall time the framework
    // reports.
    state.counters["cpu ms/jump"] = cpu / double(state.iterations());
}
BENCHMARK(BM_JumpToPage)->ArgName("records")->Arg(10000)->Unit(benchmark::kMicrosecond);

// An A4 sheet of 65 cells (5 × 13) of a label with a bound text, composed
// row by row from a render copy; memory stays within one sheet's rows.
void BM_SheetComposeA4(benchmark::State &state)
{
    QTemporaryDir home;
    qputenv("TABRINO_HOME", home.path().toUtf8());
    Paths::resetForTesting();
    // A 210 x 297 sheet with 5 columns and 13 rows holds 65 cells, one per record of the
    // one-column table below.
    auto layout = std::make_shared<WDMultiLineColumnInfo>();
    layout->setWidth(210);
    layout->setHeight(297);
    layout->setColumnCount(5);
    layout->setRowCount(13);
    layout->setMarginLeft(5);
    layout->setMarginRight(5);
    layout->setMarginTop(10);
    layout->setMarginBottom(10);
    layout->setPaddingWidth(2);
    layout->setPaddingHeight(1);
    // The template and the label take the cell size, so one printed label fills one cell.
    layout->setTemplateWidth(layout->cellWidth());
    layout->setTemplateHeight(layout->cellHeight());
    auto label = WdLabel::initWithName(QStringLiteral("A4"), QStringLiteral("S"), layout->cellWidth(),
                                       layout->cellHeight(), 0, 2, false);
    auto text = std::make_shared<WdText>();
    text->setRect(WdRect::rectWithX(1, 4, layout->cellWidth() - 2, 8));
    text->setTranRect(WdRect::rectWithX(1, 4, layout->cellWidth() - 2, 8));
    label->addChild(text, true);
    text->setIsCreated(true);
    text->setContentType(WdContentObject::Data);
    text->setTextDataFormat(String::dataPlaceholder(1));
    label->setExcel(table(65, 1));
    RecordBinding::setMultiLineInfo(*label, layout);
    MenuHelper::shared().setEditLabel(label.get());
    // The compose callback pages this render copy. label itself only supplies the record count.
    const auto copy = label->copyForRendering();
    const double before = ProcessMemory::statusMB("VmRSS:");
    // RSS is sampled before the peak is reset, so VmHWM minus this baseline is the growth caused
    // by composing.
    ProcessMemory::resetPeak();
    double rowMB = 0;
    for (auto _ : state) {
        const int rows = SheetRowComposer::rowCount(*layout, label->maxPageNumber());
        qint64 bytes = 0;
        for (int r = 0; r < rows; ++r) {
            const QImage row = SheetRowComposer::composeRow(*layout, r, label->maxPageNumber(), [&](int record) {
                copy->jumpToPage(record, {});
                return copy->printedImage();
            });
            bytes += row.sizeInBytes();
        }
        // Only the last iteration's total is kept; each iteration composes the same sheet.
        rowMB = double(bytes) / (1024.0 * 1024.0);
    }
    MenuHelper::shared().setEditLabel(nullptr);
    state.counters["sheet rows MB"] = rowMB;
    state.counters["peak RSS MB over start"] = ProcessMemory::statusMB("VmHWM:") - before;
}
BENCHMARK(BM_SheetComposeA4)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
