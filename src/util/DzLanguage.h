#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class QTranslator;

// The interface language. Every visible text is looked up by its Chinese
// source text in the string table ("Localizable") of the selected language.
// Tables are Qt translations: every ":/i18n/<area>_<folder>.qm" of the
// language's folder is loaded, plus Qt's own tables for standard dialogs.
// A key missing from the chosen folder answers its English text (the Chinese
// key itself only in Chinese, or when English lacks it too).
//
// The shared instance needs the application object to exist (translators are
// installed on it); it is used on the main thread.
class DzLanguage {
public:
    static DzLanguage &shared();

    // Selects a language code: its folder's tables ("" follows the system),
    // then posts "ChangedLanguageNotification". Nothing when it is already
    // the language.
    static void setLanguage(const QString &code);
    // The one lookup of interface texts: the localised text of `key` in
    // `table`, English when the chosen folder lacks it. Keys are literals at
    // the call or in a key table next to it, so a check can find them.
    static QString stringForKey(const QString &key, const QString &table = QStringLiteral("Localizable"));
    // A text that is a key only sometimes (a font's name): translated when
    // an entry exists, itself otherwise, and never counted as a miss.
    static QString stringForOptionalKey(const QString &text);

    // Keys looked up without an entry in the chosen folder, for tests that
    // must see every text the program showed translated.
    struct Miss {
        QString key;
        QString table;
        QString folder;
        bool operator==(const Miss &) const = default;
    };
    static void setRecordingMisses(bool on);
    static QList<Miss> takeMisses();
    // The start-up choice: the stored "appLanguage" or the system's first
    // language picks the language and the unit (inches for English only), and
    // the raw text becomes MenuHelper's appLanguage.
    static void setUpLanguages();
    // setUpLanguages without the app context: selects the language and
    // answers the raw text and, when a known language matched, its unit.
    struct StartChoice {
        QString raw;
        std::optional<bool> mmUnit;
    };
    static StartChoice chooseAtStartUp();

    // The selected code ("" when following the system).
    const QString &language() const { return m_language; }
    // Plain setter of the field (the class operation setLanguage selects).
    void setLanguageValue(const QString &language) { m_language = language; }
    // The folder whose tables are used; nothing means the system chooses.
    const std::optional<QString> &bundle() const { return m_bundle; }
    void setBundle(const std::optional<QString> &folder);
    // The folder whose tables are loaded now.
    QString loadedFolder() const { return m_loadedFolder; }
    // The program's tables loaded now (resource paths).
    const QStringList &loadedTables() const { return m_loadedTables; }

    // The twelve codes and their folders ("zh" → "zh-Hans", "pt" → "pt-PT").
    static QStringList languageCodes();
    static QStringList folderNames();
    static bool hasFolder(const QString &folder);

    // The system's preferred languages, first first. Tests replace the source.
    using SystemLanguages = std::function<QStringList()>;
    static void setSystemLanguagesProvider(SystemLanguages provider);
    static QStringList systemLanguages();

    // Forgets the shared instance and its tables (tests).
    static void resetForTesting();
    // Table files ("page_de.qm") left out of later loads, so a test can see
    // what a language without them shows.
    static void setIgnoredTablesForTesting(const QStringList &fileNames);

    ~DzLanguage();

private:
    DzLanguage();
    void initialise();
    void loadTables();
    void unloadTables();
    static std::optional<QString> lookUp(const QList<QTranslator *> &tables, const char *table, const char *key);
    QString lookUpOrMiss(const QString &key, const QString &table, bool countMiss);
    static void recordMiss(const QString &key, const QString &table, const QString &folder);
    static std::optional<QString> bundleForSystem();
    static QString folderChosenBySystem();

    QString m_language;
    std::optional<QString> m_bundle;
    QString m_loadedFolder;
    QStringList m_loadedTables;
    QList<QTranslator *> m_translators;
    // English, asked when the chosen folder has no entry.
    QList<QTranslator *> m_english;
};
