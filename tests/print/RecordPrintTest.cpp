// A label bound to a spreadsheet prints one page per record: through the
// Bluetooth LE road to the simulated desktop printer, page by page, and
// through system printing as one document of every record, captured by a
// private print server. Each page's code reads back as its own record.
#include "BleRoadTestFixture.h"

#include "datasource/DzExcel.h"
#include "label/RecordBinding.h"
#include "elements/WdQRCode.h"
#include "pdf/PdfDoc.h"
#include "context/SystemPrintHooks.h"
#include "render/BarcodeDecodeSupport.h"
#include "document/WDMultiLineColumnInfo.h"
#include "support/cups/UsbPrinterQueue.h"
#include "render/raster/PageRaster.h"

#include <QFile>


namespace {

constexpr int kRecords = 5;

QString recordText(int record)
{
    return QStringLiteral("ITEM-%1-%2").arg(record).arg(record * 37);
}

class RecordPrintTest : public BleRoadTest {
protected:
    void SetUp() override
    {
        BleRoadTest::SetUp();
        auto code = std::make_shared<WdQRCode>();
        const WdRectPtr r = WdRect::rectWithX(8, 4, 22, 22);
        code->setRect(r);
        code->setTranRect(r);
        label->addChild(code, true);
        code->setIsCreated(true);
        code->setContentType(WdContentObject::Data);
        code->setTextDataFormat(QStringLiteral("$[([*data_1*])]"));
        QList<QStringList> rows;
        for (int n = 1; n <= kRecords; ++n)
            rows.append({recordText(n), QStringLiteral("x")});
        auto table = std::make_shared<DzExcel>();
        table->setSheetRows(rows);
        table->setIsUseFirstRowForTitle(false);
        RecordBinding::bindDataByExcel(*label, table);
        label->checkMaxPage();
        label->jumpToPage(3, {});
    }

    // Draws every record's page file, as the Print button does first.
    void renderRecords()
    {
        bool rendered = false;
        MenuHelper::shared().savePdfPrintImages(false, 0, false, false, [&] { rendered = true; });
        ASSERT_TRUE(sim::runUntil([&] { return rendered; }, 20000));
        ASSERT_EQ(MenuHelper::shared().printImageNames().size(), kRecords);
    }
};

} // namespace

TEST_F(RecordPrintTest, EveryRecordReachesTheSimulatedPrinterAsItsOwnPage)
{
    ASSERT_EQ(label->maxPageNumber(), kRecords);
    sim::SimBlePrinter &printer = connect(Personality::Desktop, QStringLiteral("DT-1"));
    MenuHelper::shared().setConnectDevice(BLEHelper::shared().selectedDeviceObj());
    renderRecords();
    MenuHelper::shared().printImageWithCount(1, 0, true, 1, QString(), false, false);
    ASSERT_TRUE(sim::runUntil(
        [&] { return printer.pages().size() == kRecords && !BLEHelper::shared().isPrinting(); }, 20000));
    for (int n = 0; n < kRecords; ++n)
        EXPECT_EQ(BarcodeDecode::read(printer.pages().at(n).image(), ZXing::BarcodeFormat::QRCode).text,
                  recordText(n + 1))
            << "page " << n + 1;
    EXPECT_TRUE(alerts.isEmpty());
    // The document still shows the record it showed before the print.
    EXPECT_EQ(label->currentPageNumber(), 3);
}

TEST_F(RecordPrintTest, SystemPrintingSendsOneDocumentWithAPagePerRecord)
{
    CupsTestServer server;
    ASSERT_NO_FATAL_FAILURE(usbqueue::connectUsbPrinterQueue(server));
    QStringList systemAlerts;
    SystemPrintHooks::shared().showAlert = [&](const QString &, const QString &m) { systemAlerts << m; };

    ASSERT_TRUE(MenuHelper::shared().checkIsInstallDriver());
    renderRecords();
    MenuHelper::shared().printImageWithCount(1, 0, true, 1, QString(), false, false);
    // The pages are joined on a worker and handed to the print server on the main thread.
    ASSERT_TRUE(sim::runUntil([] { return !MenuHelper::shared().isJoiningPages(); }, 20000));
    const auto job = server.waitForJob(1);
    SystemPrintHooks::shared() = SystemPrintHooks();
    ASSERT_TRUE(job) << server.logTail().toStdString() << systemAlerts.join(' ').toStdString();
    EXPECT_TRUE(systemAlerts.isEmpty());
    EXPECT_TRUE(job->data.startsWith("%PDF"));

    const auto opened = PdfDoc::openData(job->data);
    ASSERT_TRUE(opened.document) << opened.error.message().toStdString();
    ASSERT_EQ(opened.document->pageCount(), kRecords);
    for (int n = 0; n < kRecords; ++n) {
        const QSizeF points = opened.document->pagePointSize(n);
        const QImage page = opened.document->render(n, (points * 300 / 72).toSize());
        EXPECT_EQ(BarcodeDecode::read(page, ZXing::BarcodeFormat::QRCode).text, recordText(n + 1)) << "page " << n + 1;
    }
    server.stop();
}

// A 2 × 3 sheet of six records through system printing: one document page
// per sheet row, each cell's code its own record, the margins paper.
TEST_F(RecordPrintTest, SheetLabelPrintsItsRowsThroughSystemPrinting)
{
    CupsTestServer server;
    ASSERT_NO_FATAL_FAILURE(usbqueue::connectUsbPrinterQueue(server));
    ASSERT_TRUE(MenuHelper::shared().checkIsInstallDriver());

    // 100 × 150 mm paper, 2 mm side margins, cells of 48 × 50 mm.
    auto sheet = WdLabel::initWithName(QStringLiteral("Sheet"), QStringLiteral("S"), 48, 50, 0, 2, false);
    auto info = std::make_shared<WDMultiLineColumnInfo>();
    info->setWidth(100);
    info->setHeight(150);
    info->setColumnCount(2);
    info->setRowCount(3);
    info->setMarginLeft(2);
    info->setMarginRight(2);
    info->setTemplateWidth(info->cellWidth());
    info->setTemplateHeight(info->cellHeight());
    sheet->setMultiLineInfo(info);
    auto code = std::make_shared<WdQRCode>();
    const WdRectPtr r = WdRect::rectWithX(8, 8, 30, 30);
    code->setRect(r);
    code->setTranRect(r);
    sheet->addChild(code, true);
    code->setIsCreated(true);
    code->setContentType(WdContentObject::Data);
    code->setTextDataFormat(QStringLiteral("$[([*data_1*])]"));
    QList<QStringList> rows;
    for (int n = 1; n <= 6; ++n)
        rows.append({recordText(n)});
    auto table = std::make_shared<DzExcel>();
    table->setSheetRows(rows);
    table->setIsUseFirstRowForTitle(false);
    sheet->setExcel(table);
    sheet->checkMaxPage();
    MenuHelper::shared().setEditLabel(sheet.get());

    bool rendered = false;
    MenuHelper::shared().savePdfPrintImages(false, 0, false, false, [&] { rendered = true; });
    ASSERT_TRUE(sim::runUntil([&] { return rendered; }, 20000));
    ASSERT_EQ(MenuHelper::shared().printImageNames().size(), 3);
    MenuHelper::shared().printImageWithCount(1, 0, true, 1, QString(), false, false);
    // The pages are joined on a worker and handed to the print server on the main thread.
    ASSERT_TRUE(sim::runUntil([] { return !MenuHelper::shared().isJoiningPages(); }, 20000));
    const auto job = server.waitForJob(1);
    MenuHelper::shared().setEditLabel(label.get());
    ASSERT_TRUE(job) << server.logTail().toStdString();
    const auto opened = PdfDoc::openData(job->data);
    ASSERT_TRUE(opened.document) << opened.error.message().toStdString();
    ASSERT_EQ(opened.document->pageCount(), 3);
    QStringList found;
    for (int n = 0; n < 3; ++n) {
        const QSizeF points = opened.document->pagePointSize(n);
        const QImage page = opened.document->render(n, (points * 300 / 72).toSize());
        ASSERT_FALSE(page.isNull());
        // The side margin is paper.
        EXPECT_GT(qGray(page.pixel(5, page.height() / 2)), 240) << "row " << n + 1;
        for (const QRect &half : {QRect(0, 0, page.width() / 2, page.height()),
                                  QRect(page.width() / 2, 0, page.width() - page.width() / 2, page.height())})
            found << BarcodeDecode::read(page.copy(half), ZXing::BarcodeFormat::QRCode).text;
    }
    QStringList expected;
    for (int n = 1; n <= 6; ++n)
        expected << recordText(n);
    found.sort();
    EXPECT_EQ(found, expected);
    server.stop();
}

// The print button's road without a preview: the pages are kept as the
// printer's packed rasters, no page file or joined document is written, and
// what the printer gets is, page for page, the record drawn straight to the
// printer's raster; with page files wanted (the dialog's preview) the files
// are there too and the printer still gets the same pages.
TEST_F(RecordPrintTest, RecordsPrintFromTheKeptRastersWithOrWithoutPageFiles)
{
    sim::SimBlePrinter &printer = connect(Personality::Desktop, QStringLiteral("DT-1"));
    MenuHelper::shared().setConnectDevice(BLEHelper::shared().selectedDeviceObj());
    const QSize dots = MenuHelper::shared().bleDesktopPageSize();
    ASSERT_FALSE(dots.isEmpty());
    // Each record's raster made apart from the print road, from a copy of its own.
    QList<PageRaster> expected;
    {
        auto copy = label->copyForRendering();
        copy->setPrintDotSize(dots);
        for (int n = 1; n <= kRecords; ++n) {
            copy->jumpToPage(n, {});
            expected << PageRaster::of(copy->printedImage());
        }
    }
    for (const bool files : {false, true}) {
        SCOPED_TRACE(files ? "page files wanted" : "no page files");
        for (int n = 1; n <= kRecords; ++n)
            QFile::remove(PrintImageFiles::path(PrintImageFiles::imageName(false, false, n)));
        QFile::remove(PrintImageFiles::path(PrintImageFiles::pdfName(false, false)));
        printer.clearRecords();
        MenuHelper::shared().setPageFilesWanted(files);
        renderRecords();
        for (int n = 1; n <= kRecords; ++n)
            EXPECT_EQ(QFile::exists(PrintImageFiles::path(PrintImageFiles::imageName(false, false, n))), files) << n;
        MenuHelper::shared().printImageWithCount(1, 0, true, 1, QString(), false, false);
        ASSERT_TRUE(sim::runUntil(
            [&] { return printer.pages().size() == kRecords && !BLEHelper::shared().isPrinting(); }, 20000));
        EXPECT_FALSE(QFile::exists(PrintImageFiles::path(PrintImageFiles::pdfName(false, false))));
        for (int n = 0; n < kRecords; ++n) {
            const sim::SimPage &page = printer.pages().at(n);
            EXPECT_EQ(page.widthBytes, expected.at(n).rowBytes()) << "page " << n + 1;
            EXPECT_EQ(page.rows, expected.at(n).rows) << "page " << n + 1;
            EXPECT_EQ(BarcodeDecode::read(page.image(), ZXing::BarcodeFormat::QRCode).text, recordText(n + 1))
                << "page " << n + 1;
        }
        EXPECT_TRUE(alerts.isEmpty());
    }
    // The next rendering draws its files again, as before.
    EXPECT_EQ(label->currentPageNumber(), 3);
}

// A label printed across (a quarter turn), also mirrored, keeps its pages as
// rasters drawn on the band and turned as the page image is: every record
// prints as the threshold of its turned (and mirrored) print page.
TEST_F(RecordPrintTest, TurnedAndMirroredRecordsPrintAsTheirTurnedPages)
{
    sim::SimBlePrinter &printer = connect(Personality::Desktop, QStringLiteral("DT-1"));
    MenuHelper::shared().setConnectDevice(BLEHelper::shared().selectedDeviceObj());
    label->setIsPrintHorizontal(true);
    MenuHelper::shared().setPageFilesWanted(false);
    for (const bool mirror : {false, true}) {
        SCOPED_TRACE(mirror ? "mirrored" : "turned");
        const QSize dots = MenuHelper::shared().printRoadDotSize();
        ASSERT_FALSE(dots.isEmpty());
        const PrintImageFiles::WriteSettings settings = PrintImageFiles::currentWriteSettings(mirror, false, 0);
        ASSERT_TRUE(settings.labelHorizontal);
        QList<PageRaster> expected;
        {
            auto copy = label->copyForRendering();
            copy->setPrintDotSize(dots);
            for (int n = 1; n <= kRecords; ++n) {
                copy->jumpToPage(n, {});
                expected << PageRaster::of(PrintImageFiles::transformed(copy->printedImage(), settings));
            }
        }
        printer.clearRecords();
        bool rendered = false;
        MenuHelper::shared().savePdfPrintImages(false, 0, mirror, false, [&] { rendered = true; });
        ASSERT_TRUE(sim::runUntil([&] { return rendered; }, 20000));
        MenuHelper::shared().printImageWithCount(1, 0, true, 1, QString(), mirror, false);
        ASSERT_TRUE(sim::runUntil(
            [&] { return printer.pages().size() == kRecords && !BLEHelper::shared().isPrinting(); }, 20000));
        for (int n = 0; n < kRecords; ++n) {
            const sim::SimPage &page = printer.pages().at(n);
            EXPECT_EQ(page.widthBytes, expected.at(n).rowBytes()) << "page " << n + 1;
            EXPECT_EQ(page.rows, expected.at(n).rows) << "page " << n + 1;
        }
        if (!mirror)
            EXPECT_EQ(BarcodeDecode::read(printer.pages().at(0).image(), ZXing::BarcodeFormat::QRCode).text,
                      recordText(1));
        EXPECT_TRUE(alerts.isEmpty());
    }
}

// A page file written anew after the rendering (a sheet row, say) is what
// prints then, not the page kept from the rendering.
TEST_F(RecordPrintTest, APageFileWrittenAfterTheRenderingPrintsInsteadOfTheKeptPage)
{
    sim::SimBlePrinter &printer = connect(Personality::Desktop, QStringLiteral("DT-1"));
    MenuHelper::shared().setConnectDevice(BLEHelper::shared().selectedDeviceObj());
    renderRecords();
    const QSize dots = MenuHelper::shared().bleDesktopPageSize();
    QImage black(dots, QImage::Format_RGB32);
    black.fill(Qt::black);
    const QString name = PrintImageFiles::imageName(false, false, 2);
    ASSERT_TRUE(MenuHelper::shared().saveImage(black, name, false, 0, false, false));
    MenuHelper::shared().printImageWithCount(1, 0, true, 1, QString(), false, false);
    ASSERT_TRUE(sim::runUntil([] { return !MenuHelper::shared().isJoiningPages(); }, 20000));
    ASSERT_TRUE(sim::runUntil(
        [&] { return printer.pages().size() == kRecords && !BLEHelper::shared().isPrinting(); }, 20000));
    EXPECT_EQ(printer.pages().at(1).rows, QByteArray(printer.pages().at(1).rows.size(), '\0'));
    EXPECT_EQ(BarcodeDecode::read(printer.pages().at(0).image(), ZXing::BarcodeFormat::QRCode).text, recordText(1));
}

// The printer may tell its raster mode only after the pages were drawn: the
// kept pages are sent in the mode it has when the print starts.
TEST_F(RecordPrintTest, KeptPagesGoInTheModeThePrinterHasWhenThePrintStarts)
{
    sim::SimBlePrinter &printer = connect(Personality::Desktop, QStringLiteral("DT-1"));
    const std::shared_ptr<Product> device = BLEHelper::shared().selectedDeviceObj();
    MenuHelper::shared().setConnectDevice(device);
    for (const QString &mode : {QStringLiteral("4"), QStringLiteral("3")}) {
        printer.clearRecords();
        device->setGetMode(mode == QLatin1String("4") ? QStringLiteral("3") : QStringLiteral("4"));
        MenuHelper::shared().setPageFilesWanted(false);
        renderRecords();
        device->setGetMode(mode);
        MenuHelper::shared().printImageWithCount(1, 0, true, 1, QString(), false, false);
        ASSERT_TRUE(sim::runUntil(
            [&] { return printer.pages().size() == kRecords && !BLEHelper::shared().isPrinting(); }, 20000));
        for (int n = 0; n < kRecords; ++n) {
            EXPECT_EQ(printer.pages().at(n).bitmapMode, mode) << "page " << n + 1;
            EXPECT_EQ(BarcodeDecode::read(printer.pages().at(n).image(), ZXing::BarcodeFormat::QRCode).text,
                      recordText(n + 1));
        }
        EXPECT_TRUE(printer.errors().isEmpty()) << printer.errors().join(' ').toStdString();
    }
}
