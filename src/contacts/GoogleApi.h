#pragma once

#include "cloud/CloudRecord.h"
#include "contacts/AddressModel.h"

#include <QList>
#include <memory>

// The People reply as a tree of records: the whole reply, one person, one
// name of a person, its metadata and source. A null value or an absent key
// leaves a field empty; the nested metadata and source are always there.
// Archives use the dictionary form.

class Source {
public:
    CloudRecord::Text idField; // reply key "id"
    CloudRecord::Text type;

    static std::shared_ptr<Source> initWithDictionary(const QVariantMap &dict);
    static std::shared_ptr<Source> initWithCoder(const QVariantMap &archived) { return initWithDictionary(archived); }
    QVariantMap toDictionary() const;
    std::shared_ptr<Source> copyWithZone() const { return std::make_shared<Source>(*this); }
};

class Metadata {
public:
    qint64 primary = 0; // true gives 1
    std::shared_ptr<Source> source = std::make_shared<Source>();

    static std::shared_ptr<Metadata> initWithDictionary(const QVariantMap &dict);
    static std::shared_ptr<Metadata> initWithCoder(const QVariantMap &archived) { return initWithDictionary(archived); }
    QVariantMap toDictionary() const;
    std::shared_ptr<Metadata> copyWithZone() const;
};

class Name {
public:
    bool isSectionHeader = false; // a letter heading row of a view (memory only)
    bool isSelected = false;      // memory only
    CloudRecord::Text displayName;
    CloudRecord::Text displayNameLastFirst;
    CloudRecord::Text givenName;
    std::shared_ptr<Metadata> metadata = std::make_shared<Metadata>();
    CloudRecord::Text unstructuredName;

    static std::shared_ptr<Name> initWithDictionary(const QVariantMap &dict);
    static std::shared_ptr<Name> initWithCoder(const QVariantMap &archived) { return initWithDictionary(archived); }
    QVariantMap toDictionary() const;
    std::shared_ptr<Name> copyWithZone() const;
};

class Connection {
public:
    QList<std::shared_ptr<Name>> names;
    CloudRecord::Text resourceName;

    static std::shared_ptr<Connection> initWithDictionary(const QVariantMap &dict);
    static std::shared_ptr<Connection> initWithCoder(const QVariantMap &archived) { return initWithDictionary(archived); }
    QVariantMap toDictionary() const;
    // The list is new, its names are shared.
    std::shared_ptr<Connection> copyWithZone() const { return std::make_shared<Connection>(*this); }
};

class GoogleApi {
public:
    QList<std::shared_ptr<Connection>> connections;
    qint64 totalItems = 0;
    qint64 totalPeople = 0;

    static std::shared_ptr<GoogleApi> initWithDictionary(const QVariantMap &dict);
    static std::shared_ptr<GoogleApi> initWithCoder(const QVariantMap &archived) { return initWithDictionary(archived); }
    QVariantMap toDictionary() const;
    // The list is new, its connections are shared.
    std::shared_ptr<GoogleApi> copyWithZone() const { return std::make_shared<GoogleApi>(*this); }

    // Every name in order, one contact each: the text is the display name,
    // the id the source id read as hexadecimal (16 digits with the top bit
    // set give a negative id; none gives 0). Contacts start unticked.
    QList<std::shared_ptr<AddressModel>> contacts() const;
    static qint64 contactId(const CloudRecord::Text &sourceId);
};

QDataStream &operator<<(QDataStream &out, const std::shared_ptr<GoogleApi> &r);
QDataStream &operator>>(QDataStream &in, std::shared_ptr<GoogleApi> &r);
