#pragma once

#include <QPointer>
#include <QSizeF>
#include <QWidget>
#include <memory>

class PdfDoc;
class PdfView;

// The content of a window that shows one PDF at its page size: the
// document, the PDF view that shows it (a page at a time, one point a
// pixel, no room around the page), and the size of the page shown. No road
// of the program opens such a window.
class PDFDocumentViewController : public QWidget {
    Q_OBJECT
public:
    explicit PDFDocumentViewController(QWidget *parent = nullptr);
    ~PDFDocumentViewController() override;

    // Keeps the document and hands it to the PDF view.
    void setRepresentedObject(const std::shared_ptr<PdfDoc> &document);
    const std::shared_ptr<PdfDoc> &document() const { return m_document; }
    // Not owned here: null once the view is gone.
    PdfView *pdfView() const;
    // The PDF view's room for its current page, or for page 0 when it shows
    // none; empty without a document or a view.
    QSizeF currentPageSize() const;

private:
    std::shared_ptr<PdfDoc> m_document;
    QPointer<PdfView> m_pdfView;
};
