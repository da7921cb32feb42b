#include "pdflib/pictures/NamedImages.h"

#include <QElapsedTimer>
#include <QFontInfo>
#include <QImage>
#include <QPixmap>
#include <QPainter>
#include <benchmark/benchmark.h>

// Target: running every maker once and drawing every picture it registers
// once at its own size (the makers register figures that draw when first
// asked for), under 50 ms in total. Makers run once per process, so this is
// one measured run, not a loop.
namespace {

void BM_MakeAndDrawEveryPicture(benchmark::State &state)
{
    // A running program has its fonts and painting set up long before; that
    // one-time start is not the pictures' cost.
    for (const char *family : {"Helvetica", "DejaVu Serif Condensed", "DejaVu Serif"})
        benchmark::DoNotOptimize(QFontInfo(QFont(QString::fromLatin1(family))).family());
    QImage warm(8, 8, QImage::Format_ARGB32_Premultiplied);
    QPainter(&warm).drawText(QPointF(0, 8), QStringLiteral("A"));
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        Image::makeImages();
        qint64 pixels = 0;
        for (const QString &name : Image::registeredNames()) {
            const QIcon icon = Image::named(name);
            const QPixmap drawn = icon.pixmap(icon.availableSizes().value(0), 1.0);
            pixels += qint64(drawn.width()) * drawn.height();
        }
        benchmark::DoNotOptimize(pixels);
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
    }
    state.counters["pictures"] = double(Image::registeredNames().size());
}
BENCHMARK(BM_MakeAndDrawEveryPicture)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// The laser spot in all seven colours, four scales each (made anew per call).
void BM_LaserPointerSevenColours(benchmark::State &state)
{
    for (auto _ : state)
        for (int c = 0; c < 7; ++c)
            benchmark::DoNotOptimize(Image::laserPointerImageWithColor(c));
}
BENCHMARK(BM_LaserPointerSevenColours)->Unit(benchmark::kMillisecond);

} // namespace
