#pragma once

#include "new_label/CreateLabelArgs.h"

#include <QList>
#include <QRectF>
#include <QString>
#include <memory>

class LabelSizeList;
class TemplateRecord;

// The rules of the preset size and template picker without its widgets:
// shape and paper codes of a cloud size, the paper description filled from
// it, the create-label arguments of a (size, template) pair, the local
// file of a template, and the geometry and search of the size menus and
// the gallery.
namespace PresetSizeRules {

// "RoundedRectangle" 1, "Rectangle" 0, "Oval" 2, "Circle" 3, anything else 1.
qint64 shapeCode(const std::optional<QString> &shape);
// "DieCutLabel" 0, "ContinueLabel" 1, anything else 0.
qint64 gapCode(const std::optional<QString> &type);
// "true"/"yes"/a non-zero number read as a flag.
bool flag(const std::optional<QString> &text);

// A new paper description from a cloud size; the size's right blank is the
// paper's left blank and the other way round. A picture address that is
// not https is dropped: a label must never embed a local file.
std::shared_ptr<KVPaperInfo> paperInfoFromSize(const LabelSizeList &size);

// The name of a template's local file inside "templateFile" (no
// extension): its cleaned name, or "template-<id>" when nothing usable is
// left of the name; empty when neither gives one.
QString templateFileName(const TemplateRecord &record);
// "<documents>/templateFile/<templateFileName>.kvl"; empty when unusable.
QString templateFilePath(const TemplateRecord &record);

// Arguments of the create block for a picked size and template choice.
// The J27 adjustments (inch text, no template file, the template picture
// as background) are made on copies: the catalogue's records stay as they are.
CreateLabelArgs presetArgs(const LabelSizeList &size, const TemplateRecord &choice, bool isJ27);

// ---- label name menu ----
// "sizeName" followed by "typeName", a space between them unless the
// texts meet in Chinese or Japanese script or at a space already there.
QString nameText(const LabelSizeList &size);
// List height in header heights: count + 0.2 below 6 records, else 6.2; 0 for none.
double contentHeight(int count);
// Records whose name text contains `text` (case-sensitive); all for "".
QList<std::shared_ptr<LabelSizeList>> search(const QList<std::shared_ptr<LabelSizeList>> &records,
                                             const QString &text);
// The picture of a size fitted into `side` points, centred in a 42-point square.
QRectF pictureRect(qint64 mmWide, qint64 mmHigh, double side);

// ---- gallery ----
inline constexpr double kCellSide = 133.5;
inline constexpr double kCellPreview = 69;
// The blank-label preview of a size in a gallery cell; `upright` NO turns it.
QRectF cellPreviewRect(qint64 mmWide, qint64 mmHigh, bool upright);

} // namespace PresetSizeRules
