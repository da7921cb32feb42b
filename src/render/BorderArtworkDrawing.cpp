/*
 * Lays out and draws a border artwork cut from one picture. cutsOf collects the cut rectangles by
 * location 0 to 7. layout turns them into placed pieces: corners and repeated runs round the box
 * for kind 0, or two end caps with runs along the top and bottom for any other kind.
 * drawBorderObjWithX decodes the Base64 picture and copies each piece's sourceRect into its
 * destination. layout and drawBorderObjWithX both read the same points through cutsOf, and put
 * only places present cuts, so every placed location indexes a cut whose point is set.
 */
#include "render/BorderArtworkDrawing.h"

#include "platform/NumberText.h"

#include <QByteArray>
#include <QPainter>
#include <array>
#include <cmath>

namespace {

// The cut of one location; present stays false when no record names it, and its sizes then stay 0.
struct Cut {
    bool present = false;
    float x = 0;
    float y = 0;
    float w = 0;
    float h = 0;
    BorderPointPtr point;
};

float cutValue(const std::optional<QString> &text)
{
    // An absent value counts as 0, and a parse that gives NaN or infinity is turned into 0 as
    // well, so no later size goes non-finite.
    const float v = text ? String::floatValue(*text) : 0.0f;
    return std::isfinite(v) ? v : 0.0f;
}

// The last record of each location wins.
std::array<Cut, 8> cutsOf(const QList<BorderPointPtr> &points)
{
    std::array<Cut, 8> cuts{};
    for (const BorderPointPtr &p : points) {
        // Null records and locations outside 0 to 7 are skipped, which keeps the array index in
        // range.
        if (!p || p->location() < 0 || p->location() > 7)
            continue;
        Cut &c = cuts[size_t(p->location())];
        c.present = true;
        c.x = cutValue(p->cutPointX());
        c.y = cutValue(p->cutPointY());
        c.w = cutValue(p->cutPointW());
        c.h = cutValue(p->cutPointH());
        c.point = p;
    }
    return cuts;
}

// A count of unit pieces in a length; 0 for a missing or empty unit piece
// and for anything that is no finite count.
float borderArtworkDrawingCountOf(float length, float unit)
{
    if (!(unit > 0))
        return 0;
    // For example, length 100 and unit 30 give trunc(3.33) = 3 pieces; the fraction left over is
    // not filled.
    const float n = std::trunc(length / unit);
    if (!std::isfinite(n) || n < 0)
        return 0;
    // Keep a hostile picture from asking for millions of pieces.
    return std::min(n, 10000.0f);
}

// A quotient whose divisor is the size of a missing piece counts as 0.
float over(float a, float b)
{
    // For example, over(40, 0) is 0, so a missing corner of height 0 gives a width of 0 instead of
    // infinity.
    return b != 0 ? a / b : 0.0f;
}

} // namespace

QList<BorderArtworkDrawing::PlacedPiece> BorderArtworkDrawing::layout(double x, double y, double width,
                                                                      double height, qint64 frameType,
                                                                      const QList<BorderPointPtr> &borderPoints,
                                                                      double scale, double unit)
{
    const auto c = cutsOf(borderPoints);
    auto has = [&](int i) { return c[size_t(i)].present; };
    auto W = [&](int i) { return c[size_t(i)].present ? c[size_t(i)].w : 0.0f; };
    auto H = [&](int i) { return c[size_t(i)].present ? c[size_t(i)].h : 0.0f; };
    QList<PlacedPiece> out;
    auto put = [&](int location, double px, double py, double pw, double ph, bool mirrored, bool turned = false) {
        if (has(location))
            out.append({location, QRectF(px, py, pw, ph), mirrored, turned});
    };
    const float fw = float(width);
    const float fh = float(height);

    if (frameType == 0) {
        // s turns picture pixels into label pixels. For example, width 200, corner widths 20 and
        // 20, run width 30 and s = 1 give nX = trunc(160 / 30) = 5 and offX = (200 − 190) / 2 = 5,
        // which centres the frame.
        const float s = float(unit * scale);
        const float nX = borderArtworkDrawingCountOf(std::trunc(fw - W(0) * s - W(1) * s), W(4) * s);
        const float nY = borderArtworkDrawingCountOf(std::trunc(fh - H(0) * s - H(2) * s), H(6) * s);
        const float offX = has(0) && has(4) && has(1) ? (fw - (W(0) * s + (W(4) * nX) * s + W(1) * s)) / 2 : 0;
        const float offY = has(0) && has(6) && has(2) ? (fh - (H(0) * s + (H(6) * nY) * s + H(2) * s)) / 2 : 0;

        // With no runs at all, each corner is drawn one third of the box height tall. Its width
        // keeps the cut's own proportions through H(0) or H(1).
        if (!has(4) && !has(5) && !has(6) && !has(7)) {
            const float cH = fh / 3;
            const float cw0 = over(W(0) * cH, H(0));
            const float cw1 = over(W(1) * cH, H(1));
            const float f = over(cH, H(0));
            put(0, x, y, cw0, cH, false);
            put(2, x, y + height - H(2) * f, cw0, cH, true);
            put(1, x + width - cw1, y, cw1, cH, true);
            put(3, x + width - cw1, y + height - cH, cw1, cH, true);
            return out;
        }
        const double xl = x + offX;
        const double yt = y + offY;
        const double topRunEnd = xl + W(0) * s + (W(4) * nX) * s;
        // The bottom corners follow the left run when that run exists; otherwise they sit H(2)
        // above the box bottom.
        const double yB = has(6) ? yt + H(0) * s + (H(6) * nY) * s : yt + height - H(2) * s;
        put(0, xl, yt, W(0) * s, H(0) * s, true);
        for (int i = 0; i < int(nX); ++i)
            put(4, xl + W(0) * s + i * W(4) * s, yt, W(4) * s, H(4) * s, true);
        put(1, topRunEnd, yt, W(1) * s, H(1) * s, true);
        for (int j = 0; j < int(nY); ++j)
            put(6, xl, yt + H(0) * s + j * H(6) * s, W(6) * s, H(6) * s, true);
        put(2, xl, yB, W(2) * s, H(2) * s, true);
        for (int i = 0; i < int(nX); ++i)
            put(5, xl + W(0) * s + i * W(5) * s, y + height - offY - H(5) * s, W(5) * s, H(5) * s, true);
        put(3, topRunEnd, yB, W(3) * s, H(3) * s, true);
        for (int j = 0; j < int(nY); ++j)
            put(7, x + width - offX - W(7) * s, yt + H(0) * s + j * H(7) * s, W(7) * s, H(7) * s, true);
        return out;
    }

    // Band: two end caps the full height, runs scaled with them.
    const bool others = has(2) || has(3) || has(6) || has(7);
    // A band needs both end caps and none of the frame-only pieces (2, 3, 6, 7); any other set
    // gives an empty list.
    if (!has(0) || !has(1) || others)
        return out;
    // f makes the caps fill the full height. For example, a cap 50 pixels high in a box 100 high
    // gives f = 2, so a 10-pixel-wide cap becomes w0 = 20.
    const float f = over(fh, H(0));
    const float w0 = over(W(0) * fh, H(0));
    const float w1 = over(W(1) * fh, H(1));
    const float wm = std::trunc(fw - w0 - w1);
    const float nTop = borderArtworkDrawingCountOf(wm, W(4) * f);
    const float nBottom = borderArtworkDrawingCountOf(wm, W(5) * f);
    // bx centres the caps and the top run, or the bottom run when there is no top run.
    double bx = x;
    if (has(4))
        bx = x + (fw - ((W(4) * nTop) * f + w0 + w1)) / 2;
    else if (has(5))
        bx = x + (fw - ((W(5) * nBottom) * f + w0 + w1)) / 2;

    auto bottomRun = [&] {
        for (int i = 0; i < int(nBottom); ++i)
            put(5, bx + w0 + i * W(5) * f, y + height - H(5) * f, W(5) * f, H(5) * f, true, true);
    };
    if (has(4) && has(5)) {
        put(0, bx, y, w0, height, false);
        put(1, bx + W(0) * f + (W(4) * nTop) * f, y, w1, height, false);
        for (int i = 0; i < int(nTop); ++i)
            put(4, bx + w0 + i * W(4) * f, y, W(4) * f, H(4) * f, true, true);
        bottomRun();
    } else if (has(5)) {
        put(0, bx, y, w0, height, false);
        put(1, bx + W(0) * f + (W(5) * nBottom) * f, y, w1, height, false);
        bottomRun();
    } else if (!has(4)) {
        put(0, bx, y, w0, height, false);
        put(1, bx + width - w1, y, w1, height, false);
    }
    return out;
}

QRectF BorderArtworkDrawing::sourceRect(const BorderPoint &point, const QSize &pictureSize)
{
    const double w = cutValue(point.cutPointW());
    const double h = cutValue(point.cutPointH());
    // Cut y counts from the picture's lower edge. For example, picture height 100, y 10 and h 20
    // give source rows 70 to 90.
    return {cutValue(point.cutPointX()), pictureSize.height() - cutValue(point.cutPointY()) - h, w, h};
}

void BorderArtworkDrawing::drawBorderObjWithX(QPainter &painter, double x, double y, double width, double height,
                                              qint64 frameType, bool, const QList<BorderPointPtr> &borderPoints,
                                              double scale, const std::optional<QString> &content, double unit)
{
    const QList<PlacedPiece> pieces = layout(x, y, width, height, frameType, borderPoints, scale, unit);
    // Layout comes first, so a border with no pieces never decodes its picture.
    if (pieces.isEmpty() || !content || content->isEmpty())
        return;
    const QImage picture = QImage::fromData(QByteArray::fromBase64(content->toLatin1()));
    if (picture.isNull())
        return;
    QImage turned;
    const auto cuts = cutsOf(borderPoints);
    for (const PlacedPiece &p : pieces) {
        const QRectF &d = p.destination;
        if (!(d.width() > 0) || !(d.height() > 0))
            continue;
        // The turned copy is made once, and only when a band run needs it; it has the same size as
        // the picture, so sourceRect gives valid rows for both.
        if (p.fromTurnedPicture && turned.isNull())
            turned = picture.mirrored(false, true);
        const QImage &source = p.fromTurnedPicture ? turned : picture;
        // cuts holds the same records layout read, so the point at this location is set.
        const QRectF src = sourceRect(*cuts[size_t(p.location)].point, source.size());
        if (!(src.width() > 0) || !(src.height() > 0))
            continue;
        painter.save();
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.setOpacity(1.0);
        // Pieces meet at fractional positions: antialiased edges would leave
        // a light seam between neighbours that a printer threshold turns white.
        painter.setRenderHint(QPainter::Antialiasing, false);
        // The origin moves to the destination's lower left corner and y is negated, so the piece
        // is drawn upside down inside the same rectangle.
        if (p.mirrored) {
            painter.translate(d.left(), d.bottom());
            painter.scale(1, -1);
            painter.drawImage(QRectF(0, 0, d.width(), d.height()), source, src);
        } else {
            painter.drawImage(d, source, src);
        }
        painter.restore();
    }
}
