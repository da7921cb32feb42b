/*
 * Measures the print road of a record-bound label, from rendered pages to printer jobs, and also
 * job building and the print filter on their own. Context sets a temporary home and points the
 * shared MenuHelper, BLEHelper and dispatch hooks at one label and one 203 dpi printer, undoing
 * this in reverse order when destroyed. pageRecord is installed as the hook's recordPager, so each
 * rendered copy carries its record's values. The road benchmark first checks that both codes
 * decode. It then turns pages into jobs while savePdfPrintImages is still writing them, and
 * samples memory along the way.
 */
#include "label/WdLabel.h"
#include "document/WdRectObject.h"
#include "elements/WdBarcode.h"
#include "elements/WdQRCode.h"
#include "elements/WdText.h"
#include "platform/Paths.h"
#include "context/MenuHelper.h"
#include "context/PrintDispatchHooks.h"
#include "print/dispatch/PrintImageFiles.h"
#include "print/dispatch/TextCommandJob.h"
#include "print/system/filter/LabelFilter.h"
#include "printer/Product.h"
#include "printer/ble/BLEHelper.h"
#include "render/BarcodeDecodeSupport.h"
#include "support/ProcessMemory.h"

#include <QCoreApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

// The print road of a bound label: 500 records of a 40 × 30 mm label with
// a text, a Code 128 barcode and a QR code, each record rendered at 300 dpi
// on the rendering queue and written as its print image, then read back,
// scaled to the printer's dots and built into a complete text-command job
// (raster and LZO packing) for a 203 dpi desktop printer.
namespace {

// Makes a T, uses one rect as both its rect and its transformed rect, sets its content, adds it to
// the label and marks it created. It returns the element so that callers can set content specific
// to its type.
template <class T>
std::shared_ptr<T> place(WdLabel &label, double x, double y, double w, double h, const QString &content)
{
    auto e = std::make_shared<T>();
    const WdRectPtr r = WdRect::rectWithX(x, y, w, h);
    e->setRect(r);
    e->setTranRect(r);
    e->setContent(content);
    label.addChild(e, true);
    e->setIsCreated(true);
    return e;
}

std::unique_ptr<WdLabel> recordLabel(int records)
{
    auto label = WdLabel::initWithName(QStringLiteral("R"), QStringLiteral("40x30"), 40, 30, 0, 0, false);
    place<WdText>(*label, 2, 2, 36, 6, QStringLiteral("Item 1"));
    place<WdBarcode>(*label, 2, 9, 22, 18, QStringLiteral("ITEM000001"))->setEncodeMode(1);
    place<WdQRCode>(*label, 26, 12, 12, 12, QString())->setTextContent(QStringLiteral("https://example.com/item/1"));
    // The label gets one page per record, which sets how many print images the road expects.
    label->setMaxPageNumber(records);
    return label;
}

// Stands in for the data binding: each record puts its own values into the copy.
void pageRecord(WdLabel &copy, int record)
{
    copy.setCurrentPageNumber(record);
    for (const auto &e : copy.children_()) {
        // Each child is matched by qobject_cast, and children of any other type keep their
        // content. Record 42 gives "Item 42", "ITEM000042" (six digits, zero-padded) and
        // …/item/42. Record 1 reproduces exactly the values the label was built with.
        if (auto *text = qobject_cast<WdText *>(e.get()))
            text->setContent(QStringLiteral("Item %1").arg(record));
        else if (auto *code = qobject_cast<WdBarcode *>(e.get()))
            code->setContent(QStringLiteral("ITEM%1").arg(record, 6, 10, QLatin1Char('0')));
        else if (auto *qr = qobject_cast<WdQRCode *>(e.get()))
            qr->setTextContent(QStringLiteral("https://example.com/item/%1").arg(record));
    }
}

struct Context {
    QTemporaryDir home;
    std::unique_ptr<WdLabel> label;
    std::shared_ptr<Product> printer;
    explicit Context(int records)
    {
        // The home must be set before Paths is reset, so that files written during the benchmark
        // go under this temporary directory.
        qputenv("TABRINO_HOME", home.path().toUtf8());
        Paths::resetForTesting();
        label = recordLabel(records);
        printer = Product::initWithDictionary({{QStringLiteral("productName"), QStringLiteral("DT-100")},
                                               {QStringLiteral("instructionType"), QStringLiteral("1")}});
        printer->setProductDpi(203);
        printer->setGetMode(QStringLiteral("4"));
        MenuHelper::shared().setEditLabel(label.get());
        MenuHelper::shared().setConnectDevice(printer);
        BLEHelper::shared().setSelectedDeviceObj(printer);
        PrintDispatchHooks::shared().recordPager = pageRecord;
    }
    ~Context()
    {
        // The destructor undoes the constructor in reverse, so the shared singletons hold no
        // pointers to this label or printer once it is gone.
        PrintDispatchHooks::shared().recordPager = {};
        BLEHelper::shared().setSelectedDeviceObj(nullptr);
        MenuHelper::shared().setConnectDevice(nullptr);
        MenuHelper::shared().setEditLabel(nullptr);
    }
};

void BM_PrintRoad_RecordsToTextJobs(benchmark::State &state)
{
    const int records = int(state.range(0));
    Context context(records);
    MenuHelper &helper = MenuHelper::shared();
    {
        // The codes must be real ones: the first record's QR code reads back from its page.
        auto copy = context.label->copyForRendering();
        pageRecord(*copy, 1);
        const QImage page = copy->printedImage();
        if (BarcodeDecode::read(page, ZXing::BarcodeFormat::QRCode).text != QStringLiteral("https://example.com/item/1")
            || BarcodeDecode::read(page, ZXing::BarcodeFormat::Code128).text != QStringLiteral("ITEM000001")) {
            state.SkipWithError("a code does not read back");
            return;
        }
    }
    qint64 jobBytes = 0;
    double rssAtTenth = 0, rssAtEnd = 0;
    for (auto _ : state) {
        bool rendered = false;
        int jobs = 0;
        // Jobs are built as the pages arrive, as a print would send them.
        helper.savePdfPrintImages(false, 0, false, false, [&] { rendered = true; });
        // The loop runs until the render callback has fired and every page name listed so far has
        // become a job. The inner loop drains newly listed pages at once, so job building overlaps
        // rendering.
        while (!rendered || jobs < helper.printImageNames().size()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            while (jobs < helper.printImageNames().size()) {
                const QImage page =
                    helper.bleDesktopPageImage(PrintImageFiles::load(helper.printImageNames().at(jobs)));
                // A failed job, an empty optional, ends the benchmark with an error rather than
                // counting bytes.
                const std::optional<QByteArray> job = helper.getSendDataBy(page, 1);
                if (!job) {
                    state.SkipWithError("a job failed");
                    return;
                }
                jobBytes += job->size();
                ++jobs;
                // The memory sample is taken after job records/10: after job 50 for 500 records,
                // and after job 5 for 50.
                if (jobs == records / 10)
                    rssAtTenth = ProcessMemory::statusMB("VmRSS:");
            }
        }
        rssAtEnd = ProcessMemory::statusMB("VmRSS:");
        // Every record must yield exactly one job; a shortfall stops the benchmark.
        if (jobs != records) {
            state.SkipWithError("pages missing");
            return;
        }
    }
    // As a rate, iterations × records divided by the elapsed time gives pages per second. "job KB"
    // is the average job size per page.
    state.counters["pages/s"] = benchmark::Counter(double(state.iterations()) * records, benchmark::Counter::kIsRate);
    state.counters["job KB"] = double(jobBytes) / 1024.0 / double(state.iterations()) / records;
    state.counters["RSS MB at 10%"] = rssAtTenth;
    state.counters["RSS MB at end"] = rssAtEnd;
    // VmHWM is the process's peak resident set, covering the whole run and not only this
    // benchmark.
    state.counters["peak RSS MB"] = ProcessMemory::statusMB("VmHWM:");
}
BENCHMARK(BM_PrintRoad_RecordsToTextJobs)->Arg(50)->Arg(500)->Unit(benchmark::kMillisecond)->Iterations(1);

// Job building alone from a page image already at the printer's dots.
void BM_TextCommandJob(benchmark::State &state)
{
    // The arguments are width, height and whether getMode is "4". 316 × 237 and 790 × 1185 are
    // about 40 × 30 mm and 100 × 150 mm at 203 dpi; for example, 790 / 203 × 25.4 ≈ 99 mm.
    const int w = int(state.range(0)), h = int(state.range(1));
    const bool mode4 = state.range(2) != 0;
    QImage page(w, h, QImage::Format_RGB32);
    page.fill(Qt::white);
    // Black cells appear where ((x/13) XOR (y/9)) % 3 == 0, a blocky pattern of 13 × 9 pixel
    // tiles; the tile at x 0–12, y 0–8 is black.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (((x / 13) ^ (y / 9)) % 3 == 0)
                page.setPixel(x, y, qRgb(0, 0, 0));
    TextCommandJob::Settings settings;
    settings.productDpi = 203;
    settings.getMode = mode4 ? QStringLiteral("4") : QStringLiteral("3");
    qint64 bytes = 0;
    for (auto _ : state) {
        const auto job = TextCommandJob::build(page, 1, settings);
        // This keeps the size of the last job, or 0 when build returns nothing.
        bytes = job ? job->size() : 0;
        benchmark::DoNotOptimize(job);
    }
    state.counters["pages/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["job KB"] = double(bytes) / 1024.0;
}
BENCHMARK(BM_TextCommandJob)
    ->Args({316, 237, 1})
    ->Args({316, 237, 0})
    ->Args({790, 1185, 1})
    ->Args({790, 1185, 0})
    ->Unit(benchmark::kMicrosecond);

// The print server's filter on one 100 x 150 mm page: a 300 dpi JPEG in,
// the printer's job bytes out (decoding, scaling to the dots, raster, packing).
void BM_LabelFilterJpegPage(benchmark::State &state)
{
    const int dpi = int(state.range(0));
    // 1181 × 1772 px is 100 × 150 mm at 300 dpi, since 100 / 25.4 × 300 ≈ 1181.
    QImage picture(1181, 1772, QImage::Format_RGB32); // 100 x 150 mm at 300 dpi
    picture.fill(Qt::white);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (((x / 17) ^ (y / 11)) % 3 == 0)
                picture.setPixel(x, y, qRgb(0, 0, 0));
    QByteArray jpeg;
    QBuffer in(&jpeg);
    in.open(QIODevice::WriteOnly);
    picture.save(&in, "JPEG", 100);
    LabelFilter::Settings settings;
    // With argument 300 the job options state Resolution=300dpi; with 203 they give only the page
    // size.
    LabelFilter::applyJobOptions(settings, dpi == 300 ? "PageSize=Custom.100x150mm Resolution=300dpi"
                                                      : "PageSize=Custom.100x150mm");
    qint64 bytes = 0;
    for (auto _ : state) {
        QByteArray job;
        QBuffer out(&job);
        out.open(QIODevice::WriteOnly);
        const LabelFilter::Result result = LabelFilter::run(jpeg, settings, out);
        // A failed run records the filter's error text, and the loop goes on to its next
        // iteration.
        if (!result.ok)
            state.SkipWithError(result.error.toUtf8().constData());
        bytes = job.size();
        benchmark::DoNotOptimize(job);
    }
    state.counters["pages/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["job KB"] = double(bytes) / 1024.0;
}
BENCHMARK(BM_LabelFilterJpegPage)->Arg(300)->Arg(203)->Unit(benchmark::kMillisecond);

} // namespace
