#pragma once

#include "pdflib/sync/SKPDFSyncRecord.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

class SerialQueue;
class SKPDFSynchronizer;
struct synctex_scanner_t;

// Told of search results, on the main thread.
class SKPDFSynchronizerDelegate {
public:
    virtual ~SKPDFSynchronizerDelegate() = default;
    virtual void synchronizerFoundLine(SKPDFSynchronizer *synchronizer, qint64 line, const QString &file) = 0;
    virtual void synchronizerFoundLocation(SKPDFSynchronizer *synchronizer, QPointF point, qint64 pageIndex,
                                           quint32 options) = 0;
};

// Links a PDF made by a TeX typesetter to its sources: a point on a page to
// a source file and line (backward), a file and line to a page and point
// (forward). The data comes from the SyncTeX file beside the PDF (read by
// the SyncTeX library) or else from its ".pdfsync" file (read here); it is
// loaded by the first search and again whenever the PDF is newer than it.
// Searches run in order on a worker; results reach the delegate on the main
// thread, and none after terminate().
class SKPDFSynchronizer {
public:
    // Set in a forward result's options when its point runs down from the
    // top of the page (SyncTeX), cleared when it runs up from the bottom.
    static constexpr quint32 kFlippedMask = 1u << 2;
    // Files with longer lines, more records (or pages), source files opened
    // deeper or more source files named load nothing.
    static constexpr qsizetype kMaxLineBytes = 64 * 1024;
    static constexpr qint64 kMaxRecords = 1'000'000;
    static constexpr qsizetype kMaxOpenFiles = 1024;
    static constexpr qsizetype kMaxSourceFiles = 4096;
    // The source extensions of TeX, in the order they are tried.
    static const QStringList &texExtensions();

    SKPDFSynchronizer();
    // Stops the work (a search under way ends at its next step).
    ~SKPDFSynchronizer();
    SKPDFSynchronizer(const SKPDFSynchronizer &) = delete;
    SKPDFSynchronizer &operator=(const SKPDFSynchronizer &) = delete;

    // Not owned.
    SKPDFSynchronizerDelegate *delegate() const;
    void setDelegate(SKPDFSynchronizerDelegate *delegate);

    // The PDF, links resolved and the path cleaned. Another path forgets the
    // loaded sync file, so the next search loads afresh.
    QString fileName() const;
    void setFileName(const QString &path);
    // The sync file the data was loaded from, and its modification time
    // when it was set.
    QString syncFileName() const;
    void setSyncFileName(const QString &path);
    QDateTime lastModDate() const;

    // Backward search: `point` on page `pageIndex` (page space), `rect` the
    // area searched around it (pdfsync only), `pageBounds` the page's
    // bounds. Returns at once.
    void findFileAndLineForLocation(QPointF point, const QRectF &rect, const QRectF &pageBounds, qint64 pageIndex);
    // Forward search: a line of `file` (empty: the default source file).
    // The options come back with kFlippedMask set or cleared.
    void findPageAndLocationForLine(qint64 line, const QString &file, quint32 options);

    // Final: clears the delegate; queued and running work ends quietly.
    void terminate();
    bool shouldKeepRunning() const;

    // Paths. A relative name is taken from the PDF's folder; with `isTeX`, a
    // name without a TeX extension whose file is missing gets the first TeX
    // extension that names an existing file.
    QString sourceFileForFileName(const QString &name, bool isTeX, bool removeQuotes) const;
    // The PDF's path with the first TeX extension whose file exists, else
    // with "tex".
    QString defaultSourceFile() const;

    // The worker every load and search runs on (made on first use).
    SerialQueue &queue();

    // Work of the queue; each answers whether it succeeded.
    bool loadSyncFileIfNeeded();
    bool loadPdfsyncFile(const QString &path);
    bool loadSynctexFileForFile(const QString &pdfPath);
    bool pdfsyncFindFileLine(qint64 *line, QString *file, QPointF point, const QRectF &rect,
                             const QRectF &pageBounds, qint64 pageIndex) const;
    bool synctexFindFileLine(qint64 *line, QString *file, QPointF point, const QRectF &rect,
                             const QRectF &pageBounds, qint64 pageIndex) const;
    bool pdfsyncFindPage(qint64 *pageIndex, QPointF *point, qint64 line, const QString &file) const;
    bool synctexFindPage(qint64 *pageIndex, QPointF *point, qint64 line, const QString &file) const;
    // Which data is loaded: pdfsync (also before any load) or SyncTeX.
    bool isPdfsync() const { return m_isPdfsync; }

private:
    // What main-thread deliveries need after the synchroniser is gone.
    struct Shared {
        std::atomic<int> keepRunning{1};
        std::atomic<SKPDFSynchronizerDelegate *> delegate{nullptr};
    };
    // Path keys compared without regard to case.
    static QString pathKey(const QString &path);
    void freeScanner();

    std::shared_ptr<Shared> m_shared = std::make_shared<Shared>();

    // Guards the three file fields.
    mutable std::mutex m_fileMutex;
    QString m_fileName;
    QString m_syncFileName;
    QDateTime m_lastModDate;

    // Touched only on the queue.
    bool m_isPdfsync = true;
    std::vector<SKPDFSyncRecord> m_records;
    std::vector<std::vector<qsizetype>> m_pages;           // record numbers of each page
    struct FileRecords {
        QString path;
        std::vector<qsizetype> records;
    };
    QHash<QString, FileRecords> m_lines;                   // by pathKey
    struct InputName {
        QString path;
        QByteArray name; // as the SyncTeX file spells it
    };
    QHash<QString, InputName> m_filenames;                 // by pathKey
    synctex_scanner_t *m_scanner = nullptr;

    std::mutex m_queueMutex;
    // Last: destroyed first, so queued work ends before the fields go.
    std::unique_ptr<SerialQueue> m_queue;
};
