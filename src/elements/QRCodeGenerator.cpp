/*
 * Renders two-dimensional symbols as images: Han Xin through zint and QR through libqrencode. On
 * the Han Xin path, zint encodes the UTF-8 text into its RGB bitmap; that bitmap is then sampled
 * once per module, and integer-scaled modules are painted into a one-bit image. On the QR path,
 * libqrencode encodes the text and its module grid goes to drawQRCode, which paints each dark
 * module as a square onto a transparent ARGB image. Both paths bound the image side with
 * DzMultiFormatWriter::clampedSide, and the unique_ptr deleters release the zint symbols and QR
 * codes.
 */
#include "elements/QRCodeGenerator.h"

#include "elements/DzMultiFormatWriter.h"

#include <QPainter>
#include <QPainterPath>

#include <qrencode.h>
#include <zint.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

// Han Xin holds at most about 7,800 digits; longer input is refused before
// it reaches the encoder.
constexpr qsizetype kMaxHanXinBytes = 8192;

// Lets unique_ptr free the zint symbol on every return path.
struct ZintDeleter {
    void operator()(zint_symbol *s) const { ZBarcode_Delete(s); }
};

struct QRcodeRelease {
    void operator()(QRcode *c) const { QRcode_free(c); }
};

} // namespace

QImage QRCodeGenerator::hanxinQrImageForString(const QString &text, double imageSize)
{
    if (text.isEmpty())
        return {};
    const QByteArray utf8 = text.toUtf8();
    if (utf8.size() > kMaxHanXinBytes)
        return {};
    std::unique_ptr<zint_symbol, ZintDeleter> symbol(ZBarcode_Create());
    if (!symbol)
        return {};
    symbol->symbology = BARCODE_HANXIN;
    symbol->input_mode = UNICODE_MODE;
    symbol->scale = 0.5f; // one pixel per module
    symbol->whitespace_width = 0;
    symbol->whitespace_height = 0;
    symbol->border_width = 0;
    // 4 is a "not standard-compliant" warning with a symbol; 5 and above are errors.
    const int rc = ZBarcode_Encode_and_Buffer(symbol.get(), reinterpret_cast<const unsigned char *>(utf8.constData()),
                                              int(utf8.size()), 0);
    // Codes of ZINT_ERROR and above leave no usable symbol; a warning below that still yields a
    // bitmap, which is kept.
    if (rc >= ZINT_ERROR || !symbol->bitmap || symbol->bitmap_width <= 0 || symbol->bitmap_height <= 0)
        return {};
    const int modules = symbol->width;
    const int rows = symbol->rows;
    if (modules <= 0 || rows <= 0)
        return {};
    const int side = DzMultiFormatWriter::clampedSide(imageSize);
    // Whole pixels per module, from the longer dimension and never below 1: a 37-module symbol in
    // a 300 px request gets scale 8, giving a 296 px image.
    const int scale = std::max(1, side / std::max(modules, rows));

    QImage image(modules * scale, rows * scale, QImage::Format_Mono);
    // Index 0 is white and index 1 black, so the zeroed scan lines start all white and a set bit
    // marks a dark module.
    image.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    for (int y = 0; y < image.height(); ++y)
        memset(image.scanLine(y), 0, size_t(image.bytesPerLine()));
    // Sample the bitmap at module centres, whatever pixel size zint chose.
    const int bw = symbol->bitmap_width;
    const int bh = symbol->bitmap_height;
    for (int r = 0; r < rows; ++r) {
        // The row centre in bitmap pixels: with 46 bitmap rows and 23 module rows, row 0 samples
        // pixel row 1 and row 22 samples pixel row 45; min keeps rounding inside the bitmap.
        const int py = std::min(bh - 1, int((r + 0.5) * bh / rows));
        for (int c = 0; c < modules; ++c) {
            const int px = std::min(bw - 1, int((c + 0.5) * bw / modules));
            const unsigned char *rgb = symbol->bitmap + (size_t(py) * bw + px) * 3;
            // A pixel whose three channels sum to at least 384 (a mean of 128 or more) counts as
            // light and stays white.
            if (int(rgb[0]) + rgb[1] + rgb[2] >= 3 * 128)
                continue;
            for (int y = r * scale; y < (r + 1) * scale; ++y) {
                uchar *line = image.scanLine(y);
                for (int x = c * scale; x < (c + 1) * scale; ++x)
                    line[x >> 3] |= uchar(0x80 >> (x & 7));
            }
        }
    }
    return image;
}

QImage QRCodeGenerator::qrImageForString(const QString &text, double imageSize)
{
    if (text.isEmpty())
        return {};
    const QByteArray utf8 = text.toUtf8();
    std::unique_ptr<QRcode, QRcodeRelease> code(
        QRcode_encodeString(utf8.constData(), 0, QR_ECLEVEL_L, QR_MODE_8, 1));
    if (!code || code->width <= 0)
        return {};
    const int side = DzMultiFormatWriter::clampedSide(imageSize);
    // A side of 0 from clampedSide leaves nothing to draw, so no empty image is made.
    if (side <= 0)
        return {};
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    drawQRCode(code.get(), painter, side);
    // The painter is ended before the image is returned, so painting on it has finished.
    painter.end();
    return image;
}

void QRCodeGenerator::drawQRCode(const QRcode *code, QPainter &painter, double size)
{
    if (!code || code->width <= 0)
        return;
    const int width = code->width;
    // The module side may be fractional: 25 modules at size 300 give 12 px squares, and at size
    // 310 give 12.4 px squares.
    const double a = double(float(size) / float(width));
    QPainterPath path;
    // Gathering every square in one winding-filled path fills adjacent dark modules as one area in
    // a single fill.
    path.setFillRule(Qt::WindingFill);
    for (int i = 0; i < width; ++i) {
        for (int j = 0; j < width; ++j) {
            // libqrencode keeps one byte per module, row by row; bit 0 set marks a dark module.
            if (code->data[i * width + j] & 1)
                path.addRect(QRectF(j * a, i * a, a, a));
        }
    }
    painter.fillPath(path, Qt::black);
}
