#pragma once

// Decoding helpers for the code tests: what a scanner reads from a drawn code.
#ifndef ZX_USE_UTF8
#define ZX_USE_UTF8
#endif
#include <ZXing/BarcodeFormat.h>
#include <ZXing/DecodeHints.h>
#include <ZXing/ReadBarcode.h>

#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QStringList>

namespace CodeImageDecode {

struct Read {
    bool valid = false;
    QByteArray bytes;
    bool hasECI = false;
    QString ecLevel;
};

// Draws `image` on white with a margin (the codes come without quiet zone)
// and reads it.
inline Read decode(const QImage &image, ZXing::BarcodeFormat format, int margin = 40)
{
    QImage canvas(image.width() + 2 * margin, image.height() + 2 * margin, QImage::Format_Grayscale8);
    canvas.fill(Qt::white);
    {
        QPainter p(&canvas);
        p.drawImage(margin, margin, image);
    }
    ZXing::DecodeHints hints;
    hints.setFormats(format);
    hints.setTryHarder(true);
    const ZXing::Result r = ZXing::ReadBarcode(
        ZXing::ImageView(canvas.constBits(), canvas.width(), canvas.height(), ZXing::ImageFormat::Lum,
                         int(canvas.bytesPerLine())),
        hints);
    Read out;
    out.valid = r.isValid();
    out.bytes = QByteArray(reinterpret_cast<const char *>(r.bytes().data()), qsizetype(r.bytes().size()));
    out.hasECI = r.hasECI();
    out.ecLevel = QString::fromStdString(r.ecLevel());
    return out;
}

// A module list drawn as bars, `px` pixels per module and 80 pixels high.
inline QImage drawModules(const QStringList &modules, int px = 3)
{
    QImage img(int(modules.size()) * px, 80, QImage::Format_Grayscale8);
    img.fill(Qt::white);
    QPainter p(&img);
    for (qsizetype i = 0; i < modules.size(); ++i) {
        if (modules.at(i) == QLatin1String("1"))
            p.fillRect(int(i) * px, 0, px, img.height(), Qt::black);
    }
    return img;
}

} // namespace CodeImageDecode
