#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <QStringList>
#include <optional>

// Entry points from a code content to what the renderer draws: the module
// list of a one-dimensional barcode, the image of a two-dimensional code.
// Stateless; usable from any thread.
class DzBarcode {
public:
    // One "1" (bar) or "0" (space) per module, left to right, with the quiet
    // zones (5 + 5 modules, 4 + 5 for EAN and UPC). Modes as `encodeMode`:
    // 0 Code 39, 1 Code 128, 2 ITF, 3 Codabar, 4 EAN-13, 5 EAN-8, 6 UPC-A,
    // 7 UPC-E, anything else Code 128. Absent when the text makes no symbol
    // of that symbology as it stands (for Code 39 also lower-case letters and
    // "*", which standard scanners would read as other text); `error` then
    // gets the reason.
    static std::optional<QStringList> barcodeArrayWithString(const QString &text, qint64 encodeMode,
                                                             QString *error = nullptr);

    // The image of a two-dimensional code: encodingType 0 QR Code, 1 Han Xin,
    // 2 PDF417, 3 Data Matrix; the payload is the UTF-8 form of `text`. The
    // symbol is cropped to its dark area, each module a whole number of
    // pixels within width x height; dark modules black (or `contentColor`),
    // light ones white (transparent for Han Xin). The image is 1 bit deep
    // (QImage::Format_Mono with a two-entry colour table). Null for an empty
    // text, an unknown symbology or a payload the symbology cannot hold.
    static QImage QRCodeWithString(const QString &text, double width, double height, qint64 encodingType,
                                   const std::optional<QColor> &contentColor = std::nullopt);

    // The UTF-8 bytes of `text`, one character per byte (é gives "Ã©").
    static QString unicode2ISO88591(const QString &text);
};
