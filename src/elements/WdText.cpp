/*
 * Models a label's text element: its appearance properties, how its content is drawn, copying, and
 * conversion to and from the saved file record. Each setter stores its field through setAndNotify
 * under a key name, and initClassTypeAndAddObserver makes the text observe the font keys plus the
 * text keys listed here. Styled runs are kept as three string lists (style, size, name) plus an
 * Excel copy of each for data-bound text, while the file stores them as fontInfo records.
 * readElement fills a BaseInit object from XML and builds the lists from fontInfos unless the text
 * is data-bound; reSetExcelFormat later derives the Excel lists from the kept runs. info() parses
 * the lists back into runs, moves them to shown positions when data-bound, and writes the record.
 */
#include "elements/WdText.h"
#include "util/DefaultFontName.h"

#include "util/DzLanguage.h"
#include "document/file/DzXMLElement.h"
#include "document/file/LineObj.h"
#include "document/file/Text.h"
#include "document/file/fontInfo.h"
#include "context/WdConfigHelper.h"
#include "elements/CodeElementGeometry.h"
#include "elements/WdAddress.h"
#include "elements/DataPlaceholder.h"
#include "elements/DzFont.h"
#include "document/LabelReads.h"
#include "document/ObservedKeys.h"
#include "elements/TextStyleHelper.h"
#include "platform/NumberText.h"
#include "context/MenuHelper.h"
#include "util/FontExt.h"

#include <QFontDatabase>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Text keys that initClassTypeAndAddObserver adds to the font keys; a setter's key string must
// match its entry here, or changes to that property go unobserved.
const char *const kTextObservedKeys[] = {
    "isAutoSize",     "verDisplay",          "textColor",           "bgAlpha",           "bgColor",
    "borderDisplay",  "borderColor",         "borderHeight",        "isEdit",            "charSpace",
    "lineSpace",      "stretchHorizontal",   "stretchVertical",     "textFormat",        "fontSizeFormat",
    "fontNameFormat", "excelTextFormat",     "excelFontSizeFormat", "excelFontNameFormat", "paragraphStyle",
    "indentWidth",    "hideBlankLines",      "antiColor",           "dynamicLineSpace",
};

const QSet<QString> &observedTextKeys()
{
    // Built by the lambda on first call only, so every caller gets the same set; a key that is
    // also a font key appears once.
    static const QSet<QString> keys = [] {
        QSet<QString> all = ObservedKeys::font();
        for (const char *key : kTextObservedKeys)
            all.insert(QString::fromLatin1(key));
        return all;
    }();
    return keys;
}

// Every occurrence is removed from the shown text of a text outside a table (drawContent).
const QString kNoContentMarker = QStringLiteral("_noContent_");

QString defaultFontName()
{
    // The interface's entry for the default-font key; a fontName equal to it means the system font
    // in hasDrawableFont and drawFont.
    return DzLanguage::stringForKey(QStringLiteral("默认"));
}

// Dots per mm of the edited label (or of the last printer without one).
double editedDPIScale()
{
    if (WdLabel *label = MenuHelper::shared().editLabel())
        return LabelReads::DPIScale(*label);
    // lastPrinterDPI is in dots per inch, so dividing by 25.4 gives dots per mm, e.g. 203 dpi
    // gives about 7.99.
    return double(LabelReads::lastPrinterDPI()) / 25.4;
}

// The items of a run list, each split at ",", empty items skipped.
QList<QStringList> listItems(const std::optional<QString> &runs)
{
    // Example: "0,3,1,0,0;3,2" gives [["0","3","1","0","0"], ["3","2"]]. A null list and an empty
    // list both give no items.
    QList<QStringList> items;
    if (!runs)
        return items;
    for (const QString &item : runs->split(u';', Qt::SkipEmptyParts))
        items.append(item.split(u','));
    return items;
}

// Reads fields 0 and 1 as index and length; a negative value becomes 0, so the unsigned fields
// never wrap.
std::shared_ptr<Records::fontInfo> runAt(const QStringList &parts)
{
    auto run = std::make_shared<Records::fontInfo>();
    const qint64 index = String::integerValue(parts.value(0));
    const qint64 len = String::integerValue(parts.value(1));
    run->index = quint64(std::max<qint64>(index, 0));
    run->len = quint64(std::max<qint64>(len, 0));
    return run;
}

// Everything from field `from` on (a font name may hold commas).
QString tailFrom(const QStringList &parts, qsizetype from)
{
    // Example: ["0","4","Foo","Bar"] from 2 gives "Foo,Bar".
    return parts.mid(from).join(u',');
}

bool isEmptyTextValue(const std::optional<QString> &t)
{
    // Null and empty count alike, so callers need not check both.
    return !t || t->isEmpty();
}

// A run in the system font keeps the one name files use for it, whatever
// the lists call it (the drawing's own name or the interface's translation).
std::optional<QString> runFontNameForFile(const std::optional<QString> &name)
{
    if (name && (*name == TextStyleHelper::systemFontName() || *name == TextStyleHelper::pingFangFontName()))
        return DefaultFontName::inFile();
    // Any other name goes to DefaultFontName::forFile, as the element's own fontName does in
    // info().
    return DefaultFontName::forFile(name);
}

std::optional<QString> runFontNameFromFile(const std::optional<QString> &stored)
{
    // The reverse of runFontNameForFile: a stored default name becomes the system font name that
    // the lists and drawing use; null or empty is returned unchanged.
    if (stored && !stored->isEmpty() && DefaultFontName::isDefault(*stored))
        return TextStyleHelper::systemFontName();
    return stored;
}

// Millimetres to points at 72 per inch; e.g. 3.0 mm gives 8.504, which rounds to 9. info() writes
// lineSpace the other way, so 12 points saved as 4.2333 mm read back as 12.
int roundedPoints(double mm)
{
    const double points = mm * 72.0 / 25.4;
    // NaN or infinity reads as 0; finite values are clamped to int range first, so the cast below
    // stays defined.
    if (!std::isfinite(points))
        return 0;
    const double clamped = std::clamp(points, double(std::numeric_limits<int>::min()),
                                      double(std::numeric_limits<int>::max()));
    return int(std::round(clamped)); // halves away from zero
}

} // namespace

// ---- construction ----

WdText::WdText(QObject *parent)
    : WdFontObject(parent)
{
    // Defaults come from WdConfigHelper; each setter below notifies as it goes.
    setFontName(WdConfigHelper::defaultTextFontName());
    const DzFont::List &sizes = DzFont::fontArray();
    // The text takes the size after the preferred one; an out-of-range
    // preference falls back to the nearest end of the table.
    const qint64 position = std::clamp<qint64>(WdConfigHelper::defaultTextFontHeight() + 1, 0, sizes.size() - 1);
    // With a preference of 3 the table entry at 4 is used; mmValue gives the height in the unit
    // fontHeight holds.
    setFontHeight(sizes.at(position)->mmValue());
    setVerDisplay(false);
    setVerAlignment(1);
    setBgAlpha(0);
    setBorderColor(QStringLiteral("#000000"));
    setTextColor(QStringLiteral("#000000"));
    setBgColor(std::nullopt);
    setIsEdit(false);
    // The border starts 2 points high, stored through the same conversion the menu uses for
    // points.
    setBorderHeight(MenuHelper::shared().ToMMFromPoint(2));
    setHorAlignment(qint64(WdConfigHelper::defaultTextHorAlignment()));
    setIsAutoReturn(true);
    setIsAutoHeight(false);
    setIsAutoSize(WdConfigHelper::defaultTextIsAutoSize());
    // Empty rather than null run lists: parsing an empty list gives no runs.
    setTextFormat(QString());
    setFontSizeFormat(QString());
    setFontNameFormat(QString());
    setExcelTextFormat(QString());
    setExcelFontSizeFormat(QString());
    setExcelFontNameFormat(QString());
    setParagraphStyle(0);
    setIndentWidth(0);
    setHideBlankLines(false);
    setAntiColor(false);
}

// Skips the configured defaults and their notifications; initWithElement uses it so readElement
// alone sets what the file holds.
WdText::WdText(BaseInit, QObject *parent)
    : WdFontObject(parent)
{
}

// Nothing is observed any more once the text goes: its keys are left as
// they are rather than copying the shared key set to take them out.
WdText::~WdText() = default;

// The same shared set that initClassTypeAndAddObserver observes.
const QSet<QString> &WdText::textObservedKeys()
{
    return observedTextKeys();
}

// ---- properties ----

void WdText::setIsAutoHeight(bool v) { setAndNotify(m_isAutoHeight, v, QStringLiteral("isAutoHeight")); }
// Each setter hands setAndNotify the field and the key it is known by; observed keys must match
// kTextObservedKeys or the font keys exactly.
void WdText::setIsAutoReturn(bool v) { setAndNotify(m_isAutoReturn, v, QStringLiteral("isAutoReturn")); }
void WdText::setCharSpace(double v) { setAndNotify(m_charSpace, v, QStringLiteral("charSpace")); }
void WdText::setLineSpace(int v) { setAndNotify(m_lineSpace, v, QStringLiteral("lineSpace")); }
void WdText::setDynamicLineSpace(int v) { setAndNotify(m_dynamicLineSpace, v, QStringLiteral("dynamicLineSpace")); }
void WdText::setStretchHorizontal(bool v) { setAndNotify(m_stretchHorizontal, v, QStringLiteral("stretchHorizontal")); }
void WdText::setStretchVertical(bool v) { setAndNotify(m_stretchVertical, v, QStringLiteral("stretchVertical")); }
void WdText::setCurrentAttributedString(const std::shared_ptr<AttributedText> &v)
{
    setAndNotify(m_currentAttributedString, v, QStringLiteral("currentAttributedString"));
}
void WdText::setLines(const QStringList &v) { setAndNotify(m_lines, v, QStringLiteral("lines")); }
void WdText::setIsAutoSize(bool v) { setAndNotify(m_isAutoSize, v, QStringLiteral("isAutoSize")); }
void WdText::setTextColor(const std::optional<QString> &v) { setAndNotify(m_textColor, v, QStringLiteral("textColor")); }
void WdText::setBgAlpha(int v) { setAndNotify(m_bgAlpha, v, QStringLiteral("bgAlpha")); }
void WdText::setBgColor(const std::optional<QString> &v) { setAndNotify(m_bgColor, v, QStringLiteral("bgColor")); }
void WdText::setBorderDisplay(bool v) { setAndNotify(m_borderDisplay, v, QStringLiteral("borderDisplay")); }
void WdText::setBorderHeight(double v) { setAndNotify(m_borderHeight, v, QStringLiteral("borderHeight")); }
void WdText::setBorderColor(const std::optional<QString> &v) { setAndNotify(m_borderColor, v, QStringLiteral("borderColor")); }
void WdText::setPreTextColor(const std::optional<QString> &v) { setAndNotify(m_preTextColor, v, QStringLiteral("preTextColor")); }
void WdText::setPreBgColor(const std::optional<QString> &v) { setAndNotify(m_preBgColor, v, QStringLiteral("preBgColor")); }
void WdText::setPreBgAlpha(int v) { setAndNotify(m_preBgAlpha, v, QStringLiteral("preBgAlpha")); }
void WdText::setTextFormat(const std::optional<QString> &v) { setAndNotify(m_textFormat, v, QStringLiteral("textFormat")); }
void WdText::setFontSizeFormat(const std::optional<QString> &v) { setAndNotify(m_fontSizeFormat, v, QStringLiteral("fontSizeFormat")); }
void WdText::setFontNameFormat(const std::optional<QString> &v) { setAndNotify(m_fontNameFormat, v, QStringLiteral("fontNameFormat")); }
void WdText::setExcelTextFormat(const std::optional<QString> &v) { setAndNotify(m_excelTextFormat, v, QStringLiteral("excelTextFormat")); }
void WdText::setExcelFontSizeFormat(const std::optional<QString> &v)
{
    setAndNotify(m_excelFontSizeFormat, v, QStringLiteral("excelFontSizeFormat"));
}
void WdText::setExcelFontNameFormat(const std::optional<QString> &v)
{
    setAndNotify(m_excelFontNameFormat, v, QStringLiteral("excelFontNameFormat"));
}
void WdText::setParagraphStyle(qint64 v) { setAndNotify(m_paragraphStyle, v, QStringLiteral("paragraphStyle")); }
void WdText::setIndentWidth(double v) { setAndNotify(m_indentWidth, v, QStringLiteral("indentWidth")); }
void WdText::setHideBlankLines(bool v) { setAndNotify(m_hideBlankLines, v, QStringLiteral("hideBlankLines")); }
void WdText::setSelectedRange(const TextRange &v) { setAndNotify(m_selectedRange, v, QStringLiteral("selectedRange")); }
void WdText::setVerDisplay(bool v) { setAndNotify(m_verDisplay, v, QStringLiteral("verDisplay")); }
void WdText::setCol(int v) { setAndNotify(m_col, v, QStringLiteral("col")); }
void WdText::setRow(int v) { setAndNotify(m_row, v, QStringLiteral("row")); }
void WdText::setParentTable(WdRectObject *v)
{
    m_parentTable = v;
    didChangeValueForKey(QStringLiteral("parentTable"));
}
void WdText::setAntiColor(bool v) { setAndNotify(m_antiColor, v, QStringLiteral("antiColor")); }

// ---- display ----

QString WdText::drawContent() const
{
    // A null content is treated as empty, so it falls through to the sample text below.
    const QString text = content().value_or(QString());
    // Inside a table the content is drawn as is, even when empty; only vertical display changes
    // it.
    if (parentTable()) {
        if (!m_verDisplay || text.isEmpty())
            return text;
        // One character per line; surrogate pairs stay together.
        QStringList characters;
        for (qsizetype i = 0; i < text.size(); ++i) {
            // A high surrogate followed by a low one is one character, e.g. an emoji stays on one
            // line.
            const bool pair = text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
            characters.append(text.mid(i, pair ? 2 : 1));
            if (pair)
                ++i;
        }
        // Example: "AB" is drawn as "A\nB".
        return characters.join(u'\n');
    }
    if (!text.isEmpty()) {
        // Looking for the marker's first character runs at memory speed, so
        // a long text without it is not searched again for the whole marker.
        if (!QStringView(text).contains(kNoContentMarker.front()))
            return text;
        QString shown = text;
        // Example: "x_noContent_y" is shown as "xy".
        shown.remove(kNoContentMarker);
        return shown;
    }
    // An empty text outside a table shows a sample: an address element's sample address, any other
    // text "Label".
    if (classType() & ClassType::Address)
        return WdAddress::sampleAddress();
    return QStringLiteral("Label");
}

bool WdText::hasDrawableFont() const
{
    const QString name = fontName().value_or(QString());
    // False only for a named font that is not the default name and that the system lacks, matching
    // the case where drawFont falls back to the system font.
    return name.isEmpty() || name == defaultFontName() || Font::hasFamily(name);
}

QFont WdText::drawFont(double pointSize) const
{
    // Starting from the system font means an empty, default or unavailable name draws in it.
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    const QString name = fontName().value_or(QString());
    if (!name.isEmpty() && name != defaultFontName() && Font::hasFamily(name))
        font.setFamilies(QStringList{name});
    // A zero or negative size keeps the system font's size.
    if (pointSize > 0)
        font.setPointSizeF(pointSize);
    font.setBold(fontStyleIsBlod());
    font.setItalic(fontStyleIsitalics());
    font.setUnderline(fontStyleIsUnderLine());
    return font;
}

// ---- copy ----

std::shared_ptr<WdText> WdText::copy() const
{
    // Built with the full constructor, so configured defaults apply first and the setters below
    // overwrite them; lines, stored runs, row, column, selection and the auto height and auto
    // return flags keep those defaults.
    auto c = std::make_shared<WdText>();
    copyPlacementTo(*c);
    if (rect()) {
        // One rect value is set as both rect and tranRect, as readElement does.
        const WdRectPtr r = CodeElementGeometry::copyRect(*rect());
        c->setRect(r);
        c->setTranRect(r);
    }
    c->setContent(content());
    c->setOldContent(oldContent());
    c->setFontName(fontName());
    c->setFontHeight(fontHeight());
    c->setFontStyleIsBlod(fontStyleIsBlod());
    c->setFontStyleIsUnderLine(fontStyleIsUnderLine());
    c->setFontStyleIsitalics(fontStyleIsitalics());
    c->setVerAlignment(verAlignment());
    c->setHorAlignment(horAlignment());
    c->setIsAutoSize(m_isAutoSize);
    // Through the getters: a roll colour becomes the copy's stored colour.
    c->setTextColor(textColor());
    c->setBorderColor(borderColor());
    c->setBgAlpha(m_bgAlpha);
    c->setBgColor(m_bgColor);
    c->setBorderDisplay(m_borderDisplay);
    c->setBorderHeight(m_borderHeight);
    c->setVerDisplay(m_verDisplay);
    c->setLineType(lineType());
    c->setContentType(contentType());
    c->setSelectedDataIndexs(selectedDataIndexs());
    c->setTextDataFormat(textDataFormat());
    // The copy refers to the same parent table as this text.
    c->setParentTable(parentTable());
    c->setCharSpace(m_charSpace);
    c->setLineSpace(m_lineSpace);
    c->setStretchVertical(m_stretchVertical);
    c->setStretchHorizontal(m_stretchHorizontal);
    c->setTextFormat(m_textFormat);
    c->setFontSizeFormat(m_fontSizeFormat);
    c->setFontNameFormat(m_fontNameFormat);
    c->setExcelTextFormat(m_excelTextFormat);
    c->setExcelFontSizeFormat(m_excelFontSizeFormat);
    c->setExcelFontNameFormat(m_excelFontNameFormat);
    c->setParagraphStyle(m_paragraphStyle);
    c->setIndentWidth(m_indentWidth);
    c->setHideBlankLines(m_hideBlankLines);
    c->setAntiColor(m_antiColor);
    c->setPreBgColor(m_preBgColor);
    c->setPreBgAlpha(m_preBgAlpha);
    c->setPreTextColor(m_preTextColor);
    // A text with no oldCopyGroupID passes its own groupID, so copies of copies point back to the
    // first source's group.
    c->setOldCopyGroupID(oldCopyGroupID() ? oldCopyGroupID() : groupID());
    return c;
}

// ---- placeholders and run lists ----

QString WdText::getWindowsTextDataFormat(const std::optional<QString> &text)
{
    // Paired with parseWindowsTextDataFormat, which passes +1 where this passes -1; info() writes
    // with this one and readElement reads with the other. A null text gives an empty string.
    return text ? DataPlaceholder::renumber(*text, -1) : QString();
}

QString WdText::parseWindowsTextDataFormat(const std::optional<QString> &text)
{
    return text ? DataPlaceholder::renumber(*text, 1) : QString();
}

QList<std::shared_ptr<Records::fontInfo>> WdText::parseTextFormat(const std::optional<QString> &runs)
{
    // Each item is "index,len,bold,underline,italic"; e.g. "2,5,1,0,1" gives a run of 5 characters
    // from 2 with the three flag strings "1", "0", "1". A missing flag field gives an empty
    // string.
    QList<std::shared_ptr<Records::fontInfo>> out;
    for (const QStringList &parts : listItems(runs)) {
        auto run = runAt(parts);
        run->fontStyleIsBlod = parts.value(2);
        run->fontStyleIsUnderLine = parts.value(3);
        run->fontStyleIsitalics = parts.value(4);
        out.append(run);
    }
    return out;
}

QList<std::shared_ptr<Records::fontInfo>> WdText::parseFontSizeFormat(const std::optional<QString> &runs)
{
    QList<std::shared_ptr<Records::fontInfo>> out;
    // Items are "index,len,dots,font name"; the size in dots becomes millimetres at the edited
    // label's dots per mm, with two decimals, e.g. 24 dots at 8 per mm give 3.00. A scale of zero
    // or less gives 0.
    const double scale = editedDPIScale();
    for (const QStringList &parts : listItems(runs)) {
        auto run = runAt(parts);
        const float dots = String::floatValue(parts.value(2));
        run->fontHeight = Number::fixed(scale > 0 ? double(dots) / scale : 0.0, 2);
        run->fontName = tailFrom(parts, 3);
        out.append(run);
    }
    return out;
}

QList<std::shared_ptr<Records::fontInfo>> WdText::parseFontNameFormat(const std::optional<QString> &runs)
{
    QList<std::shared_ptr<Records::fontInfo>> out;
    // Items are "index,len,font name"; the name is everything after the second comma.
    for (const QStringList &parts : listItems(runs)) {
        auto run = runAt(parts);
        run->fontName = tailFrom(parts, 2);
        out.append(run);
    }
    return out;
}

// The reverse of the three parse methods: a run adds a style item when it has a bold flag, and
// either a name item (automatic size) or a size item (fixed size), never both.
void WdText::listsFromRuns(const QList<std::shared_ptr<Records::fontInfo>> &runs, QString *style, QString *size,
                           QString *name) const
{
    QStringList styles, sizes, names;
    const double dpi = LabelReads::lastPrinterDPI();
    for (const auto &run : runs) {
        // Null entries are skipped rather than written as empty items.
        if (!run)
            continue;
        const QString I = QString::number(run->index);
        const QString L = QString::number(run->len);
        // Without a bold flag the run writes no style item, even if its other flags are set.
        if (!isEmptyTextValue(run->fontStyleIsBlod)) {
            // A flag missing from the record reads as off.
            styles.append(QStringList{I, L, *run->fontStyleIsBlod, run->fontStyleIsUnderLine.value_or(u"0"_qs),
                                      run->fontStyleIsitalics.value_or(u"0"_qs)}
                              .join(u','));
        }
        if (m_isAutoSize) {
            if (!isEmptyTextValue(run->fontName))
                names.append(QStringList{I, L, *run->fontName}.join(u','));
        } else if (!isEmptyTextValue(run->fontHeight)) {
            // Millimetres to dots at the last printer's dpi, e.g. 3 mm at 203 dpi gives 23.976378;
            // a run without a font name is written with the system font name.
            const double dots = String::doubleValue(*run->fontHeight) * dpi / 25.4;
            const QString font = isEmptyTextValue(run->fontName) ? TextStyleHelper::systemFontName() : *run->fontName;
            sizes.append(QStringList{I, L, Number::fixed(dots, 6), font}.join(u','));
        }
    }
    *style = styles.join(u';');
    *size = sizes.join(u';');
    *name = names.join(u';');
}

void WdText::reSetExcelFormat()
{
    // With no stored runs the Excel lists are left as they were.
    if (m_fontInfos.isEmpty())
        return;
    // Each placeholder gives its position in the template, its position in the shown text and its
    // shown content.
    const QList<ExcelFormatInfo> placeholders = TextStyleHelper::parseTextFormat(textDataFormat().value_or(QString()));
    // Work on copies, so running this again gives the same lists.
    QList<std::shared_ptr<Records::fontInfo>> runs;
    for (const auto &stored : std::as_const(m_fontInfos)) {
        if (!stored)
            continue;
        auto run = std::make_shared<Records::fontInfo>(*stored);
        // The run is in shown positions of record 1: placeholders are placed
        // by where their values are shown there.
        const qint64 start = qint64(run->index);
        const qint64 end = start + qint64(run->len);
        qint64 passed = 0, shownLength = 0, inside = 0, insideLength = 0;
        for (const ExcelFormatInfo &p : placeholders) {
            const qint64 at = qint64(p.showIndex);
            // Example: a run from 10 of length 4 with one placeholder shown at 2 whose value is 5
            // characters gets 10 + 1 - 5 = 6, since the five shown characters are one tag
            // character in the template.
            if (at < start) {
                ++passed;
                shownLength += p.content.size();
            } else if (at < end) {
                ++inside;
                insideLength += p.content.size();
            }
        }
        const qint32 moved = qint32(start + passed - shownLength);
        // A run that would start before 0 starts at 0.
        run->index = quint64(std::max<qint32>(moved, 0));
        // A run that covered a value covers its one tag character again.
        const qint64 length = qint64(run->len) + inside - insideLength;
        // Example: length 4 with one 3-character value inside gives 4 + 1 - 3 = 2; a run covering
        // a value never drops below 1.
        run->len = quint64(std::max<qint64>(length, inside > 0 ? 1 : 0));
        runs.append(run);
    }
    QString style, size, name;
    listsFromRuns(runs, &style, &size, &name);
    // Each setter notifies, so observers see the three Excel lists change one after another.
    setExcelTextFormat(style);
    setExcelFontSizeFormat(size);
    setExcelFontNameFormat(name);
}

// ---- file record ----

QRectF WdText::quarterTurned(double x, double y, double width, double height, double orientation)
{
    // At 90 or 270 degrees width and height swap about the same centre, e.g. (0,0,40,10) becomes
    // (15,-15,10,40); doing it twice gives the original box, so info() and readElement share it.
    // Any other angle leaves the box as it is.
    if (orientation == 90 || orientation == 270)
        return QRectF(x + width * 0.5 - height * 0.5, y + height * 0.5 - width * 0.5, height, width);
    return QRectF(x, y, width, height);
}

std::shared_ptr<Records::Record> WdText::info() const
{
    auto r = std::make_shared<Records::Text>();
    r->lockMovement = Records::lockFlag(isLocked());
    // Without a rect a default WdRect is written.
    const WdRect box = rect() ? *rect() : WdRect();
    const QRectF stored = quarterTurned(box.x(), box.y(), box.width(), box.height(), orientation());
    r->x = Records::dec3(stored.x());
    r->y = Records::dec3(stored.y());
    r->width = Records::dec3(stored.width());
    r->height = Records::dec3(stored.height());
    r->orientation = Records::degrees(orientation());

    // A null content is written as "Label"; an empty content is written empty.
    r->content = content() ? content() : std::optional<QString>(QStringLiteral("Label"));
    r->fontName = DefaultFontName::forFile(fontName());
    r->fontHeight = Records::dec3(fontHeight());
    r->fontStyleIsBlod = fontStyleIsBlod();
    r->fontStyleIsUnderLine = fontStyleIsUnderLine();
    r->fontStyleIsitalics = fontStyleIsitalics();

    r->verAlignment = QString::number(verAlignment());
    switch (horAlignment()) {
    case WdFontObject::Right:
        r->horAlignment = QStringLiteral("2");
        break;
    case WdFontObject::Center:
        r->horAlignment = QStringLiteral("1");
        break;
    case WdFontObject::Spread:
        // Kept under its own code, so a save does not turn it into left.
        r->horAlignment = QStringLiteral("3");
        break;
    default:
        break; // left is left out
    }

    r->charSpace = m_charSpace;
    // Points to millimetres through a float, e.g. 12 points are written as about 4.2333;
    // readElement rounds this back to 12.
    r->lineSpace = double(float(double(m_lineSpace) * 25.4 / 72.0));
    r->isAutoSize = m_isAutoSize;

    r->textColor = m_textColor;
    r->preTextColor = m_preTextColor;
    r->borderColor = m_borderColor;
    r->bgAlpha = m_bgAlpha;
    r->bgColor = m_bgColor;
    r->preBgAlpha = m_preBgAlpha;
    r->preBgColor = m_preBgColor;
    r->borderDisplay = m_borderDisplay;
    r->borderHeight = m_borderHeight;
    r->lineType = lineType();
    r->verDisplay = m_verDisplay;
    r->selectedDataIndexs = selectedDataIndexs();
    // Placeholder numbers are written in the file's numbering; readElement undoes this for newer
    // files.
    r->textDataFormat = getWindowsTextDataFormat(textDataFormat());

    r->stretchHorizontal = m_stretchHorizontal;
    r->stretchVertical = m_stretchVertical;
    r->groupID = groupID();
    r->paragraphStyle = m_paragraphStyle;
    r->indentWidth = m_indentWidth;
    r->hideBlankLines = m_hideBlankLines;
    r->antiColor = m_antiColor;
    r->oldContent = oldContent();

    // Styled runs: style runs, then name runs with automatic size or size
    // runs without; a data-bound text moves them to shown positions of record 1.
    const bool bound = contentType() == WdContentObject::Data;
    QList<std::shared_ptr<Records::fontInfo>> runs =
        parseTextFormat(bound ? m_excelTextFormat : m_textFormat);
    runs += m_isAutoSize ? parseFontNameFormat(bound ? m_excelFontNameFormat : m_fontNameFormat)
                         : parseFontSizeFormat(bound ? m_excelFontSizeFormat : m_fontSizeFormat);
    if (bound) {
        const QList<ExcelFormatInfo> placeholders =
            TextStyleHelper::parseTextFormat(textDataFormat().value_or(QString()));
        // Placeholders before a run move it; placeholders inside it widen it
        // to the length of their values, so the file holds shown lengths.
        for (const auto &run : runs) {
            const qint64 start = qint64(run->index);
            const qint64 end = start + qint64(run->len);
            qint64 shift = 0, grow = 0;
            for (const ExcelFormatInfo &p : placeholders) {
                const qint64 at = qint64(p.index);
                if (at < start)
                    shift += p.content.size() - 1;
                else if (at < end)
                    grow += p.content.size() - 1;
            }
            run->index = quint64(std::max<qint64>(start + shift, 0));
            run->len = quint64(std::max<qint64>(qint64(run->len) + grow, 0));
        }
    }
    Records::List infos;
    for (const auto &run : runs) {
        // Names are converted last, after runs of both kinds are merged.
        run->fontName = runFontNameForFile(run->fontName);
        infos.append(Records::item(run));
    }
    r->fontInfos = infos;

    Records::List lineRecords;
    // Each shown line becomes one LineObj record, in order.
    for (const QString &line : m_lines) {
        auto l = std::make_shared<Records::LineObj>();
        l->string = line;
        lineRecords.append(Records::item(l));
    }
    r->Lines = lineRecords;
    return r;
}

// The label kind and version set here decide how readElement reads alignment codes and placeholder
// numbers.
std::shared_ptr<WdText> WdText::initWithElement(const DzXMLElement &element, bool isWindowsLabel,
                                                const QString &version)
{
    auto t = std::make_shared<WdText>(BaseInit{});
    t->m_isWindowsLabel = isWindowsLabel;
    t->m_version = version;
    t->readElement(element);
    return t;
}

// Reads with the label kind and version the new object starts with, as this overload does not set
// them.
std::shared_ptr<WdText> WdText::initWithElement(const DzXMLElement &element)
{
    auto t = std::make_shared<WdText>(BaseInit{});
    t->readElement(element);
    return t;
}

void WdText::readElement(const DzXMLElement &element)
{
    // For a label not marked Windows, versions 1.2 and 1.3 store horizontal alignment as the enum
    // value itself; versions 1.2 to 1.5 store placeholder numbers needing no renumbering.
    const bool ownOldVersion = !m_isWindowsLabel && (m_version == u"1.2" || m_version == u"1.3");
    const bool ownUnnumbered = !m_isWindowsLabel
                               && (m_version == u"1.2" || m_version == u"1.3" || m_version == u"1.4"
                                   || m_version == u"1.5");
    // Geometry is gathered first and the rect built after the loop, since orientation may come
    // after the position fields.
    double x = 0, y = 0, w = 0, h = 0;
    for (const DzXMLElement::Ptr &child : element.children()) {
        if (!child)
            continue;
        const QString &name = child->name();
        const std::optional<QString> &text = child->text();
        if (name == u"lockMovement") {
            setIsLocked(Records::flagOf(text));
        } else if (name == u"orientation") {
            setOrientation(float(Records::intOf(text)));
        } else if (name == u"x") {
            x = Records::doubleOf(text);
        } else if (name == u"y") {
            y = Records::doubleOf(text);
        } else if (name == u"width") {
            w = Records::doubleOf(text);
        } else if (name == u"height") {
            h = Records::doubleOf(text);
        } else if (name == u"oldContent") {
            setOldContent(text);
        } else if (name == u"content") {
            // Missing or empty content reads as "Label", the text info() writes for a null
            // content.
            setContent(isEmptyTextValue(text) ? std::optional<QString>(QStringLiteral("Label")) : text);
        } else if (name == u"fontName") {
            // A font this system lacks keeps its name: drawing falls back
            // (drawFont), and saving again keeps the label's choice.
            setFontName(DefaultFontName::forElement(text));
        } else if (name == u"fontHeight") {
            // Without a height the ninth entry of the size table is used.
            setFontHeight(isEmptyTextValue(text) ? DzFont::fontArray().at(8)->mmValue() : Records::doubleOf(text));
        } else if (name == u"fontStyleIsBlod") {
            setFontStyleIsBlod(Records::flagOf(text));
        } else if (name == u"fontStyleIsUnderLine") {
            setFontStyleIsUnderLine(Records::flagOf(text));
        } else if (name == u"fontStyleIsitalics") {
            setFontStyleIsitalics(Records::flagOf(text));
        } else if (name == u"verAlignment") {
            setVerAlignment(Records::integerOf(text));
        } else if (name == u"horAlignment") {
            // For other versions 1, 2 and 3 map to center, right and spread; any other code leaves
            // the alignment this element found.
            const qint64 code = Records::integerOf(text);
            if (ownOldVersion)
                setHorAlignment(code);
            else if (code == 1)
                setHorAlignment(WdFontObject::Center);
            else if (code == 2)
                setHorAlignment(WdFontObject::Right);
            else if (code == 3)
                setHorAlignment(WdFontObject::Spread);
        } else if (name == u"isAutoSize") {
            setIsAutoSize(Records::flagOf(text));
        } else if (name == u"textColor") {
            setTextColor(text);
        } else if (name == u"bgColor") {
            setBgColor(text);
        } else if (name == u"preTextColor") {
            setPreTextColor(text);
        } else if (name == u"preBgColor") {
            setPreBgColor(text);
        } else if (name == u"borderColor") {
            setBorderColor(text);
        } else if (name == u"bgAlpha") {
            setBgAlpha(Records::intOf(text));
        } else if (name == u"preBgAlpha") {
            setPreBgAlpha(Records::intOf(text));
        } else if (name == u"borderDisplay") {
            setBorderDisplay(Records::flagOf(text));
        } else if (name == u"borderHeight") {
            setBorderHeight(Records::floatOf(text));
        } else if (name == u"charSpace") {
            setCharSpace(Records::floatOf(text));
        } else if (name == u"indentWidth") {
            setIndentWidth(Records::floatOf(text));
        } else if (name == u"lineType") {
            setLineType(Records::integerOf(text));
        } else if (name == u"verDisplay") {
            setVerDisplay(Records::flagOf(text));
        } else if (name == u"isTemplate") {
            setIsTemplate(Records::flagOf(text));
        } else if (name == u"stretchHorizontal") {
            setStretchHorizontal(Records::flagOf(text));
        } else if (name == u"stretchVertical") {
            setStretchVertical(Records::flagOf(text));
        } else if (name == u"hideBlankLines") {
            setHideBlankLines(Records::flagOf(text));
        } else if (name == u"antiColor") {
            setAntiColor(Records::flagOf(text));
        } else if (name == u"textDataFormat") {
            // Older own files are kept as stored; all others are renumbered by
            // parseWindowsTextDataFormat.
            setTextDataFormat(ownUnnumbered ? text : std::optional<QString>(parseWindowsTextDataFormat(text)));
        } else if (name == u"lineSpace") {
            // The file holds millimetres; lineSpace is kept in whole points.
            setLineSpace(roundedPoints(Records::doubleOf(text)));
        } else if (name == u"selectedDataIndexs") {
            // A non-empty value makes the text data-bound; an empty one leaves the content type as
            // it is.
            if (!isEmptyTextValue(text)) {
                setSelectedDataIndexs(text);
                setContentType(WdContentObject::Data);
            }
        } else if (name == u"groupID" || name == u"id") {
            // Either tag sets the group ID; when both appear, the later one wins.
            setGroupID(text);
        } else if (name == u"paragraphStyle") {
            setParagraphStyle(Records::intOf(text));
        } else if (name == u"Lines") {
            // Only LineObj children count; a line without a string reads as empty.
            QStringList lines;
            for (const DzXMLElement::Ptr &line : child->children())
                if (line && line->name() == u"LineObj")
                    lines.append(Records::LineObj::initWithElement(*line)->string.value_or(QString()));
            setLines(lines);
        } else if (name == u"fontInfos") {
            QList<std::shared_ptr<Records::fontInfo>> runs;
            for (const DzXMLElement::Ptr &run : child->children())
                if (run && run->name() == u"fontInfo") {
                    auto info = Records::fontInfo::initWithElement(*run);
                    info->fontName = runFontNameFromFile(info->fontName);
                    runs.append(info);
                }
            // Kept without notifying, for reSetExcelFormat to recompute the Excel lists.
            m_fontInfos = runs;
            // A data-bound text gets its lists from reSetExcelFormat once
            // the label's data table is loaded.
            if (!runs.isEmpty() && contentType() != WdContentObject::Data) {
                QString style, size, names;
                listsFromRuns(runs, &style, &size, &names);
                setTextFormat(style);
                setFontSizeFormat(size);
                setFontNameFormat(names);
            }
        }
    }

    // The stored box is turned back to the element's own box.
    const QRectF box = quarterTurned(x, y, w, h, orientation());
    const WdRectPtr r = WdRect::rectWithX(box.x(), box.y(), box.width(), box.height());
    setRect(r);
    setTranRect(r);
    // The class type is set after all children are read.
    setClassType(ClassType::Printed | ClassType::Rect | ClassType::Content | ClassType::Font | ClassType::Text);
    setIsCreated(true);
    // A missing or empty group ID gets a new one, so every read text has one.
    if (isEmptyTextValue(groupID()))
        setGroupID(WdRectObject::makeGroupID());
}

// ---- observation ----

void WdText::initClassTypeAndAddObserver()
{
    // The base class sets its type and observers first; the Text bit is added to that type, then
    // the font and text keys are observed.
    WdFontObject::initClassTypeAndAddObserver();
    setClassType(classType() | ClassType::Text);
    addObserversForKeyPaths(observedTextKeys());
}
