/*
 * Checks the code images and module lists made by DzBarcode, DzMultiFormatWriter and
 * QRCodeGenerator, both by scanning them back with ZXing through CodeImageDecode and by measuring
 * pixels. Linear modes must scan as their cleaned content and carry quiet zones, while content
 * that cannot be encoded must give no symbol and an error text. Two-dimensional types must crop to
 * whole modules, use the smallest QR version, carry UTF-8 without ECI and take the content colour.
 * The helpers in the anonymous namespace map encode modes to ZXing formats and measure runs,
 * borders and module sizes of a drawn QImage.
 */
#include "CodeImageDecode.h"

#include "elements/BarcodeString.h"
#include "elements/DzBarcode.h"
#include "elements/DzMultiFormatWriter.h"
#include "elements/QRCodeGenerator.h"

#include <QColor>
#include <cmath>
#include <cstring>
#include <numeric>
#include <gtest/gtest.h>

using ZXing::BarcodeFormat;

namespace {

// Picks the format the decoder looks for; mode 1 and every unlisted mode read as Code 128, in line
// with the expectation that mode 12 encodes the same as mode 1.
ZXing::BarcodeFormat formatOfMode(qint64 mode)
{
    switch (mode) {
    case 0: return BarcodeFormat::Code39;
    case 2: return BarcodeFormat::ITF;
    case 3: return BarcodeFormat::Codabar;
    case 4: return BarcodeFormat::EAN13;
    case 5: return BarcodeFormat::EAN8;
    case 6: return BarcodeFormat::UPCA;
    case 7: return BarcodeFormat::UPCE;
    default: return BarcodeFormat::Code128;
    }
}

// Counts "0" entries from the front: the width in modules of the left quiet zone of a module list.
int leadingZeros(const QStringList &m)
{
    int n = 0;
    while (n < m.size() && m.at(n) == u"0")
        ++n;
    return n;
}

int trailingZeros(const QStringList &m)
{
    int n = 0;
    while (n < m.size() && m.at(m.size() - 1 - n) == u"0")
        ++n;
    return n;
}

// A pixel is dark when its gray is below 128 and it is not fully transparent, so the transparent
// light modules of Han Xin never count as dark.
bool rowHasDark(const QImage &img, int y)
{
    for (int x = 0; x < img.width(); ++x) {
        if (qGray(img.pixel(x, y)) < 128 && qAlpha(img.pixel(x, y)) > 0)
            return true;
    }
    return false;
}

bool columnHasDark(const QImage &img, int x)
{
    for (int y = 0; y < img.height(); ++y) {
        if (qGray(img.pixel(x, y)) < 128 && qAlpha(img.pixel(x, y)) > 0)
            return true;
    }
    return false;
}

// Width of the first dark run in the top row: the module size in pixels
// (the finder patterns of QR Code begin with a run of seven modules).
int firstDarkRun(const QImage &img)
{
    // Skips light pixels of the top row, then counts the dark run that follows.
    int x = 0;
    while (x < img.width() && qGray(img.pixel(x, 0)) >= 128)
        ++x;
    int n = 0;
    while (x + n < img.width() && qGray(img.pixel(x + n, 0)) < 128)
        ++n;
    return n;
}

// Greatest common divisor of all run lengths along rows: the module size of a
// symbol drawn with whole pixels per module.
int moduleSize(const QImage &img)
{
    // gcd(0, run) is run, so the first run seeds g; runs of 12 and 8 pixels then give 4. The loop
    // goes to x == width so each row's last run is also counted.
    int g = 0;
    for (int y = 0; y < img.height(); ++y) {
        int run = 1;
        for (int x = 1; x <= img.width(); ++x) {
            if (x < img.width() && img.pixel(x, y) == img.pixel(x - 1, y)) {
                ++run;
                continue;
            }
            g = std::gcd(g, run);
            run = 1;
        }
    }
    return g;
}

} // namespace

TEST(CodeImage, EveryLinearSymbologyScansAsItsCleanedContent)
{
    // For mode 3 the start and stop letters are stripped, so "A1234C" scans as "1234"; mode 12 is
    // read as Code 128.
    struct Case { qint64 mode; const char16_t *content; const char *scanned; };
    const Case cases[] = {
        {0, u"123456789", "123456789"}, {0, u"CODE39 -.$/+%", "CODE39 -.$/+%"},
        {1, u"12345678", "12345678"}, {1, u"Hello, World!", "Hello, World!"}, {12, u"1234567890", "1234567890"},
        {2, u"012345", "012345"}, {2, u"0123456789", "0123456789"},
        {3, u"A1234C", "1234"}, {3, u"a12-34b", "12-34"}, {3, u"123456789", "123456789"}, {3, u"T12$3N", "12$3"},
        {4, u"1234567890005", "1234567890005"}, {4, u"0000000123457", "0000000123457"},
        {5, u"12345670", "12345670"},
        {6, u"690123456787", "690123456787"},
        {7, u"01234565", "01234565"}, {7, u"12345670", "12345670"},
    };
    for (const Case &c : cases) {
        const QString content = QString::fromUtf16(c.content);
        QString error;
        const auto modules = DzBarcode::barcodeArrayWithString(content, c.mode, &error);
        ASSERT_TRUE(modules.has_value()) << content.toStdString() << ": " << error.toStdString();
        const auto read = CodeImageDecode::decode(CodeImageDecode::drawModules(*modules), formatOfMode(c.mode));
        EXPECT_TRUE(read.valid) << content.toStdString();
        EXPECT_EQ(read.bytes.toStdString(), c.scanned) << "mode " << c.mode;
    }
}

TEST(CodeImage, ModuleListsCarryTheQuietZones)
{
    // EAN-13 has 95 symbol modules; with 4 leading and 5 trailing quiet modules the list has 104
    // entries.
    const auto ean = DzBarcode::barcodeArrayWithString(u"1234567890005"_qs, 4);
    ASSERT_TRUE(ean);
    EXPECT_EQ(ean->size(), 104);
    EXPECT_EQ(leadingZeros(*ean), 4);
    EXPECT_EQ(trailingZeros(*ean), 5);

    // Modes 0 to 3 use the sample text barcodeTextWithString gives for no input, and have five
    // quiet modules on each side.
    for (qint64 mode : {0, 1, 2, 3}) {
        const QString sample = String::barcodeTextWithString(std::nullopt, mode);
        const auto m = DzBarcode::barcodeArrayWithString(sample, mode);
        ASSERT_TRUE(m) << mode;
        EXPECT_EQ(leadingZeros(*m), 5) << mode;
        EXPECT_EQ(trailingZeros(*m), 5) << mode;
    }
    for (qint64 mode : {5, 6, 7}) {
        const auto m = DzBarcode::barcodeArrayWithString(String::barcodeTextWithString(std::nullopt, mode), mode);
        ASSERT_TRUE(m) << mode;
        EXPECT_EQ(leadingZeros(*m), 4) << mode;
        EXPECT_EQ(trailingZeros(*m), 5) << mode;
    }
    // EAN-8 has 67 symbol modules; adding 4 + 5 quiet modules gives 76.
    EXPECT_EQ(DzBarcode::barcodeArrayWithString(u"12345670"_qs, 5)->size(), 76);
    // Modes outside 0 to 7 are Code 128.
    EXPECT_EQ(DzBarcode::barcodeArrayWithString(u"ABC"_qs, 12), DzBarcode::barcodeArrayWithString(u"ABC"_qs, 1));
    // Entries are the strings "0" and "1" only; drawModules paints just the "1" entries.
    for (const QString &entry : *ean)
        ASSERT_TRUE(entry == u"0" || entry == u"1");
}

TEST(CodeImage, UnencodableLinearContentGivesNoSymbol)
{
    struct Case { qint64 mode; QString content; };
    const Case cases[] = {
        {0, u"abc"_qs},           // standard scanners would read "+A+B+C"
        {0, u"A*B"_qs},           // "*" is the start/stop character
        {0, QString(81, u'A')},
        {0, {}},
        {1, u"Ä"_qs},
        {1, QString(81, u'A')},
        {1, u"A\nB"_qs},
        {2, u"12345"_qs},
        {2, u"12a4"_qs},
        {2, u"\u0661\u0662"_qs},  // digits of another script
        {3, u"A12"_qs},
        {3, u"A1x2A"_qs},
        {3, u"A"_qs},
        {4, u"1234567890009"_qs}, // wrong check digit
        {4, u"\u0661\u0662\u0663\u0664\u0665\u0666\u0667\u0668\u0669\u0660\u0661\u0662\u0663"_qs},
        {4, u"12345"_qs},
        {5, u"12345678"_qs},
        {6, u"690123456788"_qs},
        {7, u"01234560"_qs},      // wrong check digit
        {7, u"22345673"_qs},      // number system 2 does not exist
        {9, u"\u00e9"_qs},
    };
    for (const Case &c : cases) {
        QString error;
        EXPECT_EQ(DzBarcode::barcodeArrayWithString(c.content, c.mode, &error), std::nullopt)
            << "mode " << c.mode << " " << c.content.toStdString();
        EXPECT_FALSE(error.isEmpty());
    }
}

TEST(CodeImage, QrCodeIsCroppedToWholeModules)
{
    // 1500 is not a multiple of 21, so the image is cut to whole modules at most 1500 wide, such
    // as 71 pixels per module giving 1491.
    const QImage img = DzBarcode::QRCodeWithString(u"123"_qs, 1500, 1500, 0);
    ASSERT_FALSE(img.isNull());
    EXPECT_EQ(img.width(), img.height());
    EXPECT_LE(img.width(), 1500);
    EXPECT_EQ(img.width() % 21, 0); // version 1
    // No quiet zone is kept: the finder pattern starts at pixel (0, 0), and every edge row and
    // column has dark pixels.
    EXPECT_EQ(firstDarkRun(img), 7 * img.width() / 21);
    EXPECT_TRUE(rowHasDark(img, 0));
    EXPECT_TRUE(rowHasDark(img, img.height() - 1));
    EXPECT_TRUE(columnHasDark(img, 0));
    EXPECT_TRUE(columnHasDark(img, img.width() - 1));
    EXPECT_EQ(img.pixel(0, 0), qRgb(0, 0, 0));
    // One pixel past the finder's seven modules in row 0 lies in the light separator.
    EXPECT_EQ(img.pixel(img.width() / 21 * 7 + 1, 0), qRgb(255, 255, 255));

    const auto read = CodeImageDecode::decode(img, BarcodeFormat::QRCode);
    ASSERT_TRUE(read.valid);
    EXPECT_EQ(read.bytes, QByteArray("123"));
    EXPECT_EQ(read.ecLevel, u"L");
}

// A QR symbol holds its whole payload in one mode (digits, the alphanumeric
// set, else bytes) in the smallest version that fits it at level L, and
// reads back as its payload: 41 digits or 25 alphanumerics still fit
// version 1 (21 modules), the 42nd digit takes version 2 (25 modules).
TEST(CodeImage, QrSymbolIsTheSmallestVersionOfItsMode)
{
    const struct {
        QString payload;
        int modules;
    } cases[] = {
        {QString(41, u'7'), 21},
        {QString(42, u'7'), 25},
        {u"HELLO WORLD 123 $%*+-./:"_qs, 21},
        {u"hello world"_qs, 21},
        {u"https://example.com/o/000042"_qs, 25},
        {u"标签 é"_qs, 21},
    };
    for (const auto &c : cases) {
        // Zero sizes give the natural size, one pixel per module, so the width equals the module
        // count; the image is enlarged four times before decoding.
        const QImage img = DzBarcode::QRCodeWithString(c.payload, 0, 0, 0);
        ASSERT_FALSE(img.isNull()) << c.payload.toStdString();
        EXPECT_EQ(img.width(), c.modules) << c.payload.toStdString();
        const auto read = CodeImageDecode::decode(img.scaled(img.size() * 4), BarcodeFormat::QRCode);
        ASSERT_TRUE(read.valid) << c.payload.toStdString();
        EXPECT_EQ(read.bytes, c.payload.toUtf8());
        EXPECT_EQ(read.ecLevel, u"L");
    }
    // The most a symbol holds: 7,089 digits at level L.
    EXPECT_FALSE(DzBarcode::QRCodeWithString(QString(7089, u'1'), 0, 0, 0).isNull());
    EXPECT_TRUE(DzBarcode::QRCodeWithString(QString(7090, u'1'), 0, 0, 0).isNull());
}

TEST(CodeImage, TwoDimensionalPayloadIsTheUtf8FormWithoutEci)
{
    const QString text = u"é 标签 Tabrino"_qs;
    const struct { qint64 type; BarcodeFormat format; } kinds[] = {
        {0, BarcodeFormat::QRCode}, {2, BarcodeFormat::PDF417}, {3, BarcodeFormat::DataMatrix}};
    for (const auto &k : kinds) {
        for (const QString &payload : {u"é"_qs, text}) {
            const QImage img = DzBarcode::QRCodeWithString(payload, 600, 600, k.type);
            ASSERT_FALSE(img.isNull()) << k.type;
            const auto read = CodeImageDecode::decode(img, k.format);
            ASSERT_TRUE(read.valid) << k.type;
            EXPECT_EQ(read.bytes, payload.toUtf8()) << k.type;
            EXPECT_FALSE(read.hasECI) << k.type;
        }
    }
    // unicode2ISO88591 turns each UTF-8 byte of "é" into one Latin-1 character, giving two
    // characters.
    EXPECT_EQ(DzBarcode::unicode2ISO88591(u"é"_qs), u"Ã©"_qs);
    EXPECT_EQ(DzBarcode::QRCodeWithString(u"é"_qs, 300, 300, 0).isNull(), false);
}

TEST(CodeImage, ImpossibleTwoDimensionalCodesGiveNoImage)
{
    // 8000 characters fit none of the four types. Empty content also gives no image, as do types 5
    // and -1.
    const QString tooLong(8000, u'x');
    for (qint64 type : {0, 1, 2, 3})
        EXPECT_TRUE(DzBarcode::QRCodeWithString(tooLong, 1500, 1500, type).isNull()) << type;
    for (qint64 type : {0, 1, 2, 3})
        EXPECT_TRUE(DzBarcode::QRCodeWithString(QString(), 1500, 1500, type).isNull()) << type;
    EXPECT_TRUE(DzBarcode::QRCodeWithString(u"123"_qs, 1500, 1500, 5).isNull());
    EXPECT_TRUE(DzBarcode::QRCodeWithString(u"123"_qs, 1500, 1500, -1).isNull());
    // A request far beyond any drawing size is clamped, not allocated.
    const QImage huge = DzBarcode::QRCodeWithString(u"123"_qs, 1e9, 1e9, 0);
    ASSERT_FALSE(huge.isNull());
    EXPECT_LE(huge.width(), DzMultiFormatWriter::kMaxSide);
    // Sizes that are no sizes give the natural size, one pixel per module.
    for (double side : {std::nan(""), -5.0, 0.0}) {
        EXPECT_EQ(DzBarcode::QRCodeWithString(u"123"_qs, side, side, 0).width(), 21);
        EXPECT_EQ(DzBarcode::QRCodeWithString(u"123"_qs, side, side, 1).isNull(), false);
    }
}

TEST(CodeImage, ContentColourReplacesBlack)
{
    // Type 3 is Data Matrix: its solid L border runs through the bottom-left corner, which takes
    // the content colour, while the top-right corner is light and stays white.
    const QImage img = DzBarcode::QRCodeWithString(u"colour"_qs, 300, 300, 3, QColor(200, 10, 20));
    ASSERT_FALSE(img.isNull());
    EXPECT_EQ(img.pixel(0, img.height() - 1), qRgb(200, 10, 20)); // Data Matrix "L" corner
    EXPECT_EQ(img.pixel(img.width() - 1, 0), qRgb(255, 255, 255));
}

TEST(CodeImage, HanXinIsASquareSymbolWithTransparentLightModules)
{
    // Type 1 is Han Xin; the module size is the gcd of run lengths, and the module count must be
    // 23 plus a multiple of 2.
    for (const QString &text : {u"123"_qs, u"汉信码 Han Xin"_qs, QString(300, u'中')}) {
        const QImage img = DzBarcode::QRCodeWithString(text, 1500, 1500, 1);
        ASSERT_FALSE(img.isNull()) << text.toStdString();
        EXPECT_EQ(img.width(), img.height());
        EXPECT_LE(img.width(), 1500);
        // The finder patterns sit in the corners; one begins with a dark run.
        const int module = moduleSize(img);
        ASSERT_GT(module, 1);
        EXPECT_EQ(img.width() % module, 0);
        const int modules = img.width() / module;
        EXPECT_GE(modules, 23);          // version 1
        EXPECT_EQ((modules - 23) % 2, 0); // each version adds two modules
        EXPECT_TRUE(rowHasDark(img, img.height() - 1));
        EXPECT_TRUE(columnHasDark(img, img.width() - 1));
        bool sawTransparent = false;
        // Light modules are transparent, so the middle row must contain a pixel with alpha 0.
        for (int x = 0; x < img.width() && !sawTransparent; ++x)
            sawTransparent = qAlpha(img.pixel(x, img.height() / 2)) == 0;
        EXPECT_TRUE(sawTransparent);
    }
    const QImage a = DzBarcode::QRCodeWithString(u"标签一"_qs, 500, 500, 1);
    const QImage b = DzBarcode::QRCodeWithString(u"标签二"_qs, 500, 500, 1);
    EXPECT_NE(a, b);
    EXPECT_TRUE(QRCodeGenerator::hanxinQrImageForString(QString(), 500).isNull());
}

TEST(CodeImage, CroppingKeepsTheDarkAreaAndAnOptionalFrame)
{
    // A 40 by 40 matrix with a 20 by 20 dark block at (10, 10); cropping with no frame keeps
    // exactly that block.
    ZXing::BitMatrix m(40, 40);
    m.setRegion(10, 10, 20, 20);
    const auto cropped = DzMultiFormatWriter::bitMatrixDeleteWhite(&m, 0);
    ASSERT_TRUE(cropped);
    EXPECT_EQ(cropped->width(), 20);
    EXPECT_EQ(cropped->height(), 20);
    EXPECT_TRUE(cropped->get(0, 0));
    EXPECT_TRUE(cropped->get(19, 19));

    // With a frame of 2 the result is still 20 wide, but its outer two modules are light: (1, 10)
    // and (18, 10) are clear, while (2, 2) and (17, 17) stay dark.
    const auto framed = DzMultiFormatWriter::bitMatrixDeleteWhite(&m, 2);
    ASSERT_TRUE(framed);
    EXPECT_EQ(framed->width(), 20);
    EXPECT_FALSE(framed->get(1, 10));
    EXPECT_FALSE(framed->get(18, 10));
    EXPECT_TRUE(framed->get(2, 2));
    EXPECT_TRUE(framed->get(17, 17));

    ZXing::BitMatrix empty(10, 10);
    // A matrix with no dark module and a null pointer both give an empty result.
    EXPECT_FALSE(DzMultiFormatWriter::bitMatrixDeleteWhite(&empty, 0));
    EXPECT_FALSE(DzMultiFormatWriter::bitMatrixDeleteWhite(nullptr, 0));
}

TEST(CodeImage, RenderResultScalesModulesByAWholeFactor)
{
    // With the 4-module quiet zone, 21 modules need 29 module widths. Module (0, 0) covers pixels
    // 18 to 20, so pixel 21 is light, and module (20, 20) starts at 18 + 20 × 3.
    ZXing::BitMatrix modules(21, 21);
    modules.set(0, 0);
    modules.set(20, 20);
    const ZXing::BitMatrix out = DzMultiFormatWriter::renderResult(modules, 100, 100, 4);
    EXPECT_EQ(out.width(), 100);
    EXPECT_EQ(out.height(), 100);
    // m = 100 / 29 = 3, left = (100 - 63) / 2 = 18.
    EXPECT_TRUE(out.get(18, 18));
    EXPECT_TRUE(out.get(20, 20));
    EXPECT_FALSE(out.get(21, 21));
    EXPECT_TRUE(out.get(18 + 60, 18 + 60));
    // A side below 29 still gives one pixel per module, 29 wide.
    const ZXing::BitMatrix small = DzMultiFormatWriter::renderResult(modules, 10, 10, 4);
    EXPECT_EQ(small.width(), 29);
}

TEST(CodeImage, LibqrencodeSquareImage)
{
    // At 100 pixels a module is about 4.76 pixels, not a whole number; the pixels checked just
    // past the finder's seven modules fall in the transparent separator.
    const QImage img = QRCodeGenerator::qrImageForString(u"hello"_qs, 100);
    ASSERT_FALSE(img.isNull());
    EXPECT_EQ(img.size(), QSize(100, 100));
    // Version 1 (21 modules): modules of 100/21 pixels, background transparent.
    EXPECT_EQ(qAlpha(img.pixel(1, int(100.0 / 21 * 7) + 1)), 0);
    EXPECT_EQ(img.pixel(0, 0), qRgb(0, 0, 0));
    EXPECT_EQ(qAlpha(img.pixel(int(100.0 / 21 * 7) + 1, 1)), 0);
    const auto read = CodeImageDecode::decode(img, BarcodeFormat::QRCode);
    ASSERT_TRUE(read.valid);
    EXPECT_EQ(read.bytes, QByteArray("hello"));
    EXPECT_TRUE(QRCodeGenerator::qrImageForString(QString(), 100).isNull());
}

TEST(CodeImage, Pdf417KeepsLevelTwoAndRowsFourModulesHigh)
{
    // Type 2 is PDF417, which must decode at error correction level 2.
    const QImage img = DzBarcode::QRCodeWithString(u"hello world"_qs, 1500, 1500, 2);
    ASSERT_FALSE(img.isNull());
    const auto read = CodeImageDecode::decode(img, BarcodeFormat::PDF417);
    ASSERT_TRUE(read.valid);
    EXPECT_EQ(read.ecLevel, u"2");
    // Narrowest bar or space of the top row: one module.
    int module = img.width();
    int run = 0;
    // Running x up to width flushes the last run; the x > 0 guard keeps the first pixel from
    // closing a zero-length run.
    for (int x = 0; x <= img.width(); ++x) {
        if (x < img.width() && x > 0 && img.pixel(x, 0) == img.pixel(x - 1, 0)) {
            ++run;
            continue;
        }
        if (x > 0)
            module = std::min(module, run);
        run = 1;
    }
    // Every row of the symbol is a band of identical pixel rows.
    int band = 1;
    for (int y = 1; y <= img.height(); ++y) {
        // Whole scan lines are compared, so a band ends at the first row that differs in any
        // pixel, or at the bottom edge.
        if (y < img.height() && memcmp(img.constScanLine(y), img.constScanLine(y - 1), size_t(img.bytesPerLine())) == 0) {
            ++band;
            continue;
        }
        EXPECT_EQ(band, 4 * module) << "row ending at " << y;
        band = 1;
    }
}
