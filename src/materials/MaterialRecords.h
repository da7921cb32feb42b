#pragma once

#include "cloud/CloudRecord.h"

#include <QList>
#include <memory>

class Product;

// The picture library's records of the cloud material catalogue. Reading
// is lenient: null or missing keys give empty values, integers come from
// numbers or numeric texts, a number in a text field is kept as its
// decimal text, and lists of sub-records are read only from JSON arrays.

// A sub-group of a top-level picture group (one entry of a tab's list).
class SecondMaterialGroup {
public:
    using Text = CloudRecord::Text;

    Text createTime;
    qint64 createUser = 0;
    Text deleteTime;
    qint64 idField = 0;
    qint64 langId = 0;
    QVariantList machineList;
    Text materialGroupName;
    qint64 materialGroupSort = 0;
    Text pid;
    qint64 platformId = 0;
    // Kept as received.
    QVariantList secondMaterialGroups;
    Text updateTime;
    qint64 updateUser = 0;

    static std::shared_ptr<SecondMaterialGroup> initWithDictionary(const QVariantMap &dict);
    static std::shared_ptr<SecondMaterialGroup> initWithCoder(const QVariantMap &archived);
    QVariantMap toDictionary() const;
    std::shared_ptr<SecondMaterialGroup> copyWithZone() const;
    static const QList<CloudRecord::Field<SecondMaterialGroup>> &fields();
};

// A top-level picture group (one tab of the picture picker).
class FirstMaterialGroup {
public:
    using Text = CloudRecord::Text;

    Text createTime;
    qint64 createUser = 0;
    qint64 idField = 0;
    qint64 langId = 0;
    QVariantList machineList;
    Text materialGroupName;
    qint64 materialGroupSort = 0;
    qint64 pid = 0;
    qint64 platformId = 0;
    // None when the reply's value is not a list.
    std::optional<QList<std::shared_ptr<SecondMaterialGroup>>> secondMaterialGroups;
    Text updateTime;
    qint64 updateUser = 0;

    static std::shared_ptr<FirstMaterialGroup> initWithDictionary(const QVariantMap &dict);
    static std::shared_ptr<FirstMaterialGroup> initWithCoder(const QVariantMap &archived);
    QVariantMap toDictionary() const;
    std::shared_ptr<FirstMaterialGroup> copyWithZone() const;
    static const QList<CloudRecord::Field<FirstMaterialGroup>> &fields();
};

// One picture of a group.
class MaterialList {
public:
    using Text = CloudRecord::Text;

    Text createTime;
    qint64 createUser = 0;
    Text deleteTime;
    qint64 idField = 0;
    qint64 materialGroupId = 0;
    Text materialName;
    // Address of the picture; what the grids show and insert.
    Text materialPhoto;
    qint64 materialSort = 0;
    Text updateTime;
    qint64 updateUser = 0;

    static std::shared_ptr<MaterialList> initWithDictionary(const QVariantMap &dict);
    static std::shared_ptr<MaterialList> initWithCoder(const QVariantMap &archived);
    QVariantMap toDictionary() const;
    std::shared_ptr<MaterialList> copyWithZone() const;
    static const QList<CloudRecord::Field<MaterialList>> &fields();
};

// A group of the plain material group list (one clip-art section), with
// its pictures and printers in memory only.
class MaterialGroup {
public:
    using Text = CloudRecord::Text;

    Text createTime;
    qint64 createUser = 0;
    Text deleteTime;
    qint64 idField = 0;
    qint64 langId = 0;
    Text materialGroupName;
    qint64 materialGroupSort = 0;
    qint64 platformId = 0;
    Text updateTime;
    qint64 updateUser = 0;

    QList<std::shared_ptr<MaterialList>> &materialListArray() { return m_materialListArray; }
    void setMaterialListArray(QList<std::shared_ptr<MaterialList>> v) { m_materialListArray = std::move(v); }
    QList<std::shared_ptr<Product>> &productListArray() { return m_productListArray; }
    void setProductListArray(QList<std::shared_ptr<Product>> v) { m_productListArray = std::move(v); }

    static std::shared_ptr<MaterialGroup> initWithDictionary(const QVariantMap &dict);
    static std::shared_ptr<MaterialGroup> initWithCoder(const QVariantMap &archived);
    QVariantMap toDictionary() const;
    // The in-memory lists are not copied.
    std::shared_ptr<MaterialGroup> copyWithZone() const;
    static const QList<CloudRecord::Field<MaterialGroup>> &fields();

private:
    QList<std::shared_ptr<MaterialList>> m_materialListArray;
    QList<std::shared_ptr<Product>> m_productListArray;
};

QDataStream &operator<<(QDataStream &out, const std::shared_ptr<SecondMaterialGroup> &r);
QDataStream &operator>>(QDataStream &in, std::shared_ptr<SecondMaterialGroup> &r);
QDataStream &operator<<(QDataStream &out, const std::shared_ptr<FirstMaterialGroup> &r);
QDataStream &operator>>(QDataStream &in, std::shared_ptr<FirstMaterialGroup> &r);
QDataStream &operator<<(QDataStream &out, const std::shared_ptr<MaterialList> &r);
QDataStream &operator>>(QDataStream &in, std::shared_ptr<MaterialList> &r);
QDataStream &operator<<(QDataStream &out, const std::shared_ptr<MaterialGroup> &r);
QDataStream &operator>>(QDataStream &in, std::shared_ptr<MaterialGroup> &r);
