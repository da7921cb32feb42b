/*
 * Times how two material views load cloud pictures, against a fake server that answers each
 * picture path with a small PNG built by `dotPng`. A `Cloud` fixture resets the home directory,
 * config helper and networking config, installs an in-memory secret store and points the client at
 * the server; its destructor removes the store and resets the networking config again. The first
 * benchmark hands a border tab 1,000 border records and reports the manual time until the cells in
 * view show their pictures. The second scrolls a clip-art row a third of its height and compares
 * the requests the server got with the tiles that became visible.
 */
#include "cloud/CloudSecretStore.h"
#include "cloud/GJNetworkingConfig.h"
#include "cloud/ImageLoader.h"
#include "context/WdConfigHelper.h"
#include "materials/BorderObj.h"
#include "materials/LogoSectionModel.h"
#include "materials/widgets/BorderTabVC.h"
#include "materials/widgets/LogoCollectionItem.h"
#include "materials/widgets/LogoGridView.h"
#include "materials/widgets/SLLogCell.h"
#include "PictureGrids.h"
#include "support/TestEnv.h"
#include "support/cloud/FakeCloudServer.h"

#include <QElapsedTimer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QUrl>
#include <benchmark/benchmark.h>

namespace {

// Each benchmark builds one, so each starts from a fresh home and config; the resets run before
// `configureClient`, so the client settings it writes are applied last.
struct Cloud {
    Cloud()
    {
        TestEnv::freshHome();
        WdConfigHelper::resetForTesting();
        GJNetworkingConfig::reset();
        CloudSecretStore::setShared(std::make_unique<MemorySecretStore>());
        server.configureClient();
    }
    ~Cloud()
    {
        CloudSecretStore::setShared(nullptr);
        GJNetworkingConfig::reset();
    }
    // Members are built before the constructor body, so the server exists when `configureClient`
    // is called, and it is destroyed after the destructor body has run.
    FakeCloudServer server;
};

} // namespace

// A border group of 1,000 records as the reply gives them: listed, their
// records stored, and the first cells in view showing their pictures
// (goal: under 300 ms).
static void BM_BorderGroupOf1000FirstTiles(benchmark::State &state)
{
    Cloud cloud;
    QList<std::shared_ptr<BorderObj>> borders;
    for (int i = 0; i < 1000; ++i) {
        const QString path = QStringLiteral("/frames/%1.png").arg(i);
        // Each border gets its own reply path, so every picture asked for is one counted request.
        cloud.server.setReply("GET", path, {200, picturegrids::dotPng(i, 48), "image/png"});
        QVariantList pieces;
        // Eight pieces per border, locations 0 to 7, each an 8 × 8 cut at the origin, given as
        // strings as the record format takes them.
        for (int location = 0; location < 8; ++location)
            pieces << QVariantMap{{"location", location}, {"cutPointX", "0"}, {"cutPointY", "0"},
                                  {"cutPointW", "8"}, {"cutPointH", "8"}};
        // `frameUrl` joins the server's host and the path, so the loader fetches from the fake
        // server.
        borders << BorderObj::initWithDictionary({{"id", i},
                                                  {"frameType", 0},
                                                  {"initialScale", "1"},
                                                  {"frameUrl", cloud.server.host() + path},
                                                  {"details", pieces}});
    }
    double ms = 0;
    double listedMs = 0;
    qsizetype requests = 0;
    for (auto _ : state) {
        // Clearing the memory cache and the request log each round makes every round fetch again
        // and count only its own requests.
        ImageLoader::shared().clearMemoryCache();
        cloud.server.clearRequests();
        BorderLogoVC tab;
        tab.show();
        QElapsedTimer clock;
        clock.start();
        tab.showBorders(borders);
        // Covers only `showBorders`, listing and storing the records, before any picture has
        // arrived.
        listedMs = double(clock.nsecsElapsed()) / 1e6;
        // Waits up to 10,000 ms; on timeout the run is skipped and the loop stops.
        if (!picturegrids::waitAwake([&] { return picturegrids::visibleThumbnailsShown(*tab.groupCollectionView()); }, 10000)) {
            state.SkipWithError("the first cells did not show their pictures");
            break;
        }
        ms = double(clock.nsecsElapsed()) / 1e6;
        // Manual time is in seconds: 250 ms becomes 0.25.
        state.SetIterationTime(ms / 1000);
        requests = cloud.server.requests().size();
    }
    // The counters keep the values of the last round only.
    state.counters["first_tiles_ms"] = ms;
    state.counters["pictures_asked"] = double(requests);
    state.counters["listed_and_stored_ms"] = listedMs;
}
BENCHMARK(BM_BorderGroupOf1000FirstTiles)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// The clip-art row with one section of 600 cloud pictures, scrolled down a
// third of the way: requests sent against tiles that came into view (one
// each), and tiles never shown (none asked).
static void BM_ClipArtRowScrollRequests(benchmark::State &state)
{
    Cloud cloud;
    auto section = std::make_shared<LogoSectionModel>();
    QList<std::shared_ptr<LogoModel>> items;
    for (int i = 0; i < 600; ++i) {
        const QString path = QStringLiteral("/tiles/%1.png").arg(i);
        cloud.server.setReply("GET", path, {200, picturegrids::dotPng(i, 48), "image/png"});
        auto m = std::make_shared<LogoModel>();
        m->setImageName(cloud.server.host() + path);
        items << m;
    }
    section->setSectionArr(items);
    // Expanded, the section lays out its 600 tiles in the row.
    section->setExpand(true);
    qint64 requests = 0;
    qint64 shown = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ImageLoader::shared().clearMemoryCache();
        cloud.server.clearRequests();
        SLLogCell row;
        row.setContentDataArr({section});
        row.resize(SLLogCell::kWidth, 433);
        row.show();
        QSet<int> seen;
        // A set, so a tile visible at several scroll steps counts once; a tile counts when any
        // part of its view is visible.
        const auto look = [&] {
            const auto &tiles = row.rowViewForRow(0)->items();
            for (int i = 0; i < tiles.size(); ++i)
                if (!tiles[i]->view()->visibleRegion().isEmpty())
                    seen.insert(i);
        };
        state.ResumeTiming();
        QScrollBar *bar = row.scrollView()->verticalScrollBar();
        // Steps of 120 from 0 to a third of the maximum: with a maximum of 3,600 the values are 0,
        // 120, …, 1,200, eleven steps.
        for (int v = 0; v <= bar->maximum() / 3; v += 120) {
            bar->setValue(v);
            // Lets layout and the loader react to the scroll before the visible tiles are read.
            QCoreApplication::processEvents();
            look();
        }
        // Waits up to 5 s for as many requests as tiles seen; the result is not checked, so the
        // counter reports whatever arrived.
        QTest::qWaitFor([&] { return cloud.server.requests().size() >= seen.size(); }, 5000);
        requests = cloud.server.requests().size();
        shown = seen.size();
    }
    state.counters["requests"] = double(requests);
    state.counters["tiles_shown"] = double(shown);
    // Every tile never seen is counted here, 600 minus those seen.
    state.counters["tiles_never_shown"] = double(600 - shown);
}
BENCHMARK(BM_ClipArtRowScrollRequests)->Unit(benchmark::kMillisecond)->Iterations(3);
