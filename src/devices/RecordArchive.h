#pragma once

#include "util/CBArchiver.h"

#include <QDataStream>
#include <QVariantMap>
#include <optional>

// The archive form of the catalogue records: a tag of the record kind, then
// the record's dictionary. Anything else reads as nothing.
namespace RecordArchive {

inline void write(QDataStream &out, quint32 tag, const QVariantMap &dict)
{
    out << tag << dict;
}

inline std::optional<QVariantMap> read(QDataStream &in, quint32 tag)
{
    quint32 found = 0;
    QVariantMap dict;
    in >> found;
    if (found != tag || in.status() != QDataStream::Ok || !CBArchiver::readStoredMap(in, dict))
        return std::nullopt;
    return dict;
}

} // namespace RecordArchive
