/*
 * Tests the firmware catalogue record and the serial-number record. Each is built from a JSON
 * reply and turned into a dictionary, then archived with QDataStream and read back, then copied,
 * and each result must equal the source. One more check builds the upgrade request's query from a
 * serial-number answer and a product id.
 */
#include "devices/FirmwareList.h"
#include "devices/SnList.h"
#include "support/JsonMap.h"

#include <QDataStream>
#include <QJsonDocument>
#include <QUrl>
#include <QIODevice>
#include <gtest/gtest.h>

namespace {

using TestJson::json;

// Archives a record and reads it back so a test can compare the two; R must provide
// encodeWithCoder and a static initWithCoder.
template <typename R>
R roundTrip(const R &record)
{
    QByteArray archive;
    {
        QDataStream out(&archive, QIODevice::WriteOnly);
        record.encodeWithCoder(out);
    }
    QDataStream in(archive);
    return R::initWithCoder(in);
}

} // namespace

TEST(FirmwareList, RecordsKeepWhatTheCatalogueSaid)
{
    struct Case {
        const char *reply;
        QVariantMap expected;
    };
    // Null values and unknown keys leave no entry, and updateUser is always present, as 0 when
    // missing. A JSON number such as firmwareId 42 comes back as the double 42.0.
    const Case cases[] = {
        {R"({"firmwareVersion":"1.0.7","firmwareUrl":"https://x/fw.bin","firmwareRemark":null,"updateUser":3})",
         {{"firmwareVersion", "1.0.7"}, {"firmwareUrl", "https://x/fw.bin"}, {"updateUser", qint64(3)}}},
        {R"({"firmwareId":42,"snId":"R73"})", {{"firmwareId", 42.0}, {"snId", "R73"}, {"updateUser", qint64(0)}}},
        {R"({"unknown":"x","md5":"abc"})", {{"updateUser", qint64(0)}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.reply);
        const FirmwareList record = FirmwareList::initWithDictionary(json(c.reply));
        EXPECT_EQ(record.toDictionary(), c.expected);
        EXPECT_EQ(roundTrip(record), record);
        EXPECT_EQ(record.copyWithZone(), record);
    }
    const FirmwareList numbered = FirmwareList::initWithDictionary(json(R"({"firmwareId":42})"));
    const QVariant id = numbered.value(QStringLiteral("firmwareId"));
    EXPECT_NE(id.typeId(), QMetaType::QString); // a number stays one
    EXPECT_EQ(id.toInt(), 42);
}

TEST(FirmwareList, UpgradeQueryEncodesTheSerialNumberAnswer)
{
    QUrl url(QStringLiteral("https://cloud.invalid/firmware/firmwareUpgrade"));
    // The control bytes, ampersand, equals sign, space and plus must all be percent-encoded so
    // none can split or end the snId parameter.
    url.setQuery(FirmwareList::firmwareUpgradeQuery(QString::fromLatin1("\x1A\x08R105&x=1 +"), QStringLiteral("7")));
    const QByteArray encoded = url.toEncoded();
    EXPECT_TRUE(encoded.endsWith("?snId=%1A%08R105%26x%3D1%20%2B&productId=7")) << encoded.constData();
}

TEST(SnList, RecordsWithTextsAndNumbers)
{
    const SnList record = SnList::initWithDictionary(
        json(R"({"createTime":"2024-01-01","createUser":5,"snId":9,"snNumber":"R73","deleteTime":null})"));
    // A null deleteTime reads as 0. An updateTime that never came stays unset and is left out of
    // the dictionary, while updateUser is still written as 0.
    EXPECT_EQ(record.createUser(), 5);
    EXPECT_EQ(record.snId(), 9);
    EXPECT_EQ(record.deleteTime(), 0);
    EXPECT_FALSE(record.updateTime().has_value());
    const QVariantMap dict = record.toDictionary();
    EXPECT_EQ(dict.value("snNumber").toString(), QStringLiteral("R73"));
    EXPECT_EQ(dict.value("updateUser").toLongLong(), 0);
    EXPECT_FALSE(dict.contains("updateTime"));
    EXPECT_EQ(roundTrip(record), record);
}
