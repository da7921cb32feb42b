/*
 * Restarts the program with its own path and arguments, either through a replaceable launcher or
 * as a detached process. The registered single-instance guard is closed before the start and
 * reopened if the start fails.
 */
#include "platform/AppRelaunch.h"

#include "platform/SingleInstance.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QPointer>
#include <QProcess>

Q_LOGGING_CATEGORY(lcRelaunch, "tabrino.relaunch")

namespace {
AppRelaunch::Launcher &launcher()
{
    static AppRelaunch::Launcher l;
    return l;
}
QPointer<SingleInstance> &relaunchInstance()
{
    static QPointer<SingleInstance> i;
    return i;
}
} // namespace

void AppRelaunch::setLauncher(Launcher l)
{
    launcher() = std::move(l);
}

void AppRelaunch::setInstance(SingleInstance *i)
{
    relaunchInstance() = i;
}

QString AppRelaunch::program()
{
    return QCoreApplication::applicationFilePath();
}

QStringList AppRelaunch::arguments()
{
    return QCoreApplication::arguments().mid(1);
}

bool AppRelaunch::relaunch()
{
    // Whether the guard was listening is noted first, so only a guard that was open before is
    // reopened after a failed start; the QPointer check also covers a guard destroyed in the
    // meantime.
    const bool wasListening = relaunchInstance() && relaunchInstance()->isListening();
    if (wasListening)
        relaunchInstance()->close();
    bool started = false;
    if (launcher()) {
        started = launcher()(program(), arguments());
    } else {
        started = QProcess::startDetached(program(), arguments());
    }
    if (!started) {
        qCWarning(lcRelaunch) << "the new instance did not start:" << program();
        if (wasListening && relaunchInstance())
            relaunchInstance()->listen();
    }
    return started;
}
