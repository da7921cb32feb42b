/*
 * Tests the printer packing of raster data and the helpers in Data that sit beside it. Packed data
 * is a run of blocks, each a little-endian 32-bit length followed by that many LZO1X bytes, and a
 * zero length ends it. expectUnpacksTo and blockCount walk that layout independently of the
 * packer, so a wrong length, block size or end mark fails here. Further tests cover the
 * single-block encoder and its bounded decoder, CRC-32 and hex text, the zlib stream, and writing
 * a file into folders that do not yet exist.
 */
#include "render/raster/Data.h"
#include "render/raster/LLOpenCVWrapper.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>
#include <lzo/lzo1x.h>
#include <zlib.h>

#include <random>
#include <thread>
#include <vector>

namespace {

quint32 le32(const QByteArray &b, qsizetype at)
{
    // Reads four bytes at at, least significant first; callers check that at + 4 is within the
    // array before calling.
    const auto *p = reinterpret_cast<const uchar *>(b.constData() + at);
    return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
}

// Walks a packed raster as the printer does; every block must decompress with
// the safe decoder to its slice of the input, and the data must end right
// after the end mark.
void expectUnpacksTo(const QByteArray &packed, const QByteArray &input)
{
    qsizetype pos = 0;
    qsizetype consumed = 0;
    std::vector<uchar> out(4096);
    while (true) {
        // A stream that ends without the zero mark fails here rather than reading past the end.
        ASSERT_LE(pos + 4, packed.size());
        const quint32 n = le32(packed, pos);
        pos += 4;
        if (n == 0)
            break;
        // A length pointing past the data is rejected before the decoder sees it.
        ASSERT_LE(pos + qsizetype(n), packed.size());
        // The safe decoder needs the room it may write into; 4096 is the largest block the packer
        // may produce, so a bigger block returns an error instead of overrunning.
        lzo_uint outLen = out.size();
        ASSERT_EQ(lzo1x_decompress_safe(reinterpret_cast<const uchar *>(packed.constData() + pos), n, out.data(),
                                        &outLen, nullptr),
                  LZO_E_OK);
        // Every block but the last must hold exactly 4096 bytes of input; for 4097 bytes the
        // blocks unpack to 4096 and then 1.
        const qsizetype expect = std::min<qsizetype>(4096, input.size() - consumed);
        ASSERT_EQ(qsizetype(outLen), expect);
        ASSERT_EQ(QByteArray(reinterpret_cast<const char *>(out.data()), qsizetype(outLen)),
                  input.mid(consumed, expect));
        consumed += expect;
        pos += n;
    }
    EXPECT_EQ(consumed, input.size());
    // No trailing bytes are allowed after the end mark.
    EXPECT_EQ(pos, packed.size());
}

QByteArray randomBytes(qsizetype n, unsigned seed)
{
    // The same seed always gives the same bytes, so a failing case can be repeated.
    QByteArray b(n, Qt::Uninitialized);
    std::mt19937 rng(seed);
    for (auto &c : b)
        c = char(rng() & 0xFF);
    return b;
}

int blockCount(const QByteArray &packed)
{
    int count = 0;
    for (qsizetype pos = 0; pos + 4 <= packed.size();) {
        const quint32 n = le32(packed, pos);
        if (n == 0)
            break;
        ++count;
        // Skips the 4-byte length and the block body; a length running past the end simply stops
        // the loop at the bounds check.
        pos += 4 + n;
    }
    return count;
}

// A label-like page: white with black text and bars.
QImage labelPage(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setPen(Qt::black);
    QFont f;
    f.setPixelSize(60);
    p.setFont(f);
    for (int y = 80; y < h; y += 160)
        p.drawText(40, y, QStringLiteral("SHIP TO 12345 Example Road, Unit %1").arg(y));
    for (int x = 100; x < w - 100; x += 7)
        p.fillRect(x, h - 300, (x / 7) % 3 + 1, 200, Qt::black);
    return img;
}

} // namespace

TEST(RasterPackaging, EmptyInputIsJustTheEndMark)
{
    const auto packed = Data::minilzoPackageData({});
    ASSERT_TRUE(packed);
    // With no input the whole result is the four zero bytes of the end mark, with no empty block
    // before it.
    EXPECT_EQ(*packed, QByteArray(4, '\0'));
}

TEST(RasterPackaging, BlocksOfAtMost4096BytesEachDecompressToTheirSlice)
{
    const struct {
        qsizetype size;
        int blocks;
    } cases[] = {{1, 1}, {100, 1}, {4095, 1}, {4096, 1}, {4097, 2}, {8192, 2}, {8193, 3}, {70000, 18}};
    unsigned seed = 3;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.size);
        // Incompressible, all zero and a repeating pattern.
        const QByteArray inputs[] = {randomBytes(c.size, seed++), QByteArray(c.size, '\0'),
                                     QByteArray("\x0f\xf0\xff\x00", 4).repeated(c.size / 4 + 1).left(c.size)};
        for (const QByteArray &in : inputs) {
            const auto packed = Data::minilzoPackageData(in);
            ASSERT_TRUE(packed);
            EXPECT_EQ(blockCount(*packed), c.blocks);
            expectUnpacksTo(*packed, in);
        }
    }
}

TEST(RasterPackaging, ALabelRasterRoundTrips)
{
    const QByteArray raster = LLOpenCVWrapper::getForTSPLPrintWith(labelPage(1181, 1772));
    // The size check fixes the raster length before packing, so the round trip below compares
    // against a known amount of data.
    ASSERT_EQ(raster.size(), 147 * 1772);
    const auto packed = Data::minilzoPackageData(raster);
    ASSERT_TRUE(packed);
    // A mostly white page must pack to less than half its raw size.
    EXPECT_LT(packed->size(), raster.size() / 2);
    expectUnpacksTo(*packed, raster);
}

TEST(RasterPackaging, ConcurrentPackingKeepsEveryResultIntact)
{
    std::vector<QByteArray> inputs;
    for (unsigned i = 0; i < 8; ++i) {
        QByteArray in = randomBytes(50000, 100 + i);
        // Mix in runs so the compressor's dictionary is busy.
        for (qsizetype k = 0; k < in.size(); k += 97)
            in[k] = 0;
        inputs.push_back(in);
    }
    // Each thread writes only its own slot, so the vector needs no lock; any state shared between
    // packing calls would show up as a result that fails to unpack.
    std::vector<std::optional<QByteArray>> results(inputs.size());
    std::vector<std::thread> threads;
    for (size_t i = 0; i < inputs.size(); ++i)
        threads.emplace_back([&, i] {
            // Twenty rounds per thread widen the window in which the threads overlap.
            for (int round = 0; round < 20; ++round)
                results[i] = Data::minilzoPackageData(inputs[i]);
        });
    for (auto &t : threads)
        t.join();
    for (size_t i = 0; i < inputs.size(); ++i) {
        ASSERT_TRUE(results[i]);
        expectUnpacksTo(*results[i], inputs[i]);
    }
}

TEST(RasterPackaging, OneBlockCompressionAndItsDecoder)
{
    // "label " repeated 1000 times is 6000 bytes, more than one 4096-byte block, and very
    // compressible.
    const QByteArray in = QByteArray("label ").repeated(1000);
    const auto block = Data::ll_minilzoEnCode(in);
    ASSERT_TRUE(block);
    EXPECT_LT(block->size(), in.size());
    lzo_uint outLen = lzo_uint(in.size());
    QByteArray out(in.size(), '\0');
    ASSERT_EQ(lzo1x_decompress_safe(reinterpret_cast<const uchar *>(block->constData()), block->size(),
                                    reinterpret_cast<uchar *>(out.data()), &outLen, nullptr),
              LZO_E_OK);
    EXPECT_EQ(out, in);

    // The decoder refuses more than its limit and broken input, without overrun.
    EXPECT_FALSE(Data::ll_minilzoDeCode(*block, 4096));
    const auto small = Data::ll_minilzoEnCode(in.left(4096));
    ASSERT_TRUE(small);
    // Without a limit argument a 4096-byte block decodes.
    EXPECT_EQ(Data::ll_minilzoDeCode(*small), in.left(4096));
    // A block cut in half, and random bytes on the next line, must make the decoder fail.
    EXPECT_FALSE(Data::ll_minilzoDeCode(small->left(small->size() / 2)));
    EXPECT_FALSE(Data::ll_minilzoDeCode(randomBytes(300, 5)));
    EXPECT_TRUE(Data::ll_lzo_init());
}

TEST(RasterData, Crc32AndHexText)
{
    // The CRC-32 check value of "123456789" is 0xCBF43926; seen as a signed 32-bit value it is
    // -873187034.
    EXPECT_EQ(Data::crc32("123456789"), qint32(-873187034));
    EXPECT_EQ(quint32(Data::crc32("123456789")), 0xCBF43926u);
    EXPECT_EQ(Data::crc32({}), 0);
    // Each byte becomes two lowercase hex digits, with leading zeros kept and the zero byte
    // included.
    EXPECT_EQ(Data::ll_convertToNSStringWithNSData(QByteArray("\x0a\xff\x00", 3)), QStringLiteral("0aff00"));
    EXPECT_EQ(Data::hexadecimalString(QByteArray("\x0a\xff\x00", 3)), QStringLiteral("0aff00"));
    EXPECT_EQ(Data::ll_convertToNSStringWithNSData({}), QString());
}

TEST(RasterData, ZlibStream)
{
    const auto empty = Data::ll_zlibCompressedData({});
    ASSERT_TRUE(empty);
    // Empty input gives empty output and not an empty zlib stream.
    EXPECT_TRUE(empty->isEmpty());

    for (const QByteArray &in : {QByteArray("x"), QByteArray("abc").repeated(10000), randomBytes(20000, 9)}) {
        const auto z = Data::ll_zlibCompressedData(in);
        ASSERT_TRUE(z);
        ASSERT_FALSE(z->isEmpty());
        // A zlib stream starts with the header byte 0x78.
        EXPECT_EQ(uchar(z->at(0)), 0x78);
        // uncompress needs a buffer at least as large as the original, and the original size is
        // known here.
        QByteArray back(in.size(), '\0');
        uLongf backLen = uLongf(back.size());
        ASSERT_EQ(uncompress(reinterpret_cast<Bytef *>(back.data()), &backLen,
                             reinterpret_cast<const Bytef *>(z->constData()), uLong(z->size())),
                  Z_OK);
        EXPECT_EQ(back.left(qsizetype(backLen)), in);
    }
}

TEST(RasterData, WriteToFilePathMakesTheFolder)
{
    const QString home = TestEnv::freshHome();
    const QString path = home + QStringLiteral("/a/b/c/page.png");
    // The folders a, b and c are created before the file is written.
    EXPECT_TRUE(Data::writeToFilePath("bytes", path));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("bytes"));

    // A file stands where the folder should be: nothing is written.
    QFile blocker(home + QStringLiteral("/blocked"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // Making the folder fails because a plain file has that name, so the call must report failure
    // and write nothing.
    EXPECT_FALSE(Data::writeToFilePath("x", home + QStringLiteral("/blocked/sub/page.png")));
    EXPECT_FALSE(QFile::exists(home + QStringLiteral("/blocked/sub/page.png")));
}
