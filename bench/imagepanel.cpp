/*
 * Times two image-panel updates with wall time measured by hand, each from just before the
 * triggering call until queued events have been processed. Each iteration's milliseconds go into a
 * vector, and report turns that vector into median and worst counters.
 */
#include "context/MenuHelper.h"
#include "context/WdConfigHelper.h"
#include "document/WdRect.h"
#include "document/WdRectObject.h"
#include "document/settings/SLText.h"
#include "label/WdLabel.h"
#include "materials/widgets/CollectCell.h"
#include "materials/widgets/LogoGridView.h"
#include "panels/SLImagePropertyVC.h"
#include "platform/NotificationCenter.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QImage>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <vector>

namespace {
// Sorts in place, so the caller's vector is reordered; with no frames, no counters are set.
void report(benchmark::State &state, std::vector<double> &frames)
{
    std::sort(frames.begin(), frames.end());
    if (frames.empty())
        return;
    // For even counts this is the upper middle: with 60 frames it reads index 30.
    state.counters["median_ms"] = frames[frames.size() / 2];
    state.counters["worst_ms"] = frames.back();
}
} // namespace

// Selecting a picture on a 100 × 150 mm label of 1,000 elements: the image
// panel refills its six rows (source, recents, favourites, layout).
// Budget: one 16 ms frame.
static void BM_ImagePanelRefill(benchmark::State &state)
{
    TestEnv::freshHome();
    auto label = WdLabel::initWithName(QStringLiteral("S"), QStringLiteral("100x150"), 100, 150, 0, 0, false);
    // Cleared again at the end, because the label is freed when this function returns and the
    // shared helper would otherwise still point at it.
    MenuHelper::shared().setEditLabel(label.get());
    SLText text;
    QList<std::shared_ptr<WdRectObject>> pictures;
    for (int i = 0; i < 1000; ++i) {
        std::shared_ptr<WdRectObject> e;
        // Every twentieth child (i = 0, 20, …, 980) goes into pictures, 50 in all; the rest share
        // one SLText.
        if (i % 20 == 0)
            pictures << (e = label->createChild(0x100, QVariant(QString())));
        else
            e = label->createChild(0x20, &text);
        // Ten per row, 9.5 apart, with rows 1.45 apart: the last, i = 999, sits at x 87.5, y
        // 145.55 and ends at 95.5 and 146.75, inside the 100 × 150 label.
        e->setRect(WdRect::rectWithX(2 + (i % 10) * 9.5, 2 + (i / 10) * 1.45, 8, 1.2));
    }
    for (int i = 0; i < 3; ++i)
        WdConfigHelper::addRecentlyLogo(QStringLiteral("clip%1").arg(i));
    SLImagePropertyVC panel;
    panel.resize(234, 800);
    panel.show();
    std::vector<double> frames;
    int i = 0;
    for (auto _ : state) {
        label->deselectAllChildren();
        label->selectChild(pictures[i++ % pictures.size()]);
        // The clock starts after the selection, so only the refill and the events it queues are
        // counted.
        const auto t0 = std::chrono::steady_clock::now();
        panel.showArrayProperty(label.get());
        QApplication::processEvents();
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        frames.push_back(ms);
        state.SetIterationTime(ms / 1000);
    }
    report(state, frames);
    MenuHelper::shared().setEditLabel(nullptr);
}
BENCHMARK(BM_ImagePanelRefill)->UseManualTime()->Iterations(60)->Unit(benchmark::kMillisecond);

// A favourites row of 60 pictures laid out and drawn after a star changed.
// Budget: one 16 ms frame.
static void BM_FavouritesRowLayout(benchmark::State &state)
{
    TestEnv::freshHome();
    for (int i = 0; i < 60; ++i)
        WdConfigHelper::collectLogo(QStringLiteral("fav%1").arg(i));
    CollectCell row;
    row.resize(234, int(SLImagePropertyVC::collectHeight(60)));
    row.show();
    QImage backing(row.size(), QImage::Format_ARGB32_Premultiplied);
    std::vector<double> frames;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        // The posted notification stands for a star change; processing events lets its receivers
        // run before the row is rendered into the backing image.
        NotificationCenter::shared().post(QStringLiteral("SLLogoCollectNotic"));
        QApplication::processEvents();
        row.render(&backing);
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        frames.push_back(ms);
        state.SetIterationTime(ms / 1000);
    }
    state.counters["pictures"] = double(row.groupCollectionView()->gridModel()->rowCount());
    report(state, frames);
}
BENCHMARK(BM_FavouritesRowLayout)->UseManualTime()->Iterations(60)->Unit(benchmark::kMillisecond);
