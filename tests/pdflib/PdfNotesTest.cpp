/*
 * Checks how PDF annotations turn into note maps and back. pdfWithAnnots builds a two-page file
 * whose first page carries the given annotation dictionaries. readOne passes one of them through
 * PdfNotes::notesFromPDFData, optionally with the document's path, and the Link and Widget helpers
 * then interpret the resulting map. Later tests read several annotations at once, write a note
 * back with PDFDataWithNotes and writeNotesToFile, and then read and render the result. Each
 * table-driven case carries a `what` label that is streamed into its failure messages.
 */
#include "support/TestEnv.h"
#include "support/pdf/MiniPdf.h"

#include "util/NoteTypes.h"
#include "pdflib/notes/LinksWidgets.h"
#include "pdflib/notes/NoteKeys.h"
#include "pdflib/notes/NoteValues.h"
#include "pdflib/notes/PdfNotes.h"
#include "pdf/PdfDoc.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

namespace {

// Two pages, the second turned by `rotate`; page 0 holds the annotations
// (page i is object 3 + 2i).
QByteArray pdfWithAnnots(const QByteArray &annots, int rotate = 0)
{
    MiniPdf::Document doc;
    MiniPdf::Page first;
    first.entries = "/Annots [" + annots + "]";
    MiniPdf::Page second;
    second.rotate = rotate;
    // The crop box fixes the corner a fit destination lands on: upright its top left (10, 400),
    // turned 90 (10, 20), turned 180 (300, 20) and turned 270 (300, 400), as the LinkDestinations
    // cases expect.
    second.entries = "/CropBox [10 20 300 400]";
    doc.pages << first << second;
    return MiniPdf::write(doc);
}

// With an empty path, relative GoToR file names have no directory to resolve against. When the
// count is not one, the annotation text goes into the failure message; with no notes at all an
// empty map is returned instead of touching first().
QVariantMap readOne(const QByteArray &annotation, int rotate = 0, const QString &path = {})
{
    const auto notes = PdfNotes::notesFromPDFData(pdfWithAnnots("<<" + annotation + ">>", rotate), path);
    EXPECT_TRUE(notes && notes->size() == 1) << annotation.constData();
    return notes && !notes->isEmpty() ? notes->first() : QVariantMap();
}

class PdfNotesTest : public ::testing::Test {
protected:
    void SetUp() override { TestEnv::freshHome(); }
};

// Object 5 is the second page and object 3 the first, so the expected indices are 1 and 0, while
// object 7 names no page. XYZ without coordinates and every fit kind fall back to the crop-box
// corner, and the FitH argument 3 does not move the point. With an action of another kind present
// the Dest beside it gives nothing, and a name the file never defines resolves to nothing.
TEST_F(PdfNotesTest, LinkDestinations)
{
    struct Case {
        const char *what;
        QByteArray link;
        int rotate;
        std::optional<LinkDestination> expected;
    } cases[] = {
        {"XYZ", "/Dest [5 0 R /XYZ 100 700 0]", 0, LinkDestination{1, {100, 700}}},
        {"XYZ without a point", "/Dest [5 0 R /XYZ 100]", 0, LinkDestination{1, {10, 400}}},
        {"a fit, upright", "/Dest [5 0 R /Fit]", 0, LinkDestination{1, {10, 400}}},
        {"a fit, turned 90", "/Dest [5 0 R /Fit]", 90, LinkDestination{1, {10, 20}}},
        {"a fit, turned 180", "/Dest [5 0 R /FitH 3]", 180, LinkDestination{1, {300, 20}}},
        {"a fit, turned 270", "/Dest [5 0 R /Fit]", 270, LinkDestination{1, {300, 400}}},
        {"a go-to action", "/A << /S /GoTo /D [3 0 R /XYZ 5 6 1] >>", 0, LinkDestination{0, {5, 6}}},
        {"a go-to action without D", "/A << /S /GoTo >>", 0, std::nullopt},
        {"an action of another kind", "/A << /S /Launch /F (x.pdf) >> /Dest [5 0 R /Fit]", 0, std::nullopt},
        {"a page that is none", "/Dest [7 0 R /Fit]", 0, std::nullopt},
        {"a one-element array", "/Dest [5 0 R]", 0, std::nullopt},
        {"a name nobody defines", "/Dest /Chapter1", 0, std::nullopt},
    };
    for (const Case &c : cases) {
        const QVariantMap link = readOne("/Type /Annot /Subtype /Link /Rect [0 0 10 10] " + c.link, c.rotate);
        EXPECT_TRUE(Link::isLink(link)) << c.what;
        EXPECT_EQ(Link::linkDestination(link), c.expected) << c.what;
        // None of these links carries an address, so linkURL stays empty.
        EXPECT_FALSE(Link::linkURL(link)) << c.what;
        // A link that jumps inside the document has an empty tool tip; only addresses show one, as
        // the next test checks.
        if (c.expected)
            EXPECT_EQ(Link::toolTip(link), QString()) << c.what;
    }
}

// For a file dictionary, GoToR takes the Unix entry over the F entry, and ../up.pdf climbs from
// /data/F to /data. A name with a scheme stays a plain URL. Even with a /D entry, a GoToR link
// yields no in-document destination, and its tool tip is the URL's text.
TEST_F(PdfNotesTest, LinkAddressesAreReportedOnly)
{
    // Relative file names resolve against this file's directory, /data/F.
    const QString document = QStringLiteral("/data/F/doc.pdf");
    struct Case {
        const char *what;
        QByteArray action;
        std::optional<QUrl> expected;
    } cases[] = {
        {"URI", "<< /S /URI /URI (https://example.com/a?b=1) >>", QUrl("https://example.com/a?b=1")},
        {"URI not a string", "<< /S /URI /URI 4 >>", std::nullopt},
        {"relative path under Unix", "<< /S /GoToR /F << /Unix (sub/other.pdf) /F (x.pdf) >> /D [0 /Fit] >>",
         QUrl::fromLocalFile("/data/F/sub/other.pdf")},
        {"F inside a file dictionary", "<< /S /GoToR /F << /F (../up.pdf) >> >>", QUrl::fromLocalFile("/data/up.pdf")},
        {"an absolute path", "<< /S /GoToR /F (/srv/files/b.pdf) >>", QUrl::fromLocalFile("/srv/files/b.pdf")},
        {"a path with a scheme", "<< /S /GoToR /F (ftp://host/c.pdf) >>", QUrl("ftp://host/c.pdf")},
        {"a file that is no string", "<< /S /GoToR /F 12 >>", std::nullopt},
        {"another kind", "<< /S /Named /N /NextPage >>", std::nullopt},
    };
    for (const Case &c : cases) {
        const QVariantMap link = readOne("/Type /Annot /Subtype /Link /Rect [0 0 10 10] /A " + c.action, 0, document);
        EXPECT_EQ(Link::linkURL(link), c.expected) << c.what;
        EXPECT_FALSE(Link::linkDestination(link)) << c.what;
        EXPECT_EQ(Link::toolTip(link), c.expected ? c.expected->toString() : QString()) << c.what;
    }
    // Without the document's place a relative path names nothing.
    EXPECT_FALSE(Link::linkURL(readOne("/Subtype /Link /Rect [0 0 1 1] /A << /S /GoToR /F (rel.pdf) >>")));
}

// widgetType reads 0 for text, 1 for buttons, 2 for choices and -1 for anything that is no widget.
// A push button keeps type 1 but is not counted a widget and has no undo keys, while a radio
// button counts. A choice with several values shows the first, and a field type on the parent is
// inherited along with its value. Text and choice fields observe kStringValue for undo, and
// buttons observe kState.
TEST_F(PdfNotesTest, WidgetValues)
{
    struct Case {
        const char *what;
        QByteArray widget;
        int type;
        bool isWidget;
        QVariant value;
        QSet<QString> undoKeys;
    } cases[] = {
        {"text field", "/FT /Tx /V (hello)", 0, true, QString("hello"), {WidgetKey::kStringValue}},
        {"choice", "/FT /Ch /V [(b) (c)]", 2, true, QString("b"), {WidgetKey::kStringValue}},
        {"check box on", "/FT /Btn /AS /Yes", 1, true, 1, {WidgetKey::kState}},
        {"radio button off", "/FT /Btn /Ff 32768 /AS /Off", 1, true, 0, {WidgetKey::kState}},
        {"push button", "/FT /Btn /Ff 65536", 1, false, 0, {}},
        {"field type from the parent", "/Parent << /FT /Tx /V (inherited) >>", 0, true, QString("inherited"),
         {WidgetKey::kStringValue}},
    };
    for (const Case &c : cases) {
        QVariantMap widget = readOne("/Type /Annot /Subtype /Widget /Rect [0 0 10 10] " + c.widget);
        EXPECT_EQ(Widget::widgetType(widget), c.type) << c.what;
        EXPECT_EQ(Widget::isWidget(widget), c.isWidget) << c.what;
        EXPECT_EQ(Widget::objectValue(widget), c.value) << c.what;
        EXPECT_EQ(Widget::keysForValuesToObserveForUndo(widget), c.undoKeys) << c.what;
    }

    // On a text field the string is stored as given; on a button the string "1" reads back as the
    // integer state 1.
    QVariantMap text = readOne("/Subtype /Widget /Rect [0 0 10 10] /FT /Tx");
    Widget::setObjectValue(text, QStringLiteral("typed"));
    EXPECT_EQ(Widget::objectValue(text), QVariant(QStringLiteral("typed")));
    QVariantMap box = readOne("/Subtype /Widget /Rect [0 0 10 10] /FT /Btn");
    Widget::setObjectValue(box, QStringLiteral("1"));
    EXPECT_EQ(Widget::objectValue(box), QVariant(1));

    // A plain annotation takes only text.
    QVariantMap link = readOne("/Subtype /Link /Rect [0 0 10 10] /Contents (was)");
    // A non-widget reports type -1 and no undo keys. Setting a non-string such as 42 leaves its
    // contents as they were, while a string replaces them.
    EXPECT_EQ(Widget::widgetType(link), -1);
    EXPECT_FALSE(Widget::keysForValuesToObserveForUndo(link));
    Widget::setObjectValue(link, 42);
    EXPECT_EQ(Widget::objectValue(link), QVariant(QStringLiteral("was")));
    Widget::setObjectValue(link, QStringLiteral("now"));
    EXPECT_EQ(Widget::objectValue(link), QVariant(QStringLiteral("now")));
}

// Of five annotations only three come back as notes, because the Popup and the Stamp give none.
// The Text annotation becomes an anchored note whose contents keep only the first line, Title, and
// whose icon name Key reads as 1. Its 20-point rect shrinks to 16 by 16 with the top edge kept, so
// y is 720 - 16 = 704. Highlight quad points are stored relative to the rect's lower-left corner
// (50, 600), so (50, 620) becomes (0, 20).
TEST_F(PdfNotesTest, FileAnnotationsReadIntoNotes)
{
    const QByteArray pdf = pdfWithAnnots(
        "<< /Type /Annot /Subtype /Link /Rect [10 10 60 30] /Dest [5 0 R /XYZ 1 2 0] >>"
        "<< /Type /Annot /Subtype /Text /Rect [100 700 120 720] /Name /Key /Contents (Title\\nBody) /C [1 1 0] >>"
        "<< /Type /Annot /Subtype /Highlight /Rect [50 600 150 620] /QuadPoints [50 620 150 620 50 600 150 600] >>"
        "<< /Type /Annot /Subtype /Popup /Rect [0 0 1 1] >>"
        "<< /Type /Annot /Subtype /Stamp /Rect [0 0 1 1] >>");
    QStringList warnings;
    const auto notes = PdfNotes::notesFromPDFData(pdf, {}, {}, &warnings);
    ASSERT_TRUE(notes);
    ASSERT_EQ(notes->size(), 3);
    EXPECT_EQ((*notes)[0].value(NoteKey::kType), "Link");
    EXPECT_EQ((*notes)[1].value(NoteKey::kType), QString(NoteType::kAnchored));
    EXPECT_EQ((*notes)[1].value(NoteKey::kContents), "Title");
    EXPECT_EQ((*notes)[1].value(NoteKey::kIconType), 1);
    EXPECT_EQ((*notes)[1].value(NoteKey::kBounds), NoteValue::fromRect(QRectF(100, 704, 16, 16)));
    EXPECT_EQ((*notes)[2].value(NoteKey::kType), QString(NoteType::kHighlight));
    EXPECT_EQ((*notes)[2].value(NoteKey::kQuadrilateralPoints),
              QVariant(QVariantList{NoteValue::fromPoint({0, 20}), NoteValue::fromPoint({100, 20}),
                                    NoteValue::fromPoint({0, 0}), NoteValue::fromPoint({100, 0})}));
    for (const QVariantMap &note : *notes)
        EXPECT_EQ(note.value(NoteKey::kPageIndex), 0);

    // Bytes that are no PDF give no list at all, whereas a PDF with an empty Annots array gives an
    // empty list.
    EXPECT_FALSE(PdfNotes::notesFromPDFData("not a PDF at all"));
    const auto none = PdfNotes::notesFromPDFData(pdfWithAnnots(""));
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->isEmpty());
}

// A square written into a file is drawn with the page, and replaces the
// file's own notes while its link stays.
TEST_F(PdfNotesTest, WrittenNotesAreDrawnAndReadBack)
{
    // The file's own Circle is replaced by the written Square, while the Link stays first. The
    // square is a raw annotation dictionary whose /Page 0 picks the page. Its Rect gives bounds
    // 100, 500, 200, 200, BS /W gives the line width 8 and C [1 0 0] gives red.
    const QByteArray pdf = pdfWithAnnots(
        "<< /Type /Annot /Subtype /Link /Rect [10 10 60 30] /Dest [5 0 R /Fit] >>"
        "<< /Type /Annot /Subtype /Circle /Rect [300 300 320 320] /Popup 8 0 R >>");
    const QString square = "/Type/Annot/Subtype/Square/Rect[100.000000 500.000000 300.000000 700.000000]/Page 0/F 4"
                           "/C[1.000000 0.000000 0.000000]/BS<</W 8.000000/S/S/D[]>>/Contents(Boxed)";
    QString error;
    const auto written = PdfNotes::PDFDataWithNotes(pdf, {square}, {}, &error);
    ASSERT_TRUE(written) << error.toStdString();

    const auto notes = PdfNotes::notesFromPDFData(*written);
    ASSERT_TRUE(notes);
    ASSERT_EQ(notes->size(), 2);
    EXPECT_EQ((*notes)[0].value(NoteKey::kType), "Link");
    const QVariantMap &read = (*notes)[1];
    EXPECT_EQ(read.value(NoteKey::kType), "Square");
    EXPECT_EQ(read.value(NoteKey::kBounds), NoteValue::fromRect(QRectF(100, 500, 200, 200)));
    EXPECT_EQ(read.value(NoteKey::kContents), "Boxed");
    EXPECT_EQ(read.value(NoteKey::kLineWidth), 8.0);
    EXPECT_EQ(read.value(NoteKey::kColor), NoteValue::fromColor(QColor(255, 0, 0)));

    // The page drawn with annotations shows the square's red outline.
    const auto opened = PdfDoc::openData(*written);
    ASSERT_TRUE(opened.document);
    const QImage page = opened.document->page(0).render(QSize(612, 792));
    ASSERT_FALSE(page.isNull());
    // Image rows count down from the top, so with the 792-pixel picture spanning the page, page
    // height 600 is row 792 - 600 = 192. x 102 falls inside the 8-wide outline at the rect's left
    // side, x = 100.
    const QColor edge = page.pixelColor(102, 792 - 600); // on the left edge
    EXPECT_GT(edge.red(), 200);
    EXPECT_LT(edge.green(), 80);
    EXPECT_EQ(page.pixelColor(200, 792 - 600), QColor(Qt::white)); // inside, unfilled

    // Through a file: a page the file lacks leaves the file as it was.
    QTemporaryDir dir;
    const QString path = dir.filePath("notes.pdf");
    ASSERT_TRUE(PdfNotes::writeNotesToFile(path, pdf, {square}));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // These bytes are compared with the file after the failing write below.
    const QByteArray saved = file.readAll();
    file.close();
    QString bad;
    // QString(square) copies before replace, so square itself keeps /Page 0, and the error string
    // must come back non-empty.
    EXPECT_FALSE(PdfNotes::writeNotesToFile(path, pdf, {QString(square).replace("/Page 0", "/Page 9")}, {}, &bad));
    EXPECT_FALSE(bad.isEmpty());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), saved);
}

} // namespace
