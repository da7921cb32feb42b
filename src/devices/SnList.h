/*
 * Holds one serial-number series record. The time and serial-number fields are optional QVariants,
 * so an absent or null value stays distinct from an empty one. The id and user fields are plain
 * qint64 values that default to 0. Only value-type members, so copies and the defaulted equality
 * compare every field.
 */
#pragma once

#include <QString>
#include <QVariantMap>
#include <optional>

class QDataStream;

// One serial-number series of a printer product in the cloud catalogue.
class SnList {
public:
    static SnList initWithDictionary(const QVariantMap &dict);
    QVariantMap toDictionary() const;
    void encodeWithCoder(QDataStream &out) const;
    static SnList initWithCoder(QDataStream &in);
    SnList copyWithZone() const { return *this; }

    const std::optional<QVariant> &createTime() const { return m_createTime; }
    qint64 createUser() const { return m_createUser; }
    qint64 deleteTime() const { return m_deleteTime; }
    qint64 productId() const { return m_productId; }
    qint64 snId() const { return m_snId; }
    const std::optional<QVariant> &snNumber() const { return m_snNumber; }
    const std::optional<QVariant> &updateTime() const { return m_updateTime; }
    qint64 updateUser() const { return m_updateUser; }

    bool operator==(const SnList &) const = default;

private:
    std::optional<QVariant> m_createTime;
    qint64 m_createUser = 0;
    qint64 m_deleteTime = 0;
    qint64 m_productId = 0;
    qint64 m_snId = 0;
    std::optional<QVariant> m_snNumber;
    std::optional<QVariant> m_updateTime;
    qint64 m_updateUser = 0;
};
