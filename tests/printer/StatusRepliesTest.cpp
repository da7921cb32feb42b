/*
 * Exercises the USB command and reply layer against a fake device. IOTools sends a command and
 * reads until the reply ends a line, joining split or empty reads; every write, read or
 * empty-reply failure gives the fail record, and the restore command is refused on each path. The
 * ReceiveDataInfo tests then show how a reply is turned into its answer: a reply holding "SSS"
 * marks the connected printer, status-word replies are swapped for the device's next reply after a
 * delay, and a pending restore takes the next reply, split into resolveAnswer and applyAnswer for
 * tests without a device.
 */
#include "UsbTestFixture.h"

#include "printer/CMDInfo.h"
#include "printer/ReceiveDataInfo.h"
#include "printer/ReturnedUIntInfo.h"
#include "printer/usb/IOTools.h"

#include <QElapsedTimer>
#include <QThread>

namespace {

// The communication test command most cases send; with no setup the fake device answers it with
// "SSSCOMMTEST:OK\r\n", as the first test shows.
const CMDInfo kCommTest = CMDInfo::textCommand(QStringLiteral("SSSCOMMTEST"));

// Turns the callback-style query into a return value; the callback must have run exactly once
// before the call returns, so the query is synchronous and capturing by reference is sound.
ReceiveDataInfo query(const std::shared_ptr<DeviceObject> &record, const CMDInfo &cmd = kCommTest)
{
    ReceiveDataInfo got;
    int calls = 0;
    IOTools::queryInfoWithDeviceObject(record, cmd, [&](ReceiveDataInfo r) {
        got = std::move(r);
        ++calls;
    });
    EXPECT_EQ(calls, 1);
    return got;
}

} // namespace

// A reply that already ends in CR LF costs exactly one read, and the command goes out with CR LF
// appended.
TEST_F(UsbTest, QueryWithWholeReplyReadsOnce)
{
    auto record = openPrinter();
    ASSERT_TRUE(record);
    const ReceiveDataInfo reply = query(record);
    EXPECT_EQ(reply.innerState(), ReceiveDataInfo::kDataState);
    EXPECT_EQ(reply.data(), QByteArray("SSSCOMMTEST:OK\r\n"));
    EXPECT_EQ(device->readCount(), 1);
    EXPECT_EQ(device->writes(), QList<QByteArray>{"SSSCOMMTEST\r\n"});
}

// None of the first chunks holds a full line end, so one more read is made and the two chunks are
// concatenated into a data record.
TEST_F(UsbTest, QueryJoinsAReplyWhoseLineEndComesInASecondRead)
{
    struct Case {
        QByteArray first;
        QByteArray second;
    };
    const Case cases[] = {
        {"SSSCOMMTEST:", "OK\r\n"},
        {"SSSCOMMTEST:OK\r", "\n"},
        {"S", "SSCOMMTEST:OK\r\n"}, // one byte cannot end a line
    };
    for (const Case &c : cases) {
        // Clearing the backend gives each case a fresh device, so the read count starts again from
        // zero.
        usb.backend().clear();
        auto record = openPrinter();
        ASSERT_TRUE(record);
        // The responder answers any write with both chunks, handed out by successive reads.
        device->setResponder([c](const QByteArray &) { return QList<QByteArray>{c.first, c.second}; });
        const ReceiveDataInfo reply = query(record);
        EXPECT_EQ(reply.innerState(), 1) << c.first.constData();
        EXPECT_EQ(reply.data(), c.first + c.second) << c.first.constData();
        EXPECT_EQ(device->readCount(), 2) << c.first.constData();
    }
}

// An empty first read is not taken as the answer; the second read alone becomes the data.
TEST_F(UsbTest, QueryWithAnEmptyFirstReadTakesTheSecondRead)
{
    auto record = openPrinter();
    ASSERT_TRUE(record);
    device->setResponder([](const QByteArray &) { return QList<QByteArray>{QByteArray(), "OK\r\n"}; });
    const ReceiveDataInfo reply = query(record);
    EXPECT_EQ(reply.data(), QByteArray("OK\r\n"));
    EXPECT_EQ(device->readCount(), 2);
}

// Every case ends in the fail record with no bytes from data() or getData(): a failed write, a
// failed first read, no reply at all, and an unfinished "SSSCOMM" with no second chunk for the
// follow-up read.
TEST_F(UsbTest, QueryFailuresGiveTheFailureRecord)
{
    struct Case {
        const char *name;
        std::function<void(FakeUsbDevice &)> arrange;
    };
    const Case cases[] = {
        {"write fails", [](FakeUsbDevice &d) { d.failNextWrites(1); }},
        {"first read fails", [](FakeUsbDevice &d) { d.failNextReads(1); }},
        {"no answer", [](FakeUsbDevice &d) { d.setReply("SSSCOMMTEST", {}); }},
        {"second read fails",
         [](FakeUsbDevice &d) {
             d.setResponder([](const QByteArray &) { return QList<QByteArray>{"SSSCOMM"}; });
         }},
    };
    for (const Case &c : cases) {
        usb.backend().clear();
        auto record = openPrinter();
        ASSERT_TRUE(record);
        c.arrange(*device);
        ReceiveDataInfo reply = query(record);
        EXPECT_EQ(reply.innerState(), ReceiveDataInfo::kFailState) << c.name;
        EXPECT_TRUE(reply.data().isEmpty()) << c.name;
        EXPECT_TRUE(reply.getData().isEmpty()) << c.name;
    }
    // A null record also yields the fail record.
    EXPECT_EQ(query(nullptr).innerState(), ReceiveDataInfo::kFailState);
}

// readCmdWithDeviceObject reports through its out-parameter: 1 with the fail record when nothing
// is queued, 0 once a reply is waiting.
TEST_F(UsbTest, DefaultQueryAndReadReportTheirState)
{
    auto record = openPrinter();
    ASSERT_TRUE(record);
    const ReceiveDataInfo reply = IOTools::defaultQueryInfoWithDeviceObject(record, kCommTest);
    EXPECT_EQ(reply.data(), QByteArray("SSSCOMMTEST:OK\r\n"));
    int state = -1;
    const ReceiveDataInfo none = IOTools::readCmdWithDeviceObject(record, &state);
    EXPECT_EQ(state, 1);
    EXPECT_EQ(none.innerState(), ReceiveDataInfo::kFailState);
    device->queueReply("x");
    IOTools::readCmdWithDeviceObject(record, &state);
    EXPECT_EQ(state, 0);
}

// The restore command is refused on every send and query path, also when hidden as the second line
// of a multi-line command; a write count of 0 shows nothing reached the device.
TEST_F(UsbTest, CommandLayerNeverSendsTheFactoryRestore)
{
    auto record = openPrinter();
    ASSERT_TRUE(record);
    const CMDInfo restore = CMDInfo::textCommand(QStringLiteral("SSSRESTORE"));
    EXPECT_EQ(IOTools::r_sendCMDWithDeviceObject(record, restore), kIOReturnNotPermitted);
    EXPECT_EQ(IOTools::sendCMDLongDataSupportWithDeviceObject(record, restore), kIOReturnNotPermitted);
    EXPECT_EQ(query(record, restore).innerState(), ReceiveDataInfo::kFailState);
    EXPECT_EQ(IOTools::defaultQueryInfoWithDeviceObject(record, restore).innerState(),
              ReceiveDataInfo::kFailState);
    const CMDInfo smuggled = CMDInfo::getInfoByCMD(QByteArray("SSSGETSN\r\nSSSRESTORE\r\n"));
    EXPECT_EQ(IOTools::r_sendCMDWithDeviceObject(record, smuggled), kIOReturnNotPermitted);
    std::optional<ReceiveDataInfo> async;
    IOTools::queryInfoAsync(record, restore, [&](ReceiveDataInfo r) { async = r; });
    // qWaitFor runs the event loop, which lets the posted callback be delivered; the wait gives up
    // after 5000 ms.
    ASSERT_TRUE(QTest::qWaitFor([&] { return async.has_value(); }, 5000));
    EXPECT_EQ(async->innerState(), ReceiveDataInfo::kFailState);
    EXPECT_EQ(device->writeCount(), 0);
}

// The transfer runs on a thread other than the test's, yet the callback arrives on the
// application's main thread.
TEST_F(UsbTest, AsynchronousQueryAnswersOnTheMainThread)
{
    auto record = openPrinter();
    ASSERT_TRUE(record);
    std::optional<ReceiveDataInfo> reply;
    bool onMain = false;
    IOTools::queryInfoAsync(record, kCommTest, [&](ReceiveDataInfo r) {
        reply = r;
        onMain = QThread::currentThread() == qApp->thread();
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return reply.has_value(); }, 5000));
    EXPECT_TRUE(onMain);
    EXPECT_EQ(reply->data(), QByteArray("SSSCOMMTEST:OK\r\n"));
    EXPECT_NE(device->transfers().front().thread, std::this_thread::get_id());
}

// Building a record from a reply holding "SSS" marks the connected printer as BT without reading
// from the device; a plain reply leaves a freshly connected product unmarked.
TEST_F(UsbTest, ReplyHoldingSSSMarksThePrinterAndIsHandedOnUnchanged)
{
    auto record = openPrinter();
    ASSERT_TRUE(record);
    auto printer = connectPrinter(record);
    ReceiveDataInfo reply = ReceiveDataInfo::getInfoByData(QByteArray("SSSGETSN:42\r\n"));
    EXPECT_EQ(reply.getData(), QByteArray("SSSGETSN:42\r\n"));
    EXPECT_TRUE(printer->isBT());
    EXPECT_EQ(device->readCount(), 0);

    auto other = std::make_shared<Product>();
    MenuHelper::shared().setConnectDevice(other);
    ReceiveDataInfo plain = ReceiveDataInfo::getInfoByData(QByteArray("OK\r\n"));
    EXPECT_EQ(plain.getData(), QByteArray("OK\r\n"));
    EXPECT_FALSE(other->isBT());
}

// For these status-word replies getData first waits about the given delay, with 50 ms allowed for
// timer error, then returns the device's next reply while data() keeps the original bytes.
TEST_F(UsbTest, StatusWordRepliesAreReplacedByTheNextReply)
{
    struct Case {
        QByteArray reply;
        int delayMs;
    };
    const Case cases[] = {{"SSSGETCAP:CLOSE\r\n", 1000}, {"SSSGETPRINTING:DONE\r\n", 2000}};
    for (const Case &c : cases) {
        usb.backend().clear();
        auto record = openPrinter();
        ASSERT_TRUE(record);
        connectPrinter(record);
        // This queued reply is what the replacement read picks up.
        device->queueReply("SSSCOMMTEST:OK\r\n");
        ReceiveDataInfo reply = ReceiveDataInfo::getInfoByData(c.reply);
        QElapsedTimer timer;
        timer.start();
        EXPECT_EQ(reply.getData(), QByteArray("SSSCOMMTEST:OK\r\n")) << c.reply.constData();
        EXPECT_GE(timer.elapsed(), c.delayMs - 50) << c.reply.constData();
        EXPECT_EQ(reply.data(), c.reply) << "the record keeps its own bytes";
        // The answer is kept: no second wait or read.
        const int reads = device->readCount();
        EXPECT_EQ(reply.getData(), QByteArray("SSSCOMMTEST:OK\r\n"));
        EXPECT_EQ(device->readCount(), reads);
    }
}

TEST_F(UsbTest, StatusWordReplyWithoutFollowUpGivesNoBytes)
{
    const ReceiveDataInfo reply = ReceiveDataInfo::getInfoByData(QByteArray("SSSGETPAPER:YES\r\n"));
    // A default Context has no printer and no device.
    ReceiveDataInfo::Context context; // no printer, no device
    // With nothing to read from, the status-word reply resolves to no bytes but still asks for the
    // BT mark.
    const auto answer = reply.resolveAnswer(context);
    EXPECT_TRUE(answer.bytes.isEmpty());
    EXPECT_TRUE(answer.markBT);
}

// With a restore pending, both the OK and the FAIL reply are handed on unchanged and ask for the
// restore flag to be cleared, which applyAnswer does on the context's printer.
TEST_F(UsbTest, RestoreAnswerIsThePrintersOwn)
{
    ReceiveDataInfo::Context context;
    context.printer = std::make_shared<Product>();
    context.isBT = true;
    context.isRestore = true;
    for (const QByteArray reply : {QByteArray("SSSRESTORE:OK\r\n"), QByteArray("SSSRESTORE:FAIL\r\n")}) {
        const auto answer = ReceiveDataInfo::getInfoByData(reply).resolveAnswer(context);
        EXPECT_EQ(answer.bytes, reply);
        EXPECT_TRUE(answer.clearRestore);
        ReceiveDataInfo::applyAnswer(answer, context);
        EXPECT_FALSE(context.printer->isRestore());
        // Sets the flag again so the next case shows the clearing once more.
        context.printer->setIsRestore(true);
    }
}

// A pending restore on a BT printer makes getData of an unrelated reply return the device's next
// reply instead, and clears the flag.
TEST_F(UsbTest, PendingRestoreTakesTheNextReplyForAnOtherReply)
{
    auto record = openPrinter();
    ASSERT_TRUE(record);
    auto printer = connectPrinter(record);
    printer->setIsBT(true);
    printer->setIsRestore(true);
    device->queueReply("SSSRESTORE:OK\r\n");
    ReceiveDataInfo reply = ReceiveDataInfo::getInfoByData(QByteArray("SSSGETSN:1\r\n"));
    EXPECT_EQ(reply.getData(), QByteArray("SSSRESTORE:OK\r\n"));
    EXPECT_FALSE(printer->isRestore());
}

TEST(StatusRecords, ReceiveDataInfoMakers)
{
    const ReceiveDataInfo fail = ReceiveDataInfo::getInfoByFailState();
    // The fail record has state 66 and length 0.
    EXPECT_EQ(fail.innerState(), 66);
    EXPECT_EQ(fail.getLength(), 0);
    const ReceiveDataInfo data = ReceiveDataInfo::getInfoByData("abc", 3);
    EXPECT_EQ(data.innerState(), 1);
    EXPECT_EQ(data.getLength(), 3);
    // The constructor keeps the given state as is, negative values included.
    EXPECT_EQ(ReceiveDataInfo("abc", 3, qint8(-3)).innerState(), -3);

    ReceiveDataInfo header = ReceiveDataInfo::getInfoByData(QByteArray("HEADERpayload"));
    // The leading "HEADER", six bytes here, is dropped, leaving 7 bytes; a 3-byte reply, shorter
    // than that head, gives empty data and length 0.
    EXPECT_EQ(header.getReceiveData(), QByteArray("payload"));
    EXPECT_EQ(header.getReceiveDataLength(), 7);
    ReceiveDataInfo shortReply = ReceiveDataInfo::getInfoByData(QByteArray("abc"));
    EXPECT_TRUE(shortReply.getReceiveData().isEmpty());
    EXPECT_EQ(shortReply.getReceiveDataLength(), 0);

    // The full 32-bit maximum survives unchanged, and the state -1 is reported by both getState
    // and innerState.
    const ReturnedUIntInfo value = ReturnedUIntInfo::getInfoByUIntValue(0xFFFFFFFFu, qint8(-1));
    EXPECT_EQ(value.getValue(), 0xFFFFFFFFu);
    EXPECT_EQ(value.getState(), -1);
    EXPECT_EQ(value.innerState(), -1);
}
