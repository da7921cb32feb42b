#pragma once

#include "util/SKFormattedDate.h"

#include <QDateTime>
#include <QString>
#include <memory>

// Date texts of the PDF and note code. Both fixed patterns are written with
// Western digits and the Gregorian calendar whatever the locale, in the
// date's own zone (local time for a local date).
namespace Date {

// A new formatted date of `date` with one style set (nothing for an invalid
// date).
std::shared_ptr<SKFormattedDate> fullDateFormat(const QDateTime &date);
std::shared_ptr<SKFormattedDate> longDateFormat(const QDateTime &date);
std::shared_ptr<SKFormattedDate> mediumDateFormat(const QDateTime &date);
std::shared_ptr<SKFormattedDate> shortDateFormat(const QDateTime &date);
std::shared_ptr<SKFormattedDate> fullTimeFormat(const QDateTime &date);
std::shared_ptr<SKFormattedDate> longTimeFormat(const QDateTime &date);
std::shared_ptr<SKFormattedDate> mediumTimeFormat(const QDateTime &date);
std::shared_ptr<SKFormattedDate> shortTimeFormat(const QDateTime &date);

// "2024-03-05 14:30:00 +0200".
QString standardDescription(const QDateTime &date);
// The PDF date text: "D:20240305143000+02'00'", "Z00'00'" at Greenwich.
QString PDFDescription(const QDateTime &date);

} // namespace Date
