#include "support/UiTest.h"

#include <QDir>

namespace UiTest {

QString screenshotPath(const QString &name)
{
    const QString dir = QStringLiteral(TABRINO_BINARY_DIR) + QStringLiteral("/screenshots");
    QDir().mkpath(dir);
    return dir + QLatin1Char('/') + name;
}

} // namespace UiTest
