#include "ui/Popover.h"

#include "ui/Theme.h"

#include <algorithm>
#include <QGuiApplication>
#include <QScreen>

Popover::Popover(QWidget *parent)
    : QFrame(parent, Qt::Popup)
{
    setObjectName(QStringLiteral("Popover"));
    setFrameShape(QFrame::NoFrame);
    setStyleSheet(QStringLiteral("#Popover { background: %1; border: 1px solid %2; border-radius: 4px; }"
                                 " #Popover QLabel { color: %3; }")
                      .arg(Theme::Panel.name(), Theme::Divider.name(), Theme::Text.name()));
}

void Popover::showRelativeTo(QWidget *anchor)
{
    adjustSize();
    QPoint pos;
    if (anchor) {
        const QPoint bottom = anchor->mapToGlobal(QPoint(anchor->width() / 2, anchor->height()));
        pos = QPoint(bottom.x() - width() / 2, bottom.y() + 2);
        if (QScreen *screen = anchor->screen()) {
            const QRect avail = screen->availableGeometry();
            pos.setX(std::clamp(pos.x(), avail.left(), std::max(avail.left(), avail.right() - width())));
            pos.setY(std::clamp(pos.y(), avail.top(), std::max(avail.top(), avail.bottom() - height())));
        }
    }
    move(pos);
    show();
}

void Popover::hideEvent(QHideEvent *event)
{
    QFrame::hideEvent(event);
    emit closed();
}
