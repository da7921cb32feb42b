#pragma once

#include "cloud/GJBaseRequest.h"

#include <QByteArray>
#include <QNetworkRequest>
#include <QObject>
#include <QString>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

// Sends the cloud requests: joins base address and path, puts the
// parameters on the wire (a query for GET, HEAD and DELETE, a form body
// otherwise; numbers as decimal text), adds the bearer token only when one
// is held and only for the configured service, bounds every reply in time
// and size, and hands the decoded reply back to the request on the main
// thread. Certificates are verified with host names; plain http only for a
// loopback host.
class GJHTTPManager : public QObject {
    Q_OBJECT
public:
    static GJHTTPManager &sharedManager();

    QNetworkAccessManager *manager() const { return m_manager; }

    void startRequest(const std::shared_ptr<GJBaseRequest> &request);
    // Cancels the request's running transfer; false when there is none.
    bool cancelRequest(GJBaseRequest &request);
    void requestWithUrl(const QString &url, quint32 method,
                        const std::optional<QVariantMap> &parameters,
                        const std::shared_ptr<GJBaseRequest> &request);
    void requestFinished(const std::shared_ptr<GJBaseRequest> &request, const QVariant &reply,
                         const std::optional<GJError> &error);

    // Trims both texts, percent-encodes the path and joins them with
    // exactly one "/".
    static QString avalidUrlWithBaseUrl(const QString &baseUrl, const QString &path);
    // "k1=v1&k2=v2" in key order, percent-encoded.
    static QByteArray encodeParameters(const QVariantMap &parameters);
    static QString parameterText(const QVariant &value);
    // A request for an address of the configured service: the trust
    // settings, same-origin redirects, and the bearer token when held.
    static QNetworkRequest serviceRequest(const QUrl &url, bool withToken);
    // Whether a reply's content type is one of the accepted ones.
    static bool isAcceptableContentType(const QString &contentType);

private:
    GJHTTPManager();
    void fail(const std::shared_ptr<GJBaseRequest> &request, GJError error);

    QNetworkAccessManager *m_manager;
};
