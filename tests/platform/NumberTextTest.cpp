/*
 * Checks the parsing and printing rules for numbers as text. `String::integerValue`, `intValue`,
 * `doubleValue`, `floatValue` and `boolValue` read leading numeric text, skip leading whitespace
 * and ignore the locale, and `Number::toText` and `fixed` print without locale grouping.
 */
#include "platform/NumberText.h"

#include <gtest/gtest.h>
#include <limits>

TEST(NumberText, IntegerConversionsFollowTheTextRules)
{
    // The cases are traced one by one: "12.9" stops at the dot and gives 12, "- 5" gives 0 because
    // the sign must touch a digit, and the two twenty-digit values saturate at the qint64 limits
    // instead of wrapping.
    struct Case { const char *text; qint64 value; };
    const Case cases[] = {
        {"", 0}, {"abc", 0}, {"   42", 42}, {"\t-17xyz", -17}, {"+8", 8}, {"12.9", 12},
        {"- 5", 0}, {"0007", 7}, {"9223372036854775807", std::numeric_limits<qint64>::max()},
        {"99999999999999999999", std::numeric_limits<qint64>::max()},
        {"-99999999999999999999", std::numeric_limits<qint64>::min()},
        {"-9223372036854775808", std::numeric_limits<qint64>::min()},
    };
    for (const Case &c : cases)
        EXPECT_EQ(String::integerValue(QString::fromUtf8(c.text)), c.value) << c.text;

    // `intValue` clamps to the int range, so 3000000000 becomes INT_MAX rather than a wrapped
    // negative.
    EXPECT_EQ(String::intValue(u"3000000000"), std::numeric_limits<int>::max());
    EXPECT_EQ(String::intValue(u"-3000000000"), std::numeric_limits<int>::min());
    EXPECT_EQ(String::intValue(u"2147483647"), 2147483647);
}

TEST(NumberText, DoubleConversionIgnoresTheLocale)
{
    struct Case { const char *text; double value; };
    // A trailing "e" without digits is dropped ("1e" gives 1), a comma ends the number ("3,75"
    // gives 3), and a second dot ends it too ("1.2.3" gives 1.2).
    const Case cases[] = {
        {"3.75", 3.75}, {"  -0.5mm", -0.5}, {"1e3", 1000.0}, {"1e", 1.0}, {"2.5e-1x", 0.25},
        {".5", 0.5}, {"3,75", 3.0}, {"", 0.0}, {"x1", 0.0}, {"+7.", 7.0}, {"1.2.3", 1.2},
    };
    for (const Case &c : cases)
        EXPECT_DOUBLE_EQ(String::doubleValue(QString::fromUtf8(c.text)), c.value) << c.text;
    EXPECT_FLOAT_EQ(String::floatValue(u"0.1"), 0.1f);
}

TEST(NumberText, FlagsAreTrueOnYTOrANonZeroDigit)
{
    // True comes from a leading Y, y, T or t, or from a non-zero integer value: "+0002" is 2,
    // while "000" and " -0" are zero and "x1" has no number.
    for (const char *t : {"Y", "yes", "T", "true", "1", " 9", "+0002", "007"})
        EXPECT_TRUE(String::boolValue(QString::fromUtf8(t))) << t;
    for (const char *t : {"", "0", "N", "no", "false", "000", " -0", "x1"})
        EXPECT_FALSE(String::boolValue(QString::fromUtf8(t))) << t;
}

TEST(NumberText, OutputIsLocaleFreeWithSixteenSignificantDigits)
{
    EXPECT_EQ(Number::toText(0.1), "0.1");
    // Sixteen significant digits keep this value exact, and trailing zeros are dropped, so 40.0
    // prints as "40".
    EXPECT_EQ(Number::toText(0.7055555449591742), "0.7055555449591742");
    EXPECT_EQ(Number::toText(1.0 / 3.0), "0.3333333333333333");
    EXPECT_EQ(Number::toText(40.0), "40");
    EXPECT_EQ(Number::toText(-0.0), "0");
    // The float 25.4 widened to double is not 25.4, and sixteen digits show the difference.
    EXPECT_EQ(Number::toText(double(25.4f)), "25.39999961853027");
    EXPECT_EQ(Number::fixed(3.14159, 2), "3.14");
    EXPECT_EQ(Number::fixed(-2.0, 1), "-2.0");
}
