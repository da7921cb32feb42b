#pragma once

#include <QHash>
#include <functional>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <any>

// The preferences store: one property-list file holding a dictionary,
// written back whole and atomically on every change. Keys are free text
// (the spreadsheet layer keys its parsed tables by full file path).
//
// Its class operations also keep the process-wide temporary object cache
// (rendered code images, tinted pictures, the canvas's in-memory clipboard),
// which lives in memory only, is safe to use from any thread, and is bounded:
// the least recently used entries go once the estimated size passes
// kTempCacheMaxBytes. The clipboard entry ("SLPasteBoard") is never evicted.
class DzCache {
public:
    // Loads the dictionary from the file; a missing, unreadable or malformed
    // file, or one whose top level is not a dictionary, gives an empty store.
    explicit DzCache(const QString &documentPath);
    static DzCache initWithDocumentPath(const QString &documentPath) { return DzCache(documentPath); }

    const QVariantMap &cacheDt() const { return m_cacheDt; }
    const QString &cachePath() const { return m_cachePath; }

    // Sets the key (an invalid value removes it) and writes the whole
    // dictionary, taking in first what other stores wrote since this one was
    // opened. Answers whether the file was written; a failure is logged
    // and reported once per run through the write-failure handler.
    bool setDocumentValue(const QVariant &value, const QString &key);
    // The stored value; an absent key is stored with the default first
    // (which writes the file, also when the default is no value).
    QVariant documentValueForKey(const QString &key, const QVariant &defaultValue);

    // Called once per run, on the writing thread, when a write fails (the
    // application shows it to the user). Null by default.
    static void setWriteFailureHandler(std::function<void(const QString &message)> handler);

    // ---- temporary object cache ----
    static constexpr qint64 kTempCacheMaxBytes = 256LL * 1024 * 1024;
    static constexpr int kTempCacheMaxEntries = 20000;

    // A snapshot of the entries.
    static QHash<QString, std::any> tempDictionary();
    // The object under the key, or an empty value.
    static std::any tempObjectForKey(const QString &key);
    // Stores the object under the key, replacing an earlier entry; nothing
    // when the object is empty or the key is. The cost is the object's size
    // in bytes: pictures and byte arrays are measured, other objects count
    // the given cost (or a small default).
    static void addTempObject(const std::any &object, const QString &key, qint64 cost = -1);
    // A process-wide cache of its own that cleanAllTempObjects empties too.
    static void addCleanAllHook(std::function<void()> hook);
    static void cleanAllTempObjects();
    static int tempObjectCount();

    struct FileStamp {
        qint64 inode = -1, size = -1, mtimeNs = -1;
        bool operator==(const FileStamp &) const = default;
    };

private:
    QVariantMap m_cacheDt;
    FileStamp m_stamp;
    QString m_cachePath;
};
