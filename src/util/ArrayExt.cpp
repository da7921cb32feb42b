/*
 * Lists the entry names of a documents-relative folder, sorted by name. Hidden and system entries
 * are included, the dot entries are left out, and any name starting or ending with .DS_Store is
 * skipped.
 */
#include "util/ArrayExt.h"

#include "util/StringExt.h"

#include <QDir>

namespace Array {

QStringList arrayWithDirePath(const QString &path)
{
    const QDir dir(String::fullDocumentPath(path));
    if (!dir.exists())
        return {};
    QStringList names;
    const QStringList entries = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                              QDir::Name);
    for (const QString &name : entries) {
        if (name.startsWith(QLatin1String(".DS_Store")) || name.endsWith(QLatin1String(".DS_Store")))
            continue;
        names.append(name);
    }
    return names;
}

} // namespace Array
