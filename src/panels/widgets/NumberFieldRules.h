#pragma once

#include <QString>
#include <utility>

// The rules of the numeric fields, apart from their widgets: what a keystroke
// leaves in the text, which value goes to the owner and how the text is
// bounded when editing ends.
namespace NumberFieldRules {

struct Modes {
    bool stretchMargin = false; // spacing in points
    bool indentation = false;   // whole numbers
    bool borderSize = false;    // two decimals, bounded while typing
};

// A number text written with "." as the field shows it: a decimal comma
// under a German interface (the wizard's size fields share the rule).
QString shownText(const QString &numberText);
// "%.1f" in millimetres, "%.2f" in inches, as shown.
QString lengthText(double value, bool isMm);
// A spacing in points as shown: its fraction kept to two places, without
// trailing zeros ("1.5", "2").
QString spacingText(double points);
// The number a field's text stands for (single precision, as typed); "," and
// "." both read as the decimal point.
double textValue(const QString &text);
// Keystroke filter: at most four characters; either decimal separator is
// taken as the point; every other character that is not a digit or a
// separator is dropped and what is left is rewritten in the field's format.
// The text comes back with the interface's separator.
QString filterKeystroke(const QString &text, const Modes &modes, bool isMm);
// The value handed to the owner while typing (bounded in border-size mode only).
double typedValue(const QString &text, const Modes &modes, double minValue, double maxValue);
// The text when editing ends: bounded and rewritten; empty stays empty.
QString boundedText(const QString &text, const Modes &modes, double minValue, double maxValue,
                    bool isMm);
// "15-300" → (15, 300); nothing for an empty text.
std::pair<double, double> placeholderBounds(const QString &placeholder, bool *ok = nullptr);

} // namespace NumberFieldRules
