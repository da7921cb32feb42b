/*
 * A small stepper button. It paints its layer background, then a 9 x 9 picture in the centre, then
 * a one-pixel focus frame while it has keyboard focus. Hover recolouring happens only while hover
 * is enabled. A mouse press, a double click or Space each emit clicked(), whatever the enabled
 * state.
 */
#include "ui/ArrowView.h"

#include "ui/Theme.h"
#include "ui/UiImage.h"

#include <QKeyEvent>
#include <QPainter>

ArrowView::ArrowView(QWidget *parent)
    : SLBaseView(parent)
{
    // Without this attribute the widget gets no hover repaints as the pointer enters and leaves.
    setAttribute(Qt::WA_Hover);
    // Tab focus only: a mouse press does not take focus, so the focus frame appears only when the
    // user reaches the button from the keyboard.
    setFocusPolicy(Qt::TabFocus);
}

void ArrowView::setImageName(const QString &name)
{
    m_imageName = name;
    update();
}

void ArrowView::setEnabled(bool enabled)
{
    m_enabled = enabled;
    update();
}

void ArrowView::setEnableHorver(bool enable)
{
    m_enableHorver = enable;
    // Turning hover on sets the colour at once from where the pointer is now. Turning it off
    // leaves the current colour as it is.
    if (enable && isVisible()) {
        if (Hover::pointerInside(this))
            mouseEntered();
        else
            mouseExited();
    }
}

void ArrowView::mouseEntered()
{
    if (m_enableHorver)
        setLayerBackground(Theme::ToolBar.color());
}

void ArrowView::mouseExited()
{
    if (m_enableHorver)
        setLayerBackground(m_isMultiLine ? Theme::Panel.color() : Theme::Control.color());
}

void ArrowView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setOpacity(alphaValue());
    layer().paint(p, rect());
    // The picture is a 9 x 9 square centred on the view; in a 20 x 20 view it spans 5.5 to 14.5 on
    // each axis.
    const QPointF c = QRectF(rect()).center();
    if (!m_enabled)
        p.setOpacity(0.3);
    UiImage::draw(p, QRectF(c.x() - 4.5, c.y() - 4.5, 9, 9), m_imageName);
    if (hasFocus()) {
        // The focus frame goes back to full opacity, so a disabled button still shows focus
        // clearly; the half-pixel inset keeps the 1-pixel line inside the rect.
        p.setOpacity(1);
        p.setPen(QPen(Theme::focusMark(), 1));
        p.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }
}

void ArrowView::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    emit clicked();
}

void ArrowView::mouseDoubleClickEvent(QMouseEvent *event)
{
    // A double click is handled as one more press, so a fast second click still steps instead of
    // being swallowed.
    mousePressEvent(event);
}

void ArrowView::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Space) {
        emit clicked();
        return;
    }
    SLBaseView::keyPressEvent(event);
}

void ArrowView::enterEvent(QEnterEvent *event)
{
    SLBaseView::enterEvent(event);
    mouseEntered();
}

void ArrowView::leaveEvent(QEvent *event)
{
    SLBaseView::leaveEvent(event);
    mouseExited();
}

void ArrowView::showEvent(QShowEvent *event)
{
    SLBaseView::showEvent(event);
    // The pointer may have moved while the view was hidden, so the hover colour is recomputed from
    // its position now.
    if (m_enableHorver) {
        if (Hover::pointerInside(this))
            mouseEntered();
        else
            mouseExited();
    }
}
