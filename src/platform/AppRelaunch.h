#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class SingleInstance;

// Starts the program once more with the same arguments, for a change that
// only takes effect at start-up (the interface language). The running
// instance first stops listening for second starts, or the new one would hand
// its files over to it and end; when the start fails it listens again.
class AppRelaunch {
public:
    // Starts a detached program; true when it started. Tests replace it.
    using Launcher = std::function<bool(const QString &program, const QStringList &arguments)>;
    // Null restores QProcess::startDetached (no shell).
    static void setLauncher(Launcher launcher);
    // The instance guard of this process (main's), or null.
    static void setInstance(SingleInstance *instance);

    // This program's path and its arguments after the program name.
    static QString program();
    static QStringList arguments();

    // Releases the instance guard and starts the new instance; false (and
    // the guard listening again) when it did not start.
    static bool relaunch();
};
