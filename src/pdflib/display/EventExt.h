#pragma once

#include <Qt>

class QInputEvent;
class QKeyEvent;

// Modifier keys and characters of input events.
namespace Event {

// Shift, Control, Alt and Meta only (the keypad and group-switch bits
// dropped; caps lock is never a modifier here).
Qt::KeyboardModifiers standardModifierFlags(Qt::KeyboardModifiers modifiers);
Qt::KeyboardModifiers standardModifierFlags(const QInputEvent &event);
// The modifier keys held now.
Qt::KeyboardModifiers currentStandardModifierFlags();
// Every modifier bit of the event, nothing else.
Qt::KeyboardModifiers deviceIndependentModifierFlags(const QInputEvent &event);

// The character of the key, as typed without modifiers (letters in lower
// case); 0 for a key that types no character and for an event without a key.
char32_t firstCharacter(const QKeyEvent &event);

} // namespace Event
