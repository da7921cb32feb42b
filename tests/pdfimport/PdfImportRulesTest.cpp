/*
 * Checks the pure rules in PdfImportRules with fixed inputs and expected outputs. It covers the
 * express sizes chosen by index, the printer model names that count as cloud-size models and the
 * PDF suffix test. It also covers the texts of the width and height fields: the range placeholder,
 * the text kept while typing and the text after editing. Finally it checks the label size
 * converted to millimetres and clamped to the limits.
 */
#include "pdfimport/PdfImportRules.h"

#include <gtest/gtest.h>

using namespace PdfImportRules;

TEST(PdfImportRules, ExpressSizesAndCloudModels)
{
    // Indices 0 to 2 give 101.6 mm wide sizes of 101.6, 152.4 and 203.2 mm high; an index past
    // them, here 7, gives the same size as index 2.
    EXPECT_EQ(expressSize(0), QSizeF(101.6, 101.6));
    EXPECT_EQ(expressSize(1), QSizeF(101.6, 152.4));
    EXPECT_EQ(expressSize(2), QSizeF(101.6, 203.2));
    EXPECT_EQ(expressSize(7), QSizeF(101.6, 203.2));
    // Only exact names count: a lowercase spelling, a trailing space, an extra leading digit or an
    // empty name all give false.
    const QList<std::pair<QString, bool>> models = {
        {"5ZL", true}, {"527", true}, {"527Pro", true}, {"557", true},
        {"5zl", false}, {"5ZL ", false}, {"D1", false}, {"1527", false}, {"", false},
    };
    for (const auto &[name, cloud] : models)
        EXPECT_EQ(isCloudSizeModel(name), cloud) << name.toStdString();
}

TEST(PdfImportRules, PdfSuffixIgnoresCase)
{
    // Only a final ".pdf" in any letter case counts; a name that merely is "pdf", ends in "pdfx"
    // or has ".pdf" before another suffix does not.
    const QList<std::pair<QString, bool>> files = {
        {"/a/label.pdf", true}, {"/a/LABEL.PDF", true}, {"/a/x.Pdf", true},
        {"/a/x.pdf.txt", false}, {"/a/pdf", false}, {"/a/x.pdfx", false}, {"/a/x.", false},
    };
    for (const auto &[path, pdf] : files)
        EXPECT_EQ(hasPdfSuffix(path), pdf) << path.toStdString();
}

TEST(PdfImportRules, SizeFieldTexts)
{
    const SizeLimits mm = SizeLimits::forUnit(true);
    const SizeLimits in = SizeLimits::forUnit(false);
    // Millimetre ranges print as whole numbers and inch ranges with two decimals; the last
    // argument swaps the decimal point for a comma, as in "0,40-40,00".
    EXPECT_EQ(rangeText(mm.wMin, mm.wMax, true, false), "15-500");
    EXPECT_EQ(rangeText(mm.hMin, mm.hMax, true, true), "10-999");
    EXPECT_EQ(rangeText(in.wMin, in.wMax, false, false), "0.60-19.60");
    EXPECT_EQ(rangeText(in.hMin, in.hMax, false, true), "0,40-40,00");

    // While typing either separator stays as typed; nothing is reformatted.
    const QList<QPair<QString, QString>> typed = {
        {"12,5", "12,5"}, {"12.", "12."}, {"12,", "12,"}, {"12.5", "12.5"}, {"4a", "4"},
        {"a", ""},        {"", ""},       {"1x2", "12"},  {"7-", "7"},      {"1.2.3", "1.23"},
    };
    // Letters and dashes are dropped and only the first separator is kept, so "1x2" gives "12" and
    // "1.2.3" gives "1.23".
    for (const auto &[text, expected] : typed)
        EXPECT_EQ(typedText(text), expected) << text.toStdString();

    struct Finished {
        QString text;
        bool mm;
        bool comma;
        QString expected;
    };
    const QList<Finished> finished = {
        {"600", true, false, "500.0"},  {"3", true, false, "15.0"},   {"120", true, false, "120.0"},
        {"12,5", true, true, "15,0"},   {"99,44", true, true, "99,4"}, {"25", false, false, "19.60"},
        {"0.1", false, true, "0,60"},   {"", true, false, ""},
    };
    // Finished width texts are clamped to the width limits and then printed with one decimal in mm
    // or two in inches: "600" gives "500.0", "25" inches gives "19.60", and "12,5" mm with a comma
    // gives "15,0" because it lies below 15; an empty text stays empty.
    for (const Finished &f : finished) {
        const SizeLimits &l = f.mm ? mm : in;
        EXPECT_EQ(finishedText(f.text, l.wMin, l.wMax, f.mm, f.comma), f.expected) << f.text.toStdString();
    }
}

TEST(PdfImportRules, LabelSizeIsClampedAndInMillimetres)
{
    const SizeLimits mm = SizeLimits::forUnit(true);
    const SizeLimits in = SizeLimits::forUnit(false);
    // Each side is clamped on its own; an empty side becomes its minimum, so "" and "5" give 15 by
    // 10 mm. In inches "4" gives 4 × 25.4 = 101.6 mm, the empty height 0.40 × 25.4 = 10.16 mm, and
    // "2,5" is read as 2.5 inches, 63.5 mm.
    EXPECT_EQ(labelSizeMM("600", "50", mm, true), QSizeF(500, 50));
    EXPECT_EQ(labelSizeMM("", "5", mm, true), QSizeF(15, 10));
    const QSizeF inches = labelSizeMM("4", "", in, false);
    EXPECT_NEAR(inches.width(), 101.6, 1e-4);
    EXPECT_NEAR(inches.height(), 10.16, 1e-4);
    EXPECT_NEAR(labelSizeMM("2,5", "1", in, false).width(), 63.5, 1e-4);
}
