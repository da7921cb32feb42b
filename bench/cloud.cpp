/*
 * Benchmarks of the cloud catalogue and usage-upload paths, run against local fixtures.
 * templatePage wraps templateJson records in a single-page JSON result. One benchmark serves that
 * page from FakeCloudServer and times the fetch, the callback and the archive write, while
 * GuiBlockProbe tracks how long the GUI thread goes without a timer tick. Another archives
 * products, sizes and a template page once and then times rebuilding the shared catalogue and
 * reading the archives back. The last two time building the usage-upload texts from generated
 * periods and events, and the GUI-thread work done before the worker takes over.
 */
#include "cloud/CloudSecretStore.h"
#include "cloud/GJNetworkingConfig.h"
#include "cloud/TemplateNetWorkTool.h"
#include "cloud/UserAnalysisTool.h"
#include "printer/Product.h"
#include "support/TestEnv.h"
#include "support/cloud/FakeCloudServer.h"
#include "util/CBArchiver.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <QTimer>
#include <benchmark/benchmark.h>

namespace {

// One template record keyed by i: sizeId cycles through 0 to 49 and templateDirection alternates,
// so i = 51 gives sizeId 1 and direction 1, while every record shares the 50 x 30 mm size and the
// same two products.
QJsonObject templateJson(int i)
{
    return QJsonObject{{"templateId", i},
                       {"templateName", QStringLiteral("Template %1").arg(i)},
                       {"fileName", QStringLiteral("t%1.kvl").arg(i)},
                       {"templateFileUrl", QStringLiteral("https://cloud.example/files/t%1.kvl").arg(i)},
                       {"templatePhotoUrl", QStringLiteral("https://cloud.example/files/t%1.png").arg(i)},
                       {"sizeId", i % 50},
                       {"templateDirection", i % 2},
                       {"isEdit", 1},
                       {"mmWideSize", 50},
                       {"mmHighSize", 30},
                       {"displayMm", "50mm*30mm"},
                       {"productIds", QJsonArray{1, 2}},
                       {"productNames", QJsonArray{"D1", "J27"}}};
}

QByteArray templatePage(int count)
{
    QJsonArray records;
    for (int i = 0; i < count; ++i)
        records.append(templateJson(i));
    // total equals count and the page size is 10000 on page 1 of 1, so a page of 10,000 records
    // claims to hold the whole list.
    const QJsonObject data{{"records", records}, {"total", count}, {"size", 10000},
                           {"current", 1}, {"pages", 1}, {"searchCount", true}};
    return QJsonDocument(QJsonObject{{"message", "success"}, {"data", data}}).toJson(QJsonDocument::Compact);
}

// Longest gap between ticks of a 1 ms timer on the GUI thread while running.
struct GuiBlockProbe {
    QTimer timer;
    QElapsedTimer clock;
    // last is the elapsed time at the previous tick and longest is the widest gap seen between
    // ticks, both in milliseconds.
    qint64 last = 0;
    qint64 longest = 0;
    GuiBlockProbe()
    {
        // Each tick measures the gap since the previous one; a gap far above 1 ms means the event
        // loop was held up that long. Because last starts at 0, the first gap is measured from the
        // clock's start.
        QObject::connect(&timer, &QTimer::timeout, [this] {
            const qint64 now = clock.elapsed();
            longest = std::max(longest, now - last);
            last = now;
        });
        clock.start();
        timer.start(1);
    }
};

} // namespace

// A template group of 10,000 templates: fetched over loopback TLS, read
// into records, handed over and archived.
static void BM_FetchParseArchiveTemplates(benchmark::State &state)
{
    TestEnv::freshHome();
    // Secrets for this run are kept in memory only.
    CloudSecretStore::setShared(std::make_unique<MemorySecretStore>());
    FakeCloudServer server;
    server.configureClient();
    // Every GET on the template-list path answers with the same 10,000-record page.
    server.setJson("GET", "/api-v1.0/tabrino/templateManagement/templateList", templatePage(10000));
    // Resetting before shared() builds the catalogue only after the fake server and the secret
    // store are in place.
    TemplateNetWorkTool::resetShared();
    auto &catalogue = TemplateNetWorkTool::shared();
    qint64 longestBlock = 0;
    for (auto _ : state) {
        // Removing the archive first makes the wait below depend on this iteration's write rather
        // than an earlier one.
        CBArchiver::shared().deleteFromFileName(QStringLiteral("templateData"));
        // A new probe per iteration, so its longest gap covers only this fetch.
        GuiBlockProbe probe;
        bool done = false;
        // done becomes true only for non-null data with exactly 10,000 records; a null or short
        // result leaves it false, so the iteration is reported as an error once the wait gives up.
        catalogue.fetchTemplateListDataWithTemplateGroupId(7, [&](std::shared_ptr<TemplateData> d) {
            done = d && d->templateRecords && d->templateRecords->size() == 10000;
        });
        // The archive is written inside the timing too.
        QTest::qWaitFor([&] {
            return done && QFile::exists(CBArchiver::shared().getPathWithFileName(QStringLiteral("templateData")));
        }, 30000);
        // The counter reports the worst block across all five iterations, not an average.
        longestBlock = std::max(longestBlock, probe.longest);
        if (!done)
            state.SkipWithError("the template list did not arrive");
    }
    state.counters["longest_gui_block_ms"] = double(longestBlock);
    // Reset again so later benchmarks start from a new catalogue.
    TemplateNetWorkTool::resetShared();
}
BENCHMARK(BM_FetchParseArchiveTemplates)->Unit(benchmark::kMillisecond)->Iterations(5);

// The catalogue's start-up restore: 200 products, 500 sizes, and the
// archived page of 10,000 templates.
static void BM_RestoreCatalogue(benchmark::State &state)
{
    TestEnv::freshHome();
    QList<std::shared_ptr<Product>> products;
    for (int i = 0; i < 200; ++i)
        products << Product::initWithDictionary(
            {{"productId", i}, {"productName", QStringLiteral("P%1").arg(i)}, {"pid", "5750"}, {"vid", "2E3C"}});
    QList<std::shared_ptr<LabelSizeList>> sizes;
    // Sizes cycle in width and height, so i = 85 gives 25 mm by 35 mm.
    for (int i = 0; i < 500; ++i)
        sizes << LabelSizeList::initWithDictionary(
            {{"sizeId", i}, {"mmWideSize", 20 + i % 80}, {"mmHighSize", 10 + i % 60},
             {"inWideSize", 1.57}, {"sizeName", QStringLiteral("S%1").arg(i)}, {"backgroundColor", ""}});
    CBArchiver::shared().writeObject(products, QStringLiteral("productsArray"));
    CBArchiver::shared().writeObject(sizes, QStringLiteral("LabelSizeArray"));
    // The archived page is parsed from the same JSON the fetch benchmark serves, using its data
    // object as a variant map.
    const auto page = TemplateData::initWithDictionary(
        QJsonDocument::fromJson(templatePage(10000)).object().value("data").toObject().toVariantMap());
    CBArchiver::shared().writeObject(page, QStringLiteral("templateData"));
    for (auto _ : state) {
        // The reset sits inside the loop so each iteration builds the catalogue anew; the check
        // below expects the new catalogue to expose the 200 products and 500 sizes archived above.
        TemplateNetWorkTool::resetShared();
        auto &catalogue = TemplateNetWorkTool::shared();
        const auto data = CBArchiver::shared().readObject<std::shared_ptr<TemplateData>>(QStringLiteral("templateData"));
        benchmark::DoNotOptimize(catalogue.productsArray().size());
        if (catalogue.productsArray().size() != 200 || !catalogue.LabelSizeArray()
            || catalogue.LabelSizeArray()->size() != 500 || !data || !(*data)->templateRecords)
            state.SkipWithError("the archives did not read back");
    }
    TemplateNetWorkTool::resetShared();
}
BENCHMARK(BM_RestoreCatalogue)->Unit(benchmark::kMillisecond);

namespace {

// The start-up upload's case: 10,000 stored use periods and 100,000 events.
QList<UserAnalysisTrackModel> usagePeriods()
{
    QList<UserAnalysisTrackModel> periods;
    // Month is 1 + (i / 1000) % 12 and day 1 + i % 28, both zero-padded, so i = 2345 gives
    // "2024-03-22 09:00:00" with the text "2345" and time zone "8".
    for (int i = 0; i < 10000; ++i)
        periods << UserAnalysisTrackModel{QStringLiteral("2024-%1-%2 09:00:00")
                                              .arg(1 + i / 1000 % 12, 2, 10, QLatin1Char('0'))
                                              .arg(1 + i % 28, 2, 10, QLatin1Char('0')),
                                          QString::number(i), QStringLiteral("8")};
    return periods;
}

QList<QVariantMap> usageEvents()
{
    QList<QVariantMap> events;
    // 100,000 identical events, each with a day, a count of "1" and time zone "8".
    for (int i = 0; i < 100000; ++i)
        events << QVariantMap{{QStringLiteral("day"), QStringLiteral("2024-05-01 09:00:00")},
                              {QStringLiteral("count"), QStringLiteral("1")},
                              {QStringLiteral("timeZone"), QStringLiteral("8")}};
    return events;
}

} // namespace

// The start-up upload's texts (per period, per day, the events in one list),
// built on a worker.
static void BM_UsageUploadTexts(benchmark::State &state)
{
    TestEnv::freshHome();
    // Inputs are built once, outside the timing, so only the text building is measured.
    const QList<UserAnalysisTrackModel> periods = usagePeriods();
    const QList<QVariantMap> events = usageEvents();
    for (auto _ : state) {
        const DeviceInfo info = UserAnalysisTool::deviceInfo(QStringLiteral("1"), periods);
        const QString list = UserAnalysisTool::listText(events);
        // Using both result sizes keeps either computation from being optimised away.
        benchmark::DoNotOptimize(info.useDurationNum.size() + list.size());
    }
}
BENCHMARK(BM_UsageUploadTexts)->Unit(benchmark::kMillisecond);

// What the GUI thread does for the same upload before the worker takes over:
// the host's fields, the run's events taken, the archive's place named.
static void BM_UsageUploadHandOff(benchmark::State &state)
{
    TestEnv::freshHome();
    const QList<QVariantMap> events = usageEvents();
    for (auto _ : state) {
        const DeviceInfo host = UserAnalysisTool::hostInfo(QStringLiteral("1"));
        // Under Qt's implicit sharing this copy only shares the list's data, so it measures taking
        // the list rather than copying 100,000 maps.
        const QList<QVariantMap> taken = events;
        const QString archive =
            CBArchiver::shared().getPathWithFileName(QLatin1StringView(UserAnalysisTool::kTrackArchive));
        benchmark::DoNotOptimize(host.deviceName.size() + taken.size() + archive.size());
    }
}
BENCHMARK(BM_UsageUploadHandOff)->Unit(benchmark::kMicrosecond);
