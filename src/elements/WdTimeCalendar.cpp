/*
 * Converts between 64-bit seconds since 1970 and wall-clock parts in the system time zone, using
 * an ICU lenient Gregorian calendar that systemCalendar builds anew for each call. localTimeOf
 * reads parts from a moment and momentOf does the reverse; localMidnight and dayMoment combine the
 * two. storedDay and dayOf store a picked day as noon UTC and read back either that form or a
 * local moment. now() reads a replaceable clock under a mutex, and resyncSystemTimeZone changes
 * ICU's default zone, which every calendar built afterwards picks up.
 */
#include "elements/WdTimeCalendar.h"

#include <unicode/gregocal.h>
#include <unicode/timezone.h>

#include <QDateTime>
#include <QTimeZone>
#include <algorithm>
#include <memory>
#include <mutex>

namespace {

// Guards g_clock. now() calls the test clock while holding this lock, so setClockForTesting cannot
// swap the clock during a call.
std::mutex g_clockMutex;
std::function<qint64()> g_clock;

// A lenient Gregorian calendar in the system zone (the calendar the date
// patterns format with): lenient, so a skipped wall-clock time resolves
// forward instead of failing.
std::unique_ptr<icu::Calendar> systemCalendar()
{
    UErrorCode status = U_ZERO_ERROR;
    // A fresh calendar per call means a zone set by resyncSystemTimeZone applies to every later
    // conversion; the calendar takes ownership of the created zone.
    auto cal = std::make_unique<icu::GregorianCalendar>(icu::TimeZone::createDefault(), status);
    if (U_FAILURE(status))
        return nullptr;
    cal->setLenient(true);
    // With this option a skipped wall time is read with the offset in force before the change, so
    // 02:30 on a spring-forward night comes out as 03:30.
    cal->setSkippedWallTimeOption(UCAL_WALLTIME_LAST);
    return cal;
}

// For example, 1500 is a leap year under the Julian rule, 1900 is not a leap year, and 2000 is.
bool isLeap(qint64 year)
{
    // Julian rule before the 1582 change, as the calendar has it.
    if (year < 1583)
        return year % 4 == 0;
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysIn(qint64 year, int month)
{
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // month must be 1 to 12, because it indexes the table; for example daysIn(2024, 2) is 29 and
    // daysIn(2023, 2) is 28.
    return month == 2 && isLeap(year) ? 29 : days[month - 1];
}

} // namespace

namespace WdTimeCalendar {

bool inRange(qint64 secondsSince1970)
{
    // Both bounds are inclusive.
    return secondsSince1970 >= kMinSeconds && secondsSince1970 <= kMaxSeconds;
}

qint64 now()
{
    {
        std::lock_guard lock(g_clockMutex);
        if (g_clock)
            return g_clock();
    }
    // The real clock is read only after the lock is released.
    return QDateTime::currentSecsSinceEpoch();
}

void setClockForTesting(std::function<qint64()> clock)
{
    std::lock_guard lock(g_clockMutex);
    g_clock = std::move(clock);
}

LocalTime localTimeOf(qint64 secondsSince1970)
{
    LocalTime t;
    const std::unique_ptr<icu::Calendar> cal = systemCalendar();
    if (!cal)
        return t;
    UErrorCode status = U_ZERO_ERROR;
    // The input is clamped, so a moment outside the range reports the nearest supported instant.
    // UDate is in milliseconds, stored as a double.
    cal->setTime(UDate(double(std::clamp(secondsSince1970, kMinSeconds, kMaxSeconds)) * 1000.0), status);
    // The extended year counts continuously (year 1 is 1) instead of restarting with the era.
    const int32_t year = cal->get(UCAL_EXTENDED_YEAR, status);
    const int32_t month = cal->get(UCAL_MONTH, status);
    const int32_t day = cal->get(UCAL_DATE, status);
    const int32_t hour = cal->get(UCAL_HOUR_OF_DAY, status);
    const int32_t minute = cal->get(UCAL_MINUTE, status);
    const int32_t second = cal->get(UCAL_SECOND, status);
    // status collects every get, so any failure returns the default parts (1970-01-01 00:00:00).
    if (U_FAILURE(status))
        return t;
    t.year = year;
    // ICU months start at 0.
    t.month = month + 1;
    t.day = day;
    t.hour = hour;
    t.minute = minute;
    t.second = second;
    return t;
}

std::optional<qint64> momentOf(qint64 year, int month, int day, int hour, int minute, int second)
{
    // The lenient calendar would roll values such as 30 February into March, so they are refused
    // here. Short-circuit order ensures daysIn only sees a month already checked.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > daysIn(year, month) || hour < 0
        || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        return std::nullopt;
    const std::unique_ptr<icu::Calendar> cal = systemCalendar();
    if (!cal)
        return std::nullopt;
    // Clears the fields the calendar started with (the creation moment), so no unset field carries
    // over.
    cal->clear();
    cal->set(UCAL_EXTENDED_YEAR, int32_t(year));
    cal->set(UCAL_MONTH, month - 1);
    cal->set(UCAL_DATE, day);
    cal->set(UCAL_HOUR_OF_DAY, hour);
    cal->set(UCAL_MINUTE, minute);
    cal->set(UCAL_SECOND, second);
    UErrorCode status = U_ZERO_ERROR;
    const UDate when = cal->getTime(status);
    if (U_FAILURE(status))
        return std::nullopt;
    // Whole seconds; the floor keeps moments before 1970 on their second.
    const double seconds = when / 1000.0;
    const qint64 whole = qint64(seconds);
    // Example: -1500 ms gives -1.5, which truncates to -1; -1 is greater than -1.5, so the result
    // is -2.
    return double(whole) > seconds ? whole - 1 : whole;
}

qint64 localMidnight(qint64 secondsSince1970)
{
    const LocalTime t = localTimeOf(secondsSince1970);
    // When momentOf fails, the clamped input itself is returned.
    return momentOf(t.year, t.month, t.day, 0, 0, 0).value_or(std::clamp(secondsSince1970, kMinSeconds, kMaxSeconds));
}

qint64 storedDay(qint64 year, int month, int day)
{
    // An impossible day such as 2023-02-29 is invalid and yields 0, the value that means no date.
    const QDate d(int(year), month, day);
    if (!d.isValid())
        return 0;
    // Example: 2024-01-01 becomes 1704067200 + 43200 = 1704110400.
    return QDateTime(d, QTime(12, 0), Qt::UTC).toSecsSinceEpoch();
}

LocalTime dayOf(qint64 stored)
{
    // The remainder is kept positive for moments before 1970: -3600 gives 82800.
    const qint64 secondOfDay = ((stored % 86400) + 86400) % 86400;
    // Only an in-range value at exactly noon UTC is read as a UTC day; any other value is read as
    // a local moment.
    if (secondOfDay != 12 * 3600 || !inRange(stored))
        return localTimeOf(stored);
    const QDate d = QDateTime::fromSecsSinceEpoch(stored, Qt::UTC).date();
    LocalTime t;
    t.year = d.year();
    t.month = d.month();
    t.day = d.day();
    t.hour = 12;
    return t;
}

qint64 dayMoment(qint64 stored)
{
    const LocalTime t = dayOf(stored);
    // If the day cannot be rebuilt, the clamped stored value is used.
    return momentOf(t.year, t.month, t.day, 12, 0, 0).value_or(std::clamp(stored, kMinSeconds, kMaxSeconds));
}

void resyncSystemTimeZone()
{
    // The host setting is read again, and ICU takes ownership of the new default zone.
    icu::TimeZone::adoptDefault(icu::TimeZone::detectHostTimeZone());
}

} // namespace WdTimeCalendar
