/*
 * Holds the barcode panel's settings as Qt properties. Each property is a member with an inline
 * getter and a setter that notifies under the property's name. The constructor fills in the
 * defaults. SLApply::barcode later copies most of these settings onto a new barcode element; it
 * reads textDataFormat and selectedDataIndexs only when the edited label has data.
 */
#pragma once
#include "document/WdObject.h"

#include <optional>

// The barcode panel's settings for new one-dimensional barcodes.
class SLBarcode : public WdObject {
    Q_OBJECT
    Q_PROPERTY(double initializeHeight READ initializeHeight WRITE setInitializeHeight)
    Q_PROPERTY(double initializeWidth READ initializeWidth WRITE setInitializeWidth)
    Q_PROPERTY(double minCodeHeight READ minCodeHeight WRITE setMinCodeHeight)
    Q_PROPERTY(double minCodeWidth READ minCodeWidth WRITE setMinCodeWidth)
    Q_PROPERTY(bool hidenText READ hidenText WRITE setHidenText)
    Q_PROPERTY(qint64 textFlag READ textFlag WRITE setTextFlag)
    Q_PROPERTY(qint64 encodeMode READ encodeMode WRITE setEncodeMode)
    Q_PROPERTY(std::optional<QString> fontName READ fontName WRITE setFontName)
    Q_PROPERTY(double fontHeight READ fontHeight WRITE setFontHeight)
    Q_PROPERTY(qint64 horAlignment READ horAlignment WRITE setHorAlignment)
    Q_PROPERTY(qint64 verAlignment READ verAlignment WRITE setVerAlignment)
    Q_PROPERTY(int fontStyle READ fontStyle WRITE setFontStyle)
    Q_PROPERTY(std::optional<QString> content READ content WRITE setContent)
    Q_PROPERTY(std::optional<QString> textDataFormat READ textDataFormat WRITE setTextDataFormat)
    Q_PROPERTY(std::optional<QString> selectedDataIndexs READ selectedDataIndexs WRITE setSelectedDataIndexs)
    Q_PROPERTY(int orientation READ orientation WRITE setOrientation)
    Q_PROPERTY(bool fontStyleIsBlod READ fontStyleIsBlod WRITE setFontStyleIsBlod)
    Q_PROPERTY(bool fontStyleIsUnderLine READ fontStyleIsUnderLine WRITE setFontStyleIsUnderLine)
    Q_PROPERTY(bool fontStyleIsitalics READ fontStyleIsitalics WRITE setFontStyleIsitalics)
public:
    // Code 39 with a sample content, the default font at 10 points.
    SLBarcode();
    ~SLBarcode() override;

    // Copied to the new element's initializeHeight; 0 until something sets it.
    double initializeHeight() const { return m_initializeHeight; }
    void setInitializeHeight(double v);
    double initializeWidth() const { return m_initializeWidth; }
    void setInitializeWidth(double v);
    // Copied to the element's minCodeHeight. The width counterpart below is kept here but is not
    // read by SLApply::barcode.
    double minCodeHeight() const { return m_minCodeHeight; }
    void setMinCodeHeight(double v);
    double minCodeWidth() const { return m_minCodeWidth; }
    void setMinCodeWidth(double v);
    // Copied to the element's hidenText.
    bool hidenText() const { return m_hidenText; }
    void setHidenText(bool v);
    // The constructor sets this from WdConfigHelper's default barcode text flag.
    qint64 textFlag() const { return m_textFlag; }
    void setTextFlag(qint64 v);
    // Symbology, 0 Code 39.
    qint64 encodeMode() const { return m_encodeMode; }
    void setEncodeMode(qint64 v);
    const std::optional<QString> &fontName() const { return m_fontName; }
    void setFontName(const std::optional<QString> &v);
    // Millimetres.
    double fontHeight() const { return m_fontHeight; }
    void setFontHeight(double v);
    // The constructor sets this from WdConfigHelper's default; vertical alignment below starts at
    // 1.
    qint64 horAlignment() const { return m_horAlignment; }
    void setHorAlignment(qint64 v);
    qint64 verAlignment() const { return m_verAlignment; }
    void setVerAlignment(qint64 v);
    // An integer separate from the three bool style flags further down. SLApply::barcode copies
    // those flags, not this value.
    int fontStyle() const { return m_fontStyle; }
    void setFontStyle(int v);
    // Starts as the cleaned Code 39 sample. SLApply::barcode copies it to both content and
    // oldContent.
    const std::optional<QString> &content() const { return m_content; }
    void setContent(const std::optional<QString> &v);
    // Read only when the edited label has data; unset after construction.
    const std::optional<QString> &textDataFormat() const { return m_textDataFormat; }
    void setTextDataFormat(const std::optional<QString> &v);
    // Copied together with textDataFormat, under the same data condition.
    const std::optional<QString> &selectedDataIndexs() const { return m_selectedDataIndexs; }
    void setSelectedDataIndexs(const std::optional<QString> &v);
    // Degrees.
    int orientation() const { return m_orientation; }
    void setOrientation(int v);
    bool fontStyleIsBlod() const { return m_fontStyleIsBlod; }
    void setFontStyleIsBlod(bool v);
    bool fontStyleIsUnderLine() const { return m_fontStyleIsUnderLine; }
    void setFontStyleIsUnderLine(bool v);
    bool fontStyleIsitalics() const { return m_fontStyleIsitalics; }
    void setFontStyleIsitalics(bool v);

private:
    // Every member starts as zero, false or unset until the constructor or a setter changes it.
    double m_initializeHeight = 0;
    double m_initializeWidth = 0;
    double m_minCodeHeight = 0;
    double m_minCodeWidth = 0;
    bool m_hidenText = false;
    qint64 m_textFlag = 0;
    qint64 m_encodeMode = 0;
    std::optional<QString> m_fontName;
    double m_fontHeight = 0;
    qint64 m_horAlignment = 0;
    qint64 m_verAlignment = 0;
    int m_fontStyle = 0;
    std::optional<QString> m_content;
    std::optional<QString> m_textDataFormat;
    std::optional<QString> m_selectedDataIndexs;
    int m_orientation = 0;
    bool m_fontStyleIsBlod = false;
    bool m_fontStyleIsUnderLine = false;
    bool m_fontStyleIsitalics = false;
};
