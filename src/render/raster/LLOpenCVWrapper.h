#pragma once

#include <QByteArray>
#include <QImage>

// Turns print images into what thermal printers print: 1-bit rasters of
// packed rows (top row first, 8 pixels a byte, leftmost pixel in bit 7), by a
// plain gray threshold or after sharpening and Stucki error diffusion.
//
// Desktop (text-command) printers take floor(width / 8) bytes a row with
// bit 1 = white; small-label printers take ceil(width / 8) bytes a row with
// bit 1 = black. Transparent areas count as paper (white).
//
// A null, empty or oversized image (more than kMaxSide pixels a side or
// kMaxPixels in all) gives empty data or a null image. All operations are
// thread-safe and keep nothing between calls.
class LLOpenCVWrapper {
public:
    static constexpr int kMaxSide = 65535;
    static constexpr qint64 kMaxPixels = qint64(1) << 27;

    // Threshold raster for the desktop printers: bit 1 where gray >= 127.
    static QByteArray getForTSPLPrintWith(const QImage &image);
    // The same threshold for rows [firstRow, firstRow + rows) only, into
    // `out` (floor(width / 8) bytes a row), so a page can be turned into its
    // raster a band at a time while the band is still in cache. False for an
    // image the converter refuses or rows outside it.
    static bool desktopRowsInto(const QImage &image, int firstRow, int rows, uchar *out);
    // The same with `rowBytes` bytes a row: (width + 7) / 8 keeps every
    // column (the bits past the width are 0).
    static bool desktopRowsInto(const QImage &image, int firstRow, int rows, uchar *out, int rowBytes);
    // Threshold raster for the small-label printers: bit 1 where gray <= 126.
    static QByteArray getSmallPrinterForTSPLPrintWith(const QImage &image);
    // Sharpened and dithered raster for the small-label printers.
    static QByteArray getSmallPrinterForStuckiDitheringV2(const QImage &image);
    // Sharpened and dithered image: one gray channel holding only 0 and 255.
    static QImage stuckiDithering(const QImage &image);
    // Sharpened and dithered raster in the desktop polarity (bit 1 = white).
    static QByteArray stuckiDitheringV2(const QImage &image);
    // The image with alpha 0 wherever R, G and B are all 255 (non-premultiplied ARGB).
    static QImage convertWhiteToTransparentWithOpenCV(const QImage &image);

    // A row of gray pixels as opaque RGB32 pixels of the same gray, and a
    // row of RGB32 pixels as the gray the threshold reads in them (for parts
    // of a gray page drawn at 32 bits and put back).
    static void grayRowToRgb32(const uchar *gray, int width, QRgb *out);
    static void rgb32RowToGray(const QRgb *pixels, int width, uchar *out);
};
