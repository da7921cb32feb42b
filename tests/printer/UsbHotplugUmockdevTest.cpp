// USB hot plug through the libusb backend on umockdev's emulated bus: the
// test program runs itself again under umockdev's preload, adds the recorded
// printer with an "add" uevent and takes it away with a "remove" uevent. The
// watcher names it through the real model lookup (the IEEE-1284 id in sysfs).
#include "support/usb/UmockdevChild.h"
#include "UsbTestFixture.h"

#include "platform/NotificationCenter.h"
#include "print/system/UsbModelLookup.h"
#include "printer/UsbMonitoringTool.h"
#include "printer/ble/BLEHelper.h"
#include "printer/usb/LibusbBackend.h"
#include "support/TestEnv.h"
#include "support/sim/SimBleCentral.h"

#include <QFile>

#include "support/usb/Umockdev.h"

namespace {

// Presence of this variable marks the run that lives inside the emulated bus; its name is handed
// to runUnderUmockdevWrapper and tested again at the top of the test.
constexpr const char *kHotplugChildVariable = "TABRINO_USB_HOTPLUG_BED";
using UmockdevRecording::kPrinterSysPath;

// Queues an empty task with sync on the UsbMonitor queue, so it returns only after every task
// queued before it has run.
void drainWorker() { UsbMonitor::queue().sync([] {}); }

} // namespace

TEST(UsbHotplugOnEmulatedBus, PlugAndPullTheRecordedPrinter)
{
    // Outer run: it starts this one test again, by its gtest name, under umockdev with a 60000 ms
    // limit and returns, so every assertion below runs only in that inner run.
    if (!qEnvironmentVariableIsSet(kHotplugChildVariable)) {
        runUnderUmockdevWrapper(kHotplugChildVariable, QStringLiteral("UsbHotplugOnEmulatedBus.PlugAndPullTheRecordedPrinter"), 60000);
        return;
    }

    UMockdevTestbed *bed = umockdev_testbed_new();
    ASSERT_NE(bed, nullptr);
    // With the shared backend reset, the next shared() call gives the default backend, and the
    // test needs that to be the libusb one so hot plug goes through libusb.
    UsbBackend::setShared(nullptr);
    ASSERT_NE(dynamic_cast<LibusbBackend *>(UsbBackend::shared().get()), nullptr);
    // Both lookup delays are zero, so the model lookup adds no wait to the arrival path measured
    // by the 10000 ms waits below.
    UsbModelLookup::setDelays(0, 0);
    TestEnv::freshHome();
    MenuHelper::shared().setConnectDevice(nullptr);

    auto printerModel = Product::initWithDictionary({{QStringLiteral("productName"), QStringLiteral("Test Printer")},
                                                     {QStringLiteral("vid"), QStringLiteral("2e3c")},
                                                     {QStringLiteral("pid"), QStringLiteral("5750")},
                                                     {QStringLiteral("hardwareIdMac"), QStringLiteral("Label Printer")}});
    UsbMonitoringTool watcher;
    // A one-product catalogue whose vid 2e3c and pid 5750 match the recorded printer, so the
    // watcher matches the arrival to printerModel.
    watcher.services().productsArray = [&] { return QList<std::shared_ptr<Product>>{printerModel}; };
    watcher.services().preparePrint = [] {};
    BLEHelper ble{std::make_unique<sim::SimBleCentral>()};
    watcher.services().bleLink = &ble;
    // A 1000000 ms delay keeps the driver check from firing while the test runs.
    watcher.driverCheckDelayMs = 1000000;
    QMap<QString, int> notices;
    std::vector<NotificationCenter::Token> tokens;
    // Counts each notification by name, so the test can check that plug-in and removal are each
    // posted exactly once.
    for (const char *name : {UsbMonitoringTool::kUsbDidPlunInNotic, UsbMonitoringTool::kRemoveDeviceListNotic}) {
        const QString n = QString::fromLatin1(name);
        tokens.push_back(NotificationCenter::shared().addObserver(n, [&notices, n](const Notification &) { ++notices[n]; }));
    }
    // Listening starts before the device exists, so the later "add" uevent arrives as a hot-plug
    // event.
    watcher.ListenUsbConnectEvent();
    EXPECT_TRUE(watcher.isListening());

    GError *error = nullptr;
    // The recorded sysfs tree must be in the testbed before the "add" uevent announces it.
    ASSERT_TRUE(umockdev_testbed_add_from_file(bed, TestEnv::dataPath(QStringLiteral("usb/label-printer.umockdev")).toLocal8Bit().constData(), &error))
        << (error ? error->message : "");
    umockdev_testbed_uevent(bed, kPrinterSysPath, "add");
    ASSERT_TRUE(sim::runUntil([&] { return printerModel->deviceIsConnected(); }, 10000));
    ASSERT_TRUE(sim::runQueued(drainWorker)); // what the arrival started is done
    EXPECT_EQ(notices.value(QString::fromLatin1(UsbMonitoringTool::kUsbDidPlunInNotic)), 1);
    EXPECT_EQ(MenuHelper::shared().connectDevice(), printerModel);
    // 0x01100000 packs bus 1 in the top byte and port 1 in the next nibble, as in
    // Usb::locationID(1, {2}) giving 0x01200000.
    EXPECT_EQ(printerModel->locationID(), 0x01100000u);
    EXPECT_EQ(printerModel->modeName(), QStringLiteral("Label Printer"));

    umockdev_testbed_uevent(bed, kPrinterSysPath, "remove");
    umockdev_testbed_remove_device(bed, kPrinterSysPath);
    ASSERT_TRUE(sim::runUntil([&] { return !printerModel->deviceIsConnected(); }, 10000));
    ASSERT_TRUE(sim::runQueued(drainWorker)); // what the removal started is done
    EXPECT_EQ(notices.value(QString::fromLatin1(UsbMonitoringTool::kRemoveDeviceListNotic)), 1);
    // The arrival count is still 1, so the removal did not post a second plug-in notice.
    EXPECT_EQ(notices.value(QString::fromLatin1(UsbMonitoringTool::kUsbDidPlunInNotic)), 1);

    for (auto t : tokens)
        NotificationCenter::shared().removeObserver(t);
    // Clearing the hotplug handler and the shared backend means no later test in this process gets
    // events through this watcher.
    UsbBackend::shared()->setHotplugHandler(nullptr);
    UsbBackend::setShared(nullptr);
    g_object_unref(bed);
}
