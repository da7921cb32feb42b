#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <lzo/lzo1x.h>
#include <optional>

// Helpers shared by the print-road tests: page images with a known
// pattern, the raster a printer must receive for them, and LZO unpacking.
namespace printtest {

// A picture with black squares and gray steps around the 126/127 threshold.
inline QImage patternImage(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int g = 255;
            if ((x / 8 + y / 6) % 3 == 0)
                g = 0;
            else if (x % 7 == 0)
                g = 126;
            else if (x % 7 == 1)
                g = 127;
            img.setPixel(x, y, qRgb(g, g, g));
        }
    return img;
}

// Desktop raster computed here independently: floor(w / 8) bytes a row,
// MSB the leftmost pixel, bit 1 where gray > 126.
inline QByteArray expectedDesktopRaster(const QImage &img)
{
    const int b = img.width() / 8;
    QByteArray out(qsizetype(b) * img.height(), '\0');
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < b * 8; ++x)
            if (qGray(img.pixel(x, y)) > 126)
                out[qsizetype(y) * b + x / 8] = char(uchar(out[qsizetype(y) * b + x / 8]) | (0x80 >> (x % 8)));
    return out;
}

// Dots of a printed desktop raster (bit 1 = paper, `widthBytes` a row)
// that differ from the expected raster away from its edges. Resampling and
// JPEG soften an edge by a dot at most, so only dots whose neighbourhood in
// the expected raster holds both ink and paper may differ.
inline int dotsOffEdges(const QByteArray &rows, const QByteArray &expected, int widthBytes, int height)
{
    const int w = widthBytes * 8;
    if (rows.size() != qsizetype(widthBytes) * height || expected.size() != rows.size())
        return w * height;
    auto dotIn = [&](const QByteArray &raster, int x, int y) {
        return (uchar(raster[qsizetype(y) * widthBytes + x / 8]) & (0x80 >> (x % 8))) == 0;
    };
    int off = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < w; ++x) {
            if (dotIn(rows, x, y) == dotIn(expected, x, y))
                continue;
            bool nearEdge = false;
            for (int dy = -1; dy <= 1 && !nearEdge; ++dy)
                for (int dx = -1; dx <= 1 && !nearEdge; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx >= 0 && ny >= 0 && nx < w && ny < height
                        && dotIn(expected, nx, ny) != dotIn(expected, x, y))
                        nearEdge = true;
                }
            if (!nearEdge)
                ++off;
        }
    }
    return off;
}

inline std::optional<QByteArray> unlzo(const QByteArray &in, qsizetype limit)
{
    static const bool ready = lzo_init() == LZO_E_OK;
    if (!ready)
        return std::nullopt;
    QByteArray out(limit, '\0');
    lzo_uint len = lzo_uint(limit);
    if (lzo1x_decompress_safe(reinterpret_cast<const unsigned char *>(in.constData()), lzo_uint(in.size()),
                              reinterpret_cast<unsigned char *>(out.data()), &len, nullptr)
        != LZO_E_OK)
        return std::nullopt;
    out.truncate(qsizetype(len));
    return out;
}

inline quint32 le32(const QByteArray &b, qsizetype at)
{
    return quint32(uchar(b[at])) | quint32(uchar(b[at + 1])) << 8 | quint32(uchar(b[at + 2])) << 16
           | quint32(uchar(b[at + 3])) << 24;
}

} // namespace printtest
