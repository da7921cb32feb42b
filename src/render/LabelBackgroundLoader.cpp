/*
 * Downloads label background pictures by URL on the main thread and keeps the successful ones in
 * memory, keyed by URL, until clear(). Concurrent requests for the same URL share one download:
 * the first starts it, later ones wait in m_waiting, and all their completions are called when the
 * reply finishes. A picture already held is delivered through MainQueue::async, so its completion
 * runs after load has returned.
 */
#include "render/LabelBackgroundLoader.h"

#include "cloud/CloudSettings.h"
#include "platform/SerialQueue.h"

#include <QCoreApplication>
#include <QImageReader>
#include <QBuffer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

namespace {
// Label-size pictures are small; anything past this is not one.
constexpr qint64 kMaxPictureBytes = 32 * 1024 * 1024;
}

LabelBackgroundLoader &LabelBackgroundLoader::shared()
{
    // Created on the first call and never deleted.
    static LabelBackgroundLoader *loader = new LabelBackgroundLoader;
    return *loader;
}

LabelBackgroundLoader::LabelBackgroundLoader()
{
    // Living on the application's main thread means the network manager and the finished handler
    // run there, which is where load insists on being called.
    if (QCoreApplication::instance())
        moveToThread(QCoreApplication::instance()->thread());
}

void LabelBackgroundLoader::clear()
{
    m_images.clear();
}

void LabelBackgroundLoader::load(const QString &url, Completion completion)
{
    // Only https, or plain http to this machine.
    if (!MainQueue::isMainThread() || url.isEmpty() || !CloudSettings::isAcceptableUrl(QUrl(url)))
        return;
    const auto known = m_images.constFind(url);
    if (known != m_images.constEnd()) {
        const QImage image = known.value();
        MainQueue::async([completion, image] {
            if (completion)
                completion(image);
        });
        return;
    }
    // The first caller for a URL creates the list and starts the request; any later caller only
    // joins the list.
    auto &waiting = m_waiting[url];
    waiting.append(std::move(completion));
    if (waiting.size() > 1)
        return;
    // The network manager is created on first use, with the loader as parent.
    if (!m_network)
        m_network = new QNetworkAccessManager(this);
    QNetworkRequest request{QUrl(url)};
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setTransferTimeout(30000);
    // The service's own certificate authority, when one is configured.
    request.setSslConfiguration(CloudSettings::sslConfiguration());
    QNetworkReply *reply = m_network->get(request);
    // The reply is the context object, so this size check is disconnected with the reply. Aborting
    // ends the reply with an error, which the finished handler turns into a null image.
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64) {
        if (received > kMaxPictureBytes)
            reply->abort();
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply, url] {
        reply->deleteLater();
        QImage image;
        if (reply->error() == QNetworkReply::NoError) {
            QByteArray bytes = reply->readAll();
            QBuffer buffer(&bytes);
            QImageReader reader(&buffer);
            // A bogus header must not make us allocate a huge picture.
            if (reader.size().isValid() && qint64(reader.size().width()) * reader.size().height() <= 100'000'000)
                image = reader.read();
        }
        // Only good pictures are kept; a failure is tried again next time.
        if (!image.isNull())
            m_images.insert(url, image);
        // take removes the waiting list, so a later load after a failure starts a new request.
        // Every waiter gets the same image, which is null on failure.
        const QList<Completion> completions = m_waiting.take(url);
        for (const auto &c : completions) {
            if (c)
                c(image);
        }
    });
}
