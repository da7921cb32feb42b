/*
 * Tests hit testing on label elements: whether a point selects an element, which resize or rotate
 * handle it lands on, how far a drag may shrink a table, and which table grid line lies under a
 * point. The fixture creates an 80 × 60 label, makes it the edit label and sets a drag button
 * width of 3. TearDown undoes both, since they are shared settings. Each element is adopted
 * through placed, which leaves it created and selected, because the handle checks below need both.
 */
#include "label/WdLabel.h"
#include "elements/WdBarcode.h"
#include "elements/WdImage.h"
#include "elements/WdRectangle.h"
#include "elements/WdTable.h"
#include "elements/WdText.h"
#include "context/MenuHelper.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

namespace {

class HitTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestEnv::freshHome();
        label = WdLabel::initWithName(QStringLiteral("N"), QStringLiteral("S"), 80, 60, 0, 0, false);
        MenuHelper::shared().setEditLabel(label.get());
        // Handle sizes in these tests depend on this width; it is reset to 0 in TearDown so no
        // later test inherits 3.
        WdRect::setDragButtonWidth(3);
    }
    void TearDown() override
    {
        WdRect::setDragButtonWidth(0);
        MenuHelper::shared().setEditLabel(nullptr);
    }

    // An element adopted by the label, created and selected, at the box given.
    template <class T>
    std::shared_ptr<T> placed(std::shared_ptr<T> element, double x, double y, double w, double h)
    {
        // A fresh group ID per element, which GroupedElementsUseTheGroupBox joins into a label
        // group.
        element->setGroupID(WdRectObject::makeGroupID());
        const WdRectPtr r = WdRect::rectWithX(x, y, w, h);
        element->setRect(r);
        element->setTranRect(r);
        label->addChild(element, true);
        // Flags are set after adoption; an element that is not created never hits, and one that is
        // not selected reports no handle.
        element->setIsCreated(true);
        element->setIsSelected(true);
        return element;
    }

    std::unique_ptr<WdLabel> label;
};

} // namespace

// The box spans x 10 to 30 and y 10 to 20; points up to 1 mm outside hit, so 9 and 31 hit while
// 8.99 and 31.01 miss.
TEST_F(HitTest, ElementIsHitWithinOneMillimetreOfItsBox)
{
    const auto shape = placed(std::make_shared<WdRectangle>(), 10, 10, 20, 10);
    struct Case {
        QPointF point;
        bool hit;
    } cases[] = {
        {{9, 15}, true},      {{8.99, 15}, false}, {{31, 20}, true}, {{31.01, 20}, false},
        {{20, 9}, true},      {{20, 21.01}, false}, {{20, 15}, true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(shape->selectedByPoint(c.point), c.hit) << c.point.x() << "," << c.point.y();

    // Turned elements are tested in their own frame.
    shape->setTranRotate(90);
    EXPECT_TRUE(shape->selectedByPoint(QPointF(20, 5.5)));
    EXPECT_FALSE(shape->selectedByPoint(QPointF(9, 15)));

    shape->setIsCreated(false);
    EXPECT_FALSE(shape->selectedByPoint(QPointF(20, 15)));
}

TEST_F(HitTest, HandlesAreTriedInAFixedOrder)
{
    // A 2 mm square: the right handle and the bottom-right one overlap at the
    // corner; the right handle is tried first.
    const auto shape = placed(std::make_shared<WdRectangle>(), 10, 10, 2, 2);
    int code = -1;
    EXPECT_TRUE(shape->extendedByPoint(QPointF(12, 12), &code));
    EXPECT_EQ(code, WdRectObject::HandleRight);
    EXPECT_TRUE(shape->extendedByPoint(QPointF(10, 10), &code));
    EXPECT_EQ(code, WdRectObject::HandleLeft);

    // On a 20 mm square the eight handles lie far enough apart that each test point reaches only
    // one of them.
    const auto big = placed(std::make_shared<WdRectangle>(), 30, 30, 20, 20);
    struct Case {
        QPointF point;
        int code;
    } cases[] = {
        {{30, 40}, WdRectObject::HandleLeft},      {{50, 40}, WdRectObject::HandleRight},
        {{40, 30}, WdRectObject::HandleTop},       {{40, 50}, WdRectObject::HandleBottom},
        {{30, 30}, WdRectObject::HandleTopLeft},   {{30, 50}, WdRectObject::HandleBottomLeft},
        {{50, 30}, WdRectObject::HandleTopRight},  {{50, 50}, WdRectObject::HandleBottomRight},
    };
    for (const Case &c : cases) {
        code = -1;
        EXPECT_TRUE(big->extendedByPoint(c.point, &code));
        EXPECT_EQ(code, c.code) << c.point.x() << "," << c.point.y();
    }
    // Nothing under the point: no answer, the code left alone.
    code = 42;
    EXPECT_FALSE(big->extendedByPoint(QPointF(40, 40), &code));
    EXPECT_EQ(code, 42);
    // An element that is not selected reports no handle, even on its left handle.
    big->setIsSelected(false);
    EXPECT_FALSE(big->extendedByPoint(QPointF(30, 40), &code));
}

TEST_F(HitTest, RotateHandleOnlyForBarcodesAndPictures)
{
    const auto shape = placed(std::make_shared<WdRectangle>(), 10, 10, 20, 10);
    const auto text = placed(std::make_shared<WdText>(), 10, 30, 20, 10);
    const auto code39 = placed(std::make_shared<WdBarcode>(), 40, 10, 20, 10);
    const auto picture = placed(std::make_shared<WdImage>(), 40, 30, 20, 10);
    // Only the code is checked; extendedByPoint's result is ignored. The point is the centre of
    // the rotate button of an unturned box.
    for (const auto &element : {std::static_pointer_cast<WdRectObject>(shape), std::static_pointer_cast<WdRectObject>(text),
                                std::static_pointer_cast<WdRectObject>(code39),
                                std::static_pointer_cast<WdRectObject>(picture)}) {
        const WdRectPtr handle = element->rect()->trueRotateButtonRectByRotate(0);
        int code = -1;
        element->extendedByPoint(handle->centerPoint(), &code);
        // The rotate handle is expected exactly when the element's class type has the Barcode or
        // Image bit.
        const bool rotatable = (element->classType() & (ClassType::Barcode | ClassType::Image)) != 0;
        EXPECT_EQ(code == WdRectObject::HandleRotate, rotatable) << element->metaObject()->className();
    }
}

TEST_F(HitTest, HandlePickingBringsTheModelRectangleBack)
{
    const auto shape = placed(std::make_shared<WdRectangle>(), 10, 10, 20, 10);
    const WdRectPtr dragged = WdRect::rectWithX(15, 10, 20, 10);
    shape->setTranRect(dragged);
    int code = -1;
    // The point hits nothing, yet the model rectangle becomes the very object set as the transient
    // one; the check compares pointers, not values.
    shape->extendedByPoint(QPointF(0, 0), &code);
    EXPECT_EQ(shape->rect().get(), dragged.get());
}

TEST_F(HitTest, GroupedElementsUseTheGroupBox)
{
    const auto a = placed(std::make_shared<WdRectangle>(), 10, 10, 10, 10);
    const auto b = placed(std::make_shared<WdRectangle>(), 30, 30, 10, 10);
    // Joins the two elements' IDs into one label group, so a is tested against the group box
    // rather than its own.
    label->setGroup(*a->groupID() + u',' + *b->groupID());
    a->setTranRotate(45);
    a->setTranGroupRect(WdRect::rectWithX(10, 10, 30, 30));
    int code = -1;
    // (40, 40) lies 20 mm outside a's own box but is the bottom-right corner of the 10-to-40 group
    // box. It still gives that handle with a turned by 45 degrees, so a's own rotation is not
    // applied to the group box.
    EXPECT_TRUE(a->extendedByPoint(QPointF(40, 40), &code));
    EXPECT_EQ(code, WdRectObject::HandleBottomRight);
}

TEST_F(HitTest, DragKeepsTheMinimumSize)
{
    auto table = std::make_shared<WdTable>();
    table->setRows(2);
    table->setCols(2);
    table->setLineWidth(1);
    // The box spans x 10 to 49 and y 10 to 43.
    placed(table, 10, 10, 39, 33); // at least 13 × 13 mm
    struct Case {
        int code;
        QPointF point;
        bool allowed;
    } cases[] = {
        {WdRectObject::HandleLeft, {35.9, 20}, true},
        {WdRectObject::HandleLeft, {36, 20}, false},
        {WdRectObject::HandleRight, {23, 20}, true},
        {WdRectObject::HandleRight, {22.9, 20}, false},
        {WdRectObject::HandleTop, {20, 29.9}, true},
        {WdRectObject::HandleBottom, {20, 22.9}, false},
        {WdRectObject::HandleTopLeft, {35, 29}, true},
        {WdRectObject::HandleTopLeft, {35, 31}, false},
        {WdRectObject::HandleBottomRight, {23, 23}, true},
        {WdRectObject::HandleDataColumn, {20, 20}, false},
        {WdRectObject::HandleRotate, {-100, -100}, true},
        {12, {20, 20}, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(table->enableDrag(c.point, c.code), c.allowed) << c.code;
}

TEST_F(HitTest, DataCellButtonReactsOnAnEnlargedArea)
{
    auto table = std::make_shared<WdTable>();
    auto cell = std::make_shared<WdText>();
    cell->setContentType(WdContentObject::Data);
    const WdRectPtr r = WdRect::rectWithX(10, 10, 20, 10);
    cell->setRect(r);
    cell->setTranRect(WdRect::rectWithX(50, 50, 20, 10)); // left alone for cells
    table->addCell(cell, 1, 1);
    const WdRectPtr button = r->trueRotateExcelButtonRectByRotate(0);
    int code = -1;
    // The point is 3.5 button widths right of and 3 heights below the button's origin, and it
    // still gives the data-column handle.
    EXPECT_TRUE(cell->extendedByPoint(QPointF(button->x() + 3.5 * button->width(), button->y() + 3 * button->height()),
                                      &code));
    EXPECT_EQ(code, WdRectObject::HandleDataColumn);
    // A cell keeps its model rectangle object; the transient rectangle set above is not adopted.
    EXPECT_EQ(cell->rect().get(), r.get());
}

TEST_F(HitTest, TableGridLines)
{
    auto table = std::make_shared<WdTable>();
    table->setRows(3);
    table->setCols(2);
    table->setLineWidth(1);
    table->setRowHeight(u"10,20,30"_qs);
    table->setColWidth(u"18,18"_qs);
    // Rows of 10, 20 and 30 mm with 1 mm lines; the columns are 18 mm wide.
    placed(table, 0, 0, 39, 64);
    WdTableLine line;
    // The band of the line between rows 2 and 3 starts at 10 + 20 + 1 mm.
    EXPECT_TRUE(table->extendedTableLineByPoint(QPointF(5, 32), &line));
    EXPECT_EQ(line.row, 2);
    EXPECT_EQ(line.type, 2);
    // On a row line and a column line at once: the column line is reported last.
    EXPECT_TRUE(table->extendedTableLineByPoint(QPointF(19, 11), &line));
    EXPECT_EQ(line.row, 1);
    EXPECT_EQ(line.col, 1);
    EXPECT_EQ(line.type, 3);
    // Inside a cell: no line, the numbers kept.
    EXPECT_FALSE(table->extendedTableLineByPoint(QPointF(5, 50), &line));
    EXPECT_EQ(line.type, 0);
    EXPECT_EQ(line.row, 1);

    table->setRows(1);
    // With one row, (5, 11) no longer lies on a line.
    EXPECT_FALSE(table->extendedTableLineByPoint(QPointF(5, 11), &line));
    const auto shape = placed(std::make_shared<WdRectangle>(), 0, 0, 39, 64);
    line.type = 2;
    // A rectangle never reports a table line, and it still resets type to 0.
    EXPECT_FALSE(shape->extendedTableLineByPoint(QPointF(5, 11), &line));
    EXPECT_EQ(line.type, 0);
}
