/*
 * Tests the line, ink, circle, square and free-text note kinds. The tests cover defaults read from
 * user settings, hit testing, resize handles, display rectangles, and bounds remade when ends move
 * on the page. They also cover text taken from the page under a shape, and FDF output. set()
 * stores a setting that notes created afterwards read as defaults; onPage attaches a note to an
 * empty Letter page made once.
 */
#include "support/TestEnv.h"
#include "support/pdf/MiniPdf.h"
#include "support/pdf/PaintedPdf.h"

#include "pdflib/notes/InkNote.h"
#include "pdflib/notes/LineNote.h"
#include "pdflib/notes/ShapeNotes.h"
#include "pdflib/display/NoteGeometry.h"
#include "platform/UserDefaults.h"

#include <QFontDatabase>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

class NoteKindsTest : public ::testing::Test {
protected:
    void SetUp() override { TestEnv::freshHome(); }

    static PdfPage letterPage()
    {
        // The page stays empty; it only gives notes a page to belong to.
        static const auto pdf = paintedpdf::document(QPageSize(QPageSize::Letter), 1, [](QPainter &, int) {});
        return pdf->page(0);
    }

    // Sets the page and returns the same note, so a note can be created and placed in one
    // expression.
    template<class Kind>
    static std::unique_ptr<Kind> onPage(std::unique_ptr<Kind> note)
    {
        note->setPage(letterPage());
        return note;
    }

    // setObject takes the value first and the key second.
    static void set(const QString &key, const QVariant &value) { UserDefaults::standard().setObject(value, key); }
};

// ---- lines ----

TEST_F(NoteKindsTest, NewLineTakesItsDefaults)
{
    set("SKLineNoteColor", "#ff0000");
    set("SKLineNoteInteriorColor", "#00ff0000"); // transparent: no interior
    set("SKLineNoteStartLineStyle", 4);
    set("SKLineNoteEndLineStyle", 5);
    set("SKLineNoteLineWidth", 0);
    // With bounds (10, 20, 100, 50), the ends sit at the bounds' corners relative to the note: (0,
    // 0) and (100, 50). The stored styles 4 and 5 give OpenArrow and ClosedArrow, and a width of 0
    // gives no border.
    auto line = LineNote::initVareNoteWithBounds(QRectF(10, 20, 100, 50));
    EXPECT_EQ(line->startPoint(), QPointF(0, 0));
    EXPECT_EQ(line->endPoint(), QPointF(100, 50));
    EXPECT_EQ(line->color(), QColor(Qt::red));
    EXPECT_FALSE(line->interiorColor());
    EXPECT_EQ(line->startLineStyle(), LineNote::OpenArrow);
    EXPECT_EQ(line->endLineStyle(), LineNote::ClosedArrow);
    EXPECT_FALSE(line->border());

    set("SKLineNoteLineWidth", 2.5);
    set("SKLineNoteLineStyle", 1.9);
    set("SKLineNoteDashPattern", QVariantList{4, 2});
    // A line style of 1.9 still yields Dashed, and the stored list becomes the border's dash
    // pattern.
    line = LineNote::initVareNoteWithBounds(QRectF(10, 20, 100, 50));
    EXPECT_EQ(line->border(), (NoteBorder{2.5, NoteBorder::Dashed, {4, 2}}));
}

TEST_F(NoteKindsTest, LineHitsHandlesAndDisplayRect)
{
    // After setEndPoint this is a horizontal line on the page from (100, 100) to (200, 100).
    auto line = onPage(LineNote::initVareNoteWithBounds(QRectF(100, 100, 100, 0)));
    line->setBorder(NoteBorder{1});
    line->setEndPoint({100, 0});
    struct Hit {
        double width;
        QPointF p;
        bool expected;
    } hits[] = {
        {1, {150, 103.9}, true}, {1, {150, 104.1}, false}, // tolerance 4 up to width 8
        {8, {150, 103.9}, true}, {8, {150, 104.1}, false},
        {12, {150, 105.9}, true}, {12, {150, 106.1}, false}, // half the width above
        {1, {97, 100}, true},    {1, {95, 100}, false},
    };
    // Beyond the start at x 100, (97, 100) lies within the tolerance of 4 and hits, while (95,
    // 100) misses. The tolerance therefore reaches past the ends as well.
    for (const Hit &h : hits) {
        line->setBorder(NoteBorder{h.width});
        EXPECT_EQ(line->hitTest(h.p), h.expected) << h.width << " " << h.p.y();
    }

    line->setBorder(NoteBorder{1});
    // The display rectangle of a horizontal line of width 1 and height 0.
    EXPECT_EQ(line->displayRect(), QRectF(97, 94, 106, 12));
    // 2d above the width too: grown twice on all sides.
    EXPECT_EQ(line->displayRectForBounds(QRectF(0, 0, 5, 5), 1), QRectF(-6, -6, 17, 17));

    // Handles at scale 2: squares of side 4 on the ends; the end point wins.
    EXPECT_EQ(line->resizeHandleForPoint({198.5, 101}, 2), ResizeHandleRight);
    // (101.9, 98.1) lies within 2 of the start at (100, 100) on both axes.
    EXPECT_EQ(line->resizeHandleForPoint({101.9, 98.1}, 2), ResizeHandleLeft);
    EXPECT_EQ(line->resizeHandleForPoint({150, 100}, 2), ResizeHandleNone);
    auto overlapping = onPage(LineNote::initVareNoteWithBounds(QRectF(0, 0, 2, 2)));
    EXPECT_EQ(overlapping->resizeHandleForPoint({1, 1}, 1), ResizeHandleRight);
}

TEST_F(NoteKindsTest, LineEndsSetOnThePageRemakeTheBounds)
{
    auto line = onPage(LineNote::initVareNoteWithBounds(QRectF(100, 100, 10, 10)));
    line->setStartPoint({0, 0});
    line->setEndPoint({10.4, 10});
    // The end stays at (110.4, 110) rounded to (110, 110); a start 3 to its
    // left gives a box 8 wide centred (rounded down) on the middle.
    line->setStartPointOnPage({107, 110});
    // The middle (108.5, 110) minus half of 8 gives (104.5, 106), rounded down to (104, 106). The
    // ends then sit at (3, 4) and (6, 4) inside the new box.
    EXPECT_EQ(line->bounds(), QRectF(104, 106, 8, 8));
    EXPECT_EQ(line->startPoint(), QPointF(3, 4));
    EXPECT_EQ(line->endPoint(), QPointF(6, 4));

    // With the start at (107, 110) and the end at (150.5, 60.2), the box runs from x 107 to 151
    // and y 60 to 110. The end keeps its fractions as (43.5, 0.2).
    line->setEndPointOnPage({150.5, 60.2});
    EXPECT_EQ(line->bounds(), QRectF(107, 60, 44, 50));
    EXPECT_EQ(line->startPoint(), QPointF(0, 50));
    EXPECT_EQ(line->endPoint(), QPointF(43.5, 0.2));

    // Moving the bounds keeps the ends where they are on the note.
    line->setBounds(QRectF(0, 0, 44, 50));
    EXPECT_EQ(line->endPoint(), QPointF(43.5, 0.2));

    // With the note flag off, setting an end on the page leaves the bounds as they were.
    line->setNoteFlag(false);
    line->setEndPointOnPage({0, 0});
    EXPECT_EQ(line->bounds(), QRectF(0, 0, 44, 50));
}

TEST_F(NoteKindsTest, LineFdf)
{
    auto line = onPage(LineNote::initVareNoteWithBounds(QRectF(10, 20, 100, 50)));
    line->setInteriorColor(QColor::fromHsv(0, 0, 51)); // grey, written as RGB
    line->setContents(QStringLiteral("x"));
    // /Rect and /L both give (10, 20) and (110, 70) on the page. Both ends are /None, and the
    // border width is written as 0.0.
    EXPECT_EQ(line->fdfString(),
              "/Type/Annot/Subtype/Line/Rect[10.000000 20.000000 110.000000 70.000000]/Page 0/F 4/BS<</W 0.0>>"
              "/Contents(x)/LE[/None/None]/L[10.000000 20.000000 110.000000 70.000000]"
              "/IC[0.200000 0.200000 0.200000]");
    line->setStartLineStyle(LineNote::Diamond);
    // 42 is no known style and is written as /None.
    line->setEndLineStyle(42);
    EXPECT_TRUE(line->fdfString().contains("/LE[/Diamond/None]"));
}

// ---- ink ----

TEST_F(NoteKindsTest, InkFromCurves)
{
    // The path's box (10.5, 20.2)–(30.1, 40.9), grown by 8 and made whole, gives (2, 12)–(39, 49).
    // Points are kept relative to the bounds' origin, so 10.5 becomes 8.5.
    QPainterPath curve(QPointF(10.5, 20.2));
    curve.lineTo(30.1, 40.9);
    auto ink = InkNote::initVareNoteWithPaths({curve});
    EXPECT_EQ(ink->bounds(), QRectF(2, 12, 37, 37));
    EXPECT_EQ(ink->pagePaths().value(0).elementAt(1), QPointF(30.1, 40.9));
    EXPECT_EQ(ink->pointLists(), (QList<QList<QPointF>>{{QPointF(8.5, 8.2), QPointF(28.1, 28.9)}}));

    // With no paths the bounds are 16 square, centred on the origin.
    auto none = InkNote::initVareNoteWithPaths({});
    EXPECT_EQ(none->bounds(), QRectF(-8, -8, 16, 16));
    EXPECT_TRUE(none->paths().isEmpty());

    // A curve holding a number that is not finite is dropped (Qt's own
    // path calls already refuse such points, so it comes in a map).
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The map starts from an existing ink note's properties, so only "paths" differs.
    QVariantMap map = none->properties();
    map.insert("paths", QVariantList{QVariantList{0, 0, 0, 1, nan, 5}, QVariantList{0, 1, 1, 1, 2, 2},
                                     QVariantList{1, 1, 1}}); // a path must begin with a move
    auto kept = Note::withProperties(map);
    ASSERT_TRUE(kept);
    // Of the three lists exactly one is kept, and loading the map still succeeds.
    EXPECT_EQ(static_cast<InkNote &>(*kept).paths().size(), 1);
}

TEST_F(NoteKindsTest, InkHitAlongTheStroke)
{
    // A stroke of 5 points, a bend in it, and a curve after it.
    QPainterPath stroke(QPointF(100, 100));
    // With width 1 the straight parts hit within 4: (125, 103) hits and (125, 105) misses. (150,
    // 130) lies inside the bounds but off the stroke, and misses.
    stroke.lineTo(150, 100);
    stroke.lineTo(200, 100);
    stroke.lineTo(200, 150);
    stroke.lineTo(250, 150);
    stroke.cubicTo(270, 150, 290, 170, 290, 190);
    auto ink = onPage(InkNote::initVareNoteWithPaths({stroke}));
    ink->setBorder(NoteBorder{1});
    struct Hit {
        QPointF p;
        bool expected;
    } hits[] = {
        {{125, 103}, true},  {{125, 105}, false}, {{203, 125}, true}, {{195, 125}, false},
        {{250, 147}, true},  {{150, 130}, false}, // inside the bounds, far from the stroke
        {{279, 161}, true},  {{270, 180}, false}, // by the curve, inside its bend
    };
    for (const Hit &h : hits)
        EXPECT_EQ(ink->hitTest(h.p), h.expected) << h.p.x() << "," << h.p.y();
    // At width 12 the tolerance becomes half the width, 6: 105.9 hits and 106.1 misses.
    ink->setBorder(NoteBorder{12});
    EXPECT_TRUE(ink->hitTest({125, 105.9}));
    EXPECT_FALSE(ink->hitTest({125, 106.1}));
}

TEST_F(NoteKindsTest, InkFdfAndDisplayRect)
{
    auto ink = onPage(InkNote::initVareNoteWithBounds(QRectF(10, 10, 20, 20)));
    QPainterPath path(QPointF(1, 2));
    path.lineTo(3, 4);
    ink->addBezierPath(path);
    // Path points (1, 2) and (3, 4) are written on the page, offset by the bounds' origin (10,
    // 10).
    EXPECT_TRUE(ink->fdfString().endsWith("/InkList[[11.000000 12.000000 13.000000 14.000000 ]]"));
    ink->setBorder(NoteBorder{3});
    // The curve's box grown by the width, moved to the bounds, made whole,
    // united with the bounds.
    EXPECT_EQ(ink->displayRect(), QRectF(8, 9, 22, 21));
}

// ---- circles, squares, free text ----

TEST_F(NoteKindsTest, NewShapesTakeTheirDefaults)
{
    set("SKCircleNoteInteriorColor", "#0000ff00");
    // An interior colour with zero alpha counts as none. The circle gets no colour and a border of
    // width 0.
    auto circle = CircleNote::initVareNoteWithBounds(QRectF(0, 0, 10, 10));
    EXPECT_FALSE(circle->interiorColor());
    EXPECT_FALSE(circle->color());
    EXPECT_EQ(circle->border(), (NoteBorder{0}));

    set("SKSquareNoteInteriorColor", "#0000ff");
    set("SKSquareNoteColor", "#00ff00");
    set("SKSquareNoteLineWidth", 3);
    // The square reads its own keys, and a width of 3 sets lineWidth.
    auto square = SquareNote::initVareNoteWithBounds(QRectF(0, 0, 10, 10));
    EXPECT_EQ(square->interiorColor(), QColor(Qt::blue));
    EXPECT_EQ(square->color(), QColor(Qt::green));
    EXPECT_EQ(square->lineWidth(), 3);

    set("SKFreeTextNoteLineWidth", 0);
    set("SKFreeTextNoteFontName", "No Such Font Family");
    set("SKFreeTextNoteFontSize", 30);
    set("SKFreeTextNoteAlignment", 2);
    // An unknown family falls back to defaultFont, and the stored alignment 2 gives Center.
    auto text = FreeTextNote::initVareNoteWithBounds(QRectF(0, 0, 10, 10));
    EXPECT_FALSE(text->border());
    EXPECT_EQ(text->font(), FreeTextNote::defaultFont());
    EXPECT_EQ(text->alignment(), FreeTextNote::Center);

    // Takes the first installed family; the test needs at least one.
    const QString installed = QFontDatabase::families().value(0);
    ASSERT_FALSE(installed.isEmpty());
    set("SKFreeTextNoteFontName", installed);
    text = FreeTextNote::initVareNoteWithBounds(QRectF(0, 0, 10, 10));
    EXPECT_EQ(text->fontName(), installed);
    EXPECT_EQ(text->fontSize(), 30);
    // An unknown family given to setFontName leaves the current name in place.
    text->setFontName("No Such Font Family");
    EXPECT_EQ(text->fontName(), installed);
    text->setFontSize(9);
    EXPECT_EQ(text->fontSize(), 9);
}

TEST_F(NoteKindsTest, ShapeHitTests)
{
    auto circle = onPage(CircleNote::initVareNoteWithBounds(QRectF(0, 0, 100, 100)));
    circle->setBorder(NoteBorder{1});
    auto square = onPage(SquareNote::initVareNoteWithBounds(QRectF(0, 0, 100, 100)));
    square->setBorder(NoteBorder{1});
    auto thin = onPage(SquareNote::initVareNoteWithBounds(QRectF(0, 0, 15, 100)));
    struct Hit {
        Note *note;
        QPointF p;
        bool expected;
    } hits[] = {
        {circle.get(), {50, 50}, false}, // the unfilled middle
        {circle.get(), {95, 50}, true},  // 5 inside the outline
        {circle.get(), {3, 3}, false},   // the corner, outside the ellipse
        {square.get(), {50, 50}, false}, {square.get(), {93, 50}, true}, {square.get(), {3, 3}, true},
        {thin.get(), {7, 50}, true},     // 2 × 8 ≥ 15: all of it
    };
    // Unfilled shapes hit only near their outline: the middles miss. The square's corner hits,
    // while the circle's misses as it lies outside the ellipse.
    for (const Hit &h : hits)
        EXPECT_EQ(h.note->hitTest(h.p), h.expected) << h.note->type().toStdString() << " " << h.p.x();
    circle->setInteriorColor(QColor(Qt::yellow));
    square->setInteriorColor(QColor(Qt::yellow));
    EXPECT_TRUE(circle->hitTest({50, 50}));
    // With an interior colour set the middles hit, but the circle's corner (3, 3) still misses.
    EXPECT_TRUE(square->hitTest({50, 50}));
    EXPECT_FALSE(circle->hitTest({3, 3}));
}

TEST_F(NoteKindsTest, ShapesTakeTheTextTheyEnclose)
{
    // A one-page PDF with two lines of size-20 text, at y 700 and y 600.
    MiniPdf::Document doc;
    MiniPdf::Page page;
    page.text = true;
    page.content += MiniPdf::textLine(100, 700, 20, "Inside words");
    page.content += MiniPdf::textLine(100, 600, 20, "Far below");
    doc.pages << page;
    const auto pdf = PdfDoc::openData(MiniPdf::write(doc)).document;
    ASSERT_TRUE(pdf);

    auto square = SquareNote::initVareNoteWithBounds(QRectF(90, 680, 200, 50));
    square->setPage(pdf->page(0));
    square->setContents(QStringLiteral("old"));
    // autoUpdateString replaces the contents with the text inside the bounds: the line at y 700
    // falls within 680 to 730.
    square->autoUpdateString();
    EXPECT_EQ(square->contents(), "Inside words");

    // Around nothing: the contents stay.
    square->setBounds(QRectF(300, 300, 50, 50));
    square->autoUpdateString();
    EXPECT_EQ(square->contents(), "Inside words");

    // A circle takes the square inscribed in it: its bounds reach "Far
    // below", that square does not.
    auto circle = CircleNote::initVareNoteWithBounds(QRectF(60, 575, 300, 200));
    circle->setPage(pdf->page(0));
    circle->autoUpdateString();
    EXPECT_EQ(circle->contents(), "Inside words");

    // With this setting true, the contents stay, although the new bounds, y 590 to 620, reach "Far
    // below".
    UserDefaults::standard().setObject(true, "SKDisableUpdateContentsFromEnclosedText");
    square->setBounds(QRectF(90, 590, 200, 30));
    square->autoUpdateString();
    EXPECT_EQ(square->contents(), "Inside words");
}

TEST_F(NoteKindsTest, ShapeAndFreeTextFdf)
{
    auto circle = onPage(CircleNote::initVareNoteWithBounds(QRectF(0, 0, 10, 10)));
    circle->setInteriorColor(QColor::fromRgbF(0, 1, 0));
    EXPECT_TRUE(circle->fdfString().endsWith("/Contents()/IC[0.000000 1.000000 0.000000]"));
    circle->setInteriorColor(std::nullopt);
    // Without an interior colour the /IC entry is left out entirely.
    EXPECT_TRUE(circle->fdfString().endsWith("/Contents()"));

    auto text = onPage(FreeTextNote::initVareNoteWithBounds(QRectF(0, 0, 10, 10)));
    // The family name has a space, written as #20 in /DA and plainly in /DS. /Q is 0, 1 and 2 for
    // left, center and right.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(12);
    text->setFont(font);
    struct Case {
        int alignment;
        const char *entries;
    } cases[] = {
        {FreeTextNote::Right, "/DA(/DejaVu#20Sans 12.000000 Tf 0.000000 0.000000 0.000000 rg)"
                              "/DS(font: DejaVu Sans 12.000000pt; text-align:right; color:#000000)/Q 2"},
        {FreeTextNote::Left, "/DA(/DejaVu#20Sans 12.000000 Tf 0.000000 0.000000 0.000000 rg)"
                             "/DS(font: DejaVu Sans 12.000000pt; text-align:left; color:#000000)/Q 0"},
        {FreeTextNote::Center, "/DA(/DejaVu#20Sans 12.000000 Tf 0.000000 0.000000 0.000000 rg)"
                               "/DS(font: DejaVu Sans 12.000000pt; text-align:center; color:#000000)/Q 1"},
    };
    for (const Case &c : cases) {
        text->setAlignment(c.alignment);
        EXPECT_TRUE(text->fdfString().endsWith(QLatin1String("/Contents()") + QLatin1String(c.entries)))
            << text->fdfString().toStdString();
    }
    // The font colour is written into /DA as rg components and into /DS as hex: 0.2 × 255 = 51 =
    // 0x33.
    text->setFontColor(QColor::fromRgbF(1, 0.2f, 0));
    EXPECT_TRUE(text->fdfString().contains("Tf 1.000000 0.200000 0.000000 rg)"));
    EXPECT_TRUE(text->fdfString().contains("color:#ff3300)"));
}

} // namespace
