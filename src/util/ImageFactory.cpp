/*
 * Draws pictures in code. bitmapImageWithSize and PDFImageWithSize run a drawing routine into a
 * scaled bitmap or a vector QPicture. stampForType uses the vector form to engrave a word with a
 * shadow from Shadow::image and caches one picture per word behind a mutex. drawPdfPagePlaceholder
 * scales that cached stamp into a page, and maskImageWithSize paints a rounded-rectangle mask.
 */
#include "util/ImageFactory.h"

#include "util/FontExt.h"
#include "util/Shadow.h"

#include <QFontMetricsF>
#include <QHash>
#include <QMutex>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace Image {
namespace {

// The stamp's shadow is a bitmap inside the vector picture; two pixels a
// point keep it smooth at the sizes thumbnails use.
constexpr double kStampShadowScale = 2;
// Side of the stamp square in points; drawPdfPagePlaceholder divides by it to scale the stamp to
// its target size.
constexpr double kStampSide = 256;

void drawStamp(QPainter &painter, const QRectF &r, const QString &word)
{
    const QFont font = Font::boldSerifFont(120);
    const QFontMetricsF metrics(font);
    // Centred by the word's advance across and by the capital height down.
    const double x = (r.width() - metrics.horizontalAdvance(word)) * 0.5;
    // The baseline lies half the leftover height below the capitals. With r 256 high and a cap
    // height of 80, the baseline is 256 − 88 = 168, which leaves 88 above the capitals and 88
    // below the baseline.
    const double baseline = r.height() - (r.height() - metrics.capHeight()) * 0.5;
    QPainterPath glyphs;
    glyphs.addText(QPointF(x, baseline), font, word);
    // Winding fill keeps overlapping glyph contours filled instead of letting the overlaps cancel.
    glyphs.setFillRule(Qt::WindingFill);
    // When no glyph outline was produced, the picture stays blank.
    if (glyphs.isEmpty())
        return;
    // The square with the letters cut out casts its shadow into the letters;
    // the square itself lies outside the clip.
    QPainterPath around;
    around.addRect(r);
    around.addPath(glyphs);
    around.setFillRule(Qt::OddEvenFill);
    painter.setClipPath(glyphs);
    // The shadow is black (white level 0) at alpha 0.4 with blur radius 10, drawn over the whole
    // stamp square at two pixels a point.
    painter.drawImage(r, Shadow::image(around, r, kStampShadowScale, 0, 0.4, 10));
}

} // namespace

QImage bitmapImageWithSize(QSizeF size, double scale, const DrawingHandler &handler)
{
    const QSize pixels(int(size.width() * scale), int(size.height() * scale));
    // Written as !(scale > 0) so that a NaN scale is refused as well. A 0.4 × 0.4 point size at
    // scale 2 truncates to 0 pixels and also returns null.
    if (!(scale > 0) || pixels.width() < 1 || pixels.height() < 1)
        return {};
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // The ratio lets the routine work in points: a size of 100 × 50 at scale 2 makes a 200 × 100
    // pixel image, while the painter's coordinates still span 100 × 50.
    image.setDevicePixelRatio(scale);
    if (handler) {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        handler(painter, QRectF(QPointF(0, 0), size));
    }
    return image;
}

QPicture PDFImageWithSize(QSizeF size, const DrawingHandler &handler)
{
    QPicture picture;
    {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        if (handler)
            handler(painter, QRectF(QPointF(0, 0), size));
    }
    // The bounds are set to the whole size rounded up (100.2 wide becomes 101) rather than to
    // whatever the routine drew.
    picture.setBoundingRect(QRect(0, 0, int(std::ceil(size.width())), int(std::ceil(size.height()))));
    return picture;
}

std::shared_ptr<const QPicture> stampForType(const QString &word)
{
    static QMutex mutex;
    static QHash<QString, std::shared_ptr<const QPicture>> cache;
    // The lock covers both lookup and creation, so a new word asked for by two threads is built
    // only once; the drawing itself runs under the lock.
    const QMutexLocker lock(&mutex);
    // value() gives a null pointer for a word not yet cached, and that fails this test.
    if (auto found = cache.value(word))
        return found;
    auto stamp = std::make_shared<const QPicture>(PDFImageWithSize(
        QSizeF(kStampSide, kStampSide), [&](QPainter &p, const QRectF &r) { drawStamp(p, r, word); }));
    cache.insert(word, stamp);
    return stamp;
}

void drawPdfPagePlaceholder(QPainter &painter, const QRectF &page)
{
    if (page.isEmpty())
        return;
    // save and restore leave the caller's transform and render hints as they were after the
    // placeholder is drawn.
    painter.save();
    painter.fillRect(page, Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);
    const double side = std::min(page.width(), page.height()) * 0.6;
    painter.translate(page.center() - QPointF(side / 2, side / 2));
    // For a 100 × 200 page, side is 60, the stamp's origin is the centre moved 30 up and left, and
    // the 256-point stamp is scaled by 60/256.
    painter.scale(side / kStampSide, side / kStampSide);
    if (const auto stamp = stampForType(QStringLiteral("PDF")))
        painter.drawPicture(0, 0, *stamp);
    painter.restore();
}

QImage maskImageWithSize(QSizeF size, double cornerRadius)
{
    // toSize rounds each side, so 10.4 × 0.4 becomes 10 × 0, an empty size that returns a null
    // image.
    const QSize pixels = size.toSize();
    if (pixels.isEmpty())
        return {};
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawRoundedRect(QRectF(QPointF(0, 0), size), cornerRadius, cornerRadius);
    return image;
}

} // namespace Image
