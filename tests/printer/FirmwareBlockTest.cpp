// Firmware blocks over USB to the simulated desktop printer: block answers,
// retries of failed writes, the update status poll and the restart.
#include "UsbTestFixture.h"

#include "printer/CMDTools.h"
#include "support/sim/SimBleCentral.h"

#include <QCoreApplication>

namespace {

class FirmwareBlockTest : public UsbTest {
protected:
    void SetUp() override
    {
        UsbTest::SetUp();
        record = openPrinter();
        ASSERT_NE(record, nullptr);
        printer = connectPrinter(record);
        device->setEmptyReadWaitMs(20);
        MenuHelper::shared().setIsUpdateing(true);
        CMDTools::FirmwareTimings &t = CMDTools::firmwareTimings();
        t.pollMs = 20;
        t.blockAnswerTimeoutMs = 400;
        t.statusPollMs = 40;
        t.statusPollLimit = 5;
        t.restartDelayMs = 30;
    }
    void TearDown() override
    {
        CMDTools::endFirmwareTransfer();
        CMDTools::firmwareTimings() = {};
        MenuHelper::shared().setIsUpdateing(false);
        UsbTest::TearDown();
    }

    // The printer answers each block with these chunks (one read each).
    void answerBlocksWith(QList<QByteArray> chunks)
    {
        device->setResponder([chunks](const QByteArray &written) {
            return written.startsWith("BLOCK") ? chunks : QList<QByteArray>();
        });
    }

    // Sends a block and waits for its answer, then for its poll to end (a
    // rejected block's poll reads on until the block's time-out), so that a
    // second answer would be in. pollingAtAnswer: whether the poll went on
    // when the answer came.
    QList<bool> sendBlock(bool *pollingAtAnswer = nullptr)
    {
        QList<bool> answers;
        bool polling = false;
        CMDTools::sendBinFileByDeviceObject(record, QByteArray("BLOCK") + QByteArray(100, 'x'),
                                            [&answers, &polling](bool ok) {
                                                answers.append(ok);
                                                polling = CMDTools::isPolling();
                                            });
        EXPECT_TRUE(sim::runUntil([&] { return !answers.isEmpty(); }, 5000));
        EXPECT_TRUE(sim::runUntil([] { return !CMDTools::isPolling(); }, 5000));
        drainWorker();
        EXPECT_TRUE(sim::runQueued());
        if (pollingAtAnswer)
            *pollingAtAnswer = polling;
        return answers;
    }

    std::shared_ptr<DeviceObject> record;
    std::shared_ptr<Product> printer;
};

} // namespace

TEST_F(FirmwareBlockTest, BlockAnswers)
{
    struct Case {
        const char *what;
        bool isBT;
        QList<QByteArray> chunks;
        QList<bool> expected;
        bool pollGoesOn;
    };
    const Case cases[] = {
        {"accepted", false, {QByteArray("\x03", 1)}, {true}, false},
        {"rejected", false, {QByteArray("\x05", 1)}, {false}, true},
        {"status then line end", true, {QByteArray("\x03", 1), QByteArray("\r\n")}, {true}, false},
        {"status and line end", true, {QByteArray("ok\x03\r\n", 5)}, {true}, false},
        {"line end alone", true, {QByteArray("\r\n")}, {true}, false},
        {"rejected with 09", true, {QByteArray("\x09\r\n", 3)}, {false}, true},
        {"silence", false, {}, {false}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        printer->setIsBT(c.isBT);
        answerBlocksWith(c.chunks);
        bool pollingAtAnswer = false;
        const QList<bool> answers = sendBlock(&pollingAtAnswer);
        EXPECT_EQ(answers, c.expected);
        EXPECT_EQ(pollingAtAnswer, c.pollGoesOn);
        CMDTools::endFirmwareTransfer();
        drainWorker();
        EXPECT_TRUE(sim::runQueued()); // late reads land and drop out
    }
}

TEST_F(FirmwareBlockTest, FailedWritesAreRetriedTwice)
{
    // A block of two packets: a failed attempt ends at its first packet.
    answerBlocksWith({QByteArray("\x03", 1)});
    device->failNextWrites(2);
    EXPECT_EQ(sendBlock(), QList<bool>{true});
    EXPECT_EQ(device->writeCount(), 2 + 2);

    // Three in a row are one NO, told to the block written with them.
    CMDTools::endFirmwareTransfer();
    device->clearTransfers();
    device->failNextWrites(3);
    EXPECT_EQ(sendBlock(), QList<bool>{false});
    EXPECT_EQ(device->writeCount(), 3);
    EXPECT_FALSE(CMDTools::isPolling());
}

TEST_F(FirmwareBlockTest, StatusPollReportsSuccessAndRestarts)
{
    device->setResponder([](const QByteArray &written) -> QList<QByteArray> {
        if (written == QByteArray(1, '\x07'))
            return {QByteArray("S")};
        return {};
    });
    QStringList texts;
    CMDTools::checkUpdateStatusByDeviceObject(record, [&](const QString &t) { texts.append(t); });
    drainWorker(); // the status query has had its answer
    // The printer reports the end of the update a little later.
    device->queueReply(QByteArray("\x09", 1));
    ASSERT_TRUE(sim::runUntil([&] { return texts.size() >= 2; }, 3000));
    EXPECT_EQ(texts.value(0), QCoreApplication::translate("Localizable", "烧录成功"));
    EXPECT_EQ(texts.value(1), QCoreApplication::translate("Localizable", "打印机重启中..."));
    EXPECT_EQ(device->writes().last(), QByteArray(1, '\x10'));
}

TEST_F(FirmwareBlockTest, StatusPollIsBoundedAndOtherAnswersReportNothing)
{
    device->setResponder([](const QByteArray &written) -> QList<QByteArray> {
        if (written == QByteArray(1, '\x07'))
            return {QByteArray("X")};
        return {};
    });
    QStringList texts;
    CMDTools::checkUpdateStatusByDeviceObject(record, [&](const QString &t) { texts.append(t); });
    drainWorker(); // the status query has had its answer
    ASSERT_TRUE(sim::runQueued());
    EXPECT_TRUE(texts.isEmpty());

    device->setResponder([](const QByteArray &written) -> QList<QByteArray> {
        if (written == QByteArray(1, '\x07'))
            return {QByteArray("\x08", 1)};
        return {};
    });
    CMDTools::checkUpdateStatusByDeviceObject(record, [&](const QString &t) { texts.append(t); });
    // The printer never says it finished: the poll gives up with a failure.
    ASSERT_TRUE(sim::runUntil([&] { return !texts.isEmpty(); }, 5000));
    EXPECT_EQ(texts.last(), QCoreApplication::translate("Localizable", "烧录失败"));
    EXPECT_FALSE(device->writes().contains(QByteArray(1, '\x10')));
}
