/*
 * Gives each material record a static table that maps JSON keys to members, used by readRecord and
 * CloudRecord::write, plus copy functions. FirstMaterialGroup reads and writes its nested
 * sub-groups by hand, outside its table. MaterialGroup keeps its picture and product lists outside
 * its table, so they are never read, written or copied.
 */
#include "materials/MaterialRecords.h"

#include "printer/Product.h"

namespace {
const QString kSecond = QStringLiteral("secondMaterialGroups");
// Passed to CloudJson::listValue when one group's sub-groups are read.
constexpr int kMaxSubGroups = 1000;

template <class R>
std::shared_ptr<R> readRecord(const QVariantMap &dict)
{
    auto r = std::make_shared<R>();
    CloudRecord::read(*r, dict, R::fields(), true);
    return r;
}
} // namespace

// ---- SecondMaterialGroup ----

const QList<CloudRecord::Field<SecondMaterialGroup>> &SecondMaterialGroup::fields()
{
    using R = SecondMaterialGroup;
    // The JSON key "id" lands in idField. Here "secondMaterialGroups" is an ordinary field of raw
    // values, while FirstMaterialGroup parses the same key into records.
    static const QList<CloudRecord::Field<R>> table{
        {"createTime", &R::createTime}, {"createUser", &R::createUser},
        {"deleteTime", &R::deleteTime}, {"id", &R::idField},
        {"langId", &R::langId},         {"machineList", &R::machineList},
        {"materialGroupName", &R::materialGroupName}, {"materialGroupSort", &R::materialGroupSort},
        {"pid", &R::pid},               {"platformId", &R::platformId},
        {"secondMaterialGroups", &R::secondMaterialGroups},
        {"updateTime", &R::updateTime}, {"updateUser", &R::updateUser},
    };
    return table;
}

std::shared_ptr<SecondMaterialGroup> SecondMaterialGroup::copyWithZone() const
{
    // A member-wise copy; the QVariantList fields are copied as values.
    return std::make_shared<SecondMaterialGroup>(*this);
}
TABRINO_CLOUD_RECORD_IO(SecondMaterialGroup, true)

// ---- FirstMaterialGroup ----

const QList<CloudRecord::Field<FirstMaterialGroup>> &FirstMaterialGroup::fields()
{
    using R = FirstMaterialGroup;
    // This table has no "secondMaterialGroups" entry, so the table neither reads nor writes
    // sub-groups; initWithDictionary and toDictionary handle that key themselves.
    static const QList<CloudRecord::Field<R>> table{
        {"createTime", &R::createTime}, {"createUser", &R::createUser},
        {"id", &R::idField},            {"langId", &R::langId},
        {"machineList", &R::machineList}, {"materialGroupName", &R::materialGroupName},
        {"materialGroupSort", &R::materialGroupSort}, {"pid", &R::pid},
        {"platformId", &R::platformId}, {"updateTime", &R::updateTime},
        {"updateUser", &R::updateUser},
    };
    return table;
}

std::shared_ptr<FirstMaterialGroup> FirstMaterialGroup::initWithDictionary(const QVariantMap &dict)
{
    auto r = readRecord<FirstMaterialGroup>(dict);
    const QVariant second = dict.value(kSecond);
    // Only a JSON array sets the optional: an empty array gives an empty list, while a missing key
    // or any other value leaves it unset.
    if (second.metaType().id() == QMetaType::QVariantList)
        r->secondMaterialGroups =
            CloudRecord::fromList<SecondMaterialGroup>(CloudJson::listValue(second, kMaxSubGroups));
    return r;
}

QVariantMap FirstMaterialGroup::toDictionary() const
{
    QVariantMap map = CloudRecord::write(*this, fields());
    // An unset optional leaves the key out, while an empty list writes [], so a record read and
    // written again keeps that difference. Null sub-group pointers are skipped.
    if (secondMaterialGroups) {
        QVariantList list;
        for (const auto &g : *secondMaterialGroups)
            if (g)
                list.append(g->toDictionary());
        map.insert(kSecond, list);
    }
    return map;
}

std::shared_ptr<FirstMaterialGroup> FirstMaterialGroup::copyWithZone() const
{
    // Copies the sub-group pointers, so the copy and the original share the same
    // SecondMaterialGroup objects.
    return std::make_shared<FirstMaterialGroup>(*this);
}
std::shared_ptr<FirstMaterialGroup> FirstMaterialGroup::initWithCoder(const QVariantMap &archived)
{
    // The archived form is the same map as the JSON form.
    return initWithDictionary(archived);
}
TABRINO_CLOUD_RECORD_STREAMS(FirstMaterialGroup)

// ---- MaterialList ----

const QList<CloudRecord::Field<MaterialList>> &MaterialList::fields()
{
    using R = MaterialList;
    // materialPhoto is the value that LogoSectionModel::setUpSectionArrayWith turns into an item's
    // image name.
    static const QList<CloudRecord::Field<R>> table{
        {"createTime", &R::createTime}, {"createUser", &R::createUser},
        {"deleteTime", &R::deleteTime}, {"id", &R::idField},
        {"materialGroupId", &R::materialGroupId}, {"materialName", &R::materialName},
        {"materialPhoto", &R::materialPhoto}, {"materialSort", &R::materialSort},
        {"updateTime", &R::updateTime}, {"updateUser", &R::updateUser},
    };
    return table;
}

std::shared_ptr<MaterialList> MaterialList::copyWithZone() const { return std::make_shared<MaterialList>(*this); }
TABRINO_CLOUD_RECORD_IO(MaterialList, true)

// ---- MaterialGroup ----

const QList<CloudRecord::Field<MaterialGroup>> &MaterialGroup::fields()
{
    using R = MaterialGroup;
    static const QList<CloudRecord::Field<R>> table{
        {"createTime", &R::createTime}, {"createUser", &R::createUser},
        {"deleteTime", &R::deleteTime}, {"id", &R::idField},
        {"langId", &R::langId},         {"materialGroupName", &R::materialGroupName},
        {"materialGroupSort", &R::materialGroupSort}, {"platformId", &R::platformId},
        {"updateTime", &R::updateTime}, {"updateUser", &R::updateUser},
    };
    return table;
}


std::shared_ptr<MaterialGroup> MaterialGroup::copyWithZone() const
{
    auto r = std::make_shared<MaterialGroup>(*this);
    // The copy first takes the original's list pointers; clearing them afterwards empties only the
    // copy and leaves the original's lists untouched.
    r->m_materialListArray.clear();
    r->m_productListArray.clear();
    return r;
}
TABRINO_CLOUD_RECORD_IO(MaterialGroup, true)
