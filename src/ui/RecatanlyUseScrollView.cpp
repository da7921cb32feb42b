/*
 * Frameless scroll area with a custom vertical bar, no horizontal bar and resizable content. The
 * wheel is passed on unless the flag is set.
 */
#include "ui/RecatanlyUseScrollView.h"

#include "ui/SLScroller.h"
#include "ui/Theme.h"

#include <QWheelEvent>

RecatanlyUseScrollView::RecatanlyUseScrollView(QWidget *parent)
    : QScrollArea(parent)
{
    setObjectName(QStringLiteral("RecatanlyUseScrollView"));
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBar(new SLScroller(Qt::Vertical, Theme::ToolBar, Theme::Black, this));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidgetResizable(true);
    setStyleSheet(QStringLiteral("QScrollArea { background: %1; border: none; }").arg(Theme::ToolBar.name()));
}

void RecatanlyUseScrollView::wheelEvent(QWheelEvent *event)
{
    // An ignored wheel event propagates to the parent widget, so an enclosing scroll area scrolls
    // instead.
    if (m_isSystemLabelType)
        QScrollArea::wheelEvent(event);
    else
        event->ignore();
}
