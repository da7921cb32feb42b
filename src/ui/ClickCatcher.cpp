/*
 * An invisible widget that calls its callback on a mouse press. It also holds helpers that find
 * which widget a drop-down should float in and convert the anchor's position into that widget's
 * coordinates.
 */
#include "ui/ClickCatcher.h"

#include <QMainWindow>
#include <QMouseEvent>

ClickCatcher::ClickCatcher(QWidget *parent, std::function<void()> onPress)
    : QWidget(parent)
    , m_onPress(std::move(onPress))
{
}

void ClickCatcher::mousePressEvent(QMouseEvent *event)
{
    // The press is accepted, so it does not pass on to the widgets underneath.
    event->accept();
    if (m_onPress)
        m_onPress();
}

QWidget *ClickCatcher::hostFor(const QWidget *anchor)
{
    QWidget *w = anchor->window();
    // An anchor that is itself a top-level window has no host.
    if (w == anchor)
        return nullptr;
    if (auto *main = qobject_cast<QMainWindow *>(w); main && main->centralWidget())
        return main->centralWidget();
    return w;
}

QRectF ClickCatcher::frameInHost(const QWidget *anchor)
{
    QWidget *h = hostFor(anchor);
    if (!h)
        return {};
    // The anchor's origin is mapped into the host and its size kept, so the frame lines up with
    // the anchor on screen.
    return QRectF(anchor->mapTo(h, QPoint(0, 0)), QSizeF(anchor->size()));
}
