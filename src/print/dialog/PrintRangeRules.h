#pragma once

#include <QString>

// What the print dialog accepts in its copies and page-list fields.
namespace PrintRangeRules {

constexpr int kMaxCopies = 499;

// The characters a page list may hold: digits, "-", "," and "，".
bool isRangeCharacter(QChar c);
// The page-list text with every other character taken out.
QString filteredRangeText(const QString &text);
// Whether a page list names only pages the label has, each as the print
// dispatcher reads it: items split at "," (or else "，"), each a page or a
// range "a-b" with 1 <= a <= b <= maxPageIndex. Empty texts, "0", "5-3",
// "1-2-3", empty items and pages past the end are not valid.
bool checkIsValid(const QString &text, qint64 maxPageIndex);
// The copies a field's text commits to: its number held within 1..499.
int committedCopies(const QString &text);

} // namespace PrintRangeRules
