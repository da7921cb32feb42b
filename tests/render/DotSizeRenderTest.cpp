#include "BarcodeDecodeSupport.h"
#include "RenderTestSupport.h"
#include "TextTestSupport.h"

#include "elements/WdBarcode.h"
#include "elements/WdQRCode.h"
#include "elements/WdLine.h"
#include "print/dispatch/TextCommandJob.h"

#include <gtest/gtest.h>

#include <algorithm>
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

// The raster pass (drawn into the copy's reused page buffer, thresholded
// band by band, untouched rows taken as paper) gives, byte for byte, the
// threshold of the print page drawn the usual way: at both resolutions,
// with and without the label's frame, and again after the next record moved
// its ink to other rows of the same buffer.
TEST(DotSizeRender, RasterPassIsThePrintPageThresholded)
{
    struct Case {
        const char *name;
        double dotsPerMM;
        bool border;
    };
    const QList<Case> cases = {
        {"203 dpi", 7.9, false},
        {"300 dpi", 300 / 25.4, false},
        {"300 dpi with frame", 300 / 25.4, true},
    };
    for (const Case &c : cases) {
        auto label = makeLabel(64, 40);
        label->setBorderDisplay(c.border);
        placeCode(*label, {"QR", true, 0, QStringLiteral("first"), ZXing::BarcodeFormat::QRCode, 14, 14});
        placeCode(*label, {"128", false, 1, QStringLiteral("FIRST01"), ZXing::BarcodeFormat::Code128, 40, 10});
        const QSize dots(int(64 * c.dotsPerMM), int(40 * c.dotsPerMM));
        label->setPrintDotSize(dots);
        for (int pass = 0; pass < 2; ++pass) {
            if (pass == 1) {
                // The next record: other contents, lower down the page.
                for (const auto &e : label->children_()) {
                    const WdRectPtr r = WdRect::rectWithX(30, 24, 14, 14);
                    e->setRect(r);
                    e->setTranRect(r);
                    if (auto *qr = qobject_cast<WdQRCode *>(e.get()))
                        qr->setTextContent(QStringLiteral("second"));
                    else if (auto *bars = qobject_cast<WdBarcode *>(e.get()))
                        bars->setContent(QStringLiteral("SECOND2"));
                }
            }
            double thresholdMs = -1;
            const PageRaster raster = label->printedRaster(&thresholdMs);
            const PageRaster expected = PageRaster::of(label->printedImage());
            ASSERT_TRUE(raster.isValid()) << c.name;
            EXPECT_EQ(raster.page, dots) << c.name;
            EXPECT_GE(thresholdMs, 0) << c.name;
            EXPECT_TRUE(raster.rows == expected.rows) << c.name << " pass " << pass;
        }
    }
}

// Print pages put bars and code modules on whole dots, also at 7.9 dots a
// millimetre where the drawing is scaled: no gray is left on a row through
// the bars or through the QR code, and both still read back. The preview
// keeps its smooth drawing.
TEST(DotSizeRender, BarsAndModulesLandOnWholeDots)
{
    auto label = makeLabel(64, 40);
    placeCode(*label, {"QR", true, 0, QStringLiteral("https://example.com/o/000042"), ZXing::BarcodeFormat::QRCode,
                       17, 17});
    auto bars = std::make_shared<WdBarcode>();
    const WdRectPtr r = WdRect::rectWithX(4, 24, 50, 12);
    bars->setRect(r);
    bars->setTranRect(r);
    bars->setEncodeMode(1);
    bars->setContent(QStringLiteral("ITEM000042"));
    label->addChild(bars, true);
    bars->setIsCreated(true);
    const double dotsPerMM = 7.9;
    label->setPrintDotSize(QSize(int(64 * dotsPerMM), int(40 * dotsPerMM)));
    const QImage page = label->printedImage().convertToFormat(QImage::Format_RGB32);
    const auto grayOn = [&](int y, int x0, int x1) {
        int gray = 0;
        for (int x = x0; x < x1; ++x) {
            const int g = qGray(page.pixel(x, y));
            gray += g > 2 && g < 253;
        }
        return gray;
    };
    // A row through the middle of the bars, inside the barcode's box.
    const int barsRow = int(27 * dotsPerMM);
    EXPECT_EQ(grayOn(barsRow, int(4 * dotsPerMM) + 2, int(54 * dotsPerMM) - 2), 0);
    // Every bar and space a whole number of modules of one width in dots.
    QList<int> runs;
    bool ink = false;
    for (int x = int(4 * dotsPerMM), run = 0; x < int(54 * dotsPerMM); ++x, ++run) {
        const bool here = qGray(page.pixel(x, barsRow)) < 128;
        if (here != ink) {
            if (!runs.isEmpty() || ink)
                runs << run;
            ink = here;
            run = 0;
        }
    }
    ASSERT_GT(runs.size(), 30);
    const int module = *std::min_element(runs.begin(), runs.end());
    for (const int run : runs)
        EXPECT_EQ(run % module, 0) << run << " dots, module " << module;
    // Rows through the QR code (4..21 mm).
    for (const double mm : {8.0, 12.5, 17.0})
        EXPECT_EQ(grayOn(int(mm * dotsPerMM), int(4 * dotsPerMM) + 2, int(21 * dotsPerMM) - 2), 0) << mm;
    EXPECT_EQ(BarcodeDecode::read(printedRaster(page), ZXing::BarcodeFormat::Code128).text,
              QStringLiteral("ITEM000042"));
    EXPECT_EQ(BarcodeDecode::read(printedRaster(page), ZXing::BarcodeFormat::QRCode).text,
              QStringLiteral("https://example.com/o/000042"));
}

// A label longer than one drawing band is drawn band by band into a buffer
// of one band, never the whole page, and still gives, byte for byte, the
// threshold of its print page: codes, a text, a line and a box that cross
// the bands' borders (every 1,024 rows: 86.7 mm at 300 dpi, 129.6 mm at
// 7.9 dots a millimetre), at both resolutions, twice over the same buffer.
TEST(DotSizeRender, LongLabelDrawnInBandsIsItsPrintPageThresholded)
{
    ScopedDrawing boxes(ClassType::Shape, fillBlack());
    for (const double dotsPerMM : {7.9, 300 / 25.4}) {
        auto label = makeLabel(64, 300);
        placeCode(*label, {"QR", true, 0, QStringLiteral("long label"), ZXing::BarcodeFormat::QRCode, 14, 14});
        placeCode(*label, {"128", false, 1, QStringLiteral("LONG0001"), ZXing::BarcodeFormat::Code128, 40, 12});
        for (const auto &e : label->children_()) {
            // Codes across the first border at either resolution.
            const bool qr = qobject_cast<WdQRCode *>(e.get()) != nullptr;
            const WdRectPtr r = qr ? WdRect::rectWithX(4, 80, 14, 14) : WdRect::rectWithX(4, 124, 50, 12);
            e->setRect(r);
            e->setTranRect(r);
        }
        TextTest::addText(*label, 4, 170, 56, 8, QStringLiteral("Across the border"), 5);
        auto line = std::make_shared<WdLine>();
        const WdRectPtr lr = WdRect::rectWithX(30, 255, 3, 12);
        line->setRect(lr);
        line->setTranRect(lr);
        line->setRectangleType(7);
        line->setLineWidth(0.5);
        line->setBorderColor(QStringLiteral("#000000"));
        label->addChild(line, true);
        line->setIsCreated(true);
        addBox(*label, 40, 84, 10, 50, ClassType::Shape);
        const QSize dots(int(64 * dotsPerMM), int(300 * dotsPerMM));
        label->setPrintDotSize(dots);
        const PageRaster expected = PageRaster::of(label->printedImage());
        for (int pass = 0; pass < 2; ++pass) {
            const PageRaster raster = label->printedRaster();
            ASSERT_TRUE(raster.isValid()) << dotsPerMM;
            EXPECT_EQ(raster.page, dots) << dotsPerMM;
            int differing = 0;
            for (qsizetype i = 0; i < raster.rows.size(); ++i)
                differing += raster.rows.at(i) != expected.rows.at(i);
            EXPECT_EQ(differing, 0) << dotsPerMM << " pass " << pass;
        }
    }
}

// Texts of every kind drawn on the raster pass's gray band give, byte for
// byte, the threshold of the print page (a 32-bit picture) drawn the usual
// way: sizes, weights, slants and underlines, frames and fills in colour,
// a turned text, texts over each other and over a code, a text running out
// of its box, a gray text on gray and one that reaches past the label's
// edge; at both resolutions and for two records in the same buffer.
TEST(DotSizeRender, TextsOnTheGrayBandAreThePrintPageThresholded)
{
    for (const double dotsPerMM : {7.9, 300 / 25.4}) {
        auto label = makeLabel(64, 40);
        placeCode(*label, {"QR", true, 0, QStringLiteral("under text"), ZXing::BarcodeFormat::QRCode, 14, 14});
        QList<std::shared_ptr<WdText>> texts;
        texts << TextTest::addText(*label, 2, 2, 60, 4, QStringLiteral("Customer 123 Long Road"), 2);
        texts << TextTest::addText(*label, 2, 6, 60, 7, QStringLiteral("Rivertown 10042"), 5);
        texts.last()->setFontStyleIsBlod(true);
        texts << TextTest::addText(*label, 2, 13, 40, 12, QStringLiteral("Slanted, underlined and wrapped onto lines"), 3);
        texts.last()->setFontStyleIsitalics(true);
        texts.last()->setFontStyleIsUnderLine(true);
        texts << TextTest::addText(*label, 8, 8, 30, 8, QStringLiteral("Over the code"), 4);
        texts << TextTest::addText(*label, 30, 24, 20, 6, QStringLiteral("Framed"), 3);
        texts.last()->setBorderDisplay(true);
        texts.last()->setBorderHeight(0.4);
        texts.last()->setBorderColor(QStringLiteral("#d02020"));
        texts << TextTest::addText(*label, 30, 31, 30, 6, QStringLiteral("Gray on gray"), 3);
        texts.last()->setTextColor(QStringLiteral("#6a6a6a"));
        texts.last()->setBgColor(QStringLiteral("#9a9a9a"));
        texts.last()->setBgAlpha(1);
        texts << TextTest::addText(*label, 52, 2, 10, 30, QStringLiteral("Turned"), 4);
        texts.last()->setOrientation(90);
        texts << TextTest::addText(*label, 2, 26, 12, 4, QStringLiteral("Much longer than its box"), 3);
        texts << TextTest::addText(*label, 2, 36, 40, 8, QStringLiteral("Past the edge"), 5);
        const QSize dots(int(64 * dotsPerMM), int(40 * dotsPerMM));
        label->setPrintDotSize(dots);
        for (int record = 0; record < 2; ++record) {
            if (record == 1) {
                for (const auto &t : texts)
                    t->setContent(t->content().value_or(QString()) + QStringLiteral(" 2"));
            }
            const PageRaster raster = label->printedRaster();
            const PageRaster expected = PageRaster::of(label->printedImage());
            ASSERT_TRUE(raster.isValid()) << dotsPerMM;
            int differing = 0;
            for (qsizetype i = 0; i < raster.rows.size(); ++i)
                differing += raster.rows.at(i) != expected.rows.at(i);
            EXPECT_EQ(differing, 0) << dotsPerMM << " record " << record;
        }
    }
}

namespace {

// The box of the dark pixels of an image.
QRect inkBox(const QImage &image)
{
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (isDark(image, x, y)) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// Pixels between ink and paper: the soft edge a resampled page would widen.
int grayPixels(const QImage &image)
{
    int gray = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const int g = qGray(image.pixel(x, y));
            gray += g > 10 && g < 245;
        }
    return gray;
}

} // namespace

// A 203 dpi page (7.9 dots a millimetre) draws its texts through the scale
// from the 300 dpi layout, and keeps it: the glyphs are still rasterised at
// the printer's dots (about as sharp as the same text drawn 1:1 with its
// font at the dots, much sharper than the 300 dpi page resampled), and each
// text lands where its millimetres say, to the pixel either page can show.
// Drawn 1:1 instead, with the font sized in dots, a large text does not
// keep its width (8 mm "ITEM-00042": 362 dots against the 368.6 its
// millimetres give, where the scaled page draws 368).
TEST(DotSizeRender, TextOnA203DotPageLandsWhereItsMillimetresSay)
{
    struct Case {
        double fontMM;
        QString text;
    };
    const QList<Case> cases = {
        {2, QStringLiteral("Customer 123 Long Road")},
        {3, QStringLiteral("Customer 123 Long Road")},
        {5, QStringLiteral("Rivertown 10042")},
        {8, QStringLiteral("ITEM-00042")},
    };
    const double dotsPerMM = 7.9;
    const double s = dotsPerMM / (300 / 25.4);
    int widestOneToOneMiss = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.fontMM << " mm \"" << c.text.toStdString() << "\"");
        auto label = makeLabel(64, 20);
        TextTest::addText(*label, 4, 3, 58, 14, c.text, c.fontMM);
        const QImage at300 = label->printedImage();
        const QSize dots(int(64 * dotsPerMM), int(20 * dotsPerMM));
        label->setPrintDotSize(dots);
        const QImage page = label->printedImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(page.size(), dots);
        const QRect ink = inkBox(page), ink300 = inkBox(at300);
        ASSERT_FALSE(ink.isNull());
        // Where the millimetres put the text: the 300 dpi ink, scaled.
        // (Both edges are whole pixels: a dot, and two thirds of one, apart at most.)
        EXPECT_NEAR(ink.left(), ink300.left() * s, 1.5);
        EXPECT_NEAR(ink.right() + 1, (ink300.right() + 1) * s, 1.5);
        EXPECT_NEAR(ink.top(), ink300.top() * s, 1.5);
        EXPECT_NEAR(ink.bottom() + 1, (ink300.bottom() + 1) * s, 1.5);

        // The same text drawn 1:1 at the dots, its font scaled to them.
        QImage oneToOne(page.size(), QImage::Format_RGB32);
        oneToOne.fill(Qt::white);
        {
            QPainter p(&oneToOne);
            p.setRenderHint(QPainter::Antialiasing);
            QFont font(TextTest::latinFont());
            TextStringBuilder::setPixelSize(font, c.fontMM * dotsPerMM);
            p.setFont(font);
            p.setPen(Qt::black);
            p.drawText(QPointF(ink.left(), page.height() - 8), c.text);
        }
        const QRect ink1 = inkBox(oneToOne);
        ASSERT_FALSE(ink1.isNull());
        EXPECT_NEAR(ink.width(), ink1.width(), 8);
        EXPECT_NEAR(ink.height(), ink1.height(), 2);
        widestOneToOneMiss = std::max(widestOneToOneMiss, std::abs(ink1.width() - qRound(ink300.width() * s)));

        // As sharp as the 1:1 drawing; a resampled page is a good deal softer.
        const QImage resampled = at300.scaled(dots, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                     .convertToFormat(QImage::Format_RGB32);
        const int gray = grayPixels(page);
        EXPECT_LE(gray, grayPixels(oneToOne) * 13 / 10) << gray;
        EXPECT_LT(gray, grayPixels(resampled) * 17 / 20) << gray;
    }
    // Why the scale stays: drawn 1:1, some text misses its width by dots.
    EXPECT_GT(widestOneToOneMiss, 1) << "texts drawn 1:1 now keep their width: the page could be drawn 1:1";
}
