#pragma once

#include "pdf/PdfFile.h"
#include "pdf/PdfPage.h"

#include <QImage>
#include <QList>
#include <QRectF>
#include <QTransform>
#include <memory>

class QPainter;

// Pictures of one page's displayed box (the crop box, rotation applied, as
// Qt Pdf shows it; one point is one pixel at scale 1).
namespace PDFPage {

// Something drawn over a thumbnail of a page's box, told which box the
// picture shows: the painter is in that box's points, the page's rotation
// applied, top-left origin.
class Highlight {
public:
    virtual ~Highlight() = default;
    virtual void drawForPage(QPainter &painter, const PdfPage &page, PdfBox box, bool active) = 0;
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
// The same for any box of the page (the functions above show the crop
// box). Images inside the page are smoothed only when the user default
// "SKInterpolationQuality" (the interpolation less one) asks for it: unset
// or 0 draws them without smoothing.
QImage thumbnailWithSize(const PdfPage &page, double size, PdfBox box, double shadowBlurRadius,
                         const QList<std::shared_ptr<Highlight>> &highlights = {});
QImage thumbnailWithSize(const PdfPage &page, double size, PdfBox box);

// "tiff" where Qt can write TIFF, else "png".
QByteArray pictureFormat();
// A thumbnail as a file to attach: "page_3.tiff" (1-based page number; ".png"
// without TIFF) holding the crop box at `size` with its shadow.
struct ThumbnailAttachment {
    QString fileName;
    QByteArray data;
};
ThumbnailAttachment thumbnailAttachmentWithSize(const PdfPage &page, double size);
inline ThumbnailAttachment thumbnailAttachment(const PdfPage &page) { return thumbnailAttachmentWithSize(page, 0); }
inline ThumbnailAttachment thumbnail512Attachment(const PdfPage &page) { return thumbnailAttachmentWithSize(page, 512); }
inline ThumbnailAttachment thumbnail256Attachment(const PdfPage &page) { return thumbnailAttachmentWithSize(page, 256); }
inline ThumbnailAttachment thumbnail128Attachment(const PdfPage &page) { return thumbnailAttachmentWithSize(page, 128); }
inline ThumbnailAttachment thumbnail64Attachment(const PdfPage &page) { return thumbnailAttachmentWithSize(page, 64); }
inline ThumbnailAttachment thumbnail32Attachment(const PdfPage &page) { return thumbnailAttachmentWithSize(page, 32); }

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

// A box of the page unturned, one pixel a point, transparent where empty,
// drawn without smoothing, its top row the top of the box; scaled to fit
// when larger than 4096 points on a side.
QImage newBitmapImageRepForBox(const PdfPage &page, PdfBox box);
// The part of the media box that holds content, in page space, grown by the
// margin defaults and kept inside the media box; a page without content
// gives an empty rectangle at the rounded centre of the media box. Computed
// once per page: setting its crop box forgets it.
QRectF foregroundBoxInPageSpace(const PdfPage &page);
// A note added to or removed from the page at `bounds` (page space) forgets
// the foreground box unless it lies inside it.
void noteAnnotationChange(const PdfPage &page, const QRectF &bounds);

// Page space (bottom-up) to the space of a box turned by the page's
// rotation (degrees): the box lands in the positive quadrant.
QTransform affineTransformForBox(const QRectF &box, int rotation);
QTransform affineTransformForBox(const PdfPage &page, PdfBox box);

} // namespace PDFPage
