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
// A missing key answers English, or itself where English lacks it too.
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
    // The one lookup of interface texts: `key`'s text in `table` (above).
    static QString stringForKey(const QString &key, const QString &table = QStringLiteral("Localizable"));
    // A counted word's keys. Most languages have one form for every count
    // but 1 (`other`); Russian, Polish and Czech also take `one`, `few` and
    // `many` by their rules for whole counts. Every table holds all four.
    struct CountKeys {
        QString other;
        QString one;
        QString few;
        QString many;
    };
    enum class PluralForm { One, Few, Many, Other };
    // The form a whole count takes in a language folder: the one/few/many
    // rules for "ru", "pl" and "cs"; Other for every other folder.
    static PluralForm pluralForm(const QString &folder, qint64 count);
    // The text of the form `count` takes in the loaded language.
    static QString stringForCount(qint64 count, const CountKeys &keys);
    // A counted text whose entries are Qt's plural forms ("numerus" entries,
    // chosen by the language's own rules): `key` with its "%n" in the form
    // `count` takes, "%n" replaced by the count.
    static QString stringForCount(const QString &key, int count, const QString &table = QStringLiteral("Localizable"));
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

    ~DzLanguage();

private:
    DzLanguage();
    void initialise();
    void loadTables();
    void unloadTables();
    static std::optional<QString> bundleForSystem();
    static QString folderChosenBySystem();

    QString m_language;
    std::optional<QString> m_bundle;
    QString m_loadedFolder;
    QStringList m_loadedTables;
    QList<QTranslator *> m_translators;
};
