/*
 * Checks what the print dialog's copies and page-list fields accept. Filtering keeps ASCII digits,
 * hyphens and both comma forms. checkIsValid parses the list item by item, splitting at commas as
 * the dispatcher does, and then asks PrintPagePicker whether any page results. committedCopies
 * clamps the copies number.
 */
#include "print/dialog/PrintRangeRules.h"

#include "platform/NumberText.h"
#include "print/dispatch/PrintPagePicker.h"

#include <QStringList>
#include <algorithm>

namespace PrintRangeRules {
namespace {

const QChar kWideComma(0xFF0C);

// A whole page number 1..maxPage written with digits only.
bool isPage(const QString &text, qint64 maxPage, qint64 *page)
{
    // More than 18 digits could overflow qint64 in toLongLong, so such text is refused before it
    // is parsed.
    if (text.isEmpty() || text.size() > 18)
        return false;
    for (QChar c : text) {
        // isDigit alone also passes digits of other scripts; the bound keeps only '0'..'9'.
        if (!c.isDigit() || c.unicode() > '9')
            return false;
    }
    *page = text.toLongLong();
    return *page >= 1 && *page <= maxPage;
}

} // namespace

bool isRangeCharacter(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('-') || c == QLatin1Char(',') ||
           c == kWideComma;
}

QString filteredRangeText(const QString &text)
{
    QString out;
    for (QChar c : text) {
        if (isRangeCharacter(c))
            out += c;
    }
    return out;
}

bool checkIsValid(const QString &text, qint64 maxPageIndex)
{
    if (text.isEmpty())
        return false;
    // Split as the dispatcher splits: ASCII commas first, else wide ones.
    const QStringList items = text.contains(QLatin1Char(','))  ? text.split(QLatin1Char(','))
                              : text.contains(kWideComma)      ? text.split(kWideComma)
                                                               : QStringList{text};
    for (const QString &item : items) {
        // "-3" or "3-" leave an empty end, which isPage refuses; three or more ends fail below.
        const QStringList ends = item.split(QLatin1Char('-'));
        qint64 first = 0, last = 0;
        if (ends.size() == 1) {
            if (!isPage(item, maxPageIndex, &first))
                return false;
        } else if (ends.size() == 2) {
            if (!isPage(ends[0], maxPageIndex, &first) || !isPage(ends[1], maxPageIndex, &last) || last < first)
                return false;
        } else {
            return false;
        }
    }
    // Whatever is valid here prints at least one page.
    return !PrintPagePicker::pagesFromText(text, int(std::min<qint64>(maxPageIndex, 100000))).isEmpty();
}

int committedCopies(const QString &text)
{
    const qint64 n = String::integerValue(text);
    // Example: "0" commits 1 copy and "600" commits 499.
    return int(std::clamp<qint64>(n, 1, kMaxCopies));
}

} // namespace PrintRangeRules
