/*
 * Two validators for number fields: one accepts signed whole numbers with blanks around them, the
 * other accepts only ASCII digits and points. Each validate passes the whole text to its static
 * check and returns Acceptable or Invalid, never Intermediate.
 */
#include "panels/widgets/NumberFormatters.h"

bool OnlyIntegerValueFormatter::isPartialStringValid(const QString &text)
{
    if (text.isEmpty())
        return true;
    int i = 0;
    const int n = int(text.size());
    while (i < n && text[i].isSpace())
        ++i;
    int start = i;
    if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
        ++i;
    const int digitsStart = i;
    while (i < n && text[i].isDigit())
        ++i;
    // Once digits are found, only trailing blanks may follow: " -12 " passes, "12a" fails.
    if (i > digitsStart) {
        while (i < n && text[i].isSpace())
            ++i;
        return i == n;
    }
    Q_UNUSED(start);
    // Without digits, the text passes only when its very first character is a minus. So "-" is
    // accepted, while " -" and "+" are not.
    return text.startsWith(QLatin1Char('-'));
}

QValidator::State OnlyIntegerValueFormatter::validate(QString &input, int &) const
{
    return isPartialStringValid(input) ? Acceptable : Invalid;
}

bool OnlyFloatValueFormatter::isPartialStringValid(const QString &inserted, QString *error)
{
    for (QChar c : inserted) {
        // The code-point test keeps out non-ASCII digits, such as full-width ones, that isDigit
        // alone would accept.
        if (!(c.isDigit() && c.unicode() < 128) && c != QLatin1Char('.')) {
            if (error)
                *error = QStringLiteral("不是数字和字母");
            return false;
        }
    }
    return true;
}

QValidator::State OnlyFloatValueFormatter::validate(QString &input, int &) const
{
    // The whole text is checked: whatever was inserted lies inside it.
    return isPartialStringValid(input) ? Acceptable : Invalid;
}
