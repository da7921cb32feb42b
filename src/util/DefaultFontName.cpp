/*
 * Maps the system font between the one name files store and the translated names the interface
 * shows. isDefault accepts the key, the stored name and every translation found in the resource
 * tables, gathered once. forFile and forElement convert in each direction.
 */
#include "util/DefaultFontName.h"

#include "util/DzLanguage.h"

#include <QDirIterator>
#include <QStringList>
#include <QTranslator>

namespace {

const QString kKey = QStringLiteral("默认");

// The key's text in every language's tables: files written before kept
// whichever one the interface showed.
QStringList shownNames()
{
    // The key and the stored name come first, so both count even when no table loads.
    QStringList names{kKey, DefaultFontName::inFile()};
    QDirIterator it(QStringLiteral(":/i18n"), {QStringLiteral("*.qm")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QTranslator table;
        if (!table.load(it.next()))
            continue;
        const QString text = table.translate("Localizable", "默认");
        if (!text.isEmpty() && !names.contains(text))
            names.append(text);
    }
    return names;
}

} // namespace

namespace DefaultFontName {

QString inFile()
{
    return QStringLiteral("Default");
}

bool isDefault(const QString &name)
{
    // Scanned once, on the first call; the list does not change afterwards.
    static const QStringList names = shownNames();
    return names.contains(name);
}

std::optional<QString> forFile(const std::optional<QString> &name)
{
    // An absent name stays absent.
    if (name && isDefault(*name))
        return inFile();
    return name;
}

std::optional<QString> forElement(const std::optional<QString> &stored)
{
    // No name, an empty name or any default name shows as the key's text in the current language.
    if (!stored || stored->isEmpty() || isDefault(*stored))
        return DzLanguage::stringForKey(kKey);
    return stored;
}

} // namespace DefaultFontName
