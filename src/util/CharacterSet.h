#pragma once

#include <QStringView>
#include <functional>

// A set of characters, asked one code point at a time. The shared sets are
// built once and kept for the life of the process.
class CharacterSet {
public:
    // Exactly the given characters (code points, surrogate pairs read whole).
    static CharacterSet withCharacters(QStringView members);
    static CharacterSet withRule(std::function<bool(char32_t)> rule);

    bool contains(char32_t c) const { return m_rule && m_rule(c); }
    CharacterSet inverted() const;

    // Unicode separators, tab, the line breaks and U+0085.
    static const CharacterSet &whitespaceAndNewline();
    static const CharacterSet &nonWhitespaceAndNewline();
    // What a URL path may hold unencoded (RFC 3986: unreserved, sub-delims,
    // ":", "@" and "/"), ASCII only.
    static const CharacterSet &urlPathAllowed();
    // The path set without "/": one path component, such as a bookmark name.
    static const CharacterSet &urlBookmarkNameAllowed();
    // The path set with ":;?#%", for texts that are already addresses.
    static const CharacterSet &urlGenericAllowed();

    // What a backslash escapes: for a shell ($ " ` \), inside double quotes
    // ($ " \), and in PDF and FDF strings (( ) \).
    static const CharacterSet &shellCharacters();
    static const CharacterSet &doubleQuoteCharacters();
    static const CharacterSet &parenthesisCharacters();

private:
    std::function<bool(char32_t)> m_rule;
};
