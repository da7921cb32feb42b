/*
 * Exercises the note model one behaviour at a time: the free geometry helpers for resize handles,
 * segment proximity, clamping and centring, then what border and colour setters, hit tests and
 * bounds edits do to a note. It also checks which colours each kind remembers as defaults, the FDF
 * text of the base note, user name and date stamping, and the refusal of malformed property maps
 * and pasteboard data. SetUp gives every test a fresh home, and the per-kind loop takes a fresh
 * home again for each case, so defaults stored by one case are not read by the next. Fixture notes
 * lie on one shared blank letter page.
 */
#include "support/TestEnv.h"
#include "support/pdf/PaintedPdf.h"

#include "pdflib/notes/InkNote.h"
#include "pdflib/notes/LineNote.h"
#include "pdflib/notes/NoteKeys.h"
#include "pdflib/notes/NotePasteboard.h"
#include "pdflib/notes/ShapeNotes.h"
#include "pdflib/display/NoteGeometry.h"
#include "platform/UserDefaults.h"

#include <QJsonDocument>
#include <QTimeZone>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

class NoteModelTest : public ::testing::Test {
protected:
    // Each test begins from a fresh home, so colours or names stored through UserDefaults by an
    // earlier test are not seen here.
    void SetUp() override { TestEnv::freshHome(); }

    // A blank letter page for notes to lie on.
    static PdfPage letterPage()
    {
        // The static makes one single-page document whose paint callback draws nothing, built on
        // the first call and shared by every later call.
        static const auto pdf = paintedpdf::document(QPageSize(QPageSize::Letter), 1, [](QPainter &, int) {});
        return pdf->page(0);
    }

    // A square note with a solid border of width 1 on the page.
    static std::unique_ptr<Note> square(const QRectF &bounds = QRectF(100, 100, 50, 40))
    {
        // withBounds can return null for bad bounds or an unknown type, but the default rectangle
        // here is valid.
        auto note = Note::withBounds(QStringLiteral("Square"), bounds);
        note->setPage(letterPage());
        return note;
    }
};

TEST_F(NoteModelTest, GeometryFunctions)
{
    const QRectF r(0, 0, 100, 50);
    // Each row holds a point, a handle size and the handle flags it should hit on r, which spans x
    // 0..100 and y 0..50.
    struct Handle {
        QPointF p;
        double h;
        int expected;
    } handles[] = {
        {{99, 1}, 2, ResizeHandleRight | ResizeHandleBottom},
        {{100, 50}, 2, ResizeHandleRight | ResizeHandleTop},
        {{0, 0}, 2, ResizeHandleLeft | ResizeHandleBottom},
        {{1, 49}, 2, ResizeHandleLeft | ResizeHandleTop},
        {{101, 25}, 2, ResizeHandleRight},
        {{50, -1}, 2, ResizeHandleBottom},
        {{50, 51}, 2, ResizeHandleTop},
        {{-2, 25}, 2, ResizeHandleLeft},
        {{50, 25}, 2, ResizeHandleNone},  // inside, on no handle: a move
        {{102, 25}, 2, ResizeHandleNone}, // the grown rectangle's maximum edge is out
        {{-2, -2}, 2, ResizeHandleLeft | ResizeHandleBottom},
    };
    // The minimum y edge counts as Bottom and the maximum as Top, as in page space: (100, 50) hits
    // Right|Top. The grown box keeps its minimum edges but not its maximum ones, so (-2, 25) hits
    // Left while (102, 25) hits nothing.
    for (const Handle &c : handles)
        EXPECT_EQ(ResizeHandleForPointInRect(c.p, r, c.h), c.expected) << c.p.x() << "," << c.p.y();

    // Each row holds a point, a segment from a to b, a distance limit and whether the point should
    // count as near.
    struct Near {
        QPointF p, a, b;
        double d;
        bool expected;
    } near[] = {
        {{5, 3.9}, {0, 0}, {10, 0}, 4, true},
        {{5, 4}, {0, 0}, {10, 0}, 4, false},     // exactly d away is not below d
        {{-3, 0}, {0, 0}, {10, 0}, 4, true},     // past the end, within the grown box
        {{-5, 0}, {0, 0}, {10, 0}, 4, false},    // beyond the grown box
        {{5, 5}, {0, 0}, {10, 10}, 1, true},
        {{5, 7}, {0, 0}, {10, 10}, 1, false},
        {{0, 0}, {3, 3}, {3, 3}, 4, false},      // a segment of no length
    };
    // For the diagonal rows, (5, 5) lies on the segment, while (5, 7) is 2/√2 ≈ 1.41 from it,
    // which is over the limit of 1.
    for (const Near &c : near)
        EXPECT_EQ(IsPointNearLineSegment(c.p, c.a, c.b, c.d), c.expected) << c.p.x() << "," << c.p.y();

    // Each coordinate is clamped on its own: x -5 becomes 0 and y 70 becomes the top, 50.
    EXPECT_EQ(ConstrainPointInRect({-5, 70}, r), QPointF(0, 50));
    // A rectangle wider than r shrinks to r's width of 100 and starts at x 0; its y of -10 is
    // moved up to 0, and its height of 20 fits.
    EXPECT_EQ(ConstrainRectInRect(QRectF(90, -10, 200, 20), r), QRectF(0, 0, 100, 20));
    // A rectangle that fits is shifted rather than shrunk: 90 + 20 overruns 100 by 10, so x
    // becomes 80, and 40 + 20 overruns 50, so y becomes 30.
    EXPECT_EQ(ConstrainRectInRect(QRectF(90, 40, 20, 20), r), QRectF(80, 30, 20, 20));
    // Clipping intersects the two rectangles: x -10..40 becomes 0..40, and y 10..110 becomes
    // 10..50, a height of 40.
    EXPECT_EQ(ClipRectToRect(QRectF(-10, 10, 50, 100), r), QRectF(0, 10, 40, 40));
    // With no overlap in x, the result collapses to width 0 at r's right edge, while y 10..20 is
    // kept.
    EXPECT_EQ(ClipRectToRect(QRectF(200, 10, 50, 10), r), QRectF(100, 10, 0, 10));
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // A NaN origin x gives r's whole width 0..100, while y is clipped as usual.
    EXPECT_EQ(ClipRectToRect(QRectF(nan, 10, 5, 10), r), QRectF(0, 10, 100, 10));
    EXPECT_EQ(CenterRectVertically(QRectF(3, 0, 10, 11), 4, 1, true), QRectF(3, 3, 10, 4));   // ceil(3.5) - 1
    EXPECT_EQ(CenterRectVertically(QRectF(3, 0, 10, 11), 4, 1, false), QRectF(3, 4, 10, 4));  // floor(3.5) + 1
}

TEST_F(NoteModelTest, BorderSetters)
{
    auto note = square();
    NoteBorder dashed{2, NoteBorder::Dashed, {3, 2}};
    note->setBorder(dashed);
    // A width of 0 drops the border altogether, dashes included.
    note->setLineWidth(0);
    EXPECT_FALSE(note->border());
    // With no border, setting a width makes a new solid border with no dashes, not the dashed one
    // set before.
    note->setLineWidth(2);
    ASSERT_TRUE(note->border());
    EXPECT_EQ(*note->border(), (NoteBorder{2, NoteBorder::Solid, {}}));

    // A wider border keeps the style and dashes of a border that had width.
    note->setBorder(dashed);
    note->setLineWidth(5);
    EXPECT_EQ(*note->border(), (NoteBorder{5, NoteBorder::Dashed, {3, 2}}));

    note->setBorder(std::nullopt);
    // Style 0 on a note with no border adds nothing. Style 1 makes a border of width 1 whose style
    // is Dashed.
    note->setBorderStyle(0);
    EXPECT_FALSE(note->border());
    note->setBorderStyle(1);
    EXPECT_EQ(*note->border(), (NoteBorder{1, NoteBorder::Dashed, {}}));

    note->setBorder(std::nullopt);
    // Clearing the dashes of a note with no border adds no border. On a dashed border it empties
    // the pattern but keeps the width and the Dashed style.
    note->setDashPattern({});
    EXPECT_FALSE(note->border());
    note->setBorder(dashed);
    note->setDashPattern({});
    EXPECT_EQ(*note->border(), (NoteBorder{2, NoteBorder::Dashed, {}}));

    // A page that keeps its notes from editing, or a plain annotation,
    // leaves the border alone.
    note->setPage(letterPage(), false);
    EXPECT_FALSE(note->isEditable());
    note->setLineWidth(7);
    note->setEditedBounds(QRectF(0, 0, 10, 10));
    // The width is still the 2 set on the dashed border above, and the bounds are still the
    // fixture's.
    EXPECT_EQ(note->lineWidth(), 2);
    EXPECT_EQ(note->bounds(), QRectF(100, 100, 50, 40));
    note->setPage(letterPage(), true);
    // Even on an editable page, clearing the note flag makes the note read-only, so style 3 leaves
    // the Dashed style in place.
    note->setNoteFlag(false);
    EXPECT_FALSE(note->isEditable());
    note->setBorderStyle(3);
    EXPECT_EQ(note->borderStyle(), NoteBorder::Dashed);
}

TEST_F(NoteModelTest, HitTestsAndHandles)
{
    auto note = square(QRectF(100, 100, 50, 40));
    note->setInteriorColor(QColor(Qt::red));
    // The minimum x and y edges hit and the maximum ones do not, so the edge checks below come in
    // pairs.
    EXPECT_TRUE(note->hitTest({120, 100}));  // bottom edge
    EXPECT_FALSE(note->hitTest({120, 140})); // top edge
    EXPECT_TRUE(note->hitTest({100, 120}));  // left edge
    EXPECT_FALSE(note->hitTest({150, 120})); // right edge
    // A note that is not displayed never hits, even at its centre.
    note->setShouldDisplay(false);
    EXPECT_FALSE(note->hitTest({120, 120}));
    note->setShouldDisplay(true);

    // At scale 2 the handles are squares of side 4.
    EXPECT_EQ(note->resizeHandleForPoint({148.5, 101.5}, 2), ResizeHandleRight | ResizeHandleBottom);
    // 152.5 lies 2.5 beyond the right edge at x 150, outside the handle. The centre point hits no
    // handle, which means a move.
    EXPECT_EQ(note->resizeHandleForPoint({152.5, 100}, 2), ResizeHandleNone);
    EXPECT_EQ(note->resizeHandleForPoint({125, 120}, 2), ResizeHandleNone);

    // A note given no page never hits and has no page index. The fixture's note is on page 0.
    auto loose = Note::withBounds(QStringLiteral("Square"), QRectF(100, 100, 50, 40));
    EXPECT_FALSE(loose->hitTest({120, 120}));
    EXPECT_EQ(loose->pageIndex(), std::nullopt);
    EXPECT_EQ(note->pageIndex(), 0);
}

TEST_F(NoteModelTest, BadBoundsAreRefused)
{
    const double inf = std::numeric_limits<double>::infinity();
    // A negative width, an infinite origin and an unknown type each give a null note.
    EXPECT_FALSE(Note::withBounds(QStringLiteral("Square"), QRectF(0, 0, -1, 5)));
    EXPECT_FALSE(Note::withBounds(QStringLiteral("Circle"), QRectF(0, inf, 5, 5)));
    EXPECT_FALSE(Note::withBounds(QStringLiteral("Sticky"), QRectF(0, 0, 5, 5)));
    auto note = square();
    // A refused setBounds returns false and leaves the old bounds in place.
    EXPECT_FALSE(note->setBounds(QRectF(0, 0, 5, -5)));
    EXPECT_EQ(note->bounds(), QRectF(100, 100, 50, 40));

    // Edited bounds: a resizable note's negative size becomes 0; a note
    // that cannot be resized takes only the origin.
    note->setEditedBounds(QRectF(10, 20, -5, 30));
    EXPECT_EQ(note->bounds(), QRectF(10, 20, 0, 30));
    // An infinite origin is refused outright, so the bounds from the line above stay.
    note->setEditedBounds(QRectF(10, inf, 5, 5));
    EXPECT_EQ(note->bounds(), QRectF(10, 20, 0, 30));
    auto ink = Note::withBounds(QStringLiteral("Ink"), QRectF(0, 0, 40, 40));
    // The ink note moves to (5, 6) but keeps its 40 by 40 size.
    ink->setEditedBounds(QRectF(5, 6, 100, 100));
    EXPECT_EQ(ink->bounds(), QRectF(5, 6, 40, 40));
}

// What each kind does with an edit: a drag of its frame resizes it (or,
// for ink, only moves it), a colour chosen as the default is the one the
// next note of the kind gets, and the second colour well sets its interior,
// its text or its line colour, remembered for the next note or not.
TEST_F(NoteModelTest, EachKindResizesRemembersItsColoursAndWatchesItsUndoKeys)
{
    // Picks which getter holds a kind's second colour: the interior colour, the font colour, or
    // the main colour itself.
    enum class Second { Line, Interior, Font };
    // A new note as the tools make it, from the remembered defaults.
    using Make = std::unique_ptr<Note> (*)();
    // These lambdas capture nothing, so unary + turns each into a plain function pointer that fits
    // the Make type.
    static const auto line = [] { return std::unique_ptr<Note>(LineNote::initVareNoteWithBounds({0, 0, 10, 10})); };
    static const auto ink = [] { return std::unique_ptr<Note>(InkNote::initVareNoteWithBounds({0, 0, 10, 10})); };
    static const auto circle = [] { return std::unique_ptr<Note>(CircleNote::initVareNoteWithBounds({0, 0, 10, 10})); };
    static const auto square = [] { return std::unique_ptr<Note>(SquareNote::initVareNoteWithBounds({0, 0, 10, 10})); };
    static const auto text = [] { return std::unique_ptr<Note>(FreeTextNote::initVareNoteWithBounds({0, 0, 10, 10})); };
    // Each case holds the type name, its factory, whether an edited frame resizes it, where its
    // second colour lands, and whether that colour is remembered for the next note.
    struct Case {
        QString type;
        Make fresh;
        bool resizes;
        Second second;
        bool secondRemembered;
    } cases[] = {
        {"Line", +line, true, Second::Interior, false},
        {"Ink", +ink, false, Second::Line, true},
        {"Circle", +circle, true, Second::Interior, true},
        {"Square", +square, true, Second::Interior, true},
        {"FreeText", +text, true, Second::Font, true},
    };
    const QColor first(10, 20, 30), second(200, 100, 50);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.type.toStdString());
        // Each kind starts from a fresh home, so a colour remembered for one kind is not read as a
        // default by the next.
        TestEnv::freshHome();
        auto note = c.fresh();
        ASSERT_TRUE(note);
        EXPECT_EQ(note->type(), c.type);
        note->setEditedBounds(QRectF(5, 6, 30, 40));
        EXPECT_EQ(note->bounds(), c.resizes ? QRectF(5, 6, 30, 40) : QRectF(5, 6, 10, 10));

        // Here the main colour is set and stored as the default, which the next note built by
        // fresh() should take.
        note->setColor(first, false, true);
        EXPECT_EQ(note->color(), first);
        EXPECT_EQ(c.fresh()->color(), first) << "the next note's colour";

        note->setColor(second, true, true);
        const auto secondOf = [&](const Note &n) {
            return c.second == Second::Interior ? n.interiorColor() : c.second == Second::Font ? n.fontColor() : n.color();
        };
        EXPECT_EQ(secondOf(*note), second);
        const auto next = c.fresh();
        // For Line the interior colour is not carried to the next note; for the other kinds the
        // second colour is.
        EXPECT_EQ(secondOf(*next) == second, c.secondRemembered) << "the next note's second colour";

        // A note read from a file, with its border.
        note = Note::withBounds(c.type, QRectF(0, 0, 10, 10));
        ASSERT_TRUE(note);
        EXPECT_TRUE(note->isMovable() && note->isConvertibleAnnotation() && note->hasBorder());
        EXPECT_FALSE(note->isNote() || note->isLink() || note->isMarkup() || note->isWidget());
        // Bounds are always watched for undo, and the interior colour only for kinds whose second
        // colour is the interior.
        EXPECT_TRUE(note->keysForValuesToObserveForUndo().contains(NoteKey::kBounds));
        EXPECT_EQ(note->keysForValuesToObserveForUndo().contains(NoteKey::kInteriorColor),
                  c.second == Second::Interior);
        // The property-map keys are what undo watches, so each kind's map
        // holds a value for every key it names, end points under their
        // observed names aside.
        const QVariantMap map = note->properties();
        for (const QString &key : note->keysForValuesToObserveForUndo()) {
            // Colours, the modification date and the user name are skipped along with the observed
            // end points.
            if (key == NoteKey::kObservedStartPoint || key == NoteKey::kObservedEndPoint || key == NoteKey::kColor
                || key == NoteKey::kInteriorColor || key == NoteKey::kFontColor || key == NoteKey::kModificationDate
                || key == NoteKey::kUserName)
                continue;
            EXPECT_TRUE(map.contains(key)) << key.toStdString();
        }
        // Without the note flag the kind follows the plain annotation.
        note->setNoteFlag(false);
        EXPECT_FALSE(note->isMovable() || note->hasBorder());
    }
}

TEST_F(NoteModelTest, ColourSetterRolesAndDefaults)
{
    // Ink has neither interior nor font colour: the alternate colour is the
    // main one, stored under its own key.
    auto ink = Note::withBounds(QStringLiteral("Ink"), QRectF(0, 0, 10, 10));
    ink->setColor(QColor(Qt::blue), true, true);
    EXPECT_EQ(ink->color(), QColor(Qt::blue));
    // The blue lands under SKInkNoteColor.
    EXPECT_EQ(UserDefaults::standard().colorForKey("SKInkNoteColor"), QColor(Qt::blue));

    auto circle = Note::withBounds(QStringLiteral("Circle"), QRectF(0, 0, 10, 10));
    circle->setColor(QColor(Qt::green), true, true);
    EXPECT_EQ(circle->interiorColor(), QColor(Qt::green));
    EXPECT_EQ(UserDefaults::standard().colorForKey("SKCircleNoteInteriorColor"), QColor(Qt::green));
    // Setting the alternate colour of a circle writes only its interior key and leaves the main
    // colour key unset.
    EXPECT_FALSE(UserDefaults::standard().colorForKey("SKCircleNoteColor"));
    // A fully transparent colour given as the alternate clears the interior colour instead of
    // storing it.
    circle->setColor(QColor(0, 0, 0, 0), true, false);
    EXPECT_FALSE(circle->interiorColor());

    // Lines have no alternate key: an interior colour changes no default.
    auto line = Note::withBounds(QStringLiteral("Line"), QRectF(0, 0, 10, 10));
    line->setColor(QColor(Qt::red), true, true);
    EXPECT_EQ(line->interiorColor(), QColor(Qt::red));
    EXPECT_FALSE(UserDefaults::standard().hasKey("SKLineNoteColor"));

    auto text = Note::withBounds(QStringLiteral("FreeText"), QRectF(0, 0, 10, 10));
    // For FreeText the alternate colour becomes the font colour.
    text->setColor(QColor(Qt::darkRed), true, false);
    EXPECT_EQ(text->fontColor(), QColor(Qt::darkRed));
}

TEST_F(NoteModelTest, FdfOfTheBase)
{
    auto note = square(QRectF(10, 20, 30.5, 40));
    note->setContents(QStringLiteral("a (b) \u00e9\u4e2d"));
    note->setColor(QColor::fromRgbF(1, 0, 0.2f));
    note->setBorder(std::nullopt);
    // Rect is written as corners: 10 + 30.5 = 40.5 and 20 + 40 = 60. The colour (1, 0, 0.2) is
    // written as /C. A missing border is written as /W 0.0. In contents, parentheses are escaped
    // with backslashes, é is kept and the character outside Latin-1 becomes '?'.
    EXPECT_EQ(note->fdfString(),
              "/Type/Annot/Subtype/Square/Rect[10.000000 20.000000 40.500000 60.000000]/Page 0/F 4"
              "/C[1.000000 0.000000 0.200000]/BS<</W 0.0>>/Contents(a \\(b\\) \u00e9?)");

    // A transparent colour writes no /C entry at all.
    note->setColor(QColor(0, 0, 0, 0));
    note->setBorder(NoteBorder{1.5, NoteBorder::Dashed, {3, 2}});
    note->setContents({});
    // The offset of 7200 seconds is written as +02'00' after the date.
    note->setModificationDate(QDateTime(QDate(2024, 3, 5), QTime(14, 30), QTimeZone(7200)));
    note->setUserName(QStringLiteral("Ann"));
    note->setPage({});
    // A note with no page no longer writes /Page 0, and empty contents still write an empty
    // /Contents().
    EXPECT_EQ(note->fdfString(),
              "/Type/Annot/Subtype/Square/Rect[10.000000 20.000000 40.500000 60.000000]/Page 9223372036854775807/F 4"
              "/BS<</W 1.500000/S/D/D[3 2]>>/Contents()/M(D:20240305143000+02'00')/T(Ann)");
}

TEST_F(NoteModelTest, UserNameAndDate)
{
    auto note = square();
    // With SKUseUserName on, registerUserName takes SKUserName and stamps a valid modification
    // date.
    UserDefaults::standard().setObject(true, "SKUseUserName");
    UserDefaults::standard().setObject(QStringLiteral("Reviewer"), "SKUserName");
    note->registerUserName();
    EXPECT_EQ(note->userName(), "Reviewer");
    EXPECT_TRUE(note->modificationDate().isValid());

    auto quiet = square();
    UserDefaults::standard().setObject(QString(), "SKUserName");
    // With the stored name empty and SKDisableModificationDate on, a name is still set but no date
    // is stamped.
    UserDefaults::standard().setObject(true, "SKDisableModificationDate");
    quiet->registerUserName();
    EXPECT_FALSE(quiet->userName().isEmpty()); // the account's name
    EXPECT_FALSE(quiet->modificationDate().isValid());
}

TEST_F(NoteModelTest, PropertyMapsOfTheWrongShapeGiveNoNote)
{
    auto note = square();
    note->setContents(QStringLiteral("kept"));
    const QVariantMap good = note->properties();
    // The note's own property map builds a note again, with its contents kept.
    ASSERT_TRUE(Note::withProperties(good));
    EXPECT_EQ(Note::withProperties(good)->contents(), "kept");

    // Each row replaces one key of the good map with a value of the wrong type, length or range,
    // which must give no note.
    struct Case {
        const char *key;
        QVariant value;
    } bad[] = {
        {"type", 5},
        {"type", "Sticky"},
        {"bounds", QVariantList{0, 0, 10}},
        {"bounds", QVariantList{0, 0, -10, 10}},
        {"bounds", QVariantList{0, std::numeric_limits<double>::infinity(), 10, 10}},
        {"bounds", "0 0 10 10"},
        {"color", QVariantList{1, 0, 0}},
        {"color", QVariantList{2, 0, 0, 1}},
        {"contents", QVariantList{}},
        {"lineWidth", -1},
        {"dashPattern", QVariantList{1, "x"}},
        {"modificationDate", "yesterday"},
        {"interiorColor", "#ff0000"},
    };
    for (const Case &c : bad) {
        QVariantMap map = good;
        map.insert(c.key, c.value);
        EXPECT_FALSE(Note::withProperties(map)) << c.key;
    }
    // A map with no bounds at all also gives no note.
    QVariantMap noBounds = good;
    noBounds.remove("bounds");
    EXPECT_FALSE(Note::withProperties(noBounds));

    // Pasteboard data: another type, non-JSON, a JSON array, oversized.
    const QByteArray data = NotePasteboard::pasteboardPropertyListForType(*note, NotePasteboard::kNoteType);
    EXPECT_TRUE(NotePasteboard::noteWithPasteboardPropertyList(data, NotePasteboard::kNoteType));
    EXPECT_TRUE(NotePasteboard::pasteboardPropertyListForType(*note, "text/plain").isEmpty());
    EXPECT_FALSE(NotePasteboard::noteWithPasteboardPropertyList(data, "text/plain"));
    EXPECT_FALSE(NotePasteboard::noteWithPasteboardPropertyList("{\"type\":", NotePasteboard::kNoteType));
    EXPECT_FALSE(NotePasteboard::noteWithPasteboardPropertyList("[1,2]", NotePasteboard::kNoteType));
    QVariantMap huge = good;
    // Contents of kMaxBytes characters alone make the JSON longer than the limit once the other
    // keys are added.
    huge.insert("contents", QString(NotePasteboard::kMaxBytes, u'x'));
    EXPECT_FALSE(NotePasteboard::noteWithPasteboardPropertyList(QJsonDocument::fromVariant(huge).toJson(),
                                                                NotePasteboard::kNoteType));
}

} // namespace
