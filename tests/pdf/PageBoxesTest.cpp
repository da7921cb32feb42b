/*
 * Checks how a page's media, crop, bleed, trim and art boxes are read, defaulted and changed, and
 * how thumbnails, unturned bitmaps, the foreground box, the picture interpolation default and TIFF
 * thumbnail attachments use them. Most tests build a one-page document through the fixture's boxed
 * helper: a 300 x 400 media box, extra box entries passed in as raw dictionary text, and one black
 * 50-point square. Each rendered image is checked for where that square lands relative to the box
 * it was cut from. Expected pixels come from page space, whose y runs upwards, turned into image
 * rows counted down from the box's top edge.
 */
#include "support/pdf/PdfFiles.h"
#include "support/TestEnv.h"

#include "pdf/PDFPageExt.h"
#include "pdf/PageBoxes.h"
#include "pdf/PdfDoc.h"
#include "platform/UserDefaults.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QPdfWriter>

namespace {

class PageBoxesTest : public ::testing::Test {
protected:
    // Each test starts from a fresh home folder, so a default stored by one test, such as the crop
    // margin or the interpolation quality, is not seen by the next.
    void SetUp() override { TestEnv::freshHome(); }

    // A 300 x 400 page with a 50-point square at (100, 100) in page space.
    static std::shared_ptr<PdfDoc> boxed(const QByteArray &entries, int rotate = 0)
    {
        MiniPdf::Document doc;
        MiniPdf::Page page;
        page.size = QSizeF(300, 400);
        page.rotate = rotate;
        page.entries = entries;
        page.content = "0 g 100 100 50 50 re f";
        doc.pages << page;
        auto opened = PdfDoc::openData(MiniPdf::write(doc));
        // EXPECT rather than ASSERT, because gtest's fatal assertions only work in functions
        // returning void; each caller asserts on the returned pointer instead.
        EXPECT_TRUE(opened.document);
        return opened.document;
    }
};

TEST_F(PageBoxesTest, BoxesFallBackAndStayInsideTheMediaBox)
{
    // The art box reaches past the media box on the left and bottom and is expected clipped to it.
    // No bleed box is given, so the bleed case checks the fallback. The trim box [60 60 240 340]
    // gives 180 x 280.
    const auto pdf = boxed("/CropBox [50 50 250 350] /TrimBox [60 60 240 340] /ArtBox [-10 -10 100 100]");
    ASSERT_TRUE(pdf);
    const PdfPage page = pdf->page(0);
    struct Case {
        PdfBox box;
        QRectF bounds;
    } cases[] = {
        {PdfBox::Media, {0, 0, 300, 400}},
        {PdfBox::Crop, {50, 50, 200, 300}},
        {PdfBox::Bleed, {50, 50, 200, 300}}, // absent: the crop box
        {PdfBox::Trim, {60, 60, 180, 280}},
        {PdfBox::Art, {0, 0, 100, 100}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(PDFPage::boundsForBox(page, c.box), c.bounds) << int(c.box);

    PDFPage::setBoundsForBox(page, QRectF(100, 100, 80, 90), PdfBox::Crop);
    EXPECT_EQ(PDFPage::boundsForBox(page, PdfBox::Crop), QRectF(100, 100, 80, 90));
    // Every copy of the page sees it.
    EXPECT_EQ(PDFPage::boundsForBox(pdf->page(0), PdfBox::Crop), QRectF(100, 100, 80, 90));
    // An empty rectangle clears the stored box: the crop box falls back to the media box, and once
    // the crop box is gone the cleared trim box also gives the whole media box.
    PDFPage::setBoundsForBox(page, QRectF(), PdfBox::Crop);
    EXPECT_EQ(PDFPage::boundsForBox(page, PdfBox::Crop), QRectF(0, 0, 300, 400));
    PDFPage::setBoundsForBox(page, QRectF(), PdfBox::Trim);
    EXPECT_EQ(PDFPage::boundsForBox(page, PdfBox::Trim), QRectF(0, 0, 300, 400));
    // A default-constructed page gives a null rectangle, checked here for the media box.
    EXPECT_TRUE(PDFPage::boundsForBox(PdfPage(), PdfBox::Media).isNull());
}

TEST_F(PageBoxesTest, EachBoxIsDrawnWithThePageRotation)
{
    // Size 0 and shadow 0 give one pixel per point, so the image matches the box in points. For
    // the crop box the square is at x = 100 - 50 = 50 and y = 350 - 150 = 200, its top 150
    // measured down from the box top 350. With /Rotate 90 the 300 x 400 media picture turns
    // clockwise into 400 x 300, moving the unturned square at (100, 250) to (400 - 300, 100) =
    // (100, 100).
    struct Case {
        const char *what;
        int rotate;
        PdfBox box;
        QSize image;
        QRect square;
    } cases[] = {
        {"crop box", 0, PdfBox::Crop, {200, 300}, {50, 200, 50, 50}},
        {"media box outside the crop box", 0, PdfBox::Media, {300, 400}, {100, 250, 50, 50}},
        {"trim box inside the crop box", 0, PdfBox::Trim, {180, 280}, {40, 190, 50, 50}},
        {"turned media box", 90, PdfBox::Media, {400, 300}, {100, 100, 50, 50}},
    };
    for (const Case &c : cases) {
        const auto pdf = boxed("/CropBox [50 50 250 350] /TrimBox [60 60 240 340]", c.rotate);
        ASSERT_TRUE(pdf);
        const QImage image = PDFPage::thumbnailWithSize(pdf->page(0), 0, c.box, 0);
        ASSERT_EQ(image.size(), c.image) << c.what;
        const QRect dark = PdfFiles::darkArea(image);
        // One pixel of slack in position and two in size allow for antialiased edges of the
        // square.
        EXPECT_NEAR(dark.x(), c.square.x(), 1) << c.what;
        EXPECT_NEAR(dark.y(), c.square.y(), 1) << c.what;
        EXPECT_NEAR(dark.width(), c.square.width(), 2) << c.what;
        EXPECT_NEAR(dark.height(), c.square.height(), 2) << c.what;
    }
    // A box without area gives a picture without the page.
    const auto pdf = boxed("/CropBox [50 50 250 350]");
    // The art box is only 0.5 points wide. With 128 pixels and a 4-pixel shadow, the 200-point
    // height is fitted to 128 - 8 = 120, the width shrinks to 0.3 pixels, and only the shadow's 8
    // pixels remain across.
    PDFPage::setBoundsForBox(pdf->page(0), QRectF(10, 10, 0.5, 200), PdfBox::Art);
    const QImage thin = PDFPage::thumbnailWithSize(pdf->page(0), 128, PdfBox::Art, 4);
    EXPECT_EQ(thin.size(), QSize(8, 128));
}

TEST_F(PageBoxesTest, UnturnedBitmapsAndTheForegroundInPageSpace)
{
    const auto pdf = boxed("/CropBox [50 50 250 350]", 90);
    ASSERT_TRUE(pdf);
    const PdfPage page = pdf->page(0);
    // Unlike the thumbnail, this bitmap ignores /Rotate 90: it is 300 x 400, and the square sits
    // where the unturned media box puts it, at (100, 400 - 150).
    const QImage bitmap = PDFPage::newBitmapImageRepForBox(page, PdfBox::Media);
    ASSERT_EQ(bitmap.size(), QSize(300, 400));
    const QRect dark = PdfFiles::darkArea(bitmap);
    EXPECT_NEAR(dark.x(), 100, 1);
    EXPECT_NEAR(dark.y(), 250, 1);

    EXPECT_EQ(PDFPage::foregroundBoxInPageSpace(page), QRectF(100, 100, 50, 50));
    // Kept: a margin set now changes nothing until the crop box changes.
    UserDefaults::standard().setObject(5.0, QStringLiteral("SKAutoCropBoxMarginWidth"));
    EXPECT_EQ(PDFPage::foregroundBoxInPageSpace(page), QRectF(100, 100, 50, 50));
    // A change inside the kept box leaves it alone. The one at (10, 10) lies outside it, so the
    // box is worked out again, now with the 5-point margin: 100 - 5 = 95 and 50 + 2 x 5 = 60
    // across, with the height staying 50.
    PDFPage::noteAnnotationChange(page, QRectF(110, 110, 10, 10));
    EXPECT_EQ(PDFPage::foregroundBoxInPageSpace(page), QRectF(100, 100, 50, 50));
    PDFPage::noteAnnotationChange(page, QRectF(10, 10, 10, 10));
    EXPECT_EQ(PDFPage::foregroundBoxInPageSpace(page), QRectF(95, 100, 60, 50));
    // Changing the crop box drops the kept box. The margin is set back to 0 before the next
    // lookup, so the box is worked out again without a margin.
    PDFPage::setBoundsForBox(page, QRectF(0, 0, 200, 200), PdfBox::Crop);
    UserDefaults::standard().setObject(0.0, QStringLiteral("SKAutoCropBoxMarginWidth"));
    EXPECT_EQ(PDFPage::foregroundBoxInPageSpace(page), QRectF(100, 100, 50, 50));

    // No content: an empty rectangle at the rounded centre of the media box.
    MiniPdf::Document doc;
    MiniPdf::Page blank;
    blank.mediaBox = "[10 20 311 421]";
    doc.pages << blank;
    const auto empty = PdfDoc::openData(MiniPdf::write(doc)).document;
    ASSERT_TRUE(empty);
    // Centre of [10 20 311 421]: (10 + 311) / 2 = 160.5 and (20 + 421) / 2 = 220.5, rounded to 161
    // and 221.
    EXPECT_EQ(PDFPage::foregroundBoxInPageSpace(empty->page(0)), QRectF(161, 221, 0, 0));
}

TEST_F(PageBoxesTest, PicturesAreSmoothedOnlyWhenTheInterpolationDefaultAsks)
{
    // A page showing a checker picture of one-pixel squares, drawn smaller
    // than its pixels: smoothed it turns grey, unsmoothed it stays black and
    // white. Unset is no interpolation; a stored value chooses.
    const QString path = TestEnv::freshHome() + QStringLiteral("/checker.pdf");
    {
        QPdfWriter writer(path);
        // At 72 dots per inch one device unit is one point, so the 400 x 400 checker fills the 200
        // x 200 point page at two picture pixels per point.
        writer.setResolution(72);
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setPageSize(QPageSize(QSizeF(200, 200), QPageSize::Point));
        QImage checker(400, 400, QImage::Format_RGB32);
        for (int y = 0; y < 400; ++y)
            for (int x = 0; x < 400; ++x)
                checker.setPixel(x, y, (x + y) % 2 ? 0xFFFFFFFF : 0xFF000000);
        // The enclosing block ends here, destroying the painter and then the writer before the
        // file is opened below.
        QPainter painter(&writer);
        painter.drawImage(QRectF(0, 0, 200, 200), checker);
    }
    const auto pdf = PdfDoc::open(path).document;
    ASSERT_TRUE(pdf);
    const auto greys = [&] {
        // Rendered again on each call, so each call uses the interpolation default stored at that
        // moment. At 100 pixels for 200 points, four checker pixels fall across each image pixel:
        // smoothing averages them to grey, while no smoothing keeps pure black or white.
        const QImage image = PDFPage::thumbnailWithSize(pdf->page(0), 100, PdfBox::Crop, 0);
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const int g = qGray(image.pixel(x, y));
                // Only values strictly between 40 and 215 count as grey, well away from both black
                // and white.
                count += g > 40 && g < 215;
            }
        return count;
    };
    EXPECT_LT(greys(), 10) << "unset";
    UserDefaults::standard().setObject(2, QStringLiteral("SKInterpolationQuality"));
    EXPECT_GT(greys(), 100) << "high";
    UserDefaults::standard().setObject(-1, QStringLiteral("SKInterpolationQuality"));
    EXPECT_GT(greys(), 100) << "the default interpolation";
    UserDefaults::standard().setObject(0, QStringLiteral("SKInterpolationQuality"));
    EXPECT_LT(greys(), 10) << "none";
}

TEST_F(PageBoxesTest, ThumbnailAttachmentsNameTheirPage)
{
    const QByteArray bytes = PdfFiles::numberedPages(3, QSizeF(200, 400));
    const auto pdf = PdfDoc::openData(bytes).document;
    ASSERT_TRUE(pdf);
    // Page index 1 is named page_2, because the name counts pages from one.
    const PDFPage::ThumbnailAttachment attachment = PDFPage::thumbnail128Attachment(pdf->page(1));
    EXPECT_EQ(attachment.fileName, "page_2.tiff");
    QBuffer buffer;
    buffer.setData(attachment.data);
    QImageReader reader(&buffer, "tiff");
    const QImage image = reader.read();
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.height(), 128);
    EXPECT_EQ(image.width(), 68); // (128 - 8) x 200 / 400 + 8: the shadow of radius 4
    // A default-constructed page yields no attachment data.
    EXPECT_TRUE(PDFPage::thumbnailAttachment(PdfPage()).data.isEmpty());
}

} // namespace
