#pragma once

#include "document/WdContentObject.h"

// Font base of the elements that draw text with a font (texts and 1D
// barcodes): font name, height in mm, style flags and alignments.
//
// Observed keys: "fontName", "fontHeight", "verAlignment", "horAlignment",
// "fontStyleIsBlod", "fontStyleIsUnderLine", "fontStyleIsitalics"; changes
// go on to the content layer (and so to the changed blocks, which redraw).
class WdFontObject : public WdContentObject {
    Q_OBJECT
    Q_PROPERTY(qint64 horAlignment READ horAlignment WRITE setHorAlignment)
    Q_PROPERTY(qint64 verAlignment READ verAlignment WRITE setVerAlignment)
    Q_PROPERTY(bool fontStyleIsBlod READ fontStyleIsBlod WRITE setFontStyleIsBlod)
    Q_PROPERTY(bool fontStyleIsUnderLine READ fontStyleIsUnderLine WRITE setFontStyleIsUnderLine)
    Q_PROPERTY(bool fontStyleIsitalics READ fontStyleIsitalics WRITE setFontStyleIsitalics)
    Q_PROPERTY(double fontHeight READ fontHeight WRITE setFontHeight)
    Q_PROPERTY(double autoFontHeight READ autoFontHeight WRITE setAutoFontHeight)
    Q_PROPERTY(std::optional<QString> fontName READ fontName WRITE setFontName)
public:
    // Horizontal alignment codes in memory.
    enum HorAlignment { Left = 0, Right = 1, Center = 2, Spread = 3 };

    explicit WdFontObject(QObject *parent = nullptr);
    ~WdFontObject() override;

    qint64 horAlignment() const { return m_horAlignment; }
    void setHorAlignment(qint64 v);
    qint64 verAlignment() const { return m_verAlignment; }
    void setVerAlignment(qint64 v);
    bool fontStyleIsBlod() const { return m_fontStyleIsBlod; }
    void setFontStyleIsBlod(bool v);
    bool fontStyleIsUnderLine() const { return m_fontStyleIsUnderLine; }
    void setFontStyleIsUnderLine(bool v);
    bool fontStyleIsitalics() const { return m_fontStyleIsitalics; }
    void setFontStyleIsitalics(bool v);
    // Millimetres.
    double fontHeight() const { return m_fontHeight; }
    void setFontHeight(double v);
    double autoFontHeight() const { return m_autoFontHeight; }
    void setAutoFontHeight(double v);
    const std::optional<QString> &fontName() const { return m_fontName; }
    void setFontName(const std::optional<QString> &v);

    void initClassTypeAndAddObserver() override;
    void observeValueForKeyPath(const QString &keyPath, QObject *object, const QVariantMap &change,
                                void *context) override;

private:
    qint64 m_horAlignment = 0;
    qint64 m_verAlignment = 0;
    bool m_fontStyleIsBlod = false;
    bool m_fontStyleIsUnderLine = false;
    bool m_fontStyleIsitalics = false;
    double m_fontHeight = 0;
    double m_autoFontHeight = 0;
    std::optional<QString> m_fontName;
};

using WdFontObjectPtr = std::shared_ptr<WdFontObject>;
