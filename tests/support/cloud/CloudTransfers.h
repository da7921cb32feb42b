#pragma once

#include "cloud/GJHTTPManager.h"
#include "cloud/ImageLoader.h"

#include <QChildEvent>
#include <QList>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>

#include <algorithm>

// Every reply the cloud connections (requests and downloads, pictures) make
// while it lives, followed from its creation, so that downloads handed to
// another owner are still seen.
class CloudTransfers : public QObject {
public:
    CloudTransfers() { GJHTTPManager::sharedManager().manager()->installEventFilter(this); }
    // Follows the picture loader's connection too (it is made on first use,
    // its disk cache in the documents folder of that moment).
    void followPictures()
    {
        if (auto *pictures = ImageLoader::shared().findChild<QNetworkAccessManager *>())
            pictures->installEventFilter(this);
    }

    // Every reply made has finished or is gone. A finished reply has had its
    // completion run, which starts any follow-up request before it returns.
    bool handled() const
    {
        return std::all_of(m_made.begin(), m_made.end(), [](const QPointer<QObject> &o) {
            const auto *reply = qobject_cast<const QNetworkReply *>(o.data());
            return !reply || reply->isFinished();
        });
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::ChildAdded)
            m_made << QPointer<QObject>(static_cast<QChildEvent *>(event)->child());
        return QObject::eventFilter(watched, event);
    }

private:
    QList<QPointer<QObject>> m_made;
};
