#pragma once

#include <QVariant>

// Numbers out of loosely typed values (JSON, property lists, catalogue
// records): one rule for every reader, so a value means the same everywhere.
namespace VariantNumber {

// True for absent, null and JSON null values.
bool isNull(const QVariant &v);
// True for the integer, floating and flag types.
bool isNumber(const QVariant &v);
// Texts read like integer texts, flags as 0/1, floating values truncate
// toward zero and saturate, unsigned values saturate; anything else is 0.
qint64 integerValue(const QVariant &v);

} // namespace VariantNumber
