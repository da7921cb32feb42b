/*
 * Lets presses on the in-place editor's backing button reach the text-style controls while the
 * editor has a selection, and otherwise emits clicked(). All buttons share one selection query.
 * passThroughRects() turns the MenuHelper controls into rectangles in the button's coordinates,
 * and mousePressEvent() forwards a press inside one of them.
 */
#include "ui/TouchButton.h"

#include "context/MenuHelper.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWheelEvent>

namespace {
std::function<bool()> &selectionQuery()
{
    static std::function<bool()> query;
    return query;
}

// Answers an empty rectangle for a control that is missing, not a widget or hidden; with
// useParent, the control's parent widget is measured instead.
QRect rectIn(const QWidget *target, QObject *control, bool useParent)
{
    auto *w = qobject_cast<QWidget *>(control);
    if (w && useParent)
        w = w->parentWidget();
    if (!w || !w->isVisible())
        return {};
    return QRect(target->mapFromGlobal(w->mapToGlobal(QPoint(0, 0))), w->size());
}
} // namespace

TouchButton::TouchButton(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("TouchButton"));
}

void TouchButton::setEditorHasSelection(std::function<bool()> query)
{
    selectionQuery() = std::move(query);
}

QList<QRect> TouchButton::passThroughRects() const
{
    // With no query installed, or no selection, nothing passes through.
    if (!selectionQuery() || !selectionQuery()())
        return {};
    MenuHelper &m = MenuHelper::shared();
    QList<QRect> rects;
    for (QRect r : {rectIn(this, m.textStyleSegment(), false), rectIn(this, m.fontSizeView(), true),
                    rectIn(this, m.autoSizeSwitch(), false), rectIn(this, m.fontmenuView(), true)}) {
        if (!r.isEmpty())
            rects << r;
    }
    return rects;
}

void TouchButton::mousePressEvent(QMouseEvent *event)
{
    for (const QRect &r : passThroughRects()) {
        if (!r.contains(event->position().toPoint()))
            continue;
        // Hand the press to the control under this button.
        setAttribute(Qt::WA_TransparentForMouseEvents, true);
        // For this one lookup the button is transparent, so widgetAt() finds the control beneath
        // it rather than the button itself.
        QWidget *target = QApplication::widgetAt(event->globalPosition().toPoint());
        setAttribute(Qt::WA_TransparentForMouseEvents, false);
        if (target && target != this) {
            QMouseEvent forwarded(event->type(), target->mapFromGlobal(event->globalPosition()),
                                  event->globalPosition(), event->button(), event->buttons(),
                                  event->modifiers());
            QApplication::sendEvent(target, &forwarded);
        }
        // A press inside a pass-through rectangle never emits clicked(), even when no control was
        // found.
        return;
    }
    emit clicked();
}

void TouchButton::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Second press of a double click: nothing.
    event->accept();
}

void TouchButton::wheelEvent(QWheelEvent *event)
{
    if (m_didScroll)
        m_didScroll();
    // Ignored so the wheel event goes on to the parent and the canvas still scrolls.
    event->ignore();
}
