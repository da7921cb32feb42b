/*
 * Benchmarks of number and text conversion, then of text layout. The layout part times the
 * automatic size fit of one text, drawn once with the font cache cleared and once with it filled,
 * and a whole label of 30 texts rendered as a print image. The layout cases share autoSizeArgs and
 * autoSizeSurface, and clearing TextFontCache decides whether a run pays for the layout search.
 */
#include "platform/NumberText.h"

#include <QString>
#include <benchmark/benchmark.h>

// Label files and printer replies are read through these conversions.
static void BM_DoubleValue(benchmark::State &state)
{
    // The leading spaces are part of the input, so the parse includes skipping them.
    const QString text = QStringLiteral("  123.456789012345");
    for (auto _ : state)
        benchmark::DoNotOptimize(String::doubleValue(text));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DoubleValue);

static void BM_NumberToText(benchmark::State &state)
{
    double v = 0.7055555449591742;
    for (auto _ : state)
        benchmark::DoNotOptimize(Number::toText(v));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_NumberToText);

// ---- text layout ----

#include "label/WdLabel.h"
#include "elements/WdText.h"
#include "render/TextLayoutDrawing.h"

#include <QImage>
#include <QPainter>

namespace {

// Mixed Latin and Chinese text in a 200 by 60 box with automatic size on.
TextDrawArgs autoSizeArgs()
{
    TextDrawArgs a;
    a.text = QStringLiteral("Product name 产品名称 with a second line");
    a.fontName = QStringLiteral("DejaVu Sans");
    a.width = 200;
    a.height = 60;
    a.isAutoSize = true;
    a.horAlignment = 2;
    a.verAlignment = 1;
    return a;
}

TextDrawSurface autoSizeSurface()
{
    TextDrawSurface s;
    // Matches the 30 mm label that the automatic size search starts from.
    s.labelHeight = 30;
    return s;
}

} // namespace

// The automatic size search from the 30 mm label's start size, nothing cached.
static void BM_AutoSizeFitCacheMiss(benchmark::State &state)
{
    TextDrawSurface s = autoSizeSurface();
    const TextDrawArgs a = autoSizeArgs();
    for (auto _ : state) {
        // The clear runs inside the loop, so its own cost is part of the measured time.
        TextFontCache::shared().clear();
        benchmark::DoNotOptimize(TextLayoutDrawing::drawText(s, a));
    }
}
BENCHMARK(BM_AutoSizeFitCacheMiss)->Unit(benchmark::kMicrosecond);

// The same text redrawn: the fit comes from the cache.
static void BM_AutoSizeFitCacheHit(benchmark::State &state)
{
    TextDrawSurface s = autoSizeSurface();
    const TextDrawArgs a = autoSizeArgs();
    TextFontCache::shared().clear();
    // One draw before the loop fills the cache, so every timed draw finds the fit there.
    TextLayoutDrawing::drawText(s, a);
    for (auto _ : state)
        benchmark::DoNotOptimize(TextLayoutDrawing::drawText(s, a));
}
BENCHMARK(BM_AutoSizeFitCacheHit)->Unit(benchmark::kMicrosecond);

// A 100 × 150 mm label of 30 texts (fixed and automatic sizes, runs) as a
// 300 dpi print image.
static void BM_Label30TextsAt300Dpi(benchmark::State &state)
{
    auto label = WdLabel::initWithName(QStringLiteral("T"), QStringLiteral("100x150"), 100, 150, 0, 0, false);
    for (int i = 0; i < 30; ++i) {
        auto t = std::make_shared<WdText>();
        // Two columns at x 2 and 51, with rows at a 9.8 mm pitch: text 29 sits at (51, 139.2) and
        // ends at 148.2, inside the 150 mm height.
        const WdRectPtr r = WdRect::rectWithX(2 + (i % 2) * 49, 2 + (i / 2) * 9.8, 47, 9);
        t->setRect(r);
        t->setTranRect(r);
        t->setContent(QStringLiteral("Line %1 文本 text with bold and underline").arg(i));
        t->setFontName(QStringLiteral("DejaVu Sans"));
        t->setFontHeight(3);
        // Every third text uses automatic size, ten in all.
        t->setIsAutoSize(i % 3 == 0);
        t->setTextFormat(QStringLiteral("0,4,1,0,0;10,4,0,1,1;"));
        label->addChild(t, true);
        t->setIsCreated(true);
    }
    for (auto _ : state) {
        // Cleared each round, so every print lays its texts out anew.
        TextFontCache::shared().clear();
        benchmark::DoNotOptimize(label->printedImage());
    }
}
BENCHMARK(BM_Label30TextsAt300Dpi)->Unit(benchmark::kMillisecond);
