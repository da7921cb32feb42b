#pragma once

#include "ui/Theme.h"

#include <QAbstractButton>
#include <QPainter>

// A button that paints nothing but its focus mark: the look is the view
// under it, which stays clickable and reachable from the keyboard.
class ClearButton : public QAbstractButton {
public:
    explicit ClearButton(QWidget *parent)
        : QAbstractButton(parent)
    {
        setFocusPolicy(Qt::StrongFocus);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (!hasFocus())
            return;
        QPainter p(this);
        p.setPen(QPen(Theme::focusMark(), 1));
        p.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }
};
