#include "elements/DzMultiFormatWriter.h"

#include <ZXing/BarcodeFormat.h>
#include <ZXing/MultiFormatWriter.h>

#include <qrencode.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <exception>
#include <memory>
#include <string>

namespace {

// Longest payload handed to the encoder: well above what any 2D symbology
// holds, so the encoder reports "too long" instead of us working on megabytes.
constexpr qsizetype kMaxPayload = 8192;

int clampSide(int v)
{
    return std::clamp(v, 0, DzMultiFormatWriter::kMaxSide);
}

// Light modules kept around a symbol when it is enlarged to a requested size.
constexpr int kQrQuietZone = 4;

// The one QR mode the whole payload fits: digits, the 45-character
// alphanumeric set, or bytes. One segment, as the symbol always had.
QRencodeMode qrModeFor(const QByteArray &bytes)
{
    bool digits = true;
    for (const char ch : bytes) {
        const auto c = uchar(ch);
        if (c >= '0' && c <= '9')
            continue;
        digits = false;
        if ((c >= 'A' && c <= 'Z') || std::strchr(" $%*+-./:", c) != nullptr)
            continue;
        return QR_MODE_8;
    }
    return digits ? QR_MODE_NUM : QR_MODE_AN;
}

struct QRinputDeleter {
    void operator()(QRinput *i) const { QRinput_free(i); }
};
struct QRcodeDeleter {
    void operator()(QRcode *c) const { QRcode_free(c); }
};

// The QR symbol of `bytes` at level L in the smallest version, through
// libqrencode (about three times faster than the general encoder), each
// module `scale` pixels: the symbol without its quiet zone.
std::optional<ZXing::BitMatrix> qrSymbol(const QByteArray &bytes, int width, int height, QString *error)
{
    std::unique_ptr<QRinput, QRinputDeleter> input(QRinput_new2(0, QR_ECLEVEL_L));
    if (!input || QRinput_append(input.get(), qrModeFor(bytes), int(bytes.size()),
                                 reinterpret_cast<const unsigned char *>(bytes.constData()))
                      != 0) {
        if (error)
            *error = QStringLiteral("Encoding failed");
        return std::nullopt;
    }
    errno = 0;
    std::unique_ptr<QRcode, QRcodeDeleter> code(QRcode_encodeInput(input.get()));
    if (!code || code->width <= 0) {
        if (error)
            *error = errno == ERANGE ? QStringLiteral("Data too big") : QStringLiteral("Encoding failed");
        return std::nullopt;
    }
    const int n = code->width;
    // The largest whole module size that leaves the quiet zone inside the
    // requested size; one pixel a module when it is smaller than the symbol.
    const int fullW = std::max(width, n + 2 * kQrQuietZone);
    const int fullH = std::max(height, n + 2 * kQrQuietZone);
    const int scale = std::max(1, std::min((fullW - 2 * kQrQuietZone) / n, (fullH - 2 * kQrQuietZone) / n));
    ZXing::BitMatrix out(n * scale, n * scale);
    const unsigned char *module = code->data;
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x, ++module) {
            if (*module & 1)
                out.setRegion(x * scale, y * scale, scale, scale);
        }
    }
    return out;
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
    // One character per payload byte; anything else is not a byte.
    const bool bytesOnly = std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() <= 0xFF; });
    if (!bytesOnly) {
        if (error)
            *error = QStringLiteral("Content is not a byte string");
        return std::nullopt;
    }
    if (format == ZXing::BarcodeFormat::QRCode)
        return qrSymbol(text.toLatin1(), clampSide(width), clampSide(height), error);
    const std::wstring payload = text.toStdWString();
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
