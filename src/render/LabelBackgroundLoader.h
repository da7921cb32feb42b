#pragma once

#include <QHash>
#include <QImage>
#include <QObject>
#include <QString>
#include <functional>

class QNetworkAccessManager;

// Downloads the background pictures of label sizes and keeps them in memory
// by address, so one address is fetched once per process. Main thread only.
class LabelBackgroundLoader : public QObject {
    Q_OBJECT
public:
    using Completion = std::function<void(const QImage &image)>;

    static LabelBackgroundLoader &shared();

    // Hands the picture at `url` to the completion on the main thread; a
    // failed or unreadable download gives a null image. Answers from memory
    // when the picture was fetched before; requests for an address already
    // under way wait for that one. Off the main thread nothing happens.
    void load(const QString &url, Completion completion);
    // Forgets the pictures kept in memory (tests).
    void clear();

private:
    LabelBackgroundLoader();
    QNetworkAccessManager *m_network = nullptr;
    QHash<QString, QImage> m_images;
    QHash<QString, QList<Completion>> m_waiting;
};
