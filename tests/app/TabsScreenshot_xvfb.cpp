/*
 * Shows a main window with the home tab and three documents on a real X server, saves screen grabs
 * and checks the colour of single pixels in the selected tab and in the tab after it. Six more
 * documents and a narrower window then make the tab bar overflow, and the check moves to the
 * overflow strip and whether it reaches the window's right edge.
 */
#include "platform/AppDelay.h"
#include "app/widgets/KVTabBarView.h"
#include "app/widgets/KVTabItemView.h"
#include "app/widgets/KVTabVC.h"
#include "app/widgets/MainWindow.h"
#include "platform/UserDefaults.h"
#include "support/TestEnv.h"
#include "support/UiTest.h"
#include "ui/Theme.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

namespace {
QColor at(const QImage &shot, QWidget *w, QPoint p)
{
    // The grab covers the whole screen, so the widget point is mapped to global coordinates before
    // the image is read.
    const QPoint g = w->mapToGlobal(p);
    return shot.pixelColor(g);
}
} // namespace

TEST(TabsOnScreen, HomeAndThreeTabsThenANarrowWindow)
{
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    UiTest::prepareScreenshot();
    MainWindow window;
    auto *tabs = new KVTabVC;
    window.setKvTabVC(tabs);
    window.resize(1200, 700);
    window.move(20, 20);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestEnv::kPatienceMs));
    for (int i = 0; i < 3; ++i)
        tabs->createDefaultLabel();
    tabs->tabBarView()->selectedByIndex(2);
    const QImage wide = UiTest::grabScreen("tabs.png");
    KVTabItemView *middle = tabs->tabBarView()->tabbarItemArray()[2];
    EXPECT_EQ(at(wide, middle, {middle->width() / 2, 27}).name(), "#5c5c66");
    EXPECT_EQ(at(wide, tabs->tabBarView()->tabbarItemArray()[3], {30, 27}).name(), "#484852");

    for (int i = 0; i < 6; ++i)
        tabs->createDefaultLabel();
    window.resize(560, 500);
    ASSERT_TRUE(UiTest::waitFor([&] { return tabs->tabBarView()->isOverflowing(); }, 5000));
    const QImage narrow = UiTest::grabScreen("tabs-overflow.png");
    SLBaseView *strip = tabs->tabBarView()->moreView();
    EXPECT_EQ(at(narrow, strip, {3, 3}).name(), "#484852");
    EXPECT_GE(strip->mapTo(&window, QPoint(strip->width(), 0)).x(), window.width() - 1);
}
