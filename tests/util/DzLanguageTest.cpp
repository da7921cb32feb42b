/*
 * Tests DzLanguage, the shared choice of interface language and the translation tables it loads.
 * The fixture gives each test a fresh home, a reset DzLanguage, a fake system-language list
 * (Simplified Chinese by default) and a count of ChangedLanguageNotification posts. Teardown
 * restores the provider and MenuHelper's language and unit. Tests store an "appLanguage" default
 * and check language(), bundle() and loadedFolder() before and after setUpLanguages(). At start-up
 * that call settles the language, may post once, and sets MenuHelper's language and unit. Table
 * keys are Chinese source texts matched exactly, and a missing key returns itself.
 */
#include "util/DzLanguage.h"

#include "platform/NotificationCenter.h"
#include "platform/UserDefaults.h"
#include "context/MenuHelper.h"
#include "support/TestEnv.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <gtest/gtest.h>

namespace {

// m_posted counts posts under this name.
const QString kChanged = QStringLiteral("ChangedLanguageNotification");

class DzLanguageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The home is emptied and DzLanguage reset before anything reads them. After the reset,
        // the next shared() reads the stored default and system list anew, as
        // StoredListGivesItsFirstElement relies on.
        TestEnv::freshHome();
        DzLanguage::resetForTesting();
        system({QStringLiteral("zh-Hans-CN")});
        // The token is kept so TearDown can remove this observer, whose lambda captures the
        // fixture.
        m_token = NotificationCenter::shared().addObserver(kChanged, [this](const Notification &) { ++m_posted; });
    }
    // Clears state that outlives the fixture: the language provider and MenuHelper's language. The
    // unit goes back to millimetres.
    void TearDown() override
    {
        NotificationCenter::shared().removeObserver(m_token);
        DzLanguage::resetForTesting();
        DzLanguage::setSystemLanguagesProvider({});
        MenuHelper::shared().setAppLanguage(QString());
        MenuHelper::shared().setIsMmUnit(true);
    }
    // Installs a provider that returns a fixed list, most preferred first.
    static void system(const QStringList &languages)
    {
        DzLanguage::setSystemLanguagesProvider([languages] { return languages; });
    }
    // Writes the raw "appLanguage" value. Tests pass strings, lists and an int to check how it is
    // read.
    static void store(const QVariant &value)
    {
        UserDefaults::standard().setObject(value, QStringLiteral("appLanguage"));
    }
    static QString tr(const char *key)
    {
        // Looks the key up in the "Localizable" table of the loaded folder.
        return DzLanguage::stringForKey(QString::fromUtf8(key), QStringLiteral("Localizable"));
    }

    int m_posted = 0;
    NotificationCenter::Token m_token = 0;
};

} // namespace

TEST_F(DzLanguageTest, StoredGermanUsesTheGermanTable)
{
    store(QStringLiteral("de"));
    DzLanguage &lang = DzLanguage::shared();
    EXPECT_EQ(lang.language(), "de");
    EXPECT_EQ(lang.bundle(), QStringLiteral("de"));
    // The key includes its spaces. The versions without them, or with only one, miss and return
    // themselves.
    EXPECT_EQ(tr(" 文件 "), "Datei");
    // Keys match exactly, surrounding spaces and no-break spaces included.
    EXPECT_EQ(tr("文件"), "文件");
    EXPECT_EQ(tr(" 帮助"), " 帮助");
    // Only the no-break-space key is in the table, so the ordinary-space one returns itself.
    EXPECT_EQ(tr("关于\u00a0Tabrino"), "Über Tabrino");
    EXPECT_EQ(tr("关于 Tabrino"), "关于 Tabrino");
    // A key missing from the table answers itself.
    EXPECT_EQ(tr("没有这个键"), "没有这个键");
    EXPECT_EQ(DzLanguage::stringForKey(QStringLiteral(" 文件 "), QStringLiteral("OtherTable")), " 文件 ");

    // The stored language already has a folder, so start-up posts nothing, keeps millimetres and
    // records "de".
    DzLanguage::setUpLanguages();
    EXPECT_EQ(m_posted, 0);
    EXPECT_TRUE(MenuHelper::shared().isMmUnit());
    EXPECT_EQ(MenuHelper::shared().appLanguage(), "de");
    EXPECT_TRUE(MenuHelper::isDELanguage());
}

TEST_F(DzLanguageTest, StoredPortugueseUsesThePortugalFolderWithoutANotification)
{
    store(QStringLiteral("pt"));
    EXPECT_EQ(DzLanguage::shared().language(), "pt");
    // The code "pt" maps to the folder "pt-PT" while language() stays "pt".
    EXPECT_EQ(DzLanguage::shared().bundle(), QStringLiteral("pt-PT"));
    DzLanguage::setUpLanguages();
    EXPECT_EQ(m_posted, 0);
    EXPECT_EQ(DzLanguage::shared().bundle(), QStringLiteral("pt-PT"));
    EXPECT_TRUE(MenuHelper::shared().isMmUnit());
    EXPECT_EQ(MenuHelper::shared().appLanguage(), "pt");
}

TEST_F(DzLanguageTest, StoredChineseSwitchesToSimplifiedAtStartUp)
{
    system({QStringLiteral("en-US")});
    store(QStringLiteral("zh"));
    EXPECT_EQ(DzLanguage::shared().language(), "zh");
    // "zh" has no folder, so no bundle is set and the tables come from the system's English
    // ("en-US" loads "en").
    EXPECT_FALSE(DzLanguage::shared().bundle()); // there is no folder "zh"
    EXPECT_EQ(DzLanguage::shared().loadedFolder(), "en");
    EXPECT_EQ(tr(" 文件 "), "File");
    DzLanguage::setUpLanguages();
    // Start-up replaces "zh" with "zh-Hans" and posts once. The Chinese key then returns its own
    // source text, while MenuHelper keeps the code "zh".
    EXPECT_EQ(m_posted, 1);
    EXPECT_EQ(DzLanguage::shared().language(), "zh-Hans");
    EXPECT_EQ(DzLanguage::shared().bundle(), QStringLiteral("zh-Hans"));
    EXPECT_EQ(tr(" 文件 "), " 文件 ");
    EXPECT_EQ(MenuHelper::shared().appLanguage(), "zh");
}

TEST_F(DzLanguageTest, BritishEnglishSystemGivesEnglishAndInches)
{
    system({QStringLiteral("en-GB"), QStringLiteral("de-DE")});
    // Nothing is stored, so language() is empty until start-up picks one.
    EXPECT_EQ(DzLanguage::shared().language(), "");
    EXPECT_FALSE(DzLanguage::shared().bundle());
    // The first system entry "en-GB" selects "en", switches to inches and posts once. MenuHelper
    // records the full "en-GB".
    DzLanguage::setUpLanguages();
    EXPECT_EQ(DzLanguage::shared().language(), "en");
    EXPECT_FALSE(MenuHelper::shared().isMmUnit());
    EXPECT_EQ(MenuHelper::shared().appLanguage(), "en-GB");
    EXPECT_EQ(m_posted, 1);
    EXPECT_EQ(tr(" 文件 "), "File");
    EXPECT_EQ(tr("是否保存当前文件\u00a0?"), "Save the current file?");
}

// The language gives the unit at the first start; the user's choice then
// survives every later start.
TEST_F(DzLanguageTest, ChosenUnitSurvivesTheNextStart)
{
    // firstStart is the expected millimetre flag after a first start: false for en-US, true for
    // de-DE.
    struct Case {
        const char *system;
        bool firstStart;
    };
    for (const Case c : {Case{"en-US", false}, Case{"de-DE", true}}) {
        SCOPED_TRACE(c.system);
        // A fresh home per row makes the first setUpLanguages a first start.
        TestEnv::freshHome();
        system({QString::fromLatin1(c.system)});
        DzLanguage::setUpLanguages();
        EXPECT_EQ(MenuHelper::shared().isMmUnit(), c.firstStart);
        // The unit is flipped by hand, then a second start-up must keep that choice.
        MenuHelper::shared().setIsMmUnit(!c.firstStart); // the Units menu
        DzLanguage::setUpLanguages();                     // the next start
        EXPECT_EQ(MenuHelper::shared().isMmUnit(), !c.firstStart);
    }
}

TEST_F(DzLanguageTest, UnsupportedSystemLanguageKeepsEnglishTablesAndTheUnit)
{
    // "ko-KR" has no folder, so the English tables load while language() stays empty.
    system({QStringLiteral("ko-KR")});
    EXPECT_EQ(DzLanguage::shared().bundle(), QStringLiteral("en"));
    // In both rows start-up keeps the unit it finds and posts nothing.
    for (bool mm : {true, false}) {
        MenuHelper::shared().setIsMmUnit(mm);
        DzLanguage::setUpLanguages();
        EXPECT_EQ(DzLanguage::shared().language(), "");
        EXPECT_EQ(DzLanguage::shared().bundle(), QStringLiteral("en"));
        EXPECT_EQ(MenuHelper::shared().isMmUnit(), mm);
        EXPECT_EQ(MenuHelper::shared().appLanguage(), "ko-KR");
    }
    EXPECT_EQ(m_posted, 0);
    EXPECT_EQ(tr(" 编辑 "), "Edit");
}

TEST_F(DzLanguageTest, CanadianFrenchFollowsTheSystemUntilStartUpSelectsFrench)
{
    system({QStringLiteral("fr-CA")});
    EXPECT_EQ(DzLanguage::shared().language(), "");
    // No bundle is chosen, but the tables already follow the system's "fr" folder.
    EXPECT_FALSE(DzLanguage::shared().bundle());
    EXPECT_EQ(DzLanguage::shared().loadedFolder(), "fr");
    // Start-up turns the system match into a stored choice of "fr".
    DzLanguage::setUpLanguages();
    EXPECT_EQ(DzLanguage::shared().language(), "fr");
    EXPECT_EQ(DzLanguage::shared().bundle(), QStringLiteral("fr"));
    EXPECT_TRUE(MenuHelper::shared().isMmUnit());
    // French texts; a key missing from every table shows its source.
    EXPECT_EQ(tr(" 文件 "), "Fichier");
    EXPECT_EQ(tr("没有这个键"), "没有这个键");
}

TEST_F(DzLanguageTest, EveryLanguageHasTablesOfItsOwn)
{
    // Only Chinese shows the source texts.
    for (const QString &folder : DzLanguage::folderNames()) {
        // setLanguage switches the tables for each folder in turn. Only the zh-Hans tables leave
        // the source key unchanged.
        DzLanguage::setLanguage(folder);
        if (folder == QLatin1String("zh-Hans"))
            EXPECT_EQ(tr(" 文件 "), " 文件 ");
        else
            EXPECT_NE(tr(" 文件 "), " 文件 ") << folder.toStdString();
        EXPECT_FALSE(DzLanguage::shared().loadedTables().isEmpty()) << folder.toStdString();
    }
    DzLanguage::setLanguage(QStringLiteral("pl"));
    EXPECT_EQ(tr(" 编辑 "), "Edycja");
}

TEST_F(DzLanguageTest, StoredListGivesItsFirstElement)
{
    // A stored list counts by its first element, so "ja" is read.
    store(QStringList{QStringLiteral("ja"), QStringLiteral("en")});
    EXPECT_EQ(DzLanguage::shared().language(), "ja");
    EXPECT_EQ(DzLanguage::shared().bundle(), QStringLiteral("ja"));
    DzLanguage::resetForTesting();
    store(QStringList{});
    system({QStringLiteral("de-AT")});
    // An empty list reads as no choice, and the tables follow the system's "de-AT" to "de".
    EXPECT_EQ(DzLanguage::shared().language(), "");
    EXPECT_EQ(DzLanguage::shared().loadedFolder(), "de");
    DzLanguage::resetForTesting();
    // A stored int also reads as no choice.
    store(42);
    EXPECT_EQ(DzLanguage::shared().language(), "");
}

TEST_F(DzLanguageTest, SelectingPostsOnlyOnAChange)
{
    store(QStringLiteral("de"));
    // The language is already "de", so nothing is posted.
    DzLanguage::setLanguage(QStringLiteral("de"));
    EXPECT_EQ(m_posted, 0);
    DzLanguage::setLanguage(QStringLiteral("en"));
    EXPECT_EQ(m_posted, 1);
    EXPECT_EQ(tr(" 文件 "), "File");
    // The code is the folder name as it is: "pt" has no folder of its own.
    DzLanguage::setLanguage(QStringLiteral("pt"));
    EXPECT_EQ(m_posted, 2);
    EXPECT_FALSE(DzLanguage::shared().bundle());
    // "" follows the system (Simplified Chinese here: the system handles it).
    DzLanguage::setLanguage(QString());
    EXPECT_EQ(m_posted, 3);
    EXPECT_EQ(DzLanguage::shared().language(), "");
    EXPECT_FALSE(DzLanguage::shared().bundle());
    EXPECT_EQ(DzLanguage::shared().loadedFolder(), "zh-Hans");
}

TEST_F(DzLanguageTest, QtOwnTablesFollowTheLanguage)
{
    store(QStringLiteral("de"));
    // Creating the shared instance loads Qt's own German tables too.
    DzLanguage::shared();
    // A standard button text from Qt's own German table.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Abbrechen");
    // Switching languages swaps Qt's tables along with the program's.
    DzLanguage::setLanguage(QStringLiteral("en"));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Cancel");
}

TEST_F(DzLanguageTest, EveryAreaTableOfTheFolderIsLoaded)
{
    store(QStringLiteral("en"));
    QStringList expected;
    // Collects every "_en" table under ":/i18n", subfolders included.
    QDirIterator it(QStringLiteral(":/i18n"), {QStringLiteral("*_en.qm")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        expected.append(it.next());
    // Sorted because loadedTables is compared as a sorted list.
    expected.sort();
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_EQ(DzLanguage::shared().loadedTables(), expected);
    for (const QString &path : expected)
        EXPECT_TRUE(path.endsWith(QLatin1String("_en.qm"))) << path.toStdString();
    EXPECT_TRUE(std::any_of(expected.begin(), expected.end(),
                            [](const QString &p) { return p.endsWith(QLatin1String("/shell_en.qm")); }));
}

TEST(DzLanguageCatalogue, TwelveLanguages)
{
    // The two lists run in parallel: "zh" pairs with "zh-Hans" and "pt" with "pt-PT", and the rest
    // match.
    EXPECT_EQ(DzLanguage::languageCodes(),
              QStringList({"zh", "de", "en", "es", "fr", "ru", "pl", "ro", "ja", "it", "pt", "cs"}));
    EXPECT_EQ(DzLanguage::folderNames(),
              QStringList({"zh-Hans", "de", "en", "es", "fr", "ru", "pl", "ro", "ja", "it", "pt-PT", "cs"}));
    // hasFolder tests folder names, not language codes.
    EXPECT_TRUE(DzLanguage::hasFolder(QStringLiteral("pt-PT")));
    EXPECT_FALSE(DzLanguage::hasFolder(QStringLiteral("pt")));
    EXPECT_FALSE(DzLanguage::hasFolder(QStringLiteral("zh")));
}
