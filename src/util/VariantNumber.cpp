/*
 * Classifies loosely typed values and reads them as 64-bit integers. integerValue first sends
 * null-like values to 0 through isNull, then picks a rule by the stored type. Types with no rule
 * of their own are passed to isNumber, which decides whether a plain integer conversion applies.
 */
#include "util/VariantNumber.h"

#include "platform/NumberText.h"

#include <cmath>
#include <limits>

namespace VariantNumber {

bool isNull(const QVariant &v)
{
    // An invalid variant, a valid one whose value is null, and one holding std::nullptr_t all
    // count as null.
    return !v.isValid() || v.isNull() || v.metaType().id() == QMetaType::Nullptr;
}

bool isNumber(const QVariant &v)
{
    switch (v.metaType().id()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

qint64 integerValue(const QVariant &v)
{
    if (isNull(v))
        return 0;
    constexpr qint64 kMax = std::numeric_limits<qint64>::max();
    constexpr qint64 kMin = std::numeric_limits<qint64>::min();
    switch (v.metaType().id()) {
    case QMetaType::QString:
        return String::integerValue(v.toString());
    case QMetaType::Bool:
        return v.toBool() ? 1 : 0;
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = v.toDouble();
        if (std::isnan(d))
            return 0;
        // 9.2233720368547758e18 is 2^63, the smallest double past qint64's maximum, so casting it
        // would overflow. For example, 1e19 gives kMax, while -3.7 truncates to -3.
        if (d >= 9.2233720368547758e18)
            return kMax;
        if (d <= -9.2233720368547758e18)
            return kMin;
        return qint64(d);
    }
    case QMetaType::ULong:
    case QMetaType::ULongLong: {
        const qulonglong u = v.toULongLong();
        return u > qulonglong(kMax) ? kMax : qint64(u);
    }
    default:
        return isNumber(v) ? v.toLongLong() : 0;
    }
}

} // namespace VariantNumber
