#include "util/StringExt.h"

#include <benchmark/benchmark.h>

// Collapsing and cleaning the text of a 500-page document's selections,
// about 2 MB of UTF-16 (target: under 100 ms for both).
namespace {

QString selectionsText()
{
    // Lines as a PDF page gives them: words, hyphens at line ends, runs of
    // blanks, tabs, a private-use glyph now and then, a plane-1 symbol.
    const QString line = QStringLiteral("Shipment 0123456789 to   Example Street 12,\tWarehouse co-\n"
                                        "operative \uE001label\uF8FF text  \U0001F4E6 and reference   \n");
    QString text;
    text.reserve(1'050'000);
    while (text.size() < 1'000'000) // 1,000,000 units = 2 MB
        text += line;
    return text;
}

void BM_CollapseAndRemoveAliens(benchmark::State &state)
{
    const QString text = selectionsText();
    for (auto _ : state) {
        const QString cleaned = String::stringByRemovingAliens(String::collapseWhitespaceAndNewlines(text));
        benchmark::DoNotOptimize(cleaned);
    }
    state.SetBytesProcessed(state.iterations() * text.size() * 2);
    state.SetLabel("2 MB of selection text");
}
BENCHMARK(BM_CollapseAndRemoveAliens)->Unit(benchmark::kMillisecond);

} // namespace
