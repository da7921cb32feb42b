// System printing against a real print server: a private cupsd on loopback
// with the project's driver description and the capture backend.
#include "label/WdLabel.h"
#include "context/WdConfigHelper.h"
#include "platform/Paths.h"
#include "context/MenuHelper.h"
#include "print/system/CupsPrintSystem.h"
#include "context/SystemPrintHooks.h"
#include "print/system/SystemPrintRoad.h"
#include "printer/Product.h"
#include "support/TestEnv.h"
#include "util/DzLanguage.h"
#include "support/cups/CupsTestServer.h"
#include "support/usb/FakeUsbBackend.h"
#include "printer/usb/DeviceObject.h"
#include "support/ShownAlert.h"

#include <QDir>
#include <cups/cups.h>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <gtest/gtest.h>

namespace {

// Each test gets a fresh home folder and a freshly started private print server made the default,
// and its alert and log hooks write into the lists below. A start failure ends the test with the
// server's own error text.
class SystemPrintCups : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestEnv::freshHome();
        QString error;
        // No skip: without a print server these tests must fail loudly.
        ASSERT_TRUE(server.start(&error)) << error.toStdString();
        server.makeDefault();
        resetContext();
    }

    void TearDown() override
    {
        resetContext();
        server.stop();
    }

    // Puts every piece of shared MenuHelper and hook state the tests touch back to a known start.
    // TearDown and the loops that call TearDown then SetUp rely on this, so each case starts
    // alike. The 144x72 page size set here is what later shows up as PageSize "Custom.144x72" and
    // in the logged page size.
    void resetContext()
    {
        MenuHelper &m = MenuHelper::shared();
        m.setConnectDevice(nullptr);
        m.setPrinterInfoArray({});
        m.setPageSize(QSizeF(144, 72));
        m.setIsShakePrint(false);
        // The hooks are replaced whole first, so a driverSettings, releaseUsbPrinter or
        // printWithBLE hook left by an earlier case is dropped before alert and log capture is
        // attached again.
        SystemPrintHooks::shared() = SystemPrintHooks();
        SystemPrintHooks::shared().showAlert = [this](const QString &t, const QString &m) {
            alerts.append({t, m});
        };
        SystemPrintHooks::shared().log = [this](const QString &line) { log.append(line); };
        // The lists are emptied after the hooks are in place, so alerts from one looped case never
        // count in the next.
        alerts.clear();
        log.clear();
    }

    // Inside this void helper, ASSERT_TRUE returns only from the helper, not from the test. A
    // failed add prints the server's error, and the calling test then goes on.
    void addQueue(const QString &name, const QString &uri, const QString &model,
                  const QString &ppd = {})
    {
        QString error;
        ASSERT_TRUE(server.addQueue(name, uri, model, &error, ppd)) << error.toStdString();
    }

    // The connected printer is what queue choice works from: its product name, driver name and,
    // only when one is given, its hardware id. The product is returned so a test can attach more
    // to it, such as a USB link.
    static std::shared_ptr<Product> connect(const QString &productName, const QString &driverName,
                                            const QString &hardwareId = {})
    {
        auto product = std::make_shared<Product>();
        product->setProductName(productName);
        product->setDriverName(driverName);
        if (!hardwareId.isEmpty())
            product->setHardwareId(hardwareId);
        MenuHelper::shared().setConnectDevice(product);
        return product;
    }

    // A real JPEG in the temporary print folder; returns its name.
    static QString writeJpeg(const QString &name)
    {
        // The 600x300 size reappears as "w 600 h 300" in the logged line the gap-label test looks
        // for. The mid-grey block is the kind of shape the settings there flag with
        // needsImageMode.
        QImage image(600, 300, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter p(&image);
        p.fillRect(100, 50, 300, 150, QColor(128, 128, 128));
        p.end();
        // EXPECT is used rather than ASSERT because gtest's fatal asserts cannot sit in a function
        // that returns a value. On a failed save the name is still returned, and the print that
        // follows then fails.
        EXPECT_TRUE(image.save(QDir(Paths::temporaryFolder()).filePath(name), "JPEG"));
        return name;
    }

    // Reads the print file back so job data can be compared byte for byte. The open result is not
    // checked, so a missing file gives empty bytes and the comparison fails.
    static QByteArray fileBytes(const QString &name)
    {
        QFile f(QDir(Paths::temporaryFolder()).filePath(name));
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }

    // One server per fixture object, started in SetUp and stopped in TearDown. The loops restart
    // it, so job ids start again at 1.
    CupsTestServer server;
    // Filled only through the showAlert hook that resetContext installs.
    QList<ShownAlert> alerts;
    QStringList log;
};

} // namespace

TEST_F(SystemPrintCups, DriverCheckListsTheServersQueues)
{
    addQueue("LabelA", "usb://Maker/J237?serial=SN1", "J237");
    addQueue("Office", "usb://Office/LaserJet?serial=OF1", "Office Printer");
    MenuHelper &m = MenuHelper::shared();
    // With nothing connected the check returns false, yet it still fills printerInfoArray with
    // every queue the server lists, in the server's order.
    EXPECT_FALSE(m.checkIsInstallDriver()); // no printer connected: no queue chosen
    ASSERT_EQ(m.printerInfoArray().size(), 2);
    const PrinterInfo &label = m.printerInfoArray().at(0);
    EXPECT_EQ(label.printerID(), "LabelA");
    EXPECT_EQ(label.model(), "J237");
    // The serial is read from the serial query of the queue's device address, so "SN1" comes from
    // "?serial=SN1".
    EXPECT_EQ(label.serial(), "SN1");
    EXPECT_EQ(label.uri(), "usb://Maker/J237?serial=SN1");

    // Product name "Z1" matches no entry of its own, and the queue whose model is exactly J237 is
    // taken, as the queue-choice table below also shows for "Q77".
    connect("Z1", "LABEL PRINTER.");
    EXPECT_TRUE(m.checkIsInstallDriver());
    ASSERT_TRUE(m.currentPrintInfo());
    EXPECT_EQ(m.currentPrintInfo()->printerID(), "LabelA");
}

TEST_F(SystemPrintCups, GapLabelJobArrivesWithOptionsAndExactBytes)
{
    addQueue("HB390", "usb://Presko/HB-390?serial=SN390", "Presko HB-390");
    connect("HB390", "LABEL PRINTER.");
    // The hook takes the place of the program's own settings. gapType 0 comes out as
    // zeMediaTracking "Gap", and Darkness carries systemDarkness "12", not printDarkness 8. The
    // two text settings map to "tear" and, with needsImageMode, ColorOption "GrayScale".
    SystemPrintHooks::shared().driverSettings = [] {
        DriverOptionSettings s;
        s.gapType = 0;
        s.printDarkness = 8;
        s.systemDarkness = QStringLiteral("12");
        s.afterPrint = QStringLiteral("撕纸");
        s.printQuality = QStringLiteral("自动");
        s.needsImageMode = true; // a mid-grey shape
        return s;
    };
    bool usbReleased = false;
    // Only checks that the hook ran during printPanelDidEnd; when it ran relative to the hand-over
    // is tested with the fake USB link at the end.
    SystemPrintHooks::shared().releaseUsbPrinter = [&] { usbReleased = true; };
    const QString name = writeJpeg(QStringLiteral("previewImage1.jpg"));

    MenuHelper &m = MenuHelper::shared();
    ASSERT_TRUE(m.checkIsInstallDriver());
    // On failure, the first alert's text is streamed so the reason is readable. The stream is
    // evaluated only when the assertion fails.
    ASSERT_TRUE(m.printPanelDidEnd(nullptr, nullptr, name, 3))
        << (alerts.isEmpty() ? std::string() : alerts.first().message.toStdString());
    EXPECT_TRUE(alerts.isEmpty());
    EXPECT_TRUE(usbReleased);

    // Id 1 is the first job on the freshly started server.
    const auto job = server.waitForJob(1);
    ASSERT_TRUE(job) << server.logTail().toStdString();
    // The JPEG reaches the queue unconverted. The 3 copies travel as the job's copies count, not
    // as repeated data, and the job title is the file name.
    EXPECT_EQ(job->data, fileBytes(name)); // the JPEG unchanged
    EXPECT_EQ(job->copies, 3);
    EXPECT_EQ(job->title, name);
    EXPECT_EQ(job->deviceUri, "usb://Presko/HB-390?serial=SN390");
    const auto o = job->optionMap();
    EXPECT_EQ(o.value("fit-to-page"), "true") << job->options.toStdString();
    EXPECT_EQ(o.value("collate"), "true");
    EXPECT_EQ(o.value("zeMediaTracking"), "Gap");
    EXPECT_EQ(o.value("Darkness"), "12");
    EXPECT_EQ(o.value("AfterPrint"), "tear");
    EXPECT_EQ(o.value("ColorOption"), "GrayScale");
    EXPECT_EQ(o.value("PageSize"), "Custom.144x72");
    EXPECT_EQ(server.capturedJobs().size(), 1);
    // The log line gives the image's pixel size and the page size, each printed with six decimals.
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const QString &l) {
        return l.startsWith("---printImageName:--- w 600.000000 h 300.000000----_pageSize  w 144.000000 h 72.000000");
    }));
}

// No driverSettings hook is set, so the options are derived from the edited label and the
// WdConfigHelper preferences. resetForTesting runs both before and after, so stored preferences
// neither leak in from earlier tests nor out to later ones.
TEST_F(SystemPrintCups, OptionsComeFromTheEditedLabelAndThePreferences)
{
    // Nothing injected: the program's own settings reach the driver.
    WdConfigHelper::resetForTesting();
    addQueue("HB390", "usb://Presko/HB-390?serial=SN390", "Presko HB-390");
    connect("HB390", "LABEL PRINTER.");
    auto label = WdLabel::initWithName("L", "S", 50, 30, 0, 1, false);
    MenuHelper::shared().setEditLabel(label.get());
    WdConfigHelper::setDefaultPrintDarkness(8);
    WdConfigHelper::setDefaultPrintSpeed(2);
    WdConfigHelper::setDefaultHorizontalOffset(-3);
    WdConfigHelper::setDefaultAfterPrint(QStringLiteral("剥离"));
    WdConfigHelper::setDefaultPrintQuality(QStringLiteral("文本"));
    const QString name = writeJpeg(QStringLiteral("previewImage1.jpg"));

    MenuHelper &m = MenuHelper::shared();
    ASSERT_TRUE(m.checkIsInstallDriver());
    // The result is kept and asserted only after cleanup, so the edit label and the preferences
    // are reset even when the assertion below ends the test.
    const bool printed = m.printPanelDidEnd(nullptr, nullptr, name, 1);
    MenuHelper::shared().setEditLabel(nullptr);
    WdConfigHelper::resetForTesting();
    ASSERT_TRUE(printed);
    const auto job = server.waitForJob(1);
    ASSERT_TRUE(job) << server.logTail().toStdString();
    const auto o = job->optionMap();
    // For this label the tracking comes out "Continuous", and every preference set above shows up
    // under its own option name.
    EXPECT_EQ(o.value("zeMediaTracking"), "Continuous") << job->options.toStdString();
    EXPECT_EQ(o.value("Darkness"), "8");
    EXPECT_EQ(o.value("zePrintRate"), "2");
    EXPECT_EQ(o.value("AdjustHoriaontal"), "-3");
    EXPECT_EQ(o.value("AfterPrint"), "peel");
    // Without image mode, ColorOption stays "None".
    EXPECT_EQ(o.value("ColorOption"), "None");
}

TEST_F(SystemPrintCups, PdfPassesThroughToTheQueue)
{
    addQueue("J237", "usb://Maker/J237?serial=7", "J237");
    connect("Z9", "LABEL PRINTER.");
    const QString path = QDir(Paths::temporaryFolder()).filePath("previewImage1.pdf");
    {
        QPdfWriter writer(path);
        writer.setPageSize(QPageSize(QSizeF(50, 25), QPageSize::Millimeter));
        QPainter p(&writer);
        p.drawText(100, 100, "label");
        writer.newPage();
        p.drawText(100, 100, "label 2");
    }
    MenuHelper &m = MenuHelper::shared();
    ASSERT_TRUE(m.checkIsInstallDriver());
    ASSERT_TRUE(m.printPanelDidEnd(nullptr, nullptr, "previewImage1.pdf", 2));
    const auto job = server.waitForJob(1);
    ASSERT_TRUE(job) << server.logTail().toStdString();
    // The PDF is passed through unchanged, and 2 copies come with collate "true", as in the JPEG
    // case.
    EXPECT_EQ(job->data, fileBytes("previewImage1.pdf"));
    EXPECT_EQ(job->copies, 2);
    EXPECT_EQ(job->optionMap().value("collate"), "true");
}

TEST_F(SystemPrintCups, QueueChoiceGivesTheJobToTheRightQueue)
{
    struct Case {
        const char *what;
        QList<std::array<const char *, 3>> queues; // name, device address, make and model
        const char *productName;
        const char *driverName;
        const char *hardwareId;
        const char *expectedQueue;
    };
    // Each case covers a different choice rule. Same-address duplicates resolve to the later or
    // last queue. A product outside the table matches the model "J237" exactly, not "J237 X". An
    // unknown driver name falls back to the hardware id matched against the serial "SN9".
    const QList<Case> cases{
        {"two HB-390-BT queues at one address: the later",
         {{"bt_a", "usb://Presko/HB-390-BT?serial=1", "Presko HB-390-BT"},
          {"bt_b", "usb://Presko/HB-390-BT?serial=1", "Presko HB-390-BT (copy)"}},
         "HB390-BT", "LABEL PRINTER.", "", "bt_b"},
        {"generic printer not in the table: exactly J237",
         {{"j_a", "usb://Maker/J237?serial=2", "J237"}, {"j_b", "usb://Maker/J237X?serial=3", "J237 X"}},
         "Q77", "LABEL PRINTER.", "", "j_a"},
        {"three queues by serial at one address: the last",
         {{"s_a", "usb://Own/P?serial=SN9", "Own P"}, {"s_b", "usb://Own/P?serial=SN9", "Own P"},
          {"s_c", "usb://Own/P?serial=SN9", "Own P"}},
         "P1", "NoSuchQueue", "SN9", "s_c"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Restarting the server per case keeps the queues of one case out of the next and resets
        // job ids, so waitForJob(1) and a captured count of 1 hold each time.
        TearDown();
        SetUp();
        for (const auto &q : c.queues)
            addQueue(q[0], q[1], q[2]);
        connect(c.productName, c.driverName, c.hardwareId);
        writeJpeg("previewImage1.jpg");
        MenuHelper &m = MenuHelper::shared();
        ASSERT_TRUE(m.checkIsInstallDriver());
        ASSERT_TRUE(m.printPanelDidEnd(nullptr, nullptr, "previewImage1.jpg", 1));
        const auto job = server.waitForJob(1);
        ASSERT_TRUE(job) << server.logTail().toStdString();
        // The expected device address is looked up from the case's own queue table. A name not
        // found there gives an empty string, which fails the comparison.
        const std::string expectedUri = [&] {
            for (const auto &q : c.queues)
                if (QString(q[0]) == c.expectedQueue)
                    return std::string(q[1]);
            return std::string();
        }();
        EXPECT_EQ(m.currentPrintInfo()->printerID(), c.expectedQueue);
        EXPECT_EQ(job->deviceUri.toStdString(), expectedUri);
        EXPECT_EQ(server.capturedJobs().size(), 1);
    }
}

// When no queue fits the connected printer, both the check and the print refuse, exactly one alert
// explains why, and no job reaches the server.
TEST_F(SystemPrintCups, NoMatchingQueueWarnsAndPrintsNothing)
{
    addQueue("Office", "usb://Office/LaserJet?serial=OF1", "Office Printer");
    addQueue("Other", "usb://Else/Thing?serial=0", "Else Thing");
    connect("HB390", "LABEL PRINTER.");
    writeJpeg("previewImage1.jpg");
    MenuHelper &m = MenuHelper::shared();
    EXPECT_FALSE(m.checkIsInstallDriver());
    EXPECT_FALSE(m.printPanelDidEnd(nullptr, nullptr, "previewImage1.jpg", 1));
    ASSERT_EQ(alerts.size(), 1);
    EXPECT_EQ(alerts[0].title, DzLanguage::stringForKey("失败"));
    // After the install-driver text, the message lists what the server has, so it holds text from
    // both queues.
    EXPECT_TRUE(alerts[0].message.startsWith(DzLanguage::stringForKey("请安装驱动/连接打印机..."))) << alerts[0].message.toStdString();
    EXPECT_TRUE(alerts[0].message.contains("Office"));
    EXPECT_TRUE(alerts[0].message.contains("Else Thing"));
    EXPECT_EQ(server.jobCount(), 0);
}

// A queue name with a non-ASCII letter has to come back unchanged as printerID and still accept
// the job.
TEST_F(SystemPrintCups, QueueNameOutsideAscii)
{
    addQueue("Étiquette-J237", "usb://Maker/J237?serial=7", "J237");
    connect("Z9", "LABEL PRINTER.");
    writeJpeg("previewImage1.jpg");
    MenuHelper &m = MenuHelper::shared();
    ASSERT_TRUE(m.checkIsInstallDriver());
    EXPECT_EQ(m.currentPrintInfo()->printerID(), "Étiquette-J237");
    ASSERT_TRUE(m.printPanelDidEnd(nullptr, nullptr, "previewImage1.jpg", 1));
    EXPECT_TRUE(server.waitForJob(1));
}

TEST_F(SystemPrintCups, StoppedQueueStillReceivesTheJob)
{
    addQueue("J237", "usb://Maker/J237?serial=7", "J237");
    QString error;
    // A disabled queue is reported by printerList as kPrinterStopped. The print is still accepted
    // with no alert, and the job stays pending on the server.
    ASSERT_TRUE(server.disableQueue("J237", &error)) << error.toStdString();
    connect("Z9", "LABEL PRINTER.");
    writeJpeg("previewImage1.jpg");
    const auto queues = CupsPrintSystem().printerList();
    ASSERT_TRUE(queues);
    EXPECT_EQ(queues->first().state, CupsPrintSystem::kPrinterStopped);
    MenuHelper &m = MenuHelper::shared();
    ASSERT_TRUE(m.checkIsInstallDriver());
    EXPECT_TRUE(m.printPanelDidEnd(nullptr, nullptr, "previewImage1.jpg", 1));
    EXPECT_TRUE(alerts.isEmpty());
    EXPECT_EQ(server.jobCount(), 1);
    EXPECT_EQ(server.jobState(1), IPP_JSTATE_PENDING); // waits for the queue to resume
}

// Four kinds of failure, each ending in exactly one alert and no job on the server.
TEST_F(SystemPrintCups, RefusedOrFailedJobsAreReported)
{
    // A driver description that does not take JPEG.
    addQueue("PdfOnly", "usb://Maker/J237?serial=7", "J237", server.ppdWithout("image/jpeg"));
    connect("Z9", "LABEL PRINTER.");
    writeJpeg("previewImage1.jpg");
    MenuHelper &m = MenuHelper::shared();
    ASSERT_TRUE(m.checkIsInstallDriver());
    EXPECT_FALSE(m.printPanelDidEnd(nullptr, nullptr, "previewImage1.jpg", 1));
    ASSERT_EQ(alerts.size(), 1);
    EXPECT_EQ(alerts[0].title, DzLanguage::stringForKey("失败"));
    // The alert names the content type the queue's driver description lacks.
    EXPECT_TRUE(alerts[0].message.contains("image/jpeg"));
    EXPECT_EQ(server.jobCount(), 0);

    // A queue that refuses jobs: the server's answer is shown.
    alerts.clear();
    // The restart drops the PDF-only queue and its alerts, and counts jobs from zero again.
    TearDown();
    SetUp();
    addQueue("J237", "usb://Maker/J237?serial=7", "J237");
    QString error;
    ASSERT_TRUE(server.rejectJobs("J237", &error)) << error.toStdString();
    connect("Z9", "LABEL PRINTER.");
    writeJpeg("previewImage1.jpg");
    ASSERT_TRUE(m.checkIsInstallDriver());
    EXPECT_FALSE(m.printPanelDidEnd(nullptr, nullptr, "previewImage1.jpg", 1));
    ASSERT_EQ(alerts.size(), 1);
    EXPECT_EQ(alerts[0].title, DzLanguage::stringForKey("失败"));
    // The message must be longer than the print-failure text plus its newline, so the server's own
    // answer has been appended.
    EXPECT_GT(alerts[0].message.size(), (DzLanguage::stringForKey("打印失败") + "\n").size());
    EXPECT_EQ(server.jobCount(), 0);

    // A print file that is not there.
    alerts.clear();
    // The second queue is added on the same server without a restart, and the driver check is run
    // again before printing.
    ASSERT_TRUE(server.addQueue("J237b", "usb://Maker/J237?serial=8", "J237"));
    ASSERT_TRUE(m.checkIsInstallDriver());
    // A file name that is not in the temporary folder is refused before any job is sent, and the
    // alert names it.
    EXPECT_FALSE(m.printPanelDidEnd(nullptr, nullptr, "missing.jpg", 1));
    ASSERT_EQ(alerts.size(), 1);
    EXPECT_TRUE(alerts[0].message.contains("missing.jpg"));
    EXPECT_EQ(server.jobCount(), 0);

    // The chosen queue was removed after the driver check.
    alerts.clear();
    ASSERT_TRUE(server.removeQueue("J237b", &error)) << error.toStdString();
    // printPanelDidEnd is called without another driver check after the removal.
    EXPECT_FALSE(m.printPanelDidEnd(nullptr, nullptr, "previewImage1.jpg", 1));
    ASSERT_EQ(alerts.size(), 1);
    EXPECT_EQ(alerts[0].title, DzLanguage::stringForKey("失败"));
    EXPECT_EQ(server.jobCount(), 0);
}

// When the printWithBLE hook returns true it takes the print: the name and count 4 reach it
// unchanged, no driver check or JPEG is needed, and the server gets no job.
TEST_F(SystemPrintCups, BluetoothRoadTakesThePrintFirst)
{
    addQueue("J237", "usb://Maker/J237?serial=7", "J237");
    connect("Z9", "LABEL PRINTER.");
    QString sent;
    SystemPrintHooks::shared().printWithBLE = [&](const QString &name, int count) {
        sent = QStringLiteral("%1 x%2").arg(name).arg(count);
        return true;
    };
    EXPECT_TRUE(MenuHelper::shared().printPanelDidEnd(nullptr, nullptr, "previewImage1.jpg", 4));
    EXPECT_EQ(sent, "previewImage1.jpg x4");
    EXPECT_EQ(server.jobCount(), 0);
}

// shouldShowPrintFeature is static. With nothing connected it is true and runs a driver check (one
// queue listed). It then depends on the connected product: false for "KRVA1" and true for "HB390".
TEST_F(SystemPrintCups, PrintFeatureTest)
{
    addQueue("J237", "usb://Maker/J237?serial=7", "J237");
    EXPECT_TRUE(MenuHelper::shouldShowPrintFeature()); // no printer connected
    EXPECT_EQ(MenuHelper::shared().printerInfoArray().size(), 1); // it ran a driver check
    connect("KRVA1", "LABEL PRINTER.");
    EXPECT_FALSE(MenuHelper::shouldShowPrintFeature());
    connect("HB390", "LABEL PRINTER.");
    EXPECT_TRUE(MenuHelper::shouldShowPrintFeature());
}

// For a "KRVA1" product only the basic options reach the queue. gapType 1 gives "Continuous",
// FeedOffset carries 4, and Rotate, ColorOption and AfterPrint take their plain values. Darkness
// and the offsets set here are dropped.
TEST_F(SystemPrintCups, KrvaPrinterSendsOnlyTheBasicOptions)
{
    addQueue("J237", "usb://Maker/J237?serial=7", "J237");
    connect("KRVA1", "LABEL PRINTER.");
    SystemPrintHooks::shared().driverSettings = [] {
        DriverOptionSettings s;
        s.gapType = 1;
        s.printDarkness = 8;
        s.printBlackOffset = 3;
        s.horizontalOffset = 2;
        s.feedOffset = 4;
        s.hasConsumable = true;
        return s;
    };
    writeJpeg("previewImage1.jpg");
    MenuHelper &m = MenuHelper::shared();
    ASSERT_TRUE(m.checkIsInstallDriver());
    ASSERT_TRUE(m.printPanelDidEnd(nullptr, nullptr, "previewImage1.jpg", 1));
    const auto job = server.waitForJob(1);
    ASSERT_TRUE(job) << server.logTail().toStdString();
    const auto o = job->optionMap();
    EXPECT_EQ(o.value("zeMediaTracking"), "Continuous");
    EXPECT_EQ(o.value("FeedOffset"), "4");
    EXPECT_EQ(o.value("Rotate"), "0");
    EXPECT_EQ(o.value("ColorOption"), "None");
    EXPECT_EQ(o.value("AfterPrint"), "none");
    for (const char *absent : {"Darkness", "GapOffset", "AdjustHoriaontal", "zePrintRate", "GapHeight"})
        EXPECT_FALSE(o.contains(absent)) << absent;
}

TEST_F(SystemPrintCups, OpenUsbLinkIsClosedBeforeTheServerGetsTheJob)
{
    // The device is opened and interface 0 claimed first, as if the program held the printer over
    // USB while asking for a system print.
    FakeUsbScope usb;
    auto device = usb.backend().addDevice(0x2E3C, 0x5750, 0x01200000);
    ASSERT_EQ(device->open(), kIOReturnSuccess);
    ASSERT_EQ(device->claimInterface(0), kIOReturnSuccess);
    auto link = std::make_shared<DeviceObject>();
    link->setDev(device);
    link->setInterfaceNumber(0);
    link->setIsOpen(true);
    addQueue("J237", "usb://Maker/J237?serial=7", "J237");
    connect("Z9", "LABEL PRINTER.")->setUsbObject(link);
    writeJpeg("previewImage1.jpg");
    ASSERT_TRUE(MenuHelper::shared().checkIsInstallDriver());
    ASSERT_TRUE(MenuHelper::shared().printPanelDidEnd(nullptr, nullptr, "previewImage1.jpg", 1));
    // These are checked as soon as printPanelDidEnd returns and before the job is awaited, so the
    // link is closed and the interface released by the time the job is handed over.
    EXPECT_FALSE(link->isOpen());
    EXPECT_FALSE(device->isClaimed(0));
    EXPECT_TRUE(server.waitForJob(1));
}
