// One press of the bottom bar's print button down the real print roads: the
// simulated Bluetooth LE desktop printer, and a private print server with a
// USB printer on the fake USB bus.
#include "BottomBarFixture.h"
#include "print/PrintJobTestSupport.h"
#include "render/BarcodeDecodeSupport.h"

#include "elements/WdQRCode.h"
#include "platform/Paths.h"
#include "context/SystemPrintHooks.h"
#include "print/system/UsbModelLookup.h"
#include "printer/UsbMonitoringTool.h"
#include "devices/widgets/WdDeviceListView.h"
#include "support/cups/CupsTestServer.h"
#include "support/usb/CataloguePrinter.h"
#include "support/usb/FakeUsbBackend.h"

#include <QDir>
#include <QFile>
#include <QMessageBox>

namespace {

std::shared_ptr<WdQRCode> addCode(WdLabel &label, const QString &text)
{
    auto code = std::make_shared<WdQRCode>();
    const WdRectPtr r = WdRect::rectWithX(9, 4, 22, 22);
    code->setRect(r);
    code->setTranRect(r);
    label.addChild(code, true);
    code->setIsCreated(true);
    code->setTextContent(text);
    return code;
}

QByteArray temporaryFile(const QString &name)
{
    QFile f(QDir(Paths::temporaryFolder()).filePath(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// The pages the printer decodes are the label's own printed raster.
TEST_F(BottomBarTest, PressPrintsTheLabelsRasterOnTheBluetoothPrinter)
{
    sim::SimBlePrinter &printer = connect(Personality::Desktop, QStringLiteral("DT-1"));
    addCode(*label, QStringLiteral("https://example.com/bar"));
    const QSize dots = MenuHelper::shared().printRoadDotSize();
    ASSERT_FALSE(dots.isEmpty());
    label->setPrintDotSize(dots);
    const QImage expected = MenuHelper::shared().bleDesktopPageImage(label->printedImage());
    label->setPrintDotSize(QSize());

    press();
    ASSERT_TRUE(handedOver());
    ASSERT_TRUE(sim::runUntil([&] { return printer.pages().size() == 1 && !BLEHelper::shared().isPrinting(); }, 10000));
    const sim::SimPage &page = printer.pages().first();
    EXPECT_TRUE(printer.errors().isEmpty()) << printer.errors().join('\n').toStdString();
    EXPECT_EQ(page.rows, printtest::expectedDesktopRaster(expected));
    EXPECT_EQ(BarcodeDecode::read(page.image(), ZXing::BarcodeFormat::QRCode).text, QStringLiteral("https://example.com/bar"));
    EXPECT_TRUE(bar->printButtonEnabled());
    EXPECT_TRUE(alerts.isEmpty());
}

class BottomBarCupsTest : public BottomBarTest {
protected:
    void SetUp() override
    {
        BottomBarTest::SetUp();
        QString error;
        // No skip: without a print server this test fails loudly.
        ASSERT_TRUE(server.start(&error)) << error.toStdString();
        server.makeDefault();
        // The Bluetooth hand-over stays installed: the road tries it first.
        savedHooks = SystemPrintHooks::shared();
        SystemPrintHooks::shared().showAlert = [this](const QString &, const QString &m) { alerts << m; };
        MenuHelper::shared().setPrinterInfoArray({});
        UsbModelLookup::setDelays(0, 0);
    }
    void TearDown() override
    {
        UsbMonitoringTool &watcher = UsbMonitoringTool::shareInstance();
        watcher.services().productsArray = {};
        watcher.setDataArr({});
        watcher.setSelectedDeviceObj(nullptr);
        watcher.driverCheckDelayMs = 3000;
        UsbModelLookup::setDelays(1000, 2000);
        for (QMessageBox *box : host->findChildren<QMessageBox *>())
            box->close();
        SystemPrintHooks::shared() = savedHooks;
        MenuHelper::shared().setPrinterInfoArray({});
        BottomBarTest::TearDown();
        server.stop();
    }

    // A USB printer of the catalogue plugged on the fake bus: the listening
    // watcher names it by its IEEE-1284 id and makes it the connected printer.
    std::shared_ptr<Product> plugInUsbPrinter()
    {
        auto model = plugCataloguePrinter(usb.backend(), 0x01200000);
        EXPECT_TRUE(sim::runUntil([&] {
            const auto &printer = MenuHelper::shared().connectDevice();
            return printer == model && printer->deviceIsConnected();
        }, 10000));
        // The bar shows it by itself.
        EXPECT_TRUE(sim::runUntil([&] { return bar->leftView()->shownText().startsWith(QStringLiteral("Z9")); }, 5000))
            << bar->leftView()->shownText().toStdString();
        return model;
    }

    CupsTestServer server;
    FakeUsbScope usb;
    SystemPrintHooks savedHooks;
};

TEST_F(BottomBarCupsTest, PressSendsThePageImageToTheQueue)
{
    QString error;
    ASSERT_TRUE(server.addQueue(QStringLiteral("J237"), QStringLiteral("usb://Maker/J237?serial=7"),
                                QStringLiteral("J237"), &error))
        << error.toStdString();
    plugInUsbPrinter();
    addCode(*label, QStringLiteral("queue"));
    WdConfigHelper::setDefaultCopies(QStringLiteral("2"));
    EXPECT_TRUE(bar->faceShowsEnabled());

    press();
    ASSERT_TRUE(handedOver());
    ASSERT_TRUE(sim::runUntil([&] { return !server.capturedJobs().isEmpty(); }, 15000)) << server.logTail().toStdString();
    const std::optional<CupsTestServer::Job> job = server.waitForJob(server.capturedJobs().first().id);
    ASSERT_TRUE(job);
    EXPECT_EQ(job->copies, 2);
    // The job is the page image, byte for byte, and the page image is the
    // label at the printer's dots (7.9 a millimetre: the printer states no
    // resolution), taken without loss.
    const QByteArray file = temporaryFile(QStringLiteral("previewImage1.jpg"));
    ASSERT_FALSE(file.isEmpty());
    EXPECT_EQ(job->data, file);
    const QImage page = QImage::fromData(job->data, "PNG");
    EXPECT_EQ(page.size(), MenuHelper::shared().systemRoadDotSize());
    EXPECT_NEAR(page.width(), label->tranLabelWidth() * 7.9, 1);
    EXPECT_NEAR(page.height(), label->tranLabelHeight() * 7.9, 1);
    EXPECT_EQ(BarcodeDecode::read(page, ZXing::BarcodeFormat::QRCode).text, QStringLiteral("queue"));
    EXPECT_TRUE(bar->printButtonEnabled());
    EXPECT_FALSE(bar->isLoading());
    EXPECT_TRUE(alerts.isEmpty()) << alerts.join('\n').toStdString();
}

// No queue for the USB printer: the warning says how to add it, nothing is
// printed, and the button works again.
TEST_F(BottomBarCupsTest, MissingQueueShowsTheAddPrinterWarning)
{
    plugInUsbPrinter();
    press();
    ASSERT_TRUE(UiTest::waitFor([&] { return !host->findChildren<QMessageBox *>().isEmpty(); }, 5000));
    QMessageBox *box = host->findChildren<QMessageBox *>().first();
    EXPECT_TRUE(box->text().contains(QStringLiteral("Z9")));
    ASSERT_TRUE(pressSettled());
    EXPECT_EQ(handOvers->count(), 0);
    EXPECT_TRUE(server.capturedJobs().isEmpty());
    EXPECT_TRUE(bar->printButtonEnabled());
    EXPECT_FALSE(bar->isLoading());
    box->close();
}
