#pragma once

#include <QPointF>
#include <QRectF>

// Geometry of notes and selection rectangles, in one coordinate space
// (page space: bottom-up, y the bottom edge, y + height the top edge). A
// rectangle holds a point on its minimum edges, not on its maximum ones.

// Resize handles as edges of page space; corners combine two (bottom-right
// is 6), 0 is no handle.
enum ResizeHandleMask {
    ResizeHandleNone = 0,
    ResizeHandleLeft = 1,
    ResizeHandleBottom = 2,
    ResizeHandleRight = 4,
    ResizeHandleTop = 8,
};

// Whether the rectangle holds the point (minimum edges in, maximum out).
bool PointInRect(QPointF p, const QRectF &r);
// 0 outside `r` grown by `h`; else the edges of the first handle whose
// square (side 2h, centred on it) holds the point, in the order
// bottom-right, top-right, bottom-left, top-left, right, bottom, top, left;
// 0 when none does.
int ResizeHandleForPointInRect(QPointF p, const QRectF &r, double h);
// Whether p lies closer than `d` to the line through a and b, within the
// box of a and b grown by d. A segment of no length is never near.
bool IsPointNearLineSegment(QPointF p, QPointF a, QPointF b, double d);
// The point with each coordinate clamped into the rectangle.
QPointF ConstrainPointInRect(QPointF p, const QRectF &r);
// `a` no larger than `b`, moved inside it.
QRectF ConstrainRectInRect(QRectF a, const QRectF &b);
// `a` cut to `b` per axis (a side that is not a number takes b's); a
// rectangle wholly outside collapses onto b's nearer edge.
QRectF ClipRectToRect(const QRectF &a, const QRectF &b);
// `r` with height `h` centred on its middle, then rounded up less `offset`
// (`flipped`) or rounded down plus `offset`; x and width unchanged.
QRectF CenterRectVertically(const QRectF &r, double h, double offset, bool flipped);
