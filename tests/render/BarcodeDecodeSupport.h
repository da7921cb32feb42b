#pragma once

// What a scanner reads from a drawn label or code: zxing-cpp's reader on the
// gray image.
#ifndef ZX_USE_UTF8
#define ZX_USE_UTF8
#endif
#include <ZXing/BarcodeFormat.h>
#include <ZXing/DecodeHints.h>
#include <ZXing/ReadBarcode.h>

#include <QImage>
#include <QPainter>
#include <QString>

namespace BarcodeDecode {

// A code to draw and what a scanner must read back from it.
struct Symbol {
    qint64 mode;
    QString content;
    QString scanned;
    ZXing::BarcodeFormat format;
};

struct Read {
    bool valid = false;
    QString text;
    ZXing::BarcodeFormat format = ZXing::BarcodeFormat::None;
};

inline Read read(const QImage &image, ZXing::BarcodeFormats formats = ZXing::BarcodeFormat::Any)
{
    // Flatten onto white so transparent pixels are paper, as on a label.
    QImage gray(image.size(), QImage::Format_Grayscale8);
    gray.fill(Qt::white);
    {
        QPainter p(&gray);
        p.drawImage(0, 0, image);
    }
    ZXing::DecodeHints hints;
    hints.setFormats(formats);
    hints.setTryHarder(true);
    hints.setTryRotate(true);
    const ZXing::Result r = ZXing::ReadBarcode(
        ZXing::ImageView(gray.constBits(), gray.width(), gray.height(), ZXing::ImageFormat::Lum,
                         int(gray.bytesPerLine())),
        hints);
    Read out;
    out.valid = r.isValid();
    out.text = QString::fromStdString(r.text());
    out.format = r.format();
    return out;
}

// A white image of a size for drawing into.
inline QImage whiteImage(int w, int h)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::white);
    return img;
}

} // namespace BarcodeDecode
