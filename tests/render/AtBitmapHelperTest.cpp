/*
 * Tests the label drawing surface by painting onto white QImages and reading the pixels back.
 * Covered are dash tables and how dashes scale between 300 dpi image passes and the 100 dpi
 * canvas, pen state carried from one primitive to the next, size guards on boxes, line kinds,
 * picture fitting, label frame shapes, the screen-pass transform and the preview paper colour.
 * Canvas starts an image draw on a label's surface sized in millimetres, and done() detaches the
 * surface before ending the painter. Row-scanning helpers turn pixels into run lengths or an
 * all-white verdict.
 */
#include "RenderTestSupport.h"

#include "printer/ConsumableInfo.h"
#include "render/AtBitmapHelper.h"

#include <gtest/gtest.h>

using namespace RenderTest;

namespace {

// A white image and a painter on it, drawn through a label's image surface.
struct Canvas {
    // Converts the pixel size to millimetres at 300 dpi, so the surface maps back onto exactly
    // this image; for example, 200 px becomes 200 × 25.4 / 300 ≈ 16.93 mm.
    explicit Canvas(WdLabel &label, int w = 200, int h = 60)
        : image(w, h, QImage::Format_ARGB32_Premultiplied)
    {
        image.fill(Qt::white);
        painter = std::make_unique<QPainter>(&image);
        surface = label.atBitmapHelper();
        surface->startDrawImageWithWidth(painter.get(), w * 25.4 / 300, h * 25.4 / 300, 300);
    }
    // The surface's context is cleared before the painter is destroyed, so the surface is not left
    // pointing at a deleted QPainter; ending the painter then finishes the image before it is
    // returned.
    QImage done()
    {
        surface->setContext(nullptr);
        painter.reset();
        return image;
    }
    QImage image;
    std::unique_ptr<QPainter> painter;
    AtBitmapHelper *surface = nullptr;
};

// Lengths of the alternating dark and light runs along a row, from the first dark pixel.
QList<int> runsAlongRow(const QImage &image, int y)
{
    // Returns an empty list for a row with no dark pixel (firstDarkX below zero). The run still
    // open at the right edge is never appended, so only completed runs are returned: 9 dark, 9
    // light, then dark to the edge gives {9, 9}.
    QList<int> runs;
    int x = firstDarkX(image, y);
    if (x < 0)
        return runs;
    bool dark = true;
    int length = 0;
    for (; x < image.width(); ++x) {
        if (isDark(image, x, y) == dark) {
            ++length;
        } else {
            runs.append(length);
            dark = !dark;
            length = 1;
        }
    }
    return runs;
}

// Compares exactly against opaque white, so even one anti-aliased grey pixel counts as drawn.
bool allWhite(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                return false;
    return true;
}

} // namespace

TEST(AtBitmapHelper, DashTypesAndTheirLengths)
{
    // Dash types 1 to 7 map to the on/off lengths listed here. Type 0 gives an empty list, meaning
    // solid. Types outside 0 to 7 give no value at all, which callers can tell apart from the
    // empty solid pattern.
    const QList<QPair<qint64, QList<double>>> table = {
        {1, {3, 3}}, {2, {6, 3}}, {3, {12, 6}}, {4, {6, 3, 18, 3}},
        {5, {18, 6}}, {6, {6, 3, 36, 3}}, {7, {36, 3, 6, 3, 6, 3}},
    };
    for (const auto &[type, lengths] : table)
        EXPECT_EQ(AtBitmapHelper::dashLengths(type), lengths) << type;
    EXPECT_EQ(AtBitmapHelper::dashLengths(0), QList<double>{});
    for (qint64 unknown : {-1, 8, 9, 100})
        EXPECT_FALSE(AtBitmapHelper::dashLengths(unknown).has_value()) << unknown;
    EXPECT_EQ(AtBitmapHelper::lineAdjustOffset(), 0);
    EXPECT_EQ(AtBitmapHelper::printedImage().size(), QSize(64, 64));
}

// Images are drawn at 300 dpi: dashes are three times as long as on the 100 dpi canvas.
TEST(AtBitmapHelper, DashType1IsNineOnNineOffInImagesAndThreeOnScreen)
{
    // Line kind 6 with dash type 1, which is {3, 3}, at y = 10. With printing on, the first six
    // runs are 9 px each; on the canvas they are 3 px each.
    auto label = makeLabel(50, 30);
    for (bool printing : {true, false}) {
        SCOPED_TRACE(printing);
        label->setIsPrinting(printing);
        Canvas c(*label);
        c.surface->drawLineWithX(0, 10, 200, 0, 3, 6, 1, QStringLiteral("#000000"));
        const QImage image = c.done();
        const QList<int> runs = runsAlongRow(image, 10);
        ASSERT_GE(runs.size(), 6);
        const int unit = printing ? 9 : 3;
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(runs[i], unit) << i;
    }
    // The printing flag is put back off so the label ends the test in canvas mode.
    label->setIsPrinting(false);
}

TEST(AtBitmapHelper, UnknownDashTypeKeepsTheDashInForce)
{
    // drawLineType(1) sets the dash first; the unknown type passed to drawLineWithX is then
    // ignored, so the first dark run stays 3 px rather than becoming solid.
    auto label = makeLabel(50, 30);
    for (qint64 unknown : {9, -1}) {
        Canvas c(*label);
        c.surface->drawLineType(1);
        c.surface->drawLineWithX(0, 10, 200, 0, 3, 6, unknown, QStringLiteral("#000000"));
        EXPECT_EQ(runsAlongRow(c.done(), 10).value(0), 3) << unknown;
    }
}

// Pen state is carried from one primitive to the next. The dashed rectangle sets a custom dash,
// and a filled circle with dash type 0 only recolours the pen. drawBorderWithXPixel is the
// primitive shown resetting the style to solid.
TEST(AtBitmapHelper, FilledShapeAfterADashedOneStrokesDashed)
{
    auto label = makeLabel(50, 30);
    Canvas c(*label);
    c.surface->drawRectangleWithX(0, 0, 50, 50, 2, 1, false, QStringLiteral("#000000"));
    EXPECT_EQ(c.painter->pen().style(), Qt::CustomDashLine);
    c.surface->drawCircleWithX(60, 0, 50, 50, 2, 0, true, QStringLiteral("#ff0000"));
    // Filling does not touch the dash: the outline is still dashed.
    EXPECT_EQ(c.painter->pen().style(), Qt::CustomDashLine);
    EXPECT_EQ(c.painter->pen().color(), QColor(Qt::red));
    // The frame primitive leaves the dash solid.
    c.surface->drawBorderWithXPixel(0, 0, 40, 40, Qt::black, 1, 2);
    EXPECT_EQ(c.painter->pen().style(), Qt::SolidLine);
    c.done();
}

TEST(AtBitmapHelper, BoxesAtMostTwiceTheLineWidthDrawNothingExceptCircles)
{
    // An 8 × 40 or 40 × 8 box with line width 4 has a side of 8 ≤ 2 × 4, so rectangles and rounded
    // rectangles draw nothing, filled or not. A circle of the same size still draws.
    auto label = makeLabel(50, 30);
    using Draw = std::function<void(AtBitmapHelper &, bool)>;
    const QString black = QStringLiteral("#000000");
    const QList<QPair<QString, Draw>> guarded = {
        {"rectangle", [&](AtBitmapHelper &s, bool f) { s.drawRectangleWithX(5, 5, 8, 40, 4, 0, f, black); }},
        {"rectangle low", [&](AtBitmapHelper &s, bool f) { s.drawRectangleWithX(5, 5, 40, 8, 4, 0, f, black); }},
        {"round", [&](AtBitmapHelper &s, bool f) { s.drawRoundRectangleWithX(5, 5, 8, 40, 4, 0, 3, f, black); }},
    };
    for (bool filled : {false, true}) {
        for (const auto &[name, draw] : guarded) {
            Canvas c(*label);
            draw(*c.surface, filled);
            EXPECT_TRUE(allWhite(c.done())) << name.toStdString() << filled;
        }
        Canvas c(*label);
        c.surface->drawCircleWithX(5, 5, 8, 40, 4, 0, filled, black);
        EXPECT_FALSE(allWhite(c.done())) << filled;
    }
}

TEST(AtBitmapHelper, LineKindsOutsideSixToNineDrawNothing)
{
    // Only kinds 6 to 9 produce pixels. Kinds 5, 10 and 0 leave the canvas white for the same 100
    // × 40 line of width 3.
    auto label = makeLabel(50, 30);
    for (qint64 kind : {5, 10, 0}) {
        Canvas c(*label);
        c.surface->drawLineWithX(0, 0, 100, 40, 3, kind, 0, QStringLiteral("#000000"));
        EXPECT_TRUE(allWhite(c.done())) << kind;
    }
    for (qint64 kind : {6, 7, 8, 9}) {
        Canvas c(*label);
        c.surface->drawLineWithX(0, 0, 100, 40, 3, kind, 0, QStringLiteral("#000000"));
        EXPECT_FALSE(allWhite(c.done())) << kind;
    }
}

TEST(AtBitmapHelper, PicturesAreFittedAndCentred)
{
    auto label = makeLabel(50, 30);
    // A 20 × 10 black picture fitted into 40 × 40 scales by 2 to 40 × 20, with a top edge at (40 −
    // 20) / 2 = 10 and a bottom edge at 30, so it spans the full width. Rotated, it becomes 20 ×
    // 40, with a left edge at 10 and a right edge at 30.
    QImage wide(20, 10, QImage::Format_ARGB32_Premultiplied);
    wide.fill(Qt::black);
    QImage tall = wide.transformed(QTransform().rotate(90));
    {
        Canvas c(*label, 40, 40);
        c.surface->drawImage(wide, 0, 0, 40, 40); // 40 × 20, centred vertically
        const QImage image = c.done();
        EXPECT_EQ(firstDarkY(image, 20), 10);
        EXPECT_FALSE(isDark(image, 20, 30));
        EXPECT_TRUE(isDark(image, 0, 20));
        EXPECT_TRUE(isDark(image, 39, 20));
    }
    {
        Canvas c(*label, 40, 40);
        c.surface->drawImage(tall, 0, 0, 40, 40); // 20 × 40, centred horizontally
        const QImage image = c.done();
        EXPECT_EQ(firstDarkX(image, 20), 10);
        EXPECT_FALSE(isDark(image, 30, 20));
    }
    Canvas c(*label, 40, 40);
    // A null image leaves the canvas untouched.
    c.surface->drawImage(QImage(), 0, 0, 40, 40);
    EXPECT_TRUE(allWhite(c.done()));
}

TEST(AtBitmapHelper, LabelFrameIsAnEllipseForRoundShapes)
{
    auto label = makeLabel(50, 30);
    // Shapes 2 and 3 draw an ellipse, so the corner pixel (2, 2) stays light for them, while
    // shapes 0 and 1 draw a rectangle that darkens it. The top-centre pixel (50, 1) is dark for
    // every shape.
    for (qint64 shape : {0, 1, 2, 3}) {
        Canvas c(*label, 100, 60);
        c.surface->drawLabelBorderWithXPixel(0, 0, 100, 60, 4, 0, QStringLiteral("#000000"), shape);
        const QImage image = c.done();
        const bool round = shape == 2 || shape == 3;
        EXPECT_EQ(isDark(image, 2, 2), !round) << shape;
        EXPECT_TRUE(isDark(image, 50, 1)) << shape;
    }
}

TEST(AtBitmapHelper, ScreenPassTranslatesOnlyToAKnownCanvasPosition)
{
    // drawBitmapHelper gives the screen-pass surface. Scale 2 at 100 dpi yields a pure scale
    // transform with dpiScale 100 / 25.4, and scale and textScale both equal to 2.
    auto label = makeLabel(50, 30);
    AtBitmapHelper *surface = label->drawBitmapHelper();
    QImage image(10, 10, QImage::Format_ARGB32_Premultiplied);
    {
        QPainter p(&image);
        surface->startDrawImageWithScale(&p, 2, 100, nullptr, false);
        EXPECT_EQ(p.worldTransform(), QTransform::fromScale(2, 2));
        EXPECT_DOUBLE_EQ(surface->dpiScale(), 100 / 25.4);
        EXPECT_EQ(surface->scale(), 2);
        EXPECT_EQ(surface->textScale(), 2);
    }
    // Once the label carries a reSetRect, the canvas pass also moves by that rect's origin after
    // scaling: (1, 1) → (1 × 2 + 30, 1 × 2 + 40) = (32, 42).
    label->setProperty("reSetRect", QRectF(30, 40, 100, 100));
    {
        QPainter p(&image);
        surface->startDrawImageWithScale(&p, 2, 100, nullptr, false);
        EXPECT_EQ(p.worldTransform().map(QPointF(1, 1)), QPointF(32, 42));
    }
    {
        // Outline passes are never moved and keep the canvas text scale.
        QPainter p(&image);
        // An outline pass at scale 0.5 maps (2, 2) to (1, 1) with no offset, despite the
        // reSetRect, and textScale keeps the 2 set by the earlier canvas pass instead of taking
        // 0.5.
        surface->startDrawImageWithScale(&p, 0.5, 10, nullptr, true);
        EXPECT_EQ(p.worldTransform().map(QPointF(2, 2)), QPointF(1, 1));
        EXPECT_EQ(surface->textScale(), 2);
    }
    surface->setContext(nullptr);
}

// Preview images show the roll's stock colour; print and cover images are white.
TEST(AtBitmapHelper, ImagePassPaperIsTheRollColourOnlyInPreviews)
{
    // AppContextGuard holds the application context for the test's duration while the label reads
    // its roll.
    AppContextGuard guard;
    auto label = makeLabel(20, 10);
    auto roll = std::make_shared<ConsumableInfo>();
    roll->setConsumableBGColor(2); // "#FFAA4D"
    label->setConsumableInfo(roll);
    const QPoint centre(50, 30);
    // The same centre pixel is compared across the three image kinds, so only the preview takes
    // the roll's background colour.
    EXPECT_EQ(label->previewImage().pixelColor(centre), QColor(QStringLiteral("#FFAA4D")));
    EXPECT_EQ(label->printedImage().pixelColor(centre), QColor(Qt::white));
    EXPECT_EQ(label->coverImage().pixelColor(centre), QColor(Qt::white));
}
