#pragma once

#include <QtGlobal>
#include <functional>
#include <optional>

// Local calendar arithmetic of the date/time element, in the system time
// zone: the wall-clock parts of a moment and the moment of wall-clock parts.
// Seconds since 1970 are 64-bit, so dates after 2038 work. A wall-clock
// time that a daylight-saving change skips is moved forward by the length
// of the gap (02:30 on a spring-forward night is 03:30), never refused.
namespace WdTimeCalendar {

struct LocalTime {
    qint64 year = 1970; // Gregorian (Julian before 1582, as the date patterns count)
    int month = 1;      // 1...12
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

// The moments the element handles: years 1 to 9999 (what four-digit
// patterns can show and read back).
constexpr qint64 kMinSeconds = -62135596800LL + 2 * 86400; // 0001-01-03 UTC
constexpr qint64 kMaxSeconds = 253402300799LL - 2 * 86400; // 9999-12-29 UTC
bool inRange(qint64 secondsSince1970);

// The current moment in seconds since 1970 (a test clock when one is set).
qint64 now();
// Replaces the clock for tests; an empty function restores the real one.
void setClockForTesting(std::function<qint64()> clock);

// Wall-clock parts of a moment (clamped into the supported range).
LocalTime localTimeOf(qint64 secondsSince1970);
// The moment of a local date and time of day; nullopt when a part is out of
// its range (month 1-12, a day the month has, hour 0-23, minute and second 0-59)
// or the date lies outside the supported years.
std::optional<qint64> momentOf(qint64 year, int month, int day, int hour, int minute, int second);
// The moment of local midnight starting the day of a moment.
qint64 localMidnight(qint64 secondsSince1970);

// Fixed days: a day picked in a calendar, without a time of day. A new pick
// is stored as noon UTC of that day, the same number in every zone. Reading
// takes the UTC day of a value at exactly noon UTC (new picks and the values
// saved that way before), and the local day of any other value (files
// written at the author's local midnight). Only a local-midnight file of a
// zone at exactly UTC+12 reads as the day before, as it is the same number
// as the previous day's noon UTC.
qint64 storedDay(qint64 year, int month, int day);
LocalTime dayOf(qint64 stored);
// Local noon of the day a stored value names: what the date patterns format,
// so every pattern shows that day in the zone of the reader.
qint64 dayMoment(qint64 stored);

// Makes the calendar follow a changed TZ setting of this process (tests,
// or after the system zone changed while running).
void resyncSystemTimeZone();

} // namespace WdTimeCalendar
