#include "pdflib/desktop/TypeSelectHelper.h"

#include <QKeyEvent>
#include <QListView>
#include <QStringListModel>
#include <benchmark/benchmark.h>

// One key typed into a list of 10,000 items whose only match is the last
// one, so every key walks the whole list. Target: under 5 ms a key.
static void BM_TypeSelectKeyOn10kItems(benchmark::State &state)
{
    QStringList items;
    for (int i = 0; i < 9999; ++i)
        items << QStringLiteral("Item number %1").arg(i);
    items << QStringLiteral("Zebra");
    QStringListModel model(items);
    QListView view;
    view.setModel(&model);
    SKTypeSelectHelper *helper = SKItemViewTypeSelect::install(&view, SKTypeSelectHelper::WordStartMatch);
    view.setCurrentIndex(model.index(0));
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Z, Qt::NoModifier, QStringLiteral("z"));
    for (auto _ : state) {
        helper->typeSelectCleanTimeout();
        view.setCurrentIndex(model.index(0));
        // A fresh cache each time: the items are read from the model too.
        helper->rebuildTypeSelectSearchCache();
        benchmark::DoNotOptimize(helper->handleEvent(&key));
    }
}
BENCHMARK(BM_TypeSelectKeyOn10kItems)->Unit(benchmark::kMillisecond);
