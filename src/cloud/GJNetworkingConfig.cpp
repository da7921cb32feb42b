/*
 * Holds every cloud setting in one lazily built struct, so each getter returns what the last
 * setter stored and reset() restores all defaults together. Setters guard their input: the reply
 * cap stays at least one byte and the time scale stays positive.
 */
#include "cloud/GJNetworkingConfig.h"

#include <algorithm>
#include <cmath>

namespace {
struct Config {
    QString baseUrl;
    QStringList contentTypes;
    bool allowInvalid = false;
    bool validatesDomain = false;
    int maxOperations = 4;
    double timeOut = 60;
    GJNetworkingConfig::ModelMaker maker;
    QString cacheDirectory;
    bool removesNulls = false;
    qint64 maxReplyBytes = 32LL * 1024 * 1024;
    double timeScale = 1;
};
Config &config()
{
    static Config c;
    return c;
}
} // namespace

void GJNetworkingConfig::setDefaultBaseUrl(const QString &baseUrl,
                                           const QStringList &acceptableContentTypes,
                                           bool allowInvalidCertificates, bool validatesDomainName,
                                           int maxOperationCount, double timeOutInterval,
                                           ModelMaker modelMaker)
{
    Config &c = config();
    c.baseUrl = baseUrl;
    c.contentTypes = acceptableContentTypes;
    c.allowInvalid = allowInvalidCertificates;
    c.validatesDomain = validatesDomainName;
    // Only zero picks the default: setDefaultBaseUrl(url, types, false, false, 0, 0, {}) leaves 4
    // operations and 60 s, while a negative value is kept as given.
    c.maxOperations = maxOperationCount == 0 ? 4 : maxOperationCount;
    c.timeOut = timeOutInterval == 0 ? 60 : timeOutInterval;
    // An empty maker keeps the one already installed rather than clearing it.
    if (modelMaker)
        c.maker = std::move(modelMaker);
}

QString GJNetworkingConfig::defaultBaseUrl() { return config().baseUrl; }
void GJNetworkingConfig::setDefaultBaseUrl(const QString &baseUrl) { config().baseUrl = baseUrl; }
QStringList GJNetworkingConfig::acceptableContentTypes() { return config().contentTypes; }
bool GJNetworkingConfig::allowInvalidCertificates() { return config().allowInvalid; }
bool GJNetworkingConfig::validatesDomainName() { return config().validatesDomain; }
int GJNetworkingConfig::maxConcurrentOperationCount() { return config().maxOperations; }
double GJNetworkingConfig::timeOutInterval() { return config().timeOut; }
GJNetworkingConfig::ModelMaker GJNetworkingConfig::modelMaker() { return config().maker; }
void GJNetworkingConfig::setCacheDirectory(const QString &name) { config().cacheDirectory = name; }

QString GJNetworkingConfig::getCacheDirectory()
{
    const QString &dir = config().cacheDirectory;
    return dir.isEmpty() ? QStringLiteral("GJAPICacheDirectory") : dir;
}

void GJNetworkingConfig::setRemovesKeysWithNullValues(bool remove) { config().removesNulls = remove; }
bool GJNetworkingConfig::removesKeysWithNullValues() { return config().removesNulls; }
qint64 GJNetworkingConfig::maxReplyBytes() { return config().maxReplyBytes; }
void GJNetworkingConfig::setMaxReplyBytes(qint64 bytes) { config().maxReplyBytes = std::max<qint64>(1, bytes); }
double GJNetworkingConfig::timeScale() { return config().timeScale; }
// Zero, negative and NaN scales all fall back to 1, since the comparison fails for each.
void GJNetworkingConfig::setTimeScale(double scale) { config().timeScale = scale > 0 ? scale : 1; }

int GJNetworkingConfig::scaledMilliseconds(double seconds)
{
    const double ms = seconds * 1000.0 * config().timeScale;
    // Rounded up, then held between 1 ms and the int range: 30 s gives 30000 at scale 1 and 30 at
    // scale 0.001, and 0 s gives 1 rather than a zero time-out.
    return int(std::clamp(std::ceil(ms), 1.0, 2147483647.0));
}

// Assigning a fresh Config also drops an installed model maker and the cache directory.
void GJNetworkingConfig::reset() { config() = Config(); }
