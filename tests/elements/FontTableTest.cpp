/*
 * Checks DzFont's two size tables and the lookups built on them. The main table holds 68 point
 * sizes, each with its height in millimetres and a key made of the size and the localized unit.
 * The dense table holds every whole size from 1 to 288. Lookup by key returns the first matching
 * entry, while lookup by height clamps at both ends and gives nothing for NaN.
 */
#include "util/DzLanguage.h"
#include "elements/DzFont.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Builds a table key: the number of points, a space, then the localized unit string.
QString keyFor(int points)
{
    return QStringLiteral("%1 %2").arg(points).arg(DzLanguage::stringForKey(QStringLiteral("磅")));
}

} // namespace

TEST(FontTable, MainTableSizesAndHeights)
{
    const DzFont::List &table = DzFont::fontArray();
    ASSERT_EQ(table.size(), 68);
    // Sizes 10 and 144 appear twice, at positions 9 and 10 and at 57 and 58, so the lookups must
    // settle on one entry of each pair.
    const QList<int> expected = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10,  10,  12,  14,  16,  18,  20,  22,
                                 24, 26, 28, 30, 32, 34, 36, 38, 40,  42,  44,  46,  48,  50,  52,  54,  56,
                                 58, 60, 62, 64, 66, 68, 70, 72, 74,  76,  78,  80,  82,  84,  86,  88,  90,
                                 92, 94, 96, 98, 100, 108, 144, 144, 154, 164, 174, 184, 194, 200, 230, 260, 288};
    for (qsizetype i = 0; i < table.size(); ++i) {
        EXPECT_EQ(table[i]->fontPound(), expected[i]) << "position " << i;
        EXPECT_EQ(table[i]->fontKey(), keyFor(expected[i])) << "position " << i;
    }
    // Heights are points × 25.4 / 72 held in single precision: 9 points give 3.175, 44 give
    // 15.5222, 48 give 16.9333 and 288 give 101.6.
    EXPECT_EQ(table[8]->mmValue(), 3.174999952316284);
    EXPECT_EQ(table[27]->mmValue(), 15.522221565246582);
    EXPECT_EQ(table[28]->fontPound(), 46);
    EXPECT_EQ(table[29]->mmValue(), 16.933332443237305);
    EXPECT_EQ(table.last()->mmValue(), 101.5999984741211);
    EXPECT_FLOAT_EQ(float(table.first()->mmValue()), 0.35277778f);
    // Every height is a single-precision value.
    for (const auto &font : table)
        EXPECT_EQ(font->mmValue(), double(float(font->mmValue())));
    // Built once and shared.
    EXPECT_EQ(&DzFont::fontArray(), &table);
    EXPECT_EQ(DzFont::fontArray().first().get(), table.first().get());
}

TEST(FontTable, DenseTable)
{
    const DzFont::List &dense = DzFont::fontArrayByUnAutoSize();
    // Position i holds size i + 1, so a whole size indexes the dense table directly.
    ASSERT_EQ(dense.size(), 288);
    for (qsizetype i = 0; i < dense.size(); ++i)
        EXPECT_EQ(dense[i]->fontPound(), i + 1);
    EXPECT_EQ(dense[9]->fontKey(), keyFor(10));
    EXPECT_EQ(dense[287]->mmValue(), 101.5999984741211);
}

TEST(FontTable, LookupByKey)
{
    const DzFont::List &table = DzFont::fontArray();
    // A duplicated size resolves to its first position: 10 to 9 and 144 to 57.
    EXPECT_EQ(DzFont::fontWithKey(keyFor(10)).get(), table[9].get());
    EXPECT_EQ(DzFont::fontWithKey(keyFor(144)).get(), table[57].get());
    EXPECT_EQ(DzFont::fontWithKey(keyFor(48)).get(), table[29].get());
    // A key written in another form, or an empty key, finds nothing.
    EXPECT_EQ(DzFont::fontWithKey(QStringLiteral("11 pt")), nullptr);
    EXPECT_EQ(DzFont::fontWithKey(QString()), nullptr);
}

TEST(FontTable, LookupByHeight)
{
    struct Case {
        double mm;
        double points;
    };
    // Heights below the first entry give 1 point and heights above the last give 288; the rows in
    // between pin the main table's results.
    const Case cases[] = {
        {-3, 1},   {0, 1},     {0.1, 1},   {0.5, 1},   {3.2, 9},   {12, 34},   {16, 44},
        {22, 62},  {29.6, 84}, {30, 84},   {37, 98},   {40, 100},  {50, 100},  {60, 154},
        {101.6, 288}, {120, 288}, {1e9, 288},
    };
    for (const Case &c : cases) {
        const DzFont::Ptr font = DzFont::fontWithRealHeight(c.mm);
        ASSERT_TRUE(font) << c.mm;
        EXPECT_EQ(font->fontPound(), c.points) << c.mm << " mm";
    }
    // The dense table answers whole sizes near the height.
    EXPECT_EQ(DzFont::fontWithRealHeight(3.2, true)->fontPound(), 9);
    // 4 mm: no size within 0.09 mm; 10 points (3.53 mm) is the first within half a millimetre.
    EXPECT_EQ(DzFont::fontWithRealHeight(4.0, true)->fontPound(), 10);
    EXPECT_EQ(DzFont::fontWithRealHeight(120, true)->fontPound(), 288);
    // A height that is not a number finds nothing rather than looping.
    EXPECT_EQ(DzFont::fontWithRealHeight(std::nan("")), nullptr);
}

TEST(FontTable, BinarySearchStep)
{
    // 3.2 mm lies just above 9 points (3.175 mm), at position 8; 40 mm gives −1.
    EXPECT_EQ(DzFont::compareWithFontHeight(3.2), 8);
    EXPECT_EQ(DzFont::compareWithFontHeight(40), -1);
    const int pos = DzFont::compareWithFontHeight(DzFont::fontArray()[57]->mmValue());
    // The exact height of the duplicated 144 may land on either copy.
    EXPECT_TRUE(pos == 57 || pos == 58) << pos;
    EXPECT_EQ(DzFont::compareWithFontHeight(3.2, true), 8);
}
