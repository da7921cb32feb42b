#pragma once

#include <QIcon>
#include <QString>

class QPainter;
class QRectF;

// Interface artwork by name from ":/images/" (SVG preferred, else PNG with
// its @2x partner), drawn sharp at any device pixel ratio.
namespace UiImage {

QIcon icon(const QString &name);
bool exists(const QString &name);
// Draws the named picture fitted into `rect`, keeping its aspect.
void draw(QPainter &painter, const QRectF &rect, const QString &name, qreal opacity = 1.0);

} // namespace UiImage
