/*
 * Holds the interface language. One shared DzLanguage picks a folder of Qt translation tables from
 * the stored choice or the system languages, loads them and installs them on the application. It
 * also publishes them to globals guarded by g_tablesMutex. Lookups read only those globals: they
 * cache hits in g_found, fall back to English tables and then to the key, and may record misses
 * for tests. setLanguage and chooseAtStartUp change the selection; tables are reloaded only when
 * the chosen folder changes.
 */
#include "util/DzLanguage.h"
#include "util/DzLanguageLookups.h"

#include "platform/NotificationCenter.h"
#include "platform/UserDefaults.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QHash>
#include <QLibraryInfo>
#include <QLocale>
#include <QMutex>
#include <QMutexLocker>
#include <QTranslator>

#include <utility>

namespace {

const QString kTableFolder = QStringLiteral(":/i18n");

struct Language {
    const char *code;      // the prefix of stored and system identifiers
    const char *folder;    // the folder of its tables
    const char *selected;  // what the start-up choice selects
    // Tried in order up to the first nullptr; the first that loads is used.
    const char *qtTables[2]; // Qt's own table names, best first
};

// Order matters: the start-up choice takes the first matching prefix.
const Language kLanguages[] = {
    {"zh", "zh-Hans", "zh-Hans", {"zh_CN", nullptr}},
    {"de", "de", "de", {"de", nullptr}},
    {"en", "en", "en", {"en", nullptr}},
    {"es", "es", "es", {"es", nullptr}},
    {"fr", "fr", "fr", {"fr", nullptr}},
    {"ru", "ru", "ru", {"ru", nullptr}},
    {"pl", "pl", "pl", {"pl", nullptr}},
    {"ro", "ro", "ro", {"ro", nullptr}},
    {"ja", "ja", "ja", {"ja", nullptr}},
    {"it", "it", "it", {"it", nullptr}},
    // Qt ships Brazilian tables only; closer than English for Portugal.
    {"pt", "pt-PT", "pt", {"pt_PT", "pt_BR"}},
    {"cs", "cs", "cs", {"cs", nullptr}},
};

// Guards g_provider only; systemLanguages copies it out and calls it outside the lock.
QMutex g_providerMutex;
// The tables lookups read, guarded: lookups also come from reading threads.
// The shared instance owns them and keeps these in step.
QMutex g_tablesMutex;
QList<QTranslator *> g_tables;
QList<QTranslator *> g_english; // asked when the chosen folder has no entry
// Answers the chosen tables gave, by table and key: elements ask for the
// same few texts each time one is made. Emptied whenever the tables change.
QHash<QString, QHash<QString, QString>> g_found;
// The folder loaded now; lookups read it to give Chinese its keys and to pick plural forms.
QString g_folder;
QMutex g_missMutex;
// Misses are kept only while this is on; turning it off empties the list.
bool g_recordingMisses = false;
QList<DzLanguageLookups::Miss> g_misses;
// Matched against file names, not paths.
QStringList g_ignoredTables;
DzLanguage::SystemLanguages g_provider;
// Created by shared(); resetForTesting destroys it, which unloads its tables.
std::unique_ptr<DzLanguage> g_shared;

// A stored or system value: a text as it is, a list's first element.
std::optional<QString> textOrFirst(const QVariant &value)
{
    if (value.typeId() == QMetaType::QString)
        return value.toString();
    if (value.typeId() == QMetaType::QStringList) {
        const QStringList list = value.toStringList();
        return list.isEmpty() ? std::nullopt : std::optional<QString>(list.first());
    }
    if (value.typeId() == QMetaType::QVariantList) {
        const QVariantList list = value.toList();
        if (list.isEmpty() || list.first().typeId() != QMetaType::QString)
            return std::nullopt;
        return list.first().toString();
    }
    return std::nullopt;
}

std::optional<QString> storedLanguage()
{
    return textOrFirst(UserDefaults::standard().objectForKey(QStringLiteral("appLanguage")));
}

// Searches by folder, not by code: "pt-PT" is found, "pt" is not.
const Language *languageForFolder(const QString &folder)
{
    for (const Language &l : kLanguages) {
        if (folder == QLatin1String(l.folder))
            return &l;
    }
    return nullptr;
}

} // namespace

DzLanguage::DzLanguage() = default;

DzLanguage::~DzLanguage()
{
    unloadTables();
}

// Creation and initialise both run under the local mutex. The tables are therefore loaded before
// any caller gets the instance.
DzLanguage &DzLanguage::shared()
{
    static QMutex mutex;
    QMutexLocker lock(&mutex);
    if (!g_shared) {
        g_shared.reset(new DzLanguage);
        g_shared->initialise();
    }
    return *g_shared;
}

void DzLanguage::resetForTesting()
{
    // Destruction runs unloadTables and clears the globals; the provider, ignored tables and miss
    // recording are left as they are.
    g_shared.reset();
}

void DzLanguageLookups::setIgnoredTablesForTesting(const QStringList &fileNames)
{
    g_ignoredTables = fileNames;
}

// A stored code selects its folder directly, with "pt" mapped to "pt-PT". An unknown code gives no
// bundle, so folderChosenBySystem picks the folder. With nothing stored, bundleForSystem decides.
void DzLanguage::initialise()
{
    const std::optional<QString> stored = storedLanguage();
    if (stored && !stored->isEmpty()) {
        m_language = *stored;
        const QString folder = *stored == QLatin1String("pt") ? QStringLiteral("pt-PT") : *stored;
        setBundle(hasFolder(folder) ? std::optional<QString>(folder) : std::nullopt);
        return;
    }
    m_language = QString();
    setBundle(bundleForSystem());
}

QStringList DzLanguage::languageCodes()
{
    QStringList codes;
    for (const Language &l : kLanguages)
        codes.append(QLatin1String(l.code));
    return codes;
}

QStringList DzLanguage::folderNames()
{
    QStringList folders;
    for (const Language &l : kLanguages)
        folders.append(QLatin1String(l.folder));
    return folders;
}

bool DzLanguage::hasFolder(const QString &folder)
{
    // The program has a folder for each of its twelve languages, whether or
    // not every area has its table there yet.
    return languageForFolder(folder) != nullptr;
}

void DzLanguage::setSystemLanguagesProvider(SystemLanguages provider)
{
    QMutexLocker lock(&g_providerMutex);
    g_provider = std::move(provider);
}

// The provider is copied under the lock and called outside it.
QStringList DzLanguage::systemLanguages()
{
    SystemLanguages provider;
    {
        QMutexLocker lock(&g_providerMutex);
        provider = g_provider;
    }
    return provider ? provider() : QLocale::system().uiLanguages();
}

// Only the first system language counts, and a code matches when the tag contains it anywhere. Any
// language listed here gives nothing, so folderChosenBySystem later walks the whole list:
// "zh-Hant-TW" ends up in "zh-Hans" by its "zh" prefix. Otherwise "pt-BR" gives "pt-PT", "nl-NL"
// gives "en", and an empty list gives "en".
std::optional<QString> DzLanguage::bundleForSystem()
{
    const QString first = systemLanguages().value(0);
    static const char *const systemHandled[] = {"zh-Hans", "zh-Hant", "en", "de", "es", "fr",
                                                "ru",      "pl",      "ro", "ja", "it", "cs"};
    for (const char *code : systemHandled) {
        if (first.contains(QLatin1String(code)))
            return std::nullopt;
    }
    return first.contains(QLatin1String("pt")) ? QStringLiteral("pt-PT") : QStringLiteral("en");
}

QString DzLanguage::folderChosenBySystem()
{
    // With no folder of its own the system's preferred languages choose among
    // the program's folders, English when none fits.
    for (const QString &tag : systemLanguages()) {
        for (const Language &l : kLanguages) {
            if (tag.startsWith(QLatin1String(l.code)))
                return QLatin1String(l.folder);
        }
    }
    return QStringLiteral("en");
}

// The folder may stay the same; loadTables then keeps the tables it has.
void DzLanguage::setBundle(const std::optional<QString> &folder)
{
    m_bundle = folder;
    loadTables();
}

void DzLanguage::unloadTables()
{
    // The globals are emptied under the lock before any translator is deleted. A lookup, which
    // holds that lock while using them, never reaches a deleted table.
    QList<QTranslator *> old, oldEnglish;
    old.swap(m_translators);
    {
        QMutexLocker lock(&g_tablesMutex);
        g_tables.clear();
        g_found.clear();
        oldEnglish.swap(g_english);
        g_folder.clear();
    }
    m_loadedFolder.clear();
    // At process exit the application object may already be gone.
    const bool appAlive = QCoreApplication::instance() != nullptr;
    for (QTranslator *t : std::as_const(old)) {
        if (appAlive)
            QCoreApplication::removeTranslator(t);
        delete t;
    }
    // English tables were never installed, so they are only deleted.
    qDeleteAll(oldEnglish);
    m_loadedTables.clear();
}

void DzLanguage::loadTables()
{
    // With no bundle the system's languages choose again on every load.
    const QString folder = m_bundle ? *m_bundle : folderChosenBySystem();
    // An unchanged folder with tables is kept. With none loaded, for example because there was no
    // application object earlier, loading is tried again.
    if (folder == m_loadedFolder && !m_translators.isEmpty())
        return;
    unloadTables();
    m_loadedFolder = folder;
    {
        QMutexLocker lock(&g_tablesMutex);
        // Set even when nothing loads, so lookups still know the folder and Chinese still answers
        // its keys.
        g_folder = folder;
    }
    // m_translators stays empty here, so the next loadTables tries again.
    if (!QCoreApplication::instance())
        return;

    QList<QTranslator *> tables, english;
    // Qt's tables first: the program's own come later and so win.
    if (const Language *l = languageForFolder(folder)) {
        const QString qtDir = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
        // Portuguese takes pt_PT when it loads, else pt_BR.
        for (const char *name : l->qtTables) {
            if (!name)
                continue;
            auto t = std::make_unique<QTranslator>();
            if (t->load(QStringLiteral("qtbase_") + QLatin1String(name), qtDir)) {
                tables.append(t.release());
                break;
            }
        }
    }
    // Every area's table of the folder: "<area>_<folder>.qm", wherever the
    // build placed it below the table folder.
    auto tablesOf = [](const QString &name) {
        QStringList found;
        // Folder "de" matches "page_de.qm" in any subfolder.
        QDirIterator it(kTableFolder, {QStringLiteral("*_") + name + QStringLiteral(".qm")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (!g_ignoredTables.contains(QFileInfo(path).fileName()))
                found.append(path);
        }
        // Sorting fixes the load order and so which table wins a shared key: the later one, as
        // lookUp walks backwards.
        found.sort();
        return found;
    };
    // A table that fails to load is skipped, and only loaded paths go into loaded.
    auto loadAll = [](const QStringList &paths, QList<QTranslator *> &into, QStringList *loaded) {
        for (const QString &path : paths) {
            auto t = std::make_unique<QTranslator>();
            if (t->load(path)) {
                into.append(t.release());
                if (loaded)
                    loaded->append(path);
            }
        }
    };
    loadAll(tablesOf(folder), tables, &m_loadedTables);
    // English answers what the chosen folder lacks, rather than the Chinese
    // source text; Chinese itself needs no fallback.
    if (folder != QLatin1String("en") && folder != QLatin1String("zh-Hans"))
        loadAll(tablesOf(QStringLiteral("en")), english, nullptr);
    // m_translators owns Qt's tables and the program's, all deleted by unloadTables; g_english is
    // owned separately.
    m_translators = tables;
    {
        QMutexLocker lock(&g_tablesMutex);
        // Published under the lock with the cache emptied, so no answer from an earlier folder is
        // served.
        g_tables = tables;
        g_found.clear();
        g_english = english;
    }
    // Installed for Qt's own dialogs; outside the lock, since installing
    // sends the language change to every window at once.
    for (QTranslator *t : std::as_const(tables))
        QCoreApplication::installTranslator(t);
}

// Works on the shared instance, creating it if needed. A stored "pt" is mapped at creation, but
// "pt" here gives no bundle, so the system's languages choose the folder.
void DzLanguage::setLanguage(const QString &code)
{
    DzLanguage &self = shared();
    // Codes are compared, not folders: calling with "" twice returns at once even if the system
    // languages changed.
    if (self.m_language == code)
        return;
    if (!code.isEmpty()) {
        self.m_language = code;
        // The code is the folder name as it is; only creation maps "pt".
        self.setBundle(hasFolder(code) ? std::optional<QString>(code) : std::nullopt);
    } else {
        self.m_language = QString();
        self.setBundle(bundleForSystem());
    }
    NotificationCenter::shared().post(QStringLiteral("ChangedLanguageNotification"));
}

namespace {

// A null text marks a missing entry. count -1 asks for no plural form.
std::optional<QString> lookUp(const QList<QTranslator *> &tables, const char *table, const char *key, int count = -1)
{
    // The last loaded table wins, as with installed translators.
    for (auto it = tables.crbegin(); it != tables.crend(); ++it) {
        QString text = (*it)->translate(table, key, nullptr, count);
        if (!text.isNull())
            return text;
    }
    return std::nullopt;
}

// Each key, table and folder triple is recorded once while recording is on.
void recordMiss(const QString &key, const QString &table, const QString &folder)
{
    QMutexLocker lock(&g_missMutex);
    if (!g_recordingMisses)
        return;
    const DzLanguageLookups::Miss miss{key, table, folder};
    if (!g_misses.contains(miss))
        g_misses.append(miss);
}

// Calls shared() first so the tables exist. Under one lock it tries the cache, then the chosen
// tables (caching a hit), then for Chinese the key itself, with no miss recorded. Otherwise it
// looks in English and records the miss outside the lock. English answers are not cached, so each
// such lookup repeats the search.
QString lookUpOrMiss(const QString &key, const QString &table, bool countMiss)
{
    DzLanguage::shared();
    QString folder;
    std::optional<QString> english;
    {
        QMutexLocker lock(&g_tablesMutex);
        if (const auto found = g_found.constFind(table); found != g_found.cend()) {
            if (const auto text = found->constFind(key); text != found->cend())
                return *text;
        }
        const QByteArray t = table.toUtf8();
        const QByteArray k = key.toUtf8();
        if (auto text = lookUp(g_tables, t.constData(), k.constData())) {
            g_found[table].insert(key, *text);
            return *text;
        }
        // Chinese reads its keys.
        if (g_folder == QLatin1String("zh-Hans"))
            return key;
        folder = g_folder;
        english = lookUp(g_english, t.constData(), k.constData());
    }
    if (countMiss)
        recordMiss(key, table, folder);
    return english.value_or(key);
}

} // namespace

QString DzLanguage::stringForKey(const QString &key, const QString &table)
{
    return lookUpOrMiss(key, table, true);
}

// Neither cached nor recorded as a miss, and Chinese gets no English fallback. "%n" is replaced
// here too, so a key without an entry still shows the count: "%n pages" with count 3 gives "3
// pages".
QString DzLanguage::stringForCount(const QString &key, int count, const QString &table)
{
    shared();
    const QByteArray t = table.toUtf8();
    const QByteArray k = key.toUtf8();
    std::optional<QString> text;
    {
        QMutexLocker lock(&g_tablesMutex);
        text = lookUp(g_tables, t.constData(), k.constData(), count);
        if (!text && g_folder != QLatin1String("zh-Hans"))
            text = lookUp(g_english, t.constData(), k.constData(), count);
    }
    return text.value_or(key).replace(QLatin1String("%n"), QString::number(count));
}

// Negative counts use their absolute value. Russian: 1 and 21 are One, 22 is Few, 11, 12 and 25
// are Many. Polish: only 1 is One, 22 is Few, 21 is Many.
DzLanguage::PluralForm DzLanguage::pluralForm(const QString &folder, qint64 count)
{
    const qint64 n = count < 0 ? -count : count;
    const qint64 last = n % 10;
    const qint64 lastTwo = n % 100;
    // The last digit is 2 to 4, but not 12 to 14: 23 qualifies, 13 does not.
    const bool twoToFour = last >= 2 && last <= 4 && !(lastTwo >= 12 && lastTwo <= 14);
    if (folder == QLatin1String("ru")) {
        if (last == 1 && lastTwo != 11)
            return PluralForm::One;
        return twoToFour ? PluralForm::Few : PluralForm::Many;
    }
    if (folder == QLatin1String("pl")) {
        if (n == 1)
            return PluralForm::One;
        return twoToFour ? PluralForm::Few : PluralForm::Many;
    }
    if (folder == QLatin1String("cs")) {
        if (n == 1)
            return PluralForm::One;
        // Czech looks at the whole count: 22 and 0 are Other, and Many is never chosen.
        return n >= 2 && n <= 4 ? PluralForm::Few : PluralForm::Other;
    }
    return PluralForm::Other;
}

// The folder is read under the lock. Each form's key then goes through stringForKey in
// "Localizable", so a missing form answers English or its key and is recorded as a miss.
QString DzLanguage::stringForCount(qint64 count, const CountKeys &keys)
{
    shared();
    QString folder;
    {
        QMutexLocker lock(&g_tablesMutex);
        folder = g_folder;
    }
    switch (pluralForm(folder, count)) {
    case PluralForm::One: return stringForKey(keys.one);
    case PluralForm::Few: return stringForKey(keys.few);
    case PluralForm::Many: return stringForKey(keys.many);
    case PluralForm::Other: break;
    }
    return stringForKey(keys.other);
}

// Takes the same cache and fallbacks as stringForKey.
QString DzLanguageLookups::stringForOptionalKey(const QString &text)
{
    return lookUpOrMiss(text, QStringLiteral("Localizable"), false);
}

void DzLanguageLookups::setRecordingMisses(bool on)
{
    QMutexLocker lock(&g_missMutex);
    g_recordingMisses = on;
    if (!on)
        g_misses.clear();
}

// Hands over the recorded misses and empties the list; recording stays on.
QList<DzLanguageLookups::Miss> DzLanguageLookups::takeMisses()
{
    QMutexLocker lock(&g_missMutex);
    return std::exchange(g_misses, {});
}

// A stored value wins when it is non-empty text, else the system's first language. The first entry
// whose code prefixes it selects that entry's code through setLanguage and sets the unit:
// millimetres for every match but "en". "en-US" selects "en" with mmUnit false, and stored
// "zh-Hans" selects "zh-Hans" with mmUnit true. "nl" matches nothing, which leaves the language
// and mmUnit unset. raw is the text matched against, "" when there is none.
DzLanguage::StartChoice DzLanguage::chooseAtStartUp()
{
    shared();
    StartChoice choice;
    std::optional<QString> s = storedLanguage();
    if (!s || s->isEmpty()) {
        const QStringList system = systemLanguages();
        s = system.isEmpty() ? std::nullopt : std::optional<QString>(system.first());
    }
    if (s) {
        for (const Language &l : kLanguages) {
            if (s->startsWith(QLatin1String(l.code))) {
                setLanguage(QLatin1String(l.selected));
                choice.mmUnit = QLatin1String(l.code) != QLatin1String("en");
                break;
            }
        }
    }
    choice.raw = s.value_or(QString());
    return choice;
}
