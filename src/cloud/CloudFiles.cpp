/*
 * Turns names from cloud replies into file paths under the documents folder. safeFileName reduces
 * a name to one path component. fileIn adds the subfolder and extension and keeps the path only if
 * isInsideFolder confirms it stays inside. isPdfFile checks a manual before it is opened.
 */
#include "cloud/CloudFiles.h"

#include "platform/Paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace CloudFiles {

QString safeFileName(const QString &name)
{
    QString out;
    out.reserve(name.size());
    for (const QChar c : name) {
        // Separators become '_', so a name cannot add folder levels: "a/b" gives "a_b".
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() < 0x20 || c.unicode() == 0x7f)
            out += QLatin1Char('_');
        else
            out += c;
    }
    out = out.trimmed();
    if (out.size() > 120)
        out.truncate(120);
    // These would name the folder itself or its parent.
    if (out.isEmpty() || out == QLatin1String(".") || out == QLatin1String(".."))
        return {};
    return out;
}

static QString fileIn(const QString &folderName, const QString &name, const QString &extension)
{
    const QString safe = safeFileName(name);
    if (safe.isEmpty())
        return {};
    const QString folder = Paths::documentsFolder() + QLatin1Char('/') + folderName;
    const QString path = folder + QLatin1Char('/') + safe + QLatin1Char('.') + extension;
    return isInsideFolder(path, folder) ? path : QString();
}

QString templateFilePath(const QString &templateName)
{
    return fileIn(QStringLiteral("templateFile"), templateName, QStringLiteral("kvl"));
}

QString manualFilePath(const QString &productName)
{
    return fileIn(QStringLiteral("Manuals"), productName, QStringLiteral("pdf"));
}

bool isInsideFolder(const QString &path, const QString &folder)
{
    const QString cleanFolder = QDir::cleanPath(folder) + QLatin1Char('/');
    const QString cleanPath = QDir::cleanPath(path);
    // The added slash keeps "/d/templateFile2/x" from matching the folder "/d/templateFile"; the
    // size check refuses the folder itself.
    return cleanPath.startsWith(cleanFolder) && cleanPath.size() > cleanFolder.size();
}

bool isPdfFile(const QString &path)
{
    if (QFileInfo(path).suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) != 0)
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Files shorter than five bytes fail the comparison.
    return file.read(5) == "%PDF-";
}

} // namespace CloudFiles
