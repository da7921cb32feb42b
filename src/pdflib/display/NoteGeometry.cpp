/*
 * Provides geometry for notes: half-open point-in-rectangle tests, finding resize handles, a
 * nearness test for line segments, clamping and clipping, and vertical centring of rectangles.
 */
#include "pdflib/display/NoteGeometry.h"

#include <algorithm>
#include <cmath>

bool PointInRect(QPointF p, const QRectF &r)
{
    // Half-open: a point on the right or bottom edge, such as x = r.x()+width, is outside.
    return p.x() >= r.x() && p.x() < r.x() + r.width() && p.y() >= r.y() && p.y() < r.y() + r.height();
}

int ResizeHandleForPointInRect(QPointF p, const QRectF &r, double h)
{
    // Points farther than h outside the rectangle are rejected before the eight handle squares are
    // tested.
    if (!PointInRect(p, r.adjusted(-h, -h, h, h)))
        return ResizeHandleNone;
    const double minX = r.x(), minY = r.y(), maxX = r.x() + r.width(), maxY = r.y() + r.height();
    const double midX = minX + r.width() / 2, midY = minY + r.height() / 2;
    const struct {
        double x, y;
        int edges;
    } handles[] = {
        {maxX, minY, ResizeHandleRight | ResizeHandleBottom},
        {maxX, maxY, ResizeHandleRight | ResizeHandleTop},
        {minX, minY, ResizeHandleLeft | ResizeHandleBottom},
        {minX, maxY, ResizeHandleLeft | ResizeHandleTop},
        {maxX, midY, ResizeHandleRight},
        {midX, minY, ResizeHandleBottom},
        {midX, maxY, ResizeHandleTop},
        {minX, midY, ResizeHandleLeft},
    };
    // Each handle is a 2h square around its point; corners come first, so a corner wins where
    // squares overlap. For example, with r = (0,0,10,10) and h = 2, the point (9,1) lies in the
    // square around (10,0) and gets that entry's edges.
    for (const auto &handle : handles) {
        if (PointInRect(p, QRectF(handle.x - h, handle.y - h, 2 * h, 2 * h)))
            return handle.edges;
    }
    return ResizeHandleNone;
}

bool IsPointNearLineSegment(QPointF p, QPointF a, QPointF b, double d)
{
    if (p.x() < std::min(a.x(), b.x()) - d || p.y() < std::min(a.y(), b.y()) - d
        || p.x() > std::max(a.x(), b.x()) + d || p.y() > std::max(a.y(), b.y()) + d)
        return false;
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    // The squared cross product equals the squared distance to the line times the squared length.
    // For a = (0,0), b = (10,0), d = 1 and p = (5,0.5): cross = -5 and 25 < 100, so the point is
    // near.
    const double cross = (p.x() - a.x()) * dy - (p.y() - a.y()) * dx;
    // Without division: a segment of no length has 0 on both sides.
    return cross * cross < (dx * dx + dy * dy) * d * d;
}

QPointF ConstrainPointInRect(QPointF p, const QRectF &r)
{
    // The bounds are closed: a point on the right or bottom edge is kept.
    if (p.x() < r.x())
        p.setX(r.x());
    else if (p.x() > r.x() + r.width())
        p.setX(r.x() + r.width());
    if (p.y() < r.y())
        p.setY(r.y());
    else if (p.y() > r.y() + r.height())
        p.setY(r.y() + r.height());
    return p;
}

QRectF ConstrainRectInRect(QRectF a, const QRectF &b)
{
    // Shrinking comes first, so the shift afterwards always fits the rectangle inside b.
    if (a.width() > b.width())
        a.setWidth(b.width());
    if (a.height() > b.height())
        a.setHeight(b.height());
    if (b.x() > a.x())
        a.moveLeft(b.x());
    else if (a.x() + a.width() > b.x() + b.width())
        a.moveLeft(b.x() + b.width() - a.width());
    if (b.y() > a.y())
        a.moveTop(b.y());
    else if (a.y() + a.height() > b.y() + b.height())
        a.moveTop(b.y() + b.height() - a.height());
    return a;
}

QRectF ClipRectToRect(const QRectF &a, const QRectF &b)
{
    // A side that is not a number takes the boundary's side of that end.
    const auto clamp = [](double v, double lo, double hi, double fallback) {
        return std::isnan(v) ? fallback : std::clamp(v, lo, hi);
    };
    const double bMinX = b.x(), bMaxX = b.x() + b.width(), bMinY = b.y(), bMaxY = b.y() + b.height();
    const double minX = clamp(a.x(), bMinX, bMaxX, bMinX);
    const double maxX = clamp(a.x() + a.width(), bMinX, bMaxX, bMaxX);
    const double minY = clamp(a.y(), bMinY, bMaxY, bMinY);
    const double maxY = clamp(a.y() + a.height(), bMinY, bMaxY, bMaxY);
    // A rectangle wholly outside collapses onto b's edge: an x range of 20..30 clipped to 0..10
    // gives minX = maxX = 10 and width 0.
    return QRectF(minX, minY, maxX - minX, maxY - minY);
}

QRectF CenterRectVertically(const QRectF &r, double h, double offset, bool flipped)
{
    const double t = r.y() + (r.height() - h) * 0.5;
    // For r.y() = 0, height 10 and h = 3, t is 3.5: the result is floor 3 plus offset, or ceil 4
    // minus offset when flipped.
    return QRectF(r.x(), flipped ? std::ceil(t) - offset : std::floor(t) + offset, r.width(), h);
}
