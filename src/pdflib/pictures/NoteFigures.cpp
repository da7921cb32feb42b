/*
 * Draws the note figures and small badges several picture families share, and registers the
 * template note pictures. drawNoteFigure paints one kind into a 21 × 19 box in the upward space,
 * used both here and by the note cursors, which set it over a white backdrop. makeImages runs
 * every maker in turn; since a name registers only once, running it again or after some maker
 * changes nothing already registered.
 */
#include "pdflib/pictures/FigureKit.h"
#include "pdflib/pictures/NamedImages.h"
#include "util/Shadow.h"

#include <QPainterPathStroker>

namespace Image {
namespace Figure {

void drawNoteFigure(QPainter &p, NoteKind kind)
{
    switch (kind) {
    case NoteKind::Text: {
        // A slanted pen: its tip and its body.
        QPainterPath pen;
        // One winding path of two pieces, the tip and the rounded body, filled together at 75%
        // black.
        pen.setFillRule(Qt::WindingFill);
        pen.moveTo(5, 5);
        pen.lineTo(9, 6.5);
        halfEllipse(pen, {8.25, 8.25}, {6.5, 9});
        pen.closeSubpath();
        pen.moveTo(16, 13);
        halfEllipse(pen, {15.1, 15.1}, {13, 16});
        pen.lineTo(7, 10);
        halfEllipse(pen, {9.1, 9.1}, {10, 7});
        pen.closeSubpath();
        fill(p, pen, black(0.75));
        break;
    }
    case NoteKind::Anchored: {
        // Rounded lower-right corner, a half ellipse over the top to the left side, a rounded
        // lower-left corner ending at (8, 6.5), then down to the tail point (8.5, 4.5) and closed
        // back to the start.
        QPainterPath balloon({12, 6.5});
        cornerTo(balloon, {16.5, 6.5}, {16.5, 15.5}, 4.5);
        halfEllipse(balloon, {10, 15.5}, {3.5, 11});
        cornerTo(balloon, {3.5, 6.5}, {16.5, 6.5}, 4.5);
        balloon.lineTo(8.5, 4.5);
        balloon.closeSubpath();
        stroke(p, balloon);
        QPainterPath lines = line({8, 11.5}, {12, 11.5});
        lines.addPath(line({8, 10.5}, {11, 10.5}));
        stroke(p, lines, black(0.333));
        break;
    }
    case NoteKind::Circle:
        // Half-point coordinates keep the 1-wide outline on whole pixels: it covers 4 to 17 across
        // and 4 to 16 up.
        stroke(p, oval({4.5, 4.5, 12, 11}));
        break;
    case NoteKind::Square:
        stroke(p, rect({4.5, 4.5, 12, 11}));
        break;
    case NoteKind::Highlight:
        fill(p, rect({3, 2, 15, 16}), black(0.25));
        fill(p, letter(u'H', sansFont(14), 10.5, 5), black(0.75));
        break;
    case NoteKind::Underline:
        fill(p, letter(u'U', sansFont(14), 10.5, 6), black(0.75));
        stroke(p, line({2, 4.5}, {19, 4.5}));
        break;
    case NoteKind::StrikeOut:
        fill(p, letter(u'S', sansFont(14), 10.5, 5), black(0.75));
        stroke(p, line({2, 9.5}, {19, 9.5}));
        break;
    case NoteKind::Line:
        fill(p, polygon({{3, 10}, {15, 10}, {15, 7.5}, {18.5, 10.5}, {15, 13.5}, {15, 11}, {3, 11}}));
        break;
    case NoteKind::Ink: {
        QPainterPath wave({4, 9});
        wave.cubicTo({10, 5}, {13, 5}, {10.5, 10});
        wave.cubicTo({8, 15}, {11, 15}, {17, 11});
        stroke(p, wave);
        break;
    }
    }
}

// The apex at (23.5, 8.5) lies below the ends at 10.5, so the chevron points down in the upward
// space.
void drawMenuChevron(QPainter &p)
{
    QPainterPath chevron({25.5, 10.5});
    chevron.lineTo(23.5, 8.5);
    chevron.lineTo(21.5, 10.5);
    stroke(p, chevron);
}

void drawAddBadge(QPainter &p)
{
    // Two 1-wide bars crossing at (18.5, 4.5); fillCopy sets them to exactly 60% black, whatever
    // lay beneath.
    QPainterPath plus = rect({16, 4, 5, 1});
    plus.addRect(18, 2, 1, 5);
    fillCopy(p, plus, black(0.6));
}

void drawPlusBadge(QPainter &p, double x, double y)
{
    QPainterPath plus({x + 2.5, y + 6.5});
    QPointF at = plus.currentPosition();
    // The steps trace a plus with arms 3 wide, spanning 2.5 to 13.5 past (x, y) on each axis; the
    // first takes (x + 2.5, y + 6.5) to (x + 6.5, y + 6.5).
    for (const QPointF step : {QPointF(4, 0), QPointF(0, -4), QPointF(3, 0), QPointF(0, 4), QPointF(4, 0),
                               QPointF(0, 3), QPointF(-4, 0), QPointF(0, 4), QPointF(-3, 0), QPointF(0, -4),
                               QPointF(-4, 0)}) {
        at += step;
        plus.lineTo(at);
    }
    plus.closeSubpath();
    p.save();
    // White fill first, then the shadow from a 1-wide band around the outline, then the blue rim
    // last so it lies over both.
    fill(p, plus, grey(1));
    QPainterPathStroker outline;
    outline.setWidth(1);
    Shadow::drawWithWhite(p, outline.createStroke(plus), 0, 0.5, 1, 0);
    stroke(p, plus, QColor::fromRgbF(0.257f, 0.351f, 0.553f));
    p.restore();
}

} // namespace Figure

using namespace Figure;

void makeNoteImages()
{
    for (const NoteKind kind : kNoteKinds)
        registerPicture(noteKindName(kind) + QStringLiteral("Note"), {21, 19}, true,
                        [kind](QPainter &p) { drawNoteFigure(p, kind); });
}

void makeImages()
{
    // registeredNames follows this order only if makeImages runs first: a cursor requested earlier
    // has already registered the cursor names, and they stay ahead.
    makeNoteImages();
    makeToolbarImages();
    makeColoredToolbarImages();
    makeAdornImages();
    makeTextAlignImages();
    makeCursorImages();
    makeRemoteStateImages();
}

} // namespace Image
