#pragma once

#include <QString>
#include <QStringView>
#include <cstdint>

// Text-to-number conversions with the rules label files and commands rely on:
// leading blanks skipped, an optional sign, digits up to the first other
// character, 0 when there are none, integers saturating at their limits.
// None of them depends on the process locale.
namespace String {

int intValue(QStringView s);
qint64 integerValue(QStringView s);
qint64 longLongValue(QStringView s);
double doubleValue(QStringView s);
float floatValue(QStringView s);
// True when the first character after blanks, an optional sign and leading
// zeros is Y, y, T, t or a digit 1 to 9.
bool boolValue(QStringView s);

} // namespace String

// Locale-independent number output.
namespace Number {

// Shortest text with at most `maxSignificant` significant digits ("%.16g").
QString toText(double v, int maxSignificant = 16);
// Fixed number of decimals ("%.2f").
QString fixed(double v, int decimals);

} // namespace Number
