/*
 * Resolves font names to installed families and registers font files found on disk. hasFamily
 * answers from a lower-cased set of the database's families, rebuilt after a registration.
 * fontNameWithPath fills a cache from file names to families, which initWithFontFileName reads
 * later. Both share g_fontMutex. When nothing matches, the system's general font stands in at the
 * size asked.
 */
#include "util/FontExt.h"

#include "util/StringExt.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QSet>

namespace {

QMutex g_fontMutex;
// File base name to registered family; an empty family is stored when a file yielded none.
QHash<QString, QString> &cache()
{
    static QHash<QString, QString> c;
    return c;
}

// Installed and registered families, lower case. Asking the font database
// for its whole list on every text element would be slow; the list changes
// only when this process registers a font.
QSet<QString> &familySet()
{
    static QSet<QString> families;
    return families;
}
// Cleared by forgetFamilies and set once the set is rebuilt; read and written under g_fontMutex.
bool g_familiesLoaded = false;

void forgetFamilies()
{
    QMutexLocker lock(&g_fontMutex);
    g_familiesLoaded = false;
}

QFont sized(const QString &family, qreal size)
{
    QFont f(family);
    // A size of zero or less keeps QFont's default size.
    if (size > 0)
        f.setPointSizeF(size);
    return f;
}

} // namespace

namespace Font {

QHash<QString, QString> fontDictionary()
{
    QMutexLocker lock(&g_fontMutex);
    // A copy, taken under the lock.
    return cache();
}

bool hasFamily(const QString &family)
{
    // An empty name never matches, so an empty cached family never counts.
    if (family.isEmpty())
        return false;
    QMutexLocker lock(&g_fontMutex);
    // The rebuild runs under the same lock as the lookup, so no caller sees a half-filled set.
    if (!g_familiesLoaded) {
        familySet().clear();
        for (const QString &f : QFontDatabase::families())
            familySet().insert(f.toLower());
        g_familiesLoaded = true;
    }
    return familySet().contains(family.toLower());
}

// Tries the name as an installed family, then the family cached for it by an earlier file load,
// then loading folder/name.extension. *found becomes false only when all three fail and the name
// is non-empty. An empty name falls back to the system font with found true.
QFont initWithFontFileName(const QString &name, const QString &extension, const QString &folder,
                           qreal size, bool *found)
{
    if (found)
        *found = true;
    if (!name.isEmpty() && hasFamily(name))
        return sized(name, size);
    QString cached;
    {
        QMutexLocker lock(&g_fontMutex);
        cached = cache().value(name);
    }
    if (hasFamily(cached))
        return sized(cached, size);
    const QString path = String::pathAddExtension(String::pathAddComponent(folder, name), extension);
    // A successful load also fills the cache for later calls.
    const std::optional<QString> family = fontNameWithPath(path);
    if (family && !family->isEmpty() && hasFamily(*family))
        return sized(*family, size);
    if (found && !name.isEmpty())
        *found = false;
    QFont system = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    if (size > 0)
        system.setPointSizeF(size);
    return system;
}

std::optional<QString> fontNameWithPath(const QString &path)
{
    // A missing file gives "" and leaves the cache untouched.
    if (!String::isExistDire(path))
        return QStringLiteral("");
    const QString full = String::fullDocumentPath(path);
    QFile file(full);
    // Font files are a few megabytes (large CJK collections some tens).
    constexpr qint64 kMaxFontFile = qint64(128) * 1024 * 1024;
    // A file that cannot be opened or is over the limit gives nothing.
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxFontFile)
        return std::nullopt;
    const int id = QFontDatabase::addApplicationFontFromData(file.readAll());
    // A new registration makes the family set stale; the next hasFamily rebuilds it.
    if (id >= 0)
        forgetFamilies();
    const QStringList families = id >= 0 ? QFontDatabase::applicationFontFamilies(id) : QStringList();
    const QString family = families.value(0);
    {
        QMutexLocker lock(&g_fontMutex);
        // Written even when empty, keyed by the file's base name.
        cache().insert(String::fileNameWithoutExtension(full), family);
    }
    if (family.isEmpty())
        return std::nullopt;
    return family;
}

QFont getItalicFont(const QFont &font)
{
    const QStringList styles = QFontDatabase::styles(font.family());
    bool hasItalic = false;
    for (const QString &s : styles) {
        // Any style whose name holds "Italic" or "Oblique", in any case, counts; without one the
        // font is returned unchanged.
        if (s.contains(QLatin1String("Italic"), Qt::CaseInsensitive)
            || s.contains(QLatin1String("Oblique"), Qt::CaseInsensitive)) {
            hasItalic = true;
            break;
        }
    }
    if (!hasItalic)
        return font;
    QFont italic = font;
    italic.setItalic(true);
    return italic;
}

QFont boldSerifFont(int pixelSize, bool italic)
{
    // DejaVu Serif in its condensed cut is as wide as a Times bold; else its
    // normal cut; else the bold default.
    for (const char *family : {"DejaVu Serif Condensed", "DejaVu Serif"}) {
        QFont font(QString::fromLatin1(family));
        font.setBold(true);
        font.setItalic(italic);
        font.setPixelSize(pixelSize);
        // QFontInfo reports the family actually matched, so a substitute is rejected.
        if (QFontInfo(font).family() == QLatin1String(family))
            return font;
    }
    // The default family with the same bold, italic and pixel size.
    QFont font;
    font.setBold(true);
    font.setItalic(italic);
    font.setPixelSize(pixelSize);
    return font;
}

} // namespace Font
