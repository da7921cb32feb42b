#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <optional>

// XML property lists (the "config.plist" and user-defaults format).
// Values map to: dict -> QVariantMap, array -> QVariantList, string -> QString,
// integer -> qlonglong, real -> double, true/false -> bool, date -> QDateTime
// (UTC), data -> QByteArray.
namespace PropertyList {

// Parses a whole document; nullopt when it is not a well-formed property list.
std::optional<QVariant> parse(const QByteArray &xml, QString *error = nullptr);
// Reads a file; nullopt when it is missing, empty, truncated or not a property list.
std::optional<QVariant> readFile(const QString &path, QString *error = nullptr);

QByteArray serialize(const QVariant &root);
// Writes the whole file atomically: either the new content is there
// completely, or the old file is left untouched.
bool writeFile(const QString &path, const QVariant &root, QString *error = nullptr);

} // namespace PropertyList
