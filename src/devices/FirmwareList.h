#pragma once

#include <QString>
#include <QUrlQuery>
#include <QVariant>
#include <QVariantMap>

class QDataStream;

// One firmware file the cloud offers for a printer's serial-number series.
// Built from the "data" object of the firmware reply; its text properties
// keep the reply's values as they came (a number stays a number), and an
// absent or null value stays absent.
class FirmwareList {
public:
    static FirmwareList initWithDictionary(const QVariantMap &dict);
    QVariantMap toDictionary() const;
    void encodeWithCoder(QDataStream &out) const;
    static FirmwareList initWithCoder(QDataStream &in);
    FirmwareList copyWithZone() const { return *this; }

    // Property names in order (the JSON and archive keys).
    static const QStringList &textKeys();
    QVariant value(const QString &key) const { return m_texts.value(key); }
    void setValue(const QString &key, const QVariant &v);

    QString firmwareVersion() const { return m_texts.value(QStringLiteral("firmwareVersion")).toString(); }
    QString firmwareUrl() const { return m_texts.value(QStringLiteral("firmwareUrl")).toString(); }
    qint64 updateUser() const { return m_updateUser; }
    void setUpdateUser(qint64 v) { m_updateUser = v; }

    // The query of the firmware request: every value percent-encoded, so a
    // serial-number answer with control bytes stays one value.
    static QUrlQuery firmwareUpgradeQuery(const QString &snId, const QString &productId);

    bool operator==(const FirmwareList &) const = default;

private:
    QVariantMap m_texts; // only keys that are present
    qint64 m_updateUser = 0;
};
