/*
 * Tests Google contact import: two plain tests parse and copy People API replies, and a fixture
 * drives the whole sign-in and fetch path against a local HTTPS server. The fixture swaps in an
 * in-memory secret store, installs hooks that record alerts and the loading spinner, and points
 * the Google settings at FakeCloudServer. It routes browser opening to a Browser that follows the
 * authorization redirect to the app's loopback listener. serve() installs the discovery,
 * authorization, token and connections handlers, which read fixture fields such as answer,
 * refuseExchange, refuseRefresh and peopleReply at request time, so a test can change them between
 * calls. Every log line is captured from SetUp on, and TearDown fails the test if a token, code,
 * client secret, state or challenge shows up in one.
 */
#include "cloud/CloudSecretStore.h"
#include "cloud/CloudSettings.h"
#include "cloud/CloudStartup.h"
#include "cloud/GJNetworkingConfig.h"
#include "contacts/GoogleApi.h"
#include "contacts/GoogleSignIn.h"
#include "contacts/ManagingContactsTool.h"
#include "util/DzLanguage.h"
#include "support/BackgroundWork.h"
#include "support/TestEnv.h"
#include "support/cloud/FakeCloudServer.h"
#include "support/JsonMap.h"

#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTcpSocket>
#include <QTest>
#include <QUrlQuery>
#include <gtest/gtest.h>

namespace {

using TestJson::json;

// The kernel's table of listening TCP sockets: the local addresses (hex, as
// the kernel writes them) that listen on a port, IPv4 and IPv6.
QStringList listenersOn(quint16 port)
{
    // Holds the hex addresses of the listeners found; an empty list means nothing listens on the
    // port.
    QStringList out;
    for (const char *table : {"/proc/net/tcp", "/proc/net/tcp6"}) {
        QFile file(QString::fromLatin1(table));
        // A table that cannot be read adds a non-fatal failure and is skipped, so the result then
        // covers only the other table.
        if (!file.open(QIODevice::ReadOnly)) {
            ADD_FAILURE() << "cannot read " << table;
            continue;
        }
        const QList<QByteArray> lines = file.readAll().split('\n');
        // Starts at 1 to skip the header row.
        for (qsizetype i = 1; i < lines.size(); ++i) {
            // simplified() drops the leading spaces and merges runs of spaces, so field 1 is the
            // local address and field 3 is the socket state.
            const QList<QByteArray> f = lines[i].simplified().split(' ');
            // "0A" is the kernel's listen state. Short rows, such as the empty one after the last
            // newline, are skipped as well.
            if (f.size() < 4 || f[3] != "0A")
                continue;
            // The local field is "hexaddress:hexport", and the port is read in base 16, so
            // "0100007F:1F90" gives port 8080.
            const QList<QByteArray> local = f[1].split(':');
            if (local.size() == 2 && local[1].toUInt(nullptr, 16) == port)
                out << QString::fromLatin1(local[0]);
        }
    }
    return out;
}

// Values the token server hands out or expects. TearDown checks that none of them appears in any
// log line.
const QString kCode = QStringLiteral("4/c0de-9f8e7d");
const QString kAccess = QStringLiteral("ya29.first-access-7c1d");
const QString kFreshAccess = QStringLiteral("ya29.fresh-access-5e2a");
const QString kRefresh = QStringLiteral("1//refresh-3b9f0a");
const QString kClientId = QStringLiteral("123456789012-testclient.apps.example");
const QString kClientSecret = QStringLiteral("client-secret-77aa");

// Two connections with three names in all. Its nextPageToken "p2" makes the client ask for a
// second page, and the second name of c2 has a source with no type.
const QByteArray kPage1 = R"({"connections": [
  {"resourceName": "people/c1", "names": [
     {"displayName": "Ann Lee", "metadata": {"primary": true, "source": {"type": "CONTACT", "id": "1a2b"}}}]},
  {"resourceName": "people/c2", "names": [
     {"displayName": "Bo Chen", "metadata": {"source": {"type": "CONTACT", "id": "ffffffffffffffff"}}},
     {"displayName": "Bo C.", "metadata": {"source": {"id": "3c"}}}]}],
 "totalItems": 4, "totalPeople": 3, "nextPageToken": "p2"})";
// Has no nextPageToken, so paging stops here, and its only name has no metadata.
const QByteArray kPage2 = R"({"connections": [{"names": [{"displayName": "Cleo"}]}], "totalItems": 4})";

QStringList &logLines()
{
    // Static, so keepLog and the fixture share one list. SetUp clears it before each test.
    static QStringList lines;
    return lines;
}

// Stores each message's text whatever its type, and prints nothing.
void keepLog(QtMsgType, const QMessageLogContext &, const QString &message) { logLines() << message; }

// A browser: follows the authorization address to the server's redirect
// and then the redirect to the listener, as a user's browser would.
struct Browser {
    QNetworkAccessManager nam;
    QList<QUrl> opened;
    // Runs on the listener address before it is requested, so a test can rewrite that address.
    std::function<void(QUrl &)> changeRedirect;
    // Runs before any request, while the sign-in flow is waiting on its listener. The first test
    // uses it to look at the listening sockets at that moment.
    std::function<void()> whileWaiting;
    // The body the app's listener sends back to the browser.
    QByteArray callbackPage;

    // Returns true at once, and the requests finish later on the event loop. The manual redirect
    // policy keeps the 302 from /o/auth unfollowed, so its Location header can be read and passed
    // on to the listener.
    bool open(const QUrl &url)
    {
        opened << url;
        if (whileWaiting)
            whileWaiting();
        QNetworkRequest request(url);
        request.setSslConfiguration(CloudSettings::sslConfiguration());
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        QNetworkReply *reply = nam.get(request);
        // With &nam as the context object, the connection is dropped along with the Browser.
        QObject::connect(reply, &QNetworkReply::finished, &nam, [this, reply] {
            reply->deleteLater();
            QUrl next = reply->header(QNetworkRequest::LocationHeader).toUrl();
            // A reply without a Location ends the walk, and the listener then gets no call.
            if (!next.isValid())
                return;
            if (changeRedirect)
                changeRedirect(next);
            // A plain request to the listener address, without the SSL configuration used for the
            // server.
            QNetworkReply *page = nam.get(QNetworkRequest(next));
            QObject::connect(page, &QNetworkReply::finished, &nam, [this, page] {
                callbackPage = page->readAll();
                page->deleteLater();
            });
        });
        return true;
    }
};

// Fixture for the sign-in tests. It owns the server and the Browser, and its fields steer how the
// server's handlers answer.
class GoogleSignIn : public ::testing::Test {
public:
    // How /o/auth answers: a code, an access_denied error, or a code whose state does not match
    // the one the app sent.
    enum class Answer { Code, Denied, ForeignState };

    // The order matters here: the secret store, hooks and shared tool are reset before any network
    // use, the server exists before its CA file and host are read, and serve() runs last on that
    // server.
    void SetUp() override
    {
        // A fresh home lets the first test scan every file written during the test for the refresh
        // token.
        home = TestEnv::freshHome();
        m_language = DzLanguage::shared().language();
        // English, so googleSetupNote() can be compared with English text; the old language is put
        // back in TearDown.
        DzLanguage::setLanguage(QStringLiteral("en"));
        logLines().clear();
        m_previousHandler = qInstallMessageHandler(keepLog);
        // Every category speaks, so a secret in any log line would be seen.
        QLoggingCategory::setFilterRules(QStringLiteral("*.debug=true"));
        GJNetworkingConfig::reset();
        // Ownership moves to CloudSecretStore, and the raw pointer stays valid until TearDown
        // calls setShared(nullptr).
        auto store = std::make_unique<MemorySecretStore>();
        secrets = store.get();
        CloudSecretStore::setShared(std::move(store));
        ManagingContactsTool::resetShared();
        ManagingContactsTool::Hooks hooks;
        hooks.alert = [this](const QString &, const QString &message, const QString &) { alerts << message; };
        // The count and the flag let fetch() wait for a spinner that was shown and then dismissed.
        hooks.showLoading = [this](QObject *view) {
            ++spinnersShown;
            spinnerUp = true;
            spinnerView = view;
        };
        hooks.disMissLoading = [this] { spinnerUp = false; };
        ManagingContactsTool::setHooks(hooks);
        CloudSettings::setHost(QString());
        server = std::make_unique<FakeCloudServer>();
        CloudSettings::setExtraCaFile(FakeCloudServer::caFile());
        CloudStartup::configureNetworking();
        GoogleSettings::setClientId(kClientId);
        GoogleSettings::setClientSecret(kClientSecret);
        GoogleSettings::setIssuer(server->host());
        GoogleSettings::setPeopleHost(server->host());
        // Sends every authorization address to this fixture's Browser instead of a real browser.
        GoogleSignInFlow::setBrowserOpener([this](const QUrl &url) { return browser.open(url); });
        serve();
    }

    void TearDown() override
    {
        BackgroundWork::runQueued(); // the last lines are logged
        QLoggingCategory::setFilterRules(QString());
        qInstallMessageHandler(m_previousHandler);
        // No token, code, client secret or authorization address in any log line.
        QStringList secretsSeen = {kCode, kAccess, kFreshAccess, kRefresh, kClientSecret, QStringLiteral("/o/auth")};
        // The state and challenge are known only once /o/auth was asked. Without this check, empty
        // strings would be added, and contains("") is true for every line.
        if (!authQuery.value(QStringLiteral("state")).isEmpty())
            secretsSeen << authQuery.value(QStringLiteral("state")) << authQuery.value(QStringLiteral("code_challenge"));
        // EXPECT rather than ASSERT, so every line that leaks a value is reported.
        for (const QString &line : std::as_const(logLines()))
            for (const QString &secret : std::as_const(secretsSeen))
                EXPECT_FALSE(line.contains(secret)) << "log line shows a secret: " << line.toStdString();
        // Puts back the flow's static opener and wait limit, the same values each case of the
        // failure test starts from.
        GoogleSignInFlow::setBrowserOpener({});
        GoogleSignInFlow::setWaitLimitMs(0);
        ManagingContactsTool::resetShared();
        ManagingContactsTool::setHooks({});
        server.reset();
        GJNetworkingConfig::reset();
        CloudSecretStore::setShared(nullptr);
        DzLanguage::setLanguage(m_language);
    }

    // Installs the default handler for each endpoint. Tests that replace a handler call this again
    // to restore it.
    void serve()
    {
        // Names the server itself as issuer, so the issuer check passes; one failure case replaces
        // this with another issuer.
        server->setHandler(QStringLiteral("GET"), QStringLiteral("/.well-known/openid-configuration"), [this](const auto &) {
            FakeCloudServer::Reply reply;
            reply.body = QJsonDocument::fromVariant(QVariantMap{
                {QStringLiteral("issuer"), server->host()},
                {QStringLiteral("authorization_endpoint"), server->host() + QStringLiteral("/o/auth")},
                {QStringLiteral("token_endpoint"), server->host() + QStringLiteral("/o/token")}}).toJson();
            return reply;
        });
        // Keeps the query so TearDown and the token handler can compare against it, then redirects
        // to the given redirect_uri with a code or an error, plus a state.
        server->setHandler(QStringLiteral("GET"), QStringLiteral("/o/auth"), [this](const FakeCloudServer::Request &r) {
            authQuery = r.query;
            QUrl target(r.query.value(QStringLiteral("redirect_uri")));
            QUrlQuery q;
            if (answer == Answer::Denied) {
                q.addQueryItem(QStringLiteral("error"), QStringLiteral("access_denied"));
            } else {
                q.addQueryItem(QStringLiteral("code"), QString::fromLatin1(QUrl::toPercentEncoding(kCode)));
            }
            // ForeignState still sends a valid code, so only the state check can reject that
            // callback.
            q.addQueryItem(QStringLiteral("state"), answer == Answer::ForeignState ? QStringLiteral("someone-else")
                                                                                   : r.query.value(QStringLiteral("state")));
            target.setQuery(q);
            FakeCloudServer::Reply reply;
            reply.status = 302;
            reply.contentType = "text/html";
            reply.headers.append({"Location", target.toEncoded()});
            return reply;
        });
        // An exchange succeeds only with the right client id and secret, the issued code, the same
        // redirect_uri as the authorization request, and a verifier whose codeChallenge equals the
        // challenge sent there. A refresh needs the right client and kRefresh. Any other grant
        // type stays not ok and gets a 400.
        server->setHandler(QStringLiteral("POST"), QStringLiteral("/o/token"), [this](const FakeCloudServer::Request &r) {
            FakeCloudServer::Reply reply;
            const QString grant = r.form.value(QStringLiteral("grant_type"));
            const bool client = r.form.value(QStringLiteral("client_id")) == kClientId
                && r.form.value(QStringLiteral("client_secret")) == kClientSecret;
            bool ok = false;
            if (grant == QLatin1String("authorization_code")) {
                ok = client && !refuseExchange && r.form.value(QStringLiteral("code")) == kCode
                    && r.form.value(QStringLiteral("redirect_uri")) == authQuery.value(QStringLiteral("redirect_uri"))
                    && GoogleSignInFlow::codeChallenge(r.form.value(QStringLiteral("code_verifier")).toLatin1())
                        == authQuery.value(QStringLiteral("code_challenge")).toLatin1();
                // Set even for a refused exchange; the error body below replaces it.
                reply.body = QJsonDocument::fromVariant(QVariantMap{
                    {QStringLiteral("access_token"), kAccess}, {QStringLiteral("refresh_token"), kRefresh},
                    {QStringLiteral("expires_in"), 3599}, {QStringLiteral("token_type"), QStringLiteral("Bearer")},
                    {QStringLiteral("scope"), GoogleSettings::kScope}}).toJson();
            } else if (grant == QLatin1String("refresh_token")) {
                ok = client && !refuseRefresh && r.form.value(QStringLiteral("refresh_token")) == kRefresh;
                reply.body = QJsonDocument::fromVariant(QVariantMap{
                    {QStringLiteral("access_token"), kFreshAccess}, {QStringLiteral("expires_in"), 3599}}).toJson();
            }
            if (!ok) {
                reply.status = 400;
                reply.body = R"({"error": "invalid_grant"})";
            }
            return reply;
        });
        server->setHandler(QStringLiteral("GET"), QStringLiteral("/v1/people/me/connections"), [this](const FakeCloudServer::Request &r) {
            // A set peopleReply is returned for every request, before the token check.
            if (peopleReply)
                return *peopleReply;
            FakeCloudServer::Reply reply;
            const QByteArray bearer = r.headers.value("authorization");
            // Both access tokens are accepted, so calls made after a refresh succeed too; any
            // other header gets a 401.
            if (bearer != "Bearer " + kAccess.toUtf8() && bearer != "Bearer " + kFreshAccess.toUtf8()) {
                reply.status = 401;
                reply.body = R"({"error": {"code": 401, "status": "UNAUTHENTICATED"}})";
                return reply;
            }
            const QString page = r.query.value(QStringLiteral("pageToken"));
            // No pageToken returns the first page, "p2" the second, and any other token an empty
            // object.
            reply.body = page.isEmpty() ? kPage1 : page == QLatin1String("p2") ? kPage2 : QByteArray("{}");
            return reply;
        });
    }

    static ManagingContactsTool &tool() { return ManagingContactsTool::shareInstance(); }

    // Starts a sign-in and waits for it to end; whether the block ran.
    bool signIn()
    {
        // Shared, so a block that runs after this returns still writes to live memory.
        auto called = std::make_shared<bool>(false);
        tool().authWithAutoCodeExchange([called] { *called = true; });
        // The flow is over once the tool no longer holds it. runQueued then lets queued work and
        // the block run before the result is read.
        EXPECT_TRUE(QTest::qWaitFor([] { return !tool().currentAuthorizationFlow(); }, 10000));
        BackgroundWork::runQueued();
        return *called;
    }

    // Fetches and waits for the spinner to go; whether the block ran.
    bool fetch()
    {
        // Only spinners shown after this point count, so an earlier spinner cannot end the wait.
        auto called = std::make_shared<bool>(false);
        const int shownBefore = spinnersShown;
        tool().getUserinfo([called] { *called = true; });
        // The wait's result is ignored. If no spinner is shown, the wait simply runs out after 10
        // s.
        QTest::qWaitFor([&] { return spinnersShown > shownBefore && !spinnerUp; }, 10000);
        BackgroundWork::runQueued();
        return *called;
    }

    void loadState()
    {
        bool done = false;
        tool().loadState([&] { done = true; });
        // ASSERT returns from this helper if the state is not loaded within 3 s; the test goes on
        // but is marked failed.
        ASSERT_TRUE(QTest::qWaitFor([&] { return done; }, 3000));
        BackgroundWork::runQueued();
    }

    QStringList contactNames() const
    {
        QStringList names;
        // Each contact's address is used as its name, and an empty string stands for a contact
        // without one.
        if (const auto api = tool().currentGoogleApi())
            for (const auto &c : api->contacts())
                names << c->address.value_or(QString());
        return names;
    }

    std::unique_ptr<FakeCloudServer> server;
    MemorySecretStore *secrets = nullptr;
    Browser browser;
    // The query of the last /o/auth request. It is empty until the browser reaches that endpoint.
    QMap<QString, QString> authQuery;
    Answer answer = Answer::Code;
    bool refuseExchange = false;
    bool refuseRefresh = false;
    // When set, every connections request gets this reply, whatever its token.
    std::optional<FakeCloudServer::Reply> peopleReply;
    QStringList alerts;
    // Counts spinners shown over the whole test; fetch() compares it with the value taken before
    // its call.
    int spinnersShown = 0;
    bool spinnerUp = false;
    QObject *spinnerView = nullptr;
    QString home;
    QString m_language;
    QtMessageHandler m_previousHandler = nullptr;
};

} // namespace

TEST(GoogleContacts, NamesBecomeContactsInReplyOrder)
{
    // Each name becomes one contact, in connection order and then in name order, so three contacts
    // come from two connections.
    const auto api = GoogleApi::initWithDictionary(QJsonDocument::fromJson(kPage1).toVariant().toMap());
    const auto contacts = api->contacts();
    ASSERT_EQ(contacts.size(), 3);
    // idField is the source id read as hex: "1a2b" gives 0x1a2b, and "ffffffffffffffff" wraps to
    // -1 in a signed 64-bit value.
    const QList<std::pair<QString, qint64>> expected{{"Ann Lee", 0x1a2b}, {"Bo Chen", -1}, {"Bo C.", 0x3c}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(contacts[i]->address, expected[i].first);
        EXPECT_EQ(contacts[i]->idField, expected[i].second) << i;
        EXPECT_FALSE(contacts[i]->isSelected);
    }
    EXPECT_EQ(api->totalItems, 4);
    EXPECT_EQ(api->totalPeople, 3);
    // A primary flag of true is held as 1.
    EXPECT_EQ(api->connections[0]->names[0]->metadata->primary, 1);

    // Missing metadata, null metadata and an empty id all give id 0, and "8000000000000000" gives
    // the smallest qint64. Connections without a names list, or a connections field that is not a
    // list, give no contacts.
    const struct {
        const char *reply;
        QList<qint64> ids;
    } cases[] = {
        {R"({"connections": [{"names": [{"displayName": "No metadata"}]}]})", {0}},
        {R"({"connections": [{"names": [{"metadata": null}, {"metadata": {"source": {"id": ""}}}]}]})", {0, 0}},
        {R"({"connections": [{"names": [{"metadata": {"source": {"id": "8000000000000000"}}}]}]})",
         {std::numeric_limits<qint64>::min()}},
        // Conversion stops at the first character that is no hex digit.
        {R"({"connections": [{"names": [{"metadata": {"source": {"id": "7fz9"}}}]}]})", {0x7f}},
        {R"({"connections": [{"resourceName": "people/c9"}, {"names": "Ann"}]})", {}},
        {R"({"connections": {"names": []}})", {}},
        {R"({"totalItems": 2})", {}},
    };
    for (const auto &c : cases) {
        QList<qint64> ids;
        for (const auto &contact : GoogleApi::initWithDictionary(json(c.reply))->contacts())
            ids << contact->idField;
        EXPECT_EQ(ids, c.ids) << c.reply;
    }
}

TEST(GoogleContacts, RecordsKeepTheirKeysAndCopyTheirNestedRecords)
{
    const auto api = GoogleApi::initWithDictionary(QJsonDocument::fromJson(kPage1).toVariant().toMap());
    // Writing the records back out and parsing them again must give the same dictionary.
    const auto again = GoogleApi::initWithDictionary(api->toDictionary());
    EXPECT_EQ(again->toDictionary(), api->toDictionary());
    ASSERT_EQ(again->connections.size(), 2);
    EXPECT_EQ(again->connections[1]->resourceName, QStringLiteral("people/c2"));
    EXPECT_EQ(again->connections[1]->names[0]->metadata->source->type, QStringLiteral("CONTACT"));

    const auto name = api->connections[0]->names[0];
    // The copied name gets its own metadata and source objects holding the same values.
    const auto copy = name->copyWithZone();
    EXPECT_NE(copy->metadata, name->metadata);
    EXPECT_NE(copy->metadata->source, name->metadata->source);
    EXPECT_EQ(copy->metadata->source->idField, QStringLiteral("1a2b"));
    const auto connection = api->connections[1]->copyWithZone();
    EXPECT_EQ(connection->names[0], api->connections[1]->names[0]);
}

TEST_F(GoogleSignIn, BrowserSignInIsRememberedAndReadsEveryPage)
{
    QStringList listenersWhileWaiting;
    quint16 port = 0;
    // Reads the listener's port from the redirect_uri in the opened address and looks at the
    // listeners while the flow waits for the callback.
    browser.whileWaiting = [&] {
        port = QUrl(QUrlQuery(browser.opened.last()).queryItemValue(QStringLiteral("redirect_uri"), QUrl::FullyDecoded)).port();
        listenersWhileWaiting = listenersOn(port);
    };
    ASSERT_TRUE(signIn());

    // The authorization address.
    ASSERT_EQ(browser.opened.size(), 1);
    const QUrl opened = browser.opened.first();
    EXPECT_EQ(opened.path(), QStringLiteral("/o/auth"));
    EXPECT_EQ(authQuery.value(QStringLiteral("response_type")), QStringLiteral("code"));
    EXPECT_EQ(authQuery.value(QStringLiteral("client_id")), kClientId);
    const QString scope = authQuery.value(QStringLiteral("scope"));
    // A single scope, with no space-separated list.
    EXPECT_FALSE(scope.contains(QLatin1Char(' ')));
    EXPECT_TRUE(scope.endsWith(QLatin1String("/auth/contacts.readonly"))) << scope.toStdString();
    EXPECT_EQ(authQuery.value(QStringLiteral("redirect_uri")), QStringLiteral("http://127.0.0.1:%1/").arg(port));
    EXPECT_GE(authQuery.value(QStringLiteral("state")).size(), 16);
    EXPECT_EQ(authQuery.value(QStringLiteral("code_challenge_method")), QStringLiteral("S256"));
    // 43 characters is the length of a SHA-256 digest in unpadded base64url, as the S256 method
    // requires.
    EXPECT_EQ(authQuery.value(QStringLiteral("code_challenge")).size(), 43);
    EXPECT_FALSE(authQuery.contains(QStringLiteral("client_secret")));

    // The listener took connections on 127.0.0.1 only, and only until the callback.
    EXPECT_EQ(listenersWhileWaiting, QStringList{QStringLiteral("0100007F")});
    // Once the callback has been answered, the port is no longer listened on and a new connection
    // is refused.
    EXPECT_TRUE(listenersOn(port).isEmpty());
    QTcpSocket late;
    late.connectToHost(QHostAddress::LocalHost, port);
    EXPECT_FALSE(late.waitForConnected(1000));
    EXPECT_TRUE(browser.callbackPage.contains("Sign-in complete")) << browser.callbackPage.toStdString();

    // The code was exchanged once with the verifier; the grant is in the keychain only.
    const auto exchanges = server->requestsTo(QStringLiteral("/o/token"));
    ASSERT_EQ(exchanges.size(), 1);
    EXPECT_EQ(exchanges.first().form.value(QStringLiteral("code_verifier")).size(), 43);
    ASSERT_TRUE(tool().authorization());
    ASSERT_TRUE(secrets->heldSecret(ManagingContactsTool::kAuthorizationItem));
    EXPECT_TRUE(secrets->heldSecret(ManagingContactsTool::kAuthorizationItem)->contains(kRefresh));
    // Walks every file under the fresh home, hidden ones included, to check that the refresh token
    // is held only by the secret store.
    QDirIterator files(home, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile f(files.next());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_FALSE(f.readAll().contains(kRefresh.toUtf8())) << f.fileName().toStdString();
    }

    // Every page is read, with an explicit page size.
    QObject view;
    // The view passed here is the one handed to the spinner hook.
    tool().setGoogleView(&view);
    EXPECT_TRUE(fetch());
    EXPECT_EQ(spinnerView, &view);
    // Names from both pages, in reply order.
    EXPECT_EQ(contactNames(), (QStringList{"Ann Lee", "Bo Chen", "Bo C.", "Cleo"}));
    const auto pages = server->requestsTo(QStringLiteral("/v1/people/me/connections"));
    // Two requests: one without a token, and one with "p2".
    ASSERT_EQ(pages.size(), 2);
    for (const auto &p : pages) {
        EXPECT_EQ(p.query.value(QStringLiteral("personFields")), QStringLiteral("names"));
        EXPECT_EQ(p.query.value(QStringLiteral("pageSize")), QString::number(GooglePeople::kPageSize));
    }
    EXPECT_EQ(pages[1].query.value(QStringLiteral("pageToken")), QStringLiteral("p2"));
    EXPECT_EQ(tool().googleGroup()->addressesArray().size(), 4);

    // Next start: the kept grant is read, refreshed once and used.
    ManagingContactsTool::resetShared();
    server->clearRequests();
    loadState();
    ASSERT_TRUE(tool().authorization());
    // A grant loaded from the store is marked for refresh, so the next fetch first asks for a new
    // access token.
    EXPECT_TRUE(tool().authorization()->needsRefresh);
    EXPECT_TRUE(fetch());
    const auto refreshes = server->requestsTo(QStringLiteral("/o/token"));
    ASSERT_EQ(refreshes.size(), 1);
    EXPECT_EQ(refreshes.first().form.value(QStringLiteral("grant_type")), QStringLiteral("refresh_token"));
    // The connections request after the restart carries the refreshed access token.
    EXPECT_EQ(server->requestsTo(QStringLiteral("/v1/people/me/connections")).first().headers.value("authorization"),
              "Bearer " + kFreshAccess.toUtf8());
    EXPECT_EQ(contactNames().size(), 4);
    // The restart needs no browser sign-in.
    EXPECT_TRUE(server->requestsTo(QStringLiteral("/o/auth")).isEmpty());

    // Signing out drops the names and the keychain item.
    tool().clearAuthState();
    BackgroundWork::runQueued();
    EXPECT_FALSE(tool().currentGoogleApi());
    EXPECT_FALSE(secrets->heldSecret(ManagingContactsTool::kAuthorizationItem));
    EXPECT_TRUE(alerts.isEmpty());
}

// Each case breaks one step of the sign-in; exchanges is how many token requests that case should
// make.
TEST_F(GoogleSignIn, FailedSignInsEndSignedOutWithoutBlockOrAlert)
{
    const struct {
        const char *name;
        std::function<void(GoogleSignIn &)> arrange;
        int exchanges; // token requests expected
    } cases[] = {
        {"discovery fails", [](GoogleSignIn &t) { t.server->setHandler(QStringLiteral("GET"), QStringLiteral("/.well-known/openid-configuration"), [](const auto &) { FakeCloudServer::Reply r; r.status = 503; return r; }); }, 0},
        {"discovery is not JSON", [](GoogleSignIn &t) { t.server->setHandler(QStringLiteral("GET"), QStringLiteral("/.well-known/openid-configuration"), [](const auto &) { FakeCloudServer::Reply r; r.body = "<html>"; return r; }); }, 0},
        {"discovery names another issuer", [](GoogleSignIn &t) { t.server->setHandler(QStringLiteral("GET"), QStringLiteral("/.well-known/openid-configuration"), [&t](const auto &) { FakeCloudServer::Reply r; r.body = QJsonDocument::fromVariant(QVariantMap{{"issuer", "https://elsewhere.example"}, {"authorization_endpoint", t.server->host() + "/o/auth"}, {"token_endpoint", t.server->host() + "/o/token"}}).toJson(); return r; }); }, 0},
        {"user refuses", [](GoogleSignIn &t) { t.answer = Answer::Denied; }, 0},
        {"callback with a foreign state", [](GoogleSignIn &t) { t.answer = Answer::ForeignState; }, 0},
        {"code exchange refused", [](GoogleSignIn &t) { t.refuseExchange = true; }, 1},
        {"browser cannot open", [](GoogleSignIn &) { GoogleSignInFlow::setBrowserOpener([](const QUrl &) { return false; }); }, 0},
        {"browser never comes back", [](GoogleSignIn &) {
             // The opener claims success but requests nothing, and the 300 ms limit makes the flow
             // give up waiting.
             GoogleSignInFlow::setWaitLimitMs(300);
             GoogleSignInFlow::setBrowserOpener([](const QUrl &) { return true; });
         }, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // An earlier sign-in is replaced by the failed one's end state.
        secrets->writeSecret(ManagingContactsTool::kAuthorizationItem, QStringLiteral("{}"), {});
        tool().setCurrentGoogleApi(std::make_shared<GoogleApi>());
        server->clearRequests();
        answer = Answer::Code;
        refuseExchange = false;
        // Restores the opener and wait limit that earlier cases may have replaced.
        GoogleSignInFlow::setBrowserOpener([this](const QUrl &url) { return browser.open(url); });
        GoogleSignInFlow::setWaitLimitMs(0);
        c.arrange(*this);

        EXPECT_FALSE(signIn());
        EXPECT_FALSE(tool().authorization());
        EXPECT_FALSE(tool().currentGoogleApi());
        EXPECT_FALSE(secrets->heldSecret(ManagingContactsTool::kAuthorizationItem));
        EXPECT_EQ(server->requestsTo(QStringLiteral("/o/token")).size(), c.exchanges);
        EXPECT_TRUE(alerts.isEmpty());
        // Restores the handlers that this case's arrange step may have replaced.
        serve();
    }
}

TEST_F(GoogleSignIn, FailedFetchesKeepOrDropTheSignInAsTheirCauseSays)
{
    ASSERT_TRUE(signIn());
    ASSERT_TRUE(fetch());
    const auto held = tool().currentGoogleApi();

    // A reply that is not JSON, or a server error: nothing changes but the spinner.
    for (const QByteArray body : {QByteArray("<html>busy</html>"), QByteArray("{\"connections\": [")}) {
        FakeCloudServer::Reply reply;
        reply.body = body;
        peopleReply = reply;
        EXPECT_FALSE(fetch()) << body.toStdString();
        EXPECT_FALSE(spinnerUp);
        EXPECT_EQ(tool().currentGoogleApi(), held);
        EXPECT_TRUE(tool().authorization());
        EXPECT_TRUE(secrets->heldSecret(ManagingContactsTool::kAuthorizationItem));
    }
    // A server error keeps the sign-in too, since only a 401 counts as refused.
    FakeCloudServer::Reply busy;
    busy.status = 503;
    peopleReply = busy;
    EXPECT_FALSE(fetch());
    EXPECT_EQ(tool().currentGoogleApi(), held);
    EXPECT_TRUE(tool().authorization());

    // A second page that fails leaves the first page unused.
    peopleReply.reset();
    // The first page parses but the second is not JSON, so neither page is applied.
    server->setHandler(QStringLiteral("GET"), QStringLiteral("/v1/people/me/connections"), [](const FakeCloudServer::Request &r) {
        FakeCloudServer::Reply reply;
        reply.body = r.query.contains(QStringLiteral("pageToken")) ? QByteArray("oops") : kPage1;
        return reply;
    });
    EXPECT_FALSE(fetch());
    EXPECT_EQ(tool().currentGoogleApi(), held);
    serve();

    // A 401 signs out: the item and the names are gone, and stay gone on the next start.
    FakeCloudServer::Reply refused;
    refused.status = 401;
    peopleReply = refused;
    EXPECT_FALSE(fetch());
    EXPECT_FALSE(spinnerUp);
    EXPECT_FALSE(tool().authorization());
    EXPECT_FALSE(tool().currentGoogleApi());
    EXPECT_FALSE(secrets->heldSecret(ManagingContactsTool::kAuthorizationItem));
    ManagingContactsTool::resetShared();
    loadState();
    EXPECT_FALSE(tool().authorization());
    EXPECT_TRUE(alerts.isEmpty());
}

TEST_F(GoogleSignIn, RefusedRefreshSignsOut)
{
    ASSERT_TRUE(signIn());
    ManagingContactsTool::resetShared();
    loadState();
    ASSERT_TRUE(tool().authorization());
    refuseRefresh = true;
    server->clearRequests();
    // The refused refresh ends the fetch before any connections request is sent, and it signs the
    // user out.
    EXPECT_FALSE(fetch());
    EXPECT_FALSE(spinnerUp);
    EXPECT_TRUE(server->requestsTo(QStringLiteral("/v1/people/me/connections")).isEmpty());
    EXPECT_FALSE(tool().authorization());
    EXPECT_FALSE(secrets->heldSecret(ManagingContactsTool::kAuthorizationItem));
}

TEST_F(GoogleSignIn, WithoutClientIdNothingIsSent)
{
    // Without a client id, sign-in is reported as not set up, and neither call may reach the
    // network, the browser or the spinner.
    GoogleSettings::setClientId(QString());
    EXPECT_FALSE(ManagingContactsTool::googleSignInIsSetUp());
    EXPECT_EQ(ManagingContactsTool::googleSetupNote(), QStringLiteral("Google sign-in is not set up"));

    bool called = false;
    tool().authWithAutoCodeExchange([&] { called = true; });
    tool().getUserinfo([&] { called = true; });
    BackgroundWork::runQueued();
    EXPECT_FALSE(called);
    EXPECT_TRUE(server->requests().isEmpty());
    EXPECT_TRUE(browser.opened.isEmpty());
    EXPECT_EQ(spinnersShown, 0);

    // Once the client id is back, the note is empty again.
    GoogleSettings::setClientId(kClientId);
    EXPECT_TRUE(ManagingContactsTool::googleSetupNote().isEmpty());
}
