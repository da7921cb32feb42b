#pragma once

#include <QDateTime>
#include <QString>

// Date texts and time stamps, in local time.
namespace Date {

// "yyyy-MM-dd HH:mm:ss.SSS" for the codes 0 to 5, "" for any other.
QString stringWithFormat(int code);
// The moment in local time with the pattern of `code` ("" for no pattern).
QString stringValueWithFormat(const QDateTime &date, int code);
// "yyyy-MM-dd HH:mm:ss.SSS": the element identifiers.
QString stringValue(const QDateTime &date);
// Seconds since 1970, rounded to the nearest second.
QString getCurrentTimestamp();
// Whole seconds since 1970 times 1000 (13 digits ending in "000").
QString getNowTimeTimestamp3();
// end − start in whole seconds; both "yyyy-MM-dd HH:mm:ss" in local time,
// a text that does not parse counting as the start of 1970.
QString dateTimeDifferenceWithStartTime(const QString &start, const QString &end);

} // namespace Date
