#include "platform/UserDefaults.h"
#include "support/TestEnv.h"

#include <benchmark/benchmark.h>

// Note and page-view drawing read their colours from the defaults each time
// they draw. Target: 100,000 reads of a colour default under 50 ms, in
// either stored form (0: our "#rrggbbaa" text, 1: a list of four numbers).
static void BM_ColorForKey100k(benchmark::State &state)
{
    TestEnv::freshHome();
    auto &defaults = UserDefaults::standard();
    if (state.range(0) == 0)
        defaults.setColor(QColor(255, 200, 0, 128), QStringLiteral("SKReadingBarColor"));
    else
        defaults.setObject(QVariantList{1.0, 0.8, 0.0, 0.5}, QStringLiteral("SKReadingBarColor"));
    const QString key = QStringLiteral("SKReadingBarColor");
    for (auto _ : state) {
        for (int i = 0; i < 100000; ++i)
            benchmark::DoNotOptimize(defaults.colorForKey(key));
    }
    state.SetItemsProcessed(state.iterations() * 100000);
}
BENCHMARK(BM_ColorForKey100k)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
