/*
 * Converts contacts and contact lists to and from key-value maps through static tables that pair
 * reply keys with members. It adds an archive form for a list that nests its contacts under one
 * key. Copies clear the view-only flags. The stream operators write that archive map and read it
 * back, giving null when the stored map cannot be read.
 */
#include "contacts/AddressModel.h"

namespace {
const QString kAddresses = QStringLiteral("addressesArray");
// Passed to CloudJson::list as the limit when reading archived contacts.
constexpr int kMaxContacts = 100000;
} // namespace

const QList<CloudRecord::Field<AddressModel>> &AddressModel::fields()
{
    using R = AddressModel;
    // A function-local static, built on the first call and shared by all later calls.
    static const QList<CloudRecord::Field<R>> table{
        {"address", &R::address},       {"createTime", &R::createTime},
        {"createUser", &R::createUser}, {"deleteTime", &R::deleteTime},
        {"groupId", &R::groupId},       {"id", &R::idField},
        {"updateTime", &R::updateTime}, {"updateUser", &R::updateUser},
    };
    return table;
}

TABRINO_CLOUD_RECORD_IO(AddressModel, false)

std::shared_ptr<AddressModel> AddressModel::copyWithZone() const
{
    auto r = std::make_shared<AddressModel>(*this);
    // All stored fields are copied, but the copy starts unticked and is not a heading row.
    r->isSelected = false;
    r->isSectionHeader = false;
    return r;
}

const QList<CloudRecord::Field<AddressGroupModel>> &AddressGroupModel::fields()
{
    using R = AddressGroupModel;
    static const QList<CloudRecord::Field<R>> table{
        {"createTime", &R::createTime}, {"createUser", &R::createUser},
        {"deleteTime", &R::deleteTime}, {"deviceName", &R::deviceName},
        {"groupName", &R::groupName},   {"id", &R::idField},
        {"updateTime", &R::updateTime}, {"updateUser", &R::updateUser},
    };
    return table;
}

std::shared_ptr<AddressGroupModel> AddressGroupModel::initWithDictionary(const QVariantMap &dict)
{
    auto r = std::make_shared<AddressGroupModel>();
    CloudRecord::read(*r, dict, fields());
    return r;
}

std::shared_ptr<AddressGroupModel> AddressGroupModel::initWithCoder(const QVariantMap &archived)
{
    auto r = initWithDictionary(archived);
    // Entries that are not maps are skipped, so a damaged archive yields fewer contacts instead of
    // failing.
    for (const QVariant &v : CloudJson::list(archived, kAddresses, kMaxContacts))
        if (v.metaType().id() == QMetaType::QVariantMap)
            r->m_addressesArray.append(AddressModel::initWithCoder(v.toMap()));
    return r;
}

QVariantMap AddressGroupModel::toDictionary() const { return CloudRecord::write(*this, fields()); }

QVariantMap AddressGroupModel::archiveDictionary() const
{
    QVariantMap map = toDictionary();
    QVariantList contacts;
    contacts.reserve(m_addressesArray.size());
    for (const auto &c : m_addressesArray)
        if (c)
            contacts.append(c->toDictionary());
    map.insert(kAddresses, contacts);
    return map;
}

std::shared_ptr<AddressGroupModel> AddressGroupModel::copyWithZone() const
{
    // The contact pointers are copied, not the contacts, so a change to one contact shows in both
    // lists.
    auto r = std::make_shared<AddressGroupModel>(*this);
    r->isSelected = false;
    return r;
}

QDataStream &operator<<(QDataStream &out, const std::shared_ptr<AddressGroupModel> &r)
{
    // A null list is written as an empty map.
    out << (r ? r->archiveDictionary() : QVariantMap());
    return out;
}

QDataStream &operator>>(QDataStream &in, std::shared_ptr<AddressGroupModel> &r)
{
    QVariantMap map;
    // When the stored map cannot be read, r becomes null.
    r = CBArchiver::readStoredMap(in, map) ? AddressGroupModel::initWithCoder(map) : nullptr;
    return in;
}
