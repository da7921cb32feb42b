#include "BarcodeDecodeSupport.h"
#include "RenderTestSupport.h"

#include "elements/WdBarcode.h"
#include "elements/WdQRCode.h"
#include "print/dispatch/TextCommandJob.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace RenderTest;

namespace {

// The page as a desktop printer prints it: its 1-bit raster (bit 1 white).
QImage printedRaster(const QImage &page)
{
    const QByteArray rows = TextCommandJob::raster(page);
    const int widthBytes = page.width() / 8;
    QImage out(widthBytes * 8, page.height(), QImage::Format_Grayscale8);
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x)
            out.scanLine(y)[x] = (uchar(rows.at(y * widthBytes + x / 8)) & (0x80 >> (x % 8))) ? 255 : 0;
    return out;
}

struct CodeCase {
    const char *name;
    bool twoD;
    qint64 kind; // 2D: encodingType; 1D: encodeMode
    QString text;
    ZXing::BarcodeFormat format;
    double w, h; // mm
};

void placeCode(WdLabel &label, const CodeCase &c)
{
    const WdRectPtr r = WdRect::rectWithX(4, 4, c.w, c.h);
    if (c.twoD) {
        auto code = std::make_shared<WdQRCode>();
        code->setRect(r);
        code->setTranRect(r);
        code->setEncodingType(c.kind);
        code->setTextContent(c.text);
        label.addChild(code, true);
        code->setIsCreated(true);
    } else {
        auto code = std::make_shared<WdBarcode>();
        code->setRect(r);
        code->setTranRect(r);
        code->setEncodeMode(c.kind);
        code->setContent(c.text);
        label.addChild(code, true);
        code->setIsCreated(true);
    }
}

} // namespace

// Print pages drawn straight at a printer's dots (7.9 dots a millimetre for
// 203 dpi, and 300 dpi) keep every code readable from the 1-bit raster the
// printer gets, at small module sizes too.
TEST(DotSizeRender, EveryCodeReadsBackFromThePrintersRaster)
{
    const QList<CodeCase> codes = {
        {"QR", true, 0, QStringLiteral("https://example.com/o/000042"), ZXing::BarcodeFormat::QRCode, 14, 14},
        {"PDF417", true, 2, QStringLiteral("PDF417 0042"), ZXing::BarcodeFormat::PDF417, 50, 16},
        {"Data Matrix", true, 3, QStringLiteral("DM000042"), ZXing::BarcodeFormat::DataMatrix, 14, 14},
        {"Code 39", false, 0, QStringLiteral("ITEM000042"), ZXing::BarcodeFormat::Code39, 56, 16},
        {"Code 128", false, 1, QStringLiteral("ITEM000042"), ZXing::BarcodeFormat::Code128, 40, 16},
    };
    for (const double dotsPerMM : {7.9, 300 / 25.4}) {
        for (const CodeCase &c : codes) {
            auto label = makeLabel(64, 28);
            placeCode(*label, c);
            const QSize dots(int(64 * dotsPerMM), int(28 * dotsPerMM));
            label->setPrintDotSize(dots);
            const QImage page = label->printedImage();
            ASSERT_EQ(page.size(), dots) << c.name;
            const auto read = BarcodeDecode::read(printedRaster(page), c.format);
            EXPECT_EQ(read.text, c.text) << c.name << " at " << dotsPerMM << " dots/mm";
            // Previews and covers stay at 300 dpi.
            EXPECT_EQ(label->previewImage().width(), int(std::ceil(64 * 300 / 25.4))) << c.name;
        }
    }
}

// The page at the dots is the 300 dpi page drawn onto the dot grid: the
// same ink in the same places, without a resampling pass.
TEST(DotSizeRender, PageAtTheDotsIsThePageScaledWhileDrawn)
{
    ScopedDrawing boxes(ClassType::Shape, fillBlack());
    auto label = makeLabel(40, 30);
    addBox(*label, 10, 5, 20, 10, ClassType::Shape);
    label->setPrintDotSize(QSize(316, 237));
    const QImage page = label->printedImage();
    ASSERT_EQ(page.size(), QSize(316, 237));
    // The box covers 10..30 mm by 5..15 mm of a 40 × 30 mm page.
    const double sx = 316 / (40 * 300 / 25.4) * (300 / 25.4), sy = 237 / (30 * 300 / 25.4) * (300 / 25.4);
    EXPECT_TRUE(isDark(page, int(20 * sx), int(10 * sy)));
    EXPECT_TRUE(isDark(page, int(std::ceil(10 * sx)), int(std::ceil(5 * sy))));
    EXPECT_FALSE(isDark(page, int(10 * sx) - 2, int(10 * sy)));
    EXPECT_FALSE(isDark(page, int(30 * sx) + 2, int(10 * sy)));
    // Edges that fall on whole dots stay sharp: no gray between ink and paper.
    for (int x = 0; x < page.width(); ++x) {
        const int g = qGray(page.pixel(x, int(10 * sy)));
        EXPECT_TRUE(g <= 2 || g >= 253) << x << " " << g;
    }
}
