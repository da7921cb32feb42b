#pragma once

#include <QImage>
#include <QSizeF>

class QPdfDocument;

// Page pictures of a PDF document.
namespace PDFPage {

// The page (0-based) drawn on white, fitted into `size` with its proportion
// kept (one pixel a point); a null image when the page does not exist or
// the size is empty. The page's crop box is drawn, annotations included.
QImage thumbnailWithSize(QPdfDocument &document, int page, const QSizeF &size);

} // namespace PDFPage
