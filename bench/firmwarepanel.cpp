// The firmware panel with a 1 MB desktop image, from "Update" on the
// confirmation card to the finished card: the download from the loopback
// cloud, the digest, and every block into the boot loader on the fake USB
// bus (acks read right after each write). The simulated printer restarts at
// once, so what is measured is the program's own work.
#include "cloud/CloudSecretStore.h"
#include "cloud/GJNetworkingConfig.h"
#include "context/MenuHelper.h"
#include "devices/DesktopPrinterUpdateTool.h"
#include "devices/widgets/SLFirmwareUpdatePanelView.h"
#include "printer/CMDTools.h"
#include "printer/Product.h"
#include "printer/usb/UsbMonitor.h"
#include "support/cloud/FakeCloudServer.h"
#include "support/sim/SimBleCentral.h"
#include "support/usb/FakeUsbBackend.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QPushButton>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// The printer and the boot loader it turns into both sit at this location, so each can replace the
// other in one place.
constexpr quint32 kPlace = 0x01100000;

struct Catch : UsbMonitorDelegate {
    void usbDidPlunIn(const std::shared_ptr<DeviceObject> &d) override { got = d; }
    void usbDidRemove(const std::shared_ptr<DeviceObject> &) override {}
    std::shared_ptr<DeviceObject> got;
};

// Follows the same rules as the single-tool responder: one ack byte per full kWireBlockSize of
// data, with remainders carried over in pending.
FakeUsbDevice::Responder loaderResponder(std::shared_ptr<int> pending)
{
    return [pending](const QByteArray &written) -> QList<QByteArray> {
        if (written == QByteArray(1, '\x07'))
            return {QByteArray("S"), QByteArray("\x09", 1)};
        if (written.size() == 1 || written.startsWith("SSS"))
            return {};
        *pending += int(written.size());
        if (*pending < DesktopPrinterUpdateTool::kWireBlockSize)
            return {};
        *pending -= DesktopPrinterUpdateTool::kWireBlockSize;
        return {QByteArray("\x03", 1)};
    };
}

void BM_FirmwarePanelDesktopOneMegabyte(benchmark::State &state)
{
    QTemporaryDir home;
    qputenv("TABRINO_HOME", home.path().toLocal8Bit());
    // Cloud secrets are held in memory for the run and released at the end.
    CloudSecretStore::setShared(std::make_unique<MemorySecretStore>());
    FakeCloudServer server;
    server.configureClient();
    const QByteArray image(1024 * 1024, 'k');
    // The upgrade reply carries the MD5 of the exact image served at /fw.bin on the fake server,
    // so the downloaded file matches its digest.
    server.setJson("GET", QStringLiteral("/api-v1.0/tabrino/firmware/firmwareUpgrade"),
                   QStringLiteral(R"({"message":"success","data":{"firmwareVersion":"2.0","md5":"%1","firmwareUrl":"%2/fw.bin"}})")
                       .arg(QString::fromLatin1(QCryptographicHash::hash(image, QCryptographicHash::Md5).toHex()),
                            server.host())
                       .toUtf8());
    FakeCloudServer::Reply file;
    file.body = image;
    file.contentType = "application/octet-stream";
    server.setReply("GET", QStringLiteral("/fw.bin"), file);

    // Poll and close delays are cut to 0 or 1 ms, so the waits between steps add little to the
    // measured time.
    SLFirmwareUpdatePanelView::Timings &t = SLFirmwareUpdatePanelView::timings();
    t.bootLoaderPollMs = 1;
    t.returnPollMs = 1;
    t.closeDelayMs = 0;
    t.desktop = {0, 0, 60000, 0, 60000};
    CMDTools::firmwareTimings().pollMs = 1;
    CMDTools::firmwareTimings().statusPollMs = 1;
    CMDTools::firmwareTimings().restartDelayMs = 1;
    QMainWindow window;
    window.setCentralWidget(new QWidget);
    window.resize(900, 600);
    MenuHelper::shared().setMainWindow(&window);
    FakeUsbScope usb;
    // Holds the loader byte count; it is reset each iteration because every loader responder
    // shares it.
    auto pending = std::make_shared<int>(0);

    for (auto _ : state) {
        state.PauseTiming();
        // Setup is untimed: each iteration starts from an empty bus with a new printer that
        // answers version queries with 2.0.
        usb.backend().clear();
        *pending = 0;
        auto device = usb.backend().addDevice(0x2E3C, 0x5750, kPlace, QStringLiteral("Label Printer"), 512);
        device->setReply("SSSGETVERSION", "2.0\r\n");
        Catch catcher;
        // As in the single-tool benchmark, the plugged device is taken from the delegate and the
        // delegate is then detached.
        UsbMonitor::sharedUsbMonitorManager().initWithVID(0x2E3C, 0x5750, &catcher);
        UsbMonitor::sharedUsbMonitorManager().setDelegate(nullptr);
        auto printer = std::make_shared<Product>();
        printer->setProductName(QStringLiteral("D450"));
        printer->setVid(QStringLiteral("0x2E3C"));
        printer->setPid(QStringLiteral("0x5750"));
        printer->setSn(QStringLiteral("D4501"));
        printer->setVersion(QStringLiteral("1.0"));
        printer->setLocationID(kPlace);
        printer->setDeviceIsConnected(true);
        printer->setUsbObject(catcher.got);
        MenuHelper::shared().setConnectDevice(printer);
        auto *panel = SLFirmwareUpdatePanelView::openForConnectedPrinter(&window);
        // The panel must reach its Confirmation card before the clock starts.
        sim::runUntil([&] { return panel->card() == SLFirmwareUpdatePanelView::Card::Confirmation; }, 10000);
        // The printer turns into its loader the moment it is told to.
        bool swapped = false;
        state.ResumeTiming();

        QElapsedTimer clock;
        clock.start();
        panel->findChild<QPushButton *>(QStringLiteral("firmwareUpdate"))->click();
        sim::runUntil([&] {
            // Once the panel has written SSSUPDATE, the printer at kPlace is replaced by a device
            // with the loader name and the block responder; swapped limits this to once per
            // iteration.
            if (!swapped && device->writes().contains(QByteArray("SSSUPDATE\r\n"))) {
                swapped = true;
                usb.backend().removeDevice(kPlace);
                auto loader = usb.backend().addDevice(0x2E3C, 0x5750, kPlace,
                                                      QString::fromLatin1(UsbMonitor::kUpdateDeviceName), 512);
                loader->setResponder(loaderResponder(pending));
            }
            // While the panel waits for the printer and the bus still holds the loader, the
            // printer is put back with its version reply, so the panel can see it return.
            if (panel->step() == SLFirmwareUpdatePanelView::Step::WaitingForPrinter
                && usb.backend().devices().front()->info().name != QStringLiteral("Label Printer")) {
                usb.backend().removeDevice(kPlace);
                device = usb.backend().addDevice(0x2E3C, 0x5750, kPlace, QStringLiteral("Label Printer"), 512);
                device->setReply("SSSGETVERSION", "2.0\r\n");
            }
            return panel->card() == SLFirmwareUpdatePanelView::Card::Finished
                || panel->card() == SLFirmwareUpdatePanelView::Card::Failure;
        }, 60000);
        // Any card other than Finished marks the run as failed, including when the 60000 limit
        // runs out.
        if (panel->card() != SLFirmwareUpdatePanelView::Card::Finished)
            state.SkipWithError("update did not finish");
        // The measured time runs from the click to the final card; deleting the panel is paused
        // out.
        state.SetIterationTime(clock.nsecsElapsed() / 1e9);
        state.PauseTiming();
        delete panel;
        state.ResumeTiming();
    }
    // Counts one block more than the whole kBlockSize blocks in the 1 MB image.
    state.counters["blocks"] = double(image.size() / DesktopPrinterUpdateTool::kBlockSize + 1);
    // Resets the shared timings, flags, main window and secret store for later benchmarks.
    SLFirmwareUpdatePanelView::timings() = {};
    CMDTools::firmwareTimings() = {};
    MenuHelper::shared().setIsUpdateing(false);
    MenuHelper::shared().setConnectDevice(nullptr);
    MenuHelper::shared().setMainWindow(nullptr);
    CloudSecretStore::setShared(nullptr);
}
BENCHMARK(BM_FirmwarePanelDesktopOneMegabyte)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
