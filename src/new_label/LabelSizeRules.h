#pragma once

#include "new_label/CreateLabelArgs.h"

#include <QRectF>
#include <QSizeF>
#include <QString>
#include <optional>

// The rules of the size pages without their widgets: input limits, typing
// and end-of-editing correction of the size fields, the size computation
// behind the preview and the create-label arguments. Values typed by the
// user stay in the unit shown (mm with one decimal, inches with two; a
// decimal comma in German) and become millimetres only when used.
namespace LabelSizeRules {

struct Limits {
    double wMin, wMax, hMin, hMax;
};
// Millimetres 6–300 × 10–999; inches 0.23622–12 × 0.4–40.
Limits limits(bool isMm);
// Whatever unit was typed, a label never leaves these millimetre limits.
inline constexpr double kMinWidthMM = 6, kMaxWidthMM = 300, kMinHeightMM = 10, kMaxHeightMM = 999;
// Left and right blanks of the "557" model, in the unit shown.
inline constexpr double kBlankMax = 44;
// Height of a continuous-paper label until its content sets it.
inline constexpr double kContinuousHeightMM = 10;

// "%.1f" in millimetres, "%.2f" in inches; "," for "." under a decimal comma.
QString format(double value, bool isMm, bool decimalComma);
// The range hint of an input: "6-300" or "0.24-12.00" ("0,24-12,00" with a
// decimal comma).
QString rangeText(double min, double max, bool isMm, bool decimalComma);
// The number a field holds (a comma counts as the decimal point).
double read(const QString &text);

// Correction while typing: none when the text holds only digits and one
// decimal separator ("." or "," in any language); otherwise the other
// characters go and the rest stays as typed ("12a" → "12", "a" → "").
// The unit's format is written only when editing ends.
std::optional<QString> filterTyping(const QString &text);
// Correction when editing ends: an empty text stays empty; the number is
// clamped to [min, max] and written in the unit's format.
QString endEditing(const QString &text, double min, double max, bool isMm, bool decimalComma);

// A stored default size (mm) as the field shows it.
QString defaultText(double mm, bool isMm, bool decimalComma);

struct Input {
    QString width, height, left, right;
    qint64 shape = 0;          // 3 circle: the height is the width
    bool continuous = false;   // height 10 mm
    bool isMm = true;
    bool decimalComma = false;
    qint64 direction = 1;      // 1 portrait, 0 landscape
};

struct Result {
    bool empty = false;        // both fields 0: the placeholder preview, no captions
    double labelWidthMM = 0;   // what the create block gets
    double labelHeightMM = 0;
    double previewWidthMM = 0; // the shape as drawn (turned in landscape)
    double previewHeightMM = 0;
    double shapeWidthMM = 0;   // the margin view's scale
    double shapeHeightMM = 0;
    double leftMM = 0, rightMM = 0;
    QString underCaption;      // under the shape
    QString besideCaption;     // right of the shape
};
// The size computation of the size pages; `autoText` is the localised "自动".
Result compute(const Input &in, const QString &autoText);

// The preview of a label size on screen: its screen size, scaled down so
// that neither side exceeds 180 points.
QSizeF previewSize(double widthMM, double heightMM);

// ---- the size panel of an open label ----

// The typed texts as millimetres (clamped in the unit shown, then to the
// millimetre limits, since 12 in is already beyond 300 mm); an empty text
// reads as its minimum. A circle's height is its diameter.
QSizeF panelSizeMM(const QString &width, const QString &height, bool isMm, bool circle);

// What the panel holds against what it was filled with.
struct PanelState {
    double width = 0, height = 0; // mm
    qint64 direction = 0;         // 0 horizontal, 1 vertical
    bool autoHeight = false;
    bool rotate180 = false;
};
// Whether confirming would change anything and has the texts it needs:
// sizes count as equal when they read the same with one decimal; a circle
// or continuous paper needs only the width text.
bool canConfirm(const PanelState &filled, const PanelState &current, bool widthEmpty, bool heightEmpty,
                bool circle, bool continuous);

// Drop-down height of the size panel: continuous paper has the height row under the width row.
double panelHeight(qint64 gapType);

// The label info bar's second line without a preset type: "50.0mm * 30.0mm"
// or "1.97in * 1.18in" ("50,0mm * 30,0mm" with a decimal comma).
QString infoSizeText(double widthMM, double heightMM, bool isMm, bool decimalComma);
// The label's thumbnail in the 48-point bar: 36 points on the long side,
// centred on the bar's height, as far from the left as from the top.
QRectF thumbnailFrame(double drawnWidth, double drawnHeight);

// Arguments of the create block from a size page.
CreateLabelArgs sizePageArgs(double widthMM, double heightMM, qint64 shape, bool continuous, bool blackTag,
                             qint64 direction, const std::shared_ptr<KVPaperInfo> &paperInfo);

} // namespace LabelSizeRules
