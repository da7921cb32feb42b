/*
 * Covers notes that depend on page text or file formats: markup notes built from selections (line
 * rectangles, quadrilateral points, per-line hit tests and covered text), the highlight display
 * rectangle on rotated pages, anchored text notes with rich text, and the conversion of text-note
 * properties. It also checks the exact FDF export bytes and round trips through FDF and through a
 * written PDF. Pages come from MiniPdf documents opened with PdfDoc. The fixture keeps the last
 * opened document in m_doc, and every textPage call replaces it. Notes are compared through their
 * property maps rendered as compact JSON.
 */
#include "support/TestEnv.h"
#include "support/pdf/MiniPdf.h"

#include "util/NoteTypes.h"
#include "pdflib/notes/FdfReader.h"
#include "pdflib/notes/LineNote.h"
#include "pdflib/notes/MarkupNote.h"
#include "pdflib/notes/NoteKeys.h"
#include "pdflib/notes/NoteValues.h"
#include "pdflib/notes/NotesExport.h"
#include "pdflib/notes/PdfNotes.h"
#include "pdflib/notes/ShapeNotes.h"
#include "pdflib/notes/TextNotes.h"
#include "pdf/PageText.h"
#include "pdf/PdfDoc.h"
#include "platform/UserDefaults.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimeZone>

namespace {

// The map as JSON text, so that a difference reads.
std::string json(const QVariantMap &map)
{
    return QJsonDocument(QJsonObject::fromVariantMap(map)).toJson(QJsonDocument::Compact).toStdString();
}

class NotesTest : public ::testing::Test {
protected:
    void SetUp() override { TestEnv::freshHome(); }

    // A page with two lines of text, the second far below the first, or
    // one line of spaces; turned by `rotate`.
    PdfPage textPage(const QList<std::pair<double, QByteArray>> &lines, int rotate = 0)
    {
        MiniPdf::Document doc;
        MiniPdf::Page page;
        page.text = true;
        page.rotate = rotate;
        for (const auto &[y, text] : lines)
            page.content += MiniPdf::textLine(72, y, 20, text);
        doc.pages << page;
        auto opened = PdfDoc::openData(MiniPdf::write(doc));
        // EXPECT is used rather than ASSERT because gtest's fatal assertions cannot be used in a
        // function that returns a value.
        EXPECT_TRUE(opened.document);
        // m_doc holds only the latest document, so a page from an earlier call should not be used
        // after a new call.
        m_doc = opened.document;
        return m_doc->page(0);
    }

    std::shared_ptr<PdfDoc> m_doc;
};

TEST_F(NotesTest, MarkupFromASelectionOfTwoLines)
{
    const PdfPage page = textPage({{700, "Hello world"}, {640, "Second line"}});
    // The range from 0 to the page's text length selects all the text on the page.
    const PdfSelection selection = PdfSelection::forRange(page, 0, int(PDFPage::text(page).size()));
    const auto note = MarkupNote::initVareNoteWithSelection(selection, std::nullopt, MarkupNote::Highlight);
    ASSERT_TRUE(note);
    EXPECT_EQ(note->type(), QString(NoteType::kHighlight));

    // Each line of selected text gives one rectangle, top line first.
    const QList<QRectF> lines = note->lineRects();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_GT(lines[0].top(), lines[1].bottom()); // first line above the second
    const QRectF united = lines[0].united(lines[1]);
    EXPECT_EQ(note->bounds(), united);
    // Per line: top-left, top-right, bottom-left, bottom-right, relative to
    // the bounds (page space runs up: the top is the larger y).
    const QList<QPointF> &q = note->quadrilateralPoints();
    ASSERT_EQ(q.size(), 8);
    for (int i = 0; i < 2; ++i) {
        // Quadrilateral points are stored relative to the bounds origin, so each line rectangle is
        // shifted by the bounds' top-left corner before comparing.
        const QRectF r = lines[i].translated(-united.topLeft());
        // QRectF's bottom() is the larger y, which is the top on the page, so the first two points
        // of each line pair left and right with bottom().
        EXPECT_EQ(q[4 * i + 0], QPointF(r.left(), r.bottom()));
        EXPECT_EQ(q[4 * i + 1], QPointF(r.right(), r.bottom()));
        EXPECT_EQ(q[4 * i + 2], QPointF(r.left(), r.top()));
        EXPECT_EQ(q[4 * i + 3], QPointF(r.right(), r.top()));
    }

    // Hit per line: on each line yes, between them no though in the bounds.
    EXPECT_TRUE(note->hitTest(lines[0].center()));
    EXPECT_TRUE(note->hitTest(lines[1].center()));
    // This point lies 2 units in from the left, halfway in y between the two lines: inside the
    // bounds but on neither line.
    const QPointF between(lines[0].left() + 2, (lines[0].top() + lines[1].bottom()) / 2);
    ASSERT_TRUE(united.contains(between));
    EXPECT_FALSE(note->hitTest(between));

    // The covered text is the selection's cleaned text.
    EXPECT_EQ(note->textString(), PDFSelection::cleanedString(selection));
    // The two lines are joined by a single space.
    EXPECT_EQ(note->textString(), QStringLiteral("Hello world Second line"));
    // autoUpdateString copies the covered text into the contents and into the note text.
    note->autoUpdateString();
    EXPECT_EQ(note->contents(), QStringLiteral("Hello world Second line"));
    ASSERT_TRUE(note->noteText());
    EXPECT_EQ(note->noteText()->string(), QStringLiteral("Hello world Second line"));

    // The FDF entry holds the points in page space.
    const QString fdf = note->fdfString();
    // The first point is turned back into page space by adding the bounds origin, and is printed
    // with %f as the writer does.
    EXPECT_TRUE(fdf.contains(QString::asprintf("/QuadPoints[%f %f ", united.left() + q[0].x(), united.top() + q[0].y())));
    // Every number in the list is followed by a space, so the list ends with " ]".
    EXPECT_TRUE(fdf.endsWith(QLatin1String(" ]")));

    // One note per page of the selection.
    const auto pairs = MarkupNote::notesAndPagesWithSelection(selection, MarkupNote::Underline);
    ASSERT_TRUE(pairs);
    ASSERT_EQ(pairs->size(), 1u);
    EXPECT_TRUE(pairs->front().second == page);
    EXPECT_EQ(pairs->front().first->type(), QString(NoteType::kUnderline));
}

TEST_F(NotesTest, MarkupEdgeCases)
{
    const PdfPage blank = textPage({{700, "     "}});
    const int n = int(PDFPage::text(blank).size());
    // A line of spaces covers no text, so neither it nor an empty selection yields a note.
    EXPECT_FALSE(MarkupNote::initVareNoteWithSelection(PdfSelection::forRange(blank, 0, n), blank, 0));
    EXPECT_FALSE(MarkupNote::initVareNoteWithSelection(PdfSelection(), std::nullopt, 0));
    EXPECT_FALSE(MarkupNote::notesAndPagesWithSelection(PdfSelection(), 0));

    // Markup type 2 reads its default colour from SKUnderlineNoteColor. Type 3 has no default
    // colour.
    UserDefaults::standard().setColor(QColor(Qt::green), QStringLiteral("SKUnderlineNoteColor"));
    EXPECT_EQ(MarkupNote::defaultColorForMarkupType(2), QColor(Qt::green));
    EXPECT_FALSE(MarkupNote::defaultColorForMarkupType(3));
    // With no type given, the note is a highlight.
    const auto highlight = MarkupNote::initVareNoteWithBounds(QRectF(0, 0, 40, 10));
    EXPECT_EQ(highlight->markupType(), MarkupNote::Highlight);
    EXPECT_EQ(highlight->colorDefaultKey(), QStringLiteral("SKHighlightNoteColor"));
    EXPECT_FALSE(highlight->hasBorder());
    // Type 3 falls back to the highlight key.
    EXPECT_EQ(MarkupNote::initVareNoteWithBounds(QRectF(0, 0, 4, 4), 3)->colorDefaultKey(),
              QStringLiteral("SKHighlightNoteColor"));
    EXPECT_EQ(MarkupNote::initVareNoteWithBounds(QRectF(0, 0, 4, 4), 2)->color(), QColor(Qt::green));

    // Six points: one line from the first four.
    auto note = MarkupNote::initVareNoteWithBounds(QRectF(100, 200, 50, 30));
    // Only complete groups of four points form a line. The first four span y 20..30 at width 50,
    // which shifted by the origin (100, 200) gives (100, 220, 50, 10).
    note->setQuadrilateralPoints({{0, 30}, {50, 30}, {0, 20}, {50, 20}, {0, 10}, {50, 10}});
    ASSERT_EQ(note->lineRects().size(), 1);
    EXPECT_EQ(note->lineRects().first(), QRectF(100, 220, 50, 10));

    // Without a page: no covered text, and hit tests answer no.
    EXPECT_FALSE(note->textString());
    EXPECT_FALSE(note->hitTest({120, 225}));
    // With SKDisableUpdateContentsFromEnclosedText on, autoUpdateString leaves the contents as
    // they are.
    UserDefaults::standard().setObject(true, QStringLiteral("SKDisableUpdateContentsFromEnclosedText"));
    note->setContents(QStringLiteral("kept"));
    note->autoUpdateString();
    EXPECT_EQ(note->contents(), QStringLiteral("kept"));
}

TEST_F(NotesTest, HighlightDisplayRectFollowsTheLineDirection)
{
    const QRectF b(100, 200, 40, 10);
    struct Case {
        int rotate;
        int type;
        QRectF expected;
    } cases[] = {
        {0, MarkupNote::Highlight, b.adjusted(0, -0.3, 0, 0.3)},   // lines run down: 270
        {90, MarkupNote::Highlight, b.adjusted(-0.3, 0, 0.3, 0)},  // turned: 0
        {270, MarkupNote::Highlight, b.adjusted(-0.3, 0, 0.3, 0)}, // 180
        {0, MarkupNote::Underline, b},
    };
    // Each case grows b by 0.3 only across the line direction; an underline is left as it is.
    // Edges are compared with a tolerance because the results are floating point.
    for (const Case &c : cases) {
        const PdfPage page = textPage({{700, "Text"}}, c.rotate);
        auto note = MarkupNote::initVareNoteWithBounds(b, c.type);
        note->setPage(page);
        const QRectF r = note->displayRectForBounds(b, 0);
        EXPECT_NEAR(r.left(), c.expected.left(), 1e-9) << c.rotate;
        EXPECT_NEAR(r.right(), c.expected.right(), 1e-9) << c.rotate;
        EXPECT_NEAR(r.top(), c.expected.top(), 1e-9) << c.rotate;
        EXPECT_NEAR(r.bottom(), c.expected.bottom(), 1e-9) << c.rotate;
    }
}

TEST_F(NotesTest, TextAndAnchoredNotes)
{
    // The anchored note's colour and icon type come from these defaults.
    UserDefaults::standard().setColor(QColor(Qt::yellow), QStringLiteral("SKAnchoredNoteColor"));
    UserDefaults::standard().setObject(4, QStringLiteral("SKAnchoredNoteIconType"));
    const auto made = TextNote::initVareNoteWithBounds(QRectF(10, 10, 16, 16));
    ASSERT_TRUE(made);
    EXPECT_TRUE(made->isNote());
    // The text-note factory yields an AnchoredNote, whose note text points back at it.
    auto *anchored = dynamic_cast<AnchoredNote *>(made.get());
    ASSERT_TRUE(anchored);
    EXPECT_EQ(anchored->color(), QColor(Qt::yellow));
    EXPECT_EQ(anchored->iconType(), 4);
    EXPECT_FALSE(anchored->hasBorder());
    ASSERT_TRUE(anchored->noteText());
    EXPECT_EQ(anchored->noteText()->note(), anchored);

    // Rich text: a fragment keeps its formats, text loses them.
    QTextDocument doc;
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    QTextCursor(&doc).insertText(QStringLiteral("Bold body"), bold);
    // A fragment keeps the bold format, so its HTML names a font weight. A plain string then
    // replaces it with unformatted text.
    anchored->setRichText(QVariant::fromValue(QTextDocumentFragment(&doc)));
    EXPECT_TRUE(anchored->richText().toHtml().contains(QLatin1String("font-weight")));
    anchored->setRichText(QStringLiteral("Plain body"));
    EXPECT_EQ(anchored->textString(), QStringLiteral("Plain body"));
    EXPECT_FALSE(anchored->richText().toHtml().contains(QLatin1String("font-weight")));
    // The note text's value is the rich text as HTML.
    EXPECT_EQ(anchored->noteText()->objectValue(), QVariant(anchored->richText().toHtml()));

    // Written as a text note; the help icon is named "Note".
    anchored->setIconType(TextNote::Help);
    const QString fdf = anchored->fdfString();
    EXPECT_TRUE(fdf.contains(QLatin1String("/Subtype/Text")));
    EXPECT_TRUE(fdf.endsWith(QLatin1String("/Name/Note")));

    // A note on a notes page is not editable.
    const PdfPage page = textPage({{700, "x"}});
    // A notes page passes its own editability to setPage; here that makes the note read-only, so
    // the next rich-text change is refused. The label of the first page is "1".
    const SKNotesPage notesPage{page};
    anchored->setPage(notesPage.page, notesPage.isEditable());
    EXPECT_FALSE(anchored->isEditable());
    anchored->setRichText(QStringLiteral("refused"));
    EXPECT_EQ(anchored->textString(), QStringLiteral("Plain body"));
    EXPECT_EQ(notesPage.label(), QStringLiteral("1"));
}

TEST_F(NotesTest, TextPropertiesConvertToAnchoredNotes)
{
    const QVariantMap text{{NoteKey::kType, QString(NoteType::kText)},
                           {NoteKey::kBounds, NoteValue::fromRect(QRectF(100, 200, 30, 40))},
                           {NoteKey::kContents, QStringLiteral("Title  Body")}};
    // A Text note becomes an Anchored note with a 16 by 16 box at the top of the old rectangle:
    // 200 + 40 - 16 = 224. Its contents are split at the double space: "Title" stays as the
    // contents and "Body" becomes the note's text.
    const QVariantMap converted = AnchoredNote::textToNoteProperties(text);
    EXPECT_EQ(converted.value(NoteKey::kType), QString(NoteType::kAnchored));
    EXPECT_EQ(converted.value(NoteKey::kBounds), NoteValue::fromRect(QRectF(100, 224, 16, 16)));
    EXPECT_EQ(converted.value(NoteKey::kContents), QStringLiteral("Title"));
    const auto note = Note::withProperties(converted);
    ASSERT_TRUE(note);
    ASSERT_TRUE(dynamic_cast<AnchoredNote *>(note.get()));
    EXPECT_EQ(static_cast<AnchoredNote *>(note.get())->textString(), QStringLiteral("Body"));

    const QVariantMap square{{NoteKey::kType, QString(NoteType::kSquare)}, {NoteKey::kContents, "a  b"}};
    // A map of any other type is returned unchanged, double space and all.
    EXPECT_EQ(AnchoredNote::textToNoteProperties(square), square);
}

TEST_F(NotesTest, ExportBytes)
{
    const QByteArray header = "%FDF-1.2\n%\xE2\xE3\xCF\xD3\n";
    // With no notes, no file name and no IDs, a single object holds an empty /Annots and an empty
    // /F().
    EXPECT_EQ(NotesExport::notesFDFDataForFile({}, std::nullopt, {}),
              header + "1 0 obj<</FDF<</Annots[]/F()>>>>\nendobj\ntrailer\n<</Root 1 0 R>>\n%%EOF\n");

    const auto square = SquareNote::initVareNoteWithBounds(QRectF(10, 20, 30, 40));
    square->setPage(textPage({{700, "x"}}));
    // The file name's parentheses and backslash are escaped with backslashes. Each note becomes
    // object n, the FDF dictionary is the next object, and the trailer's Root points at it.
    const auto result = NotesExport::notesFDFDataForFile({square.get()}, QStringLiteral("a(b)\\c.pdf"),
                                                         {QStringLiteral("00ff"), QStringLiteral("ff00")});
    ASSERT_TRUE(result);
    EXPECT_EQ(*result, header + "1 0 obj<<" + square->fdfString().toLatin1() + ">>\nendobj\n"
                           + "2 0 obj<</FDF<</Annots[1 0 R ]/F(a\\(b\\)\\\\c.pdf)/ID[<00ff><ff00>]>>>>\nendobj\n"
                           + "trailer\n<</Root 2 0 R>>\n%%EOF\n");

    // Three notes become objects 1 to 3 and the dictionary object 4. With three ID strings rather
    // than two, no /ID is written.
    const auto three = NotesExport::notesFDFDataForFile({square.get(), square.get(), square.get()}, std::nullopt,
                                                        {"a", "b", "c"});
    ASSERT_TRUE(three);
    EXPECT_TRUE(three->contains("/Annots[1 0 R 2 0 R 3 0 R ]/F()>>"));
    EXPECT_TRUE(three->contains("<</Root 4 0 R>>"));
    EXPECT_FALSE(three->contains("/ID"));
}

// Every kind written to FDF reads back into an equal note.
TEST_F(NotesTest, ExportReadsBackIntoEqualNotes)
{
    std::vector<std::unique_ptr<Note>> notes;
    auto highlight = MarkupNote::initVareNoteWithBounds(QRectF(50, 600, 100, 40), MarkupNote::StrikeOut);
    // Eight points make two lines, for a strike-out.
    highlight->setQuadrilateralPoints({{0, 40}, {100, 40}, {0, 20}, {100, 20}, {0, 20}, {60, 20}, {0, 0}, {60, 0}});
    highlight->setColor(QColor(Qt::red));
    notes.push_back(std::move(highlight));
    auto anchored = AnchoredNote::initVareNoteWithBounds(QRectF(300, 500, 16, 16));
    anchored->setContents(QStringLiteral("A (note)"));
    anchored->setIconType(TextNote::Key);
    notes.push_back(std::move(anchored));
    auto square = SquareNote::initVareNoteWithBounds(QRectF(10, 20, 30, 40));
    square->setUserName(QStringLiteral("Ann"));
    square->setBorder(NoteBorder{2, NoteBorder::Dashed, {3, 1}});
    square->setInteriorColor(QColor(Qt::blue));
    square->setModificationDate(QDateTime(QDate(2024, 3, 5), QTime(14, 30), QTimeZone(3600)));
    notes.push_back(std::move(square));
    auto line = LineNote::initVareNoteWithBounds(QRectF(100, 100, 50, 40));
    line->setStartLineStyle(LineNote::Circle);
    line->setEndLineStyle(LineNote::ClosedArrow);
    line->setBorder(NoteBorder{3, NoteBorder::Solid, {}});
    notes.push_back(std::move(line));

    // FDF notes name their page.
    const PdfPage page = textPage({{700, "x"}});
    QList<const Note *> list;
    for (const auto &n : notes) {
        n->setPage(page);
        list << n.get();
    }
    const auto bytes = NotesExport::notesFDFDataForFile(list, QStringLiteral("doc.pdf"), {});
    ASSERT_TRUE(bytes);
    // The FDF reader yields one property map per note, in the order they were written.
    const auto read = SKFDFParser::noteDictionariesFromFDFData(*bytes);
    ASSERT_TRUE(read);
    ASSERT_EQ(size_t(read->size()), notes.size());
    for (qsizetype i = 0; i < read->size(); ++i) {
        const auto back = Note::withProperties((*read)[i]);
        ASSERT_TRUE(back) << i;
        EXPECT_EQ(json(back->properties()), json(notes[size_t(i)]->properties())) << i;
    }
}

// A file's link, text note and highlight read into notes; with a new
// square they are written back, read again into equal notes, and the
// square is drawn with the page.
TEST_F(NotesTest, PdfFileRoundTrip)
{
    MiniPdf::Document doc;
    MiniPdf::Page first;
    // The first page holds a link, a text note with the Comment icon and a highlight with one line
    // of quadrilateral points.
    first.entries = "/Annots ["
                    "<< /Type /Annot /Subtype /Link /Rect [10 10 60 30] /Dest [3 0 R /XYZ 0 792 0] >>"
                    "<< /Type /Annot /Subtype /Text /Rect [400 700 420 720] /Name /Comment /Contents (Hi) >>"
                    "<< /Type /Annot /Subtype /Highlight /Rect [50 600 150 620] /C [1 1 0]"
                    " /QuadPoints [50 620 150 620 50 600 150 600] >>]";
    doc.pages << first << MiniPdf::Page();
    const QByteArray pdf = MiniPdf::write(doc);
    const auto opened = PdfDoc::openData(pdf);
    ASSERT_TRUE(opened.document);

    // Reading the file yields a map for the link as well; the link is skipped below and not turned
    // into a note.
    const auto read = PdfNotes::notesFromPDFData(pdf);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->size(), 3);
    std::vector<std::unique_ptr<Note>> notes;
    for (const QVariantMap &map : *read) {
        if (map.value(NoteKey::kType) == QLatin1String("Link"))
            continue;
        auto note = Note::withProperties(map);
        ASSERT_TRUE(note) << map.value(NoteKey::kType).toString().toStdString();
        // Each map names its page index, which picks the page the note is attached to.
        note->setPage(opened.document->page(map.value(NoteKey::kPageIndex).toInt()));
        notes.push_back(std::move(note));
    }
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_TRUE(dynamic_cast<AnchoredNote *>(notes[0].get()));
    EXPECT_TRUE(dynamic_cast<MarkupNote *>(notes[1].get()));
    auto square = SquareNote::initVareNoteWithBounds(QRectF(100, 200, 200, 150));
    square->setColor(QColor(0, 0, 255));
    square->setBorder(NoteBorder{6, NoteBorder::Solid, {}});
    square->setPage(opened.document->page(1));
    notes.push_back(std::move(square));

    QStringList bodies;
    for (const auto &note : notes)
        bodies << note->fdfString();
    // Writing appends the notes after the file's existing link, so the notes start at index 1 of
    // the maps read back.
    const auto written = PdfNotes::PDFDataWithNotes(pdf, bodies);
    ASSERT_TRUE(written);
    const auto again = PdfNotes::notesFromPDFData(*written);
    ASSERT_TRUE(again);
    ASSERT_EQ(again->size(), 4);
    EXPECT_EQ(again->first().value(NoteKey::kType), "Link");
    for (size_t i = 0; i < notes.size(); ++i) {
        const auto back = Note::withProperties((*again)[qsizetype(i) + 1]);
        ASSERT_TRUE(back) << i;
        EXPECT_EQ(json(back->properties()), json(notes[i]->properties())) << i;
    }

    const auto reopened = PdfDoc::openData(*written);
    ASSERT_TRUE(reopened.document);
    // A letter page rendered at 612 by 792 gives one pixel per point. Image rows run down, so page
    // y 275 (inside the square's 200..350) is row 792 - 275.
    const QImage page = reopened.document->page(1).render(QSize(612, 792));
    const QColor edge = page.pixelColor(102, 792 - 275); // the left side, page space x 100..106
    EXPECT_LT(edge.red(), 60);
    EXPECT_GT(edge.blue(), 200);
    // x 200 is inside the square, which has no interior colour, so it stays white.
    EXPECT_EQ(page.pixelColor(200, 792 - 275), QColor(Qt::white));
}

} // namespace
