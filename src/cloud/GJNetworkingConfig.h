#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>

// Process-wide settings of the cloud request layer, set once at start-up.
//
// Certificates are always verified with host names, whatever the start-up
// passes for the certificate flags: they are kept only so the start-up reads
// as before. Time-outs are multiplied by timeScale(), which tests lower.
class GJNetworkingConfig {
public:
    // Maps a decoded reply to model objects: (reply, model class name, key
    // path, status out) → model. Nothing in the program installs one.
    using ModelMaker = std::function<QVariant(const QVariant &reply, const QString &modelClass,
                                              const QString &keysPath, QVariant *status)>;

    static void setDefaultBaseUrl(const QString &baseUrl, const QStringList &acceptableContentTypes,
                                  bool allowInvalidCertificates, bool validatesDomainName,
                                  int maxOperationCount, double timeOutInterval,
                                  ModelMaker modelMaker);
    static QString defaultBaseUrl();
    static void setDefaultBaseUrl(const QString &baseUrl);
    static QStringList acceptableContentTypes();
    static bool allowInvalidCertificates();
    static bool validatesDomainName();
    static int maxConcurrentOperationCount();
    static double timeOutInterval();
    static ModelMaker modelMaker();
    static void setCacheDirectory(const QString &name);
    // "GJAPICacheDirectory" until set.
    static QString getCacheDirectory();
    static void setRemovesKeysWithNullValues(bool remove);
    static bool removesKeysWithNullValues();

    // Largest reply body the layer reads (bytes); a longer reply fails.
    static qint64 maxReplyBytes();
    static void setMaxReplyBytes(qint64 bytes);
    // Factor applied to every cloud time-out (1 in the program).
    static double timeScale();
    static void setTimeScale(double scale);
    // Seconds → milliseconds with the time scale applied (at least 1 ms).
    static int scaledMilliseconds(double seconds);

    // Back to the values at load (tests).
    static void reset();
};
