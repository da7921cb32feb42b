#include "context/MenuHelper.h"
#include "document/settings/SLTime.h"
#include "label/WdLabel.h"
#include "panels/SLDateAndTimePropertyVC.h"
#include "panels/TimeOptionCell.h"
#include "panels/widgets/PrefixAndSuffixCell.h"
#include "platform/UndoManager.h"
#include "ui/WdSwitch.h"

#include <QApplication>
#include <QTest>
#include <benchmark/benchmark.h>

// One keystroke in the prefix row of the date/time panel on a label of
// 1,000 date/time elements, 50 of them selected: the edit of the selected
// elements with its undo record, the end of the user action and the panel's
// refill and repaint. Budget: one 16 ms frame.
static void BM_PrefixKeystroke(benchmark::State &state)
{
    auto label = WdLabel::initWithName(QStringLiteral("K"), QStringLiteral("S"), 100, 80, 0, 0, false);
    MenuHelper::shared().setEditLabel(label.get());
    SLTime settings;
    QList<std::shared_ptr<WdRectObject>> times;
    for (int i = 0; i < 1000; ++i)
        times << label->createChild(0x2000, &settings);
    UndoManager &history = *label->undoManagerMain();
    history.endEvent();
    label->deselectAllChildren();
    for (int i = 0; i < 50; ++i)
        label->selectChild(times[i * 20]);
    {
        SLDateAndTimePropertyVC panel;
        panel.resize(234, 900);
        panel.show();
        panel.showArrayProperty(label.get());
        PrefixAndSuffixCell *prefix = panel.timeOptionCell()->prefixCell();
        QTest::mouseClick(prefix->switchControl(), Qt::LeftButton);
        history.endEvent();
        int typed = 0;
        for (auto _ : state) {
            // Long prefixes are cut back now and then, so every step is a keystroke.
            if (++typed % 40 == 0)
                prefix->contentTextView()->clear();
            QTest::keyClick(prefix->contentTextView(), Qt::Key_A);
            history.endEvent();
            panel.showArrayProperty(label.get());
            panel.repaint();
            QCoreApplication::processEvents();
        }
        state.counters["steps"] = double(history.undoStepCount());
    }
    MenuHelper::shared().setEditLabel(nullptr);
}
BENCHMARK(BM_PrefixKeystroke)->Unit(benchmark::kMillisecond);
