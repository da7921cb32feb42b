/*
 * Sends multipart form POSTs to the cloud service and runs the start-up login on top of them.
 * Every send ends in postMultiPart, which builds the request through GJHTTPManager, posts it on
 * the shared network manager and passes the reply through one finished handler. That handler
 * checks, in order, the timeout, the size, the declared length, the HTTP status and whether the
 * body is JSON. An address that is empty or that CloudSettings rejects never reaches the network;
 * the completion gets NotConfigured from the event loop instead. loginWithCompletion reads the
 * stored password asynchronously, posts it to "/login/token" and keeps any string access_token in
 * MenuHelper.
 */
#include "cloud/LoginNetWorkTool.h"

#include "cloud/CloudJson.h"
#include "cloud/CloudSecretStore.h"
#include "cloud/CloudSettings.h"
#include "cloud/GJHTTPManager.h"
#include "cloud/GJNetworkingConfig.h"
#include "context/MenuHelper.h"

#include <QCoreApplication>
#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QTimer>

namespace {
// base + path when it is an address of an acceptable service, else nothing.
std::optional<QUrl> serviceAddress(const QString &base, const QString &path)
{
    // The joined bytes are parsed in strict mode, so a malformed base or path gives an invalid
    // QUrl, which the check below then judges.
    const QUrl url = QUrl::fromEncoded((base + path).toUtf8(), QUrl::StrictMode);
    // An empty base is refused even when the path alone would parse, so a blank setting counts as
    // no service.
    if (base.isEmpty() || !CloudSettings::isAcceptableUrl(url))
        return std::nullopt;
    return url;
}

void tellNotConfigured(const LoginNetWorkTool::PostCompletion &completion)
{
    // A zero-delay timer on the application object makes the completion run after the caller
    // returns, as a real reply would. It gets status 0 and an empty reply.
    QTimer::singleShot(0, QCoreApplication::instance(), [completion] {
        if (completion)
            completion(0, {}, GJError{GJError::NotConfigured, QStringLiteral("no cloud service is configured")});
    });
}
} // namespace

void LoginNetWorkTool::postWithJsonDict(const QVariantMap &fields, const QString &path,
                                        PostCompletion completion)
{
    // Always uses the configured service base and never attaches the token.
    postWithJsonDict(CloudSettings::serviceBaseUrl(), fields, path, false, std::move(completion));
}

void LoginNetWorkTool::postWithJsonDict(const QString &base, const QVariantMap &fields, const QString &path,
                                        bool withToken, PostCompletion completion)
{
    const std::optional<QUrl> url = serviceAddress(base, path);
    if (!url) {
        tellNotConfigured(completion);
        return;
    }
    // The form is handed on to postMultiPart, which parents it to the reply; nothing here frees
    // it.
    auto *multi = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    // Each value becomes text through GJHTTPManager::parameterText and is sent as UTF-8, one part
    // per key, in the map's key order.
    for (auto it = fields.cbegin(); it != fields.cend(); ++it)
        appendTextPart(multi, it.key(), GJHTTPManager::parameterText(it.value()).toUtf8());
    postMultiPart(multi, *url, withToken, std::move(completion));
}

void LoginNetWorkTool::postToService(const QString &path, QHttpMultiPart *multi, bool withToken,
                                     PostCompletion completion)
{
    const std::optional<QUrl> url = serviceAddress(CloudSettings::serviceBaseUrl(), path);
    if (!url) {
        // The caller gave up the form, so it is deleted here when it will not be sent.
        delete multi;
        tellNotConfigured(completion);
        return;
    }
    postMultiPart(multi, *url, withToken, std::move(completion));
}

void LoginNetWorkTool::appendTextPart(QHttpMultiPart *multi, const QString &name, const QByteArray &value)
{
    QHttpPart part;
    // A part carries only a Content-Disposition header naming the field; no content type is set.
    part.setHeader(QNetworkRequest::ContentDispositionHeader, QStringLiteral("form-data; name=\"%1\"").arg(name));
    part.setBody(value);
    multi->append(part);
}

void LoginNetWorkTool::postMultiPart(QHttpMultiPart *multi, const QUrl &url, bool withToken,
                                     PostCompletion completion)
{
    // The wrapper lets an empty completion be passed without a check at every exit below.
    auto finish = [completion](int status, const QVariant &reply, const std::optional<GJError> &error) {
        if (completion)
            completion(status, reply, error);
    };
    QNetworkRequest request = GJHTTPManager::serviceRequest(url, withToken);
    QNetworkReply *reply = GJHTTPManager::sharedManager().manager()->post(request, multi);
    // Parenting the form to the reply keeps it alive for the upload and frees it together with the
    // reply.
    multi->setParent(reply);

    // The flags and the body are shared by the timer and both handlers, which all outlive this
    // call.
    auto timedOut = std::make_shared<bool>(false);
    auto body = std::make_shared<QByteArray>();
    auto tooLarge = std::make_shared<bool>(false);
    QPointer<QNetworkReply> weak(reply);
    // When the scaled 60 s pass, the reply is aborted. The abort makes finished fire, and timedOut
    // then picks the error. The reply is the timer's context, and the QPointer guards the reply
    // too.
    QTimer::singleShot(GJNetworkingConfig::scaledMilliseconds(60), reply, [weak, timedOut] {
        *timedOut = true;
        if (weak)
            weak->abort();
    });
    // Reading as data arrives lets the limit stop a large reply early. Once the body passes
    // 1048576 bytes the reply is aborted and later reads are ignored.
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, body, tooLarge] {
        if (*tooLarge)
            return;
        *body += reply->readAll();
        if (body->size() > 1024 * 1024) {
            *tooLarge = true;
            reply->abort();
        }
    });
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, finish, timedOut, body, tooLarge] {
        // deleteLater, because the reply is still inside its own finished signal.
        reply->deleteLater();
        if (!*tooLarge)
            *body += reply->readAll();
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // The timeout is checked first because the abort also sets a reply error, which would
        // otherwise be reported as a transport failure.
        if (*timedOut) {
            finish(status, {}, GJError{GJError::TimedOut, QStringLiteral("the request timed out")});
            return;
        }
        // The final read can push the body over the limit, so the size is checked again.
        if (*tooLarge || body->size() > 1024 * 1024) {
            finish(status, {}, GJError{GJError::TooLarge, QStringLiteral("the reply is too large")});
            return;
        }
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        // A declared Content-Length that differs from the bytes read, say 500 against 300, is
        // reported as an incomplete transport error.
        if (length.isValid() && length.toLongLong() != body->size()) {
            finish(status, {}, GJError{GJError::Transport, QStringLiteral("the reply is incomplete")});
            return;
        }
        if (reply->error() != QNetworkReply::NoError || status < 200 || status > 299) {
            // A status outside 2xx becomes the error code itself (404 gives 404). With no status
            // (0) Transport is used, with Qt's error text.
            finish(status, {}, GJError{status > 0 ? status : GJError::Transport, reply->errorString()});
            return;
        }
        // A reply is passed on only when it is 2xx and CloudJson decodes the body.
        if (auto json = CloudJson::decode(*body))
            finish(status, *json, std::nullopt);
        else
            finish(status, {}, GJError{GJError::NotJson, QStringLiteral("the reply is not JSON")});
    });
}

void LoginNetWorkTool::loginWithCompletion(std::function<void()> block)
{
    auto done = [block] {
        if (block)
            block();
    };
    const QString user = CloudSettings::userName();
    if (!CloudSettings::isConfigured() || user.isEmpty()) {
        // With no service or no account name, no request is made and the block runs from the event
        // loop.
        QTimer::singleShot(0, QCoreApplication::instance(), done);
        return;
    }
    CloudSecretStore::shared().readPassword(user, [user, done](std::optional<QString> password) {
        // With no stored password, or an empty one, no request is sent and any earlier token
        // stays.
        if (!password || password->isEmpty()) {
            done();
            return;
        }
        const QVariantMap fields{{QStringLiteral("username"), user},
                                 {QStringLiteral("password"), *password}};
        postWithJsonDict(fields, QStringLiteral("/login/token"),
                         [done](int, const QVariant &reply, const std::optional<GJError> &error) {
                             // The token is touched only when the transport succeeded and the
                             // reply reports success.
                             if (!error && CloudJson::isSuccess(reply)) {
                                 const QVariantMap data = CloudJson::object(CloudJson::data(reply));
                                 const QVariant token = data.value(QStringLiteral("access_token"));
                                 // An access_token that is not a string stores an empty string,
                                 // replacing any earlier token.
                                 MenuHelper::shared().setAccess_token(
                                     token.metaType().id() == QMetaType::QString ? token.toString()
                                                                                 : QString());
                             }
                             // The block runs after every reply outcome, stored token or not.
                             done();
                         });
    });
}
