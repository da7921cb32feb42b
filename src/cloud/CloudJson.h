#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <optional>

// Lenient reading of cloud replies. A JSON null or a missing key gives the
// field's default; a value of the wrong type gives the default too, except
// that numbers and numeric texts stand in for each other. Lists are bounded.
namespace CloudJson {

inline constexpr int kMaxListLength = 20000;

// Decodes a reply body (object or array at the top); nothing when the bytes
// are not JSON.
std::optional<QVariant> decode(const QByteArray &body);

bool isNull(const QVariant &v);
// Text values only; none for null, missing or another type.
std::optional<QString> text(const QVariantMap &map, const QString &key);
// Texts as they are, numbers as their decimal text; none otherwise.
std::optional<QString> textOrNumber(const QVariant &v);
// Numbers (truncated toward zero, saturating), numeric texts (leading
// digits), booleans; 0 otherwise.
qint64 integer(const QVariantMap &map, const QString &key);
qint64 integerValue(const QVariant &v);
// Numbers and numeric texts, rounded to single precision and widened.
double singleDouble(const QVariantMap &map, const QString &key);
double singleDoubleValue(const QVariant &v);
bool boolean(const QVariantMap &map, const QString &key);
bool booleanValue(const QVariant &v);
// A list value, cut to `cap` entries; empty for anything else.
QVariantList list(const QVariantMap &map, const QString &key, int cap = kMaxListLength);
QVariantList listValue(const QVariant &v, int cap = kMaxListLength);
// A map value, empty for anything else.
QVariantMap object(const QVariant &v);

// The envelope: "message" == "success".
bool isSuccess(const QVariant &reply);
// "data" of a successful envelope (an invalid QVariant otherwise).
QVariant data(const QVariant &reply);
// The list in "data" (plain endpoints) or in "data"/"records" (paged ones).
QVariantList dataList(const QVariant &reply, bool paged, int cap = kMaxListLength);

} // namespace CloudJson
