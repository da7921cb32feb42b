#pragma once

#include <QSizeF>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class KVPaperInfo;
class PdfDoc;

// The one road by which PDF import hands a new label to the document tabs.
// In order: label name, width and height in mm, shape (0 rectangle,
// 1 rounded, 2 oval, 3 circle), gap type (1 continuous roll, else 0),
// horizontal printing, quarter turns of the page images (0-3), the merged
// document (or none when the pages are image files), the names of the page
// contents, and the paper description (null for an express size).
using PdfCreateLabelCallBack = std::function<void(
    const QString &name, double width, double height, qint64 masksToBoundsType, qint64 gapType,
    bool isPrintHorizontal, quint64 orientation, const std::shared_ptr<PdfDoc> &document,
    const QStringList &contents, const std::shared_ptr<KVPaperInfo> &paperInfo)>;

// Rules of PDF import that need no widget.
namespace PdfImportRules {

inline const QString kLabelName = QStringLiteral("Custom Label");

// Shape and gap codes and the paper description of a cloud size are those
// of PresetSizeRules (the size's left and right blanks crossed).
// Printers whose labels come from the cloud size list.
bool isCloudSizeModel(const QString &productName);
// The express waybill sizes in mm: 0 = 4 × 4 in, 1 = 4 × 6 in, else 4 × 8 in.
QSizeF expressSize(qint64 index);
// A ".pdf" file, however its suffix is written.
bool hasPdfSuffix(const QString &path);

// Limits of typed label sizes in the display unit.
struct SizeLimits {
    double wMin = 0;
    double wMax = 0;
    double hMin = 0;
    double hMax = 0;
    static SizeLimits forUnit(bool mm);
};

// "15-500" in mm, "0.60-19.60" in inches; with a decimal comma "0,60-19,60".
QString rangeText(double min, double max, bool mm, bool decimalComma);
// A number as a size field shows it: one decimal in mm, two in inches.
QString fieldText(double value, bool mm, bool decimalComma);
// A typed text kept to digits and one decimal separator ("." or ",", in
// any language), otherwise as typed; the field's own form is written when
// editing ends (finishedText).
QString typedText(const QString &text);
// A field's text at the end of editing: brought into the limits and
// written as a field shows it; an empty field stays empty.
QString finishedText(const QString &text, double min, double max, bool mm, bool decimalComma);
// The label size in mm of the two field texts: each brought into its
// limits (an empty field reads as its minimum), inches converted.
QSizeF labelSizeMM(const QString &width, const QString &height, const SizeLimits &limits, bool mm);

} // namespace PdfImportRules
