/*
 * Checks the parsers and rewriters of style-run strings, plus SizeModel::copy. Records are
 * separated by ";" and fields by ",": text-format records read location, length, bold, underline,
 * italic, and font records read location, length, size, name. Each record covers positions from
 * location up to but not including location plus length. The helper at builds a zero-length range,
 * so a lookup only asks which records cover that one position.
 */
#include "util/SizeModel.h"
#include "util/StringExt.h"

#include <gtest/gtest.h>

namespace {
TextRange at(qsizetype p)
{
    return TextRange{p, 0};
}
} // namespace

TEST(StyleRuns, RecordFields)
{
    // Missing or non-numeric fields read as 0.
    EXPECT_EQ(String::LocationFromTextFormat(u"12,3,1,0,0"), 12);
    EXPECT_EQ(String::LengthFromTextFormat(u"12,3,1,0,0"), 3);
    EXPECT_EQ(String::LengthFromTextFormat(u"12"), 0);
    EXPECT_EQ(String::LocationFromTextFormat(u"x,3"), 0);
}

TEST(StyleRuns, FlagsAtAPosition)
{
    const QString runs = QStringLiteral("0,3,1,0,0;3,2,0,1,0");
    struct Case { qsizetype pos; bool bold, underline, italic; };
    // Position 3 belongs only to the second record and position 5 to neither, which shows the end
    // of a run is exclusive.
    for (const Case &c : {Case{0, true, false, false}, Case{2, true, false, false}, Case{3, false, true, false},
                          Case{4, false, true, false}, Case{5, false, false, false}}) {
        EXPECT_EQ(String::isBoldBy(runs, at(c.pos)), c.bold) << c.pos;
        EXPECT_EQ(String::isUnderlineBy(runs, at(c.pos)), c.underline) << c.pos;
        EXPECT_EQ(String::isItalicizeBy(runs, at(c.pos)), c.italic) << c.pos;
    }
    // A later covering record with 0 does not undo an earlier 1.
    EXPECT_TRUE(String::isBoldBy(QStringLiteral("0,5,1,0,0;2,2,0,0,0"), at(3)));
    // Empty records are skipped, and a flag value of 7 counts as set.
    EXPECT_TRUE(String::isItalicizeBy(QStringLiteral(";;0,5,0,0,0;2,2,0,0,7;"), at(3)));
    // Not a number counts as 0.
    EXPECT_FALSE(String::isBoldBy(QStringLiteral("0,5,yes,0,0"), at(1)));
    EXPECT_FALSE(String::isBoldBy(QString(), at(0)));
}

TEST(StyleRuns, FontReads)
{
    const QString sizes = QStringLiteral("0,2,12.00,Noto Sans;2,1,9.50,DejaVu Sans");
    // The result is the size and name as text; with the extra flag only one-character records
    // match, so position 1 finds nothing.
    EXPECT_EQ(String::getRngaeFontHeightBy(sizes, at(1)), QStringList({"12.00", "Noto Sans"}));
    EXPECT_EQ(String::getRngaeFontHeightBy(sizes, at(2), true), QStringList({"9.50", "DejaVu Sans"}));
    EXPECT_FALSE(String::getRngaeFontHeightBy(sizes, at(1), true));
    EXPECT_FALSE(String::getRngaeFontHeightBy(sizes, at(3)));
    EXPECT_FALSE(String::getRngaeFontHeightBy(QString(), at(0)));

    const QString names = QStringLiteral("0,2,Font, With Comma;10,1,Other");
    // A name keeps everything after the third comma, including commas of its own.
    EXPECT_EQ(String::getRngaeFontNameBy(names, at(1)), "Font, With Comma");
    // Only one-character records count for data-bound text.
    EXPECT_EQ(String::getRngaeFontNameBy(names, at(1), true), "");
    EXPECT_EQ(String::getRngaeFontNameBy(names, at(10), true), "Other");
    EXPECT_EQ(String::getRngaeFontNameBy(QString(), at(0)), "");
}

TEST(StyleRuns, Rewrites)
{
    // Empty records are dropped, and fields beyond the fifth are cut off.
    EXPECT_EQ(String::changeTextFormatByIsBold(QStringLiteral("0,3,1,1,0;"), false), "0,3,0,1,0");
    EXPECT_EQ(String::changeTextFormatByIsUnderline(QStringLiteral("0,3,1,1,0;;4,1,0,0,1,9"), false), "0,3,1,0,0;4,1,0,0,1");
    EXPECT_EQ(String::changeTextFormatByIsItalicize(QStringLiteral("0,3,1,1,0"), true), "0,3,1,1,1");
    // A short record gets its missing fields as 0.
    EXPECT_EQ(String::changeTextFormatByIsBold(QStringLiteral("0,3"), true), "0,3,1,0,0");
    // Every record gets the new name, even when the old name contained a comma.
    EXPECT_EQ(String::changeFontSizeFormatBy(QStringLiteral("0,2,12.00,Old;2,3,9.50,Old, Bold"), QStringLiteral("New")),
              "0,2,12.00,New;2,3,9.50,New");
    EXPECT_EQ(String::changeTextFormatByIsBold(QString(), true), "");
    // Text made only of separators rewrites to an empty string.
    EXPECT_EQ(String::changeFontSizeFormatBy(QStringLiteral(";"), QStringLiteral("X")), "");
}

TEST(SizeModel, CopyKeepsOnlyTitleAndSelection)
{
    SizeModel row;
    QString title = QStringLiteral("Arial");
    row.setTitleStr(title);
    // The row keeps its own title, so appending to the caller's string afterwards does not affect
    // it.
    title.append(QStringLiteral(" changed"));
    EXPECT_EQ(row.titleStr(), "Arial");
    row.setIsSelected(true);
    row.setFontName(QStringLiteral("Arial"));
    row.setPointSize(12.5);
    row.setIndex(7);
    row.setGroupId(99);
    row.setRange(TextRange{3, 1});
    row.setIsBlod(true);

    // The copy keeps only the title and the selection; every other field is left at its default.
    const auto copy = row.copy();
    EXPECT_EQ(copy->titleStr(), "Arial");
    EXPECT_TRUE(copy->isSelected());
    EXPECT_EQ(copy->fontName(), "");
    EXPECT_EQ(copy->pointSize(), 0.0);
    EXPECT_EQ(copy->index(), 0);
    EXPECT_EQ(copy->groupId(), 0);
    EXPECT_EQ(copy->range(), TextRange());
    EXPECT_FALSE(copy->IsBlod());
}
