/*
 * A frameless scroll area filled with the panel colour that passes wheel events on to its parent
 * instead of scrolling.
 */
#include "ui/SLScrollview.h"

#include "ui/Theme.h"

#include <QWheelEvent>

SLScrollview::SLScrollview(QWidget *parent)
    : QScrollArea(parent)
{
    setObjectName(QStringLiteral("SLScrollview"));
    setFrameShape(QFrame::NoFrame);
    setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: %1; }")
                      .arg(Theme::Panel.name()));
}

void SLScrollview::wheelEvent(QWheelEvent *event)
{
    // Ignoring the event marks it unhandled, so Qt hands it to the parent widget.
    event->ignore();
}
