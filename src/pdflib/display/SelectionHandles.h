#pragma once

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <array>
#include <optional>

class QPainter;

// Selection highlight colours, shared by every thread that draws a
// selection: made from the application palette's highlight colour and remade
// whenever the application palette changes.
namespace Color {

// Makes the four colours now and keeps them following the application
// palette. Main thread; calling it again only remakes them.
void makeHighlightColors();
// The outline and interior colours of an active or inactive selection;
// none until makeHighlightColors has run. Any thread.
std::optional<QColor> selectionHighlightColor(bool active);
std::optional<QColor> selectionHighlightInteriorColor(bool active);

} // namespace Color

// Round selection handles, drawn in the painter's own coordinates (page
// space or view space alike). None of these needs a widget.

// Fill from the interior colour, outline from the outline colour; leaves
// the painter as it is while the highlight colours are not made.
void setSelectionHandleColors(QPainter &painter, bool active);
// One circle 1.75 × size across centred on the point, filled with the
// painter's brush and outlined with its pen colour 0.25 × size wide.
void drawHandleCircle(QPainter &painter, QPointF point, double size);
// One circle in the selection colours.
void drawSelectionHandle(QPainter &painter, QPointF point, double size, bool active);
// Where the eight handles of a rectangle go, in drawing order: the middle
// of the left edge, of the edge at y + height, of the edge at y, of the
// right edge, then the corners (x, y + height), (x, y), (x + width,
// y + height), (x + width, y).
std::array<QPointF, 8> selectionHandlePoints(const QRectF &rect);
// The eight handles of a rectangle in the selection colours.
void drawSelectionHandles(QPainter &painter, const QRectF &rect, double size, bool active);
