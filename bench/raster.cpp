/*
 * Benchmarks the LLOpenCVWrapper threshold and Stucki conversions, and the block packing in Data,
 * on synthetic label images, reporting megapixels per second. Each image is built once in a
 * function-local static and passed by pointer through BENCHMARK_CAPTURE, so drawing it stays out
 * of every timed loop. Before timing the packer, the LZO benchmark decodes every packed block and
 * compares it with the raster it came from.
 */
#include "render/raster/Data.h"
#include "render/raster/LLOpenCVWrapper.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <lzo/lzo1x.h>

#include <random>
#include <vector>

namespace {

// A 100 x 150 mm shipping label at 300 dpi, or a 384-dot small-label page:
// text, bars and a photo-like gray area (the worst case for dithering).
QImage labelImage(int w, int h)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::white);
    QPainter p(&img);
    QFont f;
    // The font scales with the width but never drops below 12 px: a width of 1181 gives 47 px and
    // a width of 384 gives 15 px.
    f.setPixelSize(std::max(12, w / 25));
    p.setFont(f);
    p.setPen(Qt::black);
    for (int y = f.pixelSize() + 10; y < h / 2; y += f.pixelSize() * 2)
        p.drawText(10, y, QStringLiteral("SHIP TO 12345 Example Road, Unit %1").arg(y));
    // The bars run from w/12 to w - w/12 in steps of 7 px, and each bar is (x/7)%3+1 px wide. At
    // x=98 that is 14%3+1 = 3 px.
    for (int x = w / 12; x < w - w / 12; x += 7)
        p.fillRect(x, h / 2, (x / 7) % 3 + 1, h / 8, Qt::black);
    QLinearGradient g(0, 0, w, 0);
    g.setColorAt(0, QColor(20, 40, 60));
    g.setColorAt(1, QColor(240, 220, 200));
    // The gradient covers the bottom quarter of the image, which the noise loop below then turns
    // to gray.
    p.fillRect(0, h * 3 / 4, w, h / 4, g);
    p.end();
    // Some noise in the photo area.
    std::mt19937 rng(1);
    for (int y = h * 3 / 4; y < h; ++y) {
        auto *row = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = 0; x < w; ++x) {
            // The noise is spread evenly from -15 to +15 and is clamped to 0..255 on the next
            // line.
            const int n = int(rng() % 31) - 15;
            const int v = std::clamp(qGray(row[x]) + n, 0, 255);
            row[x] = qRgb(v, v, v);
        }
    }
    return img;
}

const QImage &label300()
{
    static const QImage img = labelImage(1181, 1772);
    return img;
}

// Every pixel mid-gray with noise: no area where the error is zero.
const QImage &photo300()
{
    static const QImage img = [] {
        QImage p(1181, 1772, QImage::Format_RGB32);
        std::mt19937 rng(2);
        for (int y = 0; y < p.height(); ++y) {
            auto *row = reinterpret_cast<QRgb *>(p.scanLine(y));
            for (int x = 0; x < p.width(); ++x) {
                // Gray levels stay within 64..191, so no pixel is pure black or pure white.
                const int v = 64 + int(rng() % 128);
                row[x] = qRgb(v, v, v);
            }
        }
        return p;
    }();
    return img;
}

const QImage &smallLabel()
{
    static const QImage img = labelImage(384, 600);
    return img;
}

void setPixels(benchmark::State &state, const QImage &img)
{
    const double px = double(img.width()) * img.height();
    // kIsIterationInvariantRate multiplies the per-iteration value by the iteration count and
    // divides by the elapsed time. One 1181 x 1772 image is 2,092,732 px, which is about 2.09 Mpx
    // per iteration.
    state.counters["Mpx/s"] = benchmark::Counter(px / 1e6, benchmark::Counter::kIsIterationInvariantRate);
}

void BM_ThresholdDesktop(benchmark::State &state, const QImage *img)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(LLOpenCVWrapper::getForTSPLPrintWith(*img));
    setPixels(state, *img);
}

void BM_ThresholdSmallLabel(benchmark::State &state, const QImage *img)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(LLOpenCVWrapper::getSmallPrinterForTSPLPrintWith(*img));
    setPixels(state, *img);
}

void BM_ThresholdGray8(benchmark::State &state, const QImage *img)
{
    // The conversion happens once outside the loop, so only the Grayscale8 input path is timed.
    // The reported pixel count is unchanged because the size stays the same.
    const QImage gray = img->convertToFormat(QImage::Format_Grayscale8);
    for (auto _ : state)
        benchmark::DoNotOptimize(LLOpenCVWrapper::getSmallPrinterForTSPLPrintWith(gray));
    setPixels(state, gray);
}

void BM_StuckiSmallLabel(benchmark::State &state, const QImage *img)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(LLOpenCVWrapper::getSmallPrinterForStuckiDitheringV2(*img));
    setPixels(state, *img);
}

void BM_StuckiImage(benchmark::State &state, const QImage *img)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(LLOpenCVWrapper::stuckiDithering(*img));
    setPixels(state, *img);
}

void BM_LzoPackLabelRaster(benchmark::State &state)
{
    const QImage &img = label300();
    const QByteArray raster = LLOpenCVWrapper::getForTSPLPrintWith(img);
    // Correctness in the same run: every block decodes back to its slice.
    const auto packed = Data::minilzoPackageData(raster);
    if (!packed) {
        state.SkipWithError("packing failed");
        return;
    }
    // len goes into lzo1x_decompress_safe as the buffer capacity, so any block that decodes to
    // more than 4096 bytes fails the check.
    std::vector<unsigned char> out(4096);
    qsizetype pos = 0, consumed = 0;
    while (true) {
        const auto *p = reinterpret_cast<const unsigned char *>(packed->constData() + pos);
        // Each block starts with a 4-byte little-endian length, and a length of zero ends the
        // stream. The bytes 10 02 00 00 read as 0x0210, which is 528.
        const quint32 n = quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
        pos += 4;
        if (n == 0)
            break;
        // len has to be reset for every block, because the call overwrites it with the decoded
        // size.
        lzo_uint len = out.size();
        if (lzo1x_decompress_safe(p + 4, n, out.data(), &len, nullptr) != LZO_E_OK
            || memcmp(out.data(), raster.constData() + consumed, len) != 0) {
            state.SkipWithError("round trip failed");
            return;
        }
        consumed += qsizetype(len);
        pos += n;
    }
    // Every block can match and still leave the raster only partly covered, so the total consumed
    // must equal the raster size.
    if (consumed != raster.size()) {
        state.SkipWithError("round trip lost bytes");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(Data::minilzoPackageData(raster));
    // Throughput is counted in raster input bytes, not in packed bytes.
    state.SetBytesProcessed(state.iterations() * raster.size());
    setPixels(state, img);
    state.counters["raster_KB"] = double(raster.size()) / 1024.0;
    state.counters["packed_KB"] = double(packed->size()) / 1024.0;
}

} // namespace

BENCHMARK_CAPTURE(BM_ThresholdDesktop, label_1181x1772, &label300())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ThresholdSmallLabel, label_1181x1772, &label300())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ThresholdGray8, label_1181x1772, &label300())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ThresholdSmallLabel, small_384x600, &smallLabel())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StuckiSmallLabel, label_1181x1772, &label300())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StuckiSmallLabel, small_384x600, &smallLabel())->Unit(benchmark::kMillisecond);
// In the photo image the diffused error is never zero anywhere, which makes it the heaviest Stucki
// input.
BENCHMARK_CAPTURE(BM_StuckiSmallLabel, photo_1181x1772, &photo300())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StuckiImage, label_1181x1772, &label300())->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LzoPackLabelRaster)->Unit(benchmark::kMillisecond);
