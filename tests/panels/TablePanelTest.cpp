// The table panel, driven through the right bar of a real page.
#include "context/MenuHelper.h"
#include "document/settings/SLRectangle.h"
#include "document/settings/SLTable.h"
#include "document_window/HomePageVC.h"
#include "document_window/RightSideBarVC.h"
#include "elements/WdRectangle.h"
#include "elements/WdTable.h"
#include "elements/WdText.h"
#include "label/WdLabel.h"
#include "panels/SLTablePropertyVC.h"
#include "panels/TableOptionCell.h"
#include "panels/widgets/ActionTextView.h"
#include "panels/widgets/ColorBoards.h"
#include "panels/widgets/CustomSlider.h"
#include "panels/widgets/SLDownMenuView.h"
#include "platform/NotificationCenter.h"
#include "platform/UndoManager.h"
#include "platform/UserDefaults.h"
#include "printer/ConsumableInfo.h"
#include "support/TestEnv.h"
#include "support/UiTest.h"
#include "ui/ArrowView.h"
#include "ui/SLTextField.h"
#include "ui/SwatchViews.h"
#include "util/DzLanguage.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QToolTip>
#include <gtest/gtest.h>

namespace {

// Fixture that opens a real page with a 120 × 120 mm label and drives the table panel in its right
// bar. mark holds the undo step count from the last showPanel or endAction, so each check can
// count the steps that one user action took.
class TablePanel : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Every test starts from a fresh home, Chinese captions and millimetre units, so captions
        // are compared through DzLanguage keys and sizes are read in mm.
        TestEnv::freshHome();
        DzLanguage::setLanguage(QStringLiteral("zh-Hans"));
        MenuHelper::shared().setIsMmUnit(true);
        UserDefaults::standard().setObject(1, "WdNewbieGuideToken");
        page = openPage(120, 120);
    }
    void TearDown() override
    {
        other.reset();
        page.reset();
    }

    // Opens and activates a page of the given size. Ending the event and clearing all actions
    // afterwards keeps the label's creation out of the undo history, so a test's first action is
    // step 1.
    static std::unique_ptr<HomePageVC> openPage(double w, double h, qint64 gapType = 0)
    {
        auto p = std::make_unique<HomePageVC>();
        p->resize(1100, 800);
        p->createLabelWithName("Custom Label", "", w, h, 0, gapType, false);
        p->show();
        p->activate();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(p.get(), TestEnv::kPatienceMs));
        p->editLabel()->undoManagerMain()->endEvent();
        p->editLabel()->undoManagerMain()->removeAllActions();
        return p;
    }

    WdLabel *label() const { return page->editLabel(); }
    UndoManager &history() const { return *label()->undoManagerMain(); }
    RightSideBarVC *bar() const { return page->rightBarVC(); }
    SLTablePropertyVC *panel() const
    {
        // qobject_cast gives null when the bar's Table view is not an SLTablePropertyVC; the first
        // test asserts on this.
        return qobject_cast<SLTablePropertyVC *>(bar()->panel(RightSideBarVC::Table)->view());
    }
    TableOptionCell *row() const { return panel()->tableOptionCell(); }

    // Shows the table panel for the current selection, as the page does.
    void showPanel()
    {
        // Closing the open event first keeps earlier actions from merging into the next one, and
        // mark then starts counting from the current step total.
        history().endEvent();
        mark = history().undoStepCount();
        bar()->selectIndex(RightSideBarVC::Table);
        bar()->showArrayProperty(label());
        // A closed right bar is expanded, and the wait runs until the bar is 234 px wide so later
        // clicks land on laid-out widgets; the wait's result is not checked.
        if (!page->rightBarIsOpen()) {
            page->expandRightBarView(true);
            UiTest::waitFor([&] { return page->rightBarWidth() == 234; });
        }
    }
    void select(const QList<std::shared_ptr<WdRectObject>> &elements)
    {
        label()->deselectAllChildren();
        for (const auto &e : elements)
            label()->selectChild(e);
        showPanel();
    }
    // A table added with the panel's Add button; it comes selected.
    std::shared_ptr<WdTable> addTable()
    {
        // With nothing selected, Add builds from the panel's template (defaultTable), which some
        // tests set before calling.
        label()->deselectAllChildren();
        showPanel();
        QTest::mouseClick(panel()->addButton(), Qt::LeftButton);
        history().endEvent();
        // Null when Add left nothing selected; callers assert on it.
        if (label()->selectedChildren().isEmpty())
            return nullptr;
        // The new table is the last selected child, and the cast gives null if that child is not a
        // table. The second showPanel refills the panel for it and resets mark, so a later
        // endAction does not count the Add.
        auto t = std::dynamic_pointer_cast<WdTable>(label()->selectedChildren().last());
        showPanel();
        return t;
    }
    // Ends the user action; answers the undo steps since the last call.
    int endAction()
    {
        history().endEvent();
        bar()->showArrayProperty(label()); // the page's refill after a change
        // Example: with mark at 3 and a row plus making the count 4, this returns 1 and mark
        // becomes 4.
        const int steps = history().undoStepCount() - mark;
        mark = history().undoStepCount();
        return steps;
    }
    static void typeCount(ActionTextView *field, const QString &text, bool finish)
    {
        SLTextField *f = field->inputTextFiled();
        // Focusing and selecting all makes the typed text replace the whole field. Without Return
        // the edit stays open and nothing is applied yet.
        f->setFocus();
        f->selectAll();
        QTest::keyClicks(f, text);
        if (finish)
            QTest::keyClick(f, Qt::Key_Return);
    }
    static void setCellText(WdTable &t, int r, int c, const QString &text)
    {
        // Does nothing when the table has no cell at that row and column.
        if (WdTextPtr cell = t.cellWithRow(r, c))
            cell->setContent(text);
    }
    static QString cellText(WdTable &t, int r, int c)
    {
        WdTextPtr cell = t.cellWithRow(r, c);
        return cell ? cell->content().value_or(QString()) : QStringLiteral("<none>");
    }

    // page is the page under test and other is a second page that one test opens; TearDown
    // releases both.
    std::unique_ptr<HomePageVC> page;
    std::unique_ptr<HomePageVC> other;
    int mark = 0;
};

} // namespace

TEST_F(TablePanel, BarShowsTheTablePanelWithItsOneRow)
{
    showPanel();
    ASSERT_NE(panel(), nullptr);
    EXPECT_EQ(bar()->contentView()->currentWidget(), panel());
    EXPECT_EQ(panel()->rowCount(), 1);
    // The single row is 300 high. The counts show the default 2 × 2, and the width menu shows 3
    // with the translated point unit.
    EXPECT_EQ(panel()->rowHeight(0), 300);
    EXPECT_EQ(panel()->titleLabel()->text(), DzLanguage::stringForKey(QStringLiteral("表格")));
    EXPECT_EQ(row()->rowView()->inputTextFiled()->text(), "2");
    EXPECT_EQ(row()->columView()->inputTextFiled()->text(), "2");
    EXPECT_EQ(row()->borderHeightMenuView()->titleText(), "3 " + DzLanguage::stringForKey(QStringLiteral("磅")));
}

TEST_F(TablePanel, AddSizesTheTableToTheLabelAsDrawn)
{
    struct Case {
        int rows, cols;
        double w, h;
        float rowHeight, colWidth;
    };
    // Each case gives the template counts, the label size in mm, and the row height and column
    // width the template must hold after Add. The first row height is written as (30 − 7) / 3,
    // about 7.67 mm.
    const Case cases[] = {
        {3, 4, 50, 30, float((30 - 7.0) / 3), 10.5f},
        {2, 2, 40, 30, 12.f, 17.f},
        {2, 2, 40, 100, 15.f, 17.f}, // the ceiling of 15 mm
        {2, 2, 300, 100, 15.f, 18.f},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.rows << "x" << c.cols << " on " << c.w << "x" << c.h);
        // Every case opens a new page, so the label size changes and the history starts empty; the
        // single step counted afterwards is the Add.
        page = openPage(c.w, c.h);
        // defaultTable is the panel's template: Add reads its counts and line width, and the
        // fitted row height and column width are read back from it.
        SLTable &t = panel()->defaultTable();
        t.setRows(c.rows);
        t.setCols(c.cols);
        t.setLineWidth(1.0);
        const int before = int(label()->children_().size());
        auto table = addTable();
        ASSERT_NE(table, nullptr);
        EXPECT_FLOAT_EQ(t.rowHeight(), c.rowHeight);
        EXPECT_FLOAT_EQ(t.colWidth(), c.colWidth);
        EXPECT_EQ(table->rows(), c.rows);
        EXPECT_EQ(table->cols(), c.cols);
        EXPECT_EQ(int(label()->children_().size()), before + 1);
        EXPECT_EQ(history().undoStepCount(), 1);
    }
    // A label too small for the counts: rows and columns keep a real size.
    page = openPage(20, 10);
    // With 4 × 4 on a 20 × 10 label, the checks require only that both sizes stay at 1 mm or more.
    panel()->defaultTable().setRows(4);
    panel()->defaultTable().setCols(4);
    ASSERT_NE(addTable(), nullptr);
    EXPECT_GE(panel()->defaultTable().rowHeight(), 1.f);
    EXPECT_GE(panel()->defaultTable().colWidth(), 1.f);
}

TEST_F(TablePanel, SteppersAndTypedCountsChangeTheSelectedTableOneStepEach)
{
    auto table = addTable();
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->rows(), 2);
    ActionTextView *rows = row()->rowView();
    ActionTextView *cols = row()->columView();

    // Row plus appends an empty third row; minus takes the last row again.
    setCellText(*table, 2, 1, "kept");
    // Cells are addressed from 1, so the text just put at row 2, column 1 sits in the last row of
    // the two-row table, and it must survive both the plus and the minus.
    QTest::mouseClick(rows->addBtn(), Qt::LeftButton);
    EXPECT_EQ(endAction(), 1);
    EXPECT_EQ(table->rows(), 3);
    EXPECT_EQ(cellText(*table, 2, 1), "kept");
    EXPECT_EQ(cellText(*table, 3, 1), "");
    EXPECT_EQ(rows->inputTextFiled()->text(), "3");
    QTest::mouseClick(rows->subBtn(), Qt::LeftButton);
    EXPECT_EQ(endAction(), 1);
    EXPECT_EQ(table->rows(), 2);
    EXPECT_EQ(cellText(*table, 2, 1), "kept");
    QTest::mouseClick(cols->addBtn(), Qt::LeftButton);
    EXPECT_EQ(endAction(), 1);
    EXPECT_EQ(table->cols(), 3);

    // A typed count applies when the editing ends, in one step.
    typeCount(rows, "5", false);
    // Without Return the table still has 2 rows; the Return below applies the 5, and the template
    // follows it.
    EXPECT_EQ(table->rows(), 2);
    QTest::keyClick(rows->inputTextFiled(), Qt::Key_Return);
    EXPECT_EQ(endAction(), 1);
    EXPECT_EQ(table->rows(), 5);
    EXPECT_EQ(panel()->defaultTable().rows(), 5);

    // Typing 1 into a 5-row table removes rows 5 to 2 in one step, and one
    // undo brings them back with their texts.
    for (int r = 1; r <= 5; ++r)
        setCellText(*table, r, 2, QStringLiteral("r%1").arg(r));
    typeCount(rows, "1", true);
    EXPECT_EQ(endAction(), 1);
    EXPECT_EQ(table->rows(), 1);
    EXPECT_EQ(cellText(*table, 1, 2), "r1");
    // Removing four rows was one step, so a single undo restores all five rows with their texts.
    history().undo();
    EXPECT_EQ(table->rows(), 5);
    for (int r = 1; r <= 5; ++r)
        EXPECT_EQ(cellText(*table, r, 2), QStringLiteral("r%1").arg(r)) << r;

    // Typing 0 counts as 1; focus leaving the field ends the editing too.
    bar()->showArrayProperty(label());
    // The undo left the panel and mark behind, so both are reset by hand before the next action.
    mark = history().undoStepCount();
    typeCount(cols, "0", false);
    EXPECT_EQ(table->cols(), 3);
    // A focus-out sent straight to the field, with the Tab reason, ends the editing just as Return
    // does.
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(cols->inputTextFiled(), &out);
    EXPECT_EQ(endAction(), 1);
    EXPECT_EQ(table->cols(), 1);
}

TEST_F(TablePanel, TypingTwelveIntoTenRowsNeverDropsRowsOnTheWay)
{
    // A 300 mm high label leaves room for 12 rows.
    page = openPage(120, 300);
    panel()->defaultTable().setRows(10);
    auto table = addTable();
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->rows(), 10);
    for (int r = 1; r <= 10; ++r)
        setCellText(*table, r, 1, QStringLiteral("r%1").arg(r));
    // The field is typed 1 and then 12 without Return. If counts applied while typing, the pass
    // through 1 would drop rows 2 to 10 and their texts, so the table must stay at 10 rows until
    // Return.
    typeCount(row()->rowView(), "1", false);
    typeCount(row()->rowView(), "12", false);
    EXPECT_EQ(table->rows(), 10);
    QTest::keyClick(row()->rowView()->inputTextFiled(), Qt::Key_Return);
    EXPECT_EQ(endAction(), 1);
    ASSERT_EQ(table->rows(), 12);
    for (int r = 1; r <= 10; ++r)
        EXPECT_EQ(cellText(*table, r, 1), QStringLiteral("r%1").arg(r)) << r;
}

TEST_F(TablePanel, StyleReachesEverySelectedTableCountOnlyTheLastOne)
{
    auto first = addTable();
    auto second = addTable();
    ASSERT_TRUE(first && second);
    SLRectangle shapeSettings;
    auto shape = label()->createChild(ClassType::Shape, &shapeSettings);
    // The shape's width is recorded so the check below can show that the table width change
    // skipped it.
    const double shapeWidth = qobject_cast<WdRectangle *>(shape.get())->lineWidth();
    // The selection puts a shape between two tables. Style changes go to every selected table,
    // while counts go only to the table selected last.
    select({first, shape, second});

    // Width "18 磅": both tables in one step, not the shape; the template too.
    row()->borderHeightMenuView()->downbtn();
    // downbtn opens the width menu, and row 9 is the 18 pt entry. 18 / 72 × 25.4 gives 6.35 mm,
    // which a float stores as 6.349999904632568.
    row()->borderHeightMenuView()->chooseRow(9);
    EXPECT_EQ(endAction(), 1);
    EXPECT_DOUBLE_EQ(first->lineWidth(), 6.349999904632568);
    EXPECT_DOUBLE_EQ(second->lineWidth(), 6.349999904632568);
    EXPECT_DOUBLE_EQ(qobject_cast<WdRectangle *>(shape.get())->lineWidth(), shapeWidth);
    EXPECT_DOUBLE_EQ(panel()->defaultTable().lineWidth(), 6.349999904632568);

    // Colour from the board.
    QTest::mouseClick(row()->colorBox()->button(), Qt::LeftButton);
    ColorBoardVC *board = panel()->borderColorBoardVC();
    ASSERT_TRUE(UiTest::waitFor([&] { return board->isVisible(); }));
    // With the default board ends, the shade slider at 0.5 gives #808080, and sliderAction reports
    // it as the board's choice.
    board->sliderView()->setDoubleValue(0.5);
    board->sliderAction();
    const QString colour = QStringLiteral("#808080");
    EXPECT_EQ(endAction(), 1);
    EXPECT_EQ(first->borderColor().value_or(""), colour);
    EXPECT_EQ(second->borderColor().value_or(""), colour);
    EXPECT_EQ(panel()->defaultTable().borderColor().value_or(""), colour);
    // The popover is hidden so it does not stay open over the panel for the next click.
    board->popover()->hide();

    // A count reaches the table selected last only.
    QTest::mouseClick(row()->rowView()->addBtn(), Qt::LeftButton);
    // Both tables and the template took the style, but the row plus reaches only second, the table
    // selected last.
    EXPECT_EQ(endAction(), 1);
    EXPECT_EQ(second->rows(), 3);
    EXPECT_EQ(first->rows(), 2);
}

TEST_F(TablePanel, SwatchShowsTheTablesColourOrTheRollsPrintColour)
{
    auto table = addTable();
    ASSERT_NE(table, nullptr);
    table->setBorderColor(QStringLiteral("#e73c3e"));
    showPanel();
    // A new label's paper foreground is black; the swatch still shows red.
    EXPECT_EQ(row()->borderColorView()->mColor().name(), "#e73c3e");
    // On a roll that prints blue, the swatch shows the roll's colour.
    auto roll = std::make_shared<ConsumableInfo>();
    roll->setConsumableContentColor(7);
    label()->setConsumableInfo(roll);
    showPanel();
    // With this roll attached, the swatch shows #0077cf while the table's stored colour stays red,
    // so the swatch follows the roll rather than the table.
    EXPECT_EQ(row()->borderColorView()->mColor().name(), "#0077cf");
    EXPECT_EQ(table->borderColor().value_or(""), "#e73c3e");
}

TEST_F(TablePanel, PlusStopsWhereNoFurtherRowFits)
{
    struct Case {
        const char *what;
        double h;
        qint64 gapType;
        bool selectTableAt10;
        bool plusAtTwo;
    };
    // Each case gives the label height, the gap type, whether a table with 5 mm rows and 1 mm
    // lines is placed and selected, and whether plus is enabled at the shown count of 2.
    const Case cases[] = {
        {"30 mm, nothing selected: 15 mm rows", 30, 0, false, false},
        {"30 mm, table at 10 with 5 mm rows and 1 mm lines", 30, 0, true, false},
        {"60 mm, nothing selected", 60, 0, false, true},
        {"continuous paper fed lengthwise", 30, 1, false, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        page = openPage(50, c.h, c.gapType);
        if (c.selectTableAt10) {
            SLTable settings;
            settings.setRowHeight(5);
            settings.setLineWidth(1);
            auto table = std::dynamic_pointer_cast<WdTable>(label()->createChild(ClassType::Table, &settings));
            ASSERT_NE(table, nullptr);
            // The table keeps its size but moves to x 1, y 10; in that spot the case expects no
            // room for a third row.
            table->setRect(WdRect::rectWithX(1, 10, table->rect()->width(), table->rect()->height()));
            select({table});
        } else {
            label()->deselectAllChildren();
            showPanel();
        }
        // Every case starts from the count of 2, whether it comes from the template or from the
        // selected table.
        EXPECT_EQ(row()->rowView()->inputTextFiled()->text(), "2");
        EXPECT_EQ(row()->rowView()->addBtn()->enabled(), c.plusAtTwo);
        // A plus that cannot add says why; one that can needs no tip.
        EXPECT_EQ(row()->rowView()->addBtn()->toolTip().isEmpty(), c.plusAtTwo);
        if (!c.plusAtTwo)
            EXPECT_EQ(row()->rowView()->addBtn()->toolTip(),
                      ActionTextView::limitReason(ActionTextView::TableValue::Rows));
    }
    // A typed count above the room is taken as the most that fits, and the
    // field says why instead of silently going back.
    page = openPage(50, 30);
    label()->deselectAllChildren();
    showPanel();
    // Typing 50 rows on a 30 mm label makes the template take the most that fits, 2, and the field
    // shows the reason in a tooltip.
    typeCount(row()->rowView(), "50", true);
    EXPECT_EQ(panel()->defaultTable().rows(), 2);
    EXPECT_EQ(QToolTip::text(), ActionTextView::limitReason(ActionTextView::TableValue::Rows));
}

TEST_F(TablePanel, NewLabelResetsTheTemplateAndLeavesEveryTableAlone)
{
    auto table = addTable();
    ASSERT_NE(table, nullptr);
    QTest::mouseClick(row()->rowView()->addBtn(), Qt::LeftButton);
    // Both plus clicks fall within one endAction, whose count is not checked; it only brings mark
    // up to the total.
    QTest::mouseClick(row()->columView()->addBtn(), Qt::LeftButton);
    endAction();
    ASSERT_EQ(table->rows(), 3);
    ASSERT_EQ(table->cols(), 3);
    ASSERT_EQ(panel()->defaultTable().rows(), 3);

    // Another document is made; this page's table stays as it is.
    other = openPage(40, 30);
    // Opening a second page must leave this table at 3 × 3 with no new undo step, while the
    // template read through this page's panel goes back to 2 × 2.
    EXPECT_EQ(table->rows(), 3);
    EXPECT_EQ(table->cols(), 3);
    EXPECT_EQ(history().undoStepCount(), mark);
    EXPECT_EQ(panel()->defaultTable().rows(), 2);
    EXPECT_EQ(panel()->defaultTable().cols(), 2);
}
