#pragma once

#include <QColor>
#include <QLatin1String>
#include <QList>
#include <QRectF>
#include <QString>
#include <QVariant>
#include <optional>

class QPainter;

// Colours from and to the "#rrggbb" texts the interface and label files use,
// and the colour operations of the PDF, note and picture code.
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
// "(r, g, b)" of the 0–255 components, rounded as hexString rounds; a null
// text for an invalid colour.
QString rgbString(const QColor &color);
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

// ---- colours of the PDF and note code ----

// The user default holding the favourite colours, a list of hexStringWithAlpha texts.
inline constexpr QLatin1String kFavoriteColorsKey("SKSwatchColors");
// The favourite colours in stored order; an entry that is not such a text
// is an invalid colour in its place.
QList<QColor> favoriteColors();

// Found text is marked in yellow (the desktop offers no colour of its own).
QColor searchHighlightColor();
// Source-list and control colours; `graphite` picks the graphite variant of
// the first two (a tint this desktop does not have, so off by default).
QColor keySourceListHighlightColor(bool graphite = false);
QColor mainSourceListHighlightColor(bool graphite = false);
QColor disabledSourceListHighlightColor();
QColor mainSourceListBackgroundColor();
QColor pdfControlBackgroundColor();

// Hue, saturation, brightness and alpha, each × 255 truncated, packed from
// the top byte down (hue first); 0 for an invalid colour. A grey's hue is 0.
quint32 uint32HSBAValue(const QColor &color);
// −1, 0 or 1 by uint32HSBAValue: hue first, then saturation, brightness, alpha.
int colorCompare(const QColor &a, const QColor &b);
// The WCAG 2.0 relative luminance (0 black to 1 white); 0 for an invalid colour.
double luminance(const QColor &color);
// Fills `frame` with the colour inside a rounded rectangle of radius 3 and
// outlines that (line width 2, clipped to it) in black at alpha 0.3.
void drawSwatchInRoundedRect(QPainter &painter, const QColor &color, const QRectF &frame);
// The colour with alpha 1 (unchanged when it is opaque).
QColor opaqueColor(const QColor &color);

} // namespace Color
