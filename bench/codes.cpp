#include "elements/BarcodeString.h"
#include "elements/CodeImageCache.h"
#include "elements/DzBarcode.h"

#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

// Bars of a module list drawn as the renderer does: one rectangle per bar.
QImage drawBars(const QStringList &modules, int px, int height)
{
    QImage img(int(modules.size()) * px, height, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::white);
    QPainter p(&img);
    for (qsizetype i = 0; i < modules.size(); ++i) {
        if (modules.at(i) == u"1")
            p.fillRect(int(i) * px, 0, px, height, Qt::black);
    }
    return img;
}

} // namespace

// A Code 128 of 20 characters: cleaning, module list and bar image.
static void BM_Code128TwentyCharacters(benchmark::State &state)
{
    qint64 n = 0;
    for (auto _ : state) {
        const QString content = QStringLiteral("TABRINO%1").arg(n++ % 100000, 13, 10, QLatin1Char('0'));
        const QString cleaned = String::dealBarCodeText(content, 1);
        const auto modules = DzBarcode::barcodeArrayWithString(cleaned, 1);
        if (!modules) {
            state.SkipWithError("no symbol");
            break;
        }
        benchmark::DoNotOptimize(drawBars(*modules, 4, 200));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Code128TwentyCharacters);

// A QR Code of 100 characters at the renderer's 1500 x 1500 pixels.
static void BM_QrCodeHundredCharacters(benchmark::State &state)
{
    const QString base(90, u'q');
    qint64 n = 0;
    for (auto _ : state) {
        const QString content = base + QStringLiteral("%1").arg(n++ % 100000, 10, 10, QLatin1Char('0'));
        const QImage img = DzBarcode::QRCodeWithString(content, 1500, 1500, 0);
        if (img.isNull()) {
            state.SkipWithError("no symbol");
            break;
        }
        benchmark::DoNotOptimize(img);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_QrCodeHundredCharacters)->Unit(benchmark::kMillisecond);

// The same QR drawn again: answered from the code-image cache.
static void BM_QrCodeCached(benchmark::State &state)
{
    CodeImageCache cache;
    const QString content(100, u'c');
    cache.codeImage(content, 1500, 1500, 0);
    for (auto _ : state)
        benchmark::DoNotOptimize(cache.codeImage(content, 1500, 1500, 0));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_QrCodeCached);

// Han Xin through zint, for comparison with QR Code.
static void BM_HanXinHundredCharacters(benchmark::State &state)
{
    const QString base(90, u'h');
    qint64 n = 0;
    for (auto _ : state) {
        const QString content = base + QStringLiteral("%1").arg(n++ % 100000, 10, 10, QLatin1Char('0'));
        benchmark::DoNotOptimize(DzBarcode::QRCodeWithString(content, 1500, 1500, 1));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_HanXinHundredCharacters)->Unit(benchmark::kMillisecond);
