#pragma once

#include "pdf/PdfPage.h"

#include <QByteArray>
#include <QRectF>
#include <QString>
#include <QUrl>
#include <optional>

class QMimeData;

// A page, or a rectangle of it, handed to other programs: as PDF, as a
// picture, on the clipboard, dragged out as a file, and as an address. A
// document that may not be printed leaves only as a picture; a locked one
// not at all. Rectangles are in page space (points, bottom-up).
namespace PDFPage {

// Whether the page's document may be printed (and so leave as PDF).
bool allowsPrinting(const PdfPage &page);
// Whether its document is locked.
bool isLocked(const PdfPage &page);

// PDF of the page: the zero rectangle gives the page as it is, an empty
// rectangle nothing, any other a one-page file whose media box is the
// rectangle (still vector content). Nothing when the file cannot be cut.
QByteArray PDFDataForRect(const PdfPage &page, const QRectF &rect);
// A picture of the page in `format` ("tiff", "png"): the crop box when the
// rectangle is the crop box's bounds, else the media box at one pixel a
// point, the page's rotation applied; the zero rectangle (or the box's own
// bounds) gives the whole box, an empty rectangle nothing, any other
// rectangle is cut out of the box's picture.
QByteArray pictureDataForRect(const PdfPage &page, const QRectF &rect, const QByteArray &format);

// The name the page leaves under: "<document> - Page 3.pdf" (the file's
// name without extension, "PDF" without one; the page's shown label; ".tiff"
// or ".png" when it may not leave as PDF). Never holds a folder separator.
QString exportFileName(const PdfPage &page);
// "application/pdf" (only when the document may be printed), "image/png" and,
// where Qt writes TIFF, "image/tiff" of the crop box; null for a locked
// document or a null page. The caller owns it.
QMimeData *newPageMimeData(const PdfPage &page);
// Puts the page on the clipboard; nothing for a locked document.
void writeToClipboard(const PdfPage &page);
// What a drag of the page carries: the page written first to a new file in
// the private temporary folder and offered as its address (text/uri-list),
// plus the clipboard's types; without the address when the file cannot be
// written. Null for a locked document. The caller owns it.
QMimeData *filePromise(const PdfPage &page);

// The page's address in the program's own scheme (Url::kReaderScheme):
// "tabr:///folder/file.pdf#page=3" (1-based); none for a page that was not
// read from a file.
std::optional<QUrl> vareURL(const PdfPage &page);

} // namespace PDFPage
