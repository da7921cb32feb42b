#pragma once

#include "util/TextRange.h"

#include <QFlags>
#include <QString>
#include <QStringView>
#include <QUrl>
#include <optional>

class CharacterSet;

// Text operations of the PDF, note and template code. Whitespace collapsing
// and private-use removal are util/StringExt.h's
// (collapseWhitespaceAndNewlines, stringByRemovingAliens), XML escaping is
// String::xmlValue there. Every operation returns the text itself, not a
// copy, where nothing has to change.
namespace String {

// ---- note types (util/NoteTypes.h) ----

// Sort position: free text 0, anchored and text notes 1, circle 2, square 3,
// highlight and markup 4, underline 5, strike-out 6, line 7, ink 8, any
// other text 9.
int noteTypeOrder(QStringView type);
// -1, 0 or 1 by noteTypeOrder.
int noteTypeCompare(QStringView a, QStringView b);
// The type's name in the interface language; any other text as it is.
QString typeName(const QString &type);

// ---- escaping ----

// A backslash before every character of the text that is in `set`.
QString stringByBackslashEscapingCharactersFromSet(const QString &s, const CharacterSet &set);
// With CharacterSet::shellCharacters, doubleQuoteCharacters and
// parenthesisCharacters (the last for PDF and FDF string values).
QString stringByEscapingShellChars(const QString &s);
QString stringByEscapingDoubleQuotes(const QString &s);
QString stringByEscapingParenthesis(const QString &s);

// ---- comparing and converting ----

// -1, 0 or 1 over the whole texts, ignoring case and comparing digit runs
// by value ("a9" before "A10"), by the collation of the current locale.
int localizedCaseInsensitiveNumericCompare(const QString &a, const QString &b);
bool isCaseInsensitiveEqual(const QString &a, const QString &b);
// The text through the named encoding (an ICU converter name: "US-ASCII",
// "ISO-8859-1", "windows-1252", "Shift_JIS"...) and back, characters the
// encoding lacks becoming its substitute ("?" where it has one). Nothing
// for an unknown encoding.
std::optional<QString> lossyStringUsingEncoding(const QString &s, const char *encoding);
QString stringByAppendingEllipsis(const QString &s);

// ---- rectangle and point texts (util/ValueExt.h) ----

// The text read as a rectangle or point and written back in the standard
// form: the whole rectangle, the point, the origin, the size, the centre.
QString rectString(QStringView s);
QString pointString(QStringView s);
QString originString(QStringView s);
QString sizeString(QStringView s);
QString midPointString(QStringView s);
double rectX(QStringView s);
double rectY(QStringView s);
double rectWidth(QStringView s);
double rectHeight(QStringView s);
double pointX(QStringView s);
double pointY(QStringView s);

// ---- addresses ----

// A text holding "://" parsed strictly as an address (nothing when it does
// not parse); any other text is a file path, "~" and "~/" standing for the
// home folder and a relative path taken from the current folder. Nothing
// for the empty text.
std::optional<QUrl> url(const QString &s);

// ---- word-start search ----

enum class SearchOption {
    CaseInsensitive = 0x1,
    Backwards = 0x4,
    // The match must begin the range (end it, searching backwards).
    Anchored = 0x8,
};
Q_DECLARE_FLAGS(SearchOptions, SearchOption)

// True when `find` occurs in `range` of the text at the start of a word:
// at index 0 of the text, or after a character that is neither a letter,
// a digit nor a mark. Matches inside words are passed over (at once false
// when anchored). The range is cut to the text.
bool containsStringStartingAtWord(const QString &s, const QString &find, SearchOptions options, TextRange range);

// ---- punctuation of templates: the empty text stays as it is ----

QString stringBySurroundingWithSpacesIfNotEmpty(const QString &s);     // " s "
QString stringByPrependingSpaceIfNotEmpty(const QString &s);           // " s"
QString stringByAppendingSpaceIfNotEmpty(const QString &s);            // "s "
QString stringByAppendingDoubleSpaceIfNotEmpty(const QString &s);      // "s  "
QString stringByAppendingCommaIfNotEmpty(const QString &s);            // "s,"
QString stringByAppendingFullStopIfNotEmpty(const QString &s);         // "s."
QString stringByAppendingCommaAndSpaceIfNotEmpty(const QString &s);    // "s, "
QString stringByAppendingFullStopAndSpaceIfNotEmpty(const QString &s); // "s. "
QString stringByPrependingCommaAndSpaceIfNotEmpty(const QString &s);   // ", s"
QString stringByPrependingFullStopAndSpaceIfNotEmpty(const QString &s); // ". s"
QString parenthesizedStringIfNotEmpty(const QString &s);               // "(s)"

} // namespace String

Q_DECLARE_OPERATORS_FOR_FLAGS(String::SearchOptions)
