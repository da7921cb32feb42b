/*
 * Checks that LabelRenderQueue renders pages from a copy of a label rather than from the live one.
 * A per-page callback changes the copy off the main thread. Images come back on the main thread in
 * page order, and a final callback signals the end. Without a copier installed in WdDrawLabel
 * nothing is queued. A copy keeps its own printer record, so later changes to the connected
 * printer do not reach its images.
 */
#include "render/RenderCopyTestSupport.h"
#include "support/UiTest.h"

#include "platform/SerialQueue.h"
#include "label/LabelRenderQueue.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <thread>

using namespace RenderTest;

namespace {

} // namespace

TEST(LabelRenderQueue, PagesOfACopyComeBackInOrderOnTheMainThread)
{
    AppContextGuard guard;
    ScopedCopier copier;
    ScopedDrawing shapes(ClassType::Shape, fillBlack());
    auto live = makeLabel(30, 20);
    addBox(*live, 0, 0, 5, 5, ClassType::Shape);

    QList<int> pages;
    QList<QSize> sizes;
    // Each flag starts true and is ANDed with what every call observes, so a single violating call
    // leaves it false.
    bool offMainThread = true;
    bool onlyTheCopy = true;
    bool mainThreadDone = true;
    bool finished = false;
    LabelRenderQueue queue;
    const bool queued = queue.renderPages(
        *live, 4, LabelRenderQueue::ImageKind::Printed,
        [&](WdLabel &copy, int page) {
            offMainThread = offMainThread && !MainQueue::isMainThread();
            onlyTheCopy = onlyTheCopy && &copy != live.get();
            // Each record moves the element 5 mm to the right.
            copy.children_().first()->tranRect()->setX(5.0 * page);
        },
        [&](int page, const QImage &image) {
            mainThreadDone = mainThreadDone && MainQueue::isMainThread();
            pages.append(page);
            sizes.append(image.size());
            // Page 0 leaves the element at the left edge. Page 1 expects ceil(5 *
            // 11.811023622047244 - 0.5) = ceil(58.56) = 59.
            EXPECT_EQ(firstDarkX(image, 10), page == 0 ? 0 : qCeil(5.0 * page * 11.811023622047244 - 0.5));
        },
        [&] { finished = true; });
    ASSERT_TRUE(queued);
    // Rendering finishes asynchronously, so the checks wait for the finish callback first.
    ASSERT_TRUE(UiTest::waitFor([&] { return finished; }));
    EXPECT_EQ(pages, (QList<int>{0, 1, 2, 3}));
    // 30 mm and 20 mm times the factor used above are 354.3 and 236.2, which round up to 355 and
    // 237.
    EXPECT_EQ(sizes.value(0), QSize(355, 237));
    EXPECT_TRUE(offMainThread);
    EXPECT_TRUE(onlyTheCopy);
    EXPECT_TRUE(mainThreadDone);
    // The live label was not moved.
    EXPECT_EQ(live->children_().first()->tranRect()->x(), 0);
}

TEST(LabelRenderQueue, NoCopyNoRendering)
{
    // The first label installs the file-text copier; take it away afterwards.
    auto live = makeLabel(30, 20);
    // With the copier removed, copyForRendering gives null and renderPages returns false.
    WdDrawLabel::setRenderCopier({});
    LabelRenderQueue queue;
    EXPECT_FALSE(queue.renderPages(*live, 1, LabelRenderQueue::ImageKind::Preview, {}, {}, {}));
    EXPECT_EQ(live->copyForRendering(), nullptr);
}

TEST(LabelRenderQueue, CopyCarriesItsOwnPrinterRecord)
{
    AppContextGuard guard;
    ScopedCopier copier;
    auto connected = printer(QStringLiteral("557"), QStringLiteral("0"), QStringLiteral("0"));
    MenuHelper::shared().setConnectDevice(connected);
    auto live = makeLabel(60, 30);
    auto copy = live->copyForRendering();
    ASSERT_TRUE(copy);
    // The strip is repaired on the main thread, and the copy gets its own record.
    EXPECT_EQ(connected->invalidPrint(), QStringLiteral("3"));
    ASSERT_TRUE(copy->renderPrinter());
    EXPECT_NE(copy->renderPrinter(), connected);
    EXPECT_EQ(copy->renderPrinter()->productName(), QStringLiteral("557"));
    // Changing the connected printer later does not change the copy's images.
    MenuHelper::shared().setConnectDevice(nullptr);
    // The copy still draws with the record it took, so its width differs from the live label,
    // which now has no connected printer.
    EXPECT_EQ(copy->printedImage().width(), 674);
    EXPECT_EQ(live->printedImage().width(), 709);
}
