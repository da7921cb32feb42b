#include "print/dispatch/PrintPageStore.h"
#include "print/dispatch/TextCommandJob.h"
#include "render/raster/PageRaster.h"
#include "PrintJobTestSupport.h"

#include <gtest/gtest.h>

// A kept page is packed once, the way the printer took it when it was
// drawn. Asked the other way (the printer told its mode later), it gives the
// very block that packing the page that way would have given, for pages of
// one block and of many; a kept block that does not unpack gives none.
TEST(PrintPageStore, KeptPageGivesItsBlockEitherWay)
{
    for (const QSize size : {QSize(64, 16), QSize(316, 237), QSize(1181, 591)}) {
        const PageRaster raster = PageRaster::of(printtest::patternImage(size.width(), size.height()));
        ASSERT_TRUE(raster.isValid());
        for (const bool keptInBlocks : {true, false}) {
            const PrintPageStore::Page page{raster.page, keptInBlocks,
                                            *TextCommandJob::bitmapData(raster, keptInBlocks)};
            for (const bool asked : {true, false}) {
                const std::optional<QByteArray> bitmap = page.bitmap(asked);
                ASSERT_TRUE(bitmap.has_value()) << size.width() << " kept " << keptInBlocks << " asked " << asked;
                EXPECT_TRUE(*bitmap == *TextCommandJob::bitmapData(raster, asked))
                    << size.width() << " kept " << keptInBlocks << " asked " << asked;
            }
        }
    }
    const PageRaster raster = PageRaster::of(printtest::patternImage(316, 237));
    for (const bool keptInBlocks : {true, false}) {
        QByteArray broken = *TextCommandJob::bitmapData(raster, keptInBlocks);
        broken.truncate(broken.size() / 2);
        const PrintPageStore::Page page{raster.page, keptInBlocks, broken};
        EXPECT_FALSE(page.bitmap(!keptInBlocks).has_value()) << keptInBlocks;
    }
}
