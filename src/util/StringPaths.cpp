/*
 * Maps paths onto the documents folder and reads, writes and removes files there. fullDocumentPath
 * is the gate: it strips "." and ".." components from a name and places it below
 * Paths::documentsFolder(), unless the path is absolute and already inside that folder. The
 * existence, folder-creation, removal and write helpers all go through it. creatFileWithPath,
 * saveFile and file_md5 take their paths as given, and the name helpers only split text without
 * touching any file.
 */
#include "util/StringExt.h"

#include "platform/AtomicFile.h"
#include "platform/Paths.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// The path's components without "", "." and "..", joined with "/".
QString componentsWithoutClimbing(const QString &path)
{
    // Example: "../a/./b//c" gives "a/b/c". A ".." is dropped, not resolved, so "a/../b" gives
    // "a/b".
    QStringList kept;
    const auto parts = QStringView(path).split(u'/', Qt::SkipEmptyParts);
    for (QStringView part : parts) {
        if (part == u"." || part == u"..")
            continue;
        kept.append(part.toString());
    }
    return kept.join(u'/');
}

bool isInside(const QString &path, const QString &folder)
{
    // The added "/" keeps "/docs2/x" from counting as inside "/docs".
    return path == folder || path.startsWith(folder + u'/');
}

} // namespace

namespace String {

QString documentPath()
{
    return Paths::documentsFolder();
}

QString fullDocumentPath(const QString &path)
{
    const QString docs = Paths::documentsFolder();
    if (path.isEmpty())
        return docs;
    // A path already inside the folder is used as it is (cleaned, so that
    // "docs/a/../../x" cannot pass for one). Everything else goes below the
    // folder, and ".." never climbs out of it: names come from label files
    // and the cloud.
    if (path.startsWith(u'/')) {
        const QString cleaned = QDir::cleanPath(path);
        if (isInside(cleaned, docs))
            return cleaned;
    }
    const QString rest = componentsWithoutClimbing(path);
    // An absolute path outside the folder, such as "/etc/x", lands at docs + "/etc/x".
    return rest.isEmpty() ? docs : docs + u'/' + rest;
}

QString fullDocumentDirePath(const QString &path)
{
    return fullDocumentPath(path);
}

QString pathAddComponent(const QString &path, const std::optional<QString> &component)
{
    if (!component || component->isEmpty())
        return path;
    QString head = path;
    // Trailing slashes of the head and leading slashes of the component are dropped so that
    // exactly one slash joins them: ("a//", "/b") gives "a/b", ("/", "b") gives "/b" and ("", "b")
    // gives "b".
    while (head.size() > 1 && head.endsWith(u'/'))
        head.chop(1);
    QStringView tail(*component);
    while (!tail.isEmpty() && tail.front() == u'/')
        tail = tail.mid(1);
    if (head.isEmpty())
        return tail.toString();
    if (head == u"/")
        return head + tail.toString();
    return head + u'/' + tail.toString();
}

QString pathAddExtension(const QString &path, const std::optional<QString> &extension)
{
    if (!extension || extension->isEmpty())
        return path;
    QString head = path;
    while (head.size() > 1 && head.endsWith(u'/'))
        head.chop(1);
    return head + u'.' + *extension;
}

QString fileNameWithExtension(const QString &path)
{
    QString p = path;
    while (p.size() > 1 && p.endsWith(u'/'))
        p.chop(1);
    return QFileInfo(p).fileName();
}

QString fileNameWithoutExtension(const QString &path)
{
    const QString name = fileNameWithExtension(path);
    // A leading point starts a hidden name, not an extension.
    const qsizetype dot = name.lastIndexOf(u'.');
    // "a.tar.gz" gives "a.tar", because only the last point splits.
    return dot > 0 ? name.left(dot) : name;
}

QString fileExtensionWithoutPoint(const QString &path)
{
    const QString name = fileNameWithExtension(path);
    const qsizetype dot = name.lastIndexOf(u'.');
    // "a.tar.gz" gives "gz", while ".hidden" and "a" give the empty text.
    return dot > 0 ? name.mid(dot + 1) : QStringLiteral("");
}

bool isCaptureImage(const QString &path)
{
    return isInside(QDir::cleanPath(path), Paths::documentsFolder());
}

bool isExistFile(const QString &path)
{
    return QFileInfo::exists(fullDocumentPath(path));
}

bool isExistDire(const QString &path)
{
    return isExistFile(path);
}

bool createDire(const QString &path)
{
    const QString full = fullDocumentPath(path);
    if (QFileInfo::exists(full))
        return true;
    return QDir().mkpath(full);
}

bool removeFile(const QString &path)
{
    const QString full = fullDocumentPath(path);
    const QFileInfo info(full);
    // A path with nothing there counts as removed. A broken link does not exist for QFileInfo but
    // is still a link, so it goes on to be removed.
    if (!info.exists() && !info.isSymLink())
        return true;
    // A link to a folder is removed as a link; only a real folder is emptied recursively.
    if (info.isDir() && !info.isSymLink())
        return QDir(full).removeRecursively();
    return QFile::remove(full);
}

bool writeToFilePath(const QString &text, const QString &path)
{
    const QString full = fullDocumentPath(path);
    // The parent is absolute and inside the documents folder, so fullDocumentPath in createDire
    // keeps it as it is.
    if (!createDire(QFileInfo(full).absolutePath()))
        return false;
    return AtomicFile::write(full, text.toUtf8());
}

bool creatFileWithPath(const QString &path)
{
    if (QFileInfo::exists(path))
        return true;
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QFile f(path);
    // NewOnly fails when the file has appeared since the check, and the file then still counts as
    // created if it now exists.
    if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return QFileInfo::exists(path);
    return true;
}

bool saveFile(const QString &path, const QByteArray &data)
{
    if (!creatFileWithPath(path))
        return false;
    return AtomicFile::write(path, data);
}

std::optional<QString> file_md5(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    QCryptographicHash hash(QCryptographicHash::Md5);
    // The result is 32 upper-case hex digits. Nothing is returned when the file cannot be opened
    // or read.
    if (!hash.addData(&f))
        return std::nullopt;
    return QString::fromLatin1(hash.result().toHex().toUpper());
}

} // namespace String
