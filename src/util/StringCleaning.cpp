/*
 * Cleans text taken from PDF pages. collapseWhitespaceAndNewlines folds runs of blanks into single
 * spaces and rejoins words hyphenated across a line break. stringByRemovingAliens drops
 * private-use code points and lone surrogates. Both walk the text once and return the input itself
 * when nothing changes.
 */
#include "util/StringExt.h"

namespace String {
namespace {

bool isNewline(char16_t c)
{
    return (c >= 0x0A && c <= 0x0D) || c == 0x85 || c == 0x2028 || c == 0x2029;
}

bool isWhitespaceOrNewline(QChar c)
{
    return c.isSpace() || isNewline(c.unicode());
}

} // namespace

QString collapseWhitespaceAndNewlines(const QString &s)
{
    QString out;
    out.reserve(s.size());
    // afterText makes only the first blank of a run write a space, and it keeps leading blanks
    // out. afterHyphen lets a line break right after '-' remove the hyphen instead. sawWhitespace
    // lets a text with no blanks come back as the same string.
    bool afterText = false, afterHyphen = false, sawWhitespace = false;
    for (const QChar c : s) {
        if (!isWhitespaceOrNewline(c)) {
            out.append(c);
            afterHyphen = c == u'-';
            afterText = true;
            continue;
        }
        sawWhitespace = true;
        if (afterText) {
            if (afterHyphen && isNewline(c.unicode()))
                out.chop(1);
            else
                out.append(u' ');
            afterHyphen = false;
        }
        afterText = false;
    }
    if (!sawWhitespace)
        return s;
    if (out.endsWith(u' '))
        out.chop(1);
    return out;
}

QString stringByRemovingAliens(const QString &s)
{
    QString out;
    bool removed = false;
    const qsizetype n = s.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = s.at(i).unicode();
        bool keep = true;
        int units = 1;
        if (c >= 0xE000 && c <= 0xF8FF) {
            keep = false;
        } else if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(s.at(i + 1).unicode())) {
            units = 2;
            keep = QChar::surrogateToUcs4(c, s.at(i + 1).unicode()) < 0xF0000;
        } else if (QChar::isSurrogate(c)) {
            keep = false;
        }
        // The output is built only at the first dropped unit, when the kept prefix is copied.
        // Until then nothing is allocated.
        if (!keep && !removed) {
            removed = true;
            out.reserve(n);
            out.append(QStringView(s).left(i));
        }
        if (keep && removed)
            out.append(QStringView(s).mid(i, units));
        // Skips the low half of a pair that has been judged as one code point.
        i += units - 1;
    }
    return removed ? out : s;
}

} // namespace String
