// The label-roll reader over its three links: USB (the simulated printer on
// the fake bus), the serial link (a pty pair) and Bluetooth LE (the
// simulated radio). All three speak the one small-label protocol.
#include "BleTestFixture.h"
#include "UsbTestFixture.h"

#include "label/WdLabel.h"
#include "printer/ConsumableInfo.h"
#include "printer/FirmwareUpdateHelper.h"
#include "printer/J917btUsbTool.h"
#include "printer/SerialPortManager.h"
#include "printer/W817BTUSBTool.h"
#include "support/UiTest.h"
#include "support/sim/SimSerialPrinter.h"
#include "support/sim/SmallLabelPeer.h"

#include <QElapsedTimer>

namespace {

// Builds a roll reply: the header bytes 0x1A 0x40, then each payload value cut to one byte.
QByteArray rollReply(std::initializer_list<int> payload)
{
    QByteArray b("\x1A\x40", 2);
    for (int v : payload)
        b.append(char(v));
    return b;
}

// Records what the consumable callback gave: how many times it ran and the last record, which is
// null for none.
struct Outcome {
    int calls = 0;
    std::shared_ptr<ConsumableInfo> info;
    // The callback captures this, so the Outcome must outlive the read it is passed to.
    J917btUsbTool::ConsumableCallBack recorder()
    {
        return [this](const std::shared_ptr<ConsumableInfo> &i) {
            ++calls;
            info = i;
        };
    }
};

} // namespace

TEST(RollRecord, RepliesBecomeRecordsOrNone)
{
    // Clears the reader's static state, including the last roll, left by earlier tests.
    J917btUsbTool::reset();
    struct Case {
        const char *what;
        QByteArray reply;
        bool isBLE;
        int calls;
        bool record;
        int type, bg, content, coating, paper, width, height;
    };
    // In "a roll" the payload maps as type 3 at index 2, background 2 at 4, content 5 at 5,
    // coating 1 at 6, width 0x32 = 50 at 12 and height 0x1E = 30 at 13. A zero height reads as 10,
    // and both size bytes zero give no record. A non-0x1A notification over BLE gets no callback
    // at all, while each USB reply here gets exactly one.
    const Case cases[] = {
        {"a roll", rollReply({0, 0, 3, 0, 2, 5, 1, 0, 0, 0, 0, 0, 0x32, 0x1E}), false, 1, true, 3, 2, 5, 1, 0, 50, 30},
        {"no height", rollReply({0, 0, 3, 0, 2, 5, 1, 0, 0, 0, 0, 0, 0x32, 0}), false, 1, true, 3, 2, 5, 1, 0, 50, 10},
        {"no size", rollReply({0, 0, 3, 0, 2, 5, 1, 0, 0, 0, 0, 0, 0, 0}), false, 1, false},
        {"short", rollReply({0, 0, 3}), false, 1, false},
        {"other reply", QByteArray("\x1A\x07\x01\x02\x03", 5), false, 1, false},
        {"other notification", QByteArray("\x01\x05", 2), true, 0, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh record is set as the last roll, so the test can see that a failed parse leaves
        // it in place.
        auto previous = std::make_shared<ConsumableInfo>();
        J917btUsbTool::setLastConsumable(previous);
        Outcome out;
        J917btUsbTool::paraseConsumableInfo(c.reply, c.isBLE, out.recorder());
        EXPECT_EQ(out.calls, c.calls);
        if (!c.record) {
            EXPECT_EQ(out.info, nullptr);
            EXPECT_EQ(J917btUsbTool::lastConsumable(), previous); // kept
            continue;
        }
        ASSERT_NE(out.info, nullptr);
        EXPECT_EQ(J917btUsbTool::lastConsumable(), out.info);
        EXPECT_EQ(out.info->consumableType(), quint64(c.type));
        EXPECT_EQ(out.info->consumableBGColor(), quint64(c.bg));
        EXPECT_EQ(out.info->consumableContentColor(), quint64(c.content));
        EXPECT_EQ(out.info->coatingType(), quint64(c.coating));
        EXPECT_EQ(out.info->paperType(), quint64(c.paper));
        EXPECT_EQ(out.info->paperSizeWidth(), quint64(c.width));
        EXPECT_EQ(out.info->paperSizeHeight(), quint64(c.height));
    }
}

// ---------------------------------------------------------------- USB

class RollUsbTest : public UsbTest {
protected:
    // Timings are cut to tens of milliseconds so that retries and the guard run out within the
    // test's waits. The tool is registered with the static reader before any read.
    void SetUp() override
    {
        UsbTest::SetUp();
        J917btUsbTool::reset();
        J917btUsbTool::timings().usbGuardMs = 600;
        tool = std::make_unique<W817BTUSBTool>();
        tool->replyWaitMs = 300;
        tool->reportDelayMs = 50;
        tool->readSliceMs = 50;
        J917btUsbTool::setUsbTool(tool.get());
        device = usb.backend().addDevice(W817BTUSBTool::kVendorId, W817BTUSBTool::kProductId, 0x02100000,
                                         QStringLiteral("W817BT"));
        device->setEmptyReadWaitMs(50);
        device->setResponder(peer.usbResponder());
        auto printer = std::make_shared<Product>();
        MenuHelper::shared().setConnectDevice(printer);
    }
    // The static reader only holds a raw pointer, so it is unregistered before the tool is
    // destroyed. The static state is reset last, once nothing can still report into it.
    void TearDown() override
    {
        tool->disConnectW817BT();
        waitForTheClose();
        J917btUsbTool::setUsbTool(nullptr);
        tool.reset();
        J917btUsbTool::reset();
        UsbTest::TearDown();
    }

    // One read through the static entry point. The callback may take up to 3 s, and the result is
    // returned only once nothing queued is left.
    Outcome read()
    {
        Outcome out;
        J917btUsbTool::getUSBConsumableInfo(out.recorder());
        sim::runUntil([&] { return out.calls > 0; }, 3000);
        // Past the reply wait and the late report of every exchange so far:
        // nothing is left that could answer again.
        UiTest::waitPastTimers(std::max(tool->replyWaitMs, tool->reportDelayMs));
        EXPECT_TRUE(sim::runQueued());
        return out;
    }

    // The close is queued behind the reader's last slice.
    void waitForTheClose()
    {
        EXPECT_TRUE(sim::runUntil([&] { return !device->isOpen(); }, 5000));
    }

    // Counts writes of the three consumable-query bytes, the same bytes
    // SmallLabelQuery::command(Kind::Consumable) gives. Each one is one exchange with the printer.
    int queries() const
    {
        int n = 0;
        for (const QByteArray &w : device->writes())
            n += w == QByteArray("\x1F\x11\x3F", 3);
        return n;
    }

    sim::SmallLabelPeer peer;
    std::unique_ptr<W817BTUSBTool> tool;
};

TEST_F(RollUsbTest, AReadInsideTheGuardAnswersTheLastRollWithoutAsking)
{
    // A guard no machine outlasts, ended below by its own expiry: the reads
    // fall inside it however slow the exchanges are.
    J917btUsbTool::timings().usbGuardMs = 600000;
    const Outcome first = read();
    ASSERT_EQ(first.calls, 1);
    ASSERT_NE(first.info, nullptr);
    // 40 is the simulated peer's default roll width.
    EXPECT_EQ(first.info->paperSizeWidth(), 40u);
    EXPECT_EQ(queries(), 1);

    ASSERT_TRUE(J917btUsbTool::usbGuard().isArmed()); // inside the guard
    const Outcome second = read();
    // The very same record object comes back, not a new parse.
    EXPECT_EQ(second.info, first.info);
    EXPECT_EQ(queries(), 1); // no USB exchange
    EXPECT_TRUE(J917btUsbTool::usbGuard().isArmed()); // armed again by the read

    // Once the guard expired, a new exchange.
    J917btUsbTool::usbGuard().timerFired();
    EXPECT_FALSE(J917btUsbTool::isUsbBusy());
    const Outcome third = read();
    EXPECT_EQ(third.calls, 1);
    EXPECT_EQ(queries(), 2);
}

TEST_F(RollUsbTest, WhileTheLabelPrintsNothingIsSent)
{
    WdLabel label;
    // A printing label set as the one being edited makes the read answer once with none and write
    // nothing.
    label.setIsPrinting(true);
    MenuHelper::shared().setEditLabel(&label);
    const Outcome out = read();
    MenuHelper::shared().setEditLabel(nullptr);
    EXPECT_EQ(out.calls, 1);
    EXPECT_EQ(out.info, nullptr);
    EXPECT_EQ(device->writeCount(), 0);
}

TEST_F(RollUsbTest, FailedAttemptsAreRetriedFiveTimesThenOneNone)
{
    struct Case {
        int silentAttempts;
        bool record;
        int attempts;
    };
    // Five silent attempts use up every try and give one none. With three silent, the fourth
    // attempt gets the roll, so four queries go out.
    for (const Case c : {Case{5, false, 5}, Case{3, true, 4}}) {
        SCOPED_TRACE(c.silentAttempts);
        J917btUsbTool::reset();
        device->clearTransfers();
        int asked = 0;
        // asked counts every write, and only writes past the silent count reach the simulated
        // peer.
        device->setResponder([&](const QByteArray &written) {
            ++asked;
            return asked <= c.silentAttempts ? QList<QByteArray>() : peer.usbResponder()(written);
        });
        const Outcome out = read();
        EXPECT_EQ(out.calls, 1);
        EXPECT_EQ(out.info != nullptr, c.record);
        EXPECT_EQ(queries(), c.attempts);
        // Closing between cases lets the next case connect from scratch.
        tool->disConnectW817BT();
        waitForTheClose();
    }
}

TEST_F(RollUsbTest, NoDeviceAttachedStillAnswersOnce)
{
    usb.backend().removeDevice(0x02100000);
    const Outcome out = read();
    // Even with nothing to open, the callback runs exactly once, with none.
    EXPECT_EQ(out.calls, 1);
    EXPECT_EQ(out.info, nullptr);
}

// ---------------------------------------------------------------- serial

class RollSerialTest : public ::testing::Test {
protected:
    // The manager lists only the pty's slave side, so the link opens the simulated printer. A 300
    // ms reply time keeps the silent cases short.
    void SetUp() override
    {
        ASSERT_TRUE(printer.isValid()) << "no pseudo-terminal pair";
        J917btUsbTool::reset();
        manager.setPortLister([this] { return QStringList{printer.slavePath()}; });
        link = std::make_unique<FirmwareUpdateHelper>(&manager);
        J917btUsbTool::setSerialLink(link.get());
        J917btUsbTool::timings().serialReplyMs = 300;
    }
    void TearDown() override
    {
        J917btUsbTool::setSerialLink(nullptr);
        // Puts every timing back to its default for later tests.
        J917btUsbTool::timings() = {};
        J917btUsbTool::reset();
    }


    sim::SimSerialPrinter printer;
    SerialPortManager manager;
    std::unique_ptr<FirmwareUpdateHelper> link;
};

TEST_F(RollSerialTest, ReadsTheRollAndClosesThePort)
{
    printer.peer.replyPieces = 4; // a reply in pieces is still one roll
    Outcome out;
    J917btUsbTool::getJ917BTUSBConsumableInfo(out.recorder());
    ASSERT_TRUE(sim::runUntil([&] { return out.calls > 0; }));
    // No link timer may still be pending after the read, and by then the port must be closed.
    EXPECT_TRUE(sim::runUntilTimersDone(*link));
    EXPECT_EQ(out.calls, 1);
    ASSERT_NE(out.info, nullptr);
    EXPECT_EQ(out.info->paperSizeHeight(), 30u);
    EXPECT_FALSE(link->isOpen());
}

TEST_F(RollSerialTest, SilenceOrAWrongReplyGiveOneNoneAndABlankRoll)
{
    for (int variant = 0; variant < 2; ++variant) {
        SCOPED_TRACE(variant);
        printer.peer.silent = variant == 0;
        // Variant 0 is silent. Variant 1 answers with all fourteen payload bytes zero, which has
        // no size and so gives no record.
        printer.peer.consumablePayload = variant == 1 ? QByteArray(14, '\0') : QByteArray(14, '\1');
        Outcome out;
        J917btUsbTool::getJ917BTUSBConsumableInfo(out.recorder());
        ASSERT_TRUE(sim::runUntil([&] { return out.calls > 0; }));
        EXPECT_TRUE(sim::runUntilTimersDone(*link)); // past the reply time
        EXPECT_EQ(out.calls, 1);
        EXPECT_EQ(out.info, nullptr);
        // Either way, a blank roll with width 0 is stored as the last one.
        ASSERT_NE(J917btUsbTool::lastConsumable(), nullptr);
        EXPECT_EQ(J917btUsbTool::lastConsumable()->paperSizeWidth(), 0u);
    }
}

// ---------------------------------------------------------------- Bluetooth LE

TEST_F(BleLinkTest, RollReadOverBluetooth)
{
    J917btUsbTool::reset();
    // The reader sends over the fixture's BLE link. It is detached again at the end so that later
    // tests start without it.
    J917btUsbTool::setBleLink(link.get());
    sim::SimBlePrinter &printer = addPrinter(Personality::SmallLabel, QStringLiteral("SL-1"));
    ASSERT_TRUE(connectAndUnlock(printer));
    printer.splitReplies = false;
    // Payload index 12 holds the width, so the record must read 25.
    printer.consumablePayload[12] = 25;
    Outcome out;
    J917btUsbTool::getConsumableInfo(true, out.recorder());
    ASSERT_TRUE(sim::runUntil([&] { return out.calls > 0; }));
    ASSERT_NE(out.info, nullptr);
    EXPECT_EQ(out.info->paperSizeWidth(), 25u);
    // The last command the printer got is the consumable query.
    EXPECT_EQ(printer.binaryCommands().last(), QByteArray("\x1F\x11\x3F", 3));
    J917btUsbTool::setBleLink(nullptr);
    J917btUsbTool::reset();
}
