/*
 * Builds text pieces for code payloads: backslash escaping for MATMSG and vCard fields, and
 * ICU-formatted date and time texts. The local helpers pass strings between QString and ICU
 * through their shared UTF-16 form. They also turn a BCP 47 language tag into an ICU locale,
 * falling back to the default locale for an empty or unparsable tag. dateText formats a moment
 * with the caller's pattern in the system time zone; timeText fixes a reference day in GMT so that
 * only the time of day shows.
 */
#include "elements/QRCodePayload.h"

#include <unicode/calendar.h>
#include <unicode/datefmt.h>
#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include <memory>

namespace {

icu::UnicodeString toIcuString(const QString &s)
{
    // Both types hold UTF-16 code units, so the buffer is handed over as it is, with its length
    // counted in code units.
    return icu::UnicodeString(reinterpret_cast<const UChar *>(s.utf16()), int32_t(s.size()));
}

QString fromIcuString(const icu::UnicodeString &s)
{
    return QString(reinterpret_cast<const QChar *>(s.getBuffer()), s.length());
}

icu::Locale localeFor(const QString &language)
{
    if (language.isEmpty())
        return icu::Locale::getDefault();
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale locale = icu::Locale::forLanguageTag(language.toStdString(), status);
    if (U_FAILURE(status) || locale.isBogus())
        return icu::Locale::getDefault();
    return locale;
}

QString escaped(const QString &s, QStringView specials)
{
    QString out;
    out.reserve(s.size());
    // Each special character gets one backslash in front of it: "a;b" with the special ";" becomes
    // "a\;b".
    for (QChar c : s) {
        if (specials.contains(c))
            out.append(u'\\');
        out.append(c);
    }
    return out;
}

} // namespace

namespace QRCodePayload {

QString escapeMecard(const QString &field)
{
    return escaped(field, u"\\;:,");
}

QString escapeVcard(const QString &value)
{
    QString out = escaped(value, u"\\;,");
    // Line breaks are replaced after escaping, so the inserted backslash is not doubled; CRLF goes
    // first so that it becomes one \n, not two.
    out.replace(QLatin1String("\r\n"), QLatin1String("\\n"));
    out.replace(u'\n', QLatin1String("\\n"));
    out.replace(u'\r', QLatin1String("\\n"));
    return out;
}

QString dateText(qint64 secondsSince1970, const QString &pattern, const QString &language)
{
    if (pattern.isEmpty())
        return {};
    UErrorCode status = U_ZERO_ERROR;
    icu::SimpleDateFormat format(toIcuString(pattern), localeFor(language), status);
    if (U_FAILURE(status))
        return {};
    // adoptTimeZone takes ownership of the zone that createDefault returns.
    format.adoptTimeZone(icu::TimeZone::createDefault());
    icu::UnicodeString out;
    // UDate counts milliseconds since 1970, so 86,400 seconds becomes 86,400,000.
    format.format(UDate(double(secondsSince1970) * 1000.0), out);
    return fromIcuString(out);
}

std::optional<QString> timeText(qint64 hour, qint64 minute, qint64 second, bool shortStyle,
                                const QString &language)
{
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        return std::nullopt;
    const icu::Locale locale = localeFor(language);
    // kShort and kMedium are ICU's locale-defined time styles; the unique_ptr owns the instance
    // ICU returns.
    std::unique_ptr<icu::DateFormat> format(
        icu::DateFormat::createTimeInstance(shortStyle ? icu::DateFormat::kShort : icu::DateFormat::kMedium, locale));
    if (!format)
        return std::nullopt;
    // A time of day only: computed and shown in UTC, so no daylight-saving
    // change can shift it.
    format->setTimeZone(*icu::TimeZone::getGMT());
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Calendar> cal(icu::Calendar::createInstance(*icu::TimeZone::getGMT(), locale, status));
    if (U_FAILURE(status) || !cal)
        return std::nullopt;
    // clear() drops every field of the current time, so the date and time set next are the only
    // ones that count.
    cal->clear();
    cal->set(2000, UCAL_JANUARY, 1, int32_t(hour), int32_t(minute), int32_t(second));
    const UDate when = cal->getTime(status);
    if (U_FAILURE(status))
        return std::nullopt;
    icu::UnicodeString out;
    format->format(when, out);
    return fromIcuString(out);
}

} // namespace QRCodePayload
