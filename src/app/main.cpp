#include "platform/SingleInstance.h"
#include "platform/AppRelaunch.h"
#include "platform/CrashHandler.h"
#include "platform/TerminationSignals.h"
#include "app/widgets/AppDelegate.h"
#include "app/widgets/KVTabVC.h"
#include "app/widgets/MainWindow.h"
#include "ui/Theme.h"
#include "app/widgets/AppLaunchServices.h"
#include "cloud/widgets/CloudPasswordPrompt.h"
#include "cloud/widgets/FeebackVC.h"
#include "print/widgets/PrintVC.h"
#include "devices/widgets/BLEConnectVC.h"
#include "devices/widgets/SLFirmwareUpdatePanelView.h"
#include "sheetlayout/widgets/WdPaperView.h"
#include "sheetlayout/widgets/MultiLineColumnWindowVC.h"
#include "materials/widgets/BorderTabVC.h"
#include "materials/widgets/LogoTabVC.h"
#include "contacts/widgets/ManagingContactsTabVC.h"
#include "pdfimport/widgets/PDFEditFormatVC.h"
#include "pdfimport/widgets/PDFEditClipVC.h"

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

    Theme::apply(app);
    // Sheet labels opened from files get their sheet view.
    WdPaperView::install();
    // The wizard's sheet-layout page, and the sheet-layout window the label bar opens by name.
    MultiLineColumnWindowVC::install();
    // The print dialog opens by its window name (menu, bottom bar) and owns the Return key.
    PrintVC::install();
    // The bottom bar's Bluetooth button opens the connect dialog by its window name.
    BLEConnectVC::install();
    PDFEditFormatVC::install();
    PDFEditClipVC::install();
    // The firmware menu command opens the update panel over the main window.
    SLFirmwareUpdatePanelView::install();
    // The address panel's "Manage contacts" opens the contacts manager by its window name.
    ManagingContactsTabVC::install();

    // The USB watcher and the cloud start with the launch; offline (no cloud
    // service set up) the cloud steps end at once on the bundled lists.
    LaunchServices::install(std::make_unique<AppLaunchServices>());
    AppLaunchServices::installDesktopNotices();
    CloudPasswordPrompt::install();
    LogoTabVC::install();
    FeebackVC::install();
    BorderTabVC::install();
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
