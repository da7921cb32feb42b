/*
 * Sets up the barcode panel's defaults and gives each property a setter. Each setter stores the
 * value through setAndNotify together with the property's name.
 */
#include "document/settings/SLBarcode.h"

#include "util/DzLanguage.h"
#include "context/WdConfigHelper.h"
#include "elements/BarcodeString.h"
#include "context/MenuHelper.h"

SLBarcode::SLBarcode()
{
    // Text flag and horizontal alignment come from WdConfigHelper's defaults, and vertical
    // alignment is 1. The font name is the localised string for its key, and the font height is 10
    // points converted to millimetres.
    setTextFlag(qint64(WdConfigHelper::defaultBarcodeTextFlag()));
    setFontName(DzLanguage::stringForKey(QStringLiteral("默认")));
    setFontHeight(MenuHelper::shared().ToMMFromPoint(10));
    setHorAlignment(qint64(WdConfigHelper::defaultBarcodeHorAlignment()));
    setVerAlignment(1);
    // A Code 39 sample: the cleaned "12345678", or the symbology's sample.
    setContent(String::barcodeTextWithString(String::dealBarCodeText(QStringLiteral("12345678"), 0), 0));
}

SLBarcode::~SLBarcode() = default;

// Each setter passes the member, the new value and the name of the same Q_PROPERTY. A setter added
// later should follow the same pattern.
void SLBarcode::setInitializeHeight(double v) { setAndNotify(m_initializeHeight, v, QStringLiteral("initializeHeight")); }
void SLBarcode::setInitializeWidth(double v) { setAndNotify(m_initializeWidth, v, QStringLiteral("initializeWidth")); }
void SLBarcode::setMinCodeHeight(double v) { setAndNotify(m_minCodeHeight, v, QStringLiteral("minCodeHeight")); }
void SLBarcode::setMinCodeWidth(double v) { setAndNotify(m_minCodeWidth, v, QStringLiteral("minCodeWidth")); }
void SLBarcode::setHidenText(bool v) { setAndNotify(m_hidenText, v, QStringLiteral("hidenText")); }
void SLBarcode::setTextFlag(qint64 v) { setAndNotify(m_textFlag, v, QStringLiteral("textFlag")); }
void SLBarcode::setEncodeMode(qint64 v) { setAndNotify(m_encodeMode, v, QStringLiteral("encodeMode")); }
void SLBarcode::setFontName(const std::optional<QString> &v) { setAndNotify(m_fontName, v, QStringLiteral("fontName")); }
void SLBarcode::setFontHeight(double v) { setAndNotify(m_fontHeight, v, QStringLiteral("fontHeight")); }
void SLBarcode::setHorAlignment(qint64 v) { setAndNotify(m_horAlignment, v, QStringLiteral("horAlignment")); }
void SLBarcode::setVerAlignment(qint64 v) { setAndNotify(m_verAlignment, v, QStringLiteral("verAlignment")); }
void SLBarcode::setFontStyle(int v) { setAndNotify(m_fontStyle, v, QStringLiteral("fontStyle")); }
void SLBarcode::setContent(const std::optional<QString> &v) { setAndNotify(m_content, v, QStringLiteral("content")); }
void SLBarcode::setTextDataFormat(const std::optional<QString> &v) { setAndNotify(m_textDataFormat, v, QStringLiteral("textDataFormat")); }
void SLBarcode::setSelectedDataIndexs(const std::optional<QString> &v) { setAndNotify(m_selectedDataIndexs, v, QStringLiteral("selectedDataIndexs")); }
void SLBarcode::setOrientation(int v) { setAndNotify(m_orientation, v, QStringLiteral("orientation")); }
void SLBarcode::setFontStyleIsBlod(bool v) { setAndNotify(m_fontStyleIsBlod, v, QStringLiteral("fontStyleIsBlod")); }
void SLBarcode::setFontStyleIsUnderLine(bool v) { setAndNotify(m_fontStyleIsUnderLine, v, QStringLiteral("fontStyleIsUnderLine")); }
void SLBarcode::setFontStyleIsitalics(bool v) { setAndNotify(m_fontStyleIsitalics, v, QStringLiteral("fontStyleIsitalics")); }
