#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QString>
#include <atomic>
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

    // Ends the process at once (SIGKILL) and reaps it.
    void kill();
    bool isRunning() const { return m_pid > 0; }

private:
    PdfReaderProcess(pid_t pid, int fd) : m_pid(pid), m_fd(fd) {}
    // Waits for the socket to become ready for `events`; cancel is looked at
    // every 100 ms.
    Wait waitFor(short events, QDeadlineTimer deadline, const std::atomic<bool> *cancel);
    // One send (POLLOUT) or receive (POLLIN) once the socket is ready;
    // `moved` is what went through, 0 after an interruption.
    Wait step(short events, char *data, qsizetype size, qsizetype *moved, QDeadlineTimer deadline,
              const std::atomic<bool> *cancel);

    pid_t m_pid = -1;
    int m_fd = -1;
};
