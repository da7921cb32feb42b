/*
 * Opens PDF files through a separate reader process and keeps drawing their pages there. The host
 * sends the file's bytes to a reader, which opens them, draws the first page and answers with
 * progress frames and a result that carries the SHA-256 of what it read. Only when that digest
 * matches does the host open the same bytes itself and give the document an IsolatedPages drawer.
 * That drawer asks pooled readers (ReaderPool) to draw pages, read text and find text ranges over
 * a line of tagged big-endian frames, and it stops asking for a page once a reader crashes, stalls
 * or answers out of bounds. Window-thread requests go through WindowJobs, which waits a moment at
 * most and keeps late results for the next call; ReaderSession and runReader are the child's side.
 */
#include "pdf/PdfIsolatedOpen.h"

#include "pdf/PdfReaderProcess.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QSet>
#include <QThread>
#include <QWaitCondition>
#include <QtEndian>
#include <algorithm>
#include <any>
#include <bit>
#include <cmath>
#include <cerrno>
#include <deque>
#include <functional>
#include <initializer_list>
#include <optional>
#include <poll.h>
#include <sys/resource.h>
#include <system_error>
#include <thread>
#include <unistd.h>

#ifndef TABRINO_PDF_READER_INSTALLED
// Used by program() when no path was set and no executable reader sits beside the application.
#define TABRINO_PDF_READER_INSTALLED "/usr/local/libexec/tabrino/tabrino-pdf-reader"
#endif

#if defined(__SANITIZE_ADDRESS__)
// Set under the address sanitizer, found through GCC's macro or Clang's __has_feature; runReader
// then sets no address-space limit.
#define TABRINO_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TABRINO_ADDRESS_SANITIZER 1
#endif
#endif
#ifndef TABRINO_ADDRESS_SANITIZER
// Zero for every other build, so the #if in runReader always sees a defined value.
#define TABRINO_ADDRESS_SANITIZER 0
#endif

namespace {

// The reader's file name, looked for in the application's own directory.
const char kReaderName[] = "tabrino-pdf-reader";
// The answer to an open is a few progress frames and one result: anything
// longer is not our reader talking.
constexpr qsizetype kMaxAnswerBytes = 64 * 1024;
// Length of the SHA-256 digest that ends each result frame.
constexpr qsizetype kDigestBytes = 32;
// Result frame head: tag, error kind, page count (8 bytes), byte count (8 bytes) and reason length
// (2 bytes), 20 bytes in all; the reason's UTF-8 and the digest follow it.
constexpr qsizetype kResultFixedBytes = 1 + 1 + 8 + 8 + 2;
// Image answer head: tag, then width and height as 32-bit big-endian; 0 by 0 means nothing was
// drawn and no pixels follow.
constexpr qsizetype kImageHeadBytes = 1 + 4 + 4;
// Draw request: tag, page index, width, height and a flags byte, 14 bytes; the reader reads the 13
// that follow the tag.
constexpr qsizetype kDrawRequestBytes = 1 + 4 + 4 + 4 + 1;
// Text request: tag, page index, first character and character count, each number 32-bit.
constexpr qsizetype kTextRequestBytes = 1 + 4 + 4 + 4;
// Text answer head: tag and the UTF-8 length; the text, a 4-byte rectangle count and the
// rectangles follow it.
constexpr qsizetype kTextHeadBytes = 1 + 4;
// One rectangle: x, y, width and height as the big-endian bits of four doubles.
constexpr qsizetype kRectBytes = 4 * 8;
// Between request: tag, page index and the four doubles of two points, 37 bytes.
constexpr qsizetype kBetweenRequestBytes = 1 + 4 + 4 * 8;
// Between answer: tag, first character and character count.
constexpr qsizetype kBetweenAnswerBytes = 1 + 4 + 4;
// The reader holds the file and Qt Pdf's pages; far more is a runaway.
constexpr rlim_t kReaderMemoryBytes = rlim_t(4) * 1024 * 1024 * 1024;
// Readers kept waiting for the next page of their document.
constexpr size_t kMaxIdleReaders = 4;
// Idle readers count among the alive ones, so this keeps their bound below the pool's.
static_assert(kMaxIdleReaders < size_t(PdfIsolatedOpen::kMaxReaders));
// A document whose reader does not start this often draws no more pages.
constexpr int kMaxStartFailures = 3;

// Guards g_program and both time limits; g_windowWaitMs is atomic and read without it.
QMutex g_lock;
// Set by setProgram; while it is empty, program() looks for the reader itself.
QString g_program;
// Bounds a whole check-in: sending, opening and answering. The page limit bounds one page request,
// the labels, and a new reader's wait for a place.
int g_timeLimitMs = PdfIsolatedOpen::kDefaultTimeLimitMs;
int g_pageTimeLimitMs = PdfIsolatedOpen::kDefaultPageTimeLimitMs;
// How long WindowJobs::run makes the window thread wait; 0 is allowed.
std::atomic<int> g_windowWaitMs{PdfIsolatedOpen::kWindowWaitMs};

// Both sides hash the bytes this way: the reader's result carries the hash, and checkIn compares
// it with the hash of the bytes it sent.
QByteArray pdfIsolatedOpenDigestOf(const QByteArray &data)
{
    return QCryptographicHash::hash(data, QCryptographicHash::Sha256);
}

// An error of `kind` about `path`, with every other field left at its default.
PdfError errorOf(PdfError::Kind kind, const QString &path)
{
    PdfError e;
    e.kind = kind;
    e.path = path;
    return e;
}

// What parseFrames has gathered: complete once a whole result is read, broken once a frame is out
// of bounds or has an unknown tag.
struct Answer {
    bool complete = false;
    bool broken = false;
    PdfError error;
    QByteArray digest;
};

// Takes whole frames off the front of `buffer`.
void parseFrames(QByteArray &buffer, Answer &answer, const PdfDoc::Progress &progress)
{
    // A frame cut short stays in `buffer` and the loop returns, so checkIn reads more and calls
    // again. The loop also stops at the first result, which leaves any later bytes for checkIn to
    // reject.
    while (!buffer.isEmpty() && !answer.complete && !answer.broken) {
        const char tag = buffer.at(0);
        if (tag == PdfIsolatedOpen::kProgressTag) {
            if (buffer.size() < 2)
                return;
            // Read as unsigned, so the byte is 0..255 and only values over 100 break the answer.
            const int percent = quint8(buffer.at(1));
            if (percent > 100) {
                answer.broken = true;
                return;
            }
            if (progress)
                progress(percent);
            buffer.remove(0, 2);
        } else if (tag == PdfIsolatedOpen::kResultTag) {
            if (buffer.size() < kResultFixedBytes)
                return;
            // Skips the tag, so kind sits at offset 0, pages at 1, bytes at 9 and the reason
            // length at 17.
            const auto *at = reinterpret_cast<const uchar *>(buffer.constData()) + 1;
            const int kind = at[0];
            const qint64 pages = qFromBigEndian<qint64>(at + 1);
            const qint64 bytes = qFromBigEndian<qint64>(at + 9);
            const int reasonLength = qFromBigEndian<quint16>(at + 17);
            // These checks use the fixed head alone, before the rest arrives, so a length out of
            // bounds never makes checkIn wait for bytes it would then reject.
            if (kind > int(PdfError::Kind::Unreadable) || pages < 0 || bytes < 0
                || reasonLength > PdfIsolatedOpen::kMaxReasonBytes) {
                answer.broken = true;
                return;
            }
            // For example, a 10-byte reason gives 20 + 10 + 32 = 62 bytes.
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
            answer.broken = true;
        }
    }
}

// The reader's percent stretched over part of the caller's 0..100.
PdfDoc::Progress stretched(const PdfDoc::Progress &progress, int from, int to)
{
    // No callback gives no callback, so callers can still test the result for emptiness.
    if (!progress)
        return {};
    // Maps 0..100 onto from..to: with from 40 and to 100, a reported 50 becomes 40 + 50 * 60 / 100
    // = 70. Values outside 0..100 are clamped first.
    return [progress, from, to](int percent) { progress(from + std::clamp(percent, 0, 100) * (to - from) / 100); };
}

} // namespace

// A path given to setProgram wins. Otherwise the reader beside the application is used when it is
// executable, and failing that the installed path, which is not checked.
QString PdfIsolatedOpen::program()
{
    {
        QMutexLocker lock(&g_lock);
        if (!g_program.isEmpty())
            return g_program;
    }
    // Checked after the lock is released, so the file system is never touched under g_lock.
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
    // Zero or negative restores the default rather than keeping a limit that would end every
    // request at once.
    g_timeLimitMs = ms > 0 ? ms : kDefaultTimeLimitMs;
}

int PdfIsolatedOpen::pageTimeLimitMs()
{
    QMutexLocker lock(&g_lock);
    return g_pageTimeLimitMs;
}

void PdfIsolatedOpen::setPageTimeLimitMs(int ms)
{
    QMutexLocker lock(&g_lock);
    // Same rule as the open limit: zero or negative gives the default.
    g_pageTimeLimitMs = ms > 0 ? ms : kDefaultPageTimeLimitMs;
}

// Two bytes: the tag and the percent clamped to 0..100, which parseFrames always accepts.
QByteArray PdfIsolatedOpen::progressFrame(int percent)
{
    QByteArray frame(2, Qt::Uninitialized);
    frame[0] = kProgressTag;
    frame[1] = char(quint8(std::clamp(percent, 0, 100)));
    return frame;
}

QByteArray PdfIsolatedOpen::resultFrame(const PdfError &error, const QByteArray &digest)
{
    QByteArray reason = error.reason.toUtf8();
    // Cut to kMaxReasonBytes / 4 UTF-16 units. One unit takes at most 3 UTF-8 bytes and a
    // surrogate pair takes 4, so the cut reason stays within the bound parseFrames checks.
    if (reason.size() > kMaxReasonBytes)
        reason = error.reason.left(kMaxReasonBytes / 4).toUtf8();
    QByteArray frame(kResultFixedBytes, Qt::Uninitialized);
    auto *at = reinterpret_cast<uchar *>(frame.data());
    at[0] = uchar(kResultTag);
    at[1] = uchar(error.kind);
    // Same offsets as parseFrames reads, counted from the tag: kind at 1, pages at 2, bytes at 10,
    // reason length at 18.
    qToBigEndian<qint64>(error.pages, at + 2);
    qToBigEndian<qint64>(error.bytes, at + 10);
    qToBigEndian<quint16>(quint16(reason.size()), at + 18);
    // Cut or padded with zero bytes to exactly 32, so the frame's length follows from the reason's
    // length alone.
    QByteArray fixedDigest = digest.left(kDigestBytes);
    fixedDigest.resize(kDigestBytes, '\0');
    return frame + reason + fixedDigest;
}

namespace {

using Wait = PdfReaderProcess::Wait;

// False when there is no application object; requests from any thread other than the application's
// run directly and block their caller.
bool onWindowThread()
{
    const QCoreApplication *app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

// The reader processes: at most kMaxReaders alive, busy or waiting for
// their document's next page (the oldest waiting first). A reader asked for
// when all are alive takes the place of the oldest waiting one, else waits
// for one to end.
class ReaderPool {
public:
    static ReaderPool &shared()
    {
        // Never destroyed: a drawing thread may still return a reader at exit.
        static ReaderPool *pool = new ReaderPool;
        return *pool;
    }
    // A new reader, counted; null with the reason when it cannot start or
    // no place frees before the deadline.
    std::unique_ptr<PdfReaderProcess> start(QDeadlineTimer deadline, QString *why, bool *noRoom = nullptr)
    {
        if (noRoom)
            *noRoom = false;
        // Taken off the idle list under the lock but destroyed only at the reset below, outside
        // it.
        std::unique_ptr<PdfReaderProcess> displaced;
        {
            QMutexLocker lock(&m_lock);
            // A loop, because another caller may take a freed place between the wake-up and the
            // relock.
            while (m_alive >= PdfIsolatedOpen::kMaxReaders) {
                if (!m_idle.empty()) {
                    // Its end hook counts it out once it is killed below.
                    displaced = std::move(m_idle.front().reader);
                    m_idle.pop_front();
                    break;
                }
                // The wait returns false once the deadline passes. The caller then gets null with
                // noRoom set, and IsolatedPages does not count that as a start failure.
                if (!m_room.wait(&m_lock, deadline)) {
                    *why = QStringLiteral("too many PDF readers are at work");
                    if (noRoom)
                        *noRoom = true;
                    return nullptr;
                }
            }
            // The place is taken here, and the process is started afterwards, outside the lock.
            ++m_alive;
        }
        displaced.reset();
        std::unique_ptr<PdfReaderProcess> reader = PdfReaderProcess::start(PdfIsolatedOpen::program(), why);
        if (!reader) {
            // The place taken above is given back and any waiters are woken.
            ended();
            return nullptr;
        }
        // From here the end hook counts this reader out whenever it ends.
        reader->setOnEnd([this] { ended(); });
        return reader;
    }
    int alive() const
    {
        QMutexLocker lock(&m_lock);
        return m_alive;
    }
    // Removes and returns the first idle reader kept for `document`; document 0 takes a spare.
    // Null when there is none.
    std::unique_ptr<PdfReaderProcess> take(quint64 document)
    {
        QMutexLocker lock(&m_lock);
        for (auto it = m_idle.begin(); it != m_idle.end(); ++it) {
            if (it->document == document) {
                std::unique_ptr<PdfReaderProcess> reader = std::move(it->reader);
                m_idle.erase(it);
                return reader;
            }
        }
        return nullptr;
    }
    // Appends at the back so the front stays the oldest. Past kMaxIdleReaders the oldest is taken
    // out, and it ends when `oldest` leaves scope.
    void giveBack(quint64 document, std::unique_ptr<PdfReaderProcess> reader)
    {
        std::unique_ptr<PdfReaderProcess> oldest;
        {
            QMutexLocker lock(&m_lock);
            m_idle.push_back({document, std::move(reader)});
            if (m_idle.size() > kMaxIdleReaders) {
                oldest = std::move(m_idle.front().reader);
                m_idle.pop_front();
            }
            // One waiting for a place may take this one's.
            m_room.wakeAll();
        }
        // Killed outside the lock: reaping may take a moment.
    }
    // The document is gone: its readers end, or wait for the next file as
    // spares (document 0).
    void drop(quint64 document)
    {
        // Declared before the lock, so the readers it collects end after the lock is released.
        std::vector<std::unique_ptr<PdfReaderProcess>> gone;
        QMutexLocker lock(&m_lock);
        // Readers of this document become spares while fewer than m_spares spares wait, keeping
        // their place in the list; the rest are moved out and end.
        int spares = int(std::count_if(m_idle.begin(), m_idle.end(), [](const Idle &i) { return i.document == 0; }));
        for (auto it = m_idle.begin(); it != m_idle.end();) {
            if (it->document != document) {
                ++it;
            } else if (spares < m_spares) {
                it->document = 0;
                ++spares;
                ++it;
            } else {
                gone.push_back(std::move(it->reader));
                it = m_idle.erase(it);
            }
        }
        lock.unlock();
    }
    // Takes a reader that answered a check but holds no document; it is kept only while fewer than
    // m_spares spares wait.
    void keepAsSpare(std::unique_ptr<PdfReaderProcess> reader)
    {
        QMutexLocker lock(&m_lock);
        const auto spares = std::count_if(m_idle.begin(), m_idle.end(), [](const Idle &i) { return i.document == 0; });
        if (spares < m_spares) {
            m_idle.push_back({0, std::move(reader)});
            m_room.wakeAll();
        }
        lock.unlock();
        // Otherwise it ends here, outside the lock.
    }
    void setSpares(int spares)
    {
        QMutexLocker lock(&m_lock);
        // A negative count is taken as 0, which makes drop end every reader of a document and
        // keepAsSpare keep none.
        m_spares = std::max(0, spares);
    }

private:
    // A counted reader has ended.
    void ended()
    {
        // Reached from a reader's end hook or after a failed start. It wakes every waiter, since
        // any of them may now start a reader.
        QMutexLocker lock(&m_lock);
        --m_alive;
        m_room.wakeAll();
    }
    // Document 0 marks a spare that holds no document, the kind openData takes.
    struct Idle {
        quint64 document;
        std::unique_ptr<PdfReaderProcess> reader;
    };
    mutable QMutex m_lock;
    QWaitCondition m_room;
    std::deque<Idle> m_idle;
    // Readers started and not yet ended, busy and idle alike.
    int m_alive = 0;
    int m_spares = 0;
};

// The window's requests to readers: run on at most kMaxWindowJobs threads of
// their own, at most kMaxWaitingWindowJobs waiting; the same request as one
// waiting or running joins it. The window waits for its request a moment at
// most; what comes later goes to the request's `late`, for the next time.
// Once a wait of a document has run out, the window waits for none of that
// document's requests until the work it gave up on has ended: each would
// wait behind it (or for it) as long again.
class WindowJobs {
public:
    // One request: `work` runs on a job thread, and `late` gets its result when nobody is waiting
    // as it finishes.
    struct Job {
        QByteArray key;
        quint64 document = 0;
        std::function<std::any()> work;
        std::function<void(std::any &&)> late;
        // Under the pool's lock:
        int waiters = 0;
        bool done = false;
        bool givenUp = false; // the window stopped waiting for it
        std::any result;
    };

    static WindowJobs &shared()
    {
        static WindowJobs *jobs = new WindowJobs;
        return *jobs;
    }

    // The result of the request, or nothing when it did not come in time
    // (or could not be taken, or the document's earlier work is still going).
    std::any run(quint64 document, const QByteArray &key, std::function<std::any()> work,
                 std::function<void(std::any &&)> late)
    {
        QMutexLocker lock(&m_lock);
        // m_byKey holds only unfinished jobs. A live entry means the same request is waiting or
        // running, and this call joins it without adding work.
        std::shared_ptr<Job> job = m_byKey.value(key).lock();
        if (!job) {
            // When the queue is full, a waiting job that nobody waits for is dropped to make room;
            // if every waiting job has waiters, the request is refused.
            if (m_waiting.size() >= size_t(PdfIsolatedOpen::kMaxWaitingWindowJobs) && !dropAbandoned())
                return {};
            job = std::make_shared<Job>();
            job->key = key;
            job->document = document;
            job->work = std::move(work);
            job->late = std::move(late);
            m_waiting.push_back(job);
            m_byKey.insert(key, job);
            // Counts requests taken, as reported through inFlight.
            ++m_taken;
            // A thread starts only while fewer than kMaxWindowJobs run; otherwise a running serve
            // loop picks this job up.
            if (m_running < PdfIsolatedOpen::kMaxWindowJobs) {
                ++m_running;
                try {
                    std::thread([this] { serve(); }).detach();
                } catch (const std::system_error &) {
                    // No thread could start, so the job stays queued for a serve loop that is
                    // already running.
                    --m_running;
                }
            }
        }
        // This document still has a request the window gave up on. This one is given up at once,
        // and its result, if any, goes to `late`.
        if (m_givenUp.value(document) > 0) {
            giveUp(*job);
            return {};
        }
        // Counted so that serve hands the result to the waiters rather than to `late`, and so that
        // dropAbandoned leaves the job alone.
        ++job->waiters;
        const QDeadlineTimer wait(g_windowWaitMs.load());
        // The wait returns false at the deadline; a wake-up for another job only loops again.
        while (!job->done && m_finished.wait(&m_lock, wait)) {
        }
        --job->waiters;
        if (!job->done) {
            // The wait ran out. The job goes on, and its document stays marked as given up until
            // the job ends.
            ++m_waitsRunOut;
            giveUp(*job);
        }
        // A result is stored only when waiters were counted as the job finished, so a caller whose
        // wait ran out gets nothing.
        return job->done ? job->result : std::any();
    }

    PdfIsolatedOpen::InFlight inFlight() const
    {
        QMutexLocker lock(&m_lock);
        // The readers field is left at 0; PdfIsolatedOpen::inFlight fills it in from the pool.
        return {m_running, int(m_waiting.size()), 0, m_taken, m_waitsRunOut};
    }

private:
    // Runs waiting jobs until none is left.
    void serve()
    {
        // One loop per job thread; it ends when the queue is empty, and a later run then starts
        // another.
        QMutexLocker lock(&m_lock);
        while (!m_waiting.empty()) {
            const std::shared_ptr<Job> job = m_waiting.front();
            m_waiting.pop_front();
            lock.unlock();
            // The work runs without the lock, so other requests can be queued or joined meanwhile.
            std::any result = job->work();
            lock.relock();
            // Removed before the result is handed on, so the same request made from now on starts
            // new work.
            m_byKey.remove(job->key);
            job->done = true;
            // Clears the document's given-up mark, so its later requests are waited for again.
            ended(*job);
            if (job->waiters > 0) {
                job->result = std::move(result);
                m_finished.wakeAll();
            } else if (result.has_value() && job->late) {
                lock.unlock();
                job->late(std::move(result));
                lock.relock();
            }
        }
        // Still under the lock, so the thread count that run compares with kMaxWindowJobs stays
        // consistent.
        --m_running;
    }
    // Makes room by dropping the oldest waiting job nobody waits for.
    bool dropAbandoned()
    {
        // Oldest first; the dropped job's `late` never runs, and its given-up mark is cleared.
        for (auto it = m_waiting.begin(); it != m_waiting.end(); ++it) {
            if ((*it)->waiters == 0) {
                m_byKey.remove((*it)->key);
                ended(**it);
                m_waiting.erase(it);
                return true;
            }
        }
        return false;
    }
    void giveUp(Job &job)
    {
        // Each job counts at most once in m_givenUp, however many waits run out on it, and a
        // finished job is not counted.
        if (job.givenUp || job.done)
            return;
        job.givenUp = true;
        ++m_givenUp[job.document];
    }
    // The job will not run, or has run.
    void ended(Job &job)
    {
        // Only a job that was given up on changes the count. The entry goes at 0, so the hash
        // holds only documents with work still pending.
        if (!job.givenUp)
            return;
        job.givenUp = false;
        if (--m_givenUp[job.document] <= 0)
            m_givenUp.remove(job.document);
    }

    mutable QMutex m_lock;
    QWaitCondition m_finished;
    std::deque<std::shared_ptr<Job>> m_waiting;
    QHash<QByteArray, std::weak_ptr<Job>> m_byKey;
    QHash<quint64, int> m_givenUp; // per document: jobs given up on, not ended
    int m_running = 0;
    qint64 m_taken = 0;
    qint64 m_waitsRunOut = 0;
};

// Nine bytes: the tag and the file's length as a 64-bit big-endian number; the bytes themselves
// follow in a second send.
QByteArray openRequest(const QByteArray &data)
{
    QByteArray head(9, Qt::Uninitialized);
    head[0] = PdfIsolatedOpen::kOpenTag;
    qToBigEndian<quint64>(quint64(data.size()), head.data() + 1);
    return head;
}

// Hands `data` to a reader and waits for its verdict; `progress` 0..100.
// `answered`: the reader gave a well-formed verdict (it may serve again).
PdfError checkIn(PdfReaderProcess &reader, const QByteArray &data, const QString &path,
                 const PdfDoc::Progress &progress, const std::atomic<bool> *cancel, bool *answered = nullptr)
{
    if (answered)
        *answered = false;
    // One deadline covers sending, opening and answering; a reader still busy when it passes gives
    // TooSlow.
    const int limit = PdfIsolatedOpen::timeLimitMs();
    const QDeadlineTimer deadline(limit);
    reader.beginRequest(limit);
    const auto stopped = [&](Wait why) {
        if (why == Wait::TimedOut) {
            PdfError slow = errorOf(PdfError::Kind::TooSlow, path);
            // Whole seconds, rounded up: a limit of 2500 ms reports 3.
            slow.seconds = (limit + 999) / 1000;
            return slow;
        }
        // A reader killed from outside says nothing about the file; one that
        // ends without an answer otherwise crashed on it. Cancelled: an
        // error nobody needs.
        if (why == Wait::Closed && reader.endedFromOutside())
            return errorOf(PdfError::Kind::ReaderKilled, path);
        return errorOf(PdfError::Kind::Damaged, path);
    };
    // The file's bytes are sent only after the head went through.
    Wait sent = reader.send(openRequest(data), deadline, cancel);
    if (sent == Wait::Done)
        sent = reader.send(data, deadline, cancel);
    if (sent != Wait::Done)
        return stopped(sent);
    QByteArray buffer;
    qsizetype received = 0;
    Answer answer;
    // Reads until a result frame is whole; every read is bounded by the deadline and by `cancel`.
    while (!answer.complete) {
        const qsizetype before = buffer.size();
        const Wait got = reader.readSome(buffer, kMaxAnswerBytes, deadline, cancel);
        if (got != Wait::Done)
            return stopped(got);
        // Counts every byte read, including frames already parsed away, so endless progress frames
        // also end as Damaged.
        received += buffer.size() - before;
        if (received > kMaxAnswerBytes)
            return errorOf(PdfError::Kind::Damaged, path);
        parseFrames(buffer, answer, progress);
        // Any bytes after the result belong to no answer.
        if (answer.broken || (answer.complete && !buffer.isEmpty()))
            return errorOf(PdfError::Kind::Damaged, path);
    }
    // Something else than the bytes sent was checked.
    if (answer.digest != pdfIsolatedOpenDigestOf(data))
        return errorOf(PdfError::Kind::Damaged, path);
    // Set only after the digest matched, so an answered reader has read and judged exactly these
    // bytes; openData keeps such a reader as a spare even when it refused the file.
    if (answered)
        *answered = true;
    if (!answer.error.ok()) {
        answer.error.path = path;
        return answer.error;
    }
    return {};
}

// Rectangles travel as the bits of their doubles.
double numberAt(const char *at)
{
    // The big-endian bits of an IEEE double. appendNumber writes the same layout, so every value,
    // NaN and infinities included, passes unchanged.
    return std::bit_cast<double>(qFromBigEndian<quint64>(at));
}

void appendNumber(QByteArray &to, double value)
{
    uchar bits[8];
    qToBigEndian<quint64>(std::bit_cast<quint64>(value), bits);
    to.append(reinterpret_cast<const char *>(bits), 8);
}

// Sends a request and reads the answer's fixed head; Closed when the answer
// does not start with `tag`.
Wait ask(PdfReaderProcess &reader, const QByteArray &request, char tag, char *head, qsizetype headBytes,
         QDeadlineTimer deadline)
{
    // Reads exactly headBytes; an answer with any other tag is treated as if the line had closed.
    Wait step = reader.send(request, deadline);
    if (step == Wait::Done)
        step = reader.read(head, headBytes, deadline);
    return step == Wait::Done && head[0] != tag ? Wait::Closed : step;
}

// The page labels as the reader reads them; none when it fails on them
// (the pages are then numbered).
QStringList labelsFrom(PdfReaderProcess &reader, int pages)
{
    // Bound by the page time limit, as a page request is.
    const QDeadlineTimer deadline(PdfIsolatedOpen::pageTimeLimitMs());
    reader.beginRequest(PdfIsolatedOpen::pageTimeLimitMs());
    char head[5];
    if (ask(reader, QByteArray(1, PdfIsolatedOpen::kLabelsTag), PdfIsolatedOpen::kLabelsAnswerTag, head, 5, deadline)
            != Wait::Done
        || qFromBigEndian<qint32>(head + 1) != pages) {
        // The reader is killed, and openData then does not give it back, since it checks
        // isRunning.
        reader.kill();
        return {};
    }
    QStringList labels;
    labels.reserve(pages);
    for (int i = 0; i < pages; ++i) {
        uchar size[2];
        if (reader.read(reinterpret_cast<char *>(size), 2, deadline) != Wait::Done) {
            reader.kill();
            return {};
        }
        // Each label is a 2-byte length followed by its UTF-8. A length over kMaxLabelBytes kills
        // the reader before the label's bytes are read.
        const int length = qFromBigEndian<quint16>(size);
        QByteArray text(length, Qt::Uninitialized);
        if (length > PdfIsolatedOpen::kMaxLabelBytes || reader.read(text.data(), length, deadline) != Wait::Done) {
            reader.kill();
            return {};
        }
        labels.append(QString::fromUtf8(text));
    }
    return labels;
}

// The pages of one checked file, drawn by readers of their own.
class IsolatedPages : public PdfPage::Drawer, public std::enable_shared_from_this<IsolatedPages> {
public:
    // `data` is the exact bytes that were checked in; they are sent again to any reader this
    // document has to start.
    IsolatedPages(QByteArray data, QString path, QStringList labels)
        : m_data(std::move(data)), m_path(std::move(path)), m_labels(std::move(labels))
    {
    }
    // Runs when the last holder lets go; the document's idle readers then end or become spares.
    ~IsolatedPages() override { ReaderPool::shared().drop(id()); }

    // The object's address, which is never 0 and differs from every other live IsolatedPages; 0
    // marks spares in the pool.
    quint64 id() const { return quint64(reinterpret_cast<quintptr>(this)); }

    // Empty for an index outside the labels, and for every page when labelsFrom failed.
    QString label(int index) const override { return m_labels.value(index); }

    QImage draw(int index, QSize pixels, PdfPage::Background background, PdfPage::Aliasing aliasing) override
    {
        // Bit 1 means transparent, 2 every element anti-aliased, 4 pictures only: a transparent
        // page with all aliasing gives 3.
        const quint8 flags = quint8((background == PdfPage::Background::Transparent ? 1 : 0)
                                    | (aliasing == PdfPage::Aliasing::All        ? 2
                                       : aliasing == PdfPage::Aliasing::Pictures ? 4
                                                                                 : 0));
        {
            QMutexLocker lock(&m_lock);
            // A page that failed once, or a document whose readers failed to start
            // kMaxStartFailures times, is not asked again.
            if (m_unreadable.contains(index) || m_startFailures >= kMaxStartFailures)
                return {};
            // An image that came too late for an earlier call is used once, when the same page,
            // size and flags are asked for.
            if (m_ready && m_ready->index == index && m_ready->image.size() == pixels && m_ready->flags == flags) {
                QImage ready = std::move(m_ready->image);
                m_ready.reset();
                return ready;
            }
        }
        // Any other thread draws itself and may wait the full page time limit.
        if (!onWindowThread())
            return drawNow(index, pixels, flags);
        auto self = shared_from_this();
        // The key holds the index, size and flags, so a second call for the same image joins the
        // running one.
        const std::any drawn = WindowJobs::shared().run(
            id(), requestKey('D', {index, pixels.width(), pixels.height(), flags}),
            [self, index, pixels, flags]() -> std::any {
                // The lambdas capture `self`, so the drawer outlives work the window stopped
                // waiting for.
                QImage image = self->drawNow(index, pixels, flags);
                return image.isNull() ? std::any() : std::any(std::move(image));
            },
            [self, index, flags](std::any &&image) {
                QMutexLocker own(&self->m_lock);
                // Only the newest late image is kept; it replaces any earlier one.
                self->m_ready = Ready{index, flags, std::any_cast<QImage>(std::move(image))};
            });
        // Null when the wait ran out; the image may then arrive in m_ready for the next call.
        return drawn.has_value() ? std::any_cast<QImage>(drawn) : QImage();
    }

    std::optional<PdfPage::Text> text(int index, int start, int length) override
    {
        {
            QMutexLocker lock(&m_lock);
            if (m_unreadable.contains(index) || m_startFailures >= kMaxStartFailures)
                return {};
            // As with images, a late text for the same page and range is handed over once.
            if (m_readyText && m_readyText->index == index && m_readyText->start == start
                && m_readyText->length == length) {
                PdfPage::Text ready = std::move(m_readyText->text);
                m_readyText.reset();
                return ready;
            }
        }
        if (!onWindowThread())
            return readText(index, start, length);
        auto self = shared_from_this();
        const std::any read = WindowJobs::shared().run(
            id(), requestKey('X', {index, start, length}),
            [self, index, start, length]() -> std::any {
                std::optional<PdfPage::Text> text = self->readText(index, start, length);
                return text ? std::any(std::move(*text)) : std::any();
            },
            [self, index, start, length](std::any &&text) {
                QMutexLocker own(&self->m_lock);
                self->m_readyText = ReadyText{index, start, length, std::any_cast<PdfPage::Text>(std::move(text))};
            });
        if (!read.has_value())
            return {};
        return std::any_cast<PdfPage::Text>(read);
    }

    std::optional<std::pair<int, int>> textBetween(int index, QPointF from, QPointF to) override
    {
        {
            QMutexLocker lock(&m_lock);
            if (m_unreadable.contains(index) || m_startFailures >= kMaxStartFailures)
                return {};
        }
        if (!onWindowThread())
            return readBetween(index, from, to);
        auto self = shared_from_this();
        // The points' bits are added to the key, so moving either point makes a different request.
        QByteArray key = requestKey('G', {index});
        for (const double n : {from.x(), from.y(), to.x(), to.y()})
            appendNumber(key, n);
        const std::any read = WindowJobs::shared().run(
            id(), key,
            [self, index, from, to]() -> std::any {
                const std::optional<std::pair<int, int>> range = self->readBetween(index, from, to);
                return range ? std::any(*range) : std::any();
            },
            {});
        if (!read.has_value())
            return {};
        return std::any_cast<std::pair<int, int>>(read);
    }

private:
    // Tells one request of this document from every other.
    QByteArray requestKey(char kind, std::initializer_list<qint64> values) const
    {
        // For example, id 12345 drawing page 3 at 800 by 600 with flags 1 gives
        // "12345D:3:800:600:1"; the id keeps different documents apart in the shared WindowJobs.
        QByteArray key = QByteArray::number(id()) + kind;
        for (const qint64 v : values)
            key += ':' + QByteArray::number(v);
        return key;
    }

    std::unique_ptr<PdfReaderProcess> reader()
    {
        // An idle reader of this document already holds the file; a new one has to be checked in
        // first.
        if (std::unique_ptr<PdfReaderProcess> idle = ReaderPool::shared().take(id()))
            return idle;
        QString why;
        bool noRoom = false;
        std::unique_ptr<PdfReaderProcess> fresh =
            ReaderPool::shared().start(QDeadlineTimer(PdfIsolatedOpen::pageTimeLimitMs()), &why, &noRoom);
        // The wait for a place ran out, which is logged but not counted as a start failure.
        if (noRoom) {
            // No place among the readers in time: the page is not drawn now,
            // but nothing is wrong with it.
            qWarning("PDF reader for %s not started: %s", qPrintable(m_path), qPrintable(why));
            return nullptr;
        }
        if (fresh) {
            // A new reader holds no document. It is sent the same bytes and must accept them,
            // digest included, before it draws.
            const PdfError checked = checkIn(*fresh, m_data, m_path, {}, nullptr);
            if (checked.ok())
                return fresh;
            // For the log, in plain words: the interface language is not the reader's.
            why = checked.kind == PdfError::Kind::TooSlow ? QStringLiteral("it took too long")
                                                          : QStringLiteral("it refused the file");
        }
        // A process that did not start and one that refused the file both count toward
        // kMaxStartFailures; `fresh`, if any, ends on return.
        qWarning("PDF reader for %s did not start again: %s", qPrintable(m_path), qPrintable(why));
        QMutexLocker lock(&m_lock);
        ++m_startFailures;
        return nullptr;
    }

    QImage drawNow(int index, QSize pixels, quint8 flags)
    {
        std::unique_ptr<PdfReaderProcess> drawer = reader();
        if (!drawer)
            return {};
        // Laid out as kDrawRequestBytes describes: index at 1, width at 5, height at 9, flags at
        // 13.
        QByteArray request(kDrawRequestBytes, Qt::Uninitialized);
        auto *at = reinterpret_cast<uchar *>(request.data());
        at[0] = uchar(PdfIsolatedOpen::kDrawTag);
        qToBigEndian<qint32>(index, at + 1);
        qToBigEndian<qint32>(pixels.width(), at + 5);
        qToBigEndian<qint32>(pixels.height(), at + 9);
        at[13] = flags;
        const QDeadlineTimer deadline(PdfIsolatedOpen::pageTimeLimitMs());
        drawer->beginRequest(PdfIsolatedOpen::pageTimeLimitMs());
        char head[kImageHeadBytes];
        Wait step = ask(*drawer, request, PdfIsolatedOpen::kImageTag, head, kImageHeadBytes, deadline);
        if (step == Wait::Done) {
            const qint32 width = qFromBigEndian<qint32>(head + 1);
            const qint32 height = qFromBigEndian<qint32>(head + 5);
            // The reader drew nothing but is still in step. It is kept, and the page is not
            // marked, so a later call tries again.
            if (width == 0 && height == 0) {
                ReaderPool::shared().giveBack(id(), std::move(drawer));
                return {};
            }
            // Any other size means the reader is out of step, and the page fails.
            if (width == pixels.width() && height == pixels.height()) {
                QImage image(pixels, flags & 1 ? QImage::Format_ARGB32 : QImage::Format_RGB32);
                // The pixels arrive as one stream of width * 4 bytes per row, so the image must
                // have no padding at the row ends.
                if (!image.isNull() && image.bytesPerLine() == qsizetype(width) * 4) {
                    step = drawer->read(reinterpret_cast<char *>(image.bits()), image.sizeInBytes(), deadline);
                    if (step == Wait::Done) {
                        ReaderPool::shared().giveBack(id(), std::move(drawer));
                        return image;
                    }
                }
            }
        }
        // Reached on a broken line, a timeout, a size mismatch or an image that could not be made.
        failed(*drawer, index, step);
        return {};
    }

    std::optional<PdfPage::Text> readText(int index, int start, int length)
    {
        std::unique_ptr<PdfReaderProcess> textReader = reader();
        if (!textReader)
            return {};
        QByteArray request(kTextRequestBytes, Qt::Uninitialized);
        auto *at = reinterpret_cast<uchar *>(request.data());
        at[0] = uchar(PdfIsolatedOpen::kTextTag);
        qToBigEndian<qint32>(index, at + 1);
        qToBigEndian<qint32>(start, at + 5);
        qToBigEndian<qint32>(length, at + 9);
        const QDeadlineTimer deadline(PdfIsolatedOpen::pageTimeLimitMs());
        textReader->beginRequest(PdfIsolatedOpen::pageTimeLimitMs());
        char head[kTextHeadBytes];
        Wait step = ask(*textReader, request, PdfIsolatedOpen::kTextAnswerTag, head, kTextHeadBytes, deadline);
        // -1 marks a failed head, which then fails the range check below.
        const qint32 bytes = step == Wait::Done ? qFromBigEndian<qint32>(head + 1) : -1;
        if (bytes >= 0 && bytes <= PdfIsolatedOpen::kMaxTextBytes) {
            QByteArray utf8(bytes, Qt::Uninitialized);
            uchar count[4];
            step = textReader->read(utf8.data(), bytes, deadline);
            if (step == Wait::Done)
                step = textReader->read(reinterpret_cast<char *>(count), 4, deadline);
            const qint32 rects = step == Wait::Done ? qFromBigEndian<qint32>(count) : -1;
            if (rects >= 0 && rects <= PdfIsolatedOpen::kMaxTextRects) {
                // The kMaxTextRects check bounds this buffer at kMaxTextRects * 32 bytes.
                QByteArray numbers(rects * kRectBytes, Qt::Uninitialized);
                step = textReader->read(numbers.data(), numbers.size(), deadline);
                if (step == Wait::Done) {
                    // Given back before the rectangles are built, since everything needed is
                    // already in `numbers`.
                    ReaderPool::shared().giveBack(id(), std::move(textReader));
                    PdfPage::Text text{QString::fromUtf8(utf8), {}};
                    text.bounds.reserve(rects);
                    for (qint32 i = 0; i < rects; ++i) {
                        const char *r = numbers.constData() + i * kRectBytes;
                        const QRectF rect(numberAt(r), numberAt(r + 8), numberAt(r + 16), numberAt(r + 24));
                        // Rectangles with a NaN or infinite part are left out, so `bounds` may
                        // hold fewer rectangles than the reader sent.
                        if (std::isfinite(rect.x()) && std::isfinite(rect.y()) && std::isfinite(rect.width())
                            && std::isfinite(rect.height()))
                            text.bounds << rect;
                    }
                    return text;
                }
            }
        }
        // A head or count out of bounds on an intact line is logged as the reader failing, not as
        // a timeout.
        failed(*textReader, index, step == Wait::Done ? Wait::Closed : step);
        return {};
    }

    std::optional<std::pair<int, int>> readBetween(int index, QPointF from, QPointF to)
    {
        std::unique_ptr<PdfReaderProcess> textReader = reader();
        if (!textReader)
            return {};
        // Five bytes, then four doubles appended: 37 bytes, the size of kBetweenRequestBytes.
        QByteArray request(5, Qt::Uninitialized);
        request[0] = PdfIsolatedOpen::kBetweenTag;
        qToBigEndian<qint32>(index, request.data() + 1);
        for (const double n : {from.x(), from.y(), to.x(), to.y()})
            appendNumber(request, n);
        const QDeadlineTimer deadline(PdfIsolatedOpen::pageTimeLimitMs());
        textReader->beginRequest(PdfIsolatedOpen::pageTimeLimitMs());
        char head[kBetweenAnswerBytes];
        Wait step = ask(*textReader, request, PdfIsolatedOpen::kBetweenAnswerTag, head, kBetweenAnswerBytes, deadline);
        const qint32 start = step == Wait::Done ? qFromBigEndian<qint32>(head + 1) : -1;
        const qint32 length = step == Wait::Done ? qFromBigEndian<qint32>(head + 5) : -1;
        // Negative values, whether sent or produced by a failed read, fail the page.
        if (start >= 0 && length >= 0) {
            ReaderPool::shared().giveBack(id(), std::move(textReader));
            return std::pair(int(start), int(length));
        }
        failed(*textReader, index, step == Wait::Done ? Wait::Closed : step);
        return {};
    }

    // Crashed, too slow or talking nonsense: the page is not read again.
    void failed(PdfReaderProcess &process, int index, Wait step)
    {
        // Killed rather than given back; the caller's unique_ptr then ends the object.
        process.kill();
        // Pages are counted from 1 in the log.
        qWarning("PDF page %d of %s cannot be read: %s", index + 1, qPrintable(m_path),
                 step == Wait::TimedOut ? "it takes too long" : "the reader failed on it");
        QMutexLocker lock(&m_lock);
        // From now on draw, text and textBetween return nothing for this page of this document.
        m_unreadable.insert(index);
    }

    struct Ready {
        int index;
        quint8 flags;
        QImage image;
    };
    struct ReadyText {
        int index;
        int start;
        int length;
        PdfPage::Text text;
    };

    const QByteArray m_data;
    const QString m_path;
    const QStringList m_labels;
    QMutex m_lock;
    QSet<int> m_unreadable;
    int m_startFailures = 0;
    // At most one late image and one late text are held, each replaced by a newer one.
    std::optional<Ready> m_ready;
    std::optional<ReadyText> m_readyText;
};

// Reads exactly `size` bytes; false at the end of the input.
bool readAll(int fd, char *into, qsizetype size)
{
    // Loops over partial reads and retries interrupted calls; end of input or an error returns
    // false.
    while (size > 0) {
        const ssize_t n = ::read(fd, into, size_t(size));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        into += n;
        size -= n;
    }
    return true;
}

// Loops over partial writes and retries interrupted calls; an error or a write of nothing returns
// false.
bool writeAll(int fd, const char *from, qsizetype size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, from, size_t(size));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        from += n;
        size -= n;
    }
    return true;
}

} // namespace

void PdfIsolatedOpen::setSpareReaders(int count)
{
    // How many checked readers with no document the pool keeps waiting for the next open.
    ReaderPool::shared().setSpares(count);
}

void PdfIsolatedOpen::setLimitsCountReaderTime(bool on)
{
    PdfReaderProcess::setLimitsCountProcessorTime(on);
}

void PdfIsolatedOpen::setWindowWaitMs(int ms)
{
    // A negative value restores the default; 0 makes the window never wait, which leaves every
    // result for the next call.
    g_windowWaitMs = ms >= 0 ? ms : kWindowWaitMs;
}

PdfIsolatedOpen::InFlight PdfIsolatedOpen::inFlight()
{
    InFlight now = WindowJobs::shared().inFlight();
    // Job counts come from WindowJobs and the reader count from the pool, each read under its own
    // lock.
    now.readers = ReaderPool::shared().alive();
    return now;
}

PdfDoc::Opened PdfIsolatedOpen::openData(const QByteArray &data, const QString &path, const PdfDoc::Progress &progress,
                                         const std::atomic<bool> *cancel)
{
    QString why;
    // A spare (document 0) has already started; a new reader is started only when no spare waits.
    std::unique_ptr<PdfReaderProcess> reader = ReaderPool::shared().take(0);
    if (!reader)
        reader = ReaderPool::shared().start(QDeadlineTimer(timeLimitMs()), &why);
    if (!reader) {
        // ReaderFailed covers a reader that did not start and a place that did not free within the
        // time limit.
        PdfError e = errorOf(PdfError::Kind::ReaderFailed, path);
        e.reason = why;
        return {nullptr, e};
    }
    bool answered = false;
    // The reader's progress fills 0..90 of the caller's range; the host's own open fills the rest.
    const PdfError checked = checkIn(*reader, data, path, stretched(progress, 0, 90), cancel, &answered);
    if (!checked.ok()) {
        // A reader that refused the file itself is as good as new.
        if (answered)
            ReaderPool::shared().keepAsSpare(std::move(reader));
        return {nullptr, checked};
    }
    // Only bytes the reader opened and drew without failing are opened in this process. Its
    // percent from 90 up is passed on: 95 stays 95, and anything below 90 shows as 90.
    PdfDoc::Opened opened = PdfDoc::openData(data, path, [&](int percent) {
        if (progress)
            progress(90 + std::max(0, percent - 90));
    });
    if (opened.document) {
        // The labels are read by the reader too; it then draws the pages.
        QStringList labels = labelsFrom(*reader, opened.document->pageCount());
        auto pages = std::make_shared<IsolatedPages>(data, path, std::move(labels));
        if (reader->isRunning())
            ReaderPool::shared().giveBack(pages->id(), std::move(reader));
        // From here on, the document's pages are drawn and read through readers.
        opened.document->setDrawer(pages);
    }
    return opened;
}

PdfDoc::Opened PdfIsolatedOpen::open(const QString &path, const PdfDoc::Progress &progress,
                                     const std::atomic<bool> *cancel)
{
    // Read here: a missing, oversized or unreadable file needs no child, and
    // the bytes opened here are the ones the child checked.
    PdfDoc::Read read = PdfDoc::readFile(path, stretched(progress, 0, 40));
    // A missing, oversized or unreadable file returns its error without starting a reader.
    if (!read.error.ok())
        return {nullptr, read.error};
    // The open then fills 40..100. For example, a reader's 50 becomes 45 in openData and then 40 +
    // 45 * 60 / 100 = 67.
    return openData(read.data, path, stretched(progress, 40, 100), cancel);
}

// The reader program's side of the line: one handler a request, each
// answering on `out`. A handler gives the program's exit status when the
// reader must end (the line closed, a request out of bounds), else nothing.
struct PdfIsolatedOpen::ReaderSession {
    // File descriptors of the line from and to the host.
    int in;
    int out;
    // The file last opened: null before any open and after one that failed.
    std::shared_ptr<PdfDoc> document;

    void send(const QByteArray &frame) const
    {
        // A line that cannot be written ends the reader at once with status 3, without unwinding.
        if (!writeAll(out, frame.constData(), frame.size()))
            ::_exit(3);
    }

    // Opens a file: progress, then the result with the bytes' digest.
    std::optional<int> open()
    {
        uchar size[8];
        // End of input before the length ends the reader with status 0.
        if (!readAll(in, reinterpret_cast<char *>(size), 8))
            return 0;
        const quint64 length = qFromBigEndian<quint64>(size);
        // Status 4: the length exceeds PdfDoc::kMaxFileBytes, and no byte of the body is read.
        if (length > quint64(PdfDoc::kMaxFileBytes))
            return 4;
        // The previous document is dropped before the new bytes are read, so a failed open leaves
        // no document.
        document.reset();
        QByteArray data(qsizetype(length), Qt::Uninitialized);
        if (!readAll(in, data.data(), data.size()))
            return 0;
        int last = -1;
        // Each percent is sent once; repeats are skipped.
        const auto report = [&](int percent) {
            if (percent != last) {
                last = percent;
                send(progressFrame(percent));
            }
        };
        // Everything the importing program does with a new file: open it,
        // check every page's size (in openData), and draw the first page.
        PdfDoc::Opened opened =
            PdfDoc::openData(data, {}, [&](int percent) { report(std::max(0, percent - 90) * 9); });
        if (!opened.document) {
            // A refusal also carries the digest, so the host can tell the verdict is about the
            // bytes it sent.
            send(resultFrame(opened.error, pdfIsolatedOpenDigestOf(data)));
            return std::nullopt;
        }
        const QSizeF points = opened.document->pagePointSize(0);
        // The first page is drawn with its longer side at most 1000 pixels. A 2000 by 1000 point
        // page gives 0.5 and 1000 by 500 pixels; smaller pages are drawn at their point size.
        const double scale = std::min(1.0, 1000.0 / std::max(points.width(), points.height()));
        // The drawn image is not kept.
        opened.document->render(0, QSize(std::max(1, int(points.width() * scale)),
                                         std::max(1, int(points.height() * scale))));
        report(100);
        send(resultFrame({}, pdfIsolatedOpenDigestOf(data)));
        document = std::move(opened.document);
        return std::nullopt;
    }

    // Every page's label.
    void labels() const
    {
        // With no document the answer lists 0 pages, which labelsFrom rejects unless the host also
        // counted 0.
        const int pages = document ? document->pageCount() : 0;
        QByteArray answer(5, Qt::Uninitialized);
        answer[0] = kLabelsAnswerTag;
        qToBigEndian<qint32>(pages, answer.data() + 1);
        for (int i = 0; i < pages; ++i) {
            QByteArray text = document->page(i).label().toUtf8();
            // A label that is too long is sent empty, matching the bound labelsFrom checks.
            if (text.size() > kMaxLabelBytes)
                text.clear();
            uchar size[2];
            qToBigEndian<quint16>(quint16(text.size()), size);
            answer.append(reinterpret_cast<const char *>(size), 2);
            answer.append(text);
        }
        send(answer);
    }

    // A page drawn at a size: its head, then its pixels.
    std::optional<int> draw() const
    {
        // The rest of a draw request after its tag: 13 bytes.
        uchar request[kDrawRequestBytes - 1];
        if (!readAll(in, reinterpret_cast<char *>(request), sizeof request))
            return 0;
        const int index = qFromBigEndian<qint32>(request);
        const QSize pixels(qFromBigEndian<qint32>(request + 4), qFromBigEndian<qint32>(request + 8));
        const quint8 flags = request[12];
        const bool transparent = flags & 1;
        // With no document the image is null, and the answer is 0 by 0.
        QImage image = document ? document->page(index).render(pixels,
                                                               transparent ? PdfPage::Background::Transparent
                                                                           : PdfPage::Background::White,
                                                               flags & 2   ? PdfPage::Aliasing::All
                                                               : flags & 4 ? PdfPage::Aliasing::Pictures
                                                                           : PdfPage::Aliasing::None)
                                : QImage();
        const QImage::Format format = transparent ? QImage::Format_ARGB32 : QImage::Format_RGB32;
        // Converted so the pixels sent are in the format the host builds its image with.
        if (!image.isNull() && image.format() != format)
            image = image.convertToFormat(format);
        QByteArray head(kImageHeadBytes, Qt::Uninitialized);
        head[0] = kImageTag;
        // Pixels are sent only when the size and row length are what the host expects; otherwise
        // the head says 0 by 0 and nothing follows.
        const bool drawn = !image.isNull() && image.size() == pixels && image.bytesPerLine() == pixels.width() * 4;
        qToBigEndian<qint32>(drawn ? pixels.width() : 0, head.data() + 1);
        qToBigEndian<qint32>(drawn ? pixels.height() : 0, head.data() + 5);
        send(head);
        // A line that breaks partway through the pixels ends the reader with status 3.
        if (drawn && !writeAll(out, reinterpret_cast<const char *>(image.constBits()), image.sizeInBytes()))
            return 3;
        return std::nullopt;
    }

    // A page's characters in a range, with their rectangles.
    std::optional<int> text() const
    {
        uchar request[kTextRequestBytes - 1];
        if (!readAll(in, reinterpret_cast<char *>(request), sizeof request))
            return 0;
        const int index = qFromBigEndian<qint32>(request);
        const int start = qFromBigEndian<qint32>(request + 4);
        const int length = qFromBigEndian<qint32>(request + 8);
        std::optional<PdfPage::Text> text = document ? document->page(index).text(start, length) : std::nullopt;
        QByteArray utf8 = text ? text->text.toUtf8() : QByteArray();
        // Too much for one page is no text at all.
        if (!text || utf8.size() > kMaxTextBytes || text->bounds.size() > kMaxTextRects) {
            utf8.clear();
            // Reset to an empty Text, so `text` holds a value below.
            text = PdfPage::Text();
        }
        QByteArray answer(kTextHeadBytes, Qt::Uninitialized);
        answer[0] = kTextAnswerTag;
        qToBigEndian<qint32>(qint32(utf8.size()), answer.data() + 1);
        answer += utf8;
        uchar count[4];
        qToBigEndian<qint32>(qint32(text->bounds.size()), count);
        answer.append(reinterpret_cast<const char *>(count), 4);
        for (const QRectF &r : text->bounds) {
            appendNumber(answer, r.x());
            appendNumber(answer, r.y());
            appendNumber(answer, r.width());
            appendNumber(answer, r.height());
        }
        send(answer);
        return std::nullopt;
    }

    // The characters of a page between two points.
    std::optional<int> between() const
    {
        char request[kBetweenRequestBytes - 1];
        if (!readAll(in, request, sizeof request))
            return 0;
        const int index = qFromBigEndian<qint32>(request);
        const QPointF from(numberAt(request + 4), numberAt(request + 12));
        const QPointF to(numberAt(request + 20), numberAt(request + 28));
        // Nothing found is answered as 0 and 0, which the host takes as an empty range at 0.
        const std::optional<std::pair<int, int>> found =
            document ? document->page(index).textBetween(from, to) : std::nullopt;
        QByteArray answer(kBetweenAnswerBytes, Qt::Uninitialized);
        answer[0] = kBetweenAnswerTag;
        qToBigEndian<qint32>(found ? found->first : 0, answer.data() + 1);
        qToBigEndian<qint32>(found ? found->second : 0, answer.data() + 5);
        send(answer);
        return std::nullopt;
    }
};

// Serves requests from `in` until it closes, and returns the program's exit status.
int PdfIsolatedOpen::runReader(int in, int out)
{
#if !TABRINO_ADDRESS_SANITIZER
    // Cannot take the machine's memory (the address sanitizer needs a vast
    // address space of its own).
    const rlimit memory{kReaderMemoryBytes, kReaderMemoryBytes};
    ::setrlimit(RLIMIT_AS, &memory);
#endif
    // Ends with the program that started it, even in the middle of a page
    // the PDF library never finishes.
    std::thread([in] {
        // Asks for no POLLIN, so arriving requests do not wake it. Poll returns on hang-up
        // (POLLRDHUP, POLLHUP) or error, and any return other than an interrupt ends the process
        // with status 0.
        pollfd p{in, POLLRDHUP, 0};
        while (::poll(&p, 1, -1) < 0 && errno == EINTR) {
        }
        ::_exit(0);
    }).detach();
    // One session for the life of the process, so the document opened stays for later requests.
    ReaderSession session{in, out, nullptr};
    for (;;) {
        char tag = 0;
        // End of input between requests is a normal end, with status 0.
        if (!readAll(in, &tag, 1))
            return 0;
        std::optional<int> end;
        if (tag == kOpenTag) {
            end = session.open();
        } else if (tag == kLabelsTag) {
            // A labels request reads no arguments and never ends the reader.
            session.labels();
        } else if (tag == kDrawTag) {
            end = session.draw();
        } else if (tag == kTextTag) {
            end = session.text();
        } else if (tag == kBetweenTag) {
            end = session.between();
        } else {
            // An unknown tag means the line is out of step: status 3.
            return 3;
        }
        if (end)
            return *end;
    }
}
