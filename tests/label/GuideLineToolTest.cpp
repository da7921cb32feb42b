/*
 * Exercises GuideLineTool two ways: its static bounds and filtering helpers on hand-built
 * elements, and its line finding and snapping on a label from CanvasFixture. Bounds take in only
 * elements that are created and unlocked, prefer an element's rotated outline over its plain rect,
 * and pass through float. Line finding compares the selection's edges with the other elements'
 * edges in dots and keeps matches within five dots, and Fliter2 then picks the closest vertical
 * and horizontal candidate. Snapping goes through the label's updateGuideLineWith and reads the
 * guide coordinates and threshold from MenuHelper's shared instance, so each case sets them before
 * it runs.
 */
#include "label/GuideLineTool.h"
#include "document/WdRectObject.h"

#include <gtest/gtest.h>

namespace {

// Builds a bare element for the bounds checks. Passing created false stands for a deleted element,
// as the list below marks it. Only tranRect is set, because GetSelectedFrameBounds is handed the
// list directly and needs no label.
std::shared_ptr<WdRectObject> element(WdRectPtr tran, bool created = true, bool locked = false)
{
    auto e = std::make_shared<WdRectObject>();
    e->setTranRect(std::move(tran));
    e->setIsCreated(created);
    e->setIsLocked(locked);
    return e;
}

} // namespace

TEST(GuideLineTool, BoundsOfCreatedUnlockedElementsInSinglePrecision)
{
    // An empty list gives the zero rect at the origin.
    const KoviRect none = GuideLineTool::GetSelectedFrameBounds({});
    EXPECT_EQ(none.Left, 0.0f);
    EXPECT_EQ(none.Top, 0.0f);
    EXPECT_EQ(none.Size, QSizeF(0, 0));

    auto rotated = element(WdRect::rectWithX(0, 0, 1, 1));
    rotated->setRoteDashTranRect(WdRect::rectWithX(0.1, 0.2, 2, 2)); // drawn outline wins
    const QList<std::shared_ptr<WdRectObject>> list = {
        rotated,
        element(WdRect::rectWithX(5, 5, 1, 3)),
        element(WdRect::rectWithX(-9, -9, 1, 1), false),      // deleted
        element(WdRect::rectWithX(90, 90, 1, 1), true, true), // locked
        element(nullptr),
        nullptr,
    };
    const KoviRect box = GuideLineTool::GetSelectedFrameBounds(list);
    // Left and top come from the rotated outline at (0.1, 0.2), not from the plain rect at 0. The
    // deleted element at -9 would have set the left and the locked one at 90 the right. Both null
    // entries, the element with no rect and the missing pointer, are skipped.
    EXPECT_EQ(box.Left, 0.1f);
    EXPECT_EQ(box.Top, 0.2f);
    // The right edge is max(0.1 + 2, 5 + 1) = 6 and the bottom is max(0.2 + 2, 5 + 3) = 8. The
    // width is 6 minus the float 0.1 widened to double, then rounded to float, so the check pins
    // the single-precision path exactly.
    EXPECT_EQ(box.Size.width(), double(float(6 - double(0.1f))));
    EXPECT_EQ(box.Size.height(), double(float(8 - double(0.2f))));

    const QList<std::shared_ptr<WdRectObject>> locked = {element(WdRect::rectWithX(1, 1, 1, 1), true, true)};
    // A list that holds only a locked element counts as empty.
    EXPECT_EQ(GuideLineTool::GetSelectedFrameBounds(locked).Size, QSizeF(0, 0));
}

#include "canvas/CanvasFixture.h"

namespace {

class GuideLineTest : public CanvasFixture {
protected:
    // Sets the model rect before adoption and the same tranRect after it. The snapping results
    // below are read back from tranRect.
    std::shared_ptr<WdRectObject> place(double x, double y, double w, double h)
    {
        auto e = std::make_shared<WdRectObject>();
        e->setRect(WdRect::rectWithX(x, y, w, h));
        label->addChild(e, true);
        e->setIsCreated(true);
        e->setTranRect(WdRect::rectWithX(x, y, w, h));
        return e;
    }
    // Dots per millimetre on the fixture's label. The expectations multiply millimetres by it.
    double dots() const { return label->DPIScale(); }
};

} // namespace

TEST_F(GuideLineTest, MovingSelectionFindsTheLineOfAnotherElementWithinFiveDots)
{
    struct Case {
        double below; // mm between the two tops
        bool line;
    };
    // 1.0 mm is 1 * 100 / 25.4 ≈ 3.94 dots, which is inside five, while 1.3 mm is ≈ 5.12 dots and
    // gives no line. The negative case checks that a selection sitting above the other element
    // matches as well.
    for (const Case &c : {Case{1.0, true}, Case{-1.0, true}, Case{1.3, false}}) {
        SCOPED_TRACE(c.below);
        // Each case starts from an empty label and selection, so elements from an earlier case
        // cannot supply lines.
        label->setChildren({});
        label->setSelectedChildren({});
        // Its top at 10 lines up with the moving element's top. Its middle at 30 and its bottom at
        // 50 are too far away to compete with that match.
        place(10, 10, 20, 40); // its middle and bottom lines lie far away
        auto moving = place(50, 10 + c.below, 20, 10);
        label->selectChild(moving, false);
        GuideLineTool tool;
        const auto lines = tool.SetGuideLineWithLabel(*label, dots());
        ASSERT_TRUE(lines);
        if (!c.line) {
            EXPECT_TRUE(lines->isEmpty());
            continue;
        }
        ASSERT_EQ(lines->size(), 1);
        const GuideLineInfo &l = lines->first();
        // Delta keeps the sign of the offset, so -1 mm gives about -3.94.
        EXPECT_NEAR(l.Delta, c.below * 100 / 25.4, 1e-4);
        // Horizontal, at the other element's top, from 15 dots left of it to
        // 15 dots beyond the moving selection's right edge.
        EXPECT_EQ(l.PointA.y(), l.PointB.y());
        EXPECT_FLOAT_EQ(float(l.PointA.y()), float(10 * dots()));
        // The moving selection spans x 50 to 70 mm. The line runs from 10 mm minus 15 dots to 70
        // mm plus 15 dots.
        EXPECT_FLOAT_EQ(float(l.PointA.x()), float(10 * dots()) - 15);
        EXPECT_FLOAT_EQ(float(l.PointB.x()), float(70 * dots()) + 15);
    }
}

TEST_F(GuideLineTest, NothingSelectedGivesNoLinesAndTheEarlierCandidateWinsATie)
{
    place(10, 10, 20, 10);
    GuideLineTool tool;
    // With nothing selected there is no result at all, which differs from getting back an empty
    // list.
    EXPECT_FALSE(tool.SetGuideLineWithLabel(*label, dots()));

    const auto h = [](double delta, double y) { return GuideLineInfo{delta, {0, y}, {9, y}}; };
    const auto v = [](double delta, double x) { return GuideLineInfo{delta, {x, 0}, {x, 9}}; };
    // The vertical deltas are -3, 3 and 4, and the horizontal ones are 2, -1 and 1. The smallest
    // magnitudes, 3 (x 2 or 4) and 1 (y 3 or 5), are each a tie between two candidates.
    const QList<GuideLineInfo> candidates = {h(2, 1), v(-3, 2), h(-1, 3), v(3, 4), h(1, 5), v(4, 6)};
    const QList<GuideLineInfo> chosen = GuideLineTool::Fliter2(candidates);
    ASSERT_EQ(chosen.size(), 2);
    EXPECT_EQ(chosen[0].PointA.x(), 2); // vertical first; of -3 and 3 the earlier
    EXPECT_EQ(chosen[1].PointA.y(), 3); // of -1 and 1 the earlier
    EXPECT_EQ(GuideLineTool::Fliter2({h(1, 1)}).size(), 1);
    EXPECT_TRUE(GuideLineTool::Fliter2({}).isEmpty());
}

TEST_F(GuideLineTest, TopEdgeIsMeasuredBeforeAnEquallyCloseBottomEdge)
{
    float d = 6;
    // |11 - 10| = 1 beats the stored 6, so d becomes 1 and the call reports a change. After that,
    // |9 - 10| = 1 only ties, which keeps the first edge and returns false.
    EXPECT_TRUE(GuideLineTool::SetMinDeltaMove(11, 10, &d));
    EXPECT_FALSE(GuideLineTool::SetMinDeltaMove(9, 10, &d));
    EXPECT_EQ(d, 1);
}

TEST_F(GuideLineTest, SnappingTakesTheLineOnlyStrictlyInsideThePrintableArea)
{
    struct Case {
        const char *name;
        double guideY;
        double top;
        double expectedY;
    };
    // The moving element is 10 mm tall, so a top of 20.9 puts its centre at 25.9 and its bottom at
    // 30.9. In the first three cases the matching edge lies 0.9 mm from the guide, and the top
    // snaps to 20. At 21.4 the gap is 1.4 mm, too far. In the last two cases the gap is 0.5 mm,
    // but per their names the line lies on or past the printable edge, so nothing moves.
    const QList<Case> cases = {
        {"top onto the line", 20, 20.9, 20},
        {"centre onto the line", 25, 20.9, 20},
        {"bottom onto the line", 30, 20.9, 20},
        {"too far", 20, 21.4, 21.4},
        {"exactly at the printable edge", 1, 1.5, 1.5},
        {"past the printable bottom", 99, 89.5, 89.5},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        label->setChildren({});
        label->setSelectedChildren({});
        auto moving = place(30, c.top, 10, 10);
        label->selectChild(moving, false);
        // A guide coordinate of 0 means there is no line, which keeps x at 30 in every case.
        MenuHelper::shared().setGuideLineX(0);
        MenuHelper::shared().setGuideLineY(c.guideY);
        // The threshold is stored in millimetres: five dots divided by dots per millimetre. 0.9 mm
        // lies inside it and 1.4 mm outside.
        MenuHelper::shared().setMinDelta(5 / dots());
        double x = 30, y = c.top;
        label->updateGuideLineWith(*moving, &x, &y, false);
        EXPECT_DOUBLE_EQ(y, c.expectedY);
        EXPECT_DOUBLE_EQ(x, 30);
        // The element itself is moved too, not only the out parameters.
        EXPECT_DOUBLE_EQ(moving->tranRect()->y(), c.expectedY);
    }
    // With no guide line at all nothing moves.
    MenuHelper::shared().setGuideLineY(0);
    auto e = place(5, 5, 1, 1);
    double x = 7, y = 7;
    label->updateGuideLineWith(*e, &x, &y, false);
    // The proposed 7, 7 is not applied to the element either, and its rect stays where place put
    // it.
    EXPECT_EQ(e->tranRect()->bounds(), QRectF(5, 5, 1, 1));
}

TEST_F(GuideLineTest, BoundsInDotsPassThroughSinglePrecision)
{
    auto a = place(10.1, 3, 5, 5);
    auto b = place(2, 7, 1, 10);
    GuideLineTool tool;
    tool.setDpiScale(float(dots()));
    // False asks for millimetres. Left is min(10.1, 2) = 2, top is min(3, 7) = 3, right is
    // max(15.1, 3) = 15.1 and bottom is max(8, 17) = 17.
    const KoviRect mm = tool.GetSelectedFrameBounds({a, b}, false);
    EXPECT_EQ(mm.Left, 2.0f);
    EXPECT_EQ(mm.Top, 3.0f);
    EXPECT_EQ(mm.Right(), 15.1f);
    EXPECT_EQ(mm.Bottom(), 17.0f);
    // True scales the result to dots, computed in double and then rounded to float. getMinLeft
    // with false stays in millimetres as a float.
    EXPECT_EQ(tool.getMaxRight({a, b}, true), float(15.1 * dots()));
    EXPECT_EQ(tool.getMinLeft({a}, false), 10.1f);
}
