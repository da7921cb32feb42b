/*
 * Coalesces picture loads by address: the first caller starts one transfer and later callers join
 * its waiter list. Transfers are counted per scheme, host and port. Past the limit an address
 * queues in m_turns, and each ended transfer starts the next. Bodies decode on the thread pool,
 * then finished() fills the memory cache and calls every live waiter.
 */
#include "cloud/ImageLoader.h"

#include "cloud/CloudSettings.h"
#include "cloud/GJNetworkingConfig.h"
#include "platform/Paths.h"
#include "platform/SerialQueue.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>
#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QNetworkReply>
#include <QPointer>
#include <QThreadPool>
#include <QTimer>

namespace {
ImageLoader *g_loader = nullptr;
// Scheme, host and port: what one set of connections serves.
QString hostKey(const QUrl &url)
{
    // Path, query, fragment and user info are stripped, so every picture on one server shares one
    // count.
    return url.adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo)
        .toString();
}

void dropLoader()
{
    delete g_loader;
    g_loader = nullptr;
}
} // namespace

ImageLoader &ImageLoader::shared()
{
    if (!g_loader) {
        g_loader = new ImageLoader();
        qAddPostRoutine(dropLoader);
    }
    return *g_loader;
}

ImageLoader::ImageLoader()
    : m_manager(new QNetworkAccessManager(this))
{
    auto *disk = new QNetworkDiskCache(this);
    disk->setCacheDirectory(Paths::documentsFolder() + QStringLiteral("/ImageCache"));
    disk->setMaximumCacheSize(100LL * 1024 * 1024);
    m_manager->setCache(disk);
    // Cost in kilobytes of decoded pixels.
    m_memory.setMaxCost(128 * 1024);
}

QImage ImageLoader::cachedImage(const QString &url) const
{
    const QImage *image = m_memory.object(url);
    return image ? *image : QImage();
}

void ImageLoader::clearMemoryCache() { m_memory.clear(); }

QImage ImageLoader::storedImage(const QString &url)
{
    if (const QImage *image = m_memory.object(url))
        return *image;
    QAbstractNetworkCache *disk = m_manager->cache();
    // The cache hands back a device the caller owns, held here so that it is closed on every
    // return.
    std::unique_ptr<QIODevice> data(disk ? disk->data(QUrl(url.trimmed(), QUrl::TolerantMode)) : nullptr);
    if (!data || data->size() > kMaxBytes)
        return {};
    QImageReader reader(data.get());
    reader.setAllocationLimit(kAllocationLimitMB);
    const QImage image = reader.read();
    if (!image.isNull())
        m_memory.insert(url, new QImage(image), int(std::max<qint64>(1, image.sizeInBytes() / 1024)));
    return image;
}

void ImageLoader::loadImage(const QString &urlText, QObject *owner, Callback callback)
{
    if (const QImage *image = m_memory.object(urlText)) {
        const QImage copy = *image;
        // Even a memory hit is delivered on a later turn of the event loop, so the callback never
        // runs inside loadImage.
        QTimer::singleShot(0, this, [owner = QPointer<QObject>(owner), hasOwner = owner != nullptr,
                                     callback, copy] {
            // hasOwner tells a caller that passed no owner (always called) apart from one whose
            // owner has since been destroyed (skipped).
            if ((!hasOwner || owner) && callback)
                callback(copy);
        });
        return;
    }
    const bool first = !m_waiting.contains(urlText);
    m_waiting[urlText].append({owner, owner != nullptr, std::move(callback)});
    if (!first)
        return;

    const QUrl url(urlText.trimmed(), QUrl::TolerantMode);
    if (!CloudSettings::isAcceptableUrl(url)) {
        // The rejection goes through finished, so waiters that join before the timer fires also
        // get the null image.
        QTimer::singleShot(0, this, [this, urlText] { finished(urlText, {}); });
        return;
    }
    const QString host = hostKey(url);
    // With kMaxTransfersPerHost transfers already open to this host, the address waits, and its
    // time-out starts only once start() hands it to the manager.
    if (m_transfers.value(host) >= kMaxTransfersPerHost) {
        m_turns[host].append(urlText);
        return;
    }
    start(urlText);
}

void ImageLoader::start(const QString &urlText)
{
    const QUrl url(urlText.trimmed(), QUrl::TolerantMode);
    const QString host = hostKey(url);
    ++m_transfers[host];
    QNetworkRequest request(url);
    request.setSslConfiguration(CloudSettings::sslConfiguration());
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::PreferCache);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setTransferTimeout(GJNetworkingConfig::scaledMilliseconds(30));
    QNetworkReply *reply = m_manager->get(request);
    auto body = std::make_shared<QByteArray>();
    auto tooLarge = std::make_shared<bool>(false);
    connect(reply, &QNetworkReply::readyRead, this, [reply, body, tooLarge] {
        *body += reply->readAll();
        // The body is checked as it arrives, so a picture that is too large is aborted early
        // rather than read in full.
        if (body->size() > kMaxBytes) {
            *tooLarge = true;
            reply->abort();
        }
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply, body, tooLarge, urlText, host] {
        reply->deleteLater();
        // A reply cut short (time-out, abort) is closed: nothing more to read.
        const bool failed = *tooLarge || reply->error() != QNetworkReply::NoError;
        if (!failed)
            *body += reply->readAll();
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // The host slot is released before decoding, so the next queued picture starts while this
        // one decodes.
        transferEnded(host);
        // Status 0 (no HTTP status on the reply) is accepted; any HTTP status outside 200–299
        // fails, as does a body past the cap.
        if (failed || body->size() > kMaxBytes || (status != 0 && (status < 200 || status > 299))) {
            finished(urlText, {});
            return;
        }
        QPointer<ImageLoader> self(this);
        QThreadPool::globalInstance()->start([self, body, urlText] {
            QBuffer buffer(body.get());
            QImageReader reader(&buffer);
            reader.setAllocationLimit(kAllocationLimitMB);
            const QImage image = reader.read();
            MainQueue::async([self, urlText, image] {
                if (self)
                    self->finished(urlText, image);
            });
        });
    });
}

void ImageLoader::transferEnded(const QString &host)
{
    if (--m_transfers[host] <= 0)
        m_transfers.remove(host);
    auto turn = m_turns.find(host);
    if (turn == m_turns.end())
        return;
    const QString next = turn->takeFirst();
    if (turn->isEmpty())
        m_turns.erase(turn);
    start(next);
}

void ImageLoader::finished(const QString &url, const QImage &image)
{
    if (!image.isNull())
        m_memory.insert(url, new QImage(image), int(std::max<qint64>(1, image.sizeInBytes() / 1024)));
    // take() empties the list, so a later load of a failed address starts a fresh transfer.
    const QList<Waiter> waiters = m_waiting.take(url);
    for (const Waiter &w : waiters) {
        if ((!w.hasOwner || w.owner) && w.callback)
            w.callback(image);
    }
}
