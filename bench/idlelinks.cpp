#include "printer/CMDTools.h"
#include "printer/Product.h"
#include "printer/ble/BLEHelper.h"
#include "printer/usb/DeviceObject.h"
#include "printer/usb/UsbMonitor.h"
#include "support/sim/SimBleCentral.h"
#include "SimBleLink.h"
#include "support/usb/FakeUsbBackend.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <optional>
#include <thread>

// Calls that must come back at once when there is nothing to talk to: the
// caller (often the window's thread) never waits on a missing printer or a
// printer without credit. The tests check what they answer; here is how fast.

namespace {

class NoDelegate : public UsbMonitorDelegate {
public:
    void usbDidPlunIn(const std::shared_ptr<DeviceObject> &) override { ++plugged; }
    void usbDidRemove(const std::shared_ptr<DeviceObject> &) override {}
    int plugged = 0;
};

} // namespace

// The USB set-up with only a device of another maker on the bus.
static void BM_UsbSetUpWithoutMatchingDevice(benchmark::State &state)
{
    FakeUsbScope usb;
    usb.backend().addDevice(0x0483, 0x5740);
    UsbMonitor &monitor = UsbMonitor::sharedUsbMonitorManager();
    NoDelegate delegate;
    for (auto _ : state)
        monitor.initWithVID(0x2E3C, 0x5750, &delegate);
    monitor.setDelegate(nullptr);
    if (delegate.plugged)
        state.SkipWithError("a device matched");
}
BENCHMARK(BM_UsbSetUpWithoutMatchingDevice)->Unit(benchmark::kMicrosecond);

// Every printer command with no printer: until each has answered.
static void BM_CommandsWithoutAPrinter(benchmark::State &state)
{
    const std::shared_ptr<DeviceObject> none;
    for (auto _ : state) {
        std::optional<bool> connection, calibration, restore;
        std::optional<QString> info;
        std::optional<ReceiveDataInfo> sensor;
        CMDTools::checkConnectionByDeviceObject(none, [&](bool ok) { connection = ok; });
        CMDTools::autoCalibrationSensorByDeviceObject(none, [&](bool ok) { calibration = ok; });
        CMDTools::restoreByDeviceObject(none, true, [&](bool ok) { restore = ok; });
        CMDTools::getPrinterInfoByDeviceObject(none, "SSSGETSN", 10, [&](QString v) { info = v; });
        CMDTools::queryOneMoreTimeSensorInfoByDeviceObject(none, [&](ReceiveDataInfo r) { sensor = r; });
        CMDTools::paperShortAgeByDeviceObject(none);
        while (!connection || !calibration || !restore || !info || !sensor)
            QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}
BENCHMARK(BM_CommandsWithoutAPrinter)->Unit(benchmark::kMicrosecond);

// A page, a status query and a command from another thread handed to a
// Bluetooth LE printer that has granted no credit: they queue and return.
static void BM_BleSendWithoutCredit(benchmark::State &state)
{
    auto central = std::make_unique<sim::SimBleCentral>();
    sim::SimBlePrinter &printer = central->addPrinter(sim::SimBlePrinter::Personality::SmallLabel,
                                                      QStringLiteral("SL-1"));
    printer.initialCredits = 0;
    printer.grantEvery = 0;
    BLEHelper link(std::move(central));
    if (!openSimulatedLink(link, printer)) {
        state.SkipWithError("link did not open");
        return;
    }
    const QByteArray page(5000, '\x55');
    for (auto _ : state) {
        link.sendPrintData(page, 0, [](int, int) {});
        link.readPaperStatus();
        std::thread worker([&link] { link.writeCmdBy(QByteArrayLiteral("\x1F\x11\x3F")); });
        worker.join();
    }
    if (!printer.writes().isEmpty())
        state.SkipWithError("written without credit");
}
BENCHMARK(BM_BleSendWithoutCredit)->Unit(benchmark::kMicrosecond)->Iterations(200);
