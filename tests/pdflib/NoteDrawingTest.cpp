/*
 * Draws notes of each kind over a rendered PDF page and checks colours at page coordinates.
 * picture() renders the page at one pixel per point and paints notes through Note::pageToPicture.
 * at() flips y, because page space grows upward while image rows grow downward. Further tests
 * check that a note's kept picture follows every property change and that each kind survives a
 * clipboard round trip.
 */
#include "support/TestEnv.h"
#include "support/pdf/PaintedPdf.h"

#include "pdflib/notes/InkNote.h"
#include "pdflib/notes/LineNote.h"
#include "pdflib/notes/NoteKeys.h"
#include "pdflib/notes/NotePasteboard.h"
#include "pdflib/notes/ShapeNotes.h"
#include "pdflib/display/SelectionHandles.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTimeZone>
#include <functional>
#include <gtest/gtest.h>

namespace {

class NoteDrawingTest : public ::testing::Test {
protected:
    void SetUp() override { TestEnv::freshHome(); }

    // A letter page with a grey bar across it, drawn by QPdfWriter.
    static PdfPage page()
    {
        // Being static, the document is made once and shared by every test in the fixture. The
        // grey bar spans painter y 700 to 720, which the first test samples at page (50, 80):
        // image row 712.
        static const auto pdf = paintedpdf::document(QPageSize(QPageSize::Letter), 1, [](QPainter &painter, int) {
            painter.fillRect(QRectF(0, 700, 612, 20), QColor(128, 128, 128));
        });
        return pdf->page(0);
    }

    // The page rendered one pixel a point with the notes drawn over it.
    static QImage picture(const QList<const Note *> &notes)
    {
        const QSize pixels(612, 792);
        QImage image = page().render(pixels);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        // pageToPicture maps page points to image pixels, so each note draws in page coordinates.
        painter.setTransform(Note::pageToPicture(page(), pixels));
        for (const Note *note : notes)
            note->draw(painter);
        return image;
    }

    // The colour at a point of page space in such a picture.
    static QColor at(const QImage &image, double x, double y) { return image.pixelColor(int(x), int(792 - y)); }

    // Compares only red, green and blue, each within 8, to absorb antialiasing and page rendering.
    // Alpha is ignored.
    static bool near(QColor a, QColor b)
    {
        return std::abs(a.red() - b.red()) <= 8 && std::abs(a.green() - b.green()) <= 8
            && std::abs(a.blue() - b.blue()) <= 8;
    }
};

TEST_F(NoteDrawingTest, LineInkAndCircleOnARenderedPage)
{
    // Bounds of height 0 give a horizontal line from (100, 400) to (400, 400). At width 4, (250,
    // 400) is red and 10 above is white.
    auto line = LineNote::initVareNoteWithBounds(QRectF(100, 400, 300, 0));
    line->setColor(QColor(Qt::red));
    line->setBorder(NoteBorder{4});
    line->setEndLineStyle(LineNote::ClosedArrow);
    line->setStartLineStyle(LineNote::Square);

    QPainterPath stroke(QPointF(100, 200));
    stroke.lineTo(300, 250);
    auto ink = InkNote::initVareNoteWithPaths({stroke});
    ink->setColor(QColor(Qt::darkGreen));
    ink->setBorder(NoteBorder{3});

    auto circle = CircleNote::initVareNoteWithBounds(QRectF(400, 50, 100, 100));
    circle->setColor(QColor(Qt::black));
    circle->setInteriorColor(QColor(Qt::blue));
    circle->setBorder(NoteBorder{2});

    const QImage image = picture({line.get(), ink.get(), circle.get()});
    const QColor white(Qt::white), red(Qt::red);
    EXPECT_TRUE(near(at(image, 250, 400), red));       // the line
    EXPECT_TRUE(near(at(image, 250, 410), white));
    EXPECT_TRUE(near(at(image, 394, 403), red));       // a wing of the closed arrow (12 back, 6 out)
    EXPECT_TRUE(near(at(image, 380, 410), white));
    EXPECT_TRUE(near(at(image, 95, 400), red));        // the square at the start, 12 wide
    EXPECT_TRUE(near(at(image, 97.5, 397), white));    // inside it: stroked, not filled
    EXPECT_TRUE(near(at(image, 200, 225), QColor(Qt::darkGreen))); // the ink stroke
    EXPECT_TRUE(near(at(image, 200, 235), white));
    EXPECT_TRUE(near(at(image, 450, 100), QColor(Qt::blue)));      // the filled circle
    EXPECT_TRUE(near(at(image, 400.5, 100), QColor(Qt::black)));   // its outline
    EXPECT_TRUE(near(at(image, 403, 53), white));                  // the bounds' corner
    EXPECT_TRUE(near(at(image, 50, 80), QColor(128, 128, 128)));   // the page under the notes
}

TEST_F(NoteDrawingTest, FreeTextAndSelectionHighlight)
{
    auto text = FreeTextNote::initVareNoteWithBounds(QRectF(100, 500, 200, 60));
    text->setColor(QColor(Qt::magenta));
    text->setBorder(NoteBorder{2});
    text->setFontColor(QColor(Qt::black));
    text->setContents(QStringLiteral("WWWWWW"));
    // The box spans page y 500 to 560, with 560 at its top.
    QImage image = picture({text.get()});
    // Text at the top-left of the box, not at its right or bottom.
    const auto darkIn = [&](QRectF area) {
        for (int x = int(area.left()); x < int(area.right()); ++x)
            for (int y = int(area.top()); y < int(area.bottom()); ++y)
                if (at(image, x, y).value() < 64)
                    return true;
        return false;
    };
    // With the default alignment, dark pixels must appear at the upper left, y 535 to 557. None
    // may appear in the lowest 20 units or at the right, x 230 to 295.
    EXPECT_TRUE(darkIn(QRectF(103, 535, 60, 22)));
    EXPECT_FALSE(darkIn(QRectF(230, 503, 65, 54)));
    EXPECT_FALSE(darkIn(QRectF(103, 503, 190, 20)));
    // x 101 lies on the 2-wide magenta border at the box's left edge, x 100.
    EXPECT_TRUE(near(at(image, 101, 530), QColor(Qt::magenta)));
    // With Right alignment the dark pixels move to x 230 to 295 and leave the left region.
    text->setAlignment(FreeTextNote::Right);
    image = picture({text.get()});
    EXPECT_TRUE(darkIn(QRectF(230, 535, 65, 22)));
    EXPECT_FALSE(darkIn(QRectF(103, 535, 60, 22)));

    // The highlight: an outline one unit wide around the bounds, and handles
    // on a resizable note.
    Color::makeHighlightColors();
    // A white RGB32 image holds only what the highlight draws.
    image = QImage(612, 792, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setTransform(Note::pageToPicture(page(), image.size()));
        text->drawSelectionHighlight(painter, 1, true);
    }
    const QColor outline = *Color::selectionHighlightColor(true);
    // The top edge, half a unit out: one row of the outline colour just
    // above the bounds.
    int rows = 0;
    // Samples page y 555 to 565 at x 150, around the top edge at 560. Exactly one matching row
    // means the outline is one pixel thick.
    for (int y = 555; y < 566; ++y)
        rows += near(at(image, 150, y), outline);
    EXPECT_EQ(rows, 1);
    // The highlight leaves the inside of the bounds untouched.
    EXPECT_TRUE(near(at(image, 200, 530), Qt::white));
    // (100, 530.5) lies on the left edge, halfway up the 60-unit box, where the middle handle
    // sits.
    EXPECT_FALSE(near(at(image, 100, 530.5), Qt::white)); // the middle handle of the left edge
}

// A note's picture is kept between draws on a raster device: after any
// change it must draw what a new note with the same properties draws.
TEST_F(NoteDrawingTest, KeptPictureFollowsEveryChange)
{
    // Each call draws into a fresh white image, so equal results mean equal pixels painted. extra
    // is multiplied after pageToPicture, so it acts in pixel units: a translation of 7 moves the
    // drawing 7 pixels.
    const auto drawn = [](const Note &note, const QTransform &extra = {}) {
        QImage image(612, 792, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setTransform(Note::pageToPicture(page(), image.size()) * extra);
        note.draw(painter);
        return image;
    };
    // Takes the new note, sets its colour and border width, and hands it back.
    const auto styled = [](std::unique_ptr<Note> note, QColor color, double width) {
        note->setColor(color);
        note->setBorder(NoteBorder{width});
        return note;
    };
    const auto circle = [&] {
        auto note = styled(CircleNote::initVareNoteWithBounds(QRectF(100, 100, 120, 80)), Qt::black, 3);
        note->setInteriorColor(QColor(0, 0, 255, 128));
        return note;
    };
    const auto line = [&] { return styled(LineNote::initVareNoteWithBounds(QRectF(100, 300, 200, 50)), Qt::red, 2); };
    const auto ink = [&] {
        QPainterPath stroke(QPointF(100, 500));
        stroke.lineTo(200, 560);
        stroke.cubicTo(250, 600, 300, 500, 350, 520);
        return styled(InkNote::initVareNoteWithPaths({stroke}), Qt::darkGreen, 3);
    };
    const auto square = [&] {
        return styled(SquareNote::initVareNoteWithBounds(QRectF(300, 100, 100, 100)), Qt::magenta, 2);
    };
    // make builds a fresh note; change alters one property of it.
    struct Change {
        const char *name;
        std::function<std::unique_ptr<Note>()> make;
        std::function<void(Note &)> change;
    };
    QPainterPath more(QPointF(10, 10));
    more.lineTo(60, 20);
    // The entries cover colour, interior, bounds, edited bounds, width, dashes, border removal,
    // line ends and ink paths. The "by role" entry passes true and false to setColor.
    const std::vector<Change> changes{
        {"circle colour", circle, [](Note &n) { n.setColor(QColor(Qt::red)); }},
        {"circle colour by role", circle, [](Note &n) { n.setColor(QColor(Qt::green), true, false); }},
        {"circle interior", circle, [](Note &n) { n.setInteriorColor(QColor(255, 255, 0, 200)); }},
        {"circle bounds", circle, [](Note &n) { n.setBounds(QRectF(110, 90, 150, 60)); }},
        {"circle edited bounds", circle, [](Note &n) { n.setEditedBounds(QRectF(130, 100, 120, 80)); }},
        {"circle width", circle, [](Note &n) { n.setLineWidth(8); }},
        {"circle dashes", circle, [](Note &n) {
             n.setDashPattern({6, 6});
             n.setBorderStyle(NoteBorder::Dashed);
         }},
        {"square interior", square, [](Note &n) { n.setInteriorColor(QColor(0, 128, 0, 100)); }},
        {"square border", square, [](Note &n) { n.setBorder(std::nullopt); }},
        {"line end style", line, [](Note &n) { static_cast<LineNote &>(n).setEndLineStyle(LineNote::ClosedArrow); }},
        {"line end point", line, [](Note &n) { static_cast<LineNote &>(n).setEndPoint(QPointF(200, 0)); }},
        {"line end on page", line, [](Note &n) { static_cast<LineNote &>(n).setStartPointOnPage(QPointF(80, 200)); }},
        {"ink curve", ink, [&](Note &n) { static_cast<InkNote &>(n).addBezierPath(more); }},
        {"ink colour", ink, [](Note &n) { n.setColor(QColor(Qt::blue)); }},
    };
    for (const Change &c : changes) {
        SCOPED_TRACE(c.name);
        const auto note = c.make();
        const QImage before = drawn(*note);
        // A second draw with no change must be pixel-identical to the first.
        EXPECT_EQ(drawn(*note), before); // laid down again
        c.change(*note);
        const QImage after = drawn(*note);
        // The change must show in the drawing, and the drawing must equal what the note's copy
        // draws.
        EXPECT_NE(after, before);
        EXPECT_EQ(after, drawn(*note->copy()));
    }

    // Moved by whole pixels the picture is laid down elsewhere; at another
    // scale or half a pixel off it is drawn anew.
    const auto note = circle();
    // The first draw lays down a kept picture before the transforms below are tried.
    drawn(*note);
    // A whole-pixel translation, a 1.5 scale and a half-pixel shift are tried in turn. Each must
    // match the copy's drawing under the same transform and differ from the untransformed one.
    for (const QTransform &extra : {QTransform::fromTranslate(7, -3), QTransform::fromScale(1.5, 1.5),
                                    QTransform::fromTranslate(0.5, 0)}) {
        const QImage image = drawn(*note, extra);
        EXPECT_EQ(image, drawn(*note->copy(), extra));
        EXPECT_NE(image, drawn(*note));
    }
}

TEST_F(NoteDrawingTest, EveryKindRoundTripsThroughTheClipboard)
{
    // A cubic and a line segment give the ink note both kinds of curve element.
    QPainterPath curve(QPointF(10, 10));
    curve.cubicTo(20, 30, 40, 30, 50, 10);
    curve.lineTo(60, 60);
    std::vector<std::unique_ptr<Note>> notes;
    notes.push_back(LineNote::initVareNoteWithBounds(QRectF(1, 2, 30, 40)));
    notes.push_back(InkNote::initVareNoteWithPaths({curve}));
    notes.push_back(CircleNote::initVareNoteWithBounds(QRectF(5, 6, 7, 8)));
    notes.push_back(SquareNote::initVareNoteWithBounds(QRectF(5, 6, 7, 8)));
    notes.push_back(FreeTextNote::initVareNoteWithBounds(QRectF(5, 6, 70, 80)));
    for (auto &note : notes) {
        // The contents carry a non-ASCII letter and double quotes through the mime data.
        note->setContents(QStringLiteral("note \u00e9 \"quoted\""));
        note->setColor(QColor(10, 20, 30, 200));
        // The border has a fractional width and a fractional dash, both of which must survive.
        note->setBorder(NoteBorder{2.5, NoteBorder::Dashed, {3, 1.5}});
        note->setModificationDate(QDateTime(QDate(2025, 1, 2), QTime(3, 4, 5, 6), QTimeZone(3600)));
        note->setUserName(QStringLiteral("Ann"));
        note->setInteriorColor(QColor(Qt::yellow));
        note->setFontColor(QColor(Qt::darkBlue));
    }
    static_cast<LineNote &>(*notes[0]).setEndLineStyle(LineNote::Diamond);
    static_cast<FreeTextNote &>(*notes[4]).setAlignment(FreeTextNote::Center);

    QClipboard *clipboard = QGuiApplication::clipboard();
    for (const auto &note : notes) {
        // QClipboard::setMimeData takes ownership of the object newMimeData returns.
        clipboard->setMimeData(NotePasteboard::newMimeData(*note));
        const auto pasted = NotePasteboard::noteFromMimeData(clipboard->mimeData());
        ASSERT_TRUE(pasted) << note->type().toStdString();
        EXPECT_EQ(pasted->type(), note->type());
        // Both properties() and fdfString() must come back equal, so every property set above
        // survives the round trip.
        EXPECT_EQ(pasted->properties(), note->properties()) << note->type().toStdString();
        EXPECT_EQ(pasted->fdfString(), note->fdfString());
    }
    // Plain text on the clipboard yields no note.
    clipboard->setText(QStringLiteral("plain"));
    EXPECT_FALSE(NotePasteboard::noteFromMimeData(clipboard->mimeData()));
}

} // namespace
