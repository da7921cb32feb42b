#include "elements/DzMultiFormatWriter.h"

#include <ZXing/BarcodeFormat.h>
#include <ZXing/MultiFormatWriter.h>

#include <algorithm>
#include <exception>
#include <string>

namespace {

// Longest payload handed to the encoder: well above what any 2D symbology
// holds, so the encoder reports "too long" instead of us working on megabytes.
constexpr qsizetype kMaxPayload = 8192;

int clampSide(int v)
{
    return std::clamp(v, 0, DzMultiFormatWriter::kMaxSide);
}

} // namespace

int DzMultiFormatWriter::clampedSide(double side)
{
    if (!(side > 0))
        return 0;
    return side >= kMaxSide ? kMaxSide : int(side);
}

std::optional<ZXing::BitMatrix> DzMultiFormatWriter::encodeQRCode(const QString &text, int width,
                                                                  int height, QString *error,
                                                                  qint64 encodingType)
{
    ZXing::BarcodeFormat format;
    switch (encodingType) {
    case 0: format = ZXing::BarcodeFormat::QRCode; break;
    case 2: format = ZXing::BarcodeFormat::PDF417; break;
    case 3: format = ZXing::BarcodeFormat::DataMatrix; break;
    default:
        if (error)
            *error = QStringLiteral("Unsupported symbology");
        return std::nullopt;
    }
    if (text.isEmpty() || text.size() > kMaxPayload) {
        if (error)
            *error = text.isEmpty() ? QStringLiteral("Empty content") : QStringLiteral("Data too big");
        return std::nullopt;
    }
    std::wstring payload;
    payload.reserve(size_t(text.size()));
    for (QChar c : text) {
        // One character per payload byte; anything else is not a byte.
        if (c.unicode() > 0xFF) {
            if (error)
                *error = QStringLiteral("Content is not a byte string");
            return std::nullopt;
        }
        payload.push_back(wchar_t(c.unicode()));
    }
    try {
        ZXing::BitMatrix m = ZXing::MultiFormatWriter(format).encode(payload, clampSide(width),
                                                                     clampSide(height));
        return bitMatrixDeleteWhite(&m, 0);
    } catch (const std::exception &e) {
        if (error)
            *error = QString::fromUtf8(e.what());
    } catch (...) {
        if (error)
            *error = QStringLiteral("Encoding failed");
    }
    return std::nullopt;
}

std::optional<ZXing::BitMatrix> DzMultiFormatWriter::bitMatrixDeleteWhite(const ZXing::BitMatrix *matrix,
                                                                          int whiteSpace)
{
    if (!matrix)
        return std::nullopt;
    int left = 0, top = 0, w = 0, h = 0;
    if (!matrix->findBoundingBox(left, top, w, h) || w <= 0 || h <= 0)
        return std::nullopt;
    const int ws = std::max(whiteSpace, 0);
    ZXing::BitMatrix out(w, h);
    for (int y = ws; y < h - ws; ++y) {
#ifdef ZX_FAST_BIT_STORAGE
        // One byte per pixel: copy whole row segments.
        const auto *from = matrix->row(top + y).begin() + left + ws;
        std::copy(from, from + std::max(0, w - 2 * ws), out.row(y).begin() + ws);
#else
        for (int x = ws; x < w - ws; ++x) {
            if (matrix->get(left + x, top + y))
                out.set(x, y);
        }
#endif
    }
    return out;
}

ZXing::BitMatrix DzMultiFormatWriter::renderResult(const ZXing::BitMatrix &modules, int width, int height,
                                                   int quietZone)
{
    const int q = std::max(quietZone, 0);
    const int fullW = modules.width() + 2 * q;
    const int fullH = modules.height() + 2 * q;
    if (fullW <= 0 || fullH <= 0)
        return {};
    const int outW = std::max(clampSide(width), fullW);
    const int outH = std::max(clampSide(height), fullH);
    const int m = std::max(1, std::min(outW / fullW, outH / fullH));
    const int left = (outW - modules.width() * m) / 2;
    const int top = (outH - modules.height() * m) / 2;
    ZXing::BitMatrix out(outW, outH);
    for (int y = 0; y < modules.height(); ++y) {
        for (int x = 0; x < modules.width(); ++x) {
            if (modules.get(x, y))
                out.setRegion(left + x * m, top + y * m, m, m);
        }
    }
    return out;
}
