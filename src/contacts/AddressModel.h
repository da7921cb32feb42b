#pragma once

#include "cloud/CloudRecord.h"

#include <QList>
#include <memory>

// One contact: the text an address element prints, with its ids.
class AddressModel {
public:
    using Text = CloudRecord::Text;

    bool isSectionHeader = false; // a letter heading row of a view (memory only)
    bool isSelected = false;      // ticked (memory only)
    Text address;
    Text createTime;
    qint64 createUser = 0;
    Text deleteTime;
    qint64 groupId = 0;
    // Reply key "id".
    qint64 idField = 0;
    Text updateTime;
    qint64 updateUser = 0;

    static std::shared_ptr<AddressModel> initWithDictionary(const QVariantMap &dict);
    static std::shared_ptr<AddressModel> initWithCoder(const QVariantMap &archived);
    QVariantMap toDictionary() const;
    // Flags start cleared in the copy.
    std::shared_ptr<AddressModel> copyWithZone() const;
    static const QList<CloudRecord::Field<AddressModel>> &fields();
};

// A contact list with its contacts.
class AddressGroupModel {
public:
    using Text = CloudRecord::Text;
    using Contacts = QList<std::shared_ptr<AddressModel>>;

    bool isSelected = false; // the chosen row of a list picker (memory only)
    // The Google contacts entry of the address panel (memory only): bound by
    // this flag, never by matching its id against cloud list ids.
    bool isGoogleList = false;
    Text createTime;
    qint64 createUser = 0;
    Text deleteTime;
    Text deviceName;
    Text groupName;
    // Reply key "id".
    qint64 idField = 0;
    Text updateTime;
    qint64 updateUser = 0;

    // Never none: an empty list until contacts are added.
    Contacts &addressesArray() { return m_addressesArray; }
    const Contacts &addressesArray() const { return m_addressesArray; }
    void setAddressesArray(Contacts v) { m_addressesArray = std::move(v); }

    // The list fields only; the service reads "addresses" itself.
    static std::shared_ptr<AddressGroupModel> initWithDictionary(const QVariantMap &dict);
    // The archive form includes the contacts under "addressesArray".
    static std::shared_ptr<AddressGroupModel> initWithCoder(const QVariantMap &archived);
    QVariantMap toDictionary() const;
    QVariantMap archiveDictionary() const;
    // A new list sharing the same contact records.
    std::shared_ptr<AddressGroupModel> copyWithZone() const;
    static const QList<CloudRecord::Field<AddressGroupModel>> &fields();

private:
    Contacts m_addressesArray;
};

QDataStream &operator<<(QDataStream &out, const std::shared_ptr<AddressModel> &r);
QDataStream &operator>>(QDataStream &in, std::shared_ptr<AddressModel> &r);
QDataStream &operator<<(QDataStream &out, const std::shared_ptr<AddressGroupModel> &r);
QDataStream &operator>>(QDataStream &in, std::shared_ptr<AddressGroupModel> &r);
