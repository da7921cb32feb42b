/*
 * Tests CodeImageCache, which hands out QR images and linear module lists and keeps them for
 * reuse. Results must equal what DzBarcode makes directly, and a repeated request must return the
 * stored QImage, told apart by its cacheKey. A byte budget must bound the stored total. Several
 * threads calling at once must each get correct results. Failed encodings are stored too and count
 * as entries.
 */
#include "elements/CodeImageCache.h"
#include "elements/DzBarcode.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

TEST(CodeImageCache, AnswersWhatTheEncoderMakesAndRemembersIt)
{
    CodeImageCache cache;
    const QImage first = cache.codeImage(u"cached"_qs, 300, 300, 0);
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(first, DzBarcode::QRCodeWithString(u"cached"_qs, 300, 300, 0));
    const QImage again = cache.codeImage(u"cached"_qs, 300, 300, 0);
    EXPECT_EQ(again.cacheKey(), first.cacheKey()); // the same image, not a new encoding
    // Colour and code type are part of the key: changing either one gives a separately encoded
    // image.
    EXPECT_NE(cache.codeImage(u"cached"_qs, 300, 300, 0, QColor(Qt::red)).cacheKey(), first.cacheKey());
    EXPECT_NE(cache.codeImage(u"cached"_qs, 300, 300, 3).cacheKey(), first.cacheKey());

    EXPECT_EQ(cache.barcodeArray(u"ABC"_qs, 1), DzBarcode::barcodeArrayWithString(u"ABC"_qs, 1));
    // Contents without a symbol are answered as absent, also from the cache.
    EXPECT_EQ(cache.barcodeArray(u"abc"_qs, 0), std::nullopt);
    // The second request for content without a symbol is answered from the stored failure, still
    // as absent.
    EXPECT_EQ(cache.barcodeArray(u"abc"_qs, 0), std::nullopt);
    EXPECT_TRUE(cache.codeImage(QString(8000, u'x'), 300, 300, 0).isNull());
    // Six entries: the plain image, the red one, the type 3 one, the "ABC" modules, the failed
    // "abc" modules and the failed 8000-character image.
    EXPECT_EQ(cache.count(), 6);
    cache.clear();
    EXPECT_EQ(cache.count(), 0);
    EXPECT_EQ(cache.totalBytes(), 0);
}

TEST(CodeImageCache, StaysWithinItsByteBudget)
{
    // Room for a handful of 600 x 600 one-bit images (about 45 KB each).
    CodeImageCache cache(200 * 1024);
    // Forty distinct images of about 45 KB each exceed 200 KB, so earlier ones must be evicted;
    // the total is checked after every insertion, not only at the end.
    for (int i = 0; i < 40; ++i) {
        ASSERT_FALSE(cache.codeImage(QString::number(i), 600, 600, 0).isNull());
        ASSERT_LE(cache.totalBytes(), cache.maxBytes());
    }
    EXPECT_LT(cache.count(), 40);
    EXPECT_GT(cache.count(), 0);
    // The most recent image is still there.
    const QImage last = cache.codeImage(u"39"_qs, 600, 600, 0);
    EXPECT_EQ(cache.codeImage(u"39"_qs, 600, 600, 0).cacheKey(), last.cacheKey());

    // A zero budget empties the cache and keeps it from storing anything, but codeImage still
    // encodes and returns the image.
    cache.setMaxBytes(0);
    EXPECT_EQ(cache.count(), 0);
    EXPECT_FALSE(cache.codeImage(u"still works"_qs, 300, 300, 0).isNull());
    EXPECT_EQ(cache.count(), 0);
}

TEST(CodeImageCache, ServesSeveralDrawingThreadsAtOnce)
{
    // Expected results are computed directly before any thread starts. Six threads run 30 rounds
    // over 12 contents, and every fourth content uses type 1, so keys also differ by type.
    CodeImageCache cache(512 * 1024);
    std::vector<QImage> expected;
    for (int i = 0; i < 12; ++i)
        expected.push_back(DzBarcode::QRCodeWithString(QStringLiteral("item %1").arg(i), 300, 300, i % 4 == 1 ? 1 : 0));
    std::atomic<int> mismatches{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 6; ++t) {
        threads.emplace_back([&, t] {
            for (int round = 0; round < 30; ++round) {
                const int i = (round + t) % 12;
                const QImage img = cache.codeImage(QStringLiteral("item %1").arg(i), 300, 300, i % 4 == 1 ? 1 : 0);
                if (img != expected[size_t(i)])
                    ++mismatches;
                const auto modules = cache.barcodeArray(QString::number(1000 + i), 1);
                if (!modules || modules != DzBarcode::barcodeArrayWithString(QString::number(1000 + i), 1))
                    ++mismatches;
            }
        });
    }
    for (std::thread &th : threads)
        th.join();
    EXPECT_EQ(mismatches.load(), 0);
    // Concurrent insertions must leave the total within the budget.
    EXPECT_LE(cache.totalBytes(), cache.maxBytes());
}
