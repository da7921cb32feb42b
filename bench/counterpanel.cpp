#include "context/MenuHelper.h"
#include "document/settings/SLCounter.h"
#include "document/settings/SLText.h"
#include "elements/WdCounter.h"
#include "label/WdLabel.h"
#include "panels/CounterOptionCell.h"
#include "panels/SLCounterPropertyVC.h"
#include "panels/widgets/PropertyTextView.h"
#include "platform/UndoManager.h"

#include <QApplication>
#include <QTest>
#include <benchmark/benchmark.h>

// One keystroke in the start field of the counter panel on a label of 1,000
// elements, 50 of them selected counters: the edit with its undo record,
// the end of the user action and the panel's refill and repaint.
// Budget: one 16 ms frame.
static void BM_StartKeystroke(benchmark::State &state)
{
    auto label = WdLabel::initWithName(QStringLiteral("K"), QStringLiteral("S"), 100, 80, 0, 0, false);
    MenuHelper::shared().setEditLabel(label.get());
    SLCounter counterSettings;
    SLText textSettings;
    QList<std::shared_ptr<WdRectObject>> counters;
    for (int i = 0; i < 1000; ++i) {
        if (i % 20 == 0)
            counters << label->createChild(ClassType::Counter, &counterSettings);
        else
            label->createChild(ClassType::Text, &textSettings);
    }
    UndoManager &history = *label->undoManagerMain();
    history.endEvent();
    label->deselectAllChildren();
    for (const auto &c : counters)
        label->selectChild(c);
    {
        SLCounterPropertyVC panel;
        panel.resize(234, 900);
        panel.show();
        panel.showArrayProperty(label.get());
        PropertyTextView *field = panel.counterOptionCell()->satrtCell()->textView();
        field->setFocus();
        int typed = 0;
        for (auto _ : state) {
            // Back to one digit now and then, so every step is a keystroke that counts.
            if (++typed % 7 == 0)
                field->selectAll();
            QTest::keyClick(field, Qt::Key_5);
            history.endEvent();
            panel.showArrayProperty(label.get());
            panel.repaint();
            QCoreApplication::processEvents();
        }
        state.counters["steps"] = double(history.undoStepCount());
    }
    MenuHelper::shared().setEditLabel(nullptr);
}
BENCHMARK(BM_StartKeystroke)->Unit(benchmark::kMillisecond);

// Paging a counter label through 9,999 records: the record change with the
// counter's value and hiding rule, without the redraw. Budget: 1 ms a record.
static void BM_CounterPaging(benchmark::State &state)
{
    auto label = WdLabel::initWithName(QStringLiteral("P"), QStringLiteral("S"), 60, 40, 0, 0, false);
    SLCounter settings;
    auto counter = std::dynamic_pointer_cast<WdCounter>(label->createChild(ClassType::Counter, &settings));
    auto other = std::dynamic_pointer_cast<WdCounter>(label->createChild(ClassType::Counter, &settings));
    // The page counts reach the label through the edited label.
    MenuHelper::shared().setEditLabel(label.get());
    counter->setStart(QStringLiteral("99999999"));
    counter->setIncrement(QStringLiteral("99999999"));
    counter->setPage(QStringLiteral("9999"));
    other->setPage(QStringLiteral("5000"));
    label->setIsCotainCounterObj(true);
    label->checkMaxPage();
    int record = 0;
    for (auto _ : state) {
        record = record % 9999 + 1;
        label->jumpToPage(record, {});
        benchmark::DoNotOptimize(counter->contentOnRecord(record));
    }
    state.counters["records"] = double(label->maxPageNumber());
    MenuHelper::shared().setEditLabel(nullptr);
}
BENCHMARK(BM_CounterPaging)->Unit(benchmark::kMicrosecond);
