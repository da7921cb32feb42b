#pragma once

#include <QImage>
#include <QString>
#include <qrencode.h>

class QPainter;

// Han Xin symbols (encoded natively with zint) and a square QR image drawn
// from a libqrencode symbol. Stateless and reentrant.
class QRCodeGenerator {
public:
    // The Han Xin symbol of `text` (its UTF-8 form), without quiet zone,
    // square, dark on white, each module the largest whole number of pixels
    // that fits `imageSize` (at least one). Null for an empty text or a text
    // the symbology cannot hold.
    static QImage hanxinQrImageForString(const QString &text, double imageSize);

    // A transparent square of `imageSize` pixels with the QR symbol of the
    // UTF-8 bytes of `text` (smallest version, level L, 8-bit mode) in black.
    // Null for an empty text or when no symbol is made.
    static QImage qrImageForString(const QString &text, double imageSize);

    // Fills, in black, every dark module of `code` as a square of side
    // size / width-in-modules.
    static void drawQRCode(const QRcode *code, QPainter &painter, double size);
};
