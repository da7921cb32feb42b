/*
 * A clickable image widget. It paints its layer look, then the named image inset within its
 * bounds, all at one overall opacity, and while focused a one-pixel focus frame. Mouse presses and
 * double-click presses go through the virtual pressed(), whose default emits clicked(); Space,
 * Return and Enter emit clicked() directly. Subclasses learn of hover through mouseEntered() and
 * mouseExited(), called from enter and leave events and again on show and resize through
 * syncHover().
 */
#include "ui/SLImageView.h"

#include "ui/Theme.h"
#include "ui/UiImage.h"

#include <QKeyEvent>
#include <QPainter>

SLImageView::SLImageView(QWidget *parent)
    : QWidget(parent)
{
    // StrongFocus lets both Tab and a click give focus, which the key activation and the focus
    // frame depend on.
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
}

void SLImageView::setImageName(const QString &name)
{
    m_imageName = name;
    update();
}

void SLImageView::setLayerBackground(const std::optional<QColor> &color)
{
    m_layer.background = color;
    update();
}

void SLImageView::pressed(QMouseEvent *)
{
    emit clicked();
}

// No enter or leave event comes when the widget appears or is resized under a still pointer, so
// the pointer position is checked to bring subclasses' hover state in line.
void SLImageView::syncHover()
{
    if (Hover::pointerInside(this))
        mouseEntered();
    else
        mouseExited();
}

void SLImageView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setOpacity(m_alpha);
    m_layer.paint(p, rect());
    if (!m_imageName.isEmpty())
        UiImage::draw(p, QRectF(rect()).adjusted(m_inset, m_inset, -m_inset, -m_inset), m_imageName);
    // Drawn at full opacity so the mark shows even on a faded control; the half-pixel inset puts
    // the 1-pixel line on whole pixels inside the bounds.
    if (hasFocus() && focusPolicy() != Qt::NoFocus) {
        p.setOpacity(1.0);
        p.setPen(QPen(Theme::focusMark(), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }
}

void SLImageView::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    pressed(event);
}

void SLImageView::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second press of a double click is a press like any other.
    mousePressEvent(event);
}

void SLImageView::keyPressEvent(QKeyEvent *event)
{
    // Keys emit clicked() without calling pressed(), so a subclass's press handling runs only for
    // the mouse.
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return
        || event->key() == Qt::Key_Enter) {
        emit clicked();
        return;
    }
    QWidget::keyPressEvent(event);
}

void SLImageView::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    mouseEntered();
}

void SLImageView::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    mouseExited();
}

void SLImageView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    syncHover();
}

void SLImageView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // A hidden widget is brought in line by showEvent() instead.
    if (isVisible())
        syncHover();
}
