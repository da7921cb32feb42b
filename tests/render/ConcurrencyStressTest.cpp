#include "RenderCopyTestSupport.h"

#include "render/AtBitmapHelper.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <atomic>
#include <thread>

using namespace RenderTest;

namespace {

int iterations()
{
    const int fromEnv = qEnvironmentVariableIntValue("TABRINO_RENDER_STRESS_ITERATIONS");
    return fromEnv > 0 ? fromEnv : 200;
}

} // namespace

// Print renders of label copies on two threads while the canvas draws the
// live label on the main thread: every page comes out the same.
TEST(RenderConcurrency, TwoRenderThreadsAndCanvasPassesGiveIdenticalPages)
{
    AppContextGuard guard;
    ScopedCopier copier;
    ScopedDrawing shapes(ClassType::Shape, primitives());
    auto live = makeLabel(50, 30);
    live->setBorderDisplay(true);
    live->setBorderWidth(0.3);
    live->setLineType(1);
    live->paperInfo()->setLeftBlank(1);
    live->paperInfo()->setRightBlank(2);
    for (int i = 0; i < 5; ++i)
        addBox(*live, 2 + i * 8, 3 + i * 4, 10, 8, ClassType::Shape, i % 2 ? 90 : 0);
    MenuHelper::shared().setEditLabel(live.get());

    const QImage reference = live->printedImage();
    ASSERT_FALSE(reference.isNull());
    const int perThread = iterations() / 2;
    std::unique_ptr<WdLabel> copies[2] = {live->copyForRendering(), live->copyForRendering()};
    ASSERT_TRUE(copies[0] && copies[1]);
    int mismatches[2] = {0, 0};
    std::atomic<int> running{2};
    std::thread workers[2];
    for (int t = 0; t < 2; ++t) {
        workers[t] = std::thread([&, t] {
            for (int i = 0; i < perThread; ++i) {
                if (copies[t]->printedImage() != reference)
                    ++mismatches[t];
            }
            copies[t].reset();
            --running;
        });
    }
    int canvasPasses = 0;
    QImage canvas(250, 150, QImage::Format_ARGB32_Premultiplied);
    while (running > 0 || canvasPasses == 0) {
        canvas.fill(Qt::transparent);
        QPainter painter(&canvas);
        live->drawInWidth(&painter, 0, 0, 1.25);
        ++canvasPasses;
    }
    for (auto &w : workers)
        w.join();
    EXPECT_EQ(mismatches[0], 0);
    EXPECT_EQ(mismatches[1], 0);
    EXPECT_GT(canvasPasses, 0);
    // The live label was never switched into printing by the other threads.
    EXPECT_FALSE(live->isPrinting());
    EXPECT_EQ(live->printedImage(), reference);
}
