#include "app/widgets/MainWindow.h"
#include "support/UiTest.h"

#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

// What a person sees: the main window on a real X server, captured from the screen.
TEST(MainWindow, ShowsItsTitledWindowOnScreen)
{
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    MainWindow w;
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w, TestEnv::kPatienceMs));
    EXPECT_EQ(w.windowTitle(), "Tabrino");

    ASSERT_NE(QGuiApplication::primaryScreen(), nullptr);
    const QImage shot = UiTest::grabScreen(QStringLiteral("main-window.png"));
    ASSERT_FALSE(shot.isNull());

    // The window's dark background is on the screen.
    const QPoint inside = w.mapToGlobal(QPoint(w.width() / 2, w.height() / 2));
    EXPECT_EQ(shot.pixelColor(inside).name(), "#484852");
}
