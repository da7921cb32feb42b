/*
 * Tests the cloud request layer against a loopback fake server. The areas covered are URL joining
 * and acceptance, parameter encoding, how each endpoint puts its parameters on the wire, how good
 * and broken replies end a request, time-outs, login and the bearer token, the start-up chain,
 * reply caching, request groups, and the crash-guard helpers. Most tests use the CloudTest
 * fixture, which gives each test a fresh server, no token and time-outs scaled by 0.02. The run
 * helper starts a request and waits until its completion and everything that completion queued
 * have settled, so counts read afterwards are final. Cases come from local tables walked in one
 * loop per test.
 */
#include "CloudTestFixture.h"

#include "cloud/CloudSettings.h"
#include "cloud/CloudStartup.h"
#include "cloud/GJCrashLog.h"
#include "cloud/GJEndpoints.h"
#include "cloud/GJHTTPManager.h"
#include "cloud/GJRequestGroup.h"
#include "cloud/LoginNetWorkTool.h"
#include "platform/NotificationCenter.h"
#include "platform/UserDefaults.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QThread>
#include <QTimer>
#include <QUrl>

namespace {

// What one completion saw. A count above 1 shows the block ran more than once, and 0 shows the
// wait ran out.
struct Outcome {
    int calls = 0;
    // True when the block ran on the application's main thread, so tests can check completions are
    // delivered to the GUI thread.
    bool onGuiThread = false;
    QVariant reply;
    std::optional<GJError> error;
};

// Starts the request and waits until its completion ran and what it started
// settled, so a second call would be seen.
Outcome run(const std::shared_ptr<GJBaseRequest> &request, int waitMs = 5000)
{
    // Held through a shared_ptr captured by value, so a completion that arrives after the wait
    // gave up still writes into live memory rather than a finished stack frame.
    auto out = std::make_shared<Outcome>();
    request->startWithCompletedBlock([out](const std::shared_ptr<GJBaseRequest> &r) {
        ++out->calls;
        out->onGuiThread = QThread::currentThread() == qApp->thread();
        out->reply = r->responseObject();
        out->error = r->error();
    });
    (void)QTest::qWaitFor([out] { return out->calls > 0 && CloudTest::settled(); }, waitMs);
    // Returned by value, so a late completion can no longer change what the test inspects.
    return *out;
}

// Builds an R but hands it back as the base type, so requests of different types fit one case
// table. setParam is called only for a non-empty map.
template <class R>
std::shared_ptr<GJBaseRequest> make(const QVariantMap &params = {})
{
    auto r = std::make_shared<R>();
    if (!params.isEmpty())
        r->setParam(params);
    return r;
}

} // namespace

// Covers trimming of surrounding whitespace, exactly one slash between base and path whichever
// side carries one, and a trailing slash when the path is empty. It also covers percent-encoding
// of the path only: a space becomes %20, non-ASCII text becomes its UTF-8 bytes, and a literal %
// becomes %25.
TEST(CloudUrl, JoinsBaseAndPathWithOneSlash)
{
    const struct {
        const char *base, *path, *joined;
    } cases[] = {
        {"https://h/api-v1.0/tabrino", "/tagManagement/products", "https://h/api-v1.0/tabrino/tagManagement/products"},
        {"https://h/a/", "/p", "https://h/a/p"},
        {"https://h/a", "p", "https://h/a/p"},
        {" https://h/a \n", " /x y ", "https://h/a/x%20y"},
        {"https://h/a", "", "https://h/a/"},
        {"https://h/a", "/名/%", "https://h/a/%E5%90%8D/%25"},
        // The base is never encoded.
        {"https://h/a b", "/p", "https://h/a b/p"},
    };
    // The streamed base and path name the failing case in the gtest message.
    for (const auto &c : cases)
        EXPECT_EQ(GJHTTPManager::avalidUrlWithBaseUrl(QString::fromUtf8(c.base), QString::fromUtf8(c.path)),
                  QString::fromUtf8(c.joined))
            << c.base << " + " << c.path;
}

TEST(CloudUrl, OnlyHttpsOrLoopbackHttpIsFetched)
{
    const struct {
        const char *url;
        bool ok;
    } cases[] = {
        {"https://cloud.example/x", true}, {"http://127.0.0.1:8/x", true},
        {"http://localhost/x", true},      {"http://[::1]:80/x", true},
        {"http://cloud.example/x", false}, {"file:///etc/passwd", false},
        {"ftp://cloud.example/x", false},  {"https:///nohost", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(CloudSettings::isAcceptableUrl(QUrl(QString::fromUtf8(c.url))), c.ok) << c.url;
}

// QVariantMap keeps keys sorted, so the output runs a, b, c, d whatever the insertion order. In
// the string, & and = are escaped (%26, %3D) so they cannot split pairs. 10000 stays a plain
// integer, 1.5 stays 1.5, and true is written as 1.
TEST(CloudUrl, ParametersAreEncodedInKeyOrder)
{
    const QVariantMap params{{"b", 10000}, {"a", QStringLiteral("x y&z=中")}, {"c", 1.5}, {"d", true}};
    EXPECT_EQ(GJHTTPManager::encodeParameters(params),
              QByteArray("a=x%20y%26z%3D%E4%B8%AD&b=10000&c=1.5&d=1"));
}

TEST_F(CloudTest, EndpointsPutTheirParametersOnTheWire)
{
    // With no stored platform id, storedPlatformId() gives no value and ParamMap drops that pair,
    // as the third case expects. platformId() still yields 4.
    UserDefaults::standard().removeObjectForKey(QStringLiteral("wdPlatformId"));
    const struct {
        std::shared_ptr<GJBaseRequest> request;
        const char *method;
        const char *path;
        QMap<QString, QString> sent;
        // Picks whether the expected pairs are compared with the form body (POST) or the query
        // string (GET). The other side must then be empty.
        bool asForm;
    } cases[] = {
        {make<TemplateListRequest>(ParamMap{{"templateGroupId", 7}, {"sortType", 1}, {"limit", 10000}}),
         "GET", "/templateManagement/templateList",
         {{"templateGroupId", "7"}, {"sortType", "1"}, {"limit", "10000"}}, false},
        {make<MaterialGroupListByPCRequest>(ParamMap{{"langId", QString()},
                                                     {"platformId", CloudParams::platformId()},
                                                     {"proudId", 5}}),
         "GET", "/materialUpload/materialGroupListByPC",
         {{"langId", ""}, {"platformId", "4"}, {"proudId", "5"}}, false},
        // No stored platform id: the pair is dropped.
        {make<OperateVideoListRequest>(ParamMap{{"groupId", 31}, {"page", 1}, {"limit", 9999},
                                                {"platformId", CloudParams::storedPlatformId()},
                                                {"langId", QString()}}),
         "GET", "/operateVideo/operateVideoList",
         {{"groupId", "31"}, {"page", "1"}, {"limit", "9999"}, {"langId", ""}}, false},
        {make<VideoGroupListRequest>(ParamMap{{"langId", 2}, {"platformId", CloudParams::platformId()},
                                              {"isWeb", QStringLiteral("1")}}),
         "GET", "/operateVideo/groupList", {{"langId", "2"}, {"platformId", "4"}, {"isWeb", "1"}}, false},
        {make<FrameListRequest>(ParamMap{{"frameGroupId", 3}, {"limit", QStringLiteral("1000")},
                                         {"page", QStringLiteral("1")}}),
         "GET", "/frame/frameList", {{"frameGroupId", "3"}, {"limit", "1000"}, {"page", "1"}}, false},
        {make<DelAddressRequest>(ParamMap{{"addressId", 9}}), "DELETE", "/address/delAddress",
         {{"addressId", "9"}}, false},
        {make<AddAddressRequest>(ParamMap{{"groupId", 3}, {"address", QStringLiteral("A&B 中,7")}}),
         "POST", "/address/addAddress", {{"groupId", "3"}, {"address", "A&B 中,7"}}, true},
        {make<CrashReportRequest>(ParamMap{{"logsUrl", QStringLiteral("https://x/1")}, {"platformId", 4},
                                           {"md5", QStringLiteral("2026-01-02 03:04:05")}}),
         "POST", "/crashLogs/logReport",
         {{"logsUrl", "https://x/1"}, {"platformId", "4"}, {"md5", "2026-01-02 03:04:05"}}, true},
        {make<LangListRequest>(), "GET", "/templateManagement/langList", {}, false},
    };
    for (const auto &c : cases) {
        // Cleared per case, so requests().first() below is the one this case sent.
        server->clearRequests();
        // Each case gets the same success envelope at its own path. api() adds the service prefix
        // to the bare endpoint path.
        server->setJson(QString::fromLatin1(c.method), api(QString::fromLatin1(c.path)),
                        R"({"message":"success","data":[]})");
        const Outcome out = run(c.request);
        SCOPED_TRACE(c.path);
        EXPECT_EQ(out.calls, 1);
        EXPECT_FALSE(out.error.has_value());
        ASSERT_EQ(server->requests().size(), 1);
        const auto &got = server->requests().first();
        EXPECT_EQ(got.method, QString::fromLatin1(c.method));
        EXPECT_EQ(got.path, api(QString::fromLatin1(c.path)));
        EXPECT_EQ(c.asForm ? got.form : got.query, c.sent);
        // A form request carries nothing in its query, and a query request carries no body.
        EXPECT_TRUE(c.asForm ? got.query.isEmpty() : got.body.isEmpty());
    }
}

// Each of the three content types is still parsed as JSON. A "fail" message is not a transport
// error: the completion gets no error, and only isSuccess reports false.
TEST_F(CloudTest, EnvelopeIsDeliveredAsDecoded)
{
    const struct {
        QByteArray contentType, body;
        bool message;
    } cases[] = {
        {"text/html; charset=utf-8", R"({"message":"success","data":{"a":1}})", true},
        {"application/json", R"({"message":"fail","data":null})", false},
        {"text/javascript", R"({"message":"success","data":[null,2]})", true},
    };
    for (const auto &c : cases) {
        FakeCloudServer::Reply reply;
        reply.contentType = c.contentType;
        reply.body = c.body;
        server->setReply("GET", api("/tagManagement/products"), reply);
        const Outcome out = run(make<ProductListRequest>());
        EXPECT_EQ(out.calls, 1);
        EXPECT_TRUE(out.onGuiThread);
        EXPECT_FALSE(out.error.has_value()) << c.body.constData();
        EXPECT_EQ(CloudJson::isSuccess(out.reply), c.message);
    }
}

TEST_F(CloudTest, BrokenRepliesEndOnceWithAnErrorAndNoRetry)
{
    // A 64 KiB cap, so the oversize case's body of just over 100 KiB is rejected while the small
    // bodies pass.
    GJNetworkingConfig::setMaxReplyBytes(64 * 1024);
    // Starts from a valid success reply and applies one change, so each case differs from a good
    // reply in one thing only.
    auto reply = [](auto change) {
        FakeCloudServer::Reply r;
        r.body = R"({"message":"success","data":[]})";
        change(r);
        return r;
    };
    // Qt's HTTP client itself reopens a connection that closes before any
    // reply byte (at most three times); the layer never sends again.
    const struct {
        const char *name;
        FakeCloudServer::Reply reply;
        // Upper bound on requests the server sees. It is 4 for the dropped case: one send plus up
        // to three reopenings by Qt's client.
        qsizetype maxRequests;
    } cases[] = {
        {"status 500", reply([](auto &r) { r.status = 500; }), 1},
        {"status 404", reply([](auto &r) { r.status = 404; }), 1},
        {"not JSON", reply([](auto &r) { r.body = "<html>oops</html>"; }), 1},
        {"wrong content type", reply([](auto &r) { r.contentType = "image/png"; }), 1},
        {"dropped", reply([](auto &r) { r.drop = true; }), 4},
        {"truncated", reply([](auto &r) { r.claimedLength = r.body.size() + 50; }), 1},
        {"oversize", reply([](auto &r) { r.body = "[" + QByteArray(100 * 1024, '1') + "]"; }), 1},
        {"endless", reply([](auto &r) { r.endless = true; }), 1},
        {"never answers", reply([](auto &r) { r.neverAnswer = true; }), 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        server->clearRequests();
        server->setReply("GET", api("/tagManagement/products"), c.reply);
        auto request = make<ProductListRequest>();
        const Outcome out = run(request);
        EXPECT_EQ(out.calls, 1);
        EXPECT_FALSE(out.reply.isValid());
        EXPECT_TRUE(out.error.has_value());
        // The retry counter stays at zero, so no resend comes from the request layer for any of
        // these failures.
        EXPECT_EQ(request->currentRetryTimes(), 0u);
        EXPECT_GE(server->requests().size(), 1);
        EXPECT_LE(server->requests().size(), c.maxRequests);
    }
}

// CloudStartup sets a general 10 s time-out, yet this endpoint must run under 30 s. Both are
// scaled by the fixture's 0.02.
TEST_F(CloudTest, EndpointsTimeOutAfterThirtySecondsNotTheConfiguredTen)
{
    CloudStartup::configureNetworking(); // configures 10 s
    FakeCloudServer::Reply silent;
    silent.neverAnswer = true;
    server->setReply("GET", api("/tagManagement/products"), silent);
    // The bound the transfer runs under, read off its timer while it runs
    // (the clock would tell it only roughly: the timer may fire early by a
    // few per cent).
    QList<int> bounds;
    // A zero-delay single shot runs on the first loop turn after run() starts the transfer, while
    // it is still in flight. It collects the intervals of active single-shot timers owned by the
    // shared manager's live replies.
    QTimer::singleShot(0, [&] {
        for (const QNetworkReply *reply : GJHTTPManager::sharedManager().manager()->findChildren<QNetworkReply *>())
            for (const QTimer *timer : reply->findChildren<QTimer *>())
                if (timer->isActive() && timer->isSingleShot())
                    bounds << timer->interval();
    });
    const Outcome out = run(make<ProductListRequest>());
    ASSERT_TRUE(out.error.has_value());
    EXPECT_EQ(out.error->code, GJError::TimedOut);
    // Scaled by 0.02: 30 s is 600 ms, 10 s would be 200 ms.
    EXPECT_TRUE(bounds.contains(GJNetworkingConfig::scaledMilliseconds(30)));
    EXPECT_FALSE(bounds.contains(GJNetworkingConfig::scaledMilliseconds(10)));
}

TEST_F(CloudTest, LoginStoresTheTokenThatLaterRequestsCarry)
{
    // Without a stored password there would be no login request at all (see the no password case
    // below).
    secrets->writePassword(QStringLiteral("tabrino"), QStringLiteral("test-secret"), {});
    int calls = 0;
    LoginNetWorkTool::loginWithCompletion([&] { ++calls; });
    // Waits for the completion and for settling, so a stray second login or completion would
    // already show in the counts.
    ASSERT_TRUE(waitFor([&] { return calls > 0 && settled(); }));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(MenuHelper::shared().access_token(), QStringLiteral("T1"));

    ASSERT_EQ(server->requests().size(), 1);
    const auto &login = server->requests().first();
    EXPECT_EQ(login.method, QStringLiteral("POST"));
    EXPECT_EQ(login.path, QStringLiteral("/api-v1.0/base/login/token"));
    // The login goes out with no authorization header, since no token is held yet.
    EXPECT_FALSE(login.headers.contains("authorization"));
    // Multipart with exactly two plain fields and no file parts: the user name and the stored
    // secret.
    ASSERT_EQ(login.parts.size(), 2);
    QMap<QString, QByteArray> parts;
    for (const auto &p : login.parts) {
        EXPECT_TRUE(p.fileName.isEmpty());
        parts.insert(p.name, p.body);
    }
    EXPECT_EQ(parts.value("username"), QByteArray("tabrino"));
    EXPECT_EQ(parts.value("password"), QByteArray("test-secret"));

    const Outcome out = run(make<ProductListRequest>());
    EXPECT_EQ(out.calls, 1);
    EXPECT_TRUE(out.onGuiThread);
    EXPECT_TRUE(CloudJson::isSuccess(out.reply));
    ASSERT_EQ(server->requests().size(), 2);
    // The token stored from the login reply now rides on the next request as a bearer header.
    EXPECT_EQ(server->requests().last().headers.value("authorization"), QByteArray("Bearer T1"));
}

// Every failure path of the start-up must still post the login-success notice exactly once and
// leave the token empty. Only the number of login attempts differs.
TEST_F(CloudTest, FailedOrSkippedLoginStillRunsTheStartUpOnce)
{
    FakeCloudServer::Reply fail;
    fail.body = R"({"message":"fail"})";
    FakeCloudServer::Reply dropped;
    dropped.drop = true;
    FakeCloudServer::Reply noToken;
    noToken.body = R"({"message":"success","data":{}})";
    const struct {
        const char *name;
        std::optional<FakeCloudServer::Reply> reply;
        bool password;
        bool host;
        int loginRequests; // at most; see the note on dropped connections above
    } cases[] = {
        {"refused", fail, true, true, 1},
        {"dropped", dropped, true, true, 4},
        {"no token in the reply", noToken, true, true, 1},
        {"no password", std::nullopt, false, true, 0},
        {"no host", std::nullopt, true, false, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        secrets->clear();
        server->clearRequests();
        // Re-points the client at the server each round, so the host emptied by the no host case
        // does not carry into later rounds.
        server->configureClient();
        if (!c.host)
            CloudSettings::setHost(QString());
        if (c.password)
            secrets->writePassword(QStringLiteral("tabrino"), QStringLiteral("test-secret"), {});
        if (c.reply)
            server->setReply("POST", "/api-v1.0/base/login/token", *c.reply);
        MenuHelper::shared().setAccess_token(QString());
        int posted = 0;
        QObject owner;
        NotificationCenter::shared().addObserver(&owner, QStringLiteral("SLLoginSuccessNotic"),
                                                 [&](const Notification &) { ++posted; });
        CloudStartupHooks hooks;
        // A no-op delay hook: whatever the start-up schedules through it is dropped, so only the
        // immediate chain runs.
        hooks.delay = [](int, std::function<void()>) {};
        CloudStartup::setUpNetWork(hooks);
        // Settled: the start-up chain has ended, a second notice would show.
        ASSERT_TRUE(waitFor([&] { return posted > 0 && settled(); }));
        EXPECT_EQ(posted, 1);
        EXPECT_TRUE(MenuHelper::shared().access_token().isEmpty());
        const auto logins = server->requestsTo("/api-v1.0/base/login/token").size();
        EXPECT_LE(logins, c.loginRequests);
        // Checks that a login request was made exactly when the case expects one, since the line
        // above bounds only the upper side.
        EXPECT_EQ(logins == 0, c.loginRequests == 0);
    }
}

// A certificate the client does not trust must fail the handshake before any HTTP request line
// reaches the server. The request still completes once, with an error.
TEST_F(CloudTest, UntrustedCertificateGetsNoRequestLine)
{
    MenuHelper::shared().setAccess_token(QStringLiteral("T9"));
    CloudSettings::setHost(server->untrustedHost());
    CloudStartup::configureNetworking();
    const Outcome out = run(make<ProductListRequest>());
    EXPECT_EQ(out.calls, 1);
    ASSERT_TRUE(out.error.has_value());
    EXPECT_EQ(server->untrustedRequestCount(), 0);
    EXPECT_TRUE(server->requests().isEmpty());
}

// The bearer header needs a non-empty token and an https URL on the configured host and port.
// Another port, another host, or the same host over http gets none.
TEST_F(CloudTest, BearerGoesOnlyWithAHeldTokenToTheConfiguredService)
{
    const struct {
        const char *token;
        QString url;
        bool header;
    } cases[] = {
        {"T1", url("/api-v1.0/tabrino/x"), true},
        {"", url("/api-v1.0/tabrino/x"), false},
        {"T1", QStringLiteral("https://127.0.0.1:1/api-v1.0/tabrino/x"), false},
        {"T1", QStringLiteral("https://elsewhere.example/x"), false},
        {"T1", QString(url("/x")).replace("https:", "http:"), false},
    };
    for (const auto &c : cases) {
        MenuHelper::shared().setAccess_token(QString::fromLatin1(c.token));
        const QNetworkRequest r = GJHTTPManager::serviceRequest(QUrl(c.url), true);
        EXPECT_EQ(r.hasRawHeader("Authorization"), c.header) << c.url.toStdString();
    }
}

TEST_F(CloudTest, WithoutAServiceNothingIsSent)
{
    // An empty host means there is no service. The request must still complete once, with
    // NotConfigured, and without touching the network.
    CloudSettings::setHost(QString());
    CloudStartup::configureNetworking();
    const Outcome out = run(make<ProductListRequest>());
    EXPECT_EQ(out.calls, 1);
    ASSERT_TRUE(out.error.has_value());
    EXPECT_EQ(out.error->code, GJError::NotConfigured);
    EXPECT_TRUE(server->requests().isEmpty());
}

// The entries b (invalid) and d (null) and the empty key are dropped, which is 3 in all. Each drop
// reports through the crash-log callback. The callback is unset right after the map is built, so
// only those reports are counted.
TEST(CrashGuard, ParamMapDropsPairsWithoutAValueAndReportsThem)
{
    QStringList reports;
    GJCrashLog::manager().callbackCrashLog([&](const QString &r) { reports << r; });
    const ParamMap map{{"a", 1}, {"b", QVariant()}, {"c", QStringLiteral("x")},
                       {"d", QVariant::fromValue(nullptr)}, {"", 5}};
    GJCrashLog::manager().callbackCrashLog({});
    EXPECT_EQ(map.toMap(), (QVariantMap{{"a", 1}, {"c", QStringLiteral("x")}}));
    EXPECT_EQ(map.droppedCount(), 3);
    ASSERT_EQ(reports.size(), 3);
    EXPECT_TRUE(reports[0].startsWith(QStringLiteral("[NSObject]:ParamMap\n[Crash Type]: ")));
    EXPECT_TRUE(reports[0].contains(QStringLiteral("[Error Place]: ")));
}

// A frame holding a bracketed method name yields that name. A frame without one, like the
// mangled-symbol line, yields the fallback text.
TEST(CrashGuard, ReportPlaceComesFromABracketedNameOrTheFallback)
{
    EXPECT_EQ(GJCrashLog::placeFromFrame(QStringLiteral("3 App 0x1 -[WdText setText:] + 12")),
              QStringLiteral("-[WdText setText:]"));
    EXPECT_EQ(GJCrashLog::placeFromFrame(QStringLiteral("./tabrino(_ZN3Foo3barEv+0x1c)")),
              GJCrashLog::unknownPlaceText());
}

// Index 4 equals the length of "abcd": substringFromIndex gives an empty string there and nullopt
// past it. A range of 2+3 runs past the end, while 1+2 gives "bc". Mutators refuse out-of-range
// input and leave the string unchanged, and setObject refuses an invalid value, keeping the old
// entry.
TEST(CrashGuard, TextOperationsOutOfRangeGiveTheirFallback)
{
    const QString s = QStringLiteral("abcd");
    EXPECT_EQ(GJCrash::substringFromIndex(s, 10), std::nullopt);
    EXPECT_EQ(GJCrash::substringFromIndex(s, 4), QString());
    EXPECT_EQ(GJCrash::substringToIndex(s, -1), std::nullopt);
    EXPECT_EQ(GJCrash::substringWithRange(s, 2, 3), std::nullopt);
    EXPECT_EQ(GJCrash::substringWithRange(s, 1, 2), QStringLiteral("bc"));
    EXPECT_EQ(GJCrash::characterAtIndex(s, 4), QChar());
    QString m = s;
    EXPECT_FALSE(GJCrash::insertString(m, QStringLiteral("x"), 9));
    EXPECT_FALSE(GJCrash::deleteCharactersInRange(m, 3, 2));
    EXPECT_FALSE(GJCrash::replaceCharactersInRange(m, -1, 1, QStringLiteral("x")));
    EXPECT_EQ(m, s);
    QVariantMap dict{{"k", 1}};
    EXPECT_FALSE(GJCrash::setObject(dict, QVariant(), QStringLiteral("k")));
    EXPECT_EQ(dict.value("k"), 1);
}

namespace {
// The product list request, with its cache policy chosen per case and a cache validity of 600 s.
class CachedProducts : public GJModelRequest {
public:
    explicit CachedProducts(int policy) : m_policy(policy) {}
    QString path() const override { return QStringLiteral("/tagManagement/products"); }
    int cachePolicy() const override { return m_policy; }
    double cacheValidTime() const override { return 600; }

private:
    int m_policy;
};
} // namespace

// Server request counts here add up across cases because nothing clears them. Policy 2 answers
// from the cache without asking (count stays 1). Policy 1 asks, gets 503 and still succeeds from
// the cache (count 2). Policy 0 asks and fails (count 3).
TEST_F(CloudTest, ReplyCachePolicies)
{
    // Fill the cache with a good reply under policy 2.
    EXPECT_FALSE(run(std::make_shared<CachedProducts>(2)).error.has_value());
    ASSERT_EQ(server->requests().size(), 1);

    FakeCloudServer::Reply down;
    down.status = 503;
    server->setReply("GET", api("/tagManagement/products"), down);
    const struct {
        int policy;
        int requestsAfter;
        bool success;
    } cases[] = {{2, 1, true}, {1, 2, true}, {0, 3, false}};
    for (const auto &c : cases) {
        const Outcome out = run(std::make_shared<CachedProducts>(c.policy));
        EXPECT_EQ(out.error.has_value(), !c.success) << c.policy;
        EXPECT_EQ(CloudJson::isSuccess(out.reply), c.success) << c.policy;
        EXPECT_EQ(server->requests().size(), c.requestsAfter) << c.policy;
    }
}

TEST_F(CloudTest, RequestGroupReportsOnceWhenAllHaveEnded)
{
    // Zero requests is included: the group must still report once, with an empty list.
    for (int n : {0, 1, 3}) {
        GJRequestGroup::Requests requests;
        for (int i = 0; i < n; ++i)
            requests << make<LangListRequest>();
        int calls = 0;
        qsizetype size = -1;
        GJRequestGroup::startWithRequests(requests, [&](const auto &all) {
            ++calls;
            size = all.size();
        });
        ASSERT_TRUE(waitFor([&] { return calls > 0 && settled(); }));
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(size, n);
        for (const auto &r : requests)
            EXPECT_EQ(r->state(), GJBaseRequest::Finished);
    }
}
