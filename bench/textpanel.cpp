#include "context/MenuHelper.h"
#include "label/WdLabel.h"
#include "document/settings/SLText.h"
#include "elements/WdText.h"
#include "panels/SLTextPropertyVC.h"
#include "panels/text/RightSideBarCell.h"
#include "panels/widgets/ColorBoards.h"
#include "panels/widgets/CustomSlider.h"
#include "platform/UndoManager.h"
#include "util/FontFamilies.h"

#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <benchmark/benchmark.h>

// The font menus' family list from every installed face: built once per
// process when the first text panel appears. Budget: 200 ms.
static void BM_FontListBuild(benchmark::State &state)
{
    for (auto _ : state) {
        const QStringList families = FontFamilies::fromFaces(FontFamilies::installedFaces());
        benchmark::DoNotOptimize(families);
        state.counters["families"] = double(families.size());
    }
}
BENCHMARK(BM_FontListBuild)->Unit(benchmark::kMillisecond);

namespace {
struct SliderFixture {
    std::unique_ptr<WdLabel> label;
    std::unique_ptr<SLTextPropertyVC> panel;
    ColorBoardVC *board = nullptr;

    explicit SliderFixture(int selected)
    {
        label = WdLabel::initWithName(QStringLiteral("K"), QStringLiteral("S"), 100, 80, 0, 0, false);
        MenuHelper::shared().setEditLabel(label.get());
        SLText text;
        QList<std::shared_ptr<WdRectObject>> texts;
        for (int i = 0; i < 1000; ++i)
            texts << label->createChild(0x20, &text);
        label->undoManagerMain()->endEvent();
        label->deselectAllChildren();
        for (int i = 0; i < selected; ++i)
            label->selectChild(texts[i]);
        panel = std::make_unique<SLTextPropertyVC>();
        panel->resize(234, 700);
        panel->show();
        panel->showArrayProperty(label.get());
        QTest::mouseClick(panel->rightSideBarCell()->fontColorButton(), Qt::LeftButton);
        board = panel->colorBoardVC();
    }
    ~SliderFixture() { MenuHelper::shared().setEditLabel(nullptr); }
    void move(CustomSlider *slider, int x)
    {
        QMouseEvent e(QEvent::MouseMove, QPointF(x, 15), slider->mapToGlobal(QPointF(x, 15)), Qt::NoButton,
                      Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(slider, &e);
    }
};
} // namespace

// One move of the colour board's shade slider during a drag on a label of
// 1,000 texts (1 or 50 selected): the edit, its undo record and the
// panel's refill. Target: one 16 ms frame with 50 selected (measured
// before: worst 22 ms).
static void BM_ColourSliderMove(benchmark::State &state)
{
    SliderFixture f(int(state.range(0)));
    CustomSlider *slider = f.board->sliderView();
    QTest::mousePress(slider, Qt::LeftButton, {}, QPoint(10, 15));
    int x = 10;
    for (auto _ : state) {
        x = x >= 190 ? 10 : x + 1;
        f.move(slider, x);
        f.panel->showArrayProperty(f.label.get());
    }
    QTest::mouseRelease(slider, Qt::LeftButton, {}, QPoint(x, 15));
}
BENCHMARK(BM_ColourSliderMove)->Arg(1)->Arg(50)->Unit(benchmark::kMillisecond);

// A drag of 100 slider moves: the undo steps it leaves (counter "steps",
// expected 1) and its whole time.
static void BM_ColourSliderDrag100(benchmark::State &state)
{
    SliderFixture f(1);
    CustomSlider *slider = f.board->sliderView();
    UndoManager &history = *f.label->undoManagerMain();
    for (auto _ : state) {
        history.removeAllActions();
        QTest::mousePress(slider, Qt::LeftButton, {}, QPoint(10, 15));
        for (int x = 10; x < 110; ++x) {
            f.move(slider, x);
            history.endEvent();
        }
        QTest::mouseRelease(slider, Qt::LeftButton, {}, QPoint(110, 15));
        history.endEvent();
        state.counters["steps"] = double(history.undoStepCount());
    }
}
BENCHMARK(BM_ColourSliderDrag100)->Unit(benchmark::kMillisecond);
