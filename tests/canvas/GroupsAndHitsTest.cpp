/*
 * Exercises the label's grouping, hit testing, touch handling, automatic length, table row
 * dragging and cursor choice, all in label millimetres. The fixture attaches an Editor whose
 * dynamic properties give edit mode 2, single selection and a zoom of 1.0. TearDown removes it and
 * the connected printer. shape sets both the rectangle and its transformed copy, and select
 * replaces the selection in the given order. id reads an element's group id, with a missing id as
 * empty text.
 */
#include "CanvasFixture.h"

#include "document/settings/SLBarcode.h"
#include "document/settings/SLLine.h"
#include "document/settings/SLRectangle.h"
#include "document/settings/SLTable.h"
#include "elements/WdBarcode.h"
#include "elements/WdBorderObject.h"
#include "elements/WdTable.h"
#include "elements/WdText.h"
#include "printer/Product.h"

#include <QWidget>

namespace {

// Stands for the canvas editor: the document page's edit mode.
class Editor : public QObject {
public:
    Editor()
    {
        setProperty("editMode", 2);
        setProperty("isMultiple", false);
        setProperty("scaleTimes", 1.0);
    }
};

class GroupsAndHitsTest : public CanvasFixture {
protected:
    void SetUp() override
    {
        CanvasFixture::SetUp();
        label->setLabelEditor(&editor);
    }
    void TearDown() override
    {
        label->setLabelEditor(nullptr);
        MenuHelper::shared().setConnectDevice(nullptr);
        CanvasFixture::TearDown();
    }

    std::shared_ptr<WdRectObject> shape(double x, double y, double w, double h)
    {
        SLRectangle settings;
        auto e = label->createChild(0x1000, &settings);
        e->setRect(WdRect::rectWithX(x, y, w, h));
        e->setTranRect(WdRect::rectWithX(x, y, w, h));
        return e;
    }
    void select(const QList<std::shared_ptr<WdRectObject>> &list)
    {
        label->deselectAllChildren();
        for (const auto &e : list)
            label->selectChild(e, false);
    }
    QString id(const std::shared_ptr<WdRectObject> &e) const { return e->groupID().value_or(QString()); }

    Editor editor;
};

} // namespace

TEST_F(GroupsAndHitsTest, GroupTextGrowsByOneEntryAndUngroupRemovesTheOutermostFirst)
{
    auto a = shape(10, 10, 5, 5), b = shape(20, 10, 5, 5), c = shape(30, 10, 5, 5);
    history().removeAllActions();
    // A new label has no group text at all.
    EXPECT_FALSE(label->group());

    select({a, b});
    label->groupSelectedChildren();
    endEvent();
    // Each group adds one entry of comma-separated ids closed by a semicolon; its box spans x 10
    // to 25 for squares at x 10 and 20.
    const QString ab = id(a) + "," + id(b) + ";";
    EXPECT_EQ(label->group(), ab);
    EXPECT_EQ(a->groupRect()->bounds(), QRectF(10, 10, 15, 5));

    select({a, b, c});
    label->groupSelectedChildren();
    endEvent();
    const QString abc = id(a) + "," + id(b) + "," + id(c) + ";";
    // Grouping a, b and c appends a second entry after the first instead of replacing it.
    EXPECT_EQ(label->group(), ab + abc);

    struct Step {
        QString after;
    };
    // Ungrouping through a removes the last-added entry first; the second pass leaves an empty but
    // present group text.
    for (const Step &s : {Step{ab}, Step{QString("")}}) {
        select({a});
        label->cancelGroupSelectedChildren();
        endEvent();
        EXPECT_EQ(label->group(), s.after);
    }
    EXPECT_TRUE(label->group().has_value());
    // Two groupings and two ungroupings make four steps; undoing the last ungroup restores the
    // first entry.
    EXPECT_EQ(history().undoStepCount(), 4);
    history().undo();
    EXPECT_EQ(label->group(), ab);
}

TEST_F(GroupsAndHitsTest, MakeGroupRebuildsInnerGroupsLastAndSurvivesMissingIds)
{
    struct Case {
        const char *name;
        QString text; // A, B, C, D stand for the elements' ids; Z for a missing one
        QRectF boxA, boxC, boxD;
    };
    // In "nested", a and b keep the inner box 10 to 25 although the outer group reaches 35, and d,
    // in no group, gets none. In "missing id" the unknown id is skipped: A, B, C span 10 to 35,
    // and C ends with the later C,D box 30 to 45.
    const QList<Case> cases = {
        {"nested", "A,B;A,B,C;", QRectF(10, 10, 15, 5), QRectF(10, 10, 25, 5), QRectF()},
        {"missing id", "A,Z,B,C;C,D;", QRectF(10, 10, 25, 5), QRectF(30, 10, 15, 5), QRectF(30, 10, 15, 5)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        label->setChildren({});
        auto a = shape(10, 10, 5, 5), b = shape(20, 10, 5, 5), cc = shape(30, 10, 5, 5), d = shape(40, 10, 5, 5);
        QString text = c.text;
        // Letters become real ids; 1999999999 matches no element.
        text.replace("A", id(a)).replace("B", id(b)).replace("C", id(cc)).replace("D", id(d)).replace("Z", "1999999999");
        // As read from a file: the text is there, the boxes are not.
        label->setGroup(text);
        for (const auto &e : {a, b, cc, d}) {
            e->setGroupRect(nullptr);
            e->setTranGroupRect(nullptr);
        }
        // makeGroup must rebuild every box from the group text alone.
        label->makeGroup();
        const auto box = [](const std::shared_ptr<WdRectObject> &e) {
            return e->groupRect() ? e->groupRect()->bounds() : QRectF();
        };
        EXPECT_EQ(box(a), c.boxA);
        EXPECT_EQ(box(b), c.boxA);
        EXPECT_EQ(box(cc), c.boxC);
        EXPECT_EQ(box(d), c.boxD);
    }
}

TEST_F(GroupsAndHitsTest, PressSelectsTheElementTheUserMeans)
{
    auto lower = shape(10, 10, 20, 10);
    auto upper = shape(20, 15, 20, 10);
    auto turned = shape(60, 60, 20, 4);
    // Turning 90° about the centre (70, 62) swaps width and height, which gives the ranges in the
    // comment.
    turned->setTranRotate(90); // upright now: x 68 … 72, y 52 … 72
    label->deselectAllChildren();
    struct Case {
        const char *name;
        QPointF point;
        std::shared_ptr<WdRectObject> expected;
    };
    // A press within about 1 mm of an edge still hits. Where two overlap, the later element wins.
    // A turned element is hit by its turned outline, not its unturned rectangle.
    const QList<Case> cases = {
        {"0.9 mm left of an edge", {9.1, 12}, lower},
        {"1.1 mm left of an edge", {8.9, 12}, nullptr},
        {"overlap: the later one", {25, 17}, upper},
        {"turned: inside the outline", {70, 53}, turned},
        {"turned: inside the unturned rectangle only", {62, 61}, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        label->deselectAllChildren();
        // selectedChild only reports the hit; handleTouchDownWithPoint must then select exactly
        // that element or clear the selection.
        EXPECT_EQ(label->selectedChild(c.point), c.expected);
        label->handleTouchDownWithPoint(c.point);
        if (c.expected)
            EXPECT_EQ(label->selectedChildren(), (QList<std::shared_ptr<WdRectObject>>{c.expected}));
        else
            EXPECT_TRUE(label->selectedChildren().isEmpty());
    }
}

TEST_F(GroupsAndHitsTest, FirstPressOnACellSelectsTheTableTheSecondTheCell)
{
    SLTable settings;
    auto table = label->createChild(0x8000, &settings);
    table->setRect(WdRect::rectWithX(10, 10, 40, 20));
    table->setTranRect(WdRect::rectWithX(10, 10, 40, 20));
    auto *grid = qobject_cast<WdTable *>(table.get());
    label->deselectAllChildren();
    const QPointF inCell(15, 15);
    // The first press on a cell selects the whole table; a second press at the same point selects
    // the cell under it.
    label->handleTouchDownWithPoint(inCell);
    EXPECT_EQ(label->selectedChildren(), (QList<std::shared_ptr<WdRectObject>>{table}));
    label->handleTouchDownWithPoint(inCell);
    ASSERT_EQ(label->selectedChildren().size(), 1);
    EXPECT_EQ(label->selectedChildren().first(), grid->cellWithPoint(inCell));
    // Empty space clears the selection and forgets the table.
    label->handleTouchDownWithPoint({90, 90});
    EXPECT_TRUE(label->selectedChildren().isEmpty());
    label->handleTouchDownWithPoint(inCell);
    EXPECT_EQ(label->selectedChildren(), (QList<std::shared_ptr<WdRectObject>>{table}));
}

TEST_F(GroupsAndHitsTest, SecondReleaseOnAGroupedElementSinglesItOut)
{
    auto a = shape(10, 10, 5, 5), b = shape(20, 10, 5, 5);
    select({a, b});
    label->groupSelectedChildren();
    label->deselectAllChildren();
    // Pressing on one member selects the whole group.
    label->handleTouchDownWithPoint({12, 12});
    EXPECT_EQ(label->selectedChildren().size(), 2);
    posted.clear();
    // The first release keeps the group and posts nothing. A second press and release single out
    // a, posting one selection notice that names a.
    label->handleClickOnceUpWithPoint({12, 12});
    EXPECT_EQ(label->selectedChildren().size(), 2);
    EXPECT_TRUE(posted.isEmpty());
    label->handleTouchDownWithPoint({12, 12});
    label->handleClickOnceUpWithPoint({12, 12});
    EXPECT_EQ(label->selectedChildren(), (QList<std::shared_ptr<WdRectObject>>{a}));
    EXPECT_EQ(posted, QStringList{"DidRevicedSelectChildNotification"});
    EXPECT_EQ(postedObjects.last(), a.get());
    EXPECT_TRUE(a->isGroupSingleSelected());
}

TEST_F(GroupsAndHitsTest, AutoLengthFollowsTheContentBetweenTenAnd999)
{
    label->setIsAutoHeight(true);
    struct Case {
        const char *name;
        bool horizontal;
        QRectF content; // empty: no element
        double length;
    };
    // Length is the content's far edge along the feed: 3 + 39.5 = 42.5. With no element it is the
    // minimum 10; 1200 is held at 999; 8 is raised to 10. Printed turned, it follows the width: 5
    // + 30.5 = 35.5.
    const QList<Case> cases = {
        {"content to 42.5", false, QRectF(5, 3, 20, 39.5), 42.5},
        {"no content", false, QRectF(), 10},
        {"content to 1200", false, QRectF(5, 3, 20, 1197), 999},
        {"content to 8", false, QRectF(5, 3, 20, 5), 10},
        {"printed turned", true, QRectF(5, 3, 30.5, 20), 35.5},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        label->setChildren({});
        label->setIsPrintHorizontal(c.horizontal);
        if (!c.content.isEmpty())
            shape(c.content.x(), c.content.y(), c.content.width(), c.content.height());
        int did = 0, will = 0;
        label->didChangedLabelWHHandler([&did] { ++did; });
        label->willChangedLabelWHHandler([&will] { ++will; });
        // autoChangeLabel(false) sets the length; across both calls the will and did handlers must
        // fire once each.
        label->autoChangeLabel(false);
        EXPECT_DOUBLE_EQ(label->tranLabelHeight(), c.length);
        label->autoChangeLabel(true);
        EXPECT_EQ(will, 1);
        EXPECT_EQ(did, 1);
    }
    // With automatic height off, autoChangeLabel leaves a set length of 50 alone.
    label->setIsAutoHeight(false);
    label->setIsPrintHorizontal(false);
    label->setTranLabelHeight(50);
    label->autoChangeLabel(true);
    EXPECT_EQ(label->tranLabelHeight(), 50);
}

TEST_F(GroupsAndHitsTest, RowLineDragKeepsBothRowsAtTheMinimum)
{
    SLTable settings;
    auto table = label->createChild(0x8000, &settings);
    auto *grid = qobject_cast<WdTable *>(table.get());
    struct Case {
        const char *name;
        QString heights;
        int line;
        float dragged;
        const char *printerCode;
        QString expected;
    };
    const QList<Case> cases = {
        {"line 1 to 8", "10,10,10", 1, 8, nullptr, "8.000,12.000,10"},
        {"line 1 to 4", "10,10,10", 1, 4, nullptr, "5.000000,15.000000,10"},
        {"line 2 to 7.25", "10,10,10", 2, 7.25f, nullptr, "10,7.250,12.750"},
        {"instruction type 2, to 0.5", "10,10,10", 1, 0.5f, "2", "1.000000,19.000,10"},
        {"rows too small for two minimums", "3,3,10", 1, 2, nullptr, "unchanged"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        if (c.printerCode) {
            auto printer = std::make_shared<Product>();
            printer->setInstructionType(QString::fromLatin1(c.printerCode));
            MenuHelper::shared().setConnectDevice(printer);
        } else {
            MenuHelper::shared().setConnectDevice(nullptr);
        }
        grid->setRowHeight(c.heights);
        // A marker value shows whether editTableRowHeight wrote the transformed heights at all.
        grid->setTranRowHeight(QStringLiteral("unchanged"));
        // Chooses the row line to drag; the first value is the line number.
        label->setExtendedTableLine(WdTableLine{c.line, 0, 2});
        label->editTableRowHeight(c.dragged);
        EXPECT_EQ(grid->tranRowHeight(), c.expected);
    }
}

TEST_F(GroupsAndHitsTest, CursorShowsTheHandleOrGridLineUnderThePointer)
{
    // A drag button width of 2 gives the handles a size to hit; it is reset at the end and again
    // in TearDown.
    WdRect::setDragButtonWidth(2);
    SLBarcode barcodeSettings;
    auto barcode = label->createChild(0x40, &barcodeSettings);
    barcode->setRect(WdRect::rectWithX(20, 30, 40, 12));
    barcode->setTranRect(WdRect::rectWithX(20, 30, 40, 12));
    const QPointF rotateHandle = barcode->tranRect()->rotateButtonRect()->centerPoint();
    EXPECT_EQ(label->handleResizeWithPoint(rotateHandle), Qt::OpenHandCursor);
    // The barcode spans x 20 to 60 and y 30 to 42, so (60, 42) is its bottom-right corner and (20,
    // 42) its bottom-left.
    EXPECT_EQ(label->handleResizeWithPoint({60, 42}), Qt::SizeFDiagCursor);
    EXPECT_EQ(label->handleResizeWithPoint({20, 42}), Qt::SizeBDiagCursor);
    EXPECT_EQ(label->handleResizeWithPoint({90, 90}), Qt::ArrowCursor);

    SLTable tableSettings;
    auto table = label->createChild(0x8000, &tableSettings);
    table->setRect(WdRect::rectWithX(10, 60, 20, 20));
    table->setTranRect(WdRect::rectWithX(10, 60, 20, 20));
    auto *grid = qobject_cast<WdTable *>(table.get());
    grid->setRowHeight(QStringLiteral("10,10"));
    grid->setTranRowHeight(QStringLiteral("10,10"));
    EXPECT_EQ(label->handleResizeWithPoint({15, 70}), Qt::SizeVerCursor);
    EXPECT_EQ(label->extendedTableLine().type, 2);
    EXPECT_EQ(label->extendedTableLine().row, 1);
    WdRect::setDragButtonWidth(0);
}
