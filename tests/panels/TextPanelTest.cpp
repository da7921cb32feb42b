/*
 * Drives the text property panel through its style row, layout row and cell row against a real
 * label document, and checks what each control writes into the selected texts, the panel's default
 * text and the undo history. The fixture builds a fresh label, makes it the edit label and shows a
 * panel. Each test adds texts, selects them so the panel fills from the label, then acts through
 * clicks or the rows' callbacks. Calling endEvent after each action closes the open undo event, so
 * undoStepCount counts whole actions. select empties the history, so step counts start at zero
 * after it.
 */
#include "TextElementSupport.h"

#include <QLabel>
#include "util/DzLanguage.h"
#include "context/MenuHelper.h"
#include "label/WdLabel.h"
#include "document/settings/SLTable.h"
#include "document/settings/SLText.h"
#include "elements/DzFont.h"
#include "elements/WdTable.h"
#include "elements/WdText.h"
#include "panels/SLTextPropertyVC.h"
#include "panels/text/CellOptionCell.h"
#include "panels/text/RightSideBarCell.h"
#include "panels/text/RightSideLayoutCell.h"
#include "panels/widgets/ColorBoards.h"
#include "panels/widgets/CustomSlider.h"
#include "panels/widgets/DashLinePicker.h"
#include "panels/widgets/SLDownMenuView.h"
#include "panels/widgets/SLSegmentView.h"
#include "panels/widgets/StretchControls.h"
#include "platform/NotificationCenter.h"
#include "platform/UndoManager.h"
#include "printer/ConsumableInfo.h"
#include "support/TestEnv.h"
#include "ui/Popover.h"
#include "ui/WdSwitch.h"
#include "util/SizeModel.h"

#include <QPushButton>
#include <QTest>

using paneltest::makeText;

namespace {

// Each test gets its own 60 by 40 label, which stays the edit label for the whole test, and its
// own shown panel.
class TextPanel : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestEnv::freshHome();
        // Chinese is set before the panel is built because sizeEntry looks entries up by Chinese
        // titles such as "12 磅".
        DzLanguage::setLanguage(QStringLiteral("zh-Hans"));
        MenuHelper::shared().setIsMmUnit(true);
        label = WdLabel::initWithName(QStringLiteral("T"), QStringLiteral("S"), 60, 40, 0, 0, false);
        // The label is made the edit label before the panel exists; the notice test depends on the
        // panel acting on the edit label.
        MenuHelper::shared().setEditLabel(label.get());
        panel = std::make_unique<SLTextPropertyVC>();
        panel->resize(234, 700);
        panel->show();
    }
    void TearDown() override
    {
        // The panel goes first, while the label is still alive and still the edit label; the label
        // member is destroyed only after the test.
        panel.reset();
        MenuHelper::shared().setEditLabel(nullptr);
    }
    std::shared_ptr<WdText> addText(const QString &content = QStringLiteral("abc"))
    {
        // Closes the creation's undo event so it cannot merge with the test's next action.
        auto t = makeText(*label, content);
        endEvent();
        return t;
    }
    void select(const QList<std::shared_ptr<WdText>> &texts)
    {
        // The selection is replaced, not extended.
        label->deselectAllChildren();
        for (const auto &t : texts)
            label->selectChild(t);
        panel->showArrayProperty(label.get());
        endEvent();
        // Selecting and filling must leave nothing to undo, so every step count in a test is
        // measured from zero.
        history().removeAllActions();
    }
    void endEvent() { history().endEvent(); }
    UndoManager &history() { return *label->undoManagerMain(); }
    RightSideBarCell &style() { return *panel->rightSideBarCell(); }
    RightSideLayoutCell &layout() { return *panel->rightSideLayoutCell(); }
    // Finds a font size entry of the style row by its shown title; returns nullptr when none
    // matches, so callers check it first.
    std::shared_ptr<SizeModel> sizeEntry(const QString &title)
    {
        for (const auto &e : style().fontSizeArr())
            if (e->titleStr() == title)
                return e;
        return nullptr;
    }

    std::unique_ptr<WdLabel> label;
    std::unique_ptr<SLTextPropertyVC> panel;
};

} // namespace

TEST_F(TextPanel, AlignmentSegmentsStoreTheirCodesOneStepEach)
{
    auto a = addText(), b = addText();
    select({a, b});
    // Segment index to stored code: segment 0 stores 0, segment 1 stores 2, segment 2 stores 1.
    // The first click may hit the code the texts already hold, so its step count is only recorded;
    // each later click that changes the code must add exactly one step for both texts together.
    const std::pair<int, qint64> cases[] = {{0, 0}, {1, 2}, {2, 1}};
    int steps = 0;
    for (const auto &[segment, code] : cases) {
        QTest::mouseClick(style().textHorizontalSegment()->segments()[segment], Qt::LeftButton);
        endEvent();
        EXPECT_EQ(a->horAlignment(), code);
        EXPECT_EQ(b->horAlignment(), code);
        EXPECT_EQ(panel->defaultText().horAlignment(), code);
        if (code != 0)
            EXPECT_EQ(history().undoStepCount(), ++steps) << segment;
        else
            steps = history().undoStepCount();
    }
}

TEST_F(TextPanel, LineSpacingSubtractsEachTextsOwnAutomaticSpacing)
{
    auto a = addText(), b = addText();
    // Each text's own automatic spacing is subtracted: asking for 5 gives 5 − 2 = 3 for a and 5 −
    // 0 = 5 for b, while the default text keeps the plain 5, and both edits form one undo step.
    a->setDynamicLineSpace(2);
    b->setDynamicLineSpace(0);
    select({a, b});
    style().editLineSpaceCallBack(5);
    endEvent();
    EXPECT_EQ(a->lineSpace(), 3);
    EXPECT_EQ(b->lineSpace(), 5);
    EXPECT_EQ(panel->defaultText().lineSpace(), 5);
    EXPECT_EQ(history().undoStepCount(), 1);

    // Segment 3 of the layout row's style segment sets orientation 270 on every selected text and
    // on the default text.
    QTest::mouseClick(layout().textStyleSegment()->segments()[3], Qt::LeftButton);
    endEvent();
    EXPECT_FLOAT_EQ(a->orientation(), 270);
    EXPECT_FLOAT_EQ(b->orientation(), 270);
    EXPECT_EQ(panel->defaultText().orientation(), 270);
}

TEST_F(TextPanel, CellRowHeightIsOneUndoStepAndAtLeastOneMillimetre)
{
    SLTable settings;
    settings.setRows(2);
    settings.setCols(2);
    // Two rows and two columns; the cell taken is in row 2, column 1, and selecting it puts the
    // cell row in place of the layout row at panel row 1.
    auto table = std::dynamic_pointer_cast<WdTable>(label->createChild(0x8000, &settings));
    endEvent();
    auto cell = table->cellWithRow(2, 1);
    select({cell});
    ASSERT_TRUE(panel->isInTable());
    ASSERT_EQ(panel->rowCell(1), panel->cellOptionCell());
    // The row heights are one comma list with an entry per row, so a two-row table gives two
    // parts.
    const QString before = table->rowHeight().value_or(QString());
    const QStringList rows = before.split(',');
    ASSERT_EQ(rows.size(), 2);
    const double height = table->rect()->height();
    // A custom height of 0.4 is below 1 mm, so row 2 is stored as "1.000" and row 1 is kept; the
    // table grows by 1 minus the old row-2 height. Undo must restore list and height together.
    panel->cellOptionCell()->didCustomRowHeightCallBack(0.4f);
    endEvent();
    EXPECT_EQ(table->rowHeight().value_or(QString()), rows[0] + ",1.000");
    EXPECT_NEAR(table->rect()->height(), height + 1.0 - rows[1].toFloat(), 1e-3);
    EXPECT_EQ(history().undoStepCount(), 1);
    history().undo();
    EXPECT_EQ(table->rowHeight().value_or(QString()), before);
    EXPECT_NEAR(table->rect()->height(), height, 1e-4);

    // A cell beyond the table's list changes nothing.
    cell->setRow(5);
    history().removeAllActions();
    // With the cell's row set to 5, beyond the two-entry list, the edit changes nothing and
    // records no step.
    panel->editTableRowHeight(3);
    endEvent();
    EXPECT_EQ(table->rowHeight().value_or(QString()), before);
    EXPECT_EQ(history().undoStepCount(), 0);

    // A free text brings the layout row back.
    select({addText()});
    // Selecting a free text leaves table mode and brings back the layout row.
    EXPECT_FALSE(panel->isInTable());
    EXPECT_EQ(panel->rowCell(1), panel->rightSideLayoutCell());
}

TEST_F(TextPanel, WholeTextSizeDropsRunsButAPartialOneGoesToTheEditor)
{
    auto t = addText(QStringLiteral("abcdef"));
    // Both size-run lists are filled so that clearing both can be checked.
    t->setFontSizeFormat(QStringLiteral("0,3,50.00,Arial;"));
    t->setExcelFontSizeFormat(QStringLiteral("0,1,50.00,Arial;"));
    t->setIsAutoSize(true);
    t->setLineSpace(4);
    select({t});
    const auto twelve = sizeEntry(QStringLiteral("12 磅"));
    ASSERT_TRUE(twelve);
    // Picking 12 pt for the whole text empties both run lists, turns auto size off, sets the
    // height to 12 × 25.4 / 72 ≈ 4.2333 mm and resets line spacing to 0.
    style().fontSizeView()->selectedCallBack()(twelve);
    endEvent();
    EXPECT_EQ(t->fontSizeFormat().value_or(QString()), "");
    EXPECT_EQ(t->excelFontSizeFormat().value_or(QString()), "");
    EXPECT_FALSE(t->isAutoSize());
    EXPECT_NEAR(t->fontHeight(), 4.233333269755046, 1e-6);
    EXPECT_EQ(t->lineSpace(), 0);

    t->setFontHeight(3);
    t->setLineSpace(4);
    // With a partial range the panel does not set the height; it posts SLEditFontSizeNotic with
    // the size's title for the in-place editor, which the observer collects, so the height stays
    // 3.
    t->setSelectedRange({1, 2});
    QStringList posted;
    NotificationCenter::shared().addObserver(panel.get(), QStringLiteral("SLEditFontSizeNotic"),
                                             [&](const Notification &n) { posted << n.userInfo.value("titleStr").toString(); });
    style().selectedFontSizeCallBack(twelve);
    endEvent();
    EXPECT_EQ(posted, QStringList{"12 磅"});
    EXPECT_DOUBLE_EQ(t->fontHeight(), 3);
    EXPECT_EQ(t->lineSpace(), 0) << "line spacing is reset also for a partial change";
}

TEST_F(TextPanel, StepperAndAutoSize)
{
    auto t = addText();
    t->setIsAutoSize(false);
    // Starts from exactly 12 pt in millimetres, with auto size off.
    t->setFontHeight(DzFont::fontWithKey(QStringLiteral("12 磅"))->mmValue());
    select({t});
    // One step up is one point: 12 pt becomes 13 pt, converted to millimetres, and the default
    // text also ends up without auto size.
    style().addAction();
    endEvent();
    EXPECT_DOUBLE_EQ(t->fontHeight(), MenuHelper::shared().ToMMFromPoint(13));
    EXPECT_FALSE(panel->defaultText().isAutoSize());

    // Stretching is on before auto size is switched on, to see it cleared.
    t->setStretchHorizontal(true);
    QTest::mouseClick(style().autoSizeSwitch(), Qt::LeftButton);
    endEvent();
    EXPECT_TRUE(t->isAutoSize());
    EXPECT_FALSE(t->stretchHorizontal()) << "auto size and stretching exclude each other";
    // The fitted size 5.5 must become the font height once auto size is switched off.
    t->setAutoFontHeight(5.5);
    QTest::mouseClick(style().autoSizeSwitch(), Qt::LeftButton);
    endEvent();
    EXPECT_FALSE(t->isAutoSize());
    EXPECT_DOUBLE_EQ(t->fontHeight(), 5.5) << "switching auto size off keeps the fitted size";
}

TEST_F(TextPanel, FontNameKeepsSizesAndIsRefusedForCjkText)
{
    auto t = addText(QStringLiteral("abc"));
    t->setFontSizeFormat(QStringLiteral("0,3,50.00,Arial;"));
    t->setFontNameFormat(QStringLiteral("0,3,Arial;"));
    select({t});
    auto serif = std::make_shared<SizeModel>();
    serif->setTitleStr(QStringLiteral("DejaVu Serif"));
    // Choosing a font name rewrites the name field of each size run, so "…,Arial;" becomes
    // "…,DejaVu Serif", keeps the sizes and empties the name-run list.
    style().selectedFontNameCallBack(serif);
    endEvent();
    EXPECT_EQ(t->fontName().value_or(QString()), "DejaVu Serif");
    EXPECT_EQ(t->fontSizeFormat().value_or(QString()), "0,3,50.00,DejaVu Serif");
    EXPECT_EQ(t->fontNameFormat().value_or(QString()), "");
    EXPECT_EQ(panel->defaultText().fontName().value_or(QString()), "DejaVu Serif");

    // With a CJK text in the selection the whole change is refused: neither t nor the default text
    // takes DejaVu Sans.
    auto cjk = addText(QStringLiteral("标签"));
    select({t, cjk});
    auto sans = std::make_shared<SizeModel>();
    sans->setTitleStr(QStringLiteral("DejaVu Sans"));
    style().selectedFontNameCallBack(sans);
    endEvent();
    EXPECT_EQ(t->fontName().value_or(QString()), "DejaVu Serif");
    EXPECT_EQ(panel->defaultText().fontName().value_or(QString()), "DejaVu Serif");
}

TEST_F(TextPanel, StyleOffRewritesEachTextsOwnRuns)
{
    auto a = addText(QStringLiteral("abcd")), b = addText(QStringLiteral("xyz"));
    a->setTextFormat(QStringLiteral("0,2,1,0,0;2,2,1,1,0;"));
    b->setTextFormat(QStringLiteral("0,3,1,0,1;"));
    a->setFontStyleIsBlod(true);
    b->setFontStyleIsBlod(true);
    select({a, b});
    // The expected strings differ from the inputs only in each run's third field, 1 becoming 0,
    // and in the dropped trailing semicolon; each text keeps its own run boundaries, and both
    // texts change in one undo step.
    style().editFontStyleCallBack({false, false, false, false}, 0);
    endEvent();
    EXPECT_EQ(a->textFormat().value_or(QString()), "0,2,0,0,0;2,2,0,1,0");
    EXPECT_EQ(b->textFormat().value_or(QString()), "0,3,0,0,1");
    EXPECT_FALSE(a->fontStyleIsBlod());
    EXPECT_EQ(history().undoStepCount(), 1);
    // Switching the first flag back on changes only the flags and leaves the runs as they are.
    style().editFontStyleCallBack({true, false, false, false}, 0);
    endEvent();
    EXPECT_EQ(b->textFormat().value_or(QString()), "0,3,0,0,1") << "switching on leaves the runs";
    EXPECT_TRUE(panel->defaultText().fontStyleIsBlod());
}

TEST_F(TextPanel, InversionSavesAndRestoresEveryTextInOneStep)
{
    auto a = addText(), b = addText();
    // Each text gets its own colours and a visible background, which inversion has to save.
    for (const auto &[t, fg, bg] : {std::tuple{a, "#ff0000", "#00ff00"}, std::tuple{b, "#0000ff", "#ffff00"}}) {
        t->setTextColor(QString::fromLatin1(fg));
        t->setBgColor(QString::fromLatin1(bg));
        t->setBgAlpha(1);
    }
    select({a, b});
    // Flag 3 set with changed index 3 inverts every selected text: black text, white background,
    // bgAlpha 0 and antiColor on, in one undo step. Undo brings colours and flag back, and redo
    // inverts again before switching off.
    style().editFontStyleCallBack({false, false, false, true}, 3);
    endEvent();
    EXPECT_TRUE(a->antiColor());
    EXPECT_EQ(a->textColor().value_or(QString()), "#000000");
    EXPECT_EQ(b->bgColor().value_or(QString()), "#ffffff");
    EXPECT_EQ(b->bgAlpha(), 0);
    EXPECT_EQ(history().undoStepCount(), 1);
    history().undo();
    EXPECT_EQ(a->textColor().value_or(QString()), "#ff0000");
    EXPECT_EQ(b->bgAlpha(), 1);
    EXPECT_FALSE(a->antiColor());
    history().redo();

    // Switching inversion off must restore each text's own saved colours and alpha, not a shared
    // value.
    style().editFontStyleCallBack({false, false, false, false}, 3);
    endEvent();
    for (const auto &[t, fg, bg] : {std::tuple{a, "#ff0000", "#00ff00"}, std::tuple{b, "#0000ff", "#ffff00"}}) {
        EXPECT_EQ(t->textColor().value_or(QString()), fg);
        EXPECT_EQ(t->bgColor().value_or(QString()), bg);
        EXPECT_EQ(t->bgAlpha(), 1);
        EXPECT_FALSE(t->antiColor());
    }
}

TEST_F(TextPanel, ColourChosenWhileInvertedIsOneStep)
{
    auto t = addText();
    // The text starts inverted, and the default text mirrors this after selecting.
    t->setAntiColor(true);
    select({t});
    ASSERT_TRUE(panel->defaultText().antiColor());
    QTest::mouseClick(style().fontColorButton(), Qt::LeftButton);
    ColorBoardVC *board = panel->colorBoardVC();
    ASSERT_TRUE(board->isVisible());
    // A colour picked while inverted must end the inversion in the same step: the expected colour
    // is "#808080", and one undo brings back both the flag and the old colour.
    board->sliderView()->setDoubleValue(0.5);
    board->sliderAction();
    board->window()->hide();
    endEvent();
    EXPECT_FALSE(t->antiColor());
    EXPECT_EQ(t->textColor().value_or(QString()), "#808080");
    EXPECT_EQ(panel->defaultText().textColor().value_or(QString()), "#808080");
    history().undo();
    EXPECT_TRUE(t->antiColor());
    EXPECT_NE(t->textColor().value_or(QString()), "#808080");
}

TEST_F(TextPanel, SliderDragIsOneUndoStep)
{
    auto t = addText();
    select({t});
    QTest::mouseClick(style().fontColorButton(), Qt::LeftButton);
    ColorBoardVC *board = panel->colorBoardVC();
    CustomSlider *slider = board->sliderView();
    // A press, 100 moves each followed by endEvent, and a release must still give a single undo
    // step, so closing events during the drag must not split it.
    QTest::mousePress(slider, Qt::LeftButton, {}, QPoint(10, 15));
    for (int x = 10; x < 110; ++x) {
        QMouseEvent move(QEvent::MouseMove, QPointF(x, 15), slider->mapToGlobal(QPointF(x, 15)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(slider, &move);
        endEvent();
    }
    QTest::mouseRelease(slider, Qt::LeftButton, {}, QPoint(110, 15));
    endEvent();
    EXPECT_EQ(history().undoStepCount(), 1);
    const QString dragged = t->textColor().value_or(QString());
    history().undo();
    EXPECT_NE(t->textColor().value_or(QString()), dragged);
}

TEST_F(TextPanel, BackgroundColourMakesTheBackgroundVisible)
{
    auto t = addText();
    // The background starts hidden; choosing swatch 2 shows it with that swatch's colour in one
    // step.
    t->setBgAlpha(0);
    select({t});
    QTest::mouseClick(style().bgColorButton(), Qt::LeftButton);
    BGColorBoardVC *bg = panel->bgColorBoardVC();
    EXPECT_TRUE(bg->alphaSwitch()->checked());
    QTest::mouseClick(bg->swatches()[2], Qt::LeftButton);
    endEvent();
    EXPECT_EQ(t->bgAlpha(), 1);
    EXPECT_EQ(t->bgColor().value_or(QString()), "#000000");
    EXPECT_EQ(history().undoStepCount(), 1);

    // Visible again without a colour of its own: the paper colour.
    t->setBgColor(std::nullopt);
    // The background has no colour of its own and is hidden again.
    t->setBgAlpha(0);
    // The roll is built inside an immediately called lambda and given to the label.
    label->setConsumableInfo([] {
        auto roll = std::make_shared<ConsumableInfo>();
        roll->setConsumableBGColor(2);
        return roll;
    }());
    // Switching the background on without a colour of its own takes the expected "#FFAA4D" from
    // the roll's background setting.
    bg->alphaSwitch()->setChecked(false);
    bg->switchAction();
    endEvent();
    EXPECT_EQ(t->bgAlpha(), 1);
    EXPECT_EQ(t->bgColor().value_or(QString()), "#FFAA4D");
}

TEST_F(TextPanel, DashListEditsOnlyOnAChoice)
{
    auto t = addText();
    t->setBorderDisplay(true);
    select({t});
    // Opening the dash list and closing it without a choice records no step and leaves the dash
    // view unselected.
    layout().dashLineview()->editDashLine();
    EditDashLineTypeVC *list = panel->editDashLineTypeVC();
    ASSERT_TRUE(list->isVisible());
    list->window()->hide();
    endEvent();
    EXPECT_EQ(history().undoStepCount(), 0);
    EXPECT_FALSE(layout().dashLineview()->isSelected());
    layout().dashLineview()->editDashLine();
    // Choosing cell 4 sets line type 4 on the text, the default text and the dash view's model,
    // and closes the list.
    QTest::mouseClick(list->cells()[4], Qt::LeftButton);
    endEvent();
    EXPECT_EQ(t->lineType(), 4);
    EXPECT_EQ(panel->defaultText().lineType(), 4);
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(layout().dashLineview()->model()->dashLineType, 4);
}

TEST_F(TextPanel, DefaultsFollowChoicesWithNothingSelectedAndAddHandsThemOver)
{
    // With nothing selected, choices go only into the default text and record no undo step;
    // inversion is not kept there at all.
    select({});
    QTest::mouseClick(style().textVerticalSegment()->segments()[2], Qt::LeftButton);
    style().editFontStyleCallBack({true, false, true, true}, 3);
    endEvent();
    EXPECT_EQ(panel->defaultText().verAlignment(), 2);
    EXPECT_TRUE(panel->defaultText().fontStyleIsBlod());
    EXPECT_FALSE(panel->defaultText().antiColor()) << "inversion needs a selected text";
    EXPECT_EQ(history().undoStepCount(), 0);
    QList<SLText *> added;
    // Each click on add hands the callback the same default text object, by reference.
    panel->setAddTextCallBack([&](SLText &s) { added << &s; });
    QTest::mouseClick(panel->addButton(), Qt::LeftButton);
    QTest::mouseClick(panel->addButton(), Qt::LeftButton);
    EXPECT_EQ(added, (QList<SLText *>{&panel->defaultText(), &panel->defaultText()}));
}

TEST_F(TextPanel, BindingNoticesReachOnlyTheEditedDocument)
{
    auto t = addText();
    select({t});
    // The notice's "text" value becomes the selected data indexes of the selected text of the edit
    // label.
    NotificationCenter::shared().post(QStringLiteral("EditSelectedDataIndexsNotic"), nullptr,
                                      {{QStringLiteral("text"), QStringLiteral("1,2")}});
    endEvent();
    EXPECT_EQ(t->selectedDataIndexs().value_or(QString()), "1,2");
    // Once another document is the edit label, the same notice must leave t alone.
    auto other = WdLabel::initWithName(QStringLiteral("O"), QStringLiteral("S"), 60, 40, 0, 0, false);
    MenuHelper::shared().setEditLabel(other.get());
    NotificationCenter::shared().post(QStringLiteral("EditSelectedDataIndexsNotic"), nullptr,
                                      {{QStringLiteral("text"), QStringLiteral("3")}});
    EXPECT_EQ(t->selectedDataIndexs().value_or(QString()), "1,2");
    // The edit label is set back before other is destroyed at the end of the test body.
    MenuHelper::shared().setEditLabel(label.get());
}

TEST_F(TextPanel, RowHeightsAndAddWidth)
{
    // Add is 60 wide; row 0 is 348 tall, 25.5 folded, and 318 when unfolded again after the label
    // gets a roll.
    EXPECT_EQ(panel->addButton()->width(), 60);
    EXPECT_DOUBLE_EQ(panel->rowHeight(0), 348.0);
    QTest::mouseClick(style().expandButton(), Qt::LeftButton);
    EXPECT_DOUBLE_EQ(panel->rowHeight(0), 25.5);
    label->setConsumableInfo(std::make_shared<ConsumableInfo>());
    QTest::mouseClick(style().expandButton(), Qt::LeftButton);
    EXPECT_DOUBLE_EQ(panel->rowHeight(0), 318.0);

    // A panel built in German has a 75-wide add button; both language settings are reset
    // afterwards for the tests that follow.
    DzLanguage::setLanguage(QStringLiteral("de"));
    MenuHelper::shared().setAppLanguage(QStringLiteral("de"));
    SLTextPropertyVC german;
    EXPECT_EQ(german.addButton()->width(), 75);
    MenuHelper::shared().setAppLanguage(QString());
    DzLanguage::setLanguage(QStringLiteral("zh-Hans"));
}

TEST_F(TextPanel, FormatControlsOfTheInPlaceEditorTakeNoFocus)
{
    // The in-place editor reaches these controls through MenuHelper; NoFocus keeps a click on them
    // from taking focus from the editor.
    EXPECT_EQ(MenuHelper::shared().textStyleSegment(), style().textStyleSegment());
    EXPECT_EQ(MenuHelper::shared().fontSizeView(), style().fontSizeView());
    EXPECT_EQ(MenuHelper::shared().autoSizeSwitch(), style().autoSizeSwitch());
    EXPECT_EQ(MenuHelper::shared().fontmenuView(), style().fontmenuView());
    EXPECT_EQ(style().autoSizeSwitch()->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(style().fontSizeView()->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(style().textStyleSegment()->segments()[0]->focusPolicy(), Qt::NoFocus);
}
