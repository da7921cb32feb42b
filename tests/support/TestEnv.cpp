/*
 * Gives each test its own home directory under one temporary root per process. TABRINO_HOME is
 * pointed at the new home. Paths, UserDefaults and WdConfigHelper are then reset so that later
 * reads see it.
 */
#include "support/TestEnv.h"

#include "context/WdConfigHelper.h"
#include "platform/Paths.h"
#include "platform/UserDefaults.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <atomic>
#include <memory>

namespace {
std::unique_ptr<QTemporaryDir> g_root;
std::atomic<int> g_counter{0};
} // namespace

namespace TestEnv {

void setUpProcessHome()
{
    // The root lives until the process ends; when it is removed, every home made under it goes
    // too.
    g_root = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/tabrino-test-XXXXXX"));
    const QString home = g_root->path() + QStringLiteral("/home");
    QDir().mkpath(home);
    qputenv("TABRINO_HOME", home.toUtf8());
    Paths::resetForTesting();
}

QString freshHome()
{
    // Tests that never called setUpProcessHome get the root lazily here.
    if (!g_root)
        setUpProcessHome();
    // The counter is process-wide: the first call gives <root>/home-1, the next <root>/home-2.
    const QString home = g_root->path() + QStringLiteral("/home-") + QString::number(++g_counter);
    // Any leftover under the same name is removed before the directory is recreated empty.
    QDir(home).removeRecursively();
    QDir().mkpath(home);
    qputenv("TABRINO_HOME", home.toUtf8());
    Paths::resetForTesting();
    UserDefaults::standard().reload();
    // Preferences are remembered once per run; a fresh home is a new run.
    WdConfigHelper::resetForTesting();
    return home;
}

QString dataPath(const QString &name)
{
    const QString dir = QStringLiteral(TABRINO_TEST_DATA_DIR);
    // An empty name gives the data directory itself.
    return name.isEmpty() ? dir : dir + QLatin1Char('/') + name;
}

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    // An unreadable file gives empty bytes, the same as an empty file.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace TestEnv
