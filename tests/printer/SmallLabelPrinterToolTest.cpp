#include "printer/SmallLabelPrinterTool.h"
#include "render/raster/LLOpenCVWrapper.h"
#include "support/ByteList.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

using Settings = SmallLabelPrinterTool::Settings;

Settings settings(const QString &model, double w, double h, qint64 dpi = 203, const QString &quality = QString())
{
    Settings s;
    s.productDpi = dpi;
    s.productName = model;
    s.labelWidth = w;
    s.labelHeight = h;
    s.printQuality = quality;
    return s;
}

using TestBytes::bytes;

QImage solid(int w, int h, int gray)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(qRgb(gray, gray, gray));
    return img;
}

struct Block {
    int copyByte = -1;
    int rowBytes = 0;
    int rows = 0;
    QByteArray raster;
    bool lineFeed = false;
};

// Splits a job into its blocks; fails the test on anything else.
QList<Block> blocks(const QByteArray &job, bool lineFeeds)
{
    QList<Block> out;
    qsizetype at = 0;
    while (at < job.size()) {
        Block b;
        EXPECT_EQ(job.mid(at, 3), bytes({0x1F, 0x11, 0x21}));
        b.copyByte = uchar(job[at + 3]);
        EXPECT_EQ(job.mid(at + 4, 4), bytes({0x1D, 0x76, 0x30, 0x00}));
        b.rowBytes = uchar(job[at + 8]) | uchar(job[at + 9]) << 8;
        b.rows = uchar(job[at + 10]) | uchar(job[at + 11]) << 8;
        at += 12;
        b.raster = job.mid(at, qsizetype(b.rowBytes) * b.rows);
        at += b.raster.size();
        if (lineFeeds) {
            b.lineFeed = at < job.size() && job[at] == 0x0A;
            at += 1;
        }
        if (b.raster.size() != qsizetype(b.rowBytes) * b.rows)
            ADD_FAILURE() << "short raster";
        out << b;
        if (b.rows == 0)
            break;
    }
    return out;
}

bool rowHasDot(const Block &b, int row)
{
    for (int i = 0; i < b.rowBytes; ++i)
        if (b.raster[qsizetype(row) * b.rowBytes + i] != 0)
            return true;
    return false;
}

} // namespace

TEST(SmallLabelJob, CopiesAreWholeBlocksWithTheCountByte)
{
    // 254 dpi: 10 dots a millimetre, so a 10 x 60 mm label is 100 x 600 dots.
    QImage img = solid(50, 300, 255);
    img.setPixel(0, 0, qRgb(0, 0, 0));
    const QByteArray job = SmallLabelPrinterTool::print(img, 2, settings(QStringLiteral("SL-20"), 10, 60, 254));
    const QByteArray head = bytes({0x1F, 0x11, 0x21, 0x02, 0x1D, 0x76, 0x30, 0x00, 0x0D, 0x00, 0x58, 0x02});
    ASSERT_EQ(job.size(), 2 * (12 + 600 * 13));
    EXPECT_EQ(job.left(12), head);
    EXPECT_EQ(job.mid(12 + 7800, 12), head);
    EXPECT_EQ(job.left(7812), job.mid(7812));
    EXPECT_TRUE(uchar(job[12]) & 0x80) << "the top-left dot, bit 1 = black";
    EXPECT_EQ(uchar(job[12 + 12]) & 0x0F, 0) << "the pad bits of a row stay clear";

    // The J917BT ends every copy with a line feed.
    const QByteArray j917 = SmallLabelPrinterTool::print(img, 2, settings(QStringLiteral("J917BT"), 10, 60, 254));
    ASSERT_EQ(j917.size(), 2 * (12 + 7800 + 1));
    EXPECT_EQ(j917[12 + 7800], char(0x0A));
    EXPECT_EQ(j917.back(), char(0x0A));
    // And prints mirrored: the dot moves to the top right.
    EXPECT_TRUE(uchar(j917[12 + 12]) & 0x20);

    EXPECT_TRUE(SmallLabelPrinterTool::print(img, 0, settings(QStringLiteral("SL-20"), 10, 60, 254)).isEmpty());
    EXPECT_TRUE(SmallLabelPrinterTool::print(img, -1, settings(QStringLiteral("SL-20"), 10, 60, 254)).isEmpty());
    EXPECT_TRUE(SmallLabelPrinterTool::printW817bt(img, 0, true, settings(QStringLiteral("W817BT"), 10, 60)).isEmpty());
    // Above 255 copies the count byte holds the low 8 bits.
    const QByteArray many = SmallLabelPrinterTool::print(solid(8, 8, 255), 300, settings(QStringLiteral("SL-20"), 1, 1, 254));
    EXPECT_EQ(uchar(many[3]), 0x2C);
    EXPECT_EQ(many.size(), 300 * (12 + 2 * 10));
}

TEST(SmallLabelJob, ModelFitting)
{
    const QImage img = solid(100, 100, 0);
    struct Case {
        const char *model;
        double w, h;
        QSize size;
    };
    const Case cases[] = {
        {"SL-20", 40, 30, QSize(319, 239)},   // 40 x 7.992..., 30 x 7.992...
        {"J27", 30, 20, QSize(143, 95)},      // scaled down to 18 mm wide
        {"J27", 12, 20, QSize(95, 159)},
        {"R330", 40, 30, QSize(447, 239)},    // a canvas ≈447.6 dots wide
        {"J917BT", 40, 30, QSize(319, 239)},
        {"W817BT", 40, 30, QSize(100, 100)},  // unchanged
    };
    for (const Case &c : cases) {
        const QImage fitted = SmallLabelPrinterTool::getTrueImge(img, settings(QString::fromLatin1(c.model), c.w, c.h));
        EXPECT_EQ(fitted.size(), c.size) << c.model << " " << c.w;
    }
    // The R330 label sits at the left; the rest of the canvas is white.
    const QImage r330 = SmallLabelPrinterTool::getTrueImge(img, settings(QStringLiteral("R330"), 40, 30));
    EXPECT_EQ(qGray(r330.pixel(10, 10)), 0);
    EXPECT_EQ(qGray(r330.pixel(400, 10)), 255);
    // A printer without a resolution prints at 203 dpi instead of 0 dots.
    EXPECT_EQ(SmallLabelPrinterTool::getTrueImge(img, settings(QStringLiteral("SL-20"), 40, 30, 0)).size(), QSize(319, 239));
}

TEST(SmallLabelJob, W817btBandsAndFeeds)
{
    const double d = 203 / 25.4;
    const QImage black = solid(100, 100, 0);
    const QByteArray job = SmallLabelPrinterTool::printW817bt(black, 3, true, settings(QStringLiteral("W817BT"), 40, 15));
    const QList<Block> list = blocks(job, false);
    ASSERT_EQ(list.size(), 3);
    for (const Block &b : list)
        EXPECT_EQ(b.copyByte, 1);
    EXPECT_EQ(list[0].rows, int(23 * d + 2.8 * d));
    EXPECT_EQ(list[1].rows, list[0].rows);
    EXPECT_EQ(list[2].rows, int(23 * d + 23.7 * d)); // only the last label has the long feed
    // The 15 mm label is centred in its 23 mm band: white above and below it.
    const int pad = int((23 * d - 15 * d) / 2);
    EXPECT_FALSE(rowHasDot(list[0], pad - 3));
    EXPECT_TRUE(rowHasDot(list[0], pad + 40));
    EXPECT_FALSE(rowHasDot(list[0], int(23 * d) - pad + 3));
    EXPECT_FALSE(rowHasDot(list[0], list[0].rows - 2)); // the feed

    // A 23 mm label is not padded.
    const QList<Block> tall =
        blocks(SmallLabelPrinterTool::printW817bt(black, 1, false, settings(QStringLiteral("W817BT"), 40, 23)), false);
    ASSERT_EQ(tall.size(), 1);
    EXPECT_TRUE(rowHasDot(tall[0], 2));
    EXPECT_EQ(tall[0].rows, int(23 * d + 2.8 * d));
}

TEST(SmallLabelJob, W817btTurnKeepsGreyLevelsExact)
{
    // At 254 dpi a millimetre is 10 dots, so the picture needs no scaling.
    struct Case {
        double heightMM;
        int top; // first row of the label in its band
    };
    for (const Case c : {Case{25, 0}, Case{15, 40}}) {
        for (int grey : {127, 128}) {
            QImage img = solid(300, int(c.heightMM * 10), grey);
            for (int y = 0; y < 20; ++y)
                for (int x = 0; x < 30; ++x)
                    img.setPixel(x, y, qRgb(0, 0, 0)); // a mark at the top left
            const QImage out = SmallLabelPrinterTool::getW817BTPrinterImge(
                img, false, settings(QStringLiteral("W817BT"), 30, c.heightMM, 254));
            ASSERT_EQ(out.width(), 300);
            const int bottom = c.top + img.height() - 1;
            QSet<int> levels;
            for (int y = c.top; y <= bottom; ++y)
                for (int x = 0; x < 300; ++x)
                    levels.insert(qGray(out.pixel(x, y)));
            EXPECT_EQ(levels, (QSet<int>{0, grey})) << c.heightMM << " " << grey;
            // Turned half round: the mark is now at the bottom right.
            EXPECT_EQ(qGray(out.pixel(299, bottom)), 0);
            EXPECT_EQ(qGray(out.pixel(270, bottom - 19)), 0);
            EXPECT_EQ(qGray(out.pixel(269, bottom - 20)), grey);
            EXPECT_EQ(qGray(out.pixel(0, c.top)), grey);
        }
    }
}

TEST(SmallLabelJob, PrintQualityChoosesTheRaster)
{
    const QImage gray = solid(80, 40, 128);
    for (const char *q : {"", "自动", "文本"}) {
        const QByteArray job = SmallLabelPrinterTool::print(gray, 1, settings(QStringLiteral("SL-20"), 10, 5, 254, QString::fromUtf8(q)));
        EXPECT_EQ(job.mid(12), QByteArray(job.size() - 12, '\0')) << q; // gray 128 is above the threshold
    }
    for (const char *q : {"图像", "文本和图像"}) {
        const QByteArray job = SmallLabelPrinterTool::print(gray, 1, settings(QStringLiteral("SL-20"), 10, 5, 254, QString::fromUtf8(q)));
        EXPECT_NE(job.mid(12), QByteArray(job.size() - 12, '\0')) << q; // dithered: some dots
    }
}

TEST(SmallLabelJob, SetUpCommands)
{
    const SmallLabelPrinterTool tool;
    EXPECT_EQ(tool.setPrintSpeed(0), bytes({0x1B, 0x4E, 0x0D, 0x01}));
    EXPECT_EQ(tool.setPrintSpeed(3), bytes({0x1B, 0x4E, 0x0D, 0x03}));
    EXPECT_EQ(tool.setPrintSpeed(9), bytes({0x1B, 0x4E, 0x0D, 0x05}));
    EXPECT_EQ(tool.setPrintDensity(20), bytes({0x1B, 0x4E, 0x04, 0x0F}));
    EXPECT_EQ(tool.setPrintDensity(-4), bytes({0x1B, 0x4E, 0x04, 0x01}));
    EXPECT_EQ(tool.setCopies(-3), bytes({0x1F, 0x11, 0x21, 0x00}));
    EXPECT_EQ(tool.setCopies(400), bytes({0x1F, 0x11, 0x21, 0xFF}));
    EXPECT_EQ(tool.setPaperType(3), bytes({0x1F, 0x11, 0x26}));
    EXPECT_EQ(tool.setPaperType(1), bytes({0x1F, 0x11, 0x0B}));
    EXPECT_EQ(tool.setPaperType(0), bytes({0x1F, 0x11, 0x0A}));
    EXPECT_EQ(tool.setPaperType(2), bytes({0x1F, 0x11, 0x0A}));
    EXPECT_EQ(SmallLabelPrinterTool::PrintAndFeednLines(), bytes({0x1B, 0x64, 0x00}));
    EXPECT_DOUBLE_EQ(SmallLabelPrinterTool::millimetersToPoints(25.4, 203), 203);
}
