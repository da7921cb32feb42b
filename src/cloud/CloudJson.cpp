/*
 * Parses reply bodies into QVariant trees and reads typed fields from them. Each value reader
 * checks the variant's metatype and falls back to a default. The map forms look the key up and
 * hand it to the value forms. isSuccess, data and dataList unwrap the reply envelope, with lists
 * cut to a cap.
 */
#include "cloud/CloudJson.h"

#include "platform/NumberText.h"
#include "util/VariantNumber.h"

#include <QJsonDocument>
#include <QJsonParseError>
#include <cmath>
#include <limits>

namespace CloudJson {

std::optional<QVariant> decode(const QByteArray &body)
{
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || doc.isNull())
        return std::nullopt;
    return doc.toVariant();
}

bool isNull(const QVariant &v)
{
    // A JSON null arrives as a nullptr-typed variant and a missing key as an invalid one; both
    // count as null.
    return !v.isValid() || v.metaType().id() == QMetaType::Nullptr;
}

// Flags are not numbers in a cloud reply.
static bool isJsonNumber(const QVariant &v)
{
    return v.metaType().id() != QMetaType::Bool && VariantNumber::isNumber(v);
}

std::optional<QString> text(const QVariantMap &map, const QString &key)
{
    const QVariant v = map.value(key);
    if (v.metaType().id() == QMetaType::QString)
        return v.toString();
    return std::nullopt;
}

std::optional<QString> textOrNumber(const QVariant &v)
{
    if (v.metaType().id() == QMetaType::QString)
        return v.toString();
    if (!isJsonNumber(v))
        return std::nullopt;
    const double d = v.toDouble();
    // Whole values under 9e15 are exact in a double and print as integers (42.0 gives "42");
    // others keep 17 significant digits (0.1 gives "0.10000000000000001").
    if (std::isfinite(d) && d == std::trunc(d) && std::abs(d) < 9.0e15)
        return QString::number(qint64(d));
    return QString::number(d, 'g', 17);
}

qint64 integerValue(const QVariant &v)
{
    return VariantNumber::integerValue(v);
}

qint64 integer(const QVariantMap &map, const QString &key)
{
    return integerValue(map.value(key));
}

double singleDoubleValue(const QVariant &v)
{
    if (isNull(v))
        return 0;
    if (v.metaType().id() == QMetaType::QString)
        return double(String::floatValue(v.toString()));
    if (v.metaType().id() == QMetaType::Bool)
        return v.toBool() ? 1.0 : 0.0;
    if (!isJsonNumber(v))
        return 0;
    const double d = v.toDouble();
    // NaN and infinities read as 0.
    if (!std::isfinite(d))
        return 0;
    // Narrowed through float: 0.1 comes back as 0.10000000149011612.
    return double(float(d));
}

double singleDouble(const QVariantMap &map, const QString &key)
{
    return singleDoubleValue(map.value(key));
}

bool booleanValue(const QVariant &v)
{
    if (isNull(v))
        return false;
    if (v.metaType().id() == QMetaType::Bool)
        return v.toBool();
    if (v.metaType().id() == QMetaType::QString)
        return String::boolValue(v.toString());
    // Any non-zero number is true, 0.5 included.
    if (isJsonNumber(v))
        return v.toDouble() != 0;
    return false;
}

bool boolean(const QVariantMap &map, const QString &key)
{
    return booleanValue(map.value(key));
}

QVariantList listValue(const QVariant &v, int cap)
{
    if (v.metaType().id() != QMetaType::QVariantList)
        return {};
    QVariantList list = v.toList();
    // Longer lists keep their first `cap` entries.
    if (list.size() > cap)
        list.resize(cap);
    return list;
}

QVariantList list(const QVariantMap &map, const QString &key, int cap)
{
    return listValue(map.value(key), cap);
}

QVariantMap object(const QVariant &v)
{
    if (v.metaType().id() != QMetaType::QVariantMap)
        return {};
    return v.toMap();
}

bool isSuccess(const QVariant &reply)
{
    const QVariant message = object(reply).value(QStringLiteral("message"));
    // Only the exact, case-sensitive text counts.
    return message.metaType().id() == QMetaType::QString
        && message.toString() == QLatin1String("success");
}

QVariant data(const QVariant &reply)
{
    // A failed envelope gives an invalid variant, which every reader treats as missing.
    if (!isSuccess(reply))
        return {};
    return object(reply).value(QStringLiteral("data"));
}

QVariantList dataList(const QVariant &reply, bool paged, int cap)
{
    const QVariant d = data(reply);
    // Paged replies hold the list under "records" in the data object; data that is not an object
    // gives an empty list.
    if (paged)
        return list(object(d), QStringLiteral("records"), cap);
    return listValue(d, cap);
}

} // namespace CloudJson
