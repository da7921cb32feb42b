/*
 * Checks the list-valued preferences that WdConfigHelper keeps: recent pictures, favourite logos,
 * icons and borders, recent label paths and devices, near label paths, and per-file display names.
 * Each test starts from newRun() and changes a list through the helper's add and remove calls. It
 * then compares the helper's in-memory answer with what PropertyList reads back from the config
 * file through stored(). resetForTesting() stands for a new run, so any value asserted after it
 * must have come from the file. The cap test also counts store opens, to show that refused or
 * duplicate adds write nothing.
 */
#include "DocumentTestSupport.h"

#include "context/WdConfigHelper.h"
#include "platform/PropertyList.h"
#include "platform/UserDefaults.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

using documenttest::newRun;

// Parses the config file afresh on every call and returns the value under key. It returns an
// invalid QVariant when the file cannot be parsed or the key is missing, so assertions see the
// file itself and not the helper's loaded copy.
QVariant stored(const char *key)
{
    auto root = PropertyList::readFile(WdConfigHelper::configPath());
    return root ? root->toMap().value(QLatin1String(key)) : QVariant();
}

// Turns a string list into the QVariantList form that the property list holds, so an expected list
// compares equal to what stored() returns.
QVariantList texts(const QStringList &l)
{
    return QVariantList(l.begin(), l.end());
}

} // namespace

// Recent pictures go newest first and only three are kept. Adding a name already in the list, or
// an empty name, leaves the order as it is.
TEST(ConfigLists, RecentPicturesKeepTheNewestThree)
{
    newRun();
    EXPECT_TRUE(WdConfigHelper::recentlyArray().isEmpty());
    EXPECT_EQ(stored("SLRecentlyArray"), QVariant(QVariantList{})); // the empty default is written
    // Four adds into a list of three: p1 is pushed out, and p4, p3, p2 remain, newest first.
    for (const char *name : {"p1", "p2", "p3", "p4"})
        WdConfigHelper::addRecentlyLogo(QLatin1String(name));
    const QStringList newest{"p4", "p3", "p2"};
    EXPECT_EQ(WdConfigHelper::recentlyArray(), newest);
    WdConfigHelper::addRecentlyLogo(QStringLiteral("p2")); // already there: unchanged
    EXPECT_EQ(WdConfigHelper::recentlyArray(), newest);
    // An empty name is ignored and is not stored.
    WdConfigHelper::addRecentlyLogo(QString());
    EXPECT_EQ(WdConfigHelper::recentlyArray(), newest);
    // The file holds the same three names in the same order as the in-memory list.
    EXPECT_EQ(stored("SLRecentlyArray"), QVariant(texts(newest)));
}

// Each list keeps insertion order without duplicates. Most lists leave a re-added entry where it
// was, but the near cloud list moves it to the end.
TEST(ConfigLists, FavouritesRecentLabelsAndDevices)
{
    newRun();
    WdConfigHelper::collectLogo(QStringLiteral("cat.png"));
    WdConfigHelper::collectLogo(QStringLiteral("cat.png"));
    WdConfigHelper::collectLogo(QStringLiteral("dog"));
    // A name already stored is kept once.
    EXPECT_EQ(WdConfigHelper::logoCollectionArray(), QStringList({"cat.png", "dog"}));
    WdConfigHelper::unCollectLogo(QStringLiteral("cat.png"));
    EXPECT_EQ(WdConfigHelper::logoCollectionArray(), QStringList({"dog"}));
    // Removing a name that is absent changes nothing, so the file still holds only dog.
    WdConfigHelper::unCollectLogo(QStringLiteral("absent"));
    EXPECT_EQ(stored("SLLogoCollectionArray"), QVariant(texts({"dog"})));

    WdConfigHelper::collectIcon(QStringLiteral("i"));
    WdConfigHelper::collectBorder(QStringLiteral("b"));
    WdConfigHelper::unCollectIcon(QStringLiteral("i"));
    EXPECT_TRUE(WdConfigHelper::iconCollectionArray().isEmpty());
    EXPECT_EQ(WdConfigHelper::borderCollectionArray(), QStringList({"b"}));

    const QString a = QStringLiteral("/labels/A.kvl"), b = QStringLiteral("/labels/B.kvl");
    WdConfigHelper::addRecentlyUseLabelPath(a);
    WdConfigHelper::addRecentlyUseLabelPath(b);
    // Re-adding a path already in the list leaves the order a, b. The path is not moved to the
    // front.
    WdConfigHelper::addRecentlyUseLabelPath(a);
    EXPECT_EQ(WdConfigHelper::recentlyUseLabelPathArr(), QStringList({a, b}));
    // An empty path matches nothing and removes nothing.
    WdConfigHelper::removeLabelPath(QString());
    WdConfigHelper::removeLabelPath(a);
    EXPECT_EQ(WdConfigHelper::recentlyUseLabelPathArr(), QStringList({b}));

    WdConfigHelper::addRecentlyConnectedDevice(QStringLiteral("J27"));
    WdConfigHelper::addRecentlyConnectedDevice(QStringLiteral("P1"));
    WdConfigHelper::addRecentlyConnectedDevice(QStringLiteral("J27"));
    EXPECT_EQ(WdConfigHelper::recentlyConnectedDevice(), QStringList({"J27", "P1"}));

    WdConfigHelper::addNearLabelPath(QStringLiteral("x"));
    WdConfigHelper::addNearLabelPath(QStringLiteral("y"));
    WdConfigHelper::addNearLabelPath(QStringLiteral("x"));
    EXPECT_EQ(WdConfigHelper::nearLabelPathArray(), QStringList({"x", "y"}));
    WdConfigHelper::removeNearLabelPath(QStringLiteral("y"));
    EXPECT_EQ(WdConfigHelper::nearLabelPathArray(), QStringList({"x"}));
    WdConfigHelper::addNearCloundLabelPath(QStringLiteral("c1"));
    WdConfigHelper::addNearCloundLabelPath(QStringLiteral("c2"));
    // Unlike the near label paths above, re-adding c1 here moves it to the end, which gives c2,
    // c1.
    WdConfigHelper::addNearCloundLabelPath(QStringLiteral("c1"));
    EXPECT_EQ(WdConfigHelper::nearCloundLabelPathArray(), QStringList({"c2", "c1"}));
    WdConfigHelper::removeNearCloundLabel();
    EXPECT_TRUE(WdConfigHelper::nearCloundLabelPathArray().isEmpty());

    // These three setters are not read back here. They are checked after the reset, from the file.
    WdConfigHelper::setLogoVersion(QStringLiteral("3"), QVariantList{1, QStringLiteral("a")});
    WdConfigHelper::addFontName(QStringLiteral("Noto"), QStringLiteral("2"), QStringLiteral("g"));
    WdConfigHelper::setFontArray({QStringLiteral("f")});

    WdConfigHelper::resetForTesting(); // everything comes back from the file
    EXPECT_EQ(WdConfigHelper::recentlyUseLabelPathArr(), QStringList({b}));
    EXPECT_EQ(WdConfigHelper::logoCollectionArray(), QStringList({"dog"}));
    EXPECT_EQ(WdConfigHelper::nearLabelPathArray(), QStringList({"x"}));
    EXPECT_EQ(WdConfigHelper::logoVersion(), QStringLiteral("3"));
    // The integer 1 comes back from the file as qlonglong, the type that property-list integers
    // are read as.
    EXPECT_EQ(WdConfigHelper::logoArray(), (QVariantList{qlonglong(1), QStringLiteral("a")}));
    // The version and the second text are stored joined by five asterisks under the font name: 2
    // and g give 2*****g.
    EXPECT_EQ(WdConfigHelper::fontDictionary().value("Noto"), QVariant(QStringLiteral("2*****g")));
    EXPECT_EQ(WdConfigHelper::fontArray(), QVariantList({QStringLiteral("f")}));
    // Keys never set in this run read as empty lists after the reload.
    EXPECT_TRUE(WdConfigHelper::bleConnectArray().isEmpty());
    EXPECT_TRUE(WdConfigHelper::fontIdNameArray().isEmpty());
}

// Of five collected names only three are counted. kept.png maps through UserDefaults to a file
// that exists, and gone.png maps to a path that does not exist.
TEST(ConfigLists, CountsOnlyFavouritesThatCanBeShown)
{
    const QString home = newRun();
    const QString readable = home + QStringLiteral("/pictures/kept.png");
    QDir().mkpath(home + QStringLiteral("/pictures"));
    QFile f(readable);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("png");
    f.close();
    // The name kept.png is mapped to the path of the file just written, and gone.png to a missing
    // path.
    UserDefaults::standard().setObject(readable, QStringLiteral("kept.png"));
    UserDefaults::standard().setObject(QStringLiteral("/nowhere/gone.png"), QStringLiteral("gone.png"));

    for (const char *name : {"https://cloud/x.png", "builtin", "nodefault.png", "kept.png", "gone.png"})
        WdConfigHelper::collectLogo(QLatin1String(name));
    EXPECT_EQ(WdConfigHelper::logoCollectionArrayCount(), 3);
}

// Display names are keyed by the file's full path, so two files of the same
// name in different folders keep their own names.
// A full favourites list takes no more names and is not rewritten; a name
// already stored counts as stored and writes nothing either.
TEST(ConfigLists, FavouritesStopAtTheirCap)
{
    newRun();
    QStringList names;
    // Fills the icon favourites exactly to kMaxCollection with distinct names.
    for (int i = 0; i < WdConfigHelper::kMaxCollection; ++i)
        names << QStringLiteral("https://cloud/%1.png").arg(i);
    for (const QString &name : names)
        ASSERT_TRUE(WdConfigHelper::collectIcon(name));
    // Records how many times the store has been opened so far, so the next two calls can be shown
    // to write nothing.
    const int opened = WdConfigHelper::storeOpenCountForTesting();
    // At the cap a new name is refused with false.
    EXPECT_FALSE(WdConfigHelper::collectIcon(QStringLiteral("one-too-many")));
    // A name already stored reports true even at the cap.
    EXPECT_TRUE(WdConfigHelper::collectIcon(names.first()));
    EXPECT_EQ(WdConfigHelper::storeOpenCountForTesting(), opened);
    EXPECT_EQ(stored("SLIconCollectionArray"), QVariant(texts(names)));
    // Removing one makes room again.
    WdConfigHelper::unCollectIcon(names.last());
    EXPECT_TRUE(WdConfigHelper::collectIcon(QStringLiteral("one-too-many")));
    EXPECT_EQ(WdConfigHelper::iconCollectionArray().last(), QStringLiteral("one-too-many"));
}

// Display names are found through the full path. A path containing .. that resolves to the same
// file finds the same name.
TEST(ConfigLists, DisplayNamesPerFile)
{
    newRun();
    const QString a = QStringLiteral("/one/label.kvl"), b = QStringLiteral("/two/label.kvl");
    EXPECT_FALSE(WdConfigHelper::getChangeNameByFilePath(a).has_value());
    WdConfigHelper::saveChangeNameByFilePath(a, QStringLiteral("Shelf labels"));
    WdConfigHelper::saveChangeNameByFilePath(b, QStringLiteral("Jars"));
    UserDefaults::standard().reload(); // written through at once
    EXPECT_EQ(WdConfigHelper::getChangeNameByFilePath(a), QStringLiteral("Shelf labels"));
    EXPECT_EQ(WdConfigHelper::getChangeNameByFilePath(QStringLiteral("/one/../one/label.kvl")),
              QStringLiteral("Shelf labels"));
    EXPECT_EQ(WdConfigHelper::getChangeNameByFilePath(b), QStringLiteral("Jars"));
    // A label called like another preference does not touch it.
    UserDefaults::standard().setObject(QStringLiteral("de"), QStringLiteral("appLanguage"));
    // A label file named appLanguage.kvl must not overwrite the appLanguage preference that was
    // set just above.
    WdConfigHelper::saveChangeNameByFilePath(QStringLiteral("/x/appLanguage.kvl"), QStringLiteral("N"));
    EXPECT_EQ(UserDefaults::standard().stringForKey(QStringLiteral("appLanguage")), QStringLiteral("de"));

    WdConfigHelper::delChangeNameByFilePath(a);
    EXPECT_FALSE(WdConfigHelper::getChangeNameByFilePath(a).has_value());
    EXPECT_EQ(WdConfigHelper::getChangeNameByFilePath(b), QStringLiteral("Jars"));
}
