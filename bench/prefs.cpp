// Opening the Preferences window: all three pages built, with the darkness
// list of a connected printer. Target: under 200 ms.
#include "context/MenuHelper.h"
#include "prefs/PreferencesVC.h"
#include "printer/Product.h"

#include <QApplication>
#include <benchmark/benchmark.h>

static void BM_OpenPreferencesWindow(benchmark::State &state)
{
    auto printer = std::make_shared<Product>();
    printer->setProductName(QStringLiteral("K2"));
    // Builds a JSON array of 30 darkness levels whose key and value are both 1 to 30, with only
    // level 8 recommended. For example, i = 2 adds ,{"key":"2","val":"2","recommend":false}.
    QString levels = QStringLiteral("[");
    for (int i = 1; i <= 30; ++i)
        levels += QStringLiteral(R"(%1{"key":"%2","val":"%2","recommend":%3})")
                      .arg(i > 1 ? "," : "")
                      .arg(i)
                      .arg(i == 8 ? "true" : "false");
    levels += QStringLiteral("]");
    printer->setConcentration(levels);
    // The printer is set before the loop so that each window reads its levels. It is cleared
    // afterwards so later benchmarks see no connected printer.
    MenuHelper::shared().setConnectDevice(printer);
    for (auto _ : state) {
        PreferencesVC vc;
        vc.show();
        // One pass of events lets the shown window lay out before its darkness menu is touched.
        QApplication::processEvents();
        benchmark::DoNotOptimize(vc.darknessMenu());
        vc.reject();
    }
    MenuHelper::shared().setConnectDevice(nullptr);
}
BENCHMARK(BM_OpenPreferencesWindow)->Unit(benchmark::kMillisecond);
