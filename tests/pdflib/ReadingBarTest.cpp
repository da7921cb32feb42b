#include "support/pdf/PdfFiles.h"
#include "support/TestEnv.h"
#include "support/UiTest.h"

#include "pdf/PageText.h"
#include "pdf/PdfDoc.h"
#include "pdflib/sync/SKReadingBar.h"
#include "pdflib/sync/SKSyncDot.h"
#include "platform/UserDefaults.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace {

// A letter page with `count` text lines, 40 points apart from y 700 down.
MiniPdf::Page linesPage(int count)
{
    MiniPdf::Page page;
    page.text = true;
    for (int i = 0; i < count; ++i)
        page.content += MiniPdf::textLine(100, 700 - 40 * i, 20, "Line of text " + QByteArray::number(i));
    return page;
}

class ReadingBarTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestEnv::freshHome();
        // Pages: two lines, none, ten lines, none.
        MiniPdf::Document doc;
        doc.pages << linesPage(2) << MiniPdf::Page() << linesPage(10) << MiniPdf::Page();
        pdf = PdfDoc::openData(MiniPdf::write(doc)).document;
        ASSERT_TRUE(pdf);
        ASSERT_EQ(PDFPage::lineRects(pdf->page(0)).size(), 2);
        ASSERT_EQ(PDFPage::lineRects(pdf->page(2)).size(), 10);
    }
    static QRectF unite(const QList<QRectF> &rects, int from, int to)
    {
        QRectF r = rects[from];
        for (int i = from + 1; i < to; ++i)
            r = r.united(rects[i]);
        return r;
    }

    std::shared_ptr<PdfDoc> pdf;
};

TEST_F(ReadingBarTest, MovesByLineAndPage)
{
    const PdfPage two = pdf->page(0), blank = pdf->page(1), ten = pdf->page(2);
    const QList<QRectF> twoLines = PDFPage::lineRects(two), tenLines = PDFPage::lineRects(ten);

    // A page without lines: nothing to point at; the next line is on the
    // next page with lines.
    SKReadingBar bar(blank);
    EXPECT_EQ(bar.numberOfLines(), 1);
    EXPECT_EQ(bar.maxLine(), -1);
    EXPECT_FALSE(bar.goToLineForPoint({100, 500}));
    EXPECT_TRUE(bar.goToNextLine());
    EXPECT_EQ(bar.page(), ten);
    EXPECT_EQ(bar.currentLine(), 0);
    EXPECT_EQ(bar.currentBounds(), tenLines[0]);

    // Back across the blank page to the last full band of the first page.
    EXPECT_TRUE(bar.goToPreviousLine());
    EXPECT_EQ(bar.page(), two);
    EXPECT_EQ(bar.currentLine(), 1);
    EXPECT_TRUE(bar.goToPreviousLine());
    EXPECT_EQ(bar.currentLine(), 0);
    // No page before: the bar stays.
    EXPECT_FALSE(bar.goToPreviousLine());
    EXPECT_EQ(bar.page(), two);
    EXPECT_EQ(bar.currentLine(), 0);

    // A band of 3 on a page of 2 lines covers both.
    bar.setNumberOfLines(3);
    EXPECT_EQ(bar.maxLine(), 0);
    EXPECT_EQ(bar.currentBounds(), unite(twoLines, 0, 2));
    // Its next line is the next page's top.
    EXPECT_TRUE(bar.goToNextLine());
    EXPECT_EQ(bar.page(), ten);
    EXPECT_EQ(bar.currentBounds(), unite(tenLines, 0, 3));
    EXPECT_EQ(bar.maxLine(), 7);
    bar.setCurrentLine(7);
    // The last page with lines: no further.
    EXPECT_FALSE(bar.goToNextLine());
    EXPECT_EQ(bar.currentLine(), 7);
    EXPECT_FALSE(bar.goToNextPage());
    EXPECT_TRUE(bar.goToPreviousPage());
    EXPECT_EQ(bar.page(), two);
    EXPECT_EQ(bar.currentLine(), 0);

    // The same page again keeps the line; another clears it.
    bar.setPage(two);
    EXPECT_EQ(bar.currentLine(), 0);
    bar.setPage(ten);
    EXPECT_EQ(bar.currentLine(), -1);
    EXPECT_TRUE(bar.currentBounds().isNull());
    // From no line, the previous line is the last one: a band of 3 covering one.
    EXPECT_TRUE(bar.goToPreviousLine());
    EXPECT_EQ(bar.currentLine(), 9);
    EXPECT_EQ(bar.currentBounds(), tenLines[9]);
}

TEST_F(ReadingBarTest, LineForPointNeverPicksTheLastBand)
{
    SKReadingBar bar(pdf->page(2));
    bar.setNumberOfLines(3);
    const QList<QRectF> lines = bar.lineRects();
    struct Case {
        const char *name;
        QPointF point;
        qint64 line;
    } cases[] = {
        {"inside line 3", lines[3].center(), 3},
        {"between lines 4 and 5", {200, (lines[4].y() + lines[5].y() + lines[5].height()) / 2}, 4},
        {"below every line: maxLine - 1", {200, 50}, 6},
        {"on line maxLine itself", lines[7].center(), 6},
        {"above every line", {200, 780}, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(bar.goToLineForPoint(c.point));
        EXPECT_EQ(bar.currentLine(), c.line);
    }
    // A page of two lines and a band of three: maxLine is 0, so line 0.
    SKReadingBar small(pdf->page(0));
    small.setNumberOfLines(3);
    EXPECT_TRUE(small.goToLineForPoint({200, 50}));
    EXPECT_EQ(small.currentLine(), 0);
}

TEST_F(ReadingBarTest, BandHeightComesFromTheDefaults)
{
    const QString key = QStringLiteral("SKReadingBarNumberOfLines");
    for (const int stored : {0, -4}) {
        UserDefaults::standard().setObject(stored, key);
        EXPECT_EQ(SKReadingBar(pdf->page(0)).numberOfLines(), 1);
    }
    SKReadingBar bar;
    EXPECT_TRUE(bar.currentBounds().isNull());
    bar.setNumberOfLines(4);
    EXPECT_EQ(UserDefaults::standard().integerForKey(key), 4);
    EXPECT_EQ(SKReadingBar(pdf->page(0)).numberOfLines(), 4);
    bar.setNumberOfLines(0);
    EXPECT_EQ(bar.numberOfLines(), 1);
}

TEST_F(ReadingBarTest, DrawsTintedOrInvertedOverThumbnails)
{
    const PdfPage ten = pdf->page(2);
    auto bar = std::make_shared<SKReadingBar>(ten);
    bar->setCurrentLine(2);
    const QRectF band = bar->currentBoundsForBox(PdfBox::Crop);
    // Across the page's width, at the line's height.
    EXPECT_EQ(band.left(), 0);
    EXPECT_EQ(band.width(), 612);
    EXPECT_EQ(band.y(), bar->currentBounds().y());

    // Thumbnails one pixel a point; a row of the band and one far from it
    // (top-down rows), sampled left of the text.
    const int bandRow = 792 - int(band.center().y());
    const int farRow = 100;
    const auto thumb = [&](const PdfPage &page) { return PDFPage::thumbnailWithSize(page, 792, 0, {bar}); };

    // Without a colour nothing is drawn.
    EXPECT_EQ(thumb(ten).pixelColor(20, bandRow), QColor(Qt::white));

    UserDefaults::standard().setColor(QColor(255, 255, 0), QStringLiteral("SKReadingBarColor"));
    QImage tinted = thumb(ten);
    EXPECT_EQ(tinted.pixelColor(20, bandRow), QColor(255, 255, 0));
    EXPECT_EQ(tinted.pixelColor(20, farRow), QColor(Qt::white));
    // Multiplied: the text in the band stays dark.
    const QRect text = PdfFiles::darkArea(tinted.copy(0, bandRow - 3, 612, 6));
    EXPECT_FALSE(text.isEmpty());

    // Inverted: everything but the band is filled; other pages wholly.
    UserDefaults::standard().setColor(QColor(0, 0, 80), QStringLiteral("SKReadingBarColor"));
    UserDefaults::standard().setObject(true, QStringLiteral("SKReadingBarInvert"));
    const QImage inverted = thumb(ten);
    EXPECT_EQ(inverted.pixelColor(20, bandRow), QColor(Qt::white));
    EXPECT_EQ(inverted.pixelColor(20, farRow), QColor(0, 0, 80));
    EXPECT_EQ(inverted.pixelColor(20, 780), QColor(0, 0, 80));
    const QImage other = thumb(pdf->page(0));
    for (const QPoint p : {QPoint(1, 1), QPoint(300, 400), QPoint(610, 790)})
        EXPECT_EQ(other.pixelColor(p), QColor(0, 0, 80));
    // Without a line the bar's own page is wholly dimmed too.
    bar->setPage(pdf->page(1));
    EXPECT_EQ(thumb(pdf->page(1)).pixelColor(300, 400), QColor(0, 0, 80));
}

// A thumbnail of the media box of a page whose crop box is smaller and off
// its corner: the band lies over its lines there, not where the crop box
// would put it.
TEST_F(ReadingBarTest, BandOverAMediaBoxThumbnailLiesOnItsLines)
{
    MiniPdf::Document doc;
    MiniPdf::Page page = linesPage(3);
    page.entries = "/CropBox [50 300 562 742]";
    doc.pages << page;
    const auto cropped = PdfDoc::openData(MiniPdf::write(doc)).document;
    ASSERT_TRUE(cropped);
    auto bar = std::make_shared<SKReadingBar>(cropped->page(0));
    bar->setCurrentLine(1);
    UserDefaults::standard().setColor(QColor(255, 255, 0), QStringLiteral("SKReadingBarColor"));
    // One pixel a point over the whole 612 x 792 media box.
    const QImage media = PDFPage::thumbnailWithSize(cropped->page(0), 792, PdfBox::Media, 0, {bar});
    ASSERT_EQ(media.size(), QSize(612, 792));
    const QRectF line = PDFPage::lineRects(cropped->page(0)).at(1);
    const int lineRow = 792 - int(line.center().y());
    // Left of the text, on the line's row: tinted; a line above: not.
    EXPECT_EQ(media.pixelColor(60, lineRow), QColor(255, 255, 0));
    EXPECT_EQ(media.pixelColor(60, lineRow - 40), QColor(Qt::white));
    // The text of the line is under the band.
    EXPECT_FALSE(PdfFiles::darkArea(media.copy(100, lineRow - 4, 300, 8)).isEmpty());
    // Across the box shown, out to the media box's left edge.
    EXPECT_EQ(media.pixelColor(10, lineRow), QColor(255, 255, 0));
}

TEST(SyncDotTest, PulsesThenStaysThenFinishes)
{
    QList<bool> calls;
    SKSyncDot dot({100, 200}, PdfPage(), [&](bool finished) { calls.append(finished); });
    EXPECT_EQ(dot.bounds(), QRectF(89, 189, 22, 22));
    EXPECT_TRUE(dot.timer().isActive());
    EXPECT_EQ(dot.timer().interval(), 50);
    EXPECT_FALSE(dot.timer().isSingleShot());

    // The timer's steps, driven here: the tenth already switches to the
    // steady dot and a single 5 s wait.
    for (int i = 1; i <= 10; ++i) {
        dot.animate();
        EXPECT_EQ(dot.timer().isSingleShot(), i == 10);
    }
    EXPECT_EQ(calls, QList<bool>(10, false));
    EXPECT_TRUE(dot.timer().isActive());
    EXPECT_EQ(dot.timer().interval(), 5000);
    dot.finish();
    EXPECT_EQ(calls.size(), 11);
    EXPECT_TRUE(calls.last());
    EXPECT_FALSE(dot.timer().isActive());

    // Invalidated: no more calls, whatever the timer would have done.
    QList<bool> later;
    SKSyncDot stopped({0, 0}, PdfPage(), [&](bool finished) { later.append(finished); });
    stopped.animate();
    stopped.invalidate();
    EXPECT_FALSE(stopped.timer().isActive());
    stopped.animate();
    stopped.finish();
    EXPECT_EQ(later, QList<bool>{false});
}

TEST(SyncDotTest, RunsOnItsOwnTimer)
{
    int pulses = 0;
    SKSyncDot dot({0, 0}, PdfPage(), [&](bool finished) { pulses += finished ? 100 : 1; });
    ASSERT_TRUE(UiTest::waitFor([&] { return pulses >= 10; }, 60000));
    EXPECT_EQ(pulses, 10);
    EXPECT_TRUE(dot.timer().isSingleShot());
    dot.invalidate();
}

TEST(SyncDotTest, PulseGrowsThenShrinksToTheSteadyDot)
{
    SKSyncDot dot({20, 20}, PdfPage(), {});
    dot.invalidate();
    // The width of the red drawn through the centre row.
    const auto redWidth = [&] {
        QImage image(40, 40, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        dot.drawInContext(painter);
        painter.end();
        int width = 0;
        for (int x = 0; x < 40; ++x) {
            const QColor c = image.pixelColor(x, 20);
            width += (c.red() > 200 && c.green() < 160) ? 1 : 0;
        }
        return width;
    };
    EXPECT_NEAR(redWidth(), 6, 1); // phase 0
    for (int i = 0; i < 5; ++i)
        dot.animate();
    EXPECT_NEAR(redWidth(), 14, 1); // phase 5: the largest pulse, inside the bounds
    for (int i = 0; i < 5; ++i)
        dot.animate();
    EXPECT_NEAR(redWidth(), 6, 1); // the steady dot
}

} // namespace
