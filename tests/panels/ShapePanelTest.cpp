// The shape and line panels, driven through the right bar of a real page.
#include "app/widgets/KVTabVC.h"
#include "context/MenuHelper.h"
#include "document/settings/SLLine.h"
#include "document/settings/SLRectangle.h"
#include "document/settings/SLText.h"
#include "document_window/ElementPanel.h"
#include "document_window/HomePageVC.h"
#include "document_window/RightSideBarVC.h"
#include "elements/WdLine.h"
#include "elements/WdRectangle.h"
#include "elements/WdText.h"
#include "label/WdLabel.h"
#include "panels/SLLinePropertyVC.h"
#include "panels/SLRectanglePropertyVC.h"
#include "panels/ShapeKindChooser.h"
#include "panels/ShapeStyleCells.h"
#include "panels/widgets/ColorBoards.h"
#include "panels/widgets/CustomSlider.h"
#include "panels/widgets/DashLinePicker.h"
#include "panels/widgets/SLDownMenuView.h"
#include "panels/widgets/SLSegmentView.h"
#include "platform/NotificationCenter.h"
#include "platform/UndoManager.h"
#include "platform/UserDefaults.h"
#include "printer/ConsumableInfo.h"
#include "support/TestEnv.h"
#include "support/UiTest.h"
#include "ui/Popover.h"
#include "ui/SwatchViews.h"
#include "ui/WdSwitch.h"
#include "util/DzLanguage.h"
#include "util/SizeModel.h"

#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Each test gets a fresh home and Chinese as the language, plus a page with one label holding two
// shapes, a line and a text. The history is cleared so that undo counts start at zero.
class ShapePanels : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestEnv::freshHome();
        DzLanguage::setLanguage(QStringLiteral("zh-Hans"));
        UserDefaults::standard().setObject(1, "WdNewbieGuideToken");
        page = std::make_unique<HomePageVC>();
        page->resize(1100, 800);
        page->createLabelWithName("Custom Label", "", 50, 30, 0, 0, false);
        page->show();
        page->activate();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(page.get(), TestEnv::kPatienceMs));
        SLRectangle shapeSettings;
        shapeA = label()->createChild(ClassType::Shape, &shapeSettings);
        shapeB = label()->createChild(ClassType::Shape, &shapeSettings);
        SLLine lineSettings;
        line = label()->createChild(ClassType::Line, &lineSettings);
        SLText textSettings;
        text = label()->createChild(ClassType::Text, &textSettings);
        // Ending the event before removing all actions keeps the creation of the four children out
        // of the undo steps that the tests count.
        history().endEvent();
        history().removeAllActions();
    }
    // Destroying the page after every test means the next SetUp builds everything anew.
    void TearDown() override { page.reset(); }

    WdLabel *label() const { return page->editLabel(); }
    UndoManager &history() const { return *label()->undoManagerMain(); }
    RightSideBarVC *bar() const { return page->rightBarVC(); }
    SLRectanglePropertyVC *shapePanel() const
    {
        // qobject_cast yields null when the bar's Shape slot holds another kind of view, and the
        // tests assert on that null.
        return qobject_cast<SLRectanglePropertyVC *>(bar()->panel(RightSideBarVC::Shape)->view());
    }
    SLLinePropertyVC *linePanel() const
    {
        return qobject_cast<SLLinePropertyVC *>(bar()->panel(RightSideBarVC::Line)->view());
    }
    // Selects elements and shows a panel as the page does after a selection.
    void select(const QList<std::shared_ptr<WdRectObject>> &elements, int panelIndex)
    {
        // Deselecting first keeps an earlier selection from leaking into this one. Clearing the
        // history and the mark makes endAction count only the edits that follow.
        label()->deselectAllChildren();
        for (const auto &e : elements)
            label()->selectChild(e);
        history().endEvent();
        history().removeAllActions();
        mark = 0;
        bar()->selectIndex(panelIndex);
        bar()->showArrayProperty(label());
        // The right bar is expanded only when it is closed. The wait until it is 234 pixels wide
        // gives the panels the layout the tests measure.
        if (!page->rightBarIsOpen()) {
            page->expandRightBarView(true);
            UiTest::waitFor([&] { return page->rightBarWidth() == 234; });
        }
    }
    // Ends the user action (the event loop may have ended it already);
    // answers the undo steps since the last call.
    int endAction()
    {
        history().endEvent();
        // Example: if the mark was 3 and the history now holds 4 steps, the call answers 1 and the
        // mark becomes 4.
        const int steps = history().undoStepCount() - mark;
        mark = history().undoStepCount();
        return steps;
    }
    static WdRectangle *asShape(const std::shared_ptr<WdRectObject> &e) { return qobject_cast<WdRectangle *>(e.get()); }
    static WdLine *asLine(const std::shared_ptr<WdRectObject> &e) { return qobject_cast<WdLine *>(e.get()); }
    // Clicks a colour of an open board; answers its text (empty when the board did not open).
    QString clickSwatch(ColorBoardBase *board, int index)
    {
        // This answers empty if the board does not show, or has no more than index swatches,
        // within the wait, and the callers assert that the text is not empty.
        if (!UiTest::waitFor([&] { return board->isVisible() && board->swatches().size() > index; }))
            return {};
        QTest::mouseClick(board->swatches()[index], Qt::LeftButton);
        return board->swatches()[index]->colorText();
    }

    std::unique_ptr<HomePageVC> page;
    std::shared_ptr<WdRectObject> shapeA, shapeB, line, text;
    // Undo step count at the last endAction; select resets it to zero along with the history.
    int mark = 0;
};

TEST_F(ShapePanels, BarShowsTheRealPanelsForShapesAndLines)
{
    select({shapeA}, RightSideBarVC::Shape);
    ASSERT_NE(shapePanel(), nullptr);
    ASSERT_NE(linePanel(), nullptr);
    // The bar's stacked content must have the shape panel as its current page, not just hold it.
    EXPECT_EQ(bar()->contentView()->currentWidget(), shapePanel());
    EXPECT_EQ(shapePanel()->editLabel(), label());
    EXPECT_EQ(shapePanel()->rowCount(), 2);
    // Both rows start 181.5 tall. The first click folds only the chooser row, down to 25.5, and
    // the second click restores it.
    EXPECT_EQ(shapePanel()->contentOneHeight(), 181.5);
    EXPECT_EQ(shapePanel()->contentTwoHeight(), 181.5);
    // Folding the chooser leaves the style row as it is.
    QTest::mouseClick(shapePanel()->rectanglePropertyOptionCell()->expandButton(), Qt::LeftButton);
    EXPECT_EQ(shapePanel()->contentOneHeight(), 25.5);
    EXPECT_EQ(shapePanel()->contentTwoHeight(), 181.5);
    QTest::mouseClick(shapePanel()->rectanglePropertyOptionCell()->expandButton(), Qt::LeftButton);
    EXPECT_EQ(shapePanel()->contentOneHeight(), 181.5);
}

TEST_F(ShapePanels, StyleEditsReachTheSelectedShapesInOneStepEach)
{
    // The text element is selected as well, to prove that style edits skip elements that are not
    // shapes.
    select({shapeA, text, shapeB}, RightSideBarVC::Shape);
    SLRectanglePropertyVC *panel = shapePanel();
    RectanglePropertyLayoutCell *row = panel->rectanglePropertyLayoutCell();
    const auto textColour = text->property("textColor");

    // Outline colour: both shapes, not the text.
    QTest::mouseClick(row->borderColorBox()->button(), Qt::LeftButton);
    ColorBoardVC *board = panel->borderColorBoardVC();
    ASSERT_TRUE(board->isVisible());
    // The slider is set to its middle and its action fired directly, which the test expects to
    // give grey #808080 as one undo step.
    board->sliderView()->setDoubleValue(0.5);
    board->sliderAction();
    const QString chosen = QStringLiteral("#808080");
    EXPECT_EQ(endAction(), 1);
    EXPECT_EQ(asShape(shapeA)->borderColor().value_or(""), chosen);
    EXPECT_EQ(asShape(shapeB)->borderColor().value_or(""), chosen);
    EXPECT_EQ(text->property("textColor"), textColour);
    // The panel's default rectangle takes the colour too, so shapes added later start with it.
    EXPECT_EQ(panel->defaultRectangle().borderColor().value_or(""), chosen);
    board->popover()->hide();

    // Fill colour: the fill becomes visible and coloured in one step.
    QTest::mouseClick(row->bgColorBox()->button(), Qt::LeftButton);
    BGColorBoardVC *fill = panel->bgColorBoardVC();
    // The third swatch of the fill board is clicked, and its text is kept to compare with each
    // shape's fill.
    const QString fillColour = clickSwatch(fill, 2);
    ASSERT_FALSE(fillColour.isEmpty());
    EXPECT_EQ(endAction(), 1);
    for (const auto &s : {shapeA, shapeB}) {
        EXPECT_EQ(asShape(s)->fillColor().value_or(""), fillColour);
        EXPECT_EQ(asShape(s)->bgAlpha(), 1);
    }
    // Transparency switch on: transparent, one step.
    QTest::mouseClick(fill->alphaSwitch(), Qt::LeftButton);
    EXPECT_EQ(endAction(), 1);
    EXPECT_EQ(asShape(shapeA)->bgAlpha(), 0);
    EXPECT_EQ(row->bgColorView()->alpha(), 0);
    fill->popover()->hide();

    // Width: "10 磅", then the already-marked entry again after another selection.
    row->borderHeightMenuView()->downbtn();
    // downbtn opens the menu before a row is chosen. Row 7 is 10 pt, which is 10 × 25.4 / 72 ≈
    // 3.5278 mm.
    row->borderHeightMenuView()->chooseRow(7);
    EXPECT_EQ(endAction(), 1);
    EXPECT_DOUBLE_EQ(asShape(shapeA)->lineWidth(), 3.527777724795871);
    EXPECT_DOUBLE_EQ(asShape(shapeB)->lineWidth(), 3.527777724795871);

    // Rotation: the fourth segment turns both shapes to 270.
    QTest::mouseClick(row->orientationSegmentView()->segments()[3], Qt::LeftButton);
    EXPECT_EQ(endAction(), 1);
    EXPECT_EQ(asShape(shapeA)->orientation(), 270.f);
    EXPECT_EQ(asShape(shapeB)->orientation(), 270.f);
    EXPECT_EQ(panel->defaultRectangle().orientation(), 270);

    // Undo takes back the rotation alone.
    label()->undoManagerMain()->undo();
    EXPECT_EQ(asShape(shapeA)->orientation(), 0.f);
    EXPECT_DOUBLE_EQ(asShape(shapeA)->lineWidth(), 3.527777724795871);
}

TEST_F(ShapePanels, DashPickerEditsOnlyOnAChoice)
{
    asShape(shapeB)->setLineType(0);
    select({shapeA, shapeB}, RightSideBarVC::Shape);
    SLRectanglePropertyVC *panel = shapePanel();
    DashLineMenuView *view = panel->rectanglePropertyLayoutCell()->dashLineview();
    // Opened and closed without a choice: nothing changes, no step.
    QTest::mouseClick(view, Qt::LeftButton);
    EditDashLineTypeVC *list = panel->editDashLineTypeVC();
    ASSERT_TRUE(UiTest::waitFor([&] { return list->isVisible(); }));
    EXPECT_TRUE(view->isSelected());
    // Escape is sent and the list's window is also hidden, so the list is closed either way before
    // the counts are checked.
    QTest::keyClick(list, Qt::Key_Escape);
    list->window()->hide();
    // Zero steps shows that opening the list and closing it without a choice records nothing.
    EXPECT_EQ(endAction(), 0);
    EXPECT_EQ(asShape(shapeA)->lineType(), 0);
    EXPECT_FALSE(view->isSelected());
    // A choice edits both shapes once and closes the list.
    QTest::mouseClick(view, Qt::LeftButton);
    ASSERT_TRUE(UiTest::waitFor([&] { return list->isVisible(); }));
    list->chooseRow(3);
    EXPECT_EQ(endAction(), 1);
    EXPECT_EQ(asShape(shapeA)->lineType(), 3);
    EXPECT_EQ(asShape(shapeB)->lineType(), 3);
    EXPECT_FALSE(list->isVisible());
    // The menu's model keeps the chosen dash type, so it still shows 3 when the selection changes
    // below.
    EXPECT_EQ(view->model()->dashLineType, 3);
    // The marked entries chosen again apply to a newly selected shape
    // even while the lists still show the last choice.
    label()->deselectAllChildren();
    label()->selectChild(shapeB);
    // shapeB is set back to 0 while the list still marks row 3, so choosing row 3 again must still
    // apply rather than be skipped as unchanged.
    asShape(shapeB)->setLineType(0);
    history().endEvent();
    QTest::mouseClick(view, Qt::LeftButton);
    ASSERT_TRUE(UiTest::waitFor([&] { return list->isVisible(); }));
    list->chooseRow(3);
    EXPECT_EQ(endAction(), 1);
    EXPECT_EQ(asShape(shapeB)->lineType(), 3);
}

TEST_F(ShapePanels, WidthEntriesSendPointsInMillimetres)
{
    // row indexes the 10-entry width menu, title is that entry's text, and mm is the width the
    // element must then hold.
    struct Case {
        const char *what;
        bool linePanel;
        int row;
        const char *title;
        double mm;
    };
    // Each width is points × 25.4 / 72. For example, 2 pt gives ≈ 0.7056 mm and 18 pt gives 6.35
    // mm.
    const Case cases[] = {
        {"2 pt shape", false, 1, "2 磅", 0.7055555449591743},
        {"10 pt shape", false, 7, "10 磅", 3.527777724795871},
        {"18 pt shape", false, 9, "18 磅", 6.349999904632568},
        {"3 pt line", true, 2, "3 磅", 1.0583333174387615},
        {"5 pt line", true, 4, "5 磅", 1.7638888623979356},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const auto element = c.linePanel ? line : shapeA;
        // Every case starts from 0.1 mm, so the chosen entry always differs from the current
        // width.
        element->setProperty("lineWidth", 0.1);
        select({element}, c.linePanel ? RightSideBarVC::Line : RightSideBarVC::Shape);
        // The two branches have different cell types, so one is cast to their common StyleRowCell
        // base.
        StyleRowCell *row = c.linePanel ? static_cast<StyleRowCell *>(linePanel()->linePropertyLayoutCell())
                                        : shapePanel()->rectanglePropertyLayoutCell();
        SLDownMenuView *menu = row->borderHeightMenuView();
        ASSERT_EQ(menu->dataSourceArr().size(), 10);
        EXPECT_EQ(menu->dataSourceArr()[c.row]->titleStr(), QString::fromUtf8(c.title));
        menu->downbtn();
        menu->chooseRow(c.row);
        EXPECT_EQ(endAction(), 1);
        EXPECT_DOUBLE_EQ(element->property("lineWidth").toDouble(), c.mm);
        // The refill shows the chosen title with its entry marked.
        bar()->showArrayProperty(label());
        EXPECT_EQ(menu->titleText(), QString::fromUtf8(c.title));
        EXPECT_TRUE(menu->dataSourceArr()[c.row]->isSelected());
    }
    // A 7-pt shape shows its own title with nothing marked; 0.1 mm shows 1 pt.
    const struct {
        double mm;
        const char *title;
        int marked;
    } shown[] = {{7 * 25.4 / 72, "7 磅", -1}, {0.1, "1 磅", 0}};
    for (const auto &s : shown) {
        asShape(shapeA)->setLineWidth(s.mm);
        select({shapeA}, RightSideBarVC::Shape);
        SLDownMenuView *menu = shapePanel()->rectanglePropertyLayoutCell()->borderHeightMenuView();
        EXPECT_EQ(menu->titleText(), QString::fromUtf8(s.title));
        for (int i = 0; i < menu->dataSourceArr().size(); ++i)
            EXPECT_EQ(menu->dataSourceArr()[i]->isSelected(), i == s.marked) << s.title << " entry " << i;
    }
}

TEST_F(ShapePanels, NothingSelectedFillColourOnlyChangesTheNextAdd)
{
    // Nothing is selected, so the colour choice should only change the panel's default and not any
    // existing shape.
    select({}, RightSideBarVC::Shape);
    SLRectanglePropertyVC *panel = shapePanel();
    const auto before = asShape(shapeA)->fillColor();
    QTest::mouseClick(panel->rectanglePropertyLayoutCell()->bgColorBox()->button(), Qt::LeftButton);
    BGColorBoardVC *fill = panel->bgColorBoardVC();
    const QString chosen = clickSwatch(fill, 2);
    ASSERT_FALSE(chosen.isEmpty());
    fill->popover()->hide();
    // No undo step is recorded and both shapes keep their fill; the choice is held only by the
    // panel.
    EXPECT_EQ(endAction(), 0);
    EXPECT_EQ(asShape(shapeA)->fillColor(), before);
    EXPECT_EQ(asShape(shapeB)->fillColor(), before);
    const qsizetype count = label()->children_().size();
    // The add button appends one shape, which must carry the chosen fill at full opacity.
    QTest::mouseClick(panel->addButton(), Qt::LeftButton);
    ASSERT_EQ(label()->children_().size(), count + 1);
    auto *added = qobject_cast<WdRectangle *>(label()->children_().last().get());
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->fillColor().value_or(""), chosen);
    EXPECT_EQ(added->bgAlpha(), 1);
}

TEST_F(ShapePanels, ThumbnailsChooseAfterTheDelayAndDoubleClickInserts)
{
    select({shapeA, shapeB}, RightSideBarVC::Shape);
    RectanglePropertyOptionCell *shapes = shapePanel()->rectanglePropertyOptionCell();
    ASSERT_EQ(shapes->items().size(), 6);
    RectangleCollectionItem *diamond = shapes->itemForKind(5);
    ASSERT_NE(diamond, nullptr);
    QTest::mouseClick(diamond, Qt::LeftButton);
    // Nothing before the quarter second.
    EXPECT_TRUE(diamond->clickPending());
    EXPECT_EQ(asShape(shapeA)->rectangleType(), 0);
    ASSERT_TRUE(UiTest::waitFor([&] { return asShape(shapeA)->rectangleType() == 5; }, 2000));
    EXPECT_EQ(endAction(), 1);
    EXPECT_EQ(asShape(shapeB)->rectangleType(), 5);
    EXPECT_EQ(shapePanel()->defaultRectangle().rectangleType(), 5);
    // The chosen item is drawn with a 1.5 border and the others with none. The pixel at (10, 0) on
    // the top edge shows the highlight colour against plain white.
    EXPECT_EQ(diamond->borderWidth(), 1.5);
    EXPECT_EQ(shapes->itemForKind(0)->borderWidth(), 0);
    EXPECT_EQ(UiTest::colorAt(diamond, QPoint(10, 0)).name(), "#67dcff");
    EXPECT_EQ(UiTest::colorAt(shapes->itemForKind(0), QPoint(10, 0)).name(), "#ffffff");

    // The line panel: a quick double click on the vertical line adds a kind-7 line.
    select({line}, RightSideBarVC::Line);
    LinePropertyOptionCell *lines = linePanel()->linePropertyOptionCell();
    ASSERT_EQ(lines->items().size(), 4);
    // The line chooser offers four kinds and starts at kind 6, the same kind the test line keeps
    // below.
    EXPECT_EQ(lines->rectangleType(), 6);
    const qsizetype count = label()->children_().size();
    const int shapeKind = int(shapePanel()->defaultRectangle().rectangleType());
    RectangleCollectionItem *vertical = lines->itemForKind(7);
    // A press and release first starts the single-click delay. The double click that follows must
    // cancel it and insert a line instead.
    QTest::mousePress(vertical, Qt::LeftButton);
    QTest::mouseRelease(vertical, Qt::LeftButton);
    EXPECT_TRUE(vertical->clickPending());
    QTest::mouseDClick(vertical, Qt::LeftButton);
    EXPECT_FALSE(vertical->clickPending());
    ASSERT_EQ(label()->children_().size(), count + 1);
    auto *added = qobject_cast<WdLine *>(label()->children_().last().get());
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->rectangleType(), 7);
    // The shape panel ignored it; the chosen line kind is unchanged and no click follows.
    EXPECT_EQ(shapePanel()->defaultRectangle().rectangleType(), shapeKind);
    // The double click stopped the single-click timer: nothing is left to fire.
    ASSERT_FALSE(vertical->clickPending());
    // Posted events are flushed so that any leftover single click would act now. The line still
    // being kind 6 shows that none did.
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(asLine(line)->rectangleType(), 6);
    EXPECT_EQ(linePanel()->defaultLine().rectangleType(), 7);
    // From the keyboard: Space chooses, Return inserts.
    select({line}, RightSideBarVC::Line);
    // Key events go to the focused widget, so the item is focused before Space and Return are
    // sent.
    lines->itemForKind(9)->setFocus();
    QTest::keyClick(lines->itemForKind(9), Qt::Key_Space);
    EXPECT_EQ(lines->rectangleType(), 9);
    EXPECT_EQ(asLine(line)->rectangleType(), 9);
    const qsizetype before = label()->children_().size();
    QTest::keyClick(lines->itemForKind(9), Qt::Key_Return);
    EXPECT_EQ(label()->children_().size(), before + 1);
}

TEST_F(ShapePanels, InsertRequestsFollowTheKindRanges)
{
    // With nothing selected, each request inserts a new element. In these cases, kinds 0 and 4 add
    // a WdRectangle, kinds 8 and 9 add a WdLine, and 12 and -1 add nothing.
    select({}, RightSideBarVC::Shape);
    const struct {
        qint64 kind;
        const char *added; // class of the new element, or null for none
    } cases[] = {{4, "WdRectangle"}, {8, "WdLine"}, {0, "WdRectangle"}, {9, "WdLine"}, {12, nullptr}, {-1, nullptr}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.kind);
        const qsizetype count = label()->children_().size();
        // The kind travels as a qint64 under the "object" key of the notice's info.
        NotificationCenter::shared().post(QStringLiteral("SLInsertRectangleNotic"), nullptr,
                                          {{QStringLiteral("object"), c.kind}});
        if (!c.added) {
            EXPECT_EQ(label()->children_().size(), count);
            continue;
        }
        ASSERT_EQ(label()->children_().size(), count + 1);
        // The class names are compared as C strings, so the exact class is checked and not just a
        // base type.
        EXPECT_STREQ(label()->children_().last()->metaObject()->className(), c.added);
        EXPECT_EQ(label()->children_().last()->property("rectangleType").toLongLong(), c.kind);
    }
    // A request without a number changes nothing.
    const qsizetype count = label()->children_().size();
    // Neither a string in place of the number nor a notice with no info at all may add an element.
    NotificationCenter::shared().post(QStringLiteral("SLInsertRectangleNotic"), nullptr,
                                      {{QStringLiteral("object"), QStringLiteral("diamond")}});
    NotificationCenter::shared().post(QStringLiteral("SLInsertRectangleNotic"));
    EXPECT_EQ(label()->children_().size(), count);
}

TEST(ShapePanelDocuments, InsertRequestActsInTheVisibleDocumentOnly)
{
    TestEnv::freshHome();
    UserDefaults::standard().setObject(1, "WdNewbieGuideToken");
    QWidget window;
    // The tab view is parented to the window, which owns and deletes it. The second label created
    // becomes the current page.
    auto *tabs = new KVTabVC(&window);
    tabs->resize(1000, 700);
    window.show();
    tabs->createDefaultLabel();
    tabs->createDefaultLabel();
    WdLabel *hidden = tabs->pageAt(1)->editLabel();
    WdLabel *shown = tabs->pageAt(2)->editLabel();
    ASSERT_EQ(tabs->currentHomeVC(), tabs->pageAt(2));
    // The notice goes through the shared centre that every page hears, yet only the current page's
    // label may gain the kind-2 child.
    NotificationCenter::shared().post(QStringLiteral("SLInsertRectangleNotic"), nullptr,
                                      {{QStringLiteral("object"), qint64(2)}});
    ASSERT_EQ(shown->children_().size(), 1);
    EXPECT_EQ(shown->children_().last()->property("rectangleType").toLongLong(), 2);
    EXPECT_TRUE(hidden->children_().isEmpty());
}

TEST(ShapeThumbnails, KindsDrawTheirGeometryAt51Points)
{
    // Each kind is drawn on its own 51x51 white image, so the checks below see only that kind's
    // strokes.
    const auto render = [](qint64 kind) {
        QImage image(51, 51, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter p(&image);
        SLRectangleView::drawKind(p, kind, 51, 51);
        return image;
    };
    // A pixel counts as ink when its grey value is below 170 of 255, which also catches
    // antialiased edges.
    const auto dark = [](const QImage &image, double x, double y) {
        return qGray(image.pixel(int(x), int(y))) < 170;
    };
    struct Case {
        qint64 kind;
        QList<QPointF> ink;   // on the stroke
        QList<QPointF> paper; // off it
    };
    // Kind 9 runs from (1.75, 1.75) to (50.75, 49.25); kind 0 is a circle of
    // radius 22.5 around (25.5, 25.5); kind 2 spans (3, 3) to (50, 50) with
    // corners of radius 7.5.
    const Case cases[] = {
        {9, {{2, 2}, {26.25, 25.5}, {50, 48.6}}, {{40, 10}, {10, 40}, {50, 2}}},
        {0, {{25.5, 3}, {48, 25.5}, {3, 25.5}, {25.5, 48}}, {{25.5, 25.5}, {50, 25.5}, {1, 1}, {25.5, 1}}},
        {2, {{2.5, 25.5}, {49.5, 25.5}, {25.5, 2.5}, {25.5, 49.5}}, {{3, 3}, {25.5, 25.5}, {1.5, 25.5}, {25.5, 1.5}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kind);
        const QImage image = render(c.kind);
        for (const QPointF &p : c.ink)
            EXPECT_TRUE(dark(image, p.x(), p.y())) << p.x() << "," << p.y();
        for (const QPointF &p : c.paper)
            EXPECT_FALSE(dark(image, p.x(), p.y())) << p.x() << "," << p.y();
    }
    // A kind outside 0..9 draws nothing.
    const QImage none = render(10);
    for (int y = 0; y < 51; y += 5)
        for (int x = 0; x < 51; x += 5)
            EXPECT_EQ(none.pixel(x, y), QColor(Qt::white).rgb());
}

TEST(ShapeStyleRows, ConsumableLabelHidesTheSwatchesAfterOneSecond)
{
    DzLanguage::setLanguage(QStringLiteral("zh-Hans"));
    auto label = WdLabel::initWithName(QStringLiteral("R"), QStringLiteral("S"), 40, 30, 0, 0, false);
    // With a consumable info set, both rows hide their colour swatches after about a second. Each
    // row below them then moves up 36 pixels, such as the dash picker from y 72 to 36.
    label->setConsumableInfo(std::make_shared<ConsumableInfo>());
    MenuHelper::shared().setEditLabel(label.get());
    SLRectanglePropertyVC shapes;
    SLLinePropertyVC lines;
    shapes.resize(234, 500);
    lines.resize(234, 500);
    shapes.show();
    lines.show();
    RectanglePropertyLayoutCell *shapeRow = shapes.rectanglePropertyLayoutCell();
    LinePropertyLayoutCell *lineRow = lines.linePropertyLayoutCell();
    EXPECT_FALSE(shapeRow->swatchesHidden());
    EXPECT_EQ(shapeRow->dashLineview()->y(), 72);
    // The wait allows up to 3000 ms so that both panels' delayed checks have time to run.
    ASSERT_TRUE(UiTest::waitFor([&] { return shapeRow->swatchesHidden() && lineRow->swatchesHidden(); }, 3000));
    EXPECT_FALSE(shapeRow->borderColorBox()->isVisible());
    EXPECT_FALSE(shapeRow->bgColorBox()->isVisible());
    EXPECT_EQ(shapeRow->dashLineview()->y(), 36);
    EXPECT_EQ(shapeRow->sizeView()->y(), 72);
    EXPECT_EQ(shapeRow->orientationSegmentView()->y(), 108);
    EXPECT_FALSE(lineRow->borderColorBox()->isVisible());
    EXPECT_EQ(lineRow->dashLineview()->y(), 36);
    EXPECT_EQ(lineRow->sizeView()->y(), 72);
    // Clearing the roll does not bring the swatches back.
    label->setConsumableInfo(nullptr);
    NotificationCenter::shared().post(QStringLiteral("kDidChangeLabelHeightNotic"));
    UiTest::waitPastTimers(1000); // past any roll check the notice could start
    EXPECT_FALSE(shapeRow->borderColorBox()->isVisible());
    // The shared edit label is cleared before the local label goes out of scope.
    MenuHelper::shared().setEditLabel(nullptr);
}

TEST(ShapeStyleRows, WithoutARollTheSwatchesStay)
{
    // No consumable info is set, so after the delayed checks the swatches stay. The rows stack 36
    // pixels apart from y 36: colour box at 36, dash picker at 72, size at 108 and orientation at
    // 144.
    auto label = WdLabel::initWithName(QStringLiteral("R"), QStringLiteral("S"), 40, 30, 0, 0, false);
    MenuHelper::shared().setEditLabel(label.get());
    SLRectanglePropertyVC shapes;
    shapes.resize(234, 500);
    shapes.show();
    UiTest::waitPastTimers(1000); // past the roll checks of building and showing
    RectanglePropertyLayoutCell *row = shapes.rectanglePropertyLayoutCell();
    EXPECT_FALSE(row->swatchesHidden());
    EXPECT_TRUE(row->borderColorBox()->isVisible());
    EXPECT_EQ(row->borderColorBox()->pos(), QPoint(12, 36));
    EXPECT_EQ(row->dashLineview()->geometry(), QRect(12, 72, 213, 24));
    EXPECT_EQ(row->sizeView()->geometry(), QRect(12, 108, 78, 24));
    EXPECT_EQ(row->orientationSegmentView()->geometry(), QRect(12, 144, 210, 24));
    MenuHelper::shared().setEditLabel(nullptr);
}

} // namespace
