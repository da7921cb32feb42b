/*
 * Checks the Image helpers on small marked pictures: turning and mirroring, the canvases built for
 * the W817BT and R330 models, bitmap data and saved pages that record a printer resolution,
 * resizing and cropping. Each test builds a picture with marked, whose colours show where its top
 * and halves went. It then runs one helper and probes pixels or sizes. Encoded results are read
 * back through decoded or a QImageReader before probing. The only shared state is the fresh home
 * folder that saved pages go to.
 */
#include "support/TestEnv.h"

#include "render/ImageTransforms.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <cmath>

namespace {

// Left half red, right half blue, top row green: every turn and mirror shows.
QImage marked(int w, int h)
{
    // ARGB32 keeps each pixel's colour exactly, so pixelColor can be compared with the Qt named
    // colours using plain equality.
    QImage image(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixelColor(x, y, y == 0 ? QColor(Qt::green) : x < w / 2 ? QColor(Qt::red) : QColor(Qt::blue));
    return image;
}

QImage decoded(const QByteArray &data)
{
    // The buffer must be open for reading before QImageReader can detect the format from its
    // bytes; bytes it cannot read give a null image.
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    return QImageReader(&buffer).read();
}

// The points a side a decoded file records.
double points(int pixels, int dotsPerMeter)
{
    // dotsPerMeter × 0.0254 is dots per inch, and pixels over that, times 72, is points: 600
    // pixels at 11811 dots per metre (300 dpi) are 2 inches, so 144 points.
    return pixels * 72.0 / (dotsPerMeter * 0.0254);
}

TEST(TransformTest, TurningKeepsOrSwapsTheSize)
{
    const QImage image = marked(300, 100);
    // The test expects a zero turn to hand back the very same image, so the cache keys match.
    EXPECT_EQ(Image::roateSourceImage(image, 0).cacheKey(), image.cacheKey());
    const QImage quarter = Image::roateSourceImage(image, 90);
    EXPECT_EQ(quarter.size(), QSize(100, 300));
    // Clockwise: the green top row ends up on the right.
    EXPECT_EQ(quarter.pixelColor(99, 150), QColor(Qt::green));
    EXPECT_EQ(quarter.pixelColor(50, 10), QColor(Qt::red));
    const QImage square = marked(100, 100);
    const QImage diagonal = Image::roateSourceImage(square, 45);
    // A 45-degree turn of a square needs a square canvas as wide as its diagonal, about 141 pixels
    // for a side of 100.
    EXPECT_EQ(diagonal.width(), diagonal.height());
    EXPECT_NEAR(diagonal.width(), 100 * std::sqrt(2.0), 1.0);
}

TEST(TransformTest, MirroringTwiceRestoresThePixels)
{
    const QImage image = marked(31, 17);
    const QImage once = Image::turnUpsideDownAndMirrorSourceImage(image);
    EXPECT_EQ(once.pixelColor(0, 5), QColor(Qt::blue));
    // QImage equality compares every pixel, so applying either mirror twice must give back the
    // input exactly. Null and zero-width inputs give null results.
    EXPECT_EQ(Image::turnUpsideDownAndMirrorSourceImage(once), image);
    EXPECT_EQ(Image::verticalMirrorSourceImage(Image::verticalMirrorSourceImage(image)), image);
    EXPECT_EQ(Image::verticalMirrorSourceImage(image).pixelColor(3, 16), QColor(Qt::green));
    EXPECT_TRUE(Image::turnUpsideDownAndMirrorSourceImage(QImage()).isNull());
    EXPECT_TRUE(Image::verticalMirrorSourceImage(QImage(0, 10, QImage::Format_ARGB32)).isNull());
}

TEST(TransformTest, ModelCanvases)
{
    const QImage image = marked(40, 20);
    // With a feed of 0 the 40 × 20 picture keeps its size but is turned half round: the green top
    // row lands on row 19 and the blue right half on the left.
    const QImage turned = Image::createW817BTImage(image, QSizeF(40, 20), 0);
    ASSERT_EQ(turned.size(), QSize(40, 20));
    EXPECT_EQ(turned.pixelColor(20, 19), QColor(Qt::green)); // top row now at the bottom
    EXPECT_EQ(turned.pixelColor(5, 10), QColor(Qt::blue));   // right half now left

    const QImage fed = Image::createW817BTImage(image, QSizeF(40, 20), 24);
    // A feed of 24 adds 24 white rows below the picture: 20 + 24 = 44.
    ASSERT_EQ(fed.size(), QSize(40, 44));
    for (int y = 20; y < 44; ++y)
        EXPECT_EQ(fed.pixelColor(20, y), QColor(Qt::white));

    // Left-aligned, lower edge 5 above the canvas's lower edge.
    const QImage placed = Image::createW817BTImage(image, QSizeF(60, 40), QSizeF(40, 20), 5);
    // On a 60 × 40 canvas with an offset of 5, the picture's lower edge is at row 35 and its upper
    // edge at row 15. Row 25 is therefore in the red half and row 38 is blank.
    EXPECT_EQ(placed.pixelColor(5, 40 - 5 - 10), QColor(Qt::red));
    EXPECT_EQ(placed.pixelColor(5, 38), QColor(Qt::white));

    // Cut off at the right edge; the canvas never changes size.
    const QImage r330 = Image::createR330Image(image, QSizeF(50, 30), QSizeF(40, 20), 30);
    // Red at columns 35 and 49 but white at 10: the picture sits toward the right, and whatever
    // would pass column 50 is cut off rather than growing the canvas.
    EXPECT_EQ(r330.size(), QSize(50, 30));
    EXPECT_EQ(r330.pixelColor(35, 25), QColor(Qt::red));
    EXPECT_EQ(r330.pixelColor(49, 25), QColor(Qt::red));
    EXPECT_EQ(r330.pixelColor(10, 25), QColor(Qt::white));
}

TEST(TransformTest, BitmapDataRecordsThePrinterResolution)
{
    const QImage image = marked(600, 300);
    const QImage at300 = decoded(Image::getImageDataWithImageType(image, Image::kPNG, 300));
    EXPECT_EQ(at300.size(), image.size());
    // 11811 dots per metre is 300 dpi. The pixel size is unchanged; only the recorded resolution
    // differs.
    EXPECT_EQ(at300.dotsPerMeterX(), 11811);
    EXPECT_NEAR(points(at300.width(), at300.dotsPerMeterX()), 144, 0.01);
    EXPECT_NEAR(points(at300.height(), at300.dotsPerMeterY()), 72, 0.01);

    // 600 × 72 / 203 is about 212.8 and 300 × 72 / 203 is about 106.4. The expected 213 and 107
    // show that both are rounded up.
    EXPECT_EQ(Image::recordedPoints(600, 203), 213);
    EXPECT_EQ(Image::recordedPoints(300, 203), 107);
    const QImage at203 = decoded(Image::getImageDataWithImageType(image, Image::kPNG, 203));
    EXPECT_NEAR(points(at203.width(), at203.dotsPerMeterX()), 213, 0.1);
    EXPECT_NEAR(points(at203.height(), at203.dotsPerMeterY()), 107, 0.1);

    EXPECT_TRUE(Image::getImageDataWithImageType(image, Image::kGIF, 300).isEmpty());
    EXPECT_TRUE(Image::getImageDataWithImageType(QImage(), Image::kPNG, 300).isEmpty());
}

TEST(TransformTest, RoundLabelPagesAreTiffWithWhiteCorners)
{
    const QString home = TestEnv::freshHome();
    QImage round(60, 40, QImage::Format_ARGB32);
    round.fill(Qt::transparent);
    for (int y = 10; y < 30; ++y)
        for (int x = 10; x < 50; ++x)
            round.setPixelColor(x, y, Qt::black);
    // Shapes 2 and 3 are written as TIFF whatever type and suffix were asked for. The first four
    // bytes are checked against both TIFF byte orders, and setDecideFormatFromContent lets the
    // reader ignore the .jpg suffix.
    for (int shape : {2, 3}) {
        const QString path = home + u"/page"_qs + QString::number(shape) + u".jpg"_qs;
        ASSERT_TRUE(Image::saveAsImageType(round, Image::kJPEG, 300, path, shape));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray head = f.read(4);
        EXPECT_TRUE(head == QByteArray("II*\0", 4) || head == QByteArray("MM\0*", 4));
        f.close();
        QImageReader reader(path);
        reader.setDecideFormatFromContent(true);
        const QImage back = reader.read();
        ASSERT_FALSE(back.isNull());
        const QColor corner = back.pixelColor(0, 0);
        // The transparent corners get filled: an opaque white corner shows the page was flattened
        // onto white.
        EXPECT_EQ(corner.alpha(), 255);
        EXPECT_EQ(corner, QColor(Qt::white));
    }
    // Other shapes: the asked type; JPEG corners are paper too.
    const QString jpeg = home + u"/page0.jpg"_qs;
    ASSERT_TRUE(Image::saveAsImageType(round, Image::kJPEG, 300, jpeg, 0));
    // JPEG stores no alpha and is lossy, so the corner is only checked as near white.
    EXPECT_GT(QImage(jpeg).pixelColor(0, 0).lightness(), 240);
    // A failed write is reported.
    EXPECT_FALSE(Image::saveAsImageType(round, Image::kPNG, 300, u"/proc/no/such/page.png"_qs, 0));
}

TEST(TransformTest, ResizingCoversTheSize)
{
    const QImage image = marked(200, 100);
    // The result covers the asked size while keeping the 2:1 shape. For (100, 100) the picture
    // already covers it and stays 200 × 100; for (50, 50) the scale is max(50/200, 50/100) = 0.5,
    // giving 100 × 50.
    EXPECT_EQ(Image::resizeMaintainingAspectRatio(image, QSizeF(100, 100)).size(), QSize(200, 100));
    EXPECT_EQ(Image::resizeMaintainingAspectRatio(image, QSizeF(50, 50)).size(), QSize(100, 50));
    // resizeImage3 ignores the aspect ratio and gives exactly the asked size.
    EXPECT_EQ(Image::resizeImage3(image, QSizeF(33, 77)).size(), QSize(33, 77));
    EXPECT_EQ(Image::getUnRetainImage(image).cacheKey(), image.cacheKey());
    EXPECT_EQ(Image::createPdfImage(image, QSizeF(20, 10)).size(), QSize(20, 10));
}

TEST(TransformTest, Cropping)
{
    const QImage image = marked(100, 50);
    // A 20 × 10 cut at x 60 lies wholly in the blue right half, and its row 0 is still the green
    // top row.
    const QImage part = Image::clipImage88(image, QRectF(60, 0, 20, 10), 1);
    EXPECT_EQ(part.size(), QSize(20, 10));
    EXPECT_EQ(part.pixelColor(5, 0), QColor(Qt::green)); // y measured from the top
    EXPECT_EQ(part.pixelColor(5, 5), QColor(Qt::blue));
    // Code images are cut from the picture drawn 2480 × scale wide.
    const QImage code = Image::clipImage(image, QRectF(0, 0, 124, 62), 0.05);
    EXPECT_EQ(code.size(), QSize(124, 62));
}

} // namespace
