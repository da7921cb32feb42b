/*
 * Tests the image helpers and the optional-URL wrappers. A drawing routine is handed to
 * bitmapImageWithSize, PDFImageWithSize or stampForType, and the result is checked as pixels
 * rather than as drawing calls. The two local helpers support this: one replays a QPicture onto a
 * transparent ARGB32 image, and the other reads the strongest alpha inside a rectangle. The last
 * test checks that fileURLWithPath and URLWithString return std::nullopt for empty or unparsable
 * text.
 */
#include "util/ImageFactory.h"
#include "util/UrlExt.h"

#include <gtest/gtest.h>

#include <QPainter>

namespace {

// The image is sized from the picture's bounding rectangle times scale, and the picture is drawn
// at the origin. A 30 × 20 picture at scale 4 therefore gives 120 × 80 pixels. The transparent
// fill means any alpha above zero comes from the picture itself.
QImage played(const QPicture &picture, double scale = 1)
{
    const QRect bounds = picture.boundingRect();
    QImage image((QSizeF(bounds.size()) * scale).toSize(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.scale(scale, scale);
    painter.drawPicture(0, 0, picture);
    painter.end();
    return image;
}

// Both edges of the area are inclusive, as QRect's right() and bottom() are. The result is 0 where
// nothing was drawn. The area must lie inside the image.
int maxAlpha(const QImage &image, QRect area)
{
    int most = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            most = std::max(most, qAlpha(image.pixel(x, y)));
    return most;
}

TEST(ImageFactory, BitmapHasItsScaleAndRunsTheRoutineAtOnce)
{
    QRectF seen;
    // The routine runs before bitmapImageWithSize returns and receives the rectangle in points.
    // The image gets size × scale pixels and the scale as its device pixel ratio, so 24 points at
    // scale 2 give 48 pixels.
    const QImage image = Image::bitmapImageWithSize(QSizeF(24, 24), 2, [&](QPainter &p, const QRectF &r) {
        seen = r;
        p.fillRect(QRectF(0, 0, 12, 12), Qt::black);
    });
    EXPECT_EQ(seen, QRectF(0, 0, 24, 24));
    EXPECT_EQ(image.size(), QSize(48, 48));
    EXPECT_EQ(image.devicePixelRatio(), 2.0);
    EXPECT_EQ(image.pixel(23, 23), 0xFF000000);  // 12 points are 24 pixels
    EXPECT_EQ(qAlpha(image.pixel(24, 24)), 0);
    // A width of 0.4 points yields a null image, and a null routine is accepted in that call.
    EXPECT_TRUE(Image::bitmapImageWithSize(QSizeF(0.4, 10), 1, nullptr).isNull());
}

TEST(ImageFactory, VectorPictureIsEmptyWithoutARoutine)
{
    const QPicture blank = Image::PDFImageWithSize(QSizeF(30, 20), nullptr);
    EXPECT_EQ(blank.boundingRect(), QRect(0, 0, 30, 20));
    EXPECT_EQ(maxAlpha(played(blank), QRect(0, 0, 30, 20)), 0);

    const QPicture dot = Image::PDFImageWithSize(QSizeF(30, 20), [](QPainter &p, const QRectF &) {
        p.fillRect(QRectF(10, 5, 10, 10), Qt::black);
    });
    // Drawn at four times its size it stays sharp: no grey at the edge.
    const QImage big = played(dot, 4);
    // At scale 4 the fill (10, 5, 10, 10) covers pixels 40 to 79 across and 20 to 59 down. So (40,
    // 20) and (79, 59) are fully black and (80, 60) is clear.
    EXPECT_EQ(big.pixel(40, 20), 0xFF000000);
    EXPECT_EQ(big.pixel(79, 59), 0xFF000000);
    EXPECT_EQ(qAlpha(big.pixel(80, 60)), 0);
}

TEST(ImageFactory, StampIsMadeOncePerWord)
{
    const auto first = Image::stampForType(QStringLiteral("PDF"));
    const auto again = Image::stampForType(QStringLiteral("PDF"));
    const auto other = Image::stampForType(QStringLiteral("XLS"));
    // Equal pointers show that the same word yields one shared picture, and that a different word
    // gets another.
    EXPECT_EQ(first.get(), again.get());
    EXPECT_NE(first.get(), other.get());
    EXPECT_EQ(first->boundingRect(), QRect(0, 0, 256, 256));

    const QImage image = played(*first);
    // Transparent around the letters, a soft shadow inside them.
    EXPECT_EQ(maxAlpha(image, QRect(0, 0, 256, 60)), 0);
    EXPECT_EQ(maxAlpha(image, QRect(0, 200, 256, 56)), 0);
    EXPECT_EQ(maxAlpha(image, QRect(0, 0, 1, 256)), 0);
    // The band from y 90 to 169, across x 20 to 235, holds the letters. Its alpha must exceed 40
    // and stay at or below 102, which is 0.4 × 255 rounded down.
    const int inside = maxAlpha(image, QRect(20, 90, 216, 80));
    EXPECT_GT(inside, 40);
    EXPECT_LE(inside, 102); // the shadow is black at alpha 0.4 at most
    for (int x = 0; x < 256; ++x)
        for (int y = 0; y < 256; ++y)
            if (qAlpha(image.pixel(x, y)) > 0)
                ASSERT_EQ(qGray(image.pixel(x, y)), 0) << x << "," << y;

    // An empty word gives a stamp with no visible pixel.
    EXPECT_EQ(maxAlpha(played(*Image::stampForType(QString())), QRect(0, 0, 256, 256)), 0);
}

TEST(ImageFactory, MaskIsABlackRoundedRectangle)
{
    // A radius of 0 leaves the corners filled. With radius 10 on a 40-square, the corner pixel is
    // clear while (20, 0), the middle of the top edge, stays black.
    const QImage square = Image::maskImageWithSize(QSizeF(20, 10), 0);
    ASSERT_EQ(square.size(), QSize(20, 10));
    EXPECT_EQ(square.pixel(0, 0), 0xFF000000);
    EXPECT_EQ(square.pixel(19, 9), 0xFF000000);
    const QImage round = Image::maskImageWithSize(QSizeF(40, 40), 10);
    EXPECT_EQ(qAlpha(round.pixel(0, 0)), 0);
    EXPECT_EQ(round.pixel(20, 20), 0xFF000000);
    EXPECT_EQ(round.pixel(20, 0), 0xFF000000);
}

TEST(Url, AbsentTextGivesNoAddress)
{
    // Both wrappers give std::nullopt for an empty string. URLWithString also gives it for text
    // QUrl rejects, such as an unclosed IPv6 bracket; otherwise its result equals the plain QUrl
    // constructor.
    EXPECT_EQ(Url::fileURLWithPath(QString()), std::nullopt);
    EXPECT_EQ(Url::fileURLWithPath(QStringLiteral("/tmp/a b.pdf")), QUrl::fromLocalFile(QStringLiteral("/tmp/a b.pdf")));
    EXPECT_EQ(Url::URLWithString(QString()), std::nullopt);
    EXPECT_EQ(Url::URLWithString(QStringLiteral("http://[::1")), std::nullopt);
    EXPECT_EQ(Url::URLWithString(QStringLiteral("https://example.invalid/x?y=1")),
              QUrl(QStringLiteral("https://example.invalid/x?y=1")));
}

} // namespace
