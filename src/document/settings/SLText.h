/*
 * Declares the text settings as a WdObject with one Q_PROPERTY per field. Each field has an inline
 * getter and a setter defined in SLText.cpp, so generic code can read or write it by name as well
 * as through the typed accessors. The optional strings separate "never set" (std::nullopt) from an
 * engaged value. rect is a std::shared_ptr<WdRect>, which is why WdRect.h is included alongside
 * WdObject.h.
 */
#pragma once
#include "document/WdObject.h"
#include "document/WdRect.h"

#include <optional>

// The text panel's settings for new text elements: shown while nothing is
// selected, changed with the selection, and copied into each new text
// (see SLApply). Counter, date/time and address settings build on it.
// Memory only: nothing is stored in a file.
class SLText : public WdObject {
    Q_OBJECT
    Q_PROPERTY(bool isAutoHeight READ isAutoHeight WRITE setIsAutoHeight)
    Q_PROPERTY(bool isAutoReturn READ isAutoReturn WRITE setIsAutoReturn)
    Q_PROPERTY(int lineSpace READ lineSpace WRITE setLineSpace)
    Q_PROPERTY(int dynamicLineSpace READ dynamicLineSpace WRITE setDynamicLineSpace)
    Q_PROPERTY(double charSpace READ charSpace WRITE setCharSpace)
    Q_PROPERTY(bool stretchHorizontal READ stretchHorizontal WRITE setStretchHorizontal)
    Q_PROPERTY(bool stretchVertical READ stretchVertical WRITE setStretchVertical)
    Q_PROPERTY(bool isAutoSize READ isAutoSize WRITE setIsAutoSize)
    Q_PROPERTY(std::optional<QString> textColor READ textColor WRITE setTextColor)
    Q_PROPERTY(int bgAlpha READ bgAlpha WRITE setBgAlpha)
    Q_PROPERTY(std::optional<QString> bgColor READ bgColor WRITE setBgColor)
    Q_PROPERTY(bool borderDisplay READ borderDisplay WRITE setBorderDisplay)
    Q_PROPERTY(double borderHeight READ borderHeight WRITE setBorderHeight)
    Q_PROPERTY(std::optional<QString> borderColor READ borderColor WRITE setBorderColor)
    Q_PROPERTY(bool verDisplay READ verDisplay WRITE setVerDisplay)
    Q_PROPERTY(std::optional<QString> fontName READ fontName WRITE setFontName)
    Q_PROPERTY(double fontHeight READ fontHeight WRITE setFontHeight)
    Q_PROPERTY(qint64 horAlignment READ horAlignment WRITE setHorAlignment)
    Q_PROPERTY(qint64 verAlignment READ verAlignment WRITE setVerAlignment)
    Q_PROPERTY(int fontStyle READ fontStyle WRITE setFontStyle)
    Q_PROPERTY(std::optional<QString> content READ content WRITE setContent)
    Q_PROPERTY(int orientation READ orientation WRITE setOrientation)
    Q_PROPERTY(qint64 lineType READ lineType WRITE setLineType)
    Q_PROPERTY(bool fontStyleIsBlod READ fontStyleIsBlod WRITE setFontStyleIsBlod)
    Q_PROPERTY(bool fontStyleIsUnderLine READ fontStyleIsUnderLine WRITE setFontStyleIsUnderLine)
    Q_PROPERTY(bool fontStyleIsitalics READ fontStyleIsitalics WRITE setFontStyleIsitalics)
    Q_PROPERTY(std::optional<QString> textFormat READ textFormat WRITE setTextFormat)
    Q_PROPERTY(std::optional<QString> fontSizeFormat READ fontSizeFormat WRITE setFontSizeFormat)
    Q_PROPERTY(std::optional<QString> fontNameFormat READ fontNameFormat WRITE setFontNameFormat)
    Q_PROPERTY(std::optional<QString> excelTextFormat READ excelTextFormat WRITE setExcelTextFormat)
    Q_PROPERTY(std::optional<QString> excelFontSizeFormat READ excelFontSizeFormat WRITE setExcelFontSizeFormat)
    Q_PROPERTY(std::optional<QString> excelFontNameFormat READ excelFontNameFormat WRITE setExcelFontNameFormat)
    Q_PROPERTY(qint64 paragraphStyle READ paragraphStyle WRITE setParagraphStyle)
    Q_PROPERTY(double indentWidth READ indentWidth WRITE setIndentWidth)
    Q_PROPERTY(bool hideBlankLines READ hideBlankLines WRITE setHideBlankLines)
    Q_PROPERTY(bool antiColor READ antiColor WRITE setAntiColor)
    Q_PROPERTY(std::shared_ptr<WdRect> rect READ rect WRITE setRect)
public:
    // The first values, partly from the preferences.
    SLText();
    // Defaulted in SLText.cpp. Destroying the object releases its hold on rect.
    ~SLText() override;

    // This flag starts from the preferences, not from the false declared below, because the
    // constructor overwrites it. The same goes for isAutoReturn and isAutoSize.
    bool isAutoHeight() const { return m_isAutoHeight; }
    void setIsAutoHeight(bool v);
    bool isAutoReturn() const { return m_isAutoReturn; }
    void setIsAutoReturn(bool v);
    // Extra space between lines, points.
    int lineSpace() const { return m_lineSpace; }
    void setLineSpace(int v);
    // dynamicLineSpace is an int kept apart from lineSpace. The constructor sets neither, so both
    // start at 0.
    int dynamicLineSpace() const { return m_dynamicLineSpace; }
    void setDynamicLineSpace(int v);
    // charSpace is held as a double, unlike the two int line spacings, and starts at 0.
    double charSpace() const { return m_charSpace; }
    void setCharSpace(double v);
    // Both stretch flags start false, and the constructor does not set them.
    bool stretchHorizontal() const { return m_stretchHorizontal; }
    void setStretchHorizontal(bool v);
    bool stretchVertical() const { return m_stretchVertical; }
    void setStretchVertical(bool v);
    bool isAutoSize() const { return m_isAutoSize; }
    void setIsAutoSize(bool v);
    // Starts as the engaged string "#000000". bgColor below starts as std::nullopt, so check
    // has_value() before reading it.
    const std::optional<QString> &textColor() const { return m_textColor; }
    void setTextColor(const std::optional<QString> &v);
    int bgAlpha() const { return m_bgAlpha; }
    void setBgAlpha(int v);
    const std::optional<QString> &bgColor() const { return m_bgColor; }
    void setBgColor(const std::optional<QString> &v);
    // Starts false, even though the constructor fills in the frame width and color.
    bool borderDisplay() const { return m_borderDisplay; }
    void setBorderDisplay(bool v);
    // Frame line width, mm.
    double borderHeight() const { return m_borderHeight; }
    // Takes millimetres. The constructor converts 2 points before calling it, so callers holding
    // points need the same conversion.
    void setBorderHeight(double v);
    const std::optional<QString> &borderColor() const { return m_borderColor; }
    void setBorderColor(const std::optional<QString> &v);
    bool verDisplay() const { return m_verDisplay; }
    void setVerDisplay(bool v);
    const std::optional<QString> &fontName() const { return m_fontName; }
    void setFontName(const std::optional<QString> &v);
    // Millimetres; 0 until setUpDefaultHeight().
    double fontHeight() const { return m_fontHeight; }
    void setFontHeight(double v);
    // Alignments are plain qint64 codes. The constructor stores 2 here and 1 in verAlignment.
    qint64 horAlignment() const { return m_horAlignment; }
    void setHorAlignment(qint64 v);
    qint64 verAlignment() const { return m_verAlignment; }
    void setVerAlignment(qint64 v);
    // fontStyle is an int kept beside the three bool style flags below. They are separate members,
    // each with its own setter.
    int fontStyle() const { return m_fontStyle; }
    void setFontStyle(int v);
    // Starts as std::nullopt, because the constructor gives no sample text.
    const std::optional<QString> &content() const { return m_content; }
    // Passing std::nullopt returns content to unset, while QString() stores an engaged null
    // string.
    void setContent(const std::optional<QString> &v);
    // Degrees: 0, 90, 180 or 270.
    int orientation() const { return m_orientation; }
    void setOrientation(int v);
    qint64 lineType() const { return m_lineType; }
    void setLineType(qint64 v);
    bool fontStyleIsBlod() const { return m_fontStyleIsBlod; }
    void setFontStyleIsBlod(bool v);
    bool fontStyleIsUnderLine() const { return m_fontStyleIsUnderLine; }
    void setFontStyleIsUnderLine(bool v);
    bool fontStyleIsitalics() const { return m_fontStyleIsitalics; }
    void setFontStyleIsitalics(bool v);
    // The three format strings and their three excel counterparts are six independent optionals.
    // All of them are unset after construction.
    const std::optional<QString> &textFormat() const { return m_textFormat; }
    void setTextFormat(const std::optional<QString> &v);
    const std::optional<QString> &fontSizeFormat() const { return m_fontSizeFormat; }
    void setFontSizeFormat(const std::optional<QString> &v);
    const std::optional<QString> &fontNameFormat() const { return m_fontNameFormat; }
    void setFontNameFormat(const std::optional<QString> &v);
    const std::optional<QString> &excelTextFormat() const { return m_excelTextFormat; }
    void setExcelTextFormat(const std::optional<QString> &v);
    const std::optional<QString> &excelFontSizeFormat() const { return m_excelFontSizeFormat; }
    void setExcelFontSizeFormat(const std::optional<QString> &v);
    const std::optional<QString> &excelFontNameFormat() const { return m_excelFontNameFormat; }
    void setExcelFontNameFormat(const std::optional<QString> &v);
    // paragraphStyle is a qint64 code and indentWidth is a double. Both start at 0, and the
    // constructor writes neither.
    qint64 paragraphStyle() const { return m_paragraphStyle; }
    void setParagraphStyle(qint64 v);
    double indentWidth() const { return m_indentWidth; }
    void setIndentWidth(double v);
    bool hideBlankLines() const { return m_hideBlankLines; }
    void setHideBlankLines(bool v);
    bool antiColor() const { return m_antiColor; }
    void setAntiColor(bool v);
    // Returns a reference to the member pointer, which is null until setRect is called because the
    // constructor never sets it. The reference follows later setRect calls.
    const std::shared_ptr<WdRect> &rect() const { return m_rect; }
    void setRect(const std::shared_ptr<WdRect> &v);

    // The font height for the edited label: the size-table entry nearest to
    // 30 mm on labels at least 30 mm high, else to the height ÷ 2.5 when the
    // label is at least as high as wide, else to the height − 3 mm. Without
    // an edited label the smallest size.
    void setUpDefaultHeight();

private:
    // These defaults are in force before the constructor body runs. The body replaces the three
    // auto flags, the text and frame colors, the frame width, the font name and both alignments.
    // Every other member keeps the value given here.
    bool m_isAutoHeight = false;
    bool m_isAutoReturn = false;
    int m_lineSpace = 0;
    int m_dynamicLineSpace = 0;
    double m_charSpace = 0;
    bool m_stretchHorizontal = false;
    bool m_stretchVertical = false;
    bool m_isAutoSize = false;
    std::optional<QString> m_textColor;
    int m_bgAlpha = 0;
    std::optional<QString> m_bgColor;
    bool m_borderDisplay = false;
    double m_borderHeight = 0;
    std::optional<QString> m_borderColor;
    bool m_verDisplay = false;
    std::optional<QString> m_fontName;
    double m_fontHeight = 0;
    qint64 m_horAlignment = 0;
    qint64 m_verAlignment = 0;
    int m_fontStyle = 0;
    std::optional<QString> m_content;
    int m_orientation = 0;
    qint64 m_lineType = 0;
    bool m_fontStyleIsBlod = false;
    bool m_fontStyleIsUnderLine = false;
    bool m_fontStyleIsitalics = false;
    std::optional<QString> m_textFormat;
    std::optional<QString> m_fontSizeFormat;
    std::optional<QString> m_fontNameFormat;
    std::optional<QString> m_excelTextFormat;
    std::optional<QString> m_excelFontSizeFormat;
    std::optional<QString> m_excelFontNameFormat;
    qint64 m_paragraphStyle = 0;
    double m_indentWidth = 0;
    bool m_hideBlankLines = false;
    bool m_antiColor = false;
    std::shared_ptr<WdRect> m_rect;
};
