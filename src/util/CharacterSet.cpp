/*
 * Each set is a predicate over code points. withCharacters wraps a lookup set, withRule keeps any
 * function, and inverted wraps the stored rule in a negation. The shared sets are function-local
 * statics, built on first use and then returned by reference.
 */
#include "util/CharacterSet.h"

#include <QChar>
#include <QSet>

CharacterSet CharacterSet::withCharacters(QStringView members)
{
    QSet<char32_t> set;
    // toUcs4 joins surrogate pairs, so a character beyond U+FFFF is stored as one code point
    // rather than as two halves.
    for (const char32_t c : members.toUcs4())
        set.insert(c);
    return withRule([set = std::move(set)](char32_t c) { return set.contains(c); });
}

CharacterSet CharacterSet::withRule(std::function<bool(char32_t)> rule)
{
    CharacterSet s;
    s.m_rule = std::move(rule);
    return s;
}

CharacterSet CharacterSet::inverted() const
{
    // The rule is captured by value, so the inverted set does not depend on this object staying
    // alive. An empty rule, which contains nothing, inverts to a set that contains everything.
    return withRule([rule = m_rule](char32_t c) { return !rule || !rule(c); });
}

const CharacterSet &CharacterSet::whitespaceAndNewline()
{
    // QChar::isSpace: the separator categories (U+2028 and U+2029 among
    // them) and U+0009...U+000D, U+0085.
    static const CharacterSet set = withRule([](char32_t c) { return QChar::isSpace(c); });
    return set;
}

const CharacterSet &CharacterSet::nonWhitespaceAndNewline()
{
    static const CharacterSet set = whitespaceAndNewline().inverted();
    return set;
}

namespace {
bool isUrlPathCharacter(char32_t c)
{
    if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9'))
        return true;
    // The c < 0x80 test runs first so that a wider code point such as U+1002F, which truncates to
    // '/' in char16_t, cannot match one of these ASCII symbols.
    return c < 0x80 && QStringView(u"-._~!$&'()*+,;=:@/").contains(QChar(char16_t(c)));
}
} // namespace

const CharacterSet &CharacterSet::urlPathAllowed()
{
    static const CharacterSet set = withRule(isUrlPathCharacter);
    return set;
}

const CharacterSet &CharacterSet::urlBookmarkNameAllowed()
{
    static const CharacterSet set = withRule([](char32_t c) { return c != u'/' && isUrlPathCharacter(c); });
    return set;
}

const CharacterSet &CharacterSet::urlGenericAllowed()
{
    static const CharacterSet set = withRule([](char32_t c) {
        return isUrlPathCharacter(c) || c == u':' || c == u';' || c == u'?' || c == u'#' || c == u'%';
    });
    return set;
}

const CharacterSet &CharacterSet::shellCharacters()
{
    static const CharacterSet set = withCharacters(u"$\"`\\");
    return set;
}

const CharacterSet &CharacterSet::doubleQuoteCharacters()
{
    static const CharacterSet set = withCharacters(u"$\"\\");
    return set;
}

const CharacterSet &CharacterSet::parenthesisCharacters()
{
    static const CharacterSet set = withCharacters(u"()\\");
    return set;
}
