/*
 * Samples pixels of an image addressed from its bottom-left corner. Both public functions first
 * get premultiplied ARGB32 so raw scan lines read as QRgb. They then go through pixelAt, which
 * flips the row and returns 0 off the picture.
 */
#include "util/ViewImageExt.h"

#include <cmath>

namespace {

// The pixel under a bottom-left point, premultiplied; 0 off the picture.
QRgb pixelAt(const QImage &premultiplied, qreal x, qreal y)
{
    const qint64 col = qint64(std::floor(x));
    // Scan lines count from the top, so y is flipped: in a picture 12 high, y from 0 to 0.99 reads
    // row 11.
    const qint64 row = qint64(premultiplied.height()) - 1 - qint64(std::floor(y));
    if (col < 0 || row < 0 || col >= premultiplied.width() || row >= premultiplied.height())
        return 0;
    return reinterpret_cast<const QRgb *>(premultiplied.constScanLine(int(row)))[col];
}

QImage premultiplied(const QImage &image)
{
    if (image.format() == QImage::Format_ARGB32_Premultiplied)
        return image;
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

namespace View {

QColor mostColor(const QImage &image, const QPointF &point)
{
    if (image.isNull())
        return QColor(0, 0, 0, 0);
    const QRgb p = pixelAt(premultiplied(image), point.x(), point.y());
    return QColor(qRed(p), qGreen(p), qBlue(p), qAlpha(p));
}

bool isBlankImage(const QImage &image)
{
    if (image.isNull())
        return true;
    // Reads the pixels directly instead of drawing the picture once per sample.
    const QImage img = premultiplied(image);
    const qreal w = img.width();
    const qreal h = img.height();
    // For width 8 and height 12, this checks columns 2–3 and bottom-left rows 3–5. A transparent
    // pixel has RGB 0 once premultiplied, so it is not blank.
    for (qint64 x = qint64(w * 0.25); x < w * 0.5; ++x) {
        for (qint64 y = qint64(h * 0.25); y < h * 0.5; ++y) {
            const QRgb p = pixelAt(img, qreal(x), qreal(y));
            if (qRed(p) != 255 || qGreen(p) != 255 || qBlue(p) != 255)
                return false;
        }
    }
    return true;
}

} // namespace View
