/*
 * Checks the printer command layer against a simulated USB printer: first the pure builders
 * (command framing, the settings line, the restore verdict), then each device-object call. For
 * those calls the fixture's device records every write and answers with replies scripted through
 * setReply and queueReply, or with injected read and write failures. Asynchronous results come
 * back through callbacks that fill std::optional locals, and waitFor turns the event loop until
 * they are filled. Each fixture test opens its own record first, and tests with several cases
 * clear the backend and reopen so that scripted replies and failure counts cannot leak between
 * cases.
 */
#include "UsbTestFixture.h"

#include "printer/CMDInfo.h"
#include "printer/CMDTools.h"

#include <QElapsedTimer>

namespace {

// Turns the event loop until the callback has filled value or 10 s have passed, then returns it
// either way. An empty optional on time-out makes the following EXPECT_EQ fail instead of hanging
// the test. value is taken by reference because the callbacks under test assign it later.
template <typename T>
std::optional<T> waitFor(std::optional<T> &value)
{
    QTest::qWaitFor([&] { return value.has_value(); }, 10000);
    return value;
}

// Fifteen settings fields, one for each position of the SSSCW line; the tests below copy this list
// and change single positions.
const QStringList kDefaults = {"0", "4", "11", "0", "0", "0", "1", "0", "0", "0", "0", "784", "1184", "40", "0"};

} // namespace

TEST(CommandBytes, TextCommandsEndWithCrLfAndNoZero)
{
    // Each expected length is the command text plus the two bytes of CR LF: the paper-shortage
    // command, written below as SSSPAPERSHORTAGE, is 16 characters, so its length is 18.
    const std::pair<const char *, int> cases[] = {
        {CMDTools::kCommTest, 13}, {CMDTools::kGetSensor, 14}, {CMDTools::kPaperShortage, 18},
        {CMDTools::kGetSN, 10},    {CMDTools::kLearn, 10},     {CMDTools::kUpdate, 11},
        {CMDTools::kAutoCheck, 14}, {CMDTools::kSelfTest, 13}, {CMDTools::kRestore, 12},
    };
    for (const auto &[text, length] : cases) {
        const CMDInfo cmd = CMDInfo::textCommand(QLatin1String(text));
        EXPECT_EQ(cmd.getLength(), length) << text;
        EXPECT_EQ(cmd.data(), QByteArray(text) + "\r\n");
    }
    // Raw byte commands get no line end: one byte stays length 1, and a zero length gives an empty
    // command.
    const char raw[] = {0x07};
    EXPECT_EQ(CMDInfo::getInfoByCMD(raw, 1).getLength(), 1);
    EXPECT_EQ(CMDInfo::getInfoByCMD(raw, 0).getLength(), 0);
}

TEST(CommandBytes, SettingsCommandText)
{
    QStringList gap = kDefaults;
    gap[13] = "40";
    gap[14] = "3";
    // With position 0 at "0", positions 13 and 14 pass through as given, here 40 and 3.
    EXPECT_EQ(CMDTools::settingsCommandText(gap), "SSSCW 0,4,11,0,0,0,1,0,0,0,0,784,1184,40,3");

    QStringList blackMark = gap;
    blackMark[0] = "2";
    // With position 0 at "2", the last two fields go out as 0,0 whatever the list holds, yet the
    // function works on its own copy, so the caller's 40 survives.
    EXPECT_EQ(CMDTools::settingsCommandText(blackMark), "SSSCW 2,4,11,0,0,0,1,0,0,0,0,784,1184,0,0");
    EXPECT_EQ(blackMark[13], "40") << "the caller's list is not changed";

    // Values that are no plain decimal numbers never reach the printer.
    QStringList hostile = kDefaults;
    // Each of these fields is rejected (a line break carrying a second command, a comma, a sign, a
    // six-digit value), and each comes out as the value kDefaults holds at that position, so the
    // line still has exactly 15 numbers.
    hostile[2] = "15\r\nSSSUPDATE";
    hostile[11] = "1,2";
    hostile[12] = "-5";
    hostile[1] = "123456";
    EXPECT_EQ(CMDTools::settingsCommandText(hostile), "SSSCW 0,4,11,0,0,0,1,0,0,0,0,784,1184,40,0");

    // A list of 14 or 16 fields gives an empty string rather than a shortened or lengthened line.
    EXPECT_EQ(CMDTools::settingsCommandText(kDefaults.mid(0, 14)), QString());
    EXPECT_EQ(CMDTools::settingsCommandText(kDefaults + QStringList{"9"}), QString());
}

TEST(CommandBytes, RestoreVerdict)
{
    // The cases pin the verdict down: OK directly after the colon, or a reply that starts with OK,
    // counts even without a line end, while FAIL, NOK, an empty reply and an OK that comes only
    // after CR LF do not.
    const std::pair<QByteArray, bool> cases[] = {
        {"SSSRESTORE:OK\r\n", true},   {"SSSRESTORE:OK!", true},  {"SSSRESTORE:FAIL\r\n", false},
        {"SSSRESTORE:NOK\r\n", false}, {"OK\r\n", true},          {"", false},
        {"SSSRESTORE:\r\nOK", false},
    };
    for (const auto &[reply, ok] : cases)
        EXPECT_EQ(CMDTools::restoreSucceeded(reply), ok) << reply.constData();
}

// These calls are checked only by what they write; drainWorker lets the queued writes finish
// before writes() is read, and the list shows they go out in call order.
TEST_F(UsbTest, WriteOnlyCommandsGoOutAsTheirBytes)
{
    auto record = openPrinter();
    ASSERT_TRUE(record);
    EXPECT_TRUE(CMDTools::paperShortAgeByDeviceObject(record));
    CMDTools::printSelfCheckingByDeviceObject(record);
    CMDTools::labelAutoLearnByDeviceObject(record);
    drainWorker();
    EXPECT_EQ(device->writes(),
              (QList<QByteArray>{"SSSPAPERSHORTAGE\r\n", "SSSSELFTEST\r\n", "SSSLEARN\r\n"}));
}

TEST_F(UsbTest, SettingsGoOutAndFailuresReportNo)
{
    auto record = openPrinter();
    ASSERT_TRUE(record);
    QStringList blackMark = kDefaults;
    blackMark[0] = "2";
    EXPECT_TRUE(CMDTools::LABELSetPrintSettingByDeviceObject(record, blackMark));
    EXPECT_EQ(device->lastSettingsLine(), QByteArray("SSSCW 2,4,11,0,0,0,1,0,0,0,0,784,1184,0,0"));
    EXPECT_EQ(device->writes().last(), QByteArray("SSSCW 2,4,11,0,0,0,1,0,0,0,0,784,1184,0,0\r\n"));
    // A two-field list reports false, since settingsCommandText gives no line for it.
    EXPECT_FALSE(CMDTools::LABELSetPrintSettingByDeviceObject(record, {"1", "2"}));

    // Only the settings write is made to fail, yet the next paper-shortage call on the same record
    // also reports false.
    device->failNextWrites(1);
    EXPECT_FALSE(CMDTools::LABELSetPrintSettingByDeviceObject(record, kDefaults));
    EXPECT_FALSE(CMDTools::paperShortAgeByDeviceObject(record)) << "latched after the failed write";
}

TEST_F(UsbTest, UpdateStartWaitsASecondThenSends)
{
    auto record = openPrinter();
    ASSERT_TRUE(record);
    QElapsedTimer timer;
    timer.start();
    // The call returns only after its delay, so the timer measures that delay directly; 950 ms
    // rather than 1000 leaves room for timer coarseness.
    EXPECT_TRUE(CMDTools::startSenBinCMDByDeviceObject(record));
    EXPECT_GE(timer.elapsed(), 950);
    EXPECT_EQ(device->writes(), QList<QByteArray>{"SSSUPDATE\r\n"});
}

TEST_F(UsbTest, ConnectionTestAndCalibrationLookForOk)
{
    struct Case {
        const char *name;
        QByteArray reply;
        bool failRead;
        bool expected;
    };
    const Case cases[] = {
        {"ok", "SSSCOMMTEST:OK\r\n", false, true},
        {"bare ok", "OK\r\n", false, true},
        {"other", "SSSCOMMTEST:ERR\r\n", false, false},
        {"silent", "", false, false},
        {"failed read", "SSSCOMMTEST:OK\r\n", true, false},
    };
    for (const Case &c : cases) {
        // A cleared backend and a new record for each case, so replies and pending read failures
        // from the previous case cannot carry over.
        usb.backend().clear();
        auto record = openPrinter();
        ASSERT_TRUE(record);
        device->setReply("SSSCOMMTEST", c.reply);
        device->setReply("SSSAUTOCHECK", c.reply);
        // Two reads fail, one for each of the two queries sent below, so both see a failed read
        // even though the reply says OK.
        if (c.failRead)
            device->failNextReads(2);
        std::optional<bool> connection;
        std::optional<bool> calibration;
        // Both verdicts arrive only through the callbacks, so they are collected with waitFor
        // rather than read right after the calls.
        CMDTools::checkConnectionByDeviceObject(record, [&](bool ok) { connection = ok; });
        CMDTools::autoCalibrationSensorByDeviceObject(record, [&](bool ok) { calibration = ok; });
        EXPECT_EQ(waitFor(connection), c.expected) << c.name;
        EXPECT_EQ(waitFor(calibration), c.expected) << c.name;
    }
}

TEST_F(UsbTest, RestoreNeedsTheUsersConfirmation)
{
    auto record = openPrinter();
    ASSERT_TRUE(record);
    auto printer = connectPrinter(record);
    std::optional<bool> result;
    // With confirmation false the callback gets false, the product's restore flag is never set
    // and, once the worker is drained, nothing has been written.
    CMDTools::restoreByDeviceObject(record, false, [&](bool ok) { result = ok; });
    EXPECT_EQ(waitFor(result), false);
    EXPECT_FALSE(printer->isRestore());
    drainWorker();
    EXPECT_EQ(device->writeCount(), 0);
}

TEST_F(UsbTest, ConfirmedRestoreReportsWhatThePrinterAnswered)
{
    const std::pair<QByteArray, bool> cases[] = {{"SSSRESTORE:OK\r\n", true}, {"SSSRESTORE:FAIL\r\n", false}};
    for (const auto &[reply, expected] : cases) {
        usb.backend().clear();
        auto record = openPrinter();
        ASSERT_TRUE(record);
        auto printer = connectPrinter(record);
        device->setReply("SSSRESTORE", reply);
        std::optional<bool> result;
        CMDTools::restoreByDeviceObject(record, true, [&](bool ok) { result = ok; });
        EXPECT_TRUE(printer->isRestore()) << "set before the command goes out";
        EXPECT_EQ(waitFor(result), expected) << reply.constData();
        EXPECT_EQ(device->writes(), QList<QByteArray>{"SSSRESTORE\r\n"});
        // After the reply, whatever it said, the restore flag is cleared and isBT reads true.
        EXPECT_FALSE(printer->isRestore());
        EXPECT_TRUE(printer->isBT());
    }
}

TEST_F(UsbTest, FailedRestoreDoesNotLeaveTheRestorePending)
{
    auto record = openPrinter();
    ASSERT_TRUE(record);
    auto printer = connectPrinter(record);
    // The one failed write is the restore command itself, so the call reports false and must clear
    // the restore flag it had already set.
    device->failNextWrites(1);
    std::optional<bool> result;
    CMDTools::restoreByDeviceObject(record, true, [&](bool ok) { result = ok; });
    EXPECT_EQ(waitFor(result), false);
    EXPECT_FALSE(printer->isRestore());
}

TEST_F(UsbTest, SensorQueryHandsOnTextOnlyAfterASuccessfulRead)
{
    auto record = openPrinter();
    ASSERT_TRUE(record);
    std::optional<QString> text;
    CMDTools::querySensorInfoByDeviceObject(record, [&](QString t) { text = t; });
    EXPECT_EQ(waitFor(text), QStringLiteral("SSSGETSENSOR:120,80\r\n"));

    // After a failed read this text callback is never called at all, unlike getPrinterInfo, which
    // hands back an empty string.
    device->failNextReads(1);
    bool called = false;
    CMDTools::querySensorInfoByDeviceObject(record, [&](QString) { called = true; });
    drainWorker();
    // The read failed on the worker; anything it handed back is posted by now.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    EXPECT_FALSE(called);
}

TEST_F(UsbTest, SensorFollowUpCollectsChunksUntilTheLineEnd)
{
    auto record = openPrinter();
    ASSERT_TRUE(record);
    // The reply arrives in two reads; the follow-up query keeps reading and appending chunks until
    // CR LF, then reports state 1 with the joined bytes. It sends nothing, as writeCount 0 shows.
    device->queueReply("SSSGETSENSOR:1");
    device->queueReply("20,80\r\n");
    std::optional<ReceiveDataInfo> reply;
    CMDTools::queryOneMoreTimeSensorInfoByDeviceObject(record, [&](ReceiveDataInfo r) { reply = r; });
    ASSERT_TRUE(waitFor(reply));
    EXPECT_EQ(reply->innerState(), 1);
    EXPECT_EQ(reply->data(), QByteArray("SSSGETSENSOR:120,80\r\n"));
    EXPECT_EQ(device->writeCount(), 0);

    std::optional<ReceiveDataInfo> none;
    // Nothing is queued this time, so the read gives up, and the callback still runs, with
    // kFailState.
    CMDTools::queryOneMoreTimeSensorInfoByDeviceObject(record, [&](ReceiveDataInfo r) { none = r; });
    ASSERT_TRUE(waitFor(none));
    EXPECT_EQ(none->innerState(), ReceiveDataInfo::kFailState);
}

TEST_F(UsbTest, PrinterInfoQuery)
{
    auto record = openPrinter();
    ASSERT_TRUE(record);
    std::optional<QString> version;
    // The expected length is the command plus CR LF: SSSGETVERSION is 13 characters, so 15.
    CMDTools::getPrinterInfoByDeviceObject(record, QStringLiteral("SSSGETVERSION"), 15,
                                           [&](QString v) { version = v; });
    EXPECT_EQ(waitFor(version), QStringLiteral("SSSGETVERSION:1.0.3\r\n"));

    // A failed read still calls back, with an empty string.
    device->failNextReads(1);
    std::optional<QString> failed;
    CMDTools::getPrinterInfoByDeviceObject(record, QStringLiteral("SSSGETSN"), 10,
                                           [&](QString v) { failed = v; });
    ASSERT_TRUE(waitFor(failed));
    EXPECT_TRUE(failed->isEmpty());
}

TEST_F(UsbTest, PrinterInfoQueryRefusesCommandsThatChangeThePrinter)
{
    auto record = openPrinter();
    ASSERT_TRUE(record);
    // A restore command and a query carrying an embedded CR LF and a second command are both
    // refused: the callback gets a null string and nothing is written.
    for (const QString &cmd : {QStringLiteral("SSSRESTORE"), QStringLiteral("SSSGETSN\r\nSSSUPDATE")}) {
        std::optional<QString> answer;
        CMDTools::getPrinterInfoByDeviceObject(record, cmd, int(cmd.size()) + 2,
                                               [&](QString v) { answer = v; });
        EXPECT_EQ(waitFor(answer), QString()) << cmd.toStdString();
    }
    drainWorker();
    EXPECT_EQ(device->writeCount(), 0);
}

TEST_F(UsbTest, WithoutADeviceEveryCommandAnswersAtOnce)
{
    // A null DeviceObject: each asynchronous call still answers through its callback with its
    // failure value, the calls that return a result return false, and the sensor-text callback is
    // never called.
    const std::shared_ptr<DeviceObject> none;
    std::optional<bool> connection, calibration, restore;
    std::optional<QString> info;
    std::optional<ReceiveDataInfo> sensor;
    bool sensorText = false;
    CMDTools::checkConnectionByDeviceObject(none, [&](bool ok) { connection = ok; });
    CMDTools::autoCalibrationSensorByDeviceObject(none, [&](bool ok) { calibration = ok; });
    CMDTools::restoreByDeviceObject(none, true, [&](bool ok) { restore = ok; });
    CMDTools::getPrinterInfoByDeviceObject(none, "SSSGETSN", 10, [&](QString v) { info = v; });
    CMDTools::queryOneMoreTimeSensorInfoByDeviceObject(none, [&](ReceiveDataInfo r) { sensor = r; });
    CMDTools::querySensorInfoByDeviceObject(none, [&](QString) { sensorText = true; });
    CMDTools::printSelfCheckingByDeviceObject(none);
    CMDTools::labelAutoLearnByDeviceObject(none);
    CMDTools::badPointsTestByDeviceObject(none);
    CMDTools::clearData(none);
    EXPECT_FALSE(CMDTools::paperShortAgeByDeviceObject(none));
    EXPECT_FALSE(CMDTools::LABELSetPrintSettingByDeviceObject(none, kDefaults));
    EXPECT_FALSE(CMDTools::startSenBinCMDByDeviceObject(none));
    EXPECT_EQ(waitFor(connection), false);
    EXPECT_EQ(waitFor(calibration), false);
    EXPECT_EQ(waitFor(restore), false);
    EXPECT_EQ(waitFor(info), QString());
    ASSERT_TRUE(waitFor(sensor));
    EXPECT_EQ(sensor->innerState(), ReceiveDataInfo::kFailState);
    EXPECT_FALSE(sensorText);
}
