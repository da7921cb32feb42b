// After a label file opens, a connected small-label printer is asked for its
// roll (on the fake USB bus, answered by the simulated printer); no roll
// read means a warning two seconds later.
#include "util/DzLanguage.h"
#include "context/MenuHelper.h"
#include "label/WdLabel.h"
#include "document_window/HomePageVC.h"
#include "platform/UserDefaults.h"
#include "printer/ConsumableInfo.h"
#include "printer/J917btUsbTool.h"
#include "printer/Product.h"
#include "printer/W817BTUSBTool.h"
#include "support/TestEnv.h"
#include "support/UiTest.h"
#include "support/sim/SimBleCentral.h"
#include "support/sim/SmallLabelPeer.h"
#include "support/usb/FakeUsbBackend.h"
#include "ui/COLUIHelper.h"

#include <QElapsedTimer>

namespace {

// Each test writes a 40 by 30 label to roll.kvl in a fresh home and puts a fake W817BT device on
// the fake USB bus, answered by the simulated peer. Alerts are collected as title|message, with
// their times in alertAt.
class RollCheck : public ::testing::Test {
protected:
    void SetUp() override
    {
        home = TestEnv::freshHome();
        UserDefaults::standard().setObject(1, "WdNewbieGuideToken");
        COLUIHelper::setPresenter([this](const QString &t, const QString &m, const QString &) {
            alerts << t + "|" + m;
            alertAt << clock.elapsed();
        });
        J917btUsbTool::reset();
        tool = std::make_unique<W817BTUSBTool>();
        tool->replyWaitMs = 200;
        tool->reportDelayMs = 30;
        tool->readSliceMs = 30;
        J917btUsbTool::setUsbTool(tool.get());
        device = usb.backend().addDevice(W817BTUSBTool::kVendorId, W817BTUSBTool::kProductId, 0x02100000,
                                         QStringLiteral("W817BT"));
        device->setEmptyReadWaitMs(30);
        // NoRollReadWarnsTwoSecondsLater replaces this responder with one that answers nothing.
        device->setResponder(peer.usbResponder());
        path = home + "/roll.kvl";
        auto label = WdLabel::initWithName("roll", "", 40, 30, 0, 0, false);
        MenuHelper::shared().setEditLabel(label.get());
        bool written = false;
        label->saveInfoToPath(path, [&](bool ok, const QString &) { written = ok; });
        ASSERT_TRUE(UiTest::waitFor([&] { return written; }));
        MenuHelper::shared().setEditLabel(nullptr);
    }
    void TearDown() override
    {
        page.reset();
        tool->disConnectW817BT();
        ASSERT_TRUE(sim::runQueued()); // what the reader handed over, handled while the tool lives
        // setUsbTool was handed tool.get(), a raw pointer, so it is cleared before tool.reset()
        // destroys the object it points to.
        J917btUsbTool::setUsbTool(nullptr);
        tool.reset();
        J917btUsbTool::reset();
        MenuHelper::shared().setConnectDevice(nullptr);
        COLUIHelper::setPresenter({});
    }
    void connect(const char *instructionType, bool connected)
    {
        // The cases call instruction type "2" a small-label printer and "1" a desktop one;
        // TearDown takes the shared Product back out of MenuHelper.
        auto printer = std::make_shared<Product>();
        printer->setInstructionType(QString::fromLatin1(instructionType));
        printer->setDeviceIsConnected(connected);
        MenuHelper::shared().setConnectDevice(printer);
    }
    int queries() const
    {
        // Counts the writes that equal exactly these three bytes. Device writes are never cleared
        // between open() calls, so in the looped test the count covers every case so far.
        int n = 0;
        for (const QByteArray &w : device->writes())
            n += w == QByteArray("\x1F\x11\x3F", 3);
        return n;
    }
    // Past the warning that follows a read without a roll by two seconds.
    static void waitPastWarning()
    {
        UiTest::waitPastTimers(2000);
        ASSERT_TRUE(sim::runQueued());
    }
    void open()
    {
        page = std::make_unique<HomePageVC>();
        // alertAt is measured from here, just before the label loads.
        clock.start();
        ASSERT_TRUE(page->loadLabelFromDocumentPath(path, false));
    }

    QString home, path;
    QStringList alerts;
    QList<qint64> alertAt;
    QElapsedTimer clock;
    FakeUsbScope usb;
    std::shared_ptr<FakeUsbDevice> device;
    sim::SmallLabelPeer peer;
    std::unique_ptr<W817BTUSBTool> tool;
    std::unique_ptr<HomePageVC> page;
};

} // namespace

TEST_F(RollCheck, ARollReadIsKeptWithTheLabel)
{
    connect("2", true);
    open();
    // The roll must be read within 3000 ms, and no warning may follow even after the two-second
    // mark.
    ASSERT_TRUE(sim::runUntil([&] { return page->editLabel()->consumableInfo() != nullptr; }, 3000));
    EXPECT_EQ(page->editLabel()->consumableInfo()->paperSizeWidth(), 40u);
    waitPastWarning();
    EXPECT_TRUE(alerts.isEmpty());
}

TEST_F(RollCheck, NoRollReadWarnsTwoSecondsLater)
{
    // An empty reply list leaves every write unanswered, so no roll is ever read.
    device->setResponder([](const QByteArray &) { return QList<QByteArray>(); });
    connect("2", true);
    open();
    ASSERT_TRUE(sim::runUntil([&] { return !alerts.isEmpty(); }, 8000));
    // One alert, with an empty title and the translated message, raised no sooner than 2000 ms
    // after open(); the later wait shows it is not raised twice.
    ASSERT_EQ(alerts.size(), 1);
    EXPECT_EQ(alerts[0], "|" + DzLanguage::stringForKey("机器识别耗材异常，可到模板进行选择适合耗材"));
    EXPECT_GE(alertAt[0], 2000);
    EXPECT_EQ(page->editLabel()->consumableInfo(), nullptr);
    waitPastWarning();
    EXPECT_EQ(alerts.size(), 1);
}

TEST_F(RollCheck, OnlyAConnectedSmallLabelPrinterIsAsked)
{
    struct Case {
        const char *what;
        const char *type;
        bool connected;
        bool printer;
    };
    // In the no printer case, type and connected go unused because no Product is set.
    const Case cases[] = {{"no printer", "2", true, false}, {"desktop printer", "1", true, true},
                          {"not connected", "2", false, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        MenuHelper::shared().setConnectDevice(nullptr);
        if (c.printer)
            connect(c.type, c.connected);
        // Each open() replaces the last page. alerts also accumulate, so an empty list at every
        // step means no case warned.
        open();
        waitPastWarning();
        EXPECT_EQ(queries(), 0);
        EXPECT_TRUE(alerts.isEmpty());
    }
}
