/*
 * Tracks which text box is handling its user's own input, and what kind of input came last, so
 * that fill() can skip the echo of a keystroke. UserInput marks a box in g_edited for the length
 * of one event, and isInUserEdit() reads that mark. InputWatch, an application-wide event filter
 * made on first use, records typing versus pointer input and counts focus changes.
 */
#include "ui/TypedBoxes.h"

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

// The box whose user input is being handled, if any.
QPointer<QWidget> g_edited;

bool isUserInput(const QEvent *event)
{
    // Events that Qt or the program sends itself are not user input, so a posted key event marks
    // nothing.
    if (!event->spontaneous())
        return false;
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::InputMethod:
    case QEvent::Drop:
    case QEvent::MouseButtonRelease:
    case QEvent::ContextMenu:
        return true;
    default:
        return false;
    }
}

// What tells one edit of a text box from the next for the undo history:
// the user's last input (typing, or a click or wheel step) and a count of
// focus changes.
class InputWatch : public QObject {
public:
    static InputWatch *shared()
    {
        // Held by QPointer: once qApp deletes the watch, the next call makes a new one; without an
        // application it stays null, and callers answer false or 0.
        static QPointer<InputWatch> watch;
        if (!watch && qApp) {
            watch = new InputWatch(qApp);
            qApp->installEventFilter(watch);
            QObject::connect(qApp, &QApplication::focusChanged, watch, [] { ++shared()->m_focusChanges; });
        }
        return watch;
    }
    bool typing() const { return m_typing; }
    quint64 focusChanges() const { return m_focusChanges; }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // Sees every event in the application before its target; it only notes the kind and always
        // returns false, so no event is consumed.
        if (!event->spontaneous())
            return false;
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::InputMethod:
            m_typing = true;
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::TouchBegin:
            m_typing = false;
            break;
        default:
            break;
        }
        return false;
    }

private:
    using QObject::QObject;
    bool m_typing = false;
    quint64 m_focusChanges = 0;
};

} // namespace

namespace TypedBoxes {

UserInput::UserInput(QWidget *box, const QEvent *event)
{
    if (!box || !event || !isUserInput(event))
        return;
    m_marks = true;
    // Saving the previous mark lets a nested UserInput for another box restore it on destruction,
    // so marks unwind in reverse order.
    m_previous = g_edited;
    g_edited = box;
}

UserInput::~UserInput()
{
    if (m_marks)
        g_edited = m_previous;
}

bool isInUserEdit(const QWidget *box) { return box && g_edited == box; }

void watch() { InputWatch::shared(); }

bool lastInputWasTyping()
{
    const InputWatch *w = InputWatch::shared();
    return w && w->typing();
}

quint64 focusChanges()
{
    const InputWatch *w = InputWatch::shared();
    return w ? w->focusChanges() : 0;
}

bool fill(QTextEdit *box, const QString &text)
{
    // With the same text the box is skipped, so its caret, selection and undo history stay as they
    // are.
    if (!box || box->toPlainText() == text || isInUserEdit(box))
        return false;
    box->setPlainText(text);
    if (box->hasFocus())
        box->moveCursor(QTextCursor::End);
    return true;
}

bool fill(QPlainTextEdit *box, const QString &text)
{
    if (!box || box->toPlainText() == text || isInUserEdit(box))
        return false;
    box->setPlainText(text);
    if (box->hasFocus())
        box->moveCursor(QTextCursor::End);
    return true;
}

bool fill(QLineEdit *box, const QString &text)
{
    if (!box || box->text() == text || isInUserEdit(box))
        return false;
    box->setText(text); // the caret goes to the end
    return true;
}

} // namespace TypedBoxes
