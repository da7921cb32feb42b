#include "RenderCopyTestSupport.h"

#include "label/WdLabel.h"
#include "render/AtBitmapHelper.h"
#include "print/dispatch/TextCommandJob.h"
#include "support/BatchLabel.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <atomic>
#include <thread>
#include <vector>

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

// Render copies of a batch label (texts, a Code 39, a QR code) on four
// threads at once, each showing its own records: every page is the one a
// single thread draws for that record, so the caches the drawings share
// (code images, fitted texts, fonts) are safe without a lock around whole
// renderings.
TEST(RenderConcurrency, BatchCopiesOnFourThreadsDrawWhatOneThreadDraws)
{
    AppContextGuard guard;
    const int records = std::max(8, iterations() / 5);
    const QList<QStringList> rows = BatchLabel::rows(BatchLabel::csv(records));
    auto live = BatchLabel::make(records);
    MenuHelper::shared().setEditLabel(live.get());

    QList<QImage> reference;
    {
        auto copy = live->copyThroughText();
        ASSERT_TRUE(copy);
        for (const QStringList &row : rows) {
            BatchLabel::showRecord(*copy, row);
            reference << copy->printedImage();
        }
    }
    constexpr int kThreads = 4;
    std::atomic<int> next{0};
    std::atomic<int> mismatches{0};
    std::vector<std::unique_ptr<WdLabel>> copies;
    for (int t = 0; t < kThreads; ++t) {
        copies.push_back(live->copyThroughText());
        ASSERT_TRUE(copies.back());
    }
    std::vector<std::thread> workers;
    for (int t = 0; t < kThreads; ++t) {
        workers.emplace_back([&, t] {
            for (int i = next++; i < records; i = next++) {
                BatchLabel::showRecord(*copies[size_t(t)], rows.at(i));
                if (copies[size_t(t)]->printedImage() != reference.at(i))
                    ++mismatches;
            }
        });
    }
    for (auto &w : workers)
        w.join();
    EXPECT_EQ(mismatches, 0);
}

// The direct print road (record → page at the printer's dots → raster → LZO
// → text-command job) on four render copies while the main thread shows
// records on the live label and redraws it, as the canvas does during a
// batch print: every job is byte for byte the one a lone thread builds.
TEST(RenderConcurrency, DirectRoadJobsOnFourThreadsWhileTheMainThreadPagesAndRedraws)
{
    AppContextGuard guard;
    const int records = std::max(8, iterations() / 5);
    const QList<QStringList> rows = BatchLabel::rows(BatchLabel::csv(records));
    auto live = BatchLabel::make(records);
    MenuHelper::shared().setEditLabel(live.get());
    const QSize dots(800, 400); // 100 × 50 mm at 203 dpi
    const TextCommandJob::Settings settings = TextCommandJob::currentSettings();

    QList<QByteArray> reference;
    {
        auto copy = live->copyThroughText();
        ASSERT_TRUE(copy);
        copy->setPrintDotSize(dots);
        for (const QStringList &row : rows) {
            BatchLabel::showRecord(*copy, row);
            const auto job = TextCommandJob::build(copy->printedImage(), 1, settings);
            ASSERT_TRUE(job);
            reference << *job;
        }
    }
    constexpr int kThreads = 4;
    std::vector<std::unique_ptr<WdLabel>> copies;
    for (int t = 0; t < kThreads; ++t) {
        copies.push_back(live->copyThroughText());
        ASSERT_TRUE(copies.back());
        copies.back()->setPrintDotSize(dots);
    }
    std::atomic<int> next{0};
    std::atomic<int> mismatches{0};
    std::atomic<int> running{kThreads};
    std::vector<std::thread> workers;
    for (int t = 0; t < kThreads; ++t) {
        workers.emplace_back([&, t] {
            WdLabel &copy = *copies[size_t(t)];
            for (int i = next++; i < records; i = next++) {
                BatchLabel::showRecord(copy, rows.at(i));
                const auto job = TextCommandJob::build(copy.printedImage(), 1, settings);
                if (!job || *job != reference.at(i))
                    ++mismatches;
            }
            --running;
        });
    }
    int passes = 0;
    QImage canvas(500, 250, QImage::Format_ARGB32_Premultiplied);
    while (running > 0 || passes == 0) {
        BatchLabel::showRecord(*live, rows.at(passes % records));
        canvas.fill(Qt::transparent);
        QPainter painter(&canvas);
        live->drawInWidth(&painter, 0, 0, 1.25);
        ++passes;
    }
    for (auto &w : workers)
        w.join();
    EXPECT_EQ(mismatches, 0);
    EXPECT_FALSE(live->isPrinting());
}
