#pragma once

#include "document/WdFontObject.h"
#include "elements/AttributedText.h"
#include "util/TextRange.h"

#include <QFont>
#include <QPointer>
#include <QStringList>
#include <memory>

class DzXMLElement;
namespace Records {
class Text;
class fontInfo;
} // namespace Records

// The text element: a box showing a text in one font, with optional styled
// runs (style, size and name runs, see TextStyleHelper), spacing, a frame, a
// background fill, vertical or stretched layout, and an optional binding to
// data columns. Also every table cell, and the base of the counter, date/time
// and address elements.
//
// Alignment codes: horizontal 0 left, 1 right, 2 centre, 3 spread; vertical
// 0 top, 1 centre, 2 bottom. In the label file left is left out, centre is
// "1" and right "2"; data placeholders count columns from 0 in the file and
// from 1 in memory.
//
// Observed keys (besides the bases'): "isAutoSize", "verDisplay", "textColor",
// "bgAlpha", "bgColor", "borderDisplay", "borderColor", "borderHeight",
// "isEdit", "charSpace", "lineSpace", "stretchHorizontal", "stretchVertical",
// the six run lists, "paragraphStyle", "indentWidth", "hideBlankLines",
// "antiColor", "dynamicLineSpace". isEdit pauses the live date/time refresh
// of the edited label while the text is edited in place.
class WdText : public WdFontObject {
    Q_OBJECT
    Q_PROPERTY(bool isAutoHeight READ isAutoHeight WRITE setIsAutoHeight)
    Q_PROPERTY(bool isAutoReturn READ isAutoReturn WRITE setIsAutoReturn)
    Q_PROPERTY(double charSpace READ charSpace WRITE setCharSpace)
    Q_PROPERTY(int lineSpace READ lineSpace WRITE setLineSpace)
    Q_PROPERTY(int dynamicLineSpace READ dynamicLineSpace WRITE setDynamicLineSpace)
    Q_PROPERTY(bool stretchHorizontal READ stretchHorizontal WRITE setStretchHorizontal)
    Q_PROPERTY(bool stretchVertical READ stretchVertical WRITE setStretchVertical)
    Q_PROPERTY(std::shared_ptr<AttributedText> currentAttributedString READ currentAttributedString WRITE setCurrentAttributedString)
    Q_PROPERTY(QStringList lines READ lines WRITE setLines)
    Q_PROPERTY(bool isAutoSize READ isAutoSize WRITE setIsAutoSize)
    Q_PROPERTY(std::optional<QString> textColor READ textColor WRITE setTextColor)
    Q_PROPERTY(int bgAlpha READ bgAlpha WRITE setBgAlpha)
    Q_PROPERTY(std::optional<QString> bgColor READ bgColor WRITE setBgColor)
    Q_PROPERTY(bool borderDisplay READ borderDisplay WRITE setBorderDisplay)
    Q_PROPERTY(double borderHeight READ borderHeight WRITE setBorderHeight)
    Q_PROPERTY(std::optional<QString> borderColor READ borderColor WRITE setBorderColor)
    Q_PROPERTY(std::optional<QString> preTextColor READ preTextColor WRITE setPreTextColor)
    Q_PROPERTY(std::optional<QString> preBgColor READ preBgColor WRITE setPreBgColor)
    Q_PROPERTY(int preBgAlpha READ preBgAlpha WRITE setPreBgAlpha)
    Q_PROPERTY(std::optional<QString> textFormat READ textFormat WRITE setTextFormat)
    Q_PROPERTY(std::optional<QString> fontSizeFormat READ fontSizeFormat WRITE setFontSizeFormat)
    Q_PROPERTY(std::optional<QString> fontNameFormat READ fontNameFormat WRITE setFontNameFormat)
    Q_PROPERTY(std::optional<QString> excelTextFormat READ excelTextFormat WRITE setExcelTextFormat)
    Q_PROPERTY(std::optional<QString> excelFontSizeFormat READ excelFontSizeFormat WRITE setExcelFontSizeFormat)
    Q_PROPERTY(std::optional<QString> excelFontNameFormat READ excelFontNameFormat WRITE setExcelFontNameFormat)
    Q_PROPERTY(qint64 paragraphStyle READ paragraphStyle WRITE setParagraphStyle)
    Q_PROPERTY(double indentWidth READ indentWidth WRITE setIndentWidth)
    Q_PROPERTY(bool hideBlankLines READ hideBlankLines WRITE setHideBlankLines)
    Q_PROPERTY(TextRange selectedRange READ selectedRange WRITE setSelectedRange)
    Q_PROPERTY(bool verDisplay READ verDisplay WRITE setVerDisplay)
    Q_PROPERTY(int col READ col WRITE setCol)
    Q_PROPERTY(int row READ row WRITE setRow)
    Q_PROPERTY(WdRectObject *parentTable READ parentTable WRITE setParentTable)
    Q_PROPERTY(bool antiColor READ antiColor WRITE setAntiColor)
public:
    // Selects the plain base defaults instead of a new text's (readers).
    struct BaseInit {};

    // A new text element with the defaults of the preferences: the default
    // font at the size after the preferred one, centred vertically, black
    // text and frame, a 2-point frame width, wrapping and automatic size on.
    explicit WdText(QObject *parent = nullptr);
    explicit WdText(BaseInit, QObject *parent = nullptr);
    ~WdText() override;

    bool isAutoHeight() const { return m_isAutoHeight; }
    void setIsAutoHeight(bool v);
    bool isAutoReturn() const { return m_isAutoReturn; }
    void setIsAutoReturn(bool v);
    // Extra space between characters, mm.
    double charSpace() const { return m_charSpace; }
    void setCharSpace(double v);
    // Extra space between lines, points.
    int lineSpace() const { return m_lineSpace; }
    void setLineSpace(int v);
    int dynamicLineSpace() const { return m_dynamicLineSpace; }
    void setDynamicLineSpace(int v);
    bool stretchHorizontal() const { return m_stretchHorizontal; }
    void setStretchHorizontal(bool v);
    bool stretchVertical() const { return m_stretchVertical; }
    void setStretchVertical(bool v);
    // The styled text of the last layout (set by the renderer).
    const std::shared_ptr<AttributedText> &currentAttributedString() const { return m_currentAttributedString; }
    void setCurrentAttributedString(const std::shared_ptr<AttributedText> &v);
    // The text broken into the lines of the last layout, top to bottom.
    const QStringList &lines() const { return m_lines; }
    void setLines(const QStringList &v);
    bool isAutoSize() const { return m_isAutoSize; }
    void setIsAutoSize(bool v);
    // The label roll's print colour while the edited label knows its roll,
    // else the stored colour.
    std::optional<QString> textColor() const;
    void setTextColor(const std::optional<QString> &v);
    int bgAlpha() const { return m_bgAlpha; }
    void setBgAlpha(int v);
    const std::optional<QString> &bgColor() const { return m_bgColor; }
    void setBgColor(const std::optional<QString> &v);
    bool borderDisplay() const { return m_borderDisplay; }
    void setBorderDisplay(bool v);
    // Frame line width, mm.
    double borderHeight() const { return m_borderHeight; }
    void setBorderHeight(double v);
    // As textColor: the roll's colour while one is known.
    std::optional<QString> borderColor() const;
    void setBorderColor(const std::optional<QString> &v);
    const std::optional<QString> &preTextColor() const { return m_preTextColor; }
    void setPreTextColor(const std::optional<QString> &v);
    const std::optional<QString> &preBgColor() const { return m_preBgColor; }
    void setPreBgColor(const std::optional<QString> &v);
    int preBgAlpha() const { return m_preBgAlpha; }
    void setPreBgAlpha(int v);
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
    // 0 no indent, 1 first line of each paragraph, 2 every line but the first.
    qint64 paragraphStyle() const { return m_paragraphStyle; }
    void setParagraphStyle(qint64 v);
    double indentWidth() const { return m_indentWidth; }
    void setIndentWidth(double v);
    bool hideBlankLines() const { return m_hideBlankLines; }
    void setHideBlankLines(bool v);
    const TextRange &selectedRange() const { return m_selectedRange; }
    void setSelectedRange(const TextRange &v);
    bool verDisplay() const { return m_verDisplay; }
    void setVerDisplay(bool v);
    // Position of a table cell, from 1.
    int col() const { return m_col; }
    void setCol(int v);
    int row() const { return m_row; }
    void setRow(int v);
    // The table that holds the element as a cell; null for a free text.
    WdRectObject *parentTable() const { return m_parentTable.data(); }
    void setParentTable(WdRectObject *v);
    bool antiColor() const { return m_antiColor; }
    void setAntiColor(bool v);

    // The stored colours, whatever the roll.
    const std::optional<QString> &getOrginalTextColor() const { return m_textColor; }
    const std::optional<QString> &getOrginalBorderColor() const { return m_borderColor; }

    // The text to lay out: a cell's content (one character per line when
    // vertical), a free text's content without the "_noContent_" marker, or
    // "Label" (an address element: a sample address) when there is none.
    QString drawContent() const override;
    // The first box and size on the edited label: a size that fits the label
    // height, a box twice as wide as the size, at the printable origin.
    void resetRect() override;
    double minWidth() const override { return 2.0; }
    double minHeight() const override { return 2.0; }

    // The font to draw with at a size: the element's font, or the default
    // font when the stored name is the default's or not installed here (the
    // stored name itself is kept, so saving keeps the label's choice).
    QFont drawFont(double pointSize) const;
    // Whether the stored font name names an installed family (the default
    // font's name counts as installed).
    bool hasDrawableFont() const;

    // A copy 1 mm right and down (where it stays printable), without groupID.
    std::shared_ptr<WdText> copy() const;

    // The "Text" record of the element.
    std::shared_ptr<Records::Record> info() const override;
    // Reads a "Text" element of a label file: from a label of the other
    // platform or not, with the file's version text.
    static std::shared_ptr<WdText> initWithElement(const DzXMLElement &element, bool isWindowsLabel,
                                                   const QString &version);
    // Reads a "Text" element as of a label of this platform without version.
    static std::shared_ptr<WdText> initWithElement(const DzXMLElement &element);

    // Placeholders renumbered for the file (column − 1) and back (+ 1); an
    // absent text gives "".
    static QString getWindowsTextDataFormat(const std::optional<QString> &text);
    static QString parseWindowsTextDataFormat(const std::optional<QString> &text);
    // One run list as fontInfo records.
    static QList<std::shared_ptr<Records::fontInfo>> parseTextFormat(const std::optional<QString> &runs);
    static QList<std::shared_ptr<Records::fontInfo>> parseFontSizeFormat(const std::optional<QString> &runs);
    static QList<std::shared_ptr<Records::fontInfo>> parseFontNameFormat(const std::optional<QString> &runs);

    // Rebuilds the placeholder-position run lists of a data-bound text from
    // the runs last read from its file (after the label and its data table
    // are loaded).
    void reSetExcelFormat();
    // The runs last read from the file.
    const QList<std::shared_ptr<Records::fontInfo>> &fontInfos() const { return m_fontInfos; }

    void initClassTypeAndAddObserver() override;
    void observeValueForKeyPath(const QString &keyPath, QObject *object, const QVariantMap &change,
                                void *context) override;

protected:
    // The keys a text observes with those of the levels below it, shared by every text.
    static const QSet<QString> &textObservedKeys();
    // Reads the children of a "Text" element into this element.
    void readElement(const DzXMLElement &element);
    // The box the record stores and the reader turns back: for a quarter
    // turn the box before rotation about the same centre.
    static QRectF quarterTurned(double x, double y, double width, double height, double orientation);

private:
    // The three run lists built from file runs; sizes at the current resolution.
    void listsFromRuns(const QList<std::shared_ptr<Records::fontInfo>> &runs, QString *style, QString *size,
                       QString *name) const;

    bool m_isAutoHeight = false;
    bool m_isAutoReturn = false;
    double m_charSpace = 0;
    int m_lineSpace = 0;
    int m_dynamicLineSpace = 0;
    bool m_stretchHorizontal = false;
    bool m_stretchVertical = false;
    std::shared_ptr<AttributedText> m_currentAttributedString;
    QStringList m_lines;
    bool m_isAutoSize = false;
    std::optional<QString> m_textColor;
    int m_bgAlpha = 0;
    std::optional<QString> m_bgColor;
    bool m_borderDisplay = false;
    double m_borderHeight = 0;
    std::optional<QString> m_borderColor;
    std::optional<QString> m_preTextColor;
    std::optional<QString> m_preBgColor;
    int m_preBgAlpha = 0;
    std::optional<QString> m_textFormat;
    std::optional<QString> m_fontSizeFormat;
    std::optional<QString> m_fontNameFormat;
    std::optional<QString> m_excelTextFormat;
    std::optional<QString> m_excelFontSizeFormat;
    std::optional<QString> m_excelFontNameFormat;
    qint64 m_paragraphStyle = 0;
    double m_indentWidth = 0;
    bool m_hideBlankLines = false;
    TextRange m_selectedRange;
    bool m_verDisplay = false;
    int m_col = 0;
    int m_row = 0;
    QPointer<WdRectObject> m_parentTable;
    bool m_antiColor = false;

    // Origin of the file being read, and the runs read from it.
    bool m_isWindowsLabel = false;
    QString m_version;
    QList<std::shared_ptr<Records::fontInfo>> m_fontInfos;
};

using WdTextPtr = std::shared_ptr<WdText>;
