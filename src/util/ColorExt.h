#pragma once

#include <QColor>
#include <QString>
#include <QVariant>
#include <optional>

// Colours from and to the "#rrggbb" texts the interface and label files use.
namespace Color {

// Skips the first character (whatever it is), reads the following
// hexadecimal digits and takes their lowest 24 bits as red, green, blue;
// black when there are none. A null text gives an invalid colour.
QColor colorWithHex(const QString &hex);
QColor colorWithHex(const QString &hex, qreal alpha);
// "#rrggbb" in lower case, components rounded half away from zero. This is
// the program's one colour-to-hex rule; every hex text below builds on it.
QString hexString(const QColor &color);
// hexString, followed by two digits of alpha when the colour is not opaque
// ("#rrggbbaa"), rounded the same way.
QString hexStringWithAlpha(const QColor &color);
// Exactly "#" and 6 or 8 hexadecimal digits (the form hexStringWithAlpha
// writes) as a colour; any other text gives nothing.
std::optional<QColor> colorWithHexAlpha(const QString &text);
// background + g × (foreground − background) per channel, absolute value
// capped at 1, alpha 1. `gradient` is a number or a decimal text; without
// one the foreground comes back.
QColor getGradientColorWithBackgroundColor(const QColor &background, const QColor &foreground,
                                           const QVariant &gradient);
// The fraction that blends the background into `gradientColor`: the given
// colour's alpha for a transparent background under an opaque foreground,
// 1 when the two colours have the same red, green and blue, else the largest
// per-channel fraction (channels where both colours agree are left out).
float getGradientValueWithGradientColor(const QColor &gradientColor, const QColor &background,
                                        const QColor &foreground);

} // namespace Color
