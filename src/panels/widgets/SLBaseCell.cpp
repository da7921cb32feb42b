/*
 * Row cell that switches its layer background between a hover colour and a default colour. Enter
 * and leave events switch it. A one-off check 200 ms after creation sets the colour for a pointer
 * that is already resting over the row.
 */
#include "panels/widgets/SLBaseCell.h"

#include <QPointer>
#include <QTimer>

SLBaseCell::SLBaseCell(QWidget *parent)
    : SLBaseView(parent)
{
    setAttribute(Qt::WA_Hover);
    // The QPointer lets the delayed call skip a cell that has been deleted in the meantime; the
    // timer also takes this as its context object.
    QPointer<SLBaseCell> self(this);
    QTimer::singleShot(200, this, [self] {
        if (self)
            self->createTrackingArea();
    });
}

void SLBaseCell::createTrackingArea()
{
    // Fills the parent only when the parent has a width and no layout manager, so a laid-out
    // parent keeps control of the geometry.
    if (QWidget *p = parentWidget(); p && p->width() != 0 && !p->layout())
        setGeometry(p->rect());
    if (Hover::pointerInside(this))
        mouseEntered();
    else
        mouseExited();
}

void SLBaseCell::mouseEntered()
{
    // An unset (invalid) colour is passed as nullopt rather than as a colour.
    setLayerBackground(m_focusColor.isValid() ? std::optional<QColor>(m_focusColor) : std::nullopt);
}

void SLBaseCell::mouseExited()
{
    setLayerBackground(m_defaultColor.isValid() ? std::optional<QColor>(m_defaultColor) : std::nullopt);
}

void SLBaseCell::enterEvent(QEnterEvent *event)
{
    SLBaseView::enterEvent(event);
    mouseEntered();
}

void SLBaseCell::leaveEvent(QEvent *event)
{
    SLBaseView::leaveEvent(event);
    mouseExited();
}
