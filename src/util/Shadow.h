#pragma once

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QRectF>

class QPainter;

namespace Shadow {

// The soft shadow that filling `shape` casts: the shape in grey level
// `white` at `alpha`, blurred by `blurRadius` points (a Gaussian whose
// deviation is half the radius) and moved by `offset`, as a premultiplied
// ARGB picture of `area` at `pixelsPerPoint` (draw it into `area`).
QImage image(const QPainterPath &shape, const QRectF &area, double pixelsPerPoint, double white, double alpha,
             double blurRadius, QPointF offset = {});

// Qt has no shadow that a painter casts by itself, so a caller draws the
// shadow of a shape just before the shape: the soft shadow of `shape` in the
// colour, blurred by `blurRadius` and moved by `offset` (in the painter's
// coordinates), drawn sharp at the painter's scale.
void drawWithColor(QPainter &painter, const QPainterPath &shape, const QColor &color, double blurRadius,
                   QPointF offset);
// drawWithColor in grey level `white` at `alpha`, moved down by `yOffset`.
void drawWithWhite(QPainter &painter, const QPainterPath &shape, double white, double alpha, double blurRadius,
                   double yOffset);

} // namespace Shadow
