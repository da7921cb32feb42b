#include "context/MenuHelper.h"
#include "datasource/DzExcel.h"
#include "label/WdLabel.h"
#include "document/WdRect.h"
#include "elements/WdBarcode.h"
#include "elements/WdText.h"
#include "print/dispatch/PrintImageFiles.h"
#include "support/ProcessMemory.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

// Export of every record of a 100 × 150 mm label to one PDF, as the File
// menu's Export runs it: each record rendered at 300 dpi to its print image
// on the rendering queue, then the images written one page each into the
// PDF through an atomic file. Time per record and peak memory should stay
// flat as the record count grows.
namespace {

std::unique_ptr<WdLabel> recordLabel(int records)
{
    auto label = WdLabel::initWithName(QStringLiteral("E"), QStringLiteral("100x150"), 100, 150, 0, 0, false);
    auto text = std::make_shared<WdText>();
    text->setRect(WdRect::rectWithX(5, 5, 90, 20));
    text->setTranRect(WdRect::rectWithX(5, 5, 90, 20));
    text->setContent(QStringLiteral("Parcel for the export"));
    label->addChild(text, true);
    text->setIsCreated(true);
    auto code = std::make_shared<WdBarcode>();
    code->setRect(WdRect::rectWithX(5, 40, 90, 40));
    code->setTranRect(WdRect::rectWithX(5, 40, 90, 40));
    code->setContent(QStringLiteral("TABRINO0001"));
    code->setEncodeMode(1);
    label->addChild(code, true);
    code->setIsCreated(true);
    auto table = std::make_shared<DzExcel>();
    QList<QStringList> rows;
    for (int i = 0; i < records; ++i)
        rows << QStringList{QString::number(i + 1)};
    table->setSheetRows(rows);
    label->setExcel(table);
    label->checkMaxPage();
    return label;
}

void BM_ExportRecordsToPdf(benchmark::State &state)
{
    const int records = int(state.range(0));
    QTemporaryDir out;
    auto label = recordLabel(records);
    MenuHelper &helper = MenuHelper::shared();
    helper.setEditLabel(label.get());
    ProcessMemory::resetPeak();
    double renderMs = 0, writeMs = 0;
    qint64 bytes = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        bool rendered = false;
        helper.savePdfPrintImages(false, 0, false, false, [&] { rendered = true; });
        while (!rendered)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        renderMs += clock.nsecsElapsed() / 1e6;
        clock.restart();
        const QString path = out.path() + QStringLiteral("/My PDF.pdf");
        const std::optional<int> pages = PrintImageFiles::writePdf(helper.printImageNames(), path);
        writeMs += clock.nsecsElapsed() / 1e6;
        if (!pages || *pages != records) {
            state.SkipWithError("export wrote the wrong number of pages");
            break;
        }
        bytes += QFileInfo(path).size();
    }
    helper.setEditLabel(nullptr);
    const double n = double(state.iterations()) * records;
    state.counters["ms/record"] = (renderMs + writeMs) / n;
    state.counters["write ms/record"] = writeMs / n;
    state.counters["PDF KB/record"] = double(bytes) / 1024.0 / n;
    state.counters["peak RSS MB"] = ProcessMemory::statusMB("VmHWM:");
}
BENCHMARK(BM_ExportRecordsToPdf)->Arg(25)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
