/*
 * Tests Code2DDrawing directly on plain images. Codes of each kind are drawn into boxes at 300
 * dpi, turned, and read back with the ZXing-based decoder. Other tests check aspect fitting,
 * failure on empty or unencodable text, and how the shared CodeImageCache keeps screen code images
 * but not covers. Every test that counts or compares cache entries clears the cache first, because
 * it is shared between tests. The pixel checks rely on code images having one pixel per module and
 * being enlarged without smoothing.
 */
#include "BarcodeDecodeSupport.h"
#include "CodeShapeElementSupport.h"

#include "elements/CodeImageCache.h"
#include "render/Code2DDrawing.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace {

using CodeShapeTest::kDots;

// One case: the drawing type passed to drawQRCodeWithText, the text to encode, and the format the
// decoder must report.
struct Code {
    qint64 type;
    QString text;
    ZXing::BarcodeFormat format;
};

// Built once on first use. Types 0, 2 and 3 are read back as QR, PDF417 and Data Matrix, and one
// QR text is non-ASCII.
const QList<Code> &everyReadableKind()
{
    static const QList<Code> codes = {
        {0, QStringLiteral("https://example.org/label?id=42"), ZXing::BarcodeFormat::QRCode},
        {0, QStringLiteral("标签 ünïcode"), ZXing::BarcodeFormat::QRCode},
        {2, QStringLiteral("PDF417 payload 1234567890"), ZXing::BarcodeFormat::PDF417},
        {3, QStringLiteral("DataMatrix-0042"), ZXing::BarcodeFormat::DataMatrix},
    };
    return codes;
}

// A code drawn into a box of `mm` square at 300 dpi, turned about its centre.
QImage drawAt300(const Code &c, int degrees, double wMM, double hMM, bool crisp = true)
{
    // Millimetres to 300 dpi pixels, so a 15 mm box is about 177 pixels.
    const double w = wMM * kDots;
    const double h = hMM * kDots;
    // Square image with 80 white pixels on each side of the larger box dimension, so the box still
    // fits with white around it after a 90-degree turn.
    const int side = int(std::max(w, h)) + 160;
    QImage image = BarcodeDecode::whiteImage(side, side);
    QPainter p(&image);
    const QPointF centre(side / 2.0, side / 2.0);
    // Turns about the image centre: move the centre to the origin, rotate, then move it back.
    p.translate(centre);
    p.rotate(degrees);
    p.translate(-centre);
    // The top-left corner is the centre minus half the box, so the code sits centred. EXPECT is
    // used because gtest's ASSERT cannot appear in a function that returns a value.
    EXPECT_TRUE(Code2DDrawing::drawQRCodeWithText(p, c.text, centre.x() - w / 2, centre.y() - h / 2, w, h, 0, 0,
                                                  c.type, false, std::nullopt, crisp));
    return image;
}

QRect inkBounds(const QImage &img)
{
    // A null QRect united with a 1 × 1 rect gives that rect. So r stays null when no pixel is
    // darker than mid grey.
    QRect r;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) < 128)
                r = r.united(QRect(x, y, 1, 1));
    return r;
}

} // namespace

TEST(Code2DDrawing, QrPdf417AndDataMatrixScanAsTheirTextAtZeroAndNinetyDegrees)
{
    for (const Code &c : everyReadableKind()) {
        // PDF417 gets a 40 × 15 mm box; the other kinds get 15 × 15.
        const bool wide = c.type == 2;
        for (int degrees : {0, 90}) {
            const auto r = BarcodeDecode::read(drawAt300(c, degrees, wide ? 40 : 15, wide ? 15 : 15), c.format);
            EXPECT_TRUE(r.valid) << "kind " << c.type << " at " << degrees;
            EXPECT_EQ(r.text, c.text) << "kind " << c.type << " at " << degrees;
        }
    }
}

TEST(Code2DDrawing, SmallCodesInPrintImagesHaveOnlyPaperAndInk)
{
    // Scaled without smoothing, a 10 mm code keeps sharp module edges.
    const QImage img = drawAt300({0, QStringLiteral("0123456789ABCDEF"), {}}, 0, 10, 10, true);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const int g = qGray(img.pixel(x, y));
            // Every pixel must be pure black or pure white; any grey would mean smoothing took
            // place.
            ASSERT_TRUE(g == 0 || g == 255) << x << "," << y << " " << g;
        }
    EXPECT_EQ(BarcodeDecode::read(img, ZXing::BarcodeFormat::QRCode).text, QStringLiteral("0123456789ABCDEF"));
}

TEST(Code2DDrawing, ASquareCodeInAWideBoxLeavesEqualStripsLeftAndRight)
{
    QImage img = BarcodeDecode::whiteImage(400, 200);
    QPainter p(&img);
    ASSERT_TRUE(Code2DDrawing::drawQRCodeWithText(p, QStringLiteral("strips"), 0, 0, 400, 200, 0, 0, 0, false));
    p.end();
    const QRect ink = inkBounds(img);
    // A QR code fitted into 400 × 200 fills the full 200 height and stays square. It is centred,
    // leaving 100 white columns on each side (400 − 200 split evenly).
    EXPECT_EQ(ink.height(), 200);
    EXPECT_EQ(ink.width(), 200);
    EXPECT_EQ(ink.left(), 100);
    EXPECT_EQ(img.width() - 1 - ink.right(), 100);
}

TEST(Code2DDrawing, EmptyOrUnencodableTextDrawsNothingAndCachesNothing)
{
    CodeImageCache::shared().clear();
    QImage img = BarcodeDecode::whiteImage(200, 200);
    QPainter p(&img);
    // Empty text fails and leaves the cache empty.
    EXPECT_FALSE(Code2DDrawing::drawQRCodeWithText(p, QString(), 0, 0, 200, 200, 0, 0, 0, false));
    EXPECT_EQ(CodeImageCache::shared().count(), 0);
    // More than a QR code holds.
    const QString huge(8000, QLatin1Char('x'));
    // 8000 characters exceed what a QR code can hold.
    EXPECT_FALSE(Code2DDrawing::drawQRCodeWithText(p, huge, 0, 0, 200, 200, 0, 0, 0, false));
    // A drawing type of 9 must fail as well.
    EXPECT_FALSE(Code2DDrawing::drawQRCodeWithText(p, QStringLiteral("x"), 0, 0, 200, 200, 0, 0, 9, false));
    p.end();
    // None of the three failed calls may have left any ink.
    EXPECT_TRUE(inkBounds(img).isNull());
}

TEST(Code2DDrawing, ScreenCodesAreMadeOnceCoversEveryTime)
{
    CodeImageCache::shared().clear();
    QImage img = BarcodeDecode::whiteImage(200, 200);
    QPainter p(&img);
    ASSERT_TRUE(Code2DDrawing::drawQRCodeWithText(p, QStringLiteral("once"), 0, 0, 200, 200, 0, 0, 0, false));
    // Drawing a screen code (last argument false) stores exactly one image.
    EXPECT_EQ(CodeImageCache::shared().count(), 1);
    const QImage cached = Code2DDrawing::codeImage(QStringLiteral("once"), 0, false, std::nullopt);
    // An equal cacheKey means the same shared QImage data, so the second call returned the cached
    // picture.
    EXPECT_EQ(Code2DDrawing::codeImage(QStringLiteral("once"), 0, false, std::nullopt).cacheKey(), cached.cacheKey());
    ASSERT_TRUE(Code2DDrawing::drawQRCodeWithText(p, QStringLiteral("cover"), 0, 0, 200, 200, 0, 0, 0, true));
    // Drawing a cover (last argument true) adds nothing to the cache.
    EXPECT_EQ(CodeImageCache::shared().count(), 1);
    // A cover never takes the cached picture, whatever colour that has.
    const QImage red = Code2DDrawing::codeImage(QStringLiteral("once"), 0, false, QColor(Qt::red));
    const QImage cover = Code2DDrawing::codeImage(QStringLiteral("once"), 0, true, std::nullopt);
    // A cover's key differs from the cached one. Two cover requests also differ from each other,
    // because each is built afresh.
    EXPECT_NE(cover.cacheKey(), cached.cacheKey());
    EXPECT_NE(cover.cacheKey(), Code2DDrawing::codeImage(QStringLiteral("once"), 0, true, std::nullopt).cacheKey());
    // With no margin, pixel (0, 0) is the dark corner module of the top-left finder pattern. It
    // shows the ink colour: black by default, red when red is asked for.
    EXPECT_EQ(QColor(cover.pixel(0, 0)), QColor(Qt::black));
    EXPECT_EQ(QColor(red.pixel(0, 0)), QColor(Qt::red));
    CodeImageCache::shared().clear();
    // After clearing, the image is built again and gets a new key.
    EXPECT_NE(Code2DDrawing::codeImage(QStringLiteral("once"), 0, false, std::nullopt).cacheKey(), cached.cacheKey());
}

// Code images are one pixel a module (a version 1 QR code is 21 × 21), and
// drawn into a box they are enlarged without smoothing, also on the canvas:
// every module is a block of ink or paper.
TEST(Code2DDrawing, CodeImagesAreOnePixelAModuleAndEnlargedWithoutSmoothing)
{
    CodeImageCache::shared().clear();
    const QImage modules = Code2DDrawing::codeImage(QStringLiteral("21x21"), 0, false, std::nullopt);
    // A five-character text fits version 1, giving 21 × 21 pixels for screen and cover images
    // alike.
    EXPECT_EQ(modules.size(), QSize(21, 21));
    EXPECT_EQ(Code2DDrawing::codeImage(QStringLiteral("21x21"), 0, true, std::nullopt).size(), QSize(21, 21));
    for (const bool crisp : {true, false}) {
        QImage img = BarcodeDecode::whiteImage(210, 210);
        QPainter p(&img);
        ASSERT_TRUE(Code2DDrawing::drawQRCodeWithText(p, QStringLiteral("21x21"), 0, 0, 210, 210, 0, 0, 0, false,
                                                      std::nullopt, crisp));
        p.end();
        for (int y = 0; y < 210; ++y)
            for (int x = 0; x < 210; ++x) {
                const bool ink = qGray(img.pixel(x, y)) < 128;
                // Each 10 × 10 block of the 210-pixel box maps to one module; for example, pixel
                // (105, 37) maps to module (10, 3). Both scaling modes must match the modules
                // exactly.
                ASSERT_EQ(ink, qGray(modules.pixel(x / 10, y / 10)) < 128) << x << "," << y << " crisp " << crisp;
                ASSERT_TRUE(qGray(img.pixel(x, y)) == 0 || qGray(img.pixel(x, y)) == 255);
            }
    }
}
