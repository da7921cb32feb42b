#pragma once

#include "cloud/CloudSecretStore.h"
#include "cloud/GJNetworkingConfig.h"
#include "cloud/ImageLoader.h"
#include "cloud/TemplateNetWorkTool.h"
#include "context/MenuHelper.h"
#include "support/BackgroundWork.h"
#include "support/TestEnv.h"
#include "support/cloud/CloudTransfers.h"
#include "support/cloud/FakeCloudServer.h"

#include <QElapsedTimer>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using FakeCloud::api;

// Every cloud test: a fresh documents folder, no token, an in-memory
// password store, time-outs scaled down, and the loopback cloud server.
class CloudTest : public ::testing::Test {
public:
    // Every transfer started since the test began has been handled.
    static bool transfersHandled() { return transfers && transfers->handled(); }
    // Nothing left to come of what was started: what the completions handed
    // to the next turns of the loop (failures are told there, follow-ups
    // start there) has run, and every transfer has been handled.
    static bool settled()
    {
        BackgroundWork::runQueued();
        return transfersHandled();
    }

protected:
    void SetUp() override
    {
        TestEnv::freshHome();
        GJNetworkingConfig::reset();
        GJNetworkingConfig::setTimeScale(0.02);
        MenuHelper::shared().setAccess_token(QString());
        MenuHelper::shared().setAppLanguage(QStringLiteral("en-GB"));
        MenuHelper::shared().setConnectDevice(nullptr);
        TemplateNetWorkTool::resetShared();
        TemplateNetWorkTool::setSelectedDeviceProvider({});
        auto store = std::make_unique<MemorySecretStore>();
        secrets = store.get();
        CloudSecretStore::setShared(std::move(store));
        server = std::make_unique<FakeCloudServer>();
        server->configureClient();
        transfers = std::make_unique<CloudTransfers>();
    }

    void TearDown() override
    {
        transfers.reset();
        server.reset();
        TemplateNetWorkTool::resetShared();
        GJNetworkingConfig::reset();
        CloudSecretStore::setShared(nullptr);
    }

    // Waits until `done` holds (fails the test after `ms`).
    template <class F>
    static bool waitFor(F done, int ms = 5000)
    {
        return QTest::qWaitFor(done, ms);
    }

    // "https://127.0.0.1:<port>" + path
    QString url(const QString &path) const { return server->host() + path; }

    MemorySecretStore *secrets = nullptr;
    std::unique_ptr<FakeCloudServer> server;

private:
    static inline std::unique_ptr<CloudTransfers> transfers;
};
