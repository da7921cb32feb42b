/*
 * Checks page labels built from label ranges. PageLabels::labelsForRanges computes one label per
 * page, and PdfDoc must read the same labels back from a written file. Further tests cover the
 * fall back to plain numbers when ranges cannot be counted, what the PDF library itself does with
 * such ranges, and the sequential-numbering switch. They end with the roman, letter and greek
 * counters and their limits. fileRanges turns in-program ranges into the form MiniPdf writes, so
 * one table of cases drives both the computed and the file-read path.
 */
#include "support/pdf/PdfFiles.h"
#include "support/TestEnv.h"

#include "pdf/PageLabels.h"
#include "pdf/PdfIsolatedOpen.h"
#include "pdf/PdfDoc.h"

#include <gtest/gtest.h>

namespace {

using PageLabels::Range;

struct LabelCase {
    const char *name;
    int pages;
    QList<Range> ranges;
    QStringList expected;
};

// Each range in file form, for the hand-written PDF.
QList<MiniPdf::LabelRange> fileRanges(const QList<Range> &ranges)
{
    QList<MiniPdf::LabelRange> out;
    for (const Range &r : ranges)
        out << MiniPdf::LabelRange{int(r.start), r.style.toLatin1(), r.prefix.value_or(QString()),
                                   r.startNumber == 1 ? 0 : int(r.startNumber)};
    return out;
}

// Cases where the counters and the labels Qt Pdf reads from the file agree.
const LabelCase kShared[] = {
    {"no ranges", 3, {}, {"1", "2", "3"}},
    {"roman then prefixed decimal", 6, {{0, "r", {}, 1}, {4, "D", QStringLiteral("A-"), 1}},
     {"i", "ii", "iii", "iv", "A-1", "A-2"}},
    {"prefix without style", 4, {{0, "R", {}, 1}, {2, "", QStringLiteral("Cover"), 1}},
     {"I", "II", "Cover", "Cover"}},
    {"letters past z", 2, {{0, "A", {}, 26}}, {"Z", "AA"}},
    {"lower letters", 3, {{0, "a", {}, 52}}, {"zz", "aaa", "bbb"}},
    {"start number", 3, {{0, "D", QStringLiteral("p"), 10}}, {"p10", "p11", "p12"}},
    {"range beyond the pages", 2, {{0, "r", {}, 1}, {5, "D", {}, 1}}, {"i", "ii"}},
};

TEST(PageLabels, RangesGiveOneLabelPerPage)
{
    TestEnv::freshHome();
    // Letters repeat rather than count in base 26: 27 is AA, 52 is zz and 53 is aaa. A range
    // starting past the last page is never reached, and a range without a style repeats its bare
    // prefix on every page.
    for (const LabelCase &c : kShared) {
        EXPECT_EQ(PageLabels::labelsForRanges(c.ranges, c.pages), c.expected) << c.name;
        MiniPdf::Document doc;
        for (int i = 0; i < c.pages; ++i)
            doc.pages << MiniPdf::Page{};
        doc.labels = fileRanges(c.ranges);
        // Each case overwrites the same labels.pdf in the fresh home.
        const auto pdf = PdfDoc::open(PdfFiles::save(QStringLiteral("labels.pdf"), MiniPdf::write(doc))).document;
        ASSERT_TRUE(pdf) << c.name;
        EXPECT_EQ(pdf->pageLabels(), c.expected) << c.name;
    }
}

TEST(PageLabels, RangesThatCannotLabelEveryPageNumberThemAll)
{
    // If any range cannot label every page, all pages get plain numbers. A first range after page
    // 0 leaves page 0 unlabelled. A roman start of 4998 would need 5000 on the third page.
    // 2000000000 letters run far past the counters' limit of 1000.
    const LabelCase cases[] = {
        {"first range after page 0", 4, {{1, "r", {}, 1}}, {"1", "2", "3", "4"}},
        {"range before page 0", 2, {{-1, "D", {}, 1}}, {"1", "2"}},
        {"roman past 4999", 3, {{0, "R", {}, 4998}}, {"1", "2", "3"}},
        {"negative start number", 2, {{0, "a", {}, -5}}, {"1", "2"}},
        {"letters repeated without end", 2, {{0, "a", {}, 2000000000}}, {"1", "2"}},
    };
    for (const LabelCase &c : cases)
        EXPECT_EQ(PageLabels::labelsForRanges(c.ranges, c.pages), c.expected) << c.name;
    // No pages give no labels.
    EXPECT_TRUE(PageLabels::labelsForRanges({}, 0).isEmpty());
}

// Ranges our counters refuse, as the PDF library reads them from a file: a
// page the ranges leave out gets its number, the others what the file's
// ranges give them, each page on from the one before (roman numerals past
// 4999, letters repeated past any sense but short enough to show).
TEST(PageLabels, FilesWithOddRangesStillLabelEveryPage)
{
    TestEnv::freshHome();
    MiniPdf::Document doc;
    for (int i = 0; i < 3; ++i)
        doc.pages << MiniPdf::Page{};
    const auto labelsOf = [&](const QList<MiniPdf::LabelRange> &ranges) {
        doc.labels = ranges;
        const auto pdf = PdfDoc::open(PdfFiles::save(QStringLiteral("odd.pdf"), MiniPdf::write(doc))).document;
        EXPECT_TRUE(pdf);
        return pdf ? pdf->pageLabels() : QStringList();
    };
    EXPECT_EQ(labelsOf({{1, "r", {}, 0}}), (QStringList{"1", "i", "ii"}));
    // Where our counters stop at 4999, the library goes on to MMMMM for 5000.
    EXPECT_EQ(labelsOf({{0, "R", {}, 4998}}), (QStringList{"MMMMCMXCVIII", "MMMMCMXCIX", "MMMMM"}));

    const QStringList letters = labelsOf({{0, "a", {}, 2000000000}});
    ASSERT_EQ(letters.size(), 3);
    for (int i = 0; i < 3; ++i) {
        const QChar letter = QLatin1Char(char('x' + i)); // 2000000000 is 'x' in the counter's cycle of 26
        EXPECT_FALSE(letters[i].isEmpty());
        // Each label repeats one letter, with the same count on every page and within the byte
        // limit PdfIsolatedOpen sets; the next pages go on to y and z.
        EXPECT_EQ(letters[i], QString(letters[0].size(), letter)) << letters[i].left(20).toStdString();
        EXPECT_LE(letters[i].toUtf8().size(), PdfIsolatedOpen::kMaxLabelBytes);
    }
}

TEST(PageLabels, SequentialNumberingOverridesTheFile)
{
    TestEnv::freshHome();
    MiniPdf::Document doc;
    doc.pages << MiniPdf::Page{} << MiniPdf::Page{};
    doc.labels = {{0, "r", {}, 0}};
    const auto pdf = PdfDoc::open(PdfFiles::save(QStringLiteral("roman.pdf"), MiniPdf::write(doc))).document;
    ASSERT_TRUE(pdf);
    EXPECT_EQ(pdf->pageLabels(), (QStringList{"i", "ii"}));
    // The switch is static and changes an already-open document's labels. It is turned off again
    // so that later code sees the file's own labels.
    PdfDoc::setUsesSequentialPageNumbering(true);
    EXPECT_EQ(pdf->pageLabels(), (QStringList{"1", "2"}));
    PdfDoc::setUsesSequentialPageNumbering(false);
    EXPECT_EQ(pdf->pageLabel(1), QStringLiteral("ii"));
    // Index 2 is past the last page and gives an empty label.
    EXPECT_EQ(pdf->pageLabel(2), QString());
}

TEST(Counters, RomanLettersAndGreek)
{
    const struct {
        quint64 n;
        const char *roman;
    } romans[] = {{0, ""}, {1, "i"}, {4, "iv"}, {9, "ix"}, {14, "xiv"}, {40, "xl"}, {90, "xc"},
                  {400, "cd"}, {1994, "mcmxciv"}, {3888, "mmmdccclxxxviii"}, {4999, "mmmmcmxcix"}};
    // Numerals are lower case; 0 gives an empty string, and 4999 is the largest value.
    for (const auto &c : romans)
        EXPECT_EQ(Number::romanNumeralValue(c.n), QString::fromLatin1(c.roman)) << c.n;

    Number::CounterError error;
    // Out of range gives no value and, when an error is passed, fills in its name and reason.
    EXPECT_EQ(Number::romanNumeralValue(5000, &error), std::nullopt);
    EXPECT_EQ(error.name, QStringLiteral("Roman Numeral Exception"));
    EXPECT_EQ(error.reason, QStringLiteral("The number 5000 is too big to represent as a roman numeral."));
    // quint64(-3) wraps to a huge value, which is also refused.
    EXPECT_EQ(Number::romanNumeralValue(quint64(-3)), std::nullopt);

    const struct {
        quint64 n;
        const char *letters;
    } alphas[] = {{0, ""}, {1, "a"}, {26, "z"}, {27, "aa"}, {28, "bb"}, {53, "aaa"}};
    // n gives letter (n - 1) mod 26 repeated (n - 1) / 26 + 1 times: 28 gives index 1, b, twice,
    // and 53 gives a three times.
    for (const auto &c : alphas)
        EXPECT_EQ(Number::alphaCounterValue(c.n), QString::fromLatin1(c.letters)) << c.n;
    // 26 x kMaxCounterRepeat is the last value allowed, giving 1000 z's; one more is refused.
    EXPECT_EQ(Number::alphaCounterValue(26 * Number::kMaxCounterRepeat)->size(), 1000);
    EXPECT_EQ(Number::alphaCounterValue(26 * Number::kMaxCounterRepeat + 1), std::nullopt);

    const struct {
        quint64 n;
        QString letters;
    } greeks[] = {{0, {}}, {1, QString(QChar(0x03B1))}, {17, QString(QChar(0x03C1))},
                  {18, QString(QChar(0x03C3))}, {24, QString(QChar(0x03C9))}, {25, QString(2, QChar(0x03B1))}};
    // Greek counts 24 letters from alpha U+03B1 to omega U+03C9, skipping the final sigma U+03C2:
    // 17 is rho U+03C1, 18 is sigma U+03C3, and 25 starts doubling.
    for (const auto &c : greeks)
        EXPECT_EQ(Number::greekCounterValue(c.n), c.letters) << c.n;
    EXPECT_EQ(Number::greekCounterValue(quint64(-1)), std::nullopt);
}

} // namespace
