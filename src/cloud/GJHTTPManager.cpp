/*
 * Turns a declared GJBaseRequest into one QNetworkReply and turns the outcome back into the
 * request's result. startRequest resolves the base address and path. requestWithUrl checks the
 * address, puts the parameters in the query or a form body, adds the token and headers, and
 * attaches a time-out timer and a size cap to the reply. The finished handler sorts the outcome
 * into a GJError or a decoded QVariant (JSON or image) and passes it to requestFinished, which
 * either retries or completes the request. Early failures go through fail(), which delays
 * completion to the event loop.
 */
#include "cloud/GJHTTPManager.h"

#include "cloud/CloudJson.h"
#include "cloud/CloudSettings.h"
#include "cloud/GJNetworkingConfig.h"
#include "context/MenuHelper.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QImageReader>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QTimer>

namespace {
const QStringList &defaultContentTypes()
{
    // Used only when GJNetworkingConfig lists no acceptable content types.
    static const QStringList types{QStringLiteral("application/json"), QStringLiteral("text/json"),
                                   QStringLiteral("text/javascript"), QStringLiteral("text/html")};
    return types;
}

// Bounds one transfer: the time-out and the reply size.
struct TransferGuard {
    // Shared by the time-out, readyRead and finished handlers of one reply through a shared_ptr,
    // so it outlives whichever of them runs last.
    QByteArray body;
    bool timedOut = false;
    bool tooLarge = false;
};
} // namespace

namespace {
// Created on first use and deleted by a post routine, not at static destruction.
GJHTTPManager *g_manager = nullptr;
// Connections close while the application still exists.
void dropManager()
{
    delete g_manager;
    g_manager = nullptr;
}
} // namespace

GJHTTPManager &GJHTTPManager::sharedManager()
{
    if (!g_manager) {
        g_manager = new GJHTTPManager();
        // The post routine runs while QCoreApplication is being torn down, so the access manager,
        // a child of this object, goes before the application object.
        qAddPostRoutine(dropManager);
    }
    return *g_manager;
}

GJHTTPManager::GJHTTPManager()
    : m_manager(new QNetworkAccessManager(this))
{
}

QString GJHTTPManager::avalidUrlWithBaseUrl(const QString &baseUrl, const QString &path)
{
    QString base = baseUrl.trimmed();
    const QString trimmedPath = path.trimmed();
    // The characters a URL path allows stay as they are.
    const QString encoded =
        QString::fromLatin1(QUrl::toPercentEncoding(trimmedPath, "!$&'()*+,;=:@/"));
    const bool baseSlash = base.endsWith(QLatin1Char('/'));
    const bool pathSlash = encoded.startsWith(QLatin1Char('/'));
    if (baseSlash && pathSlash)
        base.chop(1);
    else if (!baseSlash && !pathSlash)
        base += QLatin1Char('/');
    return base + encoded;
}

QString GJHTTPManager::parameterText(const QVariant &value)
{
    switch (value.metaType().id()) {
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = value.toDouble();
        // A whole number prints without decimals (3.0 gives "3"); any other number uses up to 17
        // significant digits (2.5 gives "2.5").
        if (d == double(qint64(d)))
            return QString::number(qint64(d));
        return QString::number(d, 'g', 17);
    }
    default:
        return value.toString();
    }
}

QByteArray GJHTTPManager::encodeParameters(const QVariantMap &parameters)
{
    QByteArray out;
    for (auto it = parameters.cbegin(); it != parameters.cend(); ++it) {
        // Null values are skipped rather than sent empty; pairs follow the map's key order, and
        // keys and values are percent-encoded.
        if (CloudJson::isNull(it.value()))
            continue;
        if (!out.isEmpty())
            out += '&';
        out += QUrl::toPercentEncoding(it.key());
        out += '=';
        out += QUrl::toPercentEncoding(parameterText(it.value()));
    }
    return out;
}

bool GJHTTPManager::isAcceptableContentType(const QString &contentType)
{
    // Only the media type before any ';' is compared, so "application/json; charset=utf-8" matches
    // "application/json".
    const QString type = contentType.section(QLatin1Char(';'), 0, 0).trimmed().toLower();
    QStringList accepted = GJNetworkingConfig::acceptableContentTypes();
    if (accepted.isEmpty())
        accepted = defaultContentTypes();
    return accepted.contains(type, Qt::CaseInsensitive);
}

QNetworkRequest GJHTTPManager::serviceRequest(const QUrl &url, bool withToken)
{
    QNetworkRequest request(url);
    request.setSslConfiguration(CloudSettings::sslConfiguration());
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::SameOriginRedirectPolicy);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    const QString token = MenuHelper::shared().access_token();
    // The bearer token is added only when the caller asks for it, a token exists and the URL is on
    // the configured service.
    if (withToken && !token.isEmpty() && CloudSettings::isOnConfiguredService(url))
        request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
    return request;
}

void GJHTTPManager::fail(const std::shared_ptr<GJBaseRequest> &request, GJError error)
{
    // Always asynchronous, so a caller's completion never runs inside start.
    QTimer::singleShot(0, this, [this, request, error] { requestFinished(request, {}, error); });
}

void GJHTTPManager::startRequest(const std::shared_ptr<GJBaseRequest> &request)
{
    QString base = request->baseUrl();
    if (base.isEmpty())
        base = GJNetworkingConfig::defaultBaseUrl();
    // A base made only of spaces also counts as not configured.
    if (base.trimmed().isEmpty()) {
        fail(request, {GJError::NotConfigured, QStringLiteral("no cloud service is configured")});
        return;
    }
    const QString address = avalidUrlWithBaseUrl(base, request->path());
    requestWithUrl(address, request->method(), request->parameters(), request);
}

bool GJHTTPManager::cancelRequest(GJBaseRequest &request)
{
    QNetworkReply *task = request.task();
    if (!task || task->isFinished())
        return false;
    // The property marks the abort as the caller's, so the finished handler reports Cancelled
    // rather than the error the abort would otherwise produce.
    task->setProperty("tabrinoCancelled", true);
    task->abort();
    return true;
}

void GJHTTPManager::requestWithUrl(const QString &address, quint32 method,
                                   const std::optional<QVariantMap> &parameters,
                                   const std::shared_ptr<GJBaseRequest> &request)
{
    // The address is already percent-encoded by avalidUrlWithBaseUrl, so it is parsed as encoded
    // text in StrictMode.
    QUrl url = QUrl::fromEncoded(address.toUtf8(), QUrl::StrictMode);
    if (!CloudSettings::isAcceptableUrl(url)) {
        fail(request, {GJError::BadAddress, QStringLiteral("refused address")});
        return;
    }
    const QByteArray encoded = parameters ? encodeParameters(*parameters) : QByteArray();
    // GET, HEAD and DELETE_ carry the parameters in the query, joined with '&' to any query the
    // path already has.
    const bool inQuery = method == GJBaseRequest::GET || method == GJBaseRequest::HEAD
        || method == GJBaseRequest::DELETE_;
    if (inQuery && !encoded.isEmpty()) {
        QByteArray query = url.query(QUrl::FullyEncoded).toUtf8();
        if (!query.isEmpty())
            query += '&';
        url.setQuery(QString::fromLatin1(query + encoded), QUrl::StrictMode);
    }

    QNetworkRequest netRequest = serviceRequest(url, true);
    // A request's own Authorization value replaces any bearer token that serviceRequest set.
    if (const QByteArray own = request->authorizationHeader(); !own.isEmpty())
        netRequest.setRawHeader("Authorization", own);
    netRequest.setRawHeader("Accept", "application/json, text/json, text/javascript, text/html, image/*");
    QNetworkReply *reply = nullptr;
    switch (method) {
    case GJBaseRequest::GET:
        reply = m_manager->get(netRequest);
        break;
    case GJBaseRequest::HEAD:
        reply = m_manager->head(netRequest);
        break;
    case GJBaseRequest::DELETE_:
        reply = m_manager->deleteResource(netRequest);
        break;
    case GJBaseRequest::POST:
    case GJBaseRequest::PUT:
    case GJBaseRequest::PATCH: {
        // POST, PUT and PATCH all send the same form-encoded body, which may be empty.
        netRequest.setHeader(QNetworkRequest::ContentTypeHeader,
                             QStringLiteral("application/x-www-form-urlencoded"));
        if (method == GJBaseRequest::POST)
            reply = m_manager->post(netRequest, encoded);
        else if (method == GJBaseRequest::PUT)
            reply = m_manager->put(netRequest, encoded);
        else
            reply = m_manager->sendCustomRequest(netRequest, "PATCH", encoded);
        break;
    }
    default:
        // Undeclared methods are never sent and never complete.
        return;
    }
    // The request keeps the reply in a QPointer that clears itself when the reply is deleted, so a
    // later cancel finds no task.
    request->setTask(reply);

    auto guard = std::make_shared<TransferGuard>();
    // A request cap of zero or less uses the configured cap.
    const qint64 cap = request->maxReplyBytes() > 0 ? request->maxReplyBytes()
                                                    : GJNetworkingConfig::maxReplyBytes();
    QPointer<QNetworkReply> weakReply(reply);
    // The timer is a child of the reply and goes with it; it measures the whole transfer from
    // start, not idle gaps.
    auto *timer = new QTimer(reply);
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, reply, [guard, weakReply] {
        // The flag is set before abort so that the finished handler reports TimedOut.
        guard->timedOut = true;
        if (weakReply)
            weakReply->abort();
    });
    timer->start(GJNetworkingConfig::scaledMilliseconds(request->timeOutInterval()));

    connect(reply, &QNetworkReply::readyRead, reply, [guard, reply, cap] {
        if (guard->tooLarge)
            return;
        const QByteArray chunk = reply->readAll();
        // Example: with a cap of 10, 8 bytes held and a 4-byte chunk, 12 exceeds 10, so the body
        // is cleared, the reply is aborted and later chunks are ignored.
        if (guard->body.size() + chunk.size() > cap) {
            guard->tooLarge = true;
            guard->body.clear();
            reply->abort();
            return;
        }
        guard->body += chunk;
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply, request, guard, method, cap] {
        // deleteLater keeps the reply usable for the rest of this handler.
        reply->deleteLater();
        if (!guard->tooLarge && !guard->timedOut) {
            // Bytes that readyRead did not take are added under the same cap.
            const QByteArray rest = reply->readAll();
            if (guard->body.size() + rest.size() > cap)
                guard->tooLarge = true;
            else
                guard->body += rest;
        }
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        std::optional<GJError> error;
        // Checks run in order: cancellation, then time-out, then size, then network error, then
        // status, so an aborted reply reports why it was aborted.
        if (reply->property("tabrinoCancelled").toBool())
            error = GJError{GJError::Cancelled, QStringLiteral("cancelled")};
        else if (guard->timedOut)
            error = GJError{GJError::TimedOut, QStringLiteral("the request timed out")};
        else if (guard->tooLarge)
            error = GJError{GJError::TooLarge, QStringLiteral("the reply is too large")};
        else if (reply->error() != QNetworkReply::NoError && (status < 200 || status > 299)) {
            // A network error with a 2xx status is not treated as a failure; with a status, the
            // status becomes the code; without one, a TLS handshake failure gives SecureConnection
            // and anything else gives Transport.
            const bool ssl = reply->error() == QNetworkReply::SslHandshakeFailedError;
            if (status > 0)
                error = GJError{status, reply->errorString()};
            else
                error = GJError{ssl ? GJError::SecureConnection : GJError::Transport,
                                reply->errorString()};
        } else if (status < 200 || status > 299) {
            error = GJError{status, QStringLiteral("refused status")};
        } else if (const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
                   length.isValid() && method != GJBaseRequest::HEAD
                   && length.toLongLong() != guard->body.size()) {
            // The connection closed before the announced length arrived.
            error = GJError{GJError::Transport, QStringLiteral("the reply is incomplete")};
        }
        QVariant decoded;
        if (!error && method != GJBaseRequest::HEAD) {
            const QString type = reply->header(QNetworkRequest::ContentTypeHeader).toString();
            // Image replies skip the content-type check; any format QImageReader can decode is
            // accepted.
            if (request->responseType() == 1) {
                QBuffer buffer(&guard->body);
                QImageReader reader(&buffer);
                // QImageReader counts this limit in megabytes, so a decoded image over 64 MB is
                // refused and reported as not an image.
                reader.setAllocationLimit(64);
                const QImage image = reader.read();
                if (image.isNull())
                    error = GJError{GJError::BadContentType, QStringLiteral("not an image")};
                else
                    decoded = image;
            } else if (!isAcceptableContentType(type)) {
                error = GJError{GJError::BadContentType, QStringLiteral("unacceptable content type")};
            } else if (auto json = CloudJson::decode(guard->body)) {
                decoded = *json;
            } else {
                error = GJError{GJError::NotJson, QStringLiteral("the reply is not JSON")};
            }
        }
        // A successful HEAD passes an invalid decoded value with no error.
        requestFinished(request, decoded, error);
    });
}

void GJHTTPManager::requestFinished(const std::shared_ptr<GJBaseRequest> &request,
                                   const QVariant &reply, const std::optional<GJError> &error)
{
    // The task is cleared first, so a cancel during a retry or the completion finds no finished
    // reply to abort.
    request->setTask(nullptr);
    // A request's own "yes" restarts it even after an error; start() does not raise
    // currentRetryTimes, so these restarts do not count toward retryTimes().
    if (const std::optional<bool> again = request->shouldRetryWithResponseObject(reply, error);
        again && *again) {
        request->start();
        return;
    }
    // An error is retried while currentRetryTimes is below retryTimes(); for example, retryTimes 2
    // allows up to three attempts.
    if (error && request->currentRetryTimes() < request->retryTimes()) {
        request->retry();
        return;
    }
    request->setResult(reply, error);
    request->requestTerminate();
}
