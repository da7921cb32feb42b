/*
 * Builds the date row and the time row of the 2D-code panel, each a caption, a format menu, a
 * second caption and a day calendar or time picker, stacked with 12-pixel gaps. Choosing a format
 * stores it in MenuHelper as the app's date or time formatter, so the row's formatted() and every
 * later refresh use it. A picked day or time arrives as a notification, is kept in the row, and
 * later format changes render that value. When a code is selected, setupObjPropertyWithQRCode
 * overwrites both shown titles with the code's own offsets, so it runs last in chooseFormat.
 */
#include "panels/QrCodeDateTimeCells.h"

#include "util/DzLanguage.h"
#include "context/MenuHelper.h"
#include "label/WdLabel.h"
#include "document/settings/SLQRCode.h"
#include "elements/QRCodePayload.h"
#include "elements/WdQRCode.h"
#include "elements/WdTime.h"
#include "panels/PanelRowPieces.h"
#include "elements/WdTimeCalendar.h"
#include "panels/widgets/DateFormatLists.h"
#include "panels/widgets/SLCalendarMenuView.h"
#include "panels/widgets/SLDateAndTimeMenuView.h"
#include "panels/widgets/SLTimePickerMenuView.h"
#include "platform/NotificationCenter.h"
#include "ui/Theme.h"
#include "util/SizeModel.h"

#include <QLabel>
#include <QTimeZone>

namespace {

using PanelRowPieces::caption;

// Makes the row opaque in the panel colour; without auto-fill the parent would show through the
// unpainted gaps between child widgets.
void fillBackground(QWidget *w)
{
    w->setAutoFillBackground(true);
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, Theme::Panel.color());
    w->setPalette(pal);
}

// The last selected 2D code of the edited label, if any.
const WdQRCode *lastSelectedCode()
{
    // Only the last selected child counts; with a WdQRCode selected first and a text element last,
    // the result is null.
    WdLabel *l = MenuHelper::shared().editLabel();
    if (!l || l->selectedChildren().isEmpty())
        return nullptr;
    // The cast yields null when the last child is some other element type, so callers treat "not a
    // 2D code" like "nothing selected".
    return qobject_cast<const WdQRCode *>(l->selectedChildren().last().get());
}

// The pattern of the last selected 2D code, if any.
std::optional<QString> shownPattern(const char *key)
{
    const WdQRCode *q = lastSelectedCode();
    if (!q)
        return std::nullopt;
    // Any key other than "dateFormat" reads the time pattern. An empty pattern is folded into
    // nullopt below, so callers only ever see a non-empty pattern or none.
    const std::optional<QString> pattern = qstrcmp(key, "dateFormat") == 0 ? q->dateFormat() : q->timeFormat();
    return pattern && !pattern->isEmpty() ? pattern : std::nullopt;
}

QString language() { return MenuHelper::shared().appLanguage(); }

// Seconds of a time of day today (local), for formatting with a pattern.
qint64 secondsOf(const QTime &time)
{
    // The time is paired with today's local date so that it can go through
    // QRCodePayload::dateText, which takes seconds since the epoch.
    return QDateTime(QDate::currentDate(), time).toSecsSinceEpoch();
}

} // namespace

// ---- date ----

QrcodeDateFormatCell::QrcodeDateFormatCell(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("QrcodeDateFormatCell"));
    fillBackground(this);
    resize(234, 270);
    // Layout example: if the caption adjusts to 16 pixels high, menuY is 12 + 16 + 12 = 40, the
    // day caption sits at 40 + 24 + 12 = 76, and the calendar at 76 + 16 + 12 = 104.
    auto *formatCaption = caption(DzLanguage::stringForKey("日期格式"), 10.5, Theme::Text, this);
    formatCaption->move(12, 12);
    formatCaption->adjustSize();
    const std::optional<QString> pattern = shownPattern("dateFormat");
    const qint64 now = WdTimeCalendar::now();
    // Both lists are built from the same moment and the code's current pattern; m_entries keeps
    // short entries first, then long ones, in menu order.
    const QList<Entry> shortDates = DateFormatLists::entries(DateFormatLists::Kind::ShortDate, pattern, now);
    const QList<Entry> longDates = DateFormatLists::entries(DateFormatLists::Kind::LongDate, pattern, now);
    m_entries = shortDates + longDates;
    // The menu starts titled by the first short-date row, or empty when that list is empty.
    const QString title = shortDates.isEmpty() ? QString() : shortDates.first()->titleStr();
    const int menuY = 12 + formatCaption->height() + 12;
    m_dateMenuView = new SLDateAndTimeMenuView(shortDates, longDates, title, this);
    m_dateMenuView->setType(0);
    m_dateMenuView->setObjectName(QStringLiteral("qrDateFormatMenu"));
    m_dateMenuView->setAccessibleName(formatCaption->text());
    m_dateMenuView->setGeometry(12, menuY, 210, 24);
    m_dateMenuView->setSelectedCallBack([this](const Entry &e) { chooseFormat(e); });
    auto *dayCaption = caption(DzLanguage::stringForKey("日期"), 10.5, Theme::Text, this);
    dayCaption->move(12, menuY + 24 + 12);
    dayCaption->adjustSize();
    // The calendar starts with today's moment in the app's current date formatter; an empty text
    // results when no formatter is set yet.
    m_calendar = new SLCalendarMenuView(formatted(now), this);
    m_calendar->setObjectName(QStringLiteral("qrDateShown"));
    m_calendar->setAccessibleName(dayCaption->text());
    m_calendar->setGeometry(12, menuY + 24 + 12 + dayCaption->height() + 12, 210, 24);
    setTabOrder(m_dateMenuView, m_calendar);
    // Any calendar posting this notice updates this row, not only the row's own calendar.
    NotificationCenter::shared().addObserver(this, QStringLiteral("SLSlelctedDateNotic"),
                                             [this](const Notification &n) { slelctedDateNotic(n); });
}

QString QrcodeDateFormatCell::menuTitle() const { return m_dateMenuView->titleText(); }
QString QrcodeDateFormatCell::shownDay() const { return m_calendar->titleText(); }

qint64 QrcodeDateFormatCell::storedDay(const QDate &day)
{
    // Delegates to WdTimeCalendar so the stored value follows the same fixed-day rule that
    // dayMoment and dayOf read back.
    return WdTimeCalendar::storedDay(day.year(), day.month(), day.day());
}

std::optional<QDate> QrcodeDateFormatCell::dayOf(const Notification &notice)
{
    QVariantMap values = notice.userInfo;
    // A notice may nest the fields in a map under "object"; when that key is present its map
    // replaces the top-level values entirely.
    if (const auto object = values.constFind(QStringLiteral("object")); object != values.constEnd())
        values = object->toMap();
    bool okYear = false, okMonth = false, okDay = false;
    const int year = values.value(QStringLiteral("year")).toInt(&okYear);
    const int month = values.value(QStringLiteral("month")).toInt(&okMonth);
    const int day = values.value(QStringLiteral("day")).toInt(&okDay);
    // Every part must convert to an int and form a real date; month 13 or February 30 gives an
    // invalid QDate, and a missing key fails its ok flag, so both give nullopt.
    const QDate date(year, month, day);
    if (!okYear || !okMonth || !okDay || !date.isValid())
        return std::nullopt;
    return date;
}

QString QrcodeDateFormatCell::formatted(qint64 seconds) const
{
    const auto &formatter = MenuHelper::shared().dateFormatter();
    // Returns empty text rather than a default pattern when no date formatter has been chosen yet.
    return formatter ? QRCodePayload::dateText(seconds, formatter->pattern, language()) : QString();
}

void QrcodeDateFormatCell::chooseFormat(const Entry &e)
{
    // Null entries, section rows with no title and rows without a formatter are ignored, so the
    // app formatter is only replaced by a usable one.
    if (!e || e->titleStr().isEmpty() || !e->dateFormatter())
        return;
    // Must precede formatted(), which reads the formatter from MenuHelper rather than from the
    // entry.
    MenuHelper::shared().setDateFormatter(e->dateFormatter());
    // The last day picked in a calendar is rendered if there is one; otherwise the current moment.
    const qint64 when = m_selectedDate ? WdTimeCalendar::dayMoment(storedDay(*m_selectedDate)) : WdTimeCalendar::now();
    m_dateMenuView->setDefaulttitle(formatted(when));
    // Posted after the menu title changes, so observers that read this row see the new text.
    NotificationCenter::shared().post(QStringLiteral("SLSlelctedDateFormatNotic"));
    // The day field shows the code's own day in the new form.
    if (const WdQRCode *q = lastSelectedCode())
        setupObjPropertyWithQRCode(*q);
}

void QrcodeDateFormatCell::slelctedDateNotic(const Notification &notice)
{
    const std::optional<QDate> day = dayOf(notice);
    if (!day)
        return;
    // Only the menu title is refreshed here; the calendar keeps its own text.
    m_selectedDate = day;
    m_dateMenuView->setDefaulttitle(formatted(WdTimeCalendar::dayMoment(storedDay(*day))));
}

void QrcodeDateFormatCell::setupObjPropertyWithQRCode(const WdObject &code)
{
    const auto *q = qobject_cast<const WdQRCode *>(&code);
    const auto *s = qobject_cast<const SLQRCode *>(&code);
    if (!q && !s)
        return;
    // Both code classes expose the same accessors; a WdQRCode takes precedence if the object were
    // both.
    const qint64 offset = q ? q->dateOffset() : s->dateOffset();
    const std::optional<QString> pattern = q ? q->dateFormat() : s->dateFormat();
    const qint64 day = WdTimeCalendar::dayMoment(offset);
    // The code's own non-empty pattern wins over the app formatter, so after chooseFormat a code
    // with its own pattern still shows its own form.
    const QString text = pattern && !pattern->isEmpty() ? QRCodePayload::dateText(day, *pattern, language())
                                                        : formatted(day);
    m_dateMenuView->setDefaulttitle(text);
    m_calendar->setDefaulttitle(text);
    const WdTimeCalendar::LocalTime shown = WdTimeCalendar::dayOf(offset);
    // The calendar's selection follows the code's stored offset, not m_selectedDate, which this
    // method leaves untouched.
    m_calendar->setCurrentDate(QDate(int(shown.year), shown.month, shown.day));
}

// ---- time ----

QrcodeTimeFormatCell::QrcodeTimeFormatCell(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("QrcodeTimeFormatCell"));
    fillBackground(this);
    resize(234, 270);
    auto *formatCaption = caption(DzLanguage::stringForKey("时间格式"), 10.5, Theme::Text, this);
    formatCaption->move(12, 12);
    formatCaption->adjustSize();
    const std::optional<QString> pattern = shownPattern("timeFormat");
    const qint64 now = WdTimeCalendar::now();
    const QList<Entry> shortTimes = DateFormatLists::entries(DateFormatLists::Kind::ShortTime, pattern, now);
    const QList<Entry> longTimes = DateFormatLists::entries(DateFormatLists::Kind::LongTime, pattern, now);
    m_entries = shortTimes + longTimes;
    // Unlike the date row, the time menu starts titled by the first long-time row.
    const QString title = longTimes.isEmpty() ? QString() : longTimes.first()->titleStr();
    const int menuY = 12 + formatCaption->height() + 12;
    m_timeMenuView = new SLDateAndTimeMenuView(shortTimes, longTimes, title, this);
    m_timeMenuView->setType(1);
    m_timeMenuView->setObjectName(QStringLiteral("qrTimeFormatMenu"));
    m_timeMenuView->setAccessibleName(formatCaption->text());
    m_timeMenuView->setGeometry(12, menuY, 210, 24);
    m_timeMenuView->setSelectedCallBack([this](const Entry &e) { chooseFormat(e); });
    auto *timeCaption = caption(DzLanguage::stringForKey("时间"), 10.5, Theme::Text, this);
    timeCaption->move(12, menuY + 24 + 12);
    timeCaption->adjustSize();
    // The picker starts with the current time in the app's time formatter, or empty when none is
    // set.
    m_picker = new SLTimePickerMenuView(formatted(QTime::currentTime()), this);
    m_picker->setObjectName(QStringLiteral("qrTimeShown"));
    m_picker->setAccessibleName(timeCaption->text());
    m_picker->setGeometry(12, menuY + 24 + 12 + timeCaption->height() + 12, 210, 24);
    setTabOrder(m_timeMenuView, m_picker);
    NotificationCenter::shared().addObserver(this, QStringLiteral("SLSlelctedTimeNotic"),
                                             [this](const Notification &n) { slelctedTimeNotic(n); });
    // The notice carries nothing used here; clearTime reads the selection itself.
    NotificationCenter::shared().addObserver(this, QStringLiteral("SLDisplayTimeChanegNotic"),
                                             [this](const Notification &) { clearTime(); });
}

QString QrcodeTimeFormatCell::menuTitle() const { return m_timeMenuView->titleText(); }
QString QrcodeTimeFormatCell::shownTime() const { return m_picker->titleText(); }

std::optional<QTime> QrcodeTimeFormatCell::timeOf(const Notification &notice)
{
    const QVariant object = notice.userInfo.value(QStringLiteral("object"));
    QTime time;
    // Only a QDateTime or QTime object is accepted; any other type leaves the default invalid
    // QTime, which becomes nullopt.
    if (object.metaType() == QMetaType::fromType<QDateTime>())
        time = object.toDateTime().time();
    else if (object.metaType() == QMetaType::fromType<QTime>())
        time = object.toTime();
    if (!time.isValid())
        return std::nullopt;
    // Milliseconds are dropped: 10:15:30.250 becomes 10:15:30.
    return QTime(time.hour(), time.minute(), time.second());
}

QString QrcodeTimeFormatCell::formatted(const QTime &time) const
{
    const auto &formatter = MenuHelper::shared().timeFormatter();
    // Empty when no time formatter has been chosen.
    return formatter ? QRCodePayload::dateText(secondsOf(time), formatter->pattern, language()) : QString();
}

void QrcodeTimeFormatCell::chooseFormat(const Entry &e)
{
    if (!e || e->titleStr().isEmpty() || !e->dateFormatter())
        return;
    MenuHelper::shared().setTimeFormatter(e->dateFormatter());
    // The last time picked in any picker is reformatted; otherwise the current time.
    const QTime when = m_selectedTime.value_or(QTime::currentTime());
    m_timeMenuView->setDefaulttitle(formatted(when));
    NotificationCenter::shared().post(QStringLiteral("SLSlelctedTimeFormatNotic"));
    // Unlike the date row, the picker is refreshed too before a selected code can override both
    // titles.
    m_picker->setDefaulttitle(formatted(when));
    if (const WdQRCode *q = lastSelectedCode())
        setupObjPropertyWithQRCode(*q);
}

void QrcodeTimeFormatCell::slelctedTimeNotic(const Notification &notice)
{
    const std::optional<QTime> time = timeOf(notice);
    if (!time)
        return;
    m_selectedTime = time;
    m_timeMenuView->setDefaulttitle(formatted(*time));
    // Both the menu and the picker show the picked time, in the current time formatter.
    m_picker->setDefaulttitle(formatted(*time));
}

void QrcodeTimeFormatCell::clearTime()
{
    WdLabel *l = MenuHelper::shared().editLabel();
    if (!l || l->selectedChildren().isEmpty())
        return;
    // This reacts to a selected time element, not to a 2D code; any other last child leaves the
    // menu unchanged.
    const auto *t = qobject_cast<const WdTime *>(l->selectedChildren().last().get());
    if (!t)
        return;
    MenuHelper &helper = MenuHelper::shared();
    // A pattern with three colon-separated parts, such as "HH:mm:ss", selects the long list;
    // "HH:mm" or no pattern selects the short list.
    const bool threeParts = t->timeFormat() && t->timeFormat()->split(u':').size() == 3;
    const QList<Entry> rows = threeParts ? helper.getLongTimeArrayByDateFormat(t->timeFormat())
                                         : helper.getSortTimeArrayByDateFormat(t->timeFormat());
    if (!rows.isEmpty())
        m_timeMenuView->setDefaulttitle(rows.first()->titleStr());
}

void QrcodeTimeFormatCell::setupObjPropertyWithQRCode(const WdObject &code)
{
    const auto *q = qobject_cast<const WdQRCode *>(&code);
    const auto *s = qobject_cast<const SLQRCode *>(&code);
    if (!q && !s)
        return;
    const int h = q ? q->hourOffset() : s->hourOffset();
    const int m = q ? q->minuteOffset() : s->minuteOffset();
    const int sec = q ? q->secondOffset() : s->secondOffset();
    const std::optional<QString> pattern = q ? q->timeFormat() : s->timeFormat();
    // Exactly two colon parts, as in "HH:mm", means short style; no pattern or three parts means
    // long style.
    const bool shortStyle = pattern && pattern->split(u':').size() == 2;
    // Empty text when timeText gives none, and both views still receive it.
    const QString text = QRCodePayload::timeText(h, m, sec, shortStyle, language()).value_or(QString());
    m_timeMenuView->setDefaulttitle(text);
    m_picker->setDefaulttitle(text);
    // The picker's value is today's date at the code's stored hour, minute and second.
    m_picker->setCurrentDate(QDateTime(QDate::currentDate(), QTime(h, m, sec)));
}
