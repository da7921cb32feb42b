// The counter panel, driven through the right bar of a real page and typed
// into like a user.
#include "context/MenuHelper.h"
#include "document/settings/SLCounter.h"
#include "document/settings/SLText.h"
#include "document_window/ElementPanel.h"
#include "document_window/HomePageVC.h"
#include "document_window/RightSideBarVC.h"
#include "document_window/SLBottomBarView.h"
#include "elements/WdCounter.h"
#include "elements/WdImage.h"
#include "label/RecordBinding.h"
#include "label/WdLabel.h"
#include "context/WdConfigHelper.h"
#include "document/WDMultiLineColumnInfo.h"
#include "printer/ConsumableInfo.h"
#include "panels/CounterOptionCell.h"
#include "panels/PanelRowPieces.h"
#include "panels/SLCounterPropertyVC.h"
#include "panels/text/RightSideBarCell.h"
#include "panels/widgets/PrefixAndSuffixCell.h"
#include "panels/widgets/PropertyTextView.h"
#include "platform/NotificationCenter.h"
#include "platform/UndoManager.h"
#include "platform/UserDefaults.h"
#include "support/TestEnv.h"
#include "support/UiTest.h"
#include "ui/ArrowView.h"
#include "ui/ImageButton.h"
#include "ui/TouchTextFiled.h"
#include "ui/WdPageSelectedView.h"
#include "ui/WdSwitch.h"
#include "util/DzLanguage.h"

#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QTextCursor>
#include <QTimer>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Fixture with a real home page and a 50 by 30 label holding two counters, a and b, made from the
// same settings. It drives the counter panel through the right bar with key and mouse events.
class CounterPanel : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestEnv::freshHome();
        DzLanguage::setLanguage(QStringLiteral("zh-Hans"));
        UserDefaults::standard().setObject(1, "WdNewbieGuideToken");
        page = std::make_unique<HomePageVC>();
        page->resize(1100, 900);
        page->createLabelWithName("Custom Label", "", 50, 30, 0, 0, false);
        page->show();
        page->activate();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(page.get(), TestEnv::kPatienceMs));
        SLCounter settings;
        a = std::dynamic_pointer_cast<WdCounter>(label()->createChild(ClassType::Counter, &settings));
        b = std::dynamic_pointer_cast<WdCounter>(label()->createChild(ClassType::Counter, &settings));
        ASSERT_TRUE(a && b);
        history().endEvent();
        // The counters' creation is cleared from history, so undo counts start at zero.
        history().removeAllActions();
    }
    void TearDown() override { page.reset(); }

    WdLabel *label() const { return page->editLabel(); }
    UndoManager &history() const { return *label()->undoManagerMain(); }
    RightSideBarVC *bar() const { return page->rightBarVC(); }
    SLCounterPropertyVC *panel() const
    {
        return qobject_cast<SLCounterPropertyVC *>(bar()->panel(RightSideBarVC::Counter)->view());
    }
    CounterOptionCell &options() const { return *panel()->counterOptionCell(); }
    PropertyTextView *startField() const { return options().satrtCell()->textView(); }
    PropertyTextView *incrementField() const { return options().incrementCell()->textView(); }
    PropertyTextView *zerosField() const { return options().leadingZerosCell()->contentTextView(); }
    PropertyTextView *pageField() const { return options().pageCountCell()->contentTextView(); }

    // Selects elements and shows the panel as the page does after a selection.
    void select(const QList<std::shared_ptr<WdRectObject>> &elements)
    {
        label()->deselectAllChildren();
        for (const auto &e : elements)
            label()->selectChild(e);
        history().endEvent();
        // Unlike a plain selection, this also clears history, so each select starts an empty undo
        // stack.
        history().removeAllActions();
        bar()->selectIndex(RightSideBarVC::Counter);
        bar()->showArrayProperty(label());
        if (!page->rightBarIsOpen()) {
            page->expandRightBarView(true);
            UiTest::waitFor([&] { return page->rightBarWidth() == 234; });
        }
    }
    // The panel's refresh after an element changed.
    void refresh() { bar()->showArrayProperty(label()); }
    // Every page value the option block hands to the panel.
    void recordPageSends()
    {
        // The list is held by a shared pointer so the replacement callback, which outlives this
        // call, appends to the same list that sent() reads.
        auto sent = std::make_shared<QList<qint64>>();
        // The old callback is kept and called after recording, so the panel still acts on each
        // value.
        auto forward = options().didChangeCounterPageCallBack;
        options().didChangeCounterPageCallBack = [sent, forward](qint64 p) {
            sent->append(p);
            forward(p);
        };
        m_sent = sent;
    }
    // Empty until recordPageSends has run.
    QList<qint64> sent() const { return m_sent ? *m_sent : QList<qint64>(); }

    // Select-all then Backspace empties the field as a user would, so the field's own filtering
    // and callbacks run.
    static void focusAndClear(PropertyTextView *field)
    {
        field->setFocus();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
    }
    int undoSteps()
    {
        // Closes the pending edit first, so a keystroke still being collected counts as its own
        // step.
        history().endEvent();
        return history().undoStepCount();
    }

    std::unique_ptr<HomePageVC> page;
    std::shared_ptr<WdCounter> a, b;
    std::shared_ptr<QList<qint64>> m_sent;
};

} // namespace

// Start and increment keep an optional minus and at most eight digits. In every case below, the
// element and the panel's default counter hold exactly what the field shows.
TEST_F(CounterPanel, StartAndIncrementKeepOnlyASignedEightDigitNumber)
{
    enum Way { Type, Paste, Return };
    const struct {
        const char *name;
        Way way;
        QString input;
        QString shown;
    } cases[] = {
        {"a letter after 12", Type, QStringLiteral("12x"), QStringLiteral("12")},
        {"nine digits", Type, QStringLiteral("123456789"), QStringLiteral("12345678")},
        {"paste with a stray letter", Paste, QStringLiteral("-5x"), QStringLiteral("-5")},
        {"a letter alone", Type, QStringLiteral("q"), QStringLiteral("0")},
        {"negative, eight digits", Type, QStringLiteral("-123456789"), QStringLiteral("-12345678")},
        {"emptied", Type, QString(), QString()},
    };
    select({a});
    for (const bool increment : {false, true}) {
        PropertyTextView *field = increment ? incrementField() : startField();
        // 12x keeps 12, nine digits keep the first eight, and -5x pasted keeps -5. A lone letter
        // shows 0, and an emptied field stays empty in the field and the element.
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(increment ? "increment: " : "start: ") + c.name);
            focusAndClear(field);
            if (c.way == Paste) {
                QApplication::clipboard()->setText(c.input);
                // Pasting runs the same filter over the whole pasted text at once.
                QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
            } else {
                QTest::keyClicks(field, c.input);
            }
            EXPECT_EQ(field->toPlainText(), c.shown);
            EXPECT_EQ((increment ? a->increment() : a->start()).value_or(QString()), c.shown);
            EXPECT_EQ((increment ? panel()->defaultCounter().increment() : panel()->defaultCounter().start())
                          .value_or(QString()),
                      c.shown);
        }
        // Return never reaches the element: the line break goes, the value stays.
        focusAndClear(field);
        QTest::keyClicks(field, QStringLiteral("42"));
        // Steps are counted after the digits and before Return, so any step made by Return would
        // show.
        const int before = undoSteps();
        QTest::keyClick(field, Qt::Key_Return);
        EXPECT_EQ(field->toPlainText(), QStringLiteral("42"));
        EXPECT_EQ((increment ? a->increment() : a->start()).value_or(QString()), QStringLiteral("42"));
        EXPECT_EQ(undoSteps(), before);
    }
    // The element only ever holds what the field shows: b was never selected.
    EXPECT_EQ(b->start().value_or(QString()), QStringLiteral("1"));
}

// One keystroke is one undo step, applied to every selected counter and skipping the picture.
TEST_F(CounterPanel, EveryKeystrokeIsOneUndoStepOnTheCountersOnly)
{
    // A picture in the selection is not a counter and takes no start value.
    auto picture = std::make_shared<WdImage>();
    label()->addChild(picture, true);
    select({picture, a, b});
    const int start = undoSteps();
    startField()->setFocus();
    startField()->selectAll();
    QTest::keyClicks(startField(), QStringLiteral("7"));
    EXPECT_EQ(undoSteps(), start + 1);
    EXPECT_EQ(a->start(), QStringLiteral("7"));
    EXPECT_EQ(b->start(), QStringLiteral("7"));
    // One undo puts both counters back at their default start of 1.
    history().undo();
    EXPECT_EQ(a->start(), QStringLiteral("1"));
    EXPECT_EQ(b->start(), QStringLiteral("1"));
}

// The leading-zero count is clamped to 1 through 100 as it is typed.
TEST_F(CounterPanel, LeadingZeroCountStaysWithinOneToAHundred)
{
    select({a});
    // Leading zeros are switched on first so that the count field is in use.
    QTest::mouseClick(options().leadingZerosCell()->mySwitch(), Qt::LeftButton);
    ASSERT_TRUE(a->showLeadingZeros());
    const struct {
        QString typed, shown;
    } cases[] = {
        {QStringLiteral("0"), QStringLiteral("1")},
        {QStringLiteral("250"), QStringLiteral("100")},
        {QStringLiteral("abc"), QStringLiteral("1")},
        {QString(), QString()},
    };
    // 0 rises to 1, 250 falls to 100 and letters give 1; an emptied field stays empty.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        focusAndClear(zerosField());
        QTest::keyClicks(zerosField(), c.typed);
        EXPECT_EQ(zerosField()->toPlainText(), c.shown);
        EXPECT_EQ(a->leadingZerosCount().value_or(QString()), c.shown);
    }
}

TEST_F(CounterPanel, ARefreshWhileTypingKeepsTheFieldUntilTheHoldLapses)
{
    select({a});
    QTest::mouseClick(options().leadingZerosCell()->mySwitch(), Qt::LeftButton);
    focusAndClear(zerosField());
    QTest::keyClicks(zerosField(), QStringLiteral("5"));
    // Something else changes the element while the user types.
    a->setLeadingZerosCount(QStringLiteral("9"));
    // The refresh would put 9 in the field, but the hold started by the keystroke keeps the typed
    // 5.
    refresh();
    EXPECT_EQ(zerosField()->toPlainText(), QStringLiteral("5"));
    // Each keystroke starts the hold again: half a hold later the second
    // key gives a whole one, which outlasts the first.
    auto *hold = options().leadingZerosCell()->findChild<QTimer *>(QStringLiteral("typingHold"));
    ASSERT_NE(hold, nullptr);
    ASSERT_TRUE(hold->isActive());
    // Half a hold is used so the second key can be seen restarting the timer; each wait allows ten
    // halves before failing.
    const int half = LeadingZerosCell::kTypingHoldMs / 2;
    ASSERT_TRUE(UiTest::waitFor([&] { return hold->remainingTime() < half; }, 10 * half));
    // Typed with the cursor at the end, so the field reads 50.
    QTest::keyClicks(zerosField(), QStringLiteral("0"));
    EXPECT_GT(hold->remainingTime(), half);
    a->setLeadingZerosCount(QStringLiteral("9"));
    ASSERT_TRUE(UiTest::waitFor([&] { return hold->remainingTime() < half; }, 10 * half));
    refresh();
    EXPECT_EQ(zerosField()->toPlainText(), QStringLiteral("50"));
    // Once the hold lapses a refresh fills the field again.
    ASSERT_TRUE(UiTest::waitFor([&] { return !hold->isActive(); }, 10 * half));
    refresh();
    EXPECT_EQ(zerosField()->toPlainText(), QStringLiteral("9"));

    // The start field holds while it has the keyboard, for the same element only.
    startField()->setFocus();
    startField()->moveCursor(QTextCursor::End);
    QTest::keyClicks(startField(), QStringLiteral("3"));
    a->setStart(QStringLiteral("77"));
    refresh();
    EXPECT_EQ(startField()->toPlainText(), QStringLiteral("13"));
    b->setStart(QStringLiteral("55"));
    // Switching the selection to b shows b's 55 even with the field focused.
    select({b});
    EXPECT_EQ(startField()->toPlainText(), QStringLiteral("55"));
}

// The page count field takes up to four digits, shows the automatic text when empty and sends each
// value to the panel. Its stepper refuses to go past the largest count.
TEST_F(CounterPanel, PageCountFieldAndStepper)
{
    select({a});
    recordPageSends();
    // Emptying the page field shows the automatic text and sends 0.
    focusAndClear(pageField());
    const QString automatic = DzLanguage::stringForKey(QStringLiteral("自动"));
    EXPECT_EQ(pageField()->toPlainText(), automatic);
    pageField()->selectAll();
    // The automatic text is selected, so the first digit replaces it. Sends go 1, 12, 123 and
    // 1234; the fifth digit is refused, and 1234 is sent again.
    QTest::keyClicks(pageField(), QStringLiteral("12345"));
    EXPECT_EQ(sent(), (QList<qint64>{0, 1, 12, 123, 1234, 1234}));
    EXPECT_EQ(pageField()->toPlainText(), QStringLiteral("1234"));
    EXPECT_EQ(a->page(), QStringLiteral("1234"));
    EXPECT_EQ(panel()->defaultCounter().page(), QStringLiteral("1234"));
    // A counter limited to 1234 pages raises the label's record count to 1234.
    EXPECT_EQ(label()->maxPageNumber(), 1234);

    // Emptied: automatic at once.
    m_sent->clear();
    focusAndClear(pageField());
    EXPECT_EQ(pageField()->toPlainText(), automatic);
    EXPECT_EQ(sent(), QList<qint64>{0});
    EXPECT_EQ(a->page(), QStringLiteral("0"));
    // A digit typed after the automatic text counts on its own; letters go.
    QTest::keyClicks(pageField(), QStringLiteral("7x"));
    EXPECT_EQ(pageField()->toPlainText(), QStringLiteral("7"));
    EXPECT_EQ(a->page(), QStringLiteral("7"));

    // The stepper.
    focusAndClear(pageField());
    m_sent->clear();
    // Minus from automatic sends 0 and the field stays automatic.
    QTest::mouseClick(options().pageCountCell()->subBtn(), Qt::LeftButton);
    EXPECT_EQ(sent(), QList<qint64>{0});
    EXPECT_EQ(pageField()->toPlainText(), automatic);
    QTest::mouseClick(options().pageCountCell()->addBtn(), Qt::LeftButton);
    EXPECT_EQ(sent(), (QList<qint64>{0, 1}));
    EXPECT_EQ(pageField()->toPlainText(), QStringLiteral("1"));
    EXPECT_EQ(a->page(), QStringLiteral("1"));

    // Past the largest page count the step is refused and the field restored.
    options().pageCountCell()->setPage(WdCounter::kMaxPageCount);
    m_sent->clear();
    QTest::mouseClick(options().pageCountCell()->addBtn(), Qt::LeftButton);
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_EQ(pageField()->toPlainText(), QString::number(WdCounter::kMaxPageCount));
}

TEST_F(CounterPanel, CountersLimitedToPagesMakeTheRecordsAndHideAfterThem)
{
    // a gets 5 pages and b gets 8; the label's record count takes the larger, 8.
    for (const auto &[counter, pages] : {std::pair{a, QStringLiteral("5")}, std::pair{b, QStringLiteral("8")}}) {
        select({counter});
        focusAndClear(pageField());
        QTest::keyClicks(pageField(), pages);
    }
    EXPECT_EQ(label()->maxPageNumber(), 8);
    WdPageSelectedView *nav = page->bottomToolView()->pageSelectedView();
    // Reloads the label info so the bottom navigator reads the new count.
    page->reloadLabelInfo();
    for (int record = 1; record <= 8; ++record) {
        SCOPED_TRACE(record);
        // Records after the first are reached with the navigator's next button, waiting for each
        // page change.
        if (record > 1)
            QTest::mouseClick(nav->nextImageV(), Qt::LeftButton);
        ASSERT_TRUE(UiTest::waitFor([&] { return label()->currentPageNumber() == record; }));
        EXPECT_EQ(nav->pageCountLabel()->text(), QStringLiteral("%1/8").arg(record));
        // a hides after its fifth record, while b keeps showing and its content equals the record
        // number.
        EXPECT_EQ(a->isHidden(), record > 5);
        EXPECT_FALSE(b->isHidden());
        EXPECT_EQ(b->content(), QString::number(record));
    }
    // Automatic again: the page no longer raises the count.
    select({b});
    focusAndClear(pageField());
    // With b back on automatic, the count falls back to a's 5.
    EXPECT_EQ(b->page(), QStringLiteral("0"));
    EXPECT_EQ(label()->maxPageNumber(), 5);
}

// The bottom bar follows what will print as the counter's pages change: its
// page navigator and its label count (records times copies), on a plain
// label and on a sheet of two columns and three rows.
TEST_F(CounterPanel, TheBottomBarCountsTheRecordsAndCopiesThatPrint)
{
    // Three copies per record; the notification is posted after the change.
    WdConfigHelper::setDefaultCopies(QStringLiteral("3"));
    NotificationCenter::shared().post(QStringLiteral("SLPrintCountChangeNotic"));
    SLBottomBarView *bottom = page->bottomToolView();
    WdPageSelectedView *nav = bottom->pageSelectedView();
    const auto labels = [](qint64 n) {
        return QStringLiteral("%1 %2").arg(n).arg(DzLanguage::stringForKey(QStringLiteral("个标签")));
    };
    select({a});
    focusAndClear(pageField());
    QTest::keyClicks(pageField(), QStringLiteral("4"));
    ASSERT_EQ(label()->maxPageNumber(), 4);
    EXPECT_EQ(nav->pageCountLabel()->text(), QStringLiteral("1/4"));
    // Four records times three copies gives 12 labels.
    EXPECT_EQ(bottom->tagText(), labels(12));

    // The sheet: two pages of the counter are two labels, on cells 1 and 2.
    auto info = std::make_shared<WDMultiLineColumnInfo>();
    info->setWidth(100);
    info->setHeight(150);
    info->setColumnCount(2);
    info->setRowCount(3);
    label()->setGapType(2);
    // A sheet of 2 columns by 3 rows, six cells, is bound to the label with gap type 2.
    RecordBinding::setMultiLineInfo(*label(), info);
    select({a});
    focusAndClear(pageField());
    QTest::keyClicks(pageField(), QStringLiteral("2"));
    ASSERT_EQ(label()->maxPageNumber(), 2);
    EXPECT_EQ(nav->pageCountLabel()->text(), QStringLiteral("1/2"));
    // Two records times three copies gives 6.
    EXPECT_EQ(bottom->tagText(), labels(6));
    // Automatic pages fill the sheet.
    focusAndClear(pageField());
    // Automatic pages fill the six cells, giving 6 records and 6 × 3 = 18 labels.
    EXPECT_EQ(label()->maxPageNumber(), 6);
    EXPECT_EQ(nav->pageCountLabel()->text(), QStringLiteral("1/6"));
    EXPECT_EQ(bottom->tagText(), labels(18));
    // Copies go back to 1 so the setting does not carry into later tests.
    WdConfigHelper::setDefaultCopies(QStringLiteral("1"));
}

// Large start and step values count without overflow on a late record.
TEST_F(CounterPanel, LargeStartAndStepCountIn64Bits)
{
    select({a});
    for (const auto &[field, text] : {std::pair{startField(), QStringLiteral("99999999")},
                                      std::pair{incrementField(), QStringLiteral("99999999")},
                                      std::pair{pageField(), QStringLiteral("9999")}}) {
        focusAndClear(field);
        QTest::keyClicks(field, text);
    }
    ASSERT_EQ(label()->maxPageNumber(), 9999);
    label()->jumpToPage(9999, {});
    // Record 9999 counts 99999999 + 9998 × 99999999 = 999899990001, which is past the 32-bit
    // range.
    EXPECT_EQ(a->content(), QStringLiteral("999899990001"));
}

// Row heights follow the switches and folding, and the text-style row depends on whether a roll is
// on the label.
TEST_F(CounterPanel, RowHeightsFollowTheSwitchesAndTheRoll)
{
    select({a});
    QList<QString> reports;
    auto height = options().reloadHeightCllBack;
    // Wraps the height callback to record each report, then forwards it so the panel still
    // resizes.
    options().reloadHeightCllBack = [&, height](int h) {
        reports << QStringLiteral("height %1").arg(h);
        height(h);
    };
    auto shown = options().showLeadingZerosCllBack;
    options().showLeadingZerosCllBack = [&, shown](int on) {
        reports << QStringLiteral("zeros %1").arg(on);
        shown(on);
    };
    // 294 with the option switches off. Leading zeros adds 33, giving 327, and prefix and suffix
    // add 33 each, giving 393.
    EXPECT_DOUBLE_EQ(panel()->rowHeight(0), 294);
    reports.clear();
    QTest::mouseClick(options().leadingZerosCell()->mySwitch(), Qt::LeftButton);
    // The new height comes just before the switch (refills of the page may report heights around them).
    const qsizetype on = reports.indexOf(QStringLiteral("zeros 1"));
    ASSERT_GT(on, 0);
    EXPECT_EQ(reports.at(on - 1), QStringLiteral("height 327"));
    EXPECT_DOUBLE_EQ(panel()->rowHeight(0), 327);
    QTest::mouseClick(options().prefixCell()->switchControl(), Qt::LeftButton);
    QTest::mouseClick(options().suffixCell()->switchControl(), Qt::LeftButton);
    EXPECT_DOUBLE_EQ(panel()->rowHeight(0), 393);
    EXPECT_TRUE(a->showPrefix() && a->showSuffix() && a->showLeadingZeros());
    // Folding the block leaves the header; a refresh keeps it folded.
    QTest::mouseClick(options().header()->button(), Qt::LeftButton);
    EXPECT_DOUBLE_EQ(panel()->rowHeight(0), 25.5);
    refresh();
    EXPECT_DOUBLE_EQ(panel()->rowHeight(0), 25.5);

    // The text-style row: 348 open, 318 while a roll is on the label.
    RightSideBarCell &style = *panel()->rightSideBarCell();
    EXPECT_DOUBLE_EQ(panel()->rowHeight(1), 348);
    QTest::mouseClick(style.expandButton(), Qt::LeftButton);
    EXPECT_DOUBLE_EQ(panel()->rowHeight(1), 25.5);
    // A consumable info set on the label is the roll; reopened, the style row is then 318.
    label()->setConsumableInfo(std::make_shared<ConsumableInfo>());
    QTest::mouseClick(style.expandButton(), Qt::LeftButton);
    EXPECT_DOUBLE_EQ(panel()->rowHeight(1), 318);
    label()->setConsumableInfo(nullptr);
}

// With nothing selected, the panel edits its own default counter, and Add creates a counter from
// it.
TEST_F(CounterPanel, AddMakesACounterFromWhatWasSetWithNothingSelected)
{
    select({});
    QTest::mouseClick(options().prefixCell()->switchControl(), Qt::LeftButton);
    options().prefixCell()->contentTextView()->setFocus();
    QTest::keyClicks(options().prefixCell()->contentTextView(), QStringLiteral("%s%n No."));
    focusAndClear(startField());
    QTest::keyClicks(startField(), QStringLiteral("40"));
    focusAndClear(incrementField());
    QTest::keyClicks(incrementField(), QStringLiteral("5"));
    // a was not selected, so it keeps its start and has no prefix.
    EXPECT_EQ(a->start(), QStringLiteral("1"));
    EXPECT_FALSE(a->showPrefix());
    const auto before = label()->children_().size();
    QTest::mouseClick(panel()->addButton(), Qt::LeftButton);
    ASSERT_EQ(label()->children_().size(), before + 1);
    std::shared_ptr<WdCounter> made;
    // The new counter is the only child that is a counter and neither a nor b.
    for (const auto &e : label()->children_())
        if (auto c = std::dynamic_pointer_cast<WdCounter>(e); c && c != a && c != b)
            made = c;
    ASSERT_TRUE(made);
    // The prefix is plain text put before the number, never a pattern.
    EXPECT_EQ(made->contentOnRecord(1), QStringLiteral("%s%n No.40"));
    // Record 3 counts 40 + 2 × 5 = 50, after the prefix taken as written.
    EXPECT_EQ(made->contentOnRecord(3), QStringLiteral("%s%n No.50"));
}
