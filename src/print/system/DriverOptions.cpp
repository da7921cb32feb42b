/*
 * Turns a DriverOptionSettings snapshot into the CUPS job options for the label printer's driver.
 * build applies its rules in a fixed order through OptionList, which keeps each key at its first
 * position but lets a later rule overwrite the value. That order decides precedence: the quality
 * setting beats the earlier ColorOption, the system darkness beats the print darkness, and a
 * consumable forces Rotate to "0". Numbers are written as decimal text, and floating cloud values
 * are truncated and clamped first.
 */
#include "print/system/DriverOptions.h"

#include <QRegularExpression>
#include <cmath>
#include <limits>

namespace {

// Keys stay unique through a linear search, so repeated set calls never add duplicate options.
class OptionList {
public:
    void set(const QString &key, const QString &value)
    {
        for (auto &option : m_options) {
            if (option.first == key) {
                option.second = value;
                return;
            }
        }
        m_options.append({key, value});
    }
    void set(const QString &key, qint64 value) { set(key, QString::number(value)); }
    // Moves the list out and leaves the list empty, so it is called once, at the end of build.
    JobOptions take() { return std::move(m_options); }

private:
    JobOptions m_options;
};

// Whole millimetres of a cloud value, cut towards zero.
qint64 driverOptionsTruncated(double v)
{
    // NaN and infinities give 0, and values beyond int are clamped. For example, 2.9 gives 2, -2.9
    // gives -2, and 3e10 gives 2147483647.
    if (!std::isfinite(v))
        return 0;
    if (v >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (v <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return qint64(v);
}

bool isWholeNumber(const QString &text)
{
    // One to nine digits always fit in an int. Texts such as "12.5", "+5" or " 7" are rejected.
    static const QRegularExpression number(QStringLiteral("^-?[0-9]{1,9}$"));
    return number.match(text).hasMatch();
}

} // namespace

namespace DriverOptions {

JobOptions build(const DriverOptionSettings &s)
{
    OptionList o;
    o.set(QStringLiteral("fit-to-page"), QStringLiteral("true"));
    // The pages are drawn at the printer's own dots: the driver must not
    // take them for another resolution.
    if (s.productDpi > 0)
        o.set(QStringLiteral("Resolution"), QStringLiteral("%1dpi").arg(s.productDpi));

    // Only gap types 1, 0 and 3 are mapped. Any other value sends no zeMediaTracking, leaving the
    // driver's default.
    switch (s.gapType) {
    case 1: o.set(QStringLiteral("zeMediaTracking"), QStringLiteral("Continuous")); break;
    case 0: o.set(QStringLiteral("zeMediaTracking"), QStringLiteral("Gap")); break;
    case 3: o.set(QStringLiteral("zeMediaTracking"), QStringLiteral("BLine")); break;
    default: break;
    }

    if (s.showPrintFeature) {
        // A non-zero cloud gap height wins. Otherwise the print value is sent only when it differs
        // from 3. For example, cloud 0 with print 4 gives GapHeight "4", while cloud 2.7 gives
        // "2".
        if (s.cloudBlackGapHeight != 0)
            o.set(QStringLiteral("GapHeight"), driverOptionsTruncated(s.cloudBlackGapHeight));
        else if (s.printBlackGapHeight != 3)
            o.set(QStringLiteral("GapHeight"), s.printBlackGapHeight);
        if (s.printBlackOffset != 0)
            o.set(QStringLiteral("GapOffset"), s.printBlackOffset);
        if (s.printDarkness != -1)
            o.set(QStringLiteral("Darkness"), s.printDarkness);
        if (s.printSpeed != -1)
            o.set(QStringLiteral("zePrintRate"), s.printSpeed);
        if (s.isShakePrint || s.colorMode != 0)
            o.set(QStringLiteral("ColorOption"), QStringLiteral("GrayScale"));
        if (s.horizontalOffset != 0)
            o.set(QStringLiteral("AdjustHoriaontal"), s.horizontalOffset);
        if (s.verticalOffset != 0)
            o.set(QStringLiteral("AdjustVertical"), s.verticalOffset);
        // Orientation only sets Rotate without a consumable; with one, Rotate is forced to "0" at
        // the end. An orientation of 0 with isRotate180 equal to 1 gives "1", the same as 180.
        if (!s.hasConsumable) {
            switch (s.printOrientation) {
            case 90: o.set(QStringLiteral("Rotate"), QStringLiteral("2")); break;
            case 180: o.set(QStringLiteral("Rotate"), QStringLiteral("1")); break;
            case 270: o.set(QStringLiteral("Rotate"), QStringLiteral("3")); break;
            case 0:
                if (s.isRotate180 == 1)
                    o.set(QStringLiteral("Rotate"), QStringLiteral("1"));
                break;
            default: break;
            }
        }
        // Names starting with "X" get PrintMethod but never RoundLabel, and names starting with
        // "J237" also never get RoundLabel.
        const bool xFamily = s.productName.startsWith(QLatin1String("X"));
        if (!xFamily && !s.productName.startsWith(QLatin1String("J237")) && s.isCircularTag)
            o.set(QStringLiteral("RoundLabel"), QStringLiteral("Yes"));
        if (xFamily) {
            switch (s.printMethod) {
            case -1: o.set(QStringLiteral("PrintMethod"), QStringLiteral("none")); break;
            case 1: o.set(QStringLiteral("PrintMethod"), QStringLiteral("thermal")); break;
            case 2: o.set(QStringLiteral("PrintMethod"), QStringLiteral("thermalTransfer")); break;
            default: break;
            }
        }
    }

    // This runs after the feature block, so a recognised quality overrides the ColorOption set
    // from shake print or colour mode. Any other quality text keeps the earlier value.
    if (s.printQuality == QStringLiteral("自动"))
        o.set(QStringLiteral("ColorOption"),
              s.needsImageMode ? QStringLiteral("GrayScale") : QStringLiteral("None"));
    else if (s.printQuality == QStringLiteral("文本"))
        o.set(QStringLiteral("ColorOption"), QStringLiteral("None"));
    else if (s.printQuality == QStringLiteral("文本和图像") || s.printQuality == QStringLiteral("图像"))
        o.set(QStringLiteral("ColorOption"), QStringLiteral("GrayScale"));

    // The stored darkness is free text: only a whole number reaches the driver.
    if (!s.systemDarkness.isEmpty() && isWholeNumber(s.systemDarkness))
        o.set(QStringLiteral("Darkness"), s.systemDarkness);
    // A feed offset of 0 is not sent at all.
    if (s.feedOffset != 0)
        o.set(QStringLiteral("FeedOffset"), s.feedOffset);

    if (s.afterPrint == QStringLiteral("无"))
        o.set(QStringLiteral("AfterPrint"), QStringLiteral("none"));
    else if (s.afterPrint == QStringLiteral("撕纸"))
        o.set(QStringLiteral("AfterPrint"), QStringLiteral("tear"));
    else if (s.afterPrint == QStringLiteral("剥离"))
        o.set(QStringLiteral("AfterPrint"), QStringLiteral("peel"));

    // This is last so that it replaces any Rotate value chosen from the orientation.
    if (s.hasConsumable)
        o.set(QStringLiteral("Rotate"), QStringLiteral("0"));
    return o.take();
}

} // namespace DriverOptions
