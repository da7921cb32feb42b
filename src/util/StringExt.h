#pragma once

#include "platform/NumberText.h"
#include "util/TextRange.h"

#include <QByteArray>
#include <QFont>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVariant>
#include <functional>
#include <optional>

// Operations on texts that every subsystem shares: digests, identifiers,
// hexadecimal and JSON text, spreadsheet columns, XML escaping, validation,
// data placeholders, documents-relative paths, style runs and measuring.
// The text-to-number conversions (intValue, doubleValue, ...) live in
// platform/NumberText.h and are part of the same namespace.
namespace String {

// ---- identifiers, digests and hexadecimal text ----

// The value of one hexadecimal digit (either case); -1 for any other character.
int hexDigit(QChar c);

// "yes" / "no".
QString stringWithBool(bool value);
// A new random UUID, upper case, 8-4-4-4-12.
QString UUID();
// MD5 of the UTF-8 bytes as 32 upper-case hexadecimal digits.
QString MD5(const QString &s);
// 0 unless the text starts with "0x" (lower-case x) and is at least three
// characters long; then the leading hexadecimal digits after "0x".
qint64 hex(QStringView s);
// Drops the first character of a short text (below 8 characters), else the
// first three, and reads the leading hexadecimal digits of the rest.
// "#00FF00" and "#80FF0000" both give 0x00FF00 / 0xFF0000 colour values.
quint64 slHex(QStringView s);
// Leading hexadecimal digits (blanks and "0x" skipped) as an unsigned 32-bit
// value, sign-extended: "ffffffff" is -1. No text gives 0.
qint64 numberWithHexString(const std::optional<QString> &s);

// ---- concatenation, comparison, JSON ----

// The text followed by `other` when that is non-empty.
QString add(const QString &s, const std::optional<QString> &other);
QString stringAddString(const QString &s, const std::optional<QString> &other);
bool hasString(const QString &s, const QString &other);
// Compares the upper-case forms (not case folding).
bool isEqualIgnoreCase(const QString &a, const QString &b);
// The text parsed as JSON: a map or a list as written; an empty map when it
// does not parse.
QVariant dictionaryValue(const QString &s);
// Compact JSON text of a map or list (no line feeds, "/" not escaped, every
// string properly escaped). Anything else gives "".
QString convertToJsonData(const QVariant &object);

// ---- numbers and spreadsheet columns ----

// A comma counts as the decimal point; otherwise the leading number of the
// text, 0 when there is none.
float toFloat(QStringView s);
// How a number field shows a number written with ".": with a decimal comma
// under a German interface. Only number texts go through here, never label
// content, whose dots are data. `toFloat` reads both forms back.
QString decimalText(QString numberText, bool decimalComma);
// A number field's text while it is typed: digits and the first decimal
// separator, "." or "," in any language, are kept as typed; every other
// character goes. Nothing is reformatted, so "1." stays "1." on its way to
// "1.5"; the field writes the number in its own form when editing ends.
QString typedDecimal(const QString &text);
// Column letters of a 1-based column: 1 → "A", 27 → "AA", 702 → "ZZ",
// 703 → "AAA", 16384 → "XFD"; below 1 "A".
QString stringWithExcelColumn(int column);

// ---- XML ----

// Escapes & < > " ' and drops the characters XML 1.0 does not allow
// (control characters other than tab, line feed and carriage return, and
// U+FFFE/U+FFFF, unpaired surrogates), so the written file always parses
// again.
QString xmlValue(QStringView s);

// ---- input validation ----

// Some UTF-16 unit in U+4E01...U+9FFE.
bool mh_isContainChinese(const QString &s);
// Non-empty and only Unicode decimal digits.
bool mh_isPureDigitCharacters(const QString &s);
// Only ASCII letters and digits; the empty text passes.
bool mh_isValidCharacterOrNumber(const QString &s);
// One of the mainland mobile patterns, or any number of exactly 11 digits.
bool mh_isValidMobile(const QString &s);
bool mh_isValidateEmail(const QString &s);

// ---- data placeholders and embedded pictures ----

// The placeholder written into data-bound texts for a 1-based column.
QString dataPlaceholder(int column);
// One cell of the current data table: (1-based column, 1-based row) → text.
using CellLookup = std::function<std::optional<QString>(int column, int row)>;
// The data table of the label being edited; set by the data-source layer.
// Without one, stringWithImageString(text, row) finds no values.
void setCurrentDataTableLookup(CellLookup lookup);
// Replaces the data placeholders of `text` by the cells of row `rowIndex`,
// left to right in one pass (a value is never scanned again). When the first
// placeholder has no value the result is " " (the element prints blank);
// when a later one has none, it and everything after it stay as written.
QString stringWithImageString(const QString &text, int rowIndex, const CellLookup &lookup);
QString stringWithImageString(const QString &text, int rowIndex);
// Replaces every <content>NAME</content> element holding "PDF TEMP IMAGE" by
// the Base64 PNG of NAME.png in the documents folder's "PdfTempImagePath"
// ("NULL" when that picture cannot be read).
QString replaceBase64WithString(const QString &text);

// ---- paths (documents-relative unless noted) ----

// The documents folder.
QString documentPath();
// The path inside the documents folder: a path already inside it is returned
// cleaned, anything else is placed under it. ".." and "." components never
// climb out of the folder.
QString fullDocumentPath(const QString &path);
QString fullDocumentDirePath(const QString &path);
// Exactly one "/" between the two; unchanged for an empty component.
QString pathAddComponent(const QString &path, const std::optional<QString> &component);
// "." and the extension; unchanged for an empty extension.
QString pathAddExtension(const QString &path, const std::optional<QString> &extension);
QString fileNameWithExtension(const QString &path);
// "a.b.kvl" → "a.b".
QString fileNameWithoutExtension(const QString &path);
// "" when there is none.
QString fileExtensionWithoutPoint(const QString &path);
// The file lies in the application's own data folder.
bool isCaptureImage(const QString &path);

bool isExistFile(const QString &path);
bool isExistDire(const QString &path);
bool createDire(const QString &path);
bool removeFile(const QString &path);
// Writes `text` as UTF-8, atomically, to the documents-relative `path`.
bool writeToFilePath(const QString &text, const QString &path);

// Absolute paths:
bool creatFileWithPath(const QString &path);
bool saveFile(const QString &path, const QByteArray &data);
// MD5 of the file's bytes, 32 upper-case digits; nothing when unreadable.
std::optional<QString> file_md5(const QString &path);

// ---- colours as text ----

// The foreground text when `hex` equals the background text, the background
// text when it equals the foreground text, nothing otherwise.
std::optional<QString> getAntiHexColorByBG(const QString &hex, const QString &bg, const QString &fg);

// ---- style runs ("loc,len,fields...;loc,len,fields...") ----

int LocationFromTextFormat(QStringView record);
int LengthFromTextFormat(QStringView record);
bool isBoldBy(const QString &runs, TextRange range);
bool isUnderlineBy(const QString &runs, TextRange range);
bool isItalicizeBy(const QString &runs, TextRange range);
// Tail fields of the first record covering range.location, split at ",";
// nothing when no record covers it. With isExcel only records of length 1
// (data placeholders) count.
std::optional<QStringList> getRngaeFontHeightBy(const QString &runs, TextRange range, bool isExcel = false);
// The whole tail of the first covering record; "" when none.
QString getRngaeFontNameBy(const QString &runs, TextRange range, bool isExcel = false);
QString changeTextFormatByIsBold(const QString &runs, bool bold);
QString changeTextFormatByIsUnderline(const QString &runs, bool underline);
QString changeTextFormatByIsItalicize(const QString &runs, bool italic);
QString changeFontSizeFormatBy(const QString &runs, const QString &fontName);

// ---- text taken from PDF pages ----

// Every run of whitespace and line breaks as one space, none at either end;
// a word broken by a hyphen at a line end is joined ("exam-", line break,
// "ple" → "example"; only the first whitespace after the hyphen counts).
QString collapseWhitespaceAndNewlines(const QString &s);
// Without private-use characters (U+E000–U+F8FF, planes 15 and 16) and
// without surrogates that are not part of a pair.
QString stringByRemovingAliens(const QString &s);

// ---- measuring ----

// Bounding size of the text wrapped in `maxSize.width()`, lines with the
// font's leading, only the lines that fit in `maxSize.height()` (at least
// one).
QSizeF sizeWithFont(const QString &text, const QFont &font, const QSizeF &maxSize);

} // namespace String
