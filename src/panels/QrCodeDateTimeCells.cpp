#include "panels/QrCodeDateTimeCells.h"

#include "util/DzLanguage.h"
#include "context/MenuHelper.h"
#include "label/WdLabel.h"
#include "document/settings/SLQRCode.h"
#include "elements/QRCodePayload.h"
#include "elements/WdQRCode.h"
#include "elements/WdTime.h"
#include "panels/PanelRowPieces.h"
#include "panels/widgets/SLDownMenuView.h"
#include "platform/NotificationCenter.h"
#include "ui/Theme.h"
#include "util/SizeModel.h"

#include <QLabel>
#include <QTimeZone>

namespace {

using PanelRowPieces::caption;

void fillBackground(QWidget *w)
{
    w->setAutoFillBackground(true);
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, Theme::Panel.color());
    w->setPalette(pal);
}

// The shown value: a framed box like the other content boxes.
QLabel *valueBox(QWidget *parent, int y)
{
    auto *l = caption(QString(), 12, Theme::Text, parent);
    l->setGeometry(12, y, 210, 24);
    l->setIndent(6);
    l->setStyleSheet(QStringLiteral("QLabel { background: %1; border-radius: 2px; }").arg(Theme::Control.name()));
    return l;
}

// The pattern of the last selected 2D code of the edited label, if any.
std::optional<QString> shownPattern(const char *key)
{
    WdLabel *l = MenuHelper::shared().editLabel();
    if (!l || l->selectedChildren().isEmpty())
        return std::nullopt;
    const auto *q = qobject_cast<const WdQRCode *>(l->selectedChildren().last().get());
    if (!q)
        return std::nullopt;
    const std::optional<QString> pattern = qstrcmp(key, "dateFormat") == 0 ? q->dateFormat() : q->timeFormat();
    return pattern && !pattern->isEmpty() ? pattern : std::nullopt;
}

QString language() { return MenuHelper::shared().appLanguage(); }

// Seconds of a time of day today (local), for formatting with a pattern.
qint64 secondsOf(const QTime &time)
{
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
    auto *formatCaption = caption(DzLanguage::stringForKey("日期格式"), 10.5, Theme::Text, this);
    formatCaption->move(12, 12);
    formatCaption->adjustSize();
    // The lists are made once, with samples of this moment.
    const std::optional<QString> pattern = shownPattern("dateFormat");
    MenuHelper &helper = MenuHelper::shared();
    const QList<Entry> shortDates = helper.getSortDateArrayByDateFormat(pattern, std::nullopt);
    const QList<Entry> longDates = helper.getLongDateArrayByDateFormat(pattern, std::nullopt);
    m_entries = shortDates + longDates;
    const QString title = shortDates.isEmpty() ? QString() : shortDates.first()->titleStr();
    const int menuY = 12 + formatCaption->height() + 12;
    m_dateMenuView = new SLDownMenuView(m_entries, title, false, this);
    m_dateMenuView->setObjectName(QStringLiteral("qrDateFormatMenu"));
    m_dateMenuView->setGeometry(12, menuY, 210, 24);
    m_dateMenuView->setSelectedCallBack([this](const Entry &e) { chooseFormat(e); });
    auto *dayCaption = caption(DzLanguage::stringForKey("日期"), 10.5, Theme::Text, this);
    dayCaption->move(12, menuY + 24 + 12);
    dayCaption->adjustSize();
    m_dayLabel = valueBox(this, menuY + 24 + 12 + dayCaption->height() + 12);
    m_dayLabel->setObjectName(QStringLiteral("qrDateShown"));
    m_dayLabel->setText(formatted(QDateTime::currentSecsSinceEpoch()));
    NotificationCenter::shared().addObserver(this, QStringLiteral("SLSlelctedDateNotic"),
                                             [this](const Notification &n) { slelctedDateNotic(n); });
}

QString QrcodeDateFormatCell::menuTitle() const { return m_dateMenuView->titleText(); }
QString QrcodeDateFormatCell::shownDay() const { return m_dayLabel->text(); }

qint64 QrcodeDateFormatCell::storedDay(const QDate &day)
{
    return QDateTime(day, QTime(12, 0), Qt::UTC).toSecsSinceEpoch();
}

std::optional<QDate> QrcodeDateFormatCell::dayOf(const Notification &notice)
{
    QVariantMap values = notice.userInfo;
    if (const auto object = values.constFind(QStringLiteral("object")); object != values.constEnd())
        values = object->toMap();
    bool okYear = false, okMonth = false, okDay = false;
    const int year = values.value(QStringLiteral("year")).toInt(&okYear);
    const int month = values.value(QStringLiteral("month")).toInt(&okMonth);
    const int day = values.value(QStringLiteral("day")).toInt(&okDay);
    const QDate date(year, month, day);
    if (!okYear || !okMonth || !okDay || !date.isValid())
        return std::nullopt;
    return date;
}

QString QrcodeDateFormatCell::formatted(qint64 seconds) const
{
    const auto &formatter = MenuHelper::shared().dateFormatter();
    return formatter ? QRCodePayload::dateText(seconds, formatter->pattern, language()) : QString();
}

void QrcodeDateFormatCell::chooseFormat(const Entry &e)
{
    if (!e || e->titleStr().isEmpty() || !e->dateFormatter())
        return;
    MenuHelper::shared().setDateFormatter(e->dateFormatter());
    const qint64 when = m_selectedDate ? storedDay(*m_selectedDate) : QDateTime::currentSecsSinceEpoch();
    m_dateMenuView->setDefaulttitle(formatted(when));
    m_dayLabel->setText(formatted(when));
    NotificationCenter::shared().post(QStringLiteral("SLSlelctedDateFormatNotic"));
}

void QrcodeDateFormatCell::slelctedDateNotic(const Notification &notice)
{
    const std::optional<QDate> day = dayOf(notice);
    if (!day)
        return;
    m_selectedDate = day;
    m_dateMenuView->setDefaulttitle(formatted(storedDay(*day)));
    m_dayLabel->setText(formatted(storedDay(*day)));
}

void QrcodeDateFormatCell::setupObjPropertyWithQRCode(const WdObject &code)
{
    const auto *q = qobject_cast<const WdQRCode *>(&code);
    const auto *s = qobject_cast<const SLQRCode *>(&code);
    if (!q && !s)
        return;
    const qint64 offset = q ? q->dateOffset() : s->dateOffset();
    const std::optional<QString> pattern = q ? q->dateFormat() : s->dateFormat();
    const QString text = pattern && !pattern->isEmpty() ? QRCodePayload::dateText(offset, *pattern, language())
                                                        : formatted(offset);
    m_dateMenuView->setDefaulttitle(text);
    m_dayLabel->setText(text);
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
    MenuHelper &helper = MenuHelper::shared();
    const QList<Entry> shortTimes = helper.getSortTimeArrayByDateFormat(pattern);
    const QList<Entry> longTimes = helper.getLongTimeArrayByDateFormat(pattern);
    m_entries = shortTimes + longTimes;
    const QString title = longTimes.isEmpty() ? QString() : longTimes.first()->titleStr();
    const int menuY = 12 + formatCaption->height() + 12;
    m_timeMenuView = new SLDownMenuView(m_entries, title, false, this);
    m_timeMenuView->setObjectName(QStringLiteral("qrTimeFormatMenu"));
    m_timeMenuView->setGeometry(12, menuY, 210, 24);
    m_timeMenuView->setSelectedCallBack([this](const Entry &e) { chooseFormat(e); });
    auto *timeCaption = caption(DzLanguage::stringForKey("时间"), 10.5, Theme::Text, this);
    timeCaption->move(12, menuY + 24 + 12);
    timeCaption->adjustSize();
    m_timeLabel = valueBox(this, menuY + 24 + 12 + timeCaption->height() + 12);
    m_timeLabel->setObjectName(QStringLiteral("qrTimeShown"));
    m_timeLabel->setText(formatted(QTime::currentTime()));
    NotificationCenter::shared().addObserver(this, QStringLiteral("SLSlelctedTimeNotic"),
                                             [this](const Notification &n) { slelctedTimeNotic(n); });
    NotificationCenter::shared().addObserver(this, QStringLiteral("SLDisplayTimeChanegNotic"),
                                             [this](const Notification &) { clearTime(); });
}

QString QrcodeTimeFormatCell::menuTitle() const { return m_timeMenuView->titleText(); }
QString QrcodeTimeFormatCell::shownTime() const { return m_timeLabel->text(); }

std::optional<QTime> QrcodeTimeFormatCell::timeOf(const Notification &notice)
{
    const QVariant object = notice.userInfo.value(QStringLiteral("object"));
    QTime time;
    if (object.metaType() == QMetaType::fromType<QDateTime>())
        time = object.toDateTime().time();
    else if (object.metaType() == QMetaType::fromType<QTime>())
        time = object.toTime();
    if (!time.isValid())
        return std::nullopt;
    return QTime(time.hour(), time.minute(), time.second());
}

QString QrcodeTimeFormatCell::formatted(const QTime &time) const
{
    const auto &formatter = MenuHelper::shared().timeFormatter();
    return formatter ? QRCodePayload::dateText(secondsOf(time), formatter->pattern, language()) : QString();
}

void QrcodeTimeFormatCell::chooseFormat(const Entry &e)
{
    if (!e || e->titleStr().isEmpty() || !e->dateFormatter())
        return;
    MenuHelper::shared().setTimeFormatter(e->dateFormatter());
    const QTime when = m_selectedTime.value_or(QTime::currentTime());
    m_timeMenuView->setDefaulttitle(formatted(when));
    m_timeLabel->setText(formatted(when));
    NotificationCenter::shared().post(QStringLiteral("SLSlelctedTimeFormatNotic"));
}

void QrcodeTimeFormatCell::slelctedTimeNotic(const Notification &notice)
{
    const std::optional<QTime> time = timeOf(notice);
    if (!time)
        return;
    m_selectedTime = time;
    m_timeMenuView->setDefaulttitle(formatted(*time));
    m_timeLabel->setText(formatted(*time));
}

void QrcodeTimeFormatCell::clearTime()
{
    WdLabel *l = MenuHelper::shared().editLabel();
    if (!l || l->selectedChildren().isEmpty())
        return;
    const auto *t = qobject_cast<const WdTime *>(l->selectedChildren().last().get());
    if (!t)
        return;
    MenuHelper &helper = MenuHelper::shared();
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
    const bool shortStyle = pattern && pattern->split(u':').size() == 2;
    const QString text = QRCodePayload::timeText(h, m, sec, shortStyle, language()).value_or(QString());
    m_timeMenuView->setDefaulttitle(text);
    m_timeLabel->setText(text);
}
