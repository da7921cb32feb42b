/*
 * Tests drive the data-column picker through a real editor window. The fixture shows a
 * WdLabelEditor and records what the picker posts through the notification center. It also offers
 * helpers that build a data-bound text, click its button on the canvas, and click a check box in
 * the picker's list. A click on the button opens an ExcelMenuView as a top-level widget, found by
 * scanning top-level widgets, with one checkable row per column of the current record. Ticks and
 * unticks are judged by the posted column indexes, the rebuilt data format and the text's content,
 * and TearDown closes any picker still open.
 */
#include "CanvasFixture.h"
#include "support/TestEnv.h"

#include "canvas/widgets/DataColumnMenu.h"
#include "canvas/widgets/WdLabelDrawView.h"
#include "canvas/widgets/WdLabelEditor.h"
#include "canvas/widgets/WdLabelView.h"
#include "datasource/DzExcel.h"
#include "datasource/widgets/ExcelMenuView.h"
#include "document/WdRect.h"
#include "document/settings/SLText.h"
#include "elements/WdText.h"
#include "util/DzLanguage.h"

#include <QApplication>
#include <QListWidget>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>

namespace {

// Builds records × columns of cells named after column and record, so column 3 of record 2 reads
// "c3-r2". Column 2 is left empty in every record, so the picker's numbered label for an empty
// value is exercised.
std::shared_ptr<DzExcel> table(int columns, int records)
{
    QList<QStringList> rows;
    for (int r = 1; r <= records; ++r) {
        QStringList row;
        for (int c = 1; c <= columns; ++c)
            row << (c == 2 ? QString() : QStringLiteral("c%1-r%2").arg(c).arg(r));
        rows.append(row);
    }
    auto t = std::make_shared<DzExcel>();
    t->setSheetRows(rows);
    return t;
}

// The picker is a top-level window, so it is found among QApplication's top-level widgets: the
// first visible one, or null while none is shown yet.
ExcelMenuView *openPicker()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *picker = qobject_cast<ExcelMenuView *>(w); picker && picker->isVisible())
            return picker;
    return nullptr;
}

// A click on a row's check box, where the list's style draws it.
void clickCheckBox(QListWidget *list, int row)
{
    // The option copies the item's rect, text, check state and font, so the list's own style
    // computes the same check-indicator rect it paints. The click then lands on the indicator
    // whatever the style or font.
    QListWidgetItem *item = list->item(row);
    QStyleOptionViewItem option;
    option.initFrom(list->viewport());
    option.rect = list->visualItemRect(item);
    option.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
    option.text = item->text();
    option.checkState = item->checkState();
    option.font = list->font();
    option.fontMetrics = list->fontMetrics();
    const QRect box = list->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, list);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, box.center());
}

class ColumnPickerTest : public CanvasFixture {
protected:
    void SetUp() override
    {
        CanvasFixture::SetUp();
        ExcelMenuView::install();
        window.resize(1000, 730);
        editor = new WdLabelEditor(&window);
        editor->setEditMode(2);
        // The editor starts 30 pixels below the window's top, and its 700-pixel height fills the
        // rest of the 730-pixel window.
        editor->setGeometry(0, 30, 1000, 700);
        editor->setLabel(label.get());
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestEnv::kPatienceMs));
        // Each tick or untick posts the selected column indexes under "object" and the rebuilt
        // format under "text". These observers, tied to the fixture's owner, append them in order
        // so a test can check every post.
        NotificationCenter::shared().addObserver(&owner, QStringLiteral("EditSelectedDataIndexsNotic"),
                                                 [this](const Notification &n) {
                                                     ticks << n.userInfo.value(QStringLiteral("object")).toString();
                                                 });
        NotificationCenter::shared().addObserver(&owner, QStringLiteral("EditTextDataFormatNotic"),
                                                 [this](const Notification &n) {
                                                     formats << n.userInfo.value(QStringLiteral("text")).toString();
                                                 });
    }
    void TearDown() override
    {
        // The picker is not a child of the window, so one left open would be found by the next
        // test's openPicker.
        if (ExcelMenuView *picker = openPicker())
            picker->close();
        // Resets the DataColumnMenu factory to empty before the fixture's own teardown runs.
        DataColumnMenu::setFactory({});
        CanvasFixture::TearDown();
    }
    // A data-bound text of the current record, selected.
    std::shared_ptr<WdText> boundText(const QString &format, const QString &ticked)
    {
        SLText settings;
        auto text = std::static_pointer_cast<WdText>(label->createChild(0x20, &settings));
        text->setRect(WdRect::rectWithX(10, 10, 50, 12));
        text->setContentType(WdContentObject::Data);
        text->setTextDataFormat(format);
        text->setSelectedDataIndexs(ticked);
        // The text is selected, the undo event closed and the overlay repainted before returning,
        // so a following click finds the text current on the canvas.
        label->selectChild(text);
        endEvent();
        editor->labelDrawView()->repaint();
        return text;
    }
    // A click on the element's data-column button on the canvas.
    void clickDataButton(const WdText &text)
    {
        // The button rect is in the label's coordinates, turned by the element's rotation. Its
        // centre is scaled by the view's scale into labelView pixels, then mapped through global
        // coordinates into the overlay, the widget that must receive the click.
        const auto button = text.rect()->trueRotateExcelButtonRectByRotate(text.tranRotate());
        const double k = editor->labelView()->scale();
        const QPoint inPaper = (QPointF(button->x() + button->width() / 2, button->y() + button->height() / 2) * k).toPoint();
        WdLabelDrawView *overlay = editor->labelDrawView();
        const QPoint at = overlay->mapFromGlobal(editor->labelView()->mapToGlobal(inPaper));
        QTest::mouseClick(overlay, Qt::LeftButton, {}, at);
    }

    QWidget window;
    WdLabelEditor *editor = nullptr;
    // Each list grows by one entry per posted notification, in posting order.
    QStringList ticks, formats;
};

} // namespace

// The data-column button of a bound text opens the picker with the current
// record's column texts; a tick adds the column's placeholder and fills the
// text, an untick takes it out again; a scroll closes the picker.
TEST_F(ColumnPickerTest, TheDataButtonOpensThePickerAndTicksBindColumns)
{
    // Three columns of five records, shown at page 2, so the picker lists c1-r2, the numbered
    // label for the empty column 2, and c3-r2.
    label->setExcel(table(3, 5));
    label->checkMaxPage();
    label->jumpToPage(2, {});
    auto text = boundText(QStringLiteral("$[([*data_1*])]"), QStringLiteral("1"));

    clickDataButton(*text);
    ExcelMenuView *picker = nullptr;
    EXPECT_TRUE(QTest::qWaitFor([&] { return (picker = openPicker()) != nullptr; }, 5000));
    ASSERT_TRUE(picker);
    QListWidget *list = picker->tableView();
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("c1-r2"));
    EXPECT_EQ(list->item(1)->text(), DzLanguage::stringForKey(QStringLiteral("列%1")).arg(2)); // empty in record 2
    EXPECT_EQ(list->item(2)->text(), QStringLiteral("c3-r2"));
    EXPECT_EQ(list->item(0)->checkState(), Qt::Checked);
    EXPECT_EQ(list->item(2)->checkState(), Qt::Unchecked);
    // With three rows, fewer than the seven shown at most, the list is exactly three row heights
    // and does not scroll.
    EXPECT_EQ(list->height(), 3 * ExcelMenuView::kRowHeight);
    QWidget *anchor = editor->labelView()->menuAnchor();
    ASSERT_TRUE(anchor);
    EXPECT_TRUE(anchor->isVisible());

    // Ticking column 3 posts the indexes "1,3" and appends the column 3 placeholder after the
    // existing one. The text fills to c1-r2 followed by c3-r2, and the third excelArray entry is
    // marked selected.
    clickCheckBox(list, 2);
    EXPECT_EQ(list->item(2)->checkState(), Qt::Checked);
    EXPECT_EQ(ticks, QStringList{QStringLiteral("1,3")});
    EXPECT_EQ(formats, QStringList{QStringLiteral("$[([*data_1*])]$[([*data_3*])]")});
    EXPECT_EQ(text->content(), QStringLiteral("c1-r2c3-r2"));
    ASSERT_EQ(text->excelArray().size(), 3);
    EXPECT_TRUE(text->excelArray().at(2).toMap().value(QStringLiteral("isSelected")).toBool());

    // The panel stores the new format; unticking the first column drops it.
    text->setTextDataFormat(formats.last());
    // Unticking column 1 leaves the indexes "3". Its placeholder is removed from the stored
    // format, and the content shrinks to c3-r2.
    clickCheckBox(list, 0);
    EXPECT_EQ(ticks.last(), QStringLiteral("3"));
    EXPECT_EQ(formats.last(), QStringLiteral("$[([*data_3*])]"));
    EXPECT_EQ(text->content(), QStringLiteral("c3-r2"));

    // A scroll notification hides both the picker and its anchor widget on the canvas.
    NotificationCenter::shared().post(QStringLiteral("SLDidScrollNotic"));
    EXPECT_FALSE(picker->isVisible());
    EXPECT_FALSE(anchor->isVisible());
}

// Many columns show seven rows and scroll; near the bottom of the window the
// list gives way so the picker ends at the window's edge.
TEST_F(ColumnPickerTest, TheListShowsSevenRowsAndEndsAtTheWindowsEdge)
{
    // Twelve columns are more than seven, so the list is capped at seven row heights and scrolls.
    label->setExcel(table(12, 2));
    label->checkMaxPage();
    label->jumpToPage(1, {});
    auto text = boundText(QStringLiteral("$[([*data_1*])]"), QStringLiteral("1"));
    editor->labelView()->clickExcelButton(text.get());
    ExcelMenuView *picker = openPicker();
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->tableView()->height(), 7 * ExcelMenuView::kRowHeight);
    picker->close();

    // Room for the title and about two rows under the anchor.
    const int anchorTop = editor->labelView()->menuAnchor()->mapTo(&window, QPoint(0, 0)).y();
    // The window is cut to end 24 pixels for the title plus 110 for rows below the anchor's top,
    // forcing the picker to shrink its list.
    window.resize(1000, anchorTop + 24 + 110);
    // Lets the resize take effect before the picker measures the room below its anchor.
    QApplication::processEvents();
    editor->labelView()->clickExcelButton(text.get());
    picker = openPicker();
    ASSERT_TRUE(picker);
    const int windowBottom = window.mapToGlobal(QPoint(0, window.height())).y();
    // frameGeometry().bottom() is the last pixel row inside the frame, so it stays below
    // windowBottom when the picker ends at the window's edge.
    EXPECT_LT(picker->frameGeometry().bottom(), windowBottom); // one past the window's last row
    EXPECT_LT(picker->tableView()->height(), 7 * ExcelMenuView::kRowHeight);
}
