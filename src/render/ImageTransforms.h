#pragma once

#include <QByteArray>
#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QString>

// Print image transforms: the canvases particular small-label models expect,
// turning, mirroring, resizing, cropping, and bitmap files that record a
// printer resolution. Images have one pixel per point (device pixel ratio 1);
// sizes and rectangles below are in pixels, origin top left, y downwards,
// unless a comment says the rectangle is measured from the bottom edge.
namespace Image {

// Bitmap file type codes.
enum BitmapFileType : int {
    kTIFF = 0,
    kBMP = 1,
    kGIF = 2,
    kJPEG = 3,
    kPNG = 4,
    kJPEG2000 = 5,
};

// White canvas W by H + offset: the image turned by 180 degrees in the top
// W by H part, a white strip `offSetWidth` high below it.
QImage createW817BTImage(const QImage &image, const QSizeF &canvas, double offSetWidth);
// White canvas W by H: the image scaled to `oriSize`, left-aligned, its
// lower edge `offSetY` above the canvas's lower edge.
QImage createW817BTImage(const QImage &image, const QSizeF &canvas, const QSizeF &oriSize, double offSetY);
// White canvas W by H: the image scaled to `oriSize`, bottom-aligned,
// `offSetX` from the left edge (cut off where it leaves the canvas).
QImage createR330Image(const QImage &image, const QSizeF &canvas, const QSizeF &oriSize, double offSetX);
// The image stretched over a transparent image of the size, one pixel a point.
QImage createPdfImage(const QImage &image, const QSizeF &size);
// The image with one pixel a point (itself when it already has).
QImage getUnRetainImage(const QImage &image);

// Bitmap file data of a type whose recorded size is ceil(px × 72 / dpi)
// points a side; the pixels are unchanged. JPEG (no transparency) is put
// on white paper first. Empty for a null image or a type that cannot be
// written (GIF, JPEG 2000).
QByteArray getImageDataWithImageType(const QImage &image, int type, double dpi);
// Writes a print page: TIFF for the round label shapes 2 and 3 whatever the
// type, else getImageDataWithImageType. Transparent parts (the corners of a
// round label) are written as white paper. false when nothing was written.
bool saveAsImageType(const QImage &image, int type, double dpi, const QString &path, qint64 masksToBoundsType);
// The points a side recorded for `pixels` at `dpi`.
int recordedPoints(int pixels, double dpi);

// The image turned clockwise by the angle about its centre, on a transparent
// canvas the size of the turned rectangle's bounding box; the image itself for 0.
QImage roateSourceImage(const QImage &image, double degrees);
// Mirrored left to right; null for a null or empty image.
QImage turnUpsideDownAndMirrorSourceImage(const QImage &image);
// Mirrored top to bottom; null for a null or empty image.
QImage verticalMirrorSourceImage(const QImage &image);

// Scaled with its proportions to cover the size (one side equal, the other
// equal or larger): floor(w × s) by floor(h × s), s the larger ratio.
QImage resizeMaintainingAspectRatio(const QImage &image, const QSizeF &size);
// Stretched to exactly the size.
QImage resizeImage3(const QImage &image, const QSizeF &size);
// The part `rect` of the image drawn `scale` × 2480 pixels wide (proportional
// height); used for code images.
QImage clipImage(const QImage &image, const QRectF &rect, double scale);
// The part `rect` of the image (transparent where the rectangle leaves it).
QImage clipImage88(const QImage &image, const QRectF &rect, double scale);

} // namespace Image
