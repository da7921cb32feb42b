#include "app/widgets/AppDelegate.h"
#include "app/widgets/KVTabVC.h"
#include "app/widgets/MainWindow.h"
#include "ui/Theme.h"
#include "cloud/CloudStartup.h"
#include "cloud/widgets/CloudPasswordPrompt.h"
#include "sheetlayout/widgets/WdPaperView.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tabrino"));
    QApplication::setOrganizationName(QStringLiteral("Tabrino"));
    QApplication::setApplicationVersion(QStringLiteral(TABRINO_VERSION));
    QApplication::setQuitOnLastWindowClosed(false);
    Theme::apply(app);
    // Sheet labels opened from files get their sheet view.
    WdPaperView::install();

    AppDelegate delegate;
    delegate.applicationDidFinishLaunching();
    // Label files named on the command line open in tabs.
    const QStringList args = QApplication::arguments().mid(1);
    for (const QString &path : args) {
        if (!path.startsWith(QLatin1Char('-')) && delegate.kvTabVC()) {
            delegate.setIsLoadKvlFormUrl(true);
            delegate.kvTabVC()->openDocument(path);
        }
    }

    // Offline (no cloud service set up) this ends at once on the bundled lists.
    CloudPasswordPrompt::install();
    CloudStartup::setUpNetWork({});
    return app.exec();
}
