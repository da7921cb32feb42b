// The firmware update panel as a user meets it: opened by the menu's window
// name over the main window, asking the loopback cloud, downloading and
// checking the image, and flashing a printer on the fake USB bus or on a
// pseudo-terminal, down to the card it ends on.
#include "FirmwarePanelFixture.h"

#include "printer/FirmwareUpdateHelper.h"
#include "printer/SerialPortManager.h"
#include "support/UiTest.h"
#include "support/sim/SimSerialPrinter.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QScopeGuard>

#include <atomic>

using namespace firmware_panel;
using Card = SLFirmwareUpdatePanelView::Card;
using Procedure = SLFirmwareUpdatePanelView::Procedure;

namespace {

// The shared serial link on the pseudo-terminal for one test, and back.
auto useSerialPrinter(const sim::SimSerialPrinter &serial)
{
    const QString path = serial.slavePath();
    FirmwareUpdateHelper::shared().close();
    FirmwareUpdateHelper::shared().setSerialPort(QString());
    SerialPortManager::shared().setPortLister([path] { return QStringList{path}; });
    FirmwareUpdateHelper::shared().setQueryTimeoutMs(500);
    return qScopeGuard([] {
        FirmwareUpdateHelper::shared().close();
        FirmwareUpdateHelper::shared().setSerialPort(QString());
        SerialPortManager::shared().setPortLister({});
    });
}

// Download values stay within 0..30, transfer values within 30..100, and
// the bar never runs backwards.
void expectProgressShape(const QList<double> &values)
{
    ASSERT_FALSE(values.isEmpty());
    EXPECT_EQ(values.first(), 0);
    EXPECT_TRUE(values.contains(30));
    EXPECT_EQ(values.last(), 100);
    for (qsizetype i = 1; i < values.size(); ++i) {
        EXPECT_GE(values[i], values[i - 1]) << "step " << i;
        EXPECT_LE(values[i], 100);
    }
}

} // namespace

class FirmwarePanel : public PanelTest {};

TEST_F(FirmwarePanel, DesktopPrinterTakesTheImageThroughItsBootLoader)
{
    const QByteArray image = imageOf(10000);
    offer(QStringLiteral("2.0.0"), image);
    const auto printer = plugDesktopPrinter();
    SLFirmwareUpdatePanelView *view = openFromMenu();
    ASSERT_TRUE(view);
    ASSERT_TRUE(waitForCard(Card::Confirmation));
    EXPECT_TRUE(MenuHelper::shared().isUpdateing());
    // The lookup names the printer's series and product.
    const auto asked = server->requestsTo(api(QStringLiteral("/firmware/firmwareUpgrade")));
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0].query.value(QStringLiteral("snId")), QStringLiteral("D45012345"));
    EXPECT_EQ(asked[0].query.value(QStringLiteral("productId")), QStringLiteral("17"));
    EXPECT_EQ(view->md5Str(), QString::fromLatin1(QCryptographicHash::hash(image, QCryptographicHash::Md5).toHex().toUpper()));

    // The dark background keeps the panel while the update is under way.
    QTest::mouseClick(child<QPushButton>("firmwareBackground"), Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_EQ(panel(), view);

    click("firmwareUpdate");
    ASSERT_TRUE(QTest::qWaitFor([&] { return wroteStart(); }, 5000));
    becomeLoader();
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->step() == SLFirmwareUpdatePanelView::Step::WaitingForPrinter; }, 8000));
    EXPECT_EQ(view->procedure(), Procedure::Desktop);
    EXPECT_EQ(view->card(), Card::Progress);
    EXPECT_EQ(loader.image(image.size()), image);
    EXPECT_EQ(loader.blocks.size(), 5);
    comeBack();
    ASSERT_TRUE(waitForCard(Card::Finished));

    EXPECT_EQ(cards, (QList<Card>{Card::Confirmation, Card::Progress, Card::Finished}));
    expectProgressShape(values);
    // Block reports 12.29 .. 49.15 shift by 30; 65 and 70 give 95 and 100.
    EXPECT_TRUE(values.contains(95));
    const auto firstBlock = std::find_if(values.cbegin(), values.cend(), [](double v) { return v > 30; });
    ASSERT_NE(firstBlock, values.cend());
    EXPECT_NEAR(*firstBlock, 30 + 2048 * 100.0 / 10000 * 60 / 100, 0.01);
    EXPECT_EQ(view->progressText(), QStringLiteral("100%"));
    EXPECT_EQ(printer->version(), QStringLiteral("2.0.0"));
    EXPECT_FALSE(MenuHelper::shared().isUpdateing());
    EXPECT_FALSE(UsbMonitor::sharedUsbMonitorManager().isUpdate());
    EXPECT_GE(watcherRestarts, 1) << "the watcher catches up after the update";
    EXPECT_TRUE(alerts.isEmpty());

    // Now the background lets the user out.
    QTest::mouseClick(child<QPushButton>("firmwareBackground"), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(QTest::qWaitFor([&] { return panel() == nullptr; }));
}

TEST_F(FirmwarePanel, Family0476IsChosenBySerialCodeAndFinishesWhenThePrinterIsBack)
{
    const QByteArray image = imageOf(6000);
    offer(QStringLiteral("1.10"), image);
    const auto printer = plugDesktopPrinter(QStringLiteral("V300A1234"));
    auto written = std::make_shared<std::atomic<qint64>>(0);
    printerDevice->setResponder([written](const QByteArray &bytes) -> QList<QByteArray> {
        *written += bytes.size();
        return {};
    });
    SLFirmwareUpdatePanelView *view = openFromMenu();
    ASSERT_TRUE(view);
    ASSERT_TRUE(waitForCard(Card::Confirmation));
    EXPECT_TRUE(view->checkIs0476());
    click("firmwareUpdate");
    // The whole image goes out in one write; then the printer restarts.
    ASSERT_TRUE(QTest::qWaitFor([&] { return *written == image.size(); }, 8000));
    EXPECT_EQ(view->procedure(), Procedure::Family0476);
    EXPECT_EQ(view->card(), Card::Progress);
    // The write's end handed back, then a look for the printer while it is
    // still there: written is not yet finished. The update tool looks on
    // every tick; two ticks' time covers a coarse timer's slack.
    const int tickMs = SLFirmwareUpdatePanelView::timings().familyTickMs;
    ASSERT_TRUE(sim::runQueued([] { UsbMonitor::queue().sync([] {}); }));
    UiTest::waitPastTimers(2 * tickMs);
    EXPECT_EQ(view->card(), Card::Progress) << "written is not yet finished";
    // It has to see the printer gone before it counts it back.
    usb.backend().removeDevice(kPlace);
    UiTest::waitPastTimers(2 * tickMs);
    usb.backend().addDevice(0x2E3C, 0x5750, kPlace, QStringLiteral("Label Printer"), 512);
    ASSERT_TRUE(waitForCard(Card::Finished));

    EXPECT_EQ(cards, (QList<Card>{Card::Confirmation, Card::Progress, Card::Finished}));
    // The family's percentage v shows as v / 100 * 70 + 30: one step is 0.7.
    EXPECT_TRUE(std::any_of(values.cbegin(), values.cend(), [](double v) { return qAbs(v - 30.7) < 1e-4; }));
    EXPECT_EQ(std::count_if(values.cbegin(), values.cend(), [](double v) { return v > 30 && v < 99.3 - 1e-4; }) > 0, true);
    EXPECT_EQ(view->progressText(), QStringLiteral("100%"));
    EXPECT_EQ(printer->version(), QStringLiteral("1.10"));
    EXPECT_FALSE(MenuHelper::shared().isUpdateing());
}

TEST_F(FirmwarePanel, SmallLabelPrinterIsRoutedByItsCommandSetOverTheSerialLink)
{
    sim::SimSerialPrinter serial;
    ASSERT_TRUE(serial.isValid()) << "no pseudo-terminal pair";
    const auto restore = useSerialPrinter(serial);
    const QByteArray image = imageOf(3000, 11);
    offer(QStringLiteral("1.2.4"), image);
    // A serial model whose name does not begin with the small-label letter.
    auto printer = std::make_shared<Product>();
    printer->setProductName(QStringLiteral("W2077"));
    printer->setInstructionType(QStringLiteral("2"));
    printer->setSn(QStringLiteral("SIM0001"));
    printer->setVersion(QStringLiteral("1.2.3"));
    printer->setDeviceIsConnected(true);
    MenuHelper::shared().setConnectDevice(printer);

    SLFirmwareUpdatePanelView *view = openFromMenu();
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->isSmallLabelPrinter());
    ASSERT_TRUE(waitForCard(Card::Confirmation));
    // The lid, paper, serial number and version are asked before "Update" works.
    ASSERT_TRUE(QTest::qWaitFor([&] { return child<QPushButton>("firmwareUpdate")->isEnabled(); }, 5000));
    click("firmwareUpdate");
    ASSERT_TRUE(waitForCard(Card::Finished, 10000));

    EXPECT_EQ(view->procedure(), Procedure::SmallLabel);
    ASSERT_EQ(serial.peer.firmwareImages().size(), 1);
    EXPECT_EQ(serial.peer.firmwareImages()[0], image);
    expectProgressShape(values);
    for (double v : {40.0, 90.0})
        EXPECT_TRUE(values.contains(v)) << v;
    EXPECT_EQ(printer->version(), QStringLiteral("1.2.4"));
    EXPECT_FALSE(MenuHelper::shared().isUpdateing());
}

TEST_F(FirmwarePanel, SmallLabelPrinterWithALidOpenOrNoPaperGetsTheFailureCard)
{
    sim::SimSerialPrinter serial;
    ASSERT_TRUE(serial.isValid()) << "no pseudo-terminal pair";
    const auto restore = useSerialPrinter(serial);
    offer(QStringLiteral("9.0"), imageOf(100));
    struct Case {
        bool lidOpen;
        bool paperOut;
        const char *message;
    };
    for (const Case &c : {Case{true, false, "更新失败,请勿开盖"}, Case{false, true, "更新失败,缺纸"}}) {
        SCOPED_TRACE(c.message);
        serial.peer.lidOpen = c.lidOpen;
        serial.peer.paperOut = c.paperOut;
        auto printer = std::make_shared<Product>();
        printer->setProductName(QStringLiteral("R73"));
        printer->setSn(QStringLiteral("SIM0001"));
        printer->setVersion(QStringLiteral("1.0"));
        printer->setDeviceIsConnected(true);
        MenuHelper::shared().setConnectDevice(printer);
        SLFirmwareUpdatePanelView *view = openFromMenu();
        ASSERT_TRUE(view);
        ASSERT_TRUE(waitForCard(Card::Failure));
        EXPECT_EQ(view->cardMessageKey(), QString::fromUtf8(c.message));
        EXPECT_FALSE(printer->version().has_value());
        EXPECT_FALSE(MenuHelper::shared().isUpdateing());
        click("firmwareClose");
        ASSERT_TRUE(QTest::qWaitFor([&] { return panel() == nullptr; }));
    }
}

// Whatever goes wrong before the printer is touched ends on the failure card
// with the update flag down, and the printer got nothing.
TEST_F(FirmwarePanel, BadDownloadsEndOnTheFailureCardBeforeThePrinterHearsAnything)
{
    const QByteArray image = imageOf(9000);
    QByteArray flipped = image;
    flipped[4321] = char(flipped[4321] ^ 0x01);
    FakeCloudServer::Reply dropped;
    dropped.body = image;
    dropped.drop = true;
    FakeCloudServer::Reply noLength;
    noLength.body = image;
    noLength.noLength = true;
    FakeCloudServer::Reply cut;
    cut.body = image.left(5000);
    cut.claimedLength = image.size();
    struct Case {
        const char *name;
        FakeCloudServer::Reply reply;
        bool plainHttp;
        QByteArray md5;
    };
    const Case cases[] = {
        {"one flipped byte", [&] { FakeCloudServer::Reply r; r.body = flipped; return r; }(), false, {}},
        {"dropped connection", dropped, false, {}},
        {"cut short", cut, false, {}},
        {"no announced length", noLength, false, {}},
        {"plain http address", {}, true, {}},
        {"no digest in the reply", {}, false, QByteArray("")},
        {"digest that is no hex", {}, false, QByteArray("zz").repeated(16)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        cards.clear();
        server->clearRequests();
        const QString url = c.plainHttp ? QStringLiteral("http://127.0.0.1:%1/files/fw.bin").arg(server->port()) : QString();
        offer(QStringLiteral("2.0"), image, url, c.md5, c.reply);
        const auto printer = plugDesktopPrinter();
        SLFirmwareUpdatePanelView *view = openFromMenu();
        ASSERT_TRUE(view);
        ASSERT_TRUE(waitForCard(Card::Confirmation));
        click("firmwareUpdate");
        ASSERT_TRUE(waitForCard(Card::Failure));
        EXPECT_EQ(view->cardMessageKey(), QStringLiteral("更新失败，请重启打印机"));
        EXPECT_FALSE(MenuHelper::shared().isUpdateing());
        EXPECT_FALSE(printer->version().has_value());
        EXPECT_TRUE(printerDevice->writes().isEmpty());
        if (c.plainHttp)
            EXPECT_TRUE(server->requestsTo(QStringLiteral("/files/fw.bin")).isEmpty()) << "fetched before refusing";
        // "Update again" closes and tells the user what to do.
        alerts.clear();
        click("firmwareRetry");
        ASSERT_TRUE(QTest::qWaitFor([&] { return panel() == nullptr && !alerts.isEmpty(); }));
        EXPECT_EQ(alerts, QStringList{QStringLiteral("Update failed. Restart the printer. / Unplug the power cable, plug it "
                                                     "in again and restart the printer.")});
        usb.backend().removeDevice(kPlace);
    }
}

TEST_F(FirmwarePanel, PrinterThatNeverReturnsEndsOnTheFailureCard)
{
    SLFirmwareUpdatePanelView *view = startDesktopTransfer(imageOf(5000));
    ASSERT_TRUE(view);
    const auto printer = MenuHelper::shared().connectDevice();
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->step() == SLFirmwareUpdatePanelView::Step::WaitingForPrinter; }, 8000));
    usb.backend().removeDevice(kPlace); // gone, and it stays gone
    ASSERT_TRUE(waitForCard(Card::Failure, SLFirmwareUpdatePanelView::timings().returnWaitMs + 3000));
    EXPECT_NE(cards.last(), Card::Finished);
    EXPECT_FALSE(cards.contains(Card::Finished));
    EXPECT_FALSE(MenuHelper::shared().isUpdateing());
    EXPECT_FALSE(printer->version().has_value());
}

// Desktop transfers in the real time of the rules: standing at 30 + 5 for
// 6 s fails; standing at 65 for 10 s counts as written.
TEST_F(FirmwarePanel, DesktopStallAndFinalHoldRules)
{
    struct Case {
        const char *name;
        int imageSize;
        std::function<Loader::Answer(int)> answer;
        bool answersStatus;
        Card end;
        double heldAt;
        int heldMs;
    };
    const Case cases[] = {
        {"stall at 35", 12 * 2048, [](int i) { return i == 0 ? Loader::Answer::Accept : Loader::Answer::Silent; }, true,
         Card::Failure, 35, 6000},
        {"hold at 95", 10000, [](int) { return Loader::Answer::Accept; }, false, Card::Finished, 95, 10000},
    };
    // Nothing but the rule under test can end a transfer here: the other
    // waits are an hour, so reaching the card at all shows the rule acted.
    CMDTools::firmwareTimings().blockAnswerTimeoutMs = 3600000;
    SLFirmwareUpdatePanelView::timings().desktop.statusWaitMs = 3600000;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        cards.clear();
        values.clear();
        loader = {};
        loader.answerFor = c.answer;
        loader.answersStatus = c.answersStatus;
        const QByteArray image = imageOf(c.imageSize);
        offer(QStringLiteral("3.0"), image);
        const auto printer = plugDesktopPrinter();
        SLFirmwareUpdatePanelView *view = openFromMenu();
        ASSERT_TRUE(view);
        ASSERT_TRUE(waitForCard(Card::Confirmation));
        click("firmwareUpdate");
        ASSERT_TRUE(QTest::qWaitFor([&] { return wroteStart(); }, 5000));
        becomeLoader();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !values.isEmpty() && qAbs(values.last() - c.heldAt) < 1e-3; }, 8000));
        const qint64 heldFrom = valueAtMs;
        if (c.end == Card::Finished) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return view->step() == SLFirmwareUpdatePanelView::Step::WaitingForPrinter; },
                                        c.heldMs + 60000));
            comeBack();
        }
        ASSERT_TRUE(waitForCard(c.end, c.heldMs + 60000));
        // Measured between the panel's own signals: the bar stood still at
        // least that long before the rule ended it.
        EXPECT_GE(cardAtMs - heldFrom, c.heldMs);
        EXPECT_FALSE(MenuHelper::shared().isUpdateing());
        if (c.end == Card::Finished) {
            EXPECT_EQ(view->progressText(), QStringLiteral("100%"));
            EXPECT_EQ(printer->version(), QStringLiteral("3.0"));
        } else {
            EXPECT_EQ(view->cardMessageKey(), QStringLiteral("更新失败，请重启打印机"));
            EXPECT_FALSE(printer->version().has_value());
        }
        click("firmwareClose");
        ASSERT_TRUE(QTest::qWaitFor([&] { return panel() == nullptr; }));
        usb.backend().removeDevice(kPlace);
    }
}

// Nothing newer on offer, or no usable answer: the status card, and nothing
// is downloaded.
// With nothing connected the menu says what to do, under the update's own
// title: nothing failed yet.
TEST_F(FirmwarePanel, WithoutAPrinterTheMenuSaysToConnectOne)
{
    MenuHelper::shared().setConnectDevice(nullptr);
    EXPECT_EQ(openFromMenu(), nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !alerts.isEmpty(); }));
    EXPECT_EQ(alerts, QStringList{QStringLiteral("Firmware Update / No printer is connected. Connect the printer to "
                                                 "update its firmware.")});
}

TEST_F(FirmwarePanel, NoNewerFirmwareShowsTheStatusCard)
{
    struct Case {
        const char *name;
        QByteArray reply;
    };
    const QByteArray same = R"({"message":"success","data":{"firmwareVersion":"1.9.0","md5":"","firmwareUrl":"https://x/y"}})";
    const QByteArray older = R"({"message":"success","data":{"firmwareVersion":"1.8.99","md5":"","firmwareUrl":"https://x/y"}})";
    const QByteArray refused = R"({"message":"fail","data":{"firmwareVersion":"9.0","md5":"","firmwareUrl":"https://x/y"}})";
    const QByteArray broken = "not json";
    for (const Case &c : {Case{"same version", same}, Case{"older", older}, Case{"not success", refused},
                          Case{"not json", broken}}) {
        SCOPED_TRACE(c.name);
        server->setJson("GET", api(QStringLiteral("/firmware/firmwareUpgrade")), c.reply);
        plugDesktopPrinter();
        SLFirmwareUpdatePanelView *view = openFromMenu();
        ASSERT_TRUE(view);
        ASSERT_TRUE(waitForCard(Card::Status));
        EXPECT_EQ(view->cardMessageKey(), QStringLiteral("当前打印机程序已是最新版本"));
        EXPECT_EQ(child<QLabel>("firmwareMessage")->text(), QStringLiteral("The printer firmware is up to date"));
        click("firmwareOk");
        ASSERT_TRUE(QTest::qWaitFor([&] { return panel() == nullptr && !MenuHelper::shared().isUpdateing(); }));
        usb.backend().removeDevice(kPlace);
    }
}

TEST_F(FirmwarePanel, ProceduresFollowTheFamilyRules)
{
    struct Case {
        const char *name;
        const char *sn;
        const char *vid;
        const char *pid;
        const char *instructionType; // "" for none
        Procedure expected;
    };
    const Case cases[] = {
        {"D450", "D4501", "0x2E3C", "0x5750", "1", Procedure::Desktop},
        {"D450", "V300991", "0x2E3C", "0x5750", "1", Procedure::Family0476}, // by serial code
        {"V3", "V39612", "0x1234", "0x0001", "", Procedure::Family0476},
        {"X377B", "X1", "0x4348", "0x5740", "", Procedure::X377},
        {"5ZL", "Z1", "0x1A86", "0x7584", "", Procedure::Family0476},
        {"527A", "Z2", "0x1A86", "0x7584", "", Procedure::Family0476},
        {"J237", "Z3", "0x1A86", "0x7584", "", Procedure::Family0476},
        {"R73", "S1", "", "", "", Procedure::SmallLabel},
        {"G0777", "S2", "", "", "2", Procedure::SmallLabel},
    };
    SLFirmwareUpdatePanelView probe(nullptr);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto printer = std::make_shared<Product>();
        printer->setProductName(QString::fromLatin1(c.name));
        printer->setSn(QString::fromLatin1(c.sn));
        printer->setVid(QString::fromLatin1(c.vid));
        printer->setPid(QString::fromLatin1(c.pid));
        if (*c.instructionType)
            printer->setInstructionType(QString::fromLatin1(c.instructionType));
        MenuHelper::shared().setConnectDevice(printer);
        EXPECT_EQ(probe.chooseProcedure(), c.expected);
    }
    // By the command set, not the letter: a desktop-set "R…" is no serial printer.
    auto printer = std::make_shared<Product>();
    printer->setProductName(QStringLiteral("R9"));
    printer->setInstructionType(QStringLiteral("1"));
    MenuHelper::shared().setConnectDevice(printer);
    EXPECT_FALSE(probe.isSmallLabelPrinter());
}

// The printer pulled while the panel offers its update: the watcher passes
// the removal on, the panel forgets the device and "Update" then explains
// what to do. Devices the panel does not use change nothing.
TEST_F(FirmwarePanel, PullingThePrinterWhileTheOfferWaitsMarksItDisconnected)
{
    offer(QStringLiteral("2.0.0"), imageOf(10000));
    const auto printer = plugDesktopPrinter();
    const std::shared_ptr<DeviceObject> held = printer->usbObject();
    ASSERT_TRUE(held && held->isOpen());
    SLFirmwareUpdatePanelView *view = openFromMenu();
    ASSERT_TRUE(view);
    ASSERT_TRUE(waitForCard(Card::Confirmation));
    EXPECT_EQ(view->usbObject(), held);

    // Another device comes and goes elsewhere on the bus, and a removal is
    // told for a place nobody opened.
    usb.backend().addDevice(0x1234, 0x0001, 0x01200000, QStringLiteral("Keyboard"));
    usb.backend().removeDevice(0x01200000);
    UsbMonitor::sharedUsbMonitorManager().deviceRemoved(0x01300000);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_TRUE(printer->deviceIsConnected());
    EXPECT_EQ(view->usbObject(), held);
    EXPECT_TRUE(held->isOpen());

    usb.backend().removeDevice(kPlace);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !printer->deviceIsConnected(); }));
    EXPECT_FALSE(view->usbObject());
    EXPECT_EQ(view->card(), Card::Confirmation);
    // The record of the device that went is closed (on the USB worker).
    EXPECT_TRUE(QTest::qWaitFor([&] { return !held->isOpen(); }));

    alerts.clear();
    click("firmwareUpdate");
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel() == nullptr && !alerts.isEmpty(); }));
    EXPECT_EQ(alerts, QStringList{QStringLiteral("Update failed. Restart the printer. / Unplug the power cable, plug it "
                                                 "in again and restart the printer.")});
    EXPECT_FALSE(printer->version().has_value());
    // The flag goes down once the closed panel let its device go.
    EXPECT_TRUE(QTest::qWaitFor([] { return !MenuHelper::shared().isUpdateing(); }));
}

// Pulled while blocks go out, with a boot loader that would wait a minute
// for an answer: the failure card comes at once, not after the time-out.
TEST_F(FirmwarePanel, PullingTheLoaderMidTransferEndsOnTheFailureCard)
{
    CMDTools::firmwareTimings().blockAnswerTimeoutMs = 60000;
    loader.answerFor = [](int block) { return block < 2 ? Loader::Answer::Accept : Loader::Answer::Silent; };
    SLFirmwareUpdatePanelView *view = startDesktopTransfer(imageOf(10000));
    ASSERT_TRUE(view);
    const auto printer = MenuHelper::shared().connectDevice();
    ASSERT_TRUE(QTest::qWaitFor([&] { return loader.blocks.size() == 3; }, 8000));
    EXPECT_EQ(view->card(), Card::Progress);

    usb.backend().removeDevice(kPlace);
    // Well inside the minute the silent block would otherwise wait.
    ASSERT_TRUE(waitForCard(Card::Failure, 20000));
    EXPECT_EQ(view->cardMessageKey(), QStringLiteral("更新失败，请重启打印机"));
    EXPECT_EQ(cards, (QList<Card>{Card::Confirmation, Card::Progress, Card::Failure}));
    EXPECT_FALSE(printer->deviceIsConnected());
    EXPECT_FALSE(printer->version().has_value());
    EXPECT_FALSE(MenuHelper::shared().isUpdateing());
    EXPECT_FALSE(UsbMonitor::sharedUsbMonitorManager().isUpdate());
    EXPECT_TRUE(alerts.isEmpty());
}
