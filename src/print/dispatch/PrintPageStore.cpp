/*
 * Keeps packed page bitmaps and named page lists in one process-wide store guarded by a single
 * mutex. reset starts a new generation and empties both maps. put keeps only a page whose
 * generation matches the last reset, so pages finished by a rendering that has since been replaced
 * are dropped. Page::bitmap turns a kept block into the other packing mode: it skips the header
 * fields, unpacks the rows and packs them again through TextCommandJob.
 */
#include "print/dispatch/PrintPageStore.h"

#include "print/dispatch/TextCommandJob.h"
#include "render/raster/Data.h"
#include "render/raster/PageRaster.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>

namespace PrintPageStore {

namespace {

struct Store {
    QMutex mutex;
    quint64 generation = 0;
    QHash<QString, Page> pages;
    QHash<QString, QStringList> documents;
};

Store &pageStore()
{
    // A function-local static is built on first use, and its initialisation is thread-safe in C++.
    static Store s;
    return s;
}

} // namespace

std::optional<QByteArray> Page::bitmap(bool blocks) const
{
    if (blocks == inBlocks)
        return packed;
    // The packed rows follow the header's fields: "BITMAP x,y,w,h,4," or
    // "BITMAP x,y,w,h,3,length,".
    qsizetype at = 0;
    // A stream header has an extra length field, so the rows start after the sixth comma, as in
    // "BITMAP 0,0,50,400,3,1234,". A block header needs only five.
    for (int commas = inBlocks ? 5 : 6; commas > 0; --commas) {
        at = packed.indexOf(',', at);
        if (at < 0)
            return std::nullopt;
        ++at;
    }
    PageRaster raster;
    raster.page = dots;
    // This is the unpacked size the stream decoder is asked for. Blocks are unpacked without it.
    const qsizetype size = qsizetype(raster.rowBytes()) * dots.height();
    if (!inBlocks) {
        const std::optional<QByteArray> rows = Data::ll_minilzoDeCode(packed.mid(at), size);
        if (!rows)
            return std::nullopt;
        raster.rows = *rows;
    } else {
        // Blocks: a 4-byte little-endian length and that many packed bytes,
        // until a length of zero.
        const auto *bytes = reinterpret_cast<const uchar *>(packed.constData());
        while (at + 4 <= packed.size()) {
            const quint32 length = quint32(bytes[at]) | quint32(bytes[at + 1]) << 8 | quint32(bytes[at + 2]) << 16
                                   | quint32(bytes[at + 3]) << 24;
            at += 4;
            if (length == 0)
                break;
            // The length is checked against the bytes left before mid, so a truncated block fails
            // instead of being read short.
            if (length > quint32(packed.size() - at))
                return std::nullopt;
            const std::optional<QByteArray> block = Data::ll_minilzoDeCode(packed.mid(at, qsizetype(length)));
            if (!block)
                return std::nullopt;
            raster.rows += *block;
            at += qsizetype(length);
        }
    }
    // Both modes end here: a raster that PageRaster::isValid refuses gives nullopt rather than a
    // repacked block.
    if (!raster.isValid())
        return std::nullopt;
    return TextCommandJob::bitmapData(raster, blocks);
}

void reset(quint64 generation)
{
    Store &s = pageStore();
    QMutexLocker lock(&s.mutex);
    s.generation = generation;
    s.pages.clear();
    s.documents.clear();
}

void put(quint64 generation, const QString &name, Page page)
{
    Store &s = pageStore();
    QMutexLocker lock(&s.mutex);
    // A put carrying any generation but the last reset's returns without storing.
    if (generation != s.generation)
        return;
    s.pages.insert(name, std::move(page));
}

void forget(const QString &name)
{
    Store &s = pageStore();
    QMutexLocker lock(&s.mutex);
    s.pages.remove(name);
}

std::optional<Page> page(const QString &name)
{
    Store &s = pageStore();
    QMutexLocker lock(&s.mutex);
    const auto it = s.pages.constFind(name);
    if (it == s.pages.constEnd())
        return std::nullopt;
    // The Page is copied out while the lock is held.
    return *it;
}

bool hasAll(const QStringList &names)
{
    Store &s = pageStore();
    QMutexLocker lock(&s.mutex);
    for (const QString &name : names)
        if (!s.pages.contains(name))
            return false;
    return true;
}

void setDocument(const QString &pdfName, const QStringList &names)
{
    Store &s = pageStore();
    QMutexLocker lock(&s.mutex);
    s.documents.insert(pdfName, names);
}

void forgetDocument(const QString &pdfName)
{
    Store &s = pageStore();
    QMutexLocker lock(&s.mutex);
    s.documents.remove(pdfName);
}

QStringList document(const QString &pdfName)
{
    Store &s = pageStore();
    QMutexLocker lock(&s.mutex);
    return s.documents.value(pdfName);
}

} // namespace PrintPageStore
