/*
 * Draws the cursor, adornment and text-alignment pictures and registers each under a fixed name
 * through registerPicture, which wraps the routine in a scalable icon. Every routine paints in the
 * picture's own points with y growing upwards, so coordinates count from the bottom left. Cursor
 * routines first lay a soft-shadowed white backdrop about a point larger than the figure, then
 * draw the black figure over it; note cursors reuse drawNoteFigure beside an arrow. A name
 * registers only once, so each maker can run again without duplicating anything.
 */
#include "pdflib/pictures/FigureKit.h"
#include "pdflib/pictures/NamedImages.h"
#include "util/Shadow.h"

#include <QPainterPathStroker>

namespace Image {
namespace {

using namespace Figure;

// The soft shadow under a cursor's white backdrop: small for the tool
// cursors, wider for the note cursors.
void whiteBackdrop(QPainter &p, const QPainterPath &shape, double blur)
{
    // Saved and restored around the shadow and fill so the caller's painter comes back as it was.
    p.save();
    Shadow::drawWithWhite(p, shape, 0, 0.33333, blur, -1);
    // The white fill goes on after the shadow, so inside the shape it covers whatever the shadow
    // drew there.
    fill(p, shape, Qt::white);
    p.restore();
}

QPainterPath resizeBackdrop()
{
    return polygon({{2, 2},    {9.5, 2},   {7, 4.5},  {8, 5.5}, {12.5, 1}, {15, 3.5},
                    {10.5, 8}, {11.5, 9},  {14, 6.5}, {14, 14}, {6.5, 14}, {9, 11.5},
                    {8, 10.5}, {3.5, 15},  {1, 12.5}, {5.5, 8}, {4.5, 7},  {2, 9.5}});
}

QPainterPath resizeFigure()
{
    return polygon({{3, 3},     {7, 3},     {5.5, 4.5}, {8, 7},   {12.5, 2.5}, {13.5, 3.5},
                    {9, 8},     {11.5, 10.5}, {13, 9},  {13, 13}, {9, 13},     {10.5, 11.5},
                    {8, 9},     {3.5, 13.5}, {2.5, 12.5}, {7, 8}, {4.5, 5.5},  {3, 7}});
}

void resizeCursor(QPainter &p, bool mirrored)
{
    // Mirroring maps x to 16 − x across the 16-wide picture, so the backdrop's point (2, 2) lands
    // at (14, 2) and the same two shapes serve the other diagonal.
    const QTransform flip = mirrored ? QTransform(-1, 0, 0, 1, 16, 0) : QTransform();
    p.save();
    // Antialiasing and smooth transforms are off for this cursor only, so its edges come out hard;
    // the restore below brings back the engine's antialiasing.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    whiteBackdrop(p, flip.map(resizeBackdrop()), 1);
    fill(p, flip.map(resizeFigure()));
    p.restore();
}

void zoomCursor(QPainter &p, bool in)
{
    QPainterPath backdrop = oval({1, 5, 13, 13});
    backdrop.addPath(polygon({{14.5, 1.5}, {17.5, 4.5}, {12.5, 9.5}, {9.5, 6.5}}));
    whiteBackdrop(p, backdrop, 1);
    // The lens ring is 2 wide around (7.5, 11.5); the handle is stroked 2.5 wide on the diagonal
    // beyond it.
    stroke(p, oval({3, 7, 9, 9}), black(), 2);
    stroke(p, line({15.5, 3.5}, {10.5, 8.5}), black(), 2.5);
    // The sign is centred on the lens: a bar from x 5 to 10 at y 11.5 gives the minus, and the bar
    // at x 7.5 from y 9 to 14 turns it into a plus.
    QPainterPath sign = line({5, 11.5}, {10, 11.5});
    if (in)
        sign.addPath(line({7.5, 9}, {7.5, 14}));
    stroke(p, sign);
}

void cameraCursor(QPainter &p)
{
    // The backdrop covers the body and the lens bulge below it, each a point or more larger than
    // the black shapes drawn next.
    QPainterPath backdrop = rect({1, 2, 16, 11});
    backdrop.addEllipse(4.7, 6.7, 8.6, 8.6);
    whiteBackdrop(p, backdrop, 1);
    QPainterPath body = rect({2, 3, 14, 9});
    body.addEllipse(6, 8, 6, 6);
    fill(p, body);
    stroke(p, oval({5.3, 4.3, 7.4, 7.4}), Qt::white);
    QPainterPath half;
    // Anticlockwise from 45° to 225° is a half turn through 135°, so closing the arc gives the
    // upper-left half of a small disc at the lens centre, filled white.
    arc(half, {9, 8}, 1.8, 45, 225, false);
    half.closeSubpath();
    fill(p, half, Qt::white);
}

void handBarCursor(QPainter &p, bool open)
{
    p.save();
    // The bar is 28 × 4 across the middle of the 32 × 32 picture (y 14 to 18) and is drawn before
    // the hand so the hand lies over it.
    Shadow::drawWithWhite(p, rect({2, 14, 28, 4}), 0, 0.33333, 1, -1);
    fill(p, rect({2, 14, 28, 4}));
    p.restore();
    drawSystemPicture(p, open ? SystemPicture::OpenHand : SystemPicture::ClosedHand, {0, 0, 32, 32});
}

// Returns the band covered by stroking the path `width` wide, as a fillable shape, so a backdrop
// reaches width / 2 beyond each edge of a thin figure.
QPainterPath stroked(const QPainterPath &path, double width)
{
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    return stroker.createStroke(path);
}

// The white shape behind each note figure in its cursor.
QPainterPath noteBackdrop(NoteKind kind)
{
    switch (kind) {
    case NoteKind::Text: {
        QPainterPath path({3.22, 3.22});
        path.lineTo(10.1, 5.7);
        path.lineTo(16.7, 12.3);
        halfEllipse(path, {15.8, 15.8}, {12.3, 16.7});
        path.lineTo(5.7, 10.1);
        path.closeSubpath();
        return path;
    }
    case NoteKind::Anchored: {
        QPainterPath path({12.15, 5});
        cornerTo(path, {18, 5}, {18, 15.5}, 6);
        halfEllipse(path, {10, 17}, {2, 11});
        arc(path, {8, 11}, 6, 180, 260, false);
        path.lineTo(7.6, 2.4);
        path.closeSubpath();
        return path;
    }
    // These backdrops span 3 to 18 across and 3 to 17 up, while the figures' 1-wide strokes at 4.5
    // reach 4 to 17 and 4 to 16, leaving one point of white all round.
    case NoteKind::Circle: return oval({3, 3, 15, 14});
    case NoteKind::Square: return rect({3, 3, 15, 14});
    case NoteKind::Highlight: return rect({2, 1, 17, 18});
    case NoteKind::Underline: {
        // The letter outline and bar grow by 1 on every side through the width-2 stroke; the bar
        // at y 4 to 5 matches the figure's 1-wide underline at y 4.5.
        QPainterPath path = letter(u'U', sansFont(14), 10.5, 6);
        path.addRect(2, 4, 17, 1);
        return stroked(path, 2);
    }
    case NoteKind::StrikeOut: {
        QPainterPath path = letter(u'S', sansFont(14), 10.5, 5);
        path.addRect(2, 9, 17, 1);
        return stroked(path, 2);
    }
    case NoteKind::Line: return polygon({{2, 9}, {14, 9}, {14, 5.5}, {20.5, 10.5}, {14, 15.5}, {14, 12}, {2, 12}});
    case NoteKind::Ink: {
        // The short end lines carry the wave a little past where the figure's flat-capped line
        // stops, so the width-3 band also covers its ends with a point of white.
        QPainterPath path({3.24, 9.52});
        path.lineTo(4, 9);
        path.cubicTo({10, 5}, {13, 5}, {10.5, 10});
        path.cubicTo({8, 15}, {11, 15}, {17, 11});
        path.lineTo(17.76, 10.48);
        return stroked(path, 3);
    }
    }
    // A value outside NoteKind falls through to an empty backdrop.
    return {};
}

void noteCursor(QPainter &p, NoteKind kind)
{
    // Placing the arrow's lower edge at 42 − height puts its top edge at y 42, the top of the
    // picture.
    const QSizeF arrow = systemPictureSize(SystemPicture::Arrow);
    drawSystemPicture(p, SystemPicture::Arrow, QRectF(QPointF(0, 42 - arrow.height()), arrow));
    // Shifting by (2, 2) puts the 21 × 19 note box at x 2 to 23 and y 2 to 21, inside the 24-wide
    // picture.
    p.translate(2, 2);
    whiteBackdrop(p, noteBackdrop(kind), 2);
    drawNoteFigure(p, kind);
}

} // namespace

void makeCursorImages()
{
    // Cursors are full-colour pictures: no template flag.
    const auto add = [](const QString &name, QSizeF size, Routine routine) {
        registerPicture(name, size, false, std::move(routine));
    };
    // Sizes are in points; Cursor::fromPicture renders them at one pixel a point, so these are
    // also the cursors' pixel sizes.
    add(QStringLiteral("ResizeDiagonal45Cursor"), {16, 16}, [](QPainter &p) { resizeCursor(p, false); });
    add(QStringLiteral("ResizeDiagonal135Cursor"), {16, 16}, [](QPainter &p) { resizeCursor(p, true); });
    add(QStringLiteral("ZoomInCursor"), {18, 18}, [](QPainter &p) { zoomCursor(p, true); });
    add(QStringLiteral("ZoomOutCursor"), {18, 18}, [](QPainter &p) { zoomCursor(p, false); });
    add(QStringLiteral("CameraCursor"), {18, 16}, cameraCursor);
    // Our hand pictures are 32 × 32, so the bar goes under them with a shadow.
    add(QStringLiteral("OpenHandBarCursor"), {32, 32}, [](QPainter &p) { handBarCursor(p, true); });
    add(QStringLiteral("ClosedHandBarCursor"), {32, 32}, [](QPainter &p) { handBarCursor(p, false); });
    // Names follow noteKindName, such as "InkNoteCursor", matching those Cursor asks for; each
    // lambda holds its own copy of the kind.
    for (const NoteKind kind : kNoteKinds)
        add(noteKindName(kind) + QStringLiteral("NoteCursor"), {24, 42},
            [kind](QPainter &p) { noteCursor(p, kind); });
}

void makeAdornImages()
{
    const QSizeF size(25, 14);
    const auto add = [](const char *name, QSizeF s, Routine routine) {
        registerPicture(QString::fromLatin1(name), s, true, std::move(routine));
    };
    add("OutlineViewAdorn", size, [](QPainter &p) {
        QPainterPath lines;
        // Lines sit at half-point heights so a 1-wide stroke covers whole rows: y 2.5 fills 2 to 3
        // at one pixel a point.
        for (const double y : {2.5, 5.5, 8.5, 11.5})
            lines.addPath(line({7, y}, {18, y}));
        stroke(p, lines);
    });
    add("ThumbnailViewAdorn", size, [](QPainter &p) {
        QPainterPath squares = rect({10.5, 1.5, 4, 4});
        squares.addRect(10.5, 8.5, 4, 4);
        stroke(p, squares);
    });
    add("NoteViewAdorn", size, [](QPainter &p) {
        QPainterPath path;
        // Two rows, the second 7 points higher; each has a dash from x 13 to 18 and, left of it, a
        // small page whose corner near (11.5, 1.5) is cut off, followed by that corner's fold
        // line.
        for (const double up : {0.0, 7.0}) {
            path.addPath(line({13, 3.5 + up}, {18, 3.5 + up}));
            path.moveTo(10, 1.5 + up);
            path.lineTo(7.5, 1.5 + up);
            path.lineTo(7.5, 5.5 + up);
            path.lineTo(11.5, 5.5 + up);
            path.lineTo(11.5, 3 + up);
            path.closeSubpath();
            path.moveTo(10.5, 1.5 + up);
            path.lineTo(10.5, 2.5 + up);
            path.lineTo(11.5, 2.5 + up);
        }
        stroke(p, path);
    });
    add("SnapshotViewAdorn", size, [](QPainter &p) {
        QPainterPath frames = rect({7.5, 1.5, 10, 4});
        frames.addRect(7.5, 8.5, 10, 4);
        stroke(p, frames);
    });
    add("FindViewAdorn", size, [](QPainter &p) {
        QPainterPath lines;
        for (const double y : {2.5, 5.5, 8.5, 11.5}) {
            lines.addPath(line({7, y}, {9, y}));
            lines.addPath(line({10, y}, {18, y}));
        }
        stroke(p, lines);
    });
    add("GroupedFindViewAdorn", size, [](QPainter &p) {
        QPainterPath lines = line({7, 3}, {12, 3});
        lines.addPath(line({7, 7}, {16, 7}));
        lines.addPath(line({7, 11}, {18, 11}));
        // Three bars of 5, 9 and 11 points, stroked 2 wide on whole-point heights so each covers
        // exactly two rows.
        stroke(p, lines, black(), 2);
    });
    add("TextToolAdorn", {12, 12}, [](QPainter &p) {
        // A 1-wide frame at half points fills the 12 × 12 picture out to its edges, 0 to 12.
        stroke(p, rect({0.5, 0.5, 11, 11}));
        fill(p, letter(u'A', sansFont(11), 6, 2));
    });
}

void makeTextAlignImages()
{
    struct Align {
        const char *name;
        // Start and end x of each of the five lines, bottom line first.
        double from[5], to[5];
    };
    // Centred rows pair up around x 8: 4 to 12, 2 to 14 and 5 to 11 all have their middle at 8.
    static const Align aligns[] = {
        {"TextAlignLeft", {1, 1, 1, 1, 1}, {15, 12, 14, 11, 15}},
        {"TextAlignCenter", {1, 4, 2, 5, 1}, {15, 12, 14, 11, 15}},
        {"TextAlignRight", {1, 4, 2, 5, 1}, {15, 15, 15, 15, 15}},
    };
    for (const Align &a : aligns)
        registerPicture(QString::fromLatin1(a.name), {16, 11}, true, [&a](QPainter &p) {
            QPainterPath lines;
            for (int i = 0; i < 5; ++i)
                lines.addPath(line({a.from[i], 1.5 + 2 * i}, {a.to[i], 1.5 + 2 * i}));
            stroke(p, lines);
        });
}

} // namespace Image
