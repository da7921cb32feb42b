// Large labels in the running program, launched as main() launches it with
// its window shown: Select All and one arrow key on 20,000 elements, the
// save of a 100 MB label, and opening and drawing a label with one long
// text. Each counts the longest turn of the window's thread (target: under
// a second, the window answers) besides its time.
#include "BigLabelProgram.h"
#include "MainThreadSteps.h"
#include "canvas/widgets/WdLabelDrawView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace {

double maxRssMB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

using biglabel::labelFile;
using biglabel::Program;
using biglabel::runUntil;
using biglabel::settle;

} // namespace

// Ctrl+A and one arrow key on a label of 20,000 texts, as the keys come to
// the window. Counters: the time of each, and the longest turn of the
// window's thread from the first key until everything they caused has run.
static void BM_SelectAllAndNudge20k(benchmark::State &state)
{
    const QString path = labelFile(QStringLiteral("many"), 20000, 0);
    Program program;
    HomePageVC *page = program.open(path);
    if (!page || page->editLabel()->children_().size() != 20000) {
        state.SkipWithError("the label did not open");
        return;
    }
    double selectMs = 0, nudgeMs = 0, longest = 0;
    int round = 0;
    // A whole repaint of the label as it stands, for comparison.
    auto *drawn = page->findChild<WdLabelDrawView *>();
    QElapsedTimer painting;
    painting.start();
    if (drawn) {
        // Drawn, not its picture put back.
        drawn->reload();
        drawn->repaint();
    }
    state.counters["repaintMs"] = double(painting.nsecsElapsed()) / 1e6;
    for (auto _ : state) {
        WdLabel *label = page->editLabel();
        MainThreadSteps steps;
        QElapsedTimer clock;
        clock.start();
        QTest::keyClick(program.window(), Qt::Key_A, Qt::ControlModifier);
        selectMs = double(clock.nsecsElapsed()) / 1e6;
        settle();
        QWidget *focus = QApplication::focusWidget();
        clock.restart();
        QTest::keyClick(focus ? focus : program.window(), round++ % 2 ? Qt::Key_Left : Qt::Key_Right);
        nudgeMs = double(clock.nsecsElapsed()) / 1e6;
        settle();
        longest = std::max(longest, steps.longestMs());
        state.counters["selected"] = double(label->selectedChildren().size());
        label->deselectAllChildren();
        settle();
    }
    state.counters["selectAllMs"] = selectMs;
    state.counters["nudgeMs"] = nudgeMs;
    state.counters["longestTurnMs"] = longest;
}
BENCHMARK(BM_SelectAllAndNudge20k)->Unit(benchmark::kMillisecond)->Iterations(2);

// Save of a label of about 100 MB (100 texts of 1 MB) to its own file, as
// the Save command does it. Counters: the time to the finished save and the
// longest turn of the window's thread meanwhile.
static void BM_SaveLabel100MB(benchmark::State &state)
{
    const QString path = labelFile(QStringLiteral("heavy"), 100, 1000 * 1000);
    Program program;
    HomePageVC *page = program.open(path);
    if (!page) {
        state.SkipWithError("the label did not open");
        return;
    }
    double saveMs = 0, longest = 0;
    for (auto _ : state) {
        page->editLabel()->setNeedSave(true);
        MainThreadSteps steps;
        QElapsedTimer clock;
        clock.start();
        bool saved = false;
        page->saveLabelSelf([&] { saved = true; });
        if (!runUntil([&] { return saved; })) {
            state.SkipWithError("the save did not finish");
            break;
        }
        saveMs = double(clock.nsecsElapsed()) / 1e6;
        settle();
        longest = std::max(longest, steps.longestMs());
    }
    state.counters["fileMB"] = double(QFile(path).size()) / 1e6;
    state.counters["saveMs"] = saveMs;
    state.counters["longestTurnMs"] = longest;
}
BENCHMARK(BM_SaveLabel100MB)->Unit(benchmark::kMillisecond)->Iterations(2);

// Opening a label whose one text is `range(0)` MB long and drawing it, then
// drawing its canvas again. Counters: the longest turn of the window's
// thread from the open to the painted canvas, a repaint's time, and the
// process's peak memory.
static void BM_OpenAndDrawOneLongText(benchmark::State &state)
{
    const QString path = labelFile(QStringLiteral("long"), 1, qsizetype(state.range(0)) * 1000 * 1000);
    Program program;
    const double before = maxRssMB();
    double openMs = 0, longest = 0, repaintMs = 0;
    for (auto _ : state) {
        MainThreadSteps steps;
        QElapsedTimer clock;
        clock.start();
        HomePageVC *page = program.open(path);
        if (!page) {
            state.SkipWithError("the label did not open");
            break;
        }
        openMs = double(clock.nsecsElapsed()) / 1e6;
        longest = std::max(longest, steps.longestMs());
        QWidget *canvas = page->canvasView();
        clock.restart();
        if (auto *overlay = page->findChild<WdLabelDrawView *>())
            overlay->reload();
        canvas->repaint();
        repaintMs = double(clock.nsecsElapsed()) / 1e6;
        program.tabs()->closeTab(program.tabs()->documentCount());
        settle();
    }
    state.counters["openMs"] = openMs;
    state.counters["longestTurnMs"] = longest;
    state.counters["repaintMs"] = repaintMs;
    state.counters["peakRssMB"] = maxRssMB();
    state.counters["rssRiseMB"] = maxRssMB() - before;
}
BENCHMARK(BM_OpenAndDrawOneLongText)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond)->Iterations(1);
