#include "pdfimport/widgets/PDFDocumentViewController.h"

#include "pdfext/page/PdfDoc.h"
#include "pdfimport/widgets/PdfPageView.h"

#include <QVBoxLayout>

PDFDocumentViewController::PDFDocumentViewController(QWidget *parent)
    : QWidget(parent)
    , m_pdfView(new PdfPageView(this))
{
    setObjectName(QStringLiteral("PDFDocumentViewController"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pdfView);
}

PDFDocumentViewController::~PDFDocumentViewController() = default;

PdfPageView *PDFDocumentViewController::pdfView() const
{
    return m_pdfView.data();
}

void PDFDocumentViewController::setRepresentedObject(const std::shared_ptr<PdfDoc> &document)
{
    m_document = document;
    if (m_pdfView)
        m_pdfView->setDocument(document);
}

QSizeF PDFDocumentViewController::currentPageSize() const
{
    if (!m_pdfView)
        return {};
    const int page = m_pdfView->currentPage();
    return m_pdfView->rowSizeForPage(page >= 0 ? page : 0);
}
