#include "TextTestSupport.h"

#include "util/BoundedTextLayout.h"

#include <gtest/gtest.h>

#include <limits>

using namespace TextTest;

namespace {

constexpr qsizetype kMiB = 1 << 20;

struct HostileText {
    const char *name;
    QString text;
};

QList<HostileText> hostileTexts()
{
    QString mixed = QStringLiteral("Name: ") + QString(kMiB, u'x');
    mixed[kMiB / 2] = u' ';
    return {
        {"one MiB without a break", QString(kMiB, u'W')},
        {"one MiB of ideographs", QString(kMiB, QChar(0x6587))},
        {"a word, then one long run", mixed},
        {"one MiB of line feeds", QString(kMiB, u'\n')},
    };
}

bool hasInk(const QImage &image, int lightness)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).lightness() < lightness)
                return true;
    return false;
}

AttributedText styled(const QString &text, double px)
{
    return TextStringBuilder::stringWithString(text, latinFont(), px, 0, 3.4e38, 100, 0, 0, false, false, 0, 0,
                                               QColor(Qt::black), {}, 0, 0, false, false);
}

} // namespace

// Each hostile text, in a box and as a text element of a label drawn as its
// cover and print images: the layout stops where the box is full and the
// drawing comes back with dots in the box.
TEST(HostileText, LayoutStopsAtTheBoxAndTheLabelDraws)
{
    for (const HostileText &c : hostileTexts()) {
        SCOPED_TRACE(c.name);
        const AttributedText text = styled(c.text, 16);
        const TextLayoutResult laid = TextLayoutDrawing::layOut(text, 200, 100);
        ASSERT_FALSE(laid.lines.isEmpty());
        // 100 units of 16-pixel lines: a handful, never the whole text.
        EXPECT_LE(laid.lines.size(), 12);
        EXPECT_GT(laid.size.height(), 100);
        EXPECT_EQ(laid.lines.first().start, 0);
        for (qsizetype i = 1; i < laid.lines.size(); ++i)
            EXPECT_EQ(laid.lines.at(i).start, laid.lines.at(i - 1).start + laid.lines.at(i - 1).length);

        for (const bool autoSize : {false, true}) {
            auto label = WdLabel::initWithName(QStringLiteral("T"), QStringLiteral("60x40"), 60, 40, 0, 0, false);
            auto element = addText(*label, 2, 2, 50, 30, c.text);
            element->setIsAutoSize(autoSize);
            const QImage cover = label->coverImage();
            const QImage print = label->printedImage();
            ASSERT_FALSE(print.isNull());
            EXPECT_FALSE(cover.isNull());
            // Drawn: at a fixed size in black; fitted, at the table's smallest
            // size, where a thermal dot of ink is grey in the image.
            if (c.text.at(0) != u'\n')
                EXPECT_TRUE(hasInk(print, autoSize ? 250 : 64)) << "autoSize " << autoSize;
            // The lines kept for stretching are bounded too.
            EXPECT_LE(element->lines().size(), BoundedTextLayout::kMaxLines);
        }
    }
}

// Where the text fits in the prefixes the layout grows through, the bounded
// layout gives exactly the first lines of the whole layout.
TEST(HostileText, BoundedLayoutKeepsTheLinesOfTheWholeText)
{
    QString words;
    for (int i = 0; words.size() < 40000; ++i)
        words += QStringLiteral("word%1 ").arg(i * 7919 % 1000);
    const AttributedText text = styled(words, 12);
    const TextLayoutResult whole = TextLayoutDrawing::layOut(text, 150);
    for (const double height : {50.0, 3000.0, 10000.0}) {
        const TextLayoutResult part = TextLayoutDrawing::layOut(text, 150, height);
        ASSERT_LE(part.lines.size(), whole.lines.size());
        ASSERT_LT(part.lines.size(), whole.lines.size()) << height;
        for (qsizetype i = 0; i < part.lines.size(); ++i) {
            EXPECT_EQ(part.lines.at(i).start, whole.lines.at(i).start);
            EXPECT_EQ(part.lines.at(i).length, whole.lines.at(i).length);
            EXPECT_DOUBLE_EQ(part.lines.at(i).top, whole.lines.at(i).top);
        }
    }
}

// While an element is drawn, layouts are kept and answer later requests
// for the same text: each answer has the lines and size a fresh layout
// gives, whether the kept layout stopped at a lower or higher box, at the
// line cap or at the end of the text.
TEST(HostileText, KeptLayoutsAnswerAsAFreshLayout)
{
    QString words;
    for (int i = 0; words.size() < 40000; ++i)
        words += QStringLiteral("word%1 ").arg(i * 7919 % 1000);
    const double unlimited = std::numeric_limits<double>::max();
    struct Case {
        const char *name;
        AttributedText text;
        QList<double> heights;
    };
    const QList<Case> cases{
        {"past the line cap", styled(words, 12), {3000, 50, 3000, 10000, unlimited, 50, 6000}},
        {"to its end", styled(words.left(3000), 12), {50, 400, unlimited, 50, 400}},
        {"a long run", styled(QString(60000, u'W'), 16), {100, 99.5, 100, unlimited, 100}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QList<TextLayoutResult> fresh;
        for (const double height : c.heights)
            fresh.append(TextLayoutDrawing::layOut(c.text, 150, height));
        const TextLayoutDrawing::Memo kept;
        for (qsizetype k = 0; k < c.heights.size(); ++k) {
            SCOPED_TRACE(c.heights.at(k));
            const TextLayoutResult answer = TextLayoutDrawing::layOut(c.text, 150, c.heights.at(k));
            const TextLayoutResult &f = fresh.at(k);
            ASSERT_EQ(answer.lines.size(), f.lines.size());
            EXPECT_EQ(answer.size, f.size);
            for (qsizetype i = 0; i < answer.lines.size(); ++i) {
                EXPECT_EQ(answer.lines.at(i).start, f.lines.at(i).start);
                EXPECT_EQ(answer.lines.at(i).length, f.lines.at(i).length);
                EXPECT_DOUBLE_EQ(answer.lines.at(i).top, f.lines.at(i).top);
                EXPECT_DOUBLE_EQ(answer.lines.at(i).x, f.lines.at(i).x);
            }
        }
    }
}

// A run longer than a line is broken at character boundaries: a surrogate
// pair or a letter with its mark never splits across lines.
TEST(HostileText, LongRunsBreakBetweenCharacters)
{
    QString run;
    while (run.size() < 5000)
        run += QStringLiteral("e\u0301\U0001F600");
    const AttributedText text = styled(run, 14);
    const TextLayoutResult laid = TextLayoutDrawing::layOut(text, 120);
    ASSERT_GT(laid.lines.size(), 10);
    for (const auto &line : laid.lines) {
        ASSERT_GT(line.length, 0);
        const QChar first = run.at(line.start);
        EXPECT_FALSE(first.isLowSurrogate());
        EXPECT_FALSE(first.isMark());
    }
    const QStringList lines = TextLayoutDrawing::stringLinesArrayWith(text, 120);
    EXPECT_EQ(lines.join(QString()), run);
}
