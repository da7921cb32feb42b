/*
 * Builds print-ready images and bitmap files from label images. Canvases are sized by side(),
 * which rounds sizes up to whole pixels and caps them at kMaxSide, and drawInto scales an image
 * into a target rectangle on such a canvas. getImageDataWithImageType picks a writer format, puts
 * JPEG and BMP on white first, and hands off to imageTransformsEncode. That function records a
 * resolution in dots per metre so the file's physical size matches recordedPoints. saveAsImageType
 * writes the encoded bytes through Data::writeToFilePath, and the remaining functions turn,
 * mirror, resize and crop images.
 */
#include "render/ImageTransforms.h"

#include "render/ImageEffects.h"
#include "render/raster/Data.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPainter>
#include <QTransform>
#include <cmath>

namespace Image {

namespace {

// Bounded: a size from a broken label must not allocate without limit.
constexpr double kMaxSide = 30000;

int side(double v)
{
    // Sizes such as 590.55 take the next whole pixel; a size that is whole
    // up to rounding noise stays that size.
    if (!(v > 0))
        return 0;
    // Worked cases: 590.3 rounds to 590, is 0.3 away, and so takes ceil, giving 591; 590.0000001
    // stays 590. A NaN or non-positive size was already mapped to 0 above.
    const double r = std::round(v);
    const double s = std::abs(v - r) < 1e-6 ? r : std::ceil(v);
    return int(std::min(s, kMaxSide));
}

QImage whiteCanvas(double w, double h)
{
    const int iw = side(w);
    const int ih = side(h);
    // A zero size, and so also a NaN size, gives a null canvas; the callers check isNull or pass
    // it through.
    if (iw <= 0 || ih <= 0)
        return QImage();
    QImage canvas(iw, ih, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::white);
    return canvas;
}

QImage transparentCanvas(double w, double h)
{
    const int iw = side(w);
    const int ih = side(h);
    if (iw <= 0 || ih <= 0)
        return QImage();
    QImage canvas(iw, ih, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    return canvas;
}

void drawInto(QImage &canvas, const QImage &image, const QRectF &target)
{
    if (canvas.isNull() || image.isNull())
        return;
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, image, QRectF(image.rect()));
}

const char *writerFormat(int type)
{
    // Only these four codes map to a writer format; GIF, JPEG 2000 and any other code give
    // nullptr, and the caller returns empty data.
    switch (type) {
    case kTIFF: return "TIFF";
    case kBMP: return "BMP";
    case kJPEG: return "JPEG";
    case kPNG: return "PNG";
    default: return nullptr;
    }
}

QByteArray imageTransformsEncode(const QImage &image, const char *format, double dpi)
{
    QImage out = image;
    out.setDevicePixelRatio(1.0);
    if (dpi > 0) {
        // The resolution that makes the recorded size ceil(px × 72 / dpi) points.
        const double ptW = recordedPoints(out.width(), dpi);
        const double ptH = recordedPoints(out.height(), dpi);
        if (ptW > 0 && ptH > 0) {
            // Worked example: 300 px at 203 dpi records ceil(106.40) = 107 points. Then 300 × 72 /
            // 107 / 0.0254 is about 7947.6, rounded to 7948 dots per metre, so 300 px spans 107
            // points.
            out.setDotsPerMeterX(int(std::lround(out.width() * 72.0 / ptW / 0.0254)));
            out.setDotsPerMeterY(int(std::lround(out.height() * 72.0 / ptH / 0.0254)));
        }
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (qstrcmp(format, "JPEG") == 0)
        writer.setQuality(100);
    // A failed write returns empty data, which saveAsImageType treats as failure.
    if (!writer.write(out))
        return QByteArray();
    return bytes;
}

} // namespace

QImage createW817BTImage(const QImage &image, const QSizeF &canvas, double offSetWidth)
{
    // A negative offset is clamped to 0, so the canvas is never shorter than the W by H image
    // area.
    QImage out = whiteCanvas(canvas.width(), canvas.height() + std::max(0.0, offSetWidth));
    if (out.isNull())
        return out;
    QPainter painter(&out);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Turned by 180 degrees into the top W by H part.
    painter.translate(canvas.width(), canvas.height());
    painter.rotate(180);
    painter.drawImage(QRectF(0, 0, canvas.width(), canvas.height()), image, QRectF(image.rect()));
    painter.end();
    return out;
}

QImage createW817BTImage(const QImage &image, const QSizeF &canvas, const QSizeF &oriSize, double offSetY)
{
    QImage out = whiteCanvas(canvas.width(), canvas.height());
    // Example: with a canvas 200 high, an image 80 high and an offset of 10, the image top is at
    // 110 and its lower edge at 190.
    drawInto(out, image, QRectF(0, canvas.height() - offSetY - oriSize.height(), oriSize.width(), oriSize.height()));
    return out;
}

QImage createR330Image(const QImage &image, const QSizeF &canvas, const QSizeF &oriSize, double offSetX)
{
    QImage out = whiteCanvas(canvas.width(), canvas.height());
    drawInto(out, image, QRectF(offSetX, canvas.height() - oriSize.height(), oriSize.width(), oriSize.height()));
    return out;
}

QImage createPdfImage(const QImage &image, const QSizeF &size)
{
    QImage out = transparentCanvas(size.width(), size.height());
    drawInto(out, image, QRectF(out.rect()));
    return out;
}

QImage getUnRetainImage(const QImage &image)
{
    // A null image, or one already at ratio 1, is returned as it is, with no copy.
    if (image.isNull() || image.devicePixelRatio() == 1.0)
        return image;
    QImage out = image;
    out.setDevicePixelRatio(1.0);
    return out;
}

int recordedPoints(int pixels, double dpi)
{
    if (pixels <= 0 || !(dpi > 0))
        return 0;
    // The product is narrowed to float before the ceiling. Encoding and callers all use this one
    // function, so they agree on the same number.
    return int(std::ceil(float(double(pixels) * 72.0 / dpi)));
}

QByteArray getImageDataWithImageType(const QImage &image, int type, double dpi)
{
    const char *format = writerFormat(type);
    if (image.isNull() || !format)
        return QByteArray();
    // JPEG and BMP are flattened on white because the code writes them without transparency; TIFF
    // and PNG keep the alpha channel.
    return imageTransformsEncode(type == kJPEG || type == kBMP ? flattenedOnWhite(image) : image, format, dpi);
}

bool saveAsImageType(const QImage &image, int type, double dpi, const QString &path, qint64 masksToBoundsType)
{
    if (image.isNull() || path.isEmpty())
        return false;
    QByteArray data;
    // For shapes 2 and 3 the dpi passed is 0, so imageTransformsEncode records no resolution for
    // these pages.
    if (masksToBoundsType == 2 || masksToBoundsType == 3)
        data = imageTransformsEncode(flattenedOnWhite(image), "TIFF", 0); // the paper around a round label is white
    else
        data = getImageDataWithImageType(image, type, dpi);
    if (data.isEmpty())
        return false;
    return Data::writeToFilePath(data, path);
}

QImage roateSourceImage(const QImage &image, double degrees)
{
    if (degrees == 0 || image.isNull())
        return image;
    const double w = image.width();
    const double h = image.height();
    // The bounding box of the turned rectangle sizes the canvas. A 100×50 image turned 90 degrees
    // needs 50×100; turned 45 degrees it needs about 106.07 square, which side() makes 107.
    const QRectF box = QTransform().rotate(degrees).mapRect(QRectF(0, 0, w, h));
    QImage out = transparentCanvas(box.width(), box.height());
    if (out.isNull())
        return out;
    const double bw = out.width();
    const double bh = out.height();
    QPainter painter(&out);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The turn is about the centre of the new canvas, and the image is placed centred on it, so
    // the image turns about its own centre.
    painter.translate(bw / 2, bh / 2);
    painter.rotate(degrees); // y downwards: positive angles turn clockwise
    painter.translate(-bw / 2, -bh / 2);
    painter.drawImage(QPointF((bw - w) / 2, (bh - h) / 2), image);
    painter.end();
    return out;
}

QImage turnUpsideDownAndMirrorSourceImage(const QImage &image)
{
    if (image.isNull() || image.width() == 0 || image.height() == 0)
        return QImage();
    // mirrored(true, false) flips left to right only; rows keep their order.
    return image.mirrored(true, false);
}

QImage verticalMirrorSourceImage(const QImage &image)
{
    if (image.isNull() || image.width() == 0 || image.height() == 0)
        return QImage();
    return image.mirrored(false, true);
}

QImage resizeMaintainingAspectRatio(const QImage &image, const QSizeF &size)
{
    if (image.isNull() || image.width() == 0 || image.height() == 0)
        return QImage();
    // Example: a 200×100 image and a 50×50 target give ratios 0.25 and 0.5. The larger, 0.5, gives
    // 100×50, which covers the target.
    const double s = std::max(size.width() / image.width(), size.height() / image.height());
    return resizeImage3(image, QSizeF(std::floor(image.width() * s), std::floor(image.height() * s)));
}

QImage resizeImage3(const QImage &image, const QSizeF &size)
{
    const int w = side(size.width());
    const int h = side(size.height());
    if (image.isNull() || w <= 0 || h <= 0)
        return QImage();
    return image.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage clipImage(const QImage &image, const QRectF &rect, double scale)
{
    if (image.isNull() || image.width() == 0 || !(scale > 0))
        return QImage();
    // Example: scale 0.5 gives 1240 wide, so an 800×400 image becomes 1240×620. Fast
    // transformation samples the nearest pixel and blends no new grey values.
    const double width = std::min(scale * 2480.0, kMaxSide);
    const double height = std::min(image.height() * width / image.width(), kMaxSide);
    const QImage drawn = image.scaled(side(width), side(height), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    // toAlignedRect widens the rectangle to whole pixels, and the intersection keeps the copy
    // inside the scaled image. A crop wholly outside gives a null image.
    const QRect crop = rect.toAlignedRect().intersected(drawn.rect());
    if (crop.isEmpty())
        return QImage();
    return drawn.copy(crop);
}

QImage clipImage88(const QImage &image, const QRectF &rect, double scale)
{
    Q_UNUSED(scale);
    QImage out = transparentCanvas(rect.width(), rect.height());
    if (out.isNull() || image.isNull())
        return out;
    QPainter painter(&out);
    // Only the source rectangle is copied, to the origin; any part of it beyond the image leaves
    // transparent pixels.
    painter.drawImage(QPointF(0, 0), image, rect);
    painter.end();
    return out;
}

} // namespace Image
