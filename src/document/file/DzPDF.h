#pragma once

#include "pdf/PdfDoc.h"

#include <QString>
#include <QStringList>
#include <memory>

namespace Records {
class PDFList;
}

// The PDF pages of a label: the page entries the PDF import hands over (page
// picture names or Base64 pictures), the import's size and direction, a style
// document drawn directly, and the page block that paging and saving use.
class DzPDF {
public:
    const QStringList &pdfContents() const { return m_pdfContents; }
    void setPdfContents(QStringList v) { m_pdfContents = std::move(v); }
    // Quarter turns 0 to 3.
    quint64 orientation() const { return m_orientation; }
    void setOrientation(quint64 v) { m_orientation = v; }
    bool isPrintHorizontal() const { return m_isPrintHorizontal; }
    void setIsPrintHorizontal(bool v) { m_isPrintHorizontal = v; }
    double width() const { return m_width; }
    void setWidth(double v) { m_width = v; }
    double height() const { return m_height; }
    void setHeight(double v) { m_height = v; }
    const std::shared_ptr<PdfDoc> &stylePdfDocument() const { return m_stylePdfDocument; }
    void setStylePdfDocument(std::shared_ptr<PdfDoc> v) { m_stylePdfDocument = std::move(v); }
    const std::shared_ptr<Records::PDFList> &pdfList() const { return m_pdfList; }
    void setPdfList(std::shared_ptr<Records::PDFList> v) { m_pdfList = std::move(v); }

    // Pages a label may hold; a file claiming more is cut to this many.
    static constexpr qsizetype kMaxPages = PdfDoc::kMaxPages;

private:
    QStringList m_pdfContents;
    quint64 m_orientation = 0;
    bool m_isPrintHorizontal = false;
    double m_width = 0;
    double m_height = 0;
    std::shared_ptr<PdfDoc> m_stylePdfDocument;
    std::shared_ptr<Records::PDFList> m_pdfList;
};
