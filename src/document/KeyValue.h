#pragma once

#include <QMetaType>
#include <QString>
#include <QVariant>
#include <optional>

// By-name access to the properties of model objects: the text conversions
// that setting a property from text uses, and value comparison for snapshots.
namespace KeyValue {

// Converts `value` for a property of type `target`. Text becomes a number
// with our own rules (leading blanks, sign, digits up to the first other
// character, 0 when none, saturating; flags true on Y/y/T/t/1-9), never
// with QVariant's conversion. An absent value gives the type's empty value.
// False when the value cannot be stored in that type.
bool convert(const QVariant &value, QMetaType target, QVariant *out);

// The value as text, or nullopt when it is absent or not a text.
std::optional<QString> text(const QVariant &value);
bool isText(const QVariant &value);
bool isNumber(const QVariant &value);

// Snapshot equality: texts by their characters, numbers by value, anything
// else by the type's own comparison (identity for object pointers).
bool isEqual(const QVariant &a, const QVariant &b);

} // namespace KeyValue
