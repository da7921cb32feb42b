/*
 * Wraps the DzBarcode encoders in a byte-budgeted QCache keyed by a kind letter, the parameters
 * and the text. On a miss, lookup and store each take the mutex, and encoding runs between them
 * without the lock. A thread_local flag, set by OneOffScope, sends calls straight to the encoder
 * with no lookup or store. shared() hands out one process-wide instance, and DzCache's clean-all
 * hook empties it.
 */
#include "elements/CodeImageCache.h"

#include "context/DzCache.h"

#include "elements/DzBarcode.h"
#include "elements/DzMultiFormatWriter.h"

#include <QMutexLocker>

CodeImageCache::CodeImageCache(qsizetype maxBytes)
    : m_cache(maxBytes)
{
}

CodeImageCache &CodeImageCache::shared()
{
    static CodeImageCache cache;
    // A static initialiser runs once even with concurrent callers, so the clean-all hook is
    // registered a single time.
    static const bool cleared = [] {
        DzCache::addCleanAllHook([] { cache.clear(); });
        return true;
    }();
    (void)cleared;
    return cache;
}

namespace {
// The flag is per thread, so a print thread's scope leaves the canvas thread's caching untouched.
thread_local bool t_oneOffs = false;
} // namespace

// Saving the previous value lets nested scopes restore the outer state on exit instead of
// switching caching back on too early.
CodeImageCache::OneOffScope::OneOffScope() : m_outer(t_oneOffs)
{
    t_oneOffs = true;
}

CodeImageCache::OneOffScope::~OneOffScope()
{
    t_oneOffs = m_outer;
}

bool CodeImageCache::oneOffs()
{
    return t_oneOffs;
}

std::optional<QStringList> CodeImageCache::barcodeArray(const QString &text, qint64 encodeMode)
{
    // The unit separator ends the mode before the text starts. Mode 1 with "23" gives "B1\x1f23"
    // and mode 12 with "3" gives "B12\x1f3", so the keys cannot collide.
    const QString key = QStringLiteral("B%1\x1f").arg(encodeMode) + text;
    if (t_oneOffs)
        return DzBarcode::barcodeArrayWithString(text, encodeMode);
    Entry e;
    // A cached nullopt, meaning content that made no symbol, is a hit too, so failing content is
    // not encoded again.
    if (lookup(key, e))
        return e.modules;
    // Encode outside the lock: other threads keep drawing meanwhile.
    e.modules = DzBarcode::barcodeArrayWithString(text, encodeMode);
    // Two threads missing the same key may both encode; QCache::insert replaces the earlier entry.
    store(key, e);
    return e.modules;
}

QImage CodeImageCache::codeImage(const QString &text, double width, double height, qint64 encodingType,
                                 const std::optional<QColor> &contentColor)
{
    // An absent colour and an invalid one share "-", matching the encoder, which uses black for
    // both.
    const QString colour = contentColor && contentColor->isValid()
                               ? QString::number(contentColor->rgba(), 16)
                               : QStringLiteral("-");
    // Sides go through the same clampedSide the encoder path applies, so 100.3 and 100.9 both key
    // as 100 and share one entry.
    const QString key = QStringLiteral("Q%1\x1f%2\x1f%3\x1f%4\x1f")
                            .arg(encodingType)
                            .arg(DzMultiFormatWriter::clampedSide(width))
                            .arg(DzMultiFormatWriter::clampedSide(height))
                            .arg(colour)
                        + text;
    if (t_oneOffs)
        return DzBarcode::QRCodeWithString(text, width, height, encodingType, contentColor);
    Entry e;
    if (lookup(key, e))
        return e.image;
    // A null image is stored as well and answered on later lookups.
    e.image = DzBarcode::QRCodeWithString(text, width, height, encodingType, contentColor);
    store(key, e);
    return e.image;
}

void CodeImageCache::clear()
{
    QMutexLocker lock(&m_mutex);
    m_cache.clear();
}

void CodeImageCache::setMaxBytes(qsizetype bytes)
{
    QMutexLocker lock(&m_mutex);
    m_cache.setMaxCost(bytes);
}

qsizetype CodeImageCache::maxBytes() const
{
    QMutexLocker lock(&m_mutex);
    return m_cache.maxCost();
}

qsizetype CodeImageCache::totalBytes() const
{
    QMutexLocker lock(&m_mutex);
    return m_cache.totalCost();
}

qsizetype CodeImageCache::count() const
{
    QMutexLocker lock(&m_mutex);
    return m_cache.count();
}

qsizetype CodeImageCache::costOf(const QString &key, const Entry &e)
{
    // The allocations behind an entry (node, image header, string data)
    // count too, not only the pixels.
    qsizetype cost = 256 + key.size() * 2;
    if (e.modules)
        cost += e.modules->size() * qsizetype(sizeof(QString) + 16);
    if (!e.image.isNull())
        cost += 256 + e.image.sizeInBytes();
    return cost;
}

bool CodeImageCache::lookup(const QString &key, Entry &out) const
{
    QMutexLocker lock(&m_mutex);
    // QCache::object() also marks the entry as recently used.
    if (const Entry *hit = const_cast<QCache<QString, Entry> &>(m_cache).object(key)) {
        // The entry is copied while the lock is held because QCache may delete it once another
        // thread inserts.
        out = *hit;
        return true;
    }
    return false;
}

void CodeImageCache::store(const QString &key, const Entry &e)
{
    // Computing the cost before locking keeps the critical section short.
    const qsizetype cost = costOf(key, e);
    QMutexLocker lock(&m_mutex);
    // An entry larger than the whole budget is not kept (QCache drops it).
    m_cache.insert(key, new Entry(e), cost);
}
