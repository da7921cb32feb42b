#include "render/Code2DDrawing.h"

#include "elements/CodeImageCache.h"
#include "elements/DzBarcode.h"

#include <QPainter>
#include <QPolygonF>
#include <QTransform>

#include <algorithm>
#include <cmath>

QImage Code2DDrawing::codeImage(const QString &text, qint64 encodingType, bool isCover,
                                const std::optional<QColor> &contentColor)
{
    if (text.isEmpty())
        return {};
    if (isCover)
        return DzBarcode::QRCodeWithString(text, kGenerationSide, kGenerationSide, encodingType, QColor(Qt::black));
    return CodeImageCache::shared().codeImage(text, kGenerationSide, kGenerationSide, encodingType, contentColor);
}

bool Code2DDrawing::drawQRCodeWithText(QPainter &painter, const QString &text, double x, double y, double width,
                                       double height, double, double, qint64 encodingType, bool isCover,
                                       const std::optional<QColor> &contentColor, bool crisp, bool wholeDots)
{
    const QImage image = codeImage(text, encodingType, isCover, contentColor);
    if (image.isNull())
        return false;
    drawFitted(painter, image, x, y, width, height, crisp, wholeDots);
    return true;
}

void Code2DDrawing::drawFitted(QPainter &painter, const QImage &image, double x, double y, double width,
                               double height, bool crisp, bool wholeDots)
{
    if (image.isNull() || image.width() <= 0 || image.height() <= 0)
        return;
    const double iw = image.width();
    const double ih = image.height();
    double dw = width;
    double dh = ih * width / iw;
    if (dh > height) {
        dw = iw * height / ih;
        dh = height;
    }
    if (dw <= 0 || dh <= 0)
        return;
    // Device pixels per image pixel, whatever the painter's zoom and turn.
    const QTransform &t = painter.worldTransform();
    const double device = std::min(std::hypot(t.m11(), t.m12()) * dw / iw, std::hypot(t.m21(), t.m22()) * dh / ih);
    // A one-bit image is enlarged through Qt's generic texture path, which
    // hands large areas to its shared thread pool: several times slower, and
    // render threads then queue on that pool. The same picture in the
    // painter's own format is drawn straight by the scaling blitter.
    const QImage drawn = image.format() == QImage::Format_ARGB32_Premultiplied
                             ? image
                             : image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QRectF target(x + (width - dw) / 2, y + (height - dh) / 2, dw, dh);
    painter.save();
    const QTransform toDevice = painter.worldTransform();
    constexpr double e = 1e-9;
    const bool axisAligned = (std::abs(toDevice.m12()) < e && std::abs(toDevice.m21()) < e)
                             || (std::abs(toDevice.m11()) < e && std::abs(toDevice.m22()) < e);
    if (wholeDots && axisAligned && device >= 1) {
        // The symbol's corners moved to whole pixels (a quarter turn or a
        // mirror stays as it is); modules are sampled without smoothing.
        const QPolygonF corners({target.topLeft(), target.topRight(), target.bottomRight(), target.bottomLeft()});
        QPolygonF onDots;
        for (const QPointF &c : toDevice.map(corners))
            onDots << QPointF(std::round(c.x()), std::round(c.y()));
        QTransform exact;
        if (QTransform::quadToQuad(corners, onDots, exact)) {
            painter.setTransform(exact);
            painter.setRenderHint(QPainter::Antialiasing, false);
            painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        }
        painter.drawImage(target, drawn);
    } else {
        painter.setRenderHint(QPainter::SmoothPixmapTransform, !crisp && device < 1);
        painter.drawImage(target, drawn);
    }
    painter.restore();
}
