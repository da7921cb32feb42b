#include "util/DzLanguage.h"
#include "util/ColorExt.h"
#include "util/StringExt.h"
#include "util/ViewImageExt.h"

#include <QImage>
#include <benchmark/benchmark.h>

// Every visible text goes through the table lookup, many per repaint.
static void BM_StringForKey(benchmark::State &state)
{
    DzLanguage::setLanguage(QStringLiteral("en"));
    const QString keys[] = {QStringLiteral(" 文件 "), QStringLiteral("保存"), QStringLiteral("没有这个键")};
    qint64 n = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(DzLanguage::stringForKey(keys[n++ % 3]));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_StringForKey);

// Views take every colour from its text when they paint.
static void BM_ColorWithHex(benchmark::State &state)
{
    const QString texts[] = {QStringLiteral("#484852"), QStringLiteral("#0486FE"), QStringLiteral("#CCCCCC")};
    qint64 n = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(Color::colorWithHex(texts[n++ % 3]));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ColorWithHex);

// The label writer escapes every property value.
static void BM_XmlValue10k(benchmark::State &state)
{
    QString text;
    while (text.size() < 10000)
        text += QStringLiteral("标签 <b>&amp; \"quoted\" 'x' ");
    for (auto _ : state)
        benchmark::DoNotOptimize(String::xmlValue(text));
    state.SetBytesProcessed(state.iterations() * text.size() * 2);
}
BENCHMARK(BM_XmlValue10k);

// Batch printing fills the placeholders of every element for every record.
static void BM_PlaceholdersOfOneRecord(benchmark::State &state)
{
    QString text;
    for (int c = 1; c <= 10; ++c)
        text += QStringLiteral("field %1: ").arg(c) + String::dataPlaceholder(c) + QLatin1Char('\n');
    const String::CellLookup lookup = [](int col, int row) -> std::optional<QString> {
        return QStringLiteral("value %1/%2").arg(col).arg(row);
    };
    int row = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(String::stringWithImageString(text, ++row, lookup));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PlaceholdersOfOneRecord);

// The PDF import tests every cut cell of a page for emptiness.
static void BM_IsBlankImageWhite(benchmark::State &state)
{
    QImage img(int(state.range(0)), int(state.range(0)), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::white);
    for (auto _ : state)
        benchmark::DoNotOptimize(View::isBlankImage(img));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_IsBlankImageWhite)->Arg(400)->Arg(1600);
