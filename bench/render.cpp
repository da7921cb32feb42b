#include "label/WdLabel.h"
#include "document/WdRectObject.h"
#include "elements/WdBarcode.h"
#include "elements/WdQRCode.h"
#if __has_include("elements/WdText.h")
#include "elements/WdText.h"
#define RENDER_BENCH_HAS_TEXT 1
#endif
#include "context/MenuHelper.h"
#include "render/BarcodeDecodeSupport.h"

#include <QImage>
#include <benchmark/benchmark.h>

// Print images at 300 dpi: a small 50 × 30 mm product label with five
// elements and a 100 × 150 mm shipping label. Element kinds whose drawing is
// not built yet cost only the drawing frame.
namespace {

template <class T>
std::shared_ptr<T> place(WdLabel &label, double x, double y, double w, double h, const QString &content = {})
{
    auto e = std::make_shared<T>();
    const WdRectPtr r = WdRect::rectWithX(x, y, w, h);
    e->setRect(r);
    e->setTranRect(r);
    if constexpr (std::is_base_of_v<WdContentObject, T>) {
        if (!content.isEmpty())
            e->setContent(content);
    }
    label.addChild(e, true);
    e->setIsCreated(true);
    return e;
}

// A plain element of a kind the model has no class for here (line, shape).
void placeKind(WdLabel &label, double x, double y, double w, double h, quint32 kind)
{
    auto e = std::make_shared<WdRectObject>();
    const WdRectPtr r = WdRect::rectWithX(x, y, w, h);
    e->setRect(r);
    e->setTranRect(r);
    label.addChild(e, true);
    e->setClassType(e->classType() | kind);
    e->setIsCreated(true);
}

// Text boxes; a plain text-kind element where the text element is not built.
void placeText(WdLabel &label, double x, double y, double w, double h, const QString &content)
{
#ifdef RENDER_BENCH_HAS_TEXT
    place<WdText>(label, x, y, w, h, content);
#else
    Q_UNUSED(content);
    placeKind(label, x, y, w, h, ClassType::Text);
#endif
}

std::unique_ptr<WdLabel> productLabel()
{
    auto label = WdLabel::initWithName(QStringLiteral("P"), QStringLiteral("50x30"), 50, 30, 0, 0, false);
    placeText(*label, 2, 2, 46, 6, QStringLiteral("Organic Green Tea 250 g"));
    placeText(*label, 2, 8, 20, 5, QStringLiteral("EUR 4.99"));
    place<WdBarcode>(*label, 2, 14, 30, 14, QStringLiteral("4006381333931"));
    // The QR code keeps a quiet zone of four modules from the line and the border.
    place<WdQRCode>(*label, 35, 15.5, 10.5, 10.5)->setTextContent(QStringLiteral("https://example.com/p/4006381333931"));
    placeKind(*label, 2, 13, 46, 0.5, ClassType::Line);
    label->setBorderDisplay(true);
    return label;
}

std::unique_ptr<WdLabel> shippingLabel()
{
    auto label = WdLabel::initWithName(QStringLiteral("S"), QStringLiteral("100x150"), 100, 150, 0, 0, false);
    placeText(*label, 4, 4, 92, 8, QStringLiteral("FROM: Example Shop, 1 Market St, Springfield"));
    placeText(*label, 4, 16, 92, 24, QStringLiteral("SHIP TO:\nJane Doe\n42 Long Road, Apt 7\nRivertown 12345"));
    placeKind(*label, 2, 14, 96, 0.5, ClassType::Line);
    placeKind(*label, 2, 42, 96, 0.5, ClassType::Line);
    place<WdBarcode>(*label, 8, 46, 84, 30, QStringLiteral("1Z999AA10123456784"));
    place<WdQRCode>(*label, 60, 80, 34, 34)->setTextContent(QStringLiteral("1Z999AA10123456784|Jane Doe|12345"));
    placeText(*label, 4, 80, 52, 10, QStringLiteral("Weight: 2.4 kg"));
    placeText(*label, 4, 92, 52, 10, QStringLiteral("Ref: 2026-12-13-0042"));
    placeKind(*label, 4, 118, 92, 28, ClassType::Shape);
    placeText(*label, 6, 120, 88, 24, QStringLiteral("PRIORITY"));
    label->setBorderDisplay(true);
    return label;
}

void reportPages(benchmark::State &state, int pagesPerIteration)
{
    state.counters["pages/s"] =
        benchmark::Counter(double(state.iterations()) * pagesPerIteration, benchmark::Counter::kIsRate);
}

// The label's codes are real ones: its QR code reads back from the image.
bool qrReads(WdLabel &label, const QString &text)
{
    return BarcodeDecode::read(label.printedImage(), ZXing::BarcodeFormat::QRCode).text == text;
}

void BM_PrintedImage_50x30_5Elements(benchmark::State &state)
{
    auto label = productLabel();
    if (!qrReads(*label, QStringLiteral("https://example.com/p/4006381333931"))) {
        state.SkipWithError("the QR code does not read back");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(label->printedImage());
    reportPages(state, 1);
}
BENCHMARK(BM_PrintedImage_50x30_5Elements)->Unit(benchmark::kMillisecond);

void BM_PrintedImage_100x150_Shipping(benchmark::State &state)
{
    auto label = shippingLabel();
    if (!qrReads(*label, QStringLiteral("1Z999AA10123456784|Jane Doe|12345"))) {
        state.SkipWithError("the QR code does not read back");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(label->printedImage());
    reportPages(state, 1);
}
BENCHMARK(BM_PrintedImage_100x150_Shipping)->Unit(benchmark::kMillisecond);

// 500 records one after another, as a print run of a bound label does.
void BM_PrintRun500_50x30(benchmark::State &state)
{
    auto label = productLabel();
    for (auto _ : state) {
        for (int record = 1; record <= 500; ++record) {
            label->setCurrentPageNumber(record);
            benchmark::DoNotOptimize(label->printedImage());
        }
    }
    reportPages(state, 500);
}
BENCHMARK(BM_PrintRun500_50x30)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_PrintRun500_100x150(benchmark::State &state)
{
    auto label = shippingLabel();
    for (auto _ : state) {
        for (int record = 1; record <= 500; ++record) {
            label->setCurrentPageNumber(record);
            benchmark::DoNotOptimize(label->printedImage());
        }
    }
    reportPages(state, 500);
}
BENCHMARK(BM_PrintRun500_100x150)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
