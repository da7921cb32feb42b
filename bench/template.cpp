/*
 * Times one evaluation of a template text over 10,000 record maps plus a map of named values, with
 * the text parsed anew each time. The output length is kept as a counter, so the result is used.
 */
#include "pdflib/template/TemplateParser.h"

#include <QVariantList>
#include <QVariantMap>
#include <benchmark/benchmark.h>

// A 2 KB template whose collection runs over 10,000 records, evaluated from
// its text each time. Target: under 50 ms.
static void BM_TemplateOver10kRecords(benchmark::State &state)
{
    QString item = QStringLiteral("<$#/>. <$name/> <$surname/>, <$street/> <$number/>\n"
                                  "<$zip?>  <$zip/> <$city/>\n</$zip?>"
                                  "<$vip=yes?>  (member since <$since/>)\n<?$vip?>  (guest)\n</$vip?>");
    QString text = QStringLiteral("Addresses of <$.date/>, <$records.@count/> records\n<$records>\n") + item +
                   QStringLiteral("<?$records>---\n</$records>\nTotal: <$records.@sum.number/>\n");
    // Pads with plain footer lines until the text is at least 2048 characters long.
    while (text.size() < 2048)
        text += QStringLiteral("Footer text that is written as it is, with no tags in it at all.\n");

    // zip is empty for every third record (i % 3 == 0) and vip alternates between "no" and "yes",
    // so both kinds of value reach those tags.
    QVariantList records;
    for (int i = 0; i < 10000; ++i)
        records << QVariantMap{{"name", QStringLiteral("Name%1").arg(i)},
                               {"surname", QStringLiteral("Surname")},
                               {"street", QStringLiteral("Long Street")},
                               {"number", i % 200},
                               {"zip", i % 3 ? QStringLiteral("1234%1").arg(i % 10) : QString()},
                               {"city", QStringLiteral("Town")},
                               {"vip", i % 2 ? "yes" : "no"},
                               {"since", 2000 + i % 25}};
    const QVariantMap object{{"records", records}};
    const QVariantMap named{{"date", QStringLiteral("2026-12-15")}};
    qsizetype size = 0;
    for (auto _ : state) {
        const auto out = SKTemplateParser::stringByParsingTemplateString(text, object, named);
        // A null result is recorded as size 0.
        size = out ? out->size() : 0;
        benchmark::DoNotOptimize(size);
    }
    state.counters["output_chars"] = double(size);
}
BENCHMARK(BM_TemplateOver10kRecords)->Unit(benchmark::kMillisecond);
