/*
 * Holds the text rules that the numeric fields share: formatting a number in the interface's
 * decimal style, filtering each keystroke, choosing the value passed on while typing, and clamping
 * the text when editing ends. Text is read through textValue and written back through shownText,
 * so the interface's separator is applied last.
 */
#include "panels/widgets/NumberFieldRules.h"

#include "context/MenuHelper.h"
#include "util/StringExt.h"

#include <algorithm>

namespace NumberFieldRules {

QString shownText(const QString &numberText)
{
    return String::decimalText(numberText, MenuHelper::usesDecimalComma());
}

QString lengthText(double value, bool isMm)
{
    return shownText(QString::asprintf(isMm ? "%.1f" : "%.2f", value));
}

QString spacingText(double points)
{
    QString text = QString::asprintf("%.2f", points);
    // Trailing zeros go first, then a bare point: 1.50 becomes 1.5, and 2.00 becomes 2.
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    // A tiny negative such as -0.001 prints as -0.00 and trims to -0, which is shown as 0.
    return shownText(text == QLatin1String("-0") ? QStringLiteral("0") : text);
}

double textValue(const QString &text)
{
    return double(String::toFloat(text));
}

namespace {
QString formatted(double x, const Modes &modes, bool isMm)
{
    QString text = lengthText(x, isMm);
    if (modes.indentation)
        text = QString::asprintf("%d", int(x));
    if (modes.borderSize)
        text = shownText(QString::asprintf("%.2f", x));
    return text;
}
} // namespace

QString filterKeystroke(const QString &input, const Modes &modes, bool isMm)
{
    QString text = input;
    // Commas become points first, so the digit test below keeps them. The four-character limit
    // counts the text after this swap.
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    if (text.size() > 4)
        text.truncate(4);
    QString kept;
    bool dropped = false;
    for (QChar c : text) {
        if ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.'))
            kept.append(c);
        else
            dropped = true;
    }
    // Text made only of digits and points comes back as typed, with only its separator changed. If
    // any character was dropped, the rest goes through the mode's format: 1a5 keeps 15 and becomes
    // 15.0 in millimetres.
    if (!dropped)
        return shownText(text);
    return formatted(textValue(kept), modes, isMm);
}

double typedValue(const QString &text, const Modes &modes, double minValue, double maxValue)
{
    double value = textValue(text);
    // Only border-size mode clamps here; in other modes, values beyond the bounds pass on until
    // editing ends.
    if (modes.borderSize) {
        value = std::min(value, maxValue);
        value = std::max(value, minValue);
    }
    return value;
}

QString boundedText(const QString &input, const Modes &modes, double minValue, double maxValue,
                    bool isMm)
{
    if (input.isEmpty())
        return input;
    QString text = input;
    // bound replaces the text with the limit in the mode's format. Here stretch margin also gets a
    // whole number.
    auto bound = [&](double limit) {
        text = lengthText(limit, isMm);
        if (modes.indentation || modes.stretchMargin)
            text = QString::asprintf("%d", int(limit));
        if (modes.borderSize)
            text = shownText(QString::asprintf("%.2f", limit));
    };
    // Both checks read the current text, so after a clamp to the maximum the minimum check sees
    // that maximum. If the minimum exceeds the maximum, the minimum wins. Example: max 300 and
    // text 450 give 300.0 in millimetres.
    if (maxValue < textValue(text))
        bound(maxValue);
    if (minValue > textValue(text))
        bound(minValue);
    // The result is always rebuilt from the value through formatted, even when no bound applied,
    // so 5 comes back as 5.0 in millimetres.
    return formatted(textValue(text), modes, isMm);
}

std::pair<double, double> placeholderBounds(const QString &placeholder, bool *ok)
{
    // ok is true only when a dash follows at least one character. A leading dash or no dash makes
    // it false, but a pair is still returned; with no dash, the whole text is the low bound and
    // the high bound is read from an empty text.
    const int dash = int(placeholder.indexOf(QLatin1Char('-')));
    if (ok)
        *ok = !placeholder.isEmpty() && dash > 0;
    if (placeholder.isEmpty())
        return {0, 0};
    const QString low = dash < 0 ? placeholder : placeholder.left(dash);
    const QString high = dash < 0 ? QString() : placeholder.mid(dash + 1);
    return {double(String::floatValue(low)), double(String::floatValue(high))};
}

} // namespace NumberFieldRules
