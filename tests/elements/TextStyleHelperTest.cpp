/*
 * Tests how TextStyleHelper turns AttributedText into the ';'-separated run lists and back. Style
 * lists hold "start,length,bold,underline,italic", size lists "start,length,size,family" and name
 * lists "start,length,family", joined by '&' when stored together. The "ByIsExcel" flag picks the
 * counting: false counts shown characters, where a tag spans its title, and true counts
 * placeholder positions, where each tag or placeholder is one character. Also covers parsing
 * placeholders against a cell lookup, expanding lists for the current record, skipping broken list
 * items, italic fonts and DataPlaceholder::renumber.
 */
#include "elements/DataPlaceholder.h"
#include "elements/TextStyleHelper.h"

#include <gtest/gtest.h>

namespace {

// A format that sets only the weight, so a run differs from its neighbours in boldness alone.
QTextCharFormat bold()
{
    QTextCharFormat f;
    f.setFontWeight(QFont::Bold);
    return f;
}

// A format that changes only the family, used to make one run leave the system font.
QTextCharFormat family(const QString &name)
{
    QTextCharFormat f;
    f.setFontFamilies(QStringList{name});
    return f;
}

// Column 1 holds `first`, column 2 `second`, on every record.
String::CellLookup cells(const QString &first, const QString &second = QString())
{
    // The record argument is ignored and any other column yields nullopt, so only placeholders for
    // columns 1 and 2 get values.
    return [=](int column, int) -> std::optional<QString> {
        if (column == 1)
            return first;
        if (column == 2)
            return second;
        return std::nullopt;
    };
}

const QString kSystem = QStringLiteral(".AppleSystemUIFont");

} // namespace

TEST(TextStyleRuns, StyleSizeAndNameListsOfPlainText)
{
    AttributedText text(QStringLiteral("abc"), QFont(QStringLiteral("DejaVu Sans"), 12));
    text.addAttributes({1, 1}, bold());
    // Only the bold run appears in the style list, since plain runs are left out. Size and name
    // lists give one entry per attribute run, here a, b and c at one character each.
    EXPECT_EQ(TextStyleHelper::featchTextFormatByIsExcel(false, text), u"1,1,1,0,0;"_qs);
    EXPECT_EQ(TextStyleHelper::featchFontSizeFormatByIsExcel(false, text),
              u"0,1,12.00,DejaVu Sans;1,1,12.00,DejaVu Sans;2,1,12.00,DejaVu Sans;"_qs);
    EXPECT_EQ(TextStyleHelper::featchFontNameFormatByIsExcel(false, text),
              u"0,1,DejaVu Sans;1,1,DejaVu Sans;2,1,DejaVu Sans;"_qs);

    AttributedText mixed(QStringLiteral("xyz"), QFont(kSystem, 20));
    QTextCharFormat ui;
    ui.setFontUnderline(true);
    ui.setFontItalic(true);
    mixed.addAttributes({0, 2}, ui);
    mixed.addAttributes({2, 1}, bold());
    // Underline and italic on 0–1 give "0,2,0,1,1" (bold, underline, italic in that order), and
    // the bold-only run at 2 follows separately.
    EXPECT_EQ(TextStyleHelper::featchTextFormatByIsExcel(false, mixed), u"0,2,0,1,1;2,1,1,0,0;"_qs);
}

TEST(TextStyleRuns, SystemFontNames)
{
    AttributedText system(QStringLiteral("hello"), TextStyleHelper::defaultFont(10));
    // Text wholly in the default system font has an empty name list, but its size list still names
    // the family.
    EXPECT_EQ(TextStyleHelper::featchFontNameFormatByIsExcel(false, system), QString());
    EXPECT_EQ(TextStyleHelper::featchFontSizeFormatByIsExcel(false, system), u"0,5,10.00,.AppleSystemUIFont;"_qs);

    AttributedText pingFang(QStringLiteral("hello"), QFont(QStringLiteral(".PingFangSC-Regular"), 10));
    // This family is listed under the system family's name in both the name and size lists.
    EXPECT_EQ(TextStyleHelper::featchFontNameFormatByIsExcel(false, pingFang), u"0,5,.AppleSystemUIFont;"_qs);
    EXPECT_EQ(TextStyleHelper::featchFontSizeFormatByIsExcel(true, pingFang), u"0,5,10.00,.AppleSystemUIFont;"_qs);

    // A run in another family is named; the rest stays unnamed.
    system.addAttributes({1, 2}, family(QStringLiteral("Noto Sans CJK SC")));
    // With part of the text in another family, only that run is named, as 1,2.
    EXPECT_EQ(TextStyleHelper::featchFontNameFormatByIsExcel(false, system), u"1,2,Noto Sans CJK SC;"_qs);
}

TEST(TextStyleRuns, TagsCountAsTitleInShownPositions)
{
    AttributedText text(QStringLiteral("a"), TextStyleHelper::defaultFont(10));
    text.appendTag(QStringLiteral("Alice"));
    text.append(QStringLiteral("b"), bold());
    ASSERT_EQ(text.string().size(), 3);
    // "a", a five-letter tag and a bold "b": shown, "b" starts at 1+5 = 6; in placeholder
    // positions the tag is one character, so "b" starts at 2.
    EXPECT_EQ(TextStyleHelper::featchTextFormatByIsExcel(false, text), u"6,1,1,0,0;"_qs);
    EXPECT_EQ(TextStyleHelper::featchTextFormatByIsExcel(true, text), u"2,1,1,0,0;"_qs);
    // The tag forms its own size run (1,5) even with the same font as its neighbours.
    EXPECT_EQ(TextStyleHelper::featchFontSizeFormatByIsExcel(false, text),
              u"0,1,10.00,.AppleSystemUIFont;1,5,10.00,.AppleSystemUIFont;6,1,10.00,.AppleSystemUIFont;"_qs);

    // A bold tag alone spans its title when shown, its one character in
    // placeholder positions.
    AttributedText tag(QString(), TextStyleHelper::defaultFont(10));
    tag.appendTag(QStringLiteral("Bob"), bold());
    EXPECT_EQ(TextStyleHelper::featchTextFormatByIsExcel(false, tag), u"0,3,1,0,0;"_qs);
    EXPECT_EQ(TextStyleHelper::featchTextFormatByIsExcel(true, tag), u"0,1,1,0,0;"_qs);

    // Two neighbouring tags with equal formats stay two runs.
    AttributedText two(QString(), TextStyleHelper::defaultFont(10));
    two.appendTag(QStringLiteral("xy"), bold());
    two.appendTag(QStringLiteral("xy"), bold());
    // Two equal bold tags give two runs, 0,2 and 2,2 shown, or 0,1 and 1,1 counted as
    // placeholders.
    EXPECT_EQ(TextStyleHelper::featchTextFormatByIsExcel(false, two), u"0,2,1,0,0;2,2,1,0,0;"_qs);
    EXPECT_EQ(TextStyleHelper::featchTextFormatByIsExcel(true, two), u"0,1,1,0,0;1,1,1,0,0;"_qs);
}

TEST(TextStyleRuns, PlaceholdersInThreeCountings)
{
    const QString p1 = String::dataPlaceholder(1);
    ASSERT_EQ(p1.size(), 15);
    // Two adjacent column-1 placeholders of 15 characters each, filled with "AB".
    const QList<ExcelFormatInfo> infos = TextStyleHelper::parseTextFormat(p1 + p1, cells(QStringLiteral("AB")));
    ASSERT_EQ(infos.size(), 2);
    // Three countings: trueIndex/trueLen in the raw text (0 and 15, length 15), index/len in
    // placeholder positions (0 and 1, length 1), and showIndex in the filled text (0 and 2, after
    // the two-letter "AB").
    EXPECT_EQ(infos[0].trueIndex, 0u);
    EXPECT_EQ(infos[1].trueIndex, 15u);
    EXPECT_EQ(infos[0].trueLen, 15u);
    EXPECT_EQ(infos[1].trueLen, 15u);
    EXPECT_EQ(infos[0].index, 0u);
    EXPECT_EQ(infos[1].index, 1u);
    EXPECT_EQ(infos[0].len, 1u);
    EXPECT_EQ(infos[1].len, 1u);
    EXPECT_EQ(infos[0].showIndex, 0u);
    EXPECT_EQ(infos[1].showIndex, 2u);
    EXPECT_EQ(infos[1].content, u"AB"_qs);

    // Text around them, another column, any letter case.
    const QString text = u"x"_qs + String::dataPlaceholder(2) + u"yy$[([*DATA_1*])]"_qs;
    // Raw: "x" at 0, the column-2 placeholder at 1, "yy", then DATA_1 at 1+15+2 = 18. Placeholder
    // positions: x, tag, y, y, so the second tag is at 4. Shown: x, "LONG" at 1–4, "yy" at 5–6, so
    // "AB" starts at 7. The upper-case DATA_1 still resolves to column 1.
    const auto mixed = TextStyleHelper::parseTextFormat(text, cells(QStringLiteral("AB"), QStringLiteral("LONG")));
    ASSERT_EQ(mixed.size(), 2);
    EXPECT_EQ(mixed[0].trueIndex, 1u);
    EXPECT_EQ(mixed[0].index, 1u);
    EXPECT_EQ(mixed[0].showIndex, 1u);
    EXPECT_EQ(mixed[1].trueIndex, 18u);
    EXPECT_EQ(mixed[1].index, 4u);
    EXPECT_EQ(mixed[1].showIndex, 7u);
    EXPECT_EQ(mixed[1].content, u"AB"_qs);

    // Without a data table the values are empty.
    const auto none = TextStyleHelper::parseTextFormat(p1, String::CellLookup());
    ASSERT_EQ(none.size(), 1);
    EXPECT_EQ(none[0].content, QString());
}

TEST(TextStyleRuns, ShownListsForTheCurrentRecord)
{
    // Empty lists stay empty, whatever the text.
    EXPECT_EQ(TextStyleHelper::makeTextFormatWith(QStringLiteral("abc"), u"&&"_qs, cells(QString()), 1), u"&&"_qs);

    const QString text = u"Hi "_qs + String::dataPlaceholder(1) + u"!"_qs;
    // Placeholder positions: "Hi " 0-2, tag 3, "!" 4.
    const QString lists = u"3,1,1,0,0;&0,3,20.00,DejaVu Sans;3,2,30.00,DejaVu Sans;&"_qs;
    const QString shown = TextStyleHelper::makeTextFormatWith(text, lists, cells(QStringLiteral("Alice")), 1);
    // The tag grows to the five letters of "Alice", so style 3,1 becomes 3,5. The size run 3,2
    // over tag and "!" splits into 3,5 for the tag and 8,1 for the "!" after it.
    EXPECT_EQ(shown, u"3,5,1,0,0;&0,3,20.00,DejaVu Sans;3,5,30.00,DejaVu Sans;8,1,30.00,DejaVu Sans;&"_qs);

    // A value that looks like a placeholder is shown as it is, once.
    const QString tricky = String::dataPlaceholder(1);
    const QString again = TextStyleHelper::makeTextFormatWith(text, lists, cells(tricky), 1);
    // The value is not parsed again, so its 15 characters give a 15-long run.
    EXPECT_EQ(again.section(u'&', 0, 0), u"3,15,1,0,0;"_qs);

    // The editor's form holds one tag per placeholder.
    const AttributedText storage = TextStyleHelper::makeTextStorageWithTextDataFormat(
        text, lists, cells(QStringLiteral("Alice")), 1);
    // The editor form keeps the placeholder as a single tag character whose title is the cell
    // value.
    EXPECT_EQ(storage.string(), u"Hi "_qs + QChar(AttributedText::TagCharacter) + u"!"_qs);
    EXPECT_EQ(AttributedText::tagTitle(storage.attributesAt(3)), u"Alice"_qs);
    EXPECT_TRUE(AttributedText::isBold(storage.attributesAt(3)));
    // Written back in placeholder positions, the lists are what went in:
    // the tag's style does not spread to the "!" after it.
    EXPECT_EQ(TextStyleHelper::featchTextFormatByIsExcel(true, storage), u"3,1,1,0,0;"_qs);
    const AttributedText again2 = TextStyleHelper::makeTextStorageWithTextDataFormat(
        text, TextStyleHelper::featchTextFormatByIsExcel(true, storage) + u"&&"_qs, cells(u"Alice"_qs), 1);
    // Rebuilt from the written-back style list, the "!" at 4 stays plain.
    EXPECT_FALSE(AttributedText::isBold(again2.attributesAt(4)));
    // With all three lists empty, no styled storage is built.
    EXPECT_TRUE(TextStyleHelper::makeTextStorageWithTextDataFormat(text, u"&&"_qs, cells(u"A"_qs), 1).isEmpty());
}

TEST(TextStyleRuns, StylingByListsIgnoresBrokenItems)
{
    const AttributedText styled = TextStyleHelper::getTextViewAttributeBy(
        u"abcdef"_qs, u"1,2,1,0,1;;x;4,99,0,1,0;-5,2,1,1,1;&2,2,40.50,Noto Sans CJK SC;9,9,10,X;&0,1,DejaVu Serif;0"_qs);
    // The bold-italic run 1–2 is listed as 1,1 and 2,1 because the size run changes at 2.
    EXPECT_EQ(TextStyleHelper::featchTextFormatByIsExcel(false, styled), u"1,1,1,0,1;2,1,1,0,1;4,2,0,1,0;"_qs);
    // Characters without a listed size get 66.00 in the system family; the name list's family
    // applies to 0 at that default size.
    EXPECT_EQ(TextStyleHelper::featchFontSizeFormatByIsExcel(false, styled),
              u"0,1,66.00,DejaVu Serif;1,1,66.00,.AppleSystemUIFont;2,1,40.50,Noto Sans CJK SC;"
              "3,1,40.50,Noto Sans CJK SC;4,2,66.00,.AppleSystemUIFont;"_qs);
    EXPECT_EQ(TextStyleHelper::featchFontNameFormatByIsExcel(false, styled),
              u"0,1,DejaVu Serif;2,1,Noto Sans CJK SC;3,1,Noto Sans CJK SC;"_qs);
}

TEST(TextStyleRuns, ItalicRunsGetAnItalicFont)
{
    AttributedText text(QStringLiteral("plain slanted"), QFont(QStringLiteral("DejaVu Sans"), 12));
    QTextCharFormat f = bold();
    f.setFontItalic(true);
    text.addAttributes({6, 7}, f);
    // The run is bold and italic in a family given only by name, so the helper must set a real
    // italic font on those characters.
    TextStyleHelper::fixDrawIsitalicsBy(text);
    const QFont font = text.fontAt(8);
    EXPECT_TRUE(font.italic());
    EXPECT_EQ(font.family(), u"DejaVu Sans"_qs);
    EXPECT_GE(font.weight(), QFont::DemiBold);
    EXPECT_FALSE(text.fontAt(0).italic());
    // Only the fonts change; the style list reads the same as what was set.
    EXPECT_EQ(TextStyleHelper::featchTextFormatByIsExcel(false, text), u"6,7,1,0,1;"_qs);
}

TEST(DataPlaceholders, RenumberEveryPlaceholder)
{
    const QString text = String::dataPlaceholder(10) + u" and "_qs + String::dataPlaceholder(2);
    // Each placeholder in the text is shifted by the delta, and a shift of -1 followed by +1 gives
    // the original back.
    EXPECT_EQ(DataPlaceholder::renumber(text, -1), String::dataPlaceholder(9) + u" and "_qs + String::dataPlaceholder(1));
    EXPECT_EQ(DataPlaceholder::renumber(DataPlaceholder::renumber(text, -1), 1), text);
    // Numbers can gain a digit, 99 becoming 100.
    EXPECT_EQ(DataPlaceholder::renumber(String::dataPlaceholder(99), 1), String::dataPlaceholder(100));
    // A mixed-case placeholder comes out in the standard form once renumbered.
    EXPECT_EQ(DataPlaceholder::renumber(u"$[([*Data_0*])]x"_qs, 1), String::dataPlaceholder(1) + u"x"_qs);
    // A placeholder without a number is left as it is.
    EXPECT_EQ(DataPlaceholder::renumber(u"no placeholder $[([*data_*])]"_qs, 1), u"no placeholder $[([*data_*])]"_qs);
    EXPECT_EQ(DataPlaceholder::renumber(QString(), 1), QString());
}
