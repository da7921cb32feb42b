/*
 * Drives MaterialNetWorkTool's group, picture and product fetches against a FakeCloudServer. It
 * checks the query each request carries, that a failed or oversized reply leaves the last good
 * list in place, and what happens when no cloud host is set. The fixture gives each test a fresh
 * home, a new shared tool, an in-memory secret store and a new server, and scales networking time
 * by 0.02. fetch() calls a fetcher through a member pointer, then polls settled() until queued
 * background steps have run and every transfer has been handled.
 */
#include "cloud/CloudSecretStore.h"
#include "cloud/CloudSettings.h"
#include "cloud/CloudStartup.h"
#include "cloud/GJNetworkingConfig.h"
#include "materials/MaterialNetWorkTool.h"
#include "platform/UserDefaults.h"
#include "context/MenuHelper.h"
#include "printer/Product.h"
#include "support/BackgroundWork.h"
#include "support/TestEnv.h"
#include "support/cloud/CloudTransfers.h"
#include "support/cloud/FakeCloudServer.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

using FakeCloud::api;

class MaterialService : public ::testing::Test {
protected:
    // The server is configured before CloudTransfers is created, and no device is connected, so
    // product ids start at "0".
    void SetUp() override
    {
        TestEnv::freshHome();
        GJNetworkingConfig::reset();
        GJNetworkingConfig::setTimeScale(0.02);
        MenuHelper::shared().setConnectDevice(nullptr);
        MaterialNetWorkTool::resetShared();
        CloudSecretStore::setShared(std::make_unique<MemorySecretStore>());
        server = std::make_unique<FakeCloudServer>();
        server->configureClient();
        transfers = std::make_unique<CloudTransfers>();
    }
    void TearDown() override
    {
        // The server is dropped before the shared tool is reset, and the secret store is cleared
        // last.
        server.reset();
        MaterialNetWorkTool::resetShared();
        GJNetworkingConfig::reset();
        CloudSecretStore::setShared(nullptr);
    }

    // Runs a group fetcher and waits for its block.
    void fetch(void (MaterialNetWorkTool::*fetcher)(const QVariant &, std::function<void()>),
               const QVariant &langId = {})
    {
        int calls = 0;
        (MaterialNetWorkTool::shared().*fetcher)(langId, [&] { ++calls; });
        // Waits for both a callback and quiet, so late transfers from this fetch cannot leak into
        // the next one.
        ASSERT_TRUE(QTest::qWaitFor([&] { return calls > 0 && settled(); }, 5000));
        // The block must run exactly once, whether the fetch succeeds, fails or is offline.
        EXPECT_EQ(calls, 1);
    }

    // Nothing more can come of what was asked: its queued steps have run
    // and its transfers have been handled.
    bool settled() const
    {
        // Each poll drains the queued background steps before it asks whether the transfers are
        // done.
        BackgroundWork::runQueued();
        return transfers->handled();
    }

    std::unique_ptr<FakeCloudServer> server;
    std::unique_ptr<CloudTransfers> transfers;
};

} // namespace

TEST_F(MaterialService, GroupRequestsCarryTheirParameters)
{
    // With no stored platform and no device, the query falls back to platformId "4" and proudId
    // "0", and the empty langId is still sent.
    UserDefaults::standard().removeObjectForKey(QStringLiteral("wdPlatformId"));
    fetch(&MaterialNetWorkTool::fetchPCMaterialGroupListDataWithLangId);
    auto byPc = server->requestsTo(api("/materialUpload/materialGroupListByPC"));
    ASSERT_EQ(byPc.size(), 1);
    EXPECT_EQ(byPc.first().query,
              (QMap<QString, QString>{{"langId", ""}, {"platformId", "4"}, {"proudId", "0"}}));

    UserDefaults::standard().setObject(12, QStringLiteral("wdPlatformId"));
    MenuHelper::shared().setConnectDevice(Product::initWithDictionary({{"productId", 101}}));
    // From here on the platform is 12, the device's productId is 101 and langId is 2, except for
    // the border fetch, which passes no langId.
    fetch(&MaterialNetWorkTool::fetchPCMaterialGroupListDataWithLangId, 2);
    fetch(&MaterialNetWorkTool::fetchMaterialGroupListDataWithLangId, 2);
    fetch(&MaterialNetWorkTool::fetchBorderGroupListDataWithLangId);
    byPc = server->requestsTo(api("/materialUpload/materialGroupListByPC"));
    EXPECT_EQ(byPc.last().query,
              (QMap<QString, QString>{{"langId", "2"}, {"platformId", "12"}, {"proudId", "101"}}));
    // The plain group list sends isWeb=1 in place of a product id.
    EXPECT_EQ(server->requestsTo(api("/materialUpload/materialGroupList")).first().query,
              (QMap<QString, QString>{{"langId", "2"}, {"platformId", "12"}, {"isWeb", "1"}}));
    // The frame group list carries only langId, empty here.
    EXPECT_EQ(server->requestsTo(api("/frame/groupList")).first().query,
              (QMap<QString, QString>{{"langId", ""}}));
}

TEST_F(MaterialService, ListsKeepTheirLastGoodContentWhenAFetchFails)
{
    // Three entries: the id "1" is read as 1, and the bare 5 is not a record, so two groups
    // remain.
    server->setJson("GET", api("/frame/groupList"),
                    R"({"message":"success","data":[{"id":"1","frameGroupName":"Flowers"},{"id":2},5]})");
    fetch(&MaterialNetWorkTool::fetchBorderGroupListDataWithLangId);
    // A reference to the tool's live array, so later checks see each fetch's effect.
    auto &groups = MaterialNetWorkTool::shared().borderGroupArray();
    ASSERT_EQ(groups.size(), 2);
    EXPECT_EQ(groups.first()->idField, 1);

    FakeCloudServer::Reply fail;
    fail.body = R"({"message":"fail"})";
    FakeCloudServer::Reply big;
    big.body = R"({"message":"success","data":[)" + QByteArray(10 * 1024 * 1024, ' ') + "]}";
    FakeCloudServer::Reply deep;
    deep.body = R"({"message":"success","data":)" + QByteArray(5000, '[') + QByteArray(5000, ']') + "}";
    FakeCloudServer::Reply down;
    down.status = 500;
    // A "fail" message, a 10 MiB body, 5000 levels of nesting and an HTTP 500 must each leave the
    // two groups as they were.
    for (const auto &reply : {fail, big, deep, down}) {
        server->setReply("GET", api("/frame/groupList"), reply);
        fetch(&MaterialNetWorkTool::fetchBorderGroupListDataWithLangId);
        EXPECT_EQ(groups.size(), 2);
    }
    // A successful empty reply does replace the list.
    server->setJson("GET", api("/frame/groupList"), R"({"message":"success","data":[]})");
    fetch(&MaterialNetWorkTool::fetchBorderGroupListDataWithLangId);
    EXPECT_TRUE(groups.isEmpty());
}

TEST_F(MaterialService, PicturesComeFromRecordsAndProductsNeedUsbIds)
{
    QList<std::shared_ptr<MaterialList>> pictures;
    bool got = false;
    server->setJson("GET", api("/materialUpload/materialList"),
                    R"({"message":"success","data":{"records":[{"id":1,"materialPhoto":"https://c/1.png"},{"id":"2"}]}})");
    MaterialNetWorkTool::shared().fetchMaterialListWithLangMaterialGroupId(5, 101, [&](const auto &list) {
        pictures = list;
        got = true;
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return got; }, 5000));
    ASSERT_EQ(pictures.size(), 2);
    EXPECT_EQ(pictures.at(1)->idField, 2);
    // The picture list is always asked for as page 1 with a limit of 999.
    EXPECT_EQ(server->requestsTo(api("/materialUpload/materialList")).first().query,
              (QMap<QString, QString>{{"productId", "101"}, {"materialGroupId", "5"}, {"limit", "999"}, {"page", "1"}}));

    QList<std::shared_ptr<Product>> products;
    got = false;
    server->setJson("GET", api("/materialUpload/groupProductList"),
                    R"({"message":"success","data":[{"productId":1,"pid":"5750","vid":"2E3C"},{"productId":2,"pid":"5750","vid":""},{"productId":3}]})");
    MaterialNetWorkTool::shared().fetchGroupProductListDataMaterialGroupId(5, [&](const auto &list) {
        products = list;
        got = true;
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return got; }, 5000));
    ASSERT_EQ(products.size(), 1);
    EXPECT_EQ(products.first()->productId(), 1);

    // A failed list fetch does not call back.
    FakeCloudServer::Reply down;
    down.status = 503;
    server->setReply("GET", api("/materialUpload/materialList"), down);
    int calls = 0;
    MaterialNetWorkTool::shared().fetchMaterialListWithLangMaterialGroupId(5, 101, [&](const auto &) { ++calls; });
    // Two requests means this failed one has reached the server; settled() then rules out a late
    // callback.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return server->requestsTo(api("/materialUpload/materialList")).size() == 2 && settled();
    }, 5000));
    EXPECT_EQ(calls, 0);
}

TEST_F(MaterialService, OfflineTheListsStayEmptyWithANote)
{
    // An empty host followed by configureNetworking puts the tool offline, with a note text for
    // display.
    CloudSettings::setHost(QString());
    CloudStartup::configureNetworking();
    EXPECT_FALSE(MaterialNetWorkTool::isAvailable());
    EXPECT_FALSE(MaterialNetWorkTool::unavailableNote().isEmpty());
    // Each fetcher still calls back exactly once, while its list stays empty and no request
    // reaches the server.
    fetch(&MaterialNetWorkTool::fetchPCMaterialGroupListDataWithLangId);
    fetch(&MaterialNetWorkTool::fetchBorderGroupListDataWithLangId);
    fetch(&MaterialNetWorkTool::fetchMaterialGroupListDataWithLangId);
    EXPECT_TRUE(MaterialNetWorkTool::shared().firstMaterialGroupArray().isEmpty());
    EXPECT_TRUE(MaterialNetWorkTool::shared().borderGroupArray().isEmpty());
    EXPECT_TRUE(MaterialNetWorkTool::shared().materialGroupArray().isEmpty());
    EXPECT_TRUE(server->requests().isEmpty());
}
