#include "util/ColorExt.h"

#include "util/StringExt.h"

#include <cmath>

namespace Color {

QColor colorWithHex(const QString &hex)
{
    return colorWithHex(hex, 1.0);
}

QColor colorWithHex(const QString &hex, qreal alpha)
{
    if (hex.isNull())
        return QColor();
    quint64 value = 0;
    for (qsizetype i = 1; i < hex.size(); ++i) {
        const char16_t u = hex[i].unicode();
        int d;
        if (u >= u'0' && u <= u'9')
            d = u - u'0';
        else if (u >= u'a' && u <= u'f')
            d = u - u'a' + 10;
        else if (u >= u'A' && u <= u'F')
            d = u - u'A' + 10;
        else
            break;
        // Only the low 24 bits matter, so dropping the high ones early is exact.
        value = ((value << 4) | quint64(d)) & 0xFFFFFFull;
    }
    QColor c;
    c.setRgbF(float(((value >> 16) & 0xFF) / 255.0), float(((value >> 8) & 0xFF) / 255.0),
              float((value & 0xFF) / 255.0), float(std::clamp<qreal>(alpha, 0.0, 1.0)));
    return c;
}

QString hexString(const QColor &color)
{
    const QColor rgb = color.isValid() ? color.toRgb() : QColor(Qt::black);
    auto part = [](float f) {
        const long v = std::lround(double(f) * 255.0);
        return QStringLiteral("%1").arg(std::clamp(v, 0L, 255L), 2, 16, QLatin1Char('0'));
    };
    return (QStringLiteral("#") + part(rgb.redF()) + part(rgb.greenF()) + part(rgb.blueF())).toLower();
}

QColor getGradientColorWithBackgroundColor(const QColor &background, const QColor &foreground,
                                           const QVariant &gradient)
{
    if (!gradient.isValid() || gradient.isNull())
        return foreground;
    double g;
    if (gradient.typeId() == QMetaType::QString)
        g = String::doubleValue(gradient.toString());
    else
        g = gradient.toDouble();
    const QColor bg = background.toRgb();
    const QColor fg = foreground.toRgb();
    auto mix = [g](float b, float f) {
        return float(std::min(1.0, std::fabs(double(b) + g * (double(f) - double(b)))));
    };
    QColor c;
    c.setRgbF(mix(bg.redF(), fg.redF()), mix(bg.greenF(), fg.greenF()), mix(bg.blueF(), fg.blueF()), 1.0f);
    return c;
}

float getGradientValueWithGradientColor(const QColor &gradientColor, const QColor &background,
                                        const QColor &foreground)
{
    const QColor given = gradientColor.toRgb();
    const QColor bg = background.toRgb();
    const QColor fg = foreground.toRgb();
    if (bg.alphaF() == 0.0f && fg.alphaF() == 1.0f)
        return given.alphaF();
    const float b[3] = {bg.redF(), bg.greenF(), bg.blueF()};
    const float f[3] = {fg.redF(), fg.greenF(), fg.blueF()};
    const float v[3] = {given.redF(), given.greenF(), given.blueF()};
    if (b[0] == f[0] && b[1] == f[1] && b[2] == f[2])
        return 1.0f;
    // A channel in which both colours agree says nothing about the fraction
    // (and would divide by zero).
    bool any = false;
    float best = 0.0f;
    for (int i = 0; i < 3; ++i) {
        if (f[i] == b[i])
            continue;
        const float t = (v[i] - b[i]) / (f[i] - b[i]);
        best = any ? std::max(best, t) : t;
        any = true;
    }
    return best;
}

} // namespace Color
