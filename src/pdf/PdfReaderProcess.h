#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>
#include <sys/types.h>

// One running reader program (`tabrino-pdf-reader --serve`), spoken to over
// a socket pair that is its standard input and output. Usable from any
// thread (one at a time): every send and read waits with poll() up to its
// deadline, so nothing here blocks longer than asked. A broken connection
// never raises SIGPIPE. The process is killed and reaped when this goes.
class PdfReaderProcess {
public:
    ~PdfReaderProcess();
    PdfReaderProcess(const PdfReaderProcess &) = delete;
    PdfReaderProcess &operator=(const PdfReaderProcess &) = delete;

    // Starts `program --serve`; null with the system's reason when it cannot.
    static std::unique_ptr<PdfReaderProcess> start(const QString &program, QString *error);

    enum class Wait { Done, TimedOut, Cancelled, Closed };
    // All of `bytes`, in pieces as the reader takes them.
    Wait send(const QByteArray &bytes, QDeadlineTimer deadline, const std::atomic<bool> *cancel = nullptr);
    // Exactly `size` bytes into `into`.
    Wait read(char *into, qsizetype size, QDeadlineTimer deadline, const std::atomic<bool> *cancel = nullptr);
    // Whatever has arrived, up to `max` bytes, waiting until something does.
    Wait readSome(QByteArray &into, qsizetype max, QDeadlineTimer deadline, const std::atomic<bool> *cancel = nullptr);

    // Ends the process at once (SIGKILL) and reaps it; runs the end hook once.
    void kill();
    // After a wait ended Closed: reaps the process and tells whether a
    // signal from outside ended it (killed, as by the system short of
    // memory, or asked to stop) rather than its own end or a crash.
    bool endedFromOutside();
    bool isRunning() const { return m_pid > 0; }
    // Run once when the process has ended (killed or this gone), on that thread.
    void setOnEnd(std::function<void()> onEnd) { m_onEnd = std::move(onEnd); }

    // A request's time limit, from now. While limits count the reader's own
    // processor time, a deadline that has passed is held back until the
    // reader has used that much processor time since the request began, up
    // to kClockStretch times the limit on the clock: a loaded machine does
    // not make a fast reader look slow.
    void beginRequest(int limitMs);
    static constexpr int kClockStretch = 5;
    static void setLimitsCountProcessorTime(bool on);
    // The reader's processor time so far; -1 when it cannot be read.
    qint64 processorMs() const;

private:
    PdfReaderProcess(pid_t pid, int fd) : m_pid(pid), m_fd(fd) {}
    // Waits for the socket to become ready for `events`; cancel is looked at
    // every 100 ms.
    Wait waitFor(short events, QDeadlineTimer deadline, const std::atomic<bool> *cancel);
    // One send (POLLOUT) or receive (POLLIN) once the socket is ready;
    // `moved` is what went through, 0 after an interruption.
    Wait step(short events, char *data, qsizetype size, qsizetype *moved, QDeadlineTimer deadline,
              const std::atomic<bool> *cancel);
    // Steps until all `size` bytes have moved, or the wait ends otherwise.
    Wait all(short events, char *data, qsizetype size, QDeadlineTimer deadline, const std::atomic<bool> *cancel);

    // Whether a passed deadline is held back: see beginRequest().
    bool holdsBack() const;

    pid_t m_pid = -1;
    int m_fd = -1;
    std::function<void()> m_onEnd;
    int m_requestLimitMs = 0;
    qint64 m_requestProcessorMs = 0;
    QDeadlineTimer m_requestClock;
};
