// A USB printer that gives no IEEE-1284 device id (no id in sysfs, and
// GET_DEVICE_ID fails on the emulated bus), plugged through the libusb
// backend under umockdev: the watcher still takes it, by its vendor and
// product ids and its USB product name, and nothing hangs or crashes.
#include "support/usb/UmockdevChild.h"
#include "UsbTestFixture.h"

#include "print/system/UsbModelLookup.h"
#include "printer/UsbMonitoringTool.h"
#include "printer/ble/BLEHelper.h"
#include "printer/usb/LibusbBackend.h"
#include "support/TestEnv.h"
#include "support/sim/SimBleCentral.h"

#include "support/usb/Umockdev.h"

namespace {

constexpr const char *kNoDeviceIdChildVariable = "TABRINO_USB_NO_ID_BED";
using UmockdevRecording::kPrinterSysPath;

} // namespace

TEST(UsbWithoutDeviceId, ListedByItsUsbIdsAndName)
{
    if (!qEnvironmentVariableIsSet(kNoDeviceIdChildVariable)) {
        runUnderUmockdevWrapper(kNoDeviceIdChildVariable, QStringLiteral("UsbWithoutDeviceId.ListedByItsUsbIdsAndName"), 60000);
        return;
    }
    // No print server to ask for a model either: the port refuses.
    qputenv("CUPS_SERVER", "127.0.0.1:1");

    UMockdevTestbed *bed = umockdev_testbed_new();
    ASSERT_NE(bed, nullptr);
    UsbBackend::setShared(nullptr);
    ASSERT_NE(dynamic_cast<LibusbBackend *>(UsbBackend::shared().get()), nullptr);
    UsbModelLookup::setDelays(0, 0);
    TestEnv::freshHome();
    MenuHelper::shared().setConnectDevice(nullptr);
    GError *error = nullptr;
    const QByteArray recording = TestEnv::dataPath(QStringLiteral("usb/label-printer-no-id.umockdev")).toLocal8Bit();

    // The backend sees it, named by its USB strings, and answers no id.
    ASSERT_TRUE(umockdev_testbed_add_from_file(bed, recording.constData(), &error)) << (error ? error->message : "");
    {
        const auto found = UsbBackend::shared()->devices(0x2E3C, 0x5750);
        ASSERT_EQ(found.size(), 1u);
        const UsbDeviceInfo info = found.front()->info();
        EXPECT_EQ(info.name, QStringLiteral("LP-80 Thermal"));
        EXPECT_EQ(info.serial, QStringLiteral("NOID42"));
        const std::optional<QByteArray> id = UsbBackend::shared()->deviceId(info.locationID);
        EXPECT_TRUE(!id || id->isEmpty()) << id->constData();
        EXPECT_EQ(UsbModelLookup::modelName(info.locationID), QString());
    }

    // Plugged (and pulled) with a catalogue model of its ids, and with none:
    // the model is taken by the ids, else a generic printer under its USB name.
    auto catalogued = Product::initWithDictionary({{QStringLiteral("productName"), QStringLiteral("Test Printer")},
                                                   {QStringLiteral("vid"), QStringLiteral("2e3c")},
                                                   {QStringLiteral("pid"), QStringLiteral("5750")}});
    struct Case {
        QList<std::shared_ptr<Product>> catalogue;
        QString shownName;
    };
    for (const Case &c : {Case{{catalogued}, QStringLiteral("Test Printer")}, Case{{}, QStringLiteral("LP-80 Thermal")}}) {
        SCOPED_TRACE(c.shownName.toStdString());
        MenuHelper::shared().setConnectDevice(nullptr);
        catalogued->setDeviceIsConnected(false);
        UsbMonitoringTool watcher;
        watcher.services().productsArray = [&] { return c.catalogue; };
        watcher.services().preparePrint = [] {};
        BLEHelper ble{std::make_unique<sim::SimBleCentral>()};
        watcher.services().bleLink = &ble;
        watcher.driverCheckDelayMs = 1000000;
        watcher.ListenUsbConnectEvent();
        umockdev_testbed_uevent(bed, kPrinterSysPath, "add");
        ASSERT_TRUE(sim::runUntil([&] { return MenuHelper::shared().connectDevice() != nullptr; }, 10000));
        const auto shown = MenuHelper::shared().connectDevice();
        EXPECT_EQ(shown->productName().value_or(QString()), c.shownName);
        EXPECT_TRUE(shown->deviceIsConnected());
        EXPECT_EQ(shown->locationID(), 0x01100000u);
        EXPECT_EQ(shown->serialNumber().value_or(QString()), QStringLiteral("NOID42"));
        if (!c.catalogue.isEmpty())
            EXPECT_EQ(shown->modeName(), QStringLiteral("LP-80 Thermal"));
        else
            EXPECT_EQ(shown->vid().value_or(QString()) + "/" + shown->pid().value_or(QString()), QStringLiteral("0x2e3c/0x5750"));

        umockdev_testbed_uevent(bed, kPrinterSysPath, "remove");
        ASSERT_TRUE(sim::runUntil([&] { return !shown->deviceIsConnected(); }, 10000));
        UsbBackend::shared()->setHotplugHandler(nullptr);
    }
    umockdev_testbed_remove_device(bed, kPrinterSysPath);
    MenuHelper::shared().setConnectDevice(nullptr);
    UsbBackend::setShared(nullptr);
    g_object_unref(bed);
}
