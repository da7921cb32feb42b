#include "app/widgets/AppDelegate.h"
#include "app/widgets/KVTabVC.h"
#include "app/widgets/MainWindow.h"
#include "new_label/LaunchServices.h"
#include "platform/AppDelay.h"
#include "platform/Paths.h"
#include "platform/UserDefaults.h"
#include "prefs/HWGuidePageManager.h"
#include "prefs/SLGuideVC.h"
#include "support/UiTest.h"
#include "ui/Popover.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <benchmark/benchmark.h>

// One press of the guide's next arrow in the editor on a 1920 × 1080 window:
// the old cover goes, the new one is laid and painted, the popover is sized
// and placed under the next area. Steps 5 to 8 are walked back and forth
// (step 9 waits for the right bar on purpose and is left out).
namespace {

// A full-HD screen, so that the window can be 1920 × 1080 (set before the
// application starts).
const bool kFullHdScreen = [] {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" TABRINO_TEST_DATA_DIR "/offscreen-fullhd.json");
    return true;
}();

void BM_Guide_NextStep(benchmark::State &state)
{
    QTemporaryDir home;
    qputenv("TABRINO_HOME", home.path().toUtf8());
    Paths::resetForTesting();
    UserDefaults::standard().setObject(1, "WdNewbieGuideToken");
    AppDelay::setTimeScale(0.01);
    LaunchServices::install(nullptr);
    {
        AppDelegate app;
        app.applicationDidFinishLaunching();
        MainWindow *window = app.newaLabelwindow();
        window->setGeometry(0, 0, 1920, 1080);
        app.kvTabVC()->createDefaultLabel();
        // Settled before the timing: the shell's delays (the longest is ten
        // seconds, shrunk) have run and no page slides.
        UiTest::waitPastTimers(int(std::lround(10000 * AppDelay::timeScale())));
        UiTest::waitForAnimations();
        HWGuidePageManager &guide = HWGuidePageManager::shared();
        HWGuidePageManager::install();
        LaunchServices::shared().showGuideStep(5);
        SLGuideVC *card = guide.guideVC();
        bool forward = true;
        for (auto _ : state) {
            if (forward ? card->currentIndex() >= 3 : card->currentIndex() <= 0)
                forward = !forward;
            if (forward)
                card->clickNext();
            else
                card->clickPre();
            // The cover's paint and the popover's move happen now, not later.
            window->centralWidget()->repaint();
            if (!guide.coverView()) {
                state.SkipWithError(qPrintable(guide.endReason()));
                break;
            }
        }
        state.counters["window_w"] = window->width();
        guide.close();
    }
    AppDelay::setTimeScale(1);
}
BENCHMARK(BM_Guide_NextStep)->Unit(benchmark::kMillisecond)->MinTime(0.5);

} // namespace
