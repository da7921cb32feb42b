/*
 * Drives the real WdLabelDrawView overlay inside a WdLabelDrawHost with synthetic mouse and
 * context-menu events, and checks what reaches the label: moved, resized and rotated rectangles,
 * snapping in multi-select, menu items, groups, table grid lines, group scaling and how much a
 * repaint draws. The fixture maps label millimetres to widget points, 10 points a millimetre plus
 * the host margin, so every coordinate in the tests is in millimetres. A drag is a press, stepped
 * moves with a repaint after each, a release and endEvent(). Most tests then expect the undo
 * history to hold exactly one step.
 */
#include "CanvasFixture.h"
#include "support/TestEnv.h"

#include "canvas/widgets/WdLabelDrawHost.h"
#include "canvas/widgets/WdLabelDrawView.h"
#include "document/settings/SLBarcode.h"
#include "document/settings/SLLine.h"
#include "document/settings/SLRectangle.h"
#include "document/settings/SLTable.h"
#include "document/settings/SLText.h"
#include "elements/WdTable.h"
#include "render/ScreenPixelCache.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>

namespace {

// The real overlay in its host at 10 points a millimetre, so whole points
// are exact label millimetres.
class OverlayTest : public CanvasFixture {
protected:
    // Clears the guide lines in the shared MenuHelper so a value left by an earlier test cannot
    // feed this test's snapping.
    void SetUp() override
    {
        CanvasFixture::SetUp();
        // The 2.54 factor is what makes 10 points a millimetre, the scale at() assumes; any other
        // factor shifts every coordinate these tests use.
        host = std::make_unique<WdLabelDrawHost>(label.get(), 2.54);
        host->resize(1200, 1200);
        host->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(host.get(), TestEnv::kPatienceMs));
        MenuHelper::shared().setGuideLineX(0);
        MenuHelper::shared().setGuideLineY(0);
    }
    // Never a double click: QTest hands clicks straight to the widget, where
    // no double click is made of them, and its event clock moves on by a
    // double-click interval after every release.
    void click(QPointF mm, Qt::KeyboardModifiers mods = {})
    {
        QTest::mouseClick(overlay(), Qt::LeftButton, mods, at(mm));
    }
    void TearDown() override
    {
        // The host is destroyed before the fixture's own teardown, and the drag button width goes
        // back to 0 because it is a class-wide WdRect setting that would otherwise carry into the
        // next test.
        host.reset();
        WdRect::setDragButtonWidth(0);
        CanvasFixture::TearDown();
    }

    WdLabelDrawView *overlay() const { return host->overlay(); }
    // Rounds to the nearest point, half away from zero: 0.25 mm becomes kMargin + 2.5, which
    // lround turns into kMargin + 3.
    static QPoint at(QPointF mm)
    {
        return QPoint(int(std::lround(WdLabelDrawHost::kMargin + mm.x() * 10)),
                      int(std::lround(WdLabelDrawHost::kMargin + mm.y() * 10)));
    }
    std::shared_ptr<WdRectObject> place(quint64 kind, QObject *settings, QRectF r)
    {
        // Without settings the child is made from an empty-string QVariant; the picture elements
        // of the resize test are created this way.
        auto e = settings ? label->createChild(kind, settings) : label->createChild(kind, QVariant(QString()));
        e->setRect(WdRect::rectWithX(r.x(), r.y(), r.width(), r.height()));
        return e;
    }
    // A move with the left button held.
    void moveTo(QPointF mm, Qt::KeyboardModifiers mods = {})
    {
        const QPoint p = at(mm);
        // The changed button is NoButton because a move presses nothing; the held left button
        // travels in the buttons mask, which is how the overlay tells a drag from a hover.
        QMouseEvent move(QEvent::MouseMove, p, overlay()->mapToGlobal(p), Qt::NoButton, Qt::LeftButton, mods);
        QApplication::sendEvent(overlay(), &move);
    }
    // A drag of the left button in `steps` moves, the scene drawn after each
    // as the screen would.
    void drag(QPointF from, QPointF to, int steps, Qt::KeyboardModifiers mods = {})
    {
        QTest::mousePress(overlay(), Qt::LeftButton, {}, at(from));
        // Each position is interpolated from the press point, so the last step lands exactly on
        // `to`; with one step the single move goes straight there.
        for (int i = 1; i <= steps; ++i) {
            moveTo(from + (to - from) * (double(i) / steps), mods);
            overlay()->repaint();
        }
        QTest::mouseRelease(overlay(), Qt::LeftButton, {}, at(to));
        endEvent();
    }
    QList<std::pair<QString, bool>> menuItems()
    {
        // The menu is built for the current selection and freed when this returns; each action is
        // reported by its data string and whether it is enabled.
        std::unique_ptr<QMenu> menu(overlay()->contextMenuForSelection(nullptr));
        QList<std::pair<QString, bool>> items;
        for (QAction *a : menu->actions())
            items.append({a->data().toString(), a->isEnabled()});
        return items;
    }

    std::unique_ptr<WdLabelDrawHost> host;
};

} // namespace

TEST_F(OverlayTest, DragInSevenMovesIsOneUndoStepMeasuredFromThePress)
{
    SLRectangle settings;
    auto e = place(0x1000, &settings, QRectF(10, 10, 20, 10));
    label->deselectAllChildren();
    endEvent();
    // With nothing selected and the history empty, the drag is the only thing that can add an undo
    // step.
    history().removeAllActions();

    drag({20, 15}, {23, 17}, 7);
    // Seven moves adding up to (3, 2) mm carry the rectangle from (10, 10) to (13, 12), and the
    // transient and committed rectangles agree, so each move is measured from the press and not
    // stacked on the last one.
    EXPECT_EQ(e->tranRect()->bounds(), QRectF(13, 12, 20, 10));
    EXPECT_EQ(e->rect()->bounds(), QRectF(13, 12, 20, 10));
    EXPECT_EQ(history().undoStepCount(), 1);
    EXPECT_FALSE(label->isObjMoving());
    history().undo();
    EXPECT_EQ(e->rect()->bounds(), QRectF(10, 10, 20, 10));
}

TEST_F(OverlayTest, HandlesResizeFromTheCommittedRectangle)
{
    struct Case {
        const char *name;
        QRectF start;
        QPointF handle;
        QPointF to;
        Qt::KeyboardModifiers mods;
        QRectF expected;
    };
    // Left to 5 widens 30 to 35. Left to 39 would leave 1 mm, under the 2 mm minimum, so the
    // rectangle stays. Shift on the corner keeps the 2:1 ratio: width 60 gives height 30 instead
    // of 35. Shift on the right edge leaves the height at 20.
    const QList<Case> cases = {
        {"left to 5", {10, 5, 30, 10}, {10, 10}, {5, 10}, {}, {5, 5, 35, 10}},
        {"left past the minimum", {10, 5, 30, 10}, {10, 10}, {39, 10}, {}, {10, 5, 30, 10}},
        {"bottom-right with Shift", {10, 10, 40, 20}, {50, 30}, {70, 45}, Qt::ShiftModifier, {10, 10, 60, 30}},
        {"right edge ignores Shift", {10, 10, 40, 20}, {50, 20}, {70, 45}, Qt::ShiftModifier, {10, 10, 60, 20}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        label->setChildren({});
        auto e = place(0x100, nullptr, c.start); // a picture: 2 mm minimum
        e->setTranRect(WdRect::rectWithX(c.start.x(), c.start.y(), c.start.width(), c.start.height()));
        history().removeAllActions();
        drag(c.handle, c.to, 1, c.mods);
        // A refused resize leaves nothing to undo, so one undo step is required only when the
        // rectangle changed.
        if (c.expected != c.start)
            EXPECT_EQ(history().undoStepCount(), 1);
        EXPECT_EQ(e->rect()->bounds(), c.expected);
    }
}

TEST_F(OverlayTest, RotateHandleTurnsByThePointerAndNotInMultiSelect)
{
    SLBarcode settings;
    auto e = place(0x40, &settings, QRectF(30, 30, 20, 10));
    e->setTranRect(WdRect::rectWithX(30, 30, 20, 10));
    history().removeAllActions();
    const QPointF handle = e->tranRect()->rotateButtonRect()->centerPoint();
    // The element's centre is (40, 35) and the pointer ends at (20, 35), straight left of it; the
    // turn settles at 270 degrees in both the transient and the end rotation, as one undo step.
    drag(handle, {20, 35}, 3);
    EXPECT_FLOAT_EQ(e->tranRotate(), 270);
    EXPECT_FLOAT_EQ(e->endRotate(), 270);
    EXPECT_EQ(history().undoStepCount(), 1);

    label->setChildren({});
    auto other = place(0x40, &settings, QRectF(30, 30, 20, 10));
    other->setTranRect(WdRect::rectWithX(30, 30, 20, 10));
    host->setIsMultiple(true);
    // In multi-select the same drag on the rotate handle leaves the rotation at 0.
    drag(other->tranRect()->rotateButtonRect()->centerPoint(), {20, 35}, 2);
    EXPECT_EQ(other->tranRotate(), 0);
}

TEST_F(OverlayTest, MultiSelectionSnapsAndLockedMembersStayPut)
{
    SLRectangle settings;
    place(0x1000, &settings, QRectF(10, 10, 20, 40));
    auto b = place(0x1000, &settings, QRectF(50, 11, 10, 10));
    auto locked = place(0x1000, &settings, QRectF(70, 60, 5, 5));
    locked->setIsLocked(true);
    label->deselectAllChildren();
    click({55, 15}, Qt::ControlModifier);
    click({72, 62}, Qt::ControlModifier);
    ASSERT_TRUE(host->isMultiple());
    ASSERT_EQ(label->selectedChildren().size(), 2);
    // b's top starts at 11, one millimetre below the first rectangle's top at 10. A 0.1 mm nudge
    // in multi-select lands it on 10, and the locked element neither moves nor stays in the
    // selection.
    drag({55, 15}, {55.2, 15.1}, 2);
    EXPECT_NEAR(b->rect()->y(), 10, 1e-5);
    EXPECT_EQ(locked->rect()->bounds(), QRectF(70, 60, 5, 5));
    EXPECT_FALSE(label->selectedChildren().contains(locked));

    // The same move in single-select mode follows the pointer exactly.
    host->closeMultiple();
    // b is put back at 11 so the single-select run starts from the same place.
    b->setRect(WdRect::rectWithX(50, 11, 10, 10));
    drag({55, 16}, {55.2, 16.1}, 2);
    // In single-select the same 0.1 mm nudge gives exactly 11.1, with no snap.
    EXPECT_DOUBLE_EQ(b->rect()->y(), 11.1);
}

TEST_F(OverlayTest, ContextMenusOfferExactlyTheirItems)
{
    using Items = QList<std::pair<QString, bool>>;
    label->deselectAllChildren();
    // With nothing selected the four clipboard items are still listed, all disabled.
    EXPECT_EQ(menuItems(), (Items{{"copySelectedChildren", false}, {"pasteSelectedChildren", false},
                                  {"cutSelectedChildren", false}, {"deleteSelectedChildren", false}}));

    SLRectangle settings;
    auto a = place(0x1000, &settings, QRectF(10, 10, 10, 10));
    // Placing an element leaves it selected, which enables copy, cut and delete; paste stays
    // disabled.
    EXPECT_EQ(menuItems(), (Items{{"copySelectedChildren", true}, {"pasteSelectedChildren", false},
                                  {"cutSelectedChildren", true}, {"deleteSelectedChildren", true}}));

    auto b = place(0x1000, &settings, QRectF(30, 10, 10, 10));
    host->openMultiple();
    label->selectChild(a, false);
    const Items two = menuItems();
    ASSERT_EQ(two.size(), 5);
    // Two elements selected in multi-select add a fifth item, for grouping, at the end.
    EXPECT_EQ(two.last(), (std::pair<QString, bool>{"groupSelectedChildren", true}));

    // Through a real right click: the chosen command reaches the label.
    WdLabelDrawView::setMenuPresenter([](QMenu *menu, QPoint) { menu->actions().at(4)->trigger(); });
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, at({15, 15}), overlay()->mapToGlobal(at({15, 15})));
    QApplication::sendEvent(overlay(), &rightClick);
    WdLabelDrawView::setMenuPresenter({});
    endEvent();
    // The label's group string lists the members' IDs, b first then a, joined by a comma and
    // closed by a semicolon.
    EXPECT_EQ(label->group(), *b->groupID() + "," + *a->groupID() + ";");

    SLTable tableSettings;
    tableSettings.setRows(1);
    tableSettings.setCols(3);
    host->closeMultiple();
    auto table = place(0x8000, &tableSettings, QRectF(10, 40, 30, 10));
    table->setTranRect(WdRect::rectWithX(10, 40, 30, 10));
    label->deselectAllChildren();
    click({15, 45});
    // The second click on the already selected table reaches its cells, after which the menu holds
    // six table items; with one row and three columns, deleting rows is offered disabled and
    // deleting columns enabled.
    click({15, 45});
    const Items cells = menuItems();
    ASSERT_EQ(cells.size(), 6);
    EXPECT_EQ(cells[0], (std::pair<QString, bool>{"deleteSelectedTableRows", false}));
    EXPECT_EQ(cells[1], (std::pair<QString, bool>{"deleteSelectedTableCols", true}));
    EXPECT_TRUE(cells[2].second);
    EXPECT_TRUE(cells[3].second);
}

TEST_F(OverlayTest, DoubleClickSinglesAGroupedTextOut)
{
    SLText settings;
    auto a = place(0x20, &settings, QRectF(10, 10, 10, 10));
    auto b = place(0x20, &settings, QRectF(30, 10, 10, 10));
    label->deselectAllChildren();
    label->selectChild(a, false);
    label->selectChild(b, false);
    label->groupSelectedChildren();
    label->deselectAllChildren();

    click({15, 15});
    // One click on a grouped text selects the whole group.
    EXPECT_EQ(label->selectedChildren().size(), 2);
    label->deselectAllChildren();
    QTest::mouseDClick(overlay(), Qt::LeftButton, {}, at({15, 15}));
    // A double click selects only the text under the pointer and marks it as singled out of its
    // group.
    EXPECT_EQ(label->selectedChildren(), (QList<std::shared_ptr<WdRectObject>>{a}));
    EXPECT_TRUE(a->isGroupSingleSelected());
}

TEST_F(OverlayTest, DraggingTheOnlyElementOffAnAutoLengthLabelShortensItToTen)
{
    // The host goes first because it was built on the raw pointer of the label about to be
    // replaced.
    host.reset();
    label = WdLabel::initWithName(QStringLiteral("C"), QStringLiteral("S"), 100, 60, 0, 1, false);
    MenuHelper::shared().setEditLabel(label.get());
    label->setIsAutoHeight(true);
    host = std::make_unique<WdLabelDrawHost>(label.get(), 2.54);
    host->resize(1600, 1000);
    host->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(host.get(), TestEnv::kPatienceMs));
    SLRectangle settings;
    place(0x1000, &settings, QRectF(10, 10, 20, 10));
    label->deselectAllChildren();
    // The only rectangle is dragged 110 mm to the right, past the label's 100 mm width, and the
    // auto-height label ends up 10 mm high.
    drag({20, 15}, {130, 15}, 4);
    EXPECT_EQ(label->labelHeight(), 10);
}

TEST_F(OverlayTest, GridLineDragResizesTwoRowsInOneUndoStep)
{
    SLTable settings;
    settings.setRows(2);
    settings.setCols(1);
    auto table = place(0x8000, &settings, QRectF(10, 60, 20, 20));
    table->setTranRect(WdRect::rectWithX(10, 60, 20, 20));
    auto *grid = qobject_cast<WdTable *>(table.get());
    grid->setRowHeight(QStringLiteral("10,10"));
    grid->setTranRowHeight(QStringLiteral("10,10"));
    label->deselectAllChildren();
    click({15, 65});
    ASSERT_EQ(label->selectedChildren().size(), 1);
    ASSERT_EQ(label->selectedChildren().first(), table);
    endEvent();
    history().removeAllActions();

    // The pointer comes to rest on the line between the rows (from inside
    // the first row: a move to where it already is, as on a repeated run,
    // sends nothing), then drags it.
    QTest::mouseMove(overlay(), at({15, 65}));
    QTest::mouseMove(overlay(), at({15, 70}));
    // Resting on the line between the rows shows the vertical-resize cursor, so the press that
    // follows grabs the grid line and not the table.
    EXPECT_EQ(overlay()->cursor().shape(), Qt::SizeVerCursor);
    drag({15, 70}, {15, 73}, 3);
    const QStringList rows = grid->rowHeight().value_or(QString()).split(u',');
    ASSERT_EQ(rows.size(), 2);
    // The line starts at 60 + 10 = 70 mm and is dragged to 73, so the rows become 13 and 7 while
    // the table keeps its 20 mm height.
    EXPECT_NEAR(rows[0].toDouble(), 13, 1e-3);
    EXPECT_NEAR(rows[1].toDouble(), 7, 1e-3);
    EXPECT_EQ(table->rect()->bounds(), QRectF(10, 60, 20, 20));
    EXPECT_EQ(history().undoStepCount(), 1);
    history().undo();
    EXPECT_EQ(grid->rowHeight(), QStringLiteral("10,10"));
}

TEST_F(OverlayTest, GroupHandleScalesEveryMemberAndAFlatGroupOnlyAlongItsLength)
{
    struct Case {
        const char *name;
        bool lines;
        QRectF a, b;
        QPointF handle, to;
        QRectF expectedA, expectedB;
    };
    // Boxes: the group spans 30 by 10 mm, and the corner dragged from (40, 20) to (50, 25) scales
    // x by 40/30 and y by 1.5, so b's offset of 20 becomes 80/3. Lines: the group is 50 mm long
    // and zero high, and the end dragged from 60 to 70 scales lengths by 1.2, giving 24-mm lines
    // at 10 and 46.
    const QList<Case> cases = {
        {"boxes by the bottom-right corner", false, {10, 10, 10, 10}, {30, 10, 10, 10}, {40, 20}, {50, 25},
         {10, 10, 40.0 / 3, 15}, {10 + 20 * 4.0 / 3, 10, 40.0 / 3, 15}},
        {"two flat lines by the right end", true, {10, 30, 20, 0}, {40, 30, 20, 0}, {60, 30}, {70, 30},
         {10, 30, 24, 0}, {46, 30, 24, 0}},
    };
    SLRectangle boxSettings;
    SLLine lineSettings;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        label->setChildren({});
        // The label's group string is cleared too, so the previous case's group does not linger
        // next to the new one.
        label->setGroup(QString());
        host->closeMultiple();
        QObject *settings = c.lines ? static_cast<QObject *>(&lineSettings) : &boxSettings;
        auto a = place(c.lines ? 0x800 : 0x1000, settings, c.a);
        auto b = place(c.lines ? 0x800 : 0x1000, settings, c.b);
        label->deselectAllChildren();
        label->selectChild(a, false);
        label->selectChild(b, false);
        label->groupSelectedChildren();
        label->deselectAllChildren();
        // Clicking one member of the group selects both members.
        click(c.a.center());
        ASSERT_EQ(label->selectedChildren().size(), 2);
        endEvent();
        history().removeAllActions();

        drag(c.handle, c.to, 2);
        for (const auto &[e, expected] : {std::pair{a, c.expectedA}, std::pair{b, c.expectedB}}) {
            const QRectF r = e->rect()->bounds();
            // A flat group has zero height, so its coordinates must still come out finite after
            // scaling.
            EXPECT_TRUE(std::isfinite(r.x()) && std::isfinite(r.height()));
            EXPECT_NEAR(r.x(), expected.x(), 1e-4);
            EXPECT_NEAR(r.y(), expected.y(), 1e-4);
            EXPECT_NEAR(r.width(), expected.width(), 1e-4);
            EXPECT_NEAR(r.height(), expected.height(), 1e-4);
        }
        EXPECT_EQ(history().undoStepCount(), 1);
        history().undo();
        EXPECT_EQ(a->rect()->bounds(), c.a);
        EXPECT_EQ(b->rect()->bounds(), c.b);
    }
}

// A paint costs what it shows anew: a small region draws the frames and
// handles of the selected elements it reaches, not of the whole selection,
// and a paint with nothing changed puts back the overlay's picture without
// drawing an element; after a change the overlay draws again.
TEST_F(OverlayTest, APaintDrawsOnlyWhatItReachesAndNothingWhenUnchanged)
{
    SLRectangle settings;
    for (int i = 0; i < 400; ++i)
        place(0x1000, &settings, QRectF(5 + (i % 20) * 5, 5 + (i / 20) * 5, 4, 4));
    label->selectChildren(label->children_());
    endEvent();
    ASSERT_EQ(label->selectedChildren().size(), 400);
    overlay()->repaint();
    EXPECT_EQ(label->lastScreenWalk().decorated, 400);

    // Nothing changed: the picture comes back instead of a drawing.
    const qint64 putBack = overlay()->picturesPutBack();
    overlay()->repaint();
    // The second paint, with nothing changed, only puts back the overlay's picture.
    EXPECT_EQ(overlay()->picturesPutBack(), putBack + 1);

    // About one element's box at (50, 50) mm, drawn without the picture.
    ScreenPixelCache::shared().setEnabled(false);
    overlay()->repaint(QRect(at({50, 50}), QSize(10, 10)));
    ScreenPixelCache::shared().setEnabled(true);
    EXPECT_EQ(overlay()->picturesPutBack(), putBack + 1);
    EXPECT_GT(label->lastScreenWalk().decorated, 0);
    EXPECT_LE(label->lastScreenWalk().decorated, 25);

    label->children_().first()->setRect(WdRect::rectWithX(6, 6, 4, 4));
    endEvent();
    overlay()->repaint();
    EXPECT_EQ(overlay()->picturesPutBack(), putBack + 1);
    // After a move and endEvent(), the full paint decorates all 400 again and puts no picture
    // back.
    EXPECT_EQ(label->lastScreenWalk().decorated, 400);
}
