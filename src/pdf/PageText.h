#pragma once

#include "pdf/PdfPage.h"

#include <QList>
#include <QRectF>
#include <QString>

// How text lies on a page. Rectangles are in page space: points, bottom-up,
// the file's own coordinates. A page's document is the file it was read
// from: its language and stored rotation decide the directions.
namespace PDFPage {

// Whole degrees 0..359, measured like page rotation, in which characters
// advance: the stored rotation plus 0 (left to right or unknown), 180
// (right to left), 270 (top to bottom) or 90 (bottom to top) for the
// document's character direction. Computed once per page.
int characterDirectionAngle(const PdfPage &page);
// The same for lines: 0 left to right, 180 right to left, 270 top to bottom
// or unknown, 90 bottom to top.
int lineDirectionAngle(const PdfPage &page);

// A key that sorts rectangles of the page in reading order: for ordinary
// left-to-right text with lines running down, by the distance of their top
// from the top of the media box in whole points, then by left edge.
double sortOrderForBounds(const PdfPage &page, const QRectF &bounds);

// The rectangles of the page's text lines inside its crop box, in reading
// order: runs of one line are merged, runs of whitespace alone left out.
QList<QRectF> lineRects(const PdfPage &page);

// The page's text; selections count characters in it. Read once per page.
QString text(const PdfPage &page);

// The page's label as it is shown: the file's own label, else (or while
// sequential numbering is on) its 1-based position in its file.
QString displayLabel(const PdfPage &page);

} // namespace PDFPage
