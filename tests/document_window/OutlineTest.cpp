/*
 * Drives an SLOutlineView over a label that SetUp builds from three children: a rectangle a, a
 * text b and a QR code c, created in that order so that c is on top. The outline lists its rows
 * topmost first, which is the reverse of children_(). The tests check stacking, locking, drag and
 * drop, notices and re-read passes through the outline. SetUp closes the creation event and
 * empties the undo history, so each test counts only the steps it records itself. The tests call
 * endEvent() after each action to close it before counting steps or undoing.
 */
#include "util/DzLanguage.h"
#include "document_window/outline/SLOutlineView.h"

#include "canvas/CanvasCommands.h"

#include "context/MenuHelper.h"
#include "label/WdLabel.h"
#include "document/WdPDF.h"
#include "document/WdRectObject.h"
#include "document/settings/SLBarcode.h"
#include "document/settings/SLQRCode.h"
#include "document/settings/SLRectangle.h"
#include "document/settings/SLText.h"
#include "platform/NotificationCenter.h"
#include "platform/UndoManager.h"
#include "support/BackgroundWork.h"
#include "support/UiTest.h"

#include <QListView>
#include <QMimeData>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

class OutlineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        label = WdLabel::initWithName(QStringLiteral("O"), QStringLiteral("S"), 60, 40, 0, 0, false);
        MenuHelper::shared().setEditLabel(label.get());
        SLRectangle shape;
        SLText text;
        SLQRCode code;
        a = label->createChild(0x1000, &shape);
        b = label->createChild(0x20, &text);
        c = label->createChild(0x80, &code);
        label->deselectAllChildren();
        endEvent();
        history().removeAllActions();
        outline = std::make_unique<SLOutlineView>();
        outline->resize(234, 400);
        outline->setLabel(label.get());
        outline->show();
    }
    void TearDown() override
    {
        outline.reset();
        MenuHelper::shared().setEditLabel(nullptr);
    }
    void endEvent() { label->undoManagerMain()->endEvent(); }
    UndoManager &history() { return *label->undoManagerMain(); }
    QStringList titles() const
    {
        QStringList t;
        for (int r = 0; r < outline->model()->rowCount(); ++r)
            t << outline->model()->index(r).data(LayerOutlineModel::TitleRole).toString();
        return t;
    }
    QList<WdRectObject *> rows() const
    {
        QList<WdRectObject *> r;
        for (const auto &e : outline->entries())
            r << e.get();
        return r;
    }
    // Replaces the selection with exactly the given elements, in the given order.
    void select(const QList<std::shared_ptr<WdRectObject>> &elements)
    {
        label->deselectAllChildren();
        for (const auto &e : elements)
            label->selectChild(e, false);
    }

    std::unique_ptr<WdLabel> label;
    std::shared_ptr<WdRectObject> a, b, c;
    std::unique_ptr<SLOutlineView> outline;
};

} // namespace

TEST_F(OutlineTest, RowsShowTheTopmostFirstWithoutHiddenPdfPages)
{
    EXPECT_EQ(rows(), (QList<WdRectObject *>{c.get(), b.get(), a.get()}));
    EXPECT_EQ(titles(), (QStringList{DzLanguage::stringForKey("二维码"), DzLanguage::stringForKey("文本"),
                                     DzLanguage::stringForKey("形状")}));
    auto pdf = std::make_shared<WdPDF>();
    pdf->setIsHidden(true);
    label->addChild(pdf, false);
    pdf->setIsCreated(true);
    outline->reload();
    // reload() re-reads the rows later, so the check waits for a pass; the hidden PDF gets no row
    // even though it is marked created.
    ASSERT_TRUE(UiTest::waitFor([&] { return outline->reloadPasses() > 0; }));
    EXPECT_EQ(rows(), (QList<WdRectObject *>{c.get(), b.get(), a.get()}));
}

TEST_F(OutlineTest, StackingCommandsMoveTheSelectionAndUndoInOneStep)
{
    struct Case {
        int code;
        QList<WdRectObject *> expected;
    };
    select({b});
    // Rows start as c, b, a with b selected. Code 1 lifts b from the middle to the top, and does
    // nothing once b is already there. Code 2 lowers it by one, code 3 sends it to the bottom, and
    // code 0 brings it from the bottom straight to the top.
    for (const Case &k : QList<Case>{{1, {b.get(), c.get(), a.get()}},
                                     {1, {b.get(), c.get(), a.get()}},
                                     {2, {c.get(), b.get(), a.get()}},
                                     {3, {c.get(), a.get(), b.get()}},
                                     {0, {b.get(), c.get(), a.get()}}}) {
        SCOPED_TRACE(k.code);
        outline->sortLayerWithIndex(k.code);
        endEvent();
        EXPECT_EQ(rows(), k.expected);
        // children_() runs from bottom to top, so its last entry is the first row.
        EXPECT_EQ(label->children_().last().get(), k.expected.first());
    }
    // The undo reverts only the last command, code 0, which leaves the rows as c, a, b; setLabel
    // then rebuilds the rows from the label.
    history().undo();
    outline->setLabel(label.get());
    EXPECT_EQ(rows(), (QList<WdRectObject *>{c.get(), a.get(), b.get()}));

    // Two separated elements go to the back together, in their order.
    outline->setLabel(label.get());
    select({a, c});
    // Starting from rows c, a, b, code 3 leaves b on top, with c still above a beneath it.
    outline->sortLayerWithIndex(3);
    endEvent();
    EXPECT_EQ(rows(), (QList<WdRectObject *>{b.get(), c.get(), a.get()}));

    // Every element selected: nothing moves and nothing is recorded.
    select({a, b, c});
    const int steps = history().undoStepCount();
    outline->sortLayerWithIndex(0);
    endEvent();
    EXPECT_EQ(history().undoStepCount(), steps);
}

TEST_F(OutlineTest, LocksOfRowsAndTheWholeLabel)
{
    // Row 0 is c, and locking one element does not lock the label. The label reports locked only
    // once rows 1 and 2 (b and a) are locked as well, and unlocking b clears it again.
    outline->toggleLock(0);
    endEvent();
    EXPECT_TRUE(c->isLocked());
    EXPECT_FALSE(label->isLocked());
    EXPECT_TRUE(outline->model()->index(0).data(LayerOutlineModel::LockedRole).toBool());
    outline->toggleLock(1);
    outline->toggleLock(2);
    endEvent();
    EXPECT_TRUE(label->isLocked());
    EXPECT_EQ(outline->lockAllImage(), QStringLiteral("概要-锁定-全部"));
    outline->toggleLock(1);
    endEvent();
    EXPECT_FALSE(label->isLocked());
    EXPECT_EQ(outline->lockAllImage(), QStringLiteral("概要-解锁"));

    QTest::mouseClick(outline->lockAllButton(), Qt::LeftButton);
    endEvent();
    EXPECT_TRUE(a->isLocked() && b->isLocked() && c->isLocked());
    EXPECT_TRUE(label->isLocked());
    // The undo reverts only the lock-all step, returning to the state where b alone was unlocked.
    history().undo();
    EXPECT_FALSE(b->isLocked());
    EXPECT_TRUE(a->isLocked());

    auto empty = WdLabel::initWithName(QStringLiteral("E"), QStringLiteral("S"), 60, 40, 0, 0, false);
    outline->setLabel(empty.get());
    outline->clickLockBtn();
    EXPECT_FALSE(empty->isLocked());
    // empty is destroyed when the test body ends, before TearDown destroys the outline, so the
    // outline is pointed away from it first.
    outline->setLabel(nullptr);
}

TEST_F(OutlineTest, DraggedRowsMoveAndADropInPlaceRecordsNothing)
{
    // Builds the row mime data from the source row and drops it at a target row, the way a drag
    // would.
    const auto drop = [&](int from, int row) {
        QMimeData data;
        data.setData(QString::fromLatin1(LayerOutlineModel::kRowsMimeType), QByteArray::number(from));
        outline->model()->dropMimeData(&data, Qt::MoveAction, row, 0, {});
        endEvent();
    };
    drop(1, 1);
    EXPECT_EQ(history().undoStepCount(), 0);
    // Row 0 (c), dropped at row 3 (past the last row), becomes the bottom row and the first child.
    drop(0, 3);
    EXPECT_EQ(rows(), (QList<WdRectObject *>{b.get(), a.get(), c.get()}));
    EXPECT_EQ(label->children_().first().get(), c.get());
    EXPECT_EQ(history().undoStepCount(), 1);

    // A click on a row selects its element on the canvas.
    const QRect second = outline->tableView()->visualRect(outline->model()->index(1));
    QTest::mouseClick(outline->tableView()->viewport(), Qt::LeftButton, {}, second.center());
    EXPECT_EQ(label->selectedChildren(), (QList<std::shared_ptr<WdRectObject>>{a}));
}

TEST_F(OutlineTest, BorderNoticeAndRefreshReachTheCurrentDocumentOnly)
{
    auto other = WdLabel::initWithName(QStringLiteral("P"), QStringLiteral("S"), 60, 40, 0, 0, false);
    SLRectangle shape;
    auto x = other->createChild(0x1000, &shape);
    auto y = other->createChild(0x1000, &shape);
    SLOutlineView otherOutline;
    otherOutline.setLabel(other.get());
    select({c});
    other->deselectAllChildren();
    other->selectChild(y, false);
    // label is the edit label from SetUp. The notice leaves its selected c as the bottom row,
    // while y, selected in the other label, stays on top of its own outline.
    NotificationCenter::shared().post(QStringLiteral("SLAddBorderObjNotic"));
    EXPECT_EQ(rows().last(), c.get());
    EXPECT_EQ(otherOutline.entries().first().get(), y.get());

    BackgroundWork::runQueued(); // passes asked for by the selection changes above
    const int mine = outline->reloadPasses(), theirs = otherOutline.reloadPasses();
    MenuHelper::shared().reloadChildLayout()();
    // Two refresh requests in a row yield a single pass in this outline and none in the other.
    MenuHelper::shared().reloadChildLayout()();
    ASSERT_TRUE(UiTest::waitFor([&] { return outline->reloadPasses() > mine; }));
    BackgroundWork::runQueued(); // a second pass would have run
    EXPECT_EQ(outline->reloadPasses(), mine + 1);
    EXPECT_EQ(otherOutline.reloadPasses(), theirs);
}

TEST_F(OutlineTest, OneNudgeOfManyElementsIsOneReRead)
{
    select({a, b, c});
    for (const auto &e : {a, b, c})
        e->setRect(WdRect::rectWithX(5, 5, 5, 5));
    BackgroundWork::runQueued();
    const int before = outline->reloadPasses();
    // One move of three selected elements, each at x 5, takes a to x 6 and costs one pass, not
    // three.
    CanvasCommands::moveRight(*label);
    endEvent();
    BackgroundWork::runQueued();
    EXPECT_EQ(outline->reloadPasses(), before + 1);
    EXPECT_EQ(a->rect()->x(), 6);
}
