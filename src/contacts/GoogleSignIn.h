#pragma once

#include "cloud/GJBaseRequest.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <functional>
#include <optional>

class GoogleApi;
class QOAuth2AuthorizationCodeFlow;
class QTimer;

// Where Google sign-in goes and as whom. Nothing is built in: the client
// id and secret of a "Desktop app" client are preferences, empty by
// default; without a client id the sign-in is not set up and nothing is
// sent. The issuer and the People host are preferences too, defaulting to
// Google's.
namespace GoogleSettings {

inline const QString kClientIdKey = QStringLiteral("google/clientId");
inline const QString kClientSecretKey = QStringLiteral("google/clientSecret");
inline const QString kIssuerKey = QStringLiteral("google/issuer");
inline const QString kPeopleHostKey = QStringLiteral("google/peopleHost");
inline const QString kScope = QStringLiteral("https://www.googleapis.com/auth/contacts.readonly");

QString clientId();
QString clientSecret();
// Acceptable addresses only (https, or http to loopback); empty otherwise.
QUrl issuer();
QUrl peopleHost();
bool isConfigured();

void setClientId(const QString &id);
void setClientSecret(const QString &secret);
void setIssuer(const QString &address);
void setPeopleHost(const QString &address);

} // namespace GoogleSettings

// The tokens of one sign-in and where they are refreshed. Kept only in
// memory and, serialised, in the keychain item "authorization".
struct GoogleAuthorization {
    QString accessToken;
    QString refreshToken;
    QDateTime expiresAt; // invalid: unknown
    QString scope;
    QUrl tokenEndpoint;
    bool needsRefresh = false;

    // A refresh token, or an access token that has not run out.
    bool canAuthorize() const;
    // Whether the access token must be refreshed before the next request.
    bool accessTokenIsStale() const;
    QString serialized() const;
    static std::optional<GoogleAuthorization> fromSerialized(const QString &text);
};

// One request to Google through the cloud request layer (its bounds, trust
// settings and address rules), with a bearer of its own.
class GoogleRequest : public GJBaseRequest {
public:
    GoogleRequest(const QUrl &url, quint32 method, QVariantMap parameters, QByteArray authorization = {});
    quint32 method() const override { return m_method; }
    QString baseUrl() const override { return m_base; }
    QString path() const override { return m_path; }
    std::optional<QVariantMap> parameters() const override { return m_parameters; }
    QByteArray authorizationHeader() const override { return m_authorization; }

private:
    quint32 m_method;
    QString m_base;
    QString m_path;
    QVariantMap m_parameters;
    QByteArray m_authorization;
};

// One browser sign-in: discovery of the issuer's configuration (one GET),
// the authorization request with PKCE (S256) and a random state, the
// redirect received on 127.0.0.1 only and the listener closed after the
// one callback, then the code exchanged for tokens. Ends exactly once.
class GoogleSignInFlow : public QObject {
    Q_OBJECT
public:
    using Done = std::function<void(std::optional<GoogleAuthorization>)>;
    // Shows the authorization address to the user; false when it cannot.
    using Opener = std::function<bool(const QUrl &)>;

    explicit GoogleSignInFlow(QObject *parent = nullptr);
    ~GoogleSignInFlow() override;

    void start(Done done);
    bool isRunning() const { return bool(m_done); }
    // The listener's port while it listens (0 otherwise).
    quint16 listenerPort() const;

    // The system browser by default; tests follow the address themselves.
    static void setBrowserOpener(Opener opener);
    // How long a sign-in waits for the browser (default 10 minutes).
    static void setWaitLimitMs(int ms);
    // base64url(SHA-256(verifier)) without padding.
    static QByteArray codeChallenge(const QByteArray &verifier);

private:
    void discovered(const QVariant &configuration);
    void finish(std::optional<GoogleAuthorization> result);

    Done m_done;
    QByteArray m_verifier;
    QUrl m_tokenEndpoint;
    QPointer<QOAuth2AuthorizationCodeFlow> m_flow;
    QPointer<class LoopbackReplyHandler> m_handler;
    QTimer *m_limit = nullptr;
};

// Token refresh and the People fetch.
namespace GooglePeople {

enum class Outcome { Ok, TokenError, Failed };

// Exchanges the refresh token for a new access token.
void refresh(const GoogleAuthorization &authorization,
             std::function<void(Outcome, std::optional<GoogleAuthorization>)> done);
// Reads every page of the connections with their names, following
// "nextPageToken" with an explicit page size. Anything but a readable JSON
// reply on every page gives no result.
void fetchConnections(const QString &accessToken,
                      std::function<void(Outcome, std::shared_ptr<GoogleApi>)> done);

inline constexpr int kPageSize = 1000;
inline constexpr int kMaxPages = 200;

} // namespace GooglePeople
