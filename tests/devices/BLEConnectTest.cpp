// The Bluetooth connect dialog against the simulated radio: which printers it
// lists (and as which model), how often it redraws while printers keep
// advertising, connecting and disconnecting, and the scan's failures.
#include "cloud/TemplateNetWorkTool.h"
#include "context/MenuHelper.h"
#include "devices/widgets/BLECell.h"
#include "devices/widgets/BLEConnectVC.h"
#include "devices/widgets/BLEListView.h"
#include "platform/NotificationCenter.h"
#include "printer/Product.h"
#include "printer/UsbMonitoringTool.h"
#include "printer/ble/BLEHelper.h"
#include "printer/ble/BLEModel.h"
#include "support/TestEnv.h"
#include "support/sim/SimBleCentral.h"
#include "ui/COLWindowHelper.h"
#include "ui/LoadingIndicator.h"
#include "ui/PreNextBtn.h"
#include "util/DzLanguage.h"

#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using Personality = sim::SimBlePrinter::Personality;

// Builds a catalogue entry from a dictionary holding the given productName and bluetoothName. The
// instructionType of "2" and the empty icon URL are the same for every entry, so only the two
// names differ between models.
std::shared_ptr<Product> model(const QString &name, const QString &bluetoothName)
{
    return Product::initWithDictionary({{QStringLiteral("productName"), name},
                                        {QStringLiteral("bluetoothName"), bluetoothName},
                                        {QStringLiteral("instructionType"), QStringLiteral("2")},
                                        {QStringLiteral("productIconUrl"), QString()}});
}

// Looks up the text for a source-language key in whatever language is set at the time of the call.
// Expectations therefore follow the language that SetUp or the current test case chose.
QString tr(const char *key)
{
    return DzLanguage::stringForKey(QString::fromUtf8(key));
}

// Six MAC bytes: the fixed A1 B2 C3 D4 E5 and then 0x10 + n. For example, n = 1 gives
// "A1:B2:C3:D4:E5:11" and n = 9 gives "...:19", so printers made from different n never share an
// address.
QByteArray macBytes(int n)
{
    return QByteArray::fromHex(QByteArray("A1B2C3D4E5") + QByteArray::number(0x10 + n, 16));
}

} // namespace

class BLEConnectTest : public ::testing::Test {
protected:
    // Gives each test a fresh home, English text and a new simulated radio. It also clears any
    // selected printer and installs link services that read the catalogue, remember nothing, route
    // the connected device through MenuHelper and collect alerts. The previous services and
    // catalogue are saved first so that TearDown can put them back.
    void SetUp() override
    {
        TestEnv::freshHome();
        savedLanguage = DzLanguage::shared().language();
        DzLanguage::setLanguage(QStringLiteral("en"));
        BLEHelper &link = BLEHelper::shared();
        auto c = std::make_unique<sim::SimBleCentral>();
        // The raw pointer is taken before the move, because the unique_ptr is empty afterwards.
        // The link owns the central from here on, and the pointer stays valid only until the
        // link's central is replaced.
        central = c.get();
        link.setCentralManager(std::move(c));
        link.setSelectedDeviceObj(nullptr);
        // Saved before setServices replaces the services, so TearDown restores the link's own
        // callbacks rather than this fixture's.
        savedServices = link.services();
        BLEHelper::Services s;
        s.productsArray = [] { return TemplateNetWorkTool::shared().productsArray(); };
        s.getRecentlyConnectedDevice = [] { return QStringList(); };
        s.saveRecentlyConnectedDevice = [](const QString &) {};
        s.usbSelectedDeviceObj = [] { return std::shared_ptr<Product>(); };
        s.setUsbSelectedDeviceObj = [](std::shared_ptr<Product>) {};
        s.connectDevice = [] { return MenuHelper::shared().connectDevice(); };
        s.setConnectDevice = [](std::shared_ptr<Product> p) { MenuHelper::shared().setConnectDevice(std::move(p)); };
        // Only the message is kept, in arrival order. The callback captures this fixture, which is
        // why TearDown has to restore the saved services before the fixture goes away.
        s.showAlert = [this](const QString &, const QString &message, const QString &) { alerts << message; };
        link.setServices(s);
        savedCatalogue = TemplateNetWorkTool::shared().productsArray();
        // productsArray() returns a reference that is assigned to here. The whole program sees the
        // test catalogue until TearDown puts the saved one back.
        TemplateNetWorkTool::shared().productsArray() = catalogue;
    }

    // Destroys the dialog first, then restores the link's services, central, selection and
    // catalogue. It also clears the USB selection, the update flag, the connected device and the
    // language that individual tests set. A fresh central replaces the one `central` points to, so
    // `central` must not be used after this.
    void TearDown() override
    {
        dialog.reset();
        BLEHelper &link = BLEHelper::shared();
        link.setServices(savedServices);
        link.setCentralManager(std::make_unique<sim::SimBleCentral>());
        link.setSelectedDeviceObj(nullptr);
        TemplateNetWorkTool::shared().productsArray() = savedCatalogue;
        UsbMonitoringTool::shareInstance().setSelectedDeviceObj(nullptr);
        MenuHelper::shared().setIsUpdateing(false);
        MenuHelper::shared().setConnectDevice(nullptr);
        DzLanguage::setLanguage(savedLanguage);
    }

    // Replaces and destroys any earlier dialog before showing a new one. The tests expect showing
    // the dialog to start the search (isSearching is true straight afterwards).
    BLEConnectVC &open()
    {
        dialog = std::make_unique<BLEConnectVC>();
        dialog->show();
        return *dialog;
    }

    // Renders each listed cell as "name/mac/state", for example "Model R7/A1:B2:C3:D4:E5:11/"
    // followed by the not-connected text. A printer with no known MAC gives "Model R73//...".
    QStringList rows() const
    {
        QStringList out;
        for (BLECell *c : dialog->bleListView()->cells())
            out << c->nameText() + QLatin1Char('/') + c->macText() + QLatin1Char('/') + c->stateText();
        return out;
    }

    // An advertisement as the radio hands it over, for any manufacturer data.
    void advertise(const BlePeripheralPtr &p, const QByteArray &manufacturerData)
    {
        // Hands the advertisement straight to the central's delegate, skipping the simulator's own
        // advertising. Tests check the rows right after calling this without running the event
        // loop.
        BleAdvertisement ad;
        ad.manufacturerData = manufacturerData;
        central->delegate()->centralDidDiscover(p, ad);
    }

    // "R7" comes before "R73" in the catalogue.
    QList<std::shared_ptr<Product>> catalogue = {
        model(QStringLiteral("Model R7"), QStringLiteral("R7")),
        model(QStringLiteral("Model R73"), QStringLiteral("R73")),
        model(QStringLiteral("Model Q1"), QStringLiteral("Q1,R9")),
        model(QStringLiteral("No radio"), QString()),
        model(QStringLiteral("Trailing"), QStringLiteral("ZZ,")),
    };
    // Not owned: it points at the central that SetUp moved into the link.
    sim::SimBleCentral *central = nullptr;
    std::unique_ptr<BLEConnectVC> dialog;
    QList<std::shared_ptr<Product>> savedCatalogue;
    BLEHelper::Services savedServices;
    QString savedLanguage;
    // Messages passed to the link's showAlert service, in the order they arrived. Tests clear it
    // themselves between cases.
    QStringList alerts;
};

TEST_F(BLEConnectTest, ListsEachPrinterAsTheModelWithTheLongestMatchingBluetoothName)
{
    struct Case {
        const char *advertised;
        const char *listedAs; // nullptr: not listed
    };
    // Each case is one advertised name. Together they cover a longer prefix beating an earlier
    // shorter one, either part of "Q1,R9", a case-sensitive miss, no match at all, and the
    // trailing-comma entry matching "ZZ" but not an unrelated name.
    const Case cases[] = {
        {"R73-1234", "Model R73"},  // longer name wins although later in the catalogue
        {"R7-0001", "Model R7"},
        {"R9xx", "Model Q1"},       // any of the ","-separated beginnings
        {"Q1-77", "Model Q1"},
        {"r73-1234", nullptr},      // exact case
        {"X1-0001", nullptr},
        {"ZZtop", "Trailing"},
        {"Other", nullptr},         // the empty part after "," matches nothing
    };
    QStringList expected;
    int n = 0;
    for (const Case &c : cases) {
        // The case's index gives each printer its own address: the first case gets "...:10", the
        // second "...:11", and so on.
        const QByteArray mac = macBytes(n++);
        central->addPrinter(Personality::SmallLabel, QString::fromLatin1(c.advertised), mac);
        // Only listed cases are expected, in the order the printers were added. MAC text is hex
        // with colons in upper case, for example "A1:B2:C3:D4:E5:10".
        if (c.listedAs)
            expected << QString::fromLatin1(c.listedAs) + QLatin1Char('/')
                            + QString::fromLatin1(mac.toHex(':').toUpper()) + QLatin1Char('/') + tr("未连接");
    }
    open();
    ASSERT_TRUE(sim::runUntil([&] { return rows().size() == expected.size(); }));
    // Waiting for the row count alone could pass before later advertisements arrive. Running the
    // queue out makes sure no further row shows up before the comparison.
    ASSERT_TRUE(sim::runQueued()); // every advertisement handled
    EXPECT_EQ(rows(), expected);
    EXPECT_TRUE(dialog->isSearching());
    // The shared catalogue keeps its order for every other reader.
    EXPECT_EQ(TemplateNetWorkTool::shared().productsArray(), catalogue);
    // Longest first; equal lengths ("R73", "ZZ,") keep the catalogue's order.
    const QList<std::shared_ptr<Product>> longestFirst = {catalogue[2], catalogue[1], catalogue[4], catalogue[0],
                                                          catalogue[3]};
    EXPECT_EQ(BLEConnectVC::sortedByBluetoothName(catalogue), longestFirst);
}

TEST_F(BLEConnectTest, RepeatedAdvertisementsMakeOneRowAndRedrawOnlyForNews)
{
    // No MAC is given, so the simulator's default is used. The dialog later lists it as
    // A1:B2:C3:D4:E5:F6.
    sim::SimBlePrinter &first = central->addPrinter(Personality::SmallLabel, QStringLiteral("R73-1234"));
    open();
    ASSERT_TRUE(sim::runUntil([&] { return dialog->belArray().size() == 1; }));
    // Ten more rounds from the same printer must neither add a row nor redraw the list. The single
    // reload is the one for the first listing.
    for (int i = 0; i < 10; ++i)
        central->advertiseAll();
    ASSERT_TRUE(sim::runQueued());
    EXPECT_EQ(dialog->belArray().size(), 1);
    EXPECT_EQ(dialog->bleListView()->reloadCount(), 1);
    EXPECT_EQ(dialog->btMacArray(), QStringList{QStringLiteral("A1:B2:C3:D4:E5:F6")});

    // A second printer of the same model is a row of its own.
    central->addPrinter(Personality::SmallLabel, QStringLiteral("R73-9999"), macBytes(9));
    central->advertiseAll();
    ASSERT_TRUE(sim::runUntil([&] { return dialog->belArray().size() == 2; }));
    EXPECT_EQ(dialog->bleListView()->reloadCount(), 2);
    // New rows are appended, so the printer listed first stays first.
    EXPECT_EQ(dialog->belArray().first()->peripheral(), first.peripheral());
}

TEST_F(BLEConnectTest, PrinterWithoutAMacIsListedByAddressAndConnects)
{
    struct Case {
        const char *what;
        QByteArray manufacturerData;
    };
    // The link keeps every address it heard for the life of the process:
    // each run of this test takes addresses no earlier one used.
    static int k = 0;
    // Two kinds of MAC-less advertisement: no manufacturer data at all, and five bytes that this
    // test treats as too short to carry the MAC.
    for (const Case &c : {Case{"none", QByteArray()}, Case{"too short", QByteArray::fromHex("0102A1B2C3")}}) {
        SCOPED_TRACE(c.what);
        // A printer the link has never heard of.
        const QByteArray mac = QByteArray::fromHex("B1B2B3B4") + char(k >> 8) + char(k & 0xFF);
        ++k;
        const QString macText = QString::fromLatin1(mac.toHex(':').toUpper());
        // A manual TearDown/SetUp pair gives each case a new link central, services and dialog, as
        // a separate test would.
        TearDown();
        SetUp();
        // The catalogue's Product objects live as long as the fixture and are not rebuilt by
        // SetUp. The previous case left catalogue[1] marked connected, so every entry is reset
        // here.
        for (const auto &p : catalogue)
            p->setDeviceIsConnected(false);
        sim::SimBlePrinter &printer = central->addPrinter(Personality::SmallLabel, QStringLiteral("R73-0042"), mac);
        // Precondition: the link has no MAC for this peripheral yet, so the row can only show an
        // empty address.
        ASSERT_FALSE(BLEHelper::shared().getMacBy(printer.peripheral()));
        open();
        // Stops the simulator's own advertising, so only the hand-made advertisements below reach
        // the dialog.
        central->stopScan(); // only the advertisements below
        for (int i = 0; i < 5; ++i)
            advertise(printer.peripheral(), c.manufacturerData);
        // Five advertisements with the same missing MAC make one row with an empty address and one
        // redraw.
        ASSERT_EQ(rows(), QStringList{QStringLiteral("Model R73//") + tr("未连接")});
        EXPECT_EQ(dialog->bleListView()->reloadCount(), 1);
        EXPECT_TRUE(dialog->btMacArray().isEmpty());

        // A later advertisement with the MAC completes the same row.
        advertise(printer.peripheral(), printer.manufacturerData());
        EXPECT_EQ(rows(), QStringList{QStringLiteral("Model R73/") + macText + QLatin1Char('/') + tr("未连接")});
        EXPECT_EQ(dialog->bleListView()->reloadCount(), 2);
        // A MAC-less advertisement after the MAC is known must not split the printer into a second
        // row.
        advertise(printer.peripheral(), c.manufacturerData);
        EXPECT_EQ(dialog->belArray().size(), 1);

        // Connecting goes by the printer's address.
        QTest::mouseClick(dialog->bleListView()->cells().at(0), Qt::LeftButton);
        EXPECT_EQ(dialog->connectBtn()->title(), tr("连接"));
        EXPECT_TRUE(dialog->connectBtn()->enable());
        // Connecting hides the dialog and stops the scan at once. The connection itself completes
        // later, which is why the test waits for the link's selected device to report connected.
        QTest::mouseClick(dialog->connectBtn(), Qt::LeftButton);
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_FALSE(central->isScanning());
        ASSERT_TRUE(sim::runUntil([] {
            const auto &p = BLEHelper::shared().selectedDeviceObj();
            return p && p->deviceIsConnected();
        }));
        // The selected device is the catalogue's own R73 entry, compared by pointer.
        EXPECT_EQ(BLEHelper::shared().selectedDeviceObj(), catalogue[1]);
        EXPECT_TRUE(printer.isConnected());
    }
}

TEST_F(BLEConnectTest, ConnectedPrinterComesFirstAndDisconnects)
{
    sim::SimBlePrinter &linked = central->addPrinter(Personality::SmallLabel, QStringLiteral("R9-0001"), macBytes(1));
    central->addPrinter(Personality::SmallLabel, QStringLiteral("R7-0002"), macBytes(2));
    BLEHelper &link = BLEHelper::shared();
    // The link scans and connects here without the dialog. It only waits until it has a MAC for
    // the peripheral, then until the selected device reports connected.
    link.startScan();
    ASSERT_TRUE(sim::runUntil([&] { return link.getMacBy(linked.peripheral()).has_value(); }));
    link.connectToPeripheral(linked.peripheral());
    ASSERT_TRUE(sim::runUntil([&] { return link.selectedDeviceObj() && link.selectedDeviceObj()->deviceIsConnected(); }));

    open();
    ASSERT_TRUE(sim::runUntil([&] { return dialog->belArray().size() == 2; }));
    // The connected printer is listed first with the connected text. It matches Model Q1 through
    // the "R9" part of "Q1,R9", and its address is macBytes(1) = "...:11".
    EXPECT_EQ(rows().first(), QStringLiteral("Model Q1/A1:B2:C3:D4:E5:11/") + tr("已连接"));
    QTest::mouseClick(dialog->bleListView()->cells().at(0), Qt::LeftButton);
    EXPECT_EQ(dialog->connectBtn()->title(), tr("断开连接"));
    EXPECT_TRUE(dialog->bleListView()->cells().at(0)->checkMarkShown());
    // Clearing the choice shows "Connect", but the button still acts on the row.
    QTest::mouseClick(dialog->bleListView()->cells().at(0), Qt::LeftButton, Qt::ControlModifier);
    EXPECT_EQ(dialog->connectBtn()->title(), tr("连接"));
    EXPECT_FALSE(dialog->bleListView()->cells().at(0)->checkMarkShown());
    ASSERT_TRUE(dialog->bleSelectedModel());
    EXPECT_EQ(dialog->bleSelectedModel()->peripheral(), linked.peripheral());

    int removed = 0;
    // Counts posts of the removal notice. The observer is removed at the end because the
    // notification centre is shared by all tests.
    const auto token = NotificationCenter::shared().addObserver(QStringLiteral("SLBLERemoveDeviceListNotic"),
                                                                [&](const Notification &) { ++removed; });
    // The remembered model is connected, so this click disconnects. The test waits for the
    // simulated printer to drop its link and for exactly one removal notice.
    QTest::mouseClick(dialog->connectBtn(), Qt::LeftButton);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(sim::runUntil([&] { return !linked.isConnected() && removed == 1; }));
    NotificationCenter::shared().removeObserver(token);
}

TEST_F(BLEConnectTest, ALinkDroppedWhileOpenLeavesTheListForGood)
{
    sim::SimBlePrinter &linked = central->addPrinter(Personality::SmallLabel, QStringLiteral("R73-0001"), macBytes(1));
    BLEHelper &link = BLEHelper::shared();
    link.startScan();
    ASSERT_TRUE(sim::runUntil([&] { return link.getMacBy(linked.peripheral()).has_value(); }));
    link.connectToPeripheral(linked.peripheral());
    ASSERT_TRUE(sim::runUntil([&] { return link.selectedDeviceObj() && link.selectedDeviceObj()->deviceIsConnected(); }));
    open();
    QTest::mouseClick(dialog->bleListView()->cells().at(0), Qt::LeftButton);
    ASSERT_TRUE(dialog->connectBtn()->enable());

    // The link drops from the printer's side. The row disappears, the selection is cleared and the
    // button goes back to a disabled "Connect".
    linked.dropLink();
    ASSERT_TRUE(sim::runUntil([&] { return dialog->belArray().isEmpty(); }));
    EXPECT_FALSE(dialog->connectBtn()->enable());
    EXPECT_EQ(dialog->connectBtn()->title(), tr("连接"));
    EXPECT_FALSE(dialog->bleSelectedModel());
    // Fresh advertisements from the same printer do not bring the row back while this dialog stays
    // open.
    central->advertiseAll();
    ASSERT_TRUE(sim::runQueued());
    EXPECT_TRUE(dialog->belArray().isEmpty());
}

TEST_F(BLEConnectTest, DuringAFirmwareUpdateChoosingChangesNothing)
{
    sim::SimBlePrinter &printer = central->addPrinter(Personality::SmallLabel, QStringLiteral("R73-1234"));
    open();
    ASSERT_TRUE(sim::runUntil([&] { return dialog->belArray().size() == 1; }));
    // Set only after the printer is listed, so the row exists but choosing it must do nothing.
    MenuHelper::shared().setIsUpdateing(true);
    QTest::mouseClick(dialog->bleListView()->cells().at(0), Qt::LeftButton);
    EXPECT_FALSE(dialog->bleListView()->cells().at(0)->checkMarkShown());
    EXPECT_FALSE(dialog->bleSelectedModel());
    EXPECT_FALSE(dialog->connectBtn()->enable());
    // The button still closes the dialog. Running the queue out afterwards shows that no connect
    // request reached the radio.
    QTest::mouseClick(dialog->connectBtn(), Qt::LeftButton);
    EXPECT_FALSE(dialog->isVisible());
    ASSERT_TRUE(sim::runQueued());
    EXPECT_EQ(central->connectRequests(), 0);
    EXPECT_FALSE(printer.isConnected());
}

TEST_F(BLEConnectTest, AModelInUseOverUsbIsNotOffered)
{
    // A Product separate from catalogue[1], with the same names, marked connected and chosen over
    // USB. The Bluetooth R73 printer is left out, and only R7 at "...:12" is listed.
    auto usb = model(QStringLiteral("Model R73"), QStringLiteral("R73"));
    usb->setDeviceIsConnected(true);
    UsbMonitoringTool::shareInstance().setSelectedDeviceObj(usb);
    central->addPrinter(Personality::SmallLabel, QStringLiteral("R73-1234"), macBytes(1));
    central->addPrinter(Personality::SmallLabel, QStringLiteral("R7-0001"), macBytes(2));
    open();
    ASSERT_TRUE(sim::runUntil([&] { return dialog->belArray().size() == 1; }));
    ASSERT_TRUE(sim::runQueued());
    EXPECT_EQ(rows(), QStringList{QStringLiteral("Model R7/A1:B2:C3:D4:E5:12/") + tr("未连接")});
}

TEST_F(BLEConnectTest, AFailedScanShowsWhyInPlainWords)
{
    struct Case {
        const char *language;
        BleCentralState reason;
        const char *key;
        const char *says;
    };
    // Each case gives a language, a radio failure, the key the alert text comes from and a
    // fragment the translated text must contain.
    const Case cases[] = {
        {"en", BleCentralState::PoweredOff, "蓝牙没有开启，在设置中打开蓝牙", "Bluetooth is off"},
        {"en", BleCentralState::Unauthorized, "Tabrino没有经过蓝牙授权，在偏好设置-隐私安全中打开蓝牙授权", "BlueZ"},
        {"de", BleCentralState::PoweredOff, "蓝牙没有开启，在设置中打开蓝牙", "ausgeschaltet"},
        {"de", BleCentralState::Unauthorized, "Tabrino没有经过蓝牙授权，在偏好设置-隐私安全中打开蓝牙授权", "BlueZ"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.language);
        DzLanguage::setLanguage(QString::fromLatin1(c.language));
        alerts.clear();
        open();
        ASSERT_TRUE(dialog->isSearching());
        central->failScan(c.reason);
        // The alert arrives asynchronously. Exactly one is expected, equal to the translated key.
        ASSERT_TRUE(sim::runUntil([&] { return !alerts.isEmpty(); }));
        EXPECT_EQ(alerts, QStringList{tr(c.key)});
        EXPECT_TRUE(alerts.first().contains(QString::fromLatin1(c.says))) << alerts.first().toStdString();
        // None of the translations may still contain the untranslated setting-path text of the
        // key.
        EXPECT_FALSE(alerts.first().contains(QStringLiteral("偏好设置")));
        EXPECT_FALSE(dialog->isSearching());
        // The dialog is closed before the next case opens a new one.
        dialog->close();
    }
    // Opening checks the radio first and names the same cause.
    DzLanguage::setLanguage(QStringLiteral("en"));
    alerts.clear();
    // The radio state is set directly with no dialog involved. checkConnctState returns -1 and
    // raises the same alert without running the event loop.
    central->setState(BleCentralState::Unauthorized);
    EXPECT_EQ(BLEHelper::shared().checkConnctState(), -1);
    EXPECT_EQ(alerts, QStringList{tr("Tabrino没有经过蓝牙授权，在偏好设置-隐私安全中打开蓝牙授权")});
}

TEST_F(BLEConnectTest, OpensByItsWindowNameAndClosingStopsTheScan)
{
    // After install the window can be found by its window name and class name.
    BLEConnectVC::install();
    EXPECT_TRUE(COLWindowHelper::hasWindow(QStringLiteral("BLEConnectSB"), QStringLiteral("BLEConnectVC")));
    // The radio is asked again a second after opening.
    open();
    // One scan request when the dialog opens and a second within the 3000 ms wait.
    EXPECT_EQ(central->scanRequests().size(), 1);
    EXPECT_TRUE(sim::runUntil([&] { return central->scanRequests().size() == 2; }, 3000));
    EXPECT_EQ(dialog->windowTitle(), tr("打印机"));
    QTest::mouseClick(dialog->cancelBtn(), Qt::LeftButton);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_FALSE(central->isScanning());
    // A closed dialog takes no more advertisements.
    central->addPrinter(Personality::SmallLabel, QStringLiteral("R73-1234"));
    BLEHelper::shared().startScan();
    ASSERT_TRUE(sim::runQueued());
    EXPECT_TRUE(dialog->belArray().isEmpty());
}
