#pragma once

#include "cloud/CloudJson.h"
#include "util/CBArchiver.h"

#include <QDataStream>
#include <QList>
#include <QString>
#include <QVariantMap>
#include <memory>
#include <optional>
#include <variant>

// The shared reading, writing and archiving of the catalogue records. A
// record type lists its fields once (reply key and member); the reply form,
// the archive form and the copy all follow that table.
namespace CloudRecord {

using Text = std::optional<QString>;

template <class R>
struct Field {
    QString key;
    std::variant<Text R::*, qint64 R::*, double R::*, bool R::*, QVariantList R::*> member;
};

// Nulls and missing keys keep the default; integers leniently, doubles at
// single precision, texts only from texts, lists bounded.
// With `numbersAsText`, a number in a text field is kept as its decimal text.
template <class R>
void read(R &record, const QVariantMap &map, const QList<Field<R>> &fields, bool numbersAsText = false)
{
    for (const Field<R> &f : fields) {
        const auto it = map.constFind(f.key);
        if (it == map.cend() || CloudJson::isNull(*it))
            continue;
        std::visit(
            [&](auto member) {
                using T = std::remove_cvref_t<decltype(record.*member)>;
                if constexpr (std::is_same_v<T, Text>)
                    record.*member = numbersAsText ? CloudJson::textOrNumber(*it) : CloudJson::text(map, f.key);
                else if constexpr (std::is_same_v<T, qint64>)
                    record.*member = CloudJson::integerValue(*it);
                else if constexpr (std::is_same_v<T, double>)
                    record.*member = CloudJson::singleDoubleValue(*it);
                else if constexpr (std::is_same_v<T, bool>)
                    record.*member = CloudJson::booleanValue(*it);
                else
                    record.*member = CloudJson::listValue(*it);
            },
            f.member);
    }
}

// Texts and lists when set, numbers always.
template <class R>
QVariantMap write(const R &record, const QList<Field<R>> &fields)
{
    QVariantMap map;
    for (const Field<R> &f : fields) {
        std::visit(
            [&](auto member) {
                using T = std::remove_cvref_t<decltype(record.*member)>;
                const auto &value = record.*member;
                if constexpr (std::is_same_v<T, Text>) {
                    if (value)
                        map.insert(f.key, *value);
                } else if constexpr (std::is_same_v<T, QVariantList>) {
                    if (!value.isEmpty())
                        map.insert(f.key, value);
                } else {
                    map.insert(f.key, value);
                }
            },
            f.member);
    }
    return map;
}

// Archiving of shared records as their keyed maps; a broken stream gives
// no record.
template <class R>
void archive(QDataStream &out, const std::shared_ptr<R> &record)
{
    out << (record ? record->toDictionary() : QVariantMap());
}

template <class R>
void unarchive(QDataStream &in, std::shared_ptr<R> &record)
{
    QVariantMap map;
    record = CBArchiver::readStoredMap(in, map) ? R::initWithCoder(map) : nullptr;
}

template <class R>
QList<std::shared_ptr<R>> fromList(const QVariantList &list)
{
    QList<std::shared_ptr<R>> out;
    out.reserve(list.size());
    for (const QVariant &v : list) {
        if (v.metaType().id() == QMetaType::QVariantMap)
            out.append(R::initWithDictionary(v.toMap()));
    }
    return out;
}

} // namespace CloudRecord

// The definitions every table-driven record shares: reading (replies and
// archives alike), the dictionary form and the archive streams of its
// shared form. Records with more to read define their own readers.
#define TABRINO_CLOUD_RECORD_STREAMS(R)                                                            \
    QDataStream &operator<<(QDataStream &out, const std::shared_ptr<R> &r)                         \
    {                                                                                              \
        CloudRecord::archive(out, r);                                                              \
        return out;                                                                                \
    }                                                                                              \
    QDataStream &operator>>(QDataStream &in, std::shared_ptr<R> &r)                                \
    {                                                                                              \
        CloudRecord::unarchive(in, r);                                                             \
        return in;                                                                                 \
    }

#define TABRINO_CLOUD_RECORD_IO(R, numbersAsText)                                                  \
    std::shared_ptr<R> R::initWithDictionary(const QVariantMap &dict)                              \
    {                                                                                              \
        auto r = std::make_shared<R>();                                                            \
        CloudRecord::read(*r, dict, fields(), numbersAsText);                                      \
        return r;                                                                                  \
    }                                                                                              \
    std::shared_ptr<R> R::initWithCoder(const QVariantMap &archived) { return initWithDictionary(archived); } \
    QVariantMap R::toDictionary() const { return CloudRecord::write(*this, fields()); }            \
    TABRINO_CLOUD_RECORD_STREAMS(R)

