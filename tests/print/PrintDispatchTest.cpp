/*
 * Tests how rendered page files become print jobs: page-list parsing, joining pages into one PDF
 * per press, copies and collation, failure on missing or broken pages, and file naming and
 * location. Pages are written as image files, then the shared menu helper's print call joins or
 * picks them and hands a name and count to the BLE print hook, which the fixture replaces with a
 * recorder. Further tests cover the worker that renders every record off the main thread, stopping
 * its queue, the image transforms behind the files, and conversion to 1-bit printer rasters. Each
 * fixture restores the shared hooks and the edited label in TearDown.
 */
#include "label/WdLabel.h"
#include "document/WdPDF.h"
#include "document/file/DzPDF.h"
#include "platform/NotificationCenter.h"
#include "platform/Paths.h"
#include "platform/SerialQueue.h"
#include "context/MenuHelper.h"
#include "context/PrintDispatchHooks.h"
#include "print/dispatch/PrintImageFiles.h"
#include "print/dispatch/PrintPagePicker.h"
#include "print/dispatch/PrintQueues.h"
#include "print/dispatch/TextCommandJob.h"
#include "render/raster/LLOpenCVWrapper.h"
#include "render/raster/PageRaster.h"
#include "context/SystemPrintHooks.h"
#include "support/TestEnv.h"
#include "support/UiTest.h"
#include "support/sim/SimBleCentral.h"

#include <QFile>
#include <QDir>
#include <QCoreApplication>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QPdfWriter>
#include <QThread>
#include <gtest/gtest.h>

namespace {

// Ranges expand in order and duplicates are kept. A reversed range gives nothing. The picker
// splits on one comma kind, so with mixed commas "1,2，4" yields only 1 and 2. "0" and an empty
// text both give page 0, so the dispatcher, not the picker, must refuse them.
TEST(PrintPageList, ParsesItemsRangesAndCommas)
{
    struct Case {
        QString text;
        QList<int> pages;
    };
    const Case cases[] = {
        {QStringLiteral("1-3,5-6"), {1, 2, 3, 5, 6}},
        {QStringLiteral("5-3"), {}},
        {QStringLiteral("2,2"), {2, 2}},
        {QStringLiteral("1-2，4"), {1, 2, 4}},
        {QStringLiteral("1,2，4"), {1, 2}},
        {QStringLiteral("1-5,9,13"), {1, 2, 3, 4, 5, 9, 13}},
        {QStringLiteral("3"), {3}},
        {QStringLiteral("0"), {0}},
        {QStringLiteral("7,1-2"), {7, 1, 2}},
        {QString(), {0}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(PrintPagePicker::pagesFromText(c.text), c.pages) << c.text.toStdString();
    // A huge range is cut at the limit instead of growing without bound.
    EXPECT_EQ(PrintPagePicker::pagesFromText(QStringLiteral("1-999999999"), 4), (QList<int>{1, 2, 3, 4}));
    EXPECT_EQ(PrintPagePicker::pagesFromText(QStringLiteral("2,99"), 10), (QList<int>{2}));
}

// The pages of a print: what is handed on to the print roads.
class PrintDispatchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestEnv::freshHome();
        Paths::resetForTesting();
        label = WdLabel::initWithName(QStringLiteral("L"), QStringLiteral("S"), 40, 30, 0, 0, false);
        MenuHelper::shared().setEditLabel(label.get());
        savedRoad = SystemPrintHooks::shared().printWithBLE;
        // Records each handed file name and copy count instead of printing; returning true reports
        // success to the dispatcher.
        SystemPrintHooks::shared().printWithBLE = [this](const QString &name, int count) {
            handed.append({name, count});
            return true;
        };
        // Only the message is kept, since tests check its count and, once, its text.
        PrintDispatchHooks::shared().showAlert = [this](const QString &, const QString &message, const QString &) {
            alerts << message;
        };
        // The status notice is what releases the Print button, so a refused print must post it.
        token = NotificationCenter::shared().addObserver(QStringLiteral("SLBLEPrintStatusChangeNotic"),
                                                         [this](const Notification &) { ++statusNotices; });
    }
    void TearDown() override
    {
        NotificationCenter::shared().removeObserver(token);
        SystemPrintHooks::shared().printWithBLE = savedRoad;
        PrintDispatchHooks::shared() = PrintDispatchHooks();
        MenuHelper::shared().setEditLabel(nullptr);
    }

    // Page N is (100 + 30 N) pixels wide, so a joined document tells its pages apart.
    void renderPages(int count, bool mirror = false, bool verMirror = false)
    {
        // Each page is 50 pixels high and 100 + 30N wide (160 for page 2).
        PrintImageFiles::WriteSettings s;
        s.isMirror = mirror;
        s.isVerMirror = verMirror;
        for (int n = 1; n <= count; ++n) {
            QImage img(100 + 30 * n, 50, QImage::Format_RGB32);
            img.fill(Qt::white);
            ASSERT_TRUE(PrintImageFiles::write(img, PrintImageFiles::imageName(mirror, verMirror, n), s));
        }
    }

    // Prints and waits until the pages are joined and handed on.
    void print(int count, qint64 range, bool collate, int current, const QString &list, bool mirror, bool verMirror)
    {
        MenuHelper::shared().printImageWithCount(count, range, collate, current, list, mirror, verMirror);
        // Joining happens asynchronously, so the helper waits until the join flag drops before
        // checking what was handed.
        ASSERT_TRUE(UiTest::waitFor([] { return !MenuHelper::shared().isJoiningPages(); }));
    }

    // The pages of the joined document, by their widths.
    static QList<int> pdfPages(const QString &name)
    {
        // The PDF stores sizes in points, so width * 300 / 72 gives the 300-dpi pixel width. For
        // example, page 2 is 160 px, which is 38.4 pt; converting back gives 160 and (160 - 100) /
        // 30 = 2. A document that fails to open gives an empty list.
        const auto doc = PdfDoc::open(PrintImageFiles::path(name)).document;
        QList<int> pages;
        for (int i = 0; doc && i < doc->pageCount(); ++i)
            pages << qRound((doc->pagePointSize(i).width() * 300 / 72.0 - 100) / 30);
        return pages;
    }

    struct Handed {
        QString name;
        int count;
    };
    std::unique_ptr<WdLabel> label;
    std::function<bool(const QString &, int)> savedRoad;
    QList<Handed> handed;
    QStringList alerts;
    int statusNotices = 0;
    NotificationCenter::Token token = 0;
};

TEST_F(PrintDispatchTest, CopiesAndCollation)
{
    label->setMaxPageNumber(3);
    renderPages(3);
    MenuHelper &helper = MenuHelper::shared();

    // Range 0 (all pages), collated: one PDF of pages 1..3 handed with count 2, so the printer
    // repeats the whole document.
    print(2, 0, true, 1, QString(), false, false);
    ASSERT_EQ(handed.size(), 1);
    EXPECT_EQ(handed[0].name, QStringLiteral("previewImage1.pdf"));
    EXPECT_EQ(handed[0].count, 2);
    EXPECT_EQ(pdfPages(handed[0].name), (QList<int>{1, 2, 3}));

    // Not collated: each page is written copies times in a row, and the document is handed with
    // count 1.
    print(2, 0, false, 1, QString(), false, false);
    EXPECT_EQ(handed[1].count, 1);
    EXPECT_EQ(pdfPages(handed[1].name), (QList<int>{1, 1, 2, 2, 3, 3}));

    // Range 1 prints the current page (2) as its own image file with the copy count, ignoring the
    // list.
    print(4, 1, false, 2, QStringLiteral("1-3"), false, false);
    EXPECT_EQ(handed[2].name, QStringLiteral("previewImage2.jpg"));
    EXPECT_EQ(handed[2].count, 4);

    // Page lists: collated repeats the whole list; not collated repeats each page in a row.
    print(2, 2, true, 1, QStringLiteral("3,1"), false, false);
    EXPECT_EQ(handed[3].count, 1);
    EXPECT_EQ(pdfPages(handed[3].name), (QList<int>{3, 1, 3, 1}));
    print(2, 2, false, 1, QStringLiteral("3,1"), false, false);
    EXPECT_EQ(handed[4].count, 1);
    EXPECT_EQ(pdfPages(handed[4].name), (QList<int>{3, 3, 1, 1}));
    // Pages beyond the label are left out.
    print(1, 2, true, 1, QStringLiteral("2-9"), false, false);
    EXPECT_EQ(pdfPages(handed[5].name), (QList<int>{2, 3}));

    // The joined document of pages 1 to M, each page R times in a row.
    renderPages(3, true, false);
    // Arguments are (M=2 pages, mirror, no vertical mirror, R=3 repeats), so the mirrored files
    // are joined as 1,1,1,2,2,2.
    EXPECT_EQ(pdfPages(helper.getPrintsNameByMaxCount(2, true, false, 3)), (QList<int>{1, 1, 1, 2, 2, 2}));

    // An unknown range type prints nothing.
    print(1, 7, true, 1, QString(), false, false);
    EXPECT_EQ(handed.size(), 6);
    EXPECT_TRUE(alerts.isEmpty());
}

TEST_F(PrintDispatchTest, MissingOrBrokenPageImageFailsThePrint)
{
    label->setMaxPageNumber(3);
    renderPages(3);
    MenuHelper &helper = MenuHelper::shared();
    print(1, 0, true, 1, QString(), false, false);
    ASSERT_EQ(handed.size(), 1);
    const QString page2 = PrintImageFiles::path(PrintImageFiles::imageName(false, false, 2));
    const QString joined = PrintImageFiles::path(QStringLiteral("previewImage1.pdf"));

    // Two faults on page 2: the file is deleted, or it is overwritten with bytes that are not an
    // image.
    const std::function<void()> faults[] = {
        [&] { QFile::remove(page2); },
        [&] {
            QFile f(page2);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("not a picture");
        },
    };
    for (const auto &fault : faults) {
        alerts.clear();
        fault();
        print(1, 0, true, 1, QString(), false, false);
        // The failed join hands nothing and reuses no earlier PDF. It raises one alert, removes
        // the joined file, and the name lookup returns empty.
        EXPECT_EQ(handed.size(), 1); // nothing sent, not even the earlier document
        EXPECT_EQ(alerts.size(), 1);
        EXPECT_FALSE(QFileInfo::exists(joined));
        EXPECT_EQ(helper.getPrintsNameByMaxCount(3, false, false, 1), QString());
        // Page files are rewritten after each fault so the next fault starts from a good set, and
        // the final print joins 1..3 again.
        renderPages(3);
    }
    print(1, 0, true, 1, QString(), false, false);
    ASSERT_EQ(handed.size(), 2);
    EXPECT_EQ(pdfPages(handed[1].name), (QList<int>{1, 2, 3}));
}

TEST_F(PrintDispatchTest, PageListThatSelectsNothingIsRefused)
{
    label->setMaxPageNumber(5);
    renderPages(5);
    // Printing is set first so each refusal can be seen clearing it.
    MenuHelper::shared().setIsPrinting(true);
    // Each list selects no page of the five: page 0, a reversed range, empty text, a bare dash,
    // and a page past the end.
    for (const QString &list : {QStringLiteral("0"), QStringLiteral("5-3"), QString(), QStringLiteral("-"),
                                QStringLiteral("9")}) {
        const int notices = statusNotices;
        print(1, 2, true, 1, list, false, false);
        EXPECT_TRUE(handed.isEmpty()) << list.toStdString();
        EXPECT_GT(statusNotices, notices) << "the Print button is released";
        EXPECT_FALSE(MenuHelper::shared().isPrinting());
    }
    ASSERT_EQ(alerts.size(), 5);
    // The first alert names the valid range 1-5 for this label.
    EXPECT_TRUE(alerts[0].contains(QStringLiteral("1-5")));
    EXPECT_FALSE(QFileInfo::exists(PrintImageFiles::path(QStringLiteral("previewImage1.pdf"))));

    // A five-page label with the list 2: page 2 once.
    print(1, 2, true, 1, QStringLiteral("2"), false, false);
    ASSERT_EQ(handed.size(), 1);
    EXPECT_EQ(pdfPages(handed[0].name), (QList<int>{2}));
}

TEST_F(PrintDispatchTest, OnePageSheetRowsAndMirrors)
{
    renderPages(1);
    // A one-page label prints its page for any list that names a page.
    print(3, 2, true, 1, QStringLiteral("3"), false, false);
    ASSERT_EQ(handed.size(), 1);
    EXPECT_EQ(handed[0].name, QStringLiteral("previewImage1.jpg"));
    EXPECT_EQ(handed[0].count, 3);
    print(3, 2, true, 1, QStringLiteral("0"), false, false);
    EXPECT_EQ(handed.size(), 1);
    EXPECT_EQ(alerts.size(), 1);

    // Sheet layout: every row once, the copies with the file, whatever the range.
    label->setGapType(2);
    label->setMaxPageNumber(9);
    PrintDispatchHooks::shared().sheetRowCount = [](const WdLabel &) { return 4; };
    renderPages(4, true, true);
    for (qint64 range : {0, 1, 2}) {
        print(3, range, false, 2, QStringLiteral("2"), true, true);
        EXPECT_EQ(handed.last().name, QStringLiteral("previewHorVerMirrorImage1.pdf"));
        EXPECT_EQ(handed.last().count, 3);
        EXPECT_EQ(pdfPages(handed.last().name), (QList<int>{1, 2, 3, 4}));
    }
    // The last row image written for the sheet is still on disk after the print.
    EXPECT_TRUE(QFileInfo::exists(PrintImageFiles::path(QStringLiteral("previewHorVerMirrorImage4.jpg"))));

    struct Variant {
        bool mirror, ver;
        const char *image;
        const char *pdf;
    };
    // Names combine the mirror flags: none, horizontal, vertical, or both (HorVer). The image name
    // carries the page number, and the PDF name is always 1.
    for (const Variant &v : {Variant{false, false, "previewImage7.jpg", "previewImage1.pdf"},
                             Variant{true, false, "previewMirrorImage7.jpg", "previewMirrorImage1.pdf"},
                             Variant{false, true, "previewVerMirrorImage7.jpg", "previewVerMirrorImage1.pdf"},
                             Variant{true, true, "previewHorVerMirrorImage7.jpg", "previewHorVerMirrorImage1.pdf"}}) {
        EXPECT_EQ(PrintImageFiles::imageName(v.mirror, v.ver, 7), QLatin1String(v.image));
        EXPECT_EQ(PrintImageFiles::pdfName(v.mirror, v.ver), QLatin1String(v.pdf));
    }
}

// Print files live directly in the app's temporary folder. The folder denies read and write to
// group and others and is not the system temp directory.
TEST_F(PrintDispatchTest, PrintFilesStayInThePrivateFolder)
{
    renderPages(1);
    const QString folder = Paths::temporaryFolder();
    EXPECT_EQ(QFileInfo(PrintImageFiles::path(QStringLiteral("previewImage1.jpg"))).absolutePath(),
              QFileInfo(folder).absoluteFilePath());
    EXPECT_EQ(QFile::permissions(folder) & (QFile::ReadOther | QFile::WriteOther | QFile::ReadGroup | QFile::WriteGroup),
              QFileDevice::Permissions());
    EXPECT_NE(QFileInfo(folder).absoluteFilePath(), QFileInfo(QDir::tempPath()).absoluteFilePath());
}

TEST(PrintImageWrite, MirrorsTurnsAndPageSize)
{
    TestEnv::freshHome();
    // A single black dot at (0,0) of a 30x20 image tracks each transform.
    QImage img(30, 20, QImage::Format_RGB32);
    img.fill(Qt::white);
    img.setPixel(0, 0, qRgb(0, 0, 0)); // a dot at the top left
    PrintImageFiles::WriteSettings s;
    s.isMirror = true;
    QImage out = PrintImageFiles::transformed(img, s);
    // The horizontal mirror moves the dot to (29,0); adding the vertical mirror moves it to
    // (29,19).
    EXPECT_EQ(qGray(out.pixel(29, 0)), 0);
    s.isVerMirror = true;
    out = PrintImageFiles::transformed(img, s);
    EXPECT_EQ(qGray(out.pixel(29, 19)), 0);
    s = {};
    s.labelHorizontal = true;
    out = PrintImageFiles::transformed(img, s);
    // A horizontal label turns the image a quarter clockwise: 30x20 becomes 20x30 and the dot goes
    // to (19,0). Adding the 180-degree turn sends it to (0,29).
    EXPECT_EQ(out.size(), QSize(20, 30));
    EXPECT_EQ(qGray(out.pixel(19, 0)), 0);
    s.isRotate180 = true;
    out = PrintImageFiles::transformed(img, s);
    EXPECT_EQ(qGray(out.pixel(0, 29)), 0);

    s = {};
    s.dpi = 300;
    // At 300 dpi, 600x300 pixels are 2x1 inches, i.e. 144x72 points. The file is JPEG despite any
    // other format, and a null image is refused.
    const auto size = PrintImageFiles::write(QImage(600, 300, QImage::Format_RGB32), QStringLiteral("p.jpg"), s);
    ASSERT_TRUE(size);
    EXPECT_DOUBLE_EQ(size->width(), 144.0);
    EXPECT_DOUBLE_EQ(size->height(), 72.0);
    EXPECT_EQ(QImageReader(PrintImageFiles::path(QStringLiteral("p.jpg"))).format(), QByteArray("jpeg"));
    EXPECT_FALSE(PrintImageFiles::write(QImage(), QStringLiteral("q.jpg"), s));
}

namespace {

// A gray page of pseudo-random levels.
QImage noisyGrayPage(QSize size, quint32 seed)
{
    QImage img(size, QImage::Format_Grayscale8);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            // A linear congruential step; the top 8 bits of the state give the pixel level, so the
            // same seed always yields the same page.
            seed = seed * 1103515245u + 12345u;
            img.scanLine(y)[x] = uchar(seed >> 24);
        }
    return img;
}

} // namespace

// A page raster turned and mirrored as its page image would be is that
// image thresholded: every one of the 32 combinations of the steps, on
// pages whose sides are not whole bytes.
TEST(PrintImageWrite, TurnedRastersAreTheTurnedPagesThresholded)
{
    for (const QSize size : {QSize(37, 21), QSize(40, 16), QSize(9, 1), QSize(1, 12)}) {
        const QImage img = noisyGrayPage(size, 12345);
        // Each row uses ceil(width / 8) bytes, so 37 pixels take 5 bytes and a 1-pixel row takes
        // 1.
        const int allBytes = (size.width() + 7) / 8;
        QByteArray all(allBytes * size.height(), Qt::Uninitialized);
        ASSERT_TRUE(LLOpenCVWrapper::desktopRowsInto(img, 0, size.height(), reinterpret_cast<uchar *>(all.data()),
                                                     allBytes));
        // Bits 0..4 of the counter switch vertical mirror, mirror, horizontal label, coating
        // mirror and 180-degree turn, covering all 32 combinations.
        for (int steps = 0; steps < 32; ++steps) {
            PrintImageFiles::WriteSettings s;
            s.isVerMirror = steps & 1;
            s.isMirror = steps & 2;
            s.labelHorizontal = steps & 4;
            s.coatingMirror = steps & 8;
            s.isRotate180 = steps & 16;
            const PageRaster expected = PageRaster::of(PrintImageFiles::transformed(img, s));
            // Turning the packed rows directly must give the same page size and bytes as
            // thresholding the transformed image.
            const PageRaster turned = PageRaster::turned(size, all, PrintImageFiles::turn(s));
            EXPECT_EQ(turned.page, expected.page) << steps;
            EXPECT_EQ(turned.rows, expected.rows) << size.width() << "x" << size.height() << " steps " << steps;
        }
    }
}

// A raster's picture, written as a page file and read back, is the raster
// again: 1-bit, taken at the printer's dots as it is, the same rows; the
// columns past the last whole byte are paper.
TEST(PrintImageWrite, RasterPictureKeepsThePrintedDots)
{
    TestEnv::freshHome();
    PrintImageFiles::WriteSettings s;
    // 8 dots per millimetre is passed to the writer; the test then checks the file reads back as
    // 1-bit.
    s.dotsPerMM = 8;
    for (const QSize size : {QSize(37, 21), QSize(40, 16), QSize(9, 1)}) {
        const QImage img = noisyGrayPage(size, 777);
        const PageRaster raster = PageRaster::of(img);
        ASSERT_TRUE(raster.isValid());
        const QImage picture = PrintImageFiles::picture(raster);
        ASSERT_EQ(picture.size(), size);
        // The last column is expected white, since columns past the last whole byte print as
        // paper.
        EXPECT_EQ(picture.pixel(size.width() - 1, 0), qRgb(255, 255, 255));
        ASSERT_TRUE(PrintImageFiles::write(picture, QStringLiteral("r.jpg"), s));
        const QImage read = PrintImageFiles::load(QStringLiteral("r.jpg"));
        EXPECT_EQ(read.format(), QImage::Format_Mono);
        // Scaling the read-back image to the page's own size keeps it 1-bit, so its raster must
        // equal the original. The text-command raster of the image as read must match as well.
        const QImage atDots = PrintImageFiles::atDots(read, size);
        EXPECT_EQ(atDots.format(), QImage::Format_Mono);
        EXPECT_EQ(PageRaster::of(atDots).rows, raster.rows) << size.width() << "x" << size.height();
        EXPECT_EQ(TextCommandJob::raster(read), raster.rows);
    }
    // 16x3 dots need 2 bytes a row, i.e. 6 bytes; 5 bytes give a null picture.
    EXPECT_TRUE(PrintImageFiles::picture(PageRaster{QSize(16, 3), QByteArray(5, 0)}).isNull());
}

// Transparent parts of a page print as paper, whatever the picture's format;
// a picture the caller still holds is left as it was.
TEST(PrintImageWrite, TransparencyIsPaperAndTheCallersPictureStays)
{
    TestEnv::freshHome();
    for (QImage::Format format : {QImage::Format_ARGB32_Premultiplied, QImage::Format_ARGB32,
                                  QImage::Format_RGBA8888}) {
        // The left 10 columns are opaque black and the rest fully transparent.
        QImage page(40, 20, format);
        page.fill(Qt::transparent);
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 10; ++x)
                page.setPixelColor(x, y, Qt::black);
        const QImage before = page.copy();
        ASSERT_TRUE(PrintImageFiles::write(page, QStringLiteral("t.jpg"), {})) << format;
        // Writing must not change the caller's image, even though transparency is flattened for
        // the file.
        EXPECT_EQ(page, before) << format;
        const QImage read = PrintImageFiles::load(QStringLiteral("t.jpg"));
        ASSERT_EQ(read.size(), QSize(40, 20)) << format;
        // The black columns read dark and the transparent area reads as white paper after the JPEG
        // round trip.
        EXPECT_LT(qGray(read.pixel(4, 10)), 30) << format;
        EXPECT_GT(qGray(read.pixel(30, 10)), 225) << format;
    }
}

// A page source that draws page N as a picture N pixels high, off the main thread.
class CountingSource : public PrintPageSource {
public:
    explicit CountingSource(std::atomic<int> *offMain) : m_offMain(offMain) {}
    QImage pageImage(int page) override
    {
        // Counts calls made off the main thread, to show rendering runs on a worker.
        if (!MainQueue::isMainThread())
            ++*m_offMain;
        // Page 6 returns a null image, so it must be skipped without stopping the other pages.
        if (page == 6)
            return {}; // a page that cannot be drawn
        QImage img(40, page, QImage::Format_RGB32);
        img.fill(Qt::white);
        return img;
    }
    std::atomic<int> *m_offMain;
};

TEST_F(PrintDispatchTest, RecordRoadRendersEveryRecordAndEndsCleanly)
{
    label->setMaxPageNumber(10);
    label->setCurrentPageNumber(4);
    std::atomic<int> offMain{0};
    PrintDispatchHooks::shared().makePageSource = [&](WdLabel &) {
        return std::make_unique<CountingSource>(&offMain);
    };
    int calls = 0;
    bool onMain = false;
    MenuHelper::shared().savePdfPrintImages(false, 0, false, false, [&] {
        ++calls;
        onMain = MainQueue::isMainThread();
    });
    // The printing flag is set as soon as rendering starts and is cleared when it ends.
    EXPECT_TRUE(MenuHelper::shared().isPrinting());
    ASSERT_TRUE(sim::runUntil([&] { return calls > 0; }, 10000));
    // Draining the queue afterwards shows the completion callback ran exactly once, on the main
    // thread.
    ASSERT_TRUE(sim::runQueued()); // no second call
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(onMain);
    // All ten pages are drawn on the worker, but only nine files are listed, since page 6 gave no
    // image.
    EXPECT_EQ(offMain.load(), 10);
    QStringList expected;
    for (int n = 1; n <= 10; ++n)
        if (n != 6)
            expected << QStringLiteral("previewImage%1.jpg").arg(n);
    EXPECT_EQ(MenuHelper::shared().printImageNames(), expected);
    EXPECT_TRUE(MenuHelper::shared().printMirrorImageNames().isEmpty());
    // The label's current page is back to 4 after the records were stepped through.
    EXPECT_EQ(label->currentPageNumber(), 4);
    EXPECT_FALSE(MenuHelper::shared().isPrinting());
    // The page size follows the last page drawn: page 10 is 10 px high, 10 * 72 / 300 = 2.4
    // points.
    EXPECT_NEAR(MenuHelper::shared().pageSize().height(), 10 * 72.0 / 300, 1e-9);

    // A label that cannot be drawn at all still ends the rendering.
    PrintDispatchHooks::shared().makePageSource = [](WdLabel &) { return std::unique_ptr<PrintPageSource>(); };
    calls = 0;
    MenuHelper::shared().savePdfPrintImages(false, 0, true, false, [&] { ++calls; });
    ASSERT_TRUE(sim::runUntil([&] { return calls > 0; }));
    EXPECT_FALSE(MenuHelper::shared().isPrinting());
    EXPECT_TRUE(MenuHelper::shared().printImageNames().isEmpty());
}

// The application's end stops the page queue: pages still queued are not
// drawn, nothing comes back from the worker afterwards, and the flag is
// cleared. A rendering asked for later starts a new queue.
TEST_F(PrintDispatchTest, EndingThePrintQueuesDropsQueuedPagesAndPrintingStartsAgain)
{
    constexpr int kPages = 20000;
    label->setMaxPageNumber(kPages);
    std::atomic<int> drawn{0};
    std::atomic<bool> started{false}, open{false};
    class HeldSource : public PrintPageSource {
    public:
        HeldSource(std::atomic<int> &drawn, std::atomic<bool> &started, std::atomic<bool> &open)
            : m_drawn(drawn), m_started(started), m_open(open) {}
        // Page 1 blocks until the test opens it, so the rest of the 20000 pages are still queued
        // when the queue is ended.
        QImage pageImage(int page) override
        {
            if (page == 1) {
                m_started = true;
                m_started.notify_all();
                m_open.wait(false);
            }
            ++m_drawn;
            QImage img(8, 8, QImage::Format_RGB32);
            img.fill(Qt::white);
            return img;
        }
        std::atomic<int> &m_drawn;
        std::atomic<bool> &m_started, &m_open;
    };
    PrintDispatchHooks::shared().makePageSource = [&](WdLabel &) {
        return std::make_unique<HeldSource>(drawn, started, open);
    };
    int calls = 0;
    MenuHelper::shared().savePdfPrintImages(false, 0, false, false, [&] { ++calls; });
    // Waiting for started ensures the worker is inside page 1 before the test opens it and ends
    // the queues.
    started.wait(false);
    open = true;
    open.notify_all();
    PrintQueues::end();
    const int drawnAtEnd = drawn.load();
    // After the main queue drains, the draw count must not grow, and the completion never runs.
    ASSERT_TRUE(sim::runQueued());
    EXPECT_EQ(drawn.load(), drawnAtEnd);
    // The page being drawn is finished; the thousands queued behind it are not.
    EXPECT_LT(drawnAtEnd, kPages);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(MenuHelper::shared().isPrinting());

    // A new rendering after end starts a fresh queue and draws all three pages.
    label->setMaxPageNumber(3);
    drawn = 0;
    MenuHelper::shared().savePdfPrintImages(false, 0, false, false, [&] { ++calls; });
    ASSERT_TRUE(sim::runUntil([&] { return calls > 0; }, 10000));
    EXPECT_EQ(drawn.load(), 3);
    EXPECT_FALSE(MenuHelper::shared().isPrinting());
}

// The real renderer: a copy of the label drawn record by record at 300 dpi.
TEST_F(PrintDispatchTest, RecordRoadDrawsTheLabelCopy)
{
    label->setMaxPageNumber(3);
    label->setCurrentPageNumber(2);
    QList<int> paged;
    std::mutex m;
    // The pager gets a copy of the label, never the edited one, and sets each record page on it.
    // The mutex guards the list in case the hook runs on the worker.
    PrintDispatchHooks::shared().recordPager = [&](WdLabel &copy, int page) {
        EXPECT_NE(&copy, label.get());
        std::lock_guard lock(m);
        paged << page;
        copy.setCurrentPageNumber(page);
    };
    bool done = false;
    MenuHelper::shared().savePdfPrintImages(false, 0, false, true, [&] { done = true; });
    ASSERT_TRUE(sim::runUntil([&] { return done; }, 20000));
    EXPECT_EQ(paged, (QList<int>{1, 2, 3}));
    EXPECT_EQ(MenuHelper::shared().printVerMirrorImageNames(),
              (QStringList{QStringLiteral("previewVerMirrorImage1.jpg"), QStringLiteral("previewVerMirrorImage2.jpg"),
                           QStringLiteral("previewVerMirrorImage3.jpg")}));
    const QImage page = PrintImageFiles::load(QStringLiteral("previewVerMirrorImage2.jpg"));
    // 40x30 mm at 300 dpi is about 472x354 pixels; 2 pixels of rounding are allowed.
    EXPECT_NEAR(page.width(), 40 * 300 / 25.4, 2);
    EXPECT_NEAR(page.height(), 30 * 300 / 25.4, 2);
    // The edited label keeps its current page 2, and vertical mirroring gave the VerMirror file
    // names.
    EXPECT_EQ(label->currentPageNumber(), 2);
    EXPECT_FALSE(MenuHelper::shared().isPrinting());
}

// A picture brought to a printer's dots a band at a time has the dots of the
// whole picture at the dots, thresholded: smaller, larger, the same size in
// another format, and taken as it is.
TEST(PrintRasterAtDots, BandsGiveTheDotsOfTheWholePageAtTheDots)
{
    // The 472x354 picture has antialiased text and an ellipse, so thresholding meets many gray
    // edge pixels.
    QImage picture(472, 354, QImage::Format_RGB32);
    picture.fill(Qt::white);
    {
        QPainter p(&picture);
        p.setRenderHint(QPainter::Antialiasing);
        p.setFont(QFont(QStringLiteral("DejaVu Sans"), 11));
        for (int line = 0; line < 12; ++line)
            p.drawText(QPointF(10 + line, 25 + 28 * line), QStringLiteral("Line %1: Wgy 0123456789").arg(line));
        p.drawEllipse(QRectF(300, 40, 150, 260));
    }
    struct Case {
        QImage source;
        QSize dots;
    };
    // Cases shrink to 316x237, enlarge to 700x525, keep the size with an ARGB copy, and keep the
    // size in the same format.
    const Case cases[] = {{picture, QSize(316, 237)},
                          {picture, QSize(700, 525)},
                          {picture.convertToFormat(QImage::Format_ARGB32), QSize(472, 354)},
                          {picture, QSize(472, 354)}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.dots.width());
        const PageRaster whole = PageRaster::of(PrintImageFiles::atDots(c.source, c.dots));
        const PageRaster banded = PrintImageFiles::rasterAtDots(c.source, c.dots);
        ASSERT_TRUE(banded.isValid());
        EXPECT_EQ(banded.page, whole.page);
        EXPECT_EQ(banded.rows, whole.rows);
    }
    // A null picture or an empty target size gives an invalid raster.
    EXPECT_FALSE(PrintImageFiles::rasterAtDots(QImage(), QSize(8, 8)).isValid());
    EXPECT_FALSE(PrintImageFiles::rasterAtDots(picture, QSize()).isValid());
}

// A label that is one imported PDF page is drawn from the PDF at 203 dpi.
TEST_F(PrintDispatchTest, PdfPageLabelIsDrawnFromTheDocument)
{
    // Two PDF pages of 40x30 mm, each with a 20 pt wide black bar down the left edge (85 pt is
    // about 30 mm).
    const QString pdfPath = PrintImageFiles::path(QStringLiteral("source.pdf"));
    {
        QPdfWriter writer(pdfPath);
        writer.setPageSize(QPageSize(QSizeF(40, 30), QPageSize::Millimeter));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setResolution(72);
        QPainter p(&writer);
        p.fillRect(QRectF(0, 0, 20, 85), Qt::black);
        writer.newPage();
        p.fillRect(QRectF(0, 0, 20, 85), Qt::black);
        p.end();
    }
    const auto document = PdfDoc::open(pdfPath).document;
    ASSERT_TRUE(document);
    auto pdf = std::make_shared<DzPDF>();
    pdf->setStylePdfDocument(document);
    label->setPdf(pdf);
    label->setIsPdfStyle(true);
    // Three records but a two-page document: only two page files are written.
    label->setMaxPageNumber(3); // one record more than the document has pages
    auto page = std::make_shared<WdPDF>();
    page->setRect(WdRect::rectWithX(1, 1, 38, 28));
    label->addChild(page, true);
    page->setIsCreated(true);

    bool done = false;
    MenuHelper::shared().savePdfPrintImages(false, 0, false, false, [&] { done = true; });
    ASSERT_TRUE(sim::runUntil([&] { return done; }, 10000));
    EXPECT_EQ(MenuHelper::shared().printImageNames(),
              (QStringList{QStringLiteral("previewImage1.jpg"), QStringLiteral("previewImage2.jpg")}));
    const QImage first = PrintImageFiles::load(QStringLiteral("previewImage1.jpg"));
    // At 203 dpi, 40 mm gives 319.7 dots and 30 mm gives 239.8; truncated, the page is 319x239.
    EXPECT_EQ(first.size(), QSize(int(40 * 203 / 25.4), int(30 * 203 / 25.4)));
    // The bar is about 7 mm, i.e. roughly 56 dots wide, so x = 5 is inside it.
    EXPECT_LT(qGray(first.pixel(5, first.height() / 2)), 60);   // the black bar at the left
    EXPECT_GT(qGray(first.pixel(first.width() - 5, 5)), 200);   // white elsewhere
    // The page size is the label's millimetres times 2.8333 points, e.g. 40 mm gives 113.332.
    EXPECT_DOUBLE_EQ(MenuHelper::shared().pageSize().width(), 40 * 2.8333);
    EXPECT_DOUBLE_EQ(MenuHelper::shared().pageSize().height(), 30 * 2.8333);
    EXPECT_FALSE(MenuHelper::shared().isPrinting());
}

} // namespace
