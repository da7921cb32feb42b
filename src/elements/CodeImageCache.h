#pragma once

#include <QCache>
#include <QColor>
#include <QImage>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <optional>

// Bounded, thread-safe cache of code module lists and code images, keyed by
// symbology, size, colour and content, so each content is encoded once while
// drawing. Least recently used entries go first once the byte budget is
// spent; contents that make no symbol are remembered too. Code images are
// one pixel a module, so an entry is small; the budget is small too, so a
// batch of one-off record contents cannot make memory grow with the batch.
class CodeImageCache {
public:
    static constexpr qsizetype kDefaultMaxBytes = qsizetype(4) * 1024 * 1024;

    explicit CodeImageCache(qsizetype maxBytes = kDefaultMaxBytes);

    // The process-wide cache the renderer uses.
    static CodeImageCache &shared();

    // DzBarcode::barcodeArrayWithString, cached.
    std::optional<QStringList> barcodeArray(const QString &text, qint64 encodeMode);
    // DzBarcode::QRCodeWithString, cached.
    QImage codeImage(const QString &text, double width, double height, qint64 encodingType,
                     const std::optional<QColor> &contentColor = std::nullopt);

    // While one is alive on a thread, codes drawn there are made afresh and
    // not kept: a print run's codes are one record's each, and keeping them
    // would only push out the codes the canvas redraws.
    class OneOffScope {
    public:
        OneOffScope();
        ~OneOffScope();
        OneOffScope(const OneOffScope &) = delete;
        OneOffScope &operator=(const OneOffScope &) = delete;

    private:
        bool m_outer;
    };
    static bool oneOffs();

    void clear();
    void setMaxBytes(qsizetype bytes);
    qsizetype maxBytes() const;
    // Bytes held now (images, module lists and keys, estimated).
    qsizetype totalBytes() const;
    qsizetype count() const;

private:
    struct Entry {
        std::optional<QStringList> modules;
        QImage image;
    };
    static qsizetype costOf(const QString &key, const Entry &e);
    bool lookup(const QString &key, Entry &out) const;
    void store(const QString &key, const Entry &e);

    mutable QMutex m_mutex;
    QCache<QString, Entry> m_cache;
};
