/*
 * Tests the picture helpers in Image. These cover the PDF cover that sets a picture on a card with
 * a rounded or elliptic outline, the cutting of images to rounded rectangles and ellipses, and
 * outline-only versus filled shape drawing. Every check works on solid-colour ARGB32 images and
 * reads one pixel's colour or alpha.
 */
#include "render/ImageShapes.h"

#include <gtest/gtest.h>

#include <QPainter>

namespace {

// ARGB32 keeps an alpha channel, which the transparency checks read.
QImage solid(int w, int h, const QColor &color)
{
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(color);
    return image;
}

TEST(CoverTest, CoverStacksThePictureOnACard)
{
    // The cover keeps the 150 × 100 size of the picture it is given.
    const QImage cover = Image::createPdfCoverImage(solid(150, 100, Qt::red), false);
    ASSERT_EQ(cover.size(), QSize(150, 100));
    // Picture at the upper left (0, 0, 140, 90); card at (20, 10, 130, 90).
    EXPECT_EQ(cover.pixelColor(70, 45), QColor(Qt::red));
    EXPECT_EQ(cover.pixelColor(145, 50), QColor(Qt::white)); // card right of the picture
    EXPECT_EQ(cover.pixelColor(80, 95), QColor(Qt::white));  // card below the picture
    // (10, 95) lies below the picture's 90 rows and left of the card's x = 20, so nothing covers
    // it.
    EXPECT_EQ(cover.pixelColor(10, 95).alpha(), 0);          // left of the card, below the picture
    EXPECT_EQ(cover.pixelColor(1, 1).alpha(), 0);            // rounded corner

    const QImage circle = Image::createPdfCoverImage(solid(150, 100, Qt::red), true);
    EXPECT_EQ(circle.pixelColor(70, 45), QColor(Qt::red));
    EXPECT_EQ(circle.pixelColor(148, 12).alpha(), 0); // outside the card's ellipse
}

TEST(CoverTest, CuttingToShapes)
{
    const QImage image = solid(100, 50, Qt::blue);
    // Radius 0 keeps every corner pixel.
    const QImage square = Image::roundCornersImageCornerRadius(image, 0);
    EXPECT_EQ(square.pixelColor(0, 0), QColor(Qt::blue));
    EXPECT_EQ(square.pixelColor(99, 49), QColor(Qt::blue));
    const QImage rounded = Image::roundCornersImageCornerRadius(image, 15);
    // With radius 15 the corner pixel is cut away, while the middle of the top edge stays.
    EXPECT_EQ(rounded.pixelColor(0, 0).alpha(), 0);
    EXPECT_EQ(rounded.pixelColor(50, 0), QColor(Qt::blue));

    // An ellipse filling the whole rectangle leaves all four corner pixels transparent.
    const QImage ellipse = Image::circlImageWithRect(image, QRectF(0, 0, 100, 50));
    for (const QPoint p : {QPoint(0, 0), QPoint(99, 0), QPoint(0, 49), QPoint(99, 49)})
        EXPECT_EQ(ellipse.pixelColor(p).alpha(), 0);
    EXPECT_EQ(ellipse.pixelColor(50, 25), QColor(Qt::blue));
}

TEST(CoverTest, StrokeOnlyShapesLeaveTheInsideAlone)
{
    QImage canvas = solid(60, 40, Qt::green);
    QPainter painter(&canvas);
    Image::drawCircleWithX(painter, 5, 5, 50, 30, false);
    Image::drawRoundRectangleWithX(painter, 5, 5, 50, 30, 5, false, Qt::black, Qt::white);
    Image::drawDashRoundRectangleWithX(painter, 2, 2, 56, 36, 5, Qt::black);
    painter.end();
    // The middle keeps the green background, since no shape filled it, while the top edge at y = 5
    // was stroked.
    EXPECT_EQ(canvas.pixelColor(30, 20), QColor(Qt::green));
    EXPECT_NE(canvas.pixelColor(30, 5), QColor(Qt::green));

    QImage filled = solid(60, 40, Qt::green);
    QPainter p2(&filled);
    Image::drawCircleWithX(p2, 5, 5, 50, 30, true);
    p2.end();
    // With filling on, the inside of the ellipse turns white.
    EXPECT_EQ(filled.pixelColor(30, 20), QColor(Qt::white));
}

} // namespace
