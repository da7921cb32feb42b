/*
 * Renders soft shadows of a path. shadowImage fills the offset shape into an 8-bit mask at the
 * chosen pixel density, blurs it with a separable Gaussian in two blurPass calls, and tints the
 * coverage with a colour and alpha into a premultiplied image. image() returns that bitmap for a
 * caller's area and grey level. drawWithColor and drawWithWhite go through drawShadow, which sizes
 * the area from the shape's bounds plus the blur's reach and takes the density from the painter's
 * device transform.
 */
#include "util/Shadow.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <vector>

namespace Shadow {
namespace {

// One pass of a separable Gaussian over 8-bit coverage; outside is empty.
void blurPass(std::vector<float> &v, int w, int h, const std::vector<float> &kernel, bool rows)
{
    // The kernel has odd length 2·half + 1, so half is the index of its centre.
    const int half = int(kernel.size() / 2);
    std::vector<float> out(v.size(), 0.f);
    const int n = rows ? w : h;
    const int lines = rows ? h : w;
    for (int line = 0; line < lines; ++line) {
        for (int i = 0; i < n; ++i) {
            float sum = 0;
            // Taps that would fall outside the line are dropped rather than clamped, so edges fade
            // as if surrounded by zero coverage, and the weights are not rescaled there.
            const int from = std::max(0, i - half), to = std::min(n - 1, i + half);
            for (int k = from; k <= to; ++k) {
                // Both directions index the same row-major buffer: for rows the tap walks x within
                // row line, for columns it walks y within column line.
                const size_t at = rows ? size_t(line) * w + k : size_t(k) * w + line;
                sum += v[at] * kernel[size_t(k - i + half)];
            }
            out[rows ? size_t(line) * w + i : size_t(i) * w + line] = sum;
        }
    }
    // Results go to a separate buffer because every output must read unblurred neighbours.
    v.swap(out);
}

// The shadow in red, green, blue (0–1) at `alpha`.
QImage shadowImage(const QPainterPath &shape, const QRectF &area, double pixelsPerPoint, const double rgb[3],
                   double alpha, double blurRadius, QPointF offset)
{
    const QSize pixels(int(std::ceil(area.width() * pixelsPerPoint)), int(std::ceil(area.height() * pixelsPerPoint)));
    if (pixels.isEmpty())
        return {};
    QImage mask(pixels, QImage::Format_Alpha8);
    mask.fill(0);
    {
        QPainter p(&mask);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(pixelsPerPoint, pixelsPerPoint);
        // The area's top left becomes pixel (0, 0), and the offset shifts the shape inside the
        // area.
        p.translate(-area.topLeft() + offset);
        p.fillPath(shape, Qt::black);
    }
    const int w = pixels.width(), h = pixels.height();
    std::vector<float> v(size_t(w) * h);
    for (int y = 0; y < h; ++y) {
        const uchar *line = mask.constScanLine(y);
        for (int x = 0; x < w; ++x)
            v[size_t(y) * w + x] = line[x] / 255.f;
    }
    // Sigma is half the blur radius in pixels. Radius 10 at 2 pixels a point gives sigma 10, a
    // half-width of 30 and 61 taps.
    const double sigma = blurRadius / 2 * pixelsPerPoint;
    // A sigma this small would give an almost identity kernel, so the blur is skipped.
    if (sigma > 0.1) {
        const int half = int(std::ceil(3 * sigma));
        std::vector<float> kernel(size_t(2 * half + 1));
        float total = 0;
        for (int i = -half; i <= half; ++i)
            total += kernel[size_t(i + half)] = float(std::exp(-(i * i) / (2 * sigma * sigma)));
        // Normalising the weights keeps a solid interior at full coverage.
        for (float &k : kernel)
            k /= total;
        blurPass(v, w, h, kernel, true);
        blurPass(v, w, h, kernel, false);
    }
    int level[3];
    for (int i = 0; i < 3; ++i)
        level[i] = std::clamp(int(std::lround(rgb[i] * 255)), 0, 255);
    QImage out(pixels, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < h; ++y) {
        auto *line = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < w; ++x) {
            // Coverage 1 at alpha 0.4 gives a = 102. The colour channels are multiplied by a/255
            // because the format is premultiplied.
            const int a = std::clamp(int(std::lround(v[size_t(y) * w + x] * alpha * 255)), 0, 255);
            line[x] = qRgba(level[0] * a / 255, level[1] * a / 255, level[2] * a / 255, a);
        }
    }
    return out;
}

void drawShadow(QPainter &painter, const QPainterPath &shape, const double rgb[3], double alpha, double blurRadius,
                QPointF offset)
{
    if (shape.isEmpty())
        return;
    // The blur reaches three deviations (1.5 radii) past the shape.
    const double reach = 1.5 * std::max(0.0, blurRadius) + 1;
    const QRectF area = shape.boundingRect().translated(offset).adjusted(-reach, -reach, reach, reach);
    const QTransform t = painter.deviceTransform();
    // The larger of the two axis scales is used: a painter scaled by 2 draws the shadow at two
    // pixels a point, and a rotation does not shrink it.
    const double scale = std::max(std::hypot(t.m11(), t.m12()), std::hypot(t.m21(), t.m22()));
    // A degenerate transform falls back to one pixel a point.
    painter.drawImage(area, shadowImage(shape, area, scale > 0 ? scale : 1, rgb, alpha, blurRadius, offset));
}

} // namespace

QImage image(const QPainterPath &shape, const QRectF &area, double pixelsPerPoint, double white, double alpha,
             double blurRadius, QPointF offset)
{
    const double rgb[3] = {white, white, white};
    return shadowImage(shape, area, pixelsPerPoint, rgb, alpha, blurRadius, offset);
}

void drawWithColor(QPainter &painter, const QPainterPath &shape, const QColor &color, double blurRadius,
                   QPointF offset)
{
    // An invalid colour draws nothing; otherwise the colour's own alpha becomes the shadow's
    // alpha.
    if (!color.isValid())
        return;
    const QColor c = color.toRgb();
    const double rgb[3] = {c.redF(), c.greenF(), c.blueF()};
    drawShadow(painter, shape, rgb, c.alphaF(), blurRadius, offset);
}

void drawWithWhite(QPainter &painter, const QPainterPath &shape, double white, double alpha, double blurRadius,
                   double yOffset)
{
    const double rgb[3] = {white, white, white};
    // Only a vertical offset can be given here; the horizontal offset is always 0.
    drawShadow(painter, shape, rgb, alpha, blurRadius, QPointF(0, yOffset));
}

} // namespace Shadow
