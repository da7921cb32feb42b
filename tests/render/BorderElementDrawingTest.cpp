/*
 * Tests how a border element's artwork is cut into pieces and laid round its box in print images.
 * One test checks that a tiled frame has the right depth at 300 dpi and no seams; the other checks
 * that undecodable content leaves the page blank. Each test builds a label and a border holding a
 * generated solid PNG and its cut pieces, places it with the shared helper, then reads pixels of
 * the printed image.
 */
#include "BorderCutSupport.h"
#include "CodeShapeElementSupport.h"

#include "elements/WdBorderObject.h"
#include "label/WdDrawLabel.h"

#include <QBuffer>
#include <gtest/gtest.h>

using namespace CodeShapeTest;

namespace {

using BorderCutTest::cut;

// Encodes a w × h image of one colour as base64 PNG text, the form setContent takes here. The
// buffer must be open for writing before save.
QString solidPng(const QColor &c, int w, int h)
{
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(c);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QString::fromLatin1(bytes.toBase64());
}

// Keeps a RenderTest::AppContextGuard alive for the whole of each test.
class BorderElementDrawing : public ::testing::Test {
protected:
    RenderTest::AppContextGuard guard;
};

} // namespace

TEST_F(BorderElementDrawing, FramePiecesKeepTheirSizeInMillimetresInPrintImages)
{
    auto label = RenderTest::makeLabel(40, 30);
    auto border = std::make_shared<WdBorderObject>();
    border->setType(0);
    border->setScale(1);
    border->setContent(solidPng(QColor(0, 128, 0), 100, 20));
    border->setBorderPoints({cut(0, 0, 0, 10, 10), cut(1, 0, 0, 10, 10), cut(2, 0, 0, 10, 10),
                             cut(3, 0, 0, 10, 10), cut(4, 0, 0, 20, 10), cut(5, 0, 0, 20, 10),
                             cut(6, 0, 0, 10, 20), cut(7, 0, 0, 10, 20)});
    place(*label, border, 0, 0, 40, 30);
    // 10 picture pixels are 10 screen pixels at 100 dpi: 2.54 mm, 30 pixels at 300 dpi.
    const QImage image = label->printedImage();
    const QColor green(0, 128, 0);
    // A column 20 pixels right of the label's middle: 20 mm × kDots is 236, so x = 256.
    const int x = int(20 * kDots) + 20;
    // The tiled frame is centred in the box: find its top edge, then its depth.
    int top = 0;
    while (top < image.height() && QColor(image.pixel(x, top)) != green)
        ++top;
    // The green edge must appear within the first 40 rows.
    EXPECT_LT(top, 40);
    int run = 0;
    while (top + run < image.height() && QColor(image.pixel(x, top + run)) == green)
        ++run;
    // 15 mm down the same column lies inside the frame, which must stay white paper.
    EXPECT_EQ(at(image, x, 15 * kDots), QColor(255, 255, 255));
    // Neighbouring run pieces meet without a light seam.
    const int runY = top + 10;
    // Checks every column from 10 mm to 30 mm along a row 10 dots into the frame. ASSERT stops at
    // the first light pixel and reports its x.
    for (int xx = int(10 * kDots); xx < int(30 * kDots); ++xx)
        ASSERT_EQ(QColor(image.pixel(xx, runY)), green) << xx;
    // 10 picture pixels become 30 dots at 300 dpi, with 2 rows of slack for rounding at the edges.
    EXPECT_NEAR(run, 30, 2);
}

TEST_F(BorderElementDrawing, BrokenPictureDrawsNothing)
{
    auto label = RenderTest::makeLabel(40, 30);
    auto border = std::make_shared<WdBorderObject>();
    border->setType(0);
    border->setScale(1);
    border->setContent(QStringLiteral("not a picture"));
    border->setBorderPoints({cut(0, 0, 0, 10, 10), cut(4, 0, 0, 20, 10)});
    place(*label, border, 0, 0, 40, 30);
    const QImage image = label->printedImage();
    // Samples every seventh pixel in both directions, and every sample must be white.
    for (int y = 0; y < image.height(); y += 7)
        for (int x = 0; x < image.width(); x += 7)
            ASSERT_EQ(image.pixel(x, y), qRgb(255, 255, 255));
}
