#pragma once

#include <QFont>
#include <QHash>
#include <QString>
#include <optional>

// Fonts loaded from font files, with a process-wide cache from a font file's
// base name to the family registered from it. (Qt names fonts by family;
// the family takes the place of the PostScript name.)
namespace Font {

// A copy of the cache: file base name → family ("" when the file gave none).
QHash<QString, QString> fontDictionary();
// A font of `size` points for a font file: by `name` when such a family is
// installed, else through the cache, else by registering folder/name.extension
// (documents-relative). Otherwise the system font; `found` is then false when
// a name was given.
QFont initWithFontFileName(const QString &name, const QString &extension, const QString &folder,
                           qreal size, bool *found = nullptr);
// Registers the font file at the documents-relative path for this process and
// returns its family; "" when nothing is there, nothing when the file holds
// no font.
std::optional<QString> fontNameWithPath(const QString &path);
// The font with the italic style (unchanged when the family has none).
QFont getItalicFont(const QFont &font);
// Whether an installed or registered family has this name.
bool hasFamily(const QString &family);
// The bold serif that stands in for the named display fonts (DejaVu Serif,
// its condensed cut first; else the bold default), `pixelSize` high.
QFont boldSerifFont(int pixelSize, bool italic = false);

} // namespace Font
