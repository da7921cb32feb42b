/*
 * Holds two independent stores. The first is a preference dictionary bound to one property-list
 * file. Each write re-reads the file when its inode, size or change time differ from the last
 * seen, applies the key, and writes the whole map back. A process-wide mutex and a memo of the
 * last version read or written avoid parsing and lost keys between stores. The second is an
 * in-memory least-recently-used cache of any objects under a byte and entry budget. One pinned key
 * is never evicted, and hooks registered here let other caches be emptied together with it.
 */
#include "context/DzCache.h"

#include "platform/PropertyList.h"

#include <QFile>
#include <QImage>
#include <QLoggingCategory>
#include <QMutex>
#include <QMutexLocker>
#include <atomic>
#include <list>
#include <unordered_map>

#include <sys/stat.h>

// Debug and info messages of this category are off unless enabled; warnings are shown.
Q_LOGGING_CATEGORY(lcPreferences, "tabrino.preferences", QtWarningMsg)

namespace {

QMutex g_handlerMutex;
// Serialises read-change-write of preference files within the process, so
// two stores open at the same time (a preference setter and the spreadsheet
// cache, say) never drop each other's keys.
QMutex g_fileMutex;
std::function<void(const QString &)> g_writeFailureHandler;
// Set by the first reported failure and cleared only when a handler is installed.
std::atomic<bool> g_writeFailureShown{false};

// Least-recently-used map with a byte budget; one lock around every operation.
class TempCache {
public:
    // The pinned key is answered first and never touches the order list. A hit is moved to the
    // front by splice, which keeps the stored iterator valid.
    std::any get(const QString &key)
    {
        QMutexLocker lock(&m_mutex);
        if (key == m_pinnedKey)
            return m_pinned;
        auto it = m_index.find(key);
        if (it == m_index.end())
            return {};
        m_order.splice(m_order.begin(), m_order, it->second);
        return it->second->object;
    }

    // Any earlier entry under the key is removed first, so its cost is not counted twice. An
    // oversized object therefore leaves the key empty.
    void put(const QString &key, std::any object, qint64 cost)
    {
        QMutexLocker lock(&m_mutex);
        if (key == m_pinnedKey) {
            m_pinned = std::move(object);
            return;
        }
        removeLocked(key);
        if (cost > DzCache::kTempCacheMaxBytes)
            return; // would push everything else out and still not fit
        m_order.push_front(Entry{key, std::move(object), cost});
        m_index.emplace(key, m_order.begin());
        m_bytes += cost;
        // Evicts from the back only. The new entry is at the front and its cost fits the budget,
        // so it is the last to go and always survives this loop.
        while (!m_order.empty()
               && (m_bytes > DzCache::kTempCacheMaxBytes || qsizetype(m_order.size()) > DzCache::kTempCacheMaxEntries)) {
            const QString oldest = m_order.back().key;
            removeLocked(oldest);
        }
    }

    void clear()
    {
        QMutexLocker lock(&m_mutex);
        m_order.clear();
        m_index.clear();
        m_bytes = 0;
        m_pinned.reset();
    }

    QHash<QString, std::any> snapshot()
    {
        QMutexLocker lock(&m_mutex);
        QHash<QString, std::any> out;
        for (const Entry &e : m_order)
            out.insert(e.key, e.object);
        if (m_pinned.has_value())
            out.insert(m_pinnedKey, m_pinned);
        return out;
    }

    int count()
    {
        QMutexLocker lock(&m_mutex);
        return int(m_order.size()) + (m_pinned.has_value() ? 1 : 0);
    }

private:
    struct Entry {
        QString key;
        std::any object;
        qint64 cost;
    };

    // The caller must already hold m_mutex.
    void removeLocked(const QString &key)
    {
        auto it = m_index.find(key);
        if (it == m_index.end())
            return;
        m_bytes -= it->second->cost;
        m_order.erase(it->second);
        m_index.erase(it);
    }

    // Lets the standard hash map key on QString through Qt's own hash.
    struct KeyHash {
        size_t operator()(const QString &s) const { return qHash(s); }
    };

    QMutex m_mutex;
    std::list<Entry> m_order; // most recently used first
    std::unordered_map<QString, std::list<Entry>::iterator, KeyHash> m_index;
    qint64 m_bytes = 0;
    const QString m_pinnedKey = QStringLiteral("SLPasteBoard");
    std::any m_pinned;
};

struct CleanAllHooks {
    QMutex lock;
    QList<std::function<void()>> hooks;
};

CleanAllHooks &cleanAllHooks()
{
    static CleanAllHooks hooks;
    return hooks;
}

TempCache &tempCache()
{
    static TempCache cache;
    return cache;
}

// A given cost of 0 or more wins. A 100×100 32-bit image measures 400 bytes a line × 100 = 40000.
// Unknown types count 1024.
qint64 measuredCost(const std::any &object, qint64 given)
{
    if (given >= 0)
        return given;
    if (const auto *image = std::any_cast<QImage>(&object))
        return qint64(image->sizeInBytes());
    if (const auto *bytes = std::any_cast<QByteArray>(&object))
        return bytes->size();
    return 1024;
}

// Identifies one version of the file: every atomic write makes a new file
// (a new inode), so an unchanged stamp means nobody wrote in between.
DzCache::FileStamp stampOf(const QString &path)
{
    // On failure, including a missing file, the stamp keeps inode -1, which readLocked neither
    // trusts nor records.
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return {};
    return {qint64(st.st_ino), qint64(st.st_size), qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
}

// The last version of a file this process read or wrote, so that opening a
// store on an unchanged file needs no parsing (guarded by g_fileMutex).
struct LastVersion {
    QString path;
    DzCache::FileStamp stamp;
    QVariantMap content;
};
LastVersion g_last;

// Caller holds g_fileMutex. A file whose top level is not a dictionary reads as an empty map.
QVariantMap readLocked(const QString &path, const DzCache::FileStamp &stamp)
{
    if (stamp.inode >= 0 && g_last.path == path && g_last.stamp == stamp)
        return g_last.content;
    QVariantMap content;
    if (auto root = PropertyList::readFile(path); root && root->typeId() == QMetaType::QVariantMap)
        content = root->toMap();
    if (stamp.inode >= 0)
        g_last = {path, stamp, content};
    return content;
}

} // namespace

DzCache::DzCache(const QString &documentPath)
{
    // With no path the store lives in memory only, and every setDocumentValue answers false.
    if (documentPath.isEmpty())
        return;
    m_cachePath = documentPath;
    QMutexLocker fileLock(&g_fileMutex);
    m_stamp = stampOf(documentPath);
    m_cacheDt = readLocked(documentPath, m_stamp);
}

bool DzCache::setDocumentValue(const QVariant &value, const QString &key)
{
    QMutexLocker fileLock(&g_fileMutex);
    // Start from the file as it is now: another store may have written since
    // this one was opened.
    if (!m_cachePath.isEmpty()) {
        const FileStamp now = stampOf(m_cachePath);
        // The re-read replaces this store's whole map before the key is applied, so keys written
        // by another store survive.
        if (!(now == m_stamp)) {
            m_stamp = now;
            m_cacheDt = readLocked(m_cachePath, now);
        }
    }
    if (value.isValid())
        m_cacheDt.insert(key, value);
    else
        m_cacheDt.remove(key);
    if (m_cachePath.isEmpty())
        return false;
    QString error;
    if (PropertyList::writeFile(m_cachePath, QVariant(m_cacheDt), &error)) {
        m_stamp = stampOf(m_cachePath);
        if (m_stamp.inode >= 0)
            g_last = {m_cachePath, m_stamp, m_cacheDt};
        return true;
    }
    // After a failed write the cleared stamp makes the next call re-read the file if it exists,
    // dropping the unwritten change from memory.
    m_stamp = {};
    qCWarning(lcPreferences) << "could not write" << m_cachePath << error;
    // Released before the handler runs, so a handler that writes preferences does not block on
    // this non-recursive lock.
    fileLock.unlock();
    std::function<void(const QString &)> handler;
    {
        QMutexLocker lock(&g_handlerMutex);
        handler = g_writeFailureHandler;
    }
    // Only the first failure reaches the handler until setWriteFailureHandler resets the flag.
    if (handler && !g_writeFailureShown.exchange(true))
        handler(error);
    return false;
}

QVariant DzCache::documentValueForKey(const QString &key, const QVariant &defaultValue)
{
    // Reads the in-memory map as loaded or last written, without checking the file.
    auto it = m_cacheDt.constFind(key);
    if (it != m_cacheDt.constEnd())
        return *it;
    setDocumentValue(defaultValue, key);
    return defaultValue;
}

void DzCache::setWriteFailureHandler(std::function<void(const QString &)> handler)
{
    QMutexLocker lock(&g_handlerMutex);
    g_writeFailureHandler = std::move(handler);
    g_writeFailureShown = false;
}

QHash<QString, std::any> DzCache::tempDictionary()
{
    return tempCache().snapshot();
}

std::any DzCache::tempObjectForKey(const QString &key)
{
    return tempCache().get(key);
}

void DzCache::addTempObject(const std::any &object, const QString &key, qint64 cost)
{
    if (!object.has_value() || key.isEmpty())
        return;
    tempCache().put(key, object, measuredCost(object, cost));
}

// The hook list is copied under its lock and run outside it, so a hook may register another hook
// without deadlocking.
void DzCache::cleanAllTempObjects()
{
    tempCache().clear();
    // Caches of their own (code images) register here; emptying "all" must reach them too.
    CleanAllHooks &c = cleanAllHooks();
    QList<std::function<void()>> hooks;
    {
        QMutexLocker lock(&c.lock);
        hooks = c.hooks;
    }
    for (const auto &hook : hooks)
        hook();
}

void DzCache::addCleanAllHook(std::function<void()> hook)
{
    // Hooks are never removed; each one runs on every cleanAllTempObjects.
    if (!hook)
        return;
    CleanAllHooks &c = cleanAllHooks();
    QMutexLocker lock(&c.lock);
    c.hooks.append(std::move(hook));
}

int DzCache::tempObjectCount()
{
    // The pinned entry counts as one when present.
    return tempCache().count();
}
