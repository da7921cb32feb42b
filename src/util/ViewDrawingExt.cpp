/*
 * Computes an aspect-preserving fit of one size inside another and paints two shapes in colours
 * parsed from hexadecimal text. Each drawing function saves the painter first and restores it
 * last, so the caller's pen and brush are untouched.
 */
#include "util/ViewDrawingExt.h"

#include "util/ColorExt.h"

#include <QPainter>

namespace View {

QRectF autoSizeRectWithContentSize(const QSizeF &content, const QSizeF &child)
{
    const double W = content.width(), H = content.height();
    const double w = child.width(), h = child.height();
    // A zero or negative child size has no aspect, so the whole content is returned.
    if (w <= 0 || h <= 0)
        return QRectF(0, 0, W, H);
    // A tall child is first fitted to the full height, and if that is too wide it is fitted to the
    // full width instead. For content 100×50 and child 20×40, e = 25, giving (37.5, 0, 25, 50).
    if (h > w) {
        const double e = H * w / h;
        if (e > W) {
            const double g = h * W / w;
            return QRectF(0, (H - g) / 2, W, g);
        }
        return QRectF((W - e) / 2, 0, e, H);
    }
    const double g = W * h / w;
    if (g > H) {
        const double e = w * H / h;
        return QRectF((W - e) / 2, 0, e, H);
    }
    return QRectF(0, (H - g) / 2, W, g);
}

void drawLabelViewCircle(QPainter &painter, double x, double y, double width, double height,
                         const QString &bgColor)
{
    const QColor c = Color::colorWithHex(bgColor);
    painter.save();
    painter.setPen(QPen(c, 0));
    painter.setBrush(c);
    painter.drawEllipse(QRectF(x, y, width, height));
    painter.restore();
}

void drawRectangle(QPainter &painter, double x, double y, double width, double height,
                   double lineWidth, int /*dashLineType*/, bool isFilled, const QString &color)
{
    if (width <= 2 * lineWidth || height <= 2 * lineWidth)
        return;
    const QColor c = Color::colorWithHex(color);
    painter.save();
    QPen pen(c, lineWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(isFilled ? QBrush(c) : QBrush(Qt::NoBrush));
    const double half = lineWidth / 2;
    painter.drawRect(QRectF(x + half, y + half, width - lineWidth, height - lineWidth));
    painter.restore();
}

} // namespace View
