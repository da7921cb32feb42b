/*
 * Holds one firmware record as a map of allowed text fields plus a numeric updateUser. It converts
 * to and from dictionaries and a tagged binary archive, and builds the firmware upgrade query
 * string.
 */
#include "devices/FirmwareList.h"

#include "devices/RecordArchive.h"

namespace {

constexpr quint32 kFirmwareListMagic = 0x46574C31; // "FWL1"

bool present(const QVariant &v)
{
    // Counts a value as present only when it is valid and not null.
    return v.isValid() && !v.isNull();
}

} // namespace

const QStringList &FirmwareList::textKeys()
{
    static const QStringList keys = {
        QStringLiteral("createTime"),     QStringLiteral("createUser"),   QStringLiteral("deleteTime"),
        QStringLiteral("firmwareId"),     QStringLiteral("firmwareName"), QStringLiteral("firmwareRemark"),
        QStringLiteral("firmwareUrl"),    QStringLiteral("firmwareVersion"), QStringLiteral("snId"),
        QStringLiteral("updateTime"),
    };
    return keys;
}

void FirmwareList::setValue(const QString &key, const QVariant &v)
{
    // Keys outside textKeys are dropped, so the map only ever holds listed fields.
    if (!textKeys().contains(key))
        return;
    // An absent or null value removes the key rather than storing an empty entry.
    if (present(v))
        m_texts.insert(key, v);
    else
        m_texts.remove(key);
}

FirmwareList FirmwareList::initWithDictionary(const QVariantMap &dict)
{
    FirmwareList record;
    for (const QString &key : textKeys())
        record.setValue(key, dict.value(key));
    const QVariant user = dict.value(QStringLiteral("updateUser"));
    if (present(user))
        record.m_updateUser = user.toLongLong();
    return record;
}

QVariantMap FirmwareList::toDictionary() const
{
    QVariantMap dict = m_texts;
    // updateUser is always written, even when the record never received one.
    dict.insert(QStringLiteral("updateUser"), m_updateUser);
    return dict;
}

void FirmwareList::encodeWithCoder(QDataStream &out) const
{
    RecordArchive::write(out, kFirmwareListMagic, toDictionary());
}

FirmwareList FirmwareList::initWithCoder(QDataStream &in)
{
    const auto dict = RecordArchive::read(in, kFirmwareListMagic);
    // If the archive cannot be read under this magic, the result is an empty record.
    return dict ? initWithDictionary(*dict) : FirmwareList();
}

QUrlQuery FirmwareList::firmwareUpgradeQuery(const QString &snId, const QString &productId)
{
    QUrlQuery query;
    // Percent-encodes both values before they are added, so "a b" becomes "a%20b".
    query.addQueryItem(QStringLiteral("snId"), QString::fromLatin1(QUrl::toPercentEncoding(snId)));
    query.addQueryItem(QStringLiteral("productId"), QString::fromLatin1(QUrl::toPercentEncoding(productId)));
    return query;
}
