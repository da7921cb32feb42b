#pragma once

#include "platform/AppDelay.h"
#include "new_label/LaunchServices.h"
#include "app/widgets/AppDelegate.h"
#include "app/widgets/KVTabVC.h"
#include "app/widgets/MainMenu.h"
#include "app/widgets/MainWindow.h"
#include "context/MenuHelper.h"
#include "platform/UserDefaults.h"
#include "support/BackgroundWork.h"
#include "support/TestEnv.h"
#include "support/UiTest.h"
#include "ui/COLUIHelper.h"
#include "ui/SLSavePanel.h"
#include "ui/UsageTag.h"

#include <QAction>
#include <memory>

// The whole application in the test process: launched delegate, main
// window, tabs and menu bar. Alerts, questions and usage events are
// recorded; the process end is recorded instead of happening.
class AppFixture : public ::testing::Test {
protected:
    class CountingServices : public LaunchServices {
    public:
        int endTimeTracks = 0;
        int archives = 0;
        void setEndTimeTrack() override { ++endTimeTracks; }
        void saveEventTrackArray() override { ++archives; }
    };

    void SetUp() override
    {
        home = TestEnv::freshHome();
        UserDefaults::standard().setObject(1, "WdNewbieGuideToken");
        AppDelay::setTimeScale(0.01);
        auto s = std::make_unique<CountingServices>();
        services = s.get();
        LaunchServices::install(std::move(s));
        COLUIHelper::setPresenter([this](const QString &, const QString &m, const QString &) { alerts << m; });
        app = std::make_unique<AppDelegate>();
        app->setExitHandler([this](int status) { exits << status; });
        app->applicationDidFinishLaunching();
        // After the launch, which installs the program's own recorder.
        UsageTag::setRecorder([this](int id) { events << id; });
        window = app->newaLabelwindow();
        tabs = app->kvTabVC();
        menu = app->mainMenu();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window, TestEnv::kPatienceMs));
    }

    void TearDown() override
    {
        app.reset();
        COLUIHelper::setPresenter({});
        COLUIHelper::setAsker({});
        SLSavePanel::setRunner({});
        UsageTag::setRecorder({});
        MenuHelper::shared().setConnectDevice(nullptr);
        MenuHelper::shared().setIsConnectAnyDevice(false);
        MenuHelper::shared().setMainWindow(nullptr);
        LaunchServices::install(nullptr);
        AppDelay::setTimeScale(1);
    }

    // Lets what was queued run (rule updates, layouts) and sliding panels
    // end; nothing is waited for by the clock.
    static void settle()
    {
        BackgroundWork::runQueued();
        EXPECT_TRUE(UiTest::waitForAnimations());
    }
    bool enabled(MainMenu::Item item)
    {
        settle();
        return menu->action(item)->isEnabled();
    }

    QString home;
    CountingServices *services = nullptr;
    std::unique_ptr<AppDelegate> app;
    MainWindow *window = nullptr;
    KVTabVC *tabs = nullptr;
    MainMenu *menu = nullptr;
    QStringList alerts;
    QList<int> events;
    QList<int> exits;
};
