/*
 * Cuts images to a rounded rectangle or an ellipse and draws the outlined shapes the cover picture
 * is built from. Both cutting functions build a clip path and pass it to cutTo, which paints the
 * image through that path onto a transparent canvas of the same pixel size. createPdfCoverImage
 * layers its output in a fixed order: a filled back card, then the rounded image, then an unfilled
 * outline over the front. Each drawing helper saves and restores the painter, so the caller's pen
 * and brush are unchanged afterwards.
 */
#include "render/ImageShapes.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace Image {

namespace {

QImage cutTo(const QImage &image, const QPainterPath &clip)
{
    // Whole pixels: an image of 100.7 by 50.2 points is cut in 100 by 50.
    if (image.isNull() || image.width() <= 0 || image.height() <= 0)
        return QImage();
    // The result is always transparent ARGB32 premultiplied, whatever the source format, so
    // everything outside the clip stays see-through.
    QImage out(image.width(), image.height(), QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    QPainter painter(&out);
    // Antialiasing softens the clip edge instead of leaving stair steps on the curves.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipPath(clip);
    painter.drawImage(0, 0, image);
    painter.end();
    return out;
}

QPainterPath roundRectPath(double x, double y, double width, double height, double r)
{
    QPainterPath path;
    path.addRoundedRect(QRectF(x, y, width, height), r, r);
    return path;
}

} // namespace

void addRoundedRectToContext(QPainterPath &path, float ovalWidth, float ovalHeight, const QRectF &rect)
{
    // A zero radius on either axis gives a plain rectangle, which is how a radius of 0 yields
    // square corners.
    if (ovalWidth == 0 || ovalHeight == 0) {
        path.addRect(rect);
        return;
    }
    path.addRoundedRect(rect, ovalWidth, ovalHeight);
}

QImage roundCornersImageCornerRadius(const QImage &image, int radius)
{
    QPainterPath clip;
    addRoundedRectToContext(clip, float(radius), float(radius), QRectF(0, 0, image.width(), image.height()));
    return cutTo(image, clip);
}

QImage circlImageWithRect(const QImage &image, const QRectF &rect)
{
    QPainterPath clip;
    clip.addEllipse(rect);
    return cutTo(image, clip);
}

QImage createPdfCoverImage(const QImage &image, bool circle)
{
    if (image.isNull())
        return QImage();
    const double W = image.width();
    const double H = image.height();
    // For a 300-pixel-wide image, e is 20: the back card spans x 40 to 300 and y 20 to H, and the
    // front spans x 0 to 280 and y 0 to H−20.
    const double e = W / 15;
    QImage out(image.size(), QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    QPainter painter(&out);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF card(2 * e, e, W - 2 * e, H - e);
    const QRectF front(0, 0, W - e, H - e);
    if (circle)
        drawCircleWithX(painter, card.x(), card.y(), card.width(), card.height(), true);
    else
        drawRoundRectangleWithX(painter, card.x(), card.y(), card.width(), card.height(), 15, true, Qt::black,
                                Qt::white);
    // The image is rounded at radius 15 at its own size and then scaled into the front rectangle.
    // It is drawn after the back card so the card stays behind it, and before the outline so the
    // outline stays on top.
    painter.drawImage(front, roundCornersImageCornerRadius(image, 15), QRectF(image.rect()));
    // The front outline is drawn with no fill so the image under it stays visible.
    if (circle)
        drawCircleWithX(painter, front.x(), front.y(), front.width(), front.height(), false);
    else
        drawRoundRectangleWithX(painter, front.x(), front.y(), front.width(), front.height(), 15, false, Qt::black,
                                Qt::white);
    painter.end();
    return out;
}

void drawCircleWithX(QPainter &painter, double x, double y, double width, double height, bool isFilled)
{
    // Saving and restoring here keeps the grey pen and the white brush from leaking into the
    // caller's painter.
    painter.save();
    painter.setPen(QPen(QColor(128, 128, 128), 1));
    painter.setBrush(isFilled ? QBrush(Qt::white) : QBrush(Qt::NoBrush));
    painter.drawEllipse(QRectF(x, y, width, height));
    painter.restore();
}

void drawRoundRectangleWithX(QPainter &painter, double x, double y, double width, double height, double radius,
                             bool isFilled, const QColor &strokeColor, const QColor &fillColor)
{
    painter.save();
    painter.setPen(QPen(strokeColor, 2));
    painter.setBrush(isFilled ? QBrush(fillColor) : QBrush(Qt::NoBrush));
    painter.drawPath(roundRectPath(x, y, width, height, radius));
    painter.restore();
}

void drawDashRoundRectangleWithX(QPainter &painter, double x, double y, double width, double height,
                                 double radius, const QColor &strokeColor)
{
    painter.save();
    QPen pen(strokeColor, 1);
    pen.setDashPattern({3, 3});
    pen.setDashOffset(0);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // The half-pixel inset puts the 1-pixel line on pixel centres inside the box: for a width of
    // 100 the path runs from x+0.5 to x+99.5.
    painter.drawPath(roundRectPath(x + 0.5, y + 0.5, width - 1, height - 1, radius));
    painter.restore();
}

} // namespace Image
