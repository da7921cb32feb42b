/*
 * Tests SKFDFParser::noteDictionariesFromFDFData, which turns FDF bytes into an optional list of
 * note dictionaries keyed by NoteKey. Helpers build a minimal FDF file around annotation
 * dictionaries. The cases check which files give no list, which annotations are refused, and how
 * each PDF entry maps to a note value. Expected values go through NoteValue the way the reader
 * stores them, with points measured from the note's bounds. Each test starts in a fresh home, so
 * user defaults such as the fallback font name do not carry over.
 */
#include "support/TestEnv.h"

#include "util/NoteTypes.h"
#include "pdflib/notes/FdfReader.h"
#include "pdflib/notes/NoteKeys.h"
#include "pdflib/notes/NoteValues.h"
#include "platform/UserDefaults.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QDateTime>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QTextDocumentFragment>
#include <QTimeZone>

namespace {

// An FDF file around the given annotation dictionaries (no cross-reference
// table: the reader rebuilds it, as for most FDF files).
QByteArray fdf(const QByteArray &annots, const QByteArray &header = "%FDF-1.2")
{
    // The header goes in as given, so cases can try other header bytes; object 1 holds the FDF
    // dictionary and the trailer's Root points at it.
    return header + "\n1 0 obj<</FDF<<" + annots + ">>>>\nendobj\ntrailer\n<</Root 1 0 R>>\n%%EOF\n";
}

QByteArray annots(const QList<QByteArray> &dictionaries)
{
    // Each dictionary body is wrapped in << >>, in order, inside one Annots array.
    QByteArray s = "/Annots[";
    for (const QByteArray &d : dictionaries)
        s += "<<" + d + ">>";
    return s + "]";
}

// A square on page 0 with the entries given after the ones every note needs.
QByteArray square(const QByteArray &more = {})
{
    // Rect [10 20 110 70] gives bounds at (10, 20), 100 wide and 50 high, the origin that the
    // expected points are measured from.
    return "/Type/Annot/Subtype/Square/Rect[10 20 110 70]/Page 0" + more;
}

QVariant rect(double x, double y, double w, double h)
{
    return NoteValue::fromRect(QRectF(x, y, w, h));
}

QVariant point(double x, double y)
{
    return NoteValue::fromPoint(QPointF(x, y));
}

QPainterPath polyline(const QList<QPointF> &points)
{
    // The path starts at the first point, so the list must not be empty; each further point adds a
    // straight segment.
    QPainterPath path(points.first());
    for (qsizetype i = 1; i < points.size(); ++i)
        path.lineTo(points[i]);
    return path;
}

class FdfReaderTest : public ::testing::Test {
protected:
    void SetUp() override { TestEnv::freshHome(); }
};

// Whole files: what is read, and when nothing is.
TEST_F(FdfReaderTest, FilesReadOrGiveNothing)
{
    struct Case {
        const char *what;
        QByteArray data;
        std::optional<int> notes; // nothing: no list at all
    } cases[] = {
        {"an FDF header", fdf(annots({square()})), 1},
        {"any header bytes", fdf(annots({square()}), "abcd-1.2"), 1},
        {"a PDF header", fdf(annots({square()}), "%PDF-1.4"), 1},
        {"four bytes", "%FDF", std::nullopt},
        {"nothing", "", std::nullopt},
        {"no Annots", fdf("/F(a.pdf)"), std::nullopt},
        {"Annots not an array", fdf("/Annots 3"), std::nullopt},
        {"no FDF dictionary", "%FDF-1.2\n1 0 obj<</Type/Catalog>>\nendobj\ntrailer\n<</Root 1 0 R>>\n%%EOF\n",
         std::nullopt},
        {"no objects", "%FDF-1.2\nthis is no FDF at all\n", std::nullopt},
        {"only refused annotations", fdf(annots({"/Type/Annot/Subtype/Link/Rect[0 0 1 1]/Page 0"})), 0},
        {"an empty list", fdf("/Annots[]"), 0},
        {"entries that are no dictionary", fdf("/Annots[1 (two) /Three [4]]"), 0},
    };
    for (const Case &c : cases) {
        // nullopt means the file gave no list; an empty list means it was read but kept no note.
        const auto read = SKFDFParser::noteDictionariesFromFDFData(c.data);
        ASSERT_EQ(read.has_value(), c.notes.has_value()) << c.what;
        if (c.notes)
            EXPECT_EQ(read->size(), *c.notes) << c.what;
    }
}

TEST_F(FdfReaderTest, WarningsAreCollected)
{
    QStringList warnings;
    const auto read = SKFDFParser::noteDictionariesFromFDFData(fdf(annots({square()})), &warnings);
    ASSERT_TRUE(read);
    // Even though the file is read, the missing cross-reference table adds at least one warning to
    // the caller's list.
    EXPECT_FALSE(warnings.isEmpty()); // no cross-reference table
}

// One annotation at a time: the edge cases of every entry.
TEST_F(FdfReaderTest, AnnotationEntries)
{
    // This stored name is the font a free text note falls back to when the DA font is not
    // installed.
    UserDefaults::standard().setObject(QStringLiteral("DejaVu Serif"), QStringLiteral("SKFreeTextNoteFontName"));
    // A worked example from the cases: QuadPoints 10 70 110 70 10 20 110 20 minus the bounds
    // origin (10, 20) give (0, 50), (100, 50), (0, 0) and (100, 0). A Text note with Rect [100 200
    // 130 240] becomes a 16 by 16 anchored note whose top stays at 240, so its origin is at y 224.
    struct Case {
        const char *what;
        QByteArray annotation;
        QVariantMap expected; // the entries checked; an empty map: refused
        QStringList absent = {};
    } cases[] = {
        {"Type not Annot", "/Type/Note/Subtype/Square/Rect[0 0 1 1]/Page 0", {}},
        {"Type a string", "/Type(Annot)/Subtype/Square/Rect[0 0 1 1]/Page 0", {}},
        {"no Subtype", "/Type/Annot/Rect[0 0 1 1]/Page 0", {}},
        {"no Rect", "/Type/Annot/Subtype/Square/Page 0", {}},
        {"Rect not an array", "/Type/Annot/Subtype/Square/Rect 4/Page 0", {}},
        {"Page not an integer", "/Type/Annot/Subtype/Square/Rect[0 0 1 1]/Page 1.5", {}},
        {"no Page", "/Type/Annot/Subtype/Square/Rect[0 0 1 1]", {}},
        {"a link", "/Type/Annot/Subtype/Link/Rect[0 0 1 1]/Page 0", {}},
        {"a widget", "/Type/Annot/Subtype/Widget/Rect[0 0 1 1]/Page 0", {}},
        {"a square",
         square("/Contents(Hello)"),
         {{NoteKey::kType, "Square"}, {NoteKey::kBounds, rect(10, 20, 100, 50)}, {NoteKey::kPageIndex, 0},
          {NoteKey::kContents, "Hello"}, {NoteKey::kLineWidth, 1.0}, {NoteKey::kBorderStyle, 0}}},
        {"a Rect of 3 numbers keeps the note, points from (0, 0)",
         "/Type/Annot/Subtype/Line/Rect[10 20 30]/Page 2/L[1 2 3 4]",
         {{NoteKey::kType, "Line"}, {NoteKey::kPageIndex, 2}, {NoteKey::kStartPoint, point(1, 2)},
          {NoteKey::kEndPoint, point(3, 4)}},
         {NoteKey::kBounds}},
        {"points relative to the bounds", square("/L[11 22 30 40]"),
         {{NoteKey::kStartPoint, point(1, 2)}, {NoteKey::kEndPoint, point(20, 20)}}},
        {"BS with W 0 sets nothing and hides Border", square("/BS<</W 0/S/D>>/Border[0 0 2]"), {},
         {NoteKey::kLineWidth, NoteKey::kBorderStyle}},
        {"BS", square("/BS<</W 1.5/S/D/D[3 (x) 2]>>"),
         {{NoteKey::kLineWidth, 1.5}, {NoteKey::kBorderStyle, 1}, {NoteKey::kDashPattern, NoteValue::fromNumbers({3, 2})}}},
        {"BS style not in the table", square("/BS<</W 2/S/Wavy>>"), {{NoteKey::kBorderStyle, 0}}},
        {"Border with a dash array", square("/Border[0 0 2[3 1]]"),
         {{NoteKey::kLineWidth, 2.0}, {NoteKey::kBorderStyle, 1}, {NoteKey::kDashPattern, NoteValue::fromNumbers({3, 1})}}},
        {"Border without one", square("/Border[0 0 2]"), {{NoteKey::kLineWidth, 2.0}, {NoteKey::kBorderStyle, 0}},
         {NoteKey::kDashPattern}},
        {"Border of width 0", square("/Border[0 0 0]"), {}, {NoteKey::kLineWidth, NoteKey::kBorderStyle}},
        {"colours", square("/C[1 0 0.5]/IC[0 1 0]"),
         {{NoteKey::kColor, NoteValue::fromColor(QColor::fromRgbF(1, 0, 0.5f))}, {NoteKey::kInteriorColor, NoteValue::fromColor(QColor::fromRgbF(0, 1, 0))}}},
        {"a colour of 4 numbers", square("/C[1 0 0 1]"), {}, {NoteKey::kColor}},
        {"date and user", square("/M(D:20240305143000+02'00')/T(Ann)"),
         {{NoteKey::kModificationDate, NoteValue::fromDate(QDateTime(QDate(2024, 3, 5), QTime(14, 30), QTimeZone(7200)))},
          {NoteKey::kUserName, "Ann"}}},
        {"a date that is none", square("/M(yesterday)"), {}, {NoteKey::kModificationDate}},
        {"Q 1 is centred", square("/Q 1"), {{NoteKey::kAlignment, 2}}},
        {"Q 2 is right", square("/Q 2"), {{NoteKey::kAlignment, 1}}},
        {"an icon name", square("/Name/Key"), {{NoteKey::kIconType, 1}}},
        {"an unknown icon name", square("/Name/Star"), {{NoteKey::kIconType, 2}}},
        {"LE", square("/LE[/Circle/OpenArrow]"), {{NoteKey::kStartLineStyle, 2}, {NoteKey::kEndLineStyle, 4}}},
        {"LE with one entry", square("/LE[/Circle]"), {{NoteKey::kStartLineStyle, 0}, {NoteKey::kEndLineStyle, 0}}},
        {"LE with a number", square("/LE[1/Square]"), {{NoteKey::kStartLineStyle, 0}, {NoteKey::kEndLineStyle, 1}}},
        {"QuadPoints of 8", square("/QuadPoints[10 70 110 70 10 20 110 20]"),
         {{NoteKey::kQuadrilateralPoints,
           QVariantList{point(0, 50), point(100, 50), point(0, 0), point(100, 0)}}}},
        {"QuadPoints of 12", square("/QuadPoints[1 2 3 4 5 6 7 8 9 10 11 12]"), {}, {NoteKey::kQuadrilateralPoints}},
        {"an ink path of 5 numbers", square("/InkList[[10 20 11 21][1 2 3 4 5] 7 [12 22]]"),
         {{NoteKey::kPaths, NoteValue::fromPaths({polyline({{0, 0}, {1, 1}}), polyline({{2, 2}})})}}},
        {"DA with an installed font", square("/DA(/DejaVu#20Sans 12 Tf 0 g)"),
         {{NoteKey::kFontName, "DejaVu Sans"}, {NoteKey::kFontSize, 12.0}}},
        {"DA with a font nobody has", square("/DA(/NoSuchFont 12 Tf 0 g)"), {{NoteKey::kFontName, "DejaVu Serif"}, {NoteKey::kFontSize, 12.0}}},
        {"DA without a name", square("/DA(12 Tf 0 g)"), {}, {NoteKey::kFontName}},
        {"DA without a size", square("/DA(/DejaVu#20Sans Tf 0 g)"), {}, {NoteKey::kFontName}},
        {"DA ending in Tf", square("/DA(/DejaVu#20Sans 12 Tf)"), {}, {NoteKey::kFontName}},
        {"DA with more before Tf", square("/DA(/DejaVu#20Sans 12 0 Tf 0 g)"), {}, {NoteKey::kFontName}},
        {"a text note becomes an anchored note",
         "/Type/Annot/Subtype/Text/Rect[100 200 130 240]/Page 1/Name/Help",
         {{NoteKey::kType, QString(NoteType::kAnchored)}, {NoteKey::kBounds, rect(100, 224, 16, 16)},
          {NoteKey::kIconType, 2}}},
    };
    for (const Case &c : cases) {
        const auto read = SKFDFParser::noteDictionariesFromFDFData(fdf(annots({c.annotation})));
        ASSERT_TRUE(read) << c.what;
        // A note counts as refused only when both maps are empty, so a case that lists only absent
        // keys still expects one note.
        if (c.expected.isEmpty() && c.absent.isEmpty()) {
            EXPECT_TRUE(read->isEmpty()) << c.what;
            continue;
        }
        ASSERT_EQ(read->size(), 1) << c.what;
        const QVariantMap &note = read->first();
        // Only the listed keys are compared; any other entries the reader writes are not checked.
        for (auto e = c.expected.cbegin(); e != c.expected.cend(); ++e) {
            EXPECT_EQ(note.value(e.key()), *e) << c.what << " " << e.key().toStdString();
        }
        for (const QString &key : c.absent)
            EXPECT_FALSE(note.contains(key)) << c.what << " " << key.toStdString();
    }
}

TEST_F(FdfReaderTest, TextNoteContentsSplitIntoTitleAndBody)
{
    // The contents split at the first newline or first double space: the part before becomes the
    // title and the rest the text, so "Body  more" keeps its own double space. When nothing
    // follows the split, the whole contents stays the title.
    struct Case {
        QByteArray contents;
        QString title;
        QString body; // empty: no text
    } cases[] = {
        {"Title  Body text", "Title", "Body text"},
        {"Title\\nBody  more", "Title", "Body  more"},
        {"Ends with two  ", "Ends with two  ", ""},
        {"Plain", "Plain", ""},
    };
    for (const Case &c : cases) {
        const auto read = SKFDFParser::noteDictionariesFromFDFData(
            fdf(annots({"/Type/Annot/Subtype/Text/Rect[0 0 20 20]/Page 0/Contents(" + c.contents + ")"})));
        ASSERT_TRUE(read && read->size() == 1) << c.contents.constData();
        EXPECT_EQ(read->first().value(NoteKey::kContents).toString(), c.title);
        const QVariant text = read->first().value(NoteKey::kText);
        // The text is stored as HTML, so it is compared as plain text; a missing text counts as
        // empty.
        EXPECT_EQ(text.isValid() ? QTextDocumentFragment::fromHtml(text.toString()).toPlainText() : QString(), c.body);
    }
}

// Hostile files end with nothing read, quickly and without a crash.
TEST_F(FdfReaderTest, HostileFilesGiveNothing)
{
    // An Annots value nested 100000 arrays deep.
    QByteArray deep = "/Annots" + QByteArray(100000, '[') + QByteArray(100000, ']');
    // Object 2 is an array of 400000 numbers, and the InkList refers to it 100 times, so reading
    // every path would mean 40 million numbers.
    QByteArray manyPaths = "%FDF-1.2\n2 0 obj[" + QByteArray("0 0 ").repeated(200000) + "]\nendobj\n"
                           "1 0 obj<</FDF<</Annots[<<" + square("/InkList[" + QByteArray("2 0 R ").repeated(100) + "]")
                           + ">>]>>>>\nendobj\ntrailer\n<</Root 1 0 R>>\n%%EOF\n";
    // Annots refers to object 2, which refers to 3, which refers back to 2, so following the
    // references never reaches an array.
    const QByteArray loop = "%FDF-1.2\n1 0 obj<</FDF<</Annots 2 0 R>>>>\nendobj\n2 0 obj 3 0 R\nendobj\n"
                            "3 0 obj 2 0 R\nendobj\ntrailer\n<</Root 1 0 R>>\n%%EOF\n";
    const QByteArray rootLoop = "%FDF-1.2\n1 0 obj 1 0 R\nendobj\ntrailer\n<</Root 1 0 R>>\n%%EOF\n";
    for (const QByteArray &data : {fdf(deep), manyPaths, loop, rootLoop}) {
        const auto read = SKFDFParser::noteDictionariesFromFDFData(data);
        // Only the first 60 bytes are printed on failure, since these inputs are large.
        EXPECT_FALSE(read) << data.left(60).constData();
    }
}

} // namespace
