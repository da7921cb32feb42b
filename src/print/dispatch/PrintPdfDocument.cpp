#include "print/dispatch/PrintPdfDocument.h"

#include "pdfext/PDFPage.h"

#include <QFile>

PrintPdfDocument::PrintPdfDocument(const QString &path, int copies) : m_copies(std::max(copies, 1))
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    m_buffer.setData(file.readAll());
    m_buffer.open(QIODevice::ReadOnly);
    m_document.load(&m_buffer);
    if (m_document.status() == QPdfDocument::Status::Ready)
        m_sourcePages = m_document.pageCount();
}

QImage PrintPdfDocument::pageImage(int index, double longerSide)
{
    if (index < 0 || index >= pageCount())
        return {};
    return PDFPage::thumbnailWithSize(m_document, index % m_sourcePages, QSizeF(longerSide, longerSide));
}
