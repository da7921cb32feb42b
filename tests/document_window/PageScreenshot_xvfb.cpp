/*
 * Screen tests for the X11 (xcb) platform. Each one shows a MainWindow whose KVTabVC holds a new
 * 50 by 30 label, grabs the screen with UiTest::grabScreen and checks what landed there. The first
 * samples the theme colours of the page's bars, side panel and canvas. The second opens the canvas
 * context menu in Russian and then in Japanese, and checks its texts and its size. Pixels are read
 * by mapping widget points to global coordinates, so the grab is indexed as the whole screen from
 * its origin.
 */
#include "app/widgets/KVTabVC.h"
#include "app/widgets/MainWindow.h"
#include "canvas/widgets/WdLabelDrawView.h"
#include "canvas/widgets/WdLabelEditor.h"
#include "context/MenuHelper.h"
#include "context/WdConfigHelper.h"
#include "document_window/HomePageVC.h"
#include "document_window/SLBottomBarView.h"
#include "ui/SLBaseView.h"
#include "platform/UserDefaults.h"
#include "support/TestEnv.h"
#include "support/UiTest.h"
#include "ui/Theme.h"
#include "util/DzLanguage.h"

#include <QCursor>
#include <QGuiApplication>
#include <QMenu>
#include <QRegularExpression>
#include <QScreen>

TEST(PageOnScreen, DocumentPageWithItsBarsAndLabel)
{
    // The colour checks are only meaningful on the X11 platform, so any other platform fails here
    // at once.
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    UiTest::prepareScreenshot();
    MainWindow window;
    auto *tabs = new KVTabVC;
    window.setKvTabVC(tabs);
    window.resize(1100, 700);
    window.move(20, 20);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestEnv::kPatienceMs));
    WdConfigHelper::setDefaultLabelWidth(50);
    WdConfigHelper::setDefaultLabelHeight(30);
    tabs->createDefaultLabel();
    HomePageVC *page = tabs->pageAt(1);
    page->expandRightBarView(true);
    // The colours are sampled only after the right bar has finished opening at 234 pixels.
    ASSERT_TRUE(UiTest::waitFor([&] { return page->rightBarWidth() == 234; }));
    const QImage shot = UiTest::grabScreen("document-page.png");
    // Maps a widget-local point to global coordinates and returns the colour found there in
    // #rrggbb form.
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

// The page in the languages whose texts run longest or need the CJK fonts,
// with the canvas menu open over it.
TEST(PageOnScreen, DocumentPageWithItsContextMenuInRussianAndJapanese)
{
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    for (const char *language : {"ru", "ja"}) {
        UiTest::prepareScreenshot();
        DzLanguage::setLanguage(QString::fromLatin1(language));
        MenuHelper::shared().setAppLanguage(QString::fromLatin1(language));
        MainWindow window;
        auto *tabs = new KVTabVC;
        window.setKvTabVC(tabs);
        window.resize(1100, 700);
        window.move(20, 20);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestEnv::kPatienceMs));
        WdConfigHelper::setDefaultLabelWidth(50);
        WdConfigHelper::setDefaultLabelHeight(30);
        tabs->createDefaultLabel();
        HomePageVC *page = tabs->pageAt(1);
        ASSERT_TRUE(page);
        WdLabelDrawView *canvas = page->labelEditor()->labelDrawView();
        // The menu is owned here and deleted at the end of each pass, after close().
        std::unique_ptr<QMenu> menu(canvas->contextMenuForSelection(canvas));
        ASSERT_FALSE(menu->actions().isEmpty());
        // Every entry reads in the chosen language, none in the Chinese key.
        static const QRegularExpression han(QStringLiteral("\\p{Han}"));
        for (QAction *action : menu->actions()) {
            // Japanese is exempt from the Han check, because its texts are written with kanji.
            if (QLatin1String(language) != QLatin1String("ja"))
                EXPECT_FALSE(action->text().contains(han)) << action->text().toStdString();
        }
        EXPECT_EQ(menu->actions().first()->text(), DzLanguage::stringForKey(QStringLiteral("复制")));
        menu->popup(canvas->mapToGlobal(canvas->rect().center()));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menu.get(), TestEnv::kPatienceMs));
        const QImage shot = UiTest::grabScreen(QStringLiteral("document-page-menu-%1.png").arg(language));
        ASSERT_FALSE(shot.isNull());
        // The menu is on the screen, wide enough for its longest entry.
        int widest = 0;
        for (QAction *action : menu->actions())
            widest = std::max(widest, menu->fontMetrics().horizontalAdvance(action->text()));
        EXPECT_GT(menu->width(), widest);
        EXPECT_TRUE(shot.rect().contains(menu->geometry()));
        menu->close();
    }
    // English is set back so that later tests in the process do not start in Japanese.
    DzLanguage::setLanguage(QStringLiteral("en"));
}
