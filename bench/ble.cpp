#include "cloud/TemplateNetWorkTool.h"
#include "devices/widgets/BLEConnectVC.h"
#include "devices/widgets/BLEListView.h"
#include "printer/Product.h"
#include "printer/ble/BLEHelper.h"
#include "support/sim/SimBleCentral.h"
#include "SimBleLink.h"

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
    if (!openSimulatedLink(link, printer)) {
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

// The connect dialog while printers advertise: 200 advertisements a second
// for 5 s (1,000) from `printers` printers of two models, each going through
// the link (MAC from the manufacturer data) into the dialog's rows. Measures
// the cost per advertisement; the list must redraw once per new printer.
static void BM_BleDialogAdverts(benchmark::State &state)
{
    const int printers = int(state.range(0));
    constexpr int kAdverts = 200 * 5;

    auto central = std::make_unique<sim::SimBleCentral>();
    sim::SimBleCentral *radio = central.get();
    BLEHelper &link = BLEHelper::shared();
    link.setCentralManager(std::move(central));
    auto &catalogue = TemplateNetWorkTool::shared().productsArray();
    const auto savedCatalogue = catalogue;
    catalogue.clear();
    for (const char *bt : {"R7", "R73", "Q1,R9", "DT", "SL"})
        catalogue << Product::initWithDictionary({{QStringLiteral("productName"), QString::fromLatin1(bt)},
                                                  {QStringLiteral("bluetoothName"), QString::fromLatin1(bt)}});

    struct Advertiser {
        BlePeripheralPtr peripheral;
        BleAdvertisement ad;
    };
    std::vector<Advertiser> advertisers;
    for (int i = 0; i < printers; ++i) {
        const QByteArray mac = QByteArray::fromHex("A1B2C3D4") + char(i >> 8) + char(i & 0xFF);
        const QString name = QStringLiteral("%1-%2").arg(i % 2 ? QStringLiteral("R73") : QStringLiteral("R9"))
                                 .arg(i, 4, 10, QLatin1Char('0'));
        Advertiser a{std::make_shared<BlePeripheral>(QString::fromLatin1(mac.toHex(':')), name), {}};
        a.ad.rssi = -60;
        a.ad.manufacturerData = BleAdvertisement::manufacturerBytes(0x0201, mac);
        advertisers.push_back(std::move(a));
    }

    int reloads = 0;
    int rows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto dialog = std::make_unique<BLEConnectVC>();
        radio->stopScan();
        state.ResumeTiming();
        for (int i = 0; i < kAdverts; ++i) {
            const Advertiser &a = advertisers[size_t(i % printers)];
            link.centralDidDiscover(a.peripheral, a.ad);
        }
        state.PauseTiming();
        reloads = dialog->bleListView()->reloadCount();
        rows = int(dialog->belArray().size());
        dialog.reset();
        state.ResumeTiming();
    }
    if (rows != printers || reloads != printers)
        state.SkipWithError("the list did not get one row and one redraw per printer");
    state.SetItemsProcessed(qint64(state.iterations()) * kAdverts);
    state.counters["rows"] = rows;
    state.counters["redraws"] = reloads;
    state.counters["time/advert"] = benchmark::Counter(double(kAdverts) * double(state.iterations()),
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    catalogue = savedCatalogue;
    link.setCentralManager(std::make_unique<sim::SimBleCentral>());
}
BENCHMARK(BM_BleDialogAdverts)->ArgName("printers")->Arg(1)->Arg(10)->Arg(50)->Unit(benchmark::kMicrosecond);
