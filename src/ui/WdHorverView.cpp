/*
 * Recolours an SLBaseView's layer background with the pointer. enterEvent and leaveEvent call
 * mouseEntered and mouseExited, which pick the colour pair for m_type, and showing or resizing
 * re-reads the pointer position through createTrackingArea. With disableHorver set, the background
 * is left as it is.
 */
#include "ui/WdHorverView.h"

#include "ui/Theme.h"

WdHorverView::WdHorverView(QWidget *parent)
    : SLBaseView(parent)
{
    setAttribute(Qt::WA_Hover);
}

QColor WdHorverView::overColor(qint64 type)
{
    switch (type) {
    // Example: type 2 gives PrimaryHover over the view and Primary outside; any type other than 1
    // or 2 uses the default pair.
    case 2: return Theme::PrimaryHover;
    case 1: return Theme::ToolBar;
    default: return Theme::Control;
    }
}

QColor WdHorverView::outsideColor(qint64 type)
{
    switch (type) {
    case 2: return Theme::Primary;
    case 1: return Theme::RowHover;
    default: return Theme::ToolBar;
    }
}

void WdHorverView::createTrackingArea()
{
    if (Hover::pointerInside(this))
        mouseEntered();
    else
        mouseExited();
}

void WdHorverView::mouseEntered()
{
    if (!m_disableHorver)
        setLayerBackground(overColor(m_type));
}

void WdHorverView::mouseExited()
{
    if (!m_disableHorver)
        setLayerBackground(outsideColor(m_type));
}

void WdHorverView::showEvent(QShowEvent *event)
{
    SLBaseView::showEvent(event);
    createTrackingArea();
}

void WdHorverView::resizeEvent(QResizeEvent *event)
{
    SLBaseView::resizeEvent(event);
    if (isVisible())
        createTrackingArea();
}

void WdHorverView::enterEvent(QEnterEvent *event)
{
    SLBaseView::enterEvent(event);
    mouseEntered();
}

void WdHorverView::leaveEvent(QEvent *event)
{
    SLBaseView::leaveEvent(event);
    mouseExited();
}
