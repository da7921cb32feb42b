#pragma once

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

// A program that edits a label and then really crashes: the crash test
// program run once more with its child case chosen by the environment. Its
// relaunch is redirected to a small script that notes it ran.
namespace CrashChild {

struct Case {
    const char *kind; // "saved", "unsaved", "none"
    int signal;
};

struct Result {
    QProcess::ExitStatus status = QProcess::CrashExit;
    int exitCode = -1;
    bool finished = false;
    bool relaunched = false;
};

inline QString program() { return QStringLiteral(TABRINO_BINARY_DIR "/tests/tests_crash"); }
inline const char *childTest() { return "CrashRescue.EachSignalLeavesTheLabelAndStartsAgain"; }

inline QString relaunchMark(const QString &home) { return home + QStringLiteral("/relaunched"); }

inline QString writeRelaunchScript(const QString &home)
{
    const QString path = home + QStringLiteral("/relaunch.sh");
    QFile f(path);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write("#!/bin/sh\necho relaunched > \"$TABRINO_CRASH_HOME/relaunched\"\n");
    f.close();
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

// `own`: the saved label's file for "saved". `noRelaunchMs`: how soon after
// its start a crash is not relaunched.
inline Result run(const QString &home, const Case &c, const QString &own, int noRelaunchMs = 0,
                  bool faultInHandler = false)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TABRINO_CRASH_CASE"), QString::fromLatin1(c.kind));
    env.insert(QStringLiteral("TABRINO_CRASH_SIGNAL"), QString::number(c.signal));
    env.insert(QStringLiteral("TABRINO_CRASH_HOME"), home);
    env.insert(QStringLiteral("TABRINO_CRASH_OWN"), own);
    env.insert(QStringLiteral("TABRINO_CRASH_NO_RELAUNCH_MS"), QString::number(noRelaunchMs));
    env.insert(QStringLiteral("TABRINO_CRASH_FAULT_IN_HANDLER"), faultInHandler ? QStringLiteral("1") : QString());
    env.insert(QStringLiteral("TABRINO_CRASH_RELAUNCH"), writeRelaunchScript(home));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QFile::remove(relaunchMark(home));
    QProcess p;
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::ForwardedChannels);
    p.start(program(), {QStringLiteral("--gtest_filter=") + QLatin1String(childTest())});
    Result r;
    r.finished = p.waitForFinished(60000);
    r.status = p.exitStatus();
    r.exitCode = p.exitStatus() == QProcess::CrashExit ? -1 : p.exitCode();
    r.relaunched = QFile::exists(relaunchMark(home));
    return r;
}

} // namespace CrashChild
