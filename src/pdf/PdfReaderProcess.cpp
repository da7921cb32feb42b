/*
 * Starts a helper program with a socket pair as its standard input and output, then moves bytes
 * over the parent's end with non-blocking send and recv after poll. Every wait is bounded by a
 * deadline and checks for cancellation at least every 100 ms. start() spawns the child and hands
 * its pid and socket to the object. send(), read() and readSome() build on all() and step(), which
 * build on waitFor(). kill() and endedFromOutside() both close the socket, reap the child and run
 * the end hook at most once, while beginRequest() records processor time so that waitFor() can let
 * a passed deadline run on.
 */
#include "pdf/PdfReaderProcess.h"

#include <QFile>

#include <algorithm>
#include <utility>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

PdfReaderProcess::~PdfReaderProcess()
{
    kill();
}

std::unique_ptr<PdfReaderProcess> PdfReaderProcess::start(const QString &program, QString *error)
{
    // Turns an error number into the caller's message, when one is asked for, and gives the null
    // result.
    const auto failed = [error](int code) -> std::unique_ptr<PdfReaderProcess> {
        if (error)
            *error = QString::fromLocal8Bit(std::strerror(code));
        return nullptr;
    };
    // pair[0] stays with this process; pair[1] becomes the child's standard input and output.
    int pair[2];
    // Close-on-exec: no other child of the program keeps the reader's line open.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair) != 0)
        return failed(errno);
    const QByteArray path = QFile::encodeName(program);
    char serve[] = "--serve";
    // posix_spawn wants non-const strings; path lives until after the spawn, so its buffer stays
    // valid. posix_spawn does no PATH search, so program must name the file's path.
    char *argv[] = {const_cast<char *>(path.constData()), serve, nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The duplicates lose close-on-exec; stderr says nothing to anyone.
    posix_spawn_file_actions_adddup2(&actions, pair[1], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, pair[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    // The program's own signal handling (a crash handler, ignored signals)
    // is not the reader's.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none, all;
    sigemptyset(&none);
    sigfillset(&all);
    // An empty mask unblocks every signal in the child, and every signal is reset to its default
    // action.
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &all);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    pid_t pid = -1;
    // posix_spawn returns its error number rather than setting errno, so code goes to failed as it
    // is.
    const int code = ::posix_spawn(&pid, path.constData(), &actions, &attributes, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    ::close(pair[1]);
    if (code != 0) {
        ::close(pair[0]);
        return failed(code);
    }
    return std::unique_ptr<PdfReaderProcess>(new PdfReaderProcess(pid, pair[0]));
}

void PdfReaderProcess::kill()
{
    // Closing first means the child's next read or write sees the line closed.
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (m_pid > 0) {
        ::kill(m_pid, SIGKILL);
        // Blocks until the killed child is reaped, retrying only when a signal interrupts waitpid.
        while (::waitpid(m_pid, nullptr, 0) < 0 && errno == EINTR) {
        }
        m_pid = -1;
        // m_onEnd is emptied before the call, so the hook runs at most once, even if it calls
        // kill() again or the destructor runs later.
        if (const std::function<void()> onEnd = std::exchange(m_onEnd, {}))
            onEnd();
    }
}

bool PdfReaderProcess::endedFromOutside()
{
    if (m_pid <= 0)
        return false;
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    // Its line has closed: it has ended or is ending. One that lingers is
    // ended here, and then it did not end from outside.
    int status = 0;
    pid_t reaped = 0;
    const QDeadlineTimer linger(2000);
    // Polls every 10 ms for up to 2 s instead of blocking in waitpid, so a child that keeps
    // running after its socket closes cannot hang the caller.
    while ((reaped = ::waitpid(m_pid, &status, WNOHANG)) == 0 && !linger.hasExpired())
        ::usleep(10 * 1000);
    // A child still running after 2 s, or a waitpid error (-1), goes to kill(), which ends it,
    // reaps it and runs the hook.
    if (reaped != m_pid) {
        kill();
        return false;
    }
    m_pid = -1;
    if (const std::function<void()> onEnd = std::exchange(m_onEnd, {}))
        onEnd();
    // A normal exit counts as its own end, whatever its exit code.
    if (!WIFSIGNALED(status))
        return false;
    switch (WTERMSIG(status)) {
    case SIGKILL:
    case SIGTERM:
    case SIGINT:
    case SIGHUP:
        return true;
    default:
        return false; // a crash on the file
    }
}

namespace {
// Shared by every instance and set from any thread, hence atomic.
std::atomic<bool> g_countProcessorTime{false};
} // namespace

void PdfReaderProcess::setLimitsCountProcessorTime(bool on)
{
    g_countProcessorTime = on;
}

qint64 PdfReaderProcess::processorMs() const
{
    if (m_pid <= 0)
        return -1;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(m_pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.read(4096);
    // The fields after the program's name (which may hold anything) in
    // parentheses: state is the first, user and system time the 12th and 13th.
    const qsizetype close = line.lastIndexOf(')');
    if (close < 0)
        return -1;
    // close + 2 skips the ')' and the space after it, so fields[0] is the state and fields[11] and
    // fields[12] are user and system time in clock ticks.
    const QList<QByteArray> fields = line.mid(close + 2).split(' ');
    if (fields.size() < 13)
        return -1;
    static const long ticks = ::sysconf(_SC_CLK_TCK);
    if (ticks <= 0)
        return -1;
    // Example: 250 user ticks plus 50 system ticks at 100 ticks a second give 300 * 1000 / 100 =
    // 3000 ms.
    return (fields[11].toLongLong() + fields[12].toLongLong()) * 1000 / ticks;
}

void PdfReaderProcess::beginRequest(int limitMs)
{
    m_requestLimitMs = limitMs;
    if (!g_countProcessorTime)
        return;
    m_requestProcessorMs = processorMs();
    // A wall-clock cap of kClockStretch times the limit: a 1000 ms limit can hold a passed
    // deadline for at most 5000 ms on the clock.
    m_requestClock = QDeadlineTimer(qint64(limitMs) * kClockStretch);
}

bool PdfReaderProcess::holdsBack() const
{
    // With no limit, the cap passed, or no baseline that could be read, the deadline stands.
    if (!g_countProcessorTime || m_requestLimitMs <= 0 || m_requestClock.hasExpired() || m_requestProcessorMs < 0)
        return false;
    const qint64 now = processorMs();
    // Example: baseline 400 ms, limit 1000 ms, now 900 ms: 500 ms used, so still held back; a
    // failed read now lets the deadline stand.
    return now >= 0 && now - m_requestProcessorMs < m_requestLimitMs;
}

PdfReaderProcess::Wait PdfReaderProcess::waitFor(short events, QDeadlineTimer deadline,
                                                const std::atomic<bool> *cancel)
{
    for (;;) {
        if (m_fd < 0)
            return Wait::Closed;
        if (cancel && cancel->load())
            return Wait::Cancelled;
        qint64 left = deadline.remainingTime();
        if (left == 0) {
            if (!holdsBack())
                return Wait::TimedOut;
            // A held-back deadline is looked at again after another 100 ms poll.
            left = 100;
        }
        // A deadline with no end (-1) polls in 100 ms slices too, so cancel is still checked.
        const int slice = left < 0 ? 100 : int(std::min<qint64>(left, 100));
        pollfd p{m_fd, events, 0};
        const int n = ::poll(&p, 1, slice);
        if (n < 0 && errno != EINTR)
            return Wait::Closed;
        if (n > 0) {
            // Readiness is tested before hang-up, so data still buffered when the child closed is
            // read first.
            if (p.revents & events)
                return Wait::Done;
            if (p.revents & (POLLERR | POLLHUP | POLLNVAL))
                return Wait::Closed;
        }
    }
}

PdfReaderProcess::Wait PdfReaderProcess::step(short events, char *data, qsizetype size, qsizetype *moved,
                                             QDeadlineTimer deadline, const std::atomic<bool> *cancel)
{
    *moved = 0;
    const Wait ready = waitFor(events, deadline, cancel);
    if (ready != Wait::Done)
        return ready;
    // MSG_NOSIGNAL keeps a closed peer from raising SIGPIPE; MSG_DONTWAIT keeps a readiness that
    // has gone away from blocking.
    const ssize_t n = events == POLLOUT ? ::send(m_fd, data, size_t(size), MSG_NOSIGNAL | MSG_DONTWAIT)
                                        : ::recv(m_fd, data, size_t(size), MSG_DONTWAIT);
    if (n > 0)
        *moved = n;
    else if (n == 0 || (errno != EINTR && errno != EAGAIN))
        return Wait::Closed;
    return Wait::Done;
}

PdfReaderProcess::Wait PdfReaderProcess::all(short events, char *data, qsizetype size, QDeadlineTimer deadline,
                                            const std::atomic<bool> *cancel)
{
    // A Done with nothing moved repeats the step against the same deadline; a size of 0 returns
    // Done without waiting.
    for (qsizetype done = 0, moved = 0; done < size; done += moved) {
        const Wait w = step(events, data + done, size - done, &moved, deadline, cancel);
        if (w != Wait::Done)
            return w;
    }
    return Wait::Done;
}

PdfReaderProcess::Wait PdfReaderProcess::send(const QByteArray &bytes, QDeadlineTimer deadline,
                                             const std::atomic<bool> *cancel)
{
    // The POLLOUT path only reads from data, so casting away const does not write into bytes.
    return all(POLLOUT, const_cast<char *>(bytes.constData()), bytes.size(), deadline, cancel);
}

PdfReaderProcess::Wait PdfReaderProcess::read(char *into, qsizetype size, QDeadlineTimer deadline,
                                             const std::atomic<bool> *cancel)
{
    return all(POLLIN, into, size, deadline, cancel);
}

PdfReaderProcess::Wait PdfReaderProcess::readSome(QByteArray &into, qsizetype max, QDeadlineTimer deadline,
                                                 const std::atomic<bool> *cancel)
{
    char buffer[4096];
    qsizetype moved = 0;
    // Steps again after an interrupted step until at least one byte has arrived.
    while (moved == 0) {
        const Wait w = step(POLLIN, buffer, std::min<qsizetype>(max, sizeof buffer), &moved, deadline, cancel);
        if (w != Wait::Done)
            return w;
    }
    into.append(buffer, moved);
    return Wait::Done;
}
