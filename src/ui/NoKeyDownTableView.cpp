/*
 * Swallows every key press before the table view's own handling sees it.
 */
#include "ui/NoKeyDownTableView.h"

#include <QKeyEvent>

void NoKeyDownTableView::keyPressEvent(QKeyEvent *event)
{
    // Accepting without calling the base class stops the key here instead of passing it to the
    // parent.
    event->accept();
}
