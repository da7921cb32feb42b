/*
 * Keeps the tag, a bounds origin for strips tied to a scroll position, and a LayerLook whose
 * painting is all the view draws.
 */
#include "ui/SLBaseView.h"

#include <algorithm>
#include <QFontMetricsF>
#include <QPainter>
#include <limits>

SLBaseView::SLBaseView(QWidget *parent)
    : QWidget(parent)
{
}

void SLBaseView::scalToX(double offset)
{
    // Only one axis moves: a view at x 20 given offset 100 gets origin (120, 0).
    m_boundsOrigin = offset < 0 ? QPointF(0, 0) : QPointF(x() + offset, 0);
    update();
}

void SLBaseView::scalToY(double offset)
{
    m_boundsOrigin = offset < 0 ? QPointF(0, 0) : QPointF(0, y() + offset);
    update();
}

double SLBaseView::getSubViewWidthWithStrArray(const QStringList &texts, double fontSize)
{
    QFont font;
    // A size of 0 or less keeps the default font's size.
    if (fontSize > 0)
        font.setPointSizeF(fontSize);
    const QFontMetricsF metrics(font);
    double widest = 0;
    // The box is as wide as a float allows, so the width is never a limit; its height is the font
    // size.
    const QRectF box(0, 0, std::numeric_limits<float>::max(), fontSize);
    for (const QString &t : texts)
        widest = std::max(widest, metrics.boundingRect(box, Qt::AlignLeft | Qt::AlignTop, t).width());
    return widest;
}

void SLBaseView::setLayerBackground(const std::optional<QColor> &color)
{
    m_layer.background = color;
    update();
}

void SLBaseView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // Painting the layer is the only drawing, and LayerLook returns at once when there is no
    // background and no border.
    m_layer.paint(p, rect());
}
