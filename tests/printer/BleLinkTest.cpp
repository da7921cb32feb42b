// The Bluetooth LE link against the simulated printer: discovery and MAC
// addresses, catalogue match, the characteristic set-up, and dropping.

#include "util/DzLanguage.h"
#include "BleTestFixture.h"

#include "printer/ble/QtBleCentral.h"

#include <QBluetoothAddress>
#include <QBluetoothDeviceInfo>

namespace {

// One row of the advertisement table: the manufacturer data as hex text, the MAC text expected
// from it, and the suffix, which the rows with a MAC show is the last two MAC bytes as four hex
// digits.
struct MacCase {
    const char *hex;
    const char *mac; // nullptr: no MAC
    const char *suffix;
};

} // namespace

// The rows show the MAC is read from bytes 2 to 7 of the data and printed in upper case with
// colons: "0102A1B2C3D4E5F6" gives A1:B2:C3:D4:E5:F6 and suffix E5F6; lower-case input gives the
// same text, and seven bytes or none give no result.
TEST(BleAdvertisement, MacAndSuffixFromManufacturerData)
{
    const MacCase cases[] = {
        {"0102A1B2C3D4E5F6", "A1:B2:C3:D4:E5:F6", "E5F6"},
        {"0102a1b2c3d4e5f6ffee", "A1:B2:C3:D4:E5:F6", "E5F6"}, // longer data: bytes 2 to 7
        {"000000000000000a", "00:00:00:00:00:0A", "000A"},
        {"0102A1B2C3D4E5", nullptr, nullptr}, // 7 bytes
        {"", nullptr, nullptr},
    };
    for (const MacCase &c : cases) {
        const auto info = BLEHelper::macFromManufacturerData(QByteArray::fromHex(c.hex));
        // Rows without an expected MAC check only that the parse fails; their suffix is never
        // read.
        if (!c.mac) {
            EXPECT_FALSE(info) << c.hex;
            continue;
        }
        // ASSERT rather than EXPECT, so an empty result ends this row before it is dereferenced.
        ASSERT_TRUE(info) << c.hex;
        EXPECT_EQ(info->mac, QString::fromLatin1(c.mac));
        EXPECT_EQ(info->suffix, QString::fromLatin1(c.suffix));
    }
}

TEST(BleAdvertisement, QtManufacturerDataGetsItsCompanyIdBack)
{
    // Qt hands the company id and the value apart; the printers' layout
    // counts the id as bytes 0 and 1.
    QBluetoothDeviceInfo info(QBluetoothAddress(QStringLiteral("11:22:33:44:55:66")), QStringLiteral("CD-1234"), 0);
    info.setCoreConfigurations(QBluetoothDeviceInfo::LowEnergyCoreConfiguration);
    info.setRssi(-61);
    // Company id 0x0201 must come back in front of the value as bytes 01 02 (low byte first),
    // which turns the six value bytes into the eight-byte layout of the table's first row.
    info.setManufacturerData(0x0201, QByteArray::fromHex("A1B2C3D4E5F6"));
    info.setServiceUuids({QBluetoothUuid(quint16(0xFF00))});

    const BleAdvertisement ad = QtBleCentral::advertisementFrom(info);
    EXPECT_EQ(ad.manufacturerData, QByteArray::fromHex("0102A1B2C3D4E5F6"));
    EXPECT_EQ(ad.rssi, -61);
    // A 16-bit service UUID is reported as its four upper-case hex digits.
    EXPECT_EQ(ad.serviceUuids, QList<QString>{QStringLiteral("FF00")});
    const auto mac = BLEHelper::macFromManufacturerData(ad.manufacturerData);
    ASSERT_TRUE(mac);
    EXPECT_EQ(mac->mac, QStringLiteral("A1:B2:C3:D4:E5:F6"));

    // A device that advertises no manufacturer data yields empty data, the case the parser rejects
    // above.
    QBluetoothDeviceInfo bare(QBluetoothAddress(QStringLiteral("11:22:33:44:55:67")), QStringLiteral("x"), 0);
    EXPECT_TRUE(QtBleCentral::advertisementFrom(bare).manufacturerData.isEmpty());
}

// Short UUIDs print as four hex digits and parse back to the same UUID; for a full 128-bit UUID
// only the round trip is checked, not the text form.
TEST(BleAdvertisement, UuidTextRoundTrip)
{
    EXPECT_EQ(QtBleCentral::uuidText(QBluetoothUuid(quint16(0xFF02))), QStringLiteral("FF02"));
    EXPECT_EQ(QtBleCentral::uuidFromText(QStringLiteral("FF02")), QBluetoothUuid(quint16(0xFF02)));
    const QBluetoothUuid full(QStringLiteral("{6e400001-b5a3-f393-e0a9-e50e24dcca9e}"));
    EXPECT_EQ(QtBleCentral::uuidFromText(QtBleCentral::uuidText(full)), full);
}

// Each row gives a printer's name and advertised bytes and whether discovery reports it and learns
// a MAC: a trailing name suffix that differs from the MAC's last bytes loses the MAC, an empty or
// non-Latin name is not reported at all.
TEST_F(BleLinkTest, DiscoveryRulesForNamesAndMacs)
{
    struct Case {
        QString name;
        QByteArray mac;
        bool reported;
        bool hasMac;
    };
    const Case cases[] = {
        {QStringLiteral("CD-1234"), QByteArray::fromHex("A1B2C3D4E5F6"), true, true},
        {QStringLiteral("VS617A-x-ZZZZ"), QByteArray::fromHex("A1B2C3D4E5F7"), true, false},
        {QStringLiteral("VS617A-x-E5F8"), QByteArray::fromHex("A1B2C3D4E5F8"), true, true},
        {QStringLiteral("VS617A-x"), QByteArray::fromHex("A1B2C3D4E5F9"), true, true},
        {QStringLiteral("打印机"), QByteArray::fromHex("A1B2C3D4E5FA"), false, false},
        {QString(), QByteArray::fromHex("A1B2C3D4E5FB"), false, false},
        // Too short for a MAC: reported all the same, to be connected by address.
        {QStringLiteral("Short-data"), QByteArray::fromHex("A1B2C3D4E5"), true, false},
    };
    // Kept in the same order as the table, so index i of printers belongs to row i.
    std::vector<sim::SimBlePrinter *> printers;
    for (const Case &c : cases)
        printers.push_back(&central->addPrinter(Personality::Desktop, c.name, c.mac));
    QList<BlePeripheralPtr> reported;
    link->setDidDiscoverPeripheralCallBack([&](const BlePeripheralPtr &p) { reported.append(p); });
    link->startScan();
    // Five rows are expected to be reported; draining the queue afterwards gives the unreported
    // ones a chance to show up late.
    sim::runUntil([&] { return reported.size() >= 5; });
    ASSERT_TRUE(sim::runQueued());
    // Discovery alone does not stop the scan; only stopScan below does.
    EXPECT_TRUE(central->isScanning());
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case &c = cases[i];
        const BlePeripheralPtr p = printers[i]->peripheral();
        EXPECT_EQ(reported.contains(p), c.reported) << c.name.toStdString();
        EXPECT_EQ(link->getMacBy(p).has_value(), c.hasMac) << c.name.toStdString();
    }
    EXPECT_EQ(link->getMacBy(printers[0]->peripheral()), QStringLiteral("A1:B2:C3:D4:E5:F6"));
    link->stopScan();
    EXPECT_FALSE(central->isScanning());
}

// "CD-1234" matches model "Two" through the second entry of its list "AB,CD"; "ZZ" and an empty
// list match nothing, and the list "QQ," must not let its empty entry after the comma match every
// name.
TEST_F(BleLinkTest, CatalogueMatchByAnyPrefix)
{
    auto other = model(QStringLiteral("Other"), QStringLiteral("ZZ"), QStringLiteral("2"));
    auto noName = model(QStringLiteral("NoBt"), QString(), QStringLiteral("2"));
    auto trailing = model(QStringLiteral("Trailing"), QStringLiteral("QQ,"), QStringLiteral("2"));
    auto twoPrefixes = model(QStringLiteral("Two"), QStringLiteral("AB,CD"), QStringLiteral("2"));
    catalogue = {other, noName, trailing, twoPrefixes};
    // A USB selection set beforehand, which a Bluetooth LE match must clear.
    usbSelected = model(QStringLiteral("Usb"), QString(), QStringLiteral("1"));

    sim::SimBlePrinter &printer = addPrinter(Personality::SmallLabel, QStringLiteral("CD-1234"));
    link->startScan();
    // Waiting until the MAC is known lets the matched model receive it when it connects.
    sim::runUntil([&] { return link->getMacBy(printer.peripheral()).has_value(); });
    link->connectToPeripheral(printer.peripheral());
    // Connecting and matching finish asynchronously; selectedDeviceObj stays null until a model
    // matches.
    ASSERT_TRUE(sim::runUntil([&] { return link->selectedDeviceObj() != nullptr; }));

    EXPECT_EQ(link->selectedDeviceObj(), twoPrefixes);
    EXPECT_TRUE(twoPrefixes->deviceIsConnected());
    EXPECT_TRUE(twoPrefixes->isBLEMode());
    EXPECT_EQ(twoPrefixes->peripheral(), printer.peripheral());
    EXPECT_EQ(twoPrefixes->MAC(), QStringLiteral("A1:B2:C3:D4:E5:F6"));
    EXPECT_EQ(connectDevice, twoPrefixes);
    EXPECT_EQ(saved, QStringList{QStringLiteral("Two")});
    EXPECT_EQ(usbSelected, nullptr);
    // Connecting to a printer ends the scan.
    EXPECT_FALSE(central->isScanning());
    ASSERT_TRUE(sim::runQueued());
    // The attached-device notice arrives queued, so it is counted once after the queue is drained.
    EXPECT_EQ(notices.value(QStringLiteral("SLBLEAttachedDeviceListNotic")), 1);
    EXPECT_FALSE(trailing->deviceIsConnected());
}

// setUpDataArray builds dataArr from the recent names only: with recent {"B"} it holds just b,
// although a's prefix "CD" also matches "CD-1234".
TEST_F(BleLinkTest, RecentlyConnectedModelsAreTriedFirst)
{
    auto a = model(QStringLiteral("A"), QStringLiteral("CD"), QStringLiteral("2"));
    auto b = model(QStringLiteral("B"), QStringLiteral("CD-1"), QStringLiteral("2"));
    catalogue = {a, b};
    recent = {QStringLiteral("B")};
    link->setUpDataArray();
    ASSERT_EQ(link->dataArr().size(), 1);
    EXPECT_EQ(link->dataArr().first(), b);

    recent.clear();
    link->setUpDataArray(); // an empty list keeps what was there
    EXPECT_EQ(link->dataArr().size(), 1);

    // As dataArr holds only b, the connection selects b even though a comes first in the
    // catalogue.
    sim::SimBlePrinter &printer = addPrinter(Personality::SmallLabel, QStringLiteral("CD-1234"));
    link->connectToPeripheral(printer.peripheral());
    ASSERT_TRUE(sim::runUntil([&] { return link->selectedDeviceObj() != nullptr; }));
    EXPECT_EQ(link->selectedDeviceObj(), b);
}

// No catalogue prefix matches "Nothing-1": the link still unlocks and stays connected, but no
// model is selected and no attached notice is sent.
TEST_F(BleLinkTest, UnmatchedPeripheralStaysConnectedUnselected)
{
    catalogue = {desktopModel};
    sim::SimBlePrinter &printer = addPrinter(Personality::SmallLabel, QStringLiteral("Nothing-1"));
    link->connectToPeripheral(printer.peripheral());
    // Waiting on the unlock rather than on a selection, which never comes here.
    ASSERT_TRUE(sim::runUntil([&] { return !link->lockSendData(); }));
    EXPECT_EQ(link->selectedDeviceObj(), nullptr);
    EXPECT_TRUE(printer.isConnected());
    EXPECT_EQ(notices.value(QStringLiteral("SLBLEAttachedDeviceListNotic")), 0);
}

// 180 is the chunk size from the small-label printer's start-up notice (bytes 02 B4, seen in the
// reply test below).
TEST_F(BleLinkTest, WriteCharacteristicHeldAndOthersNotify)
{
    sim::SimBlePrinter &printer = addPrinter(Personality::SmallLabel, QStringLiteral("SL-1"));
    ASSERT_TRUE(connectAndUnlock(printer));
    ASSERT_TRUE(link->myChar());
    EXPECT_EQ(link->myChar()->uuid, QStringLiteral("FF02"));
    EXPECT_EQ(link->myChar()->serviceUuid, QStringLiteral("FF00"));
    ASSERT_EQ(central->subscriptions().size(), 1);
    EXPECT_EQ(central->subscriptions().first().uuid, QStringLiteral("FF01"));
    EXPECT_EQ(link->chunkSize(), 180);
}

TEST_F(BleLinkTest, OnlySevenCharacteristicDiscoveriesPerLink)
{
    sim::SimBlePrinter &printer = addPrinter(Personality::SmallLabel, QStringLiteral("SL-1"));
    printer.extraServices = 9; // ten services in all
    ASSERT_TRUE(connectAndUnlock(printer));
    // The wait's result is not checked; the exact count on the next line shows discovery stops at
    // ten.
    sim::runUntil([&] { return link->discoveryCount() >= 10; });
    EXPECT_EQ(link->discoveryCount(), 10);
    // FF01 plus one characteristic of each of the next six services.
    EXPECT_EQ(central->subscriptions().size(), 7);

    // The drop must set the discovery count back to zero for the next link.
    printer.dropLink();
    ASSERT_TRUE(sim::runUntil([&] { return link->discoveryCount() == 0; }));
}

// connectToPeripheral clears the old printer's model before returning: the checks below run
// without draining the queue, and the link stays locked until the new printer finishes its set-up.
TEST_F(BleLinkTest, NewConnectDropsThePreviousPrinter)
{
    auto second = model(QStringLiteral("SL-30"), QStringLiteral("XY"), QStringLiteral("2"));
    catalogue = {smallModel, second};
    sim::SimBlePrinter &first = addPrinter(Personality::SmallLabel, QStringLiteral("SL-1"));
    sim::SimBlePrinter &next = central->addPrinter(Personality::SmallLabel, QStringLiteral("XY-1"),
                                                   QByteArray::fromHex("010203040506"));
    ASSERT_TRUE(connectAndUnlock(first));
    EXPECT_EQ(link->selectedDeviceObj(), smallModel);
    // Mode and status set here so that their reset by the new connection can be seen.
    smallModel->setGetMode(QStringLiteral("4"));
    smallModel->setPinterStatus(2);

    link->connectToPeripheral(next.peripheral());
    EXPECT_TRUE(link->lockSendData());
    EXPECT_FALSE(first.isConnected());
    EXPECT_FALSE(smallModel->deviceIsConnected());
    EXPECT_FALSE(smallModel->isBLEMode());
    EXPECT_EQ(smallModel->peripheral(), nullptr);
    EXPECT_EQ(smallModel->getMode(), std::nullopt);
    EXPECT_EQ(smallModel->pinterStatus(), 0);

    ASSERT_TRUE(sim::runUntil([&] { return !link->lockSendData(); }));
    EXPECT_EQ(link->selectedDeviceObj(), second);
    EXPECT_TRUE(second->deviceIsConnected());
    EXPECT_TRUE(next.isConnected());
}

// A drop zeroes the credits, locks the link, ends printing with one print-status notice, and sends
// one remove notice, while the model stays selected.
TEST_F(BleLinkTest, PrinterDropResetsTheLink)
{
    sim::SimBlePrinter &printer = addPrinter(Personality::SmallLabel, QStringLiteral("SL-1"));
    ASSERT_TRUE(connectAndUnlock(printer));
    // Waiting for the five start-up credits makes their reset to zero visible.
    ASSERT_TRUE(sim::runUntil([&] { return link->xxCredit() == 5; }));
    link->setIsPrinting(true);

    printer.dropLink();
    ASSERT_TRUE(sim::runUntil([&] { return notices.value(QStringLiteral("SLBLERemoveDeviceListNotic")) == 1; }));
    EXPECT_EQ(link->xxCredit(), 0);
    EXPECT_TRUE(link->lockSendData());
    EXPECT_FALSE(link->isPrinting());
    EXPECT_EQ(notices.value(QStringLiteral("SLBLEPrintStatusChangeNotic")), 1);
    EXPECT_FALSE(smallModel->deviceIsConnected());
    // The printer stays the selected one, marked not connected.
    EXPECT_EQ(link->selectedDeviceObj(), smallModel);
}

// When the USB watcher holds the same model, a drop only zeroes the credits and locks the link:
// printing, the connected flag and the remove notice are left alone.
TEST_F(BleLinkTest, DropOfThePrinterTheUsbWatcherHoldsOnlyResetsTheLink)
{
    sim::SimBlePrinter &printer = addPrinter(Personality::SmallLabel, QStringLiteral("SL-1"));
    ASSERT_TRUE(connectAndUnlock(printer));
    // The USB watcher took the same printer over meanwhile.
    usbSelected = smallModel;
    link->setIsPrinting(true);

    printer.dropLink();
    ASSERT_TRUE(sim::runUntil([&] { return link->lockSendData(); }));
    ASSERT_TRUE(sim::runQueued());
    EXPECT_EQ(link->xxCredit(), 0);
    EXPECT_TRUE(link->isPrinting());
    EXPECT_TRUE(smallModel->deviceIsConnected());
    EXPECT_EQ(notices.value(QStringLiteral("SLBLERemoveDeviceListNotic")), 0);
}

// A null peripheral leaves the link as it was; the real peripheral locks it and clears credits and
// discovery count at once, before any queued event runs.
TEST_F(BleLinkTest, DisconnectCancelsAndLocks)
{
    sim::SimBlePrinter &printer = addPrinter(Personality::SmallLabel, QStringLiteral("SL-1"));
    ASSERT_TRUE(connectAndUnlock(printer));
    link->disConnectToPeripheral(nullptr); // nothing
    EXPECT_FALSE(link->lockSendData());

    link->disConnectToPeripheral(printer.peripheral());
    EXPECT_TRUE(link->lockSendData());
    EXPECT_EQ(link->xxCredit(), 0);
    EXPECT_EQ(link->discoveryCount(), 0);
    EXPECT_FALSE(printer.isConnected());
}

// PoweredOn and Unknown pass with 0 and no alert; Unauthorized and PoweredOff return -1 and raise
// exactly one alert whose texts go through DzLanguage.
TEST_F(BleLinkTest, RadioStateCheck)
{
    struct Case {
        BleCentralState state;
        int result;
        const char *message;
    };
    const Case cases[] = {
        {BleCentralState::PoweredOn, 0, nullptr},
        {BleCentralState::Unknown, 0, nullptr},
        {BleCentralState::Unauthorized, -1, "Tabrino没有经过蓝牙授权，在偏好设置-隐私安全中打开蓝牙授权"},
        {BleCentralState::PoweredOff, -1, "蓝牙没有开启，在设置中打开蓝牙"},
    };
    for (const Case &c : cases) {
        // Cleared per row, so the single alert expected belongs to this state only.
        alerts.clear();
        central->setState(c.state);
        EXPECT_EQ(link->checkConnctState(), c.result);
        if (!c.message) {
            EXPECT_TRUE(alerts.isEmpty());
            continue;
        }
        ASSERT_EQ(alerts.size(), 1);
        // Texts in the interface language (English tables name "失败" and "确定").
        EXPECT_EQ(alerts[0].title, DzLanguage::stringForKey(QStringLiteral("失败")));
        EXPECT_EQ(alerts[0].message, DzLanguage::stringForKey(QString::fromUtf8(c.message)));
        EXPECT_EQ(alerts[0].button, DzLanguage::stringForKey(QStringLiteral("确定")));
    }
}

// A desktop printer that never sends its chunk notice never unlocks the link; it is disconnected
// and an alert is shown.
TEST_F(BleLinkTest, PrinterWithoutChunkNoticeIsDisconnectedWithAnAlert)
{
    sim::SimBlePrinter &printer = addPrinter(Personality::Desktop, QStringLiteral("DT-1"));
    printer.sendChunkNotice = false;
    EXPECT_FALSE(connectAndUnlock(printer, 200));
    EXPECT_TRUE(link->lockSendData());
    // The alert can come after the 200 ms connect wait, hence the longer wait here.
    ASSERT_TRUE(sim::runUntil([&] { return !alerts.isEmpty(); }, 2000));
    EXPECT_EQ(alerts[0].message, DzLanguage::stringForKey(QStringLiteral("打印机通讯错误，请重启打印机")));
    EXPECT_FALSE(printer.isConnected());
}

// The values of a freshly built Timings, in milliseconds, independent of what the fixture gives
// its link.
TEST_F(BleLinkTest, DefaultDelaysAreThePrintersOwn)
{
    const BLEHelper::Timings t;
    EXPECT_EQ(t.pageTimeoutMs, 10000);
    EXPECT_EQ(t.pageDoneDelayMs, 1000);
    EXPECT_EQ(t.queryDelayMs, 1000);
    EXPECT_EQ(t.linkCheckDelayMs, 4000);
}

// A disconnect event for the replaced peripheral, arriving after the new link is up, must leave
// the new link's unlock, credits, printing flag and model untouched.
TEST_F(BleLinkTest, LateDropOfAReplacedLinkLeavesTheNewLinkAlone)
{
    auto second = model(QStringLiteral("SL-30"), QStringLiteral("XY"), QStringLiteral("2"));
    catalogue = {smallModel, second};
    sim::SimBlePrinter &first = addPrinter(Personality::SmallLabel, QStringLiteral("SL-1"));
    sim::SimBlePrinter &next = central->addPrinter(Personality::SmallLabel, QStringLiteral("XY-1"),
                                                   QByteArray::fromHex("010203040506"));
    ASSERT_TRUE(connectAndUnlock(first));
    link->connectToPeripheral(next.peripheral());
    // Waiting for both the unlock and the new link's five credits, so that a wrongful reset would
    // show as 0.
    ASSERT_TRUE(sim::runUntil([&] { return !link->lockSendData() && link->xxCredit() == 5; }));
    link->setIsPrinting(true);

    // The radio reports the old link's end only now.
    link->centralDidDisconnect(first.peripheral(), QString());
    EXPECT_FALSE(link->lockSendData());
    EXPECT_EQ(link->xxCredit(), 5);
    EXPECT_TRUE(link->isPrinting());
    EXPECT_TRUE(second->deviceIsConnected());
}

TEST(QtBleCentral, WithoutARadioNothingBreaks)
{
    // The machines that build this have no Bluetooth adapter: the link must
    // come up, say so, and let every call pass without effect.
    auto central = std::make_unique<QtBleCentral>();
    // The raw pointer is kept before ownership moves into the link, and stays valid for as long as
    // link lives.
    QtBleCentral *qt = central.get();
    BLEHelper link(std::move(central));
    EXPECT_NE(qt->state(), BleCentralState::PoweredOn);
    link.startScan();
    link.stopScan();
    // A peripheral that was never discovered; the connect, write and disconnect calls must all
    // return with no radio behind them.
    auto ghost = std::make_shared<BlePeripheral>(QStringLiteral("00:11:22:33:44:55"), QStringLiteral("SL-1"));
    link.connectToPeripheral(ghost);
    link.writeCmdBy(QByteArrayLiteral("SSSGETPAPER\r\n"));
    link.disConnectToPeripheral(ghost);
    // Anything these calls queued is run before the lock is checked.
    ASSERT_TRUE(sim::runQueued());
    EXPECT_TRUE(link.lockSendData());
}
