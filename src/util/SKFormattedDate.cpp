/*
 * Wraps a QDateTime together with a date style and a time style. description() maps the styles to
 * ICU styles, creates an ICU formatter for the default locale, gives it the date's own zone
 * through IcuDate::zoneOf, and formats the epoch milliseconds. The reference-date factory and
 * accessor convert between seconds since 2001-01-01 UTC and the stored date.
 */
#include "util/SKFormattedDate.h"

#include "util/IcuDate.h"

#include <unicode/datefmt.h>
#include <unicode/locid.h>

namespace {

const QDateTime &referenceDate()
{
    static const QDateTime date(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC);
    return date;
}

icu::DateFormat::EStyle icuStyle(SKFormattedDate::Style s)
{
    switch (s) {
    case SKFormattedDate::Style::Short:
        return icu::DateFormat::kShort;
    case SKFormattedDate::Style::Medium:
        return icu::DateFormat::kMedium;
    case SKFormattedDate::Style::Long:
        return icu::DateFormat::kLong;
    case SKFormattedDate::Style::Full:
        return icu::DateFormat::kFull;
    case SKFormattedDate::Style::None:
        break;
    }
    // None, and any value not listed above, maps to kNone, which makes ICU leave that part out.
    return icu::DateFormat::kNone;
}

} // namespace

std::shared_ptr<SKFormattedDate> SKFormattedDate::create()
{
    return create(QDateTime::currentDateTime());
}

std::shared_ptr<SKFormattedDate> SKFormattedDate::create(const std::optional<QDateTime> &date)
{
    if (!date || !date->isValid())
        return nullptr;
    // new is used because the constructor is private, and make_shared cannot reach it.
    return std::shared_ptr<SKFormattedDate>(new SKFormattedDate(*date));
}

std::shared_ptr<SKFormattedDate> SKFormattedDate::createWithTimeIntervalSinceReferenceDate(double seconds)
{
    // Fractions below a millisecond are truncated, so 1.2345 seconds becomes 1234 ms. The
    // conversion to local time makes description() format in the default zone.
    return create(referenceDate().addMSecs(qint64(seconds * 1000)).toLocalTime());
}

double SKFormattedDate::timeIntervalSinceReferenceDate() const
{
    // The reverse of the factory: a date 90 seconds after the reference gives 90.0.
    return double(referenceDate().msecsTo(m_date)) / 1000;
}

SKFormattedDate &SKFormattedDate::setDateStyle(Style s)
{
    m_dateStyle = s;
    return *this;
}

SKFormattedDate &SKFormattedDate::setTimeStyle(Style s)
{
    m_timeStyle = s;
    return *this;
}

QString SKFormattedDate::description() const
{
    if (m_dateStyle == Style::None && m_timeStyle == Style::None)
        return QString();
    std::unique_ptr<icu::DateFormat> format(
        icu::DateFormat::createDateTimeInstance(icuStyle(m_dateStyle), icuStyle(m_timeStyle), icu::Locale::getDefault()));
    if (!format)
        return QString();
    // The formatter takes ownership of the released zone.
    format->adoptTimeZone(IcuDate::zoneOf(m_date).release());
    icu::UnicodeString text;
    format->format(IcuDate::udate(m_date), text);
    return IcuDate::fromIcu(text);
}
