// A 1 MB firmware image into a desktop printer on the fake USB bus: blocks
// per second of the whole transfer, acks read right after each write.
#include "devices/DesktopPrinterUpdateTool.h"
#include "context/MenuHelper.h"
#include "printer/CMDTools.h"
#include "printer/Product.h"
#include "printer/usb/UsbMonitor.h"
#include "support/TestEnv.h"
#include "support/sim/SimBleCentral.h"
#include "support/usb/FakeUsbBackend.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Keeps the last device reported as plugged in; removals are ignored.
class Delegate : public UsbMonitorDelegate {
public:
    void usbDidPlunIn(const std::shared_ptr<DeviceObject> &d) override { received = d; }
    void usbDidRemove(const std::shared_ptr<DeviceObject> &) override {}
    std::shared_ptr<DeviceObject> received;
};

void BM_DesktopFirmwareOneMegabyte(benchmark::State &state)
{
    QTemporaryDir home;
    qputenv("TABRINO_HOME", home.path().toLocal8Bit());
    FakeUsbScope usb;
    auto device = usb.backend().addDevice(0x2E3C, 0x5750, 0x01100000, QStringLiteral("Label Printer"), 512);
    // Holds the bytes received since the last full wire block, kept across responder calls.
    auto pending = std::make_shared<int>(0);
    // Answers a lone 0x07 byte with two replies and gives nothing back for other single bytes or
    // writes starting with "SSS". All other bytes are counted, and one 0x03 ack comes back for
    // each full kWireBlockSize of data, with any remainder carried to the next write.
    device->setResponder([pending](const QByteArray &written) -> QList<QByteArray> {
        if (written == QByteArray(1, '\x07'))
            return {QByteArray("S"), QByteArray("\x09", 1)};
        if (written.size() == 1 || written.startsWith("SSS"))
            return {};
        *pending += int(written.size());
        if (*pending < DesktopPrinterUpdateTool::kWireBlockSize)
            return {};
        *pending -= DesktopPrinterUpdateTool::kWireBlockSize;
        return {QByteArray("\x03", 1)};
    });
    Delegate delegate;
    UsbMonitor::sharedUsbMonitorManager().initWithVID(0x2E3C, 0x5750, &delegate);
    // The device is read from delegate.received just after initWithVID, and the stack delegate is
    // then detached.
    UsbMonitor::sharedUsbMonitorManager().setDelegate(nullptr);
    auto printer = std::make_shared<Product>();
    printer->setUsbObject(delegate.received);
    MenuHelper::shared().setConnectDevice(printer);
    MenuHelper::shared().setIsUpdateing(true);
    CMDTools::firmwareTimings().statusPollMs = 10;
    CMDTools::firmwareTimings().restartDelayMs = 10;

    DesktopPrinterUpdateTool tool;
    tool.timings() = {0, 0, 0, 0, 60000};
    QDir().mkpath(QFileInfo(tool.pathOfFile()).path());
    {
        QFile f(tool.pathOfFile());
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(QByteArray(1024 * 1024, 'k'));
    }
    // 1,048,576 / 2048 = 512 full blocks plus one, so 513 per transfer.
    const int blocks = 1024 * 1024 / 2048 + 1;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        tool.update([](float) {});
        // Drives the simulated event loop until the tool reaches Done or Failed, with a limit of
        // 600000.
        sim::runUntil([&] { return tool.state() == DesktopPrinterUpdateTool::State::Done
                                   || tool.state() == DesktopPrinterUpdateTool::State::Failed; }, 600000);
        if (tool.state() != DesktopPrinterUpdateTool::State::Done)
            state.SkipWithError("transfer failed");
        // The manual time covers only update and the wait, not the setup above.
        state.SetIterationTime(clock.nsecsElapsed() / 1e9);
        state.counters["blocks_per_s"] = benchmark::Counter(blocks, benchmark::Counter::kIsRate);
    }
    // Restores the shared timings and update flags for later benchmarks.
    CMDTools::firmwareTimings() = {};
    MenuHelper::shared().setIsUpdateing(false);
    MenuHelper::shared().setConnectDevice(nullptr);
}
BENCHMARK(BM_DesktopFirmwareOneMegabyte)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
