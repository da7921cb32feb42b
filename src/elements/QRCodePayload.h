#pragma once

#include <QString>
#include <optional>

// Pieces of two-dimensional code payloads: field escaping for the MATMSG and
// vCard formats, and the date and time texts of the date and time kinds.
namespace QRCodePayload {

// A MATMSG (DoCoMo) field: "\" before "\", ";", ":" and ",", so a field
// cannot end early or start another one.
QString escapeMecard(const QString &field);
// A vCard value: "\" before "\", ";" and ","; line breaks as "\n".
QString escapeVcard(const QString &value);

// The moment `secondsSince1970` formatted with the Unicode date pattern in
// the locale of `language` (a BCP 47 tag such as "en" or "zh-Hans"; empty:
// the system locale) and the system time zone.
QString dateText(qint64 secondsSince1970, const QString &pattern, const QString &language);

// The time of day h:m:s in the locale's own short (hours and minutes) or
// medium (with seconds) time style; absent when a value is out of range.
std::optional<QString> timeText(qint64 hour, qint64 minute, qint64 second, bool shortStyle,
                                const QString &language);

} // namespace QRCodePayload
