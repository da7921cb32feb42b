#pragma once

#include <QByteArray>
#include <QCache>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QTransform>
#include <any>
#include <functional>

class QPainter;
class QRectF;

// Pixels that drawings on the canvas left, kept between frames. A drawing
// is told by a key that says everything its look depends on; its pixels are
// put back, instead of drawing it again, where the same drawing would land
// on the same pixels as last time: the same key, the same transform up to
// whole device pixels, and the same pixels under it. Every raster operation
// is pixel by pixel, so what comes back is exactly what drawing would give.
//
// Only for the window (the painter paints a 32-bit image: the backing store
// or a grab) on the main thread, without a clip of the painter's own. The
// pixels kept are bounded in bytes, the least recently used going first;
// they are dropped when the fonts change.
class ScreenPixelCache {
public:
    static constexpr qsizetype kMaxBytes = qsizetype(48) * 1024 * 1024;
    // A drawing larger than this is never kept.
    static constexpr qsizetype kMaxEntryBytes = kMaxBytes / 16;

    static ScreenPixelCache &shared();

    // One drawing. Made before drawing: when the pixels can come back, they
    // are painted and `kept()` answers what was stored with them. Otherwise
    // the caller draws and then hands `keep()` what it wants back next time.
    class Scope {
    public:
        // `reach` (the painter's coordinates) holds every pixel the drawing
        // may touch; `look` is asked for only where pixels could be kept.
        Scope(QPainter &painter, const QRectF &reach, const std::function<QByteArray()> &look);
        Scope(const Scope &) = delete;
        Scope &operator=(const Scope &) = delete;

        const std::any *kept() const { return m_kept; }
        void keep(std::any payload);

    private:
        QImage *m_device = nullptr; // null when nothing can be kept
        QRect m_rect;               // device pixels
        QPoint m_offset;            // of m_rect from the whole-pixel part of the transform
        QByteArray m_key;
        QImage m_under;
        quint32 m_plain = 0;
        const std::any *m_kept = nullptr;
    };

    void clear();
    qsizetype bytes() const { return m_entries.totalCost(); }
    qsizetype count() const { return m_entries.count(); }
    // How many drawings came back from pixels and how many were drawn
    // while the cache could have served them.
    qint64 hits() const { return m_hits; }
    qint64 misses() const { return m_misses; }
    // Off: everything is drawn (tests compare against it).
    void setEnabled(bool on);
    bool isEnabled() const { return m_enabled; }

private:
    ScreenPixelCache();
    // One look over the different pixels it was last drawn on, the latest
    // first: an element on the edge of the paper is seen over both.
    static constexpr int kUndersPerLook = 4;
    struct Drawn {
        QPoint offset;
        QImage under; // null when every pixel under it was `plain`
        quint32 plain = 0;
        QImage over;
        std::any payload;
    };
    struct Entry {
        QList<Drawn> drawn;
        qsizetype bytes() const;
    };
    QCache<QByteArray, Entry> m_entries{kMaxBytes};
    qint64 m_hits = 0;
    qint64 m_misses = 0;
    bool m_enabled = true;
};
