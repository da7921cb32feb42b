/*
 * Checks the text-command print job that MenuHelper builds from a page image. The job has header
 * lines drawn from the darkness preference, the edited label and the connected printer, then a
 * BITMAP payload, then a PRINT line carrying the copy count. In mode "4" the payload is a series
 * of length-prefixed compressed blocks; in any other mode it is one compressed stream whose length
 * is stated in the command. The tests unpack the payload with the printtest helpers and compare it
 * with the expected desktop raster. The fixture puts a label and a printer into the shared
 * MenuHelper before each test and takes them out afterwards.
 */
#include "label/WdLabel.h"
#include "context/WdConfigHelper.h"
#include "context/MenuHelper.h"
#include "print/dispatch/TextCommandJob.h"
#include "printer/Product.h"
#include "support/TestEnv.h"
#include "PrintJobTestSupport.h"

#include <gtest/gtest.h>

using printtest::le32;

namespace {

class TextCommandJobTest : public ::testing::Test {
protected:
    // An empty darkness preference here makes DENSITY fall back to 11, as the darkness cases below
    // show.
    void SetUp() override
    {
        TestEnv::freshHome();
        label = WdLabel::initWithName(QStringLiteral("L"), QStringLiteral("S"), 40, 30, 0, 0, false);
        printer = Product::initWithDictionary({{QStringLiteral("productName"), QStringLiteral("DT-100")},
                                               {QStringLiteral("instructionType"), QStringLiteral("1")}});
        printer->setProductDpi(203);
        printer->setGetMode(QStringLiteral("4"));
        MenuHelper::shared().setEditLabel(label.get());
        MenuHelper::shared().setConnectDevice(printer);
        WdConfigHelper::setDefaultSystemDarkness(QString());
    }
    // MenuHelper is shared by all tests, so its pointers are cleared before this fixture's label
    // is destroyed. Empty packers bring back the working compression, which the failure test
    // relies on.
    void TearDown() override
    {
        MenuHelper::shared().setEditLabel(nullptr);
        MenuHelper::shared().setConnectDevice(nullptr);
        TextCommandJob::setPackers({});
    }

    std::unique_ptr<WdLabel> label;
    std::shared_ptr<Product> printer;
};

} // namespace

// A 40 x 30 mm label at 203 dpi, mode "4", gap paper, no darkness, 2 copies.
TEST_F(TextCommandJobTest, WorkedExampleModeFourByteForByte)
{
    // A width of 316 pixels gives 39 whole bytes per row, with 4 pixels dropped, so the raster is
    // 39 x 237 = 9243 bytes. SIZE truncates 316 / 203 * 25.4 = 39.5 mm to 39 and 237 px = 29.65 mm
    // to 29.
    const QImage page = printtest::patternImage(316, 237);
    const std::optional<QByteArray> job = MenuHelper::shared().getSendDataBy(page, 2);
    ASSERT_TRUE(job);
    const QByteArray head = "SIZE 39 mm,29 mm\r\nDENSITY 11\r\nGAP 4.6 mm,0 mm\r\nOFFSET 0 mm\r\n"
                            "DIRECTION 0,0\r\nCLS\r\nBITMAP 0,0,39,237,4,";
    ASSERT_TRUE(job->startsWith(head)) << job->left(160).toStdString();
    const QByteArray tail = "\r\nPRINT 1,2\r\n";
    ASSERT_TRUE(job->endsWith(tail));

    // Length-prefixed blocks of 4096, 4096 and 1051 raster bytes, then four zero bytes.
    QByteArray raster;
    QList<qsizetype> blockSizes;
    // Walks the bytes between head and tail: a 4-byte length read by le32, then that many
    // compressed bytes, until a length of zero.
    qsizetype at = head.size();
    const qsizetype end = job->size() - tail.size();
    for (;;) {
        ASSERT_LE(at + 4, end);
        const quint32 len = le32(*job, at);
        at += 4;
        if (len == 0)
            break;
        ASSERT_LE(at + qsizetype(len), end);
        // No block unpacks to more than 4096 bytes, so 9243 raster bytes split as 4096 + 4096 +
        // 1051.
        const auto block = printtest::unlzo(job->mid(at, len), 4096);
        ASSERT_TRUE(block);
        blockSizes << block->size();
        raster += *block;
        at += len;
    }
    EXPECT_EQ(at, end); // the CR LF of the empty line follows the end mark directly
    EXPECT_EQ(blockSizes, (QList<qsizetype>{4096, 4096, 1051}));
    EXPECT_EQ(raster, printtest::expectedDesktopRaster(page));
    // Gray 126 prints, 127 stays white.
    ASSERT_EQ(qGray(page.pixel(7, 42)), 126);
    ASSERT_EQ(qGray(page.pixel(8, 42)), 127);
    // Row 42 starts at byte 42 * 39. Pixel 7 is the lowest bit of that byte and pixel 8 is the top
    // bit of the next, so a cleared bit prints and a set bit stays white.
    EXPECT_FALSE(uchar(raster[42 * 39]) & 0x01);
    EXPECT_TRUE(uchar(raster[42 * 39 + 1]) & 0x80);
}

TEST_F(TextCommandJobTest, ModeThreeIsOneStreamOfTheStatedLength)
{
    const QImage page = printtest::patternImage(316, 237);
    // Every mode but "4", including empty and "x", gives mode 3: one stream whose byte length is
    // the last BITMAP field before the payload.
    for (const QString &mode : {QStringLiteral("3"), QString(), QStringLiteral("x")}) {
        printer->setGetMode(mode);
        const std::optional<QByteArray> job = MenuHelper::shared().getSendDataBy(page, 1);
        ASSERT_TRUE(job);
        const QByteArray prefix = "BITMAP 0,0,39,237,3,";
        const qsizetype at = job->indexOf(prefix);
        ASSERT_GT(at, 0);
        const qsizetype comma = job->indexOf(',', at + prefix.size());
        const qsizetype length = job->mid(at + prefix.size(), comma - at - prefix.size()).toLongLong();
        const QByteArray stream = job->mid(comma + 1, length);
        EXPECT_EQ(job->mid(comma + 1 + length), QByteArray("\r\nPRINT 1,1\r\n"));
        const auto raster = printtest::unlzo(stream, 39 * 237);
        ASSERT_TRUE(raster);
        EXPECT_EQ(*raster, printtest::expectedDesktopRaster(page));
    }
}

TEST_F(TextCommandJobTest, FieldsFromPreferenceLabelAndPrinter)
{
    struct Density {
        const char *pref;
        const char *line;
    };
    // A preference of "0", empty or non-numeric gives DENSITY 11; other numbers, negatives
    // included, pass straight through.
    for (const Density &d : {Density{"0", "DENSITY 11"}, Density{"", "DENSITY 11"}, Density{"abc", "DENSITY 11"},
                             Density{"5", "DENSITY 5"}, Density{"-2", "DENSITY -2"}}) {
        WdConfigHelper::setDefaultSystemDarkness(QString::fromLatin1(d.pref));
        const auto job = MenuHelper::shared().getSendDataBy(printtest::patternImage(16, 8), 1);
        ASSERT_TRUE(job);
        EXPECT_TRUE(job->contains(QByteArray("\r\n") + d.line + "\r\n")) << d.pref;
    }

    WdConfigHelper::setDefaultSystemDarkness(QString());
    struct Gap {
        qint64 gapType;
        const char *afterDensity;
    };
    // Gap type 0 writes a 4.6 mm GAP, type 1 a zero GAP and type 3 a BLINE line; types 2 and 7 put
    // nothing between DENSITY and OFFSET.
    for (const Gap &g : {Gap{0, "GAP 4.6 mm,0 mm\r\nOFFSET"}, Gap{1, "GAP 0.0 mm,0.0 mm\r\nOFFSET"},
                         Gap{2, "OFFSET"}, Gap{3, "BLINE 5 mm,0 mm\r\nOFFSET"}, Gap{7, "OFFSET"}}) {
        label->setGapType(g.gapType);
        const auto job = MenuHelper::shared().getSendDataBy(printtest::patternImage(16, 8), 1);
        ASSERT_TRUE(job);
        EXPECT_TRUE(job->contains(QByteArray("DENSITY 11\r\n") + g.afterDensity)) << g.gapType;
    }
    label->setGapType(0);

    // Trailing pixels that do not fill a byte are not sent.
    auto job = MenuHelper::shared().getSendDataBy(printtest::patternImage(317, 16), 499);
    ASSERT_TRUE(job);
    EXPECT_TRUE(job->startsWith("SIZE 39 mm,2 mm\r\n"));
    EXPECT_TRUE(job->contains("BITMAP 0,0,39,16,4,"));
    EXPECT_TRUE(job->endsWith("\r\nPRINT 1,499\r\n"));

    // At 300 dpi SIZE is the label's size in whole millimetres, whatever the image.
    printer->setProductDpi(300);
    label->setLabelWidth(40.9);
    label->setLabelHeight(30.2);
    job = MenuHelper::shared().getSendDataBy(printtest::patternImage(64, 64), 1);
    ASSERT_TRUE(job);
    EXPECT_TRUE(job->startsWith("SIZE 40 mm,30 mm\r\n"));
    // A printer without a resolution counts as below 300.
    printer->setProductDpi(0);
    // With a resolution of 0, 64 px gives 64 / 203 * 25.4 = 8.0 mm, the same result as at 203 dpi.
    job = MenuHelper::shared().getSendDataBy(printtest::patternImage(64, 64), 1);
    ASSERT_TRUE(job);
    EXPECT_TRUE(job->startsWith("SIZE 8 mm,8 mm\r\n"));
}

TEST_F(TextCommandJobTest, CompressionFailureGivesNoJob)
{
    // When both packers return no value, the block path of mode 4 and the stream path of mode 3
    // both yield no job and no bitmap.
    TextCommandJob::Packers failing;
    failing.blocks = [](const QByteArray &) { return std::optional<QByteArray>(); };
    failing.stream = [](const QByteArray &) { return std::optional<QByteArray>(); };
    TextCommandJob::setPackers(failing);
    for (const char *mode : {"4", "3"}) {
        printer->setGetMode(QString::fromLatin1(mode));
        EXPECT_FALSE(MenuHelper::shared().getSendDataBy(printtest::patternImage(316, 237), 1)) << mode;
        EXPECT_FALSE(MenuHelper::shared().getBitMapData(printtest::patternImage(316, 237), mode[0] == '4'));
    }
    TextCommandJob::setPackers({});
    // An image too large to rasterise is no raster either.
    EXPECT_FALSE(TextCommandJob::bitmapData(QImage(70000, 1, QImage::Format_RGB32), true));
    EXPECT_TRUE(TextCommandJob::bitmapData(printtest::patternImage(16, 4), true));
}
