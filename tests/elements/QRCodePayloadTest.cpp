/*
 * Checks the QR payload helpers: MECARD and vCard escaping of separator characters, date text
 * built from a pattern in the system time zone, and time text in a locale's style with range
 * checks on each field.
 */
#include "elements/QRCodePayload.h"

#include <QDateTime>
#include <gtest/gtest.h>

TEST(QRCodePayload, EscapingKeepsFieldsApart)
{
    // MECARD escaping puts a backslash before each of ; : , and the backslash itself, and text
    // with none of them passes through unchanged.
    EXPECT_EQ(QRCodePayload::escapeMecard(u"a;b:c,d\\e"_qs), u"a\\;b\\:c\\,d\\\\e"_qs);
    EXPECT_EQ(QRCodePayload::escapeMecard(u"plain text"_qs), u"plain text"_qs);
    // vCard escaping backslashes ; , and the backslash, turns both CRLF and a lone LF into a
    // backslash followed by n, and leaves the colon alone, unlike MECARD.
    EXPECT_EQ(QRCodePayload::escapeVcard(u"x;y,z\\w\r\nq\nr: s"_qs), u"x\\;y\\,z\\\\w\\nq\\nr: s"_qs);
}

TEST(QRCodePayload, DateUsesThePatternAndTheSystemTimeZone)
{
    // The expected text comes from Qt formatting the epoch in local time, so the check holds in
    // whatever time zone the machine uses.
    const QString local = QDateTime::fromSecsSinceEpoch(0).toString(u"yyyy-MM-dd"_qs);
    EXPECT_EQ(QRCodePayload::dateText(0, u"yyyy-MM-dd"_qs, u"en"_qs), local);
    // An empty pattern gives an empty string, not some default format.
    EXPECT_EQ(QRCodePayload::dateText(0, QString(), u"en"_qs), QString());
    // Past 2038 the date is still right.
    EXPECT_EQ(QRCodePayload::dateText(4102444800 + 12 * 3600, u"yyyy"_qs, u"en"_qs), u"2100"_qs);
    EXPECT_EQ(QRCodePayload::dateText(0, u"yyyy年MM月dd日"_qs, u"zh-Hans"_qs),
              QDateTime::fromSecsSinceEpoch(0).toString(u"yyyy年MM月dd日"_qs));
}

TEST(QRCodePayload, TimeFollowsTheLocaleStyle)
{
    EXPECT_EQ(QRCodePayload::timeText(9, 5, 0, true, u"de"_qs), u"09:05"_qs);
    EXPECT_EQ(QRCodePayload::timeText(9, 5, 0, false, u"de"_qs), u"09:05:00"_qs);
    EXPECT_EQ(QRCodePayload::timeText(21, 5, 7, false, u"zh-Hans"_qs).value_or(QString()).contains(u"05:07"),
              true);
    const QString en = QRCodePayload::timeText(21, 5, 0, true, u"en"_qs).value_or(QString());
    EXPECT_TRUE(en.startsWith(u"9:05")) << en.toStdString();
    EXPECT_TRUE(en.endsWith(u"PM")) << en.toStdString();
    // Each triple puts one field just out of range (hour 24, minute 60, second 60, negative hour),
    // and any of them makes timeText return no value.
    for (auto bad : {std::array<qint64, 3>{24, 0, 0}, {0, 60, 0}, {0, 0, 60}, {-1, 0, 0}})
        EXPECT_EQ(QRCodePayload::timeText(bad[0], bad[1], bad[2], true, u"de"_qs), std::nullopt);
}
