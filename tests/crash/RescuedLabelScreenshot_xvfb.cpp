/*
 * Checks on a real X display that the start after a crash reopens the rescued label. A saved label
 * "Shipping" is written, and a child run crashes with SIGSEGV while it is open. Then an
 * application is started in this process; it must show that label in its own tab, selected, with
 * unsaved changes. The screenshot is taken only after the tab names match and background work has
 * ended.
 */
#include "crash/CrashChild.h"

#include "app/widgets/AppDelegate.h"
#include "app/widgets/KVTabBarView.h"
#include "app/widgets/KVTabVC.h"
#include "app/widgets/MainWindow.h"
#include "context/MenuHelper.h"
#include "document/WdRect.h"
#include "document_window/HomePageVC.h"
#include "elements/WdText.h"
#include "label/WdLabel.h"
#include "new_label/LaunchServices.h"
#include "platform/AppDelay.h"
#include "platform/UserDefaults.h"
#include "support/TestEnv.h"
#include "support/BackgroundWork.h"
#include "support/UiTest.h"

#include <QGuiApplication>
#include <csignal>

// The start after a crash: the rescued label in its tab, marked unsaved.
TEST(RescuedLabelOnScreen, ReopenedAfterACrash)
{
    // On xcb the grab shows a real window rather than an offscreen one.
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    UiTest::prepareScreenshot();
    const QString home = TestEnv::freshHome();
    const QString own = home + "/Shipping.kvl";
    {
        auto label = WdLabel::initWithName("Shipping", "", 50, 30, 0, 0, false);
        MenuHelper::shared().setEditLabel(label.get());
        auto text = std::make_shared<WdText>();
        const WdRectPtr r = WdRect::rectWithX(4, 8, 40, 8);
        text->setRect(r);
        text->setTranRect(r);
        text->setContent(QStringLiteral("kept words"));
        text->setIsCreated(true);
        label->addChild(text);
        bool done = false;
        label->saveInfoToPath(own, [&](bool ok, const QString &) { done = ok; });
        ASSERT_TRUE(done);
        MenuHelper::shared().setEditLabel(nullptr);
    }
    const CrashChild::Result crashed = CrashChild::run(home, {"saved", SIGSEGV}, own);
    // relaunched is true only if the crashed child's handler ran the relaunch script.
    ASSERT_TRUE(crashed.relaunched);

    UserDefaults::standard().setObject(1, "WdNewbieGuideToken");
    AppDelay::setTimeScale(0.01);
    LaunchServices::install(std::make_unique<LaunchServices>());
    {
        AppDelegate app;
        // The exit handler does nothing, so an exit request from the app cannot end the test run.
        app.setExitHandler([](int) {});
        app.applicationDidFinishLaunching();
        MainWindow *window = app.newaLabelwindow();
        window->resize(1200, 760);
        window->move(20, 20);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window, TestEnv::kPatienceMs));
        ASSERT_TRUE(UiTest::waitFor([&] {
            return app.kvTabVC()->fileNameArray() == QStringList{"Shipping"} && BackgroundWork::ended();
        }));
        // The rescued label is what the window shows, not the start page.
        EXPECT_FALSE(app.kvTabVC()->isNewsPage());
        // The rescued label's tab at index 1 is expected to be the selected one.
        EXPECT_EQ(app.kvTabVC()->tabBarView()->selectedIndex(), 1);
        UiTest::grabScreen("crash-rescued-label.png");
        HomePageVC *page = app.kvTabVC()->currentHomeVC();
        ASSERT_NE(page, nullptr);
        // The reopened copy still counts as needing a save.
        EXPECT_TRUE(page->editLabel()->needSave());
    }
    // Launch services, the time scale and the main window are reset, so later tests start from the
    // defaults.
    LaunchServices::install(nullptr);
    AppDelay::setTimeScale(1);
    MenuHelper::shared().setMainWindow(nullptr);
}
