#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>

// How the spreadsheet readers show a number by its number format: dates and
// times in ISO form in either date system, elapsed-time formats ("[h]:mm:ss")
// as elapsed hours, minutes or seconds, everything else in its shortest form.
namespace NumberFormat {

enum Kind : uint8_t {
    Plain = 0,
    Date = 1,
    Time = 2,
    DateTime = 3,
    ElapsedHours = 4,   // [h]:mm or [h]:mm:ss
    ElapsedMinutes = 5, // [mm]:ss
    ElapsedSeconds = 6, // [ss]
};

// Whether an elapsed kind shows seconds: kept with the kind in bit 3.
constexpr uint8_t kWithSeconds = 8;

// The kind of a built-in format number or a format code (the code decides
// when it is given), with kWithSeconds for elapsed kinds.
uint8_t kindOf(int formatId, const QString &code);

// Text of a number in the kind (with kWithSeconds for elapsed kinds); the
// plain number text when the kind is Plain or the value is out of range.
QByteArray text(double value, uint8_t kind, bool date1904);

// The shortest text that reads back as the same number, at most 15
// significant digits ("42", "10.05", "0.3"); empty for NaN or infinity.
QByteArray numberText(double value);

// Date kinds only: empty when the serial number is out of range.
QByteArray dateText(double serial, int kind, bool date1904);

} // namespace NumberFormat
