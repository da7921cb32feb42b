#include "app/widgets/UserInputWatch.h"

#include <QApplication>
#include <QEvent>

UserInputWatch &UserInputWatch::shared()
{
    static UserInputWatch *watch = new UserInputWatch;
    return *watch;
}

UserInputWatch::UserInputWatch()
{
    qApp->installEventFilter(this);
}

bool UserInputWatch::isQuietSince(quint64 since) const
{
    return m_presses == since && !QApplication::activeModalWidget() && !QApplication::activePopupWidget();
}

bool UserInputWatch::eventFilter(QObject *watched, QEvent *event)
{
    // Only what the user did: events the program sends itself are not input.
    // A press passes several receivers on its way; any count will do, since
    // only a change is asked for.
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::Wheel:
        if (event->spontaneous())
            ++m_presses;
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
