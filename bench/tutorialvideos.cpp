// The tutorial-video window. Targets: opening to the list shown under
// 200 ms (video groups from the catalogue cache, the list from the loopback
// service); pressing play to the first picture under 1 s for a short clip
// served on loopback.
#include "cloud/CloudSecretStore.h"
#include "cloud/GJNetworkingConfig.h"
#include "cloud/TemplateNetWorkTool.h"
#include "cloud/VideoGroupList.h"
#include "prefs/UsingTutorialVC.h"
#include "prefs/VideoClipServer.h"
#include "prefs/VideoPlayer.h"
#include "support/TestEnv.h"
#include "support/UiTest.h"
#include "support/cloud/FakeCloudServer.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QListWidget>
#include <QMediaPlayer>
#include <benchmark/benchmark.h>

namespace {

// A player without picture or sound, so the first benchmark measures the window.
class SilentPlayer : public VideoPlayer {
public:
    using VideoPlayer::VideoPlayer;
    // Stores the URL only; nothing is fetched or decoded.
    void setSource(const QUrl &url) override { m_source = url; }
    // Has an item once any non-empty source has been set.
    bool hasItem() const override { return !m_source.isEmpty(); }
    void play() override {}
    void pause() override {}
    // Calls the completion right away, inside seek, when one is given.
    void seek(qint64, std::function<void()> done) override
    {
        if (done)
            done();
    }
    qint64 position() const override { return 0; }
    qint64 duration() const override { return 0; }

private:
    QUrl m_source;
};

// Builds the list reply {"message":"success","data":{"records":[...]}}, with ids counting from 1,
// every record in group 1 and each one pointing at the same video.
QByteArray videoList(int count, const QString &video)
{
    QJsonArray records;
    for (int i = 0; i < count; ++i)
        records.append(QJsonObject{{"id", i + 1},
                                   {"groupId", 1},
                                   {"operateVideo", video},
                                   {"operateVideoName", QStringLiteral("Video %1").arg(i + 1)}});
    return QJsonDocument(QJsonObject{{"message", "success"}, {"data", QJsonObject{{"records", records}}}})
        .toJson(QJsonDocument::Compact);
}

// Cloud setup for each benchmark: a fresh home, reset networking state, an in-memory secret store
// and the fake server wired into the client, then six video groups put into the shared tool's list
// before any window opens.
struct Service {
    Service()
    {
        TestEnv::freshHome();
        GJNetworkingConfig::reset();
        TemplateNetWorkTool::resetShared();
        CloudSecretStore::setShared(std::make_unique<MemorySecretStore>());
        // The server member is built before this body runs, so it is live when the client is
        // configured.
        server.configureClient();
        auto &groups = TemplateNetWorkTool::shared().videoGroupListArray();
        for (int i = 1; i <= 6; ++i)
            groups.append(VideoGroupList::initWithDictionary(
                {{QStringLiteral("id"), i}, {QStringLiteral("groupName"), QStringLiteral("Group %1").arg(i)}}));
    }
    // Resets the shared tool and the secret store before the server member is destroyed.
    ~Service()
    {
        TemplateNetWorkTool::resetShared();
        CloudSecretStore::setShared(nullptr);
    }
    FakeCloudServer server;
};

const QString kListPath = QStringLiteral("/api-v1.0/tabrino/operateVideo/operateVideoList");

} // namespace

static void BM_OpenTutorialWindowToList(benchmark::State &state)
{
    Service service;
    // The given number of list records, all naming one loopback URL that the silent player stores
    // but never opens.
    service.server.setJson(QStringLiteral("GET"), kListPath,
                           videoList(int(state.range(0)), QStringLiteral("http://127.0.0.1:9/a.webm")));
    for (auto _ : state) {
        // A new window on each iteration, with the factory handing it a silent player.
        UsingTutorialVC vc(nullptr, [](QWidget *parent) { return new SilentPlayer(parent); });
        vc.show();
        // Waits up to 5 s for as many rows as there are records; a timeout marks the run as
        // failed, but the loop goes on.
        if (!UiTest::waitFor([&] { return vc.tableView()->count() == state.range(0); }, 5000))
            state.SkipWithError("the list did not show");
        // Closes the window before it is destroyed at the end of the iteration.
        vc.reject();
    }
}
BENCHMARK(BM_OpenTutorialWindowToList)->Arg(12)->Arg(60)->Unit(benchmark::kMillisecond)->UseRealTime();

static void BM_PlayToFirstPicture(benchmark::State &state)
{
    Service service;
    // This one uses the default player and a real clip served on loopback; both list records point
    // at that clip.
    VideoClipServer clip(TestEnv::dataPath(QStringLiteral("prefs/VideoClip.webm")));
    service.server.setJson(QStringLiteral("GET"), kListPath, videoList(2, clip.url()));
    UsingTutorialVC vc;
    vc.show();
    // Allows up to 15 s for both videos to be listed and the first video's info to load; otherwise
    // the benchmark stops.
    if (!UiTest::waitFor([&] { return vc.videoListArray().size() == 2 && !vc.isLoadingVideoInfo(); }, 15000)) {
        state.SkipWithError("the first video did not load");
        return;
    }
    int row = 0;
    for (auto _ : state) {
        // A click on the other row loads that video and plays it.
        row = 1 - row;
        vc.tableViewSelectionDidChange(row);
        auto *player = qobject_cast<VideoMediaPlayer *>(vc.player());
        // The first picture counts once the video surface is visible and the position has moved
        // past 0.
        if (!UiTest::waitFor([&] { return player->videoSurface()->isVisible() && player->position() > 0; }, 5000))
            state.SkipWithError("no picture");
    }
    vc.reject();
}
// Uses real time because the measure waits on the event loop and the clip server; ten plays.
BENCHMARK(BM_PlayToFirstPicture)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
