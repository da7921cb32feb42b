#include "pdflib/display/EventExt.h"

#include <QChar>
#include <QGuiApplication>
#include <QKeyEvent>

namespace Event {

namespace {
constexpr Qt::KeyboardModifiers kStandard = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
}

Qt::KeyboardModifiers standardModifierFlags(Qt::KeyboardModifiers modifiers)
{
    return modifiers & kStandard;
}

Qt::KeyboardModifiers standardModifierFlags(const QInputEvent &event)
{
    return standardModifierFlags(event.modifiers());
}

Qt::KeyboardModifiers currentStandardModifierFlags()
{
    return standardModifierFlags(QGuiApplication::queryKeyboardModifiers());
}

Qt::KeyboardModifiers deviceIndependentModifierFlags(const QInputEvent &event)
{
    return event.modifiers() & Qt::KeyboardModifierMask;
}

char32_t firstCharacter(const QKeyEvent &event)
{
    // Qt's key code is the character of the unmodified key (upper case for
    // letters); codes from 0x01000000 up are keys that type nothing.
    const int key = event.key();
    if (key > 0 && key < Qt::Key_Escape)
        return QChar::toLower(char32_t(key));
    // Keys Qt has no code for still carry their text.
    const QString text = event.text();
    if (!text.isEmpty() && text.at(0).isPrint())
        return text.toUcs4().value(0);
    return 0;
}

} // namespace Event
