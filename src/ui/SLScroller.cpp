/*
 * A scroll bar that keeps QScrollBar's behaviour but paints itself: an optional track fill and a
 * rounded, 9-wide knob where the style places the slider.
 */
#include "ui/SLScroller.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionSlider>

SLScroller::SLScroller(Qt::Orientation orientation, const QColor &bgColor, const QColor &knobColor,
                       QWidget *parent)
    : QScrollBar(orientation, parent)
    , m_bgColor(bgColor)
    , m_knobColor(knobColor)
{
    setObjectName(QStringLiteral("SLScroller"));
    // The style sheet's slim scroll bars are replaced by this painting.
    setStyleSheet(QStringLiteral("QScrollBar { background: transparent; }"));
    // A thickness of 11 leaves one unit on either side of the 9-wide knob.
    if (orientation == Qt::Vertical)
        setFixedWidth(11);
    else
        setFixedHeight(11);
}

// The longer side decides the direction. A vertical handle (0,40,11,100) becomes (1,40,9,100): 9
// wide and centred.
QRectF SLScroller::slimKnob(const QRectF &handle)
{
    const qreal x = handle.x(), y = handle.y(), w = handle.width(), h = handle.height();
    if (w > h)
        return QRectF(x, y + (h - 9) / 2, w, 9);
    return QRectF(x + (w - 9) / 2, y, 9, h);
}

QRectF SLScroller::knobRect() const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    QRect handle = style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this);
    // Across the bar the handle spans the whole thickness.
    if (orientation() == Qt::Vertical)
        handle = QRect(0, handle.y(), width(), handle.height());
    else
        handle = QRect(handle.x(), 0, handle.width(), height());
    return slimKnob(handle);
}

void SLScroller::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // A fully transparent track colour is not painted, so the parent shows through.
    if (m_bgColor.alpha() > 0)
        p.fillRect(rect(), m_bgColor);
    // No knob is drawn when the range is empty, that is, when the content fits.
    if (maximum() <= minimum())
        return;
    QPainterPath knob;
    // A radius of 4.5 is half of the 9 thickness, so the knob's ends are fully round.
    knob.addRoundedRect(knobRect(), 4.5, 4.5);
    p.fillPath(knob, m_knobColor);
}
