/*
 * Checks BarcodeDrawing by painting codes onto white images and judging the result two ways:
 * zxing-cpp must read back the expected text, and pixel probes at computed positions check bar
 * lengths, margins, text placement, colour and blankness. Most scan tests go through drawAt300,
 * which turns the painter about the canvas centre and then calls drawBarcodeWithText. The static
 * shownText, encodedText and humanReadableText are checked without drawing.
 * CodeImageCache::shared() is process-wide state, so the cache test clears it before it counts
 * entries.
 */
#include "BarcodeDecodeSupport.h"
#include "CodeShapeElementSupport.h"

#include "elements/CodeImageCache.h"
#include "elements/DzBarcode.h"
#include "render/BarcodeDrawing.h"

#include <QPainter>
#include <cmath>
#include <gtest/gtest.h>

namespace {

using BarcodeDecode::Symbol;
using CodeShapeTest::kDots;

// Pairs each encode mode with its content, the text a scanner must return, and the zxing format
// that reading is limited to. Content and scanned text differ where drawing completes the number.
// For mode 4, 690123456789 gains check digit 2: weighting its digits 1, 3, 1, 3 from the left sums
// to 128, and 130 - 128 = 2. For mode 2, the nine digits gain a leading zero.
const QList<Symbol> &everySymbology()
{
    // A function-local static, built on the first call and returned by reference, so every test
    // shares the one list.
    static const QList<Symbol> symbols = {
        {0, QStringLiteral("ABC123"), QStringLiteral("ABC123"), ZXing::BarcodeFormat::Code39},
        {1, QStringLiteral("12345678"), QStringLiteral("12345678"), ZXing::BarcodeFormat::Code128},
        {1, QStringLiteral("Tabrino42"), QStringLiteral("Tabrino42"), ZXing::BarcodeFormat::Code128},
        {2, QStringLiteral("123456789"), QStringLiteral("0123456789"), ZXing::BarcodeFormat::ITF},
        {3, QStringLiteral("123456"), QStringLiteral("123456"), ZXing::BarcodeFormat::Codabar},
        {4, QStringLiteral("690123456789"), QStringLiteral("6901234567892"), ZXing::BarcodeFormat::EAN13},
        {5, QStringLiteral("1234567"), QStringLiteral("12345670"), ZXing::BarcodeFormat::EAN8},
        {6, QStringLiteral("69012345678"), QStringLiteral("690123456787"), ZXing::BarcodeFormat::UPCA},
        {7, QStringLiteral("0123456"), QStringLiteral("01234565"), ZXing::BarcodeFormat::UPCE},
    };
    return symbols;
}

// A barcode of a 40 x 15 mm box at 300 dpi, turned about the box centre,
// on a white canvas with room for the turn.
QImage drawAt300(const Symbol &s, int degrees, bool hideText = false, double widthMM = 40)
{
    const double w = widthMM * kDots;
    const double h = 15 * kDots;
    // The canvas is square, with 120 pixels beyond the longer side of the box, so the box still
    // fits after a 90 degree turn about the centre. The 40 mm width exceeds the 15 mm height, so
    // side is ceil(w) + 120.
    const int side = int(std::ceil(std::max(w, h))) + 120;
    QImage image = BarcodeDecode::whiteImage(side, side);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(side / 2.0, side / 2.0);
    // Translating to the centre, rotating, then translating back makes the turn pivot on the
    // canvas centre, which is also the centre of the box.
    p.translate(c);
    p.rotate(degrees);
    p.translate(-c);
    BarcodeDrawing d(p, kDots);
    // The box is offset by half its size from c, so its centre is the canvas centre. The text
    // height is 3 mm in dots.
    const bool drawn = d.drawBarcodeWithText(s.content, QString(), QStringLiteral("ttf"), QStringLiteral("Font"),
                                             3 * kDots, 0, c.x() - w / 2, c.y() - h / 2, w, h, s.mode, 2, 0,
                                             hideText, 0, 0);
    // EXPECT rather than ASSERT, so the image is still returned and the caller's scan check
    // reports too.
    EXPECT_TRUE(drawn) << s.content.toStdString();
    return image;
}

bool dark(const QImage &img, int x, int y)
{
    // Mid-gray threshold: antialiased edge pixels lighter than half count as paper.
    return qGray(img.pixel(x, y)) < 128;
}

QImage blank(int w, int h)
{
    return BarcodeDecode::whiteImage(w, h);
}

bool isBlank(const QImage &img)
{
    // Compares against exact white, so even a faint antialiased tint counts as ink.
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) != qRgb(255, 255, 255))
                return false;
    return true;
}

} // namespace

TEST(BarcodeDrawing, EverySymbologyScansAsItsContentAtZeroAndNinetyDegrees)
{
    for (const Symbol &s : everySymbology()) {
        for (int degrees : {0, 90}) {
            // Reading is limited to s.format, so a read as some other symbology fails instead of
            // passing.
            const BarcodeDecode::Read r = BarcodeDecode::read(drawAt300(s, degrees), s.format);
            EXPECT_TRUE(r.valid) << "mode " << s.mode << " at " << degrees;
            EXPECT_EQ(r.text, s.scanned) << "mode " << s.mode << " at " << degrees;
        }
    }
}

TEST(BarcodeDrawing, Code39EncodesWithoutAsterisksAndShowsThem)
{
    // The optional is empty when content is rejected; it is dereferenced only after the ASSERT.
    const auto shown = BarcodeDrawing::shownText(QStringLiteral("ABC"), 0);
    ASSERT_TRUE(shown);
    // Whether or not the shown text carries asterisks, encodedText returns the bare ABC.
    // humanReadableText adds the start and stop asterisks for mode 0 only, and leaves mode 1 text
    // as it is.
    EXPECT_EQ(BarcodeDrawing::encodedText(*shown, 0), QStringLiteral("ABC"));
    EXPECT_EQ(BarcodeDrawing::encodedText(QStringLiteral("*ABC*"), 0), QStringLiteral("ABC"));
    EXPECT_EQ(BarcodeDrawing::humanReadableText(*shown, 0), QStringLiteral("*ABC*"));
    EXPECT_EQ(BarcodeDrawing::humanReadableText(QStringLiteral("ABC"), 1), QStringLiteral("ABC"));
    // Only mode and content matter to drawAt300; the expected scan and format fields stay empty.
    const auto r = BarcodeDecode::read(drawAt300({0, QStringLiteral("ABC"), {}, {}}, 0),
                                       ZXing::BarcodeFormat::Code39);
    EXPECT_EQ(r.text, QStringLiteral("ABC"));
}

TEST(BarcodeDrawing, Code128OfFortyByFifteenMillimetresScans)
{
    // Read with the default Any format, so the format check proves the symbol is detected as Code
    // 128.
    const auto r = BarcodeDecode::read(drawAt300({1, QStringLiteral("12345678"), {}, {}}, 0));
    EXPECT_EQ(r.format, ZXing::BarcodeFormat::Code128);
    EXPECT_EQ(r.text, QStringLiteral("12345678"));
}

TEST(BarcodeDrawing, RejectedContentDrawsNothingInsteadOfASample)
{
    // Each entry must make drawBarcodeWithText return false and leave the image exactly white. In
    // the second group, 1234567890009 needs check digit 5, not 9. 01234560 differs from the valid
    // UPC-E 01234565 only in its last digit. The 14, 9 and 13 digit strings are longer than modes
    // 4, 5 and 6 take.
    const struct {
        qint64 mode;
        QString content;
    } rejected[] = {
        {0, QStringLiteral("abc-def!")}, {1, QStringLiteral("Hello, World!")}, {2, QStringLiteral("12a4")},
        {4, QStringLiteral("12345a")},   {5, QStringLiteral("x")},             {0, QString()},
        // Cleaning would cut or change the digits: another code would scan.
        {4, QStringLiteral("1234567890009")}, {4, QStringLiteral("12345678901234")},
        {5, QStringLiteral("123456789")},     {6, QStringLiteral("6901234567880")},
        {7, QStringLiteral("22345673")},      {7, QStringLiteral("01234560")},
    };
    for (const auto &c : rejected) {
        QImage img = blank(600, 250);
        QPainter p(&img);
        BarcodeDrawing d(p, kDots);
        EXPECT_FALSE(d.drawBarcodeWithText(c.content, {}, {}, {}, 30, 0, 10, 10, 500, 200, c.mode, 2, 0, false, 0, 0))
            << c.content.toStdString();
        p.end();
        // An exact-white image shows that neither a sample nor part of a code was painted.
        EXPECT_TRUE(isBlank(img)) << c.content.toStdString();
    }
}

// Completion only pads and appends. For mode 4, 123 becomes 000000000123, whose last three digits
// weighted 3, 1, 3 give 3 + 2 + 9 = 14, so the check digit is 6. A complete 13-digit code comes
// back unchanged, and Code 128 text is untouched.
TEST(BarcodeDrawing, CompletionAddsOnlyLeadingZerosAndCheckDigits)
{
    const struct {
        qint64 mode;
        QString content;
        QString shown;
    } cases[] = {
        {4, QStringLiteral("690123456789"), QStringLiteral("6901234567892")},
        {4, QStringLiteral("6901234567892"), QStringLiteral("6901234567892")},
        {4, QStringLiteral("123"), QStringLiteral("0000000001236")},
        {2, QStringLiteral("123456789"), QStringLiteral("0123456789")},
        {1, QStringLiteral("Tabrino42"), QStringLiteral("Tabrino42")},
    };
    for (const auto &c : cases) {
        const auto shown = BarcodeDrawing::shownText(c.content, c.mode);
        ASSERT_TRUE(shown) << c.content.toStdString();
        EXPECT_EQ(BarcodeDrawing::encodedText(*shown, c.mode), c.shown) << c.content.toStdString();
    }
}

TEST(BarcodeDrawing, HiddenTextEan13HasEqualBarsOverTheFullHeightAndNoDigits)
{
    // Confirms the text encodes before drawing is judged.
    const auto modules = DzBarcode::barcodeArrayWithString(QStringLiteral("6901234567892"), 4);
    ASSERT_TRUE(modules);
    QImage img = blank(640, 300);
    QPainter p(&img);
    BarcodeDrawing d(p, kDots);
    // With hideText true, the box runs from y 20 to 219. Every row must then match, which rules
    // out digits and shortened bars.
    ASSERT_TRUE(d.drawBarcodeWithText(QStringLiteral("6901234567892"), {}, {}, {}, 40, 0, 20, 20, 520, 200, 4, 2, 0,
                                      true, 0, 0));
    p.end();
    const int top = 20;
    const int bottom = 219;
    // Every row of the box shows the same bars: equal lengths, no text.
    for (int y = top; y <= bottom; ++y) {
        for (int x = 0; x < img.width(); ++x)
            ASSERT_EQ(dark(img, x, y), dark(img, x, top + 5)) << x << "," << y;
    }
    int bars = 0;
    for (int x = 0; x < img.width(); ++x)
        bars += dark(img, x, top + 5) ? 1 : 0;
    // More than 100 dark columns shows that bars were drawn, so an all-white box cannot pass the
    // row check.
    EXPECT_GT(bars, 100);
}

TEST(BarcodeDrawing, Ean13DigitBarsStopAboveTheTextAndGuardBarsReachIntoIt)
{
    const QString text = QStringLiteral("6901234567892");
    const auto modules = DzBarcode::barcodeArrayWithString(text, 4);
    ASSERT_TRUE(modules);
    ASSERT_EQ(modules->size(), 104);
    const double mw = 5;
    // 600 pixels is 120 modules of 5, the 104 modules plus 16. The probes assume 8 of the extra
    // modules lie to the left, so module i is centred at 8 * mw + i * mw + mw / 2.
    const double width = (104 + 16) * mw;
    const double y = 100;
    const double h = 300;
    const double fh = 40;
    QImage img = blank(int(width) + 40, 500);
    QPainter p(&img);
    BarcodeDrawing d(p, kDots);
    d.drawEAN13(*modules, text, {}, fh, 0, 0, y, width, h, 0);
    p.end();

    // textTop = 100 + 300 - 40 = 360.
    const double textTop = y + h - fh;
    // The first bar of the start guard: module 4.
    const int guardX = int(8 * mw + 4 * mw + mw / 2);
    ASSERT_EQ(modules->at(4), QStringLiteral("1"));
    EXPECT_TRUE(dark(img, guardX, int(y + 2)));
    // The guard bar is dark at y 380, the middle of the text box, but is paper at 385, so guard
    // bars reach half way into the text height.
    EXPECT_TRUE(dark(img, guardX, int(textTop + fh / 2)));
    EXPECT_FALSE(dark(img, guardX, int(textTop + fh / 2 + mw)));
    // A bar of the left digits.
    int digitModule = -1;
    // Modules 10 to 44 lie in the left digit half, after the start guard.
    for (int i = 10; i < 45; ++i) {
        if (modules->at(i) == QLatin1String("1")) {
            digitModule = i;
            break;
        }
    }
    ASSERT_GT(digitModule, 0);
    const int digitX = int(8 * mw + digitModule * mw + mw / 2);
    // A digit bar is dark at y 355 but is paper at int(358.5) = 358, so it ends half a module
    // above the text box.
    EXPECT_TRUE(dark(img, digitX, int(textTop - mw)));
    // Half a module of paper above the text box.
    EXPECT_FALSE(dark(img, digitX, int(textTop - mw / 2 + 1)));
    // The digits are drawn under the bars.
    bool textInk = false;
    // The text box strip from x 80 to 279 must hold ink of the left digits.
    for (int yy = int(textTop); yy < int(textTop + fh); ++yy)
        for (int xx = int(16 * mw); xx < int(56 * mw); ++xx)
            textInk = textInk || dark(img, xx, yy);
    EXPECT_TRUE(textInk);
}

TEST(BarcodeDrawing, GuardPatternsAreLongAndEveryDigitBarIsShort)
{
    // Guard modules of each retail symbol in its module list (4 quiet modules first).
    const struct {
        qint64 mode;
        QString text;
        QList<int> guards;
        QList<int> longDigits; // UPC-A's first and last digit
    } cases[] = {
        {4, QStringLiteral("6901234567892"), {4, 5, 6, 49, 50, 51, 52, 53, 96, 97, 98}, {}},
        {5, QStringLiteral("12345670"), {4, 5, 6, 35, 36, 37, 38, 39, 68, 69, 70}, {}},
        {6, QStringLiteral("690123456787"), {4, 5, 6, 49, 50, 51, 52, 53, 96, 97, 98},
         {7, 8, 9, 10, 11, 12, 13, 89, 90, 91, 92, 93, 94, 95}},
        {7, QStringLiteral("01234565"), {4, 5, 6, 49, 50, 51, 52, 53, 54}, {}},
    };
    // Every bar must be dark at y 150, above the text. At y 190 it must be dark exactly when its
    // module is a guard, or, for UPC-A, a module of the first or last digit (7 modules each).
    for (const auto &c : cases) {
        const auto modules = DzBarcode::barcodeArrayWithString(c.text, c.mode);
        ASSERT_TRUE(modules);
        const double mw = 4;
        const double height = 200;
        QImage img = blank(int(modules->size() * mw) + 20, 300);
        QPainter p(&img);
        BarcodeDrawing d(p, kDots);
        d.drawBarcodeArray(*modules, 0, 0, modules->size() * mw, height, 40, c.mode);
        p.end();
        for (int i = 0; i < modules->size(); ++i) {
            // Spaces within the guard lists are skipped; only bars are probed.
            if (modules->at(i) != QLatin1String("1"))
                continue;
            const bool isLong = c.guards.contains(i) || c.longDigits.contains(i);
            EXPECT_EQ(dark(img, int(i * mw + mw / 2), int(height - 10)), isLong)
                << "mode " << c.mode << " module " << i;
            EXPECT_TRUE(dark(img, int(i * mw + mw / 2), int(height - 50))) << "mode " << c.mode << " module " << i;
        }
    }
}

TEST(BarcodeDrawing, RetailLayoutsDrawNothingForShortTexts)
{
    // Each retail layout gets a valid module list but text one digit short of its completed form,
    // and drawBarcodeArray gets no modules. None may paint.
    const auto ean13 = DzBarcode::barcodeArrayWithString(QStringLiteral("6901234567892"), 4);
    const auto ean8 = DzBarcode::barcodeArrayWithString(QStringLiteral("12345670"), 5);
    const auto upca = DzBarcode::barcodeArrayWithString(QStringLiteral("690123456787"), 6);
    const auto upce = DzBarcode::barcodeArrayWithString(QStringLiteral("01234565"), 7);
    ASSERT_TRUE(ean13 && ean8 && upca && upce);
    QImage img = blank(700, 300);
    QPainter p(&img);
    BarcodeDrawing d(p, kDots);
    d.drawEAN13(*ean13, QStringLiteral("690123456789"), {}, 30, 0, 10, 10, 600, 200, 0);
    d.drawEAN8(*ean8, QStringLiteral("1234567"), {}, 30, 0, 10, 10, 600, 200, 0);
    d.drawUPCA(*upca, QStringLiteral("69012345678"), {}, 30, 0, 10, 10, 600, 200, 0);
    d.drawUPCE(*upce, QStringLiteral("0123456"), {}, 30, 0, 10, 10, 600, 200, 0);
    d.drawBarcodeArray({}, 10, 10, 600, 200, 0, 1);
    p.end();
    EXPECT_TRUE(isBlank(img));
}

TEST(BarcodeDrawing, SameContentIsEncodedOnceUntilTheCacheIsCleared)
{
    // The cache is shared across tests, so it is emptied before counting.
    CodeImageCache::shared().clear();
    QImage img = blank(600, 250);
    QPainter p(&img);
    BarcodeDrawing d(p, kDots);
    auto draw = [&] {
        d.drawBarcodeWithText(QStringLiteral("12345678"), {}, {}, {}, 30, 0, 10, 10, 500, 200, 1, 2, 0, false, 0, 0);
    };
    draw();
    EXPECT_EQ(CodeImageCache::shared().count(), 1);
    draw();
    EXPECT_EQ(CodeImageCache::shared().count(), 1);
    // The same content under mode 0 adds a second entry, so entries are told apart by mode as well
    // as content.
    d.drawBarcodeWithText(QStringLiteral("12345678"), {}, {}, {}, 30, 0, 10, 10, 500, 200, 0, 2, 0, false, 0, 0);
    EXPECT_EQ(CodeImageCache::shared().count(), 2);
    CodeImageCache::shared().clear();
    EXPECT_EQ(CodeImageCache::shared().count(), 0);
    draw();
    EXPECT_EQ(CodeImageCache::shared().count(), 1);
}

TEST(BarcodeDrawing, NarrowBoxIsDrawnAtTheMinimumWidthCentredOnAWholePixel)
{
    const QString text = QStringLiteral("12345678");
    const auto modules = DzBarcode::barcodeArrayWithString(text, 1);
    ASSERT_TRUE(modules);
    // Positions of the first and last bar module, used to predict where ink starts and ends.
    const int first = int(modules->indexOf(QStringLiteral("1")));
    const int last = int(modules->lastIndexOf(QStringLiteral("1")));
    QImage img = blank(500, 120);
    QPainter p(&img);
    BarcodeDrawing d(p, kDots);
    // 400 / 300 < 2: drawn 300 wide from ceil(10.3 + 50) = 61.
    ASSERT_TRUE(d.drawBarcodeWithText(text, {}, {}, {}, 20, 0, 10.3, 10, 400, 100, 1, 2, 0, true, 300, 0));
    p.end();
    // Module width once the code is drawn at the 300-pixel minimum.
    const double m = 300.0 / double(modules->size());
    int left = -1;
    int right = -1;
    for (int x = 0; x < img.width(); ++x) {
        // Row 50 lies inside the bars, since the box spans y 10 to 110 and its text is hidden.
        if (dark(img, x, 50)) {
            if (left < 0)
                left = x;
            right = x;
        }
    }
    EXPECT_NEAR(left, 61 + first * m, 1.0);
    // right is the last dark pixel, so right + 1 is the edge where the last bar ends.
    EXPECT_NEAR(right + 1, 61 + (last + 1) * m, 1.0);
}

TEST(BarcodeDrawing, WideEnoughBoxAndZeroMinimumKeepTheBox)
{
    const QString text = QStringLiteral("12345678");
    const auto modules = DzBarcode::barcodeArrayWithString(text, 1);
    ASSERT_TRUE(modules);
    const int first = int(modules->indexOf(QStringLiteral("1")));
    // A minimum of 0 sets no minimum. A minimum of 200 gives 400 / 200 = 2, which is not below 2.
    // Both keep the 400-wide box from x 10.
    for (qint32 minWidth : {0, 200}) {
        QImage img = blank(500, 120);
        QPainter p(&img);
        BarcodeDrawing d(p, kDots);
        ASSERT_TRUE(d.drawBarcodeWithText(text, {}, {}, {}, 20, 0, 10, 10, 400, 100, 1, 2, 0, true, minWidth, 0));
        p.end();
        int left = -1;
        for (int x = 0; x < img.width() && left < 0; ++x)
            left = dark(img, x, 50) ? x : -1;
        EXPECT_NEAR(left, 10 + first * 400.0 / double(modules->size()), 1.0) << minWidth;
    }
}

TEST(BarcodeDrawing, TextAboveStartsTheBarsOneModuleBelowTheTextBox)
{
    const QString text = QStringLiteral("12345678");
    const auto modules = DzBarcode::barcodeArrayWithString(text, 1);
    ASSERT_TRUE(modules);
    const double width = 500;
    const double m = width / double(modules->size());
    const double fh = 30;
    QImage img = blank(560, 260);
    QPainter p(&img);
    BarcodeDrawing d(p, kDots);
    // Passes 1 in the argument where other calls pass 0, which puts the text above the bars.
    ASSERT_TRUE(d.drawBarcodeWithText(text, {}, {}, {}, fh, 0, 10, 10, width, 200, 1, 2, 1, false, 0, 0));
    p.end();
    const int firstBar = int(modules->indexOf(QStringLiteral("1")));
    const int x = int(10 + firstBar * m + m / 2);
    int top = -1;
    for (int y = 0; y < img.height() && top < 0; ++y)
        top = dark(img, x, y) && dark(img, x, y + 3) && dark(img, x, y + 6) ? y : -1;
    // The square cap reaches back to the line start, y + fh + m.
    EXPECT_NEAR(top, 10 + fh + m, 1.0);
    // The text is above, the bars run to the bottom of the box.
    EXPECT_TRUE(dark(img, x, int(10 + 200 - m)));
}

TEST(BarcodeDrawing, BarsAndTextTakeTheGivenColour)
{
    QImage img = blank(600, 250);
    QPainter p(&img);
    BarcodeDrawing d(p, kDots, QColor(0xE0, 0x10, 0x10));
    ASSERT_TRUE(d.drawBarcodeWithText(QStringLiteral("12345678"), {}, {}, {}, 30, 0, 10, 10, 500, 200, 1, 2, 0,
                                      false, 0, 0));
    p.end();
    int red = 0;
    int black = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = img.pixelColor(x, y);
            // Only exact matches count, so antialiased edge pixels count as neither colour.
            red += c == QColor(0xE0, 0x10, 0x10) ? 1 : 0;
            black += c == QColor(Qt::black) ? 1 : 0;
        }
    EXPECT_GT(red, 1000);
    // No pure black anywhere: the text is drawn in the given colour as well.
    EXPECT_EQ(black, 0);
}

TEST(BarcodeDrawing, HumanReadableLineStaysOneLineInsideItsBox)
{
    for (const qint64 alignment : {0, 1, 2, 3}) {
        QImage img = blank(400, 200);
        QPainter p(&img);
        BarcodeDrawing d(p, kDots);
        // Far wider than the box at this height: made smaller, never wrapped.
        const QRectF box(50, 50, 120, 40);
        d.drawCodeText(QStringLiteral("12345678901234567890"), {}, 40, 0, box, alignment);
        p.end();
        QRect ink;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (dark(img, x, y))
                    ink = ink.united(QRect(x, y, 1, 1));
        ASSERT_FALSE(ink.isNull());
        EXPECT_GE(ink.left(), int(box.left()) - 1) << alignment;
        EXPECT_LE(ink.right(), int(box.right()) + 1) << alignment;
        // The ink must stay within 1 pixel of the box sides, and its bottom must be above box top
        // + 40, which keeps it to one line.
        EXPECT_LT(ink.bottom(), int(box.top() + 40)) << alignment;
        // The last digit is there: ink reaches the right part of the box.
        EXPECT_GT(ink.right(), int(box.right()) - 12) << alignment;
    }
}
