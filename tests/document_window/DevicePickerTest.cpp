// The bottom bar's printer picker as a user meets it: the rows it merges from
// the USB watcher and the recently connected models, opening and closing the
// list, choosing a row, and the fixed-offset notices.
#include "BottomBarFixture.h"
#include "print/PrintJobTestSupport.h"
#include "render/BarcodeDecodeSupport.h"

#include "cloud/CloudSecretStore.h"
#include "cloud/GJNetworkingConfig.h"
#include "cloud/TemplateNetWorkTool.h"
#include "cloud/UsageConsent.h"
#include "cloud/UserAnalysisTool.h"
#include "elements/WdQRCode.h"
#include "platform/SerialQueue.h"
#include "devices/widgets/BLECell.h"
#include "devices/widgets/BLEConnectVC.h"
#include "devices/widgets/BLEListView.h"
#include "devices/widgets/SLBottomBarCell.h"
#include "devices/widgets/WdDeviceListView.h"
#include "printer/UsbMonitoringTool.h"
#include "support/TestEnv.h"
#include "support/cloud/FakeCloudServer.h"
#include "support/usb/FakeUsbBackend.h"
#include "ui/PreNextBtn.h"
#include "util/DzLanguage.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>

namespace {

// Every call makes a new Product, and EXPECT_EQ on shared_ptr compares pointers, so the tests
// check object identity, not names.
std::shared_ptr<Product> printerModel(const QString &name, bool connected = false)
{
    auto p = std::make_shared<Product>();
    p->setProductName(name);
    p->setDeviceIsConnected(connected);
    return p;
}

// Expectations use the translated text for the current app language, not the raw key.
QString tr(const char *key)
{
    return DzLanguage::stringForKey(QString::fromUtf8(key));
}

} // namespace

class DevicePickerTest : public BottomBarTest {
protected:
    void SetUp() override
    {
        BottomBarTest::SetUp();
        // Tests overwrite the shared catalogue, so it is saved here and put back in TearDown.
        savedCatalogue = TemplateNetWorkTool::shared().productsArray();
        picker = bar->leftView();
    }
    void TearDown() override
    {
        // Clears the watcher's list and selection, restores the catalogue and clears the update
        // flag before the base teardown, so these singletons carry nothing into the next test.
        UsbMonitoringTool::shareInstance().setDataArr({});
        UsbMonitoringTool::shareInstance().setSelectedDeviceObj(nullptr);
        TemplateNetWorkTool::shared().productsArray() = savedCatalogue;
        MenuHelper::shared().setIsUpdateing(false);
        BottomBarTest::TearDown();
    }

    // The USB watcher reports `attached` with `selected` chosen.
    void usbReports(const QList<std::shared_ptr<Product>> &attached, const std::shared_ptr<Product> &selected)
    {
        // The list and the selection are set before the notice is posted, so listeners read both
        // when they react to it.
        UsbMonitoringTool::shareInstance().setDataArr(attached);
        UsbMonitoringTool::shareInstance().setSelectedDeviceObj(selected);
        NotificationCenter::shared().post(QString::fromLatin1(UsbMonitoringTool::kAttachedDeviceListNotic));
    }

    // Rows read as "name/state", for example "A/" + on.
    QStringList rowNames() const
    {
        QStringList names;
        for (SLBottomBarCell *c : picker->cells())
            names << c->nameText() + QLatin1Char('/') + c->stateText();
        return names;
    }

    // Opening needs both the flag and the list reaching openFrame. The geometry check is polled
    // with runUntil because it may be reached only after further event processing.
    void open()
    {
        QTest::mouseClick(picker->deviceButton(), Qt::LeftButton);
        ASSERT_TRUE(picker->isShowSelectView());
        ASSERT_TRUE(sim::runUntil([&] { return picker->listContainer()->geometry() == picker->openFrame().toRect(); }));
    }

    QList<std::shared_ptr<Product>> savedCatalogue;
    WdDeviceListView *picker = nullptr;
};

TEST_F(DevicePickerTest, ListsTheTransportsPrintersThenRecentModelsAboveTheButton)
{
    struct Case {
        QStringList recent;
        QStringList attached;
        QStringList rows;
        double height;
    };
    const QString on = tr("已连接"), off = tr("已断开连接");
    const QList<Case> cases = {
        // A model already attached is not listed again, whatever the recent list holds.
        {{"A", "B", "C"}, {"A"}, {"A/" + on, "B/" + off, "C/" + off}, 130.2},
        {{"A", "B", "C", "D", "E", "F", "G"}, {}, {"A/" + off, "B/" + off, "C/" + off, "D/" + off, "E/" + off,
                                                   "F/" + off, "G/" + off}, 298.2},  // the list grows without limit
    };
    for (const Case &c : cases) {
        TestEnv::freshHome();
        QList<std::shared_ptr<Product>> catalogue;
        // The catalogue holds A–H, but H is never recent or attached and so never appears as a
        // row.
        for (const char *n : {"A", "B", "C", "D", "E", "F", "G", "H"})
            catalogue << printerModel(QString::fromLatin1(n));
        TemplateNetWorkTool::shared().productsArray() = catalogue;
        for (const QString &r : c.recent)
            MenuHelper::shared().saveRecentlyConnectedDevice(r);
        QList<std::shared_ptr<Product>> attached;
        for (const QString &a : c.attached)
            attached << printerModel(a, true);
        // The first attached model is selected; with none attached the selection is null.
        usbReports(attached, attached.isEmpty() ? nullptr : attached.first());
        EXPECT_EQ(rowNames(), c.rows);
        // Both cases have rows, so the no-printer hint must stay hidden.
        EXPECT_FALSE(picker->noPrinterShown());

        open();
        EXPECT_DOUBLE_EQ(picker->openFrame().height(), c.height);
        // The button's rectangle in host coordinates, for comparing with the list's geometry.
        const QRect button(picker->mapTo(host.get(), QPoint(0, 0)), picker->size());
        // QRect::bottom() is top + height − 1, so the + 1 asserts the list ends directly on the
        // button's top edge.
        EXPECT_EQ(picker->listContainer()->geometry().bottom() + 1, button.top());
        EXPECT_EQ(picker->listContainer()->width(), button.width());
        ASSERT_TRUE(picker->backdrop()->isVisible());
        // The backdrop covers the whole host, so any click outside the list lands on it.
        EXPECT_EQ(picker->backdrop()->geometry(), host->rect());
        // A click outside the list closes it.
        QTest::mouseClick(picker->backdrop(), Qt::LeftButton, {}, QPoint(5, 5));
        EXPECT_FALSE(picker->isShowSelectView());
        EXPECT_FALSE(picker->listContainer()->isVisible());
        EXPECT_FALSE(picker->backdrop()->isVisible());
    }
}

TEST_F(DevicePickerTest, ChoosingADisconnectedRowMakesItThePrinterWithoutLinking)
{
    const auto a = printerModel(QStringLiteral("A"), true);
    const auto b = printerModel(QStringLiteral("B"));
    // The catalogue's A is a different object from the attached `a`. Only `b` is shared, which
    // lets the later check see that choosing B selects the catalogue object itself.
    TemplateNetWorkTool::shared().productsArray() = QList<std::shared_ptr<Product>>{printerModel(QStringLiteral("A")), b};
    MenuHelper::shared().saveRecentlyConnectedDevice(QStringLiteral("A"));
    MenuHelper::shared().saveRecentlyConnectedDevice(QStringLiteral("B"));
    usbReports({a}, a);
    // The attached object, not the catalogue's A, becomes the connected device.
    EXPECT_EQ(MenuHelper::shared().connectDevice(), a);
    EXPECT_EQ(picker->shownText(), QStringLiteral("A ") + tr("已连接"));

    QStringList changes;
    // Records the productName of each change notice; the observer is registered with the picker as
    // owner.
    NotificationCenter::shared().addObserver(picker, QStringLiteral("SLChangeUSBDeviceNotic"), [&](const Notification &n) {
        changes << n.userInfo.value(QStringLiteral("productName")).toString();
    });
    open();
    // Row 1 is B: attached A is listed first, then the recent B.
    QTest::mouseClick(picker->cells().at(1), Qt::LeftButton);
    EXPECT_EQ(changes, QStringList{QStringLiteral("B")});
    EXPECT_EQ(MenuHelper::shared().connectDevice(), b);
    // Choosing a row does not connect it; B stays disconnected.
    EXPECT_FALSE(b->deviceIsConnected());
    EXPECT_EQ(picker->shownText(), QStringLiteral("B ") + tr("已断开连接"));
    EXPECT_FALSE(picker->isShowSelectView());
    EXPECT_TRUE(picker->cells().at(1)->checkMarkShown());
    EXPECT_FALSE(picker->cells().at(0)->checkMarkShown());
    // The print button follows the chosen printer: a disconnected one cannot print.
    EXPECT_FALSE(bar->faceShowsEnabled());

    // From the keyboard, during a firmware update: the list follows, the app context keeps its printer.
    MenuHelper::shared().setIsUpdateing(true);
    picker->deviceButton()->setFocus();
    // Space on the focused button opens the list, like a click.
    QTest::keyClick(picker->deviceButton(), Qt::Key_Space);
    ASSERT_TRUE(picker->isShowSelectView());
    // During an update, Return on row 0 moves the picker's selection to A and still posts a change
    // notice, but the connected device stays B.
    QTest::keyClick(picker->cells().at(0), Qt::Key_Return);
    EXPECT_EQ(picker->selectedDeviceObj(), a);
    EXPECT_EQ(MenuHelper::shared().connectDevice(), b);
    EXPECT_EQ(changes.size(), 2);
    // Escape closes an open list without choosing.
    QTest::keyClick(picker->deviceButton(), Qt::Key_Space);
    ASSERT_TRUE(picker->isShowSelectView());
    // Escape closes the list, and the notice count stays at 2.
    QTest::keyClick(picker->cells().at(1), Qt::Key_Escape);
    EXPECT_FALSE(picker->isShowSelectView());
    EXPECT_EQ(changes.size(), 2);
}

// Choosing a printer asks it for its identity and reports it to the
// loopback cloud, with the user's consent only; a selection that leaves no
// row chosen reports the printer in use.
TEST_F(DevicePickerTest, ChoosingAPrinterReportsItOnlyWithConsent)
{
    // Globals replaced here: an in-memory secret store, a reset networking config and a time
    // scale. They are restored at the end of the test.
    CloudSecretStore::setShared(std::make_unique<MemorySecretStore>());
    GJNetworkingConfig::reset();
    GJNetworkingConfig::setTimeScale(0.02);
    FakeCloudServer server;
    // Sends the client's requests to the fake server, which answers the report path with a canned
    // success.
    server.configureClient();
    const QString reportPath = QStringLiteral("/api-v1.0/tabrino/userAnalysis/reportDevice");
    server.setJson(QStringLiteral("POST"), reportPath, R"({"message":"success"})");
    FakeUsbScope usb;
    auto device = usb.backend().addDevice();
    device->setInterfaces({FakeUsbDevice::bulkPrinterInterface(0, 64, 0x05, 0x81)});
    // The expected report turns the reply "V1.2.3" into firmwareVersion "1.2.3" and passes the
    // serial through unchanged.
    device->setReply("SSSGETVERSION", "SSSGETVERSION:V1.2.3\r\n");
    device->setReply("SSSGETSN", "SSSGETSN:K2E35750A1\r\n");
    const auto a = printerModel(QStringLiteral("A"), true);
    a->setVid(QStringLiteral("2E3C"));
    a->setPid(QStringLiteral("5750"));
    const auto b = printerModel(QStringLiteral("B"));

    struct Case {
        const char *name;
        bool consent;
        int row; // -1: the selection ends with no row
        int reports;
    };
    // Consent alone decides whether one report or none is posted, both for a chosen row and for a
    // selection that ends with no row.
    for (const Case c : {Case{"no consent", false, 0, 0}, Case{"consent", true, 0, 1},
                         Case{"no row, no consent", false, -1, 0}, Case{"no row, consent", true, -1, 1}}) {
        SCOPED_TRACE(c.name);
        // Requests, transfers, the analysis tool and A's version and serial are reset for each
        // case, so every case queries the printer from scratch.
        server.clearRequests();
        device->clearTransfers();
        UserAnalysisTool::resetShared();
        UsageConsent::setAllowed(c.consent);
        a->setVersion(std::nullopt);
        a->setSn(std::nullopt);
        // Both printers are attached with B selected, so reaching A is a real change.
        usbReports({a, b}, b);
        open();
        if (c.row >= 0)
            QTest::mouseClick(picker->cells().at(c.row), Qt::LeftButton);
        else {
            // The connected device is set to A before chooseRow(-1), because a selection with no
            // row reports the printer in use.
            MenuHelper::shared().setConnectDevice(a);
            picker->chooseRow(-1);
        }
        EXPECT_FALSE(picker->isShowSelectView());
        EXPECT_EQ(MenuHelper::shared().connectDevice(), a);
        // The printer's answers are read on the report's worker; the post follows.
        UserAnalysisTool::shared().waitForReport();
        // With nothing expected this returns at once. The second wait and runQueued let any late
        // post arrive, so the exact-count assertion below catches extra reports.
        ASSERT_TRUE(sim::runUntil([&] { return server.requestsTo(reportPath).size() >= c.reports; }, 5000));
        UserAnalysisTool::shared().waitForReport();
        ASSERT_TRUE(sim::runQueued());
        const auto posts = server.requestsTo(reportPath);
        ASSERT_EQ(posts.size(), c.reports);
        if (c.reports) {
            // Multipart parts by name, so fields can be checked whatever their order.
            QMap<QString, QString> parts;
            for (const auto &part : posts.first().parts)
                parts.insert(part.name, QString::fromUtf8(part.body));
            EXPECT_EQ(parts.value(QStringLiteral("sn")), QStringLiteral("K2E35750A1"));
            EXPECT_EQ(parts.value(QStringLiteral("firmwareVersion")), QStringLiteral("1.2.3"));
        } else {
            // Without consent the printer is not even asked.
            EXPECT_EQ(device->writeCount(), 0);
        }
    }
    // Restores the globals changed at the start of the test.
    UserAnalysisTool::resetShared();
    UsageConsent::setAllowed(false);
    GJNetworkingConfig::reset();
    CloudSecretStore::setShared(nullptr);
}

TEST_F(DevicePickerTest, FixedOffsetNoticesFollowTheSelectedModel)
{
    struct Case {
        const char *name;
        bool offset;
    };
    // 527X and 5ZL must carry a double offset. 5ZLX gets -1, so the offset is not given to every
    // name that starts with 5ZL.
    for (const Case c : {Case{"527X", true}, Case{"5ZL", true}, Case{"5ZLX", false}, Case{"R73", false}}) {
        QList<QPair<QString, QVariant>> notices;
        // Each case gets its own owner and list of notices.
        QObject owner;
        for (const char *n : {"SLChange5ZLPrinterNotic", "SLChange5ZL527Connect"})
            NotificationCenter::shared().addObserver(&owner, QString::fromLatin1(n), [&](const Notification &note) {
                notices.append({note.name, note.userInfo.value(QStringLiteral("offset"))});
            });
        const auto p = printerModel(QString::fromLatin1(c.name), true);
        usbReports({p}, p);
        // Each attach refreshes the button twice.
        ASSERT_EQ(notices.size(), 4) << c.name;
        // Notices come in pairs, (0, 1) and (2, 3): a printer notice, then a connect notice, which
        // never carries an offset.
        for (int i : {0, 2}) {
            EXPECT_EQ(notices[i].first, QStringLiteral("SLChange5ZLPrinterNotic"));
            EXPECT_EQ(notices[i + 1].first, QStringLiteral("SLChange5ZL527Connect"));
            EXPECT_FALSE(notices[i + 1].second.isValid());
            if (c.offset) {
                EXPECT_EQ(notices[i].second.typeId(), QMetaType::Double) << c.name;
            } else {
                EXPECT_EQ(notices[i].second.typeId(), QMetaType::Int) << c.name;
                EXPECT_EQ(notices[i].second.toInt(), -1);
            }
        }
    }
}

TEST_F(DevicePickerTest, WithoutKnownPrintersTheButtonAsksForOneAndDoesNotOpen)
{
    // With no connected device, no attached printer and no recent model, the list has no rows.
    MenuHelper::shared().setConnectDevice(nullptr);
    usbReports({}, nullptr);
    EXPECT_TRUE(picker->noPrinterShown());
    EXPECT_EQ(picker->shownText(), tr("未连接打印机：请通过USB或蓝牙连接"));
    // A click must not open an empty list.
    QTest::mouseClick(picker->deviceButton(), Qt::LeftButton);
    EXPECT_FALSE(picker->isShowSelectView());
}

// The hint says what to do in full, in every language, in the list of a
// 1,200-point window: on one line or two, never cut off.
TEST_F(DevicePickerTest, NoPrinterHintIsShownWhole)
{
    const QString saved = MenuHelper::shared().appLanguage();
    const auto *hint = picker->findChild<QLabel *>(QStringLiteral("noPrinter"));
    ASSERT_NE(hint, nullptr);
    for (const char *language : {"en", "de", "fr", "es", "it", "pt-PT", "ru", "pl", "cs", "ro", "ja", "zh-Hans"}) {
        SCOPED_TRACE(language);
        MenuHelper::shared().setAppLanguage(QString::fromLatin1(language));
        // Relayout after each language change, so the label is checked as layoutSubView leaves it.
        picker->layoutSubView();
        const QString whole = tr("未连接打印机：请通过USB或蓝牙连接");
        EXPECT_EQ(hint->text(), whole);
        EXPECT_TRUE(hint->toolTip().isEmpty());
        // The word-wrapped text must fit the label in both directions. The pixel-size floor of 11
        // keeps it from fitting only by shrinking the font.
        const QRect needed = hint->fontMetrics().boundingRect(QRect(QPoint(), hint->size()), Qt::TextWordWrap, whole);
        EXPECT_LE(needed.width(), hint->width());
        EXPECT_LE(needed.height(), hint->height());
        EXPECT_GE(hint->font().pixelSize(), 11);
    }
    MenuHelper::shared().setAppLanguage(saved);
    picker->layoutSubView();
}

TEST_F(DevicePickerTest, PluggingAndPullingADesktopPrinterShowsInTheList)
{
    FakeUsbScope usb;
    // D1's vid and pid match the fake device added below.
    auto d1 = Product::initWithDictionary({{QStringLiteral("productName"), QStringLiteral("D1")},
                                           {QStringLiteral("vid"), QStringLiteral("2E3C")},
                                           {QStringLiteral("pid"), QStringLiteral("5750")}});
    const auto other = printerModel(QStringLiteral("B"));
    TemplateNetWorkTool::shared().productsArray() = {d1, other};
    MenuHelper::shared().saveRecentlyConnectedDevice(QStringLiteral("B"));
    UsbMonitoringTool &watcher = UsbMonitoringTool::shareInstance();
    // The watcher's services are saved and restored at the end. The stubs supply the catalogue,
    // answer every model query with D1 from the main queue, and make preparePrint do nothing.
    const UsbMonitoringTool::Services saved = watcher.services();
    watcher.services().productsArray = [] { return TemplateNetWorkTool::shared().productsArray(); };
    watcher.services().deviceModel = [](quint32, std::function<void(const QString &)> answer) {
        MainQueue::async([answer] { answer(QStringLiteral("D1")); });
    };
    watcher.services().preparePrint = [] {};

    usb.backend().addDevice(0x2E3C, 0x5750, 0x01300000);
    // The watcher may be listening on the bus already; a rescan catches up either way.
    watcher.rescan();
    // Waits for the connected D1 row before checking the whole list, since the model answer
    // arrives asynchronously.
    ASSERT_TRUE(sim::runUntil([&] { return rowNames().value(0) == "D1/" + tr("已连接"); }));
    EXPECT_EQ(rowNames(), (QStringList{"D1/" + tr("已连接"), "B/" + tr("已断开连接")}));
    EXPECT_EQ(picker->shownText(), "D1 " + tr("已连接"));
    EXPECT_FALSE(picker->bleMarkShown());
    EXPECT_EQ(MenuHelper::shared().connectDevice(), d1);

    // Removing the same device with a rescan must mark D1 disconnected and drop its connected row.
    usb.backend().removeDevice(0x01300000);
    watcher.rescan();
    ASSERT_TRUE(sim::runUntil([&] { return picker->shownText() == "D1 " + tr("已断开连接"); }));
    EXPECT_FALSE(d1->deviceIsConnected());
    EXPECT_FALSE(rowNames().contains("D1/" + tr("已连接")));
    watcher.services() = saved;
}

// From the bottom bar's Bluetooth button to a printed page: the dialog finds
// the printer, connects it, the picker shows it, and Print reaches it.
TEST_F(DevicePickerTest, PrinterConnectedFromTheDialogPrintsTheLabel)
{
    const auto r73 = model(QStringLiteral("R73"), QStringLiteral("R73"), QStringLiteral("1"), 203);
    const QList<std::shared_ptr<Product>> catalogue{desktopModel, smallModel, r73};
    TemplateNetWorkTool::shared().productsArray() = catalogue;
    // The Bluetooth helper sees the same catalogue, so it can name the printer R73.
    BLEHelper::shared().services().productsArray = [catalogue] { return catalogue; };
    sim::SimBlePrinter &printer = central->addPrinter(Personality::Desktop, QStringLiteral("R73-1234"));
    printer.initialCredits = 20;
    printer.grantEvery = 10;
    printer.grantAmount = 10;
    BLEConnectVC::install();

    bool chose = false;
    // Queued before the click, this runs once the dialog is up and the event loop turns. It waits
    // for one row, then clicks it and Connect. If no row appears, it rejects the dialog so the
    // click can return. `chose` is set only when both clicks were made.
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<BLEConnectVC *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        if (!sim::runUntil([&] { return dialog->bleListView()->cells().size() == 1; })) {
            dialog->reject();
            return;
        }
        EXPECT_EQ(dialog->bleListView()->cells().at(0)->nameText(), QStringLiteral("R73"));
        QTest::mouseClick(dialog->bleListView()->cells().at(0), Qt::LeftButton);
        QTest::mouseClick(dialog->connectBtn(), Qt::LeftButton);
        chose = true;
    });
    QTest::mouseClick(bar->bleBtn(), Qt::LeftButton);
    ASSERT_TRUE(chose);
    // Waits for the send lock to clear, three commands and the handled replies. Then the records
    // are cleared, so pages and commands checked later come only from printing.
    ASSERT_TRUE(sim::runUntil([] { return !BLEHelper::shared().lockSendData(); }, 3000));
    ASSERT_TRUE(sim::runUntil([&] { return printer.commands().size() >= 3; }, 3000));
    ASSERT_TRUE(sim::runQueued()); // the printer's replies handled
    printer.clearRecords();
    EXPECT_EQ(MenuHelper::shared().connectDevice(), r73);
    EXPECT_EQ(picker->shownText(), "R73 " + tr("已连接"));
    EXPECT_TRUE(picker->bleMarkShown());

    auto code = std::make_shared<WdQRCode>();
    const WdRectPtr r = WdRect::rectWithX(9, 4, 22, 22);
    code->setRect(r);
    code->setTranRect(r);
    label->addChild(code, true);
    code->setIsCreated(true);
    code->setTextContent(QStringLiteral("R73 via the dialog"));
    // The expected page is rendered at the print dot size. The dot size is then cleared, so the
    // label goes back to how the test found it.
    const QSize dots = MenuHelper::shared().printRoadDotSize();
    ASSERT_FALSE(dots.isEmpty());
    label->setPrintDotSize(dots);
    const QImage expected = MenuHelper::shared().bleDesktopPageImage(label->printedImage());
    label->setPrintDotSize(QSize());
    press();
    ASSERT_TRUE(handedOver());
    ASSERT_TRUE(sim::runUntil([&] { return printer.pages().size() == 1 && !BLEHelper::shared().isPrinting(); }, 10000));
    EXPECT_TRUE(printer.errors().isEmpty()) << printer.errors().join('\n').toStdString();
    // The raster must match the expected page, and the printed QR code must decode back to its
    // text.
    EXPECT_EQ(printer.pages().first().rows, printtest::expectedDesktopRaster(expected));
    EXPECT_EQ(BarcodeDecode::read(printer.pages().first().image(), ZXing::BarcodeFormat::QRCode).text,
              QStringLiteral("R73 via the dialog"));
    EXPECT_TRUE(alerts.isEmpty());
}
