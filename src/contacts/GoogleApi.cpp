/*
 * Reads and writes a nested contacts reply: response, connections, names, metadata and source,
 * each level with its own initWithDictionary and toDictionary. Flat text fields go through static
 * field tables. Reading always creates the nested Metadata and Source objects, even when their
 * keys are missing. Copies give each name its own metadata and source, putting an empty record
 * where one was null. contacts() flattens the tree into AddressModel records, one per name. Each
 * record takes the display name as its address and an id built from the source id. The stream
 * operators hand off to CloudRecord's archive helpers.
 */
#include "contacts/GoogleApi.h"

#include "util/StringExt.h"

namespace {

const QList<CloudRecord::Field<Source>> &sourceFields()
{
    static const QList<CloudRecord::Field<Source>> f{{QStringLiteral("id"), &Source::idField},
                                                     {QStringLiteral("type"), &Source::type}};
    return f;
}

const QList<CloudRecord::Field<Name>> &nameFields()
{
    static const QList<CloudRecord::Field<Name>> f{
        {QStringLiteral("displayName"), &Name::displayName},
        {QStringLiteral("displayNameLastFirst"), &Name::displayNameLastFirst},
        {QStringLiteral("givenName"), &Name::givenName},
        {QStringLiteral("unstructuredName"), &Name::unstructuredName}};
    return f;
}

// A value read only when it is a list, one record per map in it.
template <class R>
QList<std::shared_ptr<R>> records(const QVariantMap &dict, const QString &key)
{
    const auto it = dict.constFind(key);
    // A missing key, or a value of any other type, gives an empty list instead of an error.
    if (it == dict.cend() || it->metaType().id() != QMetaType::QVariantList)
        return {};
    return CloudRecord::fromList<R>(CloudJson::listValue(*it));
}

template <class R>
QVariantList dictionaries(const QList<std::shared_ptr<R>> &list)
{
    QVariantList out;
    out.reserve(list.size());
    for (const auto &r : list)
        out.append(r ? r->toDictionary() : QVariantMap());
    return out;
}

} // namespace

std::shared_ptr<Source> Source::initWithDictionary(const QVariantMap &dict)
{
    auto r = std::make_shared<Source>();
    CloudRecord::read(*r, dict, sourceFields());
    return r;
}

QVariantMap Source::toDictionary() const { return CloudRecord::write(*this, sourceFields()); }

std::shared_ptr<Metadata> Metadata::initWithDictionary(const QVariantMap &dict)
{
    auto r = std::make_shared<Metadata>();
    // primary is set only when the key is present and not null; otherwise it keeps its default.
    if (const auto it = dict.constFind(QStringLiteral("primary")); it != dict.cend() && !CloudJson::isNull(*it))
        r->primary = CloudJson::integerValue(*it);
    // Source::initWithDictionary always returns a new object, so source is never null after
    // reading, even without a "source" key.
    r->source = Source::initWithDictionary(CloudJson::object(dict.value(QStringLiteral("source"))));
    return r;
}

QVariantMap Metadata::toDictionary() const
{
    // primary is always written, even when the reply never had it.
    return {{QStringLiteral("primary"), primary},
            {QStringLiteral("source"), source ? source->toDictionary() : QVariantMap()}};
}

std::shared_ptr<Metadata> Metadata::copyWithZone() const
{
    auto r = std::make_shared<Metadata>(*this);
    // Gives the copy its own Source instead of sharing the original's, and a new empty one where
    // source was null.
    r->source = source ? source->copyWithZone() : std::make_shared<Source>();
    return r;
}

std::shared_ptr<Name> Name::initWithDictionary(const QVariantMap &dict)
{
    auto r = std::make_shared<Name>();
    CloudRecord::read(*r, dict, nameFields());
    r->metadata = Metadata::initWithDictionary(CloudJson::object(dict.value(QStringLiteral("metadata"))));
    return r;
}

QVariantMap Name::toDictionary() const
{
    QVariantMap map = CloudRecord::write(*this, nameFields());
    map.insert(QStringLiteral("metadata"), metadata ? metadata->toDictionary() : QVariantMap());
    return map;
}

std::shared_ptr<Name> Name::copyWithZone() const
{
    auto r = std::make_shared<Name>(*this);
    // Same rule one level up: the copy gets its own metadata, and an empty Metadata where there
    // was none.
    r->metadata = metadata ? metadata->copyWithZone() : std::make_shared<Metadata>();
    return r;
}

std::shared_ptr<Connection> Connection::initWithDictionary(const QVariantMap &dict)
{
    auto r = std::make_shared<Connection>();
    r->names = records<Name>(dict, QStringLiteral("names"));
    r->resourceName = CloudJson::text(dict, QStringLiteral("resourceName"));
    return r;
}

QVariantMap Connection::toDictionary() const
{
    QVariantMap map{{QStringLiteral("names"), dictionaries(names)}};
    // resourceName is left out when absent, while "names" is always written, possibly as an empty
    // list.
    if (resourceName)
        map.insert(QStringLiteral("resourceName"), *resourceName);
    return map;
}

std::shared_ptr<GoogleApi> GoogleApi::initWithDictionary(const QVariantMap &dict)
{
    auto r = std::make_shared<GoogleApi>();
    r->connections = records<Connection>(dict, QStringLiteral("connections"));
    r->totalItems = CloudJson::integer(dict, QStringLiteral("totalItems"));
    r->totalPeople = CloudJson::integer(dict, QStringLiteral("totalPeople"));
    return r;
}

QVariantMap GoogleApi::toDictionary() const
{
    // All three keys are written every time, whatever was read.
    return {{QStringLiteral("connections"), dictionaries(connections)},
            {QStringLiteral("totalItems"), totalItems},
            {QStringLiteral("totalPeople"), totalPeople}};
}

qint64 GoogleApi::contactId(const CloudRecord::Text &sourceId)
{
    // An absent or empty id gives 0 without calling String::hex.
    if (!sourceId || sourceId->isEmpty())
        return 0;
    // The id goes to String::hex with a "0x" prefix: a source id of 1a is passed as 0x1a.
    return String::hex(QString(QStringLiteral("0x") + *sourceId));
}

QList<std::shared_ptr<AddressModel>> GoogleApi::contacts() const
{
    QList<std::shared_ptr<AddressModel>> out;
    // This reserves one slot per connection, but every name becomes a contact, so a connection
    // with three names adds three records.
    out.reserve(connections.size());
    for (const auto &connection : connections) {
        if (!connection)
            continue;
        for (const auto &name : connection->names) {
            if (!name)
                continue;
            auto contact = std::make_shared<AddressModel>();
            contact->address = name->displayName;
            // A name without metadata or source gets an absent id, which contactId turns into 0.
            const auto &source = name->metadata && name->metadata->source ? name->metadata->source->idField
                                                                           : CloudRecord::Text();
            contact->idField = contactId(source);
            out.append(contact);
        }
    }
    return out;
}

QDataStream &operator<<(QDataStream &out, const std::shared_ptr<GoogleApi> &r)
{
    CloudRecord::archive(out, r);
    return out;
}

QDataStream &operator>>(QDataStream &in, std::shared_ptr<GoogleApi> &r)
{
    CloudRecord::unarchive(in, r);
    return in;
}
