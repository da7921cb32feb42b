/*
 * Tests 2D code elements (WdQRCode) on a whole label. Each kind is placed at the label's centre,
 * printed at 0 and 90 degrees, and decoded. Empty or overlong text must print a visible picture
 * that does not scan. Cover images must not use the shared CodeImageCache, while a preview fills
 * it once and a later print reuses that entry.
 */
#include "BarcodeDecodeSupport.h"
#include "CodeShapeElementSupport.h"

#include "elements/CodeImageCache.h"
#include "elements/WdQRCode.h"
#include "label/WdDrawLabel.h"

#include <gtest/gtest.h>

using namespace CodeShapeTest;

namespace {

// Builds an element with qrCodeType 0 and the given encoding type. The tests pair encoding types
// 0, 2 and 3 with the QR, PDF417 and Data Matrix formats.
std::shared_ptr<WdQRCode> code(qint64 encodingType, const QString &text)
{
    auto c = std::make_shared<WdQRCode>();
    c->setQrCodeType(0);
    c->setEncodingType(encodingType);
    c->setTextContent(text);
    return c;
}

class Code2DElementDrawing : public ::testing::Test {
protected:
    RenderTest::AppContextGuard guard;
};

} // namespace

TEST_F(Code2DElementDrawing, QrPdf417AndDataMatrixInAPrintImageScanAtZeroAndNinetyDegrees)
{
    const struct {
        qint64 type;
        QString text;
        ZXing::BarcodeFormat format;
        double w, h;
    } codes[] = {
        {0, QStringLiteral("https://example.org/a?b=1"), ZXing::BarcodeFormat::QRCode, 20, 20},
        {0, QStringLiteral("标签"), ZXing::BarcodeFormat::QRCode, 12, 12},
        {2, QStringLiteral("PDF417 0123456789"), ZXing::BarcodeFormat::PDF417, 40, 15},
        {3, QStringLiteral("DM-20261213"), ZXing::BarcodeFormat::DataMatrix, 12, 12},
    };
    for (const auto &c : codes) {
        for (const float degrees : {0.0f, 90.0f}) {
            auto label = RenderTest::makeLabel(60, 60);
            // In the middle of the label, where a scanner is aimed.
            auto e = place(*label, code(c.type, c.text), 30 - c.w / 2, 30 - c.h / 2, c.w, c.h);
            e->setOrientation(degrees);
            e->setOldOrientation(degrees);
            const QImage image = label->printedImage();
            const auto r = BarcodeDecode::read(image, c.format);
            EXPECT_TRUE(r.valid) << "kind " << c.type << " at " << degrees;
            EXPECT_EQ(r.text, c.text) << "kind " << c.type << " at " << degrees;
        }
    }
}

TEST_F(Code2DElementDrawing, EmptyOrTooLongPayloadShowsTheErrorPicture)
{
    for (const QString &text : {QString(), QString(9000, QLatin1Char('9'))}) {
        auto label = RenderTest::makeLabel(40, 40);
        place(*label, code(0, text), 5, 5, 30, 30);
        const QImage image = label->printedImage();
        // No code of any format may be found in the printed image.
        EXPECT_FALSE(BarcodeDecode::read(image).valid);
        bool ink = false;
        // Looks for any non-white pixel inside the 5–35 mm box and stops at the first one found.
        for (int y = int(5 * kDots); y < int(35 * kDots) && !ink; ++y)
            for (int x = int(5 * kDots); x < int(35 * kDots) && !ink; ++x)
                ink = image.pixel(x, y) != qRgb(255, 255, 255);
        EXPECT_TRUE(ink);
    }
}

TEST_F(Code2DElementDrawing, CoversMakeTheCodeAfreshAndKeepNothing)
{
    auto label = RenderTest::makeLabel(40, 40);
    place(*label, code(0, QStringLiteral("cover only")), 5, 5, 30, 30);
    // Cleared after placing, so only the renders below are counted.
    CodeImageCache::shared().clear();
    const QImage cover = label->coverImage();
    // The cover still scans as its text, yet nothing was cached.
    EXPECT_EQ(CodeImageCache::shared().count(), 0);
    EXPECT_EQ(BarcodeDecode::read(cover).text, QStringLiteral("cover only"));
    label->previewImage();
    // The preview stores one image; the print that follows reuses it, so the count stays at one.
    EXPECT_EQ(CodeImageCache::shared().count(), 1);
    label->printedImage();
    EXPECT_EQ(CodeImageCache::shared().count(), 1);
}
