#include "platform/SingleInstance.h"
#include "platform/AppRelaunch.h"
#include "platform/CrashHandler.h"
#include "platform/TerminationSignals.h"
#include "app/widgets/AppDelegate.h"
#include "app/widgets/KVTabVC.h"
#include "app/startup/widgets/AppStartup.h"
#include "app/widgets/MainWindow.h"

#include <QApplication>
#include <QSessionManager>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tabrino"));
    QApplication::setOrganizationName(QStringLiteral("Tabrino"));
    QApplication::setApplicationVersion(QStringLiteral(TABRINO_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("tabrino"));
    // The quit road decides when the process ends, never the last window.
    QApplication::setQuitOnLastWindowClosed(false);

    // Files named on the command line (the desktop's "open with").
    QStringList files;
    for (const QString &arg : QApplication::arguments().mid(1)) {
        if (!arg.startsWith(QLatin1Char('-')))
            files << arg;
    }
    // A Tabrino already running for this user and documents folder takes them.
    SingleInstance instance;
    switch (instance.handOver(files)) {
    case SingleInstance::HandOver::Taken:
        return 0;
    case SingleInstance::HandOver::NotAnswering:
        // Still the one instance: this start does not take its place.
        qWarning("Tabrino is running but has not answered for a minute; this start ends.");
        return 1;
    case SingleInstance::HandOver::NoInstance:
        break;
    }
    instance.listen();
    // A restart into a new language releases this guard before the new start.
    AppRelaunch::setInstance(&instance);
    // From here a crash leaves its report and the edited label, and starts
    // the program again.
    CrashHandler::install(CrashHandler::defaultSettings());

    AppStartup::prepare(app);
    AppDelegate delegate;
    delegate.applicationDidFinishLaunching();
    for (const QString &path : std::as_const(files))
        delegate.application_openFile(path);
    QObject::connect(&instance, &SingleInstance::filesReceived, &delegate, [&delegate](const QStringList &paths) {
        for (const QString &path : paths)
            delegate.application_openFile(path);
        if (MainWindow *window = delegate.newaLabelwindow()) {
            window->show();
            window->raise();
            window->activateWindow();
        }
    });

    // Every way out runs the one quit road: SIGTERM, the session's end.
    TerminationSignals termination;
    QObject::connect(&termination, &TerminationSignals::terminationRequested, &delegate,
                     [&delegate] { delegate.exitsAction(); });
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &delegate,
                     [&delegate](QSessionManager &manager) { delegate.commitData(manager); });

    return app.exec();
}
