/*
 * Table-driven checks of the pure rules behind the number fields: filtering a keystroke, bounding
 * text when editing ends, the value handed on while typing, and parsing "min-max" placeholders.
 * They also cover the partial-string validators for whole and decimal numbers. Each case's input
 * is streamed as its failure message, so a failing row names itself. Modes holds three flags; the
 * variables below name them stretch, indent and border by position.
 */
#include "panels/widgets/NumberFieldRules.h"
#include "panels/widgets/NumberFormatters.h"

#include <gtest/gtest.h>

using NumberFieldRules::Modes;

TEST(NumberFieldRules, KeystrokeFilter)
{
    // A default-built Modes has all three flags false, which these tests call plain.
    const Modes plain, indent{false, true, false}, border{false, false, true};
    struct Case { const char *typed; Modes modes; bool mm; const char *text; };
    // Traced examples: "12345" in plain millimetres is cut to four characters, giving "1234".
    // "12a" loses the letter and is formatted, giving "12.0" in millimetres and "12.00" in inches.
    // Indent keeps whole numbers, giving "12", and border always uses two decimals, giving
    // "12.00".
    const Case cases[] = {
        {"12345", plain, true, "1234"},
        {"12", plain, true, "12"},
        {"12.", plain, true, "12."},
        {"12a", plain, true, "12.0"},
        {"12a", plain, false, "12.00"},
        {"12a", indent, true, "12"},
        {"12a", border, true, "12.00"},
        // Every disallowed character goes, wherever it stands.
        {"1a2", plain, true, "12.0"},
        {"a12", plain, true, "12.0"},
        // The decimal comma of the language is a decimal point.
        {"1,5", plain, true, "1.5"},
        {"", plain, true, ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(NumberFieldRules::filterKeystroke(QString::fromUtf8(c.typed), c.modes, c.mm), c.text) << c.typed;
}

TEST(NumberFieldRules, BoundsWhenEditingEnds)
{
    const Modes plain, indent{false, true, false}, border{false, false, true}, stretch{true, false, false};
    struct Case { const char *text; Modes modes; double lo, hi; bool mm; const char *result; };
    // Traced examples: "500" with bounds 15–300 becomes "300.0" in millimetres or "300.00" in
    // inches, and "5" becomes "15.0". Border "3" with 0.1–1.5 becomes "1.50". Indent "7.9" becomes
    // "7", so the fraction is dropped, not rounded. Stretch "250" becomes "200.0". Empty text
    // stays empty.
    const Case cases[] = {
        {"500", plain, 15, 300, true, "300.0"},
        {"5", plain, 15, 300, true, "15.0"},
        {"500", plain, 15, 300, false, "300.00"},
        {"5", plain, 15, 300, false, "15.00"},
        {"20", plain, 15, 300, true, "20.0"},
        {"3", border, 0.1, 1.5, true, "1.50"},
        {"7.9", indent, 0, 100, true, "7"},
        {"250", stretch, 0, 200, true, "200.0"},
        {"", plain, 15, 300, true, ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(NumberFieldRules::boundedText(c.text, c.modes, c.lo, c.hi, c.mm), c.result) << c.text;
}

TEST(NumberFieldRules, TypedValueBoundedOnlyForBorderSizes)
{
    // Border mode clamps the typed value: "3" gives 1.5 and "0" gives 0.1. Plain mode hands "500"
    // on unchanged despite its 15–300 bounds.
    EXPECT_EQ(NumberFieldRules::typedValue("3", Modes{false, false, true}, 0.1, 1.5), 1.5);
    EXPECT_EQ(NumberFieldRules::typedValue("0", Modes{false, false, true}, 0.1, 1.5), 0.1);
    EXPECT_EQ(NumberFieldRules::typedValue("500", Modes{}, 15, 300), 500);
    // The expected value is double(1.1f), so the parsed number goes through float precision.
    EXPECT_EQ(NumberFieldRules::typedValue("1.1", Modes{}, 0, 5), double(1.1f));
}

TEST(NumberFieldRules, PlaceholderBounds)
{
    EXPECT_EQ(NumberFieldRules::placeholderBounds("15-300"), std::make_pair(15.0, 300.0));
    // Bounds are parsed at float precision too, so "0.1" comes back as double(0.1f), not 0.1.
    EXPECT_EQ(NumberFieldRules::placeholderBounds("0.1-1.5"), std::make_pair(double(0.1f), double(1.5f)));
}

TEST(Formatters, WholeNumbers)
{
    // A lone sign, repeated minus signs, "-a" and surrounding spaces all count as valid partial
    // input. "+" on its own and "3 4" do not.
    for (const char *ok : {"", "12", "-5", "+3", "-", "--", "-a", " 7 "})
        EXPECT_TRUE(OnlyIntegerValueFormatter::isPartialStringValid(ok)) << ok;
    for (const char *bad : {"12a", "1.5", "abc", "+", "3 4"})
        EXPECT_FALSE(OnlyIntegerValueFormatter::isPartialStringValid(bad)) << bad;
}

TEST(Formatters, DigitsAndPoints)
{
    QString error;
    // The decimal validator accepts any run of digits and points, even "1.2.3". On success it
    // leaves the error string empty.
    EXPECT_TRUE(OnlyFloatValueFormatter::isPartialStringValid("1.2.3", &error));
    EXPECT_TRUE(OnlyFloatValueFormatter::isPartialStringValid("12.5", &error));
    EXPECT_TRUE(error.isEmpty());
    // On rejection it writes the fixed message checked below into the error string.
    EXPECT_FALSE(OnlyFloatValueFormatter::isPartialStringValid("a", &error));
    EXPECT_EQ(error, QString::fromUtf8("不是数字和字母"));
    // Digits from another script are rejected, and the error pointer may be left out.
    EXPECT_FALSE(OnlyFloatValueFormatter::isPartialStringValid("٣")); // digits of another script
}
