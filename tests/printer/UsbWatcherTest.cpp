// The USB watcher on the fake bus: devices plugged in and pulled out raise
// hot-plug events, and the watcher names and connects catalogue printers.
#include "UsbTestFixture.h"

#include "platform/NotificationCenter.h"
#include "printer/DeviceItem.h"
#include "printer/UsbMonitoringTool.h"
#include "printer/ble/BLEHelper.h"
#include "support/TestEnv.h"
#include "support/sim/SimBleCentral.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// Builds a catalogue Product through Product::initWithDictionary. The hardwareIdMac and
// hardwareIdsMac keys are added only for non-empty arguments, so records made without them carry
// just productName, vid and pid.
std::shared_ptr<Product> model(const QString &name, const QString &vid, const QString &pid,
                               const QString &hardwareId = {}, const QString &macIds = {})
{
    QVariantMap dict{{QStringLiteral("productName"), name}, {QStringLiteral("vid"), vid}, {QStringLiteral("pid"), pid}};
    if (!hardwareId.isEmpty())
        dict.insert(QStringLiteral("hardwareIdMac"), hardwareId);
    if (!macIds.isEmpty())
        dict.insert(QStringLiteral("hardwareIdsMac"), macIds);
    return Product::initWithDictionary(dict);
}

// Wires a UsbMonitoringTool to services owned by the test: the catalogue, a model-text lookup
// keyed by USB location, a print-preparation counter and a simulated BLE central. It also counts
// the three watcher notices by name.
class UsbWatcherTest : public UsbTest {
protected:
    void SetUp() override
    {
        UsbTest::SetUp();
        // Each test starts from a fresh home and with the updating flag cleared.
        // EventsWaitWhileUpdatingAndARescanCatchesUp shows that a set flag holds hot-plug events
        // back.
        TestEnv::freshHome();
        MenuHelper::shared().setIsUpdateing(false);
        watcher = std::make_unique<UsbMonitoringTool>();
        UsbMonitoringTool::Services &s = watcher->services();
        s.productsArray = [this] { return catalogue; };
        // Each lookup is counted and answered later through MainQueue::async, not inline, so a
        // test has to let the main loop run before the answer lands. A location missing from
        // models answers an empty string, the QHash::value default.
        s.deviceModel = [this](quint32 location, std::function<void(const QString &)> answer) {
            ++modelLookups;
            MainQueue::async([answer, text = models.value(location)] { answer(text); });
        };
        s.preparePrint = [this] { ++preparePrints; };
        s.bleLink = &ble;
        // Set to a delay far longer than any test runs; PrintServerDeviceListFromLpinfo starts the
        // driver check directly with checkUSBPrinterConnection.
        watcher->driverCheckDelayMs = 1000000;
        // Registers one observer per notice name. Each observer counts its notices, and the
        // plug-in observer also records the userInfo productName, so tests can check which
        // catalogue name was announced.
        for (const char *name : {UsbMonitoringTool::kUsbDidPlunInNotic, UsbMonitoringTool::kAttachedDeviceListNotic,
                                 UsbMonitoringTool::kRemoveDeviceListNotic}) {
            // The name is copied into a QString and captured by value, so each observer keeps its
            // own name after the loop moves on.
            const QString n = QString::fromLatin1(name);
            tokens.push_back(NotificationCenter::shared().addObserver(n, [this, n](const Notification &note) {
                ++notices[n];
                if (n == QLatin1String(UsbMonitoringTool::kUsbDidPlunInNotic))
                    plugged.append(note.userInfo.value(QStringLiteral("productName")).toString());
            }));
        }
    }
    void TearDown() override
    {
        // Observers are removed before the watcher is destroyed because their callbacks capture
        // this fixture; any notice posted afterwards would otherwise reach a dead object.
        for (auto t : tokens)
            NotificationCenter::shared().removeObserver(t);
        watcher.reset();
        MenuHelper::shared().setIsUpdateing(false);
        UsbTest::TearDown();
    }

    // A printer plugged in at a location with the model text its id gives.
    std::shared_ptr<FakeUsbDevice> plug(quint16 vid, quint16 pid, quint32 location, const QString &modelText,
                                        const QString &name = QStringLiteral("Label Printer"))
    {
        // The model text is registered before the device is added, so that it is already in place
        // when the hot-plug path asks deviceModel about this location.
        models.insert(location, modelText);
        return usb.backend().addDevice(vid, pid, location, name);
    }

    // The watcher's work on the USB worker and on the main thread is done.
    void settle() { ASSERT_TRUE(sim::runQueued(drainWorker)); }

    // A raw alias to the central whose ownership passes to ble's unique_ptr. It has to be declared
    // before ble so it exists when ble is built, and it is valid only while ble lives.
    sim::SimBleCentral *central = new sim::SimBleCentral;
    BLEHelper ble{std::unique_ptr<BleCentral>(central)};
    QList<std::shared_ptr<Product>> catalogue;
    QHash<quint32, QString> models;
    int modelLookups = 0;
    int preparePrints = 0;
    QMap<QString, int> notices;
    QStringList plugged;
    std::vector<NotificationCenter::Token> tokens;
    std::unique_ptr<UsbMonitoringTool> watcher;
};

} // namespace

// Drives usbDidPlunIn directly, without the bus, over a catalogue arranged so that each case
// isolates one rule.
TEST_F(UsbWatcherTest, CatalogueMatchRules)
{
    const auto any2d84 = model(QStringLiteral("A"), QStringLiteral("2D84"), QStringLiteral("0001"), QStringLiteral("ZZ"));
    const auto m1 = model(QStringLiteral("M1 model"), QStringLiteral("1111"), QStringLiteral("2222"), QStringLiteral("M1"));
    const auto other = model(QStringLiteral("Other"), QStringLiteral("1111"), QStringLiteral("2222"));
    const auto labelPrinter = model(QStringLiteral("Label Printer"), QStringLiteral("3333"), QStringLiteral("4444"));
    const auto spaced = model(QStringLiteral("Spaced"), QStringLiteral("3333"), QStringLiteral("4444"), QStringLiteral("Label Printer"));
    const auto j237 = model(QStringLiteral("J237"), QStringLiteral("5555"), QStringLiteral("6666"), QStringLiteral("J23"));
    const auto macIds = model(QStringLiteral("Mac"), QStringLiteral("7777"), QStringLiteral("8888"), QStringLiteral("X"), QStringLiteral("P1,P2"));
    catalogue = {any2d84, m1, other, labelPrinter, spaced, j237, macIds};
    struct Case {
        quint16 vid, pid;
        const char *modelText;
        std::shared_ptr<Product> expected;
    };
    // Observed outcomes: vid 2D84 matches on vid and pid even though the model text differs from
    // the hardware id ZZ, while an unknown pid gives no match. For 1111/2222, the text M1 picks
    // the record whose hardware id is M1, and M9 falls back to the record without one. Label
    // Printer, with or without a trailing space, picks the record whose hardware id is that text,
    // not the one whose product name it is. J237 picks the record with hardware id J23. P2 is
    // found in the comma-separated hardwareIdsMac list, and P3 matches nothing.
    const Case cases[] = {
        {0x2D84, 0x0001, "whatever", any2d84},
        {0x2D84, 0x0002, "whatever", nullptr},
        {0x1111, 0x2222, "M1", m1},
        {0x1111, 0x2222, "M9", other},
        {0x3333, 0x4444, "Label Printer ", spaced},
        {0x3333, 0x4444, "Label Printer", spaced}, // never the model named so by rule 4
        {0x5555, 0x6666, "J237", j237},
        {0x7777, 0x8888, "P2", macIds},
        {0x7777, 0x8888, "P3", nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.modelText);
        // Connection flags are reset before each case so that a match left by an earlier case
        // cannot satisfy the connected check.
        for (const auto &p : catalogue)
            p->setDeviceIsConnected(false);
        const auto match = watcher->usbDidPlunIn(c.vid, c.pid, QString::fromLatin1(c.modelText),
                                                 QStringLiteral("Label Printer"), 0x01100000);
        EXPECT_EQ(match, c.expected);
        if (match) {
            EXPECT_TRUE(match->deviceIsConnected());
            EXPECT_EQ(match->locationID(), 0x01100000u);
        }
    }
    // preparePrint runs once per call, matched or not: nine cases give nine calls.
    EXPECT_EQ(preparePrints, int(std::size(cases)));
}

TEST_F(UsbWatcherTest, NamingTrimsModelsAndTakesSerialTexts)
{
    const auto r007 = model(QStringLiteral("R007"), QStringLiteral("1111"), QStringLiteral("0007"), QStringLiteral("R007"));
    const auto x377 = model(QStringLiteral("X377"), QStringLiteral("1111"), QStringLiteral("0377"), QStringLiteral("X377"));
    catalogue = {r007, x377};
    watcher->ListenUsbConnectEvent();

    auto device = std::make_shared<FakeUsbDevice>(UsbDeviceInfo{0x1111, 0x0007, 0x01100000, QStringLiteral("P"), QStringLiteral("USBSN1")});
    // The model text has a trailing space; the check below expects it trimmed to R007.
    models.insert(0x01100000, QStringLiteral("R007 "));
    usb.backend().addDevice(device);
    ASSERT_TRUE(sim::runUntil([&] { return r007->deviceIsConnected(); }));
    EXPECT_EQ(MenuHelper::shared().connectDevice(), r007);
    // For this device, the serial number comes from the trimmed model text R007, not from the USB
    // serial USBSN1.
    EXPECT_EQ(r007->serialNumber(), QStringLiteral("R007"));
    // The device id's model, trimmed, for the queue choice.
    EXPECT_EQ(r007->deviceIdModel(), QStringLiteral("R007"));

    auto second = std::make_shared<FakeUsbDevice>(UsbDeviceInfo{0x1111, 0x0377, 0x01200000, QStringLiteral("Q"), QStringLiteral("USBSN2")});
    models.insert(0x01200000, QStringLiteral("X377"));
    usb.backend().addDevice(second);
    ASSERT_TRUE(sim::runUntil([&] { return x377->deviceIsConnected(); }));
    // For the second device, the serial number is the USB serial and modeName is the device's name
    // string Q.
    EXPECT_EQ(x377->serialNumber(), QStringLiteral("USBSN2"));
    EXPECT_EQ(x377->modeName(), QStringLiteral("Q"));
    EXPECT_EQ(x377->deviceIdModel(), QStringLiteral("X377"));
}

TEST_F(UsbWatcherTest, PlugAndPullAPrinter)
{
    const auto m1 = model(QStringLiteral("M1 model"), QStringLiteral("2e3c"), QStringLiteral("5750"), QStringLiteral("M1"));
    catalogue = {m1};
    watcher->ListenUsbConnectEvent();
    // ListenUsbConnectEvent must switch on backend hot-plug before any device is plugged in, or
    // the plug below would raise no event.
    ASSERT_TRUE(usb.backend().isHotplugOn());
    int attached = 0;
    watcher->setAttachedCallBack([&] { ++attached; });

    plug(0x2E3C, 0x5750, 0x01100000, QStringLiteral("M1"));
    // The literal keys must match the text of the kUsbDidPlunInNotic, kAttachedDeviceListNotic and
    // kRemoveDeviceListNotic constants, since notices is keyed by those constants. runUntil waits
    // for the first notice, and settle then flushes the work that follows it.
    ASSERT_TRUE(sim::runUntil([&] { return notices.value("SLUsbDidPlunInNotic") > 0; }));
    settle();
    EXPECT_EQ(plugged, QStringList{QStringLiteral("M1 model")});
    EXPECT_EQ(MenuHelper::shared().connectDevice(), m1);
    EXPECT_TRUE(m1->deviceIsConnected());
    EXPECT_EQ(attached, 1);
    EXPECT_EQ(notices.value("SLAttachedDeviceListNotic"), 1);
    // A successful plug-in also records the catalogue name as the only recently connected device.
    EXPECT_EQ(MenuHelper::shared().getRecentlyConnectedDevice(), QStringList{QStringLiteral("M1 model")});

    usb.backend().removeDevice(0x01100000);
    ASSERT_TRUE(sim::runUntil([&] { return notices.value("SLRemoveDeviceListNotic") > 0; }));
    settle();
    EXPECT_EQ(notices.value("SLRemoveDeviceListNotic"), 1);
    EXPECT_FALSE(m1->deviceIsConnected());
    // Plug-in and removal together asked for the model text only once.
    EXPECT_EQ(modelLookups, 1);
}

TEST_F(UsbWatcherTest, OneRemovalNoticeWhateverThePlaceInTheList)
{
    QList<std::shared_ptr<Product>> list;
    // Four connected records at locations 0x01000000 + i × 0x100000, so record 1 sits at
    // 0x01100000, the location removed below.
    for (int i = 0; i < 4; ++i) {
        auto p = model(QStringLiteral("P%1").arg(i), QStringLiteral("1"), QString::number(i + 1));
        p->setDeviceIsConnected(true);
        p->setLocationID(0x01000000u + quint32(i) * 0x100000u);
        list.append(p);
    }
    watcher->setDataArr(list);
    int callbacks = 0;
    watcher->setRemoveCallBack([&] { ++callbacks; });
    watcher->deviceRemoved(0x01100000, QStringLiteral("P1"));
    EXPECT_EQ(notices.value("SLRemoveDeviceListNotic"), 1);
    EXPECT_EQ(callbacks, 1);
    EXPECT_FALSE(list[1]->deviceIsConnected());
    EXPECT_TRUE(list[0]->deviceIsConnected());
    // After the removal, three records are still connected.
    EXPECT_EQ(watcher->connectDeviceCount(), 3);
    // A location held by no record, with an empty name, posts no second removal notice.
    watcher->deviceRemoved(0x0AA00000, QString());
    EXPECT_EQ(notices.value("SLRemoveDeviceListNotic"), 1);
}

TEST_F(UsbWatcherTest, AnUnlistedPrinterGetsTheBuiltInRecord)
{
    watcher->ListenUsbConnectEvent();
    // An empty model text and an empty catalogue force the watcher to build its own record.
    plug(0x2E3C, 0x5750, 0x01100000, QString(), QStringLiteral("Label Printer"));
    ASSERT_TRUE(sim::runUntil([&] { return notices.value("SLAttachedDeviceListNotic") > 0; }));
    ASSERT_EQ(watcher->dataArr().size(), 1);
    const auto record = watcher->dataArr().first();
    // The built-in record writes its ids as lower-case hex with an 0x prefix, and its driver name
    // is the device name in capitals followed by a period.
    EXPECT_EQ(record->vid(), QStringLiteral("0x2e3c"));
    EXPECT_EQ(record->pid(), QStringLiteral("0x5750"));
    EXPECT_EQ(record->driverName(), QStringLiteral("LABEL PRINTER."));
    EXPECT_EQ(record->productName(), QStringLiteral("Label Printer"));
    EXPECT_TRUE(record->deviceIsConnected());
    EXPECT_EQ(MenuHelper::shared().connectDevice(), record);
    EXPECT_EQ(watcher->connectDeviceCount(), 1);
}

TEST_F(UsbWatcherTest, AMatchTakesThePrinterOverFromBluetooth)
{
    const auto m1 = model(QStringLiteral("M1 model"), QStringLiteral("2e3c"), QStringLiteral("5750"), QStringLiteral("M1"));
    catalogue = {m1};
    auto bleRecord = model(QStringLiteral("M1 model"), QStringLiteral("2e3c"), QStringLiteral("5750"));
    bleRecord->setIsBLEMode(true);
    ble.setSelectedDeviceObj(bleRecord);
    // The USB match clears the BLE helper's selection and turns BLE mode off on the Bluetooth
    // record, so the printer ends up connected over USB only.
    watcher->usbDidPlunIn(0x2E3C, 0x5750, QStringLiteral("M1"), QStringLiteral("Label Printer"), 0x01100000);
    EXPECT_EQ(ble.selectedDeviceObj(), nullptr);
    EXPECT_FALSE(bleRecord->isBLEMode());
    EXPECT_TRUE(m1->deviceIsConnected());
}

TEST_F(UsbWatcherTest, EventsWaitWhileUpdatingAndARescanCatchesUp)
{
    const auto m1 = model(QStringLiteral("M1 model"), QStringLiteral("2e3c"), QStringLiteral("5750"), QStringLiteral("M1"));
    catalogue = {m1};
    watcher->ListenUsbConnectEvent();
    watcher->ListenUsbConnectEvent(); // installed once
    MenuHelper::shared().setIsUpdateing(true);
    plug(0x2E3C, 0x5750, 0x01100000, QStringLiteral("M1"));
    settle();
    // While updating, the plug-in event triggers no model lookup at all; the device stays
    // unrecognised until rescan runs after the flag is cleared.
    EXPECT_EQ(modelLookups, 0);
    MenuHelper::shared().setIsUpdateing(false);
    watcher->rescan();
    ASSERT_TRUE(sim::runUntil([&] { return m1->deviceIsConnected(); }));
    settle();
    EXPECT_EQ(modelLookups, 1);
    // The rescan finds the device exactly once: one lookup and one plug-in notice, despite two
    // calls to ListenUsbConnectEvent.
    EXPECT_EQ(notices.value("SLUsbDidPlunInNotic"), 1);
}

TEST_F(UsbWatcherTest, StartsFromTheRecentlyConnectedModels)
{
    const auto a = model(QStringLiteral("A"), QStringLiteral("1"), QStringLiteral("1"));
    const auto b = model(QStringLiteral("B"), QStringLiteral("1"), QStringLiteral("2"));
    catalogue = {a, b};
    MenuHelper::shared().saveRecentlyConnectedDevice(QStringLiteral("B"));
    // setUpDataArray keeps only catalogue models found in the recently connected list and selects
    // B. It also makes B the connected device, yet B is not marked as physically connected.
    watcher->setUpDataArray();
    EXPECT_EQ(watcher->dataArr(), QList<std::shared_ptr<Product>>{b});
    EXPECT_EQ(watcher->selectedDeviceObj(), b);
    EXPECT_TRUE(b->isSelected());
    EXPECT_EQ(MenuHelper::shared().connectDevice(), b);
    EXPECT_FALSE(b->deviceIsConnected());
}

TEST_F(UsbWatcherTest, PrintServerDeviceListFromLpinfo)
{
    // Of the lpinfo lines, only "direct usb" entries are kept. The leading word "direct" is
    // removed, leaving a leading space, a duplicate URI is kept once, and "direct hp" and network
    // lines are dropped.
    EXPECT_EQ(UsbMonitoringTool::directUsbAddresses("network socket\ndirect usb://Maker/Model?serial=ABC\n"
                                                    "direct usb://Maker/Model?serial=ABC\ndirect hp\n"),
              QStringList{QStringLiteral(" usb://Maker/Model?serial=ABC")});

    // A stand-in lpinfo first on PATH; one that fails gives an empty list.
    QTemporaryDir bin;
    ASSERT_TRUE(bin.isValid());
    const QString script = bin.filePath(QStringLiteral("lpinfo"));
    auto writeScript = [&](const QByteArray &body) {
        QFile f(script);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("#!/bin/sh\n" + body);
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    };
    const QByteArray oldPath = qgetenv("PATH");
    // The temporary directory is put first on PATH so that checkUSBPrinterConnection runs the
    // script written here; PATH is restored after the loop.
    qputenv("PATH", bin.path().toLocal8Bit() + ':' + oldPath);
    struct Case {
        QByteArray body;
        QStringList expected;
    };
    const Case cases[] = {
        {"echo 'direct usb://Maker/Model?serial=ABC'\necho 'network ipp'\n", {QStringLiteral(" usb://Maker/Model?serial=ABC")}},
        {"echo 'lpinfo: Forbidden' >&2\nexit 1\n", {}},
    };
    for (const Case &c : cases) {
        writeScript(c.body);
        int changes = 0;
        // The counter is captured by reference for this iteration only, so disconnect() removes
        // every connection on the watcher before the counter goes out of scope.
        QObject::connect(watcher.get(), &UsbMonitoringTool::driverListChanged, [&] { ++changes; });
        watcher->checkUSBPrinterConnection();
        EXPECT_TRUE(sim::runUntil([&] { return changes > 0; }));
        // A script that exits with status 1 still emits driverListChanged, and it leaves the list
        // empty.
        EXPECT_EQ(watcher->connctDriverArray(), c.expected);
        watcher->disconnect();
    }
    qputenv("PATH", oldPath);
}

TEST(DeviceItem, DictionaryAndArchiveKeepEveryText)
{
    const QVariantMap report{{QStringLiteral("_name"), QStringLiteral("Label Printer")},
                             {QStringLiteral("vendor_id"), QStringLiteral("0x2e3c")},
                             {QStringLiteral("location_id"), QStringLiteral("0x01100000 / 2")},
                             {QStringLiteral("1284DeviceID"), QStringLiteral("MFG:X;MDL:Y;")},
                             {QStringLiteral("bus_power"), QVariant()},
                             {QStringLiteral("unknown"), QStringLiteral("dropped")}};
    // Known keys are kept, the null bus_power value and the unknown key are dropped, and
    // toDictionary gives back exactly the remaining entries.
    const DeviceItem item = DeviceItem::initWithDictionary(report);
    EXPECT_EQ(item.name(), QStringLiteral("Label Printer"));
    EXPECT_EQ(item.DeviceID(), QStringLiteral("MFG:X;MDL:Y;"));
    EXPECT_FALSE(item.busPower().has_value());
    QVariantMap expected = report;
    expected.remove(QStringLiteral("bus_power"));
    expected.remove(QStringLiteral("unknown"));
    EXPECT_EQ(item.toDictionary(), expected);

    QByteArray archive;
    {
        QDataStream out(&archive, QIODevice::WriteOnly);
        item.encodeWithCoder(out);
    }
    QDataStream in(archive);
    EXPECT_EQ(DeviceItem::initWithCoder(in), item);
    EXPECT_EQ(item.copyWithZone(), item);
    // An archive cut to its first 9 bytes decodes to a default DeviceItem instead of a partial
    // one.
    QDataStream broken(archive.left(9));
    EXPECT_EQ(DeviceItem::initWithCoder(broken), DeviceItem());
}
