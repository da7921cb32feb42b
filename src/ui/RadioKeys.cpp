/*
 * An event filter on each button turns arrow keys into clicks on the neighbouring usable button
 * and keeps at most one button as the Tab stop. refresh asks the chosen callback, falls back to
 * the first shown button, and gives that one StrongFocus and the rest ClickFocus. It runs again on
 * focus, show and hide, so the Tab stop follows visibility.
 */
#include "ui/RadioKeys.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMetaObject>
#include <QWidget>

RadioKeys::RadioKeys(QList<QWidget *> buttons, std::function<int()> chosen, QObject *parent)
    : QObject(parent)
    , m_chosen(std::move(chosen))
{
    for (QWidget *b : buttons) {
        // Null entries keep their slot, so indexes still match what chosen returns.
        m_buttons.append(b);
        if (b)
            b->installEventFilter(this);
    }
    refresh();
}

void RadioKeys::refresh()
{
    int stop = m_chosen ? m_chosen() : -1;
    // An out-of-range, null or hidden choice falls back: if chosen returns 5 for three buttons,
    // the first shown button takes the stop.
    if (stop < 0 || stop >= m_buttons.size() || !m_buttons.at(stop) || m_buttons.at(stop)->isHidden()) {
        stop = -1;
        for (int i = 0; i < m_buttons.size() && stop < 0; ++i)
            if (m_buttons.at(i) && !m_buttons.at(i)->isHidden())
                stop = i;
    }
    for (int i = 0; i < m_buttons.size(); ++i)
        if (QWidget *b = m_buttons.at(i))
            b->setFocusPolicy(i == stop ? Qt::StrongFocus : Qt::ClickFocus);
}

void RadioKeys::step(int from, int by)
{
    // Hidden, disabled or destroyed buttons are skipped; past either end nothing happens, so the
    // arrows do not wrap.
    for (int i = from + by; i >= 0 && i < m_buttons.size(); i += by) {
        QWidget *b = m_buttons.at(i);
        if (!b || b->isHidden() || !b->isEnabled())
            continue;
        // A click is what the owner listens to for a choice.
        QMetaObject::invokeMethod(b, "clicked");
        // refresh runs after the click, so a choice the click made is read back before focus
        // moves.
        refresh();
        b->setFocus(Qt::TabFocusReason);
        return;
    }
}

bool RadioKeys::eventFilter(QObject *watched, QEvent *event)
{
    const int index = m_buttons.indexOf(qobject_cast<QWidget *>(watched));
    // Events of objects outside the group go to the base filter untouched.
    if (index < 0)
        return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::Show || event->type() == QEvent::Hide) {
        refresh();
        // Returning false lets the button still receive the focus, show or hide event.
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    switch (key->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left:
        step(index, -1);
        // Arrow keys are consumed even when there is no neighbour to move to.
        return true;
    case Qt::Key_Down:
    case Qt::Key_Right:
        step(index, 1);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Not the button's own: the window's default action.
        if (QWidget *w = static_cast<QWidget *>(watched)->window(); w && w != watched)
            QCoreApplication::sendEvent(w, event);
        // Return and Enter are always consumed here, and forwarded only when the button is not
        // itself the window.
        return true;
    default:
        return false;
    }
}
