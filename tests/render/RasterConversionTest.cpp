/*
 * Tests LLOpenCVWrapper's conversions of QImages into printer rasters: threshold packing, Stucki
 * dithering and turning white transparent. Two packed forms appear throughout. The desktop form
 * (getForTSPLPrintWith, stuckiDitheringV2) has w/8 bytes per row, drops a partial last byte and
 * sets a bit for paper. The small-printer form has (w+7)/8 bytes and sets a bit for ink, most
 * significant bit first. Pixels turn gray by BT.601 luma after being laid on white paper, and gray
 * 126 or darker is ink. referenceDither is the plain algorithm that the optimised dithering is
 * compared against.
 */
#include "render/raster/LLOpenCVWrapper.h"
#include "support/ByteList.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cstring>
#include <random>
#include <vector>

namespace {

using TestBytes::bytes;

QImage grayImage(int w, int h, int value)
{
    QImage img(w, h, QImage::Format_Grayscale8);
    img.fill(QColor(value, value, value));
    return img;
}

QImage randomGray(int w, int h, unsigned seed)
{
    QImage img(w, h, QImage::Format_Grayscale8);
    // A fixed seed gives the same image on every run.
    std::mt19937 rng(seed);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.scanLine(y)[x] = uchar(rng() & 0xFF);
    return img;
}

// Left half black, right half white, in the given format.
QImage halves(int w, int h, QImage::Format format)
{
    QImage img(w, h, format);
    img.fill(Qt::white);
    QPainter p(&img);
    // Half of 16 columns is one whole byte of black followed by one of white.
    p.fillRect(0, 0, w / 2, h, Qt::black);
    return img;
}

// The dithering written out plainly, as a check on the optimised one:
// reflect-101 sharpening, then Stucki with a clamp after every share.
std::vector<int> referenceDither(const QImage &gray8)
{
    const int w = gray8.width();
    const int h = gray8.height();
    // Reads the gray at (y, x), mirroring coordinates that fall outside so the sharpening has
    // neighbours at every edge.
    auto at = [&](int y, int x) {
        // reflect-101: -1 -> 1, w -> w - 2 (a single row or column mirrors onto itself)
        if (w == 1)
            x = 0;
        if (h == 1)
            y = 0;
        if (x < 0)
            x = -x;
        if (x >= w)
            x = 2 * w - 2 - x;
        if (y < 0)
            y = -y;
        if (y >= h)
            y = 2 * h - 2 - y;
        return int(gray8.constScanLine(y)[x]);
    };
    std::vector<int> m(size_t(w) * size_t(h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Sharpening is 5 × centre minus the four neighbours, so a uniform area keeps its
            // value, e.g. 5 × 100 − 4 × 100 = 100.
            const int v = 5 * at(y, x) - at(y - 1, x) - at(y + 1, x) - at(y, x - 1) - at(y, x + 1);
            m[size_t(y) * w + x] = std::clamp(v, 0, 255);
        }
    // Stucki weights over their sum of 42: the current row spreads only to the two pixels on the
    // right, the next two rows to five pixels each.
    const int weights[3][5] = {{0, 0, 0, 8, 4}, {2, 4, 8, 4, 2}, {1, 2, 4, 2, 1}};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int v = m[size_t(y) * w + x];
            // 128 and up turns white; the error is the value minus its output, e.g. 128 − 255 =
            // −127.
            const int out = v >= 128 ? 255 : 0;
            m[size_t(y) * w + x] = out;
            const int e = v - out;
            for (int dy = 0; dy < 3; ++dy)
                for (int dx = -2; dx <= 2; ++dx) {
                    const int wgt = weights[dy][dx + 2];
                    const int yy = y + dy, xx = x + dx;
                    // Shares that fall below the image or past either side are dropped, not moved
                    // elsewhere.
                    if (wgt == 0 || yy >= h || xx < 0 || xx >= w)
                        continue;
                    int &n = m[size_t(yy) * w + xx];
                    // Integer division truncates toward zero and each share is clamped as it
                    // lands, e.g. an error of 100 gives 100 × 8 / 42 = 19 and 100 × 4 / 42 = 9.
                    n = std::clamp(n + e * wgt / 42, 0, 255);
                }
        }
    return m;
}

} // namespace

TEST(RasterThreshold, HalfBlackHalfWhiteInEveryImageFormat)
{
    for (QImage::Format f : {QImage::Format_Grayscale8, QImage::Format_RGB32, QImage::Format_ARGB32,
                             QImage::Format_ARGB32_Premultiplied, QImage::Format_RGB888, QImage::Format_RGBA8888}) {
        SCOPED_TRACE(int(f));
        const QImage img = halves(16, 1, f);
        // 16×1 with the left half black gives 0x00 then 0xFF in the desktop form (paper bits), and
        // the opposite in the small-printer form.
        EXPECT_EQ(LLOpenCVWrapper::getForTSPLPrintWith(img), bytes({0x00, 0xFF}));
        EXPECT_EQ(LLOpenCVWrapper::getSmallPrinterForTSPLPrintWith(img), bytes({0xFF, 0x00}));
    }
}

// Formats read through a conversion are converted a band of rows at a time:
// every row comes out as from the whole page converted at once, in pages of
// several bands and a partial last one.
TEST(RasterThreshold, ConvertedFormatsGiveTheRowsOfTheirWholeConversion)
{
    // 53 columns, not a multiple of eight, and 101 rows with random alpha, so partial bytes and
    // translucency both come into play.
    QImage colour(53, 101, QImage::Format_ARGB32);
    std::mt19937 rng(7);
    for (int y = 0; y < colour.height(); ++y)
        for (int x = 0; x < colour.width(); ++x)
            colour.setPixel(x, y, qRgba(int(rng() & 0xFF), int(rng() & 0xFF), int(rng() & 0xFF), int(rng() & 0xFF)));
    struct Case {
        QImage::Format format;
        QImage::Format wholeAs;
    };
    // Each format is paired with the one its whole conversion is compared against; Indexed8 goes
    // to premultiplied ARGB because its colours keep their alpha.
    const Case cases[] = {{QImage::Format_Mono, QImage::Format_Grayscale8},
                          {QImage::Format_MonoLSB, QImage::Format_Grayscale8},
                          {QImage::Format_Grayscale16, QImage::Format_Grayscale8},
                          {QImage::Format_Indexed8, QImage::Format_ARGB32_Premultiplied}, // its colours keep their alpha
                          {QImage::Format_RGB888, QImage::Format_RGB32},
                          {QImage::Format_RGBA8888, QImage::Format_ARGB32_Premultiplied}};
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.format));
        const QImage img = colour.convertToFormat(c.format);
        const QImage whole = img.convertToFormat(c.wholeAs);
        EXPECT_EQ(LLOpenCVWrapper::getForTSPLPrintWith(img), LLOpenCVWrapper::getForTSPLPrintWith(whole));
        EXPECT_EQ(LLOpenCVWrapper::getSmallPrinterForTSPLPrintWith(img),
                  LLOpenCVWrapper::getSmallPrinterForTSPLPrintWith(whole));
        // The desktop form of 53 columns is 6 bytes a row; both calls fill 40 rows from the same
        // arguments so the buffers can be compared byte for byte.
        std::vector<uchar> rows(size_t(img.width() / 8) * 40);
        std::vector<uchar> wholeRows(rows.size());
        ASSERT_TRUE(LLOpenCVWrapper::desktopRowsInto(img, 50, 40, rows.data()));
        ASSERT_TRUE(LLOpenCVWrapper::desktopRowsInto(whole, 50, 40, wholeRows.data()));
        EXPECT_EQ(rows, wholeRows);
    }
}

TEST(RasterThreshold, RowWidthsAndTheBitsOfAPartialByte)
{
    // 10 px, 3 rows, all black: desktop drops columns 8 and 9, small-label
    // carries them in bits 7 and 6 of a second byte.
    const QImage black10 = grayImage(10, 3, 0);
    // Desktop keeps 10 / 8 = 1 byte a row, all ink, so 0x00; small-printer keeps 2 bytes, 0xFF and
    // 0xC0 for columns 8 and 9.
    EXPECT_EQ(LLOpenCVWrapper::getForTSPLPrintWith(black10), bytes({0x00, 0x00, 0x00}));
    EXPECT_EQ(LLOpenCVWrapper::getSmallPrinterForTSPLPrintWith(black10),
              bytes({0xFF, 0xC0, 0xFF, 0xC0, 0xFF, 0xC0}));

    // Seven pixels make no whole byte, so the desktop form is empty; small-printer sets the top
    // seven bits, 0xFE.
    const QImage black7 = grayImage(7, 2, 0);
    EXPECT_TRUE(LLOpenCVWrapper::getForTSPLPrintWith(black7).isEmpty());
    EXPECT_EQ(LLOpenCVWrapper::getSmallPrinterForTSPLPrintWith(black7), bytes({0xFE, 0xFE}));

    // Wider rows go through the sixteen-pixel path: a single dot at column 37.
    QImage wide = grayImage(45, 1, 255);
    // Column 37 is in byte 4 at bit 7 − 5 = 2. Small-printer gives 0x04 in byte 4 of 6; desktop
    // gives 0xFF with bit 2 cleared, 0xFB, in byte 4 of 5.
    wide.scanLine(0)[37] = 0;
    EXPECT_EQ(LLOpenCVWrapper::getSmallPrinterForTSPLPrintWith(wide), bytes({0, 0, 0, 0, 0x04, 0}));
    EXPECT_EQ(LLOpenCVWrapper::getForTSPLPrintWith(wide), bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFB}));
}

TEST(RasterThreshold, GraySplitsBetween126And127)
{
    for (int v : {0, 125, 126, 127, 128, 255}) {
        SCOPED_TRACE(v);
        // 126 is the last ink value and 127 the first paper value.
        const bool dot = v <= 126;
        const QImage img = grayImage(8, 1, v);
        EXPECT_EQ(LLOpenCVWrapper::getForTSPLPrintWith(img), bytes({dot ? 0x00 : 0xFF}));
        EXPECT_EQ(LLOpenCVWrapper::getSmallPrinterForTSPLPrintWith(img), bytes({dot ? 0xFF : 0x00}));
    }
}

// Every pixel of rows of every width lands in its own bit, whichever wide
// path (eight, sixteen or thirty-two pixels at a time) packs it: random
// grays around the split, against a pixel-by-pixel reading.
TEST(RasterThreshold, EveryPixelLandsInItsBitAtEveryWidth)
{
    quint32 seed = 99;
    for (int w = 1; w <= 140; ++w) {
        QImage img(w, 3, QImage::Format_Grayscale8);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < w; ++x) {
                seed = seed * 1103515245u + 12345u;
                // (seed >> 24) % 56 is 0 to 55, so every pixel lies between 100 and 155, close to
                // the split on both sides.
                img.scanLine(y)[x] = uchar(100 + (seed >> 24) % 56); // 100..155
            }
        // E.g. width 13 gives 1 desktop byte and 2 small-printer bytes per row.
        const int desktop = w / 8, small = (w + 7) / 8;
        QByteArray white(desktop * 3, 0), black(small * 3, 0);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < w; ++x) {
                const uchar g = img.constScanLine(y)[x];
                // Desktop bits exist only for columns inside whole bytes; paper sets them, while
                // ink sets the small-printer bits.
                if (x < desktop * 8 && g >= 127)
                    white[y * desktop + x / 8] = char(uchar(white[y * desktop + x / 8]) | (0x80 >> (x % 8)));
                if (g <= 126)
                    black[y * small + x / 8] = char(uchar(black[y * small + x / 8]) | (0x80 >> (x % 8)));
            }
        // Below width 8 the desktop form is empty.
        EXPECT_EQ(LLOpenCVWrapper::getForTSPLPrintWith(img), desktop ? white : QByteArray()) << w;
        EXPECT_EQ(LLOpenCVWrapper::getSmallPrinterForTSPLPrintWith(img), black) << w;
    }
}

TEST(RasterThreshold, ColourToGrayMatchesOpenCVLuma)
{
    // Every colour path must agree with OpenCV's RGB-to-gray rounding, so the
    // 126/127 split falls on the same pixels.
    const int w = 67, h = 31;
    QImage rgb(w, h, QImage::Format_RGB32);
    std::mt19937 rng(7);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            rgb.setPixel(x, y, qRgb(int(rng() & 0xFF), int(rng() & 0xFF), int(rng() & 0xFF)));
    const QImage rgb888 = rgb.convertToFormat(QImage::Format_RGB888);
    // The Mat wraps the RGB888 bits with Qt's row stride, so OpenCV reads each row where Qt stored
    // it.
    const cv::Mat src(h, w, CV_8UC3, const_cast<uchar *>(rgb888.constBits()), size_t(rgb888.bytesPerLine()));
    cv::Mat gray;
    cv::cvtColor(src, gray, cv::COLOR_RGB2GRAY);
    QImage grayImg(w, h, QImage::Format_Grayscale8);
    for (int y = 0; y < h; ++y)
        std::memcpy(grayImg.scanLine(y), gray.ptr(y), size_t(w));

    // The RGB32 image and its OpenCV gray must give the same result in every path, threshold and
    // dithering alike.
    EXPECT_EQ(LLOpenCVWrapper::getSmallPrinterForTSPLPrintWith(rgb),
              LLOpenCVWrapper::getSmallPrinterForTSPLPrintWith(grayImg));
    EXPECT_EQ(LLOpenCVWrapper::getForTSPLPrintWith(rgb), LLOpenCVWrapper::getForTSPLPrintWith(grayImg));
    EXPECT_EQ(LLOpenCVWrapper::stuckiDithering(rgb), LLOpenCVWrapper::stuckiDithering(grayImg));

    // Orange is light in true luma (173): no dot.
    QImage orange(8, 1, QImage::Format_RGB32);
    orange.fill(qRgb(255, 165, 0));
    // (255 × 4899 + 165 × 9617 + 8192) >> 14 = 173, well above 126.
    EXPECT_EQ(LLOpenCVWrapper::getSmallPrinterForTSPLPrintWith(orange), bytes({0x00}));
}

TEST(RasterThreshold, TranslucentColoursAreLaidOnPaperBeforeGray)
{
    // Random colours and alphas, in both ARGB forms, against the gray worked
    // out here: colour over white, then BT.601 luma rounded.
    const int w = 53, h = 9;
    QImage straight(w, h, QImage::Format_ARGB32);
    QImage expected(w, h, QImage::Format_Grayscale8);
    std::mt19937 rng(11);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int a = int(rng() % 256), r = int(rng() % 256), g = int(rng() % 256), b = int(rng() % 256);
            straight.setPixel(x, y, qRgba(r, g, b, a));
            // Straight alpha over white, rounded: e.g. black at alpha 127 gives (0 + 255 × 128 +
            // 127) / 255 = 128.
            auto over = [a](int c) { return (c * a + 255 * (255 - a) + 127) / 255; };
            // BT.601 weights in units of 1/16384 (4899 + 9617 + 1868 = 16384), with 8192 added to
            // round.
            expected.scanLine(y)[x] = uchar((over(r) * 4899 + over(g) * 9617 + over(b) * 1868 + 8192) >> 14);
        }
    const QImage pre = straight.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage want = LLOpenCVWrapper::stuckiDithering(expected);
    EXPECT_EQ(LLOpenCVWrapper::stuckiDithering(straight), want);
    // Premultiplied pixels are laid on white as stored: colour + (255 - alpha).
    const QImage got = LLOpenCVWrapper::stuckiDithering(pre);
    ASSERT_FALSE(got.isNull());
    QImage preGray(w, h, QImage::Format_Grayscale8);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const QRgb raw = reinterpret_cast<const QRgb *>(pre.constScanLine(y))[x];
            // A premultiplied colour is already scaled by its alpha, so the white under it adds
            // 255 − alpha; min keeps sums over 255 in range.
            const int paper = 255 - qAlpha(raw);
            auto over = [paper](int c) { return std::min(c + paper, 255); };
            preGray.scanLine(y)[x] =
                uchar((over(qRed(raw)) * 4899 + over(qGreen(raw)) * 9617 + over(qBlue(raw)) * 1868 + 8192) >> 14);
        }
    // Comparing dithered outputs makes the whole gray value matter, since it feeds the spread
    // error, not only which side of the split it falls on.
    EXPECT_EQ(got, LLOpenCVWrapper::stuckiDithering(preGray));
}

TEST(RasterThreshold, TransparentAreasArePaper)
{
    for (QImage::Format f : {QImage::Format_ARGB32, QImage::Format_ARGB32_Premultiplied, QImage::Format_RGBA8888}) {
        SCOPED_TRACE(int(f));
        QImage img(16, 2, f);
        img.fill(Qt::transparent);
        // 16 clear columns over 2 rows read as paper: 2 desktop bytes of 0xFF a row, small-printer
        // all zero.
        EXPECT_EQ(LLOpenCVWrapper::getForTSPLPrintWith(img), bytes({0xFF, 0xFF, 0xFF, 0xFF}));
        EXPECT_EQ(LLOpenCVWrapper::getSmallPrinterForTSPLPrintWith(img), bytes({0, 0, 0, 0}));
        EXPECT_EQ(LLOpenCVWrapper::getSmallPrinterForStuckiDitheringV2(img), bytes({0, 0, 0, 0}));
        // Half-transparent black is mid gray over paper (128): no dot.
        img.fill(QColor(0, 0, 0, 127));
        EXPECT_EQ(LLOpenCVWrapper::getSmallPrinterForTSPLPrintWith(img), bytes({0, 0, 0, 0}));
        img.fill(QColor(0, 0, 0, 200));
        // Black at alpha 200 over white is (255 × 55 + 127) / 255 = 55, so every pixel is ink.
        EXPECT_EQ(LLOpenCVWrapper::getSmallPrinterForTSPLPrintWith(img), bytes({0xFF, 0xFF, 0xFF, 0xFF}));
    }
}

TEST(RasterThreshold, RunsOfPaperAndInkGiveTheSameGrayAsAnyPixel)
{
    // Pages are mostly white or clear paper and solid black; the row reader
    // takes such pixels eight at a time. Groups of only those, groups with one
    // other pixel, and a ragged row end must all read as the pixels would
    // singly.
    const int w = 8 * 24 + 5, h = 12;
    // Opaque white, opaque black and fully clear; RGB32 draws only from the first two.
    const QRgb plain[] = {0xFFFFFFFFu, 0xFF000000u, 0x00000000u};
    std::mt19937 rng(23);
    for (QImage::Format f : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
        SCOPED_TRACE(int(f));
        QImage img(w, h, f);
        QImage expected(w, h, QImage::Format_Grayscale8);
        for (int y = 0; y < h; ++y) {
            auto *row = reinterpret_cast<QRgb *>(img.scanLine(y));
            for (int x = 0; x < w; ++x) {
                // Every third group holds one gray pixel, the rest plain pixels.
                QRgb p = plain[rng() % (f == QImage::Format_RGB32 ? 2 : 3)];
                // A gray pixel goes where x % 8 equals a fresh random draw, so only every third
                // group of eight can hold one; its gray sits near the split.
                if ((x / 8) % 3 == 2 && x % 8 == int(rng() % 8))
                    p = qRgb(120 + int(rng() % 16), 127, 130);
                if (f == QImage::Format_RGB32)
                    p |= 0xFF000000u;
                row[x] = p;
                // The premultiplied formula also fits opaque pixels, where paper is 0.
                const int paper = 255 - qAlpha(p);
                auto over = [paper](int c) { return std::min(c + paper, 255); };
                expected.scanLine(y)[x] =
                    uchar((over(qRed(p)) * 4899 + over(qGreen(p)) * 9617 + over(qBlue(p)) * 1868 + 8192) >> 14);
            }
        }
        // 8 × 24 + 5 = 197 columns: 24 whole groups and a ragged end of 5.
        EXPECT_EQ(LLOpenCVWrapper::getForTSPLPrintWith(img), LLOpenCVWrapper::getForTSPLPrintWith(expected));
        EXPECT_EQ(LLOpenCVWrapper::getSmallPrinterForTSPLPrintWith(img),
                  LLOpenCVWrapper::getSmallPrinterForTSPLPrintWith(expected));
        EXPECT_EQ(LLOpenCVWrapper::stuckiDithering(img), LLOpenCVWrapper::stuckiDithering(expected));
    }
}

TEST(RasterThreshold, UnusableImagesGiveEmptyResults)
{
    // A huge image whose pixels are never read: the size check comes first.
    static uchar one = 0;
    // Wraps one static byte without copying; the declared sizes are what the checks reject.
    const QImage huge(&one, 20000, 7000, 20000, QImage::Format_Grayscale8);
    const QImage tooWide(&one, 70000, 1, 70000, QImage::Format_Grayscale8);
    // A null image, a zero-width image, 140 million pixels, and a single 70000-pixel row.
    for (const QImage &img : {QImage(), QImage(0, 5, QImage::Format_RGB32), huge, tooWide}) {
        EXPECT_TRUE(LLOpenCVWrapper::getForTSPLPrintWith(img).isEmpty());
        EXPECT_TRUE(LLOpenCVWrapper::getSmallPrinterForTSPLPrintWith(img).isEmpty());
        EXPECT_TRUE(LLOpenCVWrapper::getSmallPrinterForStuckiDitheringV2(img).isEmpty());
        EXPECT_TRUE(LLOpenCVWrapper::stuckiDitheringV2(img).isEmpty());
        EXPECT_TRUE(LLOpenCVWrapper::stuckiDithering(img).isNull());
        EXPECT_TRUE(LLOpenCVWrapper::convertWhiteToTransparentWithOpenCV(img).isNull());
    }
}

TEST(RasterStucki, UniformGray128GivesAPatternNotWhite)
{
    const QImage out = LLOpenCVWrapper::stuckiDithering(grayImage(20, 10, 128));
    ASSERT_EQ(out.format(), QImage::Format_Grayscale8);
    ASSERT_EQ(out.size(), QSize(20, 10));
    // Sharpened uniform 128 stays 128, so the first pixel turns white and its −127 error darkens
    // the next.
    EXPECT_EQ(out.constScanLine(0)[0], 255);
    EXPECT_EQ(out.constScanLine(0)[1], 0); // 128 - 24 = 104
    int black = 0;
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x) {
            const int v = out.constScanLine(y)[x];
            EXPECT_TRUE(v == 0 || v == 255);
            black += v == 0;
        }
    // Between 60 and 140 of the 200 pixels black, roughly half, as a mid gray should give.
    EXPECT_GT(black, 60);
    EXPECT_LT(black, 140);
}

TEST(RasterStucki, BlackAndWhiteStayAsTheyAre)
{
    for (int v : {0, 255}) {
        const QImage out = LLOpenCVWrapper::stuckiDithering(grayImage(13, 7, v));
        for (int y = 0; y < 7; ++y)
            for (int x = 0; x < 13; ++x)
                ASSERT_EQ(out.constScanLine(y)[x], v);
    }
}

TEST(RasterStucki, MatchesThePlainAlgorithmOnEveryShape)
{
    // Edges are where the shortcuts live: single rows and columns, two rows,
    // widths below and around the five-pixel spread.
    const QSize sizes[] = {{1, 1}, {1, 9}, {9, 1}, {2, 2}, {3, 2}, {4, 3}, {5, 5}, {6, 1}, {37, 23}, {130, 3}};
    // The seed rises per size so each shape gets its own random image.
    unsigned seed = 1;
    for (QSize s : sizes) {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(s.width()).arg(s.height()).toStdString());
        const QImage in = randomGray(s.width(), s.height(), seed++);
        const std::vector<int> ref = referenceDither(in);
        const QImage out = LLOpenCVWrapper::stuckiDithering(in);
        ASSERT_EQ(out.size(), s);
        for (int y = 0; y < s.height(); ++y)
            for (int x = 0; x < s.width(); ++x)
                ASSERT_EQ(out.constScanLine(y)[x], ref[size_t(y) * s.width() + x]) << x << "," << y;

        // Both packed forms carry the same dots.
        const QByteArray small = LLOpenCVWrapper::getSmallPrinterForStuckiDitheringV2(in);
        const QByteArray desk = LLOpenCVWrapper::stuckiDitheringV2(in);
        // E.g. width 9 gives 2 small-printer bytes and 1 desktop byte per row.
        const int sb = (s.width() + 7) / 8, db = s.width() / 8;
        ASSERT_EQ(small.size(), sb * s.height());
        ASSERT_EQ(desk.size(), db * s.height());
        for (int y = 0; y < s.height(); ++y)
            for (int x = 0; x < s.width(); ++x) {
                const bool black = ref[size_t(y) * s.width() + x] == 0;
                // Most significant bit first within each byte.
                const int bit = 7 - x % 8;
                EXPECT_EQ(bool(uchar(small[y * sb + x / 8]) >> bit & 1), black);
                if (x / 8 < db)
                    EXPECT_EQ(bool(uchar(desk[y * db + x / 8]) >> bit & 1), !black);
            }
    }
}

TEST(RasterStucki, OneRowSpreadsOnlyToTheRight)
{
    // Row of 100: sharpened by reflection to 100 everywhere. x0 -> 0, error 100:
    // x1 += 19, x2 += 9. x1 = 119 -> 0, ...
    const QImage out = LLOpenCVWrapper::stuckiDithering(grayImage(6, 1, 100));
    // The reference run on the same image gives the expected value of every pixel.
    const std::vector<int> ref = referenceDither(grayImage(6, 1, 100));
    for (int x = 0; x < 6; ++x)
        EXPECT_EQ(out.constScanLine(0)[x], ref[size_t(x)]);
    EXPECT_EQ(out.constScanLine(0)[0], 0);
    EXPECT_EQ(out.constScanLine(0)[1], 0);   // 119
    EXPECT_EQ(out.constScanLine(0)[2], 255); // 100 + 9 + 22 = 131
}

TEST(RasterStucki, SameOutputOnEveryRun)
{
    const QImage in = randomGray(300, 200, 99);
    // The packed dithered result of a 300×200 image is computed four times and must not change.
    const QByteArray first = LLOpenCVWrapper::getSmallPrinterForStuckiDitheringV2(in);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(LLOpenCVWrapper::getSmallPrinterForStuckiDitheringV2(in), first);
}

TEST(RasterWhiteToTransparent, OnlyPureWhiteBecomesClear)
{
    QImage img(3, 1, QImage::Format_RGB32);
    // Only exactly (255, 255, 255) becomes clear; one step off in blue stays opaque, and black
    // keeps alpha 255.
    img.setPixel(0, 0, qRgb(255, 255, 255));
    img.setPixel(1, 0, qRgb(0, 0, 0));
    img.setPixel(2, 0, qRgb(255, 255, 254));
    const QImage out = LLOpenCVWrapper::convertWhiteToTransparentWithOpenCV(img);
    ASSERT_EQ(out.format(), QImage::Format_ARGB32);
    EXPECT_EQ(qAlpha(out.pixel(0, 0)), 0);
    EXPECT_EQ(out.pixel(1, 0), qRgba(0, 0, 0, 255));
    EXPECT_EQ(out.pixel(2, 0), qRgba(255, 255, 254, 255));
}
