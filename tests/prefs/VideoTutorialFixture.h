/*
 * Shared setup for tests of the tutorial video window. ScriptedPlayer stands in for the real
 * player: it stores whatever it is told and emits the time, end and loading signals only when a
 * test calls tick, end or buffering. VideoTutorialTest gives each test a fresh home, no access
 * token, English, an in-memory secret store and a FakeCloudServer that the client is configured to
 * use, and undoes these in TearDown. serveLists answers the video-list endpoint with bodies built
 * by listJson, and openScripted builds the window with a factory that hands it a ScriptedPlayer,
 * tracked through a guarded pointer for player().
 */
#pragma once

#include "cloud/CloudSecretStore.h"
#include "cloud/CloudSettings.h"
#include "cloud/GJNetworkingConfig.h"
#include "cloud/TemplateNetWorkTool.h"
#include "cloud/VideoGroupList.h"
#include "context/MenuHelper.h"
#include "platform/UserDefaults.h"
#include "prefs/UsingTutorialVC.h"
#include "prefs/VideoPlayer.h"
#include "support/TestEnv.h"
#include "support/cloud/CloudTransfers.h"
#include "support/cloud/FakeCloudServer.h"
#include "util/DzLanguage.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <gtest/gtest.h>
#include <memory>

// A player that does what it is told and reports what the test scripts.
class ScriptedPlayer : public VideoPlayer {
public:
    using VideoPlayer::VideoPlayer;

    // A new source rewinds to 0 and stops, as a fresh item would; the seeks log is kept across
    // sources.
    void setSource(const QUrl &url) override
    {
        source = url;
        pos = 0;
        playing = false;
    }
    bool hasItem() const override { return !source.isEmpty(); }
    void play() override { playing = true; }
    void pause() override { playing = false; }
    // Each seek lands at once and is appended to seeks in call order; the completion callback,
    // when one is given, runs before seek returns, so callers see the seek finished without an
    // event loop.
    void seek(qint64 ms, std::function<void()> done) override
    {
        pos = ms;
        seeks << ms;
        if (done)
            done();
    }
    qint64 position() const override { return pos; }
    qint64 duration() const override { return dur; }

    // The periodic time report at `ms`.
    void tick(qint64 ms)
    {
        pos = ms;
        emit timeChanged(ms);
    }
    // Moves to the duration before emitting playedToEnd, so a handler that reads position sees
    // 60000 by default.
    void end()
    {
        pos = dur;
        emit playedToEnd();
    }
    void buffering() { emit loadingObserved(); }

    QUrl source;
    bool playing = false;
    qint64 pos = 0;
    // One minute unless a test sets it.
    qint64 dur = 60000;
    QList<qint64> seeks;
};

struct TutorialVideo {
    qint64 id;
    QString name;
    QString video;
    QString cover;
};

// A fresh home, no token, the loopback cloud service, and the catalogue's
// video groups as the test sets them.
class VideoTutorialTest : public ::testing::Test {
protected:
    // The resets come before the server is made and configureClient is called, so no later step in
    // SetUp undoes the client's configuration.
    void SetUp() override
    {
        TestEnv::freshHome();
        GJNetworkingConfig::reset();
        MenuHelper::shared().setAccess_token(QString());
        DzLanguage::setLanguage(QStringLiteral("en"));
        TemplateNetWorkTool::resetShared();
        CloudSecretStore::setShared(std::make_unique<MemorySecretStore>());
        server = std::make_unique<FakeCloudServer>();
        server->configureClient();
    }

    // The server is dropped first, then the shared tool and config are reset and the secret store
    // is cleared, so no shared state reaches the next test.
    void TearDown() override
    {
        server.reset();
        TemplateNetWorkTool::resetShared();
        GJNetworkingConfig::reset();
        CloudSecretStore::setShared(nullptr);
    }

    static QString listPath() { return QStringLiteral("/api-v1.0/tabrino/operateVideo/operateVideoList"); }

    // Replaces the shared group list in place; for example {1, "Basics"} leaves exactly one group,
    // with id 1 and that name.
    static void setGroups(const QList<QPair<qint64, QString>> &groups)
    {
        auto &array = TemplateNetWorkTool::shared().videoGroupListArray();
        array.clear();
        for (const auto &g : groups)
            array.append(VideoGroupList::initWithDictionary(
                {{QStringLiteral("id"), g.first}, {QStringLiteral("groupName"), g.second}}));
    }

    // Every record is put in group 1 whatever list it is served for; total is the record count, so
    // three videos give total 3 and an empty list gives records [] with total 0.
    static QByteArray listJson(const QList<TutorialVideo> &videos)
    {
        QJsonArray records;
        for (const auto &v : videos)
            records.append(QJsonObject{{"id", v.id},
                                       {"groupId", 1},
                                       {"operateVideo", v.video},
                                       {"operateVideoName", v.name},
                                       {"operateVideoPhoto", v.cover}});
        const QJsonObject reply{{"message", "success"}, {"code", 200},
                                {"data", QJsonObject{{"records", records}, {"total", records.size()}}}};
        return QJsonDocument(reply).toJson(QJsonDocument::Compact);
    }

    // Answers each group id with its list (an empty list for other ids).
    void serveLists(const QMap<qint64, QByteArray> &lists)
    {
        // The handler captures the map by value, so it outlives this call; a missing or
        // non-numeric groupId parses to 0, which gets the empty list unless the map has a key 0.
        server->setHandler(QStringLiteral("GET"), listPath(), [lists](const FakeCloudServer::Request &r) {
            FakeCloudServer::Reply reply;
            reply.body = lists.value(r.query.value(QStringLiteral("groupId")).toLongLong(), listJson({}));
            return reply;
        });
    }

    QList<FakeCloudServer::Request> listRequests() const { return server->requestsTo(listPath()); }

    // Three videos at addresses the player takes (loopback http).
    static QList<TutorialVideo> threeVideos()
    {
        // ScriptedPlayer only stores these URLs in source and never reads them.
        return {{11, QStringLiteral("Connect a printer"), QStringLiteral("http://127.0.0.1:9/a.webm"), QString()},
                {12, QStringLiteral("Add a text"), QStringLiteral("http://127.0.0.1:9/b.webm"), QString()},
                {13, QStringLiteral("Print a label"), QStringLiteral("http://127.0.0.1:9/c.webm"), QString()}};
    }

    // The window with scripted players; `player()` is the one in use.
    std::unique_ptr<UsingTutorialVC> openScripted()
    {
        // Each call makes a new ScriptedPlayer owned by the given parent, and m_player follows the
        // latest one made.
        auto vc = std::make_unique<UsingTutorialVC>(nullptr, [this](QWidget *parent) -> VideoPlayer * {
            auto *p = new ScriptedPlayer(parent);
            m_player = p;
            return p;
        });
        vc->show();
        return vc;
    }
    ScriptedPlayer *player() const { return m_player.data(); }

    std::unique_ptr<FakeCloudServer> server;
    // Every transfer of the program's cloud client made since the test began.
    CloudTransfers transfers;

private:
    // A QPointer, so once the window deletes its player, player() returns null instead of a
    // dangling pointer.
    QPointer<ScriptedPlayer> m_player;
};
