/*
 * Tests the pure LabelSizeRules functions behind the custom size page. The page filters typed
 * text, clamps it when editing ends, shows range hints and stored defaults, and computes label and
 * preview sizes with their captions, create arguments, confirm state, panel sizes, info bar text,
 * thumbnails and drop-down heights. Most functions take a flag for millimetres versus inches and
 * one for the comma decimal separator. Conversions go through MenuHelper::MMFromInches, whose
 * float result the expected values follow.
 */
#include "context/MenuHelper.h"
#include "new_label/LabelSizeRules.h"

#include <gtest/gtest.h>

using namespace LabelSizeRules;

TEST(SizeRules, TypingKeepsDigitsAndEitherSeparatorAsTyped)
{
    // Either separator in any language; nothing is reformatted while typing,
    // so "1." stays on its way to "1.5" (a German "1." once became "1,00").
    struct Case { const char *typed; const char *expected; };
    const Case cases[] = {
        {"12", nullptr}, {"12.5", nullptr}, {"12,5", nullptr}, {"1.", nullptr}, {"1,", nullptr},
        {"12a", "12"},   {"a", ""},         {"a12", "12"},     {"1-2", "12"},   {"1.5.", "1.5"},
        {"1,5.2", "1,52"}, {"", nullptr},
    };
    for (const Case &c : cases) {
        // A result with no value means the text is already acceptable. Otherwise non-digits are
        // dropped and only the first separator is kept, so "1,5.2" gives "1,52".
        const std::optional<QString> got = filterTyping(QString::fromUtf8(c.typed));
        if (!c.expected)
            EXPECT_FALSE(got.has_value()) << c.typed;
        else
            EXPECT_EQ(got.value_or(QStringLiteral("<none>")), QString::fromUtf8(c.expected)) << c.typed;
    }
}

TEST(SizeRules, EndOfEditingClampsToTheRangeInTheUnitShown)
{
    const Limits mm = limits(true), in = limits(false);
    struct Case { const char *typed; double min, max; bool mm; bool de; const char *expected; };
    // Values are clamped to the range, then written with one decimal for millimetres and two for
    // inches. With the comma flag, "12,345" reads as 12.345, is clamped to 12 and becomes "12,00".
    // An empty field stays empty.
    const Case cases[] = {
        {"400", mm.wMin, mm.wMax, true, false, "300.0"}, {"5", mm.wMin, mm.wMax, true, false, "6.0"},
        {"12", mm.wMin, mm.wMax, true, false, "12.0"},   {"2", mm.hMin, mm.hMax, true, false, "10.0"},
        {"", mm.wMin, mm.wMax, true, false, ""},         {"0.2", in.wMin, in.wMax, false, false, "0.24"},
        {"0.1", in.wMin, in.wMax, false, false, "0.24"}, {"13", in.wMin, in.wMax, false, false, "12.00"},
        {"45", in.hMin, in.hMax, false, false, "40.00"}, {"12,345", in.wMin, in.wMax, false, true, "12,00"},
        {"1,5", in.wMin, in.wMax, false, true, "1,50"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(endEditing(QString::fromUtf8(c.typed), c.min, c.max, c.mm, c.de), QString::fromUtf8(c.expected))
            << c.typed;
}

TEST(SizeRules, RangeHintsAndStoredDefaults)
{
    const Limits in = limits(false);
    // Millimetre ranges are whole numbers, while inch ranges take two decimals and the separator
    // of the language.
    EXPECT_EQ(rangeText(6, 300, true, false), "6-300");
    EXPECT_EQ(rangeText(in.wMin, in.wMax, false, false), "0.24-12.00");
    EXPECT_EQ(rangeText(in.wMin, in.wMax, false, true), "0,24-12,00");
    EXPECT_EQ(defaultText(50, true, false), "50.0");
    // 50 mm is 50 / 25.4 = 1.9685 in, shown as "1.97".
    EXPECT_EQ(defaultText(50, false, false), "1.97");
    EXPECT_EQ(defaultText(50, false, true), "1,97");
}

TEST(SizeRules, ComputationClampsConvertsAndTurns)
{
    struct Case {
        const char *w, *h;
        qint64 shape;
        bool continuous, mm;
        qint64 direction;
        double labelW, labelH, previewW, previewH;
        const char *under, *beside;
    };
    // The inch cases use MMFromInches, so their expected values carry its float precision, which
    // is why 25.4f appears.
    const double in2 = MenuHelper::MMFromInches(2);
    // Clamping happens in millimetres after conversion (12 in = 304.8 mm becomes 300), while the
    // captions keep the value as typed. Direction 0 swaps the preview and the captions. A circle
    // with an empty height takes the width. A continuous label with an empty height uses 10 mm and
    // the caption text passed in.
    const Case cases[] = {
        {"400", "30", 0, false, true, 1, 300, 30, 300, 30, "W: 300.0mm", "H: 30.0mm"},
        {"5", "30", 0, false, true, 1, 6, 30, 6, 30, "W: 6.0mm", "H: 30.0mm"},
        {"50", "0", 0, false, true, 1, 50, 10, 50, 10, "W: 50.0mm", "H: 10.0mm"},
        {"", "30", 0, false, true, 1, 6, 30, 6, 30, "W: 6.0mm", "H: 30.0mm"},
        {"40", "30", 0, false, true, 0, 40, 30, 30, 40, "H: 30.0mm", "W: 40.0mm"},
        {"40", "", 3, false, true, 1, 40, 40, 40, 40, "W: 40.0mm", "H: 40.0mm"},
        {"40", "", 0, true, true, 1, 40, 10, 40, 10, "W: 40.0mm", "H: auto"},
        {"2", "1", 0, false, false, 1, in2, 25.4f, in2, 25.4f, "W: 2.00in", "H: 1.00in"},
        // 12 in and 40 in are beyond what any printer takes: clamped in millimetres.
        {"12", "40", 0, false, false, 1, 300, 999, 300, 999, "W: 12.00in", "H: 40.00in"},
    };
    for (const Case &c : cases) {
        Input in;
        in.width = QString::fromUtf8(c.w);
        in.height = QString::fromUtf8(c.h);
        in.shape = c.shape;
        in.continuous = c.continuous;
        in.isMm = c.mm;
        in.direction = c.direction;
        // The second argument is the caption text used for the height of a continuous label.
        const Result r = compute(in, QStringLiteral("auto"));
        SCOPED_TRACE(std::string(c.w) + " x " + c.h);
        EXPECT_FALSE(r.empty);
        EXPECT_NEAR(r.labelWidthMM, c.labelW, 1e-3);
        EXPECT_NEAR(r.labelHeightMM, c.labelH, 1e-3);
        EXPECT_NEAR(r.previewWidthMM, c.previewW, 1e-3);
        EXPECT_NEAR(r.previewHeightMM, c.previewH, 1e-3);
        EXPECT_EQ(r.underCaption, QString::fromUtf8(c.under));
        EXPECT_EQ(r.besideCaption, QString::fromUtf8(c.beside));
    }
}

TEST(SizeRules, EmptyFieldsShowThePlaceholderShape)
{
    Input in;
    Result r = compute(in, {});
    EXPECT_TRUE(r.empty);
    // With no fields filled the result is marked empty and shows a 100 by 150 placeholder without
    // captions; turned and continuous, it becomes 10 by 100.
    EXPECT_EQ(QSizeF(r.previewWidthMM, r.previewHeightMM), QSizeF(100, 150));
    EXPECT_TRUE(r.underCaption.isEmpty() && r.besideCaption.isEmpty());
    in.direction = 0;
    in.continuous = true;
    r = compute(in, {});
    EXPECT_EQ(QSizeF(r.previewWidthMM, r.previewHeightMM), QSizeF(10, 100));
}

TEST(SizeRules, BlanksOfThe557AreClampedAndConverted)
{
    Input in;
    in.width = "50";
    in.height = "30";
    in.left = "50";
    in.right = "-1";
    Result r = compute(in, {});
    // On a 50 mm label, a left blank of 50 comes out as 44, and a negative right blank as 0.
    EXPECT_DOUBLE_EQ(r.leftMM, 44);
    EXPECT_DOUBLE_EQ(r.rightMM, 0);
    in.isMm = false;
    in.width = "2";
    in.height = "1";
    in.left = "1";
    r = compute(in, {});
    // In inches a blank of 1 is converted to about 25.4 mm.
    EXPECT_NEAR(r.leftMM, 25.4, 1e-4);
}

TEST(SizeRules, PreviewKeepsTheRatioWithin180Points)
{
    // 300 by 999 mm is scaled so the height is 180, and the width keeps the ratio: 300 * 180 / 999
    // = 54.05.
    const QSizeF big = previewSize(300, 999);
    EXPECT_NEAR(big.height(), 180, 1e-9);
    EXPECT_NEAR(big.width(), 300 * 180.0 / 999, 1e-6);
    const QSizeF small = previewSize(20, 10);
    // Small sizes are not scaled up; 100 / 25.4 points per millimetre gives about 78.7 by 39.4.
    EXPECT_NEAR(small.width(), 20 * 100 / 25.4, 1e-3);
    EXPECT_NEAR(small.height(), 10 * 100 / 25.4, 1e-3);
}

TEST(SizeRules, CreateArgumentsByPaper)
{
    auto paper = std::make_shared<KVPaperInfo>();
    struct Case { bool continuous, black; qint64 direction; qint64 gap; bool horizontal; };
    // Gap 3 is used for a non-continuous paper with the black flag, and gap 1 for any continuous
    // paper. The only case with direction 0 prints horizontally.
    const Case cases[] = {{false, false, 1, 0, false}, {false, true, 1, 3, false}, {true, false, 0, 1, true},
                          {true, true, 1, 1, false}};
    for (const Case &c : cases) {
        const CreateLabelArgs a = sizePageArgs(40, 30, 2, c.continuous, c.black, c.direction, paper);
        EXPECT_EQ(a.name, "Custom Label");
        // The size and file names are empty strings, not null ones.
        EXPECT_TRUE(!a.sizeName.isNull() && a.sizeName.isEmpty());
        EXPECT_TRUE(!a.fileName.isNull() && a.fileName.isEmpty());
        EXPECT_EQ(a.gapType, c.gap);
        EXPECT_EQ(a.isPrintHorizontal, c.horizontal);
        EXPECT_EQ(a.masksToBoundsType, 2);
        EXPECT_EQ(a.paperInfo, paper);
        EXPECT_EQ(a.info, nullptr);
    }
}

TEST(SizeRules, PanelConfirmNeedsAChangeAndTheTextsItReads)
{
    const PanelState filled{50, 30, 0, false, false};
    struct Case { PanelState current; bool widthEmpty, heightEmpty, circle, continuous, expected; };
    // Sizes are compared at one decimal, and a change in direction or in either flag enables
    // confirm. With an empty height, a changed width counts only if the circle or continuous flag
    // is set, since those do not need a height.
    const Case cases[] = {
        {{50, 30, 0, false, false}, false, false, false, false, false},
        // One decimal decides: 50.04 is still 50.0, 50.06 is 50.1.
        {{50.04, 30, 0, false, false}, false, false, false, false, false},
        {{50.06, 30, 0, false, false}, false, false, false, false, true},
        {{50, 30, 1, false, false}, false, false, false, false, true},
        {{50, 30, 0, true, false}, false, false, false, false, true},
        {{50, 30, 0, false, true}, false, false, false, false, true},
        {{60, 30, 0, false, false}, false, true, false, false, false},
        {{60, 30, 0, false, false}, false, true, true, false, true},
        {{60, 30, 0, false, false}, false, true, false, true, true},
        {{60, 30, 0, false, false}, true, false, true, false, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(canConfirm(filled, c.current, c.widthEmpty, c.heightEmpty, c.circle, c.continuous), c.expected)
            << c.current.width << " " << c.current.direction << " " << c.widthEmpty << c.heightEmpty << c.circle
            << c.continuous;
}

TEST(SizeRules, PanelSizesStayWithinTheMillimetreLimits)
{
    const double inch = MenuHelper::MMFromInches(1);
    // MMFromInches returns float precision, so one inch reads as 25.399999618530273 rather than
    // 25.4.
    EXPECT_EQ(inch, 25.399999618530273);
    struct Case { const char *w, *h; bool mm, circle; double width, height; };
    // Widths are kept within 6 to 300 mm and heights within 10 to 999 mm. A circle takes its width
    // for both sides. A comma reads as a decimal point. A tenth of an inch in height rises to 0.4
    // in.
    const Case cases[] = {
        {"400", "2", true, false, 300, 10}, {"", "", true, false, 6, 10},     {"40", "80", true, true, 40, 40},
        {"1", "1", false, false, inch, inch}, {"12", "40", false, false, 300, 999}, {"0.1", "0.1", false, false, 6, MenuHelper::MMFromInches(0.4)},
        {"12,5", "20", true, false, 12.5, 20},
    };
    for (const Case &c : cases) {
        const QSizeF s = panelSizeMM(QString::fromUtf8(c.w), QString::fromUtf8(c.h), c.mm, c.circle);
        EXPECT_NEAR(s.width(), c.width, 1e-4) << c.w << " " << c.h;
        EXPECT_NEAR(s.height(), c.height, 1e-4) << c.w << " " << c.h;
    }
}

TEST(SizeRules, InfoBarTextsThumbnailsAndDropDownHeights)
{
    EXPECT_EQ(infoSizeText(50, 30, true, false), "50.0mm * 30.0mm");
    EXPECT_EQ(infoSizeText(50, 30, false, false), "1.97in * 1.18in");
    EXPECT_EQ(infoSizeText(0, 0, true, false), "0.0mm * 0.0mm");
    EXPECT_EQ(infoSizeText(50.5, 30.5, true, true), "50,5mm * 30,5mm");
    EXPECT_EQ(infoSizeText(50, 30, false, true), "1,97in * 1,18in");
    // The longer side of the thumbnail is 36, and a square of 30 by 30 takes the whole 36 at
    // offset 6.
    EXPECT_EQ(thumbnailFrame(100, 40), QRectF(16.8, 16.8, 36, 14.4));
    EXPECT_EQ(thumbnailFrame(40, 100), QRectF(6, 6, 14.4, 36));
    EXPECT_EQ(thumbnailFrame(30, 30), QRectF(6, 6, 36, 36));
    // Gap 1 adds 60 points to the drop-down; every other gap tested gives 182.25.
    EXPECT_EQ(panelHeight(1), 242.25);
    for (qint64 gap : {0, 2, 3})
        EXPECT_EQ(panelHeight(gap), 182.25);
}
