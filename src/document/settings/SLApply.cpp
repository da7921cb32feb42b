/*
 * Copies a panel's settings into a newly built element, with one function for each element kind.
 * Each function reads through the settings' getters and writes through the element's setters.
 * Texts and date/time elements go through textPart first, then take their own fields. Several
 * functions ask MenuHelper's shared edited label whether it has data, and mark the element as data
 * content when it does. Date and time patterns that are still missing fall back to the format
 * menus' patterns.
 */
#include "document/settings/SLApply.h"

#include "document/LabelReads.h"
#include "document/settings/SLBarcode.h"
#include "document/settings/SLLine.h"
#include "document/settings/SLQRCode.h"
#include "document/settings/SLRectangle.h"
#include "document/settings/SLTable.h"
#include "document/settings/SLText.h"
#include "document/settings/SLTime.h"
#include "elements/WdBarcode.h"
#include "elements/WdLine.h"
#include "elements/WdQRCode.h"
#include "elements/WdRectangle.h"
#include "elements/WdTable.h"
#include "elements/WdText.h"
#include "elements/WdTime.h"
#include "platform/NumberText.h"
#include "context/MenuHelper.h"

namespace {

// Returns false when no label is being edited; otherwise returns whether LabelReads finds data in
// that label.
bool editedLabelHasData()
{
    const WdLabel *edited = MenuHelper::shared().editLabel();
    return edited && LabelReads::hasData(*edited);
}

// Joins count copies of size, each with two decimals, using commas. The count is capped at 1000,
// and a count of zero or less gives an empty string. For example, size 5 and count 3 give
// "5.00,5.00,5.00".
QString repeated(float size, int count)
{
    QStringList entries;
    for (int i = 0; i < std::min(count, 1000); ++i)
        entries.append(Number::fixed(double(size), 2));
    return entries.join(u',');
}

} // namespace

namespace SLApply {

void textPart(const SLText &s, WdText &e)
{
    e.setIsAutoHeight(s.isAutoHeight());
    e.setIsAutoReturn(s.isAutoReturn());
    e.setLineSpace(s.lineSpace());
    e.setCharSpace(s.charSpace());
    e.setIsAutoSize(s.isAutoSize());
    e.setTextColor(s.textColor());
    e.setBgAlpha(s.bgAlpha());
    e.setBgColor(s.bgColor());
    e.setBorderDisplay(s.borderDisplay());
    e.setBorderHeight(s.borderHeight());
    e.setBorderColor(s.borderColor());
    e.setVerDisplay(s.verDisplay());
    e.setFontName(s.fontName());
    e.setFontHeight(s.fontHeight());
    e.setHorAlignment(s.horAlignment());
    e.setVerAlignment(s.verAlignment());
    // Orientation is an int in the settings and a float on the element.
    e.setOrientation(float(s.orientation()));
    e.setLineType(s.lineType());
    e.setFontStyleIsBlod(s.fontStyleIsBlod());
    e.setFontStyleIsUnderLine(s.fontStyleIsUnderLine());
    e.setFontStyleIsitalics(s.fontStyleIsitalics());
    e.setAntiColor(s.antiColor());
}

void text(const SLText &s, WdText &e)
{
    textPart(s, e);
    e.setContent(s.content());
    e.setStretchHorizontal(s.stretchHorizontal());
    e.setStretchVertical(s.stretchVertical());
    e.setParagraphStyle(s.paragraphStyle());
    e.setIndentWidth(s.indentWidth());
    // An unset content gives "Label" for oldContent and textDataFormat. setContent above still
    // received the unset value.
    const QString shown = s.content().value_or(QStringLiteral("Label"));
    e.setOldContent(shown);
    e.setTextDataFormat(shown);
    // The element switches to data content only when the edited label has data; otherwise
    // contentType stays as the element's initialiser left it.
    if (editedLabelHasData())
        e.setContentType(WdContentObject::Data);
}

QString defaultDatePattern()
{
    MenuHelper &m = MenuHelper::shared();
    // If no date formatter exists yet, the date menu's array is built once. If there is still no
    // formatter afterwards, the fixed "yyyy-MM-dd" is returned.
    if (!m.dateFormatter())
        m.getSortDateArrayByDateFormat(std::nullopt, std::nullopt);
    return m.dateFormatter() ? m.dateFormatter()->pattern : QStringLiteral("yyyy-MM-dd");
}

QString defaultTimePattern()
{
    MenuHelper &m = MenuHelper::shared();
    // Works like the date pattern: the time array is built once, and "HH:mm:ss" is the last
    // fallback.
    if (!m.timeFormatter())
        m.getLongTimeArrayByDateFormat(std::nullopt);
    return m.timeFormatter() ? m.timeFormatter()->pattern : QStringLiteral("HH:mm:ss");
}

void time(const SLTime &s, WdTime &e)
{
    textPart(s, e);
    // Zero offsets and unset patterns or affixes are skipped, so the element keeps what its
    // initialiser set for them.
    if (s.dateOffset() != 0)
        e.setDateOffset(s.dateOffset());
    if (s.hourOffset() != 0)
        e.setHourOffset(s.hourOffset());
    if (s.minuteOffset() != 0)
        e.setMinuteOffset(s.minuteOffset());
    if (s.secondOffset() != 0)
        e.setSecondOffset(s.secondOffset());
    if (s.timeFormat())
        e.setTimeFormat(s.timeFormat());
    if (s.dateFormat())
        e.setDateFormat(s.dateFormat());
    if (s.prefix())
        e.setPrefix(s.prefix());
    if (s.suffix())
        e.setSuffix(s.suffix());
    e.setDisplayTime(s.displayTime());
    e.setDisplayDate(s.displayDate());
    e.setDisplayDateAndTimeChange(s.displayDateAndTimeChange());
    e.setDisplayPrefix(s.displayPrefix());
    e.setDisplaySuffix(s.displaySuffix());
    e.setDisplayCustomTimeFormat(s.displayCustomTimeFormat());
    e.setCusttomFormat(s.custtomFormat());
    // Without a pattern the element would show nothing: take the format
    // menus' current entries, or their defaults when no menu was built yet.
    if (!e.dateFormat() || e.dateFormat()->isEmpty())
        e.setDateFormat(defaultDatePattern());
    if (!e.timeFormat() || e.timeFormat()->isEmpty())
        e.setTimeFormat(defaultTimePattern());
    // Runs last, after every pattern and flag is in place, so the shown text is worked out from
    // them.
    e.refreshTime();
}

void barcode(const SLBarcode &s, WdBarcode &e)
{
    e.setInitializeHeight(s.initializeHeight());
    e.setInitializeWidth(s.initializeWidth());
    e.setMinCodeHeight(s.minCodeHeight());
    e.setHidenText(s.hidenText());
    e.setTextFlag(s.textFlag());
    e.setEncodeMode(s.encodeMode());
    e.setFontName(s.fontName());
    e.setFontHeight(s.fontHeight());
    e.setHorAlignment(s.horAlignment());
    e.setVerAlignment(s.verAlignment());
    e.setContent(s.content());
    // oldContent starts equal to the copied content.
    e.setOldContent(s.content());
    e.setOrientation(float(s.orientation()));
    e.setFontStyleIsBlod(s.fontStyleIsBlod());
    e.setFontStyleIsUnderLine(s.fontStyleIsUnderLine());
    e.setFontStyleIsitalics(s.fontStyleIsitalics());
    // With data, textDataFormat and the selected data indexes are copied as well. Without data,
    // both stay as the element's initialiser set them.
    if (editedLabelHasData()) {
        e.setContentType(WdContentObject::Data);
        e.setTextDataFormat(s.textDataFormat());
        e.setSelectedDataIndexs(s.selectedDataIndexs());
    }
}

void qrCode(const SLQRCode &s, WdQRCode &e)
{
    e.setQrCodeType(s.qrCodeType());
    e.setTextContent(s.textContent());
    e.setPhoneContent(s.phoneContent());
    e.setEmailAddress(s.emailAddress());
    e.setEmailTitle(s.emailTitle());
    e.setEmailMessage(s.emailMessage());
    e.setMsgPhone(s.msgPhone());
    e.setMsgTextContent(s.msgTextContent());
    e.setVcardName(s.VcardName());
    e.setVcardLastName(s.VcardLastName());
    e.setVcardCompany(s.VcardCompany());
    e.setVcardTitle(s.VcardTitle());
    e.setVcardPhone(s.VcardPhone());
    e.setVcardAddress(s.VcardAddress());
    e.setVcardEmail(s.VcardEmail());
    e.setVcardWeb(s.VcardWeb());
    e.setWebContent(s.webContent());
    // The web content also seeds oldContent and textDataFormat, whatever the qrCodeType is.
    e.setOldContent(s.webContent());
    e.setTextDataFormat(s.webContent());
    e.setEncodingType(s.encodingType());
    e.setFixeData(s.fixeData());
    e.setSerialNumber(s.serialNumber());
    if (s.dateOffset() != 0)
        e.setDateOffset(s.dateOffset());
    if (s.hourOffset() != 0)
        e.setHourOffset(s.hourOffset());
    if (s.minuteOffset() != 0)
        e.setMinuteOffset(s.minuteOffset());
    if (s.secondOffset() != 0)
        e.setSecondOffset(s.secondOffset());
    if (s.timeFormat())
        e.setTimeFormat(s.timeFormat());
    if (s.dateFormat())
        e.setDateFormat(s.dateFormat());
    // Type 7 without a date pattern takes the date menu's pattern, and type 6 without a time
    // pattern takes the time menu's. An empty string counts as missing here.
    if (e.qrCodeType() == 7 && e.dateFormat().value_or(QString()).isEmpty())
        e.setDateFormat(defaultDatePattern());
    if (e.qrCodeType() == 6 && e.timeFormat().value_or(QString()).isEmpty())
        e.setTimeFormat(defaultTimePattern());
    if (editedLabelHasData())
        e.setContentType(WdContentObject::Data);
}

void shape(const SLRectangle &s, WdRectangle &e)
{
    e.setRectangleType(s.rectangleType());
    e.setLineWidth(s.lineWidth());
    e.setBorderColor(s.borderColor());
    e.setFillColor(s.fillColor());
    e.setBgAlpha(s.bgAlpha());
    e.setLineType(s.lineType());
    e.setOrientation(float(s.orientation()));
}

void line(const SLLine &s, WdLine &e)
{
    e.setRectangleType(s.rectangleType());
    e.setLineWidth(s.lineWidth());
    e.setBorderColor(s.borderColor());
    e.setLineType(s.lineType());
}

void table(const SLTable &s, WdTable &e)
{
    // Counts are clamped to 0..kMaxRows and 0..kMaxCols before use. The size lists therefore hold
    // one entry per row or column, up to 1000. For example, 3 rows of height 8 give
    // "8.00,8.00,8.00".
    const int rows = std::clamp(s.rows(), 0, WdTable::kMaxRows);
    const int cols = std::clamp(s.cols(), 0, WdTable::kMaxCols);
    e.setRows(rows);
    e.setCols(cols);
    e.setLineType(s.lineType());
    e.setBorderColor(s.borderColor());
    e.setLineWidth(s.lineWidth());
    const QString heights = repeated(s.rowHeight(), rows);
    const QString widths = repeated(s.colWidth(), cols);
    e.setRowHeight(heights);
    e.setColWidth(widths);
    // The drawn lists start equal to the committed ones.
    e.setTranRowHeight(heights);
    e.setTranColWidth(widths);
    // Cells are built only after the counts and sizes are set. The temporary cell map is then a
    // separate copy of the resulting cell map.
    e.suppCells();
    e.setTempCellDt(std::make_shared<WdTableCellMap>(*e.cellDt()));
}

} // namespace SLApply
