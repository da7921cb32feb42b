#pragma once

#include "pdf/PdfFile.h"
#include "pdf/PdfPage.h"

#include <QRectF>
#include <QSizeF>

// A page's boxes in page space: points, bottom-up, in the file's own
// coordinates (the media box need not start at 0, 0).
namespace PDFPage {

// The box as set at run time, else as the file gives it (crop, bleed, trim
// and art boxes kept inside the media box; a missing crop box is the media
// box, a missing bleed, trim or art box the crop box). Without libqpdf's
// facts every box is the displayed page at 0, 0.
QRectF boundsForBox(const PdfPage &page, PdfBox box);
// Gives the page's box new bounds for this run (the file is not changed);
// an empty rectangle removes the box, so that it falls back as a missing
// one does. Setting the crop box forgets the page's foreground box.
void setBoundsForBox(const PdfPage &page, const QRectF &bounds, PdfBox box);

// What shows a box of the page: the page itself for its crop box as the
// file gives it, else a one-page copy whose crop box is the box (the file's
// crop box is all the page library draws); `size` is the box turned by the
// page's rotation, in points. No page when the box has no area or no copy
// can be made. The copy of a page of a file the user chose is checked by the
// reader program first, as its file was: call this off the window's thread.
struct BoxDrawing {
    PdfPage page;
    QSizeF size;
};
BoxDrawing drawingForBox(const PdfPage &page, PdfBox box);

// The page's rotation as the file stores it ("Rotate", inherited from the
// page tree): 0, 90, 180 or 270; 0 when unknown. Read once per page.
int intrinsicRotation(const PdfPage &page);

} // namespace PDFPage
