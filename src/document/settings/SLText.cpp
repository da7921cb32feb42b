/*
 * Gives new text elements their first settings, partly from WdConfigHelper preferences. Each write
 * goes through WdObject's setAndNotify with the member, the value and the property name spelled as
 * in its Q_PROPERTY. The constructor calls the setters instead of assigning members, so first
 * values take the same path as later edits. Fields it skips, among them fontHeight, content,
 * bgColor and rect, keep the defaults in SLText.h.
 */
#include "document/settings/SLText.h"

#include "context/WdConfigHelper.h"
#include "context/MenuHelper.h"

SLText::SLText()
{
    // The three auto flags and the font name are read from the preferences on every construction,
    // so a changed preference applies to the next SLText.
    setIsAutoHeight(WdConfigHelper::defaultTextIsAutoHeight());
    setIsAutoReturn(WdConfigHelper::defaultTextIsAutoReturn());
    setIsAutoSize(WdConfigHelper::defaultTextIsAutoSize());
    // Colors are kept as "#RRGGBB" strings. The text and the frame both start black, while bgColor
    // is left as std::nullopt.
    setTextColor(QStringLiteral("#000000"));
    // The frame width is given as 2 points and converted to millimetres through MenuHelper's
    // shared instance, because borderHeight is kept in millimetres.
    setBorderHeight(MenuHelper::shared().ToMMFromPoint(2));
    setBorderColor(QStringLiteral("#000000"));
    setFontName(WdConfigHelper::defaultTextFontName());
    setHorAlignment(2);
    setVerAlignment(1);
}

SLText::~SLText() = default;

void SLText::setIsAutoHeight(bool v) { setAndNotify(m_isAutoHeight, v, QStringLiteral("isAutoHeight")); }
void SLText::setIsAutoReturn(bool v) { setAndNotify(m_isAutoReturn, v, QStringLiteral("isAutoReturn")); }
void SLText::setLineSpace(int v) { setAndNotify(m_lineSpace, v, QStringLiteral("lineSpace")); }
void SLText::setDynamicLineSpace(int v) { setAndNotify(m_dynamicLineSpace, v, QStringLiteral("dynamicLineSpace")); }
// charSpace and indentWidth are double, while lineSpace and dynamicLineSpace are int. A fractional
// value passed to an int setter is truncated by the conversion at the call.
void SLText::setCharSpace(double v) { setAndNotify(m_charSpace, v, QStringLiteral("charSpace")); }
void SLText::setStretchHorizontal(bool v) { setAndNotify(m_stretchHorizontal, v, QStringLiteral("stretchHorizontal")); }
void SLText::setStretchVertical(bool v) { setAndNotify(m_stretchVertical, v, QStringLiteral("stretchVertical")); }
void SLText::setIsAutoSize(bool v) { setAndNotify(m_isAutoSize, v, QStringLiteral("isAutoSize")); }
void SLText::setTextColor(const std::optional<QString> &v) { setAndNotify(m_textColor, v, QStringLiteral("textColor")); }
void SLText::setBgAlpha(int v) { setAndNotify(m_bgAlpha, v, QStringLiteral("bgAlpha")); }
void SLText::setBgColor(const std::optional<QString> &v) { setAndNotify(m_bgColor, v, QStringLiteral("bgColor")); }
void SLText::setBorderDisplay(bool v) { setAndNotify(m_borderDisplay, v, QStringLiteral("borderDisplay")); }
void SLText::setBorderHeight(double v) { setAndNotify(m_borderHeight, v, QStringLiteral("borderHeight")); }
void SLText::setBorderColor(const std::optional<QString> &v) { setAndNotify(m_borderColor, v, QStringLiteral("borderColor")); }
void SLText::setVerDisplay(bool v) { setAndNotify(m_verDisplay, v, QStringLiteral("verDisplay")); }
void SLText::setFontName(const std::optional<QString> &v) { setAndNotify(m_fontName, v, QStringLiteral("fontName")); }
void SLText::setFontHeight(double v) { setAndNotify(m_fontHeight, v, QStringLiteral("fontHeight")); }
void SLText::setHorAlignment(qint64 v) { setAndNotify(m_horAlignment, v, QStringLiteral("horAlignment")); }
void SLText::setVerAlignment(qint64 v) { setAndNotify(m_verAlignment, v, QStringLiteral("verAlignment")); }
void SLText::setFontStyle(int v) { setAndNotify(m_fontStyle, v, QStringLiteral("fontStyle")); }
void SLText::setContent(const std::optional<QString> &v) { setAndNotify(m_content, v, QStringLiteral("content")); }
void SLText::setOrientation(int v) { setAndNotify(m_orientation, v, QStringLiteral("orientation")); }
void SLText::setLineType(qint64 v) { setAndNotify(m_lineType, v, QStringLiteral("lineType")); }
// Each property string matches its Q_PROPERTY spelling exactly, including fontStyleIsBlod and
// fontStyleIsitalics. Renaming only one side would make the two disagree.
void SLText::setFontStyleIsBlod(bool v) { setAndNotify(m_fontStyleIsBlod, v, QStringLiteral("fontStyleIsBlod")); }
void SLText::setFontStyleIsUnderLine(bool v) { setAndNotify(m_fontStyleIsUnderLine, v, QStringLiteral("fontStyleIsUnderLine")); }
void SLText::setFontStyleIsitalics(bool v) { setAndNotify(m_fontStyleIsitalics, v, QStringLiteral("fontStyleIsitalics")); }
void SLText::setTextFormat(const std::optional<QString> &v) { setAndNotify(m_textFormat, v, QStringLiteral("textFormat")); }
void SLText::setFontSizeFormat(const std::optional<QString> &v) { setAndNotify(m_fontSizeFormat, v, QStringLiteral("fontSizeFormat")); }
void SLText::setFontNameFormat(const std::optional<QString> &v) { setAndNotify(m_fontNameFormat, v, QStringLiteral("fontNameFormat")); }
void SLText::setExcelTextFormat(const std::optional<QString> &v) { setAndNotify(m_excelTextFormat, v, QStringLiteral("excelTextFormat")); }
void SLText::setExcelFontSizeFormat(const std::optional<QString> &v) { setAndNotify(m_excelFontSizeFormat, v, QStringLiteral("excelFontSizeFormat")); }
void SLText::setExcelFontNameFormat(const std::optional<QString> &v) { setAndNotify(m_excelFontNameFormat, v, QStringLiteral("excelFontNameFormat")); }
void SLText::setParagraphStyle(qint64 v) { setAndNotify(m_paragraphStyle, v, QStringLiteral("paragraphStyle")); }
void SLText::setIndentWidth(double v) { setAndNotify(m_indentWidth, v, QStringLiteral("indentWidth")); }
// hideBlankLines and antiColor are plain flags that the constructor never writes, so both start
// false.
void SLText::setHideBlankLines(bool v) { setAndNotify(m_hideBlankLines, v, QStringLiteral("hideBlankLines")); }
void SLText::setAntiColor(bool v) { setAndNotify(m_antiColor, v, QStringLiteral("antiColor")); }
void SLText::setRect(const std::shared_ptr<WdRect> &v) { setAndNotify(m_rect, v, QStringLiteral("rect")); }
