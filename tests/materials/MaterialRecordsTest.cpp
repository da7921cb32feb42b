/*
 * Checks how the material record types read cloud JSON dictionaries: ids given as numbers or
 * numeric text, sub-record lists that are built only from arrays, and dictionary forms that
 * rebuild equal records. It also checks border copies and archive round trips, how LogoModel sorts
 * picture names into kinds, and that a border's store key is never its URL text. Each case builds
 * its input with TestJson::json, which turns JSON text into a QVariantMap.
 */
#include "materials/BorderObj.h"
#include "materials/LogoModel.h"
#include "materials/MaterialRecords.h"
#include "util/CBArchiver.h"
#include "support/TestEnv.h"
#include "support/JsonMap.h"

#include <QJsonDocument>
#include <gtest/gtest.h>

namespace {
using TestJson::json;
} // namespace

TEST(MaterialRecords, IdsAreReadAsNumbersOrNumericTexts)
{
    // Numbers and numeric texts give the number, and 17.9 is cut to 17; non-numeric text, null and
    // arrays all give 0.
    const struct {
        const char *id;
        qint64 value;
    } cases[] = {{"17", 17}, {"\"17\"", 17}, {"\"abc\"", 0}, {"null", 0}, {"17.9", 17}, {"[1]", 0}};
    for (const auto &c : cases) {
        // The raw case text is spliced in as the id value, so "17" and "\"17\"" reach the parser
        // as a JSON number and as a JSON string.
        const QVariantMap dict = json(QByteArray("{\"id\":").append(c.id).append('}').constData());
        SCOPED_TRACE(c.id);
        // All five numeric-id record types are held to the same reading rule.
        EXPECT_EQ(FirstMaterialGroup::initWithDictionary(dict)->idField, c.value);
        EXPECT_EQ(SecondMaterialGroup::initWithDictionary(dict)->idField, c.value);
        EXPECT_EQ(MaterialGroup::initWithDictionary(dict)->idField, c.value);
        EXPECT_EQ(MaterialList::initWithDictionary(dict)->idField, c.value);
        EXPECT_EQ(BorderGroupList::initWithDictionary(dict)->idField, c.value);
    }
    // Text ids keep numbers as their decimal text.
    EXPECT_EQ(BorderObj::initWithDictionary(json(R"({"id": 17})"))->idField, QStringLiteral("17"));
    EXPECT_EQ(BorderPoint::initWithDictionary(json(R"({"id": "x7"})"))->idField(), QStringLiteral("x7"));
    // The two group types read "pid" in opposite ways: the second-level group keeps text, and the
    // first-level group keeps a number parsed from text.
    EXPECT_EQ(SecondMaterialGroup::initWithDictionary(json(R"({"pid": 5})"))->pid, QStringLiteral("5"));
    EXPECT_EQ(FirstMaterialGroup::initWithDictionary(json(R"({"pid": "5"})"))->pid, 5);
}

TEST(MaterialRecords, SubRecordListsOnlyFromArrays)
{
    // A count of -1 means the list pointer is left null. Only JSON arrays build a list, and
    // entries that are not objects are dropped, so the three-entry array with 7 in it gives 2.
    const struct {
        const char *value;
        int count; // -1: none
    } cases[] = {{"null", -1}, {"{}", -1}, {"\"x\"", -1}, {"[]", 0}, {"[{\"id\":1}, 7, {\"id\":2}]", 2}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.value);
        const auto first = FirstMaterialGroup::initWithDictionary(
            json(QByteArray("{\"secondMaterialGroups\":").append(c.value).append('}').constData()));
        const auto border = BorderObj::initWithDictionary(
            json(QByteArray("{\"details\":").append(c.value).append('}').constData()));
        // The null check comes first, so a missing list reads as -1 rather than 0.
        EXPECT_EQ(first->secondMaterialGroups ? int(first->secondMaterialGroups->size()) : -1, c.count);
        EXPECT_EQ(border->borderPoints ? int(border->borderPoints->size()) : -1, c.count);
    }
    // A sub-group keeps its own sub-groups as received.
    const auto second = SecondMaterialGroup::initWithDictionary(
        json(R"({"secondMaterialGroups": [{"id": 3, "x": [1]}]})"));
    // The nested entry is expected back with its unknown "x" key intact. It is wrapped under "a"
    // only so that json() can parse an array.
    EXPECT_EQ(second->toDictionary().value("secondMaterialGroups"), json(R"({"a":[{"id": 3, "x": [1]}]})").value("a"));
}

// A null text and an unknown key are both left out of the dictionary, while a numeric field that
// was never given still appears as 0.
TEST(MaterialRecords, DictionaryFormLeavesOutAbsentTexts)
{
    const auto picture = MaterialList::initWithDictionary(
        json(R"({"id": 4, "materialPhoto": null, "materialName": "Star", "unknown": 1})"));
    const QVariantMap dict = picture->toDictionary();
    EXPECT_FALSE(dict.contains("materialPhoto"));
    EXPECT_FALSE(dict.contains("unknown"));
    EXPECT_EQ(dict.value("materialSort"), 0);
    EXPECT_EQ(dict.value("materialName"), QStringLiteral("Star"));

    const auto first = FirstMaterialGroup::initWithDictionary(json(
        R"({"id": 1, "materialGroupName": "Animals", "secondMaterialGroups": [{"id": 2, "materialGroupName": "Cats", "deleteTime": "t"}, {"id": 3}]})"));
    // Rebuilding from the dictionary form must give equal dictionaries at both levels, including
    // the sub-group that carries an extra "deleteTime".
    const auto again = FirstMaterialGroup::initWithDictionary(first->toDictionary());
    ASSERT_TRUE(again->secondMaterialGroups && again->secondMaterialGroups->size() == 2);
    EXPECT_EQ(again->secondMaterialGroups->at(0)->toDictionary(), first->secondMaterialGroups->at(0)->toDictionary());
    EXPECT_EQ(again->toDictionary(), first->toDictionary());
}

TEST(MaterialRecords, BorderRebuiltFromItsOwnDictionaryAndArchive)
{
    // A fresh home gives the archiver an empty place to write "border".
    TestEnv::freshHome();
    const auto border = BorderObj::initWithDictionary(json(R"({
        "id": 9, "frameUrl": "https://cloud.example/b.png", "frameType": "0", "initialScale": 0.5,
        "details": [{"location": 0, "cutPointX": "0", "cutPointY": 1.5, "cutPointW": "20", "cutPointH": "20"},
                    {"location": "7", "cutPointX": "80", "cutPointY": "20", "cutPointW": "20", "cutPointH": "60"}]})"));
    // A numeric initialScale is stored as its text "0.5".
    EXPECT_EQ(border->initialScale, QStringLiteral("0.5"));
    // The check mixes text and number inputs: location "7" must become 7, and cutPointY 1.5 must
    // become "1.5".
    const auto check = [&](const std::shared_ptr<BorderObj> &b) {
        EXPECT_EQ(b->frameUrl, border->frameUrl);
        EXPECT_EQ(b->frameType, 0);
        EXPECT_EQ(b->initialScale, QStringLiteral("0.5"));
        ASSERT_TRUE(b->borderPoints && b->borderPoints->size() == 2);
        EXPECT_EQ(b->borderPoints->at(1)->location(), 7);
        EXPECT_EQ(b->borderPoints->at(0)->cutPointY(), QStringLiteral("1.5"));
        EXPECT_EQ(b->borderPoints->at(1)->cutPointH(), QStringLiteral("60"));
    };
    // The same check runs on three rebuilds: from the dictionary, from copyWithZone, and from the
    // archive.
    check(BorderObj::initWithDictionary(border->toDictionary()));
    check(border->copyWithZone());
    CBArchiver::shared().writeObject(border, QStringLiteral("border"));
    const auto back = CBArchiver::shared().readObject<std::shared_ptr<BorderObj>>(QStringLiteral("border"));
    // Both the read result and the pointer inside it must be set.
    ASSERT_TRUE(back && *back);
    check(*back);
}

TEST(MaterialRecords, MaterialGroupCopyLeavesItsListsBehind)
{
    // materialListArray() hands back a list that can be changed in place, which is why the append
    // affects the group.
    auto group = MaterialGroup::initWithDictionary(json(R"({"id": 2, "materialGroupName": "Food"})"));
    group->materialListArray().append(MaterialList::initWithDictionary(json(R"({"id": 1})")));
    // The copy keeps the name but starts with an empty list, while the original keeps its one
    // entry.
    const auto copy = group->copyWithZone();
    EXPECT_TRUE(copy->materialListArray().isEmpty());
    EXPECT_EQ(copy->materialGroupName, QStringLiteral("Food"));
    EXPECT_EQ(group->materialListArray().size(), 1);
}

TEST(MaterialRecords, CloudTextsNeverBecomeKeysOrPaths)
{
    const struct {
        const char *name;
        LogoModel::ImageKind kind;
    } cases[] = {
        {"https://cloud.example/a.png", LogoModel::ImageKind::WebAddress},
        {"http://127.0.0.1:8/a.png", LogoModel::ImageKind::WebAddress},
        {"http://cloud.example/a.png", LogoModel::ImageKind::Refused},
        {"file:///etc/passwd", LogoModel::ImageKind::Refused},
        {"ftp://x/a.png", LogoModel::ImageKind::Refused},
        {"http-logo.png", LogoModel::ImageKind::LocalFile},
        {"../../x.png", LogoModel::ImageKind::Refused},
        {"dir/x.png", LogoModel::ImageKind::Refused},
        {"appLanguage", LogoModel::ImageKind::BuiltIn},
        {"", LogoModel::ImageKind::Refused},
    };
    for (const auto &c : cases)
        EXPECT_EQ(LogoModel::imageKindOf(QString::fromUtf8(c.name)), c.kind) << c.name;

    // A frameUrl is kept as text; its store key is a digest, never the text.
    for (const char *url : {"appLanguage", "file:///etc/passwd", "https://cloud.example/b.png"}) {
        const auto border = BorderObj::initWithDictionary({{"frameUrl", QString::fromUtf8(url)}});
        EXPECT_EQ(border->frameUrl, QString::fromUtf8(url));
        EXPECT_EQ(border->storeKey().size(), 64);
        EXPECT_NE(border->storeKey(), QString::fromUtf8(url));
    }
    EXPECT_TRUE(BorderObj().storeKey().isEmpty());

    // The item must keep "a.png" after the caller's string changes, and must keep the first
    // frameUrl after the shared border object is edited.
    LogoModel item;
    QString name = QStringLiteral("a.png");
    item.setImageName(name);
    name += QStringLiteral("x");
    EXPECT_EQ(item.imageName(), QStringLiteral("a.png"));
    auto border = BorderObj::initWithDictionary({{"frameUrl", QStringLiteral("https://c/b.png")}});
    item.setBorderObj(border);
    border->frameUrl = QStringLiteral("changed");
    EXPECT_EQ(item.borderObj()->frameUrl, QStringLiteral("https://c/b.png"));
}
