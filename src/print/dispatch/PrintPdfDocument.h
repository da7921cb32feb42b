#pragma once

#include <QBuffer>
#include <QImage>
#include <QPdfDocument>
#include <QString>
#include <memory>

// A print document sent page by page: the PDF file read into memory, its
// pages taken `copies` times over (whole copies one after another).
class PrintPdfDocument {
public:
    // Reads the file; a file that is missing or no PDF has no pages.
    PrintPdfDocument(const QString &path, int copies);
    PrintPdfDocument(const PrintPdfDocument &) = delete;
    PrintPdfDocument &operator=(const PrintPdfDocument &) = delete;

    int sourcePageCount() const { return m_sourcePages; }
    // All pages of all copies.
    int pageCount() const { return m_sourcePages * m_copies; }
    // Page `index` of the whole run drawn on white, its longer side
    // `longerSide` pixels; null outside the run.
    QImage pageImage(int index, double longerSide);

private:
    QBuffer m_buffer;
    QPdfDocument m_document;
    int m_sourcePages = 0;
    int m_copies = 1;
};
