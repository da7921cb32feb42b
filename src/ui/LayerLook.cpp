/*
 * Paints a LayerLook's fill and border along one rounded or square path, and tests where the
 * pointer is against a widget.
 */
#include "ui/LayerLook.h"

#include <QCursor>
#include <QPainter>
#include <QPainterPath>
#include <QWidget>

void LayerLook::paint(QPainter &painter, const QRectF &rect) const
{
    if (!background && borderWidth <= 0)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, cornerRadius > 0);
    // The rect is inset by half the border width so a stroke centred on the path stays inside: a
    // 2-pixel border on 0,0,40,40 paints along 1,1,38,38.
    const qreal half = borderWidth / 2;
    const QRectF r = rect.adjusted(half, half, -half, -half);
    QPainterPath path;
    if (cornerRadius > 0)
        path.addRoundedRect(r, cornerRadius, cornerRadius);
    else
        path.addRect(r);
    if (background)
        painter.fillPath(path, *background);
    // A fully transparent border colour skips the stroke even when a width is set.
    if (borderWidth > 0 && borderColor.alpha() > 0) {
        painter.setPen(QPen(borderColor, borderWidth));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
    }
    painter.restore();
}

namespace Hover {

bool pointerInside(const QWidget *widget)
{
    if (!widget || !widget->isVisible())
        return false;
    // QCursor::pos is global, so it is mapped into the widget before it is tested against rect.
    return widget->rect().contains(widget->mapFromGlobal(QCursor::pos()));
}

} // namespace Hover
