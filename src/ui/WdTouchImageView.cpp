/*
 * Accepts each mouse press so it does not propagate to parent widgets.
 */
#include "ui/WdTouchImageView.h"

#include <QMouseEvent>

void WdTouchImageView::mousePressEvent(QMouseEvent *event)
{
    event->accept();
}
