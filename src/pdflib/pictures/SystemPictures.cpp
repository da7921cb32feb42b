/*
 * Paints the desktop pictures that the toolbar routines composite, one switch case per picture in
 * drawSystemPicture. The caller names a picture and a target rectangle. The painter is scaled from
 * the picture's own box, 16 by 24 for the arrow and 32 by 32 for the rest, and flipped vertically.
 * save and restore keep the transform, hints and composition modes from reaching the caller. page
 * and hand each serve two cases.
 */
#include "pdflib/pictures/FigureKit.h"
#include "util/FontExt.h"

#include <QConicalGradient>
#include <QRadialGradient>
#include <QtMath>

// The desktop has no font panel, colour panel, preference, file-type or
// cursor pictures that every Linux system carries; these plain figures stand
// in for them. Each is designed in its own box with y growing downwards.
namespace Image::Figure {
namespace {

const QColor kRim(0x60, 0x60, 0x60);

void page(QPainter &p, bool lines)
{
    // The sheet's top right corner is cut off; the polyline drawn next marks the fold behind it.
    const QPolygonF sheet{{7, 2}, {20, 2}, {26, 8}, {26, 30}, {7, 30}};
    p.setPen(QPen(kRim, 1));
    p.setBrush(Qt::white);
    p.drawPolygon(sheet);
    p.drawPolyline(QPolygonF{{20, 2}, {20, 8}, {26, 8}});
    if (lines) {
        p.setPen(QPen(QColor(0x90, 0x90, 0x90), 1.5));
        // Four text lines, at y = 12, 16, 20 and 24.
        for (int y = 12; y <= 26; y += 4)
            p.drawLine(QLineF(10, y, 23, y));
    }
}

void hand(QPainter &p, bool open)
{
    QPainterPath shape;
    shape.setFillRule(Qt::WindingFill);
    // An open hand raises the fingertips from 11 to 5 and spreads the thumb from -20 to -45
    // degrees.
    const double fingerTop = open ? 5 : 11;
    for (int i = 0; i < 4; ++i)
        shape.addRoundedRect(QRectF(9.5 + i * 3.6, fingerTop + (i == 0 || i == 3 ? 2 : 0), 3.4, 16), 1.7, 1.7);
    shape.addRoundedRect(QRectF(9, 15, 15.5, 12), 4, 4);
    QPainterPath thumb;
    thumb.addRoundedRect(QRectF(-1.7, -7, 3.4, 10), 1.7, 1.7);
    // The thumb is built upright about its own origin, then turned and moved to (9, 20) at the
    // side of the palm.
    shape.addPath(QTransform().translate(9, 20).rotate(open ? -45 : -20).map(thumb));
    // Merging the overlapping parts into one outline keeps the pen from drawing the fingers' edges
    // across the palm.
    shape = shape.simplified();
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawPath(shape);
}

} // namespace

QSizeF systemPictureSize(SystemPicture picture)
{
    return picture == SystemPicture::Arrow ? QSizeF(16, 24) : QSizeF(32, 32);
}

void drawSystemPicture(QPainter &p, SystemPicture picture, const QRectF &r)
{
    const QSizeF box = systemPictureSize(picture);
    p.save();
    // The box's top left at the top of `r`, y growing downwards: the designs
    // below read as on paper.
    p.translate(r.left(), r.top() + r.height());
    // For example, the arrow's 16 by 24 box drawn into a 32 by 48 rectangle is scaled by 2 and -2.
    p.scale(r.width() / box.width(), -r.height() / box.height());
    p.setRenderHint(QPainter::Antialiasing);
    // A picture value with no case below draws nothing but is still restored.
    switch (picture) {
    case SystemPicture::FontPanel: {
        QPainterPath text;
        text.addText(QPointF(2, 25), Font::boldSerifFont(22), QStringLiteral("Aa"));
        p.fillPath(text, Qt::black);
        break;
    }
    case SystemPicture::ColorPanel: {
        QConicalGradient wheel(16, 16, 0);
        const QColor hues[] = {Qt::red, Qt::yellow, Qt::green, Qt::cyan, Qt::blue, Qt::magenta, Qt::red};
        // Seven stops at sixths of the turn; red at both 0 and 1 closes the wheel without a seam.
        for (int i = 0; i < 7; ++i)
            wheel.setColorAt(i / 6.0, hues[i]);
        p.setPen(Qt::NoPen);
        p.setBrush(wheel);
        p.drawEllipse(QRectF(2, 2, 28, 28));
        // The white centre fades to transparent at radius 14, the wheel's own radius, so the hues
        // grow paler towards the middle.
        QRadialGradient centre(16, 16, 14);
        centre.setColorAt(0, Qt::white);
        centre.setColorAt(1, QColor(255, 255, 255, 0));
        p.setBrush(centre);
        p.drawEllipse(QRectF(2, 2, 28, 28));
        break;
    }
    case SystemPicture::GeneralPreferences: {
        QPainterPath gear;
        gear.setFillRule(Qt::WindingFill);
        gear.addEllipse(QPointF(16, 16), 10, 10);
        // Eight teeth 45 degrees apart. Each spans 8 to 14 from the centre and overlaps the
        // radius-10 body, so the union stays in one piece.
        for (int i = 0; i < 8; ++i)
            gear.addPath(QTransform().translate(16, 16).rotate(i * 45).map([] {
                QPainterPath tooth;
                tooth.addRect(-2.5, -14, 5, 6);
                return tooth;
            }()));
        QPainterPath hole;
        hole.addEllipse(QPointF(16, 16), 4, 4);
        p.setPen(QPen(QColor(0x40, 0x40, 0x40), 1));
        p.setBrush(QColor(0x8c, 0x8c, 0x8c));
        // The union comes first and the hole is cut after, so the pen outlines the gear once.
        p.drawPath(gear.simplified().subtracted(hole));
        break;
    }
    case SystemPicture::Customize: {
        p.setPen(QPen(Qt::black, 1.5));
        p.setBrush(QColor(0xb0, 0xb0, 0xb0));
        p.drawRoundedRect(QRectF(3, 9, 26, 14), 3, 3);
        // Three empty slots, so that its silhouette still reads as a tool bar.
        p.setCompositionMode(QPainter::CompositionMode_Clear);
        for (int i = 0; i < 3; ++i)
            p.fillRect(QRectF(7 + i * 7, 13, 4, 6), Qt::black);
        break;
    }
    case SystemPicture::ClippingText:
        page(p, true);
        break;
    case SystemPicture::Document:
        page(p, false);
        break;
    case SystemPicture::Refresh: {
        QPainterPath ring;
        // The ring runs 300 degrees from 60, leaving a 60-degree gap.
        ring.arcMoveTo(QRectF(7, 7, 18, 18), 60);
        ring.arcTo(QRectF(7, 7, 18, 18), 60, 300);
        p.strokePath(ring, QPen(Qt::black, 4));
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawPolygon(QPolygonF{{26, 2}, {27, 14}, {16, 10}});
        break;
    }
    case SystemPicture::Folder: {
        const QColor blue(0x5b, 0x9b, 0xe6), dark(0x3a, 0x78, 0xc4);
        p.setPen(QPen(dark, 1));
        p.setBrush(dark);
        // The darker tab is drawn first and the body over it, so only its top shows.
        p.drawRoundedRect(QRectF(2, 6, 12, 6), 2, 2);
        p.setBrush(blue);
        p.drawRoundedRect(QRectF(2, 9, 28, 19), 2, 2);
        break;
    }
    case SystemPicture::OpenHand:
        hand(p, true);
        break;
    case SystemPicture::ClosedHand:
        hand(p, false);
        break;
    case SystemPicture::Arrow: {
        const QPolygonF arrow{{2, 2}, {2, 19}, {6, 15}, {9, 22}, {12, 21}, {9, 14}, {14, 14}};
        // A white outline with mitre joins keeps the tip and the corners sharp.
        p.setPen(QPen(Qt::white, 1.5, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        p.setBrush(Qt::black);
        p.drawPolygon(arrow);
        break;
    }
    }
    p.restore();
}

} // namespace Image::Figure
