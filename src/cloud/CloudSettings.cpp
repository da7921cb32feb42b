/*
 * Reads the cloud preferences through UserDefaults and derives from them the service address, the
 * two API bases, the address rules and the TLS setup. No derived value is cached: each getter
 * reads the stored address again through hostUrl, so a setHost call shows up on the next call.
 * host, isConfigured, tabrinoBaseUrl, serviceBaseUrl and isOnConfiguredService all rest on
 * hostUrl's parsing and checks. Only sslConfiguration keeps state, a mutex-guarded cache of the
 * extra CA certificates.
 */
#include "cloud/CloudSettings.h"

#include "platform/UserDefaults.h"

#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QMutex>
#include <QSslCertificate>

namespace CloudSettings {

static QUrl hostUrl()
{
    QString text = UserDefaults::standard().stringForKey(kBaseUrlKey).trimmed();
    while (text.endsWith(QLatin1Char('/')))
        text.chop(1);
    if (text.isEmpty())
        return {};
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty() || !isAcceptableUrl(url))
        return {};
    return url;
}

QString host()
{
    const QUrl url = hostUrl();
    if (url.isEmpty())
        return {};
    // The slash trim is repeated on the encoded form so host() never ends in "/" and the API
    // suffixes join with a single slash.
    QString text = url.toString(QUrl::FullyEncoded);
    while (text.endsWith(QLatin1Char('/')))
        text.chop(1);
    return text;
}

bool isConfigured() { return !host().isEmpty(); }

QString tabrinoBaseUrl()
{
    const QString h = host();
    return h.isEmpty() ? QString() : h + QStringLiteral("/api-v1.0/tabrino");
}

QString serviceBaseUrl()
{
    const QString h = host();
    return h.isEmpty() ? QString() : h + QStringLiteral("/api-v1.0/base");
}

QString userName() { return UserDefaults::standard().stringForKey(kUserNameKey).trimmed(); }
QString extraCaFile() { return UserDefaults::standard().stringForKey(kExtraCaFileKey).trimmed(); }
void setHost(const QString &address) { UserDefaults::standard().setObject(address, kBaseUrlKey); }
void setUserName(const QString &name) { UserDefaults::standard().setObject(name, kUserNameKey); }
void setExtraCaFile(const QString &path) { UserDefaults::standard().setObject(path, kExtraCaFileKey); }

bool isLoopbackHost(const QString &host)
{
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

bool isAcceptableUrl(const QUrl &url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return true;
    return scheme == QLatin1String("http") && isLoopbackHost(url.host());
}

bool isOnConfiguredService(const QUrl &url)
{
    const QUrl base = hostUrl();
    if (base.isEmpty())
        return false;
    const auto port = [](const QUrl &u) {
        return u.port(u.scheme().toLower() == QLatin1String("https") ? 443 : 80);
    };
    return url.scheme().toLower() == base.scheme().toLower()
        && url.host().compare(base.host(), Qt::CaseInsensitive) == 0 && port(url) == port(base);
}

QSslConfiguration sslConfiguration()
{
    // The extra CA file is read again only when its path or time stamp changes.
    static QMutex mutex;
    static QString cachedKey;
    static QList<QSslCertificate> cachedCerts;

    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    // Peer verification is forced on whatever the default configuration says.
    config.setPeerVerifyMode(QSslSocket::VerifyPeer);
    const QString path = extraCaFile();
    if (path.isEmpty())
        return config;
    const QFileInfo info(path);
    // The key is path plus modification time in milliseconds, or -1 for a missing file. It is
    // stored even when reading fails, so a file over 1 MiB or an unreadable one is not tried again
    // until it changes; meanwhile the cached list stays empty and the plain default trust store is
    // returned.
    const QString key = path + QLatin1Char('|')
        + QString::number(info.exists() ? info.lastModified().toMSecsSinceEpoch() : -1);
    QMutexLocker lock(&mutex);
    if (key != cachedKey) {
        cachedKey = key;
        cachedCerts.clear();
        QFile file(path);
        if (info.size() <= 1024 * 1024 && file.open(QIODevice::ReadOnly))
            cachedCerts = QSslCertificate::fromData(file.readAll(), QSsl::Pem);
    }
    if (!cachedCerts.isEmpty())
        config.addCaCertificates(cachedCerts);
    return config;
}

} // namespace CloudSettings
