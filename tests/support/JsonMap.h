#pragma once
// A JSON object written in a test, as the map the program's records read.
#include <QJsonDocument>
#include <QVariantMap>

namespace TestJson {

inline QVariantMap json(const char *text) { return QJsonDocument::fromJson(text).toVariant().toMap(); }

} // namespace TestJson
