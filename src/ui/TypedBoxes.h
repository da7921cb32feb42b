#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <QtGlobal>

class QEvent;
class QLineEdit;
class QPlainTextEdit;
class QTextEdit;

// The text boxes a user types into that are also filled again from what
// they edit (the panels' boxes). Each keystroke changes the element, and the
// element's change fills the box again while the keystroke is still being
// handled: that echo must leave the box, its caret and its own undo alone,
// or the next key lands somewhere else. The boxes mark the handling of the
// user's input (UserInput), which tells such an echo from a fill that brings
// something new (an undo, another element), and every fill of a box goes
// through here.
namespace TypedBoxes {

// Held by a box for the handling of one event (first thing in its event(),
// and viewportEvent() for a box that scrolls): when the event is the user's
// input to it (a key, an input-method commit, a drop, a mouse button let go,
// as for a paste by the middle button, a context menu), the box counts as
// being edited by the user until the event is handled.
class UserInput {
public:
    UserInput(QWidget *box, const QEvent *event);
    ~UserInput();
    UserInput(const UserInput &) = delete;
    UserInput &operator=(const UserInput &) = delete;

private:
    bool m_marks = false;
    QPointer<QWidget> m_previous;
};

// Whether the user's own input to the box is being handled now.
bool isInUserEdit(const QWidget *box);

// Starts the watch of the user's input (once; later calls do nothing); it
// must run before the first keystroke it is to know about.
void watch();
// Whether the user's last input was typing (a key or an input-method event)
// rather than a click, a wheel step or a touch.
bool lastInputWasTyping();
// How often the keyboard focus has moved in the application.
quint64 focusChanges();

// Puts what the element holds into the box. A box that shows it already is
// left as it is, and so is a box during the user's own edit of it (the
// echo); otherwise the text is replaced and a box with the keyboard focus
// gets its caret at the end, where typing goes on. Answers whether the text
// was replaced (the box's change signals run as for any change).
bool fill(QTextEdit *box, const QString &text);
bool fill(QPlainTextEdit *box, const QString &text);
bool fill(QLineEdit *box, const QString &text);

} // namespace TypedBoxes
