#pragma once

#include <QRectF>
#include <QSizeF>
#include <QString>

class QPainter;

// View geometry and the two shape-drawing operations that the canvas and the
// views share. Colours are hexadecimal texts as the label files keep them.
namespace View {

// The child size scaled to fit the content with its aspect kept, centred;
// it touches the content on two opposite sides.
QRectF autoSizeRectWithContentSize(const QSizeF &content, const QSizeF &child);
// Fills and strokes the inscribed ellipse in the colour.
void drawLabelViewCircle(QPainter &painter, double x, double y, double width, double height,
                         const QString &bgColor);
// The rectangle inset by half the line width, filled or only stroked; nothing
// when it is not wider and taller than twice the line. The dash type is kept
// for callers and drawn solid.
void drawRectangle(QPainter &painter, double x, double y, double width, double height,
                   double lineWidth, int dashLineType, bool isFilled, const QString &color);

} // namespace View
