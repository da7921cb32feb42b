/*
 * Keeps a three-state switch over QAbstractButton's two-state checked flag: m_state holds Off, On
 * or Mixed, and the base flag mirrors whether it is not Off. Clicks and Space go through
 * nextCheckState, setState writes both without signals, and paintEvent draws a pill with a knob.
 */
#include "ui/WdSwitch.h"

#include "ui/Theme.h"

#include <QPainter>

WdSwitch::WdSwitch(QWidget *parent)
    : QAbstractButton(parent)
{
    setCheckable(true);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
}

void WdSwitch::setChecked(bool on)
{
    setState(on ? State::On : State::Off);
}

void WdSwitch::setState(State state)
{
    {
        // No toggled signal is sent for changes made by code.
        QSignalBlocker block(this);
        QAbstractButton::setChecked(state != State::Off);
    }
    m_state = state; // after the base, which only knows on and off
    update();
}

void WdSwitch::nextCheckState()
{
    // A click on Mixed turns it Off.
    m_state = m_state == State::Off ? State::On : State::Off;
    QAbstractButton::setChecked(m_state != State::Off);
}

void WdSwitch::checkStateSet()
{
    m_state = isChecked() ? State::On : State::Off;
    update();
}

void WdSwitch::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(1, 1, -1, -1);
    const qreal radius = r.height() / 2;
    QColor track = m_state == State::Off ? Theme::Control.color() : Theme::Primary.color();
    if (!isEnabled())
        track = Theme::Disabled;
    p.setPen(hasFocus() ? QPen(Theme::focusMark(), 1.5) : QPen(Theme::Frame.color(), 0.75));
    p.setBrush(track);
    p.drawRoundedRect(r, radius, radius);
    // For the 32×18 hint, r is 30×16 at (1,1) and the knob is 12 across, with its left edge at 3
    // when Off, 17 when On and 10 when Mixed.
    const qreal d = r.height() - 4;
    qreal x = r.left() + 2;
    if (m_state == State::On)
        x = r.right() - 2 - d;
    else if (m_state == State::Mixed)
        x = r.center().x() - d / 2;
    p.setPen(Qt::NoPen);
    p.setBrush(Theme::Text.color());
    p.drawEllipse(QRectF(x, r.top() + 2, d, d));
}
