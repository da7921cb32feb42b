/*
 * A scroll area with themed scrollers. Ctrl with the wheel goes to the menu helper's enlarge or
 * reduce action and emits zoomStepped; a plain wheel is passed on only when the content overflows
 * the viewport.
 */
#include "ui/BGScrollview.h"

#include "context/MenuHelper.h"
#include "ui/SLScroller.h"
#include "ui/Theme.h"

#include <QWheelEvent>

BGScrollview::BGScrollview(QWidget *parent)
    : QScrollArea(parent)
{
    setObjectName(QStringLiteral("BGScrollview"));
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBar(new SLScroller(Qt::Vertical, Theme::Divider, Theme::Knob, this));
    setHorizontalScrollBar(new SLScroller(Qt::Horizontal, Theme::Divider, Theme::Knob, this));
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setStyleSheet(QStringLiteral("QScrollArea { background: %1; border: none; }").arg(Theme::Divider.name()));
    viewport()->setAutoFillBackground(false);
}

void BGScrollview::wheelEvent(QWheelEvent *event)
{
    if (event->modifiers() & Qt::ControlModifier) {
        // Only a positive vertical delta zooms in; a zero delta, as from a purely horizontal
        // wheel, zooms out.
        const bool in = event->angleDelta().y() > 0;
        if (in)
            MenuHelper::shared().enLargeAction();
        else
            MenuHelper::shared().reduceAction();
        emit zoomStepped(in);
        event->accept();
        return;
    }
    const QWidget *doc = widget();
    // Overflow on either axis enables scrolling: an 800-wide document in a 600-wide viewport
    // scrolls, one of 500 by 400 in 600 by 500 does not.
    const bool larger = doc && (doc->width() > viewport()->width() || doc->height() > viewport()->height());
    if (!larger) {
        event->accept(); // dropped: nothing to scroll
        return;
    }
    QScrollArea::wheelEvent(event);
}
