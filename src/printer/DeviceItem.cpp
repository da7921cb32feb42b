/*
 * Keeps a device entry's texts in an array indexed by each property's position in keys(), so
 * lookup by name, dictionary conversion and archiving all walk the same list.
 */
#include "printer/DeviceItem.h"

#include <QDataStream>
#include <QList>
#include <QPair>

namespace {
constexpr quint32 kArchiveMagic = 0x44564954; // "DVIT"
}

const QList<QPair<const char *, const char *>> &DeviceItem::keys()
{
    // The order sets each text's slot in m_texts and in archives, and the eleven entries must
    // match the array size.
    static const QList<QPair<const char *, const char *>> list = {
        {"DeviceID", "1284DeviceID"},     {"name", "_name"},
        {"bcdDevice", "bcd_device"},      {"busPower", "bus_power"},
        {"busPowerUsed", "bus_power_used"}, {"deviceSpeed", "device_speed"},
        {"extraCurrentUsed", "extra_current_used"}, {"locationId", "location_id"},
        {"manufacturer", "manufacturer"}, {"productId", "product_id"},
        {"vendorId", "vendor_id"},
    };
    return list;
}

DeviceItem::Text DeviceItem::value(const char *property) const
{
    // An unknown name gives nullopt, the same as an absent text; setValue ignores unknown names.
    for (int i = 0; i < keys().size(); ++i)
        if (qstrcmp(keys()[i].first, property) == 0)
            return m_texts[i];
    return std::nullopt;
}

void DeviceItem::setValue(const char *property, Text v)
{
    for (int i = 0; i < keys().size(); ++i)
        if (qstrcmp(keys()[i].first, property) == 0)
            m_texts[i] = std::move(v);
}

DeviceItem DeviceItem::initWithDictionary(const QVariantMap &dict)
{
    DeviceItem item;
    for (int i = 0; i < keys().size(); ++i) {
        const QVariant v = dict.value(QString::fromLatin1(keys()[i].second));
        // Only values convertible to text are kept; maps, lists and null values leave the slot
        // absent.
        if (v.isValid() && !v.isNull() && v.canConvert<QString>() && v.typeId() != QMetaType::QVariantMap
            && v.typeId() != QMetaType::QVariantList)
            item.m_texts[i] = v.toString();
    }
    return item;
}

QVariantMap DeviceItem::toDictionary() const
{
    QVariantMap dict;
    for (int i = 0; i < keys().size(); ++i)
        if (m_texts[i])
            dict.insert(QString::fromLatin1(keys()[i].second), *m_texts[i]);
    return dict;
}

void DeviceItem::encodeWithCoder(QDataStream &out) const
{
    // The layout is the magic number, the entry count as one byte, then for each entry a presence
    // flag followed by the text when present.
    out << kArchiveMagic << quint8(keys().size());
    for (int i = 0; i < keys().size(); ++i) {
        out << bool(m_texts[i]);
        if (m_texts[i])
            out << *m_texts[i];
    }
}

DeviceItem DeviceItem::initWithCoder(QDataStream &in)
{
    DeviceItem item;
    quint32 magic = 0;
    quint8 count = 0;
    in >> magic >> count;
    // A wrong magic or count gives an empty item rather than a partly read one, and so does a
    // stream error at the end.
    if (magic != kArchiveMagic || count != keys().size())
        return {};
    for (int i = 0; i < count; ++i) {
        bool present = false;
        in >> present;
        if (present) {
            QString text;
            in >> text;
            item.m_texts[i] = text;
        }
    }
    if (in.status() != QDataStream::Ok)
        return {};
    return item;
}
