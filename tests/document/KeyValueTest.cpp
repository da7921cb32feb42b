/*
 * Checks the key-value layer on a probe object. Values set by key name are converted to each
 * field's type under the file's text rules, and an absent value resets a field. Only exact key
 * names are accepted, and change handlers run only once observation is set up.
 */
#include "support/ProbeObjects.h"

#include "document/KeyValue.h"

#include <gtest/gtest.h>

TEST(WdObject, SettingByNameConvertsTextWithTheFileRules)
{
    struct Case {
        const char *key;
        QVariant value;
        QVariant expected;
    };
    // Leading spaces and a sign are read and trailing characters are ignored, so " +12abc" gives
    // 12. Text beyond the int range clamps to its limits, text with no number gives zero, and 7.9
    // truncates to 7. For flags any nonzero number is true, while words and the empty string are
    // false. A number set on fontName comes back as its text.
    const Case cases[] = {
        {"count", " +12abc", 12},
        {"count", "abc", 0},
        {"count", "99999999999", 2147483647},
        {"count", "-99999999999", int(-2147483648LL)},
        {"count", 7.9, 7},
        {"code", "-5", 0u},
        {"big", "123456789012", qint64(123456789012LL)},
        {"width", "1e3", 1000.0},
        {"width", " 2.5mm", 2.5},
        {"width", "x", 0.0},
        {"width", 3, 3.0},
        {"angle", "0.1", double(0.1f)},
        {"flag", "yes", true},
        {"flag", "007", true},
        {"flag", "-1", true},
        {"flag", "0", false},
        {"flag", "no", false},
        {"flag", "", false},
        {"fontName", 2.5, "2.5"},
        {"fontName", "Arial", "Arial"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.key) + " <- " + c.value.toString().toStdString());
        // A fresh probe per case keeps one case's value from showing in the next.
        ProbeObject o;
        ASSERT_TRUE(o.setValueForKey(c.value, QString::fromLatin1(c.key)));
        const QVariant got = o.valueForKey(QString::fromLatin1(c.key));
        // angle holds single precision, so "0.1" comes back as 0.1f rather than the double 0.1,
        // and the two are compared as floats.
        if (QLatin1String(c.key) == QLatin1String("angle"))
            EXPECT_EQ(got.value<float>(), c.expected.toFloat());
        else
            EXPECT_TRUE(KeyValue::isEqual(got, c.expected)) << got.toString().toStdString();
    }
}

TEST(WdObject, AbsentValuesAndUnknownKeys)
{
    ProbeObject o;
    o.setCount(4);
    o.setLabelName(QStringLiteral("x"));
    // An invalid QVariant is accepted: it resets count from 4 to 0 and empties the optional
    // labelName, while an empty string leaves labelName present but empty.
    EXPECT_TRUE(o.setValueForKey(QVariant(), QStringLiteral("count")));
    EXPECT_EQ(o.count(), 0);
    EXPECT_TRUE(o.setValueForKey(QVariant(), QStringLiteral("labelName")));
    EXPECT_FALSE(o.labelName().has_value());
    EXPECT_TRUE(o.setValueForKey(QStringLiteral(""), QStringLiteral("labelName")));
    EXPECT_EQ(o.labelName(), std::optional<QString>(QString()));

    // Refused keys read back as an invalid QVariant; hasKey also matches whole names only.
    EXPECT_FALSE(o.setValueForKey(1, QStringLiteral("nosuch")));
    EXPECT_FALSE(o.setValueForKey(1, QStringLiteral("coun"))); // exact names only
    EXPECT_FALSE(o.valueForKey(QStringLiteral("nosuch")).isValid());
    EXPECT_TRUE(o.hasKey(QStringLiteral("labelName")));
    EXPECT_FALSE(o.hasKey(QStringLiteral("label")));
    EXPECT_TRUE(o.hasKey(QStringLiteral("classType")));
}

TEST(WdObject, HandlersRunOnlyAfterSetUpAndAlsoForUnchangedValues)
{
    ProbeObject o;
    // Before initClassTypeAndAddObserver the class type is 0 and setters record no handler calls.
    EXPECT_EQ(o.classType(), 0u);
    o.setCount(1);
    EXPECT_TRUE(o.calls.isEmpty());

    o.initClassTypeAndAddObserver();
    o.initClassTypeAndAddObserver(); // registering twice is harmless
    EXPECT_EQ(o.classType(), 0x2u);
    o.setCount(1);
    o.setCount(1);
    o.setValueForKey(QStringLiteral("3"), QStringLiteral("count"));
    o.setBig(5); // not observed
    // Three calls, not six: two setCount(1) with the value unchanged plus one text set of "3", so
    // the second registration added no second handler and unchanged values still notify.
    EXPECT_EQ(o.calls.value("count"), 3);
    EXPECT_EQ(o.seen.last(), QStringLiteral("count=3"));
    EXPECT_FALSE(o.calls.contains("big"));

    // After removal, further changes of count add no calls.
    o.removeObserverForKeyPath(QStringLiteral("count"));
    o.setCount(2);
    EXPECT_EQ(o.calls.value("count"), 3);
}
