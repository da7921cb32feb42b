/*
 * Finds the program's data and temporary folders once and caches each in a global under one mutex,
 * requiring each to be a folder owned by this user and closed to everyone else. resetForTesting
 * empties the cache so the next call computes them again.
 */
#include "platform/Paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QStandardPaths>

#include <sys/stat.h>
#include <unistd.h>

namespace {

QMutex g_pathsMutex;
QString g_documents;
QString g_temporary;

QString computeDocuments()
{
    QString dir = qEnvironmentVariable("TABRINO_HOME");
    if (dir.isEmpty()) {
        dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        if (dir.isEmpty())
            dir = QDir::homePath() + QStringLiteral("/.local/share/Tabrino");
    }
    dir = QDir::cleanPath(QDir(dir).absolutePath());
    // The parent folders are made with ordinary permissions; only the last folder is made private.
    QDir().mkpath(QFileInfo(dir).absolutePath());
    Paths::makePrivateFolder(dir);
    return dir;
}

QString computeTemporary()
{
    const QString home = qEnvironmentVariable("TABRINO_HOME");
    QString base;
    if (!home.isEmpty())
        base = QDir(home).absoluteFilePath(QStringLiteral("tmp"));
    else
        base = QDir::tempPath() + QStringLiteral("/tabrino-") + QString::number(geteuid());
    base = QDir::cleanPath(base);
    const QByteArray native = QFile::encodeName(base);
    if (!home.isEmpty())
        QDir().mkpath(QFileInfo(base).absolutePath());
    ::mkdir(native.constData(), 0700);
    if (!Paths::isPrivateFolder(base)) {
        // Someone else owns the name or it is open to others: use a fresh one.
        const QString fallback = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
        base = QDir::cleanPath((fallback.isEmpty() ? QDir::homePath() + QStringLiteral("/.cache/Tabrino") : fallback)
                               + QStringLiteral("/tmp"));
        QDir().mkpath(QFileInfo(base).absolutePath());
        Paths::makePrivateFolder(base);
    }
    return base;
}

} // namespace

namespace Paths {

bool isPrivateFolder(const QString &dir)
{
    struct stat st {};
    const QByteArray native = QFile::encodeName(dir);
    if (lstat(native.constData(), &st) != 0)
        return false;
    // lstat does not follow links, so a link to a folder fails S_ISDIR; 0077 covers every group
    // and other permission bit.
    return S_ISDIR(st.st_mode) && st.st_uid == geteuid() && (st.st_mode & 0077) == 0;
}

bool makePrivateFolder(const QString &dir)
{
    if (dir.isEmpty())
        return false;
    const QByteArray native = QFile::encodeName(dir);
    ::mkdir(native.constData(), 0700);
    struct stat st {};
    if (lstat(native.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != geteuid())
        return false;
    // A folder of this user that is open to others is narrowed to 0700; one owned by someone else
    // was refused above and is left unchanged.
    if ((st.st_mode & 0077) != 0 && ::chmod(native.constData(), 0700) != 0)
        return false;
    return isPrivateFolder(dir);
}

QString documentsFolder()
{
    QMutexLocker lock(&g_pathsMutex);
    // An empty cache means not computed yet; the computation runs under the lock, so concurrent
    // first calls compute it only once.
    if (g_documents.isEmpty())
        g_documents = computeDocuments();
    return g_documents;
}

QString temporaryFolder()
{
    QMutexLocker lock(&g_pathsMutex);
    if (g_temporary.isEmpty())
        g_temporary = computeTemporary();
    return g_temporary;
}

QString userDefaultsFile()
{
    return documentsFolder() + QStringLiteral("/UserDefaults.plist");
}

void resetForTesting()
{
    QMutexLocker lock(&g_pathsMutex);
    g_documents.clear();
    g_temporary.clear();
}

} // namespace Paths
