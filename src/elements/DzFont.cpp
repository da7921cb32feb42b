/*
 * Builds two fixed size tables, converting each point size to millimetres once: the main menu list
 * and every whole size from 1 to 288. A mm height is mapped to an entry by lookup. It clamps at
 * the ends, tries a binary search with a 0.09 mm window, and falls back to a linear scan with a
 * 0.5 mm window. Both tables are function-local statics built on first use.
 */
#include "elements/DzFont.h"

#include "util/DzLanguage.h"
#include "context/MenuHelper.h"

#include <cmath>

namespace {

QString keyForPoints(int points, const QString &unit)
{
    return QStringLiteral("%1 %2").arg(points).arg(unit);
}

DzFont::List buildTable(const QList<int> &sizes)
{
    const QString unit = DzLanguage::stringForKey(QStringLiteral("磅"));
    DzFont::List table;
    table.reserve(sizes.size());
    for (int points : sizes)
        table.append(DzFont::fontWithSzie(points, keyForPoints(points, unit)));
    return table;
}

QList<int> mainSizes()
{
    QList<int> sizes;
    for (int p = 1; p <= 10; ++p)
        sizes.append(p);
    // The loop starts at 10 again, so 10 is listed twice, and 144 is too, once appended and once
    // as the next loop's start. That gives 10 + 46 + 2 + 6 + 4 = 68 entries, and fontWithKey
    // answers the first of each pair.
    for (int p = 10; p <= 100; p += 2)
        sizes.append(p);
    sizes.append(108);
    sizes.append(144);
    for (int p = 144; p <= 194; p += 10)
        sizes.append(p);
    sizes << 200 << 230 << 260 << 288;
    return sizes;
}

QList<int> denseSizes()
{
    QList<int> sizes;
    for (int p = 1; p <= 288; ++p)
        sizes.append(p);
    return sizes;
}

constexpr double kExactWindow = 0.09;
constexpr double kNearWindow = 0.5;

int binarySearch(const DzFont::List &table, double x)
{
    qsizetype lo = 0;
    qsizetype hi = table.size() - 1;
    while (hi >= lo) {
        const qsizetype mid = (lo + hi) / 2;
        const double value = table.at(mid)->mmValue();
        const double d = value - x;
        // A value within 0.09 mm either way counts as an exact match.
        if (d >= -kExactWindow && d <= kExactWindow)
            return int(mid);
        if (x + kExactWindow <= value)
            hi = mid - 1;
        else if (x - kExactWindow >= value)
            lo = mid + 1;
        else
            break; // rounding left x between the two tests: no exact entry
    }
    return -1;
}

DzFont::Ptr lookup(const DzFont::List &table, double x)
{
    if (table.isEmpty() || std::isnan(x))
        return nullptr;
    // Heights at or beyond either end answer the end entries, so the scan below always finds a
    // value at or above x.
    if (x <= table.first()->mmValue())
        return table.first();
    if (x >= table.last()->mmValue())
        return table.last();
    const int found = binarySearch(table, x);
    if (found >= 0)
        return table.at(found);
    for (qsizetype i = 0; i < table.size(); ++i) {
        const double value = table.at(i)->mmValue();
        const double d = value - x;
        if (d > -kNearWindow && d <= kNearWindow)
            return table.at(i);
        // No entry within 0.5 mm: the answer is the entry two places before the first value at or
        // above x, or entry 0 when there are fewer than two before it.
        if (value >= x)
            return table.at(std::max<qsizetype>(i - 2, 0));
    }
    return nullptr;
}

} // namespace

DzFont::Ptr DzFont::fontWithSzie(double size, const QString &key)
{
    auto font = std::make_shared<DzFont>();
    font->setFontPound(size);
    font->setFontKey(key);
    // Sizes are kept at single precision, as the file and the menus show them.
    font->setMmValue(double(float(MenuHelper::shared().ToMMFromPoint(size))));
    return font;
}

const DzFont::List &DzFont::fontArray()
{
    static const List table = buildTable(mainSizes());
    return table;
}

const DzFont::List &DzFont::fontArrayByUnAutoSize()
{
    static const List table = buildTable(denseSizes());
    return table;
}

DzFont::Ptr DzFont::fontWithKey(const QString &key)
{
    for (const Ptr &font : fontArray())
        if (font->fontKey() == key)
            return font;
    return nullptr;
}

DzFont::Ptr DzFont::fontWithRealHeight(double height)
{
    return lookup(fontArray(), height);
}

// The unnamed flag only chooses the dense table; its value is not read.
DzFont::Ptr DzFont::fontWithRealHeight(double height, bool)
{
    return lookup(fontArrayByUnAutoSize(), height);
}

int DzFont::compareWithFontHeight(double height)
{
    return binarySearch(fontArray(), height);
}

int DzFont::compareWithFontHeight(double height, bool)
{
    return binarySearch(fontArrayByUnAutoSize(), height);
}
