#pragma once

#include <QCache>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>

class QNetworkAccessManager;

// Loads pictures named by cloud replies (video covers, template and size
// thumbnails): https only (plain http to loopback), certificates verified,
// bodies capped, decoding off the main thread with an allocation limit.
// Kept in a disk cache and a bounded memory cache; a failed load calls
// back with a null image. At most kMaxTransfersPerHost pictures are on the
// wire to one host at a time; the rest wait here, their inactivity time-out
// not yet running. Used from the main thread.
class ImageLoader : public QObject {
    Q_OBJECT
public:
    using Callback = std::function<void(const QImage &image)>;

    static ImageLoader &shared();

    // Calls back once on the main thread; from the memory cache at once.
    void loadImage(const QString &url, QObject *owner, Callback callback);
    // The decoded picture when it is in the memory cache.
    QImage cachedImage(const QString &url) const;
    // From the memory cache, else read from the disk cache now (a picture
    // shown once and then inserted); null when neither holds it.
    QImage storedImage(const QString &url);
    void clearMemoryCache();

    static constexpr qint64 kMaxBytes = 8LL * 1024 * 1024;
    static constexpr int kAllocationLimitMB = 64;
    // As many connections as the network layer opens to one host: a request
    // handed to it beyond that waits inside it with its time-out running, so
    // on a slow link the last pictures of a grid would time out unsent.
    static constexpr int kMaxTransfersPerHost = 6;

private:
    ImageLoader();
    void start(const QString &urlText);
    void transferEnded(const QString &hostKey);
    void finished(const QString &url, const QImage &image);

    QNetworkAccessManager *m_manager;
    QCache<QString, QImage> m_memory;
    struct Waiter {
        QPointer<QObject> owner;
        bool hasOwner;
        Callback callback;
    };
    QHash<QString, QList<Waiter>> m_waiting;
    QHash<QString, int> m_transfers;           // host → pictures on the wire
    QHash<QString, QStringList> m_turns;       // host → pictures waiting their turn
};
