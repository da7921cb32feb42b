/*
 * Shows one PDF in a PdfView that fills the widget with no margins, a page at a time and without
 * page breaks, and keeps the document it was given.
 */
#include "pdfimport/widgets/PDFDocumentViewController.h"

#include "pdf/PdfDoc.h"
#include "pdflib/pageview/PdfView.h"

#include <QVBoxLayout>

PDFDocumentViewController::PDFDocumentViewController(QWidget *parent)
    : QWidget(parent)
    , m_pdfView(new PdfView(this))
{
    setObjectName(QStringLiteral("PDFDocumentViewController"));
    m_pdfView->setObjectName(QStringLiteral("pdfView"));
    m_pdfView->setDisplayMode(PDFView::DisplayMode::SinglePage);
    m_pdfView->setDisplaysPageBreaks(false);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pdfView);
}

PDFDocumentViewController::~PDFDocumentViewController() = default;

PdfView *PDFDocumentViewController::pdfView() const
{
    return m_pdfView.data();
}

void PDFDocumentViewController::setRepresentedObject(const std::shared_ptr<PdfDoc> &document)
{
    // The document is kept even when the view is gone, so document() still returns it.
    m_document = document;
    if (m_pdfView)
        m_pdfView->setDocument(document);
}

QSizeF PDFDocumentViewController::currentPageSize() const
{
    if (!m_pdfView)
        return {};
    const int page = m_pdfView->currentPageIndex();
    // A negative current index, that is no page shown, is read as page 0.
    return m_pdfView->rowSizeForPage(page >= 0 ? page : 0);
}
