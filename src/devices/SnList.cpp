/*
 * Converts SnList between the reply dictionary and the archive. Reading turns null or absent text
 * fields into empty optionals and null or absent numbers into 0. Writing always emits each number
 * but emits a text field only when it is set. The archive puts that dictionary behind a record tag
 * through RecordArchive, so a round trip keeps absence.
 */
#include "devices/SnList.h"

#include "devices/RecordArchive.h"

namespace {

constexpr quint32 kSnListMagic = 0x534E4C31; // "SNL1"

// A missing key gives an invalid QVariant and a JSON null a null one, and both become nullopt. Any
// other value, even an empty string or a number, is kept as it came.
std::optional<QVariant> snListText(const QVariantMap &dict, const char *key)
{
    const QVariant v = dict.value(QString::fromLatin1(key));
    if (!v.isValid() || v.isNull())
        return std::nullopt;
    return v;
}

// A value toLongLong cannot convert also gives 0, the same as a missing key.
qint64 number(const QVariantMap &dict, const char *key)
{
    const QVariant v = dict.value(QString::fromLatin1(key));
    return (v.isValid() && !v.isNull()) ? v.toLongLong() : 0;
}

} // namespace

SnList SnList::initWithDictionary(const QVariantMap &dict)
{
    SnList r;
    r.m_createTime = snListText(dict, "createTime");
    r.m_createUser = number(dict, "createUser");
    r.m_deleteTime = number(dict, "deleteTime");
    r.m_productId = number(dict, "productId");
    r.m_snId = number(dict, "snId");
    r.m_snNumber = snListText(dict, "snNumber");
    r.m_updateTime = snListText(dict, "updateTime");
    r.m_updateUser = number(dict, "updateUser");
    return r;
}

QVariantMap SnList::toDictionary() const
{
    QVariantMap dict;
    if (m_createTime)
        dict.insert(QStringLiteral("createTime"), *m_createTime);
    dict.insert(QStringLiteral("createUser"), m_createUser);
    dict.insert(QStringLiteral("deleteTime"), m_deleteTime);
    dict.insert(QStringLiteral("productId"), m_productId);
    dict.insert(QStringLiteral("snId"), m_snId);
    if (m_snNumber)
        dict.insert(QStringLiteral("snNumber"), *m_snNumber);
    if (m_updateTime)
        dict.insert(QStringLiteral("updateTime"), *m_updateTime);
    dict.insert(QStringLiteral("updateUser"), m_updateUser);
    return dict;
}

void SnList::encodeWithCoder(QDataStream &out) const
{
    RecordArchive::write(out, kSnListMagic, toDictionary());
}

SnList SnList::initWithCoder(QDataStream &in)
{
    const auto dict = RecordArchive::read(in, kSnListMagic);
    // A wrong tag or a stream error gives a default record: all numbers 0 and no text fields.
    return dict ? initWithDictionary(*dict) : SnList();
}
