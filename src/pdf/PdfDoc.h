#pragma once

#include "pdf/PdfError.h"
#include "pdf/PdfPage.h"

#include <QList>
#include <QStringList>
#include <functional>
#include <memory>

// A PDF document as the program sees it: a list of pages, from one file or
// from several files merged in order. Made once, then only read (from any
// thread).
class PdfDoc {
public:
    // Pages a label may hold; files with more are refused.
    static constexpr qsizetype kMaxPages = 10000;
    // Larger files are refused before a byte is read: the whole file is held
    // in memory while its pages are used.
    static constexpr qint64 kMaxFileBytes = 256LL * 1024 * 1024;

    // Called on the opening thread with 0..100 as the file is read and its
    // pages are checked.
    using Progress = std::function<void(int percent)>;

    struct Opened {
        std::shared_ptr<PdfDoc> document; // null on error
        PdfError error;
    };
    struct Read {
        QByteArray data;
        PdfError error;
    };
    // The file's bytes, 0..100 reported as they come; a missing, oversized
    // or unreadable file, a folder or a device gives its error instead.
    static Read readFile(const QString &path, const Progress &progress = {});
    // Reads the file into memory and opens it. Protected, damaged, unreadable
    // and oversized files give their error and no document. Reading a large
    // file takes a while: callers on the window's thread run it elsewhere.
    static Opened open(const QString &path, const Progress &progress = {});
    static Opened openData(const QByteArray &data, const QString &path = {}, const Progress &progress = {});

    struct Merged {
        std::shared_ptr<PdfDoc> document; // null when no file gave a page or there are too many
        QList<PdfError> skipped;          // files that gave no pages, in order
        PdfError error;
    };
    // The pages of every file that opens, file after file in the given order.
    static Merged merge(const QStringList &paths);
    // The same, each file opened by `open` (files the user chose go through
    // the reader program). A few files open at once: `open` is called from
    // several threads.
    using Opener = std::function<Opened(const QString &path)>;
    static Merged merge(const QStringList &paths, const Opener &open);

    PdfDoc() = default;

    int pageCount() const { return int(m_pages.size()); }
    // A null page outside 0..pageCount() - 1.
    PdfPage page(int index) const { return m_pages.value(index); }
    QSizeF pagePointSize(int index) const { return page(index).size(); }
    // Page `index` drawn on white into exactly `pixels`.
    QImage render(int index, QSize pixels) const { return page(index).render(pixels); }
    // True for documents made by `merge`.
    bool isMerged() const { return m_merged; }
    // Every page is drawn by `drawer` from now on (set before the document
    // is shared).
    void setDrawer(const std::shared_ptr<PdfPage::Drawer> &drawer);

    // One label per page, in page order: the file's own page labels (pages
    // without one are numbered from 1); a merged document, or any document
    // while sequential numbering is on, numbers its pages from 1.
    QStringList pageLabels() const;
    QString pageLabel(int index) const;
    // "1" for the first page.
    static QString sequentialLabel(int index) { return QString::number(index + 1); }

    static bool usesSequentialPageNumbering();
    static void setUsesSequentialPageNumbering(bool on);

    // The file of a document read from one file; null for a merged one,
    // which has no catalogue, trailer or outline of its own.
    const std::shared_ptr<PdfFile> &file() const { return m_file; }

    // A document whose file needs a password: locked, without pages, until
    // unlockWithPassword opens it. A file that needs none opens as with
    // openData; a file that is no PDF gives nothing.
    static std::shared_ptr<PdfDoc> openLocked(const QByteArray &data, const QString &path = {});
    bool isLocked() const;
    // Opens a locked document with the password (its pages appear), or
    // gives an open one the owner's permissions. False when the password
    // opens nothing; the document stays as it was. When the document's
    // permission rose, the unlock handler is told. Call it before the
    // document is shared with other threads.
    bool unlockWithPassword(const QString &password);
    void setUnlockHandler(std::function<void(const QString &password)> handler) { m_unlocked = std::move(handler); }

private:
    QList<PdfPage> m_pages;
    bool m_merged = false;
    std::shared_ptr<PdfFile> m_file;
    std::function<void(const QString &password)> m_unlocked;

    static Opened load(const QByteArray &data, const QString &path, const Progress &progress, const QString &password);
};
