#pragma once

#include <QString>
#include <QVariantMap>
#include <optional>

class QDataStream;

// One USB device entry of the system's device report, kept as texts under
// the report's keys ("_name", "vendor_id", ...). Absent texts stay absent:
// they are neither written to a dictionary nor to an archive.
class DeviceItem {
public:
    using Text = std::optional<QString>;

    DeviceItem() = default;
    // Reads each of the eleven texts under its key; values that are no text
    // (null objects) are skipped.
    static DeviceItem initWithDictionary(const QVariantMap &dict);
    QVariantMap toDictionary() const;
    void encodeWithCoder(QDataStream &out) const;
    static DeviceItem initWithCoder(QDataStream &in);
    DeviceItem copyWithZone() const { return *this; }

    // Property names in order with their report keys.
    static const QList<QPair<const char *, const char *>> &keys();
    Text value(const char *property) const;
    void setValue(const char *property, Text v);

    const Text &DeviceID() const { return m_texts[0]; }
    const Text &name() const { return m_texts[1]; }
    const Text &bcdDevice() const { return m_texts[2]; }
    const Text &busPower() const { return m_texts[3]; }
    const Text &busPowerUsed() const { return m_texts[4]; }
    const Text &deviceSpeed() const { return m_texts[5]; }
    const Text &extraCurrentUsed() const { return m_texts[6]; }
    const Text &locationId() const { return m_texts[7]; }
    const Text &manufacturer() const { return m_texts[8]; }
    const Text &productId() const { return m_texts[9]; }
    const Text &vendorId() const { return m_texts[10]; }

    bool operator==(const DeviceItem &) const = default;

private:
    Text m_texts[11];
};
