/*
 * Turns the size fields' text into clamped numbers, display text, preview sizes and the arguments
 * for a new label. Typed text is read through String::toFloat. It is clamped first to the limits
 * of the unit in force, then converted to millimetres and clamped again to the millimetre limits.
 * compute and panelSizeMM share that chain, so the captions, the preview and the created label
 * agree. Text goes out with one decimal for millimetres and two for inches, passed through
 * String::decimalText for locales that use a decimal comma.
 */
#include "new_label/LabelSizeRules.h"

#include "context/MenuHelper.h"
#include "util/StringExt.h"

#include <algorithm>

namespace LabelSizeRules {

Limits limits(bool isMm)
{
    if (isMm)
        return {6, 300, 10, 999};
    return {0.23622, 12, 0.4, 40};
}

static QString shown(const QString &text, bool decimalComma)
{
    return String::decimalText(text, decimalComma);
}

QString format(double value, bool isMm, bool decimalComma)
{
    // For example, 12.34 mm gives "12.3" and 1.234 in gives "1.23".
    return shown(QString::asprintf(isMm ? "%.1f" : "%.2f", value), decimalComma);
}

QString rangeText(double min, double max, bool isMm, bool decimalComma)
{
    // Millimetre ranges print whole numbers with no separator, so the comma setting is not needed;
    // 6 and 300 give "6-300".
    if (isMm)
        return QString::asprintf("%.0f-%.0f", min, max);
    return shown(QString::asprintf("%.2f-%.2f", min, max), decimalComma);
}

double read(const QString &text)
{
    return double(String::toFloat(text));
}

std::optional<QString> filterTyping(const QString &text)
{
    const QString kept = String::typedDecimal(text);
    // nullopt means the filter changed nothing, so the caller can leave the field as it is.
    if (kept == text)
        return std::nullopt;
    return kept;
}

QString endEditing(const QString &text, double min, double max, bool isMm, bool decimalComma)
{
    // An empty field stays empty rather than jumping to the minimum.
    if (text.isEmpty())
        return text;
    double v = read(text);
    // Max is checked before min; in millimetres, "400" with a max of 300 ends as "300.0".
    if (v > max)
        v = max;
    if (v < min)
        v = min;
    // The clamped value goes through the single-precision reading like the
    // typed one, so the text is what the field would read back.
    return format(read(format(v, isMm, false)), isMm, decimalComma);
}

QString defaultText(double mm, bool isMm, bool decimalComma)
{
    // Defaults are kept in millimetres and converted only for display in inches.
    return format(isMm ? mm : MenuHelper::InchesFromMM(mm), isMm, decimalComma);
}

Result compute(const Input &in, const QString &autoText)
{
    Result r;
    const Limits lim = limits(in.isMm);
    double left = read(in.left), right = read(in.right);
    r.leftMM = left;
    r.rightMM = right;
    const double typedW = read(in.width), typedH = read(in.height);
    // Nothing typed in either field gives a placeholder preview 100 wide by 150 long, or by the
    // continuous height. The margins are returned as read, without clamping.
    if (typedW == 0 && typedH == 0) {
        r.empty = true;
        const double longSide = in.continuous ? kContinuousHeightMM : 150;
        // Direction 0 lays the long side horizontally; compute also swaps the width and height in
        // the captions and the preview for this direction.
        if (in.direction == 0) {
            r.previewWidthMM = longSide;
            r.previewHeightMM = 100;
        } else {
            r.previewWidthMM = 100;
            r.previewHeightMM = longSide;
        }
        return r;
    }
    left = std::clamp(left, 0.0, kBlankMax);
    right = std::clamp(right, 0.0, kBlankMax);
    double v = std::clamp(typedW, lim.wMin, lim.wMax);
    double w = std::clamp(typedH, lim.hMin, lim.hMax);

    const QString unit = in.isMm ? QStringLiteral("mm") : QStringLiteral("in");
    const bool circle = in.shape == 3;
    // A circle shows its width as its height, and a continuous label shows the auto text instead
    // of a number.
    const double shownH = circle ? v : w;
    const QString wText = QStringLiteral("W: ") + format(v, in.isMm, in.decimalComma) + unit;
    const QString hText = in.continuous ? QStringLiteral("H: ") + autoText
                                        : QStringLiteral("H: ") + format(shownH, in.isMm, in.decimalComma) + unit;
    if (in.direction == 0) {
        r.underCaption = hText;
        r.besideCaption = wText;
    } else {
        r.underCaption = wText;
        r.besideCaption = hText;
    }

    // The captions above use the unit-clamped values in the typed unit; only the preview and label
    // sizes below are in millimetres.
    if (!in.isMm) {
        v = MenuHelper::MMFromInches(v);
        w = MenuHelper::MMFromInches(w);
        left = MenuHelper::MMFromInches(left);
        right = MenuHelper::MMFromInches(right);
    }
    // The inch limits reach past the millimetre ones (12 in is 304.8 mm).
    v = std::clamp(v, kMinWidthMM, kMaxWidthMM);
    w = std::clamp(w, kMinHeightMM, kMaxHeightMM);
    if (circle)
        w = v;
    if (in.direction == 0) {
        r.previewWidthMM = w;
        r.previewHeightMM = v;
    } else {
        r.previewWidthMM = v;
        r.previewHeightMM = w;
    }
    r.labelWidthMM = v;
    // A continuous label takes the fixed continuous height, while the shape keeps the clamped
    // typed height.
    r.labelHeightMM = in.continuous ? kContinuousHeightMM : w;
    r.shapeWidthMM = v;
    r.shapeHeightMM = w;
    r.leftMM = left;
    r.rightMM = right;
    return r;
}

QSizeF previewSize(double widthMM, double heightMM)
{
    const MenuHelper &m = MenuHelper::shared();
    double W = m.toPixelFromPoint(MenuHelper::ToPointFromMM(widthMM));
    double H = m.toPixelFromPoint(MenuHelper::ToPointFromMM(heightMM));
    double width = W, height = H;
    // Fits the size into a 180-pixel box and keeps the aspect ratio. For example, 360×720 px
    // becomes 180×360 after the first check and 90×180 after the second, which scales from the
    // original W and H.
    if (width > 180) {
        width = 180;
        height = H * 180 / W;
    }
    if (height > 180) {
        height = 180;
        width = W * 180 / H;
    }
    return {width, height};
}

QSizeF panelSizeMM(const QString &width, const QString &height, bool isMm, bool circle)
{
    const Limits lim = limits(isMm);
    double w = std::clamp(read(width), lim.wMin, lim.wMax);
    double h = std::clamp(read(height), lim.hMin, lim.hMax);
    if (!isMm) {
        w = MenuHelper::MMFromInches(w);
        h = MenuHelper::MMFromInches(h);
    }
    w = std::clamp(w, kMinWidthMM, kMaxWidthMM);
    h = std::clamp(h, kMinHeightMM, kMaxHeightMM);
    // Same clamp chain as compute; a circle's height follows its width.
    return {w, circle ? w : h};
}

bool canConfirm(const PanelState &filled, const PanelState &current, bool widthEmpty, bool heightEmpty,
                bool circle, bool continuous)
{
    // Values count as equal when they print the same with one decimal, so 50.04 and 50.0 match.
    const auto same = [](double a, double b) { return format(a, true, false) == format(b, true, false); };
    if (same(filled.width, current.width) && same(filled.height, current.height)
        && filled.direction == current.direction && filled.autoHeight == current.autoHeight
        && filled.rotate180 == current.rotate180)
        return false;
    // A circle or a continuous label needs only a width; other shapes need both fields filled.
    if (circle || continuous)
        return !widthEmpty;
    return !widthEmpty && !heightEmpty;
}

double panelHeight(qint64 gapType)
{
    // Paper kind 1 (continuous) gets the taller panel.
    return gapType == 1 ? 242.25 : 182.25;
}

QString infoSizeText(double widthMM, double heightMM, bool isMm, bool decimalComma)
{
    if (isMm)
        return shown(QString::asprintf("%.1fmm * %.1fmm", widthMM, heightMM), decimalComma);
    // "in", the unit's sign in every language, as the size fields show it.
    return shown(QString::asprintf("%.2fin * %.2fin", MenuHelper::InchesFromMM(widthMM),
                                   MenuHelper::InchesFromMM(heightMM)),
                 decimalComma);
}

QRectF thumbnailFrame(double drawnWidth, double drawnHeight)
{
    constexpr double kSide = 36, kBar = 48;
    double w = kSide, h = kSide;
    // Sizes that are not positive, NaN included, get the full 36-point square.
    if (!(drawnWidth > 0) || !(drawnHeight > 0))
        return QRectF((kBar - kSide) / 2, (kBar - kSide) / 2, w, h);
    if (drawnWidth > drawnHeight)
        h = kSide * drawnHeight / drawnWidth;
    else
        w = kSide * drawnWidth / drawnHeight;
    // The offset comes from the height and is used for x and y: 200×100 gives (15, 15, 36, 18).
    const double offset = (kBar - h) / 2;
    return QRectF(offset, offset, w, h);
}

CreateLabelArgs sizePageArgs(double widthMM, double heightMM, qint64 shape, bool continuous, bool blackTag,
                             qint64 direction, const std::shared_ptr<KVPaperInfo> &paperInfo)
{
    CreateLabelArgs a;
    a.name = QStringLiteral("Custom Label");
    a.sizeName = QLatin1String("");
    a.width = widthMM;
    a.height = heightMM;
    a.masksToBoundsType = shape;
    // Continuous wins over black mark when both are set.
    a.gapType = continuous ? 1 : blackTag ? 3 : 0;
    a.isPrintHorizontal = direction == 0;
    // Empty sizeName and fileName mean the label is not from a list or a template; info stays
    // null.
    a.fileName = QLatin1String("");
    a.paperInfo = paperInfo;
    return a;
}

} // namespace LabelSizeRules
