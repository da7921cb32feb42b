#include "ui/SLButton.h"

#include "ui/Theme.h"

#include <QPainter>

SLButton::SLButton(QWidget *parent)
    : QPushButton(parent)
{
    setFlat(true);
}

void SLButton::paintEvent(QPaintEvent *)
{
    // Draws nothing but the keyboard focus mark: the look belongs to the view beneath.
    if (!hasFocus())
        return;
    QPainter p(this);
    p.setPen(QPen(Theme::focusMark(), 1));
    p.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}
