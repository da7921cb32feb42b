#pragma once

#include "pdfext/page/PdfPage.h"

#include <QImage>
#include <QList>
#include <QRectF>
#include <QTransform>
#include <memory>

class QPainter;

// Pictures of one page's displayed box (the crop box, rotation applied, as
// Qt Pdf shows it; one point is one pixel at scale 1).
namespace PDFPage {

// Something drawn over a thumbnail, in the box's points (top-left origin).
class Highlight {
public:
    virtual ~Highlight() = default;
    virtual void drawForPage(QPainter &painter, const PdfPage &page, bool active) = 0;
};

struct ThumbnailGeometry {
    QSize image;   // the picture, in pixels
    QRectF page;   // where the page is drawn in it
    double scale = 1;
};
// The picture's size for a box of `box` points: a `size` above 0 is the
// longer side, the other side in proportion (halves rounded away from
// zero); 0 or less gives the box at its own size. With a shadow the page is
// inset by the radius on every side and raised by ceil(0.75 × radius).
ThumbnailGeometry thumbnailGeometry(QSizeF box, double size, double shadowBlurRadius);

// The page on opaque white, its longer side `size` pixels (0: its own size),
// at most PdfPage::kMaxSide. With a radius above 0 the page casts a black
// shadow (alpha 0.5, that blur radius) downwards and the picture is
// transparent outside page and shadow. Highlights are drawn over the page
// in list order; null entries are skipped. Null for a null page.
QImage thumbnailWithSize(const PdfPage &page, double size, double shadowBlurRadius,
                         const QList<std::shared_ptr<Highlight>> &highlights = {});
// The same with a shadow of radius size / 32, rounded.
QImage thumbnailWithSize(const PdfPage &page, double size);

// The page on white, `pixelWidth` wide (at most PdfPage::kMaxSide) and as
// high as its proportion asks.
QImage imageWithWidth(const PdfPage &page, int pixelWidth);

// The page at one pixel a point, transparent where empty and drawn without
// smoothing; a box larger than 4096 points on a side is scaled to fit.
QImage newBitmapImageRepForBox(const PdfPage &page);
// The part of the page that holds content (from the picture above), grown
// by the user defaults "SKAutoCropBoxMarginWidth" (left, right) and
// "SKAutoCropBoxMarginHeight" (top, bottom), kept inside the page; a page
// without content gives an empty rectangle at its rounded centre.
QRectF foregroundBox(const PdfPage &page);

// Page space (bottom-up) to the space of a box turned by the page's
// rotation (degrees): the box lands in the positive quadrant.
QTransform affineTransformForBox(const QRectF &box, int rotation);

} // namespace PDFPage
