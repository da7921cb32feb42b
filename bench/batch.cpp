#include "MainThreadSteps.h"
#include "label/WdLabel.h"
#include "document/WdPDF.h"
#include "document/file/DzPDF.h"
#include "platform/NotificationCenter.h"
#include "platform/Paths.h"
#include "context/MenuHelper.h"
#include "context/PrintDispatchHooks.h"
#include "print/dispatch/PrintImageFiles.h"
#include "print/dispatch/TextCommandJob.h"
#include "printer/Product.h"
#include "printer/ble/BLEHelper.h"
#include "render/BarcodeDecodeSupport.h"
#include "render/Code2DDrawing.h"
#include "render/raster/PageRaster.h"
#include "support/BatchLabel.h"
#include "support/ProcessMemory.h"
#include "support/pdf/PaintedPdf.h"
#include "support/sim/SimBleCentral.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QScopeGuard>
#include <QThread>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <atomic>
#include <functional>
#include <map>
#include <ctime>
#include <sys/resource.h>
#include <thread>

// Batch printing of the 100 × 50 mm label (three texts, a Code 39 and a QR
// code) from the records of a csv text, to a 300 or 203 dpi desktop printer:
//  - the direct road: record → page at the printer's dots → 1-bit raster →
//    LZO blocks → complete text-command job, on 1 to 8 threads, each with a
//    render copy of its own; the raster step is also reported alone;
//  - the print button's road: every record's page for the print, then the
//    Bluetooth LE road to the simulated printer, with the longest step the
//    main thread took; with "files" 1 each page is also written as a page
//    file, as for the print dialog's preview;
//  - the print button's road for a label that is one imported PDF page
//    (a page of the document a record), the same way to the same printer.
// Before timing, the codes of the first and last record are read back from
// the printer's 1-bit raster; the print button's road reads them back from
// the pages the simulated printer received.
//
// Targets (direct road): at most 0.5 ms of processor time a label at 300 dpi
// on one thread of a quiet machine ("cpu ms/label"); 8 threads at least 6
// times one thread on 8 idle cores ("x one thread"); memory flat with the
// record count ("RSS MB at 10%" against "RSS MB at end", 1,000 against
// 10,000 records).
namespace {

double threadCpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

double processCpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

// The page as the printer prints it, from the job's own raster.
QImage printedRaster(const PageRaster &raster)
{
    const int widthBytes = raster.rowBytes();
    QImage out(widthBytes * 8, raster.page.height(), QImage::Format_Grayscale8);
    for (int y = 0; y < out.height(); ++y) {
        uchar *line = out.scanLine(y);
        for (int x = 0; x < out.width(); ++x) {
            const uchar byte = uchar(raster.rows.at(y * widthBytes + x / 8));
            line[x] = (byte & (0x80 >> (x % 8))) ? 255 : 0; // bit 1 = white
        }
    }
    return out;
}

// Both codes of a record read back from a picture of its printed page.
bool codesReadFrom(const QImage &printed, const QStringList &row)
{
    return BarcodeDecode::read(printed, ZXing::BarcodeFormat::QRCode).text == BatchLabel::qrText(row)
           && BarcodeDecode::read(printed, ZXing::BarcodeFormat::Code39).text == BatchLabel::code39Text(row);
}

struct Batch {
    QTemporaryDir home;
    QList<QStringList> rows;
    std::unique_ptr<WdLabel> label;
    std::shared_ptr<Product> printer;

    explicit Batch(int records, int dpi = 203)
    {
        qputenv("TABRINO_HOME", home.path().toUtf8());
        Paths::resetForTesting();
        rows = BatchLabel::rows(BatchLabel::csv(records));
        label = BatchLabel::make(records);
        printer = Product::initWithDictionary({{QStringLiteral("productName"), QStringLiteral("DT-100")},
                                               {QStringLiteral("bluetoothName"), QStringLiteral("DT")},
                                               {QStringLiteral("instructionType"), QStringLiteral("1")}});
        printer->setProductDpi(dpi);
        printer->setGetMode(QStringLiteral("4"));
        MenuHelper::shared().setEditLabel(label.get());
        MenuHelper::shared().setConnectDevice(printer);
        BLEHelper::shared().setSelectedDeviceObj(printer);
        PrintDispatchHooks::shared().recordPager = [this](WdLabel &copy, int page) {
            copy.setCurrentPageNumber(page);
            BatchLabel::showRecord(copy, rows.value(page - 1));
        };
    }
    ~Batch()
    {
        PrintDispatchHooks::shared() = PrintDispatchHooks();
        BLEHelper::shared().setSelectedDeviceObj(nullptr);
        MenuHelper::shared().setConnectDevice(nullptr);
        MenuHelper::shared().setEditLabel(nullptr);
    }

};

// Records whose steps are timed one by one: one in this many.
constexpr int kStepSample = 8;

// Record → complete job on `threads` threads, each with its own render copy.
void BM_Batch_DirectRoad(benchmark::State &state)
{
    const int records = int(state.range(0));
    const int threads = int(state.range(1));
    const int dpi = int(state.range(2));
    Batch batch(records, dpi);
    MenuHelper &helper = MenuHelper::shared();
    const QSize dots = helper.bleDesktopPageSize();
    const TextCommandJob::Settings settings = TextCommandJob::currentSettings();
    {
        auto copy = batch.label->copyForRendering();
        copy->setPrintDotSize(dots);
        for (int record : {1, records}) {
            const QStringList &row = batch.rows.at(record - 1);
            BatchLabel::showRecord(*copy, row);
            if (!codesReadFrom(printedRaster(copy->printedRaster()), row)) {
                state.SkipWithError("a code does not read back from the raster");
                return;
            }
        }
    }
    std::vector<std::unique_ptr<WdLabel>> copies;
    for (int t = 0; t < threads; ++t) {
        copies.push_back(batch.label->copyForRendering());
        copies.back()->setPrintDotSize(dots);
    }
    // Processor time of the render threads; of that the record and its page
    // drawn to its raster, and the raster step alone (the rest is the LZO
    // packing and the job text).
    double cpuMs = 0;
    double drawMs = 0;
    double rasterMs = 0;
    std::atomic<double> rssAtTenth{0};
    qint64 jobBytes = 0;
    std::atomic<bool> failed{false};
    const auto add = [](std::atomic<double> &sum, double v) {
        for (double seen = sum.load(); !sum.compare_exchange_weak(seen, seen + v);) {
        }
    };
    double wallMs = 0;
    ProcessMemory::resetPeak();
    for (auto _ : state) {
        QElapsedTimer wall;
        wall.start();
        std::atomic<int> next{0};
        std::atomic<qint64> bytes{0};
        std::atomic<double> cpu{0};
        std::atomic<double> drawCpu{0};
        std::atomic<double> rasterCpu{0};
        std::vector<std::thread> workers;
        for (int t = 0; t < threads; ++t) {
            workers.emplace_back([&, t] {
                const double start = threadCpuMs();
                double drawing = 0;
                double rastering = 0;
                WdLabel &copy = *copies[size_t(t)];
                for (int i = next++; i < records; i = next++) {
                    // The thread's processor clock is a system call (a point
                    // where a busy machine takes the processor away): the
                    // steps are timed on every eighth record only.
                    const bool sampled = i % kStepSample == 0;
                    const double before = sampled ? threadCpuMs() : 0;
                    BatchLabel::showRecord(copy, batch.rows.at(i));
                    double threshold = 0;
                    const PageRaster raster = copy.printedRaster(sampled ? &threshold : nullptr);
                    if (sampled) {
                        drawing += threadCpuMs() - before;
                        rastering += threshold;
                    }
                    const std::optional<QByteArray> job = TextCommandJob::build(raster, 1, settings);
                    if (!job)
                        failed = true;
                    else
                        bytes += job->size();
                    if (i == records / 10)
                        rssAtTenth = ProcessMemory::statusMB("VmRSS:");
                }
                add(cpu, threadCpuMs() - start);
                add(drawCpu, drawing);
                add(rasterCpu, rastering);
            });
        }
        for (auto &w : workers)
            w.join();
        wallMs += double(wall.nsecsElapsed()) / 1e6;
        cpuMs += cpu;
        drawMs += drawCpu;
        rasterMs += rasterCpu;
        jobBytes += bytes;
    }
    if (failed) {
        state.SkipWithError("a job failed");
        return;
    }
    const double labels = double(state.iterations()) * records;
    const double sampledLabels = double(state.iterations()) * ((records + kStepSample - 1) / kStepSample);
    state.counters["labels/s"] = benchmark::Counter(labels, benchmark::Counter::kIsRate);
    // The speed-up over the one-thread run of the same records and dpi,
    // which runs first; wall time, so it needs a machine with idle cores.
    static std::map<std::pair<int, int>, double> oneThreadMsPerLabel;
    const double msPerLabel = wallMs / labels;
    if (threads == 1)
        oneThreadMsPerLabel[{records, dpi}] = msPerLabel;
    else if (const auto one = oneThreadMsPerLabel.find({records, dpi}); one != oneThreadMsPerLabel.end())
        state.counters["x one thread"] = one->second / msPerLabel;
    state.counters["cpu ms/label"] = cpuMs / labels;
    state.counters["draw+raster ms/label"] = drawMs / sampledLabels;
    state.counters["raster ms/label"] = rasterMs / sampledLabels;
    state.counters["job KB"] = double(jobBytes) / 1024.0 / labels;
    state.counters["RSS MB at 10%"] = rssAtTenth.load();
    state.counters["RSS MB at end"] = ProcessMemory::statusMB("VmRSS:");
    state.counters["peak RSS MB"] = ProcessMemory::statusMB("VmHWM:");
}
BENCHMARK(BM_Batch_DirectRoad)
    ->ArgNames({"records", "threads", "dpi"})
    ->Args({1000, 1, 300})
    ->Args({1000, 2, 300})
    ->Args({1000, 4, 300})
    ->Args({1000, 8, 300})
    ->Args({10000, 1, 300})
    ->Args({10000, 8, 300})
    ->Args({1000, 1, 203})
    ->Args({1000, 8, 203})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

// The print button's road for the batch's label: every record's page, then
// all pages printed collated to the simulated desktop printer over the
// Bluetooth LE road. `readBack` checks the first and last pages the printer
// received.
void printButtonRoad(benchmark::State &state, Batch &batch, int records, bool files,
                     const std::function<bool(const QImage &first, const QImage &last)> &readBack)
{
    BLEHelper &link = BLEHelper::shared();
    auto c = std::make_unique<sim::SimBleCentral>();
    sim::SimBleCentral *central = c.get();
    link.setCentralManager(std::move(c));
    BLEHelper::Timings savedTimings = link.timings();
    link.timings().pageDoneDelayMs = 0;
    BLEHelper::Services savedServices = link.services();
    BLEHelper::Services services = savedServices;
    services.productsArray = [&] { return QList<std::shared_ptr<Product>>{batch.printer}; };
    services.getRecentlyConnectedDevice = [] { return QStringList(); };
    services.saveRecentlyConnectedDevice = [](const QString &) {};
    link.setServices(services);
    sim::SimBlePrinter &printer = central->addPrinter(sim::SimBlePrinter::Personality::Desktop, QStringLiteral("DT-1"));
    printer.initialCredits = 40;
    printer.grantEvery = 20;
    printer.grantAmount = 20;
    link.connectToPeripheral(printer.peripheral());
    const bool open = sim::runUntil([&] { return !link.lockSendData() && printer.commands().size() >= 3; }, 5000);
    auto restore = qScopeGuard([&] {
        link.setServices(savedServices);
        link.timings() = savedTimings;
        link.setCentralManager(std::make_unique<sim::SimBleCentral>());
        link.setIsPrinting(false);
    });
    if (!open) {
        state.SkipWithError("printer link did not open");
        return;
    }
    link.setSelectedDeviceObj(link.selectedDeviceObj() ? link.selectedDeviceObj() : batch.printer);
    MenuHelper::shared().setConnectDevice(link.selectedDeviceObj());
    printer.clearRecords();

    MenuHelper &helper = MenuHelper::shared();
    double cpuMs = 0, longestStep = 0, pagesPrinted = 0;
    ProcessMemory::resetPeak();
    for (auto _ : state) {
        const double cpuStart = processCpuMs();
        MainThreadSteps steps;
        bool rendered = false;
        // As the bottom bar's print button does: no preview, no page files
        // (unless asked for, as the print dialog does).
        helper.setPageFilesWanted(files);
        helper.savePdfPrintImages(false, 0, false, false, [&] {
            rendered = true;
            helper.printImageWithCount(1, 0, true, 1, QString(), false, false);
        });
        int printed = 0;
        bool failed = false;
        QString alert;
        PrintDispatchHooks::shared().showAlert = [&](const QString &, const QString &message, const QString &) {
            failed = true;
            alert = message;
        };
        QImage firstPage, lastPage;
        const bool finished = sim::runUntil(
            [&] {
                // The printer keeps what it received; the first and last
                // pages are kept for the read-back, the rest counted, then let go.
                for (const sim::SimPage &page : printer.pages()) {
                    if (printed == 0)
                        firstPage = page.image();
                    if (printed == records - 1)
                        lastPage = page.image();
                    ++printed;
                }
                if (!printer.pages().isEmpty())
                    printer.clearRecords();
                return failed || (printed >= records && !link.isPrinting());
            },
            3600 * 1000);
        cpuMs += processCpuMs() - cpuStart;
        longestStep = std::max(longestStep, steps.longestMs());
        pagesPrinted += printed;
        if (!finished || failed || printed != records || !rendered) {
            const QString why = QStringLiteral("not every page was printed (%1 of %2, rendered %3, alert \"%4\")")
                                    .arg(printed)
                                    .arg(records)
                                    .arg(rendered)
                                    .arg(alert);
            state.SkipWithError(why.toUtf8().constData());
            return;
        }
        if (!readBack(firstPage, lastPage)) {
            state.SkipWithError("the printed pages do not read back");
            return;
        }
    }
    const double pages = double(state.iterations()) * records;
    state.counters["pages/s"] = benchmark::Counter(pagesPrinted, benchmark::Counter::kIsRate);
    state.counters["cpu ms/page"] = cpuMs / pages;
    state.counters["longest main step ms"] = longestStep;
    state.counters["peak RSS MB"] = ProcessMemory::statusMB("VmHWM:");
}

// Print button: every record's page image, then all pages printed collated
// to the simulated desktop printer over the Bluetooth LE road; the codes are
// read back from what the printer printed.
void BM_Batch_PrintButtonRoad(benchmark::State &state)
{
    const int records = int(state.range(0));
    Batch batch(records, int(state.range(1)));
    printButtonRoad(state, batch, records, state.range(2) != 0, [&](const QImage &first, const QImage &last) {
        return codesReadFrom(first, batch.rows.first()) && codesReadFrom(last, batch.rows.at(records - 1));
    });
}
BENCHMARK(BM_Batch_PrintButtonRoad)
    ->ArgNames({"records", "dpi", "files"})
    ->Args({1000, 300, 0})
    ->Args({1000, 203, 0})
    ->Args({1000, 300, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

// Print button for a label that is one imported PDF page (100 × 50 mm, a
// record a page): each page of the document printed to the simulated desktop
// printer. The page's QR code is read back from the first and last pages printed.
void BM_Batch_PdfPageRoad(benchmark::State &state)
{
    const int pages = int(state.range(0));
    Batch batch(1, int(state.range(1)));
    const QPageSize size(QSizeF(100, 50), QPageSize::Millimeter);
    const auto code = [](int page) { return QStringLiteral("PAGE%1").arg(page + 1); };
    auto document = paintedpdf::document(size, pages, [&](QPainter &p, int page) {
        p.setFont(QFont(QStringLiteral("DejaVu Sans"), 14));
        p.drawText(QPointF(12, 30), QStringLiteral("Recipient %1, 12 Harbour Road").arg(page + 1));
        p.drawText(QPointF(12, 50), QStringLiteral("Parcel %1 of %2").arg(page + 1).arg(pages));
        p.drawRect(QRectF(8, 8, 267, 126));
        Code2DDrawing::drawQRCodeWithText(p, code(page), 190, 40, 80, 80, 0, 0, 0, true);
    });
    if (!document) {
        state.SkipWithError("the PDF did not open");
        return;
    }
    auto label = WdLabel::initWithName(QStringLiteral("P"), QStringLiteral("S"), 100, 50, 0, 0, false);
    auto pdf = std::make_shared<DzPDF>();
    pdf->setStylePdfDocument(document);
    label->setPdf(pdf);
    label->setIsPdfStyle(true);
    label->setMaxPageNumber(pages);
    auto element = std::make_shared<WdPDF>();
    element->setRect(WdRect::rectWithX(1, 1, 98, 48));
    label->addChild(element, true);
    element->setIsCreated(true);
    batch.label = std::move(label);
    MenuHelper::shared().setEditLabel(batch.label.get());
    PrintDispatchHooks::shared().recordPager = nullptr;
    printButtonRoad(state, batch, pages, state.range(2) != 0, [&](const QImage &first, const QImage &last) {
        return BarcodeDecode::read(first, ZXing::BarcodeFormat::QRCode).text == code(0)
               && BarcodeDecode::read(last, ZXing::BarcodeFormat::QRCode).text == code(pages - 1);
    });
}
BENCHMARK(BM_Batch_PdfPageRoad)
    ->ArgNames({"pages", "dpi", "files"})
    ->Args({200, 300, 0})
    ->Args({200, 203, 0})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

} // namespace
