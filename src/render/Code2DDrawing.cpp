#include "render/Code2DDrawing.h"

#include "elements/CodeImageCache.h"
#include "elements/DzBarcode.h"
#include "render/WholeDots.h"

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

namespace {

// A module image whose every pixel is opaque or fully clear, by colour
// table: it can be filled run by run instead of sampled.
bool fillsByRuns(const QImage &image)
{
    if (image.format() != QImage::Format_Mono && image.format() != QImage::Format_MonoLSB
        && image.format() != QImage::Format_Indexed8)
        return false;
    const QList<QRgb> table = image.colorTable();
    if (table.isEmpty())
        return false;
    for (const QRgb c : table)
        if (qAlpha(c) != 0 && qAlpha(c) != 255)
            return false;
    return true;
}

// Each row's runs of one colour filled as rectangles whose edges are moved
// to whole device pixels: modules of whole printer dots, with no resampling
// and no antialiasing. Clear runs are left as they are.
void fillModules(QPainter &painter, const QImage &image, const QRectF &target, const QTransform &toDevice)
{
    const int iw = image.width();
    const int ih = image.height();
    const double mw = target.width() / iw;
    const double mh = target.height() / ih;
    const QList<QRgb> table = image.colorTable();
    painter.resetTransform();
    painter.setRenderHint(QPainter::Antialiasing, false);
    // The colour index of a pixel read straight from the row.
    const QImage::Format format = image.format();
    const auto indexAt = [format](const uchar *line, int x) -> int {
        switch (format) {
        case QImage::Format_Mono:
            return (line[x >> 3] >> (7 - (x & 7))) & 1;
        case QImage::Format_MonoLSB:
            return (line[x >> 3] >> (x & 7)) & 1;
        default:
            return line[x];
        }
    };
    // The runs of each opaque colour, filled together (runs never overlap).
    QList<QList<QRect>> runs(table.size());
    for (int y = 0; y < ih; ++y) {
        const double top = target.top() + y * mh;
        const uchar *line = image.constScanLine(y);
        int x = 0;
        while (x < iw) {
            const int index = indexAt(line, x);
            int end = x + 1;
            while (end < iw && indexAt(line, end) == index)
                ++end;
            if (index < table.size() && qAlpha(table.at(index)) == 255) {
                const QRectF run(target.left() + x * mw, top, (end - x) * mw, mh);
                const QRect onDots = WholeDots::onDevice(toDevice, run);
                if (!onDots.isEmpty())
                    runs[index].append(onDots);
            }
            x = end;
        }
    }
    painter.setPen(Qt::NoPen);
    for (qsizetype index = 0; index < runs.size(); ++index) {
        if (runs.at(index).isEmpty())
            continue;
        painter.setBrush(QColor(table.at(index)));
        painter.drawRects(runs.at(index).constData(), int(runs.at(index).size()));
    }
}

} // namespace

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
    const QRectF target(x + (width - dw) / 2, y + (height - dh) / 2, dw, dh);
    painter.save();
    const QTransform toDevice = painter.worldTransform();
    const bool onDotGrid = wholeDots && WholeDots::axisAligned(toDevice) && device >= 1;
    if (onDotGrid && fillsByRuns(image)) {
        fillModules(painter, image, target, toDevice);
        painter.restore();
        return;
    }
    // A one-bit image is enlarged through Qt's generic texture path, which
    // hands large areas to its shared thread pool: several times slower, and
    // render threads then queue on that pool. The same picture in the
    // painter's own format is drawn straight by the scaling blitter.
    const QImage drawn = image.format() == QImage::Format_ARGB32_Premultiplied
                             ? image
                             : image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (onDotGrid) {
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
