// The one-write firmware tools on the fake USB bus with a fast clock.
#include "FirmwareImageSupport.h"

#include "devices/Printer0476UpdateTool.h"
#include "devices/X377PrinterUpdateTool.h"
#include "context/MenuHelper.h"
#include "printer/Product.h"
#include "printer/usb/UsbMonitor.h"
#include "support/TestEnv.h"
#include "support/sim/SimBleCentral.h"
#include "support/usb/FakeUsbBackend.h"

#include <QDir>
#include <QFile>
#include "platform/SerialQueue.h"
#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

using firmwaretest::Delegate;

// A Report records one call of the update callback. The defaulted == lets EXPECT_EQ compare whole
// reports, such as {Finished, 100}.
struct Report {
    unsigned kind;
    float value;
    bool operator==(const Report &) const = default;
};

class FamilyFirmwareTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestEnv::freshHome();
        // The USB fake has vendor 0x2E3C, product 0x5750 and location 0x01100000. A 5 ms
        // empty-read wait keeps reads with no data short.
        device = usb.backend().addDevice(0x2E3C, 0x5750, 0x01100000);
        device->setEmptyReadWaitMs(5);
        // The local delegate only catches the opened device object during initWithVID. It is
        // unhooked straight after because it goes out of scope at the end of SetUp.
        Delegate delegate;
        UsbMonitor::sharedUsbMonitorManager().initWithVID(0x2E3C, 0x5750, &delegate);
        UsbMonitor::sharedUsbMonitorManager().setDelegate(nullptr);
        printer = std::make_shared<Product>();
        printer->setVid(QStringLiteral("0x2e3c"));
        printer->setPid(QStringLiteral("0x5750"));
        printer->setUsbObject(delegate.received);
        MenuHelper::shared().setConnectDevice(printer);
        // The 1000-byte image is written to the file path an X377PrinterUpdateTool reports,
        // creating its directory first.
        const QString path = X377PrinterUpdateTool().pathOfFile();
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(image);
    }
    void TearDown() override
    {
        // An empty sync on the USB queue waits for queued work to finish, and processEvents
        // delivers its results, before the connected printer is cleared.
        UsbMonitor::queue().sync([] {});
        QCoreApplication::processEvents();
        MenuHelper::shared().setConnectDevice(nullptr);
    }

    // Every report is appended and `during` sees the list so far. The method then waits up to 5000
    // ms for Done or Failed, for the tool's timers to end, and for the USB queue to drain.
    QList<Report> run(FamilyFirmwareTool &tool, std::function<void(const QList<Report> &)> during = nullptr)
    {
        QList<Report> reports;
        tool.update([&](unsigned kind, float value) {
            reports.append({kind, value});
            if (during)
                during(reports);
        });
        sim::runUntil([&] {
            return tool.state() == FamilyFirmwareTool::State::Done || tool.state() == FamilyFirmwareTool::State::Failed;
        }, 5000);
        // Its last reports in, its time-outs over.
        EXPECT_TRUE(sim::runUntilTimersDone(tool));
        EXPECT_TRUE(sim::runQueued([] { UsbMonitor::queue().sync([] {}); }));
        return reports;
    }

    QByteArray image = QByteArray(1000, 'f');
    FakeUsbScope usb;
    std::shared_ptr<FakeUsbDevice> device;
    std::shared_ptr<Product> printer;
};

QList<float> progressValues(const QList<Report> &reports)
{
    QList<float> values;
    for (const Report &r : reports)
        if (r.kind == FamilyFirmwareTool::Progress)
            values.append(r.value);
    return values;
}

} // namespace

TEST_F(FamilyFirmwareTest, X377ClimbsTo95ThenThePrinterDecides)
{
    struct Case {
        QByteArray answer;
        Report last;
    };
    // The printer's answers carry OK or FAIL among other bytes. Success ends at 100; failure stops
    // at 95, the top of the climb.
    const Case cases[] = {{"xxOKxx", {FamilyFirmwareTool::Finished, 100}}, {"--FAIL--", {FamilyFirmwareTool::Failed, 95}}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.answer.constData());
        device->clearTransfers();
        device->queueReply(c.answer);
        X377PrinterUpdateTool tool;
        tool.setTickMs(5);
        const QList<Report> reports = run(tool);
        ASSERT_FALSE(reports.isEmpty());
        EXPECT_EQ(reports.last(), c.last);
        // Exactly one report has a nonzero kind: the outcome.
        EXPECT_EQ(std::count_if(reports.begin(), reports.end(), [](const Report &r) { return r.kind != 0; }), 1);
        QList<float> climb = progressValues(reports);
        EXPECT_EQ(climb.count(0.0f), 1); // the write's own report
        climb.removeAll(0.0f);
        QList<float> expected;
        // The climb from 5 to 95 in steps of 5 gives 19 values.
        for (int v = 5; v <= 95; v += 5)
            expected.append(float(v));
        EXPECT_EQ(climb, expected);
        // The whole 1000-byte image arrives in the device's writes.
        EXPECT_EQ(device->writes().join(), image);
    }
}

TEST_F(FamilyFirmwareTest, Printer0476SucceedsOnlyOnceThePrinterIsBack)
{
    Printer0476UpdateTool tool;
    tool.setTickMs(5);
    // The printer restarts: it leaves the bus a little after the write and
    // comes back later.
    int ticksSeen = 0;
    // The printer is removed after the 5th report and re-added after the 12th, so finishing
    // requires it to come back.
    const QList<Report> reports = run(tool, [&](const QList<Report> &so) {
        ++ticksSeen;
        if (so.size() == 5)
            usb.backend().removeDevice(0x01100000);
        if (so.size() == 12)
            usb.backend().addDevice(0x2E3C, 0x5750, 0x01100000);
    });
    ASSERT_FALSE(reports.isEmpty());
    EXPECT_EQ(reports.last(), (Report{FamilyFirmwareTool::Finished, 100}));
    QList<float> climb = progressValues(reports);
    EXPECT_EQ(climb.count(0.0f), 1);
    climb.removeAll(0.0f);
    // Progress rises by 1 per tick. Reports 1 to 12 include the single 0.0 from the write, leaving
    // at least 11 climb values.
    for (int i = 0; i < climb.size(); ++i)
        EXPECT_EQ(climb[i], float(i + 1));
    EXPECT_GE(climb.size(), 11);
}

TEST_F(FamilyFirmwareTest, AFailedWriteOrAPrinterThatNeverReturnsFailsOnceAndStops)
{
    for (int variant = 0; variant < 2; ++variant) {
        SCOPED_TRACE(variant);
        Printer0476UpdateTool tool;
        tool.setTickMs(5);
        // An outcome wait of 100 ms bounds how long the tool waits for the printer before failing.
        tool.setOutcomeWaitMs(100);
        // Variant 0 makes the write fail. In variant 1 the write succeeds, but the device never
        // leaves and returns on the bus.
        if (variant == 0)
            device->failNextWrites(1);
        const QList<Report> reports = run(tool);
        ASSERT_FALSE(reports.isEmpty());
        EXPECT_EQ(reports.last().kind, unsigned(FamilyFirmwareTool::Failed));
        EXPECT_EQ(std::count_if(reports.begin(), reports.end(), [](const Report &r) { return r.kind != 0; }), 1);
        // Once the timers are done the count must be unchanged, so nothing is reported after the
        // failure.
        const qsizetype count = reports.size();
        ASSERT_TRUE(sim::runUntilTimersDone(tool)); // the timer stopped
        EXPECT_EQ(reports.size(), count);
    }
}
