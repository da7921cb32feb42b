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
#include <QTest>
#include <gtest/gtest.h>

#include "support/usb/Umockdev.h"

namespace {

constexpr const char *kChildVariable = "TABRINO_USB_PRINT_BED";

} // namespace

TEST(UsbPrintOnEmulatedBus, PressPrintsTheLabelOnTheRecordedPrintersQueueWithNoCloudHost)
{
    if (!qEnvironmentVariableIsSet(kChildVariable)) {
        runUnderUmockdevWrapper(kChildVariable, QStringLiteral("UsbPrintOnEmulatedBus.*"), 240000);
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
