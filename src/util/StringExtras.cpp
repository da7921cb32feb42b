/*
 * Adds further text helpers. These cover the order and localized names of annotation types from a
 * fixed table, backslash escaping over character sets, and an ICU collator for locale-aware
 * comparison that ignores case and reads digit runs as numbers. They also cover a lossy round trip
 * through a byte encoding, rectangle and point strings, URL building, whole-word search, and
 * affixes that apply only to non-empty texts. The collator is opened per thread, so concurrent
 * callers never share ICU state.
 */
#include "util/StringExtras.h"

#include "util/CharacterSet.h"
#include "util/NoteTypes.h"
#include "util/ValueExt.h"
#include "util/UrlExt.h"
#include "util/DzLanguage.h"

#include <QDir>
#include <QFileInfo>

#include <memory>
#include <unicode/ucnv.h>
#include <unicode/ucol.h>
#include <unicode/uloc.h>

namespace {

// One known annotation type, with its sort rank and the interface text key of its display name.
// Several types share both rank and name.
struct NoteTypeEntry {
    QLatin1String type;
    int order;
    const char16_t *nameKey;
};

// Names are looked up by their source text in the interface tables.
const NoteTypeEntry kNoteTypes[] = {
    {NoteType::kFreeText, 0, u"文本注释"},  {NoteType::kAnchored, 1, u"锚定注释"}, {NoteType::kText, 1, u"锚定注释"},
    {NoteType::kCircle, 2, u"圆形"},        {NoteType::kSquare, 3, u"方框"},      {NoteType::kHighlight, 4, u"高亮"},
    {NoteType::kMarkup, 4, u"高亮"},        {NoteType::kUnderline, 5, u"下划线"}, {NoteType::kStrikeOut, 6, u"删除线"},
    {NoteType::kLine, 7, u"直线"},          {NoteType::kInk, 8, u"手绘"},
};

const NoteTypeEntry *noteTypeEntry(QStringView type)
{
    // A linear search over the table, with an exact, case-sensitive match on the type text.
    for (const NoteTypeEntry &e : kNoteTypes)
        if (type == e.type)
            return &e;
    return nullptr;
}

int sign(int v) { return v < 0 ? -1 : v > 0 ? 1 : 0; }

// Collators are not shared between threads; each thread opens its own once.
struct Collator {
    UCollator *collator = nullptr;
    Collator()
    {
        // The C locale's order puts every capital before every small
        // letter, which no case-insensitive comparison can undo: the root
        // order stands in for it.
        const char *locale = uloc_getDefault();
        if (qstrcmp(locale, "en_US_POSIX") == 0)
            locale = "";
        UErrorCode status = U_ZERO_ERROR;
        // An empty locale name opens the root order.
        collator = ucol_open(locale, &status);
        // On failure the collator is closed and left null. localizedCaseInsensitiveNumericCompare
        // takes that as its cue to fall back to Qt's comparison.
        if (U_FAILURE(status)) {
            ucol_close(collator);
            collator = nullptr;
            return;
        }
        ucol_setStrength(collator, UCOL_SECONDARY); // case is a tertiary difference
        // Numeric collation compares digit runs by value, so "page2" sorts before "page10".
        ucol_setAttribute(collator, UCOL_NUMERIC_COLLATION, UCOL_ON, &status);
    }
    ~Collator() { ucol_close(collator); }
};

bool isWordCharacter(char32_t c)
{
    return QChar::isLetterOrNumber(c) || QChar::isMark(c);
}

// The code point ending just before `index`.
char32_t characterBefore(const QString &s, qsizetype index)
{
    // Needs index of at least 1. A low surrogate with its high partner just before it is read as
    // one code point; anything else is read as a single unit.
    const char16_t low = s.at(index - 1).unicode();
    if (QChar::isLowSurrogate(low) && index >= 2 && QChar::isHighSurrogate(s.at(index - 2).unicode()))
        return QChar::surrogateToUcs4(s.at(index - 2).unicode(), low);
    return low;
}

QString expandTilde(const QString &path)
{
    // Only "~" and "~/..." expand to the home folder; "~name" stays as written.
    if (path == QLatin1String("~"))
        return QDir::homePath();
    if (path.startsWith(QLatin1String("~/")))
        return QDir::homePath() + path.mid(1);
    return path;
}

} // namespace

namespace String {

int noteTypeOrder(QStringView type)
{
    const NoteTypeEntry *e = noteTypeEntry(type);
    // Unknown types get 9 and sort after every listed one.
    return e ? e->order : 9;
}

int noteTypeCompare(QStringView a, QStringView b)
{
    // Equal ranks, including two unknown types, give 0.
    return sign(noteTypeOrder(a) - noteTypeOrder(b));
}

QString typeName(const QString &type)
{
    const NoteTypeEntry *e = noteTypeEntry(type);
    // A known type shows the localized name found by its source-text key. An unknown type shows
    // the type text itself.
    return e ? DzLanguage::stringForKey(QString::fromUtf16(e->nameKey)) : type;
}

QString stringByBackslashEscapingCharactersFromSet(const QString &s, const CharacterSet &set)
{
    QString out;
    bool escaped = false;
    const qsizetype n = s.size();
    for (qsizetype i = 0; i < n; ++i) {
        // A valid surrogate pair is tested against the set as one code point and copied whole.
        const bool pair = QChar::isHighSurrogate(s.at(i).unicode()) && i + 1 < n
                       && QChar::isLowSurrogate(s.at(i + 1).unicode());
        const char32_t c = pair ? QChar::surrogateToUcs4(s.at(i), s.at(i + 1)) : s.at(i).unicode();
        if (set.contains(c)) {
            // The output starts at the first escaped character by copying the untouched prefix.
            // With nothing to escape, the input comes back unchanged. With the double-quote set,
            // say "hi" becomes say \"hi\".
            if (!escaped) {
                escaped = true;
                out.reserve(n + 8);
                out.append(QStringView(s).left(i));
            }
            out.append(u'\\');
        }
        if (escaped)
            out.append(QStringView(s).mid(i, pair ? 2 : 1));
        if (pair)
            ++i;
    }
    return escaped ? out : s;
}

QString stringByEscapingShellChars(const QString &s)
{
    return stringByBackslashEscapingCharactersFromSet(s, CharacterSet::shellCharacters());
}

QString stringByEscapingDoubleQuotes(const QString &s)
{
    return stringByBackslashEscapingCharactersFromSet(s, CharacterSet::doubleQuoteCharacters());
}

QString stringByEscapingParenthesis(const QString &s)
{
    return stringByBackslashEscapingCharactersFromSet(s, CharacterSet::parenthesisCharacters());
}

int localizedCaseInsensitiveNumericCompare(const QString &a, const QString &b)
{
    // Each thread gets its own collator, opened on that thread's first call and closed when the
    // thread ends.
    thread_local const Collator c;
    if (!c.collator)
        return sign(QString::compare(a, b, Qt::CaseInsensitive));
    // The UTF-16 units go straight to ICU, and the result is reduced to -1, 0 or 1.
    const UCollationResult r = ucol_strcoll(c.collator, reinterpret_cast<const UChar *>(a.utf16()), int32_t(a.size()),
                                            reinterpret_cast<const UChar *>(b.utf16()), int32_t(b.size()));
    return r == UCOL_LESS ? -1 : r == UCOL_GREATER ? 1 : 0;
}

bool isCaseInsensitiveEqual(const QString &a, const QString &b)
{
    return QString::compare(a, b, Qt::CaseInsensitive) == 0;
}

std::optional<QString> lossyStringUsingEncoding(const QString &s, const char *encoding)
{
    UErrorCode status = U_ZERO_ERROR;
    // The unique_ptr closes the converter on every return path.
    std::unique_ptr<UConverter, void (*)(UConverter *)> cnv(ucnv_open(encoding, &status), ucnv_close);
    if (U_FAILURE(status) || !cnv)
        return std::nullopt;
    // "?" where the encoding can write it; otherwise its own substitute.
    UErrorCode substStatus = U_ZERO_ERROR;
    ucnv_setSubstChars(cnv.get(), "?", 1, &substStatus);

    const auto *units = reinterpret_cast<const UChar *>(s.utf16());
    const int32_t count = int32_t(s.size());
    // Sized for the encoding's worst case, so a single conversion call is enough.
    QByteArray bytes(qsizetype(UCNV_GET_MAX_BYTES_FOR_STRING(count, ucnv_getMaxCharSize(cnv.get()))), Qt::Uninitialized);
    const int32_t written = ucnv_fromUChars(cnv.get(), bytes.data(), int32_t(bytes.size()), units, count, &status);
    if (U_FAILURE(status))
        return std::nullopt;
    // The bytes are decoded back, so characters the encoding lacks come out as the substitute:
    // "café" in US-ASCII gives "caf?". This first call has no buffer and only measures; the
    // overflow status it reports is expected and is reset before the real call.
    const int32_t length = ucnv_toUChars(cnv.get(), nullptr, 0, bytes.constData(), written, &status);
    if (status != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(status))
        return std::nullopt;
    status = U_ZERO_ERROR;
    QString back(length, Qt::Uninitialized);
    ucnv_toUChars(cnv.get(), reinterpret_cast<UChar *>(back.data()), length, bytes.constData(), written, &status);
    if (U_FAILURE(status))
        return std::nullopt;
    return back;
}

QString stringByAppendingEllipsis(const QString &s)
{
    return s + QChar(0x2026);
}

// Each helper parses the text and writes it back in Value's standard form, or takes one number
// from the parsed rectangle or point.
QString rectString(QStringView s) { return Value::rectString(Value::rectFromString(s)); }
QString pointString(QStringView s) { return Value::pointString(Value::pointFromString(s)); }
QString originString(QStringView s) { return Value::originString(Value::rectFromString(s)); }
QString sizeString(QStringView s) { return Value::sizeString(Value::rectFromString(s)); }
QString midPointString(QStringView s) { return Value::midPointString(Value::rectFromString(s)); }
double rectX(QStringView s) { return Value::rectFromString(s).x(); }
double rectY(QStringView s) { return Value::rectFromString(s).y(); }
double rectWidth(QStringView s) { return Value::rectFromString(s).width(); }
double rectHeight(QStringView s) { return Value::rectFromString(s).height(); }
double pointX(QStringView s) { return Value::pointFromString(s).x(); }
double pointY(QStringView s) { return Value::pointFromString(s).y(); }

std::optional<QUrl> url(const QString &s)
{
    if (s.isEmpty())
        return std::nullopt;
    // Text with a scheme separator is taken as a URL as written. Any other text is a path,
    // tilde-expanded and made absolute against the current folder.
    if (s.contains(QLatin1String("://")))
        return Url::URLWithString(s);
    return Url::fileURLWithPath(QFileInfo(expandTilde(s)).absoluteFilePath());
}

bool containsStringStartingAtWord(const QString &s, const QString &find, SearchOptions options, TextRange range)
{
    const qsizetype n = find.size();
    // The range is clamped into the text. An empty search text never matches.
    qsizetype start = qBound<qsizetype>(0, range.location, s.size());
    const qsizetype end = qBound(start, range.end(), s.size());
    qsizetype stop = end;
    if (n == 0)
        return false;
    const Qt::CaseSensitivity cs = options.testFlag(SearchOption::CaseInsensitive) ? Qt::CaseInsensitive : Qt::CaseSensitive;
    const bool backwards = options.testFlag(SearchOption::Backwards);
    const bool anchored = options.testFlag(SearchOption::Anchored);
    while (stop - start >= n) {
        const QStringView in = QStringView(s).mid(start, stop - start);
        qsizetype at;
        if (anchored)
            at = backwards ? (in.endsWith(find, cs) ? in.size() - n : -1) : (in.startsWith(find, cs) ? 0 : -1);
        else
            at = backwards ? in.lastIndexOf(find, in.size() - n, cs) : in.indexOf(find, 0, cs);
        if (at < 0)
            return false;
        const qsizetype match = start + at;
        // A hit counts only at the start of the whole text or after a character that is not a
        // letter, number or mark. The character just before the range is also checked.
        if (match == 0 || !isWordCharacter(characterBefore(s, match)))
            return true;
        // An anchored search has only one position to try.
        if (anchored)
            return false;
        // Going forward, the next search starts one past this hit; going backwards, it ends one
        // unit short of this hit's end. For "subword word" and "word", the first hit at 3 follows
        // 'b', and the next hit at 8 follows a space, so the result is true.
        if (backwards)
            stop = match + n - 1;
        else
            start = match + 1;
    }
    return false;
}

namespace {
QString ifNotEmpty(const QString &s, QStringView before, QStringView after)
{
    // An empty text stays empty. Otherwise before and after wrap it, so "x" becomes "(x)" in
    // parenthesizedStringIfNotEmpty.
    if (s.isEmpty())
        return s;
    QString out;
    out.reserve(before.size() + s.size() + after.size());
    out.append(before).append(s).append(after);
    return out;
}
} // namespace

QString stringBySurroundingWithSpacesIfNotEmpty(const QString &s) { return ifNotEmpty(s, u" ", u" "); }
QString stringByPrependingSpaceIfNotEmpty(const QString &s) { return ifNotEmpty(s, u" ", u""); }
QString stringByAppendingSpaceIfNotEmpty(const QString &s) { return ifNotEmpty(s, u"", u" "); }
QString stringByAppendingDoubleSpaceIfNotEmpty(const QString &s) { return ifNotEmpty(s, u"", u"  "); }
QString stringByAppendingCommaIfNotEmpty(const QString &s) { return ifNotEmpty(s, u"", u","); }
QString stringByAppendingFullStopIfNotEmpty(const QString &s) { return ifNotEmpty(s, u"", u"."); }
QString stringByAppendingCommaAndSpaceIfNotEmpty(const QString &s) { return ifNotEmpty(s, u"", u", "); }
QString stringByAppendingFullStopAndSpaceIfNotEmpty(const QString &s) { return ifNotEmpty(s, u"", u". "); }
QString stringByPrependingCommaAndSpaceIfNotEmpty(const QString &s) { return ifNotEmpty(s, u", ", u""); }
QString stringByPrependingFullStopAndSpaceIfNotEmpty(const QString &s) { return ifNotEmpty(s, u". ", u""); }
QString parenthesizedStringIfNotEmpty(const QString &s) { return ifNotEmpty(s, u"(", u")"); }

} // namespace String
