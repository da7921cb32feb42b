/*
 * Parses numbers by scanning the characters directly and formats them with std::to_chars, so no
 * result depends on the locale. Integers go through one saturating parser given the target type's
 * limits. Doubles are reduced to an ASCII text of sign, digits, point and exponent before
 * std::from_chars reads it.
 */
#include "platform/NumberText.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace {

bool numberTextIsBlank(QChar c)
{
    // U+00A0, the no-break space, counts as a blank alongside the ASCII ones.
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f' || c == u'\v'
           || c == QChar(0x00A0);
}

qsizetype numberTextSkipBlanks(QStringView s)
{
    qsizetype i = 0;
    while (i < s.size() && numberTextIsBlank(s[i]))
        ++i;
    return i;
}

qint64 parseInteger(QStringView s, qint64 minV, qint64 maxV)
{
    qsizetype i = numberTextSkipBlanks(s);
    bool negative = false;
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) {
        negative = s[i] == u'-';
        ++i;
    }
    // Accumulate as a negative number so that the minimum fits.
    qint64 value = 0;
    bool saturated = false;
    for (; i < s.size(); ++i) {
        const char16_t c = s[i].unicode();
        if (c < u'0' || c > u'9')
            break;
        // After saturation the remaining digits are still consumed but no longer change the value.
        if (saturated)
            continue;
        const int d = c - u'0';
        // Checks that value * 10 - d stays at or above minV without overflowing. For int, minV =
        // -2147483648: with value -214748364 and d = 8, (minV + 8) / 10 = -214748364, so the
        // result is exactly minV; with d = 9 the bound is -214748363, value is below it and
        // parsing saturates.
        if (value < (minV + d) / 10) {
            saturated = true;
            continue;
        }
        value = value * 10 - d;
    }
    if (negative)
        return saturated ? minV : std::max(value, minV);
    // Positive results are negated back; "2147483648" accumulates to -2147483648, which is below
    // -maxV, so intValue gives 2147483647.
    if (saturated || value < -maxV)
        return maxV;
    return -value;
}

} // namespace

namespace String {

int intValue(QStringView s)
{
    return int(parseInteger(s, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

qint64 integerValue(QStringView s)
{
    return parseInteger(s, std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max());
}

qint64 longLongValue(QStringView s)
{
    return integerValue(s);
}

double doubleValue(QStringView s)
{
    qsizetype i = numberTextSkipBlanks(s);
    std::string ascii;
    ascii.reserve(size_t(s.size() - i));
    // Sign, digits, one point, exponent: stop at the first other character.
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) {
        if (s[i] == u'-')
            ascii.push_back('-');
        ++i;
    }
    bool seenDigit = false, seenPoint = false;
    for (; i < s.size(); ++i) {
        const char16_t c = s[i].unicode();
        if (c >= u'0' && c <= u'9') {
            ascii.push_back(char(c));
            seenDigit = true;
        } else if (c == u'.' && !seenPoint) {
            ascii.push_back('.');
            seenPoint = true;
        } else {
            break;
        }
    }
    // No digit before any exponent, as in "." or "-e5", gives 0.
    if (!seenDigit)
        return 0.0;
    if (i < s.size() && (s[i] == u'e' || s[i] == u'E')) {
        std::string exp = "e";
        qsizetype j = i + 1;
        if (j < s.size() && (s[j] == u'+' || s[j] == u'-'))
            exp.push_back(char(s[j++].unicode()));
        qsizetype digits = 0;
        while (j < s.size() && s[j] >= u'0' && s[j] <= u'9') {
            exp.push_back(char(s[j++].unicode()));
            ++digits;
        }
        // An exponent without digits is dropped, so "1e" and "1e+" both read as 1.
        if (digits > 0)
            ascii += exp;
    }
    double v = 0.0;
    const char *begin = ascii.data();
    // The minus sign is handled separately and applied afterwards, so a value that from_chars
    // reports out of range becomes -inf rather than keeping its untouched 0; "-1e999" gives -inf.
    if (*begin == '-') {
        auto r = std::from_chars(begin + 1, begin + ascii.size(), v);
        if (r.ec == std::errc::result_out_of_range)
            v = std::numeric_limits<double>::infinity();
        return -v;
    }
    auto r = std::from_chars(begin, begin + ascii.size(), v);
    if (r.ec == std::errc::result_out_of_range)
        v = std::numeric_limits<double>::infinity();
    return v;
}

float floatValue(QStringView s)
{
    return float(doubleValue(s));
}

bool boolValue(QStringView s)
{
    qsizetype i = numberTextSkipBlanks(s);
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-'))
        ++i;
    // "-0012" reaches the 1 and is true; "0", "000" and "" run out of text and are false; "0.5"
    // stops at the point and is false.
    while (i < s.size() && s[i] == u'0')
        ++i;
    if (i >= s.size())
        return false;
    const char16_t c = s[i].unicode();
    return c == u'Y' || c == u'y' || c == u'T' || c == u't' || (c >= u'1' && c <= u'9');
}

} // namespace String

namespace Number {

QString toText(double v, int maxSignificant)
{
    if (std::isnan(v))
        return QStringLiteral("nan");
    if (std::isinf(v))
        return v < 0 ? QStringLiteral("-inf") : QStringLiteral("inf");
    // -0.0 compares equal to 0.0, so this assignment turns negative zero into positive zero.
    if (v == 0.0)
        v = 0.0; // no "-0"
    char buf[64];
    // General format at that precision: 0.1 gives "0.1" and 1e20 gives "1e+20".
    auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, maxSignificant);
    return QString::fromLatin1(buf, int(r.ptr - buf));
}

QString fixed(double v, int decimals)
{
    char buf[512];
    auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, decimals);
    // to_chars fails when the text does not fit the buffer; QString::number then builds it
    // instead.
    if (r.ec != std::errc())
        return QString::number(v, 'f', decimals);
    return QString::fromLatin1(buf, int(r.ptr - buf));
}

} // namespace Number
