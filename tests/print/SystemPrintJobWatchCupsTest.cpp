// A system-print job on a USB printer followed to its end against a real
// print server: a backend that fails, a printer pulled from the (fake) USB
// bus while its job prints, and a job that prints.
#include "context/MenuHelper.h"
#include "context/SystemPrintHooks.h"
#include "platform/NotificationCenter.h"
#include "platform/Paths.h"
#include "print/system/CupsPrintSystem.h"
#include "print/system/SystemPrintJobWatch.h"
#include "print/system/SystemPrintRoad.h"
#include "util/DzLanguage.h"
#include "print/system/UsbModelLookup.h"
#include "printer/Product.h"
#include "printer/UsbMonitoringTool.h"
#include "support/TestEnv.h"
#include "support/UiTest.h"
#include "support/cups/CupsTestServer.h"
#include "support/usb/CataloguePrinter.h"
#include "support/usb/FakeUsbBackend.h"
#include "support/ShownAlert.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

// One fake bus location, used to plug and unplug the printer, to check
// connectDevice()->locationID() and in the extra removal notice.
constexpr quint32 kLocation = 0x01200000;
// Generous: a guard against a hang, not a measure of speed.
constexpr int kWaitMs = 30000;

// The fixture pairs a private print server with a fake USB bus. SetUp zeroes the model-lookup
// delays and polls jobs every 50 ms, so watches end quickly. TearDown releases held jobs, waits
// for every watch to end, then empties the bus and sets the slower values again.
class SystemPrintJobWatchCups : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestEnv::freshHome();
        QString error;
        // No skip: without a print server these tests must fail loudly.
        ASSERT_TRUE(server.start(&error)) << error.toStdString();
        server.makeDefault();
        MenuHelper::shared().setConnectDevice(nullptr);
        MenuHelper::shared().setPrinterInfoArray({});
        MenuHelper::shared().setPageSize(QSizeF(144, 72));
        SystemPrintHooks::shared() = SystemPrintHooks();
        SystemPrintHooks::shared().showAlert = [this](const QString &t, const QString &m) {
            alerts.append({t, m});
        };
        UsbModelLookup::setDelays(0, 0);
        SystemPrintJobWatch::setPollIntervalMs(50);
    }

    // The release files are written before the wait below. Otherwise a job held by the capture
    // backend would keep its watch alive until the timeout. Ids up to 8 are covered because each
    // restart numbers jobs from 1.
    void TearDown() override
    {
        // A held job is let go so that no watch outlives its server.
        for (int id = 1; id <= 8; ++id) {
            QFile release(server.root() + QStringLiteral("/capture/release-%1").arg(id));
            release.open(QIODevice::WriteOnly);
        }
        EXPECT_TRUE(UiTest::waitFor([] { return SystemPrintJobWatch::activeCount() == 0; }, kWaitMs));
        UsbMonitoringTool &watcher = UsbMonitoringTool::shareInstance();
        // The bus is emptied and the watcher forgets what it saw there.
        usb.backend().removeDevice(kLocation);
        // The watcher rescans only while listening, so it notices the emptied bus before its lists
        // are cleared by hand.
        if (watcher.isListening())
            watcher.rescan();
        watcher.services().productsArray = {};
        watcher.setDataArr({});
        watcher.setSelectedDeviceObj(nullptr);
        // The slower timings are set back here: 3000 ms driver check, lookup delays of 1000 and
        // 2000 ms, and a 1000 ms poll.
        watcher.driverCheckDelayMs = 3000;
        UsbModelLookup::setDelays(1000, 2000);
        SystemPrintJobWatch::setPollIntervalMs(1000);
        SystemPrintHooks::shared() = SystemPrintHooks();
        MenuHelper::shared().setConnectDevice(nullptr);
        MenuHelper::shared().setPrinterInfoArray({});
        server.stop();
    }

    // A catalogue printer plugged on the fake bus; the listening watcher
    // makes it the connected printer.
    void plugInUsbPrinter()
    {
        // The wait needs the very object the plug returned to become the connected printer, and be
        // connected, not just any device.
        auto model = plugCataloguePrinter(usb.backend(), kLocation);
        ASSERT_TRUE(UiTest::waitFor([&] {
            const auto &printer = MenuHelper::shared().connectDevice();
            return printer == model && printer->deviceIsConnected();
        }, kWaitMs));
        ASSERT_EQ(MenuHelper::shared().connectDevice()->locationID(), kLocation);
    }

    // Prints a page through the system road; the job id the server gave.
    int printPage()
    {
        QImage image(300, 150, QImage::Format_RGB32);
        image.fill(Qt::white);
        EXPECT_TRUE(image.save(QDir(Paths::temporaryFolder()).filePath("previewImage1.jpg"), "JPEG"));
        MenuHelper &m = MenuHelper::shared();
        EXPECT_TRUE(m.checkIsInstallDriver());
        const int before = server.jobCount();
        EXPECT_TRUE(m.printPanelDidEnd(nullptr, nullptr, "previewImage1.jpg", 1))
            << (alerts.isEmpty() ? std::string() : alerts.first().message.toStdString());
        EXPECT_EQ(server.jobCount(), before + 1);
        return before + 1;
    }

    // The capture backend leaves a job-N.started file once it runs job N, which lets a test unplug
    // the printer mid-print.
    bool jobStarted(int id) const
    {
        return QFile::exists(server.root() + QStringLiteral("/capture/job-%1.started").arg(id));
    }

    CupsTestServer server;
    FakeUsbScope usb;
    QList<ShownAlert> alerts;
};

} // namespace

TEST_F(SystemPrintJobWatchCups, JobEndIsReportedOnce)
{
    enum class Then { Nothing, Unplug };
    struct Case {
        const char *what;
        const char *uri;
        Then then;
        int finalState;
        QString message; // the text the user reads first; empty: no message
    };
    // A failing backend ends the job aborted, with the failure text as the first line. Unplugging
    // during a held job ends it cancelled, with the disconnected text. A normal job completes with
    // no alert at all.
    const QList<Case> cases{
        {"the backend cannot reach the printer", "usb://Maker/J237?serial=7&mode=fail", Then::Nothing,
         CupsPrintSystem::kJobAborted, SystemPrintJobWatch::failedMessage({}).section('\n', 0, 0)},
        {"the printer is pulled out while printing", "usb://Maker/J237?serial=7&mode=hold", Then::Unplug,
         CupsPrintSystem::kJobCanceled, SystemPrintJobWatch::disconnectedMessage()},
        {"the label prints", "usb://Maker/J237?serial=7", Then::Nothing, CupsPrintSystem::kJobCompleted,
         QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // A restart per case gives a fresh server, bus and watch count, so exactly one watch is
        // active after each print.
        TearDown();
        SetUp();
        alerts.clear();
        QString error;
        ASSERT_TRUE(server.addQueue(QStringLiteral("J237"), c.uri, QStringLiteral("J237"), &error))
            << error.toStdString();
        plugInUsbPrinter();
        const int id = printPage();
        ASSERT_EQ(SystemPrintJobWatch::activeCount(), 1);

        if (c.then == Then::Unplug) {
            // Waiting for the started marker ensures the unplug lands while the job is processing,
            // not before the backend opens the printer.
            ASSERT_TRUE(UiTest::waitFor([&] { return jobStarted(id); }, kWaitMs)) << server.logTail().toStdString();
            EXPECT_EQ(server.jobState(id), CupsPrintSystem::kJobProcessing);
            usb.backend().removeDevice(kLocation);
            EXPECT_TRUE(UiTest::waitFor([] { return !MenuHelper::shared().connectDevice()->deviceIsConnected(); }, kWaitMs));
        }
        ASSERT_TRUE(UiTest::waitFor([] { return SystemPrintJobWatch::activeCount() == 0; }, kWaitMs))
            << server.logTail().toStdString();
        // A later removal notice for the same printer changes nothing.
        NotificationCenter::shared().post(
            QString::fromLatin1(UsbMonitoringTool::kRemoveDeviceListNotic), nullptr,
            {{QString::fromLatin1(UsbMonitoringTool::kLocationIDKey), QVariant::fromValue(kLocation)}});
        // The notice is handled at once, so a second alert or a revived watch from it would be
        // counted by the checks below.
        QCoreApplication::processEvents();

        // The server ends a cancelled job once its backend has stopped.
        EXPECT_TRUE(UiTest::waitFor([&] { return server.jobState(id) == c.finalState; }, kWaitMs))
            << server.jobState(id) << "\n" << server.logTail().toStdString();
        if (c.message.isEmpty()) {
            // alerts.first() is evaluated only when the expectation fails, that is, when the list
            // is not empty.
            EXPECT_TRUE(alerts.isEmpty()) << alerts.first().message.toStdString();
            EXPECT_TRUE(server.waitForJob(id));
            continue;
        }
        ASSERT_EQ(alerts.size(), 1);
        EXPECT_EQ(alerts[0].title, SystemPrintRoad::failureTitle());
        EXPECT_EQ(alerts[0].message.section('\n', 0, 0), c.message);
        // In the failing cases nothing reached the capture, so the alert is the only result.
        EXPECT_TRUE(server.capturedJobs().isEmpty());
    }
}

// The job's state and the server's messages as the server reports them, and
// the cancel request, read through the client's own calls.
TEST_F(SystemPrintJobWatchCups, JobStateAndCancelThroughTheServer)
{
    QString error;
    ASSERT_TRUE(server.addQueue(QStringLiteral("Fail"), QStringLiteral("usb://Maker/J237?serial=1&mode=fail"),
                                QStringLiteral("J237"), &error));
    ASSERT_TRUE(server.addQueue(QStringLiteral("Hold"), QStringLiteral("usb://Maker/J237?serial=2&mode=hold"),
                                QStringLiteral("J237"), &error));
    const QString file = QDir(Paths::temporaryFolder()).filePath("page.jpg");
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    ASSERT_TRUE(image.save(file, "JPEG"));
    // Uses the client calls directly, with no MenuHelper and no watch, to show what job polling
    // reads from the server.
    const CupsPrintSystem cups;

    const int failed = cups.printFile("Fail", file, "failing", "image/jpeg", {}, &error);
    ASSERT_GT(failed, 0) << error.toStdString();
    std::optional<CupsJobState> state;
    ASSERT_TRUE(UiTest::waitFor([&] {
        state = cups.jobState(failed);
        return state && state->ended();
    }, kWaitMs)) << server.logTail().toStdString();
    // The failing backend ends the job aborted, and failedMessage carries the printer message the
    // backend reported.
    EXPECT_EQ(state->state, CupsPrintSystem::kJobAborted);
    const QString message = SystemPrintJobWatch::failedMessage(*state);
    EXPECT_TRUE(message.contains(QStringLiteral("Printer not responding (test)"))) << message.toStdString();

    const int held = cups.printFile("Hold", file, "held", "image/jpeg", {}, &error);
    ASSERT_GT(held, 0) << error.toStdString();
    ASSERT_TRUE(UiTest::waitFor([&] { return jobStarted(held); }, kWaitMs)) << server.logTail().toStdString();
    state = cups.jobState(held);
    ASSERT_TRUE(state);
    EXPECT_EQ(state->state, CupsPrintSystem::kJobProcessing);
    EXPECT_FALSE(state->ended());
    // The held job is processing and not ended until the cancel, which the server then shows as
    // cancelled.
    EXPECT_TRUE(cups.cancelJob(held, &error)) << error.toStdString();
    ASSERT_TRUE(UiTest::waitFor([&] { return server.jobState(held) == CupsPrintSystem::kJobCanceled; }, kWaitMs));
    EXPECT_EQ(cups.jobState(held)->state, CupsPrintSystem::kJobCanceled);

    // Unknown jobs: a clear error, no state.
    EXPECT_FALSE(cups.jobState(9999, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(cups.cancelJob(9999, &error));
    EXPECT_FALSE(cups.jobState(0));
}

// Server text is shown as one plain line, whatever it holds.
TEST(SystemPrintJobWatchText, ServerTextIsOnePlainShortLine)
{
    struct Case {
        QString in;
        QString out;
    };
    const QList<Case> cases{
        {QStringLiteral("  Printer not responding  "), QStringLiteral("Printer not responding")},
        {QStringLiteral("line one\nline\ttwo\r\n"), QStringLiteral("line one line two")},
        {QStringLiteral("bell\a and \x1b[31mescape"), QStringLiteral("bell and [31mescape")},
        {QStringLiteral("<b>bold</b>"), QStringLiteral("<b>bold</b>")},
        {QString(), QString()},
    };
    for (const Case &c : cases)
        EXPECT_EQ(SystemPrintJobWatch::plainServerText(c.in), c.out) << c.in.toStdString();
    // 5000 characters are cut to 300.
    EXPECT_EQ(SystemPrintJobWatch::plainServerText(QString(5000, QLatin1Char('x'))).size(), 300);

    // The server text goes on the second line of failedMessage. Its embedded newline is flattened,
    // and its tags stay as plain characters.
    CupsJobState job;
    job.printerMessage = QStringLiteral("<b>Paper jam</b>\nsecond");
    const QString message = SystemPrintJobWatch::failedMessage(job);
    // The first line is the program's own, so the alert never reads it as markup.
    EXPECT_FALSE(Qt::mightBeRichText(message));
    EXPECT_EQ(message.section('\n', 1), QStringLiteral("<b>Paper jam</b> second"));
}

TEST(SystemPrintJobWatchText, MessagesReadInEnglishAndGerman)
{
    struct Case {
        const char *language;
        const char *disconnected;
        const char *failed;
    };
    const Case cases[] = {
        {"en", "The printer was disconnected; the label was not printed completely.",
         "The printer could not finish printing the label."},
        {"de", "Der Drucker wurde getrennt; das Etikett wurde nicht vollständig gedruckt.",
         "Der Drucker konnte das Etikett nicht fertig drucken."},
    };
    // The language is switched per case, and both message texts must follow it.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.language);
        DzLanguage::setLanguage(QString::fromLatin1(c.language));
        EXPECT_EQ(SystemPrintJobWatch::disconnectedMessage(), QString::fromUtf8(c.disconnected));
        EXPECT_EQ(SystemPrintJobWatch::failedMessage({}), QString::fromUtf8(c.failed));
    }
    // English is set again at the end, so later tests read the English texts.
    DzLanguage::setLanguage(QStringLiteral("en"));
}
