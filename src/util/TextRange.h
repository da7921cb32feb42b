#pragma once

#include <QtGlobal>

// A run of UTF-16 units in a text: start and count.
struct TextRange {
    qsizetype location = 0;
    qsizetype length = 0;

    qsizetype end() const { return location + length; }
    bool contains(qsizetype position) const { return location <= position && position < end(); }
    friend bool operator==(const TextRange &, const TextRange &) = default;
};
