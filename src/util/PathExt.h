#pragma once

#include <QList>
#include <QPainterPath>
#include <QPen>
#include <QPointF>
#include <QRectF>
#include <optional>

// Path helpers for the note drawing and the pictures drawn in code.
// QPainterPath keeps no line dash, so the dash lives on the pen that strokes.
namespace Path {

// The pen's dash as lengths in points, in order; empty for a solid pen.
QList<qreal> dashPattern(const QPen &pen);
// Sets the pen's dash from lengths in points, phase 0 (Qt keeps dashes in
// units of the pen's width, at least 1, so set the width first). An empty
// list, or one with a negative or non-finite length or nothing but zeros,
// makes the pen solid. An odd list is repeated once, as a stroke reads it.
void setDashPattern(QPen &pen, const QList<qreal> &lengths);

// The end point of element `index`: the point of a move or line, the end
// point of the curve a curve element or its control points belong to.
// Nothing for an index outside the path.
std::optional<QPointF> associatedPointForElementAtIndex(const QPainterPath &path, int index);
// The path's bounds; when those are empty (a straight horizontal or vertical
// line, a single point) but the path has elements, the box of the elements'
// end points grown by 0.1 on every side. An empty path gives the empty rectangle.
QRectF nonEmptyBounds(const QPainterPath &path);
// A copy with its last subpath closed; a last subpath that is already closed,
// or is only a move, stays as it is. An empty path stays empty.
QPainterPath closedCopy(const QPainterPath &path);
// Appends two cubic curves from the current point P through `middle` (M) to
// `end` (E): the quarter-ellipse constant k = 0.5522847498307936,
// f = (M − (P + E)/2)·k and h = (E − P)·k/2; the curves are P+f, M−h → M and
// M+h, E+f → E.
void halfEllipseFromPoint(QPainterPath &path, QPointF middle, QPointF end);

} // namespace Path
