/*
 * Turns cloud size and template records into the values the picker needs: shape and gap codes, a
 * paper description, and create-label arguments. It also names a template's local file and lays
 * out the size-menu pictures and gallery cells. presetArgs() builds on paperInfoFromSize(),
 * shapeCode(), gapCode() and templateFileName(). For the J27 it overrides the size text, the file
 * name and the background on the new arguments only. nameText() is both the menu label and what
 * search() matches against.
 */
#include "new_label/PresetSizeRules.h"

#include "cloud/CloudFiles.h"
#include "cloud/LabelSizeList.h"
#include "cloud/TemplateRecord.h"
#include "util/StringExt.h"

#include <QUrl>

namespace PresetSizeRules {

qint64 shapeCode(const std::optional<QString> &shape)
{
    const QString s = shape.value_or(QString());
    if (s == QLatin1String("Rectangle"))
        return 0;
    if (s == QLatin1String("Oval"))
        return 2;
    if (s == QLatin1String("Circle"))
        return 3;
    // A missing or empty shape yields 1, the same as "RoundedRectangle".
    return 1;
}

qint64 gapCode(const std::optional<QString> &type)
{
    return type.value_or(QString()) == QLatin1String("ContinueLabel") ? 1 : 0;
}

bool flag(const std::optional<QString> &text)
{
    const QString t = text.value_or(QString()).trimmed().toLower();
    // Only the first letter is checked after trimming and lowering, so " Yes" and "TRUE" both
    // count. Any other text counts only when it reads as a non-zero number.
    if (t.startsWith(QLatin1Char('y')) || t.startsWith(QLatin1Char('t')))
        return true;
    return String::toFloat(t) != 0;
}

static std::optional<QString> httpsOnly(const std::optional<QString> &url)
{
    if (!url || url->isEmpty())
        return url;
    const QUrl u(*url);
    if (u.isValid() && u.scheme() == QLatin1String("https") && !u.host().isEmpty())
        return url;
    return std::nullopt;
}

std::shared_ptr<KVPaperInfo> paperInfoFromSize(const LabelSizeList &size)
{
    auto info = std::make_shared<KVPaperInfo>();
    info->setIsRotate180(flag(size.isRotate180));
    info->setBackgroundColor(size.backgroundColor);
    info->setLeftBlank(String::toFloat(size.rightBlank.value_or(QString())));
    info->setRightBlank(String::toFloat(size.leftBlank.value_or(QString())));
    info->setSizeUrl(httpsOnly(size.sizeUrl));
    info->setUseBackgroundImage(size.useBackgroundImage);
    info->setShape(size.shape);
    info->setTypeName(size.typeName);
    info->setShowDisplayMm(size.showDisplayMm);
    info->setShowDisplayIn(size.showDisplayIn);
    return info;
}

QString templateFileName(const TemplateRecord &record)
{
    const QString name = CloudFiles::safeFileName(record.templateName.value_or(QString()));
    if (!name.isEmpty())
        return name;
    if (record.templateId > 0)
        return QStringLiteral("template-") + QString::number(record.templateId);
    return QString();
}

QString templateFilePath(const TemplateRecord &record)
{
    const QString name = templateFileName(record);
    return name.isEmpty() ? QString() : CloudFiles::templateFilePath(name);
}

CreateLabelArgs presetArgs(const LabelSizeList &size, const TemplateRecord &choice, bool isJ27)
{
    CreateLabelArgs a;
    a.paperInfo = paperInfoFromSize(size);
    // The shape code is taken from the description just filled, so it matches the shape the paper
    // carries.
    a.masksToBoundsType = shapeCode(a.paperInfo->shape());
    a.gapType = gapCode(size.type);
    a.name = size.sizeName.value_or(QString());
    a.sizeName = size.displayIn.value_or(QString());
    a.width = double(size.mmWideSize);
    a.height = double(size.mmHighSize);
    // Only the low byte of templateDirection is tested: 256 reads as 0 and prints vertically.
    a.isPrintHorizontal = quint8(choice.templateDirection) != 0;
    a.fileName = templateFileName(choice);
    // On the J27 a template picture also forces the rectangle mask (0). A non-https picture leaves
    // the size's own background in place.
    if (isJ27) {
        a.sizeName = size.showDisplayIn.value_or(QString());
        a.fileName.clear();
        const std::optional<QString> photo = httpsOnly(choice.templatePhotoUrl);
        if (photo && !photo->isEmpty()) {
            a.paperInfo->setSizeUrl(photo);
            a.paperInfo->setUseBackgroundImage(true);
            a.masksToBoundsType = 0;
        }
    }
    return a;
}

namespace {
// Chinese and Japanese run words together; a space there would look wrong.
bool joinsWithoutSpace(char32_t c)
{
    const QChar::Script script = QChar::script(c);
    return script == QChar::Script_Han || script == QChar::Script_Hiragana || script == QChar::Script_Katakana
           || script == QChar::Script_Hangul || (c >= 0x3000 && c <= 0x303F) || (c >= 0xFF00 && c <= 0xFFEF)
           || QChar::isSpace(c);
}
} // namespace

QString nameText(const LabelSizeList &size)
{
    const QString name = size.sizeName.value_or(QString());
    const QString type = size.typeName.value_or(QString());
    if (name.isEmpty() || type.isEmpty())
        return name + type;
    // Whole code points are compared, so a Han character outside the basic plane is still seen as
    // one character.
    const QList<uint> nameChars = name.toUcs4(), typeChars = type.toUcs4();
    // Example: "50x30" and "Kraft" give "50x30 Kraft". A name ending in a Han character joins the
    // type directly.
    if (joinsWithoutSpace(nameChars.last()) || joinsWithoutSpace(typeChars.first()))
        return name + type;
    return name + QLatin1Char(' ') + type;
}

double contentHeight(int count)
{
    if (count <= 0)
        return 0;
    // Example: 3 records give 3.2 header heights; 10 records give 6.2, and the list scrolls.
    return count < 6 ? count + 0.2 : 6.2;
}

QList<std::shared_ptr<LabelSizeList>> search(const QList<std::shared_ptr<LabelSizeList>> &records,
                                             const QString &text)
{
    if (text.isEmpty())
        return records;
    QList<std::shared_ptr<LabelSizeList>> found;
    for (const auto &r : records)
        if (r && nameText(*r).contains(text, Qt::CaseSensitive))
            found << r;
    return found;
}

QRectF pictureRect(qint64 mmWide, qint64 mmHigh, double side)
{
    // Only both sides at zero or below give an empty rectangle; one zero side gives a zero-width
    // or zero-height line.
    if (mmWide <= 0 && mmHigh <= 0)
        return {};
    double w, h;
    if (mmWide > mmHigh) {
        w = side;
        h = double(mmHigh) * side / double(mmWide);
    } else {
        // Equal sides land here and fill the square. Example: 60 x 30 with side 30 gives a 30 x 15
        // picture at (6, 13.5).
        w = double(mmWide) * side / double(mmHigh);
        h = side;
    }
    return {(42 - w) / 2, (42 - h) / 2, w, h};
}

QRectF cellPreviewRect(qint64 mmWide, qint64 mmHigh, bool upright)
{
    // With upright false the sides swap, so the preview is drawn turned.
    const double A = double(upright ? mmWide : mmHigh);
    const double D = double(upright ? mmHigh : mmWide);
    // A size with no dimensions still shows a full square preview, centred in the cell.
    if (A <= 0 && D <= 0)
        return {(kCellSide - kCellPreview) / 2, (kCellSide - kCellPreview) / 2, kCellPreview, kCellPreview};
    double w, h;
    if (A > D) {
        w = kCellPreview;
        h = D * kCellPreview / A;
    } else {
        h = kCellPreview;
        w = A * kCellPreview / D;
    }
    // Example: upright 100 x 50 gives 69 x 34.5 at (32.25, 49.5).
    return {(kCellSide - w) / 2, (kCellSide - h) / 2, w, h};
}

} // namespace PresetSizeRules
