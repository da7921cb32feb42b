/*
 * Measures saving and opening label documents, a data-table round trip, a preference write over a
 * large configuration file, and keeping crash-rescue text after an edit. Fixtures are built in
 * memory from Records types or sheet cells before timing starts; the write and parse benchmarks
 * share labelWithTexts(500). The last two benchmarks first point the program's home at a temporary
 * or crash-handled location. A label registered with the shared MenuHelper is cleared again before
 * it goes away.
 */
#include "CrashHandledHome.h"
#include "datasource/DzExcel.h"
#include "document/file/DataTable.h"
#include "datasource/DataTableFill.h"
#include "document/file/DzXML.h"
#include "document/file/KVLabel.h"
#include "document/file/Text.h"
#include "document/file/WdPage.h"
#include "document/file/WdXML.h"
#include "document/file/fontInfo.h"
#include "context/WdConfigHelper.h"
#include "platform/Paths.h"
#include "document/WdRect.h"
#include "document_window/HomePageVC.h"
#include "elements/WdText.h"
#include "label/WdLabel.h"
#include "context/MenuHelper.h"
#include "platform/PropertyList.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// A label with `count` text elements, each with a run and a line.
Records::KVLabel labelWithTexts(int count)
{
    Records::KVLabel root;
    root.labelName = QStringLiteral("bench");
    auto page = std::make_shared<Records::WdPage>();
    page->contents = Records::List{};
    for (int i = 0; i < count; ++i) {
        auto t = std::make_shared<Records::Text>();
        // The content mixes markup characters with CJK text, so writing has to escape and encode
        // them.
        t->content = QStringLiteral("Element %1 <&> 标签").arg(i);
        t->fontName = QStringLiteral("默认");
        t->x = Records::dec3(i * 0.5);
        t->y = Records::dec3(i * 0.25);
        t->charSpace = 0.1;
        auto run = std::make_shared<Records::fontInfo>();
        // One run of four characters, marked bold, per element.
        run->len = 4;
        run->fontStyleIsBlod = QStringLiteral("1");
        t->fontInfos->append(Records::item(run));
        page->contents->append(Records::item(t));
    }
    root.contents = Records::List{Records::item(page)};
    return root;
}

DzExcel sheet(int rows, int cols)
{
    QList<QStringList> cells;
    for (int r = 0; r < rows; ++r) {
        QStringList row;
        for (int c = 0; c < cols; ++c)
            row << QStringLiteral("cell %1/%2").arg(r).arg(c);
        cells << row;
    }
    DzExcel excel;
    excel.setSheetRows(cells);
    return excel;
}

} // namespace

// Saving: the document text of a label with 500 elements.
static void BM_WriteLabel500(benchmark::State &state)
{
    const auto root = labelWithTexts(500);
    qint64 bytes = 0;
    for (auto _ : state) {
        const QString doc = WdXML::XMLWithObject(root);
        // Counts QString UTF-16 storage, two bytes per unit, not the size the text would have as
        // UTF-8.
        bytes = doc.size() * 2;
        benchmark::DoNotOptimize(doc);
    }
    state.SetBytesProcessed(state.iterations() * bytes);
}
BENCHMARK(BM_WriteLabel500)->Unit(benchmark::kMillisecond);

// Opening: parsing the same document into the element tree.
static void BM_ParseLabel500(benchmark::State &state)
{
    const QByteArray bytes = WdXML::XMLWithObject(labelWithTexts(500)).toUtf8();
    for (auto _ : state) {
        DzXML parser;
        benchmark::DoNotOptimize(parser.elementWithData(bytes));
    }
    // Here the throughput is the UTF-8 size of the same document, so it cannot be compared
    // directly with the writer's figure.
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_ParseLabel500)->Unit(benchmark::kMillisecond);

// A 20,000-row x 10-column data table: building, writing, reading back.
static void BM_DataTable20k(benchmark::State &state)
{
    const DzExcel excel = sheet(20000, 10);
    for (auto _ : state) {
        // Each iteration builds the table, writes it as document text, parses that text and reads
        // the table back.
        const auto table = Records::dataTableWithExcel(excel);
        const QByteArray text = WdXML::stringWithData(*table, 0).toUtf8();
        DzXML parser;
        auto root = parser.elementWithData(text);
        benchmark::DoNotOptimize(Records::DataTable::initWithElement(*root));
    }
}
BENCHMARK(BM_DataTable20k)->Unit(benchmark::kMillisecond);

// A preference setter rewrites the whole file, which may hold cached
// spreadsheet tables (five of about 2 MB here).
static void BM_PreferenceSetterWithLargeFile(benchmark::State &state)
{
    QTemporaryDir home;
    // The home variable is set before Paths is reset, and Paths before WdConfigHelper, so each
    // reset sees the temporary home.
    qputenv("TABRINO_HOME", home.path().toUtf8());
    Paths::resetForTesting();
    WdConfigHelper::resetForTesting();
    QVariantMap content;
    // Five sheet entries of 4,000 rows with four values per row, written once before timing
    // starts.
    for (int f = 0; f < 5; ++f) {
        QVariantList rows;
        for (int r = 0; r < 4000; ++r)
            rows << QVariant(QVariantList{QStringLiteral("name %1").arg(r), QStringLiteral("value %1 with some text").arg(r),
                                          qlonglong(r), QStringLiteral("2026-01-01")});
        content.insert(QStringLiteral("/data/sheet%1.xlsx").arg(f), QVariantMap{{"rows", rows}});
    }
    PropertyList::writeFile(WdConfigHelper::configPath(), content);
    int copies = 1;
    // Each call passes a new count: "2", "3" and so on.
    for (auto _ : state)
        WdConfigHelper::setDefaultCopies(QString::number(++copies));
    // Reports the file's size after the last write.
    state.counters["fileMB"] = double(QFileInfo(WdConfigHelper::configPath()).size()) / 1e6;
}
BENCHMARK(BM_PreferenceSetterWithLargeFile)->Unit(benchmark::kMillisecond)->Iterations(10);

// After an edit the page keeps the file text of its label ready for the
// crash handler, on the GUI thread: with 1,000 elements it should stay
// within a frame (16 ms).
static void BM_KeepRescueText1000(benchmark::State &state)
{
    const CrashHandledHome home;
    HomePageVC page;
    page.createLabelWithName(QStringLiteral("Bench"), QString(), 100, 80, 0, 0, false);
    WdLabel *label = page.editLabel();
    for (int i = 0; i < 1000; ++i) {
        auto text = std::make_shared<WdText>();
        // Nine columns 10 apart, with rows wrapping after 70: i = 999 lands in column 0, row 111 %
        // 70 = 41, so elements from 630 on take the same places as earlier ones.
        const WdRectPtr r = WdRect::rectWithX(1 + (i % 9) * 10, 1 + (i / 9) % 70, 9, 2);
        text->setRect(r);
        text->setTranRect(r);
        text->setContent(QStringLiteral("element %1 with some words in it").arg(i));
        text->setIsCreated(true);
        label->addChild(text);
    }
    label->setNeedSave(true);
    // Argument 0 times the whole keepRescueText step; argument 1 times only label->documentText().
    if (state.range(0) == 0) {
        for (auto _ : state)
            page.keepRescueText();
    } else {
        // The document text alone, the larger part of it.
        for (auto _ : state)
            benchmark::DoNotOptimize(label->documentText());
    }
    // A missing document text counts as zero.
    state.counters["textKB"] = double(label->documentText().value_or(QString()).toUtf8().size()) / 1024;
    MenuHelper::shared().setEditLabel(nullptr);
}
BENCHMARK(BM_KeepRescueText1000)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
