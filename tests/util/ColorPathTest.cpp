/*
 * Exercises the Color and Path helpers through table-driven cases and small rendered images. The
 * colour cases check WCAG luminance, a packed hue/saturation/brightness/alpha ordering, and hex
 * and rgb texts that round the same way. They also cover favourites read back from UserDefaults
 * and a swatch painter checked by sampling pixels. The path cases cover padded bounds of flat
 * paths, which point belongs to each element, closing the last subpath, half-ellipse control
 * points, and dash lengths that stay in points at any pen width. Only the favourites test reads
 * shared state, and it starts from TestEnv::freshHome.
 */
#include "platform/UserDefaults.h"
#include "util/ColorExt.h"
#include "util/PathExt.h"

#include "support/TestEnv.h"

#include <QImage>
#include <QPainter>
#include <cmath>
#include <gtest/gtest.h>

TEST(ColorOps, LuminanceFollowsWcag)
{
    // Each channel is linearised, as c/12.92 for small values and ((c+0.055)/1.055)^2.4 otherwise,
    // then weighted. For grey 0.5 all channels equal (0.555/1.055)^2.4 ≈ 0.214, and the three
    // weights sum to 1, so that is the result. Pure red keeps only its weight, 0.2126. An invalid
    // QColor is expected to give 0.
    struct Case { QColor color; double expected; };
    const Case cases[] = {
        {Qt::white, 1.0},
        {Qt::black, 0.0},
        {QColor::fromRgbF(0.5f, 0.5f, 0.5f), std::pow(0.555 / 1.055, 2.4)}, // about 0.214
        {QColor::fromRgbF(0.03f, 0.03f, 0.03f), 0.03 / 12.92},               // the linear part
        {Qt::red, 0.2126},
        {QColor(), 0.0},
    };
    // The hex text goes into the failure message so a failing row names its colour.
    for (const Case &c : cases)
        EXPECT_NEAR(Color::luminance(c.color), c.expected, 1e-4) << Color::hexString(c.color).toStdString();
}

TEST(ColorOps, CompareOrdersByHueThenSaturationBrightnessAndAlpha)
{
    // One byte each for hue, saturation, brightness and alpha, high to low. Red has hue 0 and 255
    // for the rest, giving 0x00ffffff. White has saturation 0 as well, giving 0x0000ffff.
    EXPECT_EQ(Color::uint32HSBAValue(Qt::red), 0x00ffffffu);
    EXPECT_EQ(Color::uint32HSBAValue(Qt::white), 0x0000ffffu); // a grey's hue is 0
    EXPECT_EQ(Color::uint32HSBAValue(QColor()), 0u);
    // colorCompare answers -1, 0 or 1, and a field decides before any later one. Hue 0.5 beats 0.2
    // even at lower saturation, and brightness 0.9 beats 0.3 although the alphas differ.
    struct Case { const char *what; QColor a, b; int expected; };
    const Case cases[] = {
        {"hue", Qt::red, Qt::green, -1},
        {"hue wins over saturation", QColor::fromHsvF(0.5f, 0.1f, 1), QColor::fromHsvF(0.2f, 1, 1), 1},
        {"saturation", QColor::fromHsvF(0.5f, 0.2f, 1), QColor::fromHsvF(0.5f, 0.8f, 0.1f), -1},
        {"brightness", QColor::fromHsvF(0.5f, 1, 0.9f), QColor::fromHsvF(0.5f, 1, 0.3f, 0.1f), 1},
        {"alpha", QColor::fromHsvF(0.5f, 1, 1, 0.2f), QColor::fromHsvF(0.5f, 1, 1, 0.6f), -1},
        // 0.5 and 0.501 brightness both truncate to 127.
        {"equal bytes", QColor::fromRgbF(0.5f, 0, 0), QColor::fromRgbF(0.501f, 0, 0), 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Color::colorCompare(c.a, c.b), c.expected) << c.what;
}

TEST(ColorOps, TextsRoundByTheOneHexRule)
{
    // rgbString uses the same rounding as hexString, so the two texts always name the same bytes.
    EXPECT_EQ(Color::rgbString(Qt::red), "(255, 0, 0)");
    // Rounded, as hexString rounds: 127.5 is 128 ("80"), never a truncated "7f".
    EXPECT_EQ(Color::rgbString(QColor::fromRgbF(0.5f, 0.25f, 1)), "(128, 64, 255)");
    EXPECT_EQ(Color::hexString(QColor::fromRgbF(0.5f, 0.25f, 1)), "#8040ff");
    // An invalid colour gives a null string, not "(0, 0, 0)".
    EXPECT_TRUE(Color::rgbString(QColor()).isNull());
    // Alpha is appended only when the colour is not opaque: 64 is 0x40, while opaque red keeps six
    // digits.
    EXPECT_EQ(Color::hexStringWithAlpha(QColor(255, 0, 0, 64)), "#ff000040");
    EXPECT_EQ(Color::hexStringWithAlpha(Qt::red), "#ff0000");

    const QColor translucent(10, 20, 30, 64);
    // opaqueColor keeps the RGB channels and sets alpha to 255, so an already opaque colour comes
    // back equal.
    EXPECT_EQ(Color::opaqueColor(translucent), QColor(10, 20, 30));
    EXPECT_EQ(Color::opaqueColor(Qt::blue), QColor(Qt::blue));
}

TEST(ColorOps, FavouritesKeepTheirPositions)
{
    // A fresh home has no defaults, so no favourites are stored yet.
    TestEnv::freshHome();
    EXPECT_TRUE(Color::favoriteColors().isEmpty());
    // Each stored element keeps its index. A name and a number give an invalid QColor rather than
    // being dropped, and the eighth-digit pair "80" becomes alpha 128.
    UserDefaults::standard().setObject(QVariantList{"#ff0000", "red", 5, "#00ff0080"}, Color::kFavoriteColorsKey);
    EXPECT_EQ(Color::favoriteColors(), QList<QColor>({Qt::red, QColor(), QColor(), QColor(0, 255, 0, 128)}));
}

TEST(ColorOps, SwatchIsClippedToARoundedRectangleAndOutlined)
{
    // A 20×20 white canvas with the swatch in the square from 2 to 18.
    QImage image(20, 20, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        // The painter lives in its own scope, so painting has ended before any pixel is read.
        QPainter p(&image);
        Color::drawSwatchInRoundedRect(p, Qt::red, QRectF(2, 2, 16, 16));
    }
    EXPECT_EQ(image.pixelColor(10, 10), QColor(Qt::red));
    // Pixel (2,2) lies mostly outside the corner's rounding, so it stays near white and its green
    // stays high.
    EXPECT_GT(image.pixelColor(2, 2).green(), 200) << "mostly outside the rounded corner";
    EXPECT_EQ(image.pixelColor(1, 10), QColor(Qt::white)) << "outside the frame";
    // The inner half of the outline: red under black at alpha 0.3.
    const QColor edge = image.pixelColor(10, 2);
    // 255 × (1 − 0.3) = 178.5, allowed ±2. A green of 0 shows the red fill reaches under the
    // outline.
    EXPECT_NEAR(edge.red(), 179, 2);
    EXPECT_EQ(edge.green(), 0);
}

TEST(PathOps, NonEmptyBoundsGrowsFlatPathsOnly)
{
    QPainterPath horizontal(QPointF(0, 5));
    horizontal.lineTo(10, 5);
    QPainterPath vertical(QPointF(3, 0));
    vertical.lineTo(3, -4);
    const QPainterPath point(QPointF(7, 8));
    QPainterPath box;
    box.addRect(1, 2, 3, 4);
    // A zero extent is widened by 0.1 on each side. The line from x 0 to 10 at y 5 becomes x −0.1,
    // width 10.2, y 4.9, height 0.2. A box with area is unchanged, and an empty path stays an
    // empty QRectF instead of a 0.2 square.
    struct Case { const char *what; QPainterPath path; QRectF expected; };
    const Case cases[] = {
        {"horizontal line", horizontal, QRectF(-0.1, 4.9, 10.2, 0.2)},
        {"vertical line", vertical, QRectF(2.9, -4.1, 0.2, 4.2)},
        {"single point", point, QRectF(6.9, 7.9, 0.2, 0.2)},
        {"box", box, QRectF(1, 2, 3, 4)},
        {"empty path", QPainterPath(), QRectF()},
    };
    // Fields are compared with a tolerance because 0.1 sums are not exact in binary.
    for (const Case &c : cases) {
        const QRectF r = Path::nonEmptyBounds(c.path);
        EXPECT_NEAR(r.x(), c.expected.x(), 1e-9) << c.what;
        EXPECT_NEAR(r.y(), c.expected.y(), 1e-9) << c.what;
        EXPECT_NEAR(r.width(), c.expected.width(), 1e-9) << c.what;
        EXPECT_NEAR(r.height(), c.expected.height(), 1e-9) << c.what;
    }
    EXPECT_TRUE(Path::nonEmptyBounds(QPainterPath()).isEmpty());
}

TEST(PathOps, ElementEndPointsAndTheClosingRule)
{
    // Elements: 0 is the move, 1 the line, and 2–4 the cubic (two control points, then the end).
    QPainterPath path(QPointF(0, 0));
    path.lineTo(10, 0);
    path.cubicTo(12, 5, 15, 8, 20, 20);
    // Every element of a cubic, control points included, maps to the curve's end (20,20).
    for (int i : {2, 3, 4})
        EXPECT_EQ(Path::associatedPointForElementAtIndex(path, i), QPointF(20, 20)) << i;
    EXPECT_EQ(Path::associatedPointForElementAtIndex(path, 1), QPointF(10, 0));
    // The count is 5, so index 5 and index −1 both give nullopt.
    EXPECT_EQ(Path::associatedPointForElementAtIndex(path, 5), std::nullopt);
    EXPECT_EQ(Path::associatedPointForElementAtIndex(path, -1), std::nullopt);

    // One move and one line: one subpath, closed.
    QPainterPath line(QPointF(0, 0));
    line.lineTo(10, 10);
    // Closing adds one element back to (0,0) and no moveTo, so the path is still one subpath.
    const QPainterPath closed = Path::closedCopy(line);
    ASSERT_EQ(closed.elementCount(), 3);
    EXPECT_TRUE(closed.elementAt(0).isMoveTo());
    EXPECT_FALSE(closed.elementAt(1).isMoveTo() || closed.elementAt(2).isMoveTo());
    EXPECT_EQ(QPointF(closed.elementAt(2)), QPointF(0, 0));

    // Nothing but a move after the last close: left as it is.
    QPainterPath shut(QPointF(0, 0));
    shut.lineTo(10, 0);
    shut.lineTo(10, 10);
    shut.closeSubpath();
    shut.moveTo(50, 50);
    // A lone move after the last close forms no subpath, so the copy equals the original.
    EXPECT_EQ(Path::closedCopy(shut), shut);
    // A line after the last close starts a subpath there, which is closed.
    QPainterPath reopened = shut;
    // This line starts an open subpath at (50,50). Closing adds one element that returns there.
    reopened.lineTo(60, 50);
    const QPainterPath reclosed = Path::closedCopy(reopened);
    EXPECT_EQ(reclosed.elementCount(), reopened.elementCount() + 1);
    EXPECT_EQ(reclosed.currentPosition(), QPointF(50, 50));
    EXPECT_TRUE(Path::closedCopy(QPainterPath()).isEmpty());
}

TEST(PathOps, HalfEllipseControlPoints)
{
    QPainterPath path(QPointF(0, 0));
    // Starts at P=(0,0), passes M=(5,5) and ends at E=(10,0) as two cubics, which adds six
    // elements after the initial move.
    Path::halfEllipseFromPoint(path, QPointF(5, 5), QPointF(10, 0));
    // f = (M − (P + E)/2)·k = (0, 5k); h = (E − P)·k/2 = (10·k/2, 0).
    const double k = 0.5522847498307936, hk = 0.2761423749153968;
    const QPointF expected[] = {{0, 5 * k}, {5 - 10 * hk, 5}, {5, 5}, {5 + 10 * hk, 5}, {10, 5 * k}, {10, 0}};
    ASSERT_EQ(path.elementCount(), 7);
    // elementAt(i + 1) skips the starting move.
    for (int i = 0; i < 6; ++i) {
        EXPECT_NEAR(path.elementAt(i + 1).x, expected[i].x(), 1e-12) << i;
        EXPECT_NEAR(path.elementAt(i + 1).y, expected[i].y(), 1e-12) << i;
    }
}

TEST(PathOps, DashLengthsAreInPointsWhateverThePenWidth)
{
    QPen pen(Qt::black, 3);
    // An empty pattern turns the pen back into a solid line.
    Path::setDashPattern(pen, {});
    EXPECT_TRUE(Path::dashPattern(pen).isEmpty());
    EXPECT_EQ(pen.style(), Qt::SolidLine);

    Path::setDashPattern(pen, {6, 3});
    // At width 3 the lengths read back as set, so they are kept in points, not in Qt's width
    // units.
    EXPECT_EQ(Path::dashPattern(pen), QList<qreal>({6, 3}));
    Path::setDashPattern(pen, {4});
    // A single length is used for both the dash and the gap.
    EXPECT_EQ(Path::dashPattern(pen), QList<qreal>({4, 4}));
    // A negative, all-zero or infinite length rejects the whole pattern, which also drops the {4,
    // 4} set before.
    for (const QList<qreal> &bad : {QList<qreal>{4, -1}, QList<qreal>{0, 0}, QList<qreal>{qInf(), 2}}) {
        Path::setDashPattern(pen, bad);
        EXPECT_TRUE(Path::dashPattern(pen).isEmpty());
    }

    // Stroked: 6 on, 6 off at width 3 and at thin widths alike (Qt's dash
    // unit is the width but at least 1).
    for (qreal width : {3.0, 0.0, 0.5}) {
        // The line at y 6.5 centres on pixel row 6. Dashes cover x 0–6 and 12–18, and gaps cover
        // 6–12 and 18–24.
        QImage image(40, 12, QImage::Format_ARGB32);
        image.fill(Qt::white);
        // FlatCap keeps each dash from reaching into its gap. Width 0 is a cosmetic pen.
        QPen dashed(Qt::black, width, Qt::SolidLine, Qt::FlatCap);
        Path::setDashPattern(dashed, {6, 6});
        {
            QPainter p(&image);
            p.setPen(dashed);
            p.drawLine(QPointF(0, 6.5), QPointF(36, 6.5));
        }
        for (int x : {1, 4, 13, 16})
            EXPECT_LT(qGray(image.pixel(x, 6)), 200) << "width " << width << " x " << x;
        for (int x : {7, 10, 19, 22})
            EXPECT_EQ(image.pixel(x, 6), qRgb(255, 255, 255)) << "width " << width << " x " << x;
    }
}
