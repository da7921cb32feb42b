#include "app/widgets/KVTabVC.h"
#include "app/widgets/MainWindow.h"
#include "context/WdConfigHelper.h"
#include "document_window/HomePageVC.h"
#include "document_window/SLBottomBarView.h"
#include "ui/SLBaseView.h"
#include "platform/UserDefaults.h"
#include "support/TestEnv.h"
#include "support/UiTest.h"
#include "ui/Theme.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

TEST(PageOnScreen, DocumentPageWithItsBarsAndLabel)
{
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    UiTest::prepareScreenshot();
    MainWindow window;
    auto *tabs = new KVTabVC;
    window.setKvTabVC(tabs);
    window.resize(1100, 700);
    window.move(20, 20);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    WdConfigHelper::setDefaultLabelWidth(50);
    WdConfigHelper::setDefaultLabelHeight(30);
    tabs->createDefaultLabel();
    HomePageVC *page = tabs->pageAt(1);
    page->expandRightBarView(true);
    ASSERT_TRUE(UiTest::waitFor([&] { return page->rightBarWidth() == 234; }));
    const QImage shot = UiTest::grabScreen("document-page.png");
    auto at = [&](QWidget *w, QPoint p) { return shot.pixelColor(w->mapToGlobal(p)).name(); };
    EXPECT_EQ(at(page->topBarView(), {300, 5}), "#32323a");
    EXPECT_EQ(at(page->bottomToolView(), {5, 5}), "#32323a");
    // The text panel's header, between its title and Add.
    EXPECT_EQ(at(page->rightView(), {120, 20}), "#484852");
    EXPECT_EQ(at(page->canvasView(), {30, 30}), "#232329");
    // The label itself is on the page: its centre is not the page colour.
    QWidget *canvas = page->canvasView();
    EXPECT_NE(at(canvas, {canvas->width() / 2, canvas->height() / 2}), "#232329");
}
