#include "TextTestSupport.h"

#include <gtest/gtest.h>

using namespace TextTest;

namespace {

AttributedText build(const QString &text, const QString &format, quint64 style = 0, bool autoSize = false,
                     bool vertical = false, qint64 alignment = 0, double width = 400, double charSpace = 0)
{
    return TextStringBuilder::stringWithString(text, latinFont(), 40, style, width, 200, alignment, 0, autoSize,
                                               false, charSpace, 0, QColor(Qt::black), format, 0, 0, vertical, false);
}

bool boldAt(const AttributedText &t, qsizetype i) { return AttributedText::isBold(t.attributesAt(i)); }
bool italicAt(const AttributedText &t, qsizetype i) { return AttributedText::isItalic(t.attributesAt(i)); }

} // namespace

TEST(TextStringBuilder, BaseFontIsTheNamedFontAtThePixelSizeOrTheInterfaceFont)
{
    const AttributedText t = build(QStringLiteral("abc"), {});
    EXPECT_EQ(t.font().family(), latinFont());
    EXPECT_NEAR(TextStringBuilder::pixelSizeAt(t, 0), 40, 1e-9);
    bool found = true;
    const QFont missing = TextStringBuilder::fontNamed(QStringLiteral("No Such Font 123"), 12, &found);
    EXPECT_FALSE(found);
    const QFont system = TextStringBuilder::fontNamed(QStringLiteral(".AppleSystemUIFont"), 12, &found);
    EXPECT_TRUE(found);
    EXPECT_EQ(missing.family(), system.family());
    EXPECT_EQ(TextStringBuilder::fontNamed(QStringLiteral("PingFangSC-Regular"), 12).family(), system.family());
}

TEST(TextStringBuilder, StyleRunsAndWholeTextBits)
{
    // A bold run under whole-text bold adds nothing; the whole text is bold.
    const AttributedText bold = build(QStringLiteral("abcd"), QStringLiteral("1,1,1,0,0;&&"), TextStringBuilder::Bold);
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(boldAt(bold, i)) << i;
    EXPECT_EQ(bold.runs().size(), 1);

    // Italic runs and whole-text italic slant the same way: the italic style.
    const AttributedText run = build(QStringLiteral("abcd"), QStringLiteral("0,2,0,0,1;&&"));
    EXPECT_TRUE(italicAt(run, 0));
    EXPECT_TRUE(italicAt(run, 1));
    EXPECT_FALSE(italicAt(run, 2));
    const AttributedText whole = build(QStringLiteral("abcd"), QStringLiteral("0,2,0,0,1;&&"), TextStringBuilder::Italic);
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(italicAt(whole, i)) << i;
    EXPECT_EQ(whole.runs().size(), 1);

    // Underline and strikethrough bits; runs past the end clipped or ignored.
    const AttributedText mixed = build(QStringLiteral("abcd"), QStringLiteral("2,9,0,1,0;7,2,1,0,0;;&&"),
                                       TextStringBuilder::StrikeThrough);
    EXPECT_FALSE(AttributedText::isUnderline(mixed.attributesAt(1)));
    EXPECT_TRUE(AttributedText::isUnderline(mixed.attributesAt(3)));
    EXPECT_TRUE(mixed.attributesAt(0).fontStrikeOut());
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(boldAt(mixed, i));
}

TEST(TextStringBuilder, SizeRunsUpTo499CharactersAreApplied)
{
    const QString text(600, u'a');
    struct Case {
        int length;
        double expected;
    };
    for (const Case &c : {Case{499, 20}, Case{500, 40}}) {
        const QString format = QStringLiteral("&0,%1,20,%2;&").arg(c.length).arg(latinFont());
        EXPECT_NEAR(TextStringBuilder::pixelSizeAt(build(text, format), 0), c.expected, 1e-9) << c.length;
    }
    // A run reaching past the end is clipped first: 100 characters remain.
    EXPECT_NEAR(TextStringBuilder::pixelSizeAt(build(text, QStringLiteral("&500,900,20,x;&")), 550), 20, 1e-9);
    // Automatic size ignores size runs and takes name runs instead.
    const QString both = QStringLiteral("&0,3,20,x;&0,3,DejaVu Serif;");
    const AttributedText autoSized = build(QStringLiteral("abcdef"), both, 0, true);
    EXPECT_NEAR(TextStringBuilder::pixelSizeAt(autoSized, 0), 40, 1e-9);
    EXPECT_EQ(autoSized.fontAt(0).family(), QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(autoSized.fontAt(4).family(), latinFont());
}

TEST(TextStringBuilder, InterfaceFontNameRunKeepsTheBaseFont)
{
    const AttributedText t = build(QStringLiteral("abc"), QStringLiteral("&&0,3,.AppleSystemUIFont;"));
    EXPECT_EQ(t.fontAt(0).family(), latinFont());
    EXPECT_EQ(t.runs().size(), 1);
}

TEST(TextStringBuilder, VerticalRunsMapToTheSplitTextFromFourCharacters)
{
    // "abcd" shown as "a\nb\nc\nd": run (1, 2) covers b, the break and c.
    const AttributedText four = build(QStringLiteral("a\nb\nc\nd"), QStringLiteral("1,2,1,0,0;&&"), 0, false, true);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(boldAt(four, i), i >= 2 && i <= 4) << i;
    // Three characters keep their positions.
    const AttributedText three = build(QStringLiteral("a\nb\nc"), QStringLiteral("1,2,1,0,0;&&"), 0, false, true);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(boldAt(three, i), i == 1 || i == 2) << i;
    // While the text is open in the editor it is not split: no mapping.
    const AttributedText editing = TextStringBuilder::stringWithString(
        QStringLiteral("a\nb\nc\nd"), latinFont(), 40, 0, 400, 200, 0, 0, false, false, 0, 0, QColor(Qt::black),
        QStringLiteral("1,2,1,0,0;&&"), 0, 0, true, true);
    EXPECT_TRUE(boldAt(editing, 1));
    EXPECT_FALSE(boldAt(editing, 4));
}

TEST(TextStringBuilder, ParagraphIndentsKerningAndLineSpacing)
{
    AttributedText t = TextStringBuilder::stringWithString(QStringLiteral("abc"), latinFont(), 40, 0, 400, 200, 2, 0,
                                                           false, false, 3, 5, QColor(Qt::black), {}, 2, 2, false,
                                                           false);
    EXPECT_EQ(t.paragraph().headIndent, 40);
    EXPECT_EQ(t.paragraph().firstLineHeadIndent, 0);
    EXPECT_EQ(t.paragraph().alignment, 2);
    EXPECT_EQ(t.paragraph().lineSpacing, 5);
    // Kerning after every character but the last.
    EXPECT_EQ(t.attributesAt(1).fontLetterSpacing(), 3);
    EXPECT_FALSE(t.attributesAt(2).hasProperty(QTextFormat::FontLetterSpacing));

    // Negative line spacing sets none (the overlapping drawing handles it).
    t = TextStringBuilder::stringWithString(QStringLiteral("abc"), latinFont(), 40, 0, 400, 200, 0, 0, false, false,
                                            0, -5, QColor(Qt::black), {}, 1, 2, false, false);
    EXPECT_EQ(t.paragraph().lineSpacing, 0);
    EXPECT_EQ(t.paragraph().firstLineHeadIndent, 40);

    // Indent 2 characters of 40 pixels: every line but the first starts 40 in.
    const AttributedText wrapped = TextStringBuilder::stringWithString(
        QStringLiteral("word word word word word word"), latinFont(), 40, 0, 300, 400, 0, 0, false, false, 0, 0,
        QColor(Qt::black), {}, 2, 2, false, false);
    const TextLayoutResult laid = TextLayoutDrawing::layOut(wrapped, 300);
    ASSERT_GT(laid.lines.size(), 1);
    EXPECT_EQ(laid.lines.at(0).x, 0);
    for (qsizetype i = 1; i < laid.lines.size(); ++i)
        EXPECT_EQ(laid.lines.at(i).x, 40) << i;
}

TEST(TextStringBuilder, EmptyTextGetsOnlyTheParagraphStyle)
{
    const AttributedText t = TextStringBuilder::stringWithString({}, latinFont(), 40, 15, 400, 200, 3, 0, false,
                                                                 false, 4, 2, QColor(Qt::black),
                                                                 QStringLiteral("0,2,1,1,1;&0,1,9,x;&"), 1, 2, false,
                                                                 false);
    EXPECT_TRUE(t.isEmpty());
    EXPECT_TRUE(t.runs().isEmpty());
    EXPECT_EQ(t.paragraph().alignment, 2);
    EXPECT_EQ(t.paragraph().firstLineHeadIndent, 40);
}

TEST(TextStringBuilder, SpreadAlignmentSpreadsCharactersAcrossTheBox)
{
    const double width = 400;
    const AttributedText t = build(QStringLiteral("ABCD"), {}, 0, false, false, 3, width);
    EXPECT_EQ(t.paragraph().alignment, 2);
    const TextLayoutResult laid = TextLayoutDrawing::layOut(t, width);
    ASSERT_EQ(laid.lines.size(), 1);
    // Characters spread so the line is 10 pixels short of the box.
    EXPECT_NEAR(laid.lines.first().width, width - 10, 2.0);
    // A Chinese text counts one cluster per character.
    const AttributedText cjk = build(QStringLiteral("中文字"), {}, 0, false, false, 3, width);
    EXPECT_GT(cjk.attributesAt(0).fontLetterSpacing(), 50);
}

// Many ranges at once give the runs of one range at a time: over run
// boundaries, gaps between ranges, ranges past the text, a tag in the middle.
TEST(TextStringBuilder, ManyRangesAtOnceMatchOneAtATime)
{
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    const auto spaced = [](double v) {
        QTextCharFormat f;
        f.setFontLetterSpacingType(QFont::AbsoluteSpacing);
        f.setFontLetterSpacing(v);
        return f;
    };
    AttributedText base(QStringLiteral("abcdefgh"), QFont(QStringLiteral("DejaVu Sans")));
    base.appendTag(QStringLiteral("tag"));
    base.append(QStringLiteral("ijklmn"));
    base.addAttributes({2, 5}, bold);
    const QList<QList<AttributedText::FormatRange>> cases = {
        {},
        {{{0, 1}, spaced(1)}, {{1, 1}, spaced(2)}, {{2, 1}, spaced(3)}, {{3, 4}, spaced(3)}},
        {{{1, 3}, spaced(1)}, {{6, 4}, spaced(2)}, {{12, 40}, spaced(3)}},
        {{{0, 15}, spaced(5)}},
        {{{-3, 5}, spaced(1)}, {{20, 2}, spaced(9)}},
        {{{8, 1}, spaced(4)}, {{9, 0}, spaced(4)}, {{9, 1}, spaced(4)}},
    };
    for (qsizetype i = 0; i < cases.size(); ++i) {
        AttributedText oneByOne = base;
        for (const auto &[range, format] : cases[i])
            oneByOne.addAttributes(range, format);
        AttributedText atOnce = base;
        atOnce.addAttributes(cases[i]);
        EXPECT_TRUE(atOnce == oneByOne) << "case " << i;
    }
}

// A spread text gets each character cluster's own spacing up to 2,048
// clusters; a longer one (where that spacing is all but the cluster's own
// width) one spacing of the width itself, so its layout stays linear.
TEST(TextStringBuilder, LongSpreadTextsTakeOneSpacing)
{
    const QString pattern = QStringLiteral("il.mWAb");
    const auto spread = [&](int clusters) {
        QString text;
        for (int i = 0; i < clusters; ++i)
            text += pattern.at(i % pattern.size());
        return build(text, {}, 0, false, false, 3, 400);
    };
    const AttributedText exact = spread(2048);
    EXPECT_GT(exact.runs().size(), 1000);
    EXPECT_EQ(exact.attributesAt(5).fontLetterSpacingType(), QFont::AbsoluteSpacing);
    const AttributedText longer = spread(2049);
    ASSERT_EQ(longer.runs().size(), 1);
    EXPECT_EQ(longer.runs().first().format.fontLetterSpacingType(), QFont::PercentageSpacing);
    EXPECT_EQ(longer.runs().first().format.fontLetterSpacing(), 200);
}
