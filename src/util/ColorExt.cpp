/*
 * Converts colours to and from hex and decimal texts through one rounding helper, byteOf. It also
 * blends a foreground into a background by a fraction and recovers that fraction, and supplies
 * fixed interface colours, a packed HSBA sort key, WCAG luminance and a swatch painter. Components
 * are read from Qt as floats in 0–1 after conversion to RGB or HSV. favoriteColors reads its
 * stored texts back through colorWithHexAlpha, the reverse of hexStringWithAlpha.
 */
#include "util/ColorExt.h"

#include "platform/UserDefaults.h"
#include "util/StringExt.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace Color {
namespace {

// A component in 0–1 as a byte, rounded half away from zero.
long byteOf(float f)
{
    // Example: 0.5 × 255 = 127.5 rounds to 128; a component outside 0–1 is clamped to 0 or 255.
    return std::clamp(std::lround(double(f) * 255.0), 0L, 255L);
}

QString twoHexDigits(float f)
{
    // Zero-padded to two lower-case digits, so a byte of 10 gives "0a".
    return QStringLiteral("%1").arg(byteOf(f), 2, 16, QLatin1Char('0'));
}

} // namespace

QColor colorWithHex(const QString &hex)
{
    return colorWithHex(hex, 1.0);
}

QColor colorWithHex(const QString &hex, qreal alpha)
{
    if (hex.isNull())
        return QColor();
    quint64 value = 0;
    // Stops at the first character that is not a hex digit. Example: "#12345678" reads all eight
    // digits but keeps only the last six, 345678, so red is 0x34, green 0x56 and blue 0x78.
    for (qsizetype i = 1; i < hex.size(); ++i) {
        const int d = String::hexDigit(hex[i]);
        if (d < 0)
            break;
        // Only the low 24 bits matter, so dropping the high ones early is exact.
        value = ((value << 4) | quint64(d)) & 0xFFFFFFull;
    }
    QColor c;
    // Alpha is clamped to 0–1, so any out-of-range alpha still gives a usable colour.
    c.setRgbF(float(((value >> 16) & 0xFF) / 255.0), float(((value >> 8) & 0xFF) / 255.0),
              float((value & 0xFF) / 255.0), float(std::clamp<qreal>(alpha, 0.0, 1.0)));
    return c;
}

QString hexString(const QColor &color)
{
    // An invalid colour is written as black rather than as an empty text.
    const QColor rgb = color.isValid() ? color.toRgb() : QColor(Qt::black);
    return QStringLiteral("#") + twoHexDigits(rgb.redF()) + twoHexDigits(rgb.greenF()) + twoHexDigits(rgb.blueF());
}

QString hexStringWithAlpha(const QColor &color)
{
    const QString rgb = hexString(color);
    // Alpha is compared after rounding, so an alpha of 0.999 (254.745, which rounds to 255) still
    // gives the six-digit form.
    if (!color.isValid() || byteOf(color.alphaF()) == 255)
        return rgb;
    return rgb + twoHexDigits(color.alphaF());
}

QString rgbString(const QColor &color)
{
    if (!color.isValid())
        return {};
    const QColor rgb = color.toRgb();
    return QStringLiteral("(%1, %2, %3)").arg(byteOf(rgb.redF())).arg(byteOf(rgb.greenF())).arg(byteOf(rgb.blueF()));
}

std::optional<QColor> colorWithHexAlpha(const QString &text)
{
    // The size is tested first, so text.front() is only reached on a text of 7 or 9 characters,
    // never on an empty one.
    if ((text.size() != 7 && text.size() != 9) || text.front() != QLatin1Char('#'))
        return std::nullopt;
    int bytes[4] = {0, 0, 0, 255};
    for (qsizetype i = 1; i < text.size(); i += 2) {
        const int high = String::hexDigit(text[i]), low = String::hexDigit(text[i + 1]);
        if (high < 0 || low < 0)
            return std::nullopt;
        // Digit pairs start at index 1, so i / 2 numbers them 0 to 3. Alpha stays 255 when only
        // six digits are given. Example: "#ff000080" is red with alpha 128.
        bytes[i / 2] = high * 16 + low;
    }
    return QColor(bytes[0], bytes[1], bytes[2], bytes[3]);
}

QColor getGradientColorWithBackgroundColor(const QColor &background, const QColor &foreground,
                                           const QVariant &gradient)
{
    // Both an invalid and a null QVariant mean there is no fraction.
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
        // Example: background 0.2, foreground 0.8 and g 0.5 give 0.2 + 0.5 × 0.6 = 0.5. With g 2
        // the result is 1.4, capped to 1. fabs turns a negative result positive.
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
    // These are exact float comparisons, so only a fully transparent background under a fully
    // opaque foreground takes the alpha path.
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
        // The blend inverted for one channel. Example: background 0.2, foreground 0.8 and given
        // 0.5 give (0.5 − 0.2) / 0.6 = 0.5.
        const float t = (v[i] - b[i]) / (f[i] - b[i]);
        best = any ? std::max(best, t) : t;
        any = true;
    }
    return best;
}

QList<QColor> favoriteColors()
{
    QList<QColor> colors;
    const QVariant stored = UserDefaults::standard().objectForKey(kFavoriteColorsKey);
    // A stored value of any other type gives an empty list.
    if (stored.typeId() != QMetaType::QVariantList && stored.typeId() != QMetaType::QStringList)
        return colors;
    for (const QVariant &entry : stored.toList()) {
        // Entries that are not texts and texts that fail to parse both become an invalid QColor,
        // so each position in the list still matches the stored order.
        const auto color = entry.typeId() == QMetaType::QString ? colorWithHexAlpha(entry.toString()) : std::nullopt;
        colors << color.value_or(QColor());
    }
    return colors;
}

QColor searchHighlightColor()
{
    return QColor(Qt::yellow);
}

QColor keySourceListHighlightColor(bool graphite)
{
    return graphite ? QColor::fromRgbF(0.555f, 0.555f, 0.578f) : QColor::fromRgbF(0.251f, 0.487f, 0.78f);
}

QColor mainSourceListHighlightColor(bool graphite)
{
    return graphite ? QColor::fromRgbF(0.572f, 0.627f, 0.68f) : QColor::fromRgbF(0.556f, 0.615f, 0.748f);
}

QColor disabledSourceListHighlightColor()
{
    return QColor::fromRgbF(0.576f, 0.576f, 0.576f);
}

QColor mainSourceListBackgroundColor()
{
    return QColor::fromRgbF(0.839216f, 0.866667f, 0.898039f);
}

QColor pdfControlBackgroundColor()
{
    return QColor::fromRgbF(0.95f, 0.95f, 0.95f, 0.95f);
}

quint32 uint32HSBAValue(const QColor &color)
{
    if (!color.isValid())
        return 0;
    const QColor hsv = color.toHsv();
    // Qt gives a grey the hue −1.
    const float hue = std::max(0.0f, hsv.hsvHueF());
    // Truncates instead of rounding, unlike byteOf, so 0.5 gives 127 here and 128 there.
    auto byte = [](float f) { return quint32(std::clamp(int(double(f) * 255.0), 0, 255)); };
    return byte(hue) << 24 | byte(hsv.hsvSaturationF()) << 16 | byte(hsv.valueF()) << 8 | byte(hsv.alphaF());
}

int colorCompare(const QColor &a, const QColor &b)
{
    const quint32 x = uint32HSBAValue(a), y = uint32HSBAValue(b);
    return x < y ? -1 : x > y ? 1 : 0;
}

double luminance(const QColor &color)
{
    if (!color.isValid())
        return 0;
    const QColor rgb = color.toRgb();
    // Each channel is linearised before weighting; 0.03928 is the threshold of the WCAG 2.0
    // formula.
    auto linear = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}

void drawSwatchInRoundedRect(QPainter &painter, const QColor &color, const QRectF &frame)
{
    QPainterPath outline;
    outline.addRoundedRect(frame, 3, 3);
    // save and restore keep the clip path and the antialiasing hint from carrying over into the
    // caller's later drawing.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipPath(outline, Qt::IntersectClip);
    painter.fillRect(frame, color);
    // Clipped too, so only the inner half of the line shows.
    painter.strokePath(outline, QPen(QColor::fromRgbF(0, 0, 0, 0.3f), 2));
    painter.restore();
}

QColor opaqueColor(const QColor &color)
{
    // An invalid or already opaque colour is returned unchanged.
    if (!color.isValid() || color.alphaF() >= 1.0f)
        return color;
    QColor opaque = color;
    opaque.setAlphaF(1.0f);
    return opaque;
}

} // namespace Color
