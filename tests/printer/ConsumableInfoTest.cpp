/*
 * Checks the roll colour lookups and ConsumableInfo equality: each code maps to a fixed pair of
 * stock and print colour strings, and isEqualToConsumableInfo compares every settable field,
 * whether given a pointer or a value.
 */
#include "printer/ConsumableInfo.h"
#include "printer/J917btUsbTool.h"

#include <gtest/gtest.h>

TEST(ConsumableInfo, RollColourCodes)
{
    // Codes 15, -1 and 255 give the same pair as code 0.
    const struct {
        qint64 code;
        const char *stock, *print;
    } cases[] = {
        {0, "#FFFFFF", "#000000"},   {1, "#FEFEFE", "#FEFEFE"},   {2, "#FFAA4D", "#2D2926"},
        {3, "#E6BEDD", "#E73C3E"},   {4, "#2D2926", "#FDDA25"},   {5, "#E73C3E", "#9EA2A2"},
        {6, "#FDDA25", "#84764D"},   {7, "#84764D", "#0077CF"},   {8, "#0077CF", "#00892F"},
        {9, "#00892F", "#696158"},   {10, "#FEFEFE", "#000000"},  {11, "#FEFEFE", "#000000"},
        {12, "#696158", "#000000"},  {13, "#C7B2DE", "#000000"},  {14, "#674230", "#000000"},
        {15, "#FFFFFF", "#000000"},  {-1, "#FFFFFF", "#000000"},  {255, "#FFFFFF", "#000000"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(J917btUsbTool::getConsumableBGColorStrBy(c.code), QLatin1String(c.stock));
        EXPECT_EQ(J917btUsbTool::getConsumableContentColorStrBy(c.code), QLatin1String(c.print));
    }
}

TEST(ConsumableInfo, EqualityComparesEveryField)
{
    ConsumableInfo a;
    EXPECT_EQ(a.paperSizeWidth(), 0u);
    a.setConsumableType(1);
    a.setConsumableBGColor(2);
    a.setConsumableContentColor(3);
    a.setCoatingType(4);
    a.setPaperType(5);
    a.setPaperSizeHeight(40);
    a.setPaperSizeWidth(30);
    EXPECT_TRUE(a.isEqualToConsumableInfo(&a));
    ConsumableInfo b = a;
    EXPECT_TRUE(a.isEqualToConsumableInfo(b));

    // Changing any one of the seven fields to 99 breaks equality in both directions, which shows
    // that no field is left out of the comparison.
    void (ConsumableInfo::*setters[])(quint64) = {
        &ConsumableInfo::setConsumableType, &ConsumableInfo::setConsumableBGColor,
        &ConsumableInfo::setConsumableContentColor, &ConsumableInfo::setCoatingType,
        &ConsumableInfo::setPaperType, &ConsumableInfo::setPaperSizeHeight, &ConsumableInfo::setPaperSizeWidth};
    for (auto set : setters) {
        ConsumableInfo c = a;
        (c.*set)(99);
        EXPECT_FALSE(a.isEqualToConsumableInfo(c));
        EXPECT_FALSE(c.isEqualToConsumableInfo(a));
    }
    // A blank record is still not "no record".
    EXPECT_FALSE(ConsumableInfo().isEqualToConsumableInfo(nullptr));
}
