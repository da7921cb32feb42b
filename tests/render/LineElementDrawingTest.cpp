#include "CodeShapeElementSupport.h"

#include "elements/WdLine.h"
#include "label/WdDrawLabel.h"

#include <gtest/gtest.h>

using namespace CodeShapeTest;

namespace {

std::shared_ptr<WdLine> line(qint64 kind)
{
    auto l = std::make_shared<WdLine>();
    l->setRectangleType(kind);
    l->setLineWidth(0.5);
    l->setBorderColor(QStringLiteral("#0000ff"));
    l->setLineType(0);
    return l;
}

class LineElementDrawing : public ::testing::Test {
protected:
    RenderTest::AppContextGuard guard;
};

} // namespace

TEST_F(LineElementDrawing, HorizontalLineRunsThroughTheMiddleOfItsBox)
{
    auto label = RenderTest::makeLabel(30, 20);
    place(*label, line(6), 5, 5, 20, 4);
    const QImage image = label->printedImage();
    const double midY = 5 * kDots + 0.5 + (4 * kDots - 1) / 2;
    EXPECT_EQ(at(image, 15 * kDots, midY), QColor(0, 0, 255));
    EXPECT_EQ(at(image, 15 * kDots, midY - 0.25 * kDots - 2), QColor(255, 255, 255));
    EXPECT_EQ(at(image, 15 * kDots, midY + 0.25 * kDots + 2), QColor(255, 255, 255));
}

TEST_F(LineElementDrawing, InvertedPrintAndCoverGiveAWhiteLineOnABlackBox)
{
    AntiColorOn anti;
    auto label = RenderTest::makeLabel(30, 20);
    place(*label, line(6), 5, 5, 20, 4);
    const double midY = 5 * kDots + 0.5 + (4 * kDots - 1) / 2;
    const QImage printed = label->printedImage();
    EXPECT_EQ(at(printed, 15 * kDots, midY), QColor(255, 255, 255));
    EXPECT_EQ(at(printed, 15 * kDots, 5 * kDots + 3), QColor(0, 0, 0));
    EXPECT_EQ(at(printed, 15 * kDots, 5 * kDots - 3), QColor(255, 255, 255));
    const QImage cover = label->coverImage();
    EXPECT_EQ(atMm(cover, 30, 15, 7), QColor(255, 255, 255));
    EXPECT_EQ(atMm(cover, 30, 15, 5.6), QColor(0, 0, 0));
    EXPECT_EQ(atMm(cover, 30, 15, 4.4), QColor(255, 255, 255));
}

TEST_F(LineElementDrawing, PreferenceOffDrawsNoBox)
{
    auto label = RenderTest::makeLabel(30, 20);
    place(*label, line(7), 5, 5, 4, 10);
    const QImage cover = label->coverImage();
    EXPECT_EQ(atMm(cover, 30, 5.6, 10), QColor(255, 255, 255));
    EXPECT_EQ(atMm(cover, 30, 7, 10), QColor(0, 0, 255));
}
