/*
 * Adds a disk cache of the decoded reply to a request. The key text (method, base, path,
 * parameters) is hashed with MD5 to name a file, the reply is stored there behind a magic number,
 * and the file's modification time gives its age. Under policy 2, start() can answer from the file
 * without using the network; under policy 1, requestCompleted() falls back to the file on error,
 * and a fresh success rewrites it. While m_cacheObject holds a value, error(), responseObject()
 * and responseJson() report that value instead of the network result.
 */
#include "cloud/GJAPICacheRequest.h"

#include "cloud/GJNetworkingConfig.h"
#include "platform/AtomicFile.h"
#include "util/CBArchiver.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QStandardPaths>

namespace {
constexpr quint32 kCacheMagic = 0x54424352; // "TBCR"
constexpr qint64 kMaxCacheBytes = 32LL * 1024 * 1024;

QString cachesFolder()
{
    // Under the private documents folder when tests redirect it.
    const QByteArray home = qgetenv("TABRINO_HOME");
    if (!home.isEmpty())
        return QString::fromLocal8Bit(home) + QStringLiteral("/Caches");
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
}
} // namespace

QString GJAPICacheRequest::cacheKeyText() const
{
    const std::optional<QVariantMap> params = parameters();
    // A QVariantMap becomes a JSON object in key order, so equal parameters always give the same
    // key text.
    const QString paramText = params
        ? QString::fromUtf8(QJsonDocument::fromVariant(*params).toJson(QJsonDocument::Compact))
        : QStringLiteral("(null)");
    return QStringLiteral("%1_%2_%3_%4").arg(method()).arg(baseUrl(), path(), paramText);
}

QString GJAPICacheRequest::cacheFilePath() const
{
    QString folder = cacheDirectory();
    if (folder.isEmpty())
        folder = cachesFolder() + QLatin1Char('/') + GJNetworkingConfig::getCacheDirectory();
    const QByteArray digest =
        QCryptographicHash::hash(cacheKeyText().toUtf8(), QCryptographicHash::Md5).toHex();
    // The file name is the 32 hex digits of the MD5 of the key text, so any change in method,
    // base, path or parameters selects a different file.
    return folder + QLatin1Char('/') + QString::fromLatin1(digest);
}

double GJAPICacheRequest::cacheAge() const
{
    const QFileInfo info(cacheFilePath());
    if (!info.exists())
        return -1;
    // Seconds since the file was last written, for example 1500 ms gives 1.5; a missing file gives
    // -1, which start() treats as no cache.
    return info.lastModified().msecsTo(QDateTime::currentDateTime()) / 1000.0;
}

QVariant GJAPICacheRequest::readCache() const
{
    QFile file(cacheFilePath());
    // Files over 32 MiB are refused before reading; a missing file fails to open; both cases give
    // an invalid QVariant.
    if (file.size() > kMaxCacheBytes || !file.open(QIODevice::ReadOnly))
        return {};
    QDataStream in(&file);
    in.setVersion(QDataStream::Qt_6_4);
    quint32 magic = 0;
    QVariant value;
    in >> magic;
    // A file that does not begin with the magic number counts as no cache.
    if (magic != kCacheMagic)
        return {};
    // A reply as stored: read by the same rules as every stored list.
    return CBArchiver::readStoredValue(in, value) ? value : QVariant();
}

bool GJAPICacheRequest::writeCache(const QVariant &reply) const
{
    const QString path = cacheFilePath();
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_4);
    // The magic number goes first, then the reply, in the Qt 6.4 stream version that readCache
    // also sets.
    out << kCacheMagic << reply;
    return AtomicFile::write(path, bytes);
}

void GJAPICacheRequest::start()
{
    // Policy 2 reads the cache only while its age is under cacheValidTime(); with the default of
    // -1, no age passes and the network is always used.
    if (cachePolicy() == 2) {
        const double age = cacheAge();
        if (age >= 0 && age < cacheValidTime()) {
            const QVariant cached = readCache();
            if (cached.isValid()) {
                m_cacheObject = cached;
                // requestTerminate runs the hook and the blocks at once with the cached value, and
                // no network task is created.
                requestTerminate();
                return;
            }
        }
    }
    // Cleared so that a value left from an earlier run does not hide this run's network result.
    m_cacheObject = QVariant();
    GJBaseRequest::start();
}

void GJAPICacheRequest::requestCompleted()
{
    GJBaseRequest::requestCompleted();
    const int policy = cachePolicy();
    if (GJBaseRequest::error()) {
        // Policy 1 ignores age: on any network error, a readable cache file replaces the error in
        // error() and responseObject().
        if (policy == 1) {
            const QVariant cached = readCache();
            if (cached.isValid())
                m_cacheObject = cached;
        }
        return;
    }
    const QVariant reply = GJBaseRequest::responseObject();
    // Only a fresh network reply is stored: a valid m_cacheObject means the value came from the
    // cache, and a cacheValidTime() of zero or less turns writing off.
    if ((policy == 1 || policy == 2) && !m_cacheObject.isValid() && cacheValidTime() > 0
        && reply.isValid())
        writeCache(reply);
}

std::optional<GJError> GJAPICacheRequest::error() const
{
    if (m_cacheObject.isValid())
        return std::nullopt;
    return GJBaseRequest::error();
}

QVariant GJAPICacheRequest::responseObject() const
{
    return m_cacheObject.isValid() ? m_cacheObject : GJBaseRequest::responseObject();
}

QVariant GJAPICacheRequest::responseJson() const
{
    return m_cacheObject.isValid() ? m_cacheObject : GJBaseRequest::responseJson();
}
