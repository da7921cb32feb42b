/*
 * Tests the auto-size search in TextLayoutDrawing::drawText: where it starts, how it steps through
 * the DzFont size table, what it draws when nothing fits, the shared fit cache across outline
 * passes, edit mode and threads, and where lines break. The helpers build auto-size arguments and
 * surfaces at canvas scale. They measure a text at a given table entry with the same builder call
 * and unbounded height the search uses, and map a drawn text's first-character pixel size back to
 * its table index. Assertions can therefore compare table entries instead of raw sizes. The
 * fixture empties TextFontCache before and after each test so cached fits cannot carry over.
 */
#include "TextTestSupport.h"

#include "elements/DzFont.h"

#include <gtest/gtest.h>

#include <thread>

using namespace TextTest;

namespace {

// Pixels per millimetre on the 100 dpi canvas, about 3.937; table entries in mm are multiplied by
// it to get pixel font sizes.
constexpr double kCanvasPx = 100.0 / 25.4;
// Passed as a width or height so that measurement is effectively unbounded and overflow shows up
// as a larger measured size.
constexpr double kNoLimit = 3.4028234663852886e38;

// Every case uses auto size with the same alignment values (horizontal 2, vertical 1); only text,
// box and style vary.
TextDrawArgs autoArgs(const QString &text, double w, double h, quint64 style = 0)
{
    TextDrawArgs a;
    a.text = text;
    a.fontName = latinFont();
    a.fontStyle = style;
    a.width = w;
    a.height = h;
    a.isAutoSize = true;
    a.horAlignment = 2;
    a.verAlignment = 1;
    return a;
}

TextDrawSurface surfaceFor(QPainter *painter, bool imageMode = false, double labelHeight = 30)
{
    TextDrawSurface s;
    s.painter = painter;
    s.dpiScale = kCanvasPx;
    s.labelImageMode = imageMode;
    s.labelHeight = labelHeight;
    return s;
}

// The height of a text laid out as the search measures it, at a table entry.
double heightAt(const TextDrawArgs &a, qsizetype entry)
{
    // Builds the text at the entry's pixel size with the box width, then measures it with
    // unbounded height, so a text that does not fit reports its full height instead of being
    // clipped.
    const double f = DzFont::fontArray().at(entry)->mmValue() * kCanvasPx;
    const AttributedText t = TextStringBuilder::stringWithString(
        a.text, a.fontName, f, a.fontStyle, a.width, a.height, a.horAlignment, a.verAlignment, true, false, 0, 0,
        QColor(Qt::black), {}, 0, 0, false, false);
    return TextLayoutDrawing::sizeWithMaxSize(t, QSizeF(a.width, kNoLimit)).height();
}

qsizetype entryOf(const AttributedText &t)
{
    // Divides the first character's pixel size by kCanvasPx to get millimetres and looks for a
    // table entry within 1e-6 mm. It returns -1 when the size is not a table entry, for example
    // after a different dpiScale.
    const double mm = TextStringBuilder::pixelSizeAt(t, 0) / kCanvasPx;
    const DzFont::List &table = DzFont::fontArray();
    for (qsizetype i = 0; i < table.size(); ++i)
        if (std::abs(table.at(i)->mmValue() - mm) < 1e-6)
            return i;
    return -1;
}

class AutoSizeTest : public ::testing::Test {
protected:
    // TextFontCache is shared process-wide, so it is cleared on both sides of each test.
    void SetUp() override { TextFontCache::shared().clear(); }
    void TearDown() override { TextFontCache::shared().clear(); }
};

} // namespace

TEST_F(AutoSizeTest, SearchStartsFromTheLabelHeight)
{
    // A box that holds anything: the start size is kept.
    struct Case {
        bool imageMode;
        bool vertical;
        double expected;
    };
    // A 1e6 × 1e6 box fits any size, so the result is the starting size. With the default label
    // height of 30, the expected starting sizes are 600 for canvas, 1320 for image mode, 30 for
    // vertical canvas text and 90 for vertical image text at 300 / 25.4.
    for (const Case &c : {Case{false, false, 600}, Case{true, false, 1320}, Case{false, true, 30}, Case{true, true, 90}}) {
        // The cases share text and box, so a fit cached by an earlier case could otherwise be
        // returned instead of a fresh search.
        TextFontCache::shared().clear();
        TextDrawSurface s = surfaceFor(nullptr, c.imageMode);
        if (c.imageMode && c.vertical)
            s.dpiScale = 300 / 25.4; // vertical print text is not scaled
        TextDrawArgs a = autoArgs(QStringLiteral("A"), 1e6, 1e6);
        a.verDisplay = c.vertical;
        const AttributedText t = TextLayoutDrawing::drawText(s, a);
        EXPECT_NEAR(TextStringBuilder::pixelSizeAt(t, 0), c.expected, 1e-9) << c.imageMode << c.vertical;
    }
}

TEST_F(AutoSizeTest, PlainTextStepsOneEntryAndStyledTextTwo)
{
    QImage image = whiteImage(400, 200);
    QPainter painter(&image);
    const DzFont::List &table = DzFont::fontArray();
    const qsizetype last = table.size() - 1;

    // Plain: the largest entry whose height is below the box + 1.
    TextDrawSurface s = surfaceFor(&painter);
    const TextDrawArgs plain = autoArgs(QStringLiteral("Auto size 自动"), 300, 60);
    const qsizetype fitted = entryOf(TextLayoutDrawing::drawText(s, plain));
    ASSERT_GT(fitted, 0);
    // The fit is the largest entry whose height stays below the box height plus one (61 for a 60
    // box); the next entry up reaches 61 or more.
    EXPECT_LT(heightAt(plain, fitted), 61);
    EXPECT_GE(heightAt(plain, fitted + 1), 61);

    // Bold: from the last entry two at a time, so the same parity as the last.
    const TextDrawArgs bold = autoArgs(QStringLiteral("Auto size 自动"), 300, 60, TextStringBuilder::Bold);
    const qsizetype boldFitted = entryOf(TextLayoutDrawing::drawText(s, bold));
    ASSERT_GT(boldFitted, 0);
    // The bold search steps two entries at a time from the last entry, so last − fitted is even.
    // The entry two above the fit is the first one it would have tried and rejected.
    EXPECT_EQ((last - boldFitted) % 2, 0);
    EXPECT_LT(heightAt(bold, boldFitted), 61);
    EXPECT_GE(heightAt(bold, boldFitted + 2), 61);

    // Barcode text always steps one entry.
    TextDrawArgs barcode = plain;
    // Barcode text, selected by the third drawText argument, is bold with a starting font height
    // at the last entry, yet its result is still checked against the very next entry.
    barcode.fontHeight = table.at(last)->mmValue() * kCanvasPx;
    barcode.fontStyle = TextStringBuilder::Bold;
    const AttributedText code = TextLayoutDrawing::drawText(s, barcode, true);
    const qsizetype codeFitted = entryOf(code);
    ASSERT_GT(codeFitted, 0);
    const AttributedText next = TextStringBuilder::stringWithString(
        barcode.text, barcode.fontName, table.at(codeFitted + 1)->mmValue() * kCanvasPx, barcode.fontStyle, 300, 120,
        2, 1, true, true, 0, 0, QColor(Qt::black), {}, 0, 0, false, false);
    EXPECT_GE(TextLayoutDrawing::sizeWithMaxSize(next, QSizeF(kNoLimit, kNoLimit)).height(), 121);
}

TEST_F(AutoSizeTest, SmallestEntryIsDrawnEvenWhenItOverflows)
{
    QImage image = whiteImage(200, 60);
    QPainter painter(&image);
    TextDrawSurface s = surfaceFor(&painter);
    // A 180 × 2 box cannot hold this text at any size, so the search falls through to entry 0 and
    // still paints it instead of drawing nothing.
    TextDrawArgs a = autoArgs(QStringLiteral("far too much text for a box this small to hold"), 180, 2);
    a.y = 20;
    const AttributedText t = TextLayoutDrawing::drawText(s, a);
    painter.end();
    EXPECT_EQ(entryOf(t), 0);
    bool drawn = false;
    for (int y = 0; y < image.height() && !drawn; ++y)
        for (int x = 0; x < image.width() && !drawn; ++x)
            drawn = image.pixelColor(x, y).lightness() < 200;
    EXPECT_TRUE(drawn);
}

TEST_F(AutoSizeTest, CacheKeepsFitsApartForThumbnailsAndIsDroppedInEditMode)
{
    TextDrawSurface canvas = surfaceFor(nullptr);
    TextDrawArgs a = autoArgs(QStringLiteral("cached"), 200, 40);
    // The first canvas draw stores one cache entry, and a repeat draw returns the same
    // AttributedText without adding another.
    const AttributedText first = TextLayoutDrawing::drawText(canvas, a);
    EXPECT_EQ(TextFontCache::shared().size(), 1);
    // A second drawing answers the cached fit.
    EXPECT_EQ(TextLayoutDrawing::drawText(canvas, a), first);
    EXPECT_EQ(TextFontCache::shared().size(), 1);

    TextDrawSurface thumbnail = canvas;
    thumbnail.isDrawOutlineView = true;
    // Outline (thumbnail) passes use a separate cache key, so the thumbnail draw adds a second
    // entry instead of reusing the canvas fit.
    EXPECT_NE(TextLayoutDrawing::cacheKey(a.text, a, false), TextLayoutDrawing::cacheKey(a.text, a, true));
    TextLayoutDrawing::drawText(thumbnail, a);
    EXPECT_EQ(TextFontCache::shared().size(), 2);

    // A poisoned entry proves the thumbnail reads its own key.
    AttributedText poisoned(QStringLiteral("x"), QFont());
    // The canvas key is overwritten with a text reading "x". Because the thumbnail draw does not
    // return "x", it must have read its own key.
    TextFontCache::shared().insert(TextLayoutDrawing::cacheKey(a.text, a, false), poisoned);
    EXPECT_NE(TextLayoutDrawing::drawText(thumbnail, a).string(), QStringLiteral("x"));

    // In edit mode the canvas entry for these arguments is removed, so edits always get a fresh
    // fit.
    a.isEdit = true;
    TextLayoutDrawing::drawText(canvas, a);
    EXPECT_FALSE(TextFontCache::shared().value(TextLayoutDrawing::cacheKey(a.text, a, false)));
}

TEST_F(AutoSizeTest, CacheSurvivesCanvasAndRenderThreadsTogether)
{
    std::atomic<int> failures{0};
    // Each thread draws 40 texts in a loop. Seed 1 runs in image mode and seed 0 on the canvas,
    // and the shared cache is cleared at i = 0, 13, 26 and 39, so clears race with lookups and
    // inserts. An empty result from drawText counts as a failure.
    auto work = [&failures](int seed) {
        QImage image = whiteImage(300, 100);
        QPainter painter(&image);
        TextDrawSurface s = surfaceFor(&painter, seed % 2 == 1);
        for (int i = 0; i < 40; ++i) {
            TextDrawArgs a = autoArgs(QStringLiteral("text %1").arg(i % 7), 250, 40 + (i % 3));
            if (TextLayoutDrawing::drawText(s, a).isEmpty())
                ++failures;
            if (i % 13 == 0)
                TextFontCache::shared().clear();
        }
    };
    std::thread other(work, 1);
    work(0);
    other.join();
    EXPECT_EQ(failures, 0);
}

TEST_F(AutoSizeTest, LinesBreakAtSpacesAndSplitOnlyAWordWiderThanTheBox)
{
    QImage image = whiteImage(400, 400);
    QPainter painter(&image);
    TextDrawSurface s = surfaceFor(&painter);
    // Tall, narrow boxes whose height alone would allow sizes that cut
    // "Label" into "Lab" and "el".
    for (const char *text : {"Label", "Label Bob", "Label Alice ships today"}) {
        SCOPED_TRACE(text);
        TextFontCache::shared().clear();
        // An 80 px wide, 300 px tall box leaves height for sizes at which "Label" no longer fits
        // on one line, so the fit must come from word breaks, not height.
        const TextDrawArgs a = autoArgs(QString::fromUtf8(text), 80, 300);
        const AttributedText t = TextLayoutDrawing::drawText(s, a);
        const TextLayoutResult laid = TextLayoutDrawing::layOut(t, a.width);
        EXPECT_FALSE(TextLayoutDrawing::splitsAWord(t.string(), laid));
        EXPECT_LT(laid.size.height(), a.height + 1);
        // And as large as whole words allow: one entry up splits a word or overflows.
        const qsizetype entry = entryOf(t);
        ASSERT_GE(entry, 0);
        // When a larger entry exists, it must either split a word or reach the box height plus
        // one; otherwise the search stopped too early.
        if (entry + 1 < DzFont::fontArray().size()) {
            const AttributedText bigger = TextStringBuilder::stringWithString(
                a.text, a.fontName, DzFont::fontArray().at(entry + 1)->mmValue() * kCanvasPx, a.fontStyle, a.width,
                a.height, a.horAlignment, a.verAlignment, true, false, 0, 0, QColor(Qt::black), {}, 0, 0, false, false);
            const TextLayoutResult up = TextLayoutDrawing::layOut(bigger, a.width);
            EXPECT_TRUE(TextLayoutDrawing::splitsAWord(bigger.string(), up) || up.size.height() >= a.height + 1);
        }
    }
    // A word wider than the box even at the smallest size is split.
    TextFontCache::shared().clear();
    // At a 4 px width no entry holds this word, so splitting it is the only allowed way to lay it
    // out.
    const TextDrawArgs narrow = autoArgs(QStringLiteral("Supercalifragilistic"), 4, 300);
    const AttributedText t = TextLayoutDrawing::drawText(s, narrow);
    EXPECT_TRUE(TextLayoutDrawing::splitsAWord(t.string(), TextLayoutDrawing::layOut(t, narrow.width)));
}
