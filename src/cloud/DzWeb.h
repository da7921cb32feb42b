#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <functional>
#include <memory>

#include "platform/AtomicFile.h"

class QNetworkReply;

// One transfer of a file named by a cloud reply (template, manual,
// firmware): https only (plain http to loopback), certificates verified,
// no bearer token. The file is written beside its target and replaces it
// only when the reply is 2xx, has its full length, stays under the size
// cap and passes the optional check; otherwise the old file stays and the
// completion reports failure. Started and reported on the main thread;
// the object deletes itself after its completion.
class DzWeb : public QObject {
    Q_OBJECT
public:
    using Progress = std::function<void(qint64 received, qint64 expected, const QString &path)>;
    using Completion = std::function<void(bool ok)>;
    using Check = std::function<bool(const QByteArray &content)>;
    using JsonCompletion =
        std::function<void(const QByteArray &data, int httpStatus, const QString &error)>;

    DzWeb();

    bool isDownloadCouldKvl() const { return m_isDownloadCouldKvl; }
    // A label template: the "templateFile" folder, else "BinData".
    void setIsDownloadCouldKvl(bool v) { m_isDownloadCouldKvl = v; }
    // Content check before the file is replaced.
    void setCheck(Check check) { m_check = std::move(check); }
    void setMaxBytes(qint64 bytes) { m_maxBytes = bytes; }
    // No data for this long ends the transfer (seconds; scaled in tests).
    void setTransferTimeout(double seconds) { m_transferTimeout = seconds; }

    void downloadFromURL(const QString &url, const QString &filePath, Progress progress,
                         Completion completion);
    // A small JSON request (30 s, "Content-Type" and "Accept"
    // "application/json"); the completion gets the body, status and error.
    void connectURL(const QString &url, const QString &body, const QString &method,
                    JsonCompletion completion);

    // Whether the text holds a character from U+4E01 to U+9FFE.
    static bool hasChinese(const QString &text);
    // The address as it goes on the wire (non-ASCII percent-escaped).
    static QUrl urlFromText(const QString &text);
    // Kept for callers of the old interface: always the empty text.
    static QString JSONFromDictionary(const QVariantMap &dict);

private:
    void finish(bool ok);

    bool m_isDownloadCouldKvl = false;
    Check m_check;
    qint64 m_maxBytes = 256LL * 1024 * 1024;
    double m_transferTimeout = 60;
    Progress m_progress;
    Completion m_completion;
    QString m_filePath;
    QByteArray m_returnData;
    std::unique_ptr<AtomicFile::Writer> m_writeHandle;
    qint64 m_currentLength = 0;
    qint64 m_totalLength = -1;
    bool m_failed = false;
    bool m_finished = false;
};
