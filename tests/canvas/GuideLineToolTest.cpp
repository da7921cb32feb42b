/*
 * Checks that GuideLineTool::GetSelectedFrameBounds joins the frames of created, unlocked elements
 * into one single-precision KoviRect. It skips deleted and locked elements, elements with no
 * rectangle, and null entries, and gives an all-zero rectangle when none is left.
 */
#include "canvas/GuideLineTool.h"
#include "document/WdRectObject.h"

#include <gtest/gtest.h>

namespace {

// Builds an element around the given transient rectangle; the defaults (created, unlocked) make a
// plain call an element that counts toward the bounds.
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
    EXPECT_EQ(box.Left, 0.1f);
    EXPECT_EQ(box.Top, 0.2f);
    // The union runs from (0.1, 0.2) to (6, 8), since the second element ends at 5+1 and 5+3. The
    // width is 6 minus the float 0.1 widened to double, rounded back to float, so the check is
    // exact in single precision.
    EXPECT_EQ(box.Size.width(), double(float(6 - double(0.1f))));
    EXPECT_EQ(box.Size.height(), double(float(8 - double(0.2f))));

    // A list whose only element is locked gives the same empty size as the empty list.
    const QList<std::shared_ptr<WdRectObject>> locked = {element(WdRect::rectWithX(1, 1, 1, 1), true, true)};
    EXPECT_EQ(GuideLineTool::GetSelectedFrameBounds(locked).Size, QSizeF(0, 0));
}
