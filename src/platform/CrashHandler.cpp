/*
 * Installs handlers for fatal signals that write a crash report, save a rescue copy of the open
 * document with a note that describes it, and then re-execute the program or end as the signal
 * would. Everything the handler reads is prepared earlier: install fixes the paths and the report
 * header, and keepRescue builds a Snapshot that replaceSnapshot publishes through an atomic
 * pointer. On the next start takeRescue reads the note and checks the copy's size and CRC-32.
 * finishRescue removes the note and the copy, and pendingReports lists saved reports oldest first.
 */
#include "platform/CrashHandler.h"

#include "platform/Paths.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <optional>
#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>
#include <zlib.h>

Q_LOGGING_CATEGORY(lcCrash, "tabrino.crash")

namespace {

// The signals caught; install and uninstall both walk this list, so the two stay in step.
constexpr int kSignals[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};
constexpr const char *kNoteName = "rescue.note";
constexpr const char *kNoteMagic = "tabrino-rescue 1";
// takeRescue reads at most one byte more than this, so a note that is too long is detected and
// rejected.
constexpr qint64 kNoteLimit = 64 * 1024;

// Everything the handler reads is made on the main thread beforehand.
struct Snapshot {
    QByteArray copyPath; // empty: no copy (the own file is reopened as it is)
    // The temporary name the copy is written under before it is renamed to copyPath.
    QByteArray copyPart;
    // The document bytes written to the copy.
    QByteArray data;
    // The full text of the rescue note, written only after the copy has succeeded.
    QByteArray note;
};

// Null means there is nothing to rescue; the handler reads it with one atomic load.
std::atomic<Snapshot *> g_snapshot{nullptr};
// The snapshot replaced last stays alive one more round, for a handler on
// another thread that may still be reading it.
Snapshot *g_retired = nullptr;

// Paths and texts fixed at install time, held as byte strings ready for system calls in the
// handler; each file is written under its .part name before the rename.
struct Fixed {
    QByteArray notePath;
    QByteArray notePart;
    QByteArray reportPath;
    QByteArray reportPart;
    QByteArray program;
    QByteArray header;
};
Fixed *g_fixed = nullptr;
// The argv for execv: the program path and the terminating null, so the relaunched process gets no
// further arguments.
char *g_argv[2] = {nullptr, nullptr};
timespec g_start{};
// A crash within this many milliseconds of install does not relaunch, so a program that crashes
// right at start-up is not restarted over and over.
long g_noRelaunchMs = 10000;
// Comes from the testing setting; it makes the handler fault right after writing the report.
bool g_faultInHandler = false;
bool g_installed = false;
QString g_recoveryFolder;
char *g_altStack = nullptr;
// Set on entry to the handler; a further signal while it is set exits at once.
volatile sig_atomic_t g_inHandler = 0;

// ---- inside the handler: async-signal-safe only ----

bool crashHandlerWriteAll(int fd, const char *data, size_t size)
{
    // Retries after EINTR and continues after short writes; any other error gives false.
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += n;
        size -= size_t(n);
    }
    return true;
}

// The final name only ever receives a complete file: rename happens only if the write, the sync
// and the close all succeeded, and otherwise the part file is removed.
bool crashHandlerWriteFile(const char *part, const char *path, const char *data, size_t size)
{
    const int fd = ::open(part, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    bool ok = crashHandlerWriteAll(fd, data, size);
    // Sync and close still run after a failed write so the descriptor is always closed; ok keeps
    // any failure.
    ok = ::fsync(fd) == 0 && ok;
    ok = ::close(fd) == 0 && ok;
    if (!ok) {
        ::unlink(part);
        return false;
    }
    return ::rename(part, path) == 0;
}

// Formats a number without the C library so it can run in the handler: -42 gives "-42" and 0 gives
// "0".
size_t formatNumber(long value, char *out)
{
    char digits[24];
    size_t n = 0;
    const bool negative = value < 0;
    // Negated in unsigned arithmetic so that the most negative long does not overflow.
    unsigned long v = negative ? 0UL - static_cast<unsigned long>(value) : static_cast<unsigned long>(value);
    do {
        digits[n++] = char('0' + v % 10);
        v /= 10;
    } while (v && n < sizeof digits);
    size_t len = 0;
    if (negative)
        out[len++] = '-';
    while (n)
        out[len++] = digits[--n];
    return len;
}

const char *signalName(int sig)
{
    switch (sig) {
    case SIGSEGV: return "SIGSEGV";
    case SIGBUS: return "SIGBUS";
    case SIGILL: return "SIGILL";
    case SIGFPE: return "SIGFPE";
    case SIGABRT: return "SIGABRT";
    default: return "?";
    }
}

// The report holds the fixed header, the signal number and name, and up to 64 frames that
// backtrace_symbols_fd writes straight to the file; it is written under .part and then renamed.
void writeReport(int sig)
{
    const int fd = ::open(g_fixed->reportPart.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    crashHandlerWriteAll(fd, g_fixed->header.constData(), size_t(g_fixed->header.size()));
    // 64 bytes hold the label (8), up to 20 digits, " (", the longest name (7) and ")\n".
    char line[64];
    size_t len = 0;
    const char label[] = "signal: ";
    std::memcpy(line, label, sizeof label - 1);
    len = sizeof label - 1;
    len += formatNumber(sig, line + len);
    line[len++] = ' ';
    line[len++] = '(';
    const char *name = signalName(sig);
    const size_t nameLen = std::strlen(name);
    std::memcpy(line + len, name, nameLen);
    len += nameLen;
    line[len++] = ')';
    line[len++] = '\n';
    crashHandlerWriteAll(fd, line, len);
    const char bt[] = "backtrace:\n";
    crashHandlerWriteAll(fd, bt, sizeof bt - 1);
    void *frames[64];
    const int count = ::backtrace(frames, 64);
    ::backtrace_symbols_fd(frames, count, fd);
    ::fsync(fd);
    ::close(fd);
    ::rename(g_fixed->reportPart.constData(), g_fixed->reportPath.constData());
}

// No relaunch without a program; otherwise only once g_noRelaunchMs has passed since install on
// the monotonic clock. With 10000, a crash 4 s after install ends the process instead.
bool mayRelaunch()
{
    if (g_fixed->program.isEmpty())
        return false;
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    const long ms = long(now.tv_sec - g_start.tv_sec) * 1000 + (now.tv_nsec - g_start.tv_nsec) / 1000000;
    return ms >= g_noRelaunchMs;
}

void onCrash(int sig, siginfo_t *, void *)
{
    // A signal raised inside the handler ends the process with 128 plus the signal number, for
    // example 139 for SIGSEGV (11).
    if (g_inHandler)
        ::_exit(128 + sig);
    g_inHandler = 1;
    // The report is written first, so it exists even if saving the rescue faults.
    writeReport(sig);
    if (g_faultInHandler)
        ::raise(SIGSEGV);
    if (const Snapshot *s = g_snapshot.load()) {
        bool copied = true;
        // With no copy path the document is saved and unmodified, and only the note is written.
        if (!s->copyPath.isEmpty())
            copied = crashHandlerWriteFile(s->copyPart.constData(), s->copyPath.constData(), s->data.constData(),
                               size_t(s->data.size()));
        // No note without a whole copy: the next start finds nothing to open.
        if (copied)
            crashHandlerWriteFile(g_fixed->notePart.constData(), g_fixed->notePath.constData(), s->note.constData(),
                      size_t(s->note.size()));
    }
    // execv replaces the process and returns only on failure, in which case the code below ends
    // it.
    if (mayRelaunch())
        ::execv(g_fixed->program.constData(), g_argv);
    // No relaunch (or it failed): end as the signal would have.
    struct sigaction dfl {};
    // Restoring the default action and raising the signal again gives the signal's usual
    // termination; _exit covers the case where that does not end the process.
    dfl.sa_handler = SIG_DFL;
    ::sigaction(sig, &dfl, nullptr);
    ::raise(sig);
    ::_exit(128 + sig);
}

// ---- main thread ----

QByteArray local(const QString &path) { return QFile::encodeName(path); }

// CRC-32 as hex: enough to find a cut or damaged copy, and cheap on the
// GUI thread.
QByteArray digest(const QByteArray &bytes)
{
    // Fed in chunks of at most 1 GiB because crc32 takes a uInt length.
    uLong crc = crc32(0L, Z_NULL, 0);
    const char *p = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const uInt chunk = uInt(std::min<qsizetype>(left, 1 << 30));
        crc = crc32(crc, reinterpret_cast<const Bytef *>(p), chunk);
        p += chunk;
        left -= chunk;
    }
    // Lower-case hex without leading zeros; takeRescue compares the note's field against this same
    // form.
    return QByteArray::number(quint64(crc), 16);
}

// Picks the first unused report-N.crash name below kMaxPendingReports, or else the one modified
// longest ago, which the next report then overwrites.
QString reportSlot(const QString &folder)
{
    QString oldest;
    QDateTime oldestTime;
    for (int i = 0; i < CrashHandler::kMaxPendingReports; ++i) {
        const QString path = folder + QStringLiteral("/report-%1.crash").arg(i);
        const QFileInfo info(path);
        if (!info.exists())
            return path;
        if (oldest.isEmpty() || info.lastModified() < oldestTime) {
            oldest = path;
            oldestTime = info.lastModified();
        }
    }
    return oldest;
}

void replaceSnapshot(Snapshot *next)
{
    // Callers on several threads take turns; the signal handler only reads
    // the atomic pointer.
    static std::mutex turns;
    std::lock_guard lock(turns);
    Snapshot *previous = g_snapshot.exchange(next);
    delete g_retired;
    g_retired = previous;
}

} // namespace

namespace CrashHandler {

// Both folders lie under the documents folder; the environment variable, when set, replaces the
// program that a crash relaunches.
Settings defaultSettings()
{
    Settings s;
    const QString home = Paths::documentsFolder();
    s.recoveryFolder = home + QStringLiteral("/recovery");
    s.reportFolder = home + QStringLiteral("/crashReports");
    const QString hook = qEnvironmentVariable("TABRINO_CRASH_RELAUNCH");
    s.relaunchProgram = hook.isEmpty() ? QCoreApplication::applicationFilePath() : hook;
    return s;
}

bool install(const Settings &settings, QString *error)
{
    // Both folders must exist as private folders before anything changes; a failure leaves the
    // earlier handlers and state as they were.
    for (const QString &dir : {settings.recoveryFolder, settings.reportFolder}) {
        if (!Paths::makePrivateFolder(dir)) {
            if (error)
                *error = QStringLiteral("cannot make a private folder at %1").arg(dir);
            return false;
        }
    }
    auto *fixed = new Fixed;
    fixed->notePath = local(settings.recoveryFolder + QLatin1Char('/') + QLatin1String(kNoteName));
    fixed->notePart = fixed->notePath + ".part";
    // The report slot is chosen now, so every crash in this run writes to the same file.
    const QString slot = reportSlot(settings.reportFolder);
    fixed->reportPath = local(slot);
    fixed->reportPart = fixed->reportPath + ".part";
    fixed->program = local(settings.relaunchProgram);
    fixed->header = QByteArray("Tabrino ") + QCoreApplication::applicationVersion().toUtf8()
                    + " crashed\nprogram: " + fixed->program + "\n";
    // The old tables stay valid for a handler that may be running elsewhere.
    g_fixed = fixed;
    // argv[0] points into the new table's program string, which therefore has to stay alive until
    // any exec.
    g_argv[0] = g_fixed->program.data();
    g_noRelaunchMs = settings.noRelaunchWithinMs;
    g_faultInHandler = settings.faultInHandlerForTesting;
    g_recoveryFolder = settings.recoveryFolder;
    ::clock_gettime(CLOCK_MONOTONIC, &g_start);

    // The first backtrace loads the unwinder; in the handler it must not.
    void *frames[4];
    ::backtrace(frames, 4);

    // The alternate stack is made once and kept across installs; the handlers run on it, so a
    // report can still be written after a stack overflow.
    if (!g_altStack) {
        const size_t size = 256 * 1024;
        g_altStack = static_cast<char *>(std::malloc(size));
        stack_t ss{};
        ss.ss_sp = g_altStack;
        ss.ss_size = size;
        ::sigaltstack(&ss, nullptr);
    }
    struct sigaction sa {};
    sa.sa_sigaction = onCrash;
    // Not deferred: a fault inside the handler reaches it again and ends the
    // process at once instead of being blocked.
    sa.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_NODEFER;
    sigemptyset(&sa.sa_mask);
    for (int sig : kSignals)
        ::sigaction(sig, &sa, nullptr);
    // Cleared so that a handler flag left from before does not make the next crash exit at once.
    g_inHandler = 0;
    g_installed = true;
    return true;
}

bool isInstalled() { return g_installed; }

// Restores the default actions and drops the rescue snapshot, so hasRescue is false afterwards.
void uninstall()
{
    struct sigaction dfl {};
    dfl.sa_handler = SIG_DFL;
    for (int sig : kSignals)
        ::sigaction(sig, &dfl, nullptr);
    g_installed = false;
    clearRescue();
}

// The copy takes the document's name with the extension kvl: "/a/Notes.v2.kvl" gives
// "Notes.v2.kvl", and a document with no file gives "crash KVL.kvl".
QString copyFileName(const QString &ownPath)
{
    const QString base = ownPath.isEmpty() ? QString() : QFileInfo(ownPath).completeBaseName();
    return (base.isEmpty() ? QStringLiteral("crash KVL") : base) + QStringLiteral(".kvl");
}

void keepRescue(const QByteArray &fileText, const QString &ownPath, bool modified)
{
    // Before install there is no recovery folder to point at, so nothing is kept.
    if (!g_installed)
        return;
    auto *s = new Snapshot;
    QByteArray note = QByteArray(kNoteMagic) + '\n';
    // A copy is kept when the document has unsaved changes or no file; otherwise the note only
    // points at the document's own file.
    if (modified || ownPath.isEmpty()) {
        const QString copy = g_recoveryFolder + QLatin1Char('/') + copyFileName(ownPath);
        s->copyPath = local(copy);
        s->copyPart = s->copyPath + ".part";
        s->data = fileText;
        // Copy line: the word copy, the path in base64, the byte count and the CRC; takeRescue
        // checks all four fields.
        note += "copy " + copy.toUtf8().toBase64() + ' ' + QByteArray::number(fileText.size()) + ' '
                + digest(fileText) + '\n';
    } else {
        note += "copy -\n";
    }
    // Paths are base64 so that spaces in them cannot split the fields; a missing path is written
    // as -.
    note += "own " + (ownPath.isEmpty() ? QByteArray("-") : ownPath.toUtf8().toBase64()) + '\n';
    note += "end\n";
    s->note = note;
    replaceSnapshot(s);
}

void clearRescue() { replaceSnapshot(nullptr); }

bool hasRescue() { return g_snapshot.load() != nullptr; }

namespace {
// Moves the note aside as .unreadable, replacing an earlier one, so the next start does not meet
// it again; any copy is left in place.
Rescue crashHandlerUnreadable(const QString &folder, const QString &reason)
{
    const QString note = folder + QLatin1Char('/') + QLatin1String(kNoteName);
    const QString aside = note + QStringLiteral(".unreadable");
    QFile::remove(aside);
    QFile::rename(note, aside);
    qCWarning(lcCrash) << "the rescue of the last run cannot be opened:" << reason;
    Rescue r;
    r.kind = Rescue::Unreadable;
    r.reason = reason;
    return r;
}

// "-" stands for no path and gives an empty string; invalid or empty base64 gives nothing, which
// the callers treat as damage.
std::optional<QString> pathField(const QByteArray &field)
{
    if (field == "-")
        return QString();
    const auto decoded = QByteArray::fromBase64Encoding(field, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.isEmpty())
        return std::nullopt;
    return QString::fromUtf8(decoded.decoded);
}
} // namespace

Rescue takeRescue(const QString &folder)
{
    QFile note(folder + QLatin1Char('/') + QLatin1String(kNoteName));
    // No note gives a default-constructed Rescue; every later failure sets the note aside and
    // reports Unreadable.
    if (!note.exists())
        return {};
    if (!note.open(QIODevice::ReadOnly))
        return crashHandlerUnreadable(folder, QStringLiteral("the rescue note cannot be read: %1").arg(note.errorString()));
    const QByteArray text = note.read(kNoteLimit + 1);
    note.close();
    const QList<QByteArray> lines = text.split('\n');
    // Requires the marker as the first line and end as the fourth; split keeps the empty piece
    // after the final newline, so a well-formed note has five pieces.
    if (text.size() > kNoteLimit || lines.size() < 4 || lines[0] != kNoteMagic || lines[3] != "end")
        return crashHandlerUnreadable(folder, QStringLiteral("the rescue note is damaged"));
    const QList<QByteArray> copy = lines[1].split(' ');
    const QList<QByteArray> own = lines[2].split(' ');
    if (copy.isEmpty() || copy[0] != "copy" || own.size() != 2 || own[0] != "own")
        return crashHandlerUnreadable(folder, QStringLiteral("the rescue note is damaged"));
    const std::optional<QString> ownPath = pathField(own[1]);
    if (!ownPath)
        return crashHandlerUnreadable(folder, QStringLiteral("the rescue note is damaged"));
    Rescue r;
    r.kind = Rescue::Ready;
    r.ownPath = *ownPath;
    // A copy field of "-" means only the own file is to be reopened, which needs an own path.
    if (copy.size() == 2 && copy[1] == "-") {
        if (r.ownPath.isEmpty())
            return crashHandlerUnreadable(folder, QStringLiteral("the rescue note is damaged"));
        return r;
    }
    if (copy.size() != 4)
        return crashHandlerUnreadable(folder, QStringLiteral("the rescue note is damaged"));
    const std::optional<QString> copyPath = pathField(copy[1]);
    bool sizeOk = false;
    const qint64 size = copy[2].toLongLong(&sizeOk);
    // The copy lies in this folder and nowhere else, whatever the note says.
    if (!copyPath || copyPath->isEmpty() || !sizeOk || size < 0
        || QFileInfo(*copyPath).absolutePath() != QFileInfo(folder).absoluteFilePath()
        || QFileInfo(*copyPath).fileName() != copyFileName(r.ownPath))
        return crashHandlerUnreadable(folder, QStringLiteral("the rescue note is damaged"));
    QFile data(*copyPath);
    if (!data.open(QIODevice::ReadOnly))
        return crashHandlerUnreadable(folder, QStringLiteral("the rescued copy cannot be read: %1").arg(data.errorString()));
    // The size is checked before reading and again after, together with the CRC, so a cut copy is
    // told apart from a damaged one.
    if (data.size() != size)
        return crashHandlerUnreadable(folder, QStringLiteral("the rescued copy is incomplete"));
    const QByteArray bytes = data.readAll();
    if (bytes.size() != size || digest(bytes) != copy[3])
        return crashHandlerUnreadable(folder, QStringLiteral("the rescued copy is damaged"));
    r.copyPath = *copyPath;
    return r;
}

// Removes the note and any copy, so the next takeRescue finds nothing.
void finishRescue(const QString &folder, const Rescue &rescue)
{
    QFile::remove(folder + QLatin1Char('/') + QLatin1String(kNoteName));
    if (!rescue.copyPath.isEmpty())
        QFile::remove(rescue.copyPath);
}

// Only files at the slot names count, sorted by modification time, oldest first.
QStringList pendingReports(const QString &folder)
{
    QFileInfoList found;
    for (int i = 0; i < kMaxPendingReports; ++i) {
        const QFileInfo info(folder + QStringLiteral("/report-%1.crash").arg(i));
        if (info.isFile())
            found << info;
    }
    std::sort(found.begin(), found.end(),
              [](const QFileInfo &a, const QFileInfo &b) { return a.lastModified() < b.lastModified(); });
    QStringList paths;
    for (const QFileInfo &info : found)
        paths << info.absoluteFilePath();
    return paths;
}

} // namespace CrashHandler
