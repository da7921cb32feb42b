/*
 * Builds the font-menu family list. installedFaces reads every style of each non-private family
 * from the font database, and fromFaces keeps the families that have at least one italic face
 * whose names pass isFilteredName. menuFamilies caches that result for the process.
 */
#include "util/FontFamilies.h"

#include <QFontDatabase>
#include <QSet>
#include <algorithm>
#include <iterator>

namespace FontFamilies {

bool isFilteredName(const QString &name)
{
    // These are substring tests, so a family "Noto Sans SC" or a style "Bold Italic" is filtered,
    // while a style "Italic" is not.
    static const char *const skipped[] = {".", "Bold", "SC", "D-", "m-", "Wingdings"};
    return std::any_of(std::begin(skipped), std::end(skipped),
                       [&](const char *s) { return name.contains(QLatin1String(s), Qt::CaseSensitive); });
}

QStringList fromFaces(const QList<Face> &faces)
{
    QStringList out;
    QSet<QString> seen;
    for (const Face &face : faces) {
        // Only italic faces count, but any one is enough. With Times Regular followed by Times
        // Italic, the first face is skipped and the second adds Times; the seen set stops later
        // faces from adding it again.
        if (!face.italic || face.family.isEmpty() || seen.contains(face.family))
            continue;
        // A filtered style rejects just that face, so a family whose Bold Italic is skipped can
        // still get in through its Italic.
        if (isFilteredName(face.family) || isFilteredName(face.style))
            continue;
        seen.insert(face.family);
        out.append(face.family);
    }
    return out;
}

QList<Face> installedFaces()
{
    QList<Face> faces;
    for (const QString &family : QFontDatabase::families()) {
        // Private families (names starting with a dot) are the system's own.
        if (QFontDatabase::isPrivateFamily(family))
            continue;
        for (const QString &style : QFontDatabase::styles(family))
            faces.append({family, style, QFontDatabase::italic(family, style)});
    }
    return faces;
}

const QStringList &menuFamilies()
{
    // Function-local static: built once, thread-safe, on first use.
    static const QStringList families = fromFaces(installedFaces());
    return families;
}

} // namespace FontFamilies
