/*
 * Converts and compares QVariant property values without QVariant's own conversions. Values are
 * sorted into text (QString, QByteArray, optional QString), integral numbers (bool and char types
 * included) and floating numbers. Numbers are read into a 64-bit integer or a double, and text
 * goes through the String parsers. Integral results are clamped to the target type's range and
 * wrapped in a variant of that exact type. isEqual uses the same sorting so that snapshots compare
 * texts and numbers by value.
 */
#include "document/KeyValue.h"

#include "platform/NumberText.h"

#include <cmath>
#include <limits>

namespace {

// Bool counts as integral, so flags convert to and from numbers as 0 and 1.
bool isIntegral(int id)
{
    switch (id) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Long: case QMetaType::ULong: case QMetaType::Short: case QMetaType::UShort:
    case QMetaType::Char: case QMetaType::SChar: case QMetaType::UChar: case QMetaType::Bool:
        return true;
    default:
        return false;
    }
}

bool isFloating(int id)
{
    return id == QMetaType::Double || id == QMetaType::Float;
}

// Integer limits of a target type, as 64-bit values (unsigned 64 capped).
void limitsOf(int id, qint64 *lo, qint64 *hi)
{
    switch (id) {
    case QMetaType::Int: *lo = std::numeric_limits<int>::min(); *hi = std::numeric_limits<int>::max(); return;
    case QMetaType::UInt: *lo = 0; *hi = std::numeric_limits<uint>::max(); return;
    case QMetaType::Short: *lo = std::numeric_limits<short>::min(); *hi = std::numeric_limits<short>::max(); return;
    case QMetaType::UShort: *lo = 0; *hi = std::numeric_limits<ushort>::max(); return;
    case QMetaType::Char: case QMetaType::SChar: *lo = -128; *hi = 127; return;
    case QMetaType::UChar: *lo = 0; *hi = 255; return;
    case QMetaType::Long: *lo = std::numeric_limits<long>::min(); *hi = std::numeric_limits<long>::max(); return;
    case QMetaType::ULong: case QMetaType::ULongLong: *lo = 0; *hi = std::numeric_limits<qint64>::max(); return;
    default: *lo = std::numeric_limits<qint64>::min(); *hi = std::numeric_limits<qint64>::max(); return;
    }
}

// NaN gives 0, and values at or beyond a limit saturate to it. Other values truncate: 3.7 gives 3,
// -3.7 gives -3, and 1e20 for an int target gives the int maximum.
qint64 clampDouble(double d, qint64 lo, qint64 hi)
{
    if (std::isnan(d))
        return 0;
    if (d <= double(lo))
        return lo;
    if (d >= double(hi))
        return hi;
    return qint64(d); // toward zero
}

// The caller has already clamped v to the type's limits, so each narrowing cast keeps the value. A
// type outside the switch keeps the default-constructed variant of that type.
QVariant integralVariant(int id, qint64 v)
{
    QMetaType t(id);
    QVariant out(t);
    switch (id) {
    case QMetaType::Int: out = QVariant::fromValue(int(v)); break;
    case QMetaType::UInt: out = QVariant::fromValue(uint(v)); break;
    case QMetaType::LongLong: out = QVariant::fromValue(qlonglong(v)); break;
    case QMetaType::ULongLong: out = QVariant::fromValue(qulonglong(v)); break;
    case QMetaType::Long: out = QVariant::fromValue(long(v)); break;
    case QMetaType::ULong: out = QVariant::fromValue(ulong(v)); break;
    case QMetaType::Short: out = QVariant::fromValue(short(v)); break;
    case QMetaType::UShort: out = QVariant::fromValue(ushort(v)); break;
    case QMetaType::Char: out = QVariant::fromValue(char(v)); break;
    case QMetaType::SChar: out = QVariant::fromValue(qint8(v)); break;
    case QMetaType::UChar: out = QVariant::fromValue(uchar(v)); break;
    case QMetaType::Bool: out = QVariant::fromValue(v != 0); break;
    default: break;
    }
    return out;
}

// Reads a numeric variant without going through text.
bool numberOf(const QVariant &v, qint64 *asInt, double *asDouble, bool *floating)
{
    const int id = v.metaType().id();
    if (isFloating(id)) {
        *asDouble = id == QMetaType::Float ? double(v.value<float>()) : v.value<double>();
        *floating = true;
        return true;
    }
    if (!isIntegral(id))
        return false;
    *floating = false;
    // Unsigned 64-bit values above the signed maximum are capped here. numberText therefore reads
    // them again as unsigned to keep their full digits.
    if (id == QMetaType::ULongLong || id == QMetaType::ULong) {
        const qulonglong u = v.value<qulonglong>();
        *asInt = u > qulonglong(std::numeric_limits<qint64>::max()) ? std::numeric_limits<qint64>::max()
                                                                    : qint64(u);
    } else if (id == QMetaType::Bool) {
        *asInt = v.value<bool>() ? 1 : 0;
    } else {
        *asInt = v.value<qlonglong>();
    }
    *asDouble = double(*asInt);
    return true;
}

// Gives empty text for non-numbers. Otherwise bool gives "1" or "0", unsigned long types give
// their full unsigned digits, floats use the shared number formatter, and other integers their
// decimal form.
QString numberText(const QVariant &v)
{
    qint64 i = 0;
    double d = 0;
    bool floating = false;
    if (!numberOf(v, &i, &d, &floating))
        return {};
    if (v.metaType().id() == QMetaType::Bool)
        return i ? QStringLiteral("1") : QStringLiteral("0");
    if (v.metaType().id() == QMetaType::ULongLong || v.metaType().id() == QMetaType::ULong)
        return QString::number(v.value<qulonglong>());
    return floating ? Number::toText(d) : QString::number(i);
}

} // namespace

namespace KeyValue {

// An empty optional gives nullopt, the same as a non-text value, so the result alone cannot tell
// the two apart.
std::optional<QString> text(const QVariant &value)
{
    const QMetaType t = value.metaType();
    if (t == QMetaType::fromType<QString>())
        return value.toString();
    if (t == QMetaType::fromType<QByteArray>())
        return QString::fromUtf8(value.toByteArray());
    if (t == QMetaType::fromType<std::optional<QString>>())
        return value.value<std::optional<QString>>();
    return std::nullopt;
}

// An empty optional QString is not text here, while QString and QByteArray always are, even when
// empty.
bool isText(const QVariant &value)
{
    const QMetaType t = value.metaType();
    return t == QMetaType::fromType<QString>() || t == QMetaType::fromType<QByteArray>()
           || (t == QMetaType::fromType<std::optional<QString>>()
               && value.value<std::optional<QString>>().has_value());
}

bool isNumber(const QVariant &value)
{
    const int id = value.metaType().id();
    return isIntegral(id) || isFloating(id);
}

bool convert(const QVariant &value, QMetaType target, QVariant *out)
{
    const int id = target.id();
    // An invalid variant and an empty optional QString both count as absent. Either one yields the
    // target's default value before any type test, so an empty optional converted to int gives 0.
    const bool absent = !value.isValid()
                        || (value.metaType() == QMetaType::fromType<std::optional<QString>>()
                            && !value.value<std::optional<QString>>().has_value());
    if (absent) {
        *out = QVariant(target); // the type's empty value: 0, NO, "", no object
        return true;
    }
    // A value of the same type passes through unchanged, which is also how object pointers convert
    // to their own type.
    if (value.metaType() == target) {
        *out = value;
        return true;
    }
    const std::optional<QString> asText = text(value);

    // Optional-text and QString targets take text as it is and numbers through numberText;
    // anything else fails.
    if (target == QMetaType::fromType<std::optional<QString>>()) {
        if (asText)
            *out = QVariant::fromValue(asText);
        else if (isNumber(value))
            *out = QVariant::fromValue(std::optional<QString>(numberText(value)));
        else
            return false;
        return true;
    }
    if (id == QMetaType::QString) {
        if (asText)
            *out = *asText;
        else if (isNumber(value))
            *out = numberText(value);
        else
            return false;
        return true;
    }
    // Text follows the String flag rules; numbers are true when non-zero, so 0.5 gives true and 0
    // gives false.
    if (id == QMetaType::Bool) {
        if (asText) {
            *out = String::boolValue(*asText);
            return true;
        }
        qint64 i = 0;
        double d = 0;
        bool floating = false;
        if (!numberOf(value, &i, &d, &floating))
            return false;
        *out = floating ? d != 0.0 : i != 0;
        return true;
    }
    // Text is parsed by String::doubleValue, and a Float target rounds the double to single
    // precision.
    if (isFloating(id)) {
        double d = 0;
        if (asText) {
            d = String::doubleValue(*asText);
        } else {
            qint64 i = 0;
            bool floating = false;
            if (!numberOf(value, &i, &d, &floating))
                return false;
        }
        *out = id == QMetaType::Float ? QVariant::fromValue(float(d)) : QVariant::fromValue(d);
        return true;
    }
    // Text and numbers are both clamped to the target's limits; for example, if
    // String::integerValue yields 300, a UChar target gets 255. Doubles truncate toward zero
    // through clampDouble.
    if (isIntegral(id)) {
        qint64 lo = 0, hi = 0;
        limitsOf(id, &lo, &hi);
        qint64 v = 0;
        if (asText) {
            v = std::clamp(String::integerValue(*asText), lo, hi);
        } else {
            double d = 0;
            bool floating = false;
            if (!numberOf(value, &v, &d, &floating))
                return false;
            v = floating ? clampDouble(d, lo, hi) : std::clamp(v, lo, hi);
        }
        *out = integralVariant(id, v);
        return true;
    }
    // Any other target fails unless the value was absent or already of that type.
    return false;
}

bool isEqual(const QVariant &a, const QVariant &b)
{
    // When either side is invalid, the two are equal only if both are.
    const bool aAbsent = !a.isValid();
    const bool bAbsent = !b.isValid();
    if (aAbsent || bAbsent)
        return aAbsent && bAbsent;
    const std::optional<QString> ta = text(a), tb = text(b);
    // An empty optional QString still counts as a text type, so it equals another empty optional
    // but not an empty QString, because nullopt differs from "".
    const bool aTextType = ta.has_value() || a.metaType() == QMetaType::fromType<std::optional<QString>>();
    const bool bTextType = tb.has_value() || b.metaType() == QMetaType::fromType<std::optional<QString>>();
    if (aTextType && bTextType)
        return ta == tb;
    // Two integral values compare as 64-bit integers, and a floating value on either side makes
    // both compare as doubles. So int 1, bool true and double 1.0 are all equal, while text "1"
    // and int 1 fall through and differ by type.
    if (isNumber(a) && isNumber(b)) {
        qint64 ia = 0, ib = 0;
        double da = 0, db = 0;
        bool fa = false, fb = false;
        numberOf(a, &ia, &da, &fa);
        numberOf(b, &ib, &db, &fb);
        return (fa || fb) ? da == db : ia == ib;
    }
    if (a.metaType() != b.metaType())
        return false;
    return a == b;
}

} // namespace KeyValue
