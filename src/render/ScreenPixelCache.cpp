#include "render/ScreenPixelCache.h"

#include "platform/SerialQueue.h"

#include <QGuiApplication>
#include <QPaintEngine>
#include <QPainter>
#include <QRegion>
#include <cmath>
#include <cstring>
#include <optional>

namespace {

bool covers(const QRegion &region, const QRect &rect)
{
    if (region.rectCount() == 1)
        return region.boundingRect().contains(rect);
    return QRegion(rect).subtracted(region).isEmpty();
}

// The one value of every pixel in the rectangle, if there is one: paper
// under a text is mostly plain, and then no copy of it is kept.
std::optional<quint32> plainValue(const QImage &device, const QRect &rect)
{
    const quint32 v = reinterpret_cast<const quint32 *>(device.constScanLine(rect.y()))[rect.x()];
    for (int y = 0; y < rect.height(); ++y) {
        const auto *row = reinterpret_cast<const quint32 *>(device.constScanLine(rect.y() + y)) + rect.x();
        for (int x = 0; x < rect.width(); ++x) {
            if (row[x] != v)
                return std::nullopt;
        }
    }
    return v;
}

bool samePixels(const QImage &device, const QRect &rect, const QImage &under, quint32 plain)
{
    if (under.isNull())
        return plainValue(device, rect) == plain;
    const size_t row = size_t(rect.width()) * 4;
    for (int y = 0; y < rect.height(); ++y) {
        const uchar *a = device.constScanLine(rect.y() + y) + size_t(rect.x()) * 4;
        if (std::memcmp(a, under.constScanLine(y), row) != 0)
            return false;
    }
    return true;
}

QImage pixelsOf(const QImage &device, const QRect &rect)
{
    QImage out = device.copy(rect);
    out.setDevicePixelRatio(1);
    return out;
}

} // namespace

ScreenPixelCache::ScreenPixelCache()
{
    // A font added while the program runs may change any text's look.
    if (qGuiApp)
        QObject::connect(qGuiApp, &QGuiApplication::fontDatabaseChanged, qGuiApp, [this] { clear(); });
}

ScreenPixelCache &ScreenPixelCache::shared()
{
    static ScreenPixelCache cache;
    return cache;
}

void ScreenPixelCache::clear()
{
    m_entries.clear();
    m_watched.clear();
}

void ScreenPixelCache::dropUnused()
{
    for (qsizetype i = m_watched.size() - 1; i >= 0; --i) {
        const Key &key = m_watched.at(i);
        if (!m_entries.contains(key) || key.look.unused()) {
            m_entries.remove(key);
            m_watched.removeAt(i);
        }
    }
}

void ScreenPixelCache::setEnabled(bool on)
{
    m_enabled = on;
    if (!on)
        clear();
}

ScreenPixelCache::Scope::Scope(QPainter &painter, const QRectF &reach, const std::function<Look()> &look,
                               bool keepNew)
{
    ScreenPixelCache &cache = shared();
    if (!cache.m_enabled || !MainQueue::isMainThread() || painter.hasClipping())
        return;
    if (!cache.m_watched.isEmpty())
        cache.dropUnused();
    QPaintEngine *engine = painter.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster)
        return;
    QPaintDevice *device = engine->paintDevice();
    if (!device || device->devType() != QInternal::Image)
        return;
    auto *image = static_cast<QImage *>(device);
    if (image->depth() != 32 || painter.opacity() != 1.0
        || painter.compositionMode() != QPainter::CompositionMode_SourceOver)
        return;
    const QTransform t = painter.deviceTransform();
    if (!t.isAffine() || !(std::abs(t.dx()) < 1e6) || !(std::abs(t.dy()) < 1e6))
        return;
    // A pixel of room on each side for antialiased edges.
    const QRect rect = t.mapRect(reach).toAlignedRect().adjusted(-1, -1, 1, 1);
    if (rect.isEmpty() || !image->rect().contains(rect) || qsizetype(rect.width()) * rect.height() * 8 > kMaxEntryBytes)
        return;
    // Pixels kept must all have been drawn: none outside the painted region.
    if (const QRegion painted = engine->systemClip(); !painted.isEmpty() && !covers(painted, rect))
        return;

    // The same drawing lands on the same pixels when the transform differs
    // only by whole device pixels.
    const double wholeX = std::floor(t.dx()), wholeY = std::floor(t.dy());
    m_offset = rect.topLeft() - QPoint(int(wholeX), int(wholeY));
    const QPen pen = painter.pen();
    // Sums with whole numbers of different size round the fraction apart in
    // its last bits: it counts to a billionth of a pixel.
    const Placement placement{t.m11(),
                              t.m12(),
                              t.m21(),
                              t.m22(),
                              pen.widthF(),
                              qint64(std::llround((t.dx() - wholeX) * 1e9)),
                              qint64(std::llround((t.dy() - wholeY) * 1e9)),
                              qint64(image->format()),
                              qint64(painter.renderHints()),
                              qint64(pen.style()),
                              qint64(pen.capStyle()),
                              qint64(pen.joinStyle()),
                              qint64(pen.isCosmetic()),
                              qint64(painter.brush().style()),
                              pen.color().rgba64(),
                              painter.brush().color().rgba64()};
    m_key = Key{look(), placement};

    if (Entry *entry = cache.m_entries.object(*m_key)) {
        for (Drawn &drawn : entry->drawn) {
            if (drawn.offset != m_offset || drawn.over.size() != rect.size()
                || !samePixels(*image, rect, drawn.under, drawn.plain))
                continue;
            painter.save();
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            // Device pixels one to one, at the rectangle's corner.
            painter.setWorldTransform(QTransform::fromTranslate(rect.x(), rect.y()) * t.inverted()
                                      * painter.worldTransform());
            painter.drawImage(QPointF(0, 0), drawn.over);
            painter.restore();
            ++cache.m_hits;
            m_kept = &drawn.payload;
            return;
        }
    }
    ++cache.m_misses;
    if (!keepNew)
        return;
    m_device = image;
    m_rect = rect;
    if (const std::optional<quint32> plain = plainValue(*image, rect))
        m_plain = *plain;
    else
        m_under = pixelsOf(*image, rect);
}

void ScreenPixelCache::Scope::keep(std::any payload)
{
    if (!m_device)
        return;
    auto *entry = new Entry;
    if (const Entry *before = shared().m_entries.object(*m_key))
        entry->drawn = before->drawn.first(std::min<qsizetype>(before->drawn.size(), kUndersPerLook - 1));
    entry->drawn.prepend(Drawn{m_offset, std::move(m_under), m_plain, pixelsOf(*m_device, m_rect), std::move(payload)});
    ScreenPixelCache &cache = shared();
    const qsizetype held = m_key->look.keptAliveBytes();
    const bool watched = held > kWatchedLookBytes;
    // What a long look holds is counted where it is used; it is watched
    // instead. A look holding more than the whole bound is not kept.
    entry->heldBytes = watched ? 0 : held;
    if (cache.m_entries.insert(*m_key, entry, entry->bytes()) && watched && !cache.m_watched.contains(*m_key))
        cache.m_watched.append(*m_key);
    m_device = nullptr;
}

qsizetype ScreenPixelCache::Entry::bytes() const
{
    qsizetype sum = heldBytes;
    for (const Drawn &d : drawn)
        sum += d.under.sizeInBytes() + d.over.sizeInBytes();
    return sum;
}
