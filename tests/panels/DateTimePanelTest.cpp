// The date/time panel, driven through the right bar of a real page.
#include "context/MenuHelper.h"
#include "document/settings/SLText.h"
#include "document/settings/SLTime.h"
#include "document_window/ElementPanel.h"
#include "document_window/HomePageVC.h"
#include "document_window/RightSideBarVC.h"
#include "elements/WdText.h"
#include "elements/WdTime.h"
#include "elements/WdTimeCalendar.h"
#include "label/WdLabel.h"
#include "panels/PanelRowPieces.h"
#include "panels/PropertyPanelFrame.h"
#include "panels/SLDateAndTimePropertyVC.h"
#include "panels/TimeOptionCell.h"
#include "panels/text/RightSideBarCell.h"
#include "panels/text/RightSideLayoutCell.h"
#include "panels/widgets/CustomTimeFormatCell.h"
#include "panels/widgets/DateFormatLists.h"
#include "panels/widgets/PrefixAndSuffixCell.h"
#include "panels/widgets/SLCalendarMenuView.h"
#include "panels/widgets/SLDateAndTimeMenuView.h"
#include "panels/widgets/SLDownMenuView.h"
#include "panels/widgets/SLSegmentView.h"
#include "panels/widgets/SLTimePickerMenuView.h"
#include "platform/NotificationCenter.h"
#include "platform/UndoManager.h"
#include "platform/UserDefaults.h"
#include "support/TestEnv.h"
#include "support/UiTest.h"
#include "support/ZoneScope.h"
#include "ui/UsageTag.h"
#include "ui/WdSwitch.h"
#include "util/DzLanguage.h"
#include "util/SizeModel.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Each test gets a fresh home, a shown home page whose label holds two date/time elements a and b,
// made from one settings object, and a plain text, and an empty undo history, so the undo steps
// counted in a test come only from its own actions.
class DateTimePanel : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestEnv::freshHome();
        DzLanguage::setLanguage(QStringLiteral("zh-Hans"));
        // The date and time forms follow the program's own language, and
        // none was chosen yet: as at a launch.
        MenuHelper::shared().setAppLanguage(QString());
        MenuHelper::shared().setDateFormatter(std::nullopt);
        MenuHelper::shared().setTimeFormatter(std::nullopt);
        UserDefaults::standard().setObject(1, "WdNewbieGuideToken");
        page = std::make_unique<HomePageVC>();
        page->resize(1100, 900);
        page->createLabelWithName("Custom Label", "", 50, 30, 0, 0, false);
        page->show();
        page->activate();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(page.get(), TestEnv::kPatienceMs));
        SLTime timeSettings;
        a = std::dynamic_pointer_cast<WdTime>(label()->createChild(ClassType::Time, &timeSettings));
        b = std::dynamic_pointer_cast<WdTime>(label()->createChild(ClassType::Time, &timeSettings));
        SLText textSettings;
        text = std::dynamic_pointer_cast<WdText>(label()->createChild(ClassType::Text, &textSettings));
        ASSERT_TRUE(a && b && text);
        // Every usage tag the panel reports is appended to events, where tests can search for it.
        UsageTag::setRecorder([this](int tag) { events << tag; });
        // Creating the three elements left undo actions; closing the event and clearing them makes
        // the history start empty.
        history().endEvent();
        history().removeAllActions();
    }
    void TearDown() override
    {
        // The recorder captures this; clearing it before the page goes keeps a late report from
        // writing into a destroyed fixture.
        UsageTag::setRecorder({});
        page.reset();
    }

    WdLabel *label() const { return page->editLabel(); }
    UndoManager &history() const { return *label()->undoManagerMain(); }
    RightSideBarVC *bar() const { return page->rightBarVC(); }
    SLDateAndTimePropertyVC *panel() const
    {
        // Null if the bar's date-and-time view is not this panel type; the accessors below
        // dereference it without a check.
        return qobject_cast<SLDateAndTimePropertyVC *>(bar()->panel(RightSideBarVC::DateAndTime)->view());
    }
    TimeOptionCell &options() const { return *panel()->timeOptionCell(); }
    RightSideBarCell &style() const { return *panel()->rightSideBarCell(); }
    RightSideLayoutCell &layout() const { return *panel()->rightSideLayoutCell(); }
    // The template the panel keeps beside the selection; tests check its values next to the
    // elements' values.
    SLTime &defaults() const { return panel()->defaultTime(); }

    // Selects elements and shows the panel as the page does after a selection.
    void select(const QList<std::shared_ptr<WdRectObject>> &elements)
    {
        // The selection is built up from nothing, so the last element in the list ends up as the
        // last one selected.
        label()->deselectAllChildren();
        for (const auto &e : elements)
            label()->selectChild(e);
        // Selecting may itself record undo actions; clearing them and resetting mark makes
        // endAction count from zero.
        history().endEvent();
        history().removeAllActions();
        mark = 0;
        // The date-and-time page is chosen before the bar is filled, so the fill reaches this
        // panel.
        bar()->selectIndex(RightSideBarVC::DateAndTime);
        bar()->showArrayProperty(label());
        if (!page->rightBarIsOpen()) {
            page->expandRightBarView(true);
            // Waiting until the bar is 234 wide means the panel is laid out at full size before
            // any click.
            UiTest::waitFor([&] { return page->rightBarWidth() == 234; });
        }
    }
    // Ends the user action; answers the undo steps since the last call.
    int endAction()
    {
        history().endEvent();
        // Example: with mark 2 and four steps in the history, this answers 2 and moves mark to 4,
        // so a second call with nothing in between answers 0.
        const int steps = history().undoStepCount() - mark;
        mark = history().undoStepCount();
        return steps;
    }
    // Clicks the switch's centre, as a user would, so the switch's own handler runs.
    static void click(WdSwitch *s) { QTest::mouseClick(s, Qt::LeftButton); }

    std::unique_ptr<HomePageVC> page;
    std::shared_ptr<WdTime> a, b;
    std::shared_ptr<WdText> text;
    QList<int> events;
    // Undo step count at the last select or endAction.
    int mark = 0;
};

} // namespace

TEST_F(DateTimePanel, OptionRowTakesTheHeightItsRowsAddUpTo)
{
    const struct {
        bool date, time, change, prefix, suffix, custom;
        double row; // the panel's row 0 after the fill
    } cases[] = {
        {false, false, false, false, false, false, 294},
        {false, false, true, false, false, false, 367}, // 367.5 cut toward zero
        {true, true, false, false, false, false, 360},
        {true, true, true, true, true, true, 589},
    };
    // Each case sets the six display flags on a and then selects it again, because the panel works
    // out the row height while it fills from the selection.
    for (const auto &c : cases) {
        a->setDisplayDate(c.date);
        a->setDisplayTime(c.time);
        a->setDisplayDateAndTimeChange(c.change);
        a->setDisplayPrefix(c.prefix);
        a->setDisplaySuffix(c.suffix);
        a->setDisplayCustomTimeFormat(c.custom);
        select({a});
        EXPECT_EQ(panel()->contentOneHeight(), c.row) << c.row;
        EXPECT_EQ(panel()->rowHeight(0), c.row);
    }
    // Folding shows the right arrow and the 25.5 header; unfolding hands the exact total.
    QPushButton *header = options().header()->button();
    // After the loop a holds the last case, with every row shown.
    QTest::mouseClick(header, Qt::LeftButton);
    EXPECT_FALSE(options().header()->isExpand());
    EXPECT_FALSE(panel()->timeExpand());
    EXPECT_EQ(panel()->rowHeight(0), 25.5);
    QTest::mouseClick(header, Qt::LeftButton);
    // Unfolding reports the exact 589.5, while the fill from the last case gave 589 once it was
    // cut toward zero.
    EXPECT_EQ(panel()->rowHeight(0), 589.5);
    // A switch turned by the user reports too: the modify row alone closes.
    click(options().timeChangeCell()->mySwitch());
    EXPECT_EQ(panel()->rowHeight(0), 516); // 589.5 - 115.5 + 42
    EXPECT_FALSE(a->displayDateAndTimeChange());
    EXPECT_EQ(endAction(), 1);
}

TEST_F(DateTimePanel, APickedDayIsTheSameCalendarDayInEveryZone)
{
    // The same pick under two time zones must store the same number.
    for (const char *zone : {"Asia/Shanghai", "UTC"}) {
        // The zone applies only to this pass of the loop.
        ZoneScope tz(zone);
        // A fixed numeric date form makes the menu titles below comparable across zones.
        a->setDateFormat(QStringLiteral("yyyy-MM-dd"));
        a->setDateOffset(0);
        b->setDateOffset(0);
        select({a, b});
        SLCalendarMenuView *field = options().timeChangeCell()->showDatemenuView();
        // Opens the calendar; without this, calendarView stays null, which the assertion reports
        // together with the zone.
        field->downbtn();
        ASSERT_TRUE(field->calendarView()) << zone;
        field->calendarView()->setCurrentDate(QDate(2024, 3, 5));
        // Confirming sends the picked day to every selected element and to the template.
        field->calendarView()->doneAction();
        // Noon UTC of 5 March 2024: one number, the same day wherever it is read.
        EXPECT_EQ(a->dateOffset(), 1709640000) << zone;
        EXPECT_EQ(b->dateOffset(), 1709640000) << zone;
        EXPECT_EQ(defaults().dateOffset(), 1709640000) << zone;
        EXPECT_EQ(endAction(), 1) << zone;
        // Refilling the panel makes the menu titles come from the stored offset rather than from
        // the pick.
        bar()->showArrayProperty(label());
        EXPECT_EQ(options().timeShowDateCell()->menuView()->titleText(), QStringLiteral("2024-03-05")) << zone;
        EXPECT_EQ(field->titleText(), QStringLiteral("2024-03-05")) << zone;
        // Undo puts the offset back to 0, so the next zone starts from the same state.
        history().undo();
        EXPECT_EQ(a->dateOffset(), 0) << zone;
    }
}

TEST_F(DateTimePanel, APickedTimeIsOneUndoStepForItsThreeParts)
{
    // Starting offsets that differ from the pick show that undo restores each part.
    a->setHourOffset(1);
    a->setMinuteOffset(2);
    a->setSecondOffset(3);
    select({a});
    SLTimePickerMenuView *field = options().timeChangeCell()->showTimeMenuView();
    field->downbtn();
    ASSERT_TRUE(field->pickerView());
    field->pickerView()->setCurrentDate(QDateTime(QDate(2024, 1, 2), QTime(9, 5, 30)));
    // One confirm writes hour, minute and second, and all three must form a single undo step.
    field->pickerView()->doneAction();
    EXPECT_EQ(a->hourOffset(), 9);
    EXPECT_EQ(a->minuteOffset(), 5);
    EXPECT_EQ(a->secondOffset(), 30);
    EXPECT_EQ(defaults().hourOffset(), 9);
    EXPECT_EQ(defaults().minuteOffset(), 5);
    EXPECT_EQ(defaults().secondOffset(), 30);
    ASSERT_EQ(endAction(), 1);
    history().undo();
    EXPECT_EQ(a->hourOffset(), 1);
    EXPECT_EQ(a->minuteOffset(), 2);
    EXPECT_EQ(a->secondOffset(), 3);

    // Picks made while another panel is in front leave the elements alone.
    bar()->selectIndex(RightSideBarVC::Text);
    // The moment travels under the key object; 7:00 differs from both 1 and 9, so any write would
    // show.
    NotificationCenter::shared().post(QStringLiteral("SLSlelctedTimeNotic"), nullptr,
                                      {{QStringLiteral("object"), QDateTime(QDate(2024, 1, 2), QTime(7, 0, 0))}});
    EXPECT_EQ(a->hourOffset(), 1);
    // The template still holds 9 from the first pick, because undo took back only the elements'
    // values.
    EXPECT_EQ(defaults().hourOffset(), 9);
    // So do picks while another document is the edited one.
    bar()->selectIndex(RightSideBarVC::DateAndTime);
    auto other = WdLabel::initWithName(QStringLiteral("O"), QStringLiteral("S"), 40, 30, 0, 0, false);
    // Another label becomes the edited document, and the panel must ignore the pick while it is.
    MenuHelper::shared().setEditLabel(other.get());
    NotificationCenter::shared().post(QStringLiteral("SLSlelctedTimeNotic"), nullptr,
                                      {{QStringLiteral("object"), QDateTime(QDate(2024, 1, 2), QTime(7, 0, 0))}});
    // The page's label is put back, so later checks and teardown see it as the edited one.
    MenuHelper::shared().setEditLabel(label());
    EXPECT_EQ(a->hourOffset(), 1);
    EXPECT_EQ(defaults().hourOffset(), 9);
}

TEST_F(DateTimePanel, SettingTheDateAndTimeStartsAtTheMomentOfTheSwitch)
{
    // The fixed date and time once started at the moment the program (or
    // the panel) started, however long ago that was.
    const qint64 later = *WdTimeCalendar::momentOf(2031, 5, 6, 7, 8, 9);
    // The calendar clock now answers that moment, so the switch reads it instead of the real time.
    WdTimeCalendar::setClockForTesting([later] { return later; });
    a->setDisplayDateAndTimeChange(false);
    const qint64 dayBefore = a->dateOffset();
    const int hourBefore = int(a->hourOffset());
    select({a});
    click(options().timeChangeCell()->mySwitch());
    // The real clock is restored straight after the click, before any later assertion can end the
    // test early.
    WdTimeCalendar::setClockForTesting({});
    EXPECT_TRUE(a->displayDateAndTimeChange());
    // dayOf turns the stored offset back into a calendar day for the comparison.
    const WdTimeCalendar::LocalTime day = WdTimeCalendar::dayOf(a->dateOffset());
    EXPECT_EQ(QDate(int(day.year), day.month, day.day), QDate(2031, 5, 6));
    EXPECT_EQ(QTime(int(a->hourOffset()), int(a->minuteOffset()), int(a->secondOffset())), QTime(7, 8, 9));
    EXPECT_EQ(defaults().hourOffset(), 7);
    // The pickers show the moment the element now holds.
    EXPECT_TRUE(options().timeChangeCell()->showDatemenuView()->titleText().contains(QStringLiteral("2031"))
                || options().timeChangeCell()->showDatemenuView()->titleText().contains(QStringLiteral("31")));
    // 08 is the minute of the fixed moment.
    EXPECT_TRUE(options().timeChangeCell()->showTimeMenuView()->titleText().contains(QStringLiteral("08")));
    // Turning the switch on and setting the moment together make one undo step, so a single undo
    // restores both the flag and the old offsets.
    ASSERT_EQ(endAction(), 1);
    history().undo();
    EXPECT_FALSE(a->displayDateAndTimeChange());
    EXPECT_EQ(a->dateOffset(), dayBefore);
    EXPECT_EQ(a->hourOffset(), hourBefore);
}

TEST_F(DateTimePanel, SwitchingOnePartOffKeepsTheOtherShown)
{
    const struct {
        bool dateRow;                   // which switch is turned off
        bool dateBefore, timeBefore;    // of the last selected element
        bool dateAfter, timeAfter;
    } cases[] = {
        {true, true, false, false, true},
        {true, true, true, false, true},
        {false, false, true, true, false},
    };
    // Trace of the first case: a shows only the date and the date switch is turned off, so a moves
    // to the time; b showed both, loses the date and keeps the time.
    for (const auto &c : cases) {
        a->setDisplayDate(c.dateBefore);
        a->setDisplayTime(c.timeBefore);
        b->setDisplayDate(true);
        b->setDisplayTime(true);
        // a is selected last, so the switches show a's state; the assertion checks that the chosen
        // switch starts on.
        select({b, a});
        TimeShowDateAndTimeCell *row = c.dateRow ? options().timeShowDateCell() : options().timeShowTimeCell();
        ASSERT_TRUE(row->mySwitch()->checked());
        click(row->mySwitch());
        EXPECT_EQ(a->displayDate(), c.dateAfter) << c.dateRow;
        EXPECT_EQ(a->displayTime(), c.timeAfter) << c.dateRow;
        // b had both parts, so it loses only the part whose switch was turned.
        EXPECT_EQ(b->displayDate(), c.dateAfter || !c.dateRow);
        EXPECT_EQ(b->displayTime(), c.timeAfter || c.dateRow);
        // After any turn, at least one of the two parts is still shown.
        EXPECT_TRUE(options().getDisplayDateStatus() || options().getDisplayTimeStatus());
        EXPECT_EQ(endAction(), 1);
        history().undo();
        EXPECT_EQ(a->displayDate(), c.dateBefore);
        EXPECT_EQ(a->displayTime(), c.timeBefore);
    }
    EXPECT_TRUE(events.contains(182));
    EXPECT_TRUE(events.contains(183));

    // With nothing selected the template never ends up showing nothing.
    select({});
    // Time is made visible first, so turning it off leaves the date as the only part shown.
    if (!options().getDisplayTimeStatus())
        options().showDisplayTime();
    click(options().timeShowTimeCell()->mySwitch());
    EXPECT_FALSE(defaults().displayTime());
    // Turning the date off as well would leave nothing shown, so time comes back on.
    click(options().timeShowDateCell()->mySwitch());
    EXPECT_FALSE(defaults().displayDate());
    EXPECT_TRUE(defaults().displayTime());
    EXPECT_TRUE(options().getDisplayTimeStatus());
}

TEST_F(DateTimePanel, TypingAPrefixIsOneStepAndTheFieldFollowsUndo)
{
    a->setDisplayPrefix(true);
    a->setPrefix(QStringLiteral("No."));
    select({a});
    // Key clicks reach the field only while the window is active, so the test waits for
    // activation.
    page->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(page.get(), TestEnv::kPatienceMs));
    QLineEdit *field = options().prefixCell()->contentTextView();
    ASSERT_EQ(field->text(), QStringLiteral("No."));
    field->setFocus();
    // Moves the cursor to the end without selecting, so the typing is appended after No.
    field->end(false);
    QTest::keyClicks(field, QStringLiteral(" 7"));
    // The keystrokes have already been written to the element, before the action is ended.
    EXPECT_EQ(a->prefix(), QStringLiteral("No. 7"));
    // One edit of the field, one step; it once took a step per keystroke.
    ASSERT_EQ(endAction(), 1);
    history().undo();
    EXPECT_EQ(a->prefix(), QStringLiteral("No."));
    // The field shows what the element holds now, focus and all.
    EXPECT_TRUE(UiTest::waitFor([&] { return field->text() == QStringLiteral("No."); }));
    history().redo();
    EXPECT_TRUE(UiTest::waitFor([&] { return field->text() == QStringLiteral("No. 7"); }));
    // A new visit to the field is a new step.
    options().suffixCell()->contentTextView()->setFocus();
    field->setFocus();
    QTest::keyClicks(field, QStringLiteral("!"));
    EXPECT_EQ(endAction(), 1);
}

TEST_F(DateTimePanel, PrefixSuffixAndOwnPatternReachElementsAndTemplate)
{
    select({a, b});
    PrefixAndSuffixCell *prefix = options().prefixCell();
    // Switching the prefix on is a step of its own, closed here so the typing that follows is
    // counted separately.
    click(prefix->switchControl());
    EXPECT_TRUE(a->displayPrefix());
    EXPECT_TRUE(defaults().displayPrefix());
    EXPECT_EQ(endAction(), 1);
    // Typed text goes to both selected elements and to the template.
    QTest::keyClicks(prefix->contentTextView(), QStringLiteral("No."));
    EXPECT_EQ(a->prefix().value_or(QString()), QStringLiteral("No."));
    EXPECT_EQ(b->prefix().value_or(QString()), QStringLiteral("No."));
    EXPECT_EQ(defaults().prefix().value_or(QString()), QStringLiteral("No."));

    PrefixAndSuffixCell *suffix = options().suffixCell();
    // The suffix switch and its typing are checked only for their values; the steps they add are
    // closed by the discarded endAction after the custom switch.
    click(suffix->switchControl());
    QTest::keyClicks(suffix->contentTextView(), QStringLiteral("!"));
    EXPECT_TRUE(b->displaySuffix());
    EXPECT_EQ(b->suffix().value_or(QString()), QStringLiteral("!"));

    CustomTimeFormatCell *custom = options().customTimeFormatCell();
    click(custom->switchControl());
    EXPECT_TRUE(a->displayCustomTimeFormat());
    // Closes every step so far, so the count below covers the custom pattern alone.
    endAction();
    custom->textView()->setFocus();
    QTest::keyClicks(custom->textView(), QStringLiteral("yyyy/MM"));
    // Polls, because the pattern reaches the elements only once the typing has stopped.
    ASSERT_TRUE(UiTest::waitFor([&] { return a->custtomFormat().value_or(QString()) == QStringLiteral("yyyy/MM"); }));
    EXPECT_EQ(b->custtomFormat().value_or(QString()), QStringLiteral("yyyy/MM"));
    EXPECT_EQ(defaults().custtomFormat().value_or(QString()), QStringLiteral("yyyy/MM"));
    // The whole pattern, sent once after the typing stopped, is one step.
    EXPECT_EQ(endAction(), 1);
    history().undo();
    // Only inequality is checked, since this test set no pattern on a beforehand.
    EXPECT_NE(a->custtomFormat().value_or(QString()), QStringLiteral("yyyy/MM"));
}

TEST_F(DateTimePanel, StyleAndLayoutHandlersStoreTheirValues)
{
    // All three start at 1, so every segment click below changes a value, and the text's staying
    // at 1 shows that it was left out.
    for (const auto &t : {a, b})
        t->setHorAlignment(1);
    text->setHorAlignment(1);
    select({a, b, text});
    // Alignment segments store 0, 2, 1.
    const std::pair<int, qint64> alignments[] = {{0, 0}, {1, 2}, {2, 1}};
    for (const auto &[segment, code] : alignments) {
        // Each click changes the selected date/time elements and the template together in one undo
        // step.
        QTest::mouseClick(style().textHorizontalSegment()->segments()[segment], Qt::LeftButton);
        EXPECT_EQ(a->horAlignment(), code) << segment;
        EXPECT_EQ(b->horAlignment(), code) << segment;
        EXPECT_EQ(defaults().horAlignment(), code) << segment;
        EXPECT_EQ(endAction(), 1) << segment;
    }
    EXPECT_EQ(text->horAlignment(), 1) << "a plain text is no date/time element";
    // Rotation segments turn the date/time elements only.
    for (int segment : {1, 2, 3, 0}) {
        QTest::mouseClick(layout().textStyleSegment()->segments()[segment], Qt::LeftButton);
        EXPECT_FLOAT_EQ(a->orientation(), segment * 90) << segment;
        EXPECT_EQ(defaults().orientation(), segment * 90) << segment;
        EXPECT_EQ(endAction(), 1) << segment;
    }
    EXPECT_FLOAT_EQ(text->orientation(), 0);
    // The "3 磅" border entry stores millimetres.
    for (const auto &entry : layout().lineHeightArr())
        if (entry->titleStr() == QStringLiteral("3 磅"))
            layout().borderHeightMenuView()->selectedCallBack()(entry);
    // At 25.4 mm per 72 pt, 3 pt is 3 × 25.4 / 72 = 1.05833 mm.
    EXPECT_NEAR(a->borderHeight(), 1.0583, 1e-4);
    EXPECT_NEAR(defaults().borderHeight(), 1.0583, 1e-4);
    EXPECT_EQ(endAction(), 1);
    // A step to 13 pt: 4.5861 mm on the date/time elements; automatic size
    // off on every selected text-like element, the plain text keeps its height.
    a->setIsAutoSize(true);
    text->setIsAutoSize(true);
    const double textHeight = text->fontHeight();
    // From 12, addAction steps the size up to 13 pt, and 13 × 25.4 / 72 = 4.5861 mm.
    style().setCurrentFontPound(12);
    style().addAction();
    EXPECT_NEAR(a->fontHeight(), 4.5861, 1e-4);
    EXPECT_NEAR(b->fontHeight(), 4.5861, 1e-4);
    EXPECT_FALSE(a->isAutoSize());
    EXPECT_FALSE(text->isAutoSize());
    EXPECT_EQ(text->fontHeight(), textHeight);
    EXPECT_NEAR(defaults().fontHeight(), 4.5861, 1e-4);
    EXPECT_FALSE(defaults().isAutoSize());
    EXPECT_EQ(endAction(), 1);
}

TEST_F(DateTimePanel, SizeEntriesOfAListMadeInAnotherLanguageStillWork)
{
    select({a});
    // Builds a size-list entry that has only a title and a point size.
    auto entry = [](const QString &title, double points) {
        auto m = std::make_shared<SizeModel>();
        m->setTitleStr(title);
        m->setPointSize(points);
        return m;
    };
    // The entries carry English titles while the language is German, as when a list outlives a
    // change of language.
    DzLanguage::setLanguage(QStringLiteral("de"));
    a->setIsAutoSize(false);
    panel()->editFontSize(entry(QStringLiteral("Auto"), 0)); // the English list's automatic entry
    EXPECT_TRUE(a->isAutoSize());
    // A titled point entry turns auto size off and sets 13 pt, which is 4.5861 mm.
    panel()->editFontSize(entry(QStringLiteral("13 pt"), 13));
    EXPECT_FALSE(a->isAutoSize());
    EXPECT_NEAR(a->fontHeight(), 4.5861, 1e-4);
    const QString font = a->fontName().value_or(QString());
    // An entry with an empty title leaves the font name as it was.
    panel()->editFontName(entry(QString(), 0));
    EXPECT_EQ(a->fontName().value_or(QString()), font);
    // Both languages are put back here, since the fixture sets zh-Hans only in SetUp.
    MenuHelper::shared().setAppLanguage(QString());
    DzLanguage::setLanguage(QStringLiteral("zh-Hans"));
}

TEST_F(DateTimePanel, InvertedLookKeepsEachElementsOwnColours)
{
    a->setTextColor(QStringLiteral("#ff0000"));
    a->setBgColor(QStringLiteral("#00ff00"));
    // Full alpha on both elements makes the inverted look's alpha of 0 visible as a change.
    a->setBgAlpha(1);
    a->setBorderDisplay(true);
    a->setBorderColor(QStringLiteral("#0000ff"));
    b->setTextColor(QStringLiteral("#123456"));
    b->setBgColor(QStringLiteral("#abcdef"));
    b->setBgAlpha(1);
    // The inverted look takes the paper colours: the foreground for text and border, the
    // background for the fill.
    label()->setPaperBackground(QStringLiteral("#ffffff"));
    label()->setPaperForeground(QStringLiteral("#000000"));
    select({a, b});
    SLSegmentView *styles = style().textStyleSegment();
    // Segment 3 of the style bar toggles the inverted look on every selected element.
    QTest::mouseClick(styles->segments()[3], Qt::LeftButton);
    for (const auto &t : {a, b}) {
        EXPECT_EQ(t->textColor().value_or(QString()), QStringLiteral("#000000"));
        EXPECT_EQ(t->bgColor().value_or(QString()), QStringLiteral("#ffffff"));
        EXPECT_EQ(t->bgAlpha(), 0);
        EXPECT_TRUE(t->antiColor());
    }
    EXPECT_EQ(a->borderColor().value_or(QString()), QStringLiteral("#000000"));
    EXPECT_EQ(endAction(), 1);

    // The second click turns the look off and gives each element back the colours it held before.
    QTest::mouseClick(styles->segments()[3], Qt::LeftButton);
    EXPECT_EQ(endAction(), 1);
    EXPECT_EQ(a->textColor().value_or(QString()), QStringLiteral("#ff0000"));
    EXPECT_EQ(a->bgColor().value_or(QString()), QStringLiteral("#00ff00"));
    EXPECT_EQ(a->bgAlpha(), 1);
    EXPECT_EQ(b->textColor().value_or(QString()), QStringLiteral("#123456"));
    EXPECT_EQ(b->bgColor().value_or(QString()), QStringLiteral("#abcdef"));
    EXPECT_FALSE(a->antiColor());

    // Undo after "off" gives back the inverted look exactly, a second undo the start.
    history().undo();
    EXPECT_TRUE(a->antiColor());
    EXPECT_EQ(a->textColor().value_or(QString()), QStringLiteral("#000000"));
    EXPECT_EQ(b->bgAlpha(), 0);
    // The two undos step back through off and then on, in order.
    history().undo();
    EXPECT_FALSE(b->antiColor());
    EXPECT_EQ(b->textColor().value_or(QString()), QStringLiteral("#123456"));
    EXPECT_EQ(a->borderColor().value_or(QString()), QStringLiteral("#0000ff"));
    EXPECT_EQ(a->bgAlpha(), 1);

    // Colours saved an earlier time never come back: an element already in
    // the paper's colours gets exactly those back.
    QTest::mouseClick(styles->segments()[3], Qt::LeftButton);
    QTest::mouseClick(styles->segments()[3], Qt::LeftButton);
    endAction();
    a->setTextColor(QStringLiteral("#000000"));
    // Turning on now saves #000000 for a, so turning off must give that back, not the #ff0000
    // saved by an earlier turn.
    QTest::mouseClick(styles->segments()[3], Qt::LeftButton);
    endAction();
    QTest::mouseClick(styles->segments()[3], Qt::LeftButton);
    EXPECT_EQ(a->textColor().value_or(QString()), QStringLiteral("#000000"));
    EXPECT_EQ(b->textColor().value_or(QString()), QStringLiteral("#123456"));
}

TEST_F(DateTimePanel, AddMakesADateTimeElementInTheAppForms)
{
    // With nothing selected, a choice in the menu sets the app's forms rather than an element's.
    select({});
    // A form chosen in the show-date menu is the app's form from then on.
    SLDateAndTimeMenuView *dates = options().timeShowDateCell()->menuView();
    // The index passes the first list's rows and lands on the second list's first entry, whose
    // pattern is checked after Add.
    const int longRow = int(dates->firstDataSourceArr().size()) + 2;
    dates->downbtn();
    dates->chooseRow(longRow);
    const int before = int(label()->children_().size());
    // Add creates one new child on the label, in the app's date and time forms.
    QTest::mouseClick(panel()->addButton(), Qt::LeftButton);
    const auto &dateForm = MenuHelper::shared().dateFormatter();
    const auto &timeForm = MenuHelper::shared().timeFormatter();
    ASSERT_TRUE(dateForm && timeForm);
    EXPECT_EQ(dateForm->pattern, dates->secondDataSourceArr().first()->dateFormatter()->pattern);
    ASSERT_EQ(int(label()->children_().size()), before + 1);
    // The new element is the label's last child; the cast is null if it is not a date/time
    // element.
    auto *added = qobject_cast<WdTime *>(label()->children_().last().get());
    ASSERT_TRUE(added);
    EXPECT_EQ(added->dateFormat().value_or(QString()), dateForm->pattern);
    EXPECT_EQ(added->timeFormat().value_or(QString()), timeForm->pattern);
    EXPECT_GT(added->fontHeight(), 0);
    EXPECT_EQ(UsageTag::tagOf(panel()->addButton()), 181);
}

// Each of the two format menus marks the row of the form the selected
// element shows, as the panel's other menus mark theirs, also after another
// element with another form is selected.
TEST_F(DateTimePanel, FormatMenusMarkTheFormTheElementShows)
{
    // The language is fixed, so the form lists below are the same on each run.
    MenuHelper::shared().setAppLanguage(QStringLiteral("en"));
    for (const bool time : {false, true}) {
        SCOPED_TRACE(time ? "time" : "date");
        SLDateAndTimeMenuView *menu =
            (time ? options().timeShowTimeCell() : options().timeShowDateCell())->menuView();
        ASSERT_TRUE(menu);
        // Collects the pattern of every marked entry in both lists; exactly one, the element's
        // own, is expected.
        const auto marked = [&] {
            QStringList patterns;
            for (const auto &list : {menu->firstDataSourceArr(), menu->secondDataSourceArr()})
                for (const auto &e : list)
                    if (e && e->isSelected() && e->dateFormatter())
                        patterns << e->dateFormatter()->pattern;
            return patterns;
        };
        const auto patternOf = [&](const WdTime &t) {
            return (time ? t.timeFormat() : t.dateFormat()).value_or(QString());
        };
        // The first element takes the first short form, the second the last long one.
        using Kind = DateFormatLists::Kind;
        // These are the same lists the menu shows for this part.
        const auto shortForms = DateFormatLists::entries(time ? Kind::ShortTime : Kind::ShortDate, std::nullopt, 0);
        const auto longForms = DateFormatLists::entries(time ? Kind::LongTime : Kind::LongDate, std::nullopt, 0);
        ASSERT_FALSE(shortForms.isEmpty() || longForms.isEmpty());
        const QString first = shortForms.first()->dateFormatter()->pattern;
        const QString other = longForms.last()->dateFormatter()->pattern;
        // The patterns must differ, so that a mark left over from a shows up as wrong once b is
        // selected.
        ASSERT_NE(first, other);
        if (time) {
            a->setTimeFormat(first);
            b->setTimeFormat(other);
        } else {
            a->setDateFormat(first);
            b->setDateFormat(other);
        }
        for (const auto &element : {a, b}) {
            select({element});
            // The first downbtn opens the menu, and the second closes it before the next element
            // is selected.
            menu->downbtn();
            ASSERT_TRUE(menu->isShowing());
            EXPECT_EQ(marked(), QStringList{patternOf(*element)});
            menu->downbtn();
        }
    }
}

// Add is wider in the longer languages, and as wide as its word needs; the
// title beside it keeps the panels' size, on two lines where it must.
TEST(DateTimePanelAdd, ButtonIsWiderInTheLongerLanguages)
{
    const std::pair<const char *, int> cases[] = {{"de", 75}, {"es", 75}, {"fr", 75}, {"ru", 75}, {"ro", 75},
                                                  {"pl", 75}, {"en", 60}, {"ja", 60}, {"it", 60}, {"zh-Hans", 60}};
    for (const auto &[language, width] : cases) {
        // Each panel is built after its language is set, so the button's text and width come from
        // that language.
        DzLanguage::setLanguage(QString::fromLatin1(language));
        MenuHelper::shared().setAppLanguage(QString::fromLatin1(language));
        SLDateAndTimePropertyVC panel;
        // The width is checked before showing and again after layout, where it may only grow.
        EXPECT_EQ(panel.addButton()->width(), width) << language;
        EXPECT_EQ(panel.addButton()->text(), DzLanguage::stringForKey(QStringLiteral("添加"))) << language;
        panel.resize(234, 600);
        panel.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel, TestEnv::kPatienceMs));
        EXPECT_GE(panel.addButton()->width(), width) << language;
        const QStringList faults = UiTest::layoutFaults(panel.findChild<QWidget *>(QStringLiteral("datetimeHeader")));
        EXPECT_TRUE(faults.isEmpty()) << language << "\n" << faults.join(u'\n').toStdString();
        EXPECT_EQ(panel.titleLabel()->font().pointSizeF(), PropertyPanelFrame::kTitlePointSize) << language;
    }
    // Puts the languages back, because this plain test has no fixture to reset them.
    MenuHelper::shared().setAppLanguage(QString());
    DzLanguage::setLanguage(QStringLiteral("zh-Hans"));
}
