/*
 * On its first showing inside another window, places an SLPopoverBackgroundView in that window and
 * keeps it the window's full size through an event filter on the window.
 */
#include "ui/VcBaseView.h"

#include "ui/SLPopoverBackgroundView.h"

#include <QEvent>

VcBaseView::VcBaseView(QWidget *parent)
    : QWidget(parent)
{
}

void VcBaseView::showEvent(QShowEvent *event)
{
    QWidget *frame = window();
    if (frame && frame != this && !m_background) {
        m_background = new SLPopoverBackgroundView(frame);
        m_background->setGeometry(frame->rect());
        // Stacked under every sibling so the window's content paints over it.
        m_background->lower();
        m_background->show();
        frame->installEventFilter(this);
    }
    QWidget::showEvent(event);
}

bool VcBaseView::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize && m_background && watched == m_background->parentWidget())
        m_background->setGeometry(m_background->parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}
