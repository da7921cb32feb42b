/*
 * Turns code content into what is drawn. prepareLinear checks and normalises the input per mode,
 * linearFormat picks the matching ZXing format, and barcodeArrayWithString flattens the encoded
 * matrix into "1"/"0" strings. QRCodeWithString sends Han Xin to QRCodeGenerator. It sends the
 * other 2D types through DzMultiFormatWriter on the Latin-1 form of the UTF-8 bytes, then packs
 * the matrix into a 1-bit image with monoImage. No state is kept.
 */
#include "elements/DzBarcode.h"

#include "elements/BarcodeString.h"
#include "elements/DzMultiFormatWriter.h"
#include "elements/QRCodeGenerator.h"

#include <ZXing/BarcodeFormat.h>
#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>

#include <cstring>
#include <exception>
#include <string>

namespace {

// A Code 39 text longer than this skips the character check and takes chechBarCode_yd's answer for
// mode 0.
constexpr qsizetype kBarcodeMaxLinearLength = 80;

bool isCode39Standard(QChar c)
{
    const char16_t u = c.unicode();
    // Digits, upper-case letters and seven symbols. Lower-case letters and "*" fail.
    return (u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z') || QStringView(u"-. $/+%").contains(c);
}

bool isCodabarDataChar(QChar c)
{
    return (c >= u'0' && c <= u'9') || QStringView(u"-$/:+.").contains(c);
}

// 1 for A to D and 2 for T, N, * or E in either case, else 0. The start and end guard must share a
// family.
int codabarGuardFamily(QChar c)
{
    const QChar u = c.toUpper();
    if (QStringView(u"ABCD").contains(u))
        return 1;
    if (QStringView(u"TN*E").contains(u))
        return 2;
    return 0;
}

// What the encoder gets for a content, or an error text. Input that an
// encoder would reject, misread or turn into a different scannable text is
// refused here.
QString prepareLinear(const QString &text, qint64 mode, QString &prepared)
{
    prepared = text;
    // Rejecting empty text first keeps front() and back() in the Codabar case valid.
    if (text.isEmpty())
        return QStringLiteral("Empty content");
    switch (mode) {
    case 0:
        if (text.size() > kBarcodeMaxLinearLength)
            return String::chechBarCode_yd(text, 0);
        for (QChar c : text) {
            if (!isCode39Standard(c))
                return QStringLiteral("Bad contents: %1").arg(c);
        }
        return {};
    case 2: case 4: case 5: case 6:
        return String::chechBarCode_yd(text, mode);
    case 7: {
        const QString err = String::chechBarCode_yd(text, 7);
        if (!err.isEmpty())
            return err;
        // Only after the shared check passes is the text expanded through upcaCode and its UPC/EAN
        // checksum verified.
        if (!String::checkStandardUPCEANChecksum(String::upcaCode(text)))
            return QStringLiteral("Contents do not pass checksum");
        return {};
    }
    case 3: {
        const int first = codabarGuardFamily(text.front());
        const int last = codabarGuardFamily(text.back());
        // Examples: "A123B" passes with data "123". "A123" fails because the families are 1 and 0.
        // A lone "A" fails because two guards need at least two characters.
        if (first != last || (first != 0 && text.size() < 2))
            return QStringLiteral("Invalid start/end guards: %1").arg(text);
        const qsizetype from = first ? 1 : 0;
        const qsizetype to = first ? text.size() - 1 : text.size();
        for (qsizetype i = from; i < to; ++i) {
            if (!isCodabarDataChar(text.at(i)))
                return QStringLiteral("Bad contents: %1").arg(text.at(i));
        }
        if (first) {
            // Guards are the same bars in either case.
            prepared[0] = text.front().toUpper();
            prepared[prepared.size() - 1] = text.back().toUpper();
        }
        return {};
    }
    // Unknown modes are checked as mode 1, matching linearFormat's Code 128 fallback.
    default:
        return String::chechBarCode_yd(text, 1);
    }
}

ZXing::BarcodeFormat linearFormat(qint64 mode)
{
    switch (mode) {
    case 0: return ZXing::BarcodeFormat::Code39;
    case 2: return ZXing::BarcodeFormat::ITF;
    case 3: return ZXing::BarcodeFormat::Codabar;
    case 4: return ZXing::BarcodeFormat::EAN13;
    case 5: return ZXing::BarcodeFormat::EAN8;
    case 6: return ZXing::BarcodeFormat::UPCA;
    case 7: return ZXing::BarcodeFormat::UPCE;
    default: return ZXing::BarcodeFormat::Code128;
    }
}

QImage monoImage(const ZXing::BitMatrix &m, QRgb light, QRgb dark)
{
    QImage image(m.width(), m.height(), QImage::Format_Mono);
    if (image.isNull())
        return {};
    // Index 0 is light and index 1 dark, so a set bit draws a dark module.
    image.setColorTable({light, dark});
    const int w = m.width();
    for (int y = 0; y < m.height(); ++y) {
        uchar *line = image.scanLine(y);
        memset(line, 0, size_t(image.bytesPerLine())); // padding too, so rows compare byte-wise
        int x = 0;
        // Eight pixels to a byte, most significant bit first.
        for (; x + 8 <= w; x += 8) {
            uchar bits = 0;
            for (int b = 0; b < 8; ++b)
                bits = uchar(bits << 1) | uchar(m.get(x + b, y) ? 1 : 0);
            line[x >> 3] = bits;
        }
        for (; x < w; ++x) {
            if (m.get(x, y))
                line[x >> 3] |= uchar(0x80 >> (x & 7));
        }
    }
    return image;
}

} // namespace

std::optional<QStringList> DzBarcode::barcodeArrayWithString(const QString &text, qint64 encodeMode,
                                                             QString *error)
{
    QString prepared;
    const QString reason = prepareLinear(text, encodeMode, prepared);
    if (!reason.isEmpty()) {
        if (error)
            *error = reason;
        return std::nullopt;
    }
    try {
        // A requested size of 1 x 1 leaves the matrix at the encoder's smallest size for the
        // symbol.
        const ZXing::BitMatrix m = ZXing::MultiFormatWriter(linearFormat(encodeMode))
                                       .encode(prepared.toStdWString(), 1, 1);
        QStringList modules;
        modules.reserve(qsizetype(m.width()) * m.height());
        const QString one = QStringLiteral("1");
        const QString zero = QStringLiteral("0");
        for (int y = 0; y < m.height(); ++y) {
            for (int x = 0; x < m.width(); ++x)
                modules.append(m.get(x, y) ? one : zero);
        }
        // An empty matrix is reported as "No symbol" rather than as an empty list.
        if (modules.isEmpty()) {
            if (error)
                *error = QStringLiteral("No symbol");
            return std::nullopt;
        }
        return modules;
    } catch (const std::exception &e) {
        if (error)
            *error = QString::fromUtf8(e.what());
    } catch (...) {
        if (error)
            *error = QStringLiteral("Encoding failed");
    }
    return std::nullopt;
}

QImage DzBarcode::QRCodeWithString(const QString &text, double width, double height, qint64 encodingType,
                                   const std::optional<QColor> &contentColor)
{
    if (text.isEmpty())
        return {};
    // Without a valid contentColor the dark modules are black.
    const QRgb dark = contentColor && contentColor->isValid() ? contentColor->rgba() : qRgb(0, 0, 0);
    if (encodingType == 1) {
        // zint reads the text itself (UTF-8, Chinese in its own modes).
        QImage image = QRCodeGenerator::hanxinQrImageForString(text, width);
        if (image.isNull())
            return {};
        // The colour table is replaced: index 0 is transparent white and index 1 the dark colour.
        image.setColorTable({qRgba(255, 255, 255, 0), dark});
        return image;
    }
    // After unicode2ISO88591 every character is at most U+00FF, which is what encodeQRCode's
    // byte-string check requires.
    const std::optional<ZXing::BitMatrix> m =
        DzMultiFormatWriter::encodeQRCode(unicode2ISO88591(text), DzMultiFormatWriter::clampedSide(width),
                                          DzMultiFormatWriter::clampedSide(height), nullptr, encodingType);
    if (!m)
        return {};
    return monoImage(*m, qRgb(255, 255, 255), dark);
}

QString DzBarcode::unicode2ISO88591(const QString &text)
{
    // Reading UTF-8 bytes as Latin-1 gives one QChar per byte, so the UTF-8 form reaches the
    // encoder byte for byte.
    return QString::fromLatin1(text.toUtf8());
}
