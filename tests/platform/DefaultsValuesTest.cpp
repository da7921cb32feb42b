/*
 * Tests of the user-defaults store: reading colours from stored numbers or hex text, writing them
 * back as hex text, building a font from a family key and a size key with fallbacks, notifying
 * observers of keys, and reverting keys to initial values. Each test first calls
 * TestEnv::freshHome() and then works on the single shared UserDefaults::standard() instance.
 * Because that instance is shared, the revert test clears the initial values it set before it
 * ends.
 */
#include "platform/UserDefaults.h"

#include "support/TestEnv.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

// Every element becomes a double QVariant, even a whole value such as 1. The "integers" case
// stores ints instead, to show that both kinds are read alike.
QVariantList numbers(std::initializer_list<double> values)
{
    QVariantList list;
    for (double v : values)
        list << v;
    return list;
}

} // namespace

TEST(UserDefaultsColors, ReadFromNumbersAndTextsOrAsNoColour)
{
    TestEnv::freshHome();
    auto &d = UserDefaults::standard();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char *what;
        QVariant stored;
        std::optional<QColor> expected;
    };
    // The number of components decides the colour. One number is a grey with alpha 1, two are grey
    // and alpha, three are rgb, and four are rgba; anything past the fourth is ignored.
    // Out-of-range values are clamped, so {2, -1, 0.5} gives red 1, green 0, blue 0.5. A NaN or an
    // infinity among the first four gives no colour. Text counts only as '#' followed by six or
    // eight hex digits, so "#FF000040" has alpha 0x40, while "#ff00" with four digits is rejected.
    const Case cases[] = {
        {"grey", numbers({0.2}), QColor::fromRgbF(0.2f, 0.2f, 0.2f, 1)},
        {"grey and alpha", numbers({0.2, 0.5}), QColor::fromRgbF(0.2f, 0.2f, 0.2f, 0.5f)},
        {"rgb", numbers({1, 0, 0}), QColor::fromRgbF(1, 0, 0, 1)},
        {"rgba and more", numbers({1, 0, 0, 0.25, 9}), QColor::fromRgbF(1, 0, 0, 0.25f)},
        {"clamped", numbers({2, -1, 0.5}), QColor::fromRgbF(1, 0, 0.5f, 1)},
        {"integers", QVariantList{1, 0, 0}, QColor::fromRgbF(1, 0, 0, 1)},
        {"our text", QStringLiteral("#FF000040"), QColor(255, 0, 0, 0x40)},
        {"our opaque text", QStringLiteral("#0a141e"), QColor(10, 20, 30)},
        {"other text", QStringLiteral("red"), std::nullopt},
        {"short text", QStringLiteral("#ff00"), std::nullopt},
        {"bad digit", QStringLiteral("#12345g"), std::nullopt},
        {"signed digits", QStringLiteral("#+12345"), std::nullopt},
        {"archived data", QByteArray("\x04\x0bstreamtyped", 13), std::nullopt},
        {"map", QVariantMap{{"r", 1}}, std::nullopt},
        {"number", 0.5, std::nullopt},
        {"empty list", QVariantList{}, std::nullopt},
        {"not a number", numbers({nan}), std::nullopt},
        {"infinite green", numbers({1, inf, 0}), std::nullopt},
        {"text entry", QVariantList{QStringLiteral("0.5")}, std::nullopt},
        {"nan past the fourth is ignored", numbers({0, 0, 1, 1, nan}), QColor::fromRgbF(0, 0, 1, 1)},
    };
    // Every case writes the same key and overwrites the last case's value, so each read sees only
    // its own case.
    for (const Case &c : cases) {
        d.setObject(c.stored, QStringLiteral("SKTestColor"));
        EXPECT_EQ(d.colorForKey(QStringLiteral("SKTestColor")), c.expected) << c.what;
    }
    // A key that was never set also reads as no colour.
    EXPECT_EQ(d.colorForKey(QStringLiteral("SKNoSuchColor")), std::nullopt);
}

TEST(UserDefaultsColors, WrittenColourReadsBackEqualAndNoColourRemovesIt)
{
    TestEnv::freshHome();
    auto &d = UserDefaults::standard();
    const QColor translucent(10, 200, 30, 128);
    d.setColor(translucent, QStringLiteral("SKReadingBarColor"));
    d.setColor(QColor(Qt::white), QStringLiteral("SKBackgroundColor"));
    d.reload();
    // The colour is written as lowercase hex, with alpha only when the colour is not opaque. Here
    // 10, 200, 30 become 0a, c8, 1e, and alpha 128 becomes 80, while opaque white gets six digits.
    EXPECT_EQ(d.stringForKey("SKReadingBarColor"), "#0ac81e80");
    EXPECT_EQ(d.stringForKey("SKBackgroundColor"), "#ffffff");
    EXPECT_EQ(d.colorForKey("SKReadingBarColor"), translucent);
    EXPECT_EQ(d.colorForKey("SKBackgroundColor"), QColor(Qt::white));

    // The one hex rule rounds: 0.5 is 0x80, not 0x7f.
    d.setColor(QColor::fromRgbF(0.5f, 0, 0, 0.5f), QStringLiteral("SKHalf"));
    // 0.5 × 255 = 127.5, which rounds up to 128, or 0x80.
    EXPECT_EQ(d.stringForKey("SKHalf"), "#80000080");

    // Writing no colour removes the key, as hasKey shows. An invalid QColor likewise reads back as
    // no colour.
    d.setColor(std::nullopt, QStringLiteral("SKReadingBarColor"));
    d.setColor(QColor(), QStringLiteral("SKBackgroundColor"));
    EXPECT_FALSE(d.hasKey("SKReadingBarColor"));
    EXPECT_EQ(d.colorForKey("SKBackgroundColor"), std::nullopt);
}

TEST(UserDefaultsFonts, FamilyAndSizeWithTheirFallbacks)
{
    TestEnv::freshHome();
    auto &d = UserDefaults::standard();
    // With neither key set there is no font at all, not a default one.
    EXPECT_EQ(d.fontForNameKey("SKFontName", "SKFontSize"), std::nullopt);

    d.setObject(QStringLiteral("DejaVu Sans"), QStringLiteral("SKFontName"));
    d.setObject(13.5, QStringLiteral("SKFontSize"));
    auto font = d.fontForNameKey("SKFontName", "SKFontSize");
    ASSERT_TRUE(font);
    EXPECT_EQ(font->family(), "DejaVu Sans");
    EXPECT_DOUBLE_EQ(font->pointSizeF(), 13.5);

    // No size, or size 0: the application font's size.
    const double defaultSize = QFont().pointSizeF();
    d.removeObjectForKey(QStringLiteral("SKFontSize"));
    EXPECT_DOUBLE_EQ(d.fontForNameKey("SKFontName", "SKFontSize")->pointSizeF(), defaultSize);
    d.setObject(0, QStringLiteral("SKFontSize"));
    EXPECT_DOUBLE_EQ(d.fontForNameKey("SKFontName", "SKFontSize")->pointSizeF(), defaultSize);

    // A family that is not installed: an installed one, at the stored size.
    d.setObject(QStringLiteral("No Such Family Tabrino"), QStringLiteral("SKFontName"));
    // An int size reads the same as a double size, giving 9 points.
    d.setObject(9, QStringLiteral("SKFontSize"));
    font = d.fontForNameKey("SKFontName", "SKFontSize");
    ASSERT_TRUE(font);
    EXPECT_NE(font->family(), "No Such Family Tabrino");
    EXPECT_TRUE(QFontDatabase::families().contains(font->family())) << font->family().toStdString();
    EXPECT_DOUBLE_EQ(font->pointSizeF(), 9);
}

TEST(UserDefaultsObservers, OneNoticePerChangeAndNoneForTheSameValue)
{
    TestEnv::freshHome();
    auto &d = UserDefaults::standard();
    QObject owner;
    QStringList seen;
    d.addObserver(&owner, QStringList{"SKA", "SKB"}, [&](const Notification &n) {
        // The store already holds the new value when observers run.
        seen << n.userInfo.value("key").toString() + "=" + d.stringForKey(n.userInfo.value("key").toString());
    });
    // A notice comes only when the value really changes. Storing 1 again, or 1.0 after 1, posts
    // nothing, so int 1 and double 1.0 count as equal. The second red posts nothing, and a key
    // nobody observes (SKOther) is never reported. Removing SKB posts once, with its text then
    // empty ("SKB="), and removing it again posts nothing.
    d.setObject(1, QStringLiteral("SKA"));
    d.setObject(1, QStringLiteral("SKA"));
    d.setObject(1.0, QStringLiteral("SKA"));
    d.setObject(2, QStringLiteral("SKA"));
    d.setColor(QColor(Qt::red), QStringLiteral("SKB"));
    d.setColor(QColor(Qt::red), QStringLiteral("SKB"));
    d.setObject(5, QStringLiteral("SKOther"));
    d.removeObjectForKey(QStringLiteral("SKB"));
    d.removeObjectForKey(QStringLiteral("SKB"));
    EXPECT_EQ(seen, QStringList({"SKA=1", "SKA=2", "SKB=#ff0000", "SKB="}));

    seen.clear();
    // removeObserver takes one key or a list of keys. It drops only those keys for the owner, so
    // SKB is still observed here.
    d.removeObserver(&owner, QStringLiteral("SKA"));
    d.setObject(3, QStringLiteral("SKA"));
    d.setObject(3, QStringLiteral("SKB"));
    EXPECT_EQ(seen, QStringList({"SKB=3"}));
    d.removeObserver(&owner, QStringList{"SKB"});
    d.setObject(4, QStringLiteral("SKB"));
    EXPECT_EQ(seen.size(), 1);
}

TEST(UserDefaultsObservers, RevertSetsTheInitialValueOrRemovesTheKey)
{
    TestEnv::freshHome();
    auto &d = UserDefaults::standard();
    d.setInitialValues({{"SKWidth", 2.0}, {"SKStyle", QStringLiteral("solid")}});
    // Initial values are not read as defaults.
    EXPECT_FALSE(d.hasKey("SKWidth"));

    d.setObject(7.0, QStringLiteral("SKWidth"));
    d.setObject(QStringLiteral("dashed"), QStringLiteral("SKStyle"));
    d.setObject(true, QStringLiteral("SKNoInitial"));
    QObject owner;
    QStringList seen;
    d.addObserver(&owner, QStringList{"SKWidth", "SKStyle", "SKNoInitial"},
                  [&](const Notification &n) { seen << n.userInfo.value("key").toString(); });

    // Keys that have an initial value are set to it, and a key without one is removed. Each
    // changed key posts one notice, in the order the keys are given.
    d.revertToInitialValues({"SKWidth", "SKStyle", "SKNoInitial"});
    EXPECT_EQ(d.doubleForKey("SKWidth"), 2.0);
    EXPECT_EQ(d.stringForKey("SKStyle"), "solid");
    EXPECT_FALSE(d.hasKey("SKNoInitial"));
    EXPECT_EQ(seen, QStringList({"SKWidth", "SKStyle", "SKNoInitial"}));

    // Already at the initial values: nothing changes, nothing is posted.
    d.revertToInitialValues({"SKWidth", "SKStyle", "SKNoInitial"});
    EXPECT_EQ(seen.size(), 3);
    // The shared store would otherwise keep these initial values for later tests.
    d.setInitialValues({});
}
