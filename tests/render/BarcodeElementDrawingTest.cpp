/*
 * Checks barcode elements drawn through a label rather than through BarcodeDrawing directly. Each
 * test makes a label with RenderTest::makeLabel, places a WdBarcode built by barcode(), and reads
 * the printed, preview, cover or canvas image with zxing-cpp. Valid content must scan as its
 * completed number. Invalid content must fill the box with an error picture that does not scan.
 * Empty content scans only on the canvas. Setting a roll must empty the shared CodeImageCache.
 */
#include "BarcodeDecodeSupport.h"
#include "CodeShapeElementSupport.h"

#include "elements/CodeImageCache.h"
#include "elements/WdBarcode.h"
#include "printer/ConsumableInfo.h"
#include "printer/J917btUsbTool.h"
#include "util/ColorExt.h"
#include "render/CodeShapeElementDrawings.h"
#include "label/WdDrawLabel.h"

#include <gtest/gtest.h>

using namespace CodeShapeTest;

namespace {

using BarcodeDecode::Symbol;

std::shared_ptr<WdBarcode> barcode(qint64 mode, const QString &content)
{
    auto b = std::make_shared<WdBarcode>();
    b->setEncodeMode(mode);
    b->setContent(content);
    return b;
}

bool inkIn(const QImage &img, const QRect &r)
{
    // Bounds are inclusive, and any pixel that is not exactly white counts as ink.
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (img.pixel(x, y) != qRgb(255, 255, 255))
                return true;
    return false;
}

class BarcodeElementDrawing : public ::testing::Test {
protected:
    // The guard member lives for each whole test body.
    RenderTest::AppContextGuard guard;
};

} // namespace

TEST_F(BarcodeElementDrawing, EverySymbologyInAPrintImageScansAsItsContentAtZeroAndNinetyDegrees)
{
    const Symbol symbols[] = {
        {0, QStringLiteral("ABC123"), QStringLiteral("ABC123"), ZXing::BarcodeFormat::Code39},
        {1, QStringLiteral("12345678"), QStringLiteral("12345678"), ZXing::BarcodeFormat::Code128},
        {2, QStringLiteral("123456789"), QStringLiteral("0123456789"), ZXing::BarcodeFormat::ITF},
        {2, QStringLiteral("24681357"), QStringLiteral("24681357"), ZXing::BarcodeFormat::ITF},
        {3, QStringLiteral("123456"), QStringLiteral("123456"), ZXing::BarcodeFormat::Codabar},
        {4, QStringLiteral("690123456789"), QStringLiteral("6901234567892"), ZXing::BarcodeFormat::EAN13},
        {5, QStringLiteral("1234567"), QStringLiteral("12345670"), ZXing::BarcodeFormat::EAN8},
        {6, QStringLiteral("69012345678"), QStringLiteral("690123456787"), ZXing::BarcodeFormat::UPCA},
        {7, QStringLiteral("0123456"), QStringLiteral("01234565"), ZXing::BarcodeFormat::UPCE},
    };
    for (const Symbol &s : symbols) {
        for (const float degrees : {0.0f, 90.0f}) {
            auto label = RenderTest::makeLabel(60, 60);
            // The centre of the 40 x 15 box is (30, 30), the middle of the 60 x 60 label.
            auto b = place(*label, barcode(s.mode, s.content), 10, 22.5, 40, 15);
            b->setEndRotate(degrees);
            b->setTranRotate(degrees);
            const QImage image = label->printedImage();
            const auto r = BarcodeDecode::read(image, s.format);
            EXPECT_TRUE(r.valid) << "mode " << s.mode << " at " << degrees;
            EXPECT_EQ(r.text, s.scanned) << "mode " << s.mode << " at " << degrees;
        }
    }
}

TEST_F(BarcodeElementDrawing, Code128FortyByFifteenScansInPreviewAndPrint)
{
    auto label = RenderTest::makeLabel(50, 25);
    place(*label, barcode(1, QStringLiteral("12345678")), 5, 5, 40, 15);
    // The same element must scan in the printed, preview and cover images.
    EXPECT_EQ(BarcodeDecode::read(label->printedImage()).text, QStringLiteral("12345678"));
    EXPECT_EQ(BarcodeDecode::read(label->previewImage()).text, QStringLiteral("12345678"));
    EXPECT_EQ(BarcodeDecode::read(label->coverImage()).text, QStringLiteral("12345678"));
}

TEST_F(BarcodeElementDrawing, InvalidContentPrintsTheErrorPictureNeverAnotherCode)
{
    const struct {
        qint64 mode;
        QString content;
    } invalid[] = {
        {4, QStringLiteral("12a")},           {1, QStringLiteral("Hello, World!")},
        {4, QStringLiteral("1234567890009")}, {7, QStringLiteral("22345673")},
        {2, QStringLiteral("1234a678")},      {5, QStringLiteral("123456789")},
    };
    for (const auto &c : invalid) {
        auto label = RenderTest::makeLabel(50, 25);
        place(*label, barcode(c.mode, c.content), 5, 5, 40, 15);
        const QImage image = label->printedImage();
        // Read with any format, so no symbology may be found.
        EXPECT_FALSE(BarcodeDecode::read(image).valid) << c.content.toStdString();
        // The error picture fills the element's box.
        EXPECT_TRUE(inkIn(image, QRect(int(5 * kDots), int(5 * kDots), int(40 * kDots), int(15 * kDots))))
            << c.content.toStdString();
    }
}

TEST_F(BarcodeElementDrawing, EmptyContentShowsTheSampleOnlyWhileEditing)
{
    auto label = RenderTest::makeLabel(50, 25);
    place(*label, barcode(1, QString()), 5, 5, 40, 15);
    EXPECT_FALSE(BarcodeDecode::read(label->printedImage()).valid);
    EXPECT_FALSE(BarcodeDecode::read(label->previewImage()).valid);
    // On the canvas the empty element shows its symbology's sample.
    QImage canvas = BarcodeDecode::whiteImage(int(50 * 100 / 25.4 * 3), int(25 * 100 / 25.4 * 3));
    QPainter p(&canvas);
    label->drawInWidth(&p, canvas.width(), canvas.height(), 3);
    p.end();
    EXPECT_TRUE(BarcodeDecode::read(canvas).valid);
}

TEST_F(BarcodeElementDrawing, BarsTakeTheRollColourAndTheCacheIsEmptiedWhenTheRollChanges)
{
    auto label = RenderTest::makeLabel(50, 25);
    // With no roll set, the label has no content colour.
    EXPECT_FALSE(CodeShapeElementDrawings::rollContentColor(*label).has_value());
    CodeImageCache::shared().clear();
    place(*label, barcode(1, QStringLiteral("12345678")), 5, 5, 40, 15);
    // Drawing the preview puts the encoded code into the cache, so the later count of zero shows
    // that setConsumableInfo emptied it.
    label->previewImage();
    EXPECT_GT(CodeImageCache::shared().count(), 0);
    auto roll = std::make_shared<ConsumableInfo>();
    roll->setConsumableContentColor(2);
    label->setConsumableInfo(roll);
    const auto colour = CodeShapeElementDrawings::rollContentColor(*label);
    EXPECT_EQ(CodeImageCache::shared().count(), 0);
    ASSERT_TRUE(colour.has_value());
    // Compared by name: the colour must be the hex that J917btUsbTool gives for content colour 2.
    EXPECT_EQ(colour->name(), Color::colorWithHex(J917btUsbTool::getConsumableContentColorStrBy(2)).name());
    label->setConsumableInfo(nullptr);
}

TEST_F(BarcodeElementDrawing, ErrorPicturesAreNotCodes)
{
    for (const char *name : {"barcodeErr", "qrcodeErr"}) {
        const QImage picture = CodeShapeElementDrawings::errorPicture(QString::fromLatin1(name));
        ASSERT_FALSE(picture.isNull());
        // Each picture is enlarged four times on white, so the reader gets enough pixels; it still
        // must not find a code.
        QImage big = BarcodeDecode::whiteImage(picture.width() * 4, picture.height() * 4);
        QPainter p(&big);
        p.drawImage(QRect(0, 0, big.width(), big.height()), picture);
        p.end();
        EXPECT_FALSE(BarcodeDecode::read(big).valid) << name;
    }
}
