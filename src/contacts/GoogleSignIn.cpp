/*
 * Carries out Google sign-in in the system browser and the later calls that use its tokens.
 * Settings are read from user defaults and yield empty addresses unless acceptable. A
 * GoogleSignInFlow fetches the issuer's discovery document, opens a loopback listener, drives Qt's
 * authorization-code flow with PKCE and a random state, and hands one optional GoogleAuthorization
 * to its Done callback while scheduling its own deletion. GoogleAuthorization round-trips through
 * compact JSON for storage. GooglePeople refreshes the access token at the stored token endpoint
 * and walks the People connection pages into one GoogleApi, reporting Ok, TokenError or Failed.
 */
#include "contacts/GoogleSignIn.h"

#include "cloud/CloudJson.h"
#include "cloud/CloudSettings.h"
#include "cloud/GJNetworkingConfig.h"
#include "contacts/GoogleApi.h"
#include "platform/UserDefaults.h"
#include "util/DzLanguage.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDesktopServices>
#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QOAuth2AuthorizationCodeFlow>
#include <QOAuthHttpServerReplyHandler>
#include <QRandomGenerator>
#include <QSet>
#include <QTimer>
#include <QUrlQuery>

// ---- settings ----

namespace GoogleSettings {

// Yields the stored address, or the fallback when none is stored, as a strict URL with trailing
// slashes removed. Anything unacceptable to the cloud layer, or carrying a query, gives an empty
// QUrl, which makes isConfigured false.
static QUrl acceptable(const QString &key, const QString &fallback)
{
    QString text = UserDefaults::standard().stringForKey(key).trimmed();
    if (text.isEmpty())
        text = fallback;
    while (text.endsWith(QLatin1Char('/')))
        text.chop(1);
    const QUrl url(text, QUrl::StrictMode);
    return CloudSettings::isAcceptableUrl(url) && !url.hasQuery() ? url : QUrl();
}

QString clientId() { return UserDefaults::standard().stringForKey(kClientIdKey).trimmed(); }
QString clientSecret() { return UserDefaults::standard().stringForKey(kClientSecretKey).trimmed(); }
QUrl issuer() { return acceptable(kIssuerKey, QStringLiteral("https://accounts.google.com")); }
QUrl peopleHost() { return acceptable(kPeopleHostKey, QStringLiteral("https://people.googleapis.com")); }
// Only the client id is required; the secret is optional and sent only when set.
bool isConfigured() { return !clientId().isEmpty() && !issuer().isEmpty() && !peopleHost().isEmpty(); }
void setClientId(const QString &id) { UserDefaults::standard().setObject(id, kClientIdKey); }
void setClientSecret(const QString &secret) { UserDefaults::standard().setObject(secret, kClientSecretKey); }
void setIssuer(const QString &address) { UserDefaults::standard().setObject(address, kIssuerKey); }
void setPeopleHost(const QString &address) { UserDefaults::standard().setObject(address, kPeopleHostKey); }

} // namespace GoogleSettings

namespace {

QUrl withPath(const QUrl &base, const QString &path)
{
    QUrl url = base;
    QString start = base.path();
    while (start.endsWith(QLatin1Char('/')))
        start.chop(1);
    url.setPath(start + path);
    return url;
}

// Returns base64url text without padding. The fill covers bytes / 4 words, so bytes should be a
// multiple of 4; the callers pass 24 (32 characters of state) and 32 (a 43-character verifier).
QByteArray randomText(int bytes)
{
    QByteArray raw(bytes, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(raw.data()), bytes / 4);
    return raw.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

// Qt's sign-in classes log addresses and replies at several levels; the
// authorization address, the code and the tokens must stay out of every
// log, so their categories are kept silent whatever the logging rules say.
QLoggingCategory::CategoryFilter g_previousFilter = nullptr;

// Runs the previous filter first, so its settings cannot turn these categories back on. The
// 14-character prefix matches "qt.networkauth" and every subcategory under it.
void quietSignInLogs(QLoggingCategory *category)
{
    if (g_previousFilter)
        g_previousFilter(category);
    if (qstrncmp(category->categoryName(), "qt.networkauth", 14) == 0)
        for (QtMsgType type : {QtDebugMsg, QtInfoMsg, QtWarningMsg, QtCriticalMsg})
            category->setEnabled(type, false);
}

void installQuietLogs()
{
    // A function-local static runs its initializer once, so the filter is chained only once
    // however many flows are built; a second install would make the filter call itself through
    // g_previousFilter.
    static const bool installed = [] {
        g_previousFilter = QLoggingCategory::installFilter(quietSignInLogs);
        return true;
    }();
    Q_UNUSED(installed);
}

// Shared by every flow; an empty opener means the system browser.
GoogleSignInFlow::Opener &openerStore()
{
    static GoogleSignInFlow::Opener opener;
    return opener;
}

int &waitLimit()
{
    // Ten minutes: 10 × 60 × 1000 = 600000 ms.
    static int ms = 10 * 60 * 1000;
    return ms;
}

// Token replies larger than 64 KiB are treated as unreadable.
constexpr qint64 kMaxTokenReply = 64 * 1024;

// The token request goes only to an acceptable address, with the trust
// settings of the cloud layer, and is bounded in time.
class TrustedAccess : public QNetworkAccessManager {
public:
    using QNetworkAccessManager::QNetworkAccessManager;

protected:
    QNetworkReply *createRequest(Operation op, const QNetworkRequest &original, QIODevice *data) override
    {
        QNetworkRequest request(original);
        // An empty URL stands in for a refused address, so the request never goes to the
        // unacceptable host.
        if (!CloudSettings::isAcceptableUrl(request.url()))
            request.setUrl(QUrl());
        request.setSslConfiguration(CloudSettings::sslConfiguration());
        // Redirects are not followed, so the token exchange cannot be bounced to another host.
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        request.setTransferTimeout(GJNetworkingConfig::scaledMilliseconds(30));
        return QNetworkAccessManager::createRequest(op, request, data);
    }
};

} // namespace

// The redirect listener, on 127.0.0.1 only (Qt's other constructors listen
// on every interface). It also reads the token reply itself, so that a
// refused exchange ends the sign-in instead of leaving it waiting, and so
// that no reply text reaches a log.
class LoopbackReplyHandler : public QOAuthHttpServerReplyHandler {
public:
    explicit LoopbackReplyHandler(QObject *parent) : QOAuthHttpServerReplyHandler(QHostAddress::LocalHost, 0, parent) {}

    std::function<void()> onExchangeFailed;

    void networkReplyFinished(QNetworkReply *reply) override
    {
        // Reading one byte past the limit tells an over-long body apart from one of exactly 64
        // KiB: 65537 bytes read leaves values empty and the exchange fails.
        const QByteArray body = reply->read(kMaxTokenReply + 1);
        QVariantMap values;
        if (body.size() <= kMaxTokenReply) {
            const QJsonDocument doc = QJsonDocument::fromJson(body);
            if (doc.isObject())
                values = doc.object().toVariantMap();
        }
        // Overriding the base handler means its own parsing never sees the body; only replies
        // carrying an access_token reach the flow through tokensReceived.
        if (reply->error() != QNetworkReply::NoError || values.value(QStringLiteral("access_token")).toString().isEmpty()) {
            if (onExchangeFailed)
                onExchangeFailed();
            return;
        }
        Q_EMIT tokensReceived(values);
    }
};

// ---- authorization ----

bool GoogleAuthorization::canAuthorize() const
{
    // With a refresh token the access token's age does not matter, but a refresh needs a valid
    // endpoint to go to.
    if (!refreshToken.isEmpty())
        return tokenEndpoint.isValid();
    return !accessToken.isEmpty() && (!expiresAt.isValid() || expiresAt > QDateTime::currentDateTimeUtc());
}

bool GoogleAuthorization::accessTokenIsStale() const
{
    // Sixty seconds of margin: a token expiring at 12:00:30 is already stale at 12:00:00, so a
    // request does not start with a token about to run out.
    return needsRefresh || accessToken.isEmpty()
        || (expiresAt.isValid() && expiresAt <= QDateTime::currentDateTimeUtc().addSecs(60));
}

QString GoogleAuthorization::serialized() const
{
    QJsonObject o;
    o.insert(QStringLiteral("access_token"), accessToken);
    o.insert(QStringLiteral("refresh_token"), refreshToken);
    // An unknown expiry is stored as an empty string, which fromSerialized reads back as an
    // invalid QDateTime.
    o.insert(QStringLiteral("expires_at"), expiresAt.isValid() ? expiresAt.toUTC().toString(Qt::ISODate) : QString());
    o.insert(QStringLiteral("scope"), scope);
    o.insert(QStringLiteral("token_endpoint"), tokenEndpoint.toString(QUrl::FullyEncoded));
    return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
}

// Only text that is not a JSON object is rejected; missing keys give empty fields. needsRefresh is
// not stored and comes back false.
std::optional<GoogleAuthorization> GoogleAuthorization::fromSerialized(const QString &text)
{
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8());
    if (!doc.isObject())
        return std::nullopt;
    const QJsonObject o = doc.object();
    GoogleAuthorization a;
    a.accessToken = o.value(QStringLiteral("access_token")).toString();
    a.refreshToken = o.value(QStringLiteral("refresh_token")).toString();
    a.expiresAt = QDateTime::fromString(o.value(QStringLiteral("expires_at")).toString(), Qt::ISODate);
    a.scope = o.value(QStringLiteral("scope")).toString();
    const QUrl endpoint(o.value(QStringLiteral("token_endpoint")).toString(), QUrl::StrictMode);
    // A stored endpoint that is no longer acceptable is dropped, leaving tokenEndpoint invalid so
    // canAuthorize then depends on the access token alone.
    if (CloudSettings::isAcceptableUrl(endpoint))
        a.tokenEndpoint = endpoint;
    return a;
}

// ---- requests ----

GoogleRequest::GoogleRequest(const QUrl &url, quint32 method, QVariantMap parameters, QByteArray authorization)
    : m_method(method),
      m_base(url.adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment).toString(QUrl::FullyEncoded)),
      m_path(url.path()),
      m_parameters(std::move(parameters)),
      m_authorization(std::move(authorization))
{
}

// ---- the browser sign-in ----

GoogleSignInFlow::GoogleSignInFlow(QObject *parent) : QObject(parent) { installQuietLogs(); }

GoogleSignInFlow::~GoogleSignInFlow()
{
    // Closes the listener if the flow is destroyed before it finished.
    if (m_handler)
        m_handler->close();
}

void GoogleSignInFlow::setBrowserOpener(Opener opener) { openerStore() = std::move(opener); }
// Zero or a negative value restores the ten-minute default.
void GoogleSignInFlow::setWaitLimitMs(int ms) { waitLimit() = ms > 0 ? ms : 10 * 60 * 1000; }

QByteArray GoogleSignInFlow::codeChallenge(const QByteArray &verifier)
{
    return QCryptographicHash::hash(verifier, QCryptographicHash::Sha256)
        .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

quint16 GoogleSignInFlow::listenerPort() const
{
    return m_handler && m_handler->isListening() ? m_handler->port() : 0;
}

// Done is always called later from the event loop, never inside start, even when the settings are
// incomplete.
void GoogleSignInFlow::start(Done done)
{
    m_done = std::move(done);
    if (!GoogleSettings::isConfigured()) {
        QTimer::singleShot(0, this, [this] { finish(std::nullopt); });
        return;
    }
    m_limit = new QTimer(this);
    m_limit->setSingleShot(true);
    connect(m_limit, &QTimer::timeout, this, [this] { finish(std::nullopt); });
    m_limit->start(waitLimit());

    const QUrl discovery = withPath(GoogleSettings::issuer(), QStringLiteral("/.well-known/openid-configuration"));
    auto request = std::make_shared<GoogleRequest>(discovery, GJBaseRequest::GET, QVariantMap());
    // The guard drops a discovery reply arriving after the flow was deleted or already finished,
    // for example by the time limit.
    QPointer<GoogleSignInFlow> self(this);
    request->startWithCompletedBlock([self](const std::shared_ptr<GJBaseRequest> &r) {
        if (!self || !self->m_done)
            return;
        if (r->error())
            self->finish(std::nullopt);
        else
            self->discovered(r->responseObject());
    });
}

void GoogleSignInFlow::discovered(const QVariant &configuration)
{
    const QVariantMap c = CloudJson::object(configuration);
    const auto address = [&](const char *key) {
        return QUrl(CloudJson::text(c, QLatin1String(key)).value_or(QString()), QUrl::StrictMode);
    };
    const QUrl authorizationEndpoint = address("authorization_endpoint");
    m_tokenEndpoint = address("token_endpoint");
    QUrl issuer = address("issuer");
    // Trailing slash removed to match GoogleSettings::issuer, which strips its own.
    issuer.setPath(issuer.path().endsWith(QLatin1Char('/')) ? issuer.path().chopped(1) : issuer.path());
    // The configuration must be the issuer's own and name usable addresses.
    if (issuer != GoogleSettings::issuer() || !CloudSettings::isAcceptableUrl(authorizationEndpoint)
        || !CloudSettings::isAcceptableUrl(m_tokenEndpoint)) {
        finish(std::nullopt);
        return;
    }

    m_handler = new LoopbackReplyHandler(this);
    if (!m_handler->isListening()) {
        finish(std::nullopt);
        return;
    }
    m_handler->setCallbackText(DzLanguage::stringForKey(QStringLiteral("登录已完成，可以关闭此页面。")).toHtmlEscaped());
    // Called by the handler when the code exchange fails, so a refused exchange ends the sign-in
    // at once instead of at the time limit.
    m_handler->onExchangeFailed = [this] { finish(std::nullopt); };

    m_flow = new QOAuth2AuthorizationCodeFlow(this);
    // The manager is parented to the flow and so deleted with it.
    m_flow->setNetworkAccessManager(new TrustedAccess(m_flow));
    m_flow->setReplyHandler(m_handler);
    m_flow->setAuthorizationUrl(authorizationEndpoint);
    m_flow->setAccessTokenUrl(m_tokenEndpoint);
    m_flow->setClientIdentifier(GoogleSettings::clientId());
    if (!GoogleSettings::clientSecret().isEmpty())
        m_flow->setClientIdentifierSharedKey(GoogleSettings::clientSecret());
    m_flow->setScope(GoogleSettings::kScope);
    // 24 random bytes give a 32-character state that Qt checks on the callback.
    m_flow->setState(QString::fromLatin1(randomText(24)));

    // PKCE (S256): the challenge goes with the authorization request, the
    // verifier only with the code exchange.
    m_verifier = randomText(32);
    const QByteArray challenge = codeChallenge(m_verifier);
    // Copies are captured so the lambda does not read members of the flow.
    const QByteArray verifier = m_verifier;
    m_flow->setModifyParametersFunction(
        [challenge, verifier](QAbstractOAuth::Stage stage, QMultiMap<QString, QVariant> *parameters) {
            if (stage == QAbstractOAuth::Stage::RequestingAuthorization) {
                parameters->insert(QStringLiteral("code_challenge"), QString::fromLatin1(challenge));
                parameters->insert(QStringLiteral("code_challenge_method"), QStringLiteral("S256"));
            } else if (stage == QAbstractOAuth::Stage::RequestingAccessToken) {
                parameters->insert(QStringLiteral("code_verifier"), QString::fromLatin1(verifier));
                // Qt encodes the code here and again when it builds the body,
                // which spoils codes holding "/" (as Google's do).
                const auto code = parameters->find(QStringLiteral("code"));
                if (code != parameters->end())
                    *code = QUrl::fromPercentEncoding(code->toByteArray());
            }
        });

    connect(m_flow, &QAbstractOAuth::authorizeWithBrowser, this, [this](const QUrl &url) {
        const Opener &opener = openerStore();
        // A custom opener replaces the system browser; a false result ends the sign-in rather than
        // waiting for the limit.
        const bool shown = opener ? opener(url) : QDesktopServices::openUrl(url);
        if (!shown)
            finish(std::nullopt);
    });
    connect(m_flow, &QAbstractOAuth::granted, this, [this] {
        GoogleAuthorization a;
        a.accessToken = m_flow->token();
        a.refreshToken = m_flow->refreshToken();
        a.expiresAt = m_flow->expirationAt().isValid() ? m_flow->expirationAt().toUTC() : QDateTime();
        a.scope = m_flow->scope();
        // The endpoint from discovery is kept so a later refresh goes to the same issuer.
        a.tokenEndpoint = m_tokenEndpoint;
        finish(a);
    });
    m_flow->grant();
    // One callback only: the listener closes as the first one arrives,
    // after the flow (connected during grant) has taken the redirect address
    // for the exchange.
    connect(m_handler, &QAbstractOAuthReplyHandler::callbackReceived, this, [this] {
        if (m_handler)
            m_handler->close();
    });
    // By the time this queued call runs the flow has checked the state and
    // sent the exchange; a flow still waiting for a callback got a refusal,
    // no code or a foreign state.
    connect(m_handler, &QAbstractOAuthReplyHandler::callbackReceived, this, [this] {
        if (m_flow && m_flow->status() == QAbstractOAuth::Status::NotAuthenticated)
            finish(std::nullopt);
    }, Qt::QueuedConnection);
}

void GoogleSignInFlow::finish(std::optional<GoogleAuthorization> result)
{
    // Only the first call acts; later calls from the timer, the handler or the flow return here.
    if (!m_done)
        return;
    if (m_handler)
        m_handler->close();
    if (m_limit)
        m_limit->stop();
    // Moved out and cleared first, so isRunning is false and a reentrant finish from inside done
    // does nothing.
    Done done = std::move(m_done);
    m_done = nullptr;
    // The flow deletes itself after returning to the event loop; callers must not use it once done
    // has run.
    deleteLater();
    done(std::move(result));
}

// ---- refresh and People ----

namespace GooglePeople {

void refresh(const GoogleAuthorization &authorization,
             std::function<void(Outcome, std::optional<GoogleAuthorization>)> done)
{
    if (authorization.refreshToken.isEmpty() || !authorization.tokenEndpoint.isValid()) {
        // Reported through the event loop so done never runs inside refresh.
        QTimer::singleShot(0, QCoreApplication::instance(), [done] { done(Outcome::TokenError, std::nullopt); });
        return;
    }
    QVariantMap form{{QStringLiteral("grant_type"), QStringLiteral("refresh_token")},
                     {QStringLiteral("refresh_token"), authorization.refreshToken},
                     {QStringLiteral("client_id"), GoogleSettings::clientId()}};
    if (!GoogleSettings::clientSecret().isEmpty())
        form.insert(QStringLiteral("client_secret"), GoogleSettings::clientSecret());
    auto request = std::make_shared<GoogleRequest>(authorization.tokenEndpoint, GJBaseRequest::POST, form);
    request->startWithCompletedBlock([authorization, done](const std::shared_ptr<GJBaseRequest> &r) {
        if (const auto error = r->error()) {
            // 400 (invalid_grant and the like) and 401: the grant is gone.
            done(error->code == 400 || error->code == 401 ? Outcome::TokenError : Outcome::Failed, std::nullopt);
            return;
        }
        const QVariantMap reply = CloudJson::object(r->responseObject());
        const QString token = CloudJson::text(reply, QStringLiteral("access_token")).value_or(QString());
        if (token.isEmpty()) {
            done(Outcome::Failed, std::nullopt);
            return;
        }
        GoogleAuthorization fresh = authorization;
        fresh.accessToken = token;
        fresh.needsRefresh = false;
        const qint64 expiresIn = CloudJson::integer(reply, QStringLiteral("expires_in"));
        // Example: expires_in 3599 gives an expiry 3599 seconds from now; zero or absent gives an
        // unknown expiry.
        fresh.expiresAt = expiresIn > 0 ? QDateTime::currentDateTimeUtc().addSecs(expiresIn) : QDateTime();
        // A rotated refresh token replaces the old one; otherwise the old one is kept, with scope
        // and endpoint copied from the input.
        if (const auto rotated = CloudJson::text(reply, QStringLiteral("refresh_token")); rotated && !rotated->isEmpty())
            fresh.refreshToken = *rotated;
        done(Outcome::Ok, fresh);
    });
}

namespace {

// State shared by the chain of page requests, kept alive by the shared pointer each completion
// captures.
struct PageWalk {
    QByteArray bearer;
    QString pageToken;
    QSet<QString> seenTokens;
    int pages = 0;
    std::shared_ptr<GoogleApi> all = std::make_shared<GoogleApi>();
    std::function<void(Outcome, std::shared_ptr<GoogleApi>)> done;
};

void nextPage(const std::shared_ptr<PageWalk> &walk)
{
    QVariantMap query{{QStringLiteral("personFields"), QStringLiteral("names")},
                      {QStringLiteral("pageSize"), kPageSize}};
    if (!walk->pageToken.isEmpty())
        query.insert(QStringLiteral("pageToken"), walk->pageToken);
    const QUrl url = withPath(GoogleSettings::peopleHost(), QStringLiteral("/v1/people/me/connections"));
    auto request = std::make_shared<GoogleRequest>(url, GJBaseRequest::GET, query, walk->bearer);
    request->startWithCompletedBlock([walk](const std::shared_ptr<GJBaseRequest> &r) {
        if (const auto error = r->error()) {
            // Only 401 means the token is refused; other errors give Failed and no partial list.
            walk->done(error->code == 401 ? Outcome::TokenError : Outcome::Failed, nullptr);
            return;
        }
        const QVariant reply = r->responseObject();
        if (reply.metaType().id() != QMetaType::QVariantMap) {
            walk->done(Outcome::Failed, nullptr);
            return;
        }
        const QVariantMap map = reply.toMap();
        const auto page = GoogleApi::initWithDictionary(map);
        // Totals come from the first page only; later pages only add connections.
        if (walk->pages == 0) {
            walk->all->totalItems = page->totalItems;
            walk->all->totalPeople = page->totalPeople;
        }
        walk->all->connections += page->connections;
        ++walk->pages;
        const QString next = CloudJson::text(map, QStringLiteral("nextPageToken")).value_or(QString());
        if (next.isEmpty()) {
            walk->done(Outcome::Ok, walk->all);
            return;
        }
        // A token seen before, or more pages than any account has, is a
        // broken reply, not a list to cut short silently.
        if (walk->seenTokens.contains(next) || walk->pages >= kMaxPages) {
            walk->done(Outcome::Failed, nullptr);
            return;
        }
        walk->seenTokens.insert(next);
        walk->pageToken = next;
        nextPage(walk);
    });
}

} // namespace

void fetchConnections(const QString &accessToken, std::function<void(Outcome, std::shared_ptr<GoogleApi>)> done)
{
    auto walk = std::make_shared<PageWalk>();
    // The bearer is built once and sent with every page.
    walk->bearer = "Bearer " + accessToken.toUtf8();
    walk->done = std::move(done);
    nextPage(walk);
}

} // namespace GooglePeople
