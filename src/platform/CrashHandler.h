#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// What a crash leaves behind. A handler for SIGSEGV, SIGBUS, SIGILL, SIGFPE
// and SIGABRT runs on an alternate stack and uses only async-signal-safe
// calls: it writes the signal and a backtrace to a pending report, writes the
// edited label's file text that the GUI thread keeps ready (never built in
// the handler) to a recovery copy with a small note beside it, and starts the
// program again with execv. The user's own label file is never written there.
// A second signal inside the handler ends the process at once.
namespace CrashHandler {

struct Settings {
    // Private folders (0700) for the recovery copy and note, and for the
    // pending reports.
    QString recoveryFolder;
    QString reportFolder;
    // The program started after a crash; empty: no relaunch.
    QString relaunchProgram;
    // A crash this soon after install() is not relaunched, so a crash at
    // start cannot loop.
    int noRelaunchWithinMs = 10000;
    // Tests: the handler faults right after writing the report.
    bool faultInHandlerForTesting = false;
};

// Folders of the documents folder, this program as the relaunch (the
// environment's TABRINO_CRASH_RELAUNCH instead, for tests), 10 s.
Settings defaultSettings();

// Main thread, once at start (again to change settings). False with the
// reason when a folder cannot be made private.
bool install(const Settings &settings, QString *error = nullptr);
bool isInstalled();
// Puts the default signal actions back and forgets the kept text.
void uninstall();

// The edited label as its file would read now. `ownPath` is the label's own
// file (empty for a label never saved); `modified` says whether it differs
// from that file: an unmodified saved label needs no copy, only the note that
// reopens its file. Any thread; nothing without install().
void keepRescue(const QByteArray &fileText, const QString &ownPath, bool modified);
void clearRescue();
bool hasRescue();

// The last run's rescue, read at the next start.
struct Rescue {
    enum Kind { None, Ready, Unreadable };
    Kind kind = None;
    // The copy to open (empty when the own file is reopened as it is).
    QString copyPath;
    QString ownPath;
    // Unreadable: why, in plain words (English, for the log).
    QString reason;
};
// Checks the note and the copy (length and digest). A damaged note or copy is
// set aside under a ".unreadable" name, so it is told once and kept.
Rescue takeRescue(const QString &recoveryFolder);
// Removes the note and the copy once the rescue is open.
void finishRescue(const QString &recoveryFolder, const Rescue &rescue);

// Pending reports, oldest first; at most kMaxPendingReports wait, a further
// crash replaces the oldest.
inline constexpr int kMaxPendingReports = 5;
QStringList pendingReports(const QString &reportFolder);

// The copy's file name for a label: its own file's base name, or
// "crash KVL" for a label never saved.
QString copyFileName(const QString &ownPath);

} // namespace CrashHandler
