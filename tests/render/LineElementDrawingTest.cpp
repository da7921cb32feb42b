/*
 * Tests how a line element draws on a label's printed and cover images, through the shared helpers
 * place, at, atMm and kDots; the last test's cases use kDots as a dots-per-millimetre scale.
 * line() builds a 0.5 mm blue solid line of the given kind, 6 horizontal or 7 vertical. Each test
 * places one in a box, renders the label and samples single pixels. The fixture holds a
 * RenderTest::AppContextGuard for the whole of each test.
 */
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
    // The middle dot row of the 4 mm box: 5*kDots+0.5 is the centre of the box's first dot row,
    // and (4*kDots-1)/2 is half the span from its first to its last dot centre.
    const double midY = 5 * kDots + 0.5 + (4 * kDots - 1) / 2;
    EXPECT_EQ(at(image, 15 * kDots, midY), QColor(0, 0, 255));
    // Half the 0.5 mm width plus two dots above and below the middle must be paper, so the line is
    // no thicker than its width.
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
    // Three dots inside the box's top edge is black and three dots above it is white: the inverted
    // box fills its own rectangle and nothing beyond.
    EXPECT_EQ(at(printed, 15 * kDots, 5 * kDots + 3), QColor(0, 0, 0));
    EXPECT_EQ(at(printed, 15 * kDots, 5 * kDots - 3), QColor(255, 255, 255));
    const QImage cover = label->coverImage();
    // The same checks on the cover, in millimetres: 7 mm is the box middle (5 + 4/2), where the
    // line is white; 5.6 mm is inside the black box; 4.4 mm is above it.
    EXPECT_EQ(atMm(cover, 30, 15, 7), QColor(255, 255, 255));
    EXPECT_EQ(atMm(cover, 30, 15, 5.6), QColor(0, 0, 0));
    EXPECT_EQ(atMm(cover, 30, 15, 4.4), QColor(255, 255, 255));
}

TEST_F(LineElementDrawing, PreferenceOffDrawsNoBox)
{
    auto label = RenderTest::makeLabel(30, 20);
    place(*label, line(7), 5, 5, 4, 10);
    const QImage cover = label->coverImage();
    // 5.6 mm lies inside the 4 mm wide box but 1.4 mm from the line at its middle (7 mm), so white
    // there means no box was drawn.
    EXPECT_EQ(atMm(cover, 30, 5.6, 10), QColor(255, 255, 255));
    EXPECT_EQ(atMm(cover, 30, 7, 10), QColor(0, 0, 255));
}

// On a print page at the printer's dots, a straight line's edges land on
// whole dots: every dot across it is ink or paper, never between, its
// thickness is the same all along (dashes included) and as near the line's
// width as whole dots allow; the element keeps its own sizes.
TEST_F(LineElementDrawing, StraightLinesLieOnWholeDotsOfThePrintPage)
{
    struct Case {
        qint64 kind; // 6 horizontal, 7 vertical
        qint64 dash;
        double dotsPerMM;
    };
    // At 7.9 dots per mm the 0.37 mm width is 2.92 dots and the box edges fall at fractions of a
    // dot, e.g. 5.21 × 7.9 = 41.16; each kind is tried solid and dashed.
    const QList<Case> cases = {
        {6, 0, 7.9}, {7, 0, 7.9}, {6, 1, 7.9}, {7, 2, 7.9}, {6, 0, kDots}, {7, 1, kDots},
    };
    const QColor ink(0, 0, 255);
    for (const Case &c : cases) {
        auto label = RenderTest::makeLabel(30, 20);
        auto l = line(c.kind);
        l->setLineWidth(0.37);
        l->setLineType(c.dash);
        const bool across = c.kind == 6;
        place(*label, l, 5.13, 5.21, across ? 20 : 3.3, across ? 3.3 : 10);
        const QRectF before(l->rect()->x(), l->rect()->y(), l->rect()->width(), l->rect()->height());
        // For the 7.9 cases the page becomes int(30 × 7.9) = 237 by int(20 × 7.9) = 158 dots.
        label->setPrintDotSize(QSize(int(30 * c.dotsPerMM), int(20 * c.dotsPerMM)));
        const QImage page = label->printedImage().convertToFormat(QImage::Format_RGB32);
        const QString what = QStringLiteral("kind %1 dash %2 at %3").arg(c.kind).arg(c.dash).arg(c.dotsPerMM);
        // Walk across the line at every dot along its middle part.
        const int from = int((across ? 7 : 7.5) * c.dotsPerMM);
        // For a horizontal line the walk runs along 7 to 23 mm of the 20 mm box that starts at
        // 5.13 mm. Across, it runs from two dots above the box top (5.21 mm) to two dots below its
        // bottom (5.21 + 3.3 = 8.51 mm). A vertical line swaps the axes.
        const int to = int((across ? 23 : 13) * c.dotsPerMM);
        const int lo = int((across ? 5.21 : 5.13) * c.dotsPerMM) - 2;
        const int hi = int((across ? 8.51 : 8.43) * c.dotsPerMM) + 2;
        int thickness = -1;
        int inked = 0;
        for (int along = from; along < to; ++along) {
            int dots = 0;
            for (int a = lo; a <= hi; ++a) {
                const QColor px = across ? page.pixelColor(along, a) : page.pixelColor(a, along);
                // ASSERT ends the whole test at the first dot that is neither ink nor paper, so a
                // single blended edge dot fails it.
                ASSERT_TRUE(px == ink || px == QColor(Qt::white)) << qPrintable(what) << " " << along << "," << a;
                dots += px == ink;
            }
            // Columns with no ink are gaps between dashes and neither set nor test the thickness.
            if (dots == 0)
                continue;
            ++inked;
            if (thickness < 0)
                thickness = dots;
            EXPECT_EQ(dots, thickness) << qPrintable(what) << " at " << along;
        }
        EXPECT_GT(inked, 0) << qPrintable(what);
        // The first inked column sets the thickness; 0.37 × 7.9 = 2.92, so 2 or 3 dots pass.
        EXPECT_NEAR(thickness, 0.37 * c.dotsPerMM, 1.0) << qPrintable(what);
        if (c.dash != 0)
            EXPECT_LT(inked, to - from) << qPrintable(what) << ": dashes leave gaps";
        // Snapping to dots happens only in the drawing: the element's width and rectangle stay as
        // set.
        EXPECT_DOUBLE_EQ(l->lineWidth(), 0.37) << qPrintable(what);
        EXPECT_EQ(QRectF(l->rect()->x(), l->rect()->y(), l->rect()->width(), l->rect()->height()), before)
            << qPrintable(what);
    }
}
