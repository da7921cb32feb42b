#pragma once

#include <QByteArray>
#include <QCache>
#include <QHashFunctions>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QTransform>
#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

class QPainter;
class QRectF;

// Pixels that drawings on the canvas left, kept between frames. A drawing
// is told by a look that says everything its pixels depend on; its pixels are
// put back, instead of drawing it again, where the same drawing would land
// on the same pixels as last time: the same key, the same transform up to
// whole device pixels, and the same pixels under it. Every raster operation
// is pixel by pixel, so what comes back is exactly what drawing would give.
//
// Only for the window (the painter paints a 32-bit image: the backing store
// or a grab) on the main thread, without a clip of the painter's own. The
// pixels kept, and what their looks hold, are bounded in bytes, the least
// recently used going first; they are dropped when the fonts change.
class ScreenPixelCache {
public:
    static constexpr qsizetype kMaxBytes = qsizetype(48) * 1024 * 1024;
    // A drawing larger than this is never kept.
    static constexpr qsizetype kMaxEntryBytes = kMaxBytes / 16;

    // A look holding more than this (a long text) is not counted against
    // the bound while what it holds is in use elsewhere (the text shown);
    // it goes once it alone holds it.
    static constexpr qsizetype kWatchedLookBytes = qsizetype(1) << 20;

    // What a drawing's pixels depend on, but where the painter puts them:
    // one value of a type with == and qHash, compared as a whole (values of
    // different types never match). A type may tell the bytes a value keeps
    // alive with `heldBytes(const T &)` (they count against the bound), and
    // with `heldAlone(const T &)` whether nothing else holds them any more.
    class Look {
    public:
        Look() = default;
        template <class T>
            requires(!std::is_same_v<std::remove_cvref_t<T>, Look> && !std::is_pointer_v<std::decay_t<T>>)
        Look(T value) // NOLINT: any value is a look (a pointer would compare its address)
        {
            const size_t hash = qHash(value);
            m_value = std::make_shared<const Held<T>>(std::move(value));
            m_hash = hash;
        }
        size_t hash() const { return m_hash; }
        // What the value keeps alive, and whether nothing else holds it.
        qsizetype keptAliveBytes() const { return m_value ? m_value->bytes() : 0; }
        bool unused() const { return m_value && m_value->alone(); }
        friend bool operator==(const Look &a, const Look &b)
        {
            return a.m_hash == b.m_hash && a.m_value && b.m_value && a.m_value->equals(*b.m_value);
        }

    private:
        struct Base {
            virtual ~Base() = default;
            virtual bool equals(const Base &other) const = 0;
            virtual qsizetype bytes() const = 0;
            virtual bool alone() const = 0;
        };
        template <class T>
        struct Held final : Base {
            explicit Held(T v) : value(std::move(v)) {}
            bool equals(const Base &other) const override
            {
                const auto *same = dynamic_cast<const Held *>(&other);
                return same && (same == this || same->value == value);
            }
            qsizetype bytes() const override
            {
                if constexpr (requires(const T &t) { heldBytes(t); })
                    return heldBytes(value);
                else if constexpr (std::is_same_v<T, QByteArray>)
                    return value.size();
                else
                    return 0;
            }
            bool alone() const override
            {
                if constexpr (requires(const T &t) { heldAlone(t); })
                    return heldAlone(value);
                else
                    return false;
            }
            T value;
        };
        std::shared_ptr<const Base> m_value;
        size_t m_hash = 0;
    };

    static ScreenPixelCache &shared();

private:
    // Where the painter puts a look: the transform up to whole device
    // pixels, the pen and brush it starts with, the device's format.
    struct Placement {
        double m11, m12, m21, m22, penWidth;
        // The transform's fraction of a pixel, to a billionth.
        qint64 fractionX, fractionY;
        qint64 format, hints, penStyle, penCap, penJoin, penCosmetic, brushStyle;
        quint64 penColor, brushColor;
        bool operator==(const Placement &) const = default;
    };
    struct Key {
        Look look;
        Placement placement;
        bool operator==(const Key &) const = default;
        friend size_t qHash(const Key &key, size_t seed = 0)
        {
            const auto &p = key.placement;
            seed = qHashMulti(seed, key.look.hash(), p.m11, p.m12, p.m21, p.m22, p.penWidth, p.fractionX, p.fractionY);
            return qHashMulti(seed, p.format, p.hints, p.penStyle, p.penCap, p.penJoin, p.penCosmetic, p.brushStyle,
                              p.penColor, p.brushColor);
        }
    };

public:
    // One drawing. Made before drawing: when the pixels can come back, they
    // are painted and `kept()` answers what was stored with them. Otherwise
    // the caller draws and then hands `keep()` what it wants back next time.
    class Scope {
    public:
        // `reach` (the painter's coordinates) holds every pixel the drawing
        // may touch; `look` is asked for only where pixels could be kept.
        // Without `keepNew`, pixels only come back: nothing new is kept.
        Scope(QPainter &painter, const QRectF &reach, const std::function<Look()> &look, bool keepNew = true);
        Scope(const Scope &) = delete;
        Scope &operator=(const Scope &) = delete;

        const std::any *kept() const { return m_kept; }
        void keep(std::any payload);

    private:
        QImage *m_device = nullptr; // null when nothing can be kept
        QRect m_rect;               // device pixels
        QPoint m_offset;            // of m_rect from the whole-pixel part of the transform
        std::optional<Key> m_key;
        QImage m_under;
        quint32 m_plain = 0;
        const std::any *m_kept = nullptr;
    };

    void clear();
    qsizetype bytes() const { return m_entries.totalCost(); }
    qsizetype count() const { return m_entries.count(); }
    // Kept looks that hold more than kWatchedLookBytes.
    qsizetype watchedCount() const { return m_watched.size(); }
    // How many drawings came back from pixels and how many were drawn
    // while the cache could have served them.
    qint64 hits() const { return m_hits; }
    qint64 misses() const { return m_misses; }
    // Off: everything is drawn (tests compare against it).
    void setEnabled(bool on);
    bool isEnabled() const { return m_enabled; }

private:
    ScreenPixelCache();
    // Drops kept looks that alone hold what they hold.
    void dropUnused();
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
        qsizetype heldBytes = 0; // by the look
        qsizetype bytes() const;
    };
    QCache<Key, Entry> m_entries{kMaxBytes};
    QList<Key> m_watched; // kept looks over kWatchedLookBytes
    qint64 m_hits = 0;
    qint64 m_misses = 0;
    bool m_enabled = true;
};
