#include "platform/NumberText.h"

#include <QString>
#include <benchmark/benchmark.h>

// Label files and printer replies are read through these conversions.
static void BM_DoubleValue(benchmark::State &state)
{
    const QString text = QStringLiteral("  123.456789012345");
    for (auto _ : state)
        benchmark::DoNotOptimize(String::doubleValue(text));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DoubleValue);

static void BM_NumberToText(benchmark::State &state)
{
    double v = 0.7055555449591742;
    for (auto _ : state)
        benchmark::DoNotOptimize(Number::toText(v));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_NumberToText);
