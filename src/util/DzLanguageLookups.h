#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Lookups beside DzLanguage::stringForKey, which stays the one lookup of
// interface texts (a check reads its literal keys from the sources).
namespace DzLanguageLookups {

// A text that is a key only sometimes (a font's name): translated when an
// entry exists, itself otherwise, and never counted as a miss.
QString stringForOptionalKey(const QString &text);

// Keys looked up without an entry in the chosen folder, recorded for tests
// that must see every text the program showed translated.
struct Miss {
    QString key;
    QString table;
    QString folder;
    bool operator==(const Miss &) const = default;
};
void setRecordingMisses(bool on);
QList<Miss> takeMisses();

// Table files ("page_de.qm") left out of later loads, so a test can see what
// a language without them shows.
void setIgnoredTablesForTesting(const QStringList &fileNames);

} // namespace DzLanguageLookups
