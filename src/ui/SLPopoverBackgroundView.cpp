/*
 * Fills its whole area with the panel colour and lets mouse events pass through to the widgets
 * beneath.
 */
#include "ui/SLPopoverBackgroundView.h"

#include "ui/Theme.h"

#include <QPainter>

SLPopoverBackgroundView::SLPopoverBackgroundView(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("SLPopoverBackgroundView"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void SLPopoverBackgroundView::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), Theme::Panel.color());
}
