/*
 * Registers the toolbar pictures and the coloured preference pictures, each as a named routine
 * that paints into a small box with y growing upwards. Shared path helpers build arrows,
 * magnifiers, broken frames and page strips, which the figure kit's stroke and fill put on the
 * painter. drawSystemPictureAs renders a desktop picture into an offscreen image at device
 * resolution and composites it as one piece. A routine can then use a picture as a mask, as a
 * background or as plain artwork. makeToolbarImages passes true as registerPicture's third
 * argument, and makeColoredToolbarImages passes false.
 */
#include "pdflib/pictures/FigureKit.h"
#include "util/FontExt.h"
#include "pdflib/pictures/NamedImages.h"
#include "util/Shadow.h"

#include <QLinearGradient>

namespace Image {
namespace {

using namespace Figure;

QPainterPath mirroredY(const QPainterPath &path, double height)
{
    // Maps y to height - y. With 20, the up arrow's tip at 17.5 goes to 2.5 and its stem bottom at
    // 3.5 goes to 16.5, so it points down.
    return QTransform(1, 0, 0, -1, 0, height).map(path);
}

// The outlined block arrow pointing up, the stem starting at `stemBottom`
// (rounded lower corners when `rounded`).
QPainterPath upArrow(double stemBottom, bool rounded)
{
    // The head's wings reach x = 6.5 and 20.5 at y = 10.5, the tip is at (13.5, 17.5), and the
    // stem is 8 wide.
    QPainterPath arrow({13.5, stemBottom});
    if (rounded)
        cornerTo(arrow, {17.5, stemBottom}, {17.5, 10.5}, 1);
    else
        arrow.lineTo(17.5, stemBottom);
    arrow.lineTo(17.5, 10.5);
    arrow.lineTo(20.5, 10.5);
    arrow.lineTo(13.5, 17.5);
    arrow.lineTo(6.5, 10.5);
    arrow.lineTo(9.5, 10.5);
    if (rounded)
        cornerTo(arrow, {9.5, stemBottom}, {13.5, stemBottom}, 1);
    else
        arrow.lineTo(9.5, stemBottom);
    arrow.closeSubpath();
    return arrow;
}

QPainterPath firstPageArrows()
{
    // A bar from y 3.5 to 5.5 with rounded ends, then an arrow whose square-cornered stem starts
    // at 7.5, above the bar.
    QPainterPath bar({13.5, 3.5});
    cornerTo(bar, {17.5, 3.5}, {17.5, 5.5}, 1);
    bar.lineTo(17.5, 5.5);
    bar.lineTo(9.5, 5.5);
    cornerTo(bar, {9.5, 3.5}, {13.5, 3.5}, 1);
    bar.closeSubpath();
    bar.addPath(upArrow(7.5, false));
    return bar;
}

QPainterPath magnifier(int bars)
{
    // The lens and handle are always drawn. bars 1 adds a minus, 3 a plus and 2 an equals sign;
    // any other count leaves the lens empty.
    QPainterPath path = oval({6.5, 5.5, 10, 10});
    path.addPath(line({15, 7}, {20, 2}));
    if (bars == 1 || bars == 3)
        path.addPath(line({9, 10.5}, {14, 10.5}));
    if (bars == 3)
        path.addPath(line({11.5, 8}, {11.5, 13}));
    if (bars == 2) {
        path.addPath(line({9, 9.5}, {14, 9.5}));
        path.addPath(line({9, 11.5}, {14, 11.5}));
    }
    return path;
}

QPainterPath smallMagnifier()
{
    QPainterPath path = oval({8.5, 5.5, 8, 8});
    path.addPath(line({15.5, 6.5}, {20, 2}));
    return path;
}

// A selection frame broken into corners and side middles, the gaps at the
// same places for both pictures that use it.
QPainterPath brokenFrame(double x0, double x1, double y0, double y1)
{
    // The gap positions are fixed: corner arms stop at 10 and 17 in x or 6 and 13 in y, and the
    // side middles run 12 to 15 or 8 to 11. The frame must reach past these.
    const double gx[] = {10, 12, 15, 17}, gy[] = {6, 8, 11, 13};
    QPainterPath path;
    const auto corner = [&](QPointF a, QPointF b, QPointF c) {
        path.moveTo(a);
        path.lineTo(b);
        path.lineTo(c);
    };
    corner({x0, gy[0]}, {x0, y0}, {gx[0], y0});
    corner({gx[3], y0}, {x1, y0}, {x1, gy[0]});
    corner({x1, gy[3]}, {x1, y1}, {gx[3], y1});
    corner({gx[0], y1}, {x0, y1}, {x0, gy[3]});
    path.addPath(line({gx[1], y0}, {gx[2], y0}));
    path.addPath(line({gx[1], y1}, {gx[2], y1}));
    path.addPath(line({x0, gy[1]}, {x0, gy[2]}));
    path.addPath(line({x1, gy[1]}, {x1, gy[2]}));
    return path;
}

QPainterPath cropFigure()
{
    QPainterPath path = roundedRect({5.5, 4.5, 16, 12}, 1);
    path.addPath(line({3, 7.5}, {24, 7.5}));
    path.addPath(line({18.5, 2}, {18.5, 19}));
    return path;
}

// Black sheets whose pages are lightened in place.
void pages(QPainter &p, std::initializer_list<QRectF> blacks, const QRectF *clip,
           std::initializer_list<QPointF> pageOrigins, QSizeF pageSize = {7, 10})
{
    QPainterPath sheet;
    sheet.setFillRule(Qt::WindingFill);
    // Winding fill keeps overlapping sheets solid instead of cancelling them.
    for (const QRectF &r : blacks)
        sheet.addRect(r);
    fill(p, sheet);
    // The clip stays set for the rest of the routine. Pages reaching past it show only their part
    // inside, as a strip scrolled through.
    if (clip)
        p.setClipRect(*clip);
    for (const QPointF &o : pageOrigins)
        fillCopy(p, rect(QRectF(o, pageSize)), black(0.25));
}

void twoUp(QPainter &p)
{
    // Two 7 by 10 pages at x 6 and 14, each one unit in from the sheet's edges (5 to 22).
    pages(p, {{5, 4, 17, 12}}, nullptr, {{6, 5}, {14, 5}});
}

void paneFigure(QPainter &p, double divider, double linesFrom)
{
    QPainterPath frame = roundedRect({6.5, 3.5, 14, 11}, 1);
    frame.addPath(line({divider, 4}, {divider, 14}));
    stroke(p, frame);
    QPainterPath lines;
    for (const double y : {8.5, 10.5, 12.5})
        lines.addPath(line({linesFrom, y}, {linesFrom + 2, y}));
    stroke(p, lines, black(0.5));
}

void moveTool(QPainter &p)
{
    QPainterPath hand({10.5, 3});
    hand.cubicTo({10, 4.5}, {9, 6}, {8, 7});
    hand.cubicTo({7, 8}, {6, 10}, {6.5, 11});
    hand.cubicTo({7, 12}, {9, 11}, {10, 9.5});
    hand.cubicTo({9.5, 11.5}, {8, 15.5}, {9.5, 15.5});
    hand.cubicTo({11, 15.5}, {11.5, 13.5}, {11.5, 11.5});
    arc(hand, {13, 15.5}, 1.5, 180, 0, true);
    hand.moveTo(14.5, 11);
    arc(hand, {16, 14.5}, 1.5, 180, 0, true);
    hand.lineTo(17.5, 12.5);
    hand.moveTo(17.5, 10.5);
    arc(hand, {19, 12.5}, 1.5, 180, 0, true);
    hand.cubicTo({20.5, 8}, {19, 5}, {17.5, 3});
    stroke(p, hand, black(), 1, Qt::FlatCap, Qt::RoundJoin);
}

void magnifyTool(QPainter &p)
{
    QPainterPath loupe({8.5, 13.5});
    loupe.lineTo(8.5, 11.5);
    halfEllipse(loupe, {13.5, 9.5}, {18.5, 11.5});
    loupe.lineTo(18.5, 13.5);
    halfEllipse(loupe, {13.5, 11.5}, {8.5, 13.5});
    loupe.closeSubpath();
    fill(p, loupe);
    // After the lens band is filled, the same path goes on with the lower rim and the glass's
    // outline, and the whole is stroked.
    loupe.moveTo(8.5, 13.5);
    halfEllipse(loupe, {13.5, 15.5}, {18.5, 13.5});
    loupe.moveTo(9.5, 10.5);
    loupe.cubicTo({8, 9}, {7.5, 7.5}, {7.5, 6});
    halfEllipse(loupe, {13.5, 3.5}, {19.5, 6});
    loupe.cubicTo({19.5, 7.5}, {19, 9}, {17.5, 10.5});
    stroke(p, loupe);
}

void share(QPainter &p)
{
    QPainterPath box({12, 11.5});
    // The box is open at the bottom between 12 and 15, where the arrow's stem at 13.5 passes.
    cornerTo(box, {8.5, 11.5}, {8.5, 2.5}, 0.5);
    cornerTo(box, {8.5, 2.5}, {18.5, 2.5}, 0.5);
    cornerTo(box, {18.5, 2.5}, {18.5, 11.5}, 0.5);
    cornerTo(box, {18.5, 11.5}, {15, 11.5}, 0.5);
    box.lineTo(15, 11.5);
    stroke(p, box);
    QPainterPath arrow = line({13.5, 7}, {13.5, 16});
    arrow.moveTo(11, 13.5);
    arrow.lineTo(13.5, 16.5);
    arrow.lineTo(16, 13.5);
    stroke(p, arrow, black(), 1, Qt::RoundCap);
}

void print(QPainter &p)
{
    QPainterPath paper({7.5, 15});
    paper.lineTo(7.5, 17.5);
    paper.lineTo(19.5, 17.5);
    paper.lineTo(19.5, 15);
    stroke(p, paper);
    QPainterPath body({5, 14});
    cornerTo(body, {24, 14}, {24, 4}, 2);
    cornerTo(body, {24, 4}, {20, 4}, 1);
    body.lineTo(20, 4);
    body.lineTo(20, 1);
    body.lineTo(7, 1);
    body.lineTo(7, 4);
    cornerTo(body, {3, 4}, {3, 14}, 1);
    cornerTo(body, {3, 14}, {5, 14}, 2);
    body.closeSubpath();
    // Odd-even fill cuts the paper slot out of the body.
    body.addRect(8, 2, 11, 8);
    body.setFillRule(Qt::OddEvenFill);
    fill(p, body);
}

// The scale from the painter's points to device pixels.
double deviceScale(const QPainter &p)
{
    const QTransform t = p.deviceTransform();
    // Takes the longer of the two axis lengths; a painter scaled by 2 and turned by 90 degrees
    // gives 2.
    return std::max(std::hypot(t.m11(), t.m12()), std::hypot(t.m21(), t.m22()));
}

} // namespace

namespace Figure {

// A desktop picture composited as one image over `r`, as a picture is drawn
// (the mode acts on the whole rectangle, not on the figure's strokes only).
void drawSystemPictureAs(QPainter &p, SystemPicture picture, const QRectF &r, QPainter::CompositionMode mode)
{
    // Never below one pixel per point; a 19 by 19 box at scale 2 gives 38 by 38 pixels.
    const double scale = std::max(1.0, deviceScale(p));
    const QSize pixels = (r.size() * scale).toSize();
    // A rectangle that rounds to no pixels draws nothing.
    if (pixels.isEmpty())
        return;
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        // The inner painter ends at the closing brace, before the image is drawn.
        QPainter ip(&image);
        ip.setRenderHint(QPainter::Antialiasing);
        ip.scale(scale, scale);
        // The image is laid out downwards and drawn into the upward space, so
        // it is drawn upside down here.
        drawSystemPicture(ip, picture, QRectF(QPointF(0, 0), r.size()));
    }
    // save and restore keep the composition mode from reaching the routine's later drawing.
    p.save();
    p.setCompositionMode(mode);
    p.drawImage(r, image);
    p.restore();
}

} // namespace Figure

void makeToolbarImages()
{
    const QSizeF normal(27, 19), short_(27, 17), tall(27, 21), info(27, 20);
    const auto add = [](const char *name, QSizeF size, Routine routine) {
        registerPicture(QString::fromLatin1(name), size, true, std::move(routine));
    };
    add("ToolbarPageUp", normal, [](QPainter &p) { stroke(p, upArrow(3.5, true)); });
    add("ToolbarPageDown", normal, [](QPainter &p) { stroke(p, mirroredY(upArrow(3.5, true), 20)); });
    add("ToolbarFirstPage", normal, [](QPainter &p) { stroke(p, firstPageArrows()); });
    add("ToolbarLastPage", normal, [](QPainter &p) { stroke(p, mirroredY(firstPageArrows(), 20)); });
    add("ToolbarBack", short_, [](QPainter &p) {
        QPainterPath chevron({14, 3});
        chevron.lineTo(8.5, 8.5);
        chevron.lineTo(14, 14);
        stroke(p, chevron, black(), 1, Qt::RoundCap);
    });
    add("ToolbarForward", short_, [](QPainter &p) {
        QPainterPath chevron({13, 3});
        chevron.lineTo(18.5, 8.5);
        chevron.lineTo(13, 14);
        stroke(p, chevron, black(), 1, Qt::RoundCap);
    });
    add("ToolbarZoomIn", normal, [](QPainter &p) { stroke(p, magnifier(3)); });
    add("ToolbarZoomOut", normal, [](QPainter &p) { stroke(p, magnifier(1)); });
    add("ToolbarZoomActual", normal, [](QPainter &p) { stroke(p, magnifier(2)); });
    add("ToolbarZoomToFit", normal, [](QPainter &p) {
        QPainterPath path = roundedRect({5.5, 3.5, 16, 12}, 1);
        path.addPath(smallMagnifier());
        stroke(p, path);
    });
    add("ToolbarZoomToSelection", normal, [](QPainter &p) {
        QPainterPath path = brokenFrame(5.5, 21.5, 3.5, 15.5);
        path.addPath(smallMagnifier());
        stroke(p, path);
    });
    add("ToolbarRotateLeft", tall, [](QPainter &p) {
        QPainterPath path = roundedRect({7.5, 4.5, 9, 7}, 1);
        path.moveTo(20.5, 8);
        arc(path, {14, 10}, 6.5, 0, 90, false);
        stroke(p, path);
        fill(p, polygon({{14, 14}, {14, 19}, {9.5, 16.5}}));
    });
    add("ToolbarRotateRight", tall, [](QPainter &p) {
        QPainterPath path = roundedRect({10.5, 4.5, 9, 7}, 1);
        path.moveTo(6.5, 8);
        arc(path, {13, 10}, 6.5, 180, 90, true);
        stroke(p, path);
        fill(p, polygon({{13, 14}, {13, 19}, {17.5, 16.5}}));
    });
    add("ToolbarCrop", tall, [](QPainter &p) { stroke(p, cropFigure()); });
    add("ToolbarFullScreen", normal, [](QPainter &p) {
        stroke(p, roundedRect({5.5, 3.5, 16, 12}, 3));
        QPainterPath corners({10, 11});
        cornerTo(corners, {10, 6}, {15, 6}, 1);
        corners.lineTo(15, 6);
        corners.closeSubpath();
        corners.moveTo(17, 8);
        cornerTo(corners, {17, 13}, {12, 13}, 1);
        corners.lineTo(12, 13);
        corners.closeSubpath();
        fill(p, corners);
    });
    add("ToolbarPresentation", normal, [](QPainter &p) {
        stroke(p, roundedRect({5.5, 3.5, 16, 12}, 3));
        fill(p, polygon({{11, 6}, {18, 9.5}, {11, 13}}));
    });
    add("ToolbarSinglePage", normal, [](QPainter &p) { pages(p, {{9, 4, 9, 12}}, nullptr, {{10, 5}}); });
    add("ToolbarTwoUp", normal, twoUp);
    add("ToolbarSinglePageContinuous", normal, [](QPainter &p) {
        const QRectF clip(9, 4, 9, 12);
        // The clip spans y 4 to 16. The page at 11 shows from 11 to 16 and the one at 0 from 4 to
        // 10, like a scrolled column.
        pages(p, {clip}, &clip, {{10, 11}, {10, 0}});
    });
    add("ToolbarTwoUpContinuous", normal, [](QPainter &p) {
        const QRectF clip(4, 4, 19, 12);
        pages(p, {{5, 4, 17, 12}}, &clip, {{6, 11}, {14, 11}, {6, 0}, {14, 0}});
    });
    add("ToolbarHorizontal", normal, [](QPainter &p) {
        const QRectF clip(5, 4, 17, 12);
        pages(p, {clip}, &clip, {{2, 5}, {10, 5}, {18, 5}});
    });
    add("ToolbarRTL", normal, [](QPainter &p) {
        twoUp(p);
        QPainterPath arrow = line({19, 10}, {8, 10});
        arrow.moveTo(11, 13);
        arrow.lineTo(8, 10);
        arrow.lineTo(11, 7);
        stroke(p, arrow, black(), 1, Qt::RoundCap);
    });
    add("ToolbarBookMode", normal, [](QPainter &p) {
        const QRectF clip(4, 4, 19, 12);
        // A narrow lower sheet and a wide upper one. One page sits below, and the two pages above
        // start at -1 and are clipped to 4 to 9.
        pages(p, {{9, 9, 9, 7}, {5, 4, 17, 6}}, &clip, {{10, 10}, {6, -1}, {14, -1}});
    });
    add("ToolbarPageBreaks", normal, [](QPainter &p) {
        const QRectF clip(9, 4, 9, 12);
        // The two sheets leave a gap from 9 to 11. The pages at 12 and -2 are clipped to 12 to 16
        // and 4 to 8, so the break shows between them.
        pages(p, {{9, 11, 9, 5}, {9, 4, 9, 5}}, &clip, {{10, 12}, {10, -2}});
    });
    add("ToolbarMediaBox", tall, [](QPainter &p) { stroke(p, roundedRect({5.5, 4.5, 16, 12}, 1)); });
    add("ToolbarCropBox", tall, [](QPainter &p) { stroke(p, cropFigure()); });
    add("ToolbarLeftPane", short_, [](QPainter &p) { paneFigure(p, 11.5, 8); });
    add("ToolbarRightPane", short_, [](QPainter &p) { paneFigure(p, 15.5, 17); });
    add("ToolbarTextTool", normal, [](QPainter &p) {
        stroke(p, rect({7.5, 3.5, 12, 12}));
        fill(p, letter(u'A', sansFont(12), 13.5, 5));
    });
    add("ToolbarMoveTool", normal, moveTool);
    add("ToolbarMagnifyTool", normal, magnifyTool);
    add("ToolbarSelectTool", normal, [](QPainter &p) { stroke(p, brokenFrame(7.5, 19.5, 3.5, 15.5)); });
    add("ToolbarShare", normal, share);
    add("ToolbarPlay", normal, [](QPainter &p) { fill(p, polygon({{9, 4.5}, {19, 9.5}, {9, 14.5}})); });
    add("ToolbarPause", normal, [](QPainter &p) {
        QPainterPath bars = rect({8, 4, 4, 11});
        bars.addRect(15, 4, 4, 11);
        fill(p, bars);
    });
    add("ToolbarInfo", info, [](QPainter &p) {
        QPainterPath disc = oval({5.5, 2.5, 16, 16});
        disc.addPath(letter(u'i', Font::boldSerifFont(13, true), 13.5, 6));
        // The letter is cut out of the disc.
        disc.setFillRule(Qt::OddEvenFill);
        fill(p, disc);
    });
    add("ToolbarFonts", info, [](QPainter &p) {
        const QRectF r(4, 1, 19, 19);
        fill(p, rect(r));
        // DestinationAtop keeps the black square only where the font picture is opaque, which
        // turns it into a black silhouette of the picture.
        drawSystemPictureAs(p, SystemPicture::FontPanel, r, QPainter::CompositionMode_DestinationAtop);
    });
    add("ToolbarLines", info, [](QPainter &p) {
        QPainterPath bars = rect({6, 14, 15, 1});
        bars.addRect(6, 10, 15, 2);
        bars.addRect(6, 5, 15, 3);
        fill(p, bars);
    });
    add("ToolbarCustomize", info, [](QPainter &p) {
        const QRectF r(4, 1, 19, 19);
        fill(p, rect(r));
        drawSystemPictureAs(p, SystemPicture::Customize, r, QPainter::CompositionMode_DestinationAtop);
    });
    add("ToolbarPrint", info, print);

    for (const NoteKind kind : kNoteKinds) {
        const QString k = noteKindName(kind);
        // Each note kind gets three pictures: a kind named K yields ToolbarAddKNote,
        // ToolbarKNoteMenu and ToolbarAddKNoteMenu.
        registerPicture(QStringLiteral("ToolbarAdd%1Note").arg(k), normal, true, [kind](QPainter &p) {
            // The figure is moved 3 to the right, and the badge is drawn in the same moved space.
            p.translate(3, 0);
            drawNoteFigure(p, kind);
            drawAddBadge(p);
        });
        registerPicture(QStringLiteral("Toolbar%1NoteMenu").arg(k), normal, true, [kind](QPainter &p) {
            // The chevron is drawn before the 1-unit shift and the note figure after it; in the
            // Add variant the badge also gets the shift.
            drawMenuChevron(p);
            p.translate(1, 0);
            drawNoteFigure(p, kind);
        });
        registerPicture(QStringLiteral("ToolbarAdd%1NoteMenu").arg(k), normal, true, [kind](QPainter &p) {
            drawMenuChevron(p);
            p.translate(1, 0);
            drawNoteFigure(p, kind);
            drawAddBadge(p);
        });
    }
}

void makeColoredToolbarImages()
{
    const QSizeF big(32, 32);
    const auto add = [](const char *name, QSizeF size, Routine routine) {
        // This passes false, where makeToolbarImages passes true.
        registerPicture(QString::fromLatin1(name), size, false, std::move(routine));
    };
    add("ToolbarColors", {27, 20}, [](QPainter &p) {
        drawSystemPictureAs(p, SystemPicture::ColorPanel, {4, 1, 19, 19}, QPainter::CompositionMode_Source);
    });
    add("GeneralPreferences", big, [](QPainter &p) {
        drawSystemPictureAs(p, SystemPicture::GeneralPreferences, {0, 0, 32, 32}, QPainter::CompositionMode_Source);
    });
    add("DisplayPreferences", big, [](QPainter &p) {
        fill(p, rect({0, 0, 21, 29}));
        // The black block becomes the Aa silhouette. DestinationOver then puts the colour wheel
        // behind it, showing only where nothing is drawn yet.
        drawSystemPictureAs(p, SystemPicture::FontPanel, {-4, 0, 29, 29}, QPainter::CompositionMode_DestinationAtop);
        drawSystemPictureAs(p, SystemPicture::ColorPanel, {0, 0, 32, 32}, QPainter::CompositionMode_DestinationOver);
    });
    add("NotesPreferences", big, [](QPainter &p) {
        const QRectF r(2, 0, 28, 32);
        fill(p, rect(r));
        // The page is drawn over the black block and then multiplied by the yellow gradient. The
        // last DestinationAtop trims the result to the page's own shape, which drops the black
        // around the sheet.
        drawSystemPictureAs(p, SystemPicture::ClippingText, r, QPainter::CompositionMode_SourceOver);
        QLinearGradient yellow(r.left(), r.top(), r.left(), r.bottom());
        yellow.setColorAt(0, QColor::fromRgbF(1, 0.935f, 0.422f));
        yellow.setColorAt(1, QColor::fromRgbF(1, 0.975f, 0.768f));
        p.save();
        p.setCompositionMode(QPainter::CompositionMode_Multiply);
        p.fillRect(r, yellow);
        p.restore();
        drawSystemPictureAs(p, SystemPicture::ClippingText, r, QPainter::CompositionMode_DestinationAtop);
    });
    add("SyncPreferences", big, [](QPainter &p) {
        const QRectF r(11, 10, 10, 12);
        fill(p, rect(r), QColor::fromRgbF(0.25f, 0.35f, 0.6f));
        // The blue block is cut to the shape of the refresh arrows, and the document is then
        // slipped behind it.
        drawSystemPictureAs(p, SystemPicture::Refresh, r, QPainter::CompositionMode_DestinationAtop);
        drawSystemPictureAs(p, SystemPicture::Document, {0, 0, 32, 32}, QPainter::CompositionMode_DestinationOver);
    });
    add("NewFolder", big, [](QPainter &p) {
        // Source replaces whatever lies under the rectangle with the folder image, transparent
        // parts included.
        drawSystemPictureAs(p, SystemPicture::Folder, {0, 0, 32, 32}, QPainter::CompositionMode_Source);
        drawPlusBadge(p, 18, 18);
    });
    add("NewSeparator", big, [](QPainter &p) {
        const QPainterPath bar = rect({2, 14, 28, 4});
        Shadow::drawWithWhite(p, bar, 0, 0.5, 2, -1);
        fill(p, bar, grey(0.35));
        fill(p, rect({3, 15, 26, 3}), grey(0.45));
        const auto gradient = [&](const QPainterPath &area, bool upwards, bool leftToRight) {
            const QRectF b = area.boundingRect();
            // The ramp is vertical when upwards is set; otherwise it is horizontal, from the left
            // or from the right. Every ramp runs from grey 0.6 to 0.8.
            QLinearGradient g = upwards ? QLinearGradient(b.left(), b.top(), b.left(), b.bottom())
                : leftToRight           ? QLinearGradient(b.left(), b.top(), b.right(), b.top())
                                        : QLinearGradient(b.right(), b.top(), b.left(), b.top());
            g.setColorAt(0, grey(0.6));
            g.setColorAt(1, grey(0.8));
            p.fillPath(area, g);
        };
        gradient(rect({3, 15, 26, 2}), true, true);
        // The end triangles take horizontal ramps that run inwards from each end.
        gradient(polygon({{3, 15}, {3, 17}, {5, 17}}), false, true);
        gradient(polygon({{29, 15}, {29, 17}, {27, 17}}), false, false);
        drawPlusBadge(p, 18, 14);
    });
}

} // namespace Image
