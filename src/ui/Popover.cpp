/*
 * Positions a frameless Qt::Popup frame below a widget, or below an area of one, clamped into the
 * screen's available geometry, and reports every hide through closed(). The one-argument form
 * first sizes itself to its content and always calls show. The area form keeps the present size
 * and shows only when hidden, so it can move a popover that is already open. Qt::Popup makes a
 * click outside close it, which reaches hideEvent.
 */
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
    // adjustSize runs before measuring, so width() and height() below are those of the content.
    adjustSize();
    QPoint pos;
    if (anchor) {
        const QPoint bottom = anchor->mapToGlobal(QPoint(anchor->width() / 2, anchor->height()));
        // Centred under the anchor's bottom edge, 2 pixels below it: a bottom centre at (500, 300)
        // with width 200 gives (400, 302).
        pos = QPoint(bottom.x() - width() / 2, bottom.y() + 2);
        if (QScreen *screen = anchor->screen()) {
            const QRect avail = screen->availableGeometry();
            // The max keeps the upper bound from falling below the lower one when the popover is
            // wider than the screen, which std::clamp does not allow; the popover then sits at the
            // left edge.
            pos.setX(std::clamp(pos.x(), avail.left(), std::max(avail.left(), avail.right() - width())));
            pos.setY(std::clamp(pos.y(), avail.top(), std::max(avail.top(), avail.bottom() - height())));
        }
    }
    move(pos);
    show();
}

void Popover::showRelativeTo(QWidget *view, const QRect &area)
{
    QPoint pos;
    if (view) {
        // area.bottom() is the last pixel row, so adding 1 places the point just under the area.
        const QPoint bottom = view->mapToGlobal(QPoint(area.center().x(), area.bottom() + 1));
        pos = QPoint(bottom.x() - width() / 2, bottom.y() + 2);
        if (QScreen *screen = view->screen()) {
            const QRect avail = screen->availableGeometry();
            const QPoint top = view->mapToGlobal(area.topLeft());
            // The popover flips above the area only when its bottom would pass the screen and the
            // area's top leaves enough room.
            if (pos.y() + height() > avail.bottom() + 1) {
                if (top.y() - 2 - height() >= avail.top()) {
                    pos.setY(top.y() - 2 - height());
                } else {
                    // Room neither under nor over a tall area: beside it.
                    const QPoint right = view->mapToGlobal(QPoint(area.right() + 1, area.center().y()));
                    pos = QPoint(right.x() + 2, right.y() - height() / 2);
                    // It goes to the right of the area, or mirrored to the left of the area's left
                    // edge when the right side runs off the screen.
                    if (pos.x() + width() > avail.right() + 1)
                        pos.setX(top.x() - 2 - width());
                }
            }
            // These bounds treat right()+1 and bottom()+1 as the screen's exclusive edge, so the
            // popover may reach the last pixel.
            pos.setX(std::clamp(pos.x(), avail.left(), std::max(avail.left(), avail.right() + 1 - width())));
            pos.setY(std::clamp(pos.y(), avail.top(), std::max(avail.top(), avail.bottom() + 1 - height())));
        }
    }
    move(pos);
    if (!isVisible())
        show();
}

void Popover::hideEvent(QHideEvent *event)
{
    // closed fires on every hide, whether from a click outside or from a hide() by the owner.
    QFrame::hideEvent(event);
    emit closed();
}
