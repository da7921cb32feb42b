#include "pdf/PdfDoc.h"

#include "pdf/PageText.h"
#include "pdf/PdfFile.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QPdfDocument>
#include <QMutex>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <system_error>
#include <thread>
#include <vector>

namespace {

std::atomic<bool> g_sequential{false};

// The document and the bytes it reads from, kept alive together.
struct LoadedPdf {
    QBuffer buffer;
    QPdfDocument document;
};

PdfError failure(PdfError::Kind kind, const QString &path, qint64 pages = 0)
{
    PdfError e;
    e.kind = kind;
    e.path = path;
    e.pages = pages;
    return e;
}

PdfError pdfDocTooLarge(const QString &path, qint64 bytes)
{
    PdfError e = failure(PdfError::Kind::TooLarge, path);
    e.bytes = bytes;
    return e;
}

PdfError unreadable(const QString &path, const QString &reason)
{
    PdfError e = failure(PdfError::Kind::Unreadable, path);
    e.reason = reason;
    return e;
}

// Reports each whole percent once.
struct Reporter {
    const PdfDoc::Progress &progress;
    int last = -1;
    void operator()(int percent)
    {
        if (progress && percent != last) {
            last = percent;
            progress(percent);
        }
    }
};

constexpr qint64 kChunk = 4 * 1024 * 1024;
// Files merged at the same time.
constexpr int kOpenAtOnce = 4;

// A side below one point cannot be drawn at one pixel a point.
bool drawable(QSizeF size)
{
    return std::isfinite(size.width()) && std::isfinite(size.height()) && size.width() >= 1 && size.height() >= 1;
}

} // namespace

PdfDoc::Opened PdfDoc::openData(const QByteArray &data, const QString &path, const Progress &progress)
{
    return load(data, path, progress, {});
}

PdfDoc::Opened PdfDoc::load(const QByteArray &data, const QString &path, const Progress &progress,
                            const QString &password)
{
    Reporter report{progress};
    // The page library makes room for every page its tree lists before it
    // counts them: a file of a few kilobytes that lists one node over and
    // over would take more memory than there is. Such a file has too many.
    if (const std::optional<qint64> listed = PdfFile::pageTreeCount(data, password); listed && *listed > kMaxPages)
        return {nullptr, failure(PdfError::Kind::TooManyPages, path, *listed)};
    auto loaded = std::make_shared<LoadedPdf>();
    loaded->buffer.setData(data);
    loaded->buffer.open(QIODevice::ReadOnly);
    if (!password.isEmpty())
        loaded->document.setPassword(password);
    // The PDF library keeps one last error for the whole process: files
    // merged side by side load one at a time, each reading its own error.
    static QMutex loading;
    QMutexLocker lock(&loading);
    loaded->document.load(&loaded->buffer);
    lock.unlock();
    const QPdfDocument::Error error = loaded->document.error();
    if (error == QPdfDocument::Error::IncorrectPassword || error == QPdfDocument::Error::UnsupportedSecurityScheme)
        return {nullptr, failure(PdfError::Kind::Protected, path)};
    // An empty page tree loads with no error but is no usable document either.
    if (loaded->document.status() != QPdfDocument::Status::Ready || loaded->document.pageCount() < 1)
        return {nullptr, failure(PdfError::Kind::Damaged, path)};
    const int count = loaded->document.pageCount();
    if (count > kMaxPages)
        return {nullptr, failure(PdfError::Kind::TooManyPages, path, count)};
    std::shared_ptr<QPdfDocument> document(loaded, &loaded->document);
    auto doc = std::make_shared<PdfDoc>();
    doc->m_file = std::make_shared<PdfFile>(data, path, count, password);
    doc->m_pages.reserve(count);
    for (int i = 0; i < count; ++i) {
        if (!drawable(document->pagePointSize(i)))
            return {nullptr, failure(PdfError::Kind::Damaged, path)};
        doc->m_pages.append(PdfPage(document, i, doc->m_file));
        report(90 + int(qint64(i + 1) * 10 / count));
    }
    return {std::move(doc), {}};
}

PdfDoc::Read PdfDoc::readFile(const QString &path, const Progress &progress)
{
    Reporter report{progress};
    const QFileInfo info(path);
    if (!info.exists())
        return {{}, unreadable(path, QString::fromLocal8Bit(std::strerror(ENOENT)))};
    // A device or a pipe could give bytes without end (or block the open).
    if (!info.isFile())
        return {{}, failure(PdfError::Kind::Damaged, path)};
    if (info.size() > kMaxFileBytes)
        return {{}, pdfDocTooLarge(path, info.size())};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {{}, unreadable(path, file.errorString())};
    const qint64 size = file.size();
    if (size > kMaxFileBytes)
        return {{}, pdfDocTooLarge(path, size)};
    QByteArray data;
    data.reserve(size);
    report(0);
    // In pieces, so that the caller sees it move; a file that grows while it
    // is read is still held to the cap.
    for (;;) {
        const QByteArray piece = file.read(kChunk);
        if (piece.isEmpty()) {
            if (file.error() != QFileDevice::NoError)
                return {{}, unreadable(path, file.errorString())};
            break;
        }
        if (data.size() + piece.size() > kMaxFileBytes)
            return {{}, pdfDocTooLarge(path, data.size() + piece.size())};
        data += piece;
        if (size > 0)
            report(int(std::min<qint64>(data.size(), size) * 100 / size));
    }
    return {std::move(data), {}};
}

PdfDoc::Opened PdfDoc::open(const QString &path, const Progress &progress)
{
    Read read = readFile(path, [&progress](int percent) {
        if (progress)
            progress(percent * 90 / 100);
    });
    if (!read.error.ok())
        return {nullptr, read.error};
    return openData(read.data, path, progress);
}

PdfDoc::Merged PdfDoc::merge(const QStringList &paths)
{
    return merge(paths, [](const QString &path) { return open(path); });
}

PdfDoc::Merged PdfDoc::merge(const QStringList &paths, const Opener &open)
{
    // The files do not depend on each other, and each waits mostly on the
    // reader program starting: a few open at once, then join in order.
    std::vector<Opened> opened(size_t(paths.size()));
    std::atomic<qsizetype> next{0};
    const auto work = [&] {
        for (qsizetype i = next++; i < paths.size(); i = next++)
            opened[size_t(i)] = open(paths.at(i));
    };
    const int helpers = int(std::min<qsizetype>(std::clamp(QThread::idealThreadCount(), 1, kOpenAtOnce), paths.size())) - 1;
    std::vector<std::thread> threads;
    threads.reserve(size_t(std::max(0, helpers)));
    for (int i = 0; i < helpers; ++i) {
        try {
            threads.emplace_back(work);
        } catch (const std::system_error &) {
            break; // no thread to spare: the others take the files
        }
    }
    work();
    for (std::thread &t : threads)
        t.join();

    Merged result;
    auto merged = std::make_shared<PdfDoc>();
    merged->m_merged = true;
    for (qsizetype i = 0; i < paths.size(); ++i) {
        const QString &path = paths.at(i);
        const Opened &one = opened[size_t(i)];
        if (!one.document) {
            result.skipped.append(one.error);
            continue;
        }
        const qsizetype total = merged->m_pages.size() + one.document->m_pages.size();
        if (total > kMaxPages) {
            result.error = failure(PdfError::Kind::TooManyPages, path, total);
            return result;
        }
        merged->m_pages.append(one.document->m_pages);
    }
    if (merged->m_pages.isEmpty()) {
        result.error = failure(PdfError::Kind::Damaged, paths.size() == 1 ? paths.first() : QString());
        return result;
    }
    result.document = std::move(merged);
    return result;
}

void PdfDoc::setDrawer(const std::shared_ptr<PdfPage::Drawer> &drawer)
{
    for (PdfPage &page : m_pages)
        page.setDrawer(drawer);
}

std::shared_ptr<PdfDoc> PdfDoc::openLocked(const QByteArray &data, const QString &path)
{
    Opened opened = openData(data, path);
    if (opened.document)
        return opened.document;
    if (opened.error.kind != PdfError::Kind::Protected)
        return nullptr;
    auto doc = std::make_shared<PdfDoc>();
    doc->m_file = std::make_shared<PdfFile>(data, path, 0);
    doc->m_file->setLocked();
    return doc;
}

bool PdfDoc::isLocked() const
{
    return m_file && m_file->isLocked();
}

bool PdfDoc::unlockWithPassword(const QString &password)
{
    if (!m_file)
        return false;
    const PdfPermission before = m_file->permission();
    if (before == PdfPermission::Locked) {
        Opened opened = load(m_file->bytes(), m_file->path(), {}, password);
        if (!opened.document)
            return false;
        m_pages = std::move(opened.document->m_pages);
        m_file = std::move(opened.document->m_file);
    } else if (!m_file->takePassword(password)) {
        return false;
    }
    if (m_file->permission() > before && m_unlocked)
        m_unlocked(password);
    return true;
}

QString PdfDoc::pageLabel(int index) const
{
    if (index < 0 || index >= pageCount())
        return {};
    return m_merged ? sequentialLabel(index) : PDFPage::displayLabel(m_pages[index]);
}

QStringList PdfDoc::pageLabels() const
{
    QStringList labels;
    labels.reserve(pageCount());
    for (int i = 0; i < pageCount(); ++i)
        labels.append(pageLabel(i));
    return labels;
}

bool PdfDoc::usesSequentialPageNumbering()
{
    return g_sequential.load();
}

void PdfDoc::setUsesSequentialPageNumbering(bool on)
{
    g_sequential.store(on);
}
