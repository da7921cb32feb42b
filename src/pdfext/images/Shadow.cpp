/*
 * Renders a shape's soft shadow. The shape is filled into an 8-bit coverage mask at the requested
 * resolution and copied to floats. The floats are blurred by two separable Gaussian passes, rows
 * then columns, and then turned into premultiplied grey pixels whose alpha is the blurred coverage
 * times alpha.
 */
#include "pdfext/images/Shadow.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <vector>

namespace Shadow {
namespace {

// One pass of a separable Gaussian over 8-bit coverage; outside is empty.
void blurPass(std::vector<float> &v, int w, int h, const std::vector<float> &kernel, bool rows)
{
    const int half = int(kernel.size() / 2);
    std::vector<float> out(v.size(), 0.f);
    const int n = rows ? w : h;
    const int lines = rows ? h : w;
    for (int line = 0; line < lines; ++line) {
        for (int i = 0; i < n; ++i) {
            float sum = 0;
            // The kernel window is clipped to the line, so missing neighbours count as zero and
            // coverage fades at the picture's edges instead of being renormalised.
            const int from = std::max(0, i - half), to = std::min(n - 1, i + half);
            for (int k = from; k <= to; ++k) {
                // Rows walk along one scanline. Columns step by w through the same row-major
                // array.
                const size_t at = rows ? size_t(line) * w + k : size_t(k) * w + line;
                sum += v[at] * kernel[size_t(k - i + half)];
            }
            out[rows ? size_t(line) * w + i : size_t(i) * w + line] = sum;
        }
    }
    v.swap(out);
}

} // namespace

QImage image(const QPainterPath &shape, const QRectF &area, double pixelsPerPoint, double white, double alpha,
             double blurRadius, QPointF offset)
{
    // Pixel sizes round up: 10.2 points at 2 pixels a point gives 21 pixels.
    const QSize pixels(int(std::ceil(area.width() * pixelsPerPoint)), int(std::ceil(area.height() * pixelsPerPoint)));
    if (pixels.isEmpty())
        return {};
    QImage mask(pixels, QImage::Format_Alpha8);
    mask.fill(0);
    {
        QPainter p(&mask);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(pixelsPerPoint, pixelsPerPoint);
        // Maps the area's top-left to the mask origin; offset then shifts the shape within the
        // picture.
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
    // The deviation is half the radius, in pixels. Radius 4 at 2 pixels a point gives sigma 4, a
    // half-width of 12 and 25 taps. A sigma of 0.1 or below skips the blur.
    const double sigma = blurRadius / 2 * pixelsPerPoint;
    if (sigma > 0.1) {
        const int half = int(std::ceil(3 * sigma));
        std::vector<float> kernel(size_t(2 * half + 1));
        float total = 0;
        for (int i = -half; i <= half; ++i)
            total += kernel[size_t(i + half)] = float(std::exp(-(i * i) / (2 * sigma * sigma)));
        // The kernel is normalised so that full coverage keeps full strength away from the edges.
        for (float &k : kernel)
            k /= total;
        blurPass(v, w, h, kernel, true);
        blurPass(v, w, h, kernel, false);
    }
    const int grey = std::clamp(int(std::lround(white * 255)), 0, 255);
    QImage out(pixels, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < h; ++y) {
        auto *line = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const int a = std::clamp(int(std::lround(v[size_t(y) * w + x] * alpha * 255)), 0, 255);
            // Premultiplied, so the grey is scaled by alpha: white 1 at alpha 128 stores 128 in
            // each colour channel.
            const int c = grey * a / 255;
            line[x] = qRgba(c, c, c, a);
        }
    }
    return out;
}

} // namespace Shadow
