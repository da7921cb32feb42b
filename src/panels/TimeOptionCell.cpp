/*
 * Builds the date/time options block. It stacks two show rows (date, time), a modify row with a
 * calendar and a time picker, and prefix, suffix and custom-format rows under a foldable header.
 * Each row reports switch and height changes through std::function members that installBlocks
 * wires. TimeOptionCell then lays the stack out again and forwards to its own callbacks. The show
 * rows also set MenuHelper's shared date or time formatter and listen on NotificationCenter for
 * selected days and times, showing them in the chosen format. Every fill from an edit label reads
 * only its last selected WdTime element.
 */
#include "panels/TimeOptionCell.h"

#include "context/MenuHelper.h"
#include "elements/QRCodePayload.h"
#include "elements/WdTime.h"
#include "elements/WdTimeCalendar.h"
#include "label/WdLabel.h"
#include "panels/PanelRowPieces.h"
#include "panels/QrCodeDateTimeCells.h"
#include "panels/widgets/CustomTimeFormatCell.h"
#include "panels/widgets/DateFormatLists.h"
#include "panels/widgets/PrefixAndSuffixCell.h"
#include "panels/widgets/SLCalendarMenuView.h"
#include "panels/widgets/SLDateAndTimeMenuView.h"
#include "panels/widgets/SLTimePickerMenuView.h"
#include "platform/NotificationCenter.h"
#include "ui/Theme.h"
#include "ui/UsageTag.h"
#include "ui/WdSwitch.h"
#include "util/DzLanguage.h"
#include "util/SizeModel.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <cmath>

namespace {

// Usage tags that switchAction records on each switch click: this one for the date row (type 0),
// the next for the time row (type 1).
constexpr int kShowDateEvent = 182;
constexpr int kShowTimeEvent = 183;
// Room counted for the header in totalHeight, added once to the sum of the row heights.
constexpr double kTimeOptionHeaderArea = 42;
// Top of the first row in relayout. totalHeight reserves 42 rather than 30 for the header, so the
// cell always ends 12 below its last row.
constexpr int kTimeOptionRowsTop = 30;

// The common look of a switch row: switch, title beside it.
WdSwitch *makeSwitch(QWidget *row)
{
    // Switch at (12,12), 36 by 21. The title's x, the show row's container at y 45 and the modify
    // row's fields all derive from these numbers.
    auto *s = new WdSwitch(row);
    s->setGeometry(12, 12, 36, 21);
    s->setTintColor(Theme::Primary.color());
    s->setDisabledBorderColor(Theme::SwitchOff.color());
    return s;
}

QLabel *makeTitle(const QString &text, QWidget *row)
{
    auto *l = new QLabel(text, row);
    QFont f = l->font();
    f.setPointSizeF(10.5);
    l->setFont(f);
    l->setStyleSheet(QStringLiteral("background: transparent; color: %1;").arg(Theme::Text.name()));
    // Centred on the switch; a title longer than the line wraps beside it.
    l->setWordWrap(true);
    // x = 12+36+6 = 54 and width = 234-12-36-6-8 = 172. The height 37 from y 4 puts the label's
    // centre at 22.5, the same as the switch's (12 + 21/2).
    l->setGeometry(12 + 36 + 6, 4, 234 - 12 - 36 - 6 - 8, 37);
    return l;
}

const WdTime *lastTimeOf(WdLabel *label)
{
    // Null when there is no label or no selection, or when the last selected child is not a
    // WdTime. Earlier selected children are never looked at.
    if (!label || label->selectedChildren().isEmpty())
        return nullptr;
    return qobject_cast<const WdTime *>(label->selectedChildren().last().get());
}

QString currentLanguage() { return MenuHelper::shared().appLanguage(); }

// The day a stored value names, in the element's pattern (or the app's form).
QString dayText(qint64 stored, const std::optional<QString> &pattern)
{
    // The stored day becomes a moment first. A non-empty element pattern wins, then the app
    // formatter's pattern; with neither the text is empty.
    const qint64 moment = WdTimeCalendar::dayMoment(stored);
    if (pattern && !pattern->isEmpty())
        return QRCodePayload::dateText(moment, *pattern, currentLanguage());
    const auto &formatter = MenuHelper::shared().dateFormatter();
    return formatter ? QRCodePayload::dateText(moment, formatter->pattern, currentLanguage()) : QString();
}

// The fixed time of an element: the short style for a two-part pattern.
QString fixedTimeText(const WdTime &t)
{
    // Short style only when the element has a time format with exactly two colon-separated parts:
    // "HH:mm" is short, "HH:mm:ss" and a missing format are not. A failed timeText gives an empty
    // string.
    const bool shortStyle = t.timeFormat() && t.timeFormat()->split(u':').size() == 2;
    return QRCodePayload::timeText(t.hourOffset(), t.minuteOffset(), t.secondOffset(), shortStyle, currentLanguage())
        .value_or(QString());
}

QString formattedWith(const std::optional<SizeModel::DateFormatter> &formatter, qint64 moment)
{
    // Empty text when the app has no formatter of that kind.
    return formatter ? QRCodePayload::dateText(moment, formatter->pattern, currentLanguage()) : QString();
}

// Today's local date joined with the given time, in seconds since the epoch, so a picked time
// formats as today at that time.
qint64 todayAt(const QTime &time) { return QDateTime(QDate::currentDate(), time).toSecsSinceEpoch(); }

} // namespace

// ---- show date / show time ----

TimeShowDateAndTimeCell::TimeShowDateAndTimeCell(QWidget *parent)
    : SLBaseView(parent)
{
    setObjectName(QStringLiteral("TimeShowDateAndTimeCell"));
    layer().background = Theme::Panel.color();
    // The switch starts on and m_isExpand starts true, so a new row is 75 high with its menu
    // container showing at y 12+21+12 = 45.
    m_switch = makeSwitch(this);
    m_switch->setChecked(true);
    m_titleLabel = makeTitle(QString(), this);
    m_container = new SLBaseView(this);
    m_container->setGeometry(12, 12 + 21 + 12, 210, 24);
    connect(m_switch, &QAbstractButton::clicked, this, [this] { switchAction(); });
    resize(234, int(rowHeight()));
}

QString TimeShowDateAndTimeCell::title() const { return m_titleLabel->text(); }

void TimeShowDateAndTimeCell::setIsExpand(bool expand)
{
    m_isExpand = expand;
    m_container->setVisible(expand);
    // Keeps the width and rounds the fractional row height up to whole pixels.
    resize(width(), int(std::ceil(rowHeight())));
}

void TimeShowDateAndTimeCell::setType(int type)
{
    // m_type starts at -1, so only the first call counts as first: that call alone registers the
    // notification observers below.
    const bool first = m_type < 0;
    // Any nonzero value becomes 1 (time); 0 stays date.
    m_type = type != 0 ? 1 : 0;
    m_titleLabel->setText(DzLanguage::stringForKey(m_type ? QStringLiteral("显示时间") : QStringLiteral("显示日期")));
    m_switch->setAccessibleName(m_titleLabel->text());
    const WdTime *t = lastTimeOf(MenuHelper::shared().editLabel());
    // The element's time pattern for the time row and its date pattern for the date row mark the
    // matching entries. With no WdTime selected, the lists get no pattern.
    const std::optional<QString> pattern = t ? (m_type ? t->timeFormat() : t->dateFormat()) : std::nullopt;
    const qint64 now = WdTimeCalendar::now();
    using Kind = DateFormatLists::Kind;
    const QList<Entry> first_ = DateFormatLists::entries(m_type ? Kind::ShortTime : Kind::ShortDate, pattern, now);
    const QList<Entry> second = DateFormatLists::entries(m_type ? Kind::LongTime : Kind::LongDate, pattern, now);
    // The menu's default title is the first entry of the long list for time and of the short list
    // for date. It is empty when that list is empty.
    const QList<Entry> &titled = m_type ? second : first_;
    const QString menuTitle = titled.isEmpty() ? QString() : titled.first()->titleStr();
    // Later calls reuse the menu and replace its two lists and title. The first call creates it
    // inside the container and routes selections to chooseFormat.
    if (m_menuView) {
        m_menuView->setDataSources(first_, second);
        m_menuView->setDefaulttitle(menuTitle);
    } else {
        m_menuView = new SLDateAndTimeMenuView(first_, second, menuTitle, m_container);
        m_menuView->setGeometry(0, 0, 210, 24);
        m_menuView->setSelectedCallBack([this](const Entry &e) { chooseFormat(e); });
    }
    m_menuView->setType(m_type);
    m_menuView->setObjectName(m_type ? QStringLiteral("timeFormatMenu") : QStringLiteral("dateFormatMenu"));
    m_menuView->setAccessibleName(m_titleLabel->text());
    // Repeat calls stop here, so each TimeOptionCell fill, which calls setType again, adds no
    // duplicate observers.
    if (!first)
        return;
    if (m_type) {
        // A selected-time notice stores the time and shows it as today at that time in the app's
        // time formatter. A display-time change notice resets the title through clearTime.
        NotificationCenter::shared().addObserver(this, QStringLiteral("SLSlelctedTimeNotic"), [this](const Notification &n) {
            const std::optional<QTime> time = QrcodeTimeFormatCell::timeOf(n);
            // Notices that carry no readable time are ignored, leaving m_selectedTime as it was.
            if (!time)
                return;
            m_selectedTime = time;
            m_menuView->setDefaulttitle(formattedWith(MenuHelper::shared().timeFormatter(), todayAt(*time)));
        });
        NotificationCenter::shared().addObserver(this, QStringLiteral("SLDisplayTimeChanegNotic"),
                                                 [this](const Notification &) { clearTime(); });
    } else {
        NotificationCenter::shared().addObserver(this, QStringLiteral("SLSlelctedDateNotic"), [this](const Notification &n) {
            // The date row keeps the picked day and formats it through storedDay and dayMoment,
            // the same way chooseFormat formats it later.
            const std::optional<QDate> day = QrcodeDateFormatCell::dayOf(n);
            if (!day)
                return;
            m_selectedDate = day;
            m_menuView->setDefaulttitle(formattedWith(MenuHelper::shared().dateFormatter(),
                                                      WdTimeCalendar::dayMoment(QrcodeDateFormatCell::storedDay(*day))));
        });
    }
    // Loads switch and title from the current edit label now that m_type is known, which
    // setupObjPropertyWithEditLabel requires.
    setupObjPropertyWithEditLabel(MenuHelper::shared().editLabel());
}

void TimeShowDateAndTimeCell::chooseFormat(const Entry &e)
{
    // Null entries, entries with an empty title and entries without a formatter are ignored.
    if (!e || e->titleStr().isEmpty() || !e->dateFormatter())
        return;
    MenuHelper &helper = MenuHelper::shared();
    if (m_type) {
        // The formatter is stored first and read back from MenuHelper. The title therefore shows
        // what the app now uses: the remembered pick, or now when nothing was picked. The notice
        // is posted only after the formatter is set.
        helper.setTimeFormatter(e->dateFormatter());
        const qint64 when = m_selectedTime ? todayAt(*m_selectedTime) : WdTimeCalendar::now();
        m_menuView->setTitleStr(formattedWith(helper.timeFormatter(), when));
        NotificationCenter::shared().post(QStringLiteral("SLSlelctedTimeFormatNotic"));
    } else {
        helper.setDateFormatter(e->dateFormatter());
        const qint64 when = m_selectedDate ? WdTimeCalendar::dayMoment(QrcodeDateFormatCell::storedDay(*m_selectedDate))
                                           : WdTimeCalendar::now();
        m_menuView->setTitleStr(formattedWith(helper.dateFormatter(), when));
        NotificationCenter::shared().post(QStringLiteral("SLSlelctedDateFormatNotic"));
    }
}

void TimeShowDateAndTimeCell::setupObjPropertyWithEditLabel(WdLabel *label)
{
    const WdTime *t = lastTimeOf(label);
    // Before setType, m_type is -1 and the menu does not exist yet. This return keeps the
    // m_menuView calls below from running on null.
    if (!t || m_type < 0)
        return;
    m_switch->setChecked(m_type ? t->displayTime() : t->displayDate());
    setIsExpand(m_switch->checked());
    // The argument is the row type; TimeOptionCell's handler ignores it and only relays out and
    // reports the height.
    if (reloadHeightCllBack)
        reloadHeightCllBack(m_type);
    // The date row always shows the element's stored day. The time row changes its title only
    // while the element's fixed date/time is on, showing that fixed time.
    if (m_type == 0)
        m_menuView->setDefaulttitle(dayText(t->dateOffset(), t->dateFormat()));
    else if (t->displayDateAndTimeChange())
        m_menuView->setDefaulttitle(fixedTimeText(*t));
}

void TimeShowDateAndTimeCell::switchAction()
{
    // Recorded on every click, including one that only closes an open menu.
    UsageTag::record(m_type ? kShowTimeEvent : kShowDateEvent);
    if (m_menuView && m_menuView->isShowing()) {
        // A click beside an open menu closes the menu only.
        m_switch->setChecked(m_isExpand);
        m_menuView->disMiss();
        return;
    }
    // A normal click: the row follows the switch and reports 1 (open) or 0 (closed).
    setIsExpand(m_switch->checked());
    if (expandCllBack)
        expandCllBack(m_isExpand ? 1 : 0);
}

void TimeShowDateAndTimeCell::showDisplaySwitch()
{
    // Only a height report follows, so TimeOptionCell forwards nothing to its
    // displayDate/displayTime callbacks for this change.
    m_switch->setChecked(true);
    setIsExpand(true);
    if (reloadHeightCllBack)
        reloadHeightCllBack(m_type);
}

// The first sample of a list, read without making it the app's form.
void TimeShowDateAndTimeCell::clearDate()
{
    if (!m_menuView)
        return;
    // The short-date list without a pattern, at the current moment. Before setType there is no
    // menu and nothing changes.
    const QList<Entry> rows = DateFormatLists::entries(DateFormatLists::Kind::ShortDate, std::nullopt, WdTimeCalendar::now());
    if (!rows.isEmpty())
        m_menuView->setDefaulttitle(rows.first()->titleStr());
}

void TimeShowDateAndTimeCell::clearTime()
{
    const WdTime *t = lastTimeOf(MenuHelper::shared().editLabel());
    if (!t || !m_menuView)
        return;
    // "HH:mm:ss" (three parts) picks the long-time list; two parts or no format picks the short
    // one. The element's pattern is passed along.
    const bool threeParts = t->timeFormat() && t->timeFormat()->split(u':').size() == 3;
    const QList<Entry> rows = DateFormatLists::entries(threeParts ? DateFormatLists::Kind::LongTime
                                                                  : DateFormatLists::Kind::ShortTime,
                                                       t->timeFormat(), WdTimeCalendar::now());
    if (!rows.isEmpty())
        m_menuView->setDefaulttitle(rows.first()->titleStr());
}

// ---- modify date and time ----

TimeChangeCell::TimeChangeCell(QWidget *parent)
    : SLBaseView(parent)
{
    setObjectName(QStringLiteral("TimeChangeCell"));
    layer().background = Theme::Panel.color();
    m_switch = makeSwitch(this);
    // Unlike the show rows, the title is fixed here, and the switch starts off.
    m_titleLabel = makeTitle(DzLanguage::stringForKey(QStringLiteral("修改日期时间")), this);
    m_switch->setAccessibleName(m_titleLabel->text());
    MenuHelper &helper = MenuHelper::shared();
    const qint64 now = WdTimeCalendar::now();
    // Both fields start with now in the app's current formatters: the date field at y 45 and the
    // time field at 45+24+12 = 81.
    m_dateView = new SLCalendarMenuView(formattedWith(helper.dateFormatter(), now), this);
    m_dateView->setObjectName(QStringLiteral("fixedDayField"));
    m_dateView->setGeometry(12, 12 + 21 + 12, 210, 24);
    m_timeView = new SLTimePickerMenuView(formattedWith(helper.timeFormatter(), now), this);
    m_timeView->setObjectName(QStringLiteral("fixedTimeField"));
    m_timeView->setGeometry(12, 12 + 21 + 12 + 24 + 12, 210, 24);
    // Calendar and picker also start at the current moment.
    const QDateTime nowTime = QDateTime::fromSecsSinceEpoch(now);
    m_dateView->setCurrentDate(nowTime.date());
    m_timeView->setCurrentDate(nowTime);
    setTabOrder(m_dateView, m_timeView);
    // Builds each clear handler from a member pointer, so the std::function is read when the
    // handler runs. TimeOptionCell assigns clearDateCallBack and clearTimeCallBack only after this
    // constructor, in installBlocks. The handler flips the switch, runs switchAction (which
    // reports the change), then calls the block.
    const auto clear = [this](std::function<void()> TimeChangeCell::*block) {
        return [this, block] {
            m_switch->setChecked(!m_switch->checked());
            switchAction();
            if (this->*block)
                (this->*block)();
        };
    };
    m_dateView->setClearCallBack(clear(&TimeChangeCell::clearDateCallBack));
    m_timeView->setClearCallBack(clear(&TimeChangeCell::clearTimeCallBack));
    connect(m_switch, &QAbstractButton::clicked, this, [this] { switchAction(); });
    // Starts closed: both fields hidden and the row 42 high.
    setIsExpand(false);
}

void TimeChangeCell::setIsExpand(bool expand)
{
    m_isExpand = expand;
    m_dateView->setVisible(expand);
    m_timeView->setVisible(expand);
    // Width is fixed at 234 here, whereas the show row keeps its current width.
    resize(234, int(std::ceil(rowHeight())));
}

void TimeChangeCell::switchAction()
{
    setIsExpand(m_switch->checked());
    if (expandCllBack)
        expandCllBack(m_isExpand ? 1 : 0);
}

void TimeChangeCell::setupObjPropertyWithEditLabel(WdLabel *label)
{
    const WdTime *t = lastTimeOf(label);
    if (!t)
        return;
    // The switch follows the element's displayDateAndTimeChange, and the fields show or hide with
    // it before the height report.
    m_switch->setChecked(t->displayDateAndTimeChange());
    setIsExpand(m_switch->checked());
    if (reloadHeightCllBack)
        reloadHeightCllBack(0);
    m_timeView->setDefaulttitle(fixedTimeText(*t));
    // The picker shows today at the element's hour, minute and second offsets. The title uses the
    // short or long style chosen by fixedTimeText.
    m_timeView->setCurrentDate(QDateTime(QDate::currentDate(), QTime(t->hourOffset(), t->minuteOffset(), t->secondOffset())));
    m_dateView->setDefaulttitle(dayText(t->dateOffset(), t->dateFormat()));
    // The calendar day comes from the stored date offset, split into year, month and day by
    // WdTimeCalendar.
    const WdTimeCalendar::LocalTime day = WdTimeCalendar::dayOf(t->dateOffset());
    m_dateView->setCurrentDate(QDate(int(day.year), day.month, day.day));
}

// ---- the options block ----

TimeOptionCell::TimeOptionCell(QWidget *parent)
    : SLBaseView(parent)
{
    setObjectName(QStringLiteral("TimeOptionCell"));
    layer().background = Theme::Panel.color();
    m_header = new PanelRowHeader(DzLanguage::stringForKey(QStringLiteral("选项")), 210, this);
    // The block starts open, matching m_isExpand's default.
    m_header->setExpand(true);
    m_header->expandCllBack = [this](bool open) { headerClicked(open); };
    m_showDate = new TimeShowDateAndTimeCell(this);
    // Each show row gets its type here once, which also registers its notification observers.
    m_showDate->setType(0);
    m_showTime = new TimeShowDateAndTimeCell(this);
    m_showTime->setType(1);
    m_change = new TimeChangeCell(this);
    m_prefix = new PrefixAndSuffixCell(this);
    m_prefix->setType(0);
    m_suffix = new PrefixAndSuffixCell(this);
    m_suffix->setType(1);
    m_custom = new CustomTimeFormatCell(this);
    // The callbacks are wired before the first layout; rows built earlier have not reported
    // anything yet.
    installBlocks();
    relayout();
}

QList<double> TimeOptionCell::rowHeights() const
{
    // The order must match the row list in relayout, because both index the same position. The
    // last three heights are converted to double.
    return {m_showDate->rowHeight(), m_showTime->rowHeight(), m_change->rowHeight(),
            double(m_prefix->rowHeight()),  double(m_suffix->rowHeight()), double(m_custom->rowHeight())};
}

double TimeOptionCell::totalHeight() const
{
    // For example, with both show rows and the modify row closed, their share is 42+42+42, added
    // to 42 for the header and the last three rows.
    double total = kTimeOptionHeaderArea;
    for (double h : rowHeights())
        total += h;
    return total;
}

void TimeOptionCell::relayout()
{
    // Each row starts at the rounded running y and gets a rounded-up height. y accumulates the
    // exact heights, so half pixels do not add up. For heights 75, 115.5 from 30, rows start at
    // 30, 105 and round(220.5) = 221.
    const QList<QWidget *> rows = {m_showDate, m_showTime, m_change, m_prefix, m_suffix, m_custom};
    const QList<double> heights = rowHeights();
    double y = kTimeOptionRowsTop;
    for (int i = 0; i < rows.size(); ++i) {
        rows[i]->setGeometry(0, int(std::round(y)), 234, int(std::ceil(heights[i])));
        // Rows are hidden while the block is folded; their geometry is still set.
        rows[i]->setVisible(m_isExpand);
        y += heights[i];
    }
    resize(234, int(std::ceil(totalHeight())));
}

void TimeOptionCell::expandReport()
{
    if (expandCllBack)
        expandCllBack(m_isExpand ? 1 : 0, totalHeight());
}

void TimeOptionCell::heightReport()
{
    if (reloadHeightCllBack)
        reloadHeightCllBack(int(std::trunc(totalHeight())));
}

void TimeOptionCell::headerClicked(bool open)
{
    // The header's new state drives the layout and the report; nothing reads the header back.
    m_isExpand = open;
    relayout();
    expandReport();
}

void TimeOptionCell::installBlocks()
{
    // Every block captures a QPointer, so a row calling back after this cell is destroyed does
    // nothing.
    QPointer<TimeOptionCell> self(this);
    // Skips callbacks the panel has not set.
    const auto call = [](const std::function<void(int)> &block, int v) {
        if (block)
            block(v);
    };
    // A row's height changed without a switch: only the height goes up.
    const auto heightOnly = [self](int) {
        if (!self)
            return;
        self->relayout();
        self->heightReport();
    };
    // The date row reports through expandReport (state and exact height). The time and modify rows
    // send only the truncated height. These three forward their switch before reporting, while
    // prefix, suffix and custom report first.
    m_showDate->expandCllBack = [self, call](int s) {
        if (!self)
            return;
        self->relayout();
        call(self->displayDateCllBack, s);
        self->expandReport();
    };
    m_showTime->expandCllBack = [self, call](int s) {
        if (!self)
            return;
        self->relayout();
        call(self->displayTimeCllBack, s);
        self->heightReport();
    };
    m_change->expandCllBack = [self, call](int s) {
        if (!self)
            return;
        self->relayout();
        call(self->displayDateAndTimeChangeCllBack, s);
        self->heightReport();
    };
    // Clearing in the modify row resets the show rows' menu titles to a default sample.
    m_change->clearDateCallBack = [self] {
        if (self)
            self->m_showDate->clearDate();
    };
    m_change->clearTimeCallBack = [self] {
        if (self)
            self->m_showTime->clearTime();
    };
    m_prefix->expandCllBack = [self, call](int s) {
        if (!self)
            return;
        self->relayout();
        self->heightReport();
        call(self->displayPrefixCllBack, s);
    };
    m_suffix->expandCllBack = [self, call](int s) {
        if (!self)
            return;
        self->relayout();
        self->heightReport();
        call(self->displaySuffixCllBack, s);
    };
    m_custom->expandCllBack = [self, call](int s) {
        if (!self)
            return;
        self->relayout();
        self->heightReport();
        call(self->displayCustomTimeFormatCallBack, s);
    };
    // All six rows share one height-only handler, which ignores its argument.
    for (auto *row : {m_showDate, m_showTime})
        row->reloadHeightCllBack = heightOnly;
    m_change->reloadHeightCllBack = heightOnly;
    m_prefix->reloadHeightCllBack = heightOnly;
    m_suffix->reloadHeightCllBack = heightOnly;
    m_custom->reloadHeightCllBack = heightOnly;
    // The text blocks go to the panel's, whenever they are set.
    m_prefix->prefixContentChangeCllBack = [self](const QString &text) {
        if (self && self->prefixContentChangeCllBack)
            self->prefixContentChangeCllBack(text);
    };
    m_suffix->suffixContentChangeCllBack = [self](const QString &text) {
        if (self && self->suffixContentChangeCllBack)
            self->suffixContentChangeCllBack(text);
    };
    m_custom->contentChangeCllBack = [self](const QString &text) {
        if (self && self->customTimeFormatChangeCllBack)
            self->customTimeFormatChangeCllBack(text);
    };
}

void TimeOptionCell::setupObjPropertyWithEditLabel(WdLabel *label)
{
    // Without a selected WdTime nothing is refilled, not even the prefix, suffix and custom rows.
    if (!lastTimeOf(label))
        return;
    // Each fill gives the show rows their kind again: the menus follow the
    // element's patterns and the current lists.
    m_showDate->setType(0);
    m_showTime->setType(1);
    // The show rows fill after setType, because their fill returns early until a type is set.
    m_showDate->setupObjPropertyWithEditLabel(label);
    m_showTime->setupObjPropertyWithEditLabel(label);
    m_change->setupObjPropertyWithEditLabel(label);
    m_prefix->setupObjPropertyWithEditLabel(label);
    m_suffix->setupObjPropertyWithEditLabel(label);
    m_custom->setupObjPropertyWithEditLabel(label);
}

void TimeOptionCell::setupObjPropertyWithTextModel(const WdObject &)
{
    // The rows keep what they show.
    relayout();
}

void TimeOptionCell::showDisplayDate() { m_showDate->showDisplaySwitch(); }
void TimeOptionCell::showDisplayTime() { m_showTime->showDisplaySwitch(); }
// Both read the switch rather than m_isExpand. After a click that only closed a menu, the switch
// has been reset, so the two agree.
bool TimeOptionCell::getDisplayDateStatus() const { return m_showDate->mySwitch()->checked(); }
bool TimeOptionCell::getDisplayTimeStatus() const { return m_showTime->mySwitch()->checked(); }
