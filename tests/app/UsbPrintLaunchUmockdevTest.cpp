// A USB label printer prints out of the box: the launched program, no cloud
// host, the recorded printer plugged on umockdev's emulated bus (the test
// program runs itself again under umockdev's preload), and a private print
// server holding a queue made from our installed printer description with
// our filter in front of the capture backend, at the address the print
// server's USB backend gives that printer. One press of the bottom bar's
// Print sends the label to that queue, at the printer's own dots.
#include "support/usb/UmockdevChild.h"
#include "UsbLaunchSupport.h"
#include "UsbPlugSupport.h"
#include "app/widgets/AppDelegate.h"
#include "app/widgets/AppLaunchServices.h"
#include "app/widgets/KVTabVC.h"
#include "cloud/CloudSecretStore.h"
#include "cloud/GJNetworkingConfig.h"
#include "cloud/TemplateNetWorkTool.h"
#include "context/MenuHelper.h"
#include "context/WdConfigHelper.h"
#include "devices/widgets/WdDeviceListView.h"
#include "document/WdRect.h"
#include "document_window/HomePageVC.h"
#include "document_window/SLBottomBarView.h"
#include "elements/WdBarcode.h"
#include "label/WdLabel.h"
#include "platform/AppDelay.h"
#include "platform/Paths.h"
#include "platform/UserDefaults.h"
#include "print/system/UsbModelLookup.h"
#include "printer/Product.h"
#include "printer/UsbMonitoringTool.h"
#include "printer/usb/LibusbBackend.h"
#include "render/BarcodeDecodeSupport.h"
#include "support/TestEnv.h"
#include "support/UiTest.h"
#include "support/cups/CupsTestServer.h"
#include "support/sim/SimJobParser.h"
#include "ui/COLUIHelper.h"

#include <QAbstractButton>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>

#include "support/usb/Umockdev.h"

namespace {

constexpr const char *kPrintLaunchChildVariable = "TABRINO_USB_PRINT_BED";

// The widths of the bars and of the spaces between them along row `y`, from
// the first bar to the last.
QList<int> barRuns(const sim::SimPage &page, int y)
{
    QList<int> runs;
    int first = 0;
    while (first < page.width() && !page.isDot(first, y))
        ++first;
    int last = page.width() - 1;
    while (last > first && !page.isDot(last, y))
        --last;
    for (int x = first; x <= last;) {
        const bool dot = page.isDot(x, y);
        int run = 0;
        while (x <= last && page.isDot(x, y) == dot) {
            ++run;
            ++x;
        }
        runs << run;
    }
    return runs;
}

} // namespace

TEST(UsbPrintOnEmulatedBus, PressPrintsTheLabelOnTheRecordedPrintersQueueWithNoCloudHost)
{
    if (!qEnvironmentVariableIsSet(kPrintLaunchChildVariable)) {
        runUnderUmockdevWrapper(kPrintLaunchChildVariable, QStringLiteral("UsbPrintOnEmulatedBus.*"), 240000);
        return;
    }

    // The print server first: the queue a user makes for the plugged printer
    // with our driver. The recorded printer is "Tabrino Test" "Label
    // Printer", serial A1B2C3.
    CupsTestServer server;
    QString failure;
    ASSERT_TRUE(server.start(&failure)) << failure.toStdString();
    server.makeDefault();
    ASSERT_TRUE(server.installFilter(QStringLiteral(TABRINO_LABEL_FILTER), &failure)) << failure.toStdString();
    ASSERT_TRUE(server.addQueue(QStringLiteral("Label_Printer"),
                                QStringLiteral("usb://Tabrino%20Test/Label%20Printer?serial=A1B2C3"),
                                QStringLiteral("Label Printer"), &failure,
                                QStringLiteral(TABRINO_DRIVER_PPD_DIR "/tabrino-label-printer.ppd")))
        << failure.toStdString();

    UMockdevTestbed *bed = umockdev_testbed_new();
    ASSERT_NE(bed, nullptr);
    UsbBackend::setShared(nullptr);
    ASSERT_NE(dynamic_cast<LibusbBackend *>(UsbBackend::shared().get()), nullptr);

    // No cloud host: the shipped catalogue only.
    launchtest::prepare();
    QStringList alerts;
    COLUIHelper::setPresenter([&](const QString &, const QString &m, const QString &) { alerts << m; });
    COLUIHelper::setAsker([&](const QString &, const QString &m, const QStringList &) {
        alerts << m;
        return -1;
    });

    auto app = std::make_unique<AppDelegate>();
    app->applicationDidFinishLaunching();
    ASSERT_TRUE(UiTest::waitFor([] { return UsbMonitoringTool::shareInstance().isListening(); }, 10000));

    KVTabVC *tabs = app->kvTabVC();
    tabs->createNewLabelBy(QStringLiteral("Parcel"), QString(), 100, 50, 0, 0, false, QString(), nullptr, nullptr);
    HomePageVC *page = tabs->currentHomeVC();
    ASSERT_NE(page, nullptr);
    WdLabel *label = page->editLabel();
    ASSERT_NE(label, nullptr);
    auto code = std::make_shared<WdBarcode>();
    const WdRectPtr r = WdRect::rectWithX(5, 8, 90, 30);
    code->setRect(r);
    code->setTranRect(r);
    label->addChild(code, true);
    code->setIsCreated(true);
    code->setEncodeMode(0); // Code 39
    code->setContent(QStringLiteral("TAB106"));
    WdConfigHelper::setDefaultCopies(QStringLiteral("2"));

    ASSERT_TRUE(launchtest::plugRecordedPrinter(bed));
    const std::shared_ptr<Product> d1 = MenuHelper::shared().connectDevice();
    EXPECT_EQ(d1->productName(), QStringLiteral("D1"));
    SLBottomBarView *bar = page->bottomToolView();
    ASSERT_TRUE(UiTest::waitFor([&] { return bar->leftView()->shownText() == QStringLiteral("D1 connected"); }, 5000))
        << bar->leftView()->shownText().toStdString();

    struct Case {
        const char *name;
        qint64 productDpi;
        QSize dots;        // the page at the printer's dots
        QString size;      // SIZE line
        bool fallsBack;    // the job names no resolution; its log says so
    };
    const QList<Case> cases{
        // The shipped catalogue's D1: 300 dpi, 11.8 dots a millimetre.
        {"300 dpi", 300, {1181, 590}, QStringLiteral("SIZE 100 mm,50 mm"), false},
        // A catalogue giving no resolution: 203 dpi, 7.9 dots a millimetre,
        // the queue's own resolution.
        {"no resolution, 203 dpi", 0, {790, 395}, QStringLiteral("SIZE 98 mm,49 mm"), true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        d1->setProductDpi(c.productDpi);
        const qsizetype before = server.capturedJobs().size();
        ASSERT_TRUE(UiTest::waitFor([&] { return bar->printButtonEnabled() && !bar->isLoading(); }, 10000));
        QTest::mouseClick(bar->settingLeftBtn(), Qt::LeftButton);
        ASSERT_TRUE(UiTest::waitFor([&] { return server.capturedJobs().size() > before; }, 60000))
            << alerts.join('\n').toStdString() << server.logTail().toStdString();
        const std::optional<CupsTestServer::Job> job = server.waitForJob(server.capturedJobs().last().id);
        ASSERT_TRUE(job) << server.logTail().toStdString();
        EXPECT_EQ(job->deviceUri, QStringLiteral("usb://Tabrino%20Test/Label%20Printer?serial=A1B2C3"));

        QList<sim::SimPage> pages;
        sim::DesktopJobParser parser;
        parser.onPage = [&](const sim::SimPage &p) { pages << p; };
        parser.feed(job->data);
        EXPECT_TRUE(parser.errors().isEmpty()) << parser.errors().join('\n').toStdString();
        ASSERT_EQ(pages.size(), 1) << server.logTail().toStdString();
        const sim::SimPage &printed = pages.first();
        // Size, density (nothing chosen: the one default), gaps, copies.
        EXPECT_EQ(printed.header.mid(0, 3),
                  QStringList({c.size, QStringLiteral("DENSITY 11"), QStringLiteral("GAP 4.6 mm,0 mm")}));
        EXPECT_EQ(printed.copies, 2);
        EXPECT_EQ(printed.widthBytes, c.dots.width() / 8);
        EXPECT_EQ(printed.height, c.dots.height());
        // What a scanner reads off the printed label.
        EXPECT_EQ(BarcodeDecode::read(printed.image(), ZXing::BarcodeFormat::Code39).text, QStringLiteral("TAB106"));
        // Every narrow bar and space of one width, every wide one twice that
        // ("*TAB106*": 8 characters of 9 bars and spaces, 7 gaps between).
        const QList<int> runs = barRuns(printed, c.dots.height() / 3);
        ASSERT_EQ(runs.size(), 8 * 9 + 7);
        const int narrow = *std::min_element(runs.begin(), runs.end());
        for (const int run : runs)
            EXPECT_TRUE(run == narrow || run == 2 * narrow) << run << " dots, narrow " << narrow;
        // The print server got the page as the dots it prints, a few
        // kilobytes under a name saying PNG, in a job named after the document.
        const QString handed = QDir(Paths::temporaryFolder()).filePath(QStringLiteral("previewImage1.png"));
        QImageReader page(handed);
        EXPECT_EQ(page.format(), "png");
        EXPECT_EQ(page.imageFormat(), QImage::Format_Mono);
        EXPECT_LT(QFileInfo(handed).size(), 16 * 1024);
        EXPECT_EQ(job->title, label->fileName());
        EXPECT_FALSE(label->fileName().isEmpty());
        // The server's page log names the document.
        EXPECT_TRUE(UiTest::waitFor(
            [&] {
                QFile log(server.root() + QStringLiteral("/log/page_log"));
                return log.open(QIODevice::ReadOnly) && QString::fromUtf8(log.readAll()).contains(label->fileName());
            },
            10000));
        const bool warned = server.logTail(400).contains(
            QStringLiteral("[Job %1] the job names no resolution: 203 dpi, the default of the printer description, is used").arg(job->id));
        EXPECT_EQ(warned, c.fallsBack) << server.logTail(400).toStdString();
    }
    EXPECT_TRUE(alerts.isEmpty()) << alerts.join('\n').toStdString();

    umockdev_testbed_uevent(bed, launchtest::kPrinterSysPath, "remove");
    umockdev_testbed_remove_device(bed, launchtest::kPrinterSysPath);
    EXPECT_TRUE(UiTest::waitFor([&] { return !d1->deviceIsConnected(); }, 10000));

    d1->setProductDpi(300);
    launchtest::finish(app);
    COLUIHelper::setPresenter({});
    COLUIHelper::setAsker({});
    UsbBackend::shared()->setHotplugHandler(nullptr);
    UsbBackend::setShared(nullptr);
    g_object_unref(bed);
    server.stop();
}
