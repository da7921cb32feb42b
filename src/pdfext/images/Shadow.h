#pragma once

#include <QImage>
#include <QPainterPath>
#include <QRectF>

namespace Shadow {

// The soft shadow that filling `shape` casts: the shape in grey level
// `white` at `alpha`, blurred by `blurRadius` points (a Gaussian whose
// deviation is half the radius) and moved by `offset`, as a premultiplied
// ARGB picture of `area` at `pixelsPerPoint` (draw it into `area`).
QImage image(const QPainterPath &shape, const QRectF &area, double pixelsPerPoint, double white, double alpha,
             double blurRadius, QPointF offset = {});

} // namespace Shadow
