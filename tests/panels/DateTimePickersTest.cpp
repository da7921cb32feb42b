/*
 * Tests the date and time pickers of the property panels. It covers the month calendar grid and
 * its step buttons, the calendar drop-down, the two-section format menu, the custom-pattern cell,
 * the prefix and suffix rows and the time wheel field. It also covers closing on a scroll notice,
 * reading stored days across time zones, and, in the 2D-code panel, how a pick reaches the
 * element, the panel's default code and the undo history. Pickers starts each test in zh-Hans with
 * an active 400×700 host window. LanguageScope restores both language settings afterwards, and
 * NoticeLog records the notifications of one name. QrPickers builds a label set as the shared edit
 * label and a code panel, and clears the remembered date and time formats around each test.
 */
#include "context/MenuHelper.h"
#include "document/settings/SLQRCode.h"
#include "elements/WdQRCode.h"
#include "elements/WdTime.h"
#include "elements/WdTimeCalendar.h"
#include "label/WdLabel.h"
#include "panels/QrCodeDateTimeCells.h"
#include "panels/SLQrCodePropertyVC.h"
#include "panels/widgets/CustomTimeFormatCell.h"
#include "panels/widgets/DateFormatLists.h"
#include "panels/widgets/PrefixAndSuffixCell.h"
#include "panels/widgets/SLCalendarMenuView.h"
#include "panels/widgets/SLDateAndTimeMenuView.h"
#include "panels/widgets/SLTimePickerMenuView.h"
#include "platform/NotificationCenter.h"
#include "platform/UndoManager.h"
#include "ui/WdSwitch.h"
#include "util/DzLanguage.h"
#include "util/SizeModel.h"
#include "support/UiTest.h"
#include "support/ZoneScope.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <time.h>

namespace {

// Both settings are changed together, so the translation language and the app language never
// disagree during a test.
void useLanguage(const QString &code)
{
    DzLanguage::setLanguage(code);
    MenuHelper::shared().setAppLanguage(code);
}

// Both languages as they were when it was made, again when it goes.
struct LanguageScope {
    // The members are filled in when the scope is constructed, before a fixture's SetUp switches
    // languages, so this puts back whatever was active before the test.
    ~LanguageScope()
    {
        DzLanguage::setLanguage(language);
        MenuHelper::shared().setAppLanguage(appLanguage);
    }
    const QString language = DzLanguage::shared().language();
    const QString appLanguage = MenuHelper::shared().appLanguage();
};

// Collects the notices of one name while alive.
struct NoticeLog {
    explicit NoticeLog(const QString &name)
    {
        // Each notice of the given name posted while the log lives is appended to notices in
        // posting order.
        NotificationCenter::shared().addObserver(&owner, name, [this](const Notification &n) { notices << n; });
    }
    // This is the observer identity for the log; a test can register further observers under it,
    // as the time-confirm test does.
    QObject owner;
    QList<Notification> notices;
};

// Builds n models titled with the prefix and their index, each with a C-locale "yyyy" formatter;
// for example entries(2, "s") gives "s0" and "s1".
QList<std::shared_ptr<SizeModel>> entries(int n, const QString &prefix)
{
    QList<std::shared_ptr<SizeModel>> out;
    for (int i = 0; i < n; ++i) {
        auto e = std::make_shared<SizeModel>();
        e->setTitleStr(prefix + QString::number(i));
        e->setDateFormatter(SizeModel::DateFormatter{QStringLiteral("yyyy"), QLocale::c()});
        out << e;
    }
    return out;
}

// The row is scrolled into view first, because visualRect of a row outside the viewport lies
// outside it and the click would miss.
void clickRow(QListView *view, int row)
{
    const QModelIndex i = view->model()->index(row, 0);
    view->scrollTo(i);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(i).center());
}

class Pickers : public ::testing::Test {
protected:
    void SetUp() override
    {
        useLanguage(QStringLiteral("zh-Hans"));
        host = std::make_unique<QWidget>();
        host->resize(400, 700);
        host->show();
        host->activateWindow();
        // Keyboard and click tests need focus, which needs an active window, so the test stops
        // here if activation times out.
        ASSERT_TRUE(QTest::qWaitForWindowActive(host.get(), TestEnv::kPatienceMs));
    }
    // Resetting host deletes every widget parented to it, including those created with new that a
    // test never deletes. The languages member restores its settings later, when the fixture
    // object is destroyed.
    void TearDown() override { host.reset(); }
    LanguageScope languages;
    std::unique_ptr<QWidget> host;
};

} // namespace

TEST_F(Pickers, CalendarMonthsAreMondayFirstGridsOfSixWeeks)
{
    const struct {
        int year, month;
        qint64 leading, days, trailing;
    } months[] = {{2027, 2, 0, 28, 14}, {2026, 3, 6, 31, 5}, {2026, 6, 0, 30, 12}, {2024, 9, 6, 30, 6}};
    LXMCalendarView calendar(host.get());
    for (const auto &m : months) {
        calendar.setupWithMonthDateComponents(m.year, m.month);
        EXPECT_EQ(calendar.frontBlankCount(), m.leading) << m.year << "-" << m.month;
        EXPECT_EQ(calendar.dayCount(), m.days);
        EXPECT_EQ(calendar.backBlankCount(), m.trailing);
        ASSERT_EQ(calendar.dataArray().size(), 42);
        EXPECT_EQ(calendar.dataArray()[m.leading].day, 1);
        EXPECT_EQ(calendar.dataArray()[m.leading].signType, 0);
        // Day cells of the month carry signType 0 and trailing cells carry 2, so the last cell is
        // 2 exactly when the month leaves trailing blanks.
        EXPECT_EQ(calendar.dataArray().last().signType, m.trailing ? 2 : 0);
    }
}

TEST_F(Pickers, CalendarTitleAndStepsFollowTheLanguage)
{
    const struct {
        const char *language;
        const char *title;
    } cases[] = {{"zh-Hans", "2026年3月"}, {"en", "2026-3"}, {"de", "2026-3"}};
    for (const auto &c : cases) {
        useLanguage(QString::fromLatin1(c.language));
        LXMCalendarView calendar(host.get());
        calendar.setupWithMonthDateComponents(2026, 3);
        EXPECT_EQ(calendar.titleText(), QString::fromUtf8(c.title)) << c.language;
    }
    useLanguage(QStringLiteral("en"));
    LXMCalendarView calendar(host.get());
    calendar.show();
    calendar.setupWithMonthDateComponents(2026, 1);
    QTest::mouseClick(calendar.stepButton(1), Qt::LeftButton); // previous month
    // Stepping back a month from January wraps the year: 2026-1 becomes 2025-12, and two forward
    // steps bring it to 2026-2.
    EXPECT_EQ(calendar.titleText(), QStringLiteral("2025-12"));
    QTest::mouseClick(calendar.stepButton(2), Qt::LeftButton); // next month
    QTest::mouseClick(calendar.stepButton(2), Qt::LeftButton);
    EXPECT_EQ(calendar.titleText(), QStringLiteral("2026-2"));
    QTest::mouseClick(calendar.stepButton(3), Qt::LeftButton); // next year
    EXPECT_EQ(calendar.titleText(), QStringLiteral("2027-2"));
    QTest::mouseClick(calendar.stepButton(0), Qt::LeftButton); // previous year
    EXPECT_EQ(calendar.titleText(), QStringLiteral("2026-2"));
}

TEST_F(Pickers, CalendarAnnouncesTheChosenDayToEveryDayField)
{
    auto *a = new SLCalendarMenuView(QString(), host.get());
    auto *b = new SLCalendarMenuView(QString(), host.get());
    a->setGeometry(10, 10, 210, 24);
    b->setGeometry(10, 400, 210, 24);
    a->setCurrentDate(QDate(2026, 2, 10));
    bool cleared = false;
    a->setClearCallBack([&] { cleared = true; });
    // The log is made before any click, so every date notice in this test is counted, and the two
    // fields' updates are checked against it.
    NoticeLog log(QStringLiteral("SLSlelctedDateNotic"));

    // Confirming without a click announces the given day.
    QTest::mouseClick(a, Qt::LeftButton);
    ASSERT_TRUE(a->isSelected());
    ASSERT_TRUE(UiTest::waitForAnimations()); // the panel slides open
    QTest::mouseClick(a->calendarView()->doneButton(), Qt::LeftButton);
    ASSERT_EQ(log.notices.size(), 1);
    EXPECT_EQ(log.notices[0].userInfo.value(QStringLiteral("year")).toInt(), 2026);
    EXPECT_EQ(log.notices[0].userInfo.value(QStringLiteral("month")).toInt(), 2);
    EXPECT_EQ(log.notices[0].userInfo.value(QStringLiteral("day")).toInt(), 10);
    EXPECT_FALSE(a->isSelected());

    // A trailing day of February is announced as that March day, and both
    // fields show it.
    QTest::mouseClick(a, Qt::LeftButton);
    ASSERT_TRUE(UiTest::waitForAnimations()); // the panel slides open
    LXMCalendarView *cal = a->calendarView();
    // February 2026 starts on a Sunday, so there are 6 blanks and 28 days; index 6 + 28 + 1 = 35
    // is the second trailing cell, 2 March.
    const qint64 marchSecond = cal->frontBlankCount() + cal->dayCount() + 1;
    QTest::mouseClick(cal->dayCell(int(marchSecond)), Qt::LeftButton);
    // Picking a trailing day does not page the calendar; the title still shows February.
    EXPECT_EQ(cal->titleText(), QStringLiteral("2026年2月"));
    QTest::mouseClick(cal->doneButton(), Qt::LeftButton);
    ASSERT_EQ(log.notices.size(), 2);
    EXPECT_EQ(log.notices[1].userInfo.value(QStringLiteral("month")).toInt(), 3);
    EXPECT_EQ(log.notices[1].userInfo.value(QStringLiteral("day")).toInt(), 2);
    EXPECT_EQ(a->selectedDate(), QDate(2026, 3, 2));
    // The field that did not post also shows the day, so the notice reaches every calendar field,
    // not just the sender.
    EXPECT_EQ(b->selectedDate(), QDate(2026, 3, 2));
    EXPECT_EQ(a->titleText(), b->titleText());
    EXPECT_FALSE(a->titleText().isEmpty());

    // Clear forgets the day, tells the owner and posts nothing.
    QTest::mouseClick(a, Qt::LeftButton);
    ASSERT_TRUE(UiTest::waitForAnimations()); // the panel slides open
    QTest::mouseClick(a->calendarView()->clearButton(), Qt::LeftButton);
    EXPECT_TRUE(cleared);
    // After Clear the selected date tests false, while the notice count stays at two.
    EXPECT_FALSE(a->selectedDate());
    EXPECT_EQ(log.notices.size(), 2);
    EXPECT_FALSE(a->isSelected());
}

TEST_F(Pickers, FormatMenuPanelHeightsFollowTheEntryCount)
{
    const struct {
        int first, second;
        double height;
        bool scrolls;
    } cases[] = {{10, 5, 431.25, false}, {10, 6, 239.25, true}, {1, 1, 119.25, false}, {0, 0, 71.25, false}};
    for (const auto &c : cases) {
        auto *menu = new SLDateAndTimeMenuView(entries(c.first, QStringLiteral("s")), entries(c.second, QStringLiteral("l")),
                                               QStringLiteral("s0"), host.get());
        menu->setType(1);
        menu->setGeometry(10, 10, 210, 24);
        menu->show();
        EXPECT_EQ(SLDateAndTimeMenuView::panelHeight(c.first + c.second), c.height);
        QTest::mouseClick(menu, Qt::LeftButton);
        ASSERT_TRUE(menu->isShowing());
        ASSERT_TRUE(UiTest::waitForAnimations()); // the panel slides open
        // Widget heights are whole pixels, so the fractional panel height is compared after
        // rounding.
        EXPECT_EQ(menu->contentView()->height(), qRound(c.height)) << c.first << "+" << c.second;
        EXPECT_EQ(menu->tableView()->verticalScrollBar()->maximum() > 0, c.scrolls) << c.first << "+" << c.second;
        // The menu is closed before it is deleted, so no open panel outlives its field.
        menu->clickTouchBtn();
        EXPECT_FALSE(menu->isShowing());
        delete menu;
    }
}

TEST_F(Pickers, FormatMenuChoosesAnEntryOrNothingOnATitle)
{
    auto first = entries(2, QStringLiteral("short"));
    auto second = entries(1, QStringLiteral("long"));
    // The second short entry starts marked, so the test can see a later pick remove that mark.
    first[1]->setIsSelected(true);
    // With two short entries and one long entry, the list rows are the short title, short0,
    // short1, the long title and long0.
    SLDateAndTimeMenuView menu(first, second, QStringLiteral("short1"), host.get());
    menu.show();
    QList<std::shared_ptr<SizeModel>> calls;
    menu.setSelectedCallBack([&](const std::shared_ptr<SizeModel> &e) { calls << e; });

    QTest::mouseClick(&menu, Qt::LeftButton);
    ASSERT_TRUE(UiTest::waitForAnimations()); // the panel slides open
    clickRow(menu.tableView(), 4); // the long form, under its title
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0], second[0]);
    EXPECT_EQ(menu.titleText(), QStringLiteral("long0"));
    EXPECT_TRUE(second[0]->isSelected());
    EXPECT_FALSE(first[1]->isSelected());
    EXPECT_FALSE(menu.isShowing());

    // A section title chooses nothing and clears every mark.
    QTest::mouseClick(&menu, Qt::LeftButton);
    ASSERT_TRUE(UiTest::waitForAnimations()); // the panel slides open
    clickRow(menu.tableView(), 3);
    ASSERT_EQ(calls.size(), 2);
    // A title row calls back with nullptr and unmarks every entry, but the field keeps the last
    // chosen title.
    EXPECT_EQ(calls[1], nullptr);
    EXPECT_FALSE(second[0]->isSelected());
    EXPECT_EQ(menu.titleText(), QStringLiteral("long0"));

    // The keyboard opens it and Escape closes it.
    menu.setFocus();
    // With focus, Space opens the panel without a mouse click.
    QTest::keyClick(&menu, Qt::Key_Space);
    EXPECT_TRUE(menu.isShowing());
    QTest::keyClick(menu.tableView(), Qt::Key_Escape);
    EXPECT_FALSE(menu.isShowing());
}

TEST_F(Pickers, CustomFormatSendsOnceHalfASecondAfterTheLastKey)
{
    CustomTimeFormatCell cell(host.get());
    cell.show();
    QStringList sent;
    cell.contentChangeCllBack = [&](const QString &t) { sent << t; };
    EXPECT_TRUE(cell.textView()->isHidden());
    QTest::mouseClick(cell.switchControl(), Qt::LeftButton);
    ASSERT_TRUE(cell.isExpand());
    // Switching the cell on expands it to 132 and shows the placeholder, but sends nothing until
    // text is typed.
    EXPECT_EQ(cell.rowHeight(), 132);
    EXPECT_TRUE(cell.textView()->showsPlaceholder());
    EXPECT_TRUE(sent.isEmpty()); // the switch alone sends no pattern

    // The send waits on the cell's half-second single-shot timer.
    auto *sendTimer = cell.findChild<QTimer *>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(sendTimer, nullptr);
    EXPECT_EQ(sendTimer->interval(), 500);
    EXPECT_TRUE(sendTimer->isSingleShot());

    cell.textView()->setFocus();
    EXPECT_FALSE(cell.textView()->showsPlaceholder());
    // Ten keystrokes produce no send while they arrive. Only the full text goes out, once, after
    // the timer runs out from the last key.
    QTest::keyClicks(cell.textView(), QStringLiteral("yyyy/MM/dd"));
    EXPECT_TRUE(sent.isEmpty());
    EXPECT_TRUE(sendTimer->isActive());
    ASSERT_TRUE(UiTest::waitFor([&] { return !sent.isEmpty(); }));
    EXPECT_EQ(sent[0], QStringLiteral("yyyy/MM/dd"));
    EXPECT_FALSE(sendTimer->isActive()); // nothing else is on its way

    // A pattern ICU refuses is held back with a hint; the element keeps its own.
    cell.textView()->selectAll();
    QTest::keyClicks(cell.textView(), QStringLiteral("yyyy ii"));
    ASSERT_TRUE(UiTest::waitFor([&] { return cell.hintLabel()->isVisible(); }));
    // For a refused pattern the timer is stopped rather than left to fire, so the count of sends
    // stays at one.
    EXPECT_FALSE(sendTimer->isActive());
    EXPECT_EQ(sent.size(), 1);

    // Deleting everything sends an empty pattern.
    cell.textView()->selectAll();
    QTest::keyClick(cell.textView(), Qt::Key_Delete);
    ASSERT_TRUE(UiTest::waitFor([&] { return sent.size() == 2; }));
    // Emptying the field sends an empty string and hides the hint shown for the refused pattern.
    EXPECT_EQ(sent[1], QString());
    EXPECT_FALSE(cell.hintLabel()->isVisible());
}

TEST_F(Pickers, PrefixAndSuffixRowsSendEveryEditWithoutLineBreaks)
{
    const struct {
        int type;
        const char *title;
    } rows[] = {{0, "添加前缀"}, {1, "添加后缀"}};
    for (const auto &r : rows) {
        PrefixAndSuffixCell cell(host.get());
        cell.show();
        cell.setType(r.type);
        EXPECT_EQ(cell.title(), QString::fromUtf8(r.title));
        QStringList prefixes, suffixes;
        QList<int> switches;
        cell.prefixContentChangeCllBack = [&](const QString &t) { prefixes << t; };
        cell.suffixContentChangeCllBack = [&](const QString &t) { suffixes << t; };
        // The switch reports 1 when it turns the row on, and the row grows to 75.
        cell.expandCllBack = [&](int on) { switches << on; };
        QTest::mouseClick(cell.switchControl(), Qt::LeftButton);
        EXPECT_EQ(switches, QList<int>{1});
        EXPECT_EQ(cell.rowHeight(), 75);
        cell.contentTextView()->setFocus();
        QTest::keyClicks(cell.contentTextView(), QStringLiteral("abc"));
        // Typing "abc" sends "a", "ab" and "abc". Pasting "a\nb" over the selection drops the line
        // break and sends "ab", which gives the expected list of four.
        QApplication::clipboard()->setText(QStringLiteral("a\nb"));
        cell.contentTextView()->selectAll();
        QTest::keyClick(cell.contentTextView(), Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(cell.contentTextView()->text(), QStringLiteral("ab"));
        const QStringList expected{QStringLiteral("a"), QStringLiteral("ab"), QStringLiteral("abc"), QStringLiteral("ab")};
        EXPECT_EQ(r.type ? suffixes : prefixes, expected) << r.type;
        // Only the callback for the row's own type fires; the other list stays empty.
        EXPECT_TRUE((r.type ? prefixes : suffixes).isEmpty());
    }
}

TEST_F(Pickers, TimeFieldOpensThePickerOfItsFormAtOneRightEdge)
{
    const struct {
        const char *text;
        int width;
        bool seconds;
    } cases[] = {{"09:05:03", 171, true}, {"09:05", 114, false}};
    int rightEdge = -1;
    for (const auto &c : cases) {
        auto *field = new SLTimePickerMenuView(QString::fromLatin1(c.text), host.get());
        field->setGeometry(20, 30, 210, 24);
        field->show();
        field->setCurrentDate(QDateTime(QDate(2026, 1, 1), QTime(9, 5, 3)));
        QTest::mouseClick(field, Qt::LeftButton);
        ASSERT_TRUE(field->pickerView());
        // The frame grows to its height in a short animation: waited for.
        ASSERT_TRUE(QTest::qWaitFor([&] { return field->containerView()->height() == 201 + 8; }, 10000)) << c.text;
        EXPECT_EQ(field->pickerView()->width(), c.width) << c.text;
        EXPECT_EQ(field->pickerView()->centerContentView() != nullptr, c.seconds);
        // Whatever the form, the left column lists 24 hours and the right column 60 rows.
        EXPECT_EQ(field->pickerView()->leftContentView()->rowCount(), 24);
        EXPECT_EQ(field->pickerView()->rightContentView()->rowCount(), 60);
        const int right = field->containerView()->geometry().right();
        // The first pass only records the right edge; the second pass must match it, so both forms
        // open against the same edge.
        if (rightEdge >= 0)
            EXPECT_EQ(right, rightEdge);
        rightEdge = right;
        field->clickTouchBtn();
        delete field;
    }
}

TEST_F(Pickers, ConfirmingATimePostsItAndAColumnNeverEmpties)
{
    // With an "HH:mm:ss" formatter the confirmed title comes out zero-padded, as "09:05:07".
    MenuHelper::shared().setTimeFormatter(SizeModel::DateFormatter{QStringLiteral("HH:mm:ss"), QLocale::c()});
    SLTimePickerMenuView field(QStringLiteral("01:00:00"), host.get());
    field.setGeometry(20, 30, 210, 24);
    field.show();
    field.setCurrentDate(QDateTime(QDate(2026, 1, 1), QTime(1, 0, 0)));
    QString titleAtPost;
    NoticeLog log(QStringLiteral("SLSlelctedTimeNotic"));
    // This second observer under the log's owner reads the picker's title while the notice is
    // posted; that title is unpadded, "9:5:7".
    NotificationCenter::shared().addObserver(&log.owner, QStringLiteral("SLSlelctedTimeNotic"),
                                             [&](const Notification &) { titleAtPost = field.pickerView()->titleText(); });
    QTest::mouseClick(&field, Qt::LeftButton);
    ASSERT_TRUE(UiTest::waitForAnimations()); // the panel slides open
    TimePickerBase *picker = field.pickerView();
    clickRow(picker->leftContentView()->tableView(), 9);
    clickRow(picker->centerContentView()->tableView(), 5);
    clickRow(picker->rightContentView()->tableView(), 7);
    // A click that would leave no row chosen keeps the row.
    QListView *seconds = picker->rightContentView()->tableView();
    // A Ctrl-click on the chosen row is the click that would otherwise leave the seconds column
    // with nothing chosen.
    QTest::mouseClick(seconds->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      seconds->visualRect(seconds->model()->index(7, 0)).center());
    EXPECT_EQ(picker->rightContentView()->selectedIndex(), 7);
    QTest::mouseClick(picker->doneButton(), Qt::LeftButton);
    ASSERT_EQ(log.notices.size(), 1);
    EXPECT_EQ(titleAtPost, QStringLiteral("9:5:7"));
    EXPECT_EQ(log.notices[0].userInfo.value(QStringLiteral("object")).toDateTime().time(), QTime(9, 5, 7));
    EXPECT_EQ(field.titleText(), QStringLiteral("09:05:07"));
    EXPECT_FALSE(field.isSelected());

    // Clear keeps the text, posts nothing and tells the owner.
    bool cleared = false;
    field.setClearCallBack([&] { cleared = true; });
    QTest::mouseClick(&field, Qt::LeftButton);
    ASSERT_TRUE(UiTest::waitForAnimations()); // the panel slides open
    QTest::mouseClick(field.pickerView()->clearButton(), Qt::LeftButton);
    EXPECT_TRUE(cleared);
    EXPECT_EQ(log.notices.size(), 1);
    EXPECT_EQ(field.titleText(), QStringLiteral("09:05:07"));
    // Clear empties the selected time but leaves the shown text as it was.
    EXPECT_FALSE(field.selectedTime());
}

TEST_F(Pickers, ScrollingTheInspectorClosesEveryOpenPart)
{
    auto *menu = new SLDateAndTimeMenuView(entries(2, QStringLiteral("s")), entries(1, QStringLiteral("l")),
                                           QStringLiteral("s0"), host.get());
    auto *calendar = new SLCalendarMenuView(QString(), host.get());
    auto *time = new SLTimePickerMenuView(QStringLiteral("10:00:00"), host.get());
    menu->setGeometry(10, 10, 210, 24);
    calendar->setGeometry(10, 50, 210, 24);
    time->setGeometry(10, 90, 210, 24);
    for (QWidget *w : {static_cast<QWidget *>(menu), static_cast<QWidget *>(calendar), static_cast<QWidget *>(time)}) {
        w->show();
        // Each part is opened by a click. No animation is awaited, because only the open state is
        // checked.
        QTest::mouseClick(w, Qt::LeftButton);
    }
    EXPECT_TRUE(menu->isShowing());
    EXPECT_TRUE(calendar->isSelected());
    EXPECT_TRUE(time->isSelected());
    // One scroll notice closes all three parts and hides each of their containers.
    NotificationCenter::shared().post(QStringLiteral("SLDidScrollNotic"));
    EXPECT_FALSE(menu->isShowing());
    EXPECT_FALSE(calendar->isSelected());
    EXPECT_FALSE(time->isSelected());
    EXPECT_FALSE(menu->containerView()->isVisible());
    EXPECT_FALSE(calendar->containerView()->isVisible());
    EXPECT_FALSE(time->containerView()->isVisible());

    // A time form chosen elsewhere drops the picker; it re-forms the text
    // from the last confirmed time.
    MenuHelper::shared().setTimeFormatter(SizeModel::DateFormatter{QStringLiteral("HH:mm"), QLocale::c()});
    NotificationCenter::shared().post(QStringLiteral("SLSlelctedTimeFormatNotic"));
    // After the form changes to "HH:mm", the title is formed again with a single colon, and the
    // picker view is dropped.
    EXPECT_EQ(time->titleText().count(u':'), 1);
    EXPECT_FALSE(time->pickerView());
}

// Fixed days read back as the picked day in every zone: new picks, files
// written at the author's local midnight, and noon-UTC values saved before.
TEST(FixedDays, ReadAsThePickedDayInEveryZone)
{
    // The days include 29 February 2040 and 1 March 2100; the zones reach UTC+14 and UTC−10.
    const QDate days[] = {QDate(2024, 3, 5), QDate(2026, 12, 31), QDate(2040, 2, 29), QDate(2100, 3, 1)};
    for (const char *zone : {"Pacific/Kiritimati", "Pacific/Honolulu", "Asia/Shanghai"}) {
        ZoneScope tz(zone);
        for (const QDate &d : days) {
            const qint64 picked = WdTimeCalendar::storedDay(d.year(), d.month(), d.day());
            // momentOf returns an optional that is dereferenced here, so it must yield a moment
            // for each of these days.
            const qint64 localMidnight = *WdTimeCalendar::momentOf(d.year(), d.month(), d.day(), 0, 0, 0);
            const qint64 savedNoonUtc = QDateTime(d, QTime(12, 0), Qt::UTC).toSecsSinceEpoch();
            // Each stored form must give back d. For example, local midnight of 5 March 2024 in
            // Kiritimati is 10:00 UTC on 4 March, so reading it as a UTC day would give the day
            // before.
            for (const qint64 stored : {picked, localMidnight, savedNoonUtc}) {
                const WdTimeCalendar::LocalTime t = WdTimeCalendar::dayOf(stored);
                EXPECT_EQ(QDate(int(t.year), t.month, t.day), d) << zone << " " << stored;
                // A fresh code per value checks that the encoded date text agrees with dayOf.
                WdQRCode code;
                code.setDateFormat(QStringLiteral("yyyy-MM-dd"));
                code.setDateOffset(stored);
                EXPECT_EQ(code.getDateValue(), d.toString(Qt::ISODate)) << zone << " " << stored;
            }
        }
    }
}

// ---- in the 2D-code panel ----

namespace {

class QrPickers : public ::testing::Test {
protected:
    void SetUp() override
    {
        useLanguage(QStringLiteral("zh-Hans"));
        // The remembered formats are cleared before the panel is built, so it starts as it would
        // at launch.
        forgetChosenFormats();
        label = WdLabel::initWithName(QStringLiteral("Q"), QStringLiteral("S"), 80, 60, 0, 0, false);
        MenuHelper::shared().setEditLabel(label.get());
        panel = std::make_unique<SLQrCodePropertyVC>();
        panel->resize(234, 900);
        panel->show();
        panel->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(panel.get(), TestEnv::kPatienceMs));
    }
    void TearDown() override
    {
        // The panel goes before the edit label is cleared and before label is destroyed, so it
        // never refers to a label that is gone.
        panel.reset();
        MenuHelper::shared().setEditLabel(nullptr);
        forgetChosenFormats();
    }
    // The program keeps the last date and time forms chosen for new codes:
    // none yet, as at a launch.
    static void forgetChosenFormats()
    {
        MenuHelper::shared().setDateFormatter(std::nullopt);
        MenuHelper::shared().setTimeFormatter(std::nullopt);
    }
    std::shared_ptr<WdQRCode> addCode(qint64 encodingType, qint64 kind)
    {
        SLQRCode settings;
        settings.setEncodingType(encodingType);
        settings.setQrCodeType(kind);
        auto q = std::dynamic_pointer_cast<WdQRCode>(label->createChild(0x80, &settings));
        q->setEncodingType(encodingType);
        q->setQrCodeType(kind);
        // Closing the open event and then emptying history keeps the setup out of the undo stack,
        // so undoStepCount later counts only the pick.
        history().endEvent();
        history().removeAllActions();
        // Deselecting first leaves the new code as the only selected child when the panel reads
        // the label.
        label->deselectAllChildren();
        label->selectChild(q);
        panel->showArrayProperty(label.get());
        return q;
    }
    // This is the label's main undo manager; the reference is valid only while label lives.
    UndoManager &history() { return *label->undoManagerMain(); }

    LanguageScope languages;
    std::unique_ptr<WdLabel> label;
    std::unique_ptr<SLQrCodePropertyVC> panel;
};

} // namespace

TEST_F(QrPickers, ADayPickedInTheCalendarIsEncodedInEveryZone)
{
    for (const char *zone : {"Pacific/Kiritimati", "Pacific/Honolulu", "Asia/Shanghai"}) {
        // Each zone adds another code to the same label; addCode selects only the newest one.
        ZoneScope tz(zone);
        const auto q = addCode(2, 7); // PDF417, date
        q->setDateFormat(QStringLiteral("yyyy-MM-dd"));
        q->setDateOffset(WdTimeCalendar::storedDay(2024, 1, 20));
        panel->showArrayProperty(label.get());
        SLCalendarMenuView *field = panel->dateCell()->calendar();
        ASSERT_TRUE(field->isVisibleTo(panel.get()));
        QTest::mouseClick(field, Qt::LeftButton);
        ASSERT_TRUE(UiTest::waitForAnimations()); // the panel slides open
        LXMCalendarView *cal = field->calendarView();
        EXPECT_EQ(cal->titleText(), QStringLiteral("2024年1月"));
        QTest::mouseClick(cal->stepButton(2), Qt::LeftButton);
        QTest::mouseClick(cal->stepButton(2), Qt::LeftButton);
        ASSERT_EQ(cal->titleText(), QStringLiteral("2024年3月"));
        // 1 March 2024 is a Friday, so the grid has 4 blanks; blanks + 4 is the cell of 5 March.
        QTest::mouseClick(cal->dayCell(int(cal->frontBlankCount()) + 4), Qt::LeftButton);
        QTest::mouseClick(cal->doneButton(), Qt::LeftButton);
        // Closing the event groups the pick into one undo step before the stack is counted.
        history().endEvent();
        EXPECT_EQ(q->dateOffset(), WdTimeCalendar::storedDay(2024, 3, 5)) << zone;
        // The panel's default code takes the same day as the edited code.
        EXPECT_EQ(panel->defaultQRCode().dateOffset(), WdTimeCalendar::storedDay(2024, 3, 5)) << zone;
        EXPECT_EQ(q->getDateValue(), QStringLiteral("2024-03-05")) << zone;
        EXPECT_EQ(field->titleText(), panel->dateCell()->shownDay());
        ASSERT_EQ(history().undoStepCount(), 1);
        history().undo();
        EXPECT_EQ(q->dateOffset(), WdTimeCalendar::storedDay(2024, 1, 20)) << zone;
    }
}

TEST_F(QrPickers, ATimePickedOnTheWheelIsOneUndoStep)
{
    const auto q = addCode(1, 6); // Data Matrix, time
    q->setHourOffset(1);
    q->setMinuteOffset(2);
    q->setSecondOffset(3);
    q->setTimeFormat(QStringLiteral("HH:mm:ss"));
    panel->showArrayProperty(label.get());
    SLTimePickerMenuView *field = panel->timeCell()->picker();
    QTest::mouseClick(field, Qt::LeftButton);
    ASSERT_TRUE(UiTest::waitForAnimations()); // the panel slides open
    TimePickerBase *picker = field->pickerView();
    ASSERT_TRUE(picker);
    ASSERT_TRUE(picker->centerContentView());
    // The hour wheel opens on row 1, matching the code's hour offset.
    EXPECT_EQ(picker->leftContentView()->selectedIndex(), 1);
    clickRow(picker->leftContentView()->tableView(), 14);
    clickRow(picker->centerContentView()->tableView(), 5);
    clickRow(picker->rightContentView()->tableView(), 9);
    QTest::mouseClick(picker->doneButton(), Qt::LeftButton);
    history().endEvent();
    EXPECT_EQ(q->hourOffset(), 14);
    EXPECT_EQ(q->minuteOffset(), 5);
    EXPECT_EQ(q->secondOffset(), 9);
    EXPECT_EQ(panel->defaultQRCode().hourOffset(), 14);
    EXPECT_EQ(panel->defaultQRCode().minuteOffset(), 5);
    EXPECT_EQ(panel->defaultQRCode().secondOffset(), 9);
    // The check only requires "14:05" to appear, whatever the rest of the title holds.
    EXPECT_TRUE(field->titleText().contains(QStringLiteral("14:05"))) << field->titleText().toStdString();
    ASSERT_EQ(history().undoStepCount(), 1);
    history().undo();
    EXPECT_EQ(q->hourOffset(), 1);
    EXPECT_EQ(q->minuteOffset(), 2);
    EXPECT_EQ(q->secondOffset(), 3);
}

TEST_F(QrPickers, AFormatChosenInTheTwoSectionMenuIsStored)
{
    const auto q = addCode(3, 7); // Han Xin, date
    SLDateAndTimeMenuView *menu = panel->dateCell()->menu();
    ASSERT_FALSE(menu->secondDataSourceArr().isEmpty());
    QTest::mouseClick(menu, Qt::LeftButton);
    ASSERT_TRUE(UiTest::waitForAnimations()); // the panel slides open
    // Past the first title and the first section's entries, plus the second section's title, is
    // the first long entry.
    const int longRow = int(menu->firstDataSourceArr().size()) + 2;
    clickRow(menu->tableView(), longRow);
    history().endEvent();
    // The stored pattern must be the formatter pattern of the first long entry that was clicked.
    const QString pattern = menu->secondDataSourceArr().first()->dateFormatter()->pattern;
    EXPECT_EQ(q->dateFormat(), pattern);
    EXPECT_EQ(panel->defaultQRCode().dateFormat(), pattern);
    EXPECT_EQ(menu->titleText(), q->getDateValue());
    // A format chosen in the menu is a single undo step.
    EXPECT_EQ(history().undoStepCount(), 1);
}
