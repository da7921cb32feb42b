// The roll-code template lookup of the small-label printers, asked through
// the request layer against the loopback cloud service.
#include "CloudTestFixture.h"

#include "cloud/CloudSettings.h"
#include "cloud/CloudStartup.h"
#include "printer/J27UsbTool.h"

namespace {

// Every lookup in this file goes to this path on the loopback server.
const QString kPath = QStringLiteral("/api-v1.0/tabrino/smallLabel/app/getTemplateList");

class RollTemplateLookup : public CloudTest {
protected:
    void SetUp() override
    {
        CloudTest::SetUp();
        // Sent as the langId query value "2", as checked below.
        TemplateNetWorkTool::shared().setLangId(2);
    }
    void TearDown() override
    {
        // Reinstalls the lookup that a case below clears with setTemplateRequest({}), so later
        // tests get it back.
        CloudStartup::installRollTemplateLookup();
        CloudTest::TearDown();
    }

    struct Lookup {
        // `calls` counts callback runs: 1 means one answer, and more would mean a second answer.
        int calls = 0;
        std::optional<QVariantMap> record;
    };
    // Starts a lookup; with `waitForIt` waits for its answer.
    Lookup lookUp(const QString &code, bool waitForIt = true)
    {
        // Shared, so a callback that arrives after lookUp returned without waiting still writes to
        // live memory.
        auto out = std::make_shared<Lookup>();
        tool.fetchTemplateRecordWithRFID(code, [out](const std::optional<QVariantMap> &r) {
            ++out->calls;
            out->record = r;
        });
        // Without waiting, only an answer given before fetchTemplateRecordWithRFID returned is
        // seen, which is how the cache and offline cases are told apart from a sent request.
        if (waitForIt)
            EXPECT_TRUE(waitFor([out] { return out->calls > 0; }));
        // Settled: a second answer would have come by now.
        EXPECT_TRUE(waitFor([] { return settled(); }));
        // A copy, taken once the lookup has settled.
        return *out;
    }

    // One tool per test, so its rfidDict cache starts empty each time.
    J27UsbTool tool;
};

} // namespace

TEST_F(RollTemplateLookup, AsksTheCatalogueOnceAndKeepsTheRecord)
{
    MenuHelper::shared().setAccess_token(QStringLiteral("T1"));
    // Two records come back and the first one (id 7) is kept.
    server->setJson(QStringLiteral("GET"), kPath,
                    R"({"message":"success","data":{"records":[{"id":7,"name":"Roll 300"},{"id":8}]}})");
    const Lookup first = lookUp(QStringLiteral("00300"));
    EXPECT_EQ(first.calls, 1);
    ASSERT_TRUE(first.record.has_value());
    EXPECT_EQ(first.record->value(QStringLiteral("id")).toInt(), 7);
    EXPECT_EQ(first.record->value(QStringLiteral("name")).toString(), QStringLiteral("Roll 300"));

    ASSERT_EQ(server->requests().size(), 1);
    const FakeCloudServer::Request &sent = server->requests().first();
    EXPECT_EQ(sent.method, QStringLiteral("GET"));
    EXPECT_EQ(sent.path, kPath);
    EXPECT_EQ(sent.query, (QMap<QString, QString>{{"langId", "2"}, {"rfid", "00300"}}));
    EXPECT_EQ(sent.headers.value("authorization"), QByteArray("Bearer T1"));
    // A found record is cached under its code.
    EXPECT_EQ(tool.rfidDict().value(QStringLiteral("00300")), *first.record);

    // Answered from the run's cache before the call returns, nothing sent.
    const Lookup again = lookUp(QStringLiteral("00300"), false);
    EXPECT_EQ(again.calls, 1);
    EXPECT_EQ(again.record, first.record);
    EXPECT_EQ(server->requests().size(), 1);
}

TEST_F(RollTemplateLookup, BadRepliesGiveNoneAndAreAskedAgain)
{
    // Lowers the reply size bound so the `big` body, over 5000 bytes, is refused.
    GJNetworkingConfig::setMaxReplyBytes(4096);
    const QByteArray big = R"({"message":"success","data":{"records":[{"id":1,"name":")" + QByteArray(5000, 'x')
        + R"("}]}})";
    struct Case {
        const char *name;
        FakeCloudServer::Reply reply;
    };
    auto reply = [](int status, const QByteArray &body) {
        FakeCloudServer::Reply r;
        r.status = status;
        r.body = body;
        return r;
    };
    FakeCloudServer::Reply dropped;
    dropped.drop = true;
    const Case cases[] = {
        {"success, no records", reply(200, R"({"message":"success","data":{"records":[]}})")},
        {"success, no data", reply(200, R"({"message":"success"})")},
        {"not success", reply(200, R"({"message":"fail","data":{"records":[{"id":1}]}})")},
        {"not JSON", reply(200, "not json")},
        {"server error", reply(500, R"({"message":"success","data":{"records":[{"id":1}]}})")},
        {"over the size bound", reply(200, big)},
        {"connection dropped", dropped},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        server->setReply(QStringLiteral("GET"), kPath, c.reply);
        // Each case is asked twice; the request count growing in both rounds shows that a bad
        // reply is not cached.
        for (int round = 0; round < 2; ++round) {
            // (The network layer may resend once on a dropped connection.)
            const qsizetype before = server->requestsTo(kPath).size();
            const Lookup out = lookUp(QStringLiteral("00007"));
            EXPECT_EQ(out.calls, 1);
            EXPECT_FALSE(out.record.has_value());
            EXPECT_GT(server->requestsTo(kPath).size(), before) << "asked again";
        }
        EXPECT_TRUE(tool.rfidDict().isEmpty());
    }
}

TEST_F(RollTemplateLookup, UntrustedCertificateIsRefusedAndNotCached)
{
    server->setJson(QStringLiteral("GET"), kPath, R"({"message":"success","data":{"records":[{"id":9}]}})");
    // configureNetworking takes up the new host. The certificate is refused before the server
    // reads any request, so both request counts stay zero.
    CloudSettings::setHost(server->untrustedHost());
    CloudStartup::configureNetworking();
    const Lookup refused = lookUp(QStringLiteral("00300"));
    EXPECT_EQ(refused.calls, 1);
    EXPECT_FALSE(refused.record.has_value());
    EXPECT_EQ(server->untrustedRequestCount(), 0);
    EXPECT_TRUE(server->requests().isEmpty());

    // Back on the trusted service the same code is asked for.
    server->configureClient();
    const Lookup found = lookUp(QStringLiteral("00300"));
    ASSERT_TRUE(found.record.has_value());
    EXPECT_EQ(found.record->value(QStringLiteral("id")).toInt(), 9);
}

TEST_F(RollTemplateLookup, OfflineOrWithoutCloudLayerAnswersNoneAtOnce)
{
    const struct {
        const char *name;
        std::function<void()> setUp;
    } cases[] = {
        {"no service configured",
         [] {
             CloudSettings::setHost(QString());
             CloudStartup::configureNetworking();
         }},
        {"no cloud layer", [] { J27UsbTool::setTemplateRequest({}); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        c.setUp();
        const Lookup out = lookUp(QStringLiteral("00300"), false);
        EXPECT_EQ(out.calls, 1) << "answered before the call returns";
        EXPECT_FALSE(out.record.has_value());
    }
    EXPECT_TRUE(server->requests().isEmpty());
}
