#pragma once

#include <functional>

// A set of characters, asked one code point at a time. The shared sets are
// built once and kept for the life of the process.
class CharacterSet {
public:
    static CharacterSet withRule(std::function<bool(char32_t)> rule);

    bool contains(char32_t c) const { return m_rule && m_rule(c); }

    // What a URL path may hold unencoded (RFC 3986: unreserved, sub-delims,
    // ":", "@" and "/") with ":;?#%", for texts that are already addresses.
    // ASCII only.
    static const CharacterSet &urlGenericAllowed();

private:
    std::function<bool(char32_t)> m_rule;
};
