/*
 * Tests the barcode property panel, SLBarCodePropertyVC, against a bare WdLabel that is set as
 * MenuHelper's edit label, with no page around it. Each test gets a new label and panel, and usage
 * tags are collected into events. addBarcode creates a barcode and ends the undo event, so
 * creating it is a step of its own. Tests that count steps call removeAllActions afterwards, and
 * refresh makes the panel read the label's selection again. The tests cover the invalid-data mark
 * and the character counter per encode mode, typing, changing the symbology, adding with nothing
 * selected, the text switch and row heights, which elements the style controls reach, editing
 * data-bound content, and the mark's layout in each language.
 */
#include "util/DzLanguage.h"
#include "context/MenuHelper.h"
#include "datasource/DzExcel.h"
#include "label/WdLabel.h"
#include "document/settings/SLBarcode.h"
#include "document/settings/SLText.h"
#include "elements/WdBarcode.h"
#include "elements/WdText.h"
#include "panels/BarCodePropertyCells.h"
#include "panels/SLBarCodePropertyVC.h"
#include "panels/widgets/PropertyTextView.h"
#include "panels/widgets/SLDownMenuView.h"
#include "platform/UndoManager.h"
#include "panels/PanelRowPieces.h"
#include "ui/Theme.h"
#include "ui/UsageTag.h"
#include "ui/WdSwitch.h"
#include "util/SizeModel.h"
#include "support/UiTest.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

class BarcodePanel : public ::testing::Test {
protected:
    void SetUp() override
    {
        DzLanguage::setLanguage(QStringLiteral("zh-Hans"));
        // The label's name, size and flags only need to give createChild a parent to build
        // barcodes on.
        label = WdLabel::initWithName(QStringLiteral("B"), QStringLiteral("S"), 60, 40, 0, 0, false);
        MenuHelper::shared().setEditLabel(label.get());
        panel = std::make_unique<SLBarCodePropertyVC>();
        panel->resize(234, 700);
        panel->show();
        UsageTag::setRecorder([this](int tag) { events << tag; });
        // Tags are recorded with no delay, yet the symbology test still waits on events with
        // qWaitFor rather than reading them at once.
        UsageTag::setDelayMs(0);
    }
    void TearDown() override
    {
        UsageTag::setRecorder({});
        // The panel goes first, while the edit label it may refer to is still set.
        panel.reset();
        MenuHelper::shared().setEditLabel(nullptr);
    }

    // Sets the mode and content both on the settings and again on the created element, then ends
    // the event so later counts start after the creation. It assumes createChild returns a
    // WdBarcode and dereferences the result without checking it.
    std::shared_ptr<WdBarcode> addBarcode(qint64 mode, const QString &content)
    {
        SLBarcode settings;
        settings.setEncodeMode(mode);
        settings.setContent(content);
        auto b = std::dynamic_pointer_cast<WdBarcode>(label->createChild(0x40, &settings));
        b->setContent(content);
        endEvent();
        return b;
    }
    void endEvent() { label->undoManagerMain()->endEvent(); }
    UndoManager &history() { return *label->undoManagerMain(); }
    BarCodePropertyOptionCell &row() { return *panel->optionCell(); }
    void refresh() { panel->showArrayProperty(label.get()); }

    std::unique_ptr<WdLabel> label;
    std::unique_ptr<SLBarCodePropertyVC> panel;
    QList<int> events;
};

} // namespace

// Each case is an encode mode and a content, the expected invalid-data mark, and the counter as
// content length over the mode's limit. In mode 0, "A-B. C$D/E+F%" passes while lowercase "abc"
// and "A*B" raise the mark. In modes 4 and 2 the counters 13/12 and 14/13 show a content over its
// limit.
TEST_F(BarcodePanel, MarkAndCounterFollowTheSelectedBarcode)
{
    const struct {
        qint64 mode;
        QString content;
        bool mark;
        QString counter;
    } cases[] = {
        {0, "ABC123", false, "6/20 字符"}, {0, "abc", true, "3/20 字符"},     {0, "A-1", false, "3/20 字符"},
        {0, "A-B. C$D/E+F%", false, "13/20 字符"}, {0, "A*B", true, "3/20 字符"},
        {3, "AB 1", true, "4/40 字符"},    {4, "6901234567892", true, "13/12 字符"},
        {7, "1234567", false, "7/7 字符"}, {2, "12345678901234", true, "14/13 字符"},
    };
    for (const auto &c : cases) {
        // Clearing history and selection on each pass keeps earlier cases' barcodes from staying
        // selected with the new one.
        history().removeAllActions();
        label->deselectAllChildren();
        addBarcode(c.mode, c.content);
        refresh();
        EXPECT_EQ(row().isWarningShown(), c.mark) << c.content.toStdString();
        EXPECT_EQ(row().counterText(), c.counter) << c.content.toStdString();
        EXPECT_EQ(row().contentTextView()->toPlainText(), c.content);
        // The first checkbox is live only for modes below 4: 0, 2 and 3 here, but not 4 or 7.
        EXPECT_EQ(row().checkboxOne()->isEnabled(), c.mode < 4);
    }
}

TEST_F(BarcodePanel, TypingEditsTheBarcodeOnceAndRefusesNothing)
{
    const auto b = addBarcode(1, QStringLiteral("12345678"));
    refresh();
    history().removeAllActions();
    row().contentTextView()->setFocus();
    row().contentTextView()->selectAll();
    // keyClicks sends one key event per character into the focused box, so with all selected, the
    // 41 characters replace the eight digits.
    QTest::keyClicks(row().contentTextView(), QString(41, u'a'));
    endEvent();
    // The panel keeps all 41 characters although the mode's limit is 40; it shows the counter and
    // the mark rather than cutting the text.
    EXPECT_EQ(b->content(), QString(41, u'a'));
    refresh();
    EXPECT_TRUE(row().isWarningShown());
    EXPECT_EQ(row().counterText(), QStringLiteral("41/40 字符"));
    // The refill left the box alone while the user types into it.
    EXPECT_EQ(row().contentTextView()->toPlainText(), QString(41, u'a'));
    EXPECT_EQ(panel->defaultBarcode().content(), QString(41, u'a'));
    ASSERT_GE(history().undoStepCount(), 1);
}

TEST_F(BarcodePanel, ChoosingASymbologyKeepsTheContentAndRecordsItsEvent)
{
    const auto b = addBarcode(1, QStringLiteral("ABC123"));
    refresh();
    history().removeAllActions();
    const int ean8 = 5;
    row().codeTypeMenuView()->downbtn();
    // Row 5 of the code type menu, which the test holds as ean8; the content is left as it was
    // even though it no longer fits the new mode.
    row().codeTypeMenuView()->chooseRow(ean8);
    endEvent();
    EXPECT_EQ(b->encodeMode(), 5);
    EXPECT_EQ(b->content(), QStringLiteral("ABC123"));
    EXPECT_EQ(history().undoStepCount(), 1);
    refresh();
    EXPECT_TRUE(row().isWarningShown());
    EXPECT_FALSE(row().checkboxOne()->isEnabled());
    // The checkbox is disabled now that the mode is 5, so the click changes nothing and textFlag
    // stays 0.
    QTest::mouseClick(row().checkboxOne(), Qt::LeftButton);
    EXPECT_EQ(b->textFlag(), 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !events.isEmpty(); }, 5000));
    // The only tag is the one recorded by the symbology choice; the click on the disabled checkbox
    // adds none.
    EXPECT_EQ(events, QList<int>{177});
}

TEST_F(BarcodePanel, NothingSelectedAddHandsTheTemplateWithoutUndo)
{
    // With no label shown, the add button hands the panel's template settings to the callback
    // instead of creating an element, so no undo step appears.
    panel->showArrayProperty(nullptr);
    std::optional<qint64> added;
    panel->setAddBarCodeCallBack([&](SLBarcode &s) { added = s.encodeMode(); });
    row().codeTypeMenuView()->downbtn();
    row().codeTypeMenuView()->chooseRow(4);
    QTest::mouseClick(panel->addButton(), Qt::LeftButton);
    ASSERT_TRUE(added);
    EXPECT_EQ(*added, 4);
    EXPECT_EQ(history().undoStepCount(), 0);
}

TEST_F(BarcodePanel, TextSwitchReportsInOrderAndEachEditIsItsOwnStep)
{
    const auto b = addBarcode(0, QStringLiteral("ABC"));
    refresh();
    history().removeAllActions();
    QTest::mouseClick(row().textDisplaySwitch(), Qt::LeftButton);
    endEvent();
    EXPECT_TRUE(b->hidenText());
    // The row ends a margin under the switch, or under the text options.
    EXPECT_EQ(panel->contentOneHeight(), row().rowHeight(false));
    EXPECT_GE(row().rowHeight(false), row().textDisplaySwitch()->geometry().bottom() + 12);
    QTest::mouseClick(row().textDisplaySwitch(), Qt::LeftButton);
    endEvent();
    EXPECT_FALSE(b->hidenText());
    EXPECT_EQ(panel->contentOneHeight(), row().rowHeight(true));
    // Showing the text adds the text options, 132 higher than the hidden layout.
    EXPECT_EQ(row().rowHeight(true) - row().rowHeight(false), 132);
    // Undo brings back what one switch click changed.
    history().undo();
    EXPECT_TRUE(b->hidenText());
    // Folded.
    QTest::mouseClick(row().expandButton(), Qt::LeftButton);
    // Folding the row leaves only its header, 25.5 high, whatever the text switch is set to.
    EXPECT_EQ(panel->contentOneHeight(), 25.5);
}

TEST_F(BarcodePanel, FontSizeRotationAndStyleReachBarcodesOnly)
{
    const auto b = addBarcode(1, QStringLiteral("ABC"));
    SLText textSettings;
    // A text element on the same label; only the barcode is selected before the refresh, and the
    // text must not take the font change.
    auto text = label->createChild(0x20, &textSettings);
    label->selectChild(b);
    refresh();
    const double before = std::static_pointer_cast<WdText>(text)->fontHeight();
    row().fontHeightMenuView()->downbtn();
    row().fontHeightMenuView()->chooseRow(5); // 12 points
    // Both the selected barcode and the panel's template take the height for 12 points; the text
    // element's height is compared unchanged just below.
    EXPECT_NEAR(b->fontHeight(), 4.233333269755046, 1e-6);
    EXPECT_NEAR(panel->defaultBarcode().fontHeight(), 4.233333269755046, 1e-6);
    EXPECT_EQ(std::static_pointer_cast<WdText>(text)->fontHeight(), before);
    QTest::mouseClick(row().styleButton(0), Qt::LeftButton);
    EXPECT_TRUE(b->fontStyleIsBlod());
    // Button 3 of the layout cell rotates the barcode to 270 and sets the template's orientation
    // to match.
    QTest::mouseClick(panel->layoutCell()->button(3), Qt::LeftButton);
    EXPECT_EQ(b->endRotate(), 270.0f);
    EXPECT_EQ(panel->defaultBarcode().orientation(), 270);
}

TEST_F(BarcodePanel, DeletingATagKeepsThePrefixAndTheOtherColumn)
{
    auto excel = std::make_shared<DzExcel>();
    // A three-by-three sheet; page 1 uses its first row, so columns 2 and 3 give b1 and c1.
    excel->setSheetRows({{"a1", "b1", "c1"}, {"a2", "b2", "c2"}, {"a3", "b3", "c3"}});
    label->setExcel(excel);
    const auto b = addBarcode(1, QStringLiteral("Pb1c1"));
    b->setContentType(WdContentObject::Data);
    b->setTextDataFormat(QStringLiteral("P$[([*data_2*])]$[([*data_3*])]"));
    b->setSelectedDataIndexs(QStringLiteral("2,3"));
    label->jumpToPage(1, {});
    refresh();
    // The box holds three characters: the literal P and one character for each of the two data
    // tags.
    EXPECT_EQ(row().contentTextView()->toPlainText().size(), 3);
    row().contentTextView()->setFocus();
    row().contentTextView()->moveCursor(QTextCursor::End);
    // Backspace at the end removes the last tag as a whole: its placeholder leaves the format, its
    // column leaves the index list, and the prefix stays.
    QTest::keyClick(row().contentTextView(), Qt::Key_Backspace);
    EXPECT_EQ(b->textDataFormat(), QStringLiteral("P$[([*data_2*])]"));
    EXPECT_EQ(b->selectedDataIndexs(), QStringLiteral("2"));
    EXPECT_EQ(b->content(), QStringLiteral("P") + excel->stringWithCol(2, 1));

    // Beyond the table the box shows the plain content.
    label->setMaxPageNumber(5);
    label->jumpToPage(5, {});
    // Focus is cleared first because the box is not refilled while it has focus, as the typing
    // test shows.
    row().contentTextView()->clearFocus();
    refresh();
    EXPECT_EQ(row().contentTextView()->toPlainText(), b->content().value_or(QString()));
}

// The invalid-data mark shows its whole text, in the program's style, on
// its line under the counter, inside the row's margin.
TEST_F(BarcodePanel, InvalidDataMarkShowsItsWholeText)
{
    // The program's style sheet is applied so the mark is measured as users see it; it is cleared
    // again after the loop.
    qApp->setStyleSheet(Theme::styleSheet());
    // In every language, at a two-digit count: the counter whole too.
    for (const QString &language : DzLanguage::folderNames()) {
        SCOPED_TRACE(language.toStdString());
        DzLanguage::setLanguage(language);
        // A new panel for each language, so every label is built in that language; assigning the
        // new one destroys the previous panel.
        panel = std::make_unique<SLBarCodePropertyVC>();
        panel->resize(234, 700);
        panel->show();
        // Twelve characters with lowercase letters in mode 0 raise the mark and give a two-digit
        // count.
        addBarcode(0, "abc defghijk");
        refresh();
        ASSERT_TRUE(row().isWarningShown());
        auto *mark = panel->findChild<InvalidDataMark *>(QStringLiteral("barcodeInvalidMark"));
        ASSERT_TRUE(mark);
        auto *text = mark->findChild<QLabel *>();
        ASSERT_TRUE(text);
        EXPECT_EQ(text->text(), DzLanguage::stringForKey(QStringLiteral("无效数据")));
        EXPECT_FALSE(text->wordWrap());
        EXPECT_TRUE(row().counterText().startsWith(QStringLiteral("12/"))) << row().counterText().toStdString();
        // The mark's right edge stays at least 12 inside its parent.
        EXPECT_LE(mark->x() + mark->width(), mark->parentWidget()->width() - 12);
        const QStringList faults = UiTest::layoutFaults(panel.get());
        EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
        // Deselected so the next language's panel shows only its own new barcode.
        label->deselectAllChildren();
    }
    qApp->setStyleSheet(QString());
}
