/*
 * Checks pictures of pages and the geometry behind them: thumbnail sizes with and without a
 * shadow, and opaque white thumbnails of rotated pages. It also covers content landing at scaled
 * positions, the shadow under a raised page, highlights drawn in page points, images sized by
 * width and the bound on their size, and bitmaps of huge pages. The rest checks the foreground box
 * with its margin settings, the pixel scan that finds foreground blocks, and the transform that
 * turns a box into the positive quadrant. File-based tests use the fixture, which resets the home
 * directory and fails the test when a saved file cannot be opened.
 */
#include "support/pdf/PdfFiles.h"
#include "support/TestEnv.h"

#include "pdf/BitmapImageRep.h"
#include "pdf/PDFPageExt.h"
#include "pdf/PdfDoc.h"
#include "platform/UserDefaults.h"

#include <gtest/gtest.h>

#include <QPainter>

namespace {

class PDFPageTest : public ::testing::Test {
protected:
    void SetUp() override { TestEnv::freshHome(); }

    // Saves the bytes under name and opens that path, so documents are read from a file rather
    // than from memory.
    std::shared_ptr<PdfDoc> open(const QString &name, const QByteArray &bytes)
    {
        auto opened = PdfDoc::open(PdfFiles::save(name, bytes));
        EXPECT_TRUE(opened.document) << name.toStdString();
        return opened.document;
    }
};

// True only for white at full alpha, so a transparent or tinted pixel fails.
bool isOpaqueWhite(const QImage &image, int x, int y)
{
    return image.pixel(x, y) == 0xFFFFFFFF;
}

TEST(ThumbnailGeometry, SizesFollowTheLongerSide)
{
    // Each case lists the page box, the requested size and the shadow radius, then the expected
    // image size, page rectangle and scale. The longer side is fitted to size, or kept as is when
    // size is 0. A radius takes 2r off that fit and adds it back as margin, and offsets the page
    // by r across and r / 4 down. For example, 612 x 792 at 128 with radius 4 gives the page 120
    // of height, 612 * 120 / 792 rounds to 93 of width, the image is 101 wide, and the scale is 93
    // / 612.
    struct Case {
        QSizeF box;
        double size, radius;
        QSize image;
        QRectF page;
        double scale;
    } cases[] = {
        {{200, 400}, 128, 0, {64, 128}, {0, 0, 64, 128}, 0.32},
        {{400, 200}, 128, 0, {128, 64}, {0, 0, 128, 64}, 0.32},
        {{300, 300}, 100, 0, {100, 100}, {0, 0, 100, 100}, 1.0 / 3},
        {{200, 400}, 0, 0, {200, 400}, {0, 0, 200, 400}, 1},
        {{612, 792}, 128, 4, {101, 128}, {4, 1, 93, 120}, 93.0 / 612},
        {{200, 400}, 0, 4, {208, 408}, {4, 1, 200, 400}, 1},
        // A side of no length: that side is the shadow alone, the other the size.
        {{0, 100}, 128, 4, {8, 128}, {4, 1, 0, 120}, 1.2},
        {{0, 100}, 128, 0, {0, 128}, {0, 0, 0, 128}, 1.28},
        {{0, 0}, 64, 0, {64, 64}, {0, 0, 64, 64}, 0},
    };
    // A 0 x 0 box still gets a square image of the requested size, with scale 0.
    for (const Case &c : cases) {
        const auto g = PDFPage::thumbnailGeometry(c.box, c.size, c.radius);
        EXPECT_EQ(g.image, c.image) << c.box.width() << "x" << c.box.height() << " size " << c.size;
        EXPECT_EQ(g.page, c.page) << c.box.width() << "x" << c.box.height() << " size " << c.size;
        EXPECT_NEAR(g.scale, c.scale, 1e-9) << c.box.width() << "x" << c.box.height() << " size " << c.size;
    }
}

TEST_F(PDFPageTest, ThumbnailsOfTurnedPagesAreOnOpaqueWhite)
{
    MiniPdf::Document doc;
    // The same 200 x 400 page turned four ways; 90 and 270 swap the sides of the expected
    // thumbnail.
    for (int rotate : {0, 90, 180, 270}) {
        MiniPdf::Page page;
        page.size = QSizeF(200, 400);
        page.rotate = rotate;
        doc.pages << page;
    }
    const auto pdf = open(QStringLiteral("turned.pdf"), MiniPdf::write(doc));
    ASSERT_TRUE(pdf);
    const QSize expected[] = {{64, 128}, {128, 64}, {64, 128}, {128, 64}};
    for (int i = 0; i < 4; ++i) {
        for (double size : {128.0, 0.0}) {
            const QImage t = PDFPage::thumbnailWithSize(pdf->page(i), size, 0);
            // Size 0 means the page's own size, 400 on the long side, so the expected size is the
            // 128-based one scaled by 400 / 128.
            const QSize want = size > 0 ? expected[i] : expected[i] * 400 / 128;
            ASSERT_EQ(t.size(), want) << i << " " << size;
            // With radius 0 the page fills the whole image, so every corner must be opaque paper,
            // not transparency.
            for (QPoint corner : {QPoint(0, 0), QPoint(t.width() - 1, 0), QPoint(0, t.height() - 1),
                                  QPoint(t.width() - 1, t.height() - 1)})
                EXPECT_TRUE(isOpaqueWhite(t, corner.x(), corner.y())) << i << " " << size;
        }
    }
}

TEST_F(PDFPageTest, SquaresLandWhereThePageHasThem)
{
    // The file is written under the fresh home; each page has dark squares at known point
    // positions.
    const QString path = TestEnv::freshHome() + QStringLiteral("/geometry.pdf");
    const QList<PdfFiles::GeometryPage> pages = {
        {{612, 792}, {{72, 72, 72, 72}}},            // letter
        {{595, 842}, {{500, 700, 60, 60}}},          // A4
        {{792, 612}, {{700, 500, 50, 50}}},          // letter across
        {{288, 432}, {{0, 0, 36, 36}, {252, 396, 36, 36}}}, // 4 x 6 in
    };
    ASSERT_TRUE(PdfFiles::writeGeometry(path, pages));
    const auto pdf = PdfDoc::open(path).document;
    ASSERT_TRUE(pdf);
    ASSERT_EQ(pdf->pageCount(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(pdf->pagePointSize(i).width(), pages[i].size.width(), 0.5) << i;
        for (double size : {128.0, 568.0, 2480.0}) {
            const QImage t = PDFPage::thumbnailWithSize(pdf->page(i), size, 0);
            // The longer side of each thumbnail equals the requested size exactly, from 128 up to
            // 2480.
            EXPECT_EQ(std::max(t.width(), t.height()), int(size)) << i;
            // One factor maps points to pixels. Letter at 128 gives 128 / 792, so the square
            // centred at (108, 108) lands near pixel (17, 17).
            const double scale = size / std::max(pages[i].size.width(), pages[i].size.height());
            for (const QRectF &square : pages[i].squares) {
                const QPointF centre = square.center() * scale;
                // Gray below 40 counts as ink, and gray above 220 below as paper.
                EXPECT_LT(qGray(t.pixel(centre.toPoint())), 40) << i << " " << size;
                // Just outside the square is paper.
                const QPointF outside = (square.topLeft() - QPointF(20, 20)) * scale;
                // A point 20 points up and left of a square at the page corner would be negative,
                // as for the 4 x 6 square at (0, 0), so it is skipped.
                if (outside.x() >= 0 && outside.y() >= 0)
                    EXPECT_GT(qGray(t.pixel(outside.toPoint())), 220) << i << " " << size;
            }
        }
    }
}

TEST_F(PDFPageTest, ShadowFallsBelowARaisedPage)
{
    MiniPdf::Document doc;
    doc.pages << MiniPdf::Page{{612, 792}, 0, {}};
    const auto pdf = open(QStringLiteral("letter.pdf"), MiniPdf::write(doc));
    ASSERT_TRUE(pdf);
    // The two-argument form: a shadow of size / 32.
    const QImage t = PDFPage::thumbnailWithSize(pdf->page(0), 128);
    // 128 / 32 gives a shadow of 4, the same 101 x 128 image as the radius-4 case of the geometry
    // test.
    ASSERT_EQ(t.size(), QSize(101, 128));
    const int mid = t.width() / 2;
    // Page (4, 1) to (96, 121): white and opaque.
    EXPECT_EQ(t.pixelColor(mid, 1), QColor(Qt::white));
    EXPECT_EQ(t.pixelColor(4, 120), QColor(Qt::white));
    EXPECT_EQ(t.pixelColor(95, 60), QColor(Qt::white));
    // Below it a black shadow of at most half opacity; little above it.
    const QColor below = t.pixelColor(mid, 122);
    EXPECT_EQ(below.red() + below.green() + below.blue(), 0);
    EXPECT_GT(below.alpha(), 60);
    EXPECT_LE(below.alpha(), 128);
    // Above and beside the page the shadow is fainter than below, and at the side it is faint but
    // present.
    EXPECT_LT(t.pixelColor(mid, 0).alpha(), 255);
    EXPECT_LT(t.pixelColor(1, 60).alpha(), below.alpha());
    EXPECT_GT(t.pixelColor(1, 60).alpha(), 0);
    EXPECT_EQ(t.pixelColor(mid, 127).alpha() < below.alpha(), true);
}

// Counts its calls and paints a red rectangle in page points. It checks that it is asked for the
// crop box and drawn as active.
class Marker : public PDFPage::Highlight {
public:
    explicit Marker(QRectF r) : m_rect(r) {}
    void drawForPage(QPainter &painter, const PdfPage &, PdfBox box, bool active) override
    {
        ++calls;
        EXPECT_TRUE(active);
        EXPECT_EQ(box, PdfBox::Crop);
        painter.fillRect(m_rect, Qt::red);
    }
    int calls = 0;

private:
    QRectF m_rect;
};

TEST_F(PDFPageTest, HighlightsDrawOverThePageInItsPoints)
{
    MiniPdf::Document doc;
    doc.pages << MiniPdf::Page{{200, 400}, 0, MiniPdf::square(0, 0, 200, 400)};
    const auto pdf = open(QStringLiteral("black.pdf"), MiniPdf::write(doc));
    ASSERT_TRUE(pdf);
    auto marker = std::make_shared<Marker>(QRectF(100, 200, 100, 200)); // the lower right quarter
    // A null entry comes before the marker in the list; the marker must still be drawn exactly
    // once.
    const QImage t = PDFPage::thumbnailWithSize(pdf->page(0), 128, 0, {nullptr, marker});
    EXPECT_EQ(marker->calls, 1);
    // At 128 / 400 = 0.32 the marked quarter starts at pixel (32, 64), so (48, 96) is red while
    // (16, 32) keeps the black page.
    EXPECT_EQ(t.pixelColor(48, 96), QColor(Qt::red));
    EXPECT_EQ(t.pixelColor(16, 32), QColor(Qt::black));
}

TEST_F(PDFPageTest, PicturesByWidthKeepTheWidth)
{
    MiniPdf::Document doc;
    doc.pages << MiniPdf::Page{{200, 400}, 0, {}} << MiniPdf::Page{{400, 200}, 0, {}}
              << MiniPdf::Page{{2000, 10}, 0, {}};
    const auto pdf = open(QStringLiteral("three.pdf"), MiniPdf::write(doc));
    ASSERT_TRUE(pdf);
    // The width is kept and the height follows the page's aspect: 300 wide gives 600 tall for 200
    // x 400 and 150 tall for 400 x 200.
    EXPECT_EQ(PDFPage::imageWithWidth(pdf->page(0), 300).size(), QSize(300, 600));
    EXPECT_EQ(PDFPage::imageWithWidth(pdf->page(1), 300).size(), QSize(300, 150));
    // Sizes are bounded, whatever a label or a page asks for.
    EXPECT_EQ(PDFPage::imageWithWidth(pdf->page(2), 50000).size(), QSize(PdfPage::kMaxSide, 60));
    EXPECT_EQ(PDFPage::thumbnailWithSize(pdf->page(2), 1e9, 0).size(), QSize(PdfPage::kMaxSide, 60));
    // A width of zero, or a default page with no document, gives a null image.
    EXPECT_TRUE(PDFPage::imageWithWidth(pdf->page(1), 0).isNull());
    EXPECT_TRUE(PDFPage::imageWithWidth(PdfPage(), 300).isNull());
}

TEST_F(PDFPageTest, HugePagesAreDrawnWithinBounds)
{
    MiniPdf::Document doc;
    doc.pages << MiniPdf::Page{{20000, 10000}, 0, MiniPdf::square(10000, 5000, 2000, 10000)};
    const auto pdf = open(QStringLiteral("huge.pdf"), MiniPdf::write(doc));
    ASSERT_TRUE(pdf);
    // The 20000 x 10000 page's bitmap stays at 4096 on its long side and keeps the 2:1 aspect.
    const QImage bitmap = PDFPage::newBitmapImageRepForBox(pdf->page(0));
    EXPECT_EQ(bitmap.size(), QSize(4096, 2048));
    // The foreground box is reported in page points despite the reduced bitmap, each value within
    // 10 of the square's.
    const QRectF box = PDFPage::foregroundBox(pdf->page(0));
    EXPECT_NEAR(box.x(), 10000, 10);
    EXPECT_NEAR(box.y(), 5000, 10);
    EXPECT_NEAR(box.width(), 2000, 10);
    EXPECT_NEAR(box.height(), 2000, 10);
}

TEST_F(PDFPageTest, ForegroundBoxFindsTheContent)
{
    MiniPdf::Document doc;
    doc.pages << MiniPdf::Page{{612, 792}, 0, MiniPdf::square(100, 200, 50, 792)} << MiniPdf::Page{{612, 792}, 0, {}};
    const auto pdf = open(QStringLiteral("content.pdf"), MiniPdf::write(doc));
    ASSERT_TRUE(pdf);
    EXPECT_EQ(PDFPage::foregroundBox(pdf->page(0)), QRectF(100, 200, 50, 50));
    // A blank page: an empty rectangle at the centre.
    EXPECT_EQ(PDFPage::foregroundBox(pdf->page(1)), QRectF(306, 396, 0, 0));

    // Margins from user defaults grow the box on each side. 10 across and 150 down turn (100, 200,
    // 50, 50) into (90, 50, 70, 350), and grow the blank page's centre point to 20 x 300.
    UserDefaults::standard().setObject(10.0, QStringLiteral("SKAutoCropBoxMarginWidth"));
    UserDefaults::standard().setObject(150.0, QStringLiteral("SKAutoCropBoxMarginHeight"));
    EXPECT_EQ(PDFPage::foregroundBox(pdf->page(0)), QRectF(90, 50, 70, 350));
    EXPECT_EQ(PDFPage::foregroundBox(pdf->page(1)), QRectF(296, 246, 20, 300));
    // A margin of -40 on each side shrinks the 50-wide box below nothing, which gives a null
    // rectangle.
    UserDefaults::standard().setObject(-40.0, QStringLiteral("SKAutoCropBoxMarginWidth"));
    EXPECT_TRUE(PDFPage::foregroundBox(pdf->page(0)).isNull());
}

TEST(ForegroundRect, FindsBlocksAndIgnoresSpecks)
{
    // Builds an ARGB image filled with paper, with ink over each listed rectangle.
    auto picture = [](QSize size, QList<QRect> dark, QRgb paper = 0xFFFFFFFF, QRgb ink = 0xFF000000) {
        QImage image(size, QImage::Format_ARGB32);
        image.fill(paper);
        for (const QRect &r : dark)
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    image.setPixel(x, y, ink);
        return image;
    };
    // The scan ignores the outer frame of pixels and single specks, while a 3 x 3 block counts. A
    // block touching the top loses its first row and one reaching the right edge loses its last
    // column. Ink only 2 away from the paper in red is not foreground, yet a change in alpha alone
    // is. Two blocks give their union: 10 to 44 across and 12 to 29 down.
    struct Case {
        const char *name;
        QImage image;
        QRect expected;
    } cases[] = {
        {"four rows", picture({40, 4}, {{10, 0, 5, 4}}), {}},
        {"one colour", picture({40, 40}, {}), {}},
        {"lone speck", picture({40, 40}, {{20, 20, 1, 1}}), {}},
        {"3 x 3 block", picture({40, 40}, {{20, 20, 3, 3}}), {20, 20, 3, 3}},
        {"two blocks", picture({60, 40}, {{10, 12, 4, 4}, {40, 25, 5, 5}}), {10, 12, 35, 18}},
        {"block from the top row", picture({40, 40}, {{15, 0, 6, 5}}), {15, 1, 6, 4}},
        {"block into the right frame", picture({40, 40}, {{30, 10, 10, 6}}), {30, 10, 9, 6}},
        {"within 2 of the paper", picture({40, 40}, {{10, 10, 8, 8}}, 0xFF808080, 0xFF828080), {}},
        {"alpha alone differs", picture({40, 40}, {{10, 10, 8, 8}}, 0x00000000, 0x80000000), {10, 10, 8, 8}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(BitmapImageRep::foregroundRect(c.image), c.expected) << c.name;
}

TEST(AffineTransformForBox, TurnedBoxesLandInThePositiveQuadrant)
{
    const QRectF box(10, 20, 200, 400);
    // Each rotation must map the box so it spans 0 to its turned width and height. At 90 the 200 x
    // 400 box becomes 400 wide, and its lower left corner goes to (0, 200).
    struct Case {
        int rotation;
        QPointF origin;   // where the box's lower left corner goes
        QPointF opposite; // and its upper right
    } cases[] = {
        {0, {0, 0}, {200, 400}},
        {90, {0, 200}, {400, 0}},
        {180, {200, 400}, {0, 0}},
        {270, {400, 0}, {0, 200}},
    };
    for (const Case &c : cases) {
        const QTransform t = PDFPage::affineTransformForBox(box, c.rotation);
        const QPointF a = t.map(box.topLeft()), b = t.map(box.bottomRight());
        EXPECT_NEAR(a.x(), c.origin.x(), 1e-9) << c.rotation;
        EXPECT_NEAR(a.y(), c.origin.y(), 1e-9) << c.rotation;
        EXPECT_NEAR(b.x(), c.opposite.x(), 1e-9) << c.rotation;
        EXPECT_NEAR(b.y(), c.opposite.y(), 1e-9) << c.rotation;
    }
    // Any other angle only turns.
    const QTransform odd = PDFPage::affineTransformForBox(box, 45);
    EXPECT_EQ(odd.map(QPointF(0, 0)), QPointF(0, 0));
}

} // namespace
