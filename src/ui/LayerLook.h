#pragma once

#include <QColor>
#include <QRectF>
#include <optional>

class QPainter;
class QWidget;

// What a view's backing layer shows: a background, a border and round
// corners. Views keep one and paint it first; no background means nothing.
struct LayerLook {
    std::optional<QColor> background;
    QColor borderColor;
    qreal borderWidth = 0;
    qreal cornerRadius = 0;

    void paint(QPainter &painter, const QRectF &rect) const;
};

namespace Hover {
// Whether the pointer lies inside the widget now (read outside the event
// stream), so a look can match the pointer when a widget appears.
bool pointerInside(const QWidget *widget);
} // namespace Hover
