#pragma once

// ICU pieces shared by the date texts of this folder (not for other folders).

#include <QDateTime>
#include <QString>
#include <QTimeZone>

#include <memory>
#include <unicode/simpletz.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

namespace IcuDate {

inline QString fromIcu(const icu::UnicodeString &s)
{
    return QString(reinterpret_cast<const QChar *>(s.getBuffer()), s.length());
}

inline UDate udate(const QDateTime &date)
{
    return UDate(date.toMSecsSinceEpoch());
}

// The date's own zone: local time is the default zone, a named zone its
// ICU zone, UTC and fixed offsets a zone of that offset.
inline std::unique_ptr<icu::TimeZone> zoneOf(const QDateTime &date)
{
    switch (date.timeSpec()) {
    case Qt::LocalTime:
        return std::unique_ptr<icu::TimeZone>(icu::TimeZone::createDefault());
    case Qt::TimeZone: {
        const QByteArray id = date.timeZone().id();
        std::unique_ptr<icu::TimeZone> zone(icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(id.constData())));
        if (zone && *zone != icu::TimeZone::getUnknown())
            return zone;
        break;
    }
    default:
        break;
    }
    return std::make_unique<icu::SimpleTimeZone>(int32_t(date.offsetFromUtc()) * 1000,
                                                 icu::UnicodeString::fromUTF8(date.offsetFromUtc() == 0 ? "UTC" : "GMT"));
}

} // namespace IcuDate
