// Text operations of the PDF, note and template code.
#include "util/CharacterSet.h"
#include "util/NoteTypes.h"
#include "util/StringExtras.h"
#include "pdflib/files/UrlFiles.h"
#include "pdflib/values/ValueTransformers.h"
#include "util/ValueExt.h"
#include "util/DzLanguage.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <gtest/gtest.h>

using namespace String;

TEST(FoundationStrings, NoteTypesSortAndNameThemselves)
{
    // An unknown type and the empty string both get order 9; text and anchored notes share one
    // order.
    EXPECT_EQ(noteTypeOrder(u"Widget"), 9);
    EXPECT_EQ(noteTypeOrder(u""), 9);
    EXPECT_EQ(noteTypeOrder(QString(NoteType::kText)), noteTypeOrder(QString(NoteType::kAnchored)));

    QStringList types = {NoteType::kInk, QStringLiteral("Other"), NoteType::kLine, NoteType::kUnderline,
                         NoteType::kFreeText, NoteType::kSquare};
    // A stable sort, so types with equal order would keep their input order; "Other" ends up last.
    std::stable_sort(types.begin(), types.end(),
                     [](const QString &a, const QString &b) { return noteTypeCompare(a, b) < 0; });
    EXPECT_EQ(types, (QStringList{NoteType::kFreeText, NoteType::kSquare, NoteType::kUnderline, NoteType::kLine,
                                  NoteType::kInk, QStringLiteral("Other")}));

    // A name that is not a known note type comes back unchanged.
    EXPECT_EQ(typeName(QStringLiteral("Widget")), QStringLiteral("Widget"));
    // Names depend on the language set, as the German name below shows.
    DzLanguage::setLanguage(QStringLiteral("en"));
    EXPECT_EQ(typeName(NoteType::kFreeText), QStringLiteral("Text Note"));
    EXPECT_EQ(typeName(NoteType::kMarkup), QStringLiteral("Highlight"));
    EXPECT_EQ(typeName(NoteType::kInk), QStringLiteral("Freehand"));
    DzLanguage::setLanguage(QStringLiteral("de"));
    EXPECT_EQ(typeName(NoteType::kSquare), QStringLiteral("Rechteck"));
    // Clearing the language keeps later tests from running in German.
    DzLanguage::setLanguage(QString());
}

TEST(FoundationStrings, BackslashEscapingPutsOneBackslashBeforeEachMember)
{
    // The escaping function, its input and the output expected.
    struct Case {
        QString (*escape)(const QString &);
        QString in, out;
    } cases[] = {
        {stringByEscapingShellChars, R"(a$b"c`d\e)", R"(a\$b\"c\`d\\e)"},
        {stringByEscapingShellChars, "$$", R"(\$\$)"},
        {stringByEscapingDoubleQuotes, R"($"`\)", R"(\$\"`\\)"},
        {stringByEscapingParenthesis, R"(f(x) $1 \)", R"(f\(x\) $1 \\)"},
        {stringByEscapingParenthesis, "", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.escape(c.in), c.out) << c.in.toStdString();

    // Nothing to escape: the text itself.
    const QString plain = QString::fromLatin1("plain text");
    // isSharedWith shows that the very same string data is returned, with no copy made.
    EXPECT_TRUE(stringByEscapingShellChars(plain).isSharedWith(plain));

    // A set member outside the first plane is found whole.
    const QString smile = QString::fromUcs4(U"\U0001F600");
    // The emoji is a surrogate pair; the set is matched by whole code point, so one backslash goes
    // before the pair and none between its halves.
    EXPECT_EQ(stringByBackslashEscapingCharactersFromSet("a" + smile, CharacterSet::withCharacters(smile)),
              "a\\" + smile);
}

TEST(FoundationStrings, ComparisonsIgnoreCaseAndReadNumbers)
{
    // Digits are compared as numbers and case is ignored, so 9 comes before 10.
    EXPECT_EQ(localizedCaseInsensitiveNumericCompare("a9", "A10"), -1);
    EXPECT_EQ(localizedCaseInsensitiveNumericCompare("Page 10", "page 2"), 1);
    // Texts that differ only in case compare as 0.
    EXPECT_EQ(localizedCaseInsensitiveNumericCompare("ABC", "abc"), 0);
    EXPECT_TRUE(isCaseInsensitiveEqual("Cherry", "cHERRY"));
    EXPECT_FALSE(isCaseInsensitiveEqual("Cherry", "Cherries"));
}

TEST(FoundationStrings, LossyConversionKeepsWhatTheEncodingHas)
{
    const QString text = QStringLiteral("café 漢");
    // Each character the encoding lacks becomes one '?', here é and 漢 for ASCII.
    EXPECT_EQ(lossyStringUsingEncoding(text, "US-ASCII"), QStringLiteral("caf? ?"));
    EXPECT_EQ(lossyStringUsingEncoding(text, "ISO-8859-1"), QStringLiteral("café ?"));
    EXPECT_EQ(lossyStringUsingEncoding(text, "UTF-8"), text);
    EXPECT_EQ(lossyStringUsingEncoding(QString(), "US-ASCII"), QString());
    // An unknown encoding name gives a result that tests false, unlike the empty but valid result
    // for an empty text.
    EXPECT_FALSE(lossyStringUsingEncoding(text, "no-such-encoding"));
}

TEST(FoundationStrings, RectangleAndPointTexts)
{
    // The rectangle text has the form {{x, y}, {width, height}}.
    const QString rect = QStringLiteral("{{10.5, -20}, {100, 50.25}}");
    EXPECT_EQ(rectString(rect), rect);
    EXPECT_EQ(originString(rect), QStringLiteral("{10.5, -20}"));
    EXPECT_EQ(sizeString(rect), QStringLiteral("{100, 50.25}"));
    // The midpoint is origin plus half the size: 10.5 + 50 = 60.5 and -20 + 25.125 = 5.125.
    EXPECT_EQ(midPointString(rect), QStringLiteral("{60.5, 5.125}"));
    EXPECT_EQ(rectX(rect), 10.5);
    EXPECT_EQ(rectY(rect), -20);
    EXPECT_EQ(rectWidth(rect), 100);
    EXPECT_EQ(rectHeight(rect), 50.25);
    // Points are rewritten with one space after the comma.
    EXPECT_EQ(pointString(u"{3,4}"), QStringLiteral("{3, 4}"));
    EXPECT_EQ(pointX(u"{3, 4}"), 3);
    EXPECT_EQ(pointY(u"{3, 4}"), 4);
    // Missing numbers are 0; words are not numbers.
    EXPECT_EQ(rectString(u"{{1, 2}}"), QStringLiteral("{{1, 2}, {0, 0}}"));
    // Neither "banana" nor "inf" reads as a number, so every field is 0.
    EXPECT_EQ(rectString(u"banana inf"), QStringLiteral("{{0, 0}, {0, 0}}"));
    // Small values print in plain form and very large ones in exponent form.
    EXPECT_EQ(Value::rectString(QRectF(0.1, 0, 1e21, 2)), QStringLiteral("{{0.1, 0}, {1e+21, 2}}"));
    // A range prints as (location, length).
    EXPECT_EQ(Value::rangeString(TextRange{3, 4}), QStringLiteral("(3, 4)"));
}

TEST(FoundationStrings, AddressesAndFilePaths)
{
    // A leading ~ expands to the home folder, alone or before a path.
    EXPECT_EQ(url(QStringLiteral("~/a.pdf")), QUrl::fromLocalFile(QDir::homePath() + QStringLiteral("/a.pdf")));
    EXPECT_EQ(url(QStringLiteral("~")), QUrl::fromLocalFile(QDir::homePath()));
    EXPECT_EQ(url(QStringLiteral("https://example.com/a%20b?q=1")), QUrl(QStringLiteral("https://example.com/a%20b?q=1")));
    // An unescaped space makes the address invalid instead of being encoded.
    EXPECT_FALSE(url(QStringLiteral("https://example.com/a b"))) << "addresses are parsed strictly";
    // A relative path is resolved against the current folder.
    EXPECT_EQ(url(QStringLiteral("rel/x.pdf")), QUrl::fromLocalFile(QDir::currentPath() + QStringLiteral("/rel/x.pdf")));
    // A ~ anywhere but at the start is kept as it is.
    EXPECT_EQ(url(QStringLiteral("/a~/b")), QUrl::fromLocalFile(QStringLiteral("/a~/b")));
    // A malformed address and the empty string both give no URL.
    EXPECT_FALSE(url(QStringLiteral("http://[bad")));
    EXPECT_FALSE(url(QString()));
}

namespace {

// The picture of a one-picture text, or a null picture for any other text.
QString pictureAddress(const QTextDocumentFragment &fragment)
{
    // Copies the fragment into a fresh document; a single image leaves characterCount at 2, the
    // image plus the closing block separator.
    QTextDocument document;
    QTextCursor(&document).insertFragment(fragment);
    QTextCursor cursor(&document);
    // One step right puts the cursor after the first character, so charFormat reads that
    // character's format.
    cursor.movePosition(QTextCursor::Right);
    if (document.characterCount() != 2 || !cursor.charFormat().isImageFormat())
        return {};
    // The image name identifies the picture, which lets icons be compared by name.
    return cursor.charFormat().toImageFormat().name();
}

} // namespace

// A text's icons are those of its address: a file address by its type; any
// other word is a path of the current folder, a file of no known type, so
// it shows the generic document; no text has no address and no icon.
TEST(FoundationStrings, TextIconsAreTheIconsOfTheirAddress)
{
    const QString pdf = QStringLiteral("/tmp/report.pdf");
    // Icons are compared by the name of their picture, text against the matching file address.
    EXPECT_EQ(pictureAddress(Url::iconForText(pdf)), pictureAddress(Url::icon(QUrl::fromLocalFile(pdf))));
    EXPECT_EQ(pictureAddress(Url::smallIconForText(pdf)), pictureAddress(Url::smallIcon(QUrl::fromLocalFile(pdf))));
    EXPECT_FALSE(pictureAddress(Url::iconForText(pdf)).isEmpty());
    // A remote address to a PDF shows the same icon as a local PDF, so the icon follows the type.
    EXPECT_EQ(pictureAddress(Url::iconForText(QStringLiteral("https://example.org/a.pdf"))), pictureAddress(Url::iconForText(pdf)));
    // "word" is a relative path with no known type, so it shows the same icon as a typeless
    // address.
    EXPECT_EQ(pictureAddress(Url::iconForText(QStringLiteral("word"))),
              pictureAddress(Url::icon(QUrl(QStringLiteral("https://example.org/no-type")))));
    // Empty text yields an empty fragment, for both icon sizes.
    EXPECT_TRUE(Url::iconForText(QString()).isEmpty());
    EXPECT_TRUE(Url::smallIconForText(QString()).isEmpty());
    EXPECT_TRUE(Url::iconForText(QStringLiteral("http://[bad")).isEmpty()) << "an address that does not parse";
}

// The type icon is what the "SKTypeImage" transformer gives: nothing while
// none is registered, then its picture, kept per type.
TEST(FoundationStrings, TypeIconsComeFromTheRegisteredTransformer)
{
    // Clears any transformer left from before, so the test starts with none registered.
    Transformer::setValueTransformer({}, QStringLiteral("SKTypeImage"));
    EXPECT_FALSE(Transformer::typeIcon(NoteType::kCircle));
    int asked = 0;
    // Each call is counted and paints a 21 by 19 picture, red for "CircleNote" and blue for any
    // other name.
    Transformer::registerCustomTransformers([&](const QString &name) {
        ++asked;
        QImage picture(21, 19, QImage::Format_ARGB32);
        picture.fill(name == QStringLiteral("CircleNote") ? Qt::red : Qt::blue);
        return QVariant(picture);
    });
    const auto circle = Transformer::typeIcon(NoteType::kCircle);
    ASSERT_TRUE(circle);
    QTextDocument document;
    // With no margin the picture starts at 0,0, so pixel 10,9 lies at its centre.
    document.setDocumentMargin(0);
    QTextCursor(&document).insertFragment(*circle);
    QImage drawn(21, 19, QImage::Format_ARGB32);
    drawn.fill(Qt::white);
    QPainter painter(&drawn);
    document.drawContents(&painter);
    painter.end();
    EXPECT_EQ(drawn.pixelColor(10, 9), QColor(Qt::red));
    EXPECT_FALSE(Transformer::typeIcon(QStringLiteral("no note type"))) << "the transformer gives no picture";
    // Counting before the second lookup shows whether it asked the transformer again.
    const int before = asked;
    EXPECT_EQ(pictureAddress(*Transformer::typeIcon(NoteType::kCircle)), pictureAddress(*circle));
    EXPECT_EQ(asked, before) << "kept once made";
    // Clears the transformer again so later tests do not find it registered.
    Transformer::setValueTransformer({}, QStringLiteral("SKTypeImage"));
}

TEST(FoundationStrings, WordStartSearch)
{
    using O = SearchOption;
    // The text, what to find, the options, the range to search and whether a match is expected.
    struct Case {
        const char *text, *find;
        SearchOptions options;
        TextRange range; // length -1: to the end
        bool found;
    } cases[] = {
        {"hello ellipse", "ell", {}, {0, -1}, true}, // the second match starts a word
        {"hello", "ell", {}, {0, -1}, false},
        {"hello", "hel", {}, {0, -1}, true},
        {"hello ellipse", "ell", O::Anchored, {1, -1}, false}, // first match inside a word: no at once
        {"hello ellipse", "ell", O::Anchored, {6, -1}, true},
        {"hello ellipse", "ELL", {}, {0, -1}, false},
        {"Green banana", "BAN", O::CaseInsensitive, {0, -1}, true},
        {"banana", "nan", O::CaseInsensitive, {0, -1}, false},
        {"ellipse hello", "ell", O::Backwards, {0, -1}, true}, // from the end: "hello" passed over
        {"xell hello", "ell", O::Backwards, {0, -1}, false},
        {"hello ellipse", "ell", {}, {0, 9}, true},
        {"hello ellipse", "ell", {}, {0, 8}, false}, // the range ends inside the second match
        {"a-ell", "ell", {}, {0, -1}, true},
        {"déell", "ell", {}, {0, -1}, false}, // "é" is a letter
        {"x", "", {}, {0, -1}, false},
        {"ell", "ell", {}, {5, 3}, false}, // a range past the end is cut to nothing
    };
    for (const Case &c : cases) {
        const QString text = QString::fromUtf8(c.text);
        TextRange range = c.range;
        // Length -1 is widened to the end of the text: {6, -1} on "hello ellipse", 13 characters,
        // becomes {6, 7}.
        if (range.length < 0)
            range.length = text.size() - range.location;
        // A match counts only where no letter stands before it: "a-ell" matches after '-', "déell"
        // does not; with range {0, 8} the match at 6 would end at 9, outside the range.
        EXPECT_EQ(containsStringStartingAtWord(text, QString::fromUtf8(c.find), c.options, range), c.found)
            << c.text << " / " << c.find;
    }
}

TEST(FoundationStrings, PunctuationOfTemplates)
{
    struct Case {
        QString (*op)(const QString &);
        const char *out;
    } cases[] = {
        {stringBySurroundingWithSpacesIfNotEmpty, " x "},
        {stringByPrependingSpaceIfNotEmpty, " x"},
        {stringByAppendingSpaceIfNotEmpty, "x "},
        {stringByAppendingDoubleSpaceIfNotEmpty, "x  "},
        {stringByAppendingCommaIfNotEmpty, "x,"},
        {stringByAppendingFullStopIfNotEmpty, "x."},
        {stringByAppendingCommaAndSpaceIfNotEmpty, "x, "},
        {stringByAppendingFullStopAndSpaceIfNotEmpty, "x. "},
        {stringByPrependingCommaAndSpaceIfNotEmpty, ", x"},
        {stringByPrependingFullStopAndSpaceIfNotEmpty, ". x"},
        {parenthesizedStringIfNotEmpty, "(x)"},
    };
    // An empty but non-null string, so each helper is checked on empty text rather than on a null
    // one.
    const QString empty = QStringLiteral("");
    for (const Case &c : cases) {
        // Each helper adds its punctuation around non-empty text only and leaves empty text empty.
        EXPECT_EQ(c.op(QStringLiteral("x")), QString::fromUtf8(c.out));
        EXPECT_TRUE(c.op(empty).isEmpty());
    }
    // The ellipsis is the single character U+2026, not three full stops.
    EXPECT_EQ(stringByAppendingEllipsis(QStringLiteral("Wait")), QStringLiteral("Wait\u2026"));
}

TEST(FoundationStrings, CharacterSets)
{
    // Space, newline, the line separator U+2028 and the no-break space are all excluded; a letter
    // and an emoji are not.
    const CharacterSet &nonSpace = CharacterSet::nonWhitespaceAndNewline();
    EXPECT_FALSE(nonSpace.contains(U' '));
    EXPECT_FALSE(nonSpace.contains(U'\n'));
    EXPECT_FALSE(nonSpace.contains(U'\u2028'));
    EXPECT_FALSE(nonSpace.contains(U'\u00A0'));
    EXPECT_TRUE(nonSpace.contains(U'a'));
    EXPECT_TRUE(nonSpace.contains(U'\U0001F600'));

    // Both sets allow letters, digits, the unreserved marks and sub-delimiters, ':' and '@'; only
    // the generic set also allows '/', '?', '#' and '%'.
    const CharacterSet &bookmark = CharacterSet::urlBookmarkNameAllowed();
    const CharacterSet &generic = CharacterSet::urlGenericAllowed();
    for (char32_t c : std::u32string_view(U"aZ09-._~!$&'()*+,;=:@")) {
        EXPECT_TRUE(bookmark.contains(c)) << char(c);
        EXPECT_TRUE(generic.contains(c)) << char(c);
    }
    EXPECT_FALSE(bookmark.contains(U'/'));
    EXPECT_TRUE(generic.contains(U'/'));
    for (char32_t c : std::u32string_view(U"?#%")) {
        EXPECT_FALSE(bookmark.contains(c));
        EXPECT_TRUE(generic.contains(c));
    }
    // Neither set allows space, quotes, brackets, braces, the other marks listed or a non-ASCII
    // letter.
    for (char32_t c : std::u32string_view(U" \"<>[]\\^`{|}é")) {
        EXPECT_FALSE(bookmark.contains(c));
        EXPECT_FALSE(generic.contains(c));
    }
}
