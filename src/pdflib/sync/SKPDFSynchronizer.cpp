/*
 * Loads sync data and answers forward and backward searches on a serial worker queue. SyncTeX data
 * is read through the SyncTeX library; pdfsync data is parsed here with a small byte scanner. Each
 * public find method queues a task that calls loadSyncFileIfNeeded, picks the pdfsync or SyncTeX
 * variant by m_isPdfsync, then posts the result to the main queue. That posted closure holds only
 * the shared state and the delegate check, never the fields. The file-name fields are guarded by
 * m_fileMutex, while the loaded data is touched only on the queue. pdfsync records live once in
 * m_records and are referred to by position from per-page lists, sorted in reading order, and from
 * per-file lists, sorted by line.
 */
#include "pdflib/sync/SKPDFSynchronizer.h"

#include "platform/SerialQueue.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

#include <synctex_parser.h>

namespace {

// Larger pdfsync files are not read: the whole file is held while it is
// parsed.
constexpr qint64 kMaxPdfsyncBytes = 256LL * 1024 * 1024;

// Links resolved and the path cleaned; a missing file keeps its links.
QString resolvedPath(const QString &path)
{
    if (path.isEmpty())
        return {};
    const QFileInfo info(path);
    // canonicalFilePath returns an empty string when the file does not exist, which is what sends
    // a missing file to the cleaned absolute path instead.
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

QDateTime modificationDate(const QString &path)
{
    if (path.isEmpty())
        return {};
    const QFileInfo info(path);
    // A missing file gives an invalid date, which loadSyncFileIfNeeded reads as "never loaded" and
    // so reloads.
    return info.exists() ? info.lastModified() : QDateTime();
}

// Reads a pdfsync file's bytes. Blanks (spaces and tabs) before an item are
// skipped; line breaks are not, so an item never runs into the next line.
class PdfsyncScanner {
public:
    PdfsyncScanner(const char *begin, const char *end) : m_p(begin), m_end(end) {}

    bool atEnd() const { return m_p >= m_end; }

    // The next character after blanks, and past it; false (and nothing
    // moved) when only blanks remain.
    bool scanCharacter(char *c)
    {
        if (!peekCharacter(c))
            return false;
        // peekCharacter has already proved a character lies at afterBlanks(), so stepping one past
        // it stays within m_end.
        m_p = afterBlanks() + 1;
        return true;
    }
    bool peekCharacter(char *c) const
    {
        const char *q = afterBlanks();
        if (q >= m_end)
            return false;
        // A null c makes this a plain test for any non-blank byte left.
        if (c)
            *c = *q;
        return true;
    }
    bool scanInteger(qint64 *value)
    {
        const char *q = afterBlanks();
        if (q < m_end && *q == '+')
            ++q;
        // from_chars neither skips blanks nor accepts a leading '+', hence the manual skips first.
        // For example, "  +12" reads as 12.
        const auto r = std::from_chars(q, m_end, *value);
        // On overflow from_chars leaves the value untouched but still sets ptr past all the
        // digits, so the value is saturated here. For example, "99999999999999999999" gives the
        // qint64 maximum.
        if (r.ec == std::errc::result_out_of_range) {
            // Saturate, as a scanner of text does, and read past the digits.
            *value = (*q == '-') ? std::numeric_limits<qint64>::min() : std::numeric_limits<qint64>::max();
        } else if (r.ec != std::errc()) {
            // On failure m_p is left where it was, so the caller can still read the same bytes
            // another way.
            return false;
        }
        m_p = r.ptr;
        return true;
    }
    bool scanDouble(double *value)
    {
        const char *q = afterBlanks();
        if (q < m_end && *q == '+')
            ++q;
        const auto r = std::from_chars(q, m_end, *value);
        // from_chars accepts "inf" and "nan", and it reports an error on overflow; all of these
        // are rejected here, with no saturation as in scanInteger.
        if (r.ec != std::errc() || !std::isfinite(*value))
            return false;
        m_p = r.ptr;
        return true;
    }
    // The word, without regard to letter case.
    bool scanWord(const char *word)
    {
        const char *q = afterBlanks();
        for (const char *w = word; *w; ++w, ++q) {
            // OR-ing 0x20 lowers an ASCII capital, for example 'V' (0x56) to 'v' (0x76), so `word`
            // must be passed in lowercase.
            if (q >= m_end || (*q | 0x20) != *w)
                return false;
        }
        m_p = q;
        return true;
    }
    // The rest of the line after blanks; false when it is empty.
    bool scanToLineBreak(QByteArray *text)
    {
        const char *q = afterBlanks();
        const char *e = q;
        // The text stops before either '\r' or '\n' and keeps any blanks that trail it.
        while (e < m_end && *e != '\n' && *e != '\r')
            ++e;
        if (e == q)
            return false;
        *text = QByteArray(q, e - q);
        m_p = e;
        return true;
    }
    bool scanLineBreaks()
    {
        const char *q = afterBlanks();
        // At least one line break is required; the whole run of '\r' and '\n' after it is then
        // consumed, empty lines included.
        if (q >= m_end || (*q != '\n' && *q != '\r'))
            return false;
        m_p = q;
        skipLineBreaks();
        return true;
    }
    void skipRestOfLine()
    {
        // Whatever items a command left unread on its line are dropped here.
        while (m_p < m_end && *m_p != '\n' && *m_p != '\r')
            ++m_p;
        skipLineBreaks();
    }

private:
    const char *afterBlanks() const
    {
        const char *q = m_p;
        while (q < m_end && (*q == ' ' || *q == '\t'))
            ++q;
        return q;
    }
    void skipLineBreaks()
    {
        while (m_p < m_end && (*m_p == '\n' || *m_p == '\r'))
            ++m_p;
    }

    const char *m_p;
    const char *m_end;
};

bool hasLineLongerThan(const QByteArray &data, qsizetype limit)
{
    const char *p = data.constData();
    const char *end = p + data.size();
    while (p < end) {
        // Only '\n' ends a line, so a '\r' counts toward the length. The last line, which has no
        // '\n', is checked too. With limit 3, "abcd\n" is too long.
        const char *nl = static_cast<const char *>(memchr(p, '\n', size_t(end - p)));
        const char *e = nl ? nl : end;
        if (e - p > limit)
            return true;
        p = e + 1;
    }
    return false;
}

} // namespace

const QStringList &SKPDFSynchronizer::texExtensions()
{
    // The order matters: sourceFileForFileName and defaultSourceFile both take the first extension
    // that names an existing file.
    static const QStringList extensions{QStringLiteral("tex"), QStringLiteral("ltx"), QStringLiteral("latex"),
                                        QStringLiteral("ctx"), QStringLiteral("lyx"), QStringLiteral("rnw")};
    return extensions;
}

SKPDFSynchronizer::SKPDFSynchronizer() = default;

SKPDFSynchronizer::~SKPDFSynchronizer()
{
    // Terminating first makes any running task stop at its next shouldKeepRunning check, so the
    // wait on the queue stays short.
    terminate();
    m_queue.reset(); // waits for the work under way
    // The scanner is freed only after the queue is gone, because queued work may still be using
    // it.
    freeScanner();
}

SKPDFSynchronizerDelegate *SKPDFSynchronizer::delegate() const
{
    // The delegate is atomic because the main-thread deliveries read it through m_shared.
    return m_shared->delegate.load();
}

void SKPDFSynchronizer::setDelegate(SKPDFSynchronizerDelegate *delegate)
{
    m_shared->delegate.store(delegate);
}

QString SKPDFSynchronizer::fileName() const
{
    std::lock_guard lock(m_fileMutex);
    return m_fileName;
}

void SKPDFSynchronizer::setFileName(const QString &path)
{
    // Path resolution touches the file system, so it runs before the mutex is taken.
    const QString resolved = resolvedPath(path);
    std::lock_guard lock(m_fileMutex);
    // Setting the same path again keeps the loaded sync file. A different path clears the sync
    // name, which sends loadSyncFileIfNeeded down its discovery path.
    if (resolved != m_fileName) {
        m_syncFileName.clear();
        m_lastModDate = QDateTime();
    }
    m_fileName = resolved;
}

QString SKPDFSynchronizer::syncFileName() const
{
    std::lock_guard lock(m_fileMutex);
    return m_syncFileName;
}

void SKPDFSynchronizer::setSyncFileName(const QString &path)
{
    // The date is read before locking, to keep file-system access outside the mutex.
    const QDateTime date = modificationDate(path);
    std::lock_guard lock(m_fileMutex);
    m_syncFileName = path;
    m_lastModDate = date;
}

QDateTime SKPDFSynchronizer::lastModDate() const
{
    std::lock_guard lock(m_fileMutex);
    return m_lastModDate;
}

void SKPDFSynchronizer::terminate()
{
    m_shared->delegate.store(nullptr);
    m_shared->keepRunning.store(0);
}

bool SKPDFSynchronizer::shouldKeepRunning() const
{
    return m_shared->keepRunning.load() != 0;
}

SerialQueue &SKPDFSynchronizer::queue()
{
    std::lock_guard lock(m_queueMutex);
    // The queue is made under its own mutex, so concurrent first calls share one queue.
    if (!m_queue)
        m_queue = std::make_unique<SerialQueue>(QStringLiteral("pdf-sync"));
    return *m_queue;
}

QString SKPDFSynchronizer::pathKey(const QString &path)
{
    // NFC composition and case folding give composed and decomposed spellings, and different
    // cases, of one path the same key.
    return path.normalized(QString::NormalizationForm_C).toCaseFolded();
}

QString SKPDFSynchronizer::sourceFileForFileName(const QString &name, bool isTeX, bool removeQuotes) const
{
    QString file = name;
    // The name must be longer than two characters, so a bare `""` is kept as it is. For example,
    // "\"a b.tex\"" becomes a b.tex.
    if (removeQuotes && file.size() > 2 && file.startsWith(u'"') && file.endsWith(u'"'))
        file = file.mid(1, file.size() - 2);
    // A relative name is taken against the PDF's folder, not the process's working directory.
    if (QFileInfo(file).isRelative())
        file = QFileInfo(fileName()).absolutePath() + u'/' + file;
    // Extensions are tried only for a missing file that lacks a TeX extension. For example,
    // "chapter" tries chapter.tex and then chapter.ltx and so on, while a missing "chapter.tex" is
    // left alone.
    if (isTeX && !QFileInfo::exists(file) && !texExtensions().contains(QFileInfo(file).suffix().toLower())) {
        for (const QString &extension : texExtensions()) {
            const QString candidate = file + u'.' + extension;
            if (QFileInfo::exists(candidate)) {
                file = candidate;
                break;
            }
        }
    }
    // The result is resolved the same way as the keys in m_lines and m_filenames, so lookups
    // match.
    return resolvedPath(file);
}

QString SKPDFSynchronizer::defaultSourceFile() const
{
    const QString pdf = fileName();
    if (pdf.isEmpty())
        return {};
    const QFileInfo info(pdf);
    // completeBaseName drops only the last suffix, so "a.b.pdf" gives the base "a.b".
    const QString base = info.path() + u'/' + info.completeBaseName();
    for (const QString &extension : texExtensions()) {
        const QString candidate = base + u'.' + extension;
        if (QFileInfo::exists(candidate))
            return candidate;
    }
    return base + QStringLiteral(".tex");
}

// ---- loading ----

bool SKPDFSynchronizer::loadSyncFileIfNeeded()
{
    // With no PDF set, nothing can be found or loaded.
    const QString pdf = fileName();
    if (pdf.isEmpty())
        return false;
    const QString sync = syncFileName();
    if (!sync.isEmpty() && QFileInfo::exists(sync)) {
        const QDateTime loaded = lastModDate();
        // The loaded data counts as current unless the PDF was modified after the sync file's
        // recorded time. In that case the same kind of data is loaded again.
        if (loaded.isValid() && !(modificationDate(pdf) > loaded))
            return true;
        return m_isPdfsync ? loadPdfsyncFile(sync) : loadSynctexFileForFile(pdf);
    }
    // With no sync file known, SyncTeX is tried before a ".pdfsync" file beside the PDF.
    if (loadSynctexFileForFile(pdf))
        return true;
    const QFileInfo info(pdf);
    const QString pdfsync = info.path() + u'/' + info.completeBaseName() + QStringLiteral(".pdfsync");
    return QFileInfo::exists(pdfsync) && loadPdfsyncFile(pdfsync);
}

void SKPDFSynchronizer::freeScanner()
{
    // Nulling the pointer lets the loader and the destructor both call this without freeing twice.
    if (m_scanner) {
        synctex_scanner_free(m_scanner);
        m_scanner = nullptr;
    }
}

bool SKPDFSynchronizer::loadSynctexFileForFile(const QString &pdfPath)
{
    // The old scanner goes even if the new one fails, leaving m_scanner null so SyncTeX searches
    // return false.
    freeScanner();
    m_scanner = synctex_scanner_new_with_output_file(QFile::encodeName(pdfPath).constData(), nullptr, 1);
    if (!m_scanner)
        return false;
    const char *synctexPath = synctex_scanner_get_synctex(m_scanner);
    // Recording the sync file also records its modification time, which later staleness checks
    // compare with the PDF.
    setSyncFileName(sourceFileForFileName(synctexPath ? QFile::decodeName(synctexPath) : QString(), false, false));
    m_filenames.clear();
    // Each input node's tag names a source. The map keeps the spelling the SyncTeX file uses,
    // keyed by the folded resolved path, so a forward search can hand the library its own name
    // back.
    for (synctex_node_p node = synctex_scanner_input(m_scanner); node; node = synctex_node_sibling(node)) {
        const char *name = synctex_scanner_get_name(m_scanner, synctex_node_tag(node));
        if (!name || !*name)
            continue;
        const QString path = sourceFileForFileName(QString::fromUtf8(name), true, false);
        m_filenames.insert(pathKey(path), InputName{path, QByteArray(name)});
    }
    m_isPdfsync = false;
    // A load interrupted by terminate reports failure but keeps the new scanner.
    return shouldKeepRunning();
}

bool SKPDFSynchronizer::loadPdfsyncFile(const QString &path)
{
    // Old data is cleared and this file recorded before any check can fail. A failed read
    // therefore leaves empty pdfsync data that counts as loaded until the PDF changes.
    m_records.clear();
    m_pages.clear();
    m_lines.clear();
    setSyncFileName(path);
    m_isPdfsync = true;

    QFile file(path);
    // The size is checked before reading, so an oversized file is never pulled into memory.
    if (file.size() > kMaxPdfsyncBytes || !file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray data = file.readAll();
    // With the line length bounded up front, every line a scan walks is at most kMaxLineBytes
    // long.
    if (data.isEmpty() || hasLineLongerThan(data, kMaxLineBytes))
        return false;

    PdfsyncScanner scanner(data.constData(), data.constData() + data.size());
    QByteArray jobName;
    // The first line is the job name and must be followed by a line break.
    if (!scanner.scanToLineBreak(&jobName) || !scanner.scanLineBreaks())
        return false;
    // The open files, innermost last; the current file is the last one.
    // Each name is looked up on disk once (a lookup tries up to seven paths).
    struct Source {
        QString path;
        QString key;
    };
    QList<Source> files;
    QHash<QByteArray, Source> sources;
    // openFile pushes a source onto the stack, resolving each distinct name once. It returns false
    // when the nesting depth or the count of distinct names reaches its limit. The m_lines entry
    // is made even for a file that later gets no records.
    const auto openFile = [&](const QByteArray &name) {
        if (files.size() >= kMaxOpenFiles)
            return false;
        auto known = sources.constFind(name);
        if (known == sources.constEnd()) {
            if (sources.size() >= kMaxSourceFiles)
                return false;
            const QString path = sourceFileForFileName(QString::fromUtf8(name), true, true);
            known = sources.insert(name, Source{path, pathKey(path)});
        }
        files.append(*known);
        FileRecords &list = m_lines[known->key];
        if (list.path.isEmpty())
            list.path = known->path;
        return true;
    };
    // The job name is the outermost open file.
    openFile(jobName);
    qint64 version = 0;
    // The second line must begin with "version" and an integer.
    if (!scanner.scanWord("version") || !scanner.scanInteger(&version))
        return false;
    scanner.skipRestOfLine();

    // Record numbers by the index the file gives them.
    QHash<qint64, qsizetype> byIndex;
    // An index seen before returns the same record, so an 'l' entry and a 'p' entry with one index
    // fill one record. At kMaxRecords it returns null.
    const auto record = [&](qint64 index) -> SKPDFSyncRecord * {
        const auto it = byIndex.constFind(index);
        if (it != byIndex.constEnd())
            return &m_records[size_t(*it)];
        if (qint64(m_records.size()) >= kMaxRecords)
            return nullptr;
        byIndex.insert(index, qsizetype(m_records.size()));
        m_records.emplace_back(index);
        return &m_records.back();
    };
    // Records are appended to their lists by number, once all are read (the
    // record vector may move while it grows).
    std::vector<std::pair<QString, qsizetype>> lineEntries; // path key, record number
    bool tooLarge = false;
    char c = 0;
    // Each pass reads one command character and skips the rest of its line. The loop ends on
    // terminate, on a limit, or at the end of the data.
    while (shouldKeepRunning() && !tooLarge && scanner.scanCharacter(&c)) {
        switch (c) {
        case 'l': {
            qint64 index = 0, line = 0, column = 0;
            if (scanner.scanInteger(&index) && scanner.scanInteger(&line)) {
                scanner.scanInteger(&column);
                SKPDFSyncRecord *r = record(index);
                if (!r) {
                    tooLarge = true;
                    break;
                }
                r->setLine(line);
                if (!files.isEmpty()) {
                    r->setFile(files.last().path);
                    // A position, not a pointer, is stored, since r stays valid only until
                    // m_records grows again.
                    lineEntries.emplace_back(files.last().key, qsizetype(r - m_records.data()));
                }
            }
            break;
        }
        case 'p': {
            char mark = 0;
            // An optional '*' or '+' before the index is stepped over.
            if (scanner.peekCharacter(&mark) && (mark == '*' || mark == '+'))
                scanner.scanCharacter(&mark);
            qint64 index = 0;
            double x = 0, y = 0;
            if (scanner.scanInteger(&index) && scanner.scanDouble(&x) && scanner.scanDouble(&y)) {
                SKPDFSyncRecord *r = record(index);
                if (!r) {
                    tooLarge = true;
                    break;
                }
                // The record lands on the last page started, or on -1 before any 's' entry. In the
                // -1 case it joins no page list.
                r->setPageIndex(qint64(m_pages.size()) - 1);
                // Coordinates are divided by 65536, so 47185920 becomes 720 points.
                r->setPoint(QPointF(x / 65536, y / 65536));
                if (!m_pages.empty())
                    m_pages.back().push_back(qsizetype(r - m_records.data()));
            }
            break;
        }
        case 's': {
            qint64 page = 0;
            // An 's' entry without a number starts the next page. A number n grows the list to n
            // pages, and a smaller n adds nothing.
            if (!scanner.scanInteger(&page))
                page = qint64(m_pages.size()) + 1;
            // The page count is capped by the same limit as records.
            if (page > kMaxRecords) {
                tooLarge = true;
                break;
            }
            while (qint64(m_pages.size()) < page)
                m_pages.emplace_back();
            break;
        }
        case '(': {
            QByteArray name;
            // An empty name is ignored; only a limit reached in openFile aborts the load.
            if (scanner.scanToLineBreak(&name) && !openFile(name))
                tooLarge = true;
            break;
        }
        case ')':
            // An unmatched ')' is ignored.
            if (!files.isEmpty())
                files.removeLast();
            break;
        default:
            break;
        }
        scanner.skipRestOfLine();
    }
    // Reaching a limit discards everything read, so no partial data is ever searched.
    if (tooLarge) {
        m_records.clear();
        m_pages.clear();
        m_lines.clear();
        return false;
    }

    // Now that m_records no longer grows, the saved positions are appended to their files' lists.
    for (const auto &[key, number] : lineEntries)
        m_lines[key].records.push_back(number);
    for (auto it = m_lines.begin(); it != m_lines.end(); ++it) {
        // The sort is stable, so records on the same line keep their file order.
        std::stable_sort(it->records.begin(), it->records.end(), [this](qsizetype a, qsizetype b) {
            return m_records[size_t(a)].line() < m_records[size_t(b)].line();
        });
    }
    for (auto &page : m_pages) {
        // Pages are sorted top first (larger y) and then left to right. pdfsyncFindFileLine relies
        // on this order to stop at the first record below or right of its rectangle.
        std::stable_sort(page.begin(), page.end(), [this](qsizetype a, qsizetype b) {
            const SKPDFSyncRecord &ra = m_records[size_t(a)], &rb = m_records[size_t(b)];
            if (ra.y() != rb.y())
                return ra.y() > rb.y();
            return ra.x() < rb.x();
        });
    }
    return shouldKeepRunning();
}

// ---- searching ----

bool SKPDFSynchronizer::pdfsyncFindFileLine(qint64 *line, QString *file, QPointF point, const QRectF &rect,
                                            const QRectF &, qint64 pageIndex) const
{
    if (pageIndex < 0 || pageIndex >= qint64(m_pages.size()))
        return false;
    // Page space runs up: the rectangle's top is its largest y.
    const double top = rect.y() + rect.height(), bottom = rect.y();
    const double left = rect.x(), right = rect.x() + rect.width();
    const SKPDFSyncRecord *before = nullptr, *after = nullptr, *nearest = nullptr;
    double nearestDistance = 0;
    for (const qsizetype number : m_pages[size_t(pageIndex)]) {
        const SKPDFSyncRecord &r = m_records[size_t(number)];
        if (r.line() == 0)
            continue;
        if (r.y() > top) {
            before = &r;
        } else if (r.y() < bottom) {
            after = &r;
            break;
        } else if (r.x() < left) {
            before = &r;
        } else if (r.x() > right) {
            after = &r;
            break;
        } else {
            const double distance = std::abs(r.x() - point.x());
            // Within the rectangle the horizontally nearest record wins, and with <= a later
            // record wins a tie.
            if (!nearest || distance <= nearestDistance) {
                nearest = &r;
                nearestDistance = distance;
            }
        }
    }
    const SKPDFSyncRecord *found = nearest;
    // With nothing inside, the vertically nearer neighbour is taken, then the horizontally nearer
    // one. For a point at y 500, `before` at 520 beats `after` at 470 (20 against 30).
    if (!found && before && after) {
        const double dyBefore = std::abs(before->y() - point.y()), dyAfter = std::abs(after->y() - point.y());
        if (dyBefore != dyAfter)
            found = dyAfter < dyBefore ? after : before;
        else
            found = std::abs(after->x() - point.x()) < std::abs(before->x() - point.x()) ? after : before;
    }
    if (!found)
        found = before ? before : after;
    if (!found)
        return false;
    *line = found->line();
    *file = found->file();
    return true;
}

bool SKPDFSynchronizer::synctexFindFileLine(qint64 *line, QString *file, QPointF point, const QRectF &,
                                            const QRectF &pageBounds, qint64 pageIndex) const
{
    // The bounds keep int(pageIndex + 1) from overflowing.
    if (!m_scanner || pageIndex < 0 || pageIndex >= std::numeric_limits<int>::max())
        return false;
    const float h = float(point.x());
    // SyncTeX measures v down from the top. With page bounds y 0 and height 792, a point at y 700
    // gives v 92.
    const float v = float(pageBounds.y() + pageBounds.height() - point.y());
    if (synctex_edit_query(m_scanner, int(pageIndex + 1), h, v) <= 0)
        return false;
    while (synctex_node_p node = synctex_scanner_next_result(m_scanner)) {
        const char *name = synctex_scanner_get_name(m_scanner, synctex_node_tag(node));
        // The first result whose tag has a name is used.
        if (!name)
            continue;
        *line = std::max(synctex_node_line(node) - 1, 0);
        *file = sourceFileForFileName(QString::fromUtf8(name), true, false);
        return true;
    }
    return false;
}

bool SKPDFSynchronizer::pdfsyncFindPage(qint64 *pageIndex, QPointF *point, qint64 line, const QString &file) const
{
    // Records are sorted by line, so the walk stops at the first exact match or at the first line
    // past `line`.
    const auto it = m_lines.constFind(pathKey(file));
    if (it == m_lines.constEnd())
        return false;
    const SKPDFSyncRecord *before = nullptr, *after = nullptr, *found = nullptr;
    for (const qsizetype number : it->records) {
        const SKPDFSyncRecord &r = m_records[size_t(number)];
        // Records placed before the first page belong to no page either.
        if (r.pageIndex() == SKPDFSyncRecord::kNotFound || r.pageIndex() < 0)
            continue;
        if (r.line() == line) {
            found = &r;
            break;
        }
        if (r.line() < line) {
            before = &r;
        } else {
            after = &r;
            break;
        }
    }
    if (!found && before && after)
        found = (after->line() - line) < (line - before->line()) ? after : before;
    if (!found)
        found = before ? before : after;
    if (!found)
        return false;
    *pageIndex = found->pageIndex();
    *point = found->point();
    return true;
}

bool SKPDFSynchronizer::synctexFindPage(qint64 *pageIndex, QPointF *point, qint64 line, const QString &file) const
{
    // The bounds keep int(line + 1) from overflowing.
    if (!m_scanner || line < 0 || line >= std::numeric_limits<int>::max())
        return false;
    QByteArray name;
    // The name is looked up as given, then resolved, then by its last path component ignoring
    // case, and finally passed as the bare file name.
    auto it = m_filenames.constFind(pathKey(file));
    if (it == m_filenames.constEnd())
        it = m_filenames.constFind(pathKey(resolvedPath(file)));
    if (it != m_filenames.constEnd()) {
        name = it->name;
    } else {
        const QString last = QFileInfo(file).fileName();
        for (const InputName &input : m_filenames) {
            if (QFileInfo(input.path).fileName().compare(last, Qt::CaseInsensitive) == 0) {
                name = input.name;
                break;
            }
        }
        if (name.isEmpty())
            name = last.toUtf8();
    }
    if (synctex_display_query(m_scanner, name.constData(), int(line + 1), 0, -1) <= 0)
        return false;
    synctex_node_p node = synctex_scanner_next_result(m_scanner);
    if (!node)
        return false;
    *pageIndex = std::max(synctex_node_page(node), 1) - 1;
    *point = QPointF(double(synctex_node_visible_h(node)), double(synctex_node_visible_v(node)));
    return true;
}

void SKPDFSynchronizer::findFileAndLineForLocation(QPointF point, const QRectF &rect, const QRectF &pageBounds,
                                                   qint64 pageIndex)
{
    // Capturing `this` is sound here because m_queue is destroyed first and waits for this task.
    queue().async([this, point, rect, pageBounds, pageIndex] {
        if (!shouldKeepRunning() || !loadSyncFileIfNeeded())
            return;
        qint64 line = 0;
        QString file;
        const bool found = m_isPdfsync ? pdfsyncFindFileLine(&line, &file, point, rect, pageBounds, pageIndex)
                                       : synctexFindFileLine(&line, &file, point, rect, pageBounds, pageIndex);
        if (!found || !shouldKeepRunning())
            return;
        // Only m_shared keeps the delivery's state alive; `self` is passed to the delegate but
        // never dereferenced here.
        MainQueue::async([shared = m_shared, self = this, line, file] {
            // Read now: a synchroniser terminated (or gone) meanwhile tells no one.
            SKPDFSynchronizerDelegate *d = shared->delegate.load();
            if (shared->keepRunning.load() && d)
                d->synchronizerFoundLine(self, line, file);
        });
    });
}

void SKPDFSynchronizer::findPageAndLocationForLine(qint64 line, const QString &file, quint32 options)
{
    // The default source depends on fileName, so it is resolved on the caller's thread when the
    // search is asked for.
    const QString source = file.isEmpty() ? defaultSourceFile() : file;
    queue().async([this, line, source, options] {
        if (source.isEmpty() || !shouldKeepRunning() || !loadSyncFileIfNeeded())
            return;
        const QString path = sourceFileForFileName(source, true, false);
        qint64 pageIndex = SKPDFSyncRecord::kNotFound;
        QPointF point(0, 0);
        const bool found = m_isPdfsync ? pdfsyncFindPage(&pageIndex, &point, line, path)
                                       : synctexFindPage(&pageIndex, &point, line, path);
        if (!found || !shouldKeepRunning())
            return;
        // SyncTeX points run down from the top, so the flag is set; pdfsync points run up, so it
        // is cleared. For example, options 0 come back as 4 from SyncTeX.
        const quint32 flagged = m_isPdfsync ? (options & ~kFlippedMask) : (options | kFlippedMask);
        MainQueue::async([shared = m_shared, self = this, point, pageIndex, flagged] {
            SKPDFSynchronizerDelegate *d = shared->delegate.load();
            if (shared->keepRunning.load() && d)
                d->synchronizerFoundLocation(self, point, pageIndex, flagged);
        });
    });
}
