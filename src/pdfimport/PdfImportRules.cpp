/*
 * Widget-free helpers for PDF import's label-size fields: the cloud-size printer test, the fixed
 * express sizes, the PDF suffix test, the limits for each unit, and conversion of field texts to
 * and from numbers. A field's text goes through typedText while typing, through finishedText when
 * editing ends, and through labelSizeMM when the size is taken.
 */
#include "pdfimport/PdfImportRules.h"

#include "context/MenuHelper.h"
#include "util/StringExt.h"

#include <QFileInfo>
#include <algorithm>

namespace PdfImportRules {

bool isCloudSizeModel(const QString &productName)
{
    return productName.startsWith(QLatin1StringView("527")) || productName == QLatin1StringView("5ZL")
           || productName == QLatin1StringView("557");
}

// Any index other than 0 or 1, including a negative one, gives 4 × 8 in.
QSizeF expressSize(qint64 index)
{
    // Exact decimals: the sizes are named in inches, kept in mm.
    if (index == 0)
        return {101.6, 101.6};
    if (index == 1)
        return {101.6, 152.4};
    return {101.6, 203.2};
}

bool hasPdfSuffix(const QString &path)
{
    return QFileInfo(path).suffix().compare(QLatin1StringView("pdf"), Qt::CaseInsensitive) == 0;
}

SizeLimits SizeLimits::forUnit(bool mm)
{
    // The braced values fill wMin, wMax, hMin, hMax in that order, so in mm the width runs 15–500
    // and the height 10–999.
    if (mm)
        return {15, 500, 10, 999};
    return {0.6, 19.6, 0.4, 40.0};
}

QString rangeText(double min, double max, bool mm, bool decimalComma)
{
    // A range shows whole millimetres but two decimals in inches.
    const int decimals = mm ? 0 : 2;
    const QString text = QString::number(min, 'f', decimals) + u'-' + QString::number(max, 'f', decimals);
    return String::decimalText(text, decimalComma);
}

QString fieldText(double value, bool mm, bool decimalComma)
{
    return String::decimalText(QString::number(value, 'f', mm ? 1 : 2), decimalComma);
}

QString typedText(const QString &text)
{
    return String::typedDecimal(text);
}

QString finishedText(const QString &text, double min, double max, bool mm, bool decimalComma)
{
    if (text.isEmpty())
        return text;
    // Clamped before it is written back: "600" with limits 15–500 in mm becomes "500.0".
    const double value = std::clamp(double(String::toFloat(text)), min, max);
    return fieldText(value, mm, decimalComma);
}

QSizeF labelSizeMM(const QString &width, const QString &height, const SizeLimits &limits, bool mm)
{
    // Clamping happens in the display unit, before any conversion, so in inches the inch limits
    // apply and the result is converted to mm afterwards.
    double w = std::clamp(double(String::toFloat(width)), limits.wMin, limits.wMax);
    double h = std::clamp(double(String::toFloat(height)), limits.hMin, limits.hMax);
    if (!mm) {
        w = MenuHelper::MMFromInches(w);
        h = MenuHelper::MMFromInches(h);
    }
    return {w, h};
}

} // namespace PdfImportRules
