/*
 * Builds printer catalogue entries from dictionaries, turns them back into dictionaries, copies
 * them and stores them in a QDataStream. Reading tells absent keys, which reset a field, apart
 * from null values, which leave the field as it is. Two tables of member pointers, one for text
 * fields and one for integers, drive toDictionary and both stream operators. initWithDictionary
 * and copyWithZone list the fields by hand. isDesktopPrinter is never read from input; each path
 * recomputes it from vid and pid.
 */
#include "printer/Product.h"
#include "util/CBArchiver.h"

#include "platform/NumberText.h"
#include "util/VariantNumber.h"

#include <QDataStream>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QLoggingCategory>
#include <QMetaType>
#include <cmath>

// Off unless asked for (QT_LOGGING_RULES="tabrino.printer.debug=true").
Q_LOGGING_CATEGORY(lcProduct, "tabrino.printer", QtWarningMsg)
#include <cstdio>
#include <limits>

namespace {

// The vid and pid a desktop printer must have, compared after usbIdValue has added the 0x prefix.
const QString kDesktopVid = QStringLiteral("0x2E3C");
const QString kDesktopPid = QStringLiteral("0x5750");
const QString kGenericName = QStringLiteral("Label Printer");

using VariantNumber::integerValue;
using VariantNumber::isNumber;

bool isNullValue(const QVariant &v)
{
    return VariantNumber::isNull(v);
}

bool productIsFloating(const QVariant &v)
{
    // Only double and float count as floating, so they print with Number::toText, while integral
    // types print with QString::number.
    const int id = v.metaType().id();
    return id == QMetaType::Double || id == QMetaType::Float;
}

// How a scalar prints ("%@"): texts as they are, numbers in decimal, flags as 0/1.
// Containers and other objects have no usable text here: nil.
Product::Text description(const QVariant &v)
{
    if (v.metaType().id() == QMetaType::QString)
        return v.toString();
    if (v.metaType().id() == QMetaType::QByteArray)
        return QString::fromUtf8(v.toByteArray());
    if (v.metaType().id() == QMetaType::Bool)
        return v.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    if (productIsFloating(v))
        return Number::toText(v.toDouble());
    // Unsigned types are handled before the signed case, so values above the qint64 range do not
    // print negative. For example, the largest quint64 prints as itself, not as -1.
    if (v.metaType().id() == QMetaType::ULongLong || v.metaType().id() == QMetaType::ULong
        || v.metaType().id() == QMetaType::UInt)
        return QString::number(v.toULongLong());
    if (isNumber(v))
        return QString::number(v.toLongLong());
    return std::nullopt;
}

// A catalogue text: the text itself; a number given where a text belongs is
// kept as its decimal text so integer readers of the field still work.
Product::Text textValue(const QVariant &v)
{
    return description(v);
}

// "pid"/"vid": the catalogue gives the hexadecimal digits as text.
Product::Text usbIdValue(const QVariant &v)
{
    // Example: the text "ab12" becomes "0xab12". A number is kept as its plain decimal text
    // without the prefix, so it never matches the desktop ids.
    if (v.metaType().id() == QMetaType::QString)
        return QStringLiteral("0x") + v.toString();
    return description(v);
}

bool isDesktop(const Product::Text &vid, const Product::Text &pid)
{
    return vid == kDesktopVid && pid == kDesktopPid;
}

// Reads one key: absent gives the empty value, null leaves the field as it is.
template<typename Setter>
void readKey(const QVariantMap &dict, const char *key, Setter &&set)
{
    const auto it = dict.constFind(QLatin1String(key));
    // An absent key calls the setter with present false, which resets the field. A null value
    // returns early and keeps what the field already holds.
    if (it == dict.constEnd()) {
        set(QVariant(), false);
        return;
    }
    if (isNullValue(it.value()))
        return;
    set(it.value(), true);
}

} // namespace

Product::Product() = default;
Product::~Product() = default;

std::shared_ptr<Product> Product::initWithDictionary(const QVariantMap &dict)
{
    auto p = std::make_shared<Product>();
    Product &r = *p;
    auto text = [&dict](const char *key, Text &field) {
        readKey(dict, key, [&field](const QVariant &v, bool present) {
            field = present ? textValue(v) : std::nullopt;
        });
    };
    auto integer = [&dict](const char *key, qint64 &field) {
        readKey(dict, key, [&field](const QVariant &v, bool present) {
            field = present ? integerValue(v) : 0;
        });
    };
    // An absent id becomes the literal text "(null)" rather than nullopt, so it is still written
    // out by toDictionary and never matches the desktop ids.
    auto usbId = [&dict](const char *key, Text &field) {
        readKey(dict, key, [&field](const QVariant &v, bool present) {
            // An absent id prints as nil does.
            field = present ? usbIdValue(v) : Text(QStringLiteral("(null)"));
        });
    };

    text("instructionType", r.m_instructionType);
    text("invalidPrint", r.m_invalidPrint);
    text("printingMode", r.m_printingMode);
    text("createTime", r.m_createTime);
    text("hardwareIdsMac", r.m_hardwareIdsMac);
    integer("createUser", r.m_createUser);
    text("deleteTime", r.m_deleteTime);
    text("driverNameMac", r.m_driverName);
    text("hardwareIdMac", r.m_hardwareId);
    integer("isAutoUsbPort", r.m_isAutoUsbPort);
    usbId("pid", r.m_pid);
    integer("productDpi", r.m_productDpi);
    text("productIconUrl", r.m_productIconUrl);
    integer("productId", r.m_productId);
    integer("productSort", r.m_productSort);
    integer("isRotate180", r.m_isRotate180);
    text("updateTime", r.m_updateTime);
    integer("updateUser", r.m_updateUser);
    text("concentration", r.m_concentration);
    usbId("vid", r.m_vid);
    // Computed right after vid and pid are read, since no later field affects it.
    r.m_isDesktopPrinter = isDesktop(r.m_vid, r.m_pid);
    text("bluetoothName", r.m_bluetoothName);
    text("productName", r.m_productName);
    // Two models share this name; the generic driver's one is told apart by two blanks.
    if (r.m_productName == kGenericName && dict.value(QStringLiteral("hardwareIdMac")).metaType().id() == QMetaType::QString
        && dict.value(QStringLiteral("hardwareIdMac")).toString() == kGenericName)
        r.m_productName = kGenericName + QStringLiteral("  ");
    return p;
}

namespace {

// The catalogue fields with their dictionary and archive keys.
struct ProductTextField {
    const char *key;
    const Product::Text &(Product::*get)() const;
    void (Product::*set)(Product::Text);
};
// QVariantMap sorts its keys, so the order of this table does not change what is written.
const ProductTextField kProductTextFields[] = {
    {"instructionType", &Product::instructionType, &Product::setInstructionType},
    {"invalidPrint", &Product::invalidPrint, &Product::setInvalidPrint},
    {"printingMode", &Product::printingMode, &Product::setPrintingMode},
    {"createTime", &Product::createTime, &Product::setCreateTime},
    {"hardwareIdsMac", &Product::hardwareIdsMac, &Product::setHardwareIdsMac},
    {"deleteTime", &Product::deleteTime, &Product::setDeleteTime},
    {"driverNameMac", &Product::driverName, &Product::setDriverName},
    {"hardwareIdMac", &Product::hardwareId, &Product::setHardwareId},
    {"pid", &Product::pid, &Product::setPid},
    {"productIconUrl", &Product::productIconUrl, &Product::setProductIconUrl},
    {"updateTime", &Product::updateTime, &Product::setUpdateTime},
    {"concentration", &Product::concentration, &Product::setConcentration},
    {"vid", &Product::vid, &Product::setVid},
    {"bluetoothName", &Product::bluetoothName, &Product::setBluetoothName},
    {"productName", &Product::productName, &Product::setProductName},
};

struct IntegerField {
    const char *key;
    qint64 (Product::*get)() const;
    void (Product::*set)(qint64);
};
const IntegerField kIntegerFields[] = {
    {"createUser", &Product::createUser, &Product::setCreateUser},
    {"isAutoUsbPort", &Product::isAutoUsbPort, &Product::setIsAutoUsbPort},
    {"productDpi", &Product::productDpi, &Product::setProductDpi},
    {"productId", &Product::productId, &Product::setProductId},
    {"productSort", &Product::productSort, &Product::setProductSort},
    {"isRotate180", &Product::isRotate180, &Product::setIsRotate180},
    {"updateUser", &Product::updateUser, &Product::setUpdateUser},
};

QVariantMap catalogueMap(const Product &p)
{
    QVariantMap d;
    for (const ProductTextField &f : kProductTextFields) {
        // Unset texts are left out rather than written as null, so operator>> reads them back as
        // nullopt.
        if (const Product::Text &value = (p.*f.get)())
            d.insert(QLatin1String(f.key), *value);
    }
    // Integers are always written, zero included.
    for (const IntegerField &f : kIntegerFields)
        d.insert(QLatin1String(f.key), (p.*f.get)());
    return d;
}

} // namespace

QVariantMap Product::toDictionary() const
{
    return catalogueMap(*this);
}

std::shared_ptr<Product> Product::copyWithZone() const
{
    auto c = std::make_shared<Product>();
    c->m_instructionType = m_instructionType;
    c->m_invalidPrint = m_invalidPrint;
    c->m_printingMode = m_printingMode;
    c->m_createTime = m_createTime;
    c->m_hardwareIdsMac = m_hardwareIdsMac;
    c->m_createUser = m_createUser;
    c->m_deleteTime = m_deleteTime;
    c->m_driverName = m_driverName;
    c->m_hardwareId = m_hardwareId;
    c->m_isAutoUsbPort = m_isAutoUsbPort;
    c->m_pid = m_pid;
    c->m_productDpi = m_productDpi;
    c->m_productIconUrl = m_productIconUrl;
    c->m_productId = m_productId;
    c->m_productSort = m_productSort;
    // isRotate180 is not carried into copies.
    c->m_updateTime = m_updateTime;
    c->m_updateUser = m_updateUser;
    c->m_concentration = m_concentration;
    c->m_vid = m_vid;
    c->m_bluetoothName = m_bluetoothName;
    c->m_productName = m_productName;
    // Recomputed rather than copied; it matches the source because vid and pid were copied above.
    c->m_isDesktopPrinter = isDesktop(c->m_vid, c->m_pid);
    return c;
}

Product::Text Product::getTrueDriverName() const
{
    // No name, or a name without an underscore, is returned as it is; only exact matches in the
    // table are renamed.
    if (!m_driverName || !m_driverName->contains(u'_'))
        return m_driverName;
    static const struct {
        const char16_t *driver;
        const char16_t *name;
    } kNames[] = {
        {u"_LABEL_PRINTER", u"Label Printer"},
        {u"_8MARKSET_8M_3759A", u"8M-3759A"},
        {u"Thermal_Label_Printer", u"Label Printer"},
        {u"_8MARKSET_8M_3729F", u"8M-3729F"},
        {u"_HB_390_BT", u"HB-390-BT"},
        {u"_HB_390", u"HB-390"},
        {u"_LabelPrinter393", u"Label Printer393"},
        {u"_LabelPrinter393_BT", u"Label Printer393-BT"},
    };
    for (const auto &row : kNames) {
        // The comparison is exact and case-sensitive. Example: "_HB_390_BT" maps to "HB-390-BT",
        // while "_HB_390_bt" comes back unchanged.
        if (*m_driverName == QStringView(row.driver))
            return QString::fromUtf16(row.name);
    }
    return m_driverName;
}

QVariant Product::darknessArray() const
{
    // A missing, empty or unparsable concentration gives an invalid QVariant. A JSON array gives a
    // QVariantList, and an object gives a QVariantMap.
    if (!m_concentration || m_concentration->isEmpty())
        return {};
    const QByteArray utf8 = m_concentration->toUtf8();
    qCDebug(lcProduct) << "darkness list" << utf8;
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(utf8, &error);
    if (error.error != QJsonParseError::NoError || doc.isNull())
        return {};
    if (doc.isArray())
        return doc.array().toVariantList();
    return doc.object().toVariantMap();
}

QDataStream &operator<<(QDataStream &out, const Product &product)
{
    out << catalogueMap(product);
    return out;
}

QDataStream &operator>>(QDataStream &in, Product &product)
{
    QVariantMap map;
    // If the stored map cannot be read, the product is left unchanged.
    if (!CBArchiver::readStoredMap(in, map))
        return in;
    for (const ProductTextField &f : kProductTextFields) {
        const QVariant v = map.value(QLatin1String(f.key));
        (product.*f.set)(v.metaType().id() == QMetaType::QString ? Product::Text(v.toString()) : std::nullopt);
    }
    for (const IntegerField &f : kIntegerFields)
        (product.*f.set)(integerValue(map.value(QLatin1String(f.key))));
    // Derived from the ids, so a catalogue read back from disk routes desktop jobs the same way.
    product.setIsDesktopPrinter(isDesktop(product.vid(), product.pid()));
    return in;
}

QDataStream &operator<<(QDataStream &out, const std::shared_ptr<Product> &product)
{
    // A null pointer is written as an empty map.
    if (product)
        return out << *product;
    return out << QVariantMap();
}

QDataStream &operator>>(QDataStream &in, std::shared_ptr<Product> &product)
{
    auto p = std::make_shared<Product>();
    in >> *p;
    // A fresh product is allocated even for an empty map; only a stream that is no longer Ok
    // yields nullptr.
    product = in.status() == QDataStream::Ok ? std::move(p) : nullptr;
    return in;
}
