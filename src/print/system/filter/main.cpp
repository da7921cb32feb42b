// The print server runs this for each job on a label printer queue:
//   tabrino-label-filter job-id user title copies options [file]
// The document is the file, or standard input without one; the printer's
// job goes to standard output, messages to standard error as the print
// server reads them ("ERROR: ...", "PAGE: ...").
//
// Anyone who may print to the queue chooses the document, and a PDF library
// can spin for ever on some files or overflow its stack on others: the
// document is read and drawn in a child process with a memory limit, which
// is ended when the reading takes longer than its time limit, or a page
// longer than its own. Only a job the child finished goes to the printer.
#include "print/system/filter/LabelFilter.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <optional>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#define TABRINO_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TABRINO_ADDRESS_SANITIZER 1
#endif
#endif
#ifndef TABRINO_ADDRESS_SANITIZER
#define TABRINO_ADDRESS_SANITIZER 0
#endif

namespace {

constexpr qint64 kMaxDescriptionBytes = 1024 * 1024;
// The time the document has to be read until its pages are known, as the
// program's own PDF import has; then each page has as long again to be
// drawn and packed (the largest page at 300 dpi takes a few seconds), so a
// job of many pages gets the time it needs and a document that never
// finishes holds the queue for seconds.
constexpr int kDefaultTimeLimitSeconds = 30;
// The reading child's address space: far more than the largest page and
// picture the printers take.
constexpr rlim_t kWorkerMemoryBytes = rlim_t(2) * 1024 * 1024 * 1024;
// The child's last word: "K" pages rounds, or "E" and the reason.
constexpr qsizetype kMaxAnswerBytes = 4096;

// What a cancelled job must not leave behind: the print server ends the
// filter with SIGTERM, and the child, the spool and Qt's runtime folder go
// with it. Set with the signals blocked; read only by the handler.
volatile sig_atomic_t g_child = 0;
char g_spoolPath[PATH_MAX];
char g_runtimePath[PATH_MAX];
constexpr int kEndingSignals[] = {SIGTERM, SIGINT, SIGHUP};

sigset_t endingSignals()
{
    sigset_t set;
    ::sigemptyset(&set);
    for (const int signal : kEndingSignals)
        ::sigaddset(&set, signal);
    return set;
}

extern "C" void endCancelledJob(int signal)
{
    if (g_child > 0)
        ::kill(pid_t(g_child), SIGKILL);
    if (g_spoolPath[0])
        ::unlink(g_spoolPath);
    if (g_runtimePath[0])
        ::rmdir(g_runtimePath);
    // Ends as the signal ends a process, once this handler returns.
    ::signal(signal, SIG_DFL);
    ::raise(signal);
}

void installCleanup()
{
    struct sigaction action {};
    action.sa_handler = endCancelledJob;
    action.sa_mask = endingSignals();
    for (const int signal : kEndingSignals)
        ::sigaction(signal, &action, nullptr);
}

// Holds the ending signals back while it lives: a file is made and its
// name set for the handler before a cancel can see either.
class EndingSignalsHeld {
public:
    EndingSignalsHeld()
    {
        const sigset_t block = endingSignals();
        ::sigprocmask(SIG_BLOCK, &block, &m_before);
    }
    ~EndingSignalsHeld() { ::sigprocmask(SIG_SETMASK, &m_before, nullptr); }
    EndingSignalsHeld(const EndingSignalsHeld &) = delete;
    EndingSignalsHeld &operator=(const EndingSignalsHeld &) = delete;
    const sigset_t &before() const { return m_before; }

private:
    sigset_t m_before;
};

// Call it with the ending signals held.
void setCleanupPath(char (&to)[PATH_MAX], const QString &path)
{
    const QByteArray bytes = QFile::encodeName(path);
    if (bytes.size() < qsizetype(sizeof to))
        std::memcpy(to, bytes.constData(), size_t(bytes.size()) + 1);
}

// The print server reads our messages line by line, and some lines change
// the queue ("PPD: ...", "ATTR: ..."): text from the job never starts one.
QByteArray oneLine(const QString &text)
{
    QByteArray line = text.toUtf8();
    for (char &c : line) {
        if (uchar(c) < 0x20 || c == 0x7F)
            c = '?';
    }
    return line;
}

int fail(const QString &reason)
{
    std::fprintf(stderr, "ERROR: %s\n", oneLine(reason).constData());
    return 1;
}

// The time limit of the reading and of each page; the print server's
// administrator may set another (SetEnv TABRINO_LABEL_FILTER_SECONDS in
// cupsd.conf), the tests a short one.
int timeLimitSeconds()
{
    bool ok = false;
    const int seconds = qEnvironmentVariableIntValue("TABRINO_LABEL_FILTER_SECONDS", &ok);
    return ok && seconds > 0 && seconds <= 24 * 3600 ? seconds : kDefaultTimeLimitSeconds;
}

LabelFilter::Result failedWith(const QString &reason)
{
    LabelFilter::Result r;
    r.error = reason;
    return r;
}

bool writeAll(int fd, const char *data, qsizetype size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size_t(size));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        size -= n;
    }
    return true;
}

[[noreturn]] void makeJobAndExit(const QByteArray &document, const LabelFilter::Settings &settings,
                                 QFile &spool, int answer, pid_t parent, char *program)
{
    // Ends with the filter, whatever ends it (the print server cancels a
    // job by ending the filter).
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != parent)
        ::_exit(1);
#if !TABRINO_ADDRESS_SANITIZER
    // The address sanitizer needs a vast address space of its own.
    const rlimit memory{kWorkerMemoryBytes, kWorkerMemoryBytes};
    ::setrlimit(RLIMIT_AS, &memory);
#endif
    const rlimit noCore{0, 0};
    ::setrlimit(RLIMIT_CORE, &noCore);
    int qtArgc = 1;
    char *qtArgv[] = {program, nullptr};
    QGuiApplication app(qtArgc, qtArgv);
    // The filter times the reading until it hears the page count, then each page.
    const LabelFilter::Result result = LabelFilter::makeJob(document, settings, spool, [answer](int made, int count) {
        const QByteArray word = made == 0 ? "R" + QByteArray::number(count) + '\n' : QByteArray(".");
        writeAll(answer, word.constData(), word.size());
    });
    const bool flushed = spool.flush();
    QByteArray text;
    if (!flushed)
        text = "E" + QStringLiteral("the temporary file in %1 could not be written").arg(LabelFilter::temporaryFolder()).toUtf8();
    else if (result.ok)
        text = "K" + QByteArray::number(result.pages) + ' ' + QByteArray::number(result.rounds);
    else
        text = "E" + result.error.toUtf8().left(kMaxAnswerBytes - 1);
    writeAll(answer, text.constData(), text.size());
    // No destructors: the spool is the filter's to remove.
    ::_exit(0);
}

// What the reading child says, as it comes: "R" and the page count and a
// line end once the document is read, "." for each page made, then "K" or
// "E" and the rest of its answer up to its end.
struct ChildWords {
    int pageCount = -1; // until the document is read
    int made = 0;
    QByteArray count;
    QByteArray answer;
    bool counting = false;
    bool garbled = false;

    // Takes `bytes`; true when a page count or a page came with them.
    bool take(const char *bytes, qsizetype size)
    {
        bool moved = false;
        for (qsizetype i = 0; i < size && !garbled; ++i) {
            const char c = bytes[i];
            if (!answer.isEmpty()) {
                answer.append(c);
                garbled = answer.size() > kMaxAnswerBytes; // not our child talking
            } else if (counting) {
                if (c == '\n') {
                    bool ok = false;
                    pageCount = count.toInt(&ok);
                    garbled = !ok || pageCount < 1;
                    counting = false;
                    moved = true;
                } else {
                    count.append(c);
                    garbled = count.size() > 10;
                }
            } else if (c == 'R' && pageCount < 0) {
                counting = true;
            } else if (c == '.' && pageCount > 0 && made < pageCount) {
                ++made;
                moved = true;
            } else if ((c == 'K' || c == 'E') && !counting) {
                answer.append(c);
            } else {
                garbled = true;
            }
        }
        return moved;
    }
};

// Makes the job into `spool` in a child process under the time and memory
// limits: the reading has the time limit until the page count comes, then
// each page has it. Call it while this process has one thread only.
LabelFilter::Result makeJobInChild(const QByteArray &document, const LabelFilter::Settings &settings,
                                   QFile &spool, char *program)
{
    const int seconds = timeLimitSeconds();
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0)
        return failedWith(QStringLiteral("the document could not be read: %1").arg(QString::fromLocal8Bit(std::strerror(errno))));
    const pid_t parent = ::getpid();
    pid_t child = 0;
    {
        // The child starts with the ending signals at their default; none
        // comes between the fork and the child's pid being known here.
        const EndingSignalsHeld held;
        child = ::fork();
        if (child < 0) {
            const int error = errno;
            ::close(fds[0]);
            ::close(fds[1]);
            return failedWith(QStringLiteral("the document could not be read: %1").arg(QString::fromLocal8Bit(std::strerror(error))));
        }
        if (child == 0) {
            for (const int signal : kEndingSignals)
                ::signal(signal, SIG_DFL);
            ::sigprocmask(SIG_SETMASK, &held.before(), nullptr);
            ::close(fds[0]);
            makeJobAndExit(document, settings, spool, fds[1], parent, program);
        }
        g_child = child;
    }
    ::close(fds[1]);

    // The answer ends when the child does (the pipe closes with it).
    QDeadlineTimer deadline(qint64(seconds) * 1000);
    ChildWords words;
    bool ended = false;
    while (!deadline.hasExpired() && !words.garbled) {
        pollfd p{fds[0], POLLIN, 0};
        const int ready = ::poll(&p, 1, int(std::clamp<qint64>(deadline.remainingTime(), 0, INT_MAX)));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            break;
        char buffer[1024];
        const ssize_t got = ::read(fds[0], buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            ended = true;
            break;
        }
        if (words.take(buffer, got))
            deadline.setRemainingTime(qint64(seconds) * 1000);
    }
    ::close(fds[0]);
    if (!ended)
        ::kill(child, SIGKILL);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    g_child = 0;
    if (!ended && !words.garbled && words.pageCount < 0)
        return failedWith(QStringLiteral("the document was not read within the time limit of %1 seconds: "
                                         "it is damaged or needs more time than a label job has")
                              .arg(seconds));
    if (!ended && !words.garbled)
        return failedWith(QStringLiteral("page %1 of %2 was not drawn within the time limit of %3 seconds a page has: "
                                         "it is damaged or needs more time than a label page has")
                              .arg(words.made + 1)
                              .arg(words.pageCount)
                              .arg(seconds));
    if (WIFSIGNALED(status))
        return failedWith(QStringLiteral("the document could not be read: its reading stopped (%1); it is damaged "
                                         "or needs more than the %2 MB of memory a label job has")
                              .arg(QString::fromLocal8Bit(::strsignal(WTERMSIG(status))))
                              .arg(kWorkerMemoryBytes >> 20));
    const QByteArray &answer = words.answer;
    const bool exited = !words.garbled && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    LabelFilter::Result result;
    if (answer.startsWith('E') && exited) {
        result.error = QString::fromUtf8(answer.mid(1));
        return result;
    }
    const QList<QByteArray> numbers = answer.mid(1).split(' ');
    bool pagesOk = false, roundsOk = false;
    if (answer.startsWith('K') && numbers.size() == 2 && exited) {
        result.pages = numbers[0].toInt(&pagesOk);
        result.rounds = numbers[1].toInt(&roundsOk);
    }
    if (!pagesOk || !roundsOk || result.pages < 1 || result.rounds < 1 || result.pages != words.made)
        return failedWith(QStringLiteral("the document could not be read: its reading ended without a job"));
    result.ok = true;
    return result;
}

std::optional<QByteArray> readBounded(QFile &file, qint64 limit)
{
    QByteArray data;
    while (true) {
        const QByteArray chunk = file.read(64 * 1024);
        if (chunk.isEmpty())
            break;
        data += chunk;
        if (data.size() > limit)
            return std::nullopt;
    }
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return data;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 6 || argc > 7) {
        std::fprintf(stderr, "Usage: %s job-id user title copies options [file]\n", argc > 0 ? argv[0] : "filter");
        return 1;
    }
    // Everything written goes to the print server's temporary folder: Qt
    // makes a runtime folder of its own when none is given, so it gets one
    // there that ends with the filter.
    installCleanup();
    const QString temporary = LabelFilter::temporaryFolder();
    if (temporary.isEmpty())
        return fail(LabelFilter::temporaryFolderError());
    std::optional<QTemporaryDir> runtime;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        const EndingSignalsHeld held;
        runtime.emplace(temporary + QStringLiteral("/tabrino-label-run-XXXXXX"));
        if (!runtime->isValid())
            return fail(LabelFilter::temporaryFolderError());
        setCleanupPath(g_runtimePath, runtime->path());
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime->path()));
    }
    // No display under the print server; the job's title and options stay
    // out of Qt's own argument parsing (the reading child makes the
    // application: this process stays on one thread).
    qputenv("QT_QPA_PLATFORM", "offscreen");

    LabelFilter::Settings settings;
    const QByteArray descriptionPath = qgetenv("PPD");
    if (!descriptionPath.isEmpty()) {
        QFile description(QString::fromLocal8Bit(descriptionPath));
        if (description.open(QIODevice::ReadOnly)) {
            if (const auto text = readBounded(description, kMaxDescriptionBytes))
                LabelFilter::applyDescriptionDefaults(settings, *text);
        }
    }
    LabelFilter::applyJobOptions(settings, QByteArray(argv[5]));
    for (const QString &ignored : settings.ignored)
        std::fprintf(stderr, "INFO: Option %s is not one of its choices and is ignored\n", oneLine(ignored).constData());
    for (const QString &warning : settings.warnings)
        std::fprintf(stderr, "WARNING: %s\n", oneLine(warning).constData());

    static const QRegularExpression whole(QStringLiteral("^[0-9]{1,4}$"));
    const QString copies = QString::fromLocal8Bit(argv[4]);
    if (!whole.match(copies).hasMatch())
        return fail(QStringLiteral("the copy count \"%1\" is not a whole number from 1 to %2")
                        .arg(copies.left(20))
                        .arg(LabelFilter::kMaxCopies));
    settings.copies = copies.toInt();

    QFile input;
    const bool opened = argc == 7 ? (input.setFileName(QString::fromLocal8Bit(argv[6])), input.open(QIODevice::ReadOnly))
                                  : input.open(stdin, QIODevice::ReadOnly);
    if (!opened)
        return fail(QStringLiteral("the document could not be opened"));
    const std::optional<QByteArray> document = readBounded(input, LabelFilter::kMaxDocumentBytes);
    if (!document)
        return fail(QStringLiteral("the document could not be read or is larger than %1 MB")
                        .arg(LabelFilter::kMaxDocumentBytes >> 20));

    QTemporaryFile spool(temporary + QStringLiteral("/tabrino-label-XXXXXX"));
    {
        const EndingSignalsHeld held;
        if (!spool.open())
            return fail(LabelFilter::temporaryFolderError());
        setCleanupPath(g_spoolPath, spool.fileName());
    }
    std::fflush(stderr);
    const LabelFilter::Result result = makeJobInChild(*document, settings, spool, argv[0]);
    if (!result.ok)
        return fail(result.error);
    // Every page was made: only now does the printer get anything.
    QFile output;
    if (!output.open(stdout, QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fail(QStringLiteral("the printer's output could not be opened"));
    if (!LabelFilter::writeJob(spool, result.rounds, output))
        return fail(QStringLiteral("the job could not be handed to the printer"));
    for (int page = 1; page <= result.pages; ++page)
        std::fprintf(stderr, "PAGE: %d %d\n", page, settings.copies);
    return 0;
}
