/*
 * Tests WdRect geometry. Drag handles are square rectangles placed on the corners, edge midpoints
 * and special anchors of a rectangle, and their size comes from a static handle width shared by
 * all rectangles. Rotated handles turn about the rectangle's centre but stay upright. The tests
 * also cover derived values that cannot be set, point rotation and float bounding boxes, and a
 * rotate handle whose size follows the edited label's view zoom. HandleSizeGuard sets the static
 * width to 0 when it leaves scope, so later tests start with empty handles.
 */
#include "label/WdLabel.h"
#include "document/WdRect.h"
#include "context/MenuHelper.h"

#include <gtest/gtest.h>

namespace {

// Sets the shared handle width for one scope and puts it back to 0 afterwards, since the width is
// static and would otherwise carry into other tests.
struct HandleSizeGuard {
    explicit HandleSizeGuard(double hw) { WdRect::setDragButtonWidth(hw); }
    ~HandleSizeGuard() { WdRect::setDragButtonWidth(0); }
};

void expectRect(const WdRectPtr &r, double x, double y, double w, double h)
{
    ASSERT_TRUE(r);
    EXPECT_NEAR(r->x(), x, 1e-12);
    EXPECT_NEAR(r->y(), y, 1e-12);
    EXPECT_NEAR(r->width(), w, 1e-12);
    EXPECT_NEAR(r->height(), h, 1e-12);
}

} // namespace

TEST(WdRect, HandlesSitOnTheirAnchorsAndAreEmptyBeforeACanvasSetsTheirSize)
{
    WdRect::setDragButtonWidth(0);
    // x 2, y 3, width 10, height 4: the right edge is at 12, the bottom at 7, the horizontal
    // middle at 7 and the vertical middle at 5.
    const WdRect r(2, 3, 10, 4);
    struct Case {
        const char *name;
        WdRectPtr handle;
        double x, y;
    };
    const Case cases[] = {
        {"left", r.leftButtonRect(), 2, 5},          {"leftTop", r.leftTopButtonRect(), 2, 3},
        {"leftBottom", r.leftBottomButtonRect(), 2, 7}, {"right", r.rightButtonRect(), 12, 5},
        {"rightTop", r.rightTopButtonRect(), 12, 3},  {"rightBottom", r.rightBottomButtonRect(), 12, 7},
        {"top", r.topButtonRect(), 7, 3},            {"bottom", r.bottomButtonRect(), 7, 7},
        {"excel", r.excelButtonRect(), 12, 7},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        expectRect(c.handle, c.x, c.y, 0, 0);
    }

    HandleSizeGuard guard(2);
    // A 2-wide handle is centred on its anchor: leftTop (2, 3) gives (1, 2) with size 2.
    expectRect(r.leftTopButtonRect(), 1, 2, 2, 2);
    // The excel handle sits inside the corner: it spans x 8 to 10, two widths left of 12, and is
    // centred on the bottom edge at y 7.
    expectRect(r.excelButtonRect(), 8, 6, 2, 2);
    expectRect(r.trueRotateExcelButtonRectByRotate(0), 8, 6, 2, 2);
    // Without an edited label the rotate handle is drawn at zoom 1: 9 x 12 mm.
    expectRect(r.rotateButtonRect(), 2.5, -10, 9, 12);
}

TEST(WdRect, RotatedHandlesMoveWithoutTilting)
{
    HandleSizeGuard guard(2);
    const WdRect r(0, 0, 10, 4);
    // The right handle's centre (10, 2) turns about (5, 2) to (5, 7).
    expectRect(r.trueRightButtonRectByRotate(90), 4, 6, 2, 2);
    const WdRectPtr full = r.trueRightButtonRectByRotate(360);
    // A full turn brings the centre back to (10, 2), so the handle is at (9, 1) again.
    expectRect(full, 9, 1, 2, 2);
    EXPECT_TRUE(r.trueRightButtonRectByRotate(0)->sameValues(*r.rightButtonRect()));
}

TEST(WdRect, DerivedValuesAreReadOnly)
{
    // Setters for values derived from x, y, width and height are ignored, so every value stays as
    // it was built.
    WdRect r(1, 2, 3, 4);
    r.setLeft(9);
    r.setRight(9);
    r.setTop(9);
    r.setBottom(9);
    r.setBounds(QRectF(5, 5, 5, 5));
    r.setCenterPoint(QPointF(7, 7));
    EXPECT_TRUE(r.sameValues(WdRect(1, 2, 3, 4)));
    // right = x + width = 1 + 3 and bottom = y + height = 2 + 4; the centre is (1 + 1.5, 2 + 2).
    EXPECT_EQ(r.right(), 4.0);
    EXPECT_EQ(r.bottom(), 6.0);
    EXPECT_EQ(r.centerPoint(), QPointF(2.5, 4));
}

TEST(WdRect, PointRotationAndSinglePrecisionBounds)
{
    const QPointF p = WdRect::RotatePoint(QPointF(10, 2), QPointF(5, 2), 90);
    EXPECT_NEAR(p.x(), 5, 1e-12);
    EXPECT_NEAR(p.y(), 7, 1e-12);

    // The points go through float, so the box's x is float 0.1 widened to double, and its width is
    // the difference of the two floats.
    const WdRectPtr box = WdRect::getTranRotateRectWithPointArray({QPointF(0.1, 0.2), QPointF(1.1, 0.7)});
    EXPECT_EQ(box->x(), 0.10000000149011612);
    EXPECT_EQ(box->y(), double(0.2f));
    EXPECT_EQ(box->width(), double(1.1f) - double(0.1f));
}

TEST(WdRect, RotateHandleKeepsItsScreenSizeAtEveryZoom)
{
    auto label = WdLabel::initWithName(QStringLiteral("N"), QStringLiteral("S"), 60, 40, 0, 0, false);
    QObject view;
    // The scale is pixels per millimetre: 100 / 25.4 pixels per mm at 100 DPI, doubled for zoom 2.
    view.setProperty("scale", 100 * 2.0 / 25.4); // zoom 2 at 100 DPI
    label->setLabelView(&view);
    MenuHelper::shared().setEditLabel(label.get());
    const WdRect r(0, 20, 10, 4);
    // At zoom 2 the 9 x 12 handle halves to 4.5 x 6, stays centred at x 5 and ends at the top edge
    // 20.
    expectRect(r.rotateButtonRect(), 5 - 2.25, 20 - 6, 4.5, 6);
    view.setProperty("scale", 0.0); // not laid out yet: zoom 1
    // A scale of 0 counts as zoom 1: 9 x 12, with x = 5 - 4.5 and y = 20 - 12.
    expectRect(r.rotateButtonRect(), 0.5, 8, 9, 12);
    MenuHelper::shared().setEditLabel(nullptr);
}
