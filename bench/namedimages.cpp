#include "pdfext/images/NamedImages.h"

#include <QElapsedTimer>
#include <benchmark/benchmark.h>

// Target: running every maker once and drawing every picture it registers
// once, at one and at two pixels a point, under 50 ms in total. Makers run
// once per process, so this is one measured run, not a loop.
namespace {

void BM_MakeAndDrawEveryPicture(benchmark::State &state)
{
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        Image::makeImages();
        qint64 bytes = 0;
        for (const QString &name : Image::registeredNames()) {
            const QIcon icon = Image::named(name);
            const QSize size = icon.availableSizes().value(0);
            for (const double scale : {1.0, 2.0})
                bytes += icon.pixmap(size, scale).toImage().sizeInBytes();
        }
        benchmark::DoNotOptimize(bytes);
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
