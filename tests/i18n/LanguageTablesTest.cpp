// Each language's tables through the real lookup, and what shows when an
// entry is missing.
#include "util/DzLanguage.h"
#include "util/DzLanguageLookups.h"

#include "platform/UserDefaults.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <iterator>

namespace {

// Each test starts with an empty home, so no stored appLanguage carries over. The system languages
// are fixed to en-US, so the default choice does not depend on the machine.
class LanguageTables : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestEnv::freshHome();
        DzLanguage::resetForTesting();
        DzLanguage::setSystemLanguagesProvider([] { return QStringList{QStringLiteral("en-US")}; });
    }
    void TearDown() override
    {
        // Undoes every testing hook, so later tests record no misses and load every table.
        DzLanguageLookups::setRecordingMisses(false);
        DzLanguageLookups::setIgnoredTablesForTesting({});
        DzLanguage::resetForTesting();
        DzLanguage::setSystemLanguagesProvider({});
    }
};

// One lookup: the language folder, the Chinese key, and the text expected back.
struct Case {
    const char *folder;
    const char *key;
    const char *expected;
};

// One row per language and area kind: a menu title, a wizard text, a print
// dialog text, a panel row and a context menu entry.
const Case kCases[] = {
    {"en", " 文件 ", "File"},
    {"en", "删除行", "Delete Row"},
    {"en", "新建%1(Command+N)", "New%1(Ctrl+N)"},
    {"en", "打印设置", "Print Settings"},
    {"de", " 文件 ", "Datei"},
    {"de", "合并单元格", "Zellen verbinden"},
    {"de", "保存%1(Command+S)", "Speichern%1(Strg+S)"},
    {"de", "条码", "Strichcode"},
    {"es", "删除行", "Eliminar fila"},
    {"es", "打印设置", "Configuración de impresión"},
    {"fr", " 文件 ", "Fichier"},
    {"fr", "打印设置", "Paramètres d'impression"},
    {"ru", "删除行", "Удалить строку"},
    {"ru", "新建%1(Command+N)", "Создать%1(Ctrl+N)"},
    {"pl", " 文件 ", "Plik"},
    {"pl", "打印设置", "Ustawienia drukowania"},
    {"ro", "删除行", "Șterge rândul"},
    {"ro", " 文件 ", "Fișier"},
    {"ja", "删除行", "行を削除"},
    {"ja", "打印设置", "印刷設定"},
    {"it", "删除行", "Elimina riga"},
    {"it", "打印设置", "Impostazioni di stampa"},
    {"pt-PT", " 文件 ", "Ficheiro"},
    {"pt-PT", "删除行", "Eliminar linha"},
    {"cs", "删除行", "Odstranit řádek"},
    {"cs", "新建%1(Command+N)", "Nový%1(Ctrl+N)"},
    // Chinese reads its keys, except where a key names a macOS place.
    {"zh-Hans", "删除行", "删除行"},
    {"zh-Hans", "新建%1(Command+N)", "新建%1(Ctrl+N)"},
};

// A counted text takes its language's plural form: the singular for one
// contact (French also for none), Russian, Polish and Czech their few and
// many forms.
TEST_F(LanguageTables, CountedTextsTakeTheLanguagesPluralForm)
{
    struct Counted {
        const char *folder;
        int count;
        const char *expected;
    };
    const Counted cases[] = {
        {"de", 1, "1 Kontakt"},   {"de", 2, "2 Kontakte"},  {"en", 1, "1 contact"},   {"en", 0, "0 contacts"},
        {"fr", 0, "0 contact"},   {"ru", 1, "1 контакт"},   {"ru", 3, "3 контакта"},  {"ru", 11, "11 контактов"},
        {"ru", 21, "21 контакт"}, {"pl", 22, "22 kontakty"}, {"pl", 5, "5 kontaktów"}, {"cs", 3, "3 kontakty"},
        {"ja", 1, "1 件の連絡先"}, {"zh-Hans", 2, "2个联系人"},
    };
    for (const Counted &c : cases) {
        DzLanguage::setLanguage(QString::fromUtf8(c.folder));
        // The count replaces %n in the form chosen. In Russian, 21 takes the "one" form, while 11
        // takes "many".
        EXPECT_EQ(DzLanguage::stringForCount(QStringLiteral("%n个联系人"), c.count), QString::fromUtf8(c.expected))
            << c.folder << " " << c.count;
    }
}

TEST_F(LanguageTables, EachLanguageReadsItsOwnTexts)
{
    for (const Case &c : kCases) {
        DzLanguage::setLanguage(QString::fromUtf8(c.folder));
        EXPECT_EQ(DzLanguage::stringForKey(QString::fromUtf8(c.key)), QString::fromUtf8(c.expected))
            << c.folder << ": " << c.key;
    }
}

TEST_F(LanguageTables, StoredPortugueseReadsThePortugalTables)
{
    // The test expects that storing "pt" makes the shared instance load the pt-PT tables and
    // files.
    UserDefaults::standard().setObject(QStringLiteral("pt"), QStringLiteral("appLanguage"));
    EXPECT_EQ(DzLanguage::shared().loadedFolder(), QStringLiteral("pt-PT"));
    EXPECT_TRUE(std::any_of(DzLanguage::shared().loadedTables().cbegin(), DzLanguage::shared().loadedTables().cend(),
                            [](const QString &p) { return p.endsWith(QLatin1String("_pt-PT.qm")); }));
    // Recording starts only after loading, so only the lookup below is checked for misses.
    DzLanguageLookups::setRecordingMisses(true);
    EXPECT_EQ(DzLanguage::stringForKey(QStringLiteral(" 文件 ")), QStringLiteral("Ficheiro"));
    EXPECT_TRUE(DzLanguageLookups::takeMisses().isEmpty());
}

TEST_F(LanguageTables, AMissingEntryShowsEnglishAndIsRecorded)
{
    // The ignore list is set before setLanguage, so the German page table is never loaded.
    DzLanguageLookups::setIgnoredTablesForTesting({QStringLiteral("page_de.qm")});
    DzLanguage::setLanguage(QStringLiteral("de"));
    DzLanguageLookups::setRecordingMisses(true);
    // The German page table is left out: its texts read English, not Chinese.
    EXPECT_EQ(DzLanguage::stringForKey(QStringLiteral("删除行")), QStringLiteral("Delete Row"));
    EXPECT_EQ(DzLanguage::stringForKey(QStringLiteral(" 文件 ")), QStringLiteral("Datei"));
    // A key no table knows shows itself; both are recorded once.
    EXPECT_EQ(DzLanguage::stringForKey(QStringLiteral("没有这个键")), QStringLiteral("没有这个键"));
    // A second lookup of a missed key adds no second record, so two misses are expected, not
    // three.
    EXPECT_EQ(DzLanguage::stringForKey(QStringLiteral("删除行")), QStringLiteral("Delete Row"));
    // Each miss records the key, the table name "Localizable" and the language folder.
    const QList<DzLanguageLookups::Miss> expected = {
        {QStringLiteral("删除行"), QStringLiteral("Localizable"), QStringLiteral("de")},
        {QStringLiteral("没有这个键"), QStringLiteral("Localizable"), QStringLiteral("de")},
    };
    EXPECT_EQ(DzLanguageLookups::takeMisses(), expected);
    // Names that are keys only sometimes are not misses.
    EXPECT_EQ(DzLanguageLookups::stringForOptionalKey(QStringLiteral("DejaVu Sans")), QStringLiteral("DejaVu Sans"));
    EXPECT_TRUE(DzLanguageLookups::takeMisses().isEmpty());
}

TEST_F(LanguageTables, ChineseHasNoMisses)
{
    DzLanguage::setLanguage(QStringLiteral("zh-Hans"));
    DzLanguageLookups::setRecordingMisses(true);
    EXPECT_EQ(DzLanguage::stringForKey(QStringLiteral("删除行")), QStringLiteral("删除行"));
    EXPECT_TRUE(DzLanguageLookups::takeMisses().isEmpty());
}

TEST_F(LanguageTables, WholeCountsTakeTheirLanguagesPluralForm)
{
    using F = DzLanguage::PluralForm;
    // The counts hit each rule: 1, few (2, 22), many (5, 25), the teens (11, 112), and 21. Russian
    // takes "one" for 21, while Polish takes "many".
    const qint64 counts[] = {1, 2, 5, 11, 21, 22, 25, 112};
    struct Row {
        const char *folder;
        // Sized from counts, so each row keeps one form per count.
        F forms[std::size(counts)];
    };
    const Row rows[] = {
        {"ru", {F::One, F::Few, F::Many, F::Many, F::One, F::Few, F::Many, F::Many}},
        {"pl", {F::One, F::Few, F::Many, F::Many, F::Many, F::Few, F::Many, F::Many}},
        {"cs", {F::One, F::Few, F::Other, F::Other, F::Other, F::Other, F::Other, F::Other}},
        // One form for every count elsewhere, their single entry.
        {"en", {F::Other, F::Other, F::Other, F::Other, F::Other, F::Other, F::Other, F::Other}},
        {"de", {F::Other, F::Other, F::Other, F::Other, F::Other, F::Other, F::Other, F::Other}},
        {"zh-Hans", {F::Other, F::Other, F::Other, F::Other, F::Other, F::Other, F::Other, F::Other}},
    };
    for (const Row &row : rows) {
        for (size_t i = 0; i < std::size(counts); ++i)
            EXPECT_EQ(DzLanguage::pluralForm(QString::fromUtf8(row.folder), counts[i]), row.forms[i])
                << row.folder << ": " << counts[i];
    }
    // The teens and hundreds around them.
    EXPECT_EQ(DzLanguage::pluralForm(QStringLiteral("ru"), 111), F::Many);
    // 101 ends in 01, not 11, so Russian takes "one". 111 is a teen, so it takes "many".
    EXPECT_EQ(DzLanguage::pluralForm(QStringLiteral("ru"), 101), F::One);
    EXPECT_EQ(DzLanguage::pluralForm(QStringLiteral("pl"), 14), F::Many);
    // 104 ends in 4 and is not a teen, so Polish takes "few". 14 takes "many".
    EXPECT_EQ(DzLanguage::pluralForm(QStringLiteral("pl"), 104), F::Few);
    EXPECT_EQ(DzLanguage::pluralForm(QStringLiteral("cs"), 0), F::Other);
}

TEST_F(LanguageTables, AStoredLanguageOutsideTheTwelveReadsEnglish)
{
    // "ko" is not one of the folders, so the tables fall back to English.
    UserDefaults::standard().setObject(QStringLiteral("ko"), QStringLiteral("appLanguage"));
    EXPECT_EQ(DzLanguage::shared().loadedFolder(), QStringLiteral("en"));
    EXPECT_EQ(DzLanguage::stringForKey(QStringLiteral("删除行")), QStringLiteral("Delete Row"));
}

} // namespace
