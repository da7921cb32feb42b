#pragma once

#include <QString>
#include <ZXing/BitMatrix.h>
#include <optional>

// Two-dimensional symbols (QR Code, PDF417, Data Matrix) as bit matrices
// cropped to their dark area. Stateless; usable from any thread.
class DzMultiFormatWriter {
public:
    // encodingType 0 QR Code, 2 PDF417, 3 Data Matrix; anything else (Han Xin
    // included) gives absent, as does a text the symbology cannot hold. Each
    // character of `text` must be one byte (0 to 255) of the payload. QR
    // symbols are level L in their smallest version, the payload in one mode;
    // PDF417 is level 2. When `error` is given it receives the encoder's
    // reason on failure.
    static std::optional<ZXing::BitMatrix> encodeQRCode(const QString &text, int width, int height,
                                                        QString *error, qint64 encodingType);

    // The dark area of `matrix`, with a light frame of `whiteSpace` pixels
    // kept inside it; absent for an absent matrix or one without dark pixels.
    static std::optional<ZXing::BitMatrix> bitMatrixDeleteWhite(const ZXing::BitMatrix *matrix,
                                                                int whiteSpace);

    // Integer scaling of a module matrix into a pixel matrix of at least
    // width x height, centred, with a quiet zone of `quietZone` modules.
    static ZXing::BitMatrix renderResult(const ZXing::BitMatrix &modules, int width, int height,
                                         int quietZone);

    // Largest side accepted for a requested image; larger requests are
    // clamped so that no request can allocate without bound.
    static constexpr int kMaxSide = 4096;
    // A requested side as whole pixels within 0 to kMaxSide (0 for NaN).
    static int clampedSide(double side);
};
