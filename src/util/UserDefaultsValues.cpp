// The colour and font defaults of UserDefaults. They live here, a floor
// above the store, because colours are written by the one hex rule of
// util/ColorExt.
#include "platform/UserDefaults.h"

#include "util/ColorExt.h"
#include "util/VariantNumber.h"

#include <QFontInfo>
#include <algorithm>
#include <cmath>

namespace {

// (grey), (grey, alpha), (red, green, blue), (red, green, blue, alpha);
// entries past the fourth are ignored.
std::optional<QColor> colorFromNumbers(const QVariantList &list)
{
    if (list.isEmpty())
        return std::nullopt;
    const qsizetype n = std::min<qsizetype>(list.size(), 4);
    double c[4];
    for (qsizetype i = 0; i < n; ++i) {
        if (!VariantNumber::isNumber(list[i]))
            return std::nullopt;
        const double v = list[i].toDouble();
        if (!std::isfinite(v))
            return std::nullopt;
        c[i] = std::clamp(v, 0.0, 1.0);
    }
    const double red = c[0];
    const double green = n >= 3 ? c[1] : red;
    const double blue = n >= 3 ? c[2] : red;
    const double alpha = n == 2 ? c[1] : n == 4 ? c[3] : 1.0;
    return QColor::fromRgbF(float(red), float(green), float(blue), float(alpha));
}

} // namespace

std::optional<QColor> UserDefaults::colorForKey(const QString &key) const
{
    const QVariant value = objectForKey(key);
    switch (value.typeId()) {
    case QMetaType::QString:
        return Color::colorWithHexAlpha(value.toString());
    case QMetaType::QVariantList:
        return colorFromNumbers(value.toList());
    default:
        // Archived colour data of another system, maps, numbers: no colour.
        return std::nullopt;
    }
}

void UserDefaults::setColor(const std::optional<QColor> &color, const QString &key)
{
    if (!color || !color->isValid())
        removeObjectForKey(key);
    else
        setObject(Color::hexStringWithAlpha(*color), key);
}

std::optional<QFont> UserDefaults::fontForNameKey(const QString &nameKey, const QString &sizeKey) const
{
    const QString name = stringForKey(nameKey);
    if (name.isEmpty())
        return std::nullopt;
    // The application's font, so no size means the size the interface uses.
    QFont font;
    font.setFamily(name);
    const double size = doubleForKey(sizeKey);
    if (std::isfinite(size) && size > 0)
        font.setPointSizeF(size);
    // The family that actually draws, so callers that show or store the
    // name see an installed one.
    font.setFamily(QFontInfo(font).family());
    return font;
}
