/*
 * Computes and stores the date/time element: a text whose content is the current or a fixed
 * moment, formatted by date and time patterns or one custom pattern, with an optional prefix and
 * suffix. The settings live in members set through setAndNotify, and timeValue turns them into the
 * text, which refreshTime writes into the content only while canRefreshTime is on.
 * observeValueForKeyPath recomputes the text when a setting changes and keeps canRefreshTime on
 * only for a plainly live time. info writes the "DateTime" record; initWithElement reads it back,
 * then recomputes the text rather than trusting the stored one.
 */
#include "elements/WdTime.h"

#include "document/ObservedKeys.h"
#include "document/file/DateTime.h"
#include "document/file/DzXMLElement.h"
#include "context/WdConfigHelper.h"
#include "document/LabelReads.h"
#include "elements/QRCodePayload.h"
#include "elements/WdCounterTimeShared.h"
#include "elements/WdTimeCalendar.h"
#include "platform/NotificationCenter.h"
#include "context/MenuHelper.h"

#include <algorithm>

namespace {

// Joined with the text keys in initClassTypeAndAddObserver; each name must match the key string
// its setter passes to setAndNotify, so "custtomFormat" keeps that spelling.
const char *const kTimeObservedKeys[] = {
    "dateFormat", "timeFormat", "dateOffset", "hourOffset", "minuteOffset",
    "secondOffset", "displayTime", "displayDate", "displayDateAndTimeChange", "prefix",
    "suffix", "displayPrefix", "displaySuffix", "displayCustomTimeFormat", "custtomFormat",
};

// Keys whose change recomputes the text once.
const QSet<QString> &refreshOnceKeys()
{
    // displayTime and displayCustomTimeFormat are left out because observeValueForKeyPath gives
    // each its own branch.
    static const QSet<QString> keys{
        QStringLiteral("dateFormat"),    QStringLiteral("dateOffset"),    QStringLiteral("timeFormat"),
        QStringLiteral("hourOffset"),    QStringLiteral("minuteOffset"),  QStringLiteral("secondOffset"),
        QStringLiteral("prefix"),        QStringLiteral("suffix"),        QStringLiteral("displayDate"),
        QStringLiteral("displayDateAndTimeChange"), QStringLiteral("displayPrefix"),
        QStringLiteral("displaySuffix"), QStringLiteral("custtomFormat"),
    };
    return keys;
}

// Used by a custom-format element with no custom pattern when it shows both date and time or
// neither.
const QString kDateAndTimePattern = QStringLiteral("yyyy-MM-dd HH:mm:ss");

// An absent text and an empty one count alike.
bool isEmptyOptionalText(const std::optional<QString> &t)
{
    return !t || t->isEmpty();
}

QString appLanguage()
{
    return MenuHelper::shared().appLanguage();
}

qint64 bounded(qint64 seconds)
{
    // Keeps the moment inside what WdTimeCalendar allows, so a stored offset far outside that
    // range formats as the nearest bound.
    return std::clamp(seconds, WdTimeCalendar::kMinSeconds, WdTimeCalendar::kMaxSeconds);
}

// A moment formatted with a date pattern in a locale ("" for the system's).
QString formatted(qint64 seconds, const std::optional<QString> &pattern, const QString &language)
{
    // An absent pattern is passed on as "".
    return QRCodePayload::dateText(bounded(seconds), pattern.value_or(QString()), language);
}

// The short time style for a two-part pattern ("HH:mm"), else the medium one.
bool isShortStyle(const std::optional<QString> &timeFormat)
{
    // "HH:mm" splits into 2 parts and gives the short style; "HH:mm:ss" gives 3 and an absent
    // format gives false, so both take the medium style.
    return timeFormat && timeFormat->split(u':').size() == 2;
}

QString styledTime(int hour, int minute, int second, bool shortStyle)
{
    // A time the library cannot format gives "".
    return QRCodePayload::timeText(hour, minute, second, shortStyle, appLanguage()).value_or(QString());
}

QString styledTimeOf(qint64 seconds, bool shortStyle)
{
    const WdTimeCalendar::LocalTime t = WdTimeCalendar::localTimeOf(seconds);
    return styledTime(t.hour, t.minute, t.second, shortStyle);
}

} // namespace

// ---- construction ----

WdTime::WdTime(QObject *parent)
    : WdText(parent)
{
    // The shared counter/time defaults go first so the time settings below override any of them.
    WdCounterTimeShared::applyNewElementDefaults(*this);
    setCanRefreshTime(true);
    // The constructor stores the whole reference moment as the date offset, while the reader
    // stores a local midnight; fixedMoment takes only the day from either.
    const qint64 reference = WdConfigHelper::defaultDate().toSecsSinceEpoch();
    setDateOffset(reference);
    const WdTimeCalendar::LocalTime t = WdTimeCalendar::localTimeOf(reference);
    setHourOffset(t.hour);
    setMinuteOffset(t.minute);
    setSecondOffset(t.second);
    // The patterns come from the format menus when the panel has built
    // them; until then a new element has none.
    setPrefix(QString());
    setSuffix(QString());
    setDisplayTime(true);
    setDisplayDate(true);
    setDisplayDateAndTimeChange(false);
    setDisplayPrefix(false);
    setDisplaySuffix(false);
    setDisplayCustomTimeFormat(false);
    // Runs once every setting is in place; canRefreshTime was switched on above, so the content is
    // filled.
    refreshTime();
}

// Keeps only the WdText defaults; the reader fills the time settings from the file.
WdTime::WdTime(TextInit, QObject *parent)
    : WdText(parent)
{
}

WdTime::~WdTime() = default;

// ---- properties ----

void WdTime::setCanRefreshTime(bool v) { setAndNotify(m_canRefreshTime, v, QStringLiteral("canRefreshTime")); }
void WdTime::setDateOffset(qint64 v) { setAndNotify(m_dateOffset, v, QStringLiteral("dateOffset")); }
void WdTime::setHourOffset(int v) { setAndNotify(m_hourOffset, v, QStringLiteral("hourOffset")); }
void WdTime::setMinuteOffset(int v) { setAndNotify(m_minuteOffset, v, QStringLiteral("minuteOffset")); }
void WdTime::setSecondOffset(int v) { setAndNotify(m_secondOffset, v, QStringLiteral("secondOffset")); }
void WdTime::setTimeFormat(const std::optional<QString> &v) { setAndNotify(m_timeFormat, v, QStringLiteral("timeFormat")); }
void WdTime::setDateFormat(const std::optional<QString> &v) { setAndNotify(m_dateFormat, v, QStringLiteral("dateFormat")); }
// The notified key is spelled "custtomFormat", as in both key lists.
void WdTime::setCusttomFormat(const std::optional<QString> &v)
{
    setAndNotify(m_custtomFormat, v, QStringLiteral("custtomFormat"));
}
void WdTime::setPrefix(const std::optional<QString> &v) { setAndNotify(m_prefix, v, QStringLiteral("prefix")); }
void WdTime::setSuffix(const std::optional<QString> &v) { setAndNotify(m_suffix, v, QStringLiteral("suffix")); }
void WdTime::setDisplayTime(bool v) { setAndNotify(m_displayTime, v, QStringLiteral("displayTime")); }
void WdTime::setDisplayDate(bool v) { setAndNotify(m_displayDate, v, QStringLiteral("displayDate")); }
void WdTime::setDisplayDateAndTimeChange(bool v)
{
    setAndNotify(m_displayDateAndTimeChange, v, QStringLiteral("displayDateAndTimeChange"));
}
void WdTime::setDisplayPrefix(bool v) { setAndNotify(m_displayPrefix, v, QStringLiteral("displayPrefix")); }
void WdTime::setDisplaySuffix(bool v) { setAndNotify(m_displaySuffix, v, QStringLiteral("displaySuffix")); }
void WdTime::setDisplayCustomTimeFormat(bool v)
{
    setAndNotify(m_displayCustomTimeFormat, v, QStringLiteral("displayCustomTimeFormat"));
}

// ---- the text ----

qint64 WdTime::fixedMoment() const
{
    // Fixed text with no date chosen shows today; store that day so the
    // file reopens showing the same date in every time zone.
    const bool showsToday = m_dateOffset == 0 && m_displayDateAndTimeChange && !m_displayCustomTimeFormat;
    // A fixed element with no date chosen takes today's local day, else the day of the stored
    // offset; the hour, minute and second always come from the offsets.
    const WdTimeCalendar::LocalTime day = showsToday ? WdTimeCalendar::localTimeOf(WdTimeCalendar::now())
                                                     : WdTimeCalendar::dayOf(m_dateOffset);
    // An invalid combination gives 0, the start of 1970.
    return WdTimeCalendar::momentOf(day.year, day.month, day.day, m_hourOffset, m_minuteOffset, m_secondOffset)
        .value_or(0);
}

QString WdTime::timeValue() const
{
    // A prefix or suffix that is stored but not switched on adds nothing.
    const QString P = m_displayPrefix ? m_prefix.value_or(QString()) : QString();
    const QString S = m_displaySuffix ? m_suffix.value_or(QString()) : QString();
    const qint64 now = WdTimeCalendar::now();

    if (m_displayCustomTimeFormat) {
        // A custom pattern shows the fixed moment when the fixed date/time option is on, else the
        // current one.
        const qint64 moment = m_displayDateAndTimeChange ? fixedMoment() : now;
        QString pattern;
        // With no custom pattern, one is chosen from the display flags: time only gives
        // "HH:mm:ss", date only "yyyy-MM-dd", both or neither the full date-and-time pattern.
        if (!isEmptyOptionalText(m_custtomFormat))
            pattern = *m_custtomFormat;
        else if (m_displayTime && !m_displayDate)
            pattern = QStringLiteral("HH:mm:ss");
        else if (m_displayDate && !m_displayTime)
            pattern = QStringLiteral("yyyy-MM-dd");
        else
            pattern = kDateAndTimePattern;
        // The system locale is used here, unlike the app language used for the date patterns
        // below.
        QString text = formatted(moment, pattern, QString());
        // A pattern that formats to nothing is shown as the pattern text itself.
        if (text.isEmpty())
            text = m_custtomFormat.value_or(QString());
        return P + text + S;
    }
    // Neither date nor time shown: the word "time" stands in, still with prefix and suffix.
    if (!m_displayDate && !m_displayTime)
        return P + QStringLiteral("time") + S;
    // No pattern at all gives an empty text, with no prefix or suffix either.
    if (isEmptyOptionalText(m_dateFormat) && isEmptyOptionalText(m_timeFormat))
        return QString();

    const bool shortStyle = isShortStyle(m_timeFormat);
    QString d, t;
    if (!m_displayDateAndTimeChange) {
        // Live: both parts come from the current moment, in the app language.
        d = formatted(now, m_dateFormat, appLanguage());
        t = styledTimeOf(now, shortStyle);
    } else {
        // No date chosen (0): today's date, the time as for a chosen date.
        d = formatted(m_dateOffset != 0 ? WdTimeCalendar::dayMoment(m_dateOffset) : now, m_dateFormat, appLanguage());
        // Offsets all zero mean no time of day was chosen, so the current time is formatted with
        // the time pattern instead of the styled fixed time.
        if (m_hourOffset != 0 || m_minuteOffset != 0 || m_secondOffset != 0)
            t = styledTime(m_hourOffset, m_minuteOffset, m_secondOffset, shortStyle);
        else
            t = formatted(now, m_timeFormat, QString());
    }
    // Date and time are joined by one space; when only the time is shown, t alone is used.
    QString shown;
    if (m_displayDate && m_displayTime)
        shown = d + u' ' + t;
    else if (m_displayDate)
        shown = d;
    else
        shown = t;
    return P + shown + S;
}

void WdTime::refreshTime()
{
    // While refreshing is off, the content keeps its last text.
    if (m_canRefreshTime)
        setContent(timeValue());
}

bool WdTime::isPlainLiveTime() const
{
    // Only a live time without prefix, suffix or custom pattern keeps refreshing; any fixed or
    // decorated text is computed once.
    return m_displayTime && !m_displayDateAndTimeChange && !m_displayPrefix && !m_displaySuffix
           && !m_displayCustomTimeFormat;
}

void WdTime::refreshOnce()
{
    // Refreshing is forced on so the new settings reach the content even for an element that had
    // stopped refreshing.
    setCanRefreshTime(true);
    refreshTime();
    setNeedChangeLabel(true);
    setCanRefreshTime(false);
    // The flag ends as isPlainLiveTime decides.
    setCanRefreshTime(isPlainLiveTime());
}

// ---- copy ----

std::shared_ptr<WdTime> WdTime::copy() const
{
    // The new-element constructor fills defaults and a text; every time setting is then
    // overwritten from this element.
    auto c = std::make_shared<WdTime>();
    WdCounterTimeShared::copySharedPart(*this, *c);
    c->setContent(content());
    c->setDateFormat(m_dateFormat);
    c->setTimeFormat(m_timeFormat);
    c->setDateOffset(m_dateOffset);
    c->setHourOffset(m_hourOffset);
    c->setMinuteOffset(m_minuteOffset);
    c->setSecondOffset(m_secondOffset);
    c->setDisplayTime(m_displayTime);
    c->setDisplayDate(m_displayDate);
    c->setDisplayDateAndTimeChange(m_displayDateAndTimeChange);
    c->setDisplayPrefix(m_displayPrefix);
    c->setDisplaySuffix(m_displaySuffix);
    c->setDisplayCustomTimeFormat(m_displayCustomTimeFormat);
    c->setCusttomFormat(m_custtomFormat);
    c->setPrefix(m_prefix);
    c->setSuffix(m_suffix);
    return c;
}

// ---- file record ----

std::shared_ptr<Records::Record> WdTime::info() const
{
    auto r = std::make_shared<Records::DateTime>();
    // An element without a box writes a default WdRect.
    const WdRect box = rect() ? *rect() : WdRect();
    WdCounterTimeShared::writeSharedFields(
        *this, quarterTurned(box.x(), box.y(), box.width(), box.height(), orientation()), *r);
    // An absent content is written as "Label".
    r->content = content() ? content() : std::optional<QString>(QStringLiteral("Label"));
    r->showDate = m_displayDate;
    r->showTime = m_displayTime;
    r->showPrefix = m_displayPrefix;
    r->showSuffix = m_displaySuffix;
    // The file's isCustomTime is the fixed date/time option and isCustomFormat the custom-pattern
    // option.
    r->isCustomTime = m_displayDateAndTimeChange;
    r->isCustomFormat = m_displayCustomTimeFormat;
    r->prefix = m_prefix;
    r->suffix = m_suffix;
    r->customFormat = m_custtomFormat;
    r->timeFormat = m_timeFormat;
    r->dateFormat = m_dateFormat;
    // Milliseconds since 1970 of the fixed date and time of day.
    r->time = QString::number(fixedMoment() * 1000);
    return r;
}

std::shared_ptr<WdTime> WdTime::initWithElement(const DzXMLElement &element, bool isWindowsLabel,
                                                const QString &version)
{
    // TextInit skips the time defaults; the reader sets them.
    auto t = std::make_shared<WdTime>(TextInit{});
    t->m_isWindowsLabel = isWindowsLabel;
    t->m_version = version;
    t->readTimeElement(element);
    return t;
}

std::shared_ptr<WdTime> WdTime::initWithElement(const DzXMLElement &element)
{
    return initWithElement(element, false, QString());
}

void WdTime::readTimeElement(const DzXMLElement &element)
{
    // Whether the file is an old one of this platform, which changes how readFields reads the
    // shared fields.
    const bool ownOldVersion = WdCounterTimeShared::isOwnOldVersion(m_isWindowsLabel, m_version);
    // readFields hands each child it passes on to this callback by name and text; children with
    // other names are ignored here.
    const WdCounterTimeShared::Box box = WdCounterTimeShared::readFields(
        *this, element, ownOldVersion, [&](const QString &name, const std::optional<QString> &text) {
            if (name == u"dateFormat") {
                setDateFormat(text);
            } else if (name == u"timeFormat") {
                setTimeFormat(text);
            } else if (name == u"customFormat") {
                setCusttomFormat(text);
            } else if (name == u"showDate") {
                setDisplayDate(Records::flagOf(text));
            } else if (name == u"showTime") {
                setDisplayTime(Records::flagOf(text));
            } else if (name == u"showPrefix") {
                setDisplayPrefix(Records::flagOf(text));
            } else if (name == u"showSuffix") {
                setDisplaySuffix(Records::flagOf(text));
            } else if (name == u"isCustomTime") {
                setDisplayDateAndTimeChange(Records::flagOf(text));
            } else if (name == u"isCustomFormat") {
                setDisplayCustomTimeFormat(Records::flagOf(text));
            } else if (name == u"prefix") {
                // An absent prefix or suffix is stored as "", so a read element always has one.
                setPrefix(text.value_or(QString()));
            } else if (name == u"suffix") {
                setSuffix(text.value_or(QString()));
            } else if (name == u"time") {
                // Milliseconds to whole seconds, truncated: "1500" gives 1.
                qint64 seconds = Records::integerOf(text) / 1000;
                // A moment no date pattern can show counts as the start of 1970.
                if (!WdTimeCalendar::inRange(seconds))
                    seconds = 0;
                const WdTimeCalendar::LocalTime local = WdTimeCalendar::localTimeOf(seconds);
                // The date offset becomes the local midnight of that moment; the time of day goes
                // to the three offsets.
                setDateOffset(WdTimeCalendar::localMidnight(seconds));
                setHourOffset(local.hour);
                setMinuteOffset(local.minute);
                setSecondOffset(local.second);
            }
        });
    // The stored text is not read: it is computed again.
    setContent(timeValue());

    // The box is turned back from the quarter-turned form info stores.
    WdCounterTimeShared::finishRead(*this, quarterTurned(box.x, box.y, box.width, box.height, orientation()),
                                    ClassType::Time, WdContentObject::Typed);
}

// ---- observation ----

void WdTime::initClassTypeAndAddObserver()
{
    WdText::initClassTypeAndAddObserver();
    // Replaces whatever class type the base set, then adds the Time bit to TextBase.
    setClassType(ClassType::TextBase);
    setClassType(classType() | ClassType::Time);
    // Built once and shared by every time element.
    static const QSet<QString> keys = ObservedKeys::joined(textObservedKeys(), kTimeObservedKeys);
    addObserversForKeyPaths(keys);
}

void WdTime::observeValueForKeyPath(const QString &keyPath, QObject *object, const QVariantMap &change,
                                    void *context)
{
    if (refreshOnceKeys().contains(keyPath)) {
        refreshOnce();
    } else if (keyPath == u"displayCustomTimeFormat") {
        // Switching the custom pattern can change whether the label needs a live refresh, so the
        // edited label checks again.
        refreshOnce();
        if (WdLabel *label = MenuHelper::shared().editLabel())
            LabelReads::checkRefreshTime(*label);
    } else if (keyPath == u"displayTime") {
        setCanRefreshTime(true);
        refreshTime();
        // Handling the new text sets the flag by the other settings: showing
        // the time keeps the element refreshable all the same.
        setCanRefreshTime(true);
    } else {
        // For other keys, such as the content written by refreshTime, the flag follows the
        // settings; moving or resizing the box leaves it as it is.
        if (keyPath != u"rect" && keyPath != u"tranRect")
            setCanRefreshTime(isPlainLiveTime());
        setNeedChangeLabel(false);
    }
    // displayDateAndTimeChange is also a refresh-once key, so the text has already been recomputed
    // when the notice is posted.
    if (keyPath == u"displayDateAndTimeChange" && !m_displayDateAndTimeChange)
        NotificationCenter::shared().post(QStringLiteral("SLDisplayTimeChanegNotic"));
    // The text-level handling runs after the time handling for every key.
    WdText::observeValueForKeyPath(keyPath, object, change, context);
}
