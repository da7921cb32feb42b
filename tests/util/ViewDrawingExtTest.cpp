/*
 * Checks two drawing helpers in View: the fitting rectangle returned by
 * autoSizeRectWithContentSize, and the pixels drawRectangle paints into a 40x40 white image. Each
 * rectangle is drawn through its own short-lived QPainter, so painting is finished before any
 * pixel is read.
 */
#include "util/ViewDrawingExt.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

TEST(ViewDrawing, AspectFitCentresAndTouchesTwoSides)
{
    struct Case { QSizeF content, child; QRectF expected; };
    // The child is scaled to fit and then centred, e.g. 200x100 into 100x100 scales by 0.5 to
    // 100x50 at y = (100 − 50) / 2 = 25; 10x400 scales by 0.25 to 2.5x100 at x = 48.75.
    const Case cases[] = {
        {{100, 100}, {200, 100}, {0, 25, 100, 50}},
        {{100, 100}, {100, 200}, {25, 0, 50, 100}},
        {{200, 100}, {50, 50}, {50, 0, 100, 100}},
        {{100, 200}, {50, 50}, {0, 50, 100, 100}},
        {{100, 100}, {10, 400}, {48.75, 0, 2.5, 100}},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(View::autoSizeRectWithContentSize(c.content, c.child), c.expected)
            << c.child.width() << "x" << c.child.height();
    }
}

TEST(ViewDrawing, RectangleIsInsetByHalfTheLineAndSkipsTinyOnes)
{
    QImage image(40, 40, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        View::drawRectangle(p, 10, 10, 4, 10, 2, 1, false, "#000000"); // too narrow: nothing
    }
    // Every pixel must still be white after the skipped rectangle.
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            ASSERT_EQ(image.pixel(x, y), qRgb(255, 255, 255));
    {
        QPainter p(&image);
        View::drawRectangle(p, 10, 10, 10, 10, 2, 0, false, "#000000");
    }
    // The 2-px stroke lies inside the given rectangle, from 10 to 12.
    EXPECT_EQ(image.pixel(10, 15), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(11, 15), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(9, 15), qRgb(255, 255, 255));
    // The right edge spans 18 to 20, so 19 is painted and 20 is not.
    EXPECT_EQ(image.pixel(19, 15), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(20, 15), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(15, 15), qRgb(255, 255, 255)); // not filled
}
