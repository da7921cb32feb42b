/*
 * Runs one network job per DzWeb object: either a streamed download, written to a file or checked
 * in memory, or a request whose raw reply is handed back. Each object is parented to the
 * application and deletes itself with deleteLater when its job ends, so one object serves one
 * call. Downloads write through AtomicFile::Writer, so a cut-off transfer never replaces an
 * earlier complete file. The download's metaDataChanged, readyRead and finished handlers share
 * m_failed, m_totalLength and m_currentLength. Both paths refuse an address that fails
 * CloudSettings::isAcceptableUrl before anything is sent.
 */
#include "cloud/DzWeb.h"

#include "cloud/CloudSettings.h"
#include "cloud/GJNetworkingConfig.h"
#include "platform/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>
#include <QUrl>

#include "cloud/GJHTTPManager.h"

// Parenting to the application instance keeps the object alive, with no other owner, until it
// deletes itself.
DzWeb::DzWeb() : QObject(QCoreApplication::instance()) {}

bool DzWeb::hasChinese(const QString &text)
{
    // Returns true as soon as one character lies in the inclusive range checked below; an empty
    // text gives false.
    for (const QChar c : text) {
        if (c.unicode() >= 0x4E01 && c.unicode() <= 0x9FFE)
            return true;
    }
    return false;
}

QUrl DzWeb::urlFromText(const QString &text)
{
    // QUrl escapes every non-ASCII character in its encoded form, which
    // covers the CJK addresses the service hands out.
    return QUrl(text.trimmed(), QUrl::TolerantMode);
}

QString DzWeb::JSONFromDictionary(const QVariantMap &) { return {}; }

void DzWeb::finish(bool ok)
{
    // m_finished makes repeated calls harmless, for example a finished signal arriving after an
    // abort already ended the job.
    if (m_finished)
        return;
    m_finished = true;
    if (m_writeHandle) {
        if (ok)
            ok = m_writeHandle->commit();
        m_writeHandle.reset(); // uncommitted bytes go, an older file stays
    }
    // The completion is moved out first so it can still run after deleteLater; the object is only
    // deleted later, from the event loop.
    auto completion = std::move(m_completion);
    deleteLater();
    if (completion)
        completion(ok);
}

void DzWeb::downloadFromURL(const QString &urlText, const QString &filePath, Progress progress,
                            Completion completion)
{
    m_progress = std::move(progress);
    m_completion = std::move(completion);
    m_filePath = filePath;
    const QUrl url = urlFromText(urlText);
    if (!CloudSettings::isAcceptableUrl(url)) {
        // A refused address finishes on the next event-loop turn, so the completion never runs
        // inside downloadFromURL.
        QTimer::singleShot(0, this, [this] { finish(false); });
        return;
    }
    QNetworkRequest request(url);
    request.setSslConfiguration(CloudSettings::sslConfiguration());
    // Redirects are followed unless they lead from https down to http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setTransferTimeout(GJNetworkingConfig::scaledMilliseconds(m_transferTimeout));
    QNetworkReply *reply = GJHTTPManager::sharedManager().manager()->get(request);
    reply->setParent(this);

    connect(reply, &QNetworkReply::metaDataChanged, this, [this, reply] {
        // metaDataChanged can fire more than once, for redirect hops and then the final reply;
        // this guard opens the file only once and ignores headers after a failure.
        if (m_writeHandle || m_failed)
            return;
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (status >= 300 && status < 400)
            return; // a redirect; the final reply follows
        if (status < 200 || status > 299) {
            m_failed = true;
            return;
        }
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        // An unknown length is -1, which skips both this size check and the length match in the
        // finished handler.
        m_totalLength = length.isValid() ? length.toLongLong() : -1;
        if (m_totalLength > m_maxBytes) {
            m_failed = true;
            reply->abort();
            return;
        }
        // An empty path downloads into memory only, for m_check. Otherwise the templateFile or
        // BinData folder and the target's own folder are created; a writer that fails to open is
        // dropped, and the finished handler then reports failure.
        if (!m_filePath.isEmpty()) {
            const QString folder = Paths::documentsFolder() + QLatin1Char('/')
                + (m_isDownloadCouldKvl ? QStringLiteral("templateFile") : QStringLiteral("BinData"));
            QDir().mkpath(folder);
            QDir().mkpath(QFileInfo(m_filePath).absolutePath());
            m_writeHandle = std::make_unique<AtomicFile::Writer>(m_filePath);
            if (!m_writeHandle->open())
                m_writeHandle.reset();
        }
        if (m_progress) {
            m_currentLength = 0;
            m_progress(0, m_totalLength, m_filePath);
        }
    });
    connect(reply, &QNetworkReply::readyRead, this, [this, reply] {
        // Data is read even after a failure, so the reply's buffer is drained.
        const QByteArray chunk = reply->readAll();
        if (m_failed || chunk.isEmpty())
            return;
        // The limit counts the bytes actually received, so a server that sends more than it
        // announced, or gives no length, is still cut off.
        if (m_currentLength + chunk.size() > m_maxBytes) {
            m_failed = true;
            reply->abort();
            return;
        }
        m_currentLength += chunk.size();
        // The body is collected in memory only when a check function is set.
        if (m_check)
            m_returnData += chunk;
        if (m_writeHandle && !m_writeHandle->append(chunk)) {
            // A full disk ends the download instead of committing a cut file.
            m_failed = true;
            reply->abort();
            return;
        }
        if (m_progress)
            m_progress(m_currentLength, m_totalLength, m_filePath);
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // For example a Content-Length of 1000 with 900 bytes received gives false, even when the
        // reply itself reported no error.
        bool ok = !m_failed && reply->error() == QNetworkReply::NoError && status >= 200 && status <= 299;
        if (ok && m_totalLength >= 0 && m_currentLength != m_totalLength)
            ok = false;
        // A path was given but no writer is open, so nothing was saved; the check function runs
        // last, over the whole body.
        if (ok && !m_filePath.isEmpty() && !m_writeHandle)
            ok = false;
        if (ok && m_check && !m_check(m_returnData))
            ok = false;
        finish(ok);
    });
}

void DzWeb::connectURL(const QString &urlText, const QString &body, const QString &method,
                       JsonCompletion completion)
{
    const QUrl url = urlFromText(urlText);
    if (!CloudSettings::isAcceptableUrl(url)) {
        QTimer::singleShot(0, this, [this, completion] {
            deleteLater();
            if (completion)
                completion({}, 0, QStringLiteral("refused address"));
        });
        return;
    }
    QNetworkRequest request = GJHTTPManager::serviceRequest(url, false);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    request.setRawHeader("Accept", "application/json");
    request.setTransferTimeout(GJNetworkingConfig::scaledMilliseconds(30));
    // The method is upper-cased and sent as a Latin-1 verb; the body goes out as UTF-8.
    QNetworkReply *reply = GJHTTPManager::sharedManager().manager()->sendCustomRequest(
        request, method.toUpper().toLatin1(), body.toUtf8());
    reply->setParent(this);
    auto data = std::make_shared<QByteArray>();
    // Once the collected size passes maxReplyBytes the reply is aborted; the finished handler then
    // reports "too large" instead of the abort's own error.
    connect(reply, &QNetworkReply::readyRead, this, [reply, data] {
        *data += reply->readAll();
        if (data->size() > GJNetworkingConfig::maxReplyBytes())
            reply->abort();
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply, data, completion] {
        *data += reply->readAll();
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const bool tooLarge = data->size() > GJNetworkingConfig::maxReplyBytes();
        const QString error = tooLarge ? QStringLiteral("the reply is too large")
            : reply->error() == QNetworkReply::NoError ? QString()
                                                       : reply->errorString();
        // deleteLater comes before the completion, so the object goes only after the callback
        // returns.
        deleteLater();
        if (completion)
            completion(error.isEmpty() ? *data : QByteArray(), status, error);
    });
}
