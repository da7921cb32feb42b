// The data path of the Bluetooth LE link against the simulated printer:
// chunk size and credits, status replies, page completion, link drops.

#include "BleTestFixture.h"
#include "support/TestEnv.h"
#include "support/ByteList.h"

#include <QElapsedTimer>
#include <lzo/lzo1x.h>
#include <atomic>
#include <thread>

namespace {

using TestBytes::bytes;

// Byte i is i*7+3 modulo 256 (i=36 gives 255, i=37 gives 6); since 7 is odd the values only repeat
// every 256 bytes, so chunks that are lost, duplicated or swapped show when the writes are joined.
QByteArray pattern(int n)
{
    QByteArray b(n, '\0');
    for (int i = 0; i < n; ++i)
        b[i] = char(i * 7 + 3);
    return b;
}

} // namespace

// Notice 01 n adds n credits and 02 n sets the chunk size; the rows run in order on the same link,
// so the credits add up: 0+5, then +0, then 5+255=260, while a notice missing its count byte
// changes nothing.
TEST_F(BleLinkTest, FlowControlNotices)
{
    sim::SimBlePrinter &printer = addPrinter(Personality::SmallLabel, QStringLiteral("SL-1"));
    // Zero start-up credits make the table's sums begin at 0.
    printer.initialCredits = 0;
    printer.chunkSize = 0xB4;
    ASSERT_TRUE(connectAndUnlock(printer));
    EXPECT_EQ(link->chunkSize(), 180);
    EXPECT_EQ(link->xxCredit(), 0);

    struct Case {
        QByteArray notice;
        int credits;
        int chunk;
    };
    const Case cases[] = {
        {bytes({0x01, 0x05}), 5, 180},
        {bytes({0x01, 0x00}), 5, 180},
        {bytes({0x01}), 5, 180},       // no count: nothing
        {bytes({0x02}), 5, 180},       // no size: nothing
        {bytes({0x01, 0xFF}), 260, 180},
        {bytes({0x02, 0x14}), 260, 20},
    };
    for (const Case &c : cases) {
        printer.notify(c.notice);
        ASSERT_TRUE(sim::runQueued());
        EXPECT_EQ(link->xxCredit(), c.credits) << c.notice.toHex().constData();
        EXPECT_EQ(link->chunkSize(), c.chunk) << c.notice.toHex().constData();
    }
}

// Five credits let five 180-byte writes take 900 of the 1000 bytes; the last 100 bytes wait until
// one more credit is granted.
TEST_F(BleLinkTest, PageGoesOutInChunksAsCreditsAllow)
{
    sim::SimBlePrinter &printer = addPrinter(Personality::SmallLabel, QStringLiteral("SL-1"));
    printer.grantEvery = 0; // only the five credits of the link start
    ASSERT_TRUE(connectAndUnlock(printer));
    ASSERT_TRUE(sim::runUntil([&] { return link->xxCredit() == 5; }));

    const QByteArray page = pattern(1000);
    // The writes happen inside sendPrintData itself: their sizes are checked right after the call,
    // with nothing drained.
    link->sendPrintData(page, 0, recorder());
    EXPECT_EQ(printer.writeSizes(), (QList<int>{180, 180, 180, 180, 180}));
    EXPECT_EQ(link->xxCredit(), 0);
    // Draining the queue must not send anything more without credit.
    ASSERT_TRUE(sim::runQueued());
    EXPECT_EQ(printer.writes().size(), 5);

    printer.grant(1);
    ASSERT_TRUE(sim::runUntil([&] { return printer.writes().size() == 6; }));
    EXPECT_EQ(printer.writeSizes().last(), 100);
    EXPECT_EQ(printer.writes().join(), page);
    EXPECT_EQ(printer.overrunWrites(), 0);
}

// A buffer is cut into chunks of at most 180 bytes, with the rest in a last shorter write: 181
// gives 180 and 1.
TEST_F(BleLinkTest, BufferSizesAroundTheChunk)
{
    struct Case {
        int size;
        QList<int> writes;
    };
    const Case cases[] = {
        {180, {180}},
        {179, {179}},
        {181, {180, 1}},
        {360, {180, 180}},
        {1, {1}},
    };
    sim::SimBlePrinter &printer = addPrinter(Personality::SmallLabel, QStringLiteral("SL-1"));
    // 50 credits cover the seven writes of all rows without any grant.
    printer.initialCredits = 50;
    printer.grantEvery = 0;
    ASSERT_TRUE(connectAndUnlock(printer));
    ASSERT_TRUE(sim::runUntil([&] { return link->xxCredit() == 50; }));
    for (const Case &c : cases) {
        // Only the write log is cleared per row; the credits keep counting down.
        printer.clearRecords();
        link->sendData(pattern(c.size));
        EXPECT_EQ(printer.writeSizes(), c.writes) << c.size;
    }
}

// Without credit every call returns and is queued; after the grant the queued data goes out in
// call order: 28 writes for the 5000-byte page (27 of 180 and one of 140), then the paper query,
// then the worker's command.
TEST_F(BleLinkTest, SendingNeverWaitsOnTheCaller)
{
    sim::SimBlePrinter &printer = addPrinter(Personality::SmallLabel, QStringLiteral("SL-1"));
    printer.initialCredits = 0;
    printer.grantEvery = 0;
    ASSERT_TRUE(connectAndUnlock(printer));

    // No credit at all: the calls return (how fast is measured in bench/),
    // on this thread and on others, and nothing is written.
    link->sendPrintData(pattern(5000), 0, recorder());
    link->readPaperStatus();
    // The worker is joined before the writes are checked, so its command is queued by then.
    std::thread worker([this] { link->writeCmdBy(QByteArrayLiteral("\x1F\x11\x3F")); });
    worker.join();
    EXPECT_TRUE(printer.writes().isEmpty());

    // The grants arrive on this thread and the queued data follows them.
    printer.grant(100);
    // 30 writes fit in the 100 credits granted.
    ASSERT_TRUE(sim::runUntil([&] { return printer.writes().size() == 30; }));
    EXPECT_EQ(printer.writes().mid(0, 28).join(), pattern(5000));
    EXPECT_EQ(printer.writes()[28], QByteArrayLiteral("SSSGETPAPER\r\n"));
    EXPECT_EQ(printer.writes()[29], QByteArrayLiteral("\x1F\x11\x3F"));
}

// Two threads each grant 50000 credits and two each take 30000; a take can fail while the counter
// is at 0, so takers retry, and the end value must be 2*(50000-30000)=40000.
TEST_F(BleLinkTest, CreditCounterIsSafeAcrossThreads)
{
    // Grants and takes race on four threads; a lost update shows in the sums.
    constexpr int kGrants = 50000, kTakes = 30000;
    // Starting from 0 leaves only the race's own grants and takes in the end value.
    link->setXxCredit(0);
    std::atomic<int> taken{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 2; ++t) {
        threads.emplace_back([this] {
            for (int i = 0; i < kGrants; ++i)
                link->grantCredits(1);
        });
        threads.emplace_back([this, &taken] {
            QElapsedTimer clock;
            clock.start();
            // The patience bound keeps a taker from spinning forever if grants stop coming.
            for (int got = 0; got < kTakes && clock.elapsed() < TestEnv::kPatienceMs;)
                if (link->takeCredit())
                    ++got, ++taken;
        });
    }
    for (auto &t : threads)
        t.join();
    EXPECT_EQ(taken.load(), 2 * kTakes);
    EXPECT_EQ(link->xxCredit(), 2 * (kGrants - kTakes));
}

TEST_F(BleLinkTest, FailedWriteFailsThePage)
{
    using Fault = sim::SimBlePrinter::WriteFault;
    for (Personality personality : {Personality::SmallLabel, Personality::Desktop}) {
        for (Fault fault : {Fault::Refused, Fault::ServiceError}) {
            // The fixture's central pointer is moved to the new simulated central before it passes
            // into the link, so each round's printer is added to the central the link uses.
            auto c2 = std::make_unique<sim::SimBleCentral>();
            central = c2.get();
            link->setCentralManager(std::move(c2));
            reports.clear();
            sim::SimBlePrinter &printer = addPrinter(personality, personality == Personality::Desktop
                                                                      ? QStringLiteral("DT-1")
                                                                      : QStringLiteral("SL-1"));
            ASSERT_TRUE(connectAndUnlock(printer));
            // The start-up status queries go out before the log is cleared, so only page writes
            // are counted.
            waitPastStatusQueries();
            printer.clearRecords();
            // The third write fails, with each kind of fault on each kind of printer.
            printer.writeFault = fault;
            printer.writeFaultAfter = 2;
            link->sendPrintData(pattern(1000), 4, recorder());
            ASSERT_TRUE(sim::runUntil([&] { return !reports.empty(); }, 2000));
            // A failed page reports (-1, 0); a page that succeeds reports its index plus one, as
            // the later tests show.
            EXPECT_EQ(reports[0], std::make_pair(-1, 0)) << int(personality) << int(fault);
            EXPECT_GE(printer.faultedWrites(), 1);
            EXPECT_TRUE(link->sendQueueEmpty());
            // Waiting past the page time-out shows neither a late success nor the time-out adds a
            // second report.
            waitPastPageTimeOut(); // neither a late success nor the time-out reports again
            EXPECT_EQ(reports.size(), 1u) << int(personality) << int(fault);
        }
    }
}

// After the chunk notice the desktop printer waits queryDelayMs, then asks for mode, paper and
// cover in that order; the "4" in the mode reply becomes the model's mode.
TEST_F(BleLinkTest, DesktopAsksForModePaperAndCoverAfterTheChunkNotice)
{
    // Set here so the 900 ms bound below does not depend on the fixture's timings.
    link->timings().queryDelayMs = 1000;
    link->timings().linkCheckDelayMs = 4000;
    sim::SimBlePrinter &printer = addPrinter(Personality::Desktop, QStringLiteral("DT-1"));
    QElapsedTimer clock;
    qint64 firstQueryAt = -1;
    printer.onCommand = [&](const QString &) {
        if (firstQueryAt < 0)
            firstQueryAt = clock.elapsed();
    };
    ASSERT_TRUE(connectAndUnlock(printer));
    // The clock starts after the unlock, so firstQueryAt measures the delay from the chunk notice,
    // allowing 100 ms of slack.
    clock.start();
    EXPECT_EQ(link->settingInfoModel(), SettingInfoModel::builtInDefaults());
    ASSERT_TRUE(sim::runUntil([&] { return printer.commands().size() == 3; }, 3000));
    EXPECT_GE(firstQueryAt, 900);
    EXPECT_EQ(printer.writes(), (QList<QByteArray>{"SSSGETBMAPMODE\r\n", "SSSGETPAPER\r\n", "SSSGETCAP\r\n"}));
    ASSERT_TRUE(sim::runUntil([&] { return desktopModel->getMode().has_value(); }));
    EXPECT_EQ(desktopModel->getMode(), QStringLiteral("4"));
    EXPECT_EQ(desktopModel->pinterStatus(), 0);
    EXPECT_GE(notices.value(QStringLiteral("SLBLELockSendDataChangeNotic")), 1);
    EXPECT_TRUE(alerts.isEmpty());
}

// The status follows the order of the lines, not only the combined state: cover open after paper
// out gives 2, while paper out after cover open in one reply gives 1, and closing the cover then
// keeps that 1.
TEST_F(BleLinkTest, PaperAndCoverStatusReplies)
{
    sim::SimBlePrinter &printer = addPrinter(Personality::Desktop, QStringLiteral("DT-1"));
    ASSERT_TRUE(connectAndUnlock(printer));
    QList<qint64> statusCalls;
    link->setBleStatusChangeCallBack([&](const std::shared_ptr<Product> &p) { statusCalls.append(p->pinterStatus()); });
    // Waiting for the mode reply lets the start-up replies be handled before the steps.
    sim::runUntil([&] { return desktopModel->getMode().has_value(); });

    struct Step {
        const char *reply;
        int status;
    };
    const Step steps[] = {
        {"SSSGETPAPER:NO\r\n", 1},
        {"SSSGETCAP:OPEN\r\n", 2}, // cover open while out of paper
        {"SSSGETPAPER:YES\r\n", 2}, // leaves the open cover in place
        {"SSSGETCAP:CLOSE\r\n", 0},
        {"SSSGETCAP:OPEN\r\nSSSGETPAPER:NO\r\n", 1}, // two lines in one reply
        {"SSSGETCAP:CLOSE\r\n", 1},
        {"SSSGETBMAPMODE:3\r\n", 1},
    };
    for (const Step &s : steps) {
        printer.sendText(QString::fromLatin1(s.reply));
        ASSERT_TRUE(sim::runQueued());
        EXPECT_EQ(desktopModel->pinterStatus(), s.status) << s.reply;
    }
    // The mode reply in the last step sets the mode without changing the status.
    EXPECT_EQ(desktopModel->getMode(), QStringLiteral("3"));
    EXPECT_EQ(statusCalls, (QList<qint64>{1, 2, 2, 1}));
}

// The twelfth to fifteenth fields of a settings report become label width, label height, gap
// height and black offset: 600 and 2 here.
TEST_F(BleLinkTest, SettingsReportReplacesTheSettings)
{
    sim::SimBlePrinter &printer = addPrinter(Personality::Desktop, QStringLiteral("DT-1"));
    ASSERT_TRUE(connectAndUnlock(printer));
    printer.sendSettingsReport(QStringLiteral("SSSRT 1,5,12,0,0,0,1,0,0,0,0,600,800,30,2,"));
    ASSERT_TRUE(sim::runUntil([&] { return link->settingInfoModel()->labelWidth() == QLatin1String("600"); }));
    EXPECT_EQ(link->settingInfoModel()->blackOffset(), QStringLiteral("2"));
    // A second report replaces every field: black offset returns to 0 although the new report does
    // not mention it.
    printer.sendSettingsReport();
    ASSERT_TRUE(sim::runUntil([&] { return link->settingInfoModel()->labelWidth() == QLatin1String("784"); }));
    EXPECT_EQ(link->settingInfoModel()->labelHeight(), QStringLiteral("1184"));
    EXPECT_EQ(link->settingInfoModel()->gapBlackHeight(), QStringLiteral("40"));
    EXPECT_EQ(link->settingInfoModel()->blackOffset(), QStringLiteral("0"));
}

// The hostile report spreads over two lines and carries a command word as a field; the settings
// written back keep only plain numbers: the command word is dropped, the seven-digit width shows
// as 784 and -1 as 0.
TEST_F(BleLinkTest, SettingsWriteSendsOnlyPlainNumbers)
{
    sim::SimBlePrinter &printer = addPrinter(Personality::Desktop, QStringLiteral("DT-1"));
    ASSERT_TRUE(connectAndUnlock(printer));
    // Waiting for the three start-up queries makes the settings write the fourth command.
    sim::runUntil([&] { return printer.commands().size() == 3; });

    // A hostile report tries to put a command of its own into the settings.
    printer.sendText(QStringLiteral("SSSRT 0,4\r\nSSSUPDATE,11,0,0,0,1,0,0,0,0,9999999,1184,40,-1,"));
    sim::runUntil([&] { return link->settingInfoModel()->labelHeight() == QLatin1String("1184"); });
    link->setDarkness(0, 1);
    ASSERT_TRUE(sim::runUntil([&] { return printer.commands().size() == 4; }));
    EXPECT_EQ(printer.commands().last(), QStringLiteral("SSSCW 1,4,11,0,0,0,1,0,0,0,0,784,1184,40,0"));
    EXPECT_EQ(printer.writes().last(), QByteArrayLiteral("SSSCW 1,4,11,0,0,0,1,0,0,0,0,784,1184,40,0\r\n"));

    link->setDarkness(9, 0);
    ASSERT_TRUE(sim::runUntil([&] { return printer.commands().size() == 5; }));
    // The second call changes the first three written fields to 0, 4 and 9.
    EXPECT_EQ(printer.writtenSettings().mid(0, 3), (QStringList{"0", "4", "9"}));

    // A locked link sends no settings: the command count stays at 5.
    link->setLockSendData(true);
    link->setDarkness(9, 0);
    ASSERT_TRUE(sim::runQueued());
    EXPECT_EQ(printer.commands().size(), 5);
}

// Page index 3 reports (4, 0) once, although the page's time-out is also pending.
TEST_F(BleLinkTest, DesktopPageDoneReportedOnce)
{
    sim::SimBlePrinter &printer = addPrinter(Personality::Desktop, QStringLiteral("DT-1"));
    printer.pageReport = sim::SimBlePrinter::PageReport::None;
    ASSERT_TRUE(connectAndUnlock(printer));
    link->sendPrintData(pattern(1000), 3, recorder());
    // Queued now, the report is handled before the page's time-out can fire,
    // however slow the machine: it arrives while the time-out is pending.
    printer.sendPageReport(sim::SimBlePrinter::PageReport::Done);
    ASSERT_TRUE(sim::runUntil([&] { return !reports.empty(); }));
    waitPastPageTimeOut();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], std::make_pair(4, 0));
    // A stray report with no page in flight changes nothing.
    printer.sendPageReport(sim::SimBlePrinter::PageReport::Done);
    ASSERT_TRUE(sim::runQueued());
    EXPECT_EQ(reports.size(), 1u);
}

// Fresh central per row: Done for page 1 reports 2, Pause fails with -1, and both a missing report
// and one cut in two end only by the time-out, which the 550 ms bound shows.
TEST_F(BleLinkTest, DesktopPageOutcomes)
{
    using R = sim::SimBlePrinter::PageReport;
    struct Case {
        R report;
        bool split;
        int result;
    };
    const Case cases[] = {
        {R::Done, false, 2},
        {R::Pause, false, -1},
        {R::None, false, -1},  // time-out
        {R::Done, true, -1},   // a report cut in two is no report: time-out
    };
    for (const Case &c : cases) {
        auto c2 = std::make_unique<sim::SimBleCentral>();
        central = c2.get();
        link->setCentralManager(std::move(c2));
        reports.clear();
        sim::SimBlePrinter &printer = addPrinter(Personality::Desktop, QStringLiteral("DT-1"));
        printer.pageReport = c.report;
        ASSERT_TRUE(connectAndUnlock(printer));
        sim::runUntil([&] { return printer.commands().size() == 3; });
        printer.splitReplies = c.split;
        QElapsedTimer clock;
        clock.start();
        // A real job, so the printer parses it and reports the page.
        link->sendPrintData(QByteArrayLiteral("SIZE 1 mm,1 mm\r\nCLS\r\nPRINT 1,1\r\n"), 1, recorder());
        ASSERT_TRUE(sim::runUntil([&] { return !reports.empty(); }, 2000));
        waitPastPageTimeOut();
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0], std::make_pair(c.result, 0));
        if (c.report == R::None || c.split)
            EXPECT_GE(clock.elapsed(), 550);
    }
}

// On a locked link the page fails inside sendPrintData: the report is there right after the call,
// with no queue drained.
TEST_F(BleLinkTest, LockedLinkFailsThePageAndSendsNothing)
{
    sim::SimBlePrinter &printer = addPrinter(Personality::Desktop, QStringLiteral("DT-1"));
    ASSERT_TRUE(connectAndUnlock(printer));
    sim::runUntil([&] { return printer.commands().size() == 3; });
    printer.clearRecords();
    link->setLockSendData(true);
    link->sendPrintData(pattern(1000), 3, recorder());
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], std::make_pair(-1, 0));
    waitPastPageTimeOut(); // the time-out does not report a second time
    EXPECT_EQ(reports.size(), 1u);
    EXPECT_TRUE(printer.writes().isEmpty());
}

// A small-label page is reported as done a delay after its last write, for each instruction type
// and for a page shorter than one chunk; page 6 reports (7, 0).
TEST_F(BleLinkTest, SmallLabelPageDoneAfterItsLastWrite)
{
    struct Case {
        QString instructionType;
        int size;
    };
    const Case cases[] = {
        {QStringLiteral("2"), 1000},  // long send
        {QStringLiteral("0"), 1000},
        {QStringLiteral("3"), 1000},  // other small-label types are reported too
        {QStringLiteral("2"), 50},    // shorter than a chunk
    };
    for (const Case &c : cases) {
        auto c2 = std::make_unique<sim::SimBleCentral>();
        central = c2.get();
        link->setCentralManager(std::move(c2));
        reports.clear();
        smallModel->setInstructionType(c.instructionType);
        sim::SimBlePrinter &printer = addPrinter(Personality::SmallLabel, QStringLiteral("SL-1"));
        // Two credits back after every two writes keep the page going until its last chunk.
        printer.grantEvery = 2;
        printer.grantAmount = 2;
        ASSERT_TRUE(connectAndUnlock(printer));
        link->sendPrintData(pattern(c.size), 6, recorder());
        QElapsedTimer sinceLastWrite;
        // Rounds up: (1000+179)/180 = 6 writes, (50+179)/180 = 1.
        const int expectedWrites = (c.size + 179) / 180;
        ASSERT_TRUE(sim::runUntil([&] { return printer.writes().size() == expectedWrites; }));
        sinceLastWrite.start();
        ASSERT_TRUE(sim::runUntil([&] { return !reports.empty(); }, 1000));
        // The report may not come sooner than 80 ms after the last write.
        EXPECT_GE(sinceLastWrite.elapsed(), 80);
        EXPECT_EQ(reports[0], std::make_pair(7, 0));
        // Past every page-done delay started so far.
        UiTest::waitPastTimers(link->timings().pageDoneDelayMs);
        ASSERT_TRUE(sim::runQueued());
        EXPECT_EQ(reports.size(), 1u);
    }
}

// The printer drops the link after 3 writes (6 for the desktop printer); the page fails with (-1,
// 0), and the link reset sends one remove and one print-status notice.
TEST_F(BleLinkTest, DropMidSendFailsThePage)
{
    for (Personality personality : {Personality::Desktop, Personality::SmallLabel}) {
        auto c2 = std::make_unique<sim::SimBleCentral>();
        central = c2.get();
        link->setCentralManager(std::move(c2));
        reports.clear();
        notices.clear();
        sim::SimBlePrinter &printer = addPrinter(personality, personality == Personality::Desktop
                                                                  ? QStringLiteral("DT-1")
                                                                  : QStringLiteral("SL-1"));
        // One credit back per write keeps sending going up to the drop.
        printer.grantEvery = 1;
        printer.grantAmount = 1;
        ASSERT_TRUE(connectAndUnlock(printer));
        waitPastStatusQueries();
        printer.clearRecords();
        printer.dropAfterWrites = 3 + (personality == Personality::Desktop ? 3 : 0);
        // Printing is switched on so the drop's reset of it can be seen.
        link->setIsPrinting(true);
        link->sendPrintData(pattern(5000), 0, recorder());
        // The page fails at the first write after the drop; the drop itself
        // is reported a moment later.
        ASSERT_TRUE(sim::runUntil([&] {
            return !reports.empty() && notices.value(QStringLiteral("SLBLERemoveDeviceListNotic")) > 0;
        }));
        EXPECT_EQ(reports[0], std::make_pair(-1, 0));
        EXPECT_EQ(link->xxCredit(), 0);
        EXPECT_TRUE(link->lockSendData());
        EXPECT_FALSE(link->isPrinting());
        EXPECT_TRUE(link->sendQueueEmpty());
        EXPECT_EQ(notices.value(QStringLiteral("SLBLERemoveDeviceListNotic")), 1);
        EXPECT_EQ(notices.value(QStringLiteral("SLBLEPrintStatusChangeNotic")), 1);
        // Past the time-out the failed page still has its single report.
        waitPastPageTimeOut();
        EXPECT_EQ(reports.size(), 1u);
        // Only what was written before the drop was heard of can be lost on the way.
        EXPECT_LT(printer.writes().size() + printer.writesAfterDrop(), 5000 / 180);
    }
}

// Two credits and no grants: two writes go out, the rest of the page stalls, and the page fails
// within two seconds.
TEST_F(BleLinkTest, PrinterThatGrantsNothingFailsThePage)
{
    sim::SimBlePrinter &printer = addPrinter(Personality::SmallLabel, QStringLiteral("SL-1"));
    printer.initialCredits = 2;
    printer.grantEvery = 0;
    ASSERT_TRUE(connectAndUnlock(printer));
    sim::runUntil([&] { return link->xxCredit() == 2; });
    link->sendPrintData(pattern(1000), 0, recorder());
    EXPECT_EQ(printer.writes().size(), 2);
    ASSERT_TRUE(sim::runUntil([&] { return !reports.empty(); }, 2000));
    EXPECT_EQ(reports[0], std::make_pair(-1, 0));
    EXPECT_TRUE(link->sendQueueEmpty());
    // A late grant sends nothing of the failed page.
    printer.grant(10);
    ASSERT_TRUE(sim::runQueued());
    EXPECT_EQ(printer.writes().size(), 2);
}

// The grant notice from printer.grant feeds the credits even while printing, whereas the notify
// below with the same count byte sets the paper status to 1.
TEST_F(BleLinkTest, LargeGrantWhilePrintingIsNoPaperFault)
{
    sim::SimBlePrinter &printer = addPrinter(Personality::Desktop, QStringLiteral("DT-1"));
    ASSERT_TRUE(connectAndUnlock(printer));
    sim::runUntil([&] { return desktopModel->getMode().has_value(); });
    link->setIsPrinting(true);
    printer.grant(0x90); // no ASCII
    ASSERT_TRUE(sim::runQueued());
    EXPECT_EQ(desktopModel->pinterStatus(), 0);
    printer.notify(bytes({0x1A, 0x90, 0x00}));
    ASSERT_TRUE(sim::runQueued());
    EXPECT_EQ(desktopModel->pinterStatus(), 1); // bytes that are no text while printing
}

// The small-label callback gets every notification as its bytes: first the two start-up notices,
// then for each query exactly one reply starting with 1A among the credit notices.
TEST_F(BleLinkTest, SmallLabelRepliesReachTheReplyBlockUnchanged)
{
    sim::SimBlePrinter &printer = addPrinter(Personality::SmallLabel, QStringLiteral("SL-1"));
    QList<QByteArray> replies;
    link->setBleSmallLabelResponseCallBack([&](const QByteArray &r) { replies.append(r); });
    ASSERT_TRUE(connectAndUnlock(printer));
    ASSERT_TRUE(sim::runUntil([&] { return replies.size() >= 2; }));
    EXPECT_EQ(replies[0], bytes({0x02, 0xB4}));
    EXPECT_EQ(replies[1], bytes({0x01, 0x05}));
    EXPECT_EQ(notices.value(QStringLiteral("SLBLELockSendDataChangeNotic")), 1);

    struct Query {
        QByteArray command;
        QByteArray reply;
    };
    // Lid open before the queries, so the replies come from the printer in that state.
    printer.lidOpen = true;
    const Query queries[] = {
        {bytes({0x1F, 0x11, 0x3F}), QByteArray("\x1A\x40", 2) + printer.consumablePayload},
        {bytes({0x1F, 0x11, 0x31}), bytes({0x1A, 0x31, 0x00, 0x30, 0x39})},
        {bytes({0x1F, 0x11, 0x07}), bytes({0x1A, 0x07, 0x01, 0x02, 0x03})},
        {bytes({0x1F, 0x11, 0x09}), QByteArray("\x1A\x08SIM0001", 9)},
        {bytes({0x1F, 0x11, 0x11}), bytes({0x1A, 0x06, 0x00})},
        {bytes({0x1F, 0x11, 0x12}), bytes({0x1A, 0x05, 0x99})},
    };
    for (const Query &q : queries) {
        replies.clear();
        link->writeCmdBy(q.command);
        ASSERT_TRUE(sim::runUntil([&] {
            // Credit notices also reach the callback, so only replies starting with 1A count as
            // answers.
            return std::any_of(replies.begin(), replies.end(), [](const QByteArray &r) { return r.startsWith('\x1A'); });
        })) << q.command.toHex().constData();
        QList<QByteArray> answers;
        for (const QByteArray &r : replies)
            if (r.startsWith('\x1A'))
                answers.append(r);
        ASSERT_EQ(answers.size(), 1);
        EXPECT_EQ(answers[0], q.reply) << q.command.toHex().constData();
    }
    EXPECT_EQ(printer.consumablePayload.size(), 14);
}

// A reply split over two notifications is not joined: the callback sees each half as it came.
TEST_F(BleLinkTest, SmallLabelReplySplitOverTwoNotifications)
{
    sim::SimBlePrinter &printer = addPrinter(Personality::SmallLabel, QStringLiteral("SL-1"));
    QList<QByteArray> replies;
    link->setBleSmallLabelResponseCallBack([&](const QByteArray &r) { replies.append(r); });
    ASSERT_TRUE(connectAndUnlock(printer));
    printer.splitReplies = true;
    // The start-up notices are awaited and cleared, so only the two halves remain.
    sim::runUntil([&] { return replies.size() >= 2; });
    replies.clear();
    link->writeCmdBy(bytes({0x1F, 0x11, 0x07}));
    ASSERT_TRUE(sim::runUntil([&] { return replies.size() >= 2; }));
    ASSERT_TRUE(sim::runQueued());
    // Both halves arrive, in order, each as it came.
    ASSERT_EQ(replies.size(), 2);
    EXPECT_EQ(replies[0], bytes({0x1A, 0x07}));
    EXPECT_EQ(replies[1], bytes({0x01, 0x02, 0x03}));
}

// ---------------------------------------------------------------- simulator pages

namespace {

// A desktop raster of B bytes by H rows: bit 1 is white. A black square
// (dots) from (8, 2) to (15, 5).
QByteArray desktopRaster(int b, int h)
{
    // All bytes 0xFF leave every dot white; byte 1 of a row holds dots 8 to 15, so setting it to 0
    // in rows 2 to 5 blackens the square.
    QByteArray r(b * h, char(0xFF));
    for (int y = 2; y <= 5; ++y)
        r[y * b + 1] = 0x00;
    return r;
}

QByteArray lzo(const QByteArray &in)
{
    // lzo_init runs once, on the first call, through the static local.
    static const bool ok = lzo_init() == LZO_E_OK;
    EXPECT_TRUE(ok);
    // in.size() + in.size()/16 + 67 is the LZO1X-1 worst-case output size for input that does not
    // compress; the buffer is cut to the real length afterwards.
    QByteArray out(in.size() + in.size() / 16 + 67, '\0');
    std::vector<unsigned char> work(LZO1X_1_MEM_COMPRESS);
    lzo_uint outLen = 0;
    lzo1x_1_compress(reinterpret_cast<const unsigned char *>(in.constData()), lzo_uint(in.size()),
                     reinterpret_cast<unsigned char *>(out.data()), &outLen, work.data());
    out.truncate(qsizetype(outLen));
    return out;
}

// Little-endian: 4096 gives 00 10 00 00.
QByteArray le32(quint32 v)
{
    return bytes({int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF), int(v >> 24)});
}

// Mode 4 compresses the raster in blocks of 4096 bytes, each behind its compressed length, ended
// by a length of 0; mode 3 compresses the whole raster once and puts its compressed size in the
// BITMAP command.
QByteArray desktopJob(int b, int h, const QByteArray &raster, bool mode4, int copies)
{
    QByteArray job = "SIZE 39 mm,29 mm\r\nDENSITY 11\r\nGAP 4.6 mm,0 mm\r\nOFFSET 0 mm\r\nDIRECTION 0,0\r\nCLS\r\n";
    if (mode4) {
        job += QStringLiteral("BITMAP 0,0,%1,%2,4,").arg(b).arg(h).toLatin1();
        // mid cuts the last block short to whatever remains.
        for (qsizetype at = 0; at < raster.size(); at += 4096) {
            const QByteArray block = lzo(raster.mid(at, 4096));
            job += le32(quint32(block.size())) + block;
        }
        job += le32(0);
    } else {
        const QByteArray packed = lzo(raster);
        job += QStringLiteral("BITMAP 0,0,%1,%2,3,%3,").arg(b).arg(h).arg(packed.size()).toLatin1() + packed;
    }
    job += "\r\nPRINT 1," + QByteArray::number(copies) + "\r\n";
    return job;
}

} // namespace

// Both bitmap modes must decode to the same rows: 39 bytes a row give an image 312 dots wide,
// pixel (10, 3) falls inside the black square, (20, 3) outside it, and page index 0 reports (1,
// 0).
TEST_F(BleLinkTest, DesktopJobDecodedIntoPages)
{
    sim::SimBlePrinter &printer = addPrinter(Personality::Desktop, QStringLiteral("DT-1"));
    // Twenty start-up credits and ten back after every ten writes carry the roughly 9 KB jobs
    // through.
    printer.initialCredits = 20;
    printer.grantEvery = 10;
    printer.grantAmount = 10;
    ASSERT_TRUE(connectAndUnlock(printer));
    sim::runUntil([&] { return printer.commands().size() == 3; });

    const int b = 39, h = 237; // 9243 bytes: blocks of 4096, 4096 and 1051
    const QByteArray raster = desktopRaster(b, h);
    for (bool mode4 : {true, false}) {
        reports.clear();
        link->sendPrintData(desktopJob(b, h, raster, mode4, 2), 0, recorder());
        ASSERT_TRUE(sim::runUntil([&] { return !reports.empty(); }));
        EXPECT_EQ(reports[0], std::make_pair(1, 0));
    }
    ASSERT_EQ(printer.pages().size(), 2);
    EXPECT_TRUE(printer.errors().isEmpty()) << printer.errors().join('\n').toStdString();
    for (const sim::SimPage &page : printer.pages()) {
        EXPECT_EQ(page.widthBytes, b);
        EXPECT_EQ(page.height, h);
        EXPECT_EQ(page.rows, raster);
        EXPECT_EQ(page.copies, 2);
        EXPECT_EQ(page.header.first(), QStringLiteral("SIZE 39 mm,29 mm"));
        EXPECT_TRUE(page.isDot(8, 2));
        EXPECT_TRUE(page.isDot(15, 5));
        EXPECT_FALSE(page.isDot(7, 2));
        EXPECT_FALSE(page.isDot(8, 6));
        const QImage img = page.image();
        EXPECT_EQ(img.size(), QSize(312, 237));
        EXPECT_EQ(qGray(img.pixel(10, 3)), 0);
        EXPECT_EQ(qGray(img.pixel(20, 3)), 255);
    }
    EXPECT_EQ(printer.pages()[0].bitmapMode, QStringLiteral("4"));
    EXPECT_EQ(printer.pages()[1].bitmapMode, QStringLiteral("3"));
}

// Each stream is broken in a different way, and the parser must record an error for every one
// instead of failing or building a page from it.
TEST(BleSimulator, BrokenDesktopStreamsAreReportedNotTrusted)
{
    struct Case {
        const char *what;
        QByteArray stream;
    };
    // In the short-raster row a 2-by-2 bitmap needs 4 bytes but its block holds only 2; in the
    // block-length row the stream ends right after the oversized length.
    const Case cases[] = {
        {"bad LZO block", "BITMAP 0,0,2,2,4," + le32(3) + QByteArray("\xFF\xFF\xFF", 3) + le32(0) + "\r\nPRINT 1,1\r\n"},
        {"short raster", "BITMAP 0,0,2,2,4," + le32(quint32(lzo("ab").size())) + lzo("ab") + le32(0) + "\r\nPRINT 1,1\r\n"},
        {"huge size", QByteArray("BITMAP 0,0,100000,100000,3,5,xxxxx\r\nPRINT 1,1\r\n")},
        {"block length too long", "BITMAP 0,0,2,2,4," + le32(0x7FFFFFFF)},
        {"print without bitmap", QByteArray("PRINT 1,1\r\n")},
    };
    for (const Case &c : cases) {
        sim::DesktopJobParser parser;
        int pages = 0;
        parser.onPage = [&](const sim::SimPage &) { ++pages; };
        // Byte by byte: the parser must cope with any split.
        for (char ch : c.stream)
            parser.feed(QByteArray(1, ch));
        EXPECT_FALSE(parser.errors().isEmpty()) << c.what;
    }
}

// Each of the two blocks makes a page of 13 bytes (104 dots) by 600 rows, with 2 copies and the 0A
// trailer.
TEST_F(BleLinkTest, SmallLabelJobDecodedIntoPages)
{
    sim::SimBlePrinter &printer = addPrinter(Personality::SmallLabel, QStringLiteral("SL-1"));
    printer.grantEvery = 3;
    printer.grantAmount = 3;
    ASSERT_TRUE(connectAndUnlock(printer));

    // 100 x 600 dots, 2 copies: 1F 11 21 02, 1D 76 30 00 0D 00 58 02, rows, 0A.
    QByteArray rows(13 * 600, '\0');
    rows[0] = char(0x80);   // top-left dot
    // Byte 12 begins at x = 96, and 0x08 is the fifth bit from the top (0x80 being x = 96), so the
    // dot is at 96 + 4 = 100.
    rows[13 * 599 + 12] = 0x08; // dot at x = 100, last row
    QByteArray block = bytes({0x1F, 0x11, 0x21, 0x02, 0x1D, 0x76, 0x30, 0x00, 0x0D, 0x00, 0x58, 0x02}) + rows + bytes({0x0A});
    const QByteArray job = bytes({0x1B, 0x4E, 0x0D, 0x03, 0x1B, 0x4E, 0x04, 0x08, 0x1F, 0x11, 0x0A}) + block + block + bytes({0x1B, 0x64, 0x00});
    link->sendPrintData(job, 0, recorder());
    ASSERT_TRUE(sim::runUntil([&] { return !reports.empty(); }));
    EXPECT_EQ(reports[0], std::make_pair(1, 0));
    ASSERT_EQ(printer.pages().size(), 2);
    EXPECT_TRUE(printer.errors().isEmpty());
    for (const sim::SimPage &page : printer.pages()) {
        EXPECT_EQ(page.width(), 104);
        EXPECT_EQ(page.height, 600);
        EXPECT_EQ(page.copies, 2);
        EXPECT_TRUE(page.trailer);
        EXPECT_TRUE(page.isDot(0, 0));
        EXPECT_FALSE(page.isDot(1, 0));
        EXPECT_TRUE(page.isDot(100, 599));
    }
    // The first and last binary commands are the job's opening and closing bytes, outside the two
    // blocks.
    EXPECT_EQ(printer.binaryCommands().first(), bytes({0x1B, 0x4E, 0x0D, 0x03}));
    EXPECT_EQ(printer.binaryCommands().last(), bytes({0x1B, 0x64, 0x00}));
}
