/*
 * Builds date texts for a QDateTime. The eight style functions each create an SKFormattedDate and
 * call one of its style setters through a member pointer. The two fixed descriptions run ICU's
 * SimpleDateFormat in the POSIX locale and in the date's own zone. PDFDescription then rewrites
 * ICU's numeric offset into the PDF form.
 */
#include "util/DateExtras.h"

#include "util/IcuDate.h"

#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>

namespace {

using DateSetter = SKFormattedDate &(SKFormattedDate::*)();

// The setter runs only when create gave an object, and its returned reference is ignored. The
// pointer is returned either way, so an empty result passes straight through.
std::shared_ptr<SKFormattedDate> dateExtrasFormatted(const QDateTime &date, DateSetter setStyle)
{
    auto d = SKFormattedDate::create(date);
    if (d)
        ((*d).*setStyle)();
    return d;
}

// A machine pattern: the POSIX locale, so no locale's digits or calendar.
QString withPattern(const QDateTime &date, const char *pattern)
{
    if (!date.isValid())
        return QString();
    UErrorCode status = U_ZERO_ERROR;
    icu::SimpleDateFormat format(icu::UnicodeString::fromUTF8(pattern), icu::Locale("en_US_POSIX"), status);
    // A pattern ICU rejects gives an empty text, as an invalid date does.
    if (U_FAILURE(status))
        return QString();
    // adoptTimeZone takes ownership of the zone, hence release().
    format.adoptTimeZone(IcuDate::zoneOf(date).release());
    icu::UnicodeString text;
    format.format(IcuDate::udate(date), text);
    return IcuDate::fromIcu(text);
}

} // namespace

namespace Date {

std::shared_ptr<SKFormattedDate> fullDateFormat(const QDateTime &date) { return dateExtrasFormatted(date, &SKFormattedDate::fullDateFormat); }
std::shared_ptr<SKFormattedDate> longDateFormat(const QDateTime &date) { return dateExtrasFormatted(date, &SKFormattedDate::longDateFormat); }
std::shared_ptr<SKFormattedDate> mediumDateFormat(const QDateTime &date) { return dateExtrasFormatted(date, &SKFormattedDate::mediumDateFormat); }
std::shared_ptr<SKFormattedDate> shortDateFormat(const QDateTime &date) { return dateExtrasFormatted(date, &SKFormattedDate::shortDateFormat); }
std::shared_ptr<SKFormattedDate> fullTimeFormat(const QDateTime &date) { return dateExtrasFormatted(date, &SKFormattedDate::fullTimeFormat); }
std::shared_ptr<SKFormattedDate> longTimeFormat(const QDateTime &date) { return dateExtrasFormatted(date, &SKFormattedDate::longTimeFormat); }
std::shared_ptr<SKFormattedDate> mediumTimeFormat(const QDateTime &date) { return dateExtrasFormatted(date, &SKFormattedDate::mediumTimeFormat); }
std::shared_ptr<SKFormattedDate> shortTimeFormat(const QDateTime &date) { return dateExtrasFormatted(date, &SKFormattedDate::shortTimeFormat); }

QString standardDescription(const QDateTime &date)
{
    return withPattern(date, "yyyy-MM-dd HH:mm:ss ZZZ");
}

QString PDFDescription(const QDateTime &date)
{
    // ZZ writes the offset as four digits with a sign, e.g. "+0200".
    QString text = withPattern(date, "yyyyMMddHHmmssZZ");
    if (text.isEmpty())
        return text;
    text.prepend(QLatin1String("D:"));
    // At Greenwich "D:20240305143000+0000" becomes "D:20240305143000Z00'00'".
    if (text.endsWith(QLatin1String("+0000"))) {
        text.chop(5);
        text.append(QLatin1String("Z00'00'"));
    } else {
        // Otherwise the minutes are set apart: "+0200" becomes "+02'00", then the closing quote
        // gives "+02'00'".
        text.insert(text.size() - 2, u'\'');
        text.append(u'\'');
    }
    return text;
}

} // namespace Date
