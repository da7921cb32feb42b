/*
 * Benchmarks the picture picker in two ways: opening a cloud group of 999 pictures served by a
 * fake server, and starring or unstarring a picture. The group benchmark starts from a fresh home,
 * resets the config and networking state, installs an in-memory secret store and points the client
 * at the fake server before any request. It restores the shared store and networking config when
 * it ends. The favourite benchmark counts preference-store opens per press, which shows how many
 * file writes a toggle costs.
 */
#include "cloud/CloudSecretStore.h"
#include "cloud/GJNetworkingConfig.h"
#include "cloud/ImageLoader.h"
#include "context/WdConfigHelper.h"
#include "materials/MaterialNetWorkTool.h"
#include "materials/MaterialRecords.h"
#include "materials/widgets/LogoCollectionItem.h"
#include "materials/widgets/LogoGridView.h"
#include "materials/widgets/LogoVC.h"
#include "PictureGrids.h"
#include "support/TestEnv.h"
#include "support/cloud/FakeCloudServer.h"

#include <QElapsedTimer>
#include <QScrollBar>
#include <QTest>
#include <benchmark/benchmark.h>

// A cloud group of 999 pictures opened in a picker tab: time until every
// cell in view shows its thumbnail (pictures new to the disk cache on the
// first run, from it afterwards), and how many cells and decoded pictures
// are held after scrolling through the whole group.
static void BM_PictureGroupOf999FirstThumbnails(benchmark::State &state)
{
    TestEnv::freshHome();
    WdConfigHelper::resetForTesting();
    GJNetworkingConfig::reset();
    // The store is set back to nullptr at the end, so later benchmarks do not see it.
    CloudSecretStore::setShared(std::make_unique<MemorySecretStore>());
    FakeCloudServer server;
    server.configureClient();
    QByteArray list = R"({"message":"success","data":[)";
    for (int i = 0; i < 999; ++i) {
        const QString path = QStringLiteral("/pictures/%1.png").arg(i);
        // Each picture path is given a PNG reply, and the listing names the same path after the
        // server's host, so every thumbnail request meets a served reply. For example, i = 3 adds
        // {"id":3,"materialPhoto":"<host>/pictures/3.png"}.
        server.setReply("GET", path, {200, picturegrids::dotPng(i, 64), "image/png"});
        list += (i ? "," : "") + QStringLiteral(R"({"id":%1,"materialPhoto":"%2%3"})").arg(i).arg(server.host(), path).toUtf8();
    }
    // The JSON array and object are closed here; the ternary above puts a comma before every entry
    // but the first.
    server.setJson("GET", "/api-v1.0/tabrino/materialUpload/materialListByPC", list + "]}");
    auto group = FirstMaterialGroup::initWithDictionary(
        {{"id", 1}, {"materialGroupName", "Big"}, {"secondMaterialGroups", QVariantList{QVariantMap{{"id", 7}}}}});
    double firstMs = 0;
    double afterListMs = 0;
    int liveCells = 0;
    for (auto _ : state) {
        // Only the in-memory cache is cleared and the disk cache is kept. So only the first
        // iteration fetches pictures that are new to the disk cache, and the later ones load them
        // from it.
        ImageLoader::shared().clearMemoryCache();
        LogoVC tab;
        tab.show();
        QElapsedTimer clock;
        clock.start();
        tab.setGroup(group);
        qint64 listedNs = -1;
        // The wait ends only once all 999 entries are listed and every visible cell then shows its
        // thumbnail. listedNs keeps the first moment the list was complete, so afterListMs
        // isolates the thumbnail phase.
        if (!picturegrids::waitAwake([&] {
                if (listedNs < 0 && tab.contentDataArr().size() == 999)
                    listedNs = clock.nsecsElapsed();
                return listedNs >= 0 && picturegrids::visibleThumbnailsShown(*tab.groupCollectionView());
            }, 10000)) {
            const std::string why = "the first thumbnails did not show: " + std::to_string(tab.contentDataArr().size())
                                    + " pictures, " + std::to_string(server.requests().size()) + " requests";
            state.SkipWithError(why.c_str());
            break;
        }
        firstMs = double(clock.nsecsElapsed()) / 1e6;
        afterListMs = double(clock.nsecsElapsed() - listedNs) / 1e6;
        // With manual time, an iteration counts from setGroup to the first thumbnails, given in
        // seconds. Building, showing and destroying the tab are left out.
        state.SetIterationTime(firstMs / 1000);
    }
    // This is read before the scroll pass below, so requests_per_open covers only the timed opens,
    // divided by at least 1.
    const double openRequests = double(server.requests().size());
    {
        // Scrolling through the whole group once: the cells held stay few.
        LogoVC tab;
        tab.show();
        tab.setGroup(group);
        QTest::qWaitFor([&] { return tab.contentDataArr().size() == 999; }, 10000);
        QScrollBar *bar = tab.groupCollectionView()->verticalScrollBar();
        // The pass steps the bar by 200 and runs pending events at each step, so cells are made
        // and reused as they would be in a real scroll. liveItemCount then gives how many are
        // still held.
        for (int v = 0; v <= bar->maximum(); v += 200) {
            bar->setValue(v);
            QCoreApplication::processEvents();
        }
        liveCells = tab.groupCollectionView()->liveItemCount();
    }
    state.counters["first_thumbnails_ms"] = firstMs;
    state.counters["cells_held_after_scroll"] = liveCells;
    state.counters["thumbnails_after_list_ms"] = afterListMs;
    state.counters["requests_per_open"] = openRequests / double(std::max<qint64>(1, state.iterations()));
    CloudSecretStore::setShared(nullptr);
    GJNetworkingConfig::reset();
}
BENCHMARK(BM_PictureGroupOf999FirstThumbnails)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// Starring and unstarring a picture with 500 favourites stored: the whole
// preferences file is written once per press.
static void BM_FavouriteToggleWith500Stored(benchmark::State &state)
{
    TestEnv::freshHome();
    WdConfigHelper::resetForTesting();
    // 499 URLs are starred beforehand, and the item's own picture is the 500th when it is starred.
    // The "stored" counter shows the state the last press left.
    for (int i = 0; i < 499; ++i)
        WdConfigHelper::collectIcon(QStringLiteral("https://cloud.example/m/%1.png").arg(i));
    LogoCollectionItem item;
    item.setLogoType(1);
    auto model = std::make_shared<LogoModel>();
    model->setImageName(QStringLiteral("star"));
    item.setModel(model);
    // This is the baseline after setup, so the 499 collectIcon calls are not counted in
    // writes_per_press.
    const int opened = WdConfigHelper::storeOpenCountForTesting();
    qint64 presses = 0;
    for (auto _ : state) {
        item.clickCollectBtn();
        ++presses;
    }
    state.counters["writes_per_press"] =
        double(WdConfigHelper::storeOpenCountForTesting() - opened) / double(std::max<qint64>(1, presses));
    state.counters["stored"] = WdConfigHelper::iconCollectionArray().size();
}
BENCHMARK(BM_FavouriteToggleWith500Stored)->Unit(benchmark::kMillisecond);
