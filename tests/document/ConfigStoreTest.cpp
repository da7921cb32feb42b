/*
 * Tests the config store behind WdConfigHelper and the DzCache store class. It covers first-run
 * defaults and how they are written, value types in the file, reading back after
 * resetForTesting(), recovery from broken or mistyped files, a single load under concurrent first
 * reads, write failures, and DzCache's shared temporary object cache. fileContent() and writeRaw()
 * work on the file directly. readWithPython() confirms that an independent plist reader, Python's
 * plistlib, can parse what was written. The last test shows that MenuHelper's view options are the
 * same stored preferences.
 */
#include "DocumentTestSupport.h"

#include "context/DzCache.h"
#include "context/WdConfigHelper.h"
#include "platform/PropertyList.h"
#include "context/MenuHelper.h"
#include "support/TestEnv.h"

#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>
#include <atomic>
#include <vector>

namespace {

using documenttest::newRun;

// Parses the config file afresh and returns its top-level dictionary. It returns an empty map when
// the file is missing or cannot be read as a property list.
QVariantMap fileContent()
{
    auto root = PropertyList::readFile(WdConfigHelper::configPath());
    return root ? root->toMap() : QVariantMap();
}

// Overwrites the config file with exact bytes, truncating it first, so a test can plant broken
// content. A failed ASSERT_TRUE here returns from this helper only, not from the calling test.
void writeRaw(const QByteArray &bytes)
{
    QFile f(WdConfigHelper::configPath());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// The file as Python's plistlib reads it, as JSON.
QJsonObject readWithPython()
{
    // Runs python3 with a short script that loads the plist given by path and prints it as JSON.
    // default=str turns values that JSON cannot hold into text.
    QProcess p;
    p.start(QStringLiteral("python3"),
            {QStringLiteral("-c"),
             QStringLiteral("import plistlib,json,sys\n"
                            "d=plistlib.load(open(sys.argv[1],'rb'))\n"
                            "print(json.dumps(d, default=str))"),
             WdConfigHelper::configPath()});
    // A timeout, a missing interpreter or a parse error gives an empty object, and the callers'
    // comparisons then fail on it.
    if (!p.waitForFinished(TestEnv::kPatienceMs) || p.exitCode() != 0)
        return {};
    return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
}

} // namespace

// The config file does not exist until the first read. That first read creates it with the default
// it returned.
TEST(ConfigStore, FirstRunAnswersDefaultsAndWritesThem)
{
    newRun();
    EXPECT_FALSE(QFile::exists(WdConfigHelper::configPath()));
    EXPECT_TRUE(WdConfigHelper::isMmUnit());
    ASSERT_TRUE(QFile::exists(WdConfigHelper::configPath()));
    const QJsonObject py = readWithPython();
    // Only the key actually read is written, so at this point the file holds isMmUnit and nothing
    // else.
    EXPECT_EQ(py, QJsonObject({{"isMmUnit", true}}));

    // An absent key with no default leaves no key, though the file is written.
    EXPECT_FALSE(WdConfigHelper::oneToNText().has_value());
    EXPECT_FALSE(fileContent().contains(QStringLiteral("oneToNText")));

    // Each getter is called here, in this order. The call reads the getter's default and also
    // writes that default into the file, which the loop below checks key by key.
    const struct {
        const char *key;
        QVariant value;
    } defaults[] = {
        {"defaultTextFontHeight", qlonglong(WdConfigHelper::defaultTextFontHeight())},
        {"defaultTextHorAlignment", qlonglong(WdConfigHelper::defaultTextHorAlignment())},
        {"defaultBarcodeFontHeight", qlonglong(WdConfigHelper::defaultBarcodeFontHeight())},
        {"defaultPrintBlackGapHeight", qlonglong(WdConfigHelper::defaultPrintBlackGapHeight())},
        {"defaultPrintDarkness", qlonglong(WdConfigHelper::defaultPrintDarkness())},
        {"defaultPrintSpeed", qlonglong(WdConfigHelper::defaultPrintSpeed())},
        {"defaultImageColorMode", qlonglong(WdConfigHelper::defaultImageColorMode())},
        {"defaultCopies", WdConfigHelper::defaultCopies()},
        {"defaultPrintQuality", WdConfigHelper::defaultPrintQuality()},
        {"defaultAfterPrint", WdConfigHelper::defaultAfterPrint()},
        {"xxdefaultSystemDarkness", WdConfigHelper::defaultSystemDarkness()},
        {"defaultTextLineSpace", WdConfigHelper::defaultTextLineSpace()},
        {"isDisplayGuideLine", WdConfigHelper::isDisplayGuideLine()},
        {"isDisplayIndictor", WdConfigHelper::isDisplayIndictor()},
        {"isMirror", WdConfigHelper::isMirror()},
        {"defaultRectangleIsFilled", WdConfigHelper::defaultRectangleIsFilled()},
        {"defaultImageIsTile", WdConfigHelper::defaultImageIsTile()},
        {"defaultIsCircularTag", WdConfigHelper::defaultIsCircularTag()},
    };
    // Integer defaults are given as qlonglong to match the conversions in the table above. The
    // xx-prefixed key's default is an empty string.
    const QVariantMap expected = {
        {"defaultTextFontHeight", qlonglong(28)}, {"defaultTextHorAlignment", qlonglong(2)},
        {"defaultBarcodeFontHeight", qlonglong(10)}, {"defaultPrintBlackGapHeight", qlonglong(3)},
        {"defaultPrintDarkness", qlonglong(-1)}, {"defaultPrintSpeed", qlonglong(4)},
        {"defaultImageColorMode", qlonglong(2)}, {"defaultCopies", QStringLiteral("1")},
        {"defaultPrintQuality", QStringLiteral("自动")}, {"defaultAfterPrint", QStringLiteral("无")},
        {"xxdefaultSystemDarkness", QString()}, {"defaultTextLineSpace", QStringLiteral("1_0")},
        {"isDisplayGuideLine", true}, {"isDisplayIndictor", true}, {"isMirror", false},
        {"defaultRectangleIsFilled", false}, {"defaultImageIsTile", false}, {"defaultIsCircularTag", false},
    };
    const QVariantMap stored = fileContent();
    for (const auto &d : defaults) {
        // Streaming d.key into the message names the failing key.
        EXPECT_EQ(d.value, expected.value(QLatin1String(d.key))) << d.key;
        EXPECT_TRUE(stored.contains(QLatin1String(d.key))) << d.key;
    }
    // Some defaults are written with another type than the setter writes.
    EXPECT_EQ(stored.value("defaultRectangleIsFilled").typeId(), QMetaType::LongLong);
    EXPECT_EQ(stored.value("defaultImageIsTile").typeId(), QMetaType::Bool);
    EXPECT_EQ(stored.value("isMirror").typeId(), QMetaType::Bool);
    EXPECT_EQ(stored.value("defaultPrintSpeed").typeId(), QMetaType::LongLong);
    // After the setters the stored types swap. defaultImageIsTile is written as the integer 1 and
    // defaultRectangleIsFilled as a bool, the reverse of their first-run defaults.
    WdConfigHelper::setDefaultImageIsTile(true);
    WdConfigHelper::setDefaultRectangleIsFilled(true);
    EXPECT_EQ(fileContent().value("defaultImageIsTile"), QVariant(qlonglong(1)));
    EXPECT_EQ(fileContent().value("defaultRectangleIsFilled"), QVariant(true));
}

// Some getters return single-precision values widened to double. The default 0.1 reads as
// 0.10000000149011612, and 25.4 reads as 25.399999618530273.
TEST(ConfigStore, SinglePrecisionReadsAndLabelSizeFromTheFile)
{
    newRun();
    EXPECT_EQ(WdConfigHelper::defaultTextCharSpace(), 0.10000000149011612);
    EXPECT_EQ(WdConfigHelper::defaultRectangleLineWidth(), 0.7055555449591742);
    EXPECT_EQ(WdConfigHelper::defaultLabelWidth(), 0.0);
    WdConfigHelper::setDefaultLabelWidth(25.4);
    // The file holds the exact double 25.4. Only the getter narrows it.
    EXPECT_EQ(fileContent().value("defaultLabelWidth").toDouble(), 25.4);
    EXPECT_EQ(WdConfigHelper::defaultLabelWidth(), 25.399999618530273);
    // The size is read from the file on every call.
    QVariantMap content = fileContent();
    content.insert(QStringLiteral("defaultLabelWidth"), 60.0);
    ASSERT_TRUE(PropertyList::writeFile(WdConfigHelper::configPath(), content));
    // 60.0 is exact in single precision, so the edited file value comes back unchanged, and the
    // same holds for 12.5 below.
    EXPECT_EQ(WdConfigHelper::defaultLabelWidth(), 60.0);
    WdConfigHelper::setDefaultLabelHeight(12.5);
    EXPECT_EQ(WdConfigHelper::defaultLabelHeight(), 12.5);
}

// Setters write through to the file and survive resetForTesting(). They leave intact keys they do
// not own, here a parsed spreadsheet stored under its path.
TEST(ConfigStore, SettersRememberWriteAndKeepOtherKeys)
{
    newRun();
    const QString pathKey = QStringLiteral("/x/y/data.xlsx");
    const QVariantMap parsedTable{{"sheets", QVariantList{QVariantList{"a", "b"}}}, {"name", "data.xlsx"}};
    // Seeds the file with a nested value under a path key, so later writes can be shown to keep
    // it.
    ASSERT_TRUE(PropertyList::writeFile(WdConfigHelper::configPath(), QVariantMap{{pathKey, parsedTable}}));

    EXPECT_FALSE(WdConfigHelper::isMirror());
    WdConfigHelper::setisMirror(true);
    EXPECT_TRUE(WdConfigHelper::isMirror());
    WdConfigHelper::setDefaultCopies(QStringLiteral("5"));
    WdConfigHelper::setDefaultPrintDarkness(12);
    WdConfigHelper::setOneToNText(QStringLiteral("1-3,5"));
    WdConfigHelper::setDefaultTextFontHeight(31);
    // A path with a space and non-ASCII characters checks that the text survives the plist round
    // trip.
    WdConfigHelper::addRecentlyUseLabelPath(QStringLiteral("/home/u/a b/标签.kvl"));

    WdConfigHelper::resetForTesting(); // a new run
    EXPECT_TRUE(WdConfigHelper::isMirror());
    EXPECT_EQ(WdConfigHelper::defaultCopies(), QStringLiteral("5"));
    EXPECT_EQ(WdConfigHelper::defaultPrintDarkness(), 12);
    EXPECT_EQ(WdConfigHelper::oneToNText(), QStringLiteral("1-3,5"));
    EXPECT_EQ(WdConfigHelper::defaultTextFontHeight(), 31);
    EXPECT_EQ(WdConfigHelper::recentlyUseLabelPathArr(), QStringList{QStringLiteral("/home/u/a b/标签.kvl")});
    EXPECT_EQ(fileContent().value(pathKey), QVariant(parsedTable));

    // A setter before the first read is what that read gives.
    WdConfigHelper::resetForTesting();
    WdConfigHelper::setIsAntiColor(true);
    EXPECT_TRUE(WdConfigHelper::isAntiColor());
    // isMirror still reads true, so the load started by the setter also brought in the earlier
    // value from the file.
    EXPECT_TRUE(WdConfigHelper::isMirror());

    // A value changed in the file during the run is not seen once loaded, and
    // the next write keeps the file's other content.
    QVariantMap content = fileContent();
    content.insert(QStringLiteral("isMirror"), false);
    content.insert(QStringLiteral("foreign"), QStringLiteral("kept"));
    ASSERT_TRUE(PropertyList::writeFile(WdConfigHelper::configPath(), content));
    // The file now says false, but the value loaded earlier, true, is still returned.
    EXPECT_TRUE(WdConfigHelper::isMirror());
    // This write must merge with the file's current content, keeping the foreign key added above.
    WdConfigHelper::setIsShake(true);
    EXPECT_EQ(fileContent().value("foreign"), QVariant(QStringLiteral("kept")));
    EXPECT_EQ(fileContent().value(pathKey), QVariant(parsedTable));

    // An independent plist reader sees the bool and the string as their native types, and the path
    // key survives.
    const QJsonObject py = readWithPython();
    EXPECT_EQ(py.value("isShake").toBool(), true);
    EXPECT_EQ(py.value("defaultCopies").toString(), QStringLiteral("5"));
    EXPECT_TRUE(py.contains(pathKey));
}

// A file that is not a dictionary, cut-off XML, binary garbage and an empty file all read as
// defaults. The next write replaces each of them with a valid dictionary.
TEST(ConfigStore, BrokenFilesAndWrongTypesReadAsDefaults)
{
    const QByteArray broken[] = {
        "<?xml version=\"1.0\"?><plist version=\"1.0\"><array><string>x</string></array></plist>",
        "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>isMmUnit</key><fal",
        "\x00\x01garbage",
        "",
    };
    for (const QByteArray &bytes : broken) {
        newRun();
        writeRaw(bytes);
        // Defaults come back even though the file exists.
        EXPECT_TRUE(WdConfigHelper::isMmUnit());
        EXPECT_EQ(WdConfigHelper::defaultPrintSpeed(), 4);
        WdConfigHelper::setisMirror(true);
        auto root = PropertyList::readFile(WdConfigHelper::configPath());
        // After setisMirror the file must parse as a dictionary that holds the new key.
        ASSERT_TRUE(root);
        ASSERT_EQ(root->typeId(), QMetaType::QVariantMap);
        EXPECT_EQ(root->toMap().value("isMirror"), QVariant(true));
    }

    // These keys are present but of the wrong type. Lists and maps fall back to the defaults,
    // while text is converted where it can be.
    newRun();
    ASSERT_TRUE(PropertyList::writeFile(
        WdConfigHelper::configPath(),
        QVariantMap{{"isMmUnit", QVariantList{1, 2}},
                    {"defaultPrintSpeed", QVariantMap{{"a", 1}}},
                    {"defaultCopies", qlonglong(7)},
                    {"isMirror", QStringLiteral("YES")},
                    {"defaultPrintDarkness", QStringLiteral("15 dots")},
                    {"defaultBarcodeFontName", QString()},
                    {"SLRecentlyArray", QStringLiteral("not a list")},
                    {"fontDictionary", QVariantList{}}}));
    EXPECT_TRUE(WdConfigHelper::isMmUnit());
    EXPECT_EQ(WdConfigHelper::defaultPrintSpeed(), 4);
    // An integer 7 where text is expected is not converted, so the default 1 is returned.
    EXPECT_EQ(WdConfigHelper::defaultCopies(), QStringLiteral("1"));
    EXPECT_TRUE(WdConfigHelper::isMirror());            // text converted as a flag
    EXPECT_EQ(WdConfigHelper::defaultPrintDarkness(), 15); // leading digits
    // An empty barcode font name falls back to the text font name, which is itself not empty.
    EXPECT_EQ(WdConfigHelper::defaultBarcodeFontName(), WdConfigHelper::defaultTextFontName());
    EXPECT_FALSE(WdConfigHelper::defaultBarcodeFontName().isEmpty());
    EXPECT_TRUE(WdConfigHelper::recentlyArray().isEmpty());
    EXPECT_TRUE(WdConfigHelper::fontDictionary().isEmpty());
    // Writing the list replaces the wrong-typed value with a proper list.
    WdConfigHelper::addRecentlyLogo(QStringLiteral("p1"));
    EXPECT_EQ(fileContent().value("SLRecentlyArray"), QVariant(QVariantList{QStringLiteral("p1")}));
}

// Eight threads wait on go, so they call isAntiColor at nearly the same moment. Each must see the
// default false, and the store must be opened only once.
TEST(ConfigStore, FirstLoadRunsOnceUnderConcurrentCalls)
{
    newRun();
    std::atomic<int> go{0};
    std::atomic<int> yes{0};
    std::vector<std::unique_ptr<QThread>> threads;
    for (int i = 0; i < 8; ++i) {
        threads.emplace_back(QThread::create([&] {
            // Spins with yields until go is set, so no thread reads before all eight have been
            // started.
            while (go.load() == 0)
                QThread::yieldCurrentThread();
            if (WdConfigHelper::isAntiColor() == false)
                yes.fetch_add(1);
        }));
        threads.back()->start();
    }
    go = 1;
    for (auto &t : threads)
        t->wait();
    EXPECT_EQ(yes.load(), 8);
    // One open across eight concurrent first reads, and a further read afterwards does not open
    // the store again.
    EXPECT_EQ(WdConfigHelper::storeOpenCountForTesting(), 1);
    WdConfigHelper::isAntiColor();
    EXPECT_EQ(WdConfigHelper::storeOpenCountForTesting(), 1);
}

// defaultDate is fixed for the whole run. Waiting until the clock has passed it and asking again
// returns the same value.
TEST(ConfigStore, DefaultDateStaysTheSameInARun)
{
    newRun();
    const QDateTime first = WdConfigHelper::defaultDate();
    // Asked again once the clock shows a later time.
    while (QDateTime::currentDateTime() <= first)
        QThread::yieldCurrentThread();
    EXPECT_EQ(WdConfigHelper::defaultDate(), first);
    // Further first-run defaults: no user id, auto size on, auto height off.
    EXPECT_EQ(WdConfigHelper::userId(), QString());
    EXPECT_TRUE(WdConfigHelper::defaultTextIsAutoSize());
    EXPECT_FALSE(WdConfigHelper::defaultTextIsAutoHeight());
}

// DzCache on a separate file. A missing file reads as empty. setDocumentValue takes the value
// first and the key second. The default given to documentValueForKey is in the file after the next
// write. A null value removes the key.
TEST(ConfigStore, StoreRoundTripAndWriteFailures)
{
    const QString home = newRun();
    DzCache store(home + QStringLiteral("/other.plist"));
    EXPECT_TRUE(store.cacheDt().isEmpty());
    EXPECT_EQ(store.documentValueForKey(QStringLiteral("k"), QStringLiteral("d")), QVariant(QStringLiteral("d")));
    EXPECT_TRUE(store.setDocumentValue(qlonglong(3), QStringLiteral("/a/b.xlsx")));
    DzCache again(home + QStringLiteral("/other.plist"));
    EXPECT_EQ(again.cacheDt().value("k"), QVariant(QStringLiteral("d")));
    EXPECT_EQ(again.cacheDt().value("/a/b.xlsx"), QVariant(qlonglong(3)));
    again.setDocumentValue(QVariant(), QStringLiteral("k"));
    EXPECT_FALSE(DzCache(home + QStringLiteral("/other.plist")).cacheDt().contains("k"));
    // An empty path gives an empty store.
    EXPECT_TRUE(DzCache(QString()).cacheDt().isEmpty());

    // Two stores open at once keep each other's keys.
    DzCache first(home + QStringLiteral("/other.plist"));
    DzCache second(home + QStringLiteral("/other.plist"));
    first.setDocumentValue(QStringLiteral("1"), QStringLiteral("/data/a.xlsx"));
    // second was opened before first wrote, so second's write must merge with the file as it is
    // now and not with its own loaded copy.
    second.setDocumentValue(QStringLiteral("2"), QStringLiteral("isMirror"));
    const QVariantMap both = DzCache(home + QStringLiteral("/other.plist")).cacheDt();
    EXPECT_EQ(both.value("/data/a.xlsx"), QVariant(QStringLiteral("1")));
    EXPECT_EQ(both.value("isMirror"), QVariant(QStringLiteral("2")));

    // A store whose folder cannot be written reports it once, keeps the old file.
    int reported = 0;
    // The handler is set through the class, so it is cleared at the end of the test, leaving later
    // tests unaffected.
    DzCache::setWriteFailureHandler([&](const QString &) { ++reported; });
    const QString blocked = home + QStringLiteral("/blocked");
    QFile blocker(blocked);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)); // a file where a folder should be
    blocker.close();
    DzCache unwritable(blocked + QStringLiteral("/config.plist"));
    // Both writes fail, but the handler is called only for the first.
    EXPECT_FALSE(unwritable.setDocumentValue(true, QStringLiteral("a")));
    EXPECT_FALSE(unwritable.setDocumentValue(true, QStringLiteral("b")));
    EXPECT_EQ(reported, 1);
    DzCache::setWriteFailureHandler(nullptr);
}

// The static temporary cache. An empty key or an empty value is not stored, and adding under the
// same key replaces the entry. Large images push out least recently used entries but keep the
// clipboard key. Threads can use the cache at once, and cleanAllTempObjects drops everything.
TEST(ConfigStore, TemporaryCacheIsSharedBoundedAndClearable)
{
    // Starts from an empty cache, since it is shared by the whole process.
    DzCache::cleanAllTempObjects();
    DzCache::addTempObject(std::any(QStringLiteral("x")), QString());
    DzCache::addTempObject(std::any(), QStringLiteral("empty"));
    EXPECT_EQ(DzCache::tempObjectCount(), 0);

    DzCache::addTempObject(std::any(42), QStringLiteral("BarcodeImage_1_abc"));
    DzCache::addTempObject(std::any(43), QStringLiteral("BarcodeImage_1_abc")); // replaces
    ASSERT_TRUE(DzCache::tempObjectForKey(QStringLiteral("BarcodeImage_1_abc")).has_value());
    EXPECT_EQ(std::any_cast<int>(DzCache::tempObjectForKey(QStringLiteral("BarcodeImage_1_abc"))), 43);
    DzCache::addTempObject(std::any(QVariantList{1}), QStringLiteral("SLPasteBoard"));

    // Large pictures push the least recently used ones out; the clipboard stays.
    const QImage big(4096, 4096, QImage::Format_ARGB32); // 64 MB
    // Six 64 MB images are added in order 0 to 5. The first two are evicted and the last one
    // stays.
    for (int i = 0; i < 6; ++i)
        DzCache::addTempObject(std::any(big), QStringLiteral("QrcodeImage1_%1_x").arg(i));
    EXPECT_FALSE(DzCache::tempObjectForKey(QStringLiteral("QrcodeImage1_0_x")).has_value());
    EXPECT_FALSE(DzCache::tempObjectForKey(QStringLiteral("QrcodeImage1_1_x")).has_value());
    EXPECT_TRUE(DzCache::tempObjectForKey(QStringLiteral("QrcodeImage1_5_x")).has_value());
    EXPECT_TRUE(DzCache::tempObjectForKey(QStringLiteral("SLPasteBoard")).has_value());
    // After eviction the dictionary view and the count agree.
    EXPECT_EQ(DzCache::tempDictionary().size(), DzCache::tempObjectCount());

    // Many threads at once (the renderer's queues and the main thread).
    std::vector<std::unique_ptr<QThread>> threads;
    // Four threads each go through 50 keys 2000 times, mixing adds and reads on the same entries.
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back(QThread::create([t] {
            for (int i = 0; i < 2000; ++i) {
                const QString key = QStringLiteral("k%1_%2").arg(t).arg(i % 50);
                DzCache::addTempObject(std::any(i), key);
                (void)DzCache::tempObjectForKey(key);
            }
        }));
        threads.back()->start();
    }
    for (auto &th : threads)
        th->wait();

    DzCache::cleanAllTempObjects();
    EXPECT_EQ(DzCache::tempObjectCount(), 0);
    // Clearing also removes the clipboard entry, which eviction kept.
    EXPECT_FALSE(DzCache::tempObjectForKey(QStringLiteral("SLPasteBoard")).has_value());
    EXPECT_FALSE(DzCache::tempObjectForKey(QStringLiteral("k0_1")).has_value());
}

// MenuHelper's unit, indicator and guide-line options read and write the same stored keys as
// WdConfigHelper.
TEST(ConfigStore, AppContextViewOptionsAreStoredPreferences)
{
    newRun();
    MenuHelper &m = MenuHelper::shared();
    EXPECT_TRUE(m.isMmUnit());
    EXPECT_TRUE(m.isDisplayIndictor());
    EXPECT_TRUE(m.isDisplayGuideLine());
    m.setIsMmUnit(false);
    m.setIsDisplayIndictor(false);
    m.setIsDisplayGuideLine(false);
    EXPECT_FALSE(fileContent().value("isMmUnit").toBool());
    EXPECT_EQ(fileContent().value("isDisplayIndictor"), QVariant(false));
    WdConfigHelper::resetForTesting(); // a new run reads them back
    EXPECT_FALSE(m.isMmUnit());
    EXPECT_FALSE(m.isDisplayIndictor());
    EXPECT_FALSE(m.isDisplayGuideLine());
    // Puts the three options back to their first-run values.
    m.setIsMmUnit(true);
    m.setIsDisplayIndictor(true);
    m.setIsDisplayGuideLine(true);
}
