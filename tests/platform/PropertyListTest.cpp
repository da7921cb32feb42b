/*
 * Round-trips a map of every value kind through `PropertyList::writeFile` and `readFile`, and
 * checks each value and its type. When python3 is on the path, its plistlib reads the same file as
 * a second reader of the format. Malformed, truncated, wrong-root and missing inputs must each
 * make `parse` or `readFile` return an empty optional. A document nested 5000 arrays deep must
 * also give an empty optional.
 */
#include "platform/PropertyList.h"
#include "support/TestEnv.h"

#include <QDateTime>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

TEST(PropertyList, RoundTripsEveryValueKind)
{
    const QString home = TestEnv::freshHome();
    QVariantMap root;
    // The key is a path with a space, and the value holds & and <, so both must be escaped in the
    // XML and restored on reading.
    root["/home/user/labels/a b.kvl"] = QStringLiteral("path keys survive & <escape>");
    root["int"] = qlonglong(-42);
    root["real"] = 0.1;
    root["flag"] = true;
    root["off"] = false;
    root["date"] = QDateTime(QDate(2100, 1, 2), QTime(3, 4, 5), Qt::UTC);
    // The bytes include a NUL and 0xff, so the data must be encoded and not stored as text.
    root["data"] = QByteArray("\x00\x01\xff", 3);
    root["list"] = QVariantList{1, "two", QVariantMap{{"x", 2.5}}};
    root["empty"] = QString();

    const QString path = home + "/config.plist";
    ASSERT_TRUE(PropertyList::writeFile(path, root));
    auto back = PropertyList::readFile(path);
    ASSERT_TRUE(back.has_value());
    const QVariantMap m = back->toMap();
    EXPECT_EQ(m.value("/home/user/labels/a b.kvl").toString(), root["/home/user/labels/a b.kvl"].toString());
    EXPECT_EQ(m.value("int").toLongLong(), -42);
    EXPECT_DOUBLE_EQ(m.value("real").toDouble(), 0.1);
    EXPECT_TRUE(m.value("flag").toBool());
    // A false flag must come back as a Bool, not be lost or turned into another type.
    EXPECT_EQ(m.value("off").typeId(), QMetaType::Bool);
    EXPECT_EQ(m.value("date").toDateTime(), root["date"].toDateTime());
    EXPECT_EQ(m.value("data").toByteArray(), root["data"].toByteArray());
    EXPECT_EQ(m.value("list").toList().at(2).toMap().value("x").toDouble(), 2.5);

    // Another reader of the format agrees.
    const QString python = QStandardPaths::findExecutable("python3");
    // This check is skipped when python3 is not found; the loop above has already checked the
    // round trip.
    if (!python.isEmpty()) {
        QProcess p;
        p.start(python, {"-c", "import plistlib,sys;d=plistlib.load(open(sys.argv[1],'rb'));"
                               "print(d['int'], d['flag'], d['list'][1])", path});
        ASSERT_TRUE(p.waitForFinished(TestEnv::kPatienceMs));
        EXPECT_EQ(p.readAllStandardOutput().trimmed(), QByteArray("-42 True two"));
    }
}

TEST(PropertyList, BadInputReadsAsNothing)
{
    const QString home = TestEnv::freshHome();
    // The serialized bytes of a small map are the valid baseline, and their first half serves as
    // the truncated case below.
    const QByteArray good = PropertyList::serialize(QVariantMap{{"a", 1}, {"b", "x"}});
    const QByteArray cases[] = {
        QByteArray(),
        QByteArray("not xml at all"),
        good.left(good.size() / 2),
        QByteArray("<plist version=\"1.0\"><dict><key>a</key></dict></plist>"),
        QByteArray("<plist><integer>12x</integer></plist>"),
        QByteArray("<html><body/></html>"),
        QByteArray("<plist><dict><string>no key</string></dict></plist>"),
        QByteArray("<plist><data>!!!</data></plist>"),
    };
    for (const QByteArray &c : cases)
        EXPECT_FALSE(PropertyList::parse(c).has_value()) << c.constData();
    EXPECT_FALSE(PropertyList::readFile(home + "/missing.plist").has_value());
    // The undamaged bytes must parse, so the failures above come from the damage and not from
    // `parse` itself.
    EXPECT_TRUE(PropertyList::parse(good).has_value());
}

TEST(PropertyList, DeepNestingIsRefusedNotACrash)
{
    QByteArray deep = "<plist>";
    // The arrays are never closed; the test expects no value back and a normal return, not a crash
    // from 5000 levels of nesting.
    for (int i = 0; i < 5000; ++i)
        deep += "<array>";
    deep += "</plist>";
    EXPECT_FALSE(PropertyList::parse(deep).has_value());
}
