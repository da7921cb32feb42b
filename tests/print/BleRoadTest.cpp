/*
 * Drives the app's Bluetooth print path end to end against a simulated printer. Each test connects
 * a desktop or small-label printer through the fixture, and writes page image files or joins them
 * into a PDF. It then starts a print through MenuHelper and runs the simulated event loop until
 * BLEHelper reports the print over. Assertions compare the printer's received bytes with what the
 * packing tools build for the same page, and check the pages and rasters the printer decoded, the
 * timing of page jobs, and the alerts and status notices the fixture recorded.
 */
#include "BleRoadTestFixture.h"
#include "PrintJobTestSupport.h"

#include "util/DzLanguage.h"
#include "elements/WdQRCode.h"
#include "print/dispatch/PrintPdfDocument.h"
#include "render/BarcodeDecodeSupport.h"
#include "document/KVPaperInfo.h"
#include "document/WdPDF.h"
#include "document/file/DzPDF.h"
#include "pdf/PDFPageExt.h"
#include "support/pdf/PaintedPdf.h"
#include "print/dispatch/PrintPagePicker.h"
#include "print/dispatch/PrintPageStore.h"
#include "print/dispatch/TextCommandJob.h"

#include <QFile>
#include <QPainter>

namespace {

// Concatenates the printer's recorded writes in order, so a whole job can be compared with the
// single byte array a packing tool builds; an empty list gives an empty array.
QByteArray joined(const QList<QByteArray> &writes)
{
    QByteArray all;
    for (const QByteArray &w : writes)
        all += w;
    return all;
}

} // namespace

// A page image to a desktop printer: the job reaches the printer byte for
// byte, and the printer decodes the page of the worked example from it.
TEST_F(BleRoadTest, DesktopImageJobReachesThePrinterByteForByte)
{
    sim::SimBlePrinter &printer = connect(Personality::Desktop, QStringLiteral("DT-1"));
    // The expected bytes below are built from the selected product's settings, so the link and the
    // menu helper must both hold the fixture's desktop model.
    ASSERT_EQ(BLEHelper::shared().selectedDeviceObj(), desktopModel);
    ASSERT_EQ(MenuHelper::shared().connectDevice(), desktopModel);
    // This mode value reappears below as the bitmap mode the printer decodes from the job.
    ASSERT_EQ(desktopModel->getMode(), QStringLiteral("4"));
    writePicture(QStringLiteral("previewImage1.jpg"), 2);
    MenuHelper::shared().setIsPrinting(true);

    // The expected job starts from the same file the print reads, brought to the printer's dots:
    // 40 by 30 mm at 7.9 dots a millimetre gives 316 by 237.
    const QImage page = MenuHelper::shared().bleDesktopPageImage(PrintImageFiles::load(QStringLiteral("previewImage1.jpg")));
    ASSERT_EQ(page.size(), QSize(316, 237));
    // Both copies go into one job, so the printer must decode a single page with copies 2, not two
    // pages.
    const std::optional<QByteArray> expected = MenuHelper::shared().getSendDataBy(page, 2);
    ASSERT_TRUE(expected);

    MenuHelper::shared().printWithBLE(QStringLiteral("previewImage1.jpg"), 2);
    // The print is already under way when printWithBLE returns, before any event has run.
    EXPECT_TRUE(BLEHelper::shared().isPrinting());
    ASSERT_TRUE(printEnded());
    // Nothing is added, dropped or reordered between the packed job and the Bluetooth writes.
    EXPECT_EQ(joined(printer.writes()), *expected);
    ASSERT_EQ(printer.pages().size(), 1);
    EXPECT_TRUE(printer.errors().isEmpty()) << printer.errors().join('\n').toStdString();
    const sim::SimPage &got = printer.pages().first();
    EXPECT_EQ(got.header, (QStringList{"SIZE 39 mm,29 mm", "DENSITY 11", "GAP 4.6 mm,0 mm", "OFFSET 0 mm",
                                       "DIRECTION 0,0", "CLS"}));
    EXPECT_EQ(got.bitmapMode, QStringLiteral("4"));
    EXPECT_EQ(got.widthBytes, 39);
    EXPECT_EQ(got.height, 237);
    EXPECT_EQ(got.copies, 2);
    EXPECT_EQ(got.rows, printtest::expectedDesktopRaster(page));
    EXPECT_FALSE(MenuHelper::shared().isPrinting());
    // Status notices are counted by the fixture's observer; at least two arrive over one print.
    EXPECT_GE(statusNotices, 2);
    EXPECT_TRUE(alerts.isEmpty());
}

// Three pages in two copies must print as six single-copy jobs in collated order, each job
// starting only after the printer reported the one before.
TEST_F(BleRoadTest, DesktopPdfGoesPageByPageInCollatedCopies)
{
    sim::SimBlePrinter &printer = connect(Personality::Desktop, QStringLiteral("DT-1"));
    // Each page report is held back 120 ms, so the gap between job starts shows whether the road
    // waits for the report.
    printer.pageReportDelayMs = 120;
    QList<qint64> jobStarts;
    QElapsedTimer clock;
    clock.start();
    // Every job opens with a SIZE command, so its arrival time stamps the job's start.
    printer.onCommand = [&](const QString &line) {
        if (line.startsWith(QLatin1String("SIZE")))
            jobStarts << clock.elapsed();
    };
    // The pages get marks 2, 4 and 6, which tells them apart in the printed raster.
    for (int n = 1; n <= 3; ++n)
        writePicture(QStringLiteral("previewImage%1.jpg").arg(n), 2 * n);
    ASSERT_EQ(PrintImageFiles::join({"previewImage1.jpg", "previewImage2.jpg", "previewImage3.jpg"},
                                    QStringLiteral("previewImage1.pdf")),
              3);

    MenuHelper::shared().printWithBLE(QStringLiteral("previewImage1.pdf"), 2);
    // Done means six pages received and the link no longer printing.
    ASSERT_TRUE(sim::runUntil([&] { return printer.pages().size() == 6 && !BLEHelper::shared().isPrinting(); }, 10000));
    // Waiting past the page time-out lets any extra job or alert a late time-out would cause show
    // up before counting.
    waitPastPageTimeOut();
    ASSERT_EQ(printer.pages().size(), 6);
    EXPECT_TRUE(printer.errors().isEmpty()) << printer.errors().join('\n').toStdString();
    // Each page's mark: the column of blocks left white.
    QList<int> marks;
    for (const sim::SimPage &p : printer.pages()) {
        EXPECT_EQ(p.copies, 1);
        EXPECT_EQ(p.widthBytes, 39);
        EXPECT_EQ(p.height, 237);
        int mark = -1;
        // Only even block columns are probed, because those are black in the first block row, so a
        // white probe there is the mark. For m = 2, x = 2 * 316 / 8 + 10 = 89, inside the column
        // spanning dots 79 to 118.
        for (int m = 0; m < 8 && mark < 0; m += 2) {
            const int x = m * 316 / 8 + 10; // inside block column m, first block row
            if (!p.isDot(x, 10))
                mark = m;
        }
        marks << mark;
    }
    // Page order repeats per copy, 2, 4, 6 then 2, 4, 6, rather than each page twice in a row.
    EXPECT_EQ(marks, (QList<int>{2, 4, 6, 2, 4, 6}));
    // Every job only after the printer reported the one before done.
    ASSERT_EQ(jobStarts.size(), 6);
    // The 10 ms under the 120 ms report delay allows for timer slack.
    for (int i = 1; i < jobStarts.size(); ++i)
        EXPECT_GE(jobStarts[i] - jobStarts[i - 1], 110) << i;
    EXPECT_TRUE(alerts.isEmpty());
}

// A page the printer reports as paused ends the document there, with no later page and exactly one
// alert.
TEST_F(BleRoadTest, FailedPageStopsTheDocumentAndIsReported)
{
    sim::SimBlePrinter &printer = connect(Personality::Desktop, QStringLiteral("DT-1"));
    int sizes = 0;
    printer.onCommand = [&](const QString &line) {
        // The second SIZE belongs to the second page's job, so that page is the one answered with
        // a pause report.
        if (line.startsWith(QLatin1String("SIZE")) && ++sizes == 2)
            printer.pageReport = sim::SimBlePrinter::PageReport::Pause;
    };
    for (int n = 1; n <= 3; ++n)
        writePicture(QStringLiteral("previewImage%1.jpg").arg(n), n);
    ASSERT_TRUE(PrintImageFiles::join({"previewImage1.jpg", "previewImage2.jpg", "previewImage3.jpg"},
                                      QStringLiteral("previewImage1.pdf")));
    MenuHelper::shared().setIsPrinting(true);
    MenuHelper::shared().printWithBLE(QStringLiteral("previewImage1.pdf"), 2);
    // Two pages arrive, the first finished normally and the second paused, before the link stops
    // printing.
    ASSERT_TRUE(sim::runUntil([&] { return printer.pages().size() == 2 && !BLEHelper::shared().isPrinting(); }, 5000));
    ASSERT_TRUE(sim::runUntil([&] { return !alerts.isEmpty(); }, 5000));
    // The third page would have started by now if the document had gone on.
    waitPastPageTimeOut(); // no third page, no second alert
    EXPECT_EQ(printer.pages().size(), 2);
    EXPECT_EQ(sizes, 2);
    EXPECT_FALSE(MenuHelper::shared().isPrinting());
    ASSERT_EQ(alerts.size(), 1);
    // The single alert names page (2), the one that failed.
    EXPECT_TRUE(alerts[0].contains(QStringLiteral("(2)")));
}

// Each printer status code must stop the print before any byte is sent. A status notice is posted
// at once, and the matching localized alert appears only after the fixture's 100 ms alert delay.
TEST_F(BleRoadTest, PrinterTroubleStopsThePrintBeforeAnythingIsSent)
{
    struct Case {
        qint64 status;
        const char *key;
    };
    // Status codes paired with the localization keys their alerts are looked up by.
    const Case cases[] = {
        {1, "请检查打印机纸张状况，确保有纸张；如有卡纸或未打印，请检查并解决；若实际纸张与app中设定不符，请调整设置。"},
        {2, "纸仓盖已打开"},
        {3, "打印机错误"},
    };
    sim::SimBlePrinter &printer = connect(Personality::Desktop, QStringLiteral("DT-1"));
    writePicture(QStringLiteral("previewImage1.jpg"), 1);
    for (const Case &c : cases) {
        // Each case starts from no alerts and no printer records, so results from an earlier case
        // do not leak in.
        alerts.clear();
        printer.clearRecords();
        desktopModel->setPinterStatus(c.status);
        const int notices = statusNotices;
        MenuHelper::shared().printWithBLE(QStringLiteral("previewImage1.jpg"), 1);
        EXPECT_FALSE(BLEHelper::shared().isPrinting());
        EXPECT_GT(statusNotices, notices);
        // The alert is delayed, so none may exist right after the call even though printing
        // already refused.
        EXPECT_TRUE(alerts.isEmpty()) << "the warning follows a moment later";
        ASSERT_TRUE(sim::runUntil([&] { return !alerts.isEmpty(); }, 2000));
        EXPECT_EQ(alerts.first(), DzLanguage::stringForKey(QString::fromUtf8(c.key), QStringLiteral("Localizable")));
        // Queued work is drained so that a send scheduled after the refusal would still be caught.
        ASSERT_TRUE(sim::runQueued());
        EXPECT_TRUE(printer.writes().isEmpty());
    }
}

TEST_F(BleRoadTest, LidOpenedWhilePrintingEndsThePrint)
{
    sim::SimBlePrinter &printer = connect(Personality::Desktop, QStringLiteral("DT-1"));
    // With no page report the first page stays unfinished, so the print is still running when the
    // printer's own lid report arrives.
    printer.pageReport = sim::SimBlePrinter::PageReport::None;
    writePicture(QStringLiteral("previewImage1.jpg"), 1);
    MenuHelper::shared().printWithBLE(QStringLiteral("previewImage1.jpg"), 1);
    ASSERT_TRUE(sim::runUntil([&] { return printer.pages().size() == 1; }));
    EXPECT_TRUE(BLEHelper::shared().isPrinting());
    // An unprompted OPEN report from the printer must end the print within 500 ms and raise the
    // lid alert.
    printer.sendText(QStringLiteral("SSSGETCAP:OPEN\r\n"));
    ASSERT_TRUE(sim::runUntil([] { return !BLEHelper::shared().isPrinting(); }, 500));
    ASSERT_TRUE(sim::runUntil([&] { return alerts.contains(DzLanguage::stringForKey(QStringLiteral("纸仓盖已打开"))); }, 2000));
}

TEST_F(BleRoadTest, DesktopPageSizeRule)
{
    // Nothing is connected here: the page size comes only from the selected product, the edit
    // label and its paper info. A dpi of 0 means no resolution is set.
    auto selected = model(QStringLiteral("DT-0"), QStringLiteral("DT"), QStringLiteral("1"), 0);
    BLEHelper::shared().setSelectedDeviceObj(selected);
    MenuHelper::shared().setConnectDevice(selected);
    selected->setInvalidPrint(QString());
    const QImage source = labelPicture(1);

    // No resolution: 203 dpi at 7.9 dots a millimetre.
    EXPECT_EQ(MenuHelper::shared().bleDesktopPageImage(source).size(), QSize(316, 237));
    // Computing the page stores "3" into the product's invalid-print setting, which was emptied
    // above.
    EXPECT_EQ(selected->invalidPrint(), QStringLiteral("3"));

    selected->setProductDpi(300);
    // At 300 dpi the same 40 by 30 mm label is 472 by 354 dots, about 11.8 a millimetre.
    EXPECT_EQ(MenuHelper::shared().bleDesktopPageImage(source).size(), QSize(472, 354));

    // The 557 loses its unprintable margin: (3 - 1.5) x 2 = 3 mm.
    selected->setProductDpi(203);
    selected->setProductName(QStringLiteral("557"));
    selected->setInvalidPrint(QStringLiteral("0"));
    label->setTranLabelWidth(50);
    auto paper = std::make_shared<KVPaperInfo>();
    paper->setRightBlank(1.5);
    label->setPaperInfo(paper);
    // The 50 mm label less 3 mm is 47 mm. 47 x 7.9 = 371.3, cut to 371 dots, and the epsilon keeps
    // an inexact product from truncating one short.
    EXPECT_EQ(MenuHelper::shared().bleDesktopPageImage(source).size(), QSize(int(47 * 7.9 + 1e-6), 237));
    // The setting was "0" before the call and is "3" again after it.
    EXPECT_EQ(selected->invalidPrint(), QStringLiteral("3"));
    label->setIsPrintHorizontal(true);
    // Printed horizontally, the 3 mm comes off the height instead: 50 x 7.9 = 395 wide and 27 x
    // 7.9 = 213.3, so 213 high.
    EXPECT_EQ(MenuHelper::shared().bleDesktopPageImage(source).size(), QSize(395, 213));
    // Other models keep the whole label.
    selected->setProductName(QStringLiteral("DT-0"));
    // Without the margin rule, the full 50 by 30 mm label is 395 by 237.
    EXPECT_EQ(MenuHelper::shared().bleDesktopPageImage(source).size(), QSize(395, 237));
}

TEST_F(BleRoadTest, SmallLabelImageJob)
{
    sim::SimBlePrinter &printer = connect(Personality::SmallLabel, QStringLiteral("SL-1"));
    ASSERT_EQ(BLEHelper::shared().selectedDeviceObj(), smallModel);
    writePicture(QStringLiteral("previewImage1.jpg"), 3);
    // The expected bytes come from the same loaded file with the same copy count that the print
    // uses.
    const QByteArray expected =
        SmallLabelPrinterTool::print(PrintImageFiles::load(QStringLiteral("previewImage1.jpg")), 2);
    ASSERT_FALSE(expected.isEmpty());
    MenuHelper::shared().setIsPrinting(true);
    MenuHelper::shared().printWithBLE(QStringLiteral("previewImage1.jpg"), 2);
    ASSERT_TRUE(printEnded());
    EXPECT_EQ(joined(printer.writes()), expected);
    // The job for two copies decodes as two pages, and the first already carries copies 2.
    ASSERT_EQ(printer.pages().size(), 2);
    EXPECT_EQ(printer.pages()[0].copies, 2);
    EXPECT_EQ(printer.pages()[0].width(), 320); // 40 mm at 203 dpi: 319 dots in 40 bytes
    EXPECT_FALSE(MenuHelper::shared().isPrinting());

    // The W817BT takes its own job, the last label with the long feed.
    smallModel->setProductName(QStringLiteral("W817BT"));
    printer.clearRecords();
    const QByteArray w817 =
        SmallLabelPrinterTool::printW817bt(PrintImageFiles::load(QStringLiteral("previewImage1.jpg")), 2, true);
    MenuHelper::shared().printWithBLE(QStringLiteral("previewImage1.jpg"), 2);
    ASSERT_TRUE(printEnded());
    EXPECT_EQ(joined(printer.writes()), w817);
    ASSERT_EQ(printer.pages().size(), 2);
    // The longer feed makes the last page taller than the first.
    EXPECT_LT(printer.pages()[0].height, printer.pages()[1].height);
}

// Two PDF pages printed twice are sent as four single-copy pages, so every page of every copy goes
// out separately.
TEST_F(BleRoadTest, SmallLabelPdfSendsEveryPageOfEveryCopy)
{
    sim::SimBlePrinter &printer = connect(Personality::SmallLabel, QStringLiteral("SL-1"));
    for (int n = 1; n <= 2; ++n)
        writePicture(QStringLiteral("previewImage%1.jpg").arg(n), n);
    ASSERT_TRUE(PrintImageFiles::join({"previewImage1.jpg", "previewImage2.jpg"}, QStringLiteral("previewImage1.pdf")));
    MenuHelper::shared().printWithBLE(QStringLiteral("previewImage1.pdf"), 2);
    ASSERT_TRUE(sim::runUntil([&] { return printer.pages().size() == 4; }, 5000));
    ASSERT_TRUE(printEnded());
    for (const sim::SimPage &p : printer.pages())
        EXPECT_EQ(p.copies, 1);
    EXPECT_TRUE(printer.errors().isEmpty());
    EXPECT_TRUE(alerts.isEmpty());

    // A document that cannot be read prints nothing and says so.
    printer.clearRecords();
    QFile broken(PrintImageFiles::path(QStringLiteral("previewImage1.pdf")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    // Overwriting the joined PDF with plain text leaves a file the road cannot read as a document.
    broken.write("not a pdf");
    broken.close();
    MenuHelper::shared().setIsPrinting(true);
    const int notices = statusNotices;
    MenuHelper::shared().printWithBLE(QStringLiteral("previewImage1.pdf"), 1);
    // Both the alert and the menu helper's printing flag dropping are needed, then the wait past
    // the alert delay lets a second alert be counted.
    ASSERT_TRUE(sim::runUntil([&] { return !alerts.isEmpty() && !MenuHelper::shared().isPrinting(); }, 5000));
    waitPastStatusAlert();
    EXPECT_TRUE(printer.writes().isEmpty());
    EXPECT_FALSE(BLEHelper::shared().isPrinting());
    EXPECT_FALSE(MenuHelper::shared().isPrinting());
    EXPECT_GT(statusNotices, notices);
    EXPECT_EQ(alerts.size(), 1);
}

// The whole road: dispatcher, road chooser and Bluetooth link.
TEST_F(BleRoadTest, DispatchToTheConnectedPrinter)
{
    sim::SimBlePrinter &printer = connect(Personality::Desktop, QStringLiteral("DT-1"));
    // Three pages make the page selections below meaningful.
    label->setMaxPageNumber(3);
    for (int n = 1; n <= 3; ++n)
        writePicture(QStringLiteral("previewImage%1.jpg").arg(n), n);
    // The selection "3,1" picks two of the three pages, so two pages reach the printer.
    MenuHelper::shared().printImageWithCount(1, 2, true, 1, QStringLiteral("3,1"), false, false);
    ASSERT_TRUE(sim::runUntil([&] { return printer.pages().size() == 2 && !BLEHelper::shared().isPrinting(); }, 5000));
    waitPastPageTimeOut();
    EXPECT_EQ(printer.pages().size(), 2);

    // Nothing selected: refused before anything reaches the printer.
    printer.clearRecords();
    // The range "5-3" selects none of the three pages, so the dispatcher refuses before the link
    // is used.
    MenuHelper::shared().printImageWithCount(1, 2, true, 1, QStringLiteral("5-3"), false, false);
    ASSERT_TRUE(sim::runUntil([&] { return !alerts.isEmpty(); }, 5000));
    waitPastStatusAlert();
    EXPECT_TRUE(printer.writes().isEmpty());
    EXPECT_EQ(alerts.size(), 1);
    EXPECT_FALSE(BLEHelper::shared().isPrinting());
}

// A raster that cannot be packed fails the page: nothing reaches the printer.
TEST_F(BleRoadTest, UnpackableRasterSendsNothing)
{
    sim::SimBlePrinter &printer = connect(Personality::Desktop, QStringLiteral("DT-1"));
    writePicture(QStringLiteral("previewImage1.jpg"), 1);
    // Both packers return no value, so packing every raster fails and the page fails before
    // sending.
    TextCommandJob::Packers failing;
    failing.blocks = [](const QByteArray &) { return std::optional<QByteArray>(); };
    failing.stream = failing.blocks;
    TextCommandJob::setPackers(failing);
    MenuHelper::shared().setIsPrinting(true);
    MenuHelper::shared().printWithBLE(QStringLiteral("previewImage1.jpg"), 1);
    ASSERT_TRUE(sim::runUntil([&] { return !alerts.isEmpty() && !MenuHelper::shared().isPrinting(); }, 5000));
    waitPastStatusAlert();
    // The failing packers are removed once the test has its result.
    TextCommandJob::setPackers({});
    EXPECT_TRUE(printer.writes().isEmpty());
    EXPECT_FALSE(BLEHelper::shared().isPrinting());
    EXPECT_FALSE(MenuHelper::shared().isPrinting());
    EXPECT_EQ(alerts.size(), 1);
}

// Pages rendered for the connected desktop printer are drawn at its dots
// and written without loss; the road sends their raster as it is, and a
// page of the joined document prints exactly as that page alone.
TEST_F(BleRoadTest, PagesForADesktopPrinterAreDrawnAtItsDotsAndPrintedAsTheyAre)
{
    sim::SimBlePrinter &printer = connect(Personality::Desktop, QStringLiteral("DT-1"));
    // A QR code whose text differs per page, so a printed page can be identified by decoding it.
    auto code = std::make_shared<WdQRCode>();
    const WdRectPtr r = WdRect::rectWithX(8, 4, 22, 22);
    code->setRect(r);
    code->setTranRect(r);
    label->addChild(code, true);
    code->setIsCreated(true);
    label->setMaxPageNumber(3);
    auto textOf = [](int page) { return QStringLiteral("https://example.com/p/%1").arg(page); };
    // The hook runs on each page's copy of the label and sets every QR code's text to that page's
    // number.
    PrintDispatchHooks::shared().recordPager = [&](WdLabel &copy, int page) {
        for (const auto &e : copy.children_())
            if (auto *qr = qobject_cast<WdQRCode *>(e.get()))
                qr->setTextContent(textOf(page));
    };
    // The road renders at the connected printer's dots, 316 by 237 at 203 dpi.
    ASSERT_EQ(MenuHelper::shared().printRoadDotSize(), QSize(316, 237));
    bool rendered = false;
    // Renders all three label pages to page image files; the callback only flags completion.
    MenuHelper::shared().savePdfPrintImages(false, 0, false, false, [&] { rendered = true; });
    ASSERT_TRUE(sim::runUntil([&] { return rendered; }, 10000));
    ASSERT_EQ(MenuHelper::shared().printImageNames().size(), 3);
    QList<QImage> pages;
    for (int n = 1; n <= 3; ++n) {
        pages << PrintImageFiles::load(QStringLiteral("previewImage%1.jpg").arg(n));
        ASSERT_EQ(pages.last().size(), QSize(316, 237));
        // Ink and paper only, as drawn: nothing lossy came between.
        EXPECT_EQ(MenuHelper::shared().bleDesktopPageImage(pages.last()), pages.last());
    }

    MenuHelper::shared().printWithBLE(QStringLiteral("previewImage2.jpg"), 1);
    ASSERT_TRUE(printEnded());
    ASSERT_EQ(printer.pages().size(), 1);
    const QByteArray alone = printer.pages().first().rows;
    EXPECT_EQ(alone, printtest::expectedDesktopRaster(pages.at(1)));
    // Decoding the printed dots recovers page 2's text, so the right page was printed and it stays
    // readable.
    EXPECT_EQ(BarcodeDecode::read(printer.pages().first().image(), ZXing::BarcodeFormat::QRCode).text, textOf(2));

    // The page file holds the printed dots: without the kept page the road
    // takes the job from the file, and the same dots are printed.
    EXPECT_EQ(pages.at(1).format(), QImage::Format_Mono);
    // Dropping the kept page makes the road read the job back from the file.
    PrintPageStore::forget(QStringLiteral("previewImage2.jpg"));
    printer.clearRecords();
    MenuHelper::shared().printWithBLE(QStringLiteral("previewImage2.jpg"), 1);
    ASSERT_TRUE(printEnded());
    ASSERT_EQ(printer.pages().size(), 1);
    EXPECT_EQ(printer.pages().first().rows, alone);

    printer.clearRecords();
    // An empty page selection prints every page, and the second must match the page printed alone.
    MenuHelper::shared().printImageWithCount(1, 0, true, 1, QString(), false, false);
    ASSERT_TRUE(sim::runUntil([&] { return printer.pages().size() == 3 && !BLEHelper::shared().isPrinting(); }, 10000));
    for (int n = 0; n < 3; ++n)
        EXPECT_EQ(printer.pages().at(n).rows, printtest::expectedDesktopRaster(pages.at(n))) << n;
    EXPECT_EQ(printer.pages().at(1).rows, alone);
    EXPECT_TRUE(alerts.isEmpty());
}

// A document written again after it was joined is drawn from its PDF pages.
TEST_F(BleRoadTest, ADocumentChangedAfterItWasJoinedIsDrawnFromItsPages)
{
    for (int n = 1; n <= 2; ++n)
        writePicture(QStringLiteral("previewImage%1.jpg").arg(n), n);
    const QString pdf = QStringLiteral("previewImage1.pdf");
    // The join returns the number of pages written into the PDF.
    ASSERT_EQ(PrintImageFiles::join({"previewImage1.jpg", "previewImage2.jpg"}, pdf), 2);
    EXPECT_EQ(PrintImageFiles::joinedImages(pdf), (QStringList{"previewImage1.jpg", "previewImage2.jpg"}));
    // Waiting until the clock has moved makes the rewrite stamped later than the join.
    ASSERT_TRUE(waitPastModified(QStringLiteral("previewImage2.jpg")));
    writePicture(QStringLiteral("previewImage2.jpg"), 5);
    // Rewriting a joined image leaves the PDF's record of joined images stale, so none are listed.
    EXPECT_TRUE(PrintImageFiles::joinedImages(pdf).isEmpty());
    ASSERT_EQ(PrintImageFiles::join({"previewImage1.jpg"}, pdf), 1);
    EXPECT_EQ(PrintImageFiles::joinedImages(pdf), QStringList{"previewImage1.jpg"});
    PrintPdfDocument document(PrintImageFiles::path(pdf), 1);
    // With a current record the page comes from the joined image at its own 472 by 354, not drawn
    // at the asked width 100.
    EXPECT_EQ(document.pageImage(0, 100).size(), QSize(472, 354));
    // The replacement copy must be stamped later than the old PDF for the record to be seen as out
    // of date.
    ASSERT_TRUE(waitPastModified(pdf));
    QFile::remove(PrintImageFiles::path(pdf));
    ASSERT_TRUE(PrintImageFiles::write(labelPicture(1), QStringLiteral("other.jpg"), PrintImageFiles::WriteSettings()));
    ASSERT_EQ(PrintImageFiles::join({"other.jpg"}, QStringLiteral("other.pdf")), 1);
    ASSERT_TRUE(QFile::copy(PrintImageFiles::path(QStringLiteral("other.pdf")), PrintImageFiles::path(pdf)));
    EXPECT_TRUE(PrintImageFiles::joinedImages(pdf).isEmpty());
    PrintPdfDocument drawn(PrintImageFiles::path(pdf), 1);
    // No matching record, so the page is drawn from the PDF at the asked width of 100.
    EXPECT_EQ(drawn.pageImage(0, 100).width(), 100);
}

// A label that is one imported PDF page prints from the document through
// bands of the printer's dots: the same dots as its whole page drawn at 203
// dpi, turned as printed, brought to the dots and thresholded, also where a
// band's edge cuts through a line of text and for a page printed mirrored.
TEST_F(BleRoadTest, PdfPageLabelPrintsTheDotsOfItsWholePage)
{
    struct Case {
        qint64 dpi;
        bool isMirror;
        bool isVerMirror;
    };
    // The cases cover 203 dpi plain, 300 dpi mirrored both ways, and 300 dpi plain.
    const Case cases[] = {{203, false, false}, {300, true, true}, {300, false, false}};
    const QPageSize size(QSizeF(40, 30), QPageSize::Millimeter);
    // Two 40 by 30 mm pages; the text shifts 3 points per page, so the two rasters differ.
    const auto document = paintedpdf::document(size, 2, [](QPainter &p, int page) {
        p.setFont(QFont(QStringLiteral("DejaVu Sans"), 7));
        // Lines every 9 points from the top: one of them spans the first
        // band's edge (64 dots, 8.1 mm at 203 dpi, 5.4 mm at 300).
        for (int line = 0; line < 9; ++line)
            p.drawText(QPointF(6 + 3 * page, 12 + 9 * line), QStringLiteral("Line %1 of page %2: Wg").arg(line).arg(page));
        p.drawRect(QRectF(2.5, 2.5, 108, 80));
    });
    ASSERT_TRUE(document);
    auto pdf = std::make_shared<DzPDF>();
    pdf->setStylePdfDocument(document);
    label->setPdf(pdf);
    // The label takes its style from the PDF, with one page per label page.
    label->setIsPdfStyle(true);
    label->setMaxPageNumber(2);
    auto element = std::make_shared<WdPDF>();
    element->setRect(WdRect::rectWithX(1, 1, 38, 28));
    label->addChild(element, true);
    element->setIsCreated(true);

    sim::SimBlePrinter &printer = connect(Personality::Desktop, QStringLiteral("DT-1"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.dpi);
        desktopModel->setProductDpi(c.dpi);
        printer.clearRecords();
        // The dot size follows the dpi just set, so it is read after each case's change.
        const QSize dots = MenuHelper::shared().printRoadDotSize();
        ASSERT_FALSE(dots.isEmpty());
        bool rendered = false;
        // Rendering and printing use the same mirror flags, as the expected image below does.
        MenuHelper::shared().savePdfPrintImages(false, 0, c.isMirror, c.isVerMirror, [&] { rendered = true; });
        ASSERT_TRUE(sim::runUntil([&] { return rendered; }, 10000));
        MenuHelper::shared().printImageWithCount(1, 0, true, 1, QString(), c.isMirror, c.isVerMirror);
        ASSERT_TRUE(sim::runUntil([&] { return printer.pages().size() == 2 && !BLEHelper::shared().isPrinting(); },
                                  10000));
        PrintImageFiles::WriteSettings turned;
        turned.isMirror = c.isMirror;
        turned.isVerMirror = c.isVerMirror;
        for (int n = 0; n < 2; ++n) {
            // The page as it was printed before: drawn whole at 203 dpi,
            // centred on white, turned, brought to the dots, thresholded.
            const double perMM = 203 / 25.4;
            const QSizeF bounds = document->pagePointSize(n);
            const QImage thumbnail =
                PDFPage::thumbnailWithSize(document->page(n), 30 * perMM * bounds.width() / bounds.height(), 0);
            QImage whole(int(40 * perMM), int(30 * perMM), QImage::Format_RGB32);
            whole.fill(Qt::white);
            QPainter p(&whole);
            // The thumbnail is centred on the white page, so any shortfall in width or height is
            // split evenly.
            p.drawImage(QPointF(float((40 * perMM - thumbnail.width()) / 2), float((30 * perMM - thumbnail.height()) / 2)),
                        thumbnail);
            p.end();
            // The page is turned before it is brought to the dots, as the expected image's comment
            // lists.
            const QImage expected = PrintImageFiles::atDots(PrintImageFiles::transformed(whole, turned), dots);
            EXPECT_EQ(printer.pages().at(n).rows, printtest::expectedDesktopRaster(expected)) << n;
        }
    }
    EXPECT_TRUE(alerts.isEmpty());
}
