/*
 * Checks how a rectangle-type shape element is painted into a label's print, cover and preview
 * images by placing one shape on a test label and sampling pixel colours at points worked out from
 * millimetre positions times kDots. shape() builds every element the tests use: a blue border, a
 * red fill colour, and a fill that shows only when bgAlpha is 1. The fixture's guard holds the app
 * context for each test, and the AntiColorOn objects turn inverted printing on for the tests that
 * need it.
 */
#include "CodeShapeElementSupport.h"

#include "elements/WdRectangle.h"
#include "label/WdDrawLabel.h"

#include <gtest/gtest.h>

using namespace CodeShapeTest;

namespace {

// kind is passed straight to setRectangleType; the line width is 0.5, which sets the L = 0.5 ×
// kDots band that the first test measures.
std::shared_ptr<WdRectangle> shape(qint64 kind, bool filled)
{
    auto s = std::make_shared<WdRectangle>();
    s->setRectangleType(kind);
    s->setLineWidth(0.5);
    s->setBorderColor(QStringLiteral("#0000ff"));
    s->setFillColor(QStringLiteral("#ff0000"));
    // With filled false, bgAlpha 0 leaves the red fill colour set but unpainted, so any red pixel
    // in the image means a fill was drawn.
    s->setBgAlpha(filled ? 1 : 0);
    s->setLineType(0);
    return s;
}

class ShapeElementDrawing : public ::testing::Test {
protected:
    RenderTest::AppContextGuard guard;
};

const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);
const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);

} // namespace

TEST_F(ShapeElementDrawing, FilledRectangleFillsInsideTheOutlineInAPrintImage)
{
    auto label = RenderTest::makeLabel(30, 20);
    place(*label, shape(1, true), 5, 5, 20, 10);
    const QImage image = label->printedImage();
    const double L = 0.5 * kDots; // 5.906 px
    // The framed area is sampled half a pixel in on each side, so w and h are one pixel less than
    // the element's 20 × 10 mm.
    const double x = 5 * kDots + 0.5;
    const double y = 5 * kDots + 0.5;
    const double w = 20 * kDots - 1;
    const double h = 10 * kDots - 1;
    const double midY = y + h / 2;
    // Two pixels left of the frame is still paper; from one pixel in to L − 1 the outline is blue.
    EXPECT_EQ(at(image, x - 2, midY), kWhite);
    EXPECT_EQ(at(image, x + 1, midY), kBlue);
    EXPECT_EQ(at(image, x + L - 1, midY), kBlue);
    // The fill starts L inside the framed area and ends L before its far side.
    EXPECT_EQ(at(image, x + L + 1, midY), kRed);
    // The far-side samples sit 1.5 px inside the fill so they stay clear of the edge pixel where
    // the fill meets the outline.
    EXPECT_EQ(at(image, x + w - L - 1.5, midY), kRed);
    EXPECT_EQ(at(image, x + w - L + 1, midY), kBlue);
    EXPECT_EQ(at(image, x + w / 2, y + L + 1), kRed);
    EXPECT_EQ(at(image, x + w / 2, y + h - L - 1.5), kRed);
    EXPECT_EQ(at(image, x + w / 2, y + 1), kBlue);
}

TEST_F(ShapeElementDrawing, EveryShapeCodeDrawsItsOutlineAndOthersNothing)
{
    // Rectangle types 0 to 5 must each leave over 500 blue outline pixels and no red, since the
    // shape is unfilled; type 6 must leave no blue at all.
    for (qint64 kind = 0; kind <= 6; ++kind) {
        auto label = RenderTest::makeLabel(30, 30);
        place(*label, shape(kind, false), 5, 5, 20, 20);
        const QImage image = label->printedImage();
        int blue = 0;
        int red = 0;
        for (int yy = 0; yy < image.height(); ++yy)
            for (int xx = 0; xx < image.width(); ++xx) {
                blue += QColor(image.pixel(xx, yy)) == kBlue ? 1 : 0;
                red += QColor(image.pixel(xx, yy)) == kRed ? 1 : 0;
            }
        EXPECT_EQ(red, 0) << kind;
        if (kind <= 5)
            EXPECT_GT(blue, 500) << kind;
        else
            EXPECT_EQ(blue, 0) << kind;
    }
}

TEST_F(ShapeElementDrawing, InvertedPrintingGivesAWhiteShapeOnABlackBox)
{
    AntiColorOn anti;
    auto label = RenderTest::makeLabel(30, 20);
    place(*label, shape(1, false), 5, 5, 20, 10);
    const double x = 5 * kDots + 0.5;
    const double y = 5 * kDots + 0.5;
    const double w = 20 * kDots - 1;
    const double h = 10 * kDots - 1;
    const QImage printed = label->printedImage();
    // When printed inverted, the unfilled shape's inside is black, its outline near the left edge
    // is white, and the paper outside stays white.
    EXPECT_EQ(at(printed, x + w / 2, y + h / 2), kBlack);
    EXPECT_EQ(at(printed, x + 2, y + h / 2), kWhite);
    EXPECT_EQ(at(printed, x - 3, y + h / 2), kWhite); // paper outside the element
    // A filled shape is white inside too.
    auto filled = RenderTest::makeLabel(30, 20);
    place(*filled, shape(0, true), 5, 5, 20, 10);
    const QImage printedFilled = filled->printedImage();
    // Type 0 filled is white at the centre, while the box corner, outside the ellipse, stays
    // black.
    EXPECT_EQ(at(printedFilled, x + w / 2, y + h / 2), kWhite);
    EXPECT_EQ(at(printedFilled, x + 2, y + 2), kBlack); // box corner outside the ellipse

    // The cover is drawn as on the canvas: blue outline, no box.
    const QImage cover = label->coverImage();
    // The cover keeps canvas colours even with inversion on: white inside and at the box corner,
    // blue on the outline.
    EXPECT_EQ(atMm(cover, 30, 15, 10), kWhite);
    EXPECT_EQ(atMm(cover, 30, 5.6, 7), kWhite); // box corner: no box on the cover
    EXPECT_EQ(atMm(cover, 30, 5.2, 10), kBlue);
}

TEST_F(ShapeElementDrawing, InvertedPreviewFillsTheBoxWithThePaperForeground)
{
    AntiColorOn anti;
    // The paper colours are set so the preview's box takes the #202020 foreground and the outline
    // takes the white background.
    auto label = RenderTest::makeLabel(30, 20);
    label->setPaperBackground(QStringLiteral("#ffffff"));
    label->setPaperForeground(QStringLiteral("#202020"));
    place(*label, shape(1, true), 5, 5, 20, 10);
    const QColor fg(0x20, 0x20, 0x20);
    const QColor bg(0xff, 0xff, 0xff);
    const QImage preview = label->previewImage();
    const double x = 5 * kDots + 0.5;
    const double y = 5 * kDots + 0.5;
    const double h = 10 * kDots - 1;
    // Outline exchanged to the paper background, no fill: the box shows through.
    EXPECT_EQ(at(preview, x + 2, y + h / 2), bg);
    // The centre is the paper foreground even though the shape is filled with red.
    EXPECT_EQ(at(preview, x + 20 * kDots / 2, y + h / 2), fg);
}
