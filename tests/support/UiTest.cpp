#include "support/UiTest.h"

#include "support/TestEnv.h"
#include "platform/UserDefaults.h"
#include "ui/Theme.h"

#include <QCursor>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>

namespace UiTest {

QString screenshotPath(const QString &name)
{
    const QString dir = QStringLiteral(TABRINO_BINARY_DIR) + QStringLiteral("/screenshots");
    QDir().mkpath(dir);
    return dir + QLatin1Char('/') + name;
}

void prepareScreenshot()
{
    TestEnv::freshHome();
    UserDefaults::standard().setObject(1, QStringLiteral("WdNewbieGuideToken"));
    Theme::apply(*qobject_cast<QApplication *>(QCoreApplication::instance()));
    QCursor::setPos(1590, 990);
}

QImage grabScreen(const QString &name)
{
    QTest::qWait(300);
    const QImage shot = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    shot.save(screenshotPath(name));
    return shot;
}

} // namespace UiTest
