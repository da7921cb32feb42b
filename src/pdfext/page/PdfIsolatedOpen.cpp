/*
 * Opens a chosen PDF in two stages: a separate reader process first reads, checks and draws it,
 * and only then are the same bytes opened here. The program path and time limit are globals behind
 * one mutex. open reads and hashes the file, starts the child, and polls its standard output,
 * feeding frames through parseFrames into an Answer. It stops on a result, the time limit, a
 * cancel or broken output. runReader is the child's side and writes the same frames through
 * progressFrame and resultFrame.
 */
#include "pdfext/page/PdfIsolatedOpen.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMutex>
#include <QProcess>
#include <QtEndian>
#include <algorithm>
#include <csignal>
#include <sys/prctl.h>
#include <sys/resource.h>

#ifndef TABRINO_PDF_READER_INSTALLED
#define TABRINO_PDF_READER_INSTALLED "/usr/local/libexec/tabrino/tabrino-pdf-reader"
#endif

namespace {

const char kReaderName[] = "tabrino-pdf-reader";
// The answer is a few progress frames and one result: anything longer is
// not our reader talking.
constexpr qsizetype kMaxAnswerBytes = 64 * 1024;
// The result frame ends with a SHA-256 digest of 32 bytes.
constexpr qsizetype kDigestBytes = 32;
// Tag, kind, pages, bytes and reason length: 1 + 1 + 8 + 8 + 2 = 20 bytes before the reason.
constexpr qsizetype kResultFixedBytes = 1 + 1 + 8 + 8 + 2;
// The reader holds the file and Qt Pdf's pages; far more is a runaway.
constexpr rlim_t kReaderMemoryBytes = rlim_t(4) * 1024 * 1024 * 1024;

// Guards g_program and g_timeLimitMs, which may be read and set from different threads.
QMutex g_lock;
// Empty means there is no override; program() then looks beside the executable and falls back to
// the install path.
QString g_program;
int g_timeLimitMs = PdfIsolatedOpen::kDefaultTimeLimitMs;

QByteArray digestOf(const QByteArray &data)
{
    return QCryptographicHash::hash(data, QCryptographicHash::Sha256);
}

PdfError errorOf(PdfError::Kind kind, const QString &path)
{
    PdfError e;
    e.kind = kind;
    e.path = path;
    return e;
}

// complete and broken are the two end states of parsing. digest stays empty until a result frame
// is taken.
struct Answer {
    bool complete = false;
    bool broken = false;
    PdfError error;
    QByteArray digest;
};

// Takes whole frames off the front of `buffer`.
void parseFrames(QByteArray &buffer, Answer &answer, const PdfDoc::Progress &progress)
{
    // Stops at a partial frame and leaves its bytes in buffer for the next read. Nothing after a
    // result is parsed.
    while (!buffer.isEmpty() && !answer.complete && !answer.broken) {
        const char tag = buffer.at(0);
        if (tag == PdfIsolatedOpen::kProgressTag) {
            if (buffer.size() < 2)
                return;
            // The percent is an unsigned byte, so any value from 101 to 255 marks the stream
            // broken.
            const int percent = quint8(buffer.at(1));
            if (percent > 100) {
                answer.broken = true;
                return;
            }
            if (progress)
                progress(percent);
            buffer.remove(0, 2);
        } else if (tag == PdfIsolatedOpen::kResultTag) {
            // A result frame is taken in two steps: first the fixed head, to learn the reason
            // length, then the whole frame once it has all arrived.
            if (buffer.size() < kResultFixedBytes)
                return;
            const auto *at = reinterpret_cast<const uchar *>(buffer.constData()) + 1;
            const int kind = at[0];
            const qint64 pages = qFromBigEndian<qint64>(at + 1);
            const qint64 bytes = qFromBigEndian<qint64>(at + 9);
            const int reasonLength = qFromBigEndian<quint16>(at + 17);
            // A kind beyond Unreadable, a negative count or an over-long reason marks the answer
            // broken before any length is trusted.
            if (kind > int(PdfError::Kind::Unreadable) || pages < 0 || bytes < 0
                || reasonLength > PdfIsolatedOpen::kMaxReasonBytes) {
                answer.broken = true;
                return;
            }
            // A 10-byte reason gives 20 + 10 + 32 = 62 bytes.
            const qsizetype whole = kResultFixedBytes + reasonLength + kDigestBytes;
            if (buffer.size() < whole)
                return;
            answer.error.kind = PdfError::Kind(kind);
            answer.error.pages = pages;
            answer.error.bytes = bytes;
            answer.error.reason = QString::fromUtf8(buffer.mid(kResultFixedBytes, reasonLength));
            answer.digest = buffer.mid(kResultFixedBytes + reasonLength, kDigestBytes);
            answer.complete = true;
            buffer.remove(0, whole);
        } else {
            // An unknown tag ends parsing; there is no attempt to find the next frame.
            answer.broken = true;
        }
    }
}

// The reader's percent stretched over part of the caller's 0..100.
PdfDoc::Progress stretched(const PdfDoc::Progress &progress, int from, int to)
{
    if (!progress)
        return {};
    // Maps 0..100 linearly onto from..to. With 40..95, a reader percent of 50 becomes 40 + 50 × 55
    // / 100 = 67.
    return [progress, from, to](int percent) { progress(from + std::clamp(percent, 0, 100) * (to - from) / 100); };
}

} // namespace

QString PdfIsolatedOpen::program()
{
    {
        QMutexLocker lock(&g_lock);
        // The lock covers only the override; the executable check beside the program runs
        // unlocked.
        if (!g_program.isEmpty())
            return g_program;
    }
    const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(QLatin1StringView(kReaderName));
    if (QFileInfo(beside).isExecutable())
        return beside;
    return QStringLiteral(TABRINO_PDF_READER_INSTALLED);
}

void PdfIsolatedOpen::setProgram(const QString &path)
{
    QMutexLocker lock(&g_lock);
    g_program = path;
}

int PdfIsolatedOpen::timeLimitMs()
{
    QMutexLocker lock(&g_lock);
    return g_timeLimitMs;
}

void PdfIsolatedOpen::setTimeLimitMs(int ms)
{
    QMutexLocker lock(&g_lock);
    // Zero or a negative value restores the default limit.
    g_timeLimitMs = ms > 0 ? ms : kDefaultTimeLimitMs;
}

QByteArray PdfIsolatedOpen::progressFrame(int percent)
{
    QByteArray frame(2, Qt::Uninitialized);
    frame[0] = kProgressTag;
    // Clamped so that frames built here always pass the parent's 0..100 check.
    frame[1] = char(quint8(std::clamp(percent, 0, 100)));
    return frame;
}

QByteArray PdfIsolatedOpen::resultFrame(const PdfError &error, const QByteArray &digest)
{
    QByteArray reason = error.reason.toUtf8();
    if (reason.size() > kMaxReasonBytes)
        reason = error.reason.left(kMaxReasonBytes / 4).toUtf8();
    QByteArray frame(kResultFixedBytes, Qt::Uninitialized);
    auto *at = reinterpret_cast<uchar *>(frame.data());
    at[0] = uchar(kResultTag);
    at[1] = uchar(error.kind);
    qToBigEndian<qint64>(error.pages, at + 2);
    qToBigEndian<qint64>(error.bytes, at + 10);
    qToBigEndian<quint16>(quint16(reason.size()), at + 18);
    // The digest is cut or padded to exactly 32 bytes, so the frame length follows from the reason
    // length alone.
    QByteArray fixedDigest = digest.left(kDigestBytes);
    fixedDigest.resize(kDigestBytes, '\0');
    return frame + reason + fixedDigest;
}

int PdfIsolatedOpen::runReader(const QString &path, const std::function<void(const QByteArray &)> &send)
{
    int last = -1;
    // Sends a frame only when the percent changes, so repeated callbacks don't repeat frames.
    const auto report = [&](int percent) {
        if (percent != last) {
            last = percent;
            send(progressFrame(percent));
        }
    };
    // Reading fills 0..80 of the reader's progress.
    PdfDoc::Read read = PdfDoc::readFile(path, [&](int percent) { report(percent * 80 / 100); });
    if (!read.error.ok()) {
        send(resultFrame(read.error, {}));
        return 0;
    }
    // The digest covers the bytes read here, for the parent to compare with its own read.
    // openData's last tenth (91..100) then becomes 81..90.
    const QByteArray digest = digestOf(read.data);
    // Everything the importing program does with a new file: open it, check
    // every page's size (in openData), and draw the first page.
    const PdfDoc::Opened opened =
        PdfDoc::openData(read.data, path, [&](int percent) { report(80 + std::max(0, percent - 90)); });
    if (!opened.document) {
        send(resultFrame(opened.error, digest));
        return 0;
    }
    const QSizeF points = opened.document->pagePointSize(0);
    // The first page is drawn with its longer side at most 1000 pixels. A 2000 × 1000 point page
    // gives scale 0.5 and 1000 × 500 pixels; smaller pages stay at one pixel a point.
    const double scale = std::min(1.0, 1000.0 / std::max(points.width(), points.height()));
    opened.document->render(0, QSize(std::max(1, int(points.width() * scale)), std::max(1, int(points.height() * scale))));
    report(100);
    // An empty error together with the digest is the success answer the parent waits for.
    send(resultFrame({}, digest));
    return 0;
}

PdfDoc::Opened PdfIsolatedOpen::open(const QString &path, const PdfDoc::Progress &progress,
                                     const std::atomic<bool> *cancel)
{
    // Read here first: a missing, oversized or unreadable file needs no
    // child, and the bytes opened here are the ones the child checked.
    PdfDoc::Read read = PdfDoc::readFile(path, stretched(progress, 0, 40));
    if (!read.error.ok())
        return {nullptr, read.error};
    const QByteArray digest = digestOf(read.data);

    QProcess child;
    child.setProgram(program());
    // The path is one argument, after "--"; no shell sees it.
    child.setArguments({QStringLiteral("--"), path});
    // The child gets no input and its error output is discarded; only standard output carries
    // frames.
    child.setStandardInputFile(QProcess::nullDevice());
    child.setStandardErrorFile(QProcess::nullDevice());
    // Runs in the child after the fork, before the reader program starts.
    child.setChildProcessModifier([] {
        // Ends with this program, and cannot take the machine's memory.
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        // Caps the reader's address space at 4 GiB.
        const rlimit memory{kReaderMemoryBytes, kReaderMemoryBytes};
        ::setrlimit(RLIMIT_AS, &memory);
    });
    child.start(QIODevice::ReadOnly);
    // A reader that has not started within ten seconds gives ReaderFailed with Qt's reason.
    if (!child.waitForStarted(10000)) {
        PdfError e = errorOf(PdfError::Kind::ReaderFailed, path);
        e.reason = child.errorString();
        return {nullptr, e};
    }

    // The limit is read once, so a change made during this open does not apply to it.
    const int limit = timeLimitMs();
    const PdfDoc::Progress childProgress = stretched(progress, 40, 95);
    QElapsedTimer clock;
    clock.start();
    QByteArray buffer;
    qsizetype received = 0;
    Answer answer;
    // Every failure after the start goes through stop, which kills the child and waits up to five
    // seconds for it to end.
    const auto stop = [&child](PdfError error) -> PdfDoc::Opened {
        child.kill();
        child.waitForFinished(5000);
        return {nullptr, error};
    };
    while (!answer.complete) {
        // A cancel reports Damaged, the same kind as a bad answer.
        if (cancel && cancel->load())
            return stop(errorOf(PdfError::Kind::Damaged, path));
        if (clock.elapsed() >= limit) {
            PdfError slow = errorOf(PdfError::Kind::TooSlow, path);
            // Seconds round up: a 2500 ms limit reports 3.
            slow.seconds = (limit + 999) / 1000;
            return stop(slow);
        }
        // Running is sampled before the read, so output written just before exit is still drained
        // on this pass.
        const bool running = child.state() != QProcess::NotRunning;
        if (running)
            child.waitForReadyRead(int(std::clamp<qint64>(limit - clock.elapsed(), 1, 100)));
        const QByteArray more = child.readAllStandardOutput();
        received += more.size();
        buffer += more;
        // Counted over all reads rather than the buffer, so even a stream of valid progress frames
        // cannot pass 64 KiB.
        if (received > kMaxAnswerBytes)
            return stop(errorOf(PdfError::Kind::Damaged, path));
        parseFrames(buffer, answer, childProgress);
        if (answer.broken)
            return stop(errorOf(PdfError::Kind::Damaged, path));
        // A reader that ends without an answer crashed on the file.
        if (!running && !answer.complete && more.isEmpty())
            return stop(errorOf(PdfError::Kind::Damaged, path));
    }
    // The answer is all the reader has to give: its own clean-up is not waited for.
    if (child.state() != QProcess::NotRunning) {
        child.kill();
        child.waitForFinished(5000);
    }
    // The child's error gets this side's path, since the frame does not carry one.
    if (!answer.error.ok()) {
        answer.error.path = path;
        return {nullptr, answer.error};
    }
    // The file changed between the two reads: what was checked is not what
    // would be opened.
    if (answer.digest != digest)
        return {nullptr, errorOf(PdfError::Kind::Damaged, path)};
    // Opens the checked bytes here. Their last tenth of progress maps to 95..100: a percent of 100
    // gives 95 + 10 / 2 = 100.
    return PdfDoc::openData(read.data, path, [&](int percent) {
        if (progress)
            progress(95 + std::max(0, percent - 90) / 2);
    });
}
