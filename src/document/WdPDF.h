#pragma once

#include "document/WdContentObject.h"

#include <QImage>
#include <memory>
#include <optional>

class DzPDF;
class DzXMLElement;

// The PDF page element: shows one page of the label's PDF pages, the page of
// the current record. `content` names the page picture (a picture file of
// the PDF import), holds it as Base64 PNG (50 characters or more), or, with a
// style document, holds the page number.
//
// Observed keys (besides the bases'): "borderDisplay", "borderColor",
// "borderHeight", "antiColor".
class WdPDF : public WdContentObject {
    Q_OBJECT
    Q_PROPERTY(bool antiColor READ antiColor WRITE setAntiColor)
    Q_PROPERTY(bool isHidden READ isHidden WRITE setIsHidden)
    Q_PROPERTY(bool borderDisplay READ borderDisplay WRITE setBorderDisplay)
    Q_PROPERTY(double borderHeight READ borderHeight WRITE setBorderHeight)
    Q_PROPERTY(std::optional<QString> borderColor READ borderColor WRITE setBorderColor)
    Q_PROPERTY(QImage styleImage READ styleImage WRITE setStyleImage)
public:
    // Selects the plain base defaults instead of a new element's (readers).
    struct BaseInit {};

    // A new element: black border 2 pt wide, not shown; no grey scale.
    explicit WdPDF(QObject *parent = nullptr);
    explicit WdPDF(BaseInit, QObject *parent = nullptr);
    ~WdPDF() override;

    bool antiColor() const { return m_antiColor; }
    void setAntiColor(bool v);
    bool isHidden() const { return m_isHidden; }
    void setIsHidden(bool v);
    bool borderDisplay() const { return m_borderDisplay; }
    void setBorderDisplay(bool v);
    // Border line width, mm.
    double borderHeight() const { return m_borderHeight; }
    void setBorderHeight(double v);
    const std::optional<QString> &borderColor() const { return m_borderColor; }
    void setBorderColor(const std::optional<QString> &v);
    const QImage &styleImage() const { return m_styleImage; }
    void setStyleImage(const QImage &v);

    double minWidth() const override { return 2.0; }
    double minHeight() const override { return 2.0; }
    // 40 x 28 mm at the printable origin; on smaller labels the printable area.
    void resetRect() override;

    // A copy for pasting: 1 mm right and down where it stays printable on the
    // edited label, no groupID of its own.
    std::shared_ptr<WdPDF> copy() const;

    // The "PDF" record; a quarter-turned box is stored turned back.
    std::shared_ptr<Records::Record> info() const override;
    // Reads a "PDF" record into a new, created element; the file name is not used.
    static std::shared_ptr<WdPDF> initWithElement(const DzXMLElement &element, const QString &fileName);

    // Shows record `n` (from 1) of the pages: past the last page the element
    // is hidden with empty content. With a style document the page is drawn
    // into styleImage instead, its longer side `thumbnailSize` pixels.
    void showPage(const DzPDF &pdf, int n, int thumbnailSize = 600);

    void initClassTypeAndAddObserver() override;

    static const QStringList &observedKeys();

private:
    bool m_antiColor = false;
    bool m_isHidden = false;
    bool m_borderDisplay = false;
    double m_borderHeight = 0;
    std::optional<QString> m_borderColor;
    QImage m_styleImage;
};

using WdPDFPtr = std::shared_ptr<WdPDF>;
