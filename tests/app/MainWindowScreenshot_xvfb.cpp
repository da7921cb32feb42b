#include "app/widgets/MainWindow.h"

#include <QDir>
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
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QTest::qWait(200);
    EXPECT_EQ(w.windowTitle(), "Tabrino");

    QScreen *screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    const QImage shot = screen->grabWindow(0).toImage();
    ASSERT_FALSE(shot.isNull());
    const QString dir = QStringLiteral(TABRINO_BINARY_DIR) + "/screenshots";
    QDir().mkpath(dir);
    shot.save(dir + "/main-window.png");

    // The window's dark background is on the screen.
    const QPoint inside = w.mapToGlobal(QPoint(w.width() / 2, w.height() / 2));
    EXPECT_EQ(shot.pixelColor(inside).name(), "#484852");
}
