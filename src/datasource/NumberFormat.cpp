/*
 * Sorts spreadsheet number formats into Kind values and turns cell numbers into text by that kind,
 * with no shared state. kindOf uses the built-in format id when no code is given; otherwise it
 * scans the code's first section. text takes the low three bits of the kind and picks numberText,
 * dateText or the elapsed-time branch. A date out of range falls back to numberText.
 */
#include "datasource/NumberFormat.h"

#include <QDate>

#include <charconv>
#include <cmath>

namespace {

QByteArray twoDigits(qint64 n)
{
    // Pads to at least two digits, and larger values keep every digit: 5 gives "05" and 100 gives
    // "100".
    return QByteArray::number(n).rightJustified(2, '0');
}

} // namespace

uint8_t NumberFormat::kindOf(int id, const QString &code)
{
    // With no code, fixed ranges of built-in ids decide the kind. Id 46 is elapsed hours with
    // seconds, and any id not listed is Plain.
    if (code.isEmpty()) {
        if ((id >= 14 && id <= 17) || (id >= 27 && id <= 31) || (id >= 34 && id <= 36) || (id >= 50 && id <= 58))
            return Date;
        if (id == 46)
            return ElapsedHours | kWithSeconds;
        if ((id >= 18 && id <= 21) || (id >= 32 && id <= 33) || id == 45 || id == 47)
            return Time;
        if (id == 22)
            return DateTime;
        return Plain;
    }
    // The general format under its names in different languages.
    if (code.compare(u"General", Qt::CaseInsensitive) == 0 || code.compare(u"Standard", Qt::CaseInsensitive) == 0)
        return Plain;
    // Letters outside quoted text, escapes and bracketed colour/condition
    // parts; the first section decides.
    bool date = false;
    bool time = false;
    bool seconds = false;
    uint8_t elapsed = 0;
    bool quoted = false;
    for (qsizetype i = 0; i < code.size(); ++i) {
        const QChar ch = code.at(i);
        // A double quote toggles quoted text, and nothing inside the quotes is classified.
        if (ch == u'"') {
            quoted = !quoted;
            continue;
        }
        if (quoted)
            continue;
        // These three characters each consume the character after them, so an escaped "d" or "s"
        // does not count as a date or time letter.
        if (ch == u'\\' || ch == u'_' || ch == u'*') {
            ++i;
            continue;
        }
        // A bracket holding one letter repeated, such as "h", "mm" or "ss", marks an elapsed unit,
        // and only the first such bracket counts. Other bracketed parts, such as "Red" or "<100",
        // are skipped whole. An unclosed bracket ends the scan.
        if (ch == u'[') {
            const qsizetype close = code.indexOf(u']', i);
            if (close < 0)
                break;
            const QString inside = code.mid(i + 1, close - i - 1).toLower();
            if (!inside.isEmpty() && !elapsed && inside.count(inside.front()) == inside.size()) {
                if (inside.front() == u'h')
                    elapsed = ElapsedHours;
                else if (inside.front() == u'm')
                    elapsed = ElapsedMinutes;
                else if (inside.front() == u's')
                    elapsed = ElapsedSeconds;
            }
            i = close;
            continue;
        }
        // Only the first section decides the kind.
        if (ch == u';')
            break;
        switch (ch.toLower().unicode()) {
        case u'y':
        case u'd':
            date = true;
            break;
        case u'h':
            time = true;
            break;
        case u's':
            time = true;
            seconds = true;
            break;
        default:
            break; // "m" is months or minutes; decided below
        }
    }
    // "[h]:mm:ss" gives ElapsedHours | kWithSeconds = 12. "[ss]" gives 6 with no flag, because
    // seconds are already its unit.
    if (elapsed)
        return elapsed | (seconds && elapsed != ElapsedSeconds ? kWithSeconds : 0);
    // An "m" with no other date or time letter and no digit placeholder is read as months, so
    // "mmm" is Date while "0.0 m" stays Plain. "mm:ss" is already Time through its "s".
    if (!date && !time && code.contains(u'm', Qt::CaseInsensitive) && !code.contains(u'0') && !code.contains(u'#'))
        date = true;
    // "yyyy-mm-dd hh:mm" sets both flags, which gives 3, DateTime.
    return uint8_t((date ? Date : 0) | (time ? Time : 0));
}

QByteArray NumberFormat::numberText(double value)
{
    if (!std::isfinite(value))
        return {};
    char buffer[64];
    // At most 15 significant digits in general form: 0.1 + 0.2 prints "0.3" and 1e20 prints
    // "1e+20".
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    if (ec != std::errc())
        return {};
    QByteArray text(buffer, end - buffer);
    // Negative zero would otherwise print as "-0".
    if (text == "-0")
        text = "0";
    return text;
}

QByteArray NumberFormat::dateText(double serial, int kind, bool date1904)
{
    // NaN, negative serials and serials at or above this bound give an empty result. text() then
    // shows the plain number instead.
    if (!std::isfinite(serial) || serial < 0 || serial >= 2958466.0)
        return {};
    double days = std::floor(serial);
    // The day fraction is rounded to whole seconds. A fraction that rounds up to 86400 moves to
    // the next day at 00:00:00.
    qint64 seconds = qint64(std::llround((serial - days) * 86400.0));
    if (seconds >= 86400) {
        seconds -= 86400;
        days += 1;
    }
    const QByteArray time = twoDigits(seconds / 3600) + ':' + twoDigits(seconds / 60 % 60) + ':' + twoDigits(seconds % 60);
    if (kind == Time)
        return time;
    QByteArray date;
    const qint64 d = qint64(days);
    // In the 1904 system, serial 0 is 1904-01-01.
    if (date1904) {
        date = QDate(1904, 1, 1).addDays(d).toString(Qt::ISODate).toLatin1();
    } else if (d == 60) {
        date = "1900-02-29"; // the day the 1900 system counts although it never was
    } else if (d == 0) {
        date = "1900-01-00";
    } else {
        date = (d < 60 ? QDate(1899, 12, 31) : QDate(1899, 12, 30)).addDays(d).toString(Qt::ISODate).toLatin1();
    }
    if (kind == DateTime)
        return date + ' ' + time;
    return date;
}

QByteArray NumberFormat::text(double value, uint8_t kind, bool date1904)
{
    // Masking with 7 strips kWithSeconds and leaves only the kind.
    const uint8_t base = kind & 7;
    if (base == Plain)
        return numberText(value);
    if (base <= DateTime) {
        const QByteArray date = dateText(value, base, date1904);
        return date.isEmpty() ? numberText(value) : date;
    }
    // Elapsed time: whole seconds, the largest unit not wrapped.
    if (!std::isfinite(value) || std::fabs(value) > 1e9)
        return numberText(value);
    // For example, 1.5104166667 days is 130500 seconds, which shows as "36:15:00" as elapsed hours
    // with seconds or "2175:00" as elapsed minutes.
    const qint64 total = std::llround(std::fabs(value) * 86400.0);
    // The minus sign appears only when the rounded total is not zero, so -0.000001 shows as
    // "0:00".
    QByteArray out = value < 0 && total != 0 ? "-" : "";
    const bool withSeconds = kind & kWithSeconds;
    switch (base) {
    case ElapsedHours:
        out += QByteArray::number(total / 3600) + ':' + twoDigits(total / 60 % 60);
        if (withSeconds)
            out += ':' + twoDigits(total % 60);
        break;
    case ElapsedMinutes:
        out += QByteArray::number(total / 60);
        if (withSeconds)
            out += ':' + twoDigits(total % 60);
        break;
    default:
        out += QByteArray::number(total);
        break;
    }
    return out;
}
