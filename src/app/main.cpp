#include "app/DzLanguage.h"
#include "app/widgets/MainWindow.h"
#include "cloud/CloudStartup.h"
#include "cloud/widgets/CloudPasswordPrompt.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tabrino"));
    QApplication::setOrganizationName(QStringLiteral("Tabrino"));
    QApplication::setApplicationVersion(QStringLiteral(TABRINO_VERSION));

    DzLanguage::setUpLanguages();

    MainWindow window;
    window.show();

    // Offline (no cloud service set up) this ends at once on the bundled lists.
    CloudPasswordPrompt::install();
    CloudStartup::setUpNetWork({});
    return app.exec();
}
