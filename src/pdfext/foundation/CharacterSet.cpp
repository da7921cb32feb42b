/*
 * Builds character sets from a predicate. The shared URL set is a function-local static, built on
 * the first call and returned by reference.
 */
#include "pdfext/foundation/CharacterSet.h"

#include <QStringView>

CharacterSet CharacterSet::withRule(std::function<bool(char32_t)> rule)
{
    CharacterSet s;
    s.m_rule = std::move(rule);
    return s;
}

namespace {
bool isUrlPathCharacter(char32_t c)
{
    if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9'))
        return true;
    // Code points from 0x80 up are refused before the cast to char16_t, which would otherwise fold
    // a higher code point onto a listed character.
    return c < 0x80 && QStringView(u"-._~!$&'()*+,;=:@/").contains(QChar(char16_t(c)));
}
} // namespace

const CharacterSet &CharacterSet::urlGenericAllowed()
{
    static const CharacterSet set = withRule([](char32_t c) {
        return isUrlPathCharacter(c) || c == u':' || c == u';' || c == u'?' || c == u'#' || c == u'%';
    });
    return set;
}
