#include "app/DzLanguage.h"
#include "app/widgets/MainWindow.h"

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
    return app.exec();
}
