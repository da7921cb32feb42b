/*
 * Draws only the knob of a real-valued slider and turns mouse and key input into values between
 * minimum and maximum. The knob's x is the width of leftBarRect, which grows with the value, and
 * moveTo inverts that mapping. setDoubleValue is silent, while every user move emits sliderAction
 * after the value is set.
 */
#include "panels/widgets/CustomSlider.h"

#include "ui/Theme.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

CustomSlider::CustomSlider(QWidget *parent)
    : QSlider(Qt::Horizontal, parent)
{
    setFocusPolicy(Qt::TabFocus);
    setFixedHeight(30);
}

void CustomSlider::setEnable(bool on)
{
    m_enable = on;
    update();
}

void CustomSlider::setRange(double min, double max)
{
    m_min = min;
    m_max = max;
    setDoubleValue(m_value);
}

void CustomSlider::setDoubleValue(double v)
{
    // Clamped between the bounds taken in either order, so a reversed range still clamps.
    m_value = std::clamp(v, std::min(m_min, m_max), std::max(m_min, m_max));
    update();
}

QRectF CustomSlider::leftBarRect() const
{
    const double span = m_max - m_min;
    const double f = span != 0 ? (m_value - m_min) / span : 0;
    const double y = (height() - m_sliderHeight) / 2.0;
    // The knob-free width times the fraction: width 202, knob 11 and value 0.5 give 95.5. A zero
    // span pins the knob at the left.
    return QRectF(0, y, (width() - m_knobWidth) * f, m_sliderHeight);
}

QRectF CustomSlider::knobRect() const
{
    const QRectF l = leftBarRect();
    if (m_isVideoSlider)
        return QRectF(l.width(), l.y() + 2.25, 4.5, 4.5);
    return QRectF(l.width(), l.y() + l.height() / 2 - m_knobHeight / 2, m_knobWidth, m_knobHeight);
}

void CustomSlider::paintEvent(QPaintEvent *)
{
    // While disabled nothing is drawn, yet presses, drags and keys still change the value and
    // emit.
    if (!m_enable)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (m_isVideoSlider) {
        const QColor dot = Theme::VideoDot.color();
        p.setPen(QPen(dot, 4.5));
        p.setBrush(dot);
        p.drawEllipse(knobRect());
        return;
    }
    // A white ring centred on the band, inside the knob rectangle.
    p.setPen(QPen(Theme::Text.color(), 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(knobRect().adjusted(1, 1, -1, -1));
    if (hasFocus()) {
        p.setPen(QPen(Theme::focusMark(), 1));
        p.drawEllipse(knobRect().adjusted(-1.5, -1.5, 1.5, 1.5));
    }
}

void CustomSlider::moveTo(double x)
{
    const double track = std::max(1.0, width() - m_knobWidth);
    // Inverse of leftBarRect, taking the press point as the knob's centre: x 101 at width 202
    // gives (101 − 5.5) / 191 = 0.5.
    const double f = std::clamp((x - m_knobWidth / 2) / track, 0.0, 1.0);
    m_value = m_min + f * (m_max - m_min);
    update();
    emit sliderAction(m_value);
}

void CustomSlider::mousePressEvent(QMouseEvent *event)
{
    // Other buttons are ignored and start no drag.
    if (event->button() != Qt::LeftButton)
        return;
    m_dragging = true;
    emit dragStarted();
    moveTo(event->position().x());
}

void CustomSlider::mouseMoveEvent(QMouseEvent *event)
{
    if (m_dragging)
        moveTo(event->position().x());
}

void CustomSlider::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_dragging)
        return;
    m_dragging = false;
    emit dragFinished();
}

void CustomSlider::keyPressEvent(QKeyEvent *event)
{
    // Twenty steps across the range, 0.05 on the default 0 to 1. setDoubleValue clamps at the
    // ends.
    const double step = (m_max - m_min) / 20;
    double v = m_value;
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Down: v -= step; break;
    case Qt::Key_Right:
    case Qt::Key_Up: v += step; break;
    case Qt::Key_Home: v = m_min; break;
    case Qt::Key_End: v = m_max; break;
    default: QWidget::keyPressEvent(event); return;
    }
    setDoubleValue(v);
    emit sliderAction(m_value);
}
