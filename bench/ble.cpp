#include "printer/Product.h"
#include "printer/ble/BLEHelper.h"
#include "support/sim/SimBleCentral.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

// Throughput of the Bluetooth LE send pump against the simulated printer:
// pages cut into 180-byte chunks, the printer granting k credits after every
// k writes (k = 1, 5, 20). Everything runs on the event loop, as with the
// radio, with no delay of its own: this measures the link's own overhead.
static void BM_BleSendPump(benchmark::State &state)
{
    const int grant = int(state.range(0));
    const int pageBytes = int(state.range(1));

    auto central = std::make_unique<sim::SimBleCentral>();
    sim::SimBlePrinter &printer = central->addPrinter(sim::SimBlePrinter::Personality::SmallLabel,
                                                      QStringLiteral("SL-1"));
    printer.chunkSize = 180;
    printer.initialCredits = grant;
    printer.grantEvery = grant;
    printer.grantAmount = grant;

    BLEHelper link(std::move(central));
    link.timings().pageDoneDelayMs = 0;
    auto model = Product::initWithDictionary({{QStringLiteral("productName"), QStringLiteral("SL-20")},
                                              {QStringLiteral("bluetoothName"), QStringLiteral("SL")},
                                              {QStringLiteral("instructionType"), QStringLiteral("2")}});
    BLEHelper::Services services;
    services.productsArray = [model] { return QList<std::shared_ptr<Product>>{model}; };
    link.setServices(services);
    link.connectToPeripheral(printer.peripheral());
    if (!sim::runUntil([&] { return !link.lockSendData(); }, 5000)) {
        state.SkipWithError("link did not open");
        return;
    }

    // One GS v 0 raster of 64-byte rows, so the printer parses a real page.
    const int rows = pageBytes / 64;
    QByteArray page("\x1D\x76\x30\x00\x40\x00", 6);
    page.append(char(rows & 0xFF));
    page.append(char(rows >> 8));
    for (int i = 0; i < rows * 64; ++i)
        page.append(char(i * 13));
    int failed = 0;
    for (auto _ : state) {
        printer.clearRecords();
        bool done = false;
        link.sendPrintData(page, 0, [&](int result, int) {
            done = true;
            failed += result < 0;
        });
        while (!done)
            QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    if (failed || !printer.errors().isEmpty())
        state.SkipWithError("a page failed");
    state.SetBytesProcessed(qint64(state.iterations()) * page.size());
    state.counters["writes/page"] = double((page.size() + 179) / 180);
    state.counters["overruns"] = printer.overrunWrites();
}
BENCHMARK(BM_BleSendPump)
    ->ArgNames({"credits", "bytes"})
    ->Args({1, 64 * 1024})
    ->Args({5, 64 * 1024})
    ->Args({20, 64 * 1024})
    ->Unit(benchmark::kMillisecond);
