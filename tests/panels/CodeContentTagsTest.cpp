/*
 * Tests how a code element's content with column tags turns into its stored forms. derive turns
 * plain text with tag characters into content, a placeholder format and the columns used.
 * remainingColumns reports which bound columns survive an edit. showFormat fills a text document
 * from a bound format on the current record, and tagsOf reads the tags back.
 */
#include "datasource/DzExcel.h"
#include "label/WdLabel.h"
#include "render/edit/CodeContentTags.h"

#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

using CodeContentTags::Tag;

TEST(CodeContentTags, TagsTurnBackIntoContentFormatAndColumns)
{
    // U+FFFC marks where each tag sits in the plain text, and the tags are matched to these marks
    // in order.
    const QString t(QChar(0xFFFC));
    const struct {
        QString plain;
        QList<Tag> tags;
        QString content, format;
        QList<int> columns;
    } cases[] = {
        {"P" + t + t, {{2, "b1"}, {3, "c1"}}, "Pb1c1", "P$[([*data_2*])]$[([*data_3*])]", {2, 3}},
        {t + "-" + t, {{1, "x"}, {1, "x"}}, "x-x", "$[([*data_1*])]-$[([*data_1*])]", {1}},
        {"plain", {}, "plain", "plain", {}},
        // A stray tag character without its tag stays as it is.
        {t + t, {{4, "v"}}, "v" + t, "$[([*data_4*])]" + t, {4}},
    };
    // In the first case, P and two tags give Pb1c1 and the placeholders for data_2 and data_3. In
    // the second, column 1 used twice is listed once in columns.
    for (const auto &c : cases) {
        const auto d = CodeContentTags::derive(c.plain, c.tags);
        EXPECT_EQ(d.content, c.content);
        EXPECT_EQ(d.format, c.format);
        EXPECT_EQ(d.columns, c.columns);
    }
}

TEST(CodeContentTags, OnlyDeletedColumnsAreReported)
{
    const struct {
        QString bound;
        QList<int> present;
        std::optional<QString> reported;
    } cases[] = {
        {"1,3", {1}, "1"},         {"2,3", {2, 3}, std::nullopt}, {"1,3", {}, ""},
        {"3,1", {1, 3}, std::nullopt}, {"3,1,2", {2, 3}, "3,2"}, // the element's order is kept
    };
    // Bound "1,3" with only 1 left reports "1", and nothing missing reports nullopt. None left
    // reports an empty string, and "3,1,2" with 2 and 3 left reports "3,2" in the bound order.
    for (const auto &c : cases)
        EXPECT_EQ(CodeContentTags::remainingColumns(c.bound, c.present), c.reported) << c.bound.toStdString();
}

TEST(CodeContentTags, ABoundFormatShowsOneTagPerPlaceholderWhileTheRecordExists)
{
    auto label = WdLabel::initWithName(QStringLiteral("T"), QStringLiteral("S"), 40, 30, 0, 0, false);
    auto excel = std::make_shared<DzExcel>();
    excel->setSheetRows({{"a1", "b1"}, {"a2", "b2"}, {"a3", "b3"}});
    label->setExcel(excel);
    label->setMaxPageNumber(3);
    // The current record is 2 of the three sheet rows, so each tag's text is stringWithCol of its
    // column on record 2.
    label->jumpToPage(2, {});
    QTextDocument box;
    ASSERT_TRUE(CodeContentTags::showFormat(box, QStringLiteral("x$[([*data_2*])]y$[([*data_1*])]"), *label));
    EXPECT_EQ(box.toPlainText(), QStringLiteral("x") + QChar(0xFFFC) + "y" + QChar(0xFFFC));
    const QList<Tag> tags = CodeContentTags::tagsOf(box);
    ASSERT_EQ(tags.size(), 2);
    EXPECT_EQ(tags[0], (Tag{2, excel->stringWithCol(2, 2)}));
    EXPECT_EQ(tags[1], (Tag{1, excel->stringWithCol(1, 2)}));
    // Deleting the first tag leaves the second one whole.
    QTextCursor c(&box);
    // Position 1 is the first tag, just after "x".
    c.setPosition(1);
    c.deleteChar();
    EXPECT_EQ(CodeContentTags::tagsOf(box), (QList<Tag>{{1, excel->stringWithCol(1, 2)}}));

    label->setMaxPageNumber(5);
    label->jumpToPage(5, {});
    box.setPlainText(QStringLiteral("kept"));
    // Record 5 lies past the three rows, so showFormat returns false and leaves the document's
    // text untouched.
    EXPECT_FALSE(CodeContentTags::showFormat(box, QStringLiteral("$[([*data_1*])]"), *label));
    EXPECT_EQ(box.toPlainText(), QStringLiteral("kept"));
}
