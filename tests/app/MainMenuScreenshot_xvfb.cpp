#include "platform/AppDelay.h"
#include "app/widgets/AppDelegate.h"
#include "app/widgets/KVTabVC.h"
#include "app/widgets/MainMenu.h"
#include "app/widgets/MainWindow.h"
#include "context/MenuHelper.h"
#include "label/WdLabel.h"
#include "document/settings/SLText.h"
#include "elements/WdText.h"
#include "document_window/HomePageVC.h"
#include "platform/UserDefaults.h"
#include "support/BackgroundWork.h"
#include "support/UiTest.h"

#include <QAction>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>

TEST(MainMenuOnScreen, EditMenuOpenOnADocumentPage)
{
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    UiTest::prepareScreenshot();
    UserDefaults::standard().setObject(1, "WdNewbieGuideToken");
    AppDelay::setTimeScale(0.01);
    {
        AppDelegate app;
        app.setExitHandler([](int) {});
        app.applicationDidFinishLaunching();
        MainWindow *window = app.newaLabelwindow();
        window->resize(1100, 700);
        window->move(20, 20);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window, TestEnv::kPatienceMs));
        app.kvTabVC()->createDefaultLabel();
        WdLabel *label = app.kvTabVC()->currentHomeVC()->editLabel();
        SLText settings;
        auto text = label->createChild(0x20, &settings);
        label->selectChild(text, false);
        // The queued rule updates and repaints of the selection run first.
        BackgroundWork::runQueued();

        // Opened as a user does: a click on its title in the menu bar.
        QMenuBar *bar = window->menuBar();
        QAction *edit = bar->actions().at(1);
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(edit).center());
        QMenu *menu = app.mainMenu()->EditMenu();
        ASSERT_TRUE(UiTest::waitFor([&] { return menu->isVisible(); }));
        // A selection on the canvas, and a history without redo.
        EXPECT_TRUE(app.mainMenu()->action(MainMenu::copysItem)->isEnabled());
        EXPECT_TRUE(app.mainMenu()->action(MainMenu::deleteObjectsItem)->isEnabled());
        EXPECT_FALSE(app.mainMenu()->action(MainMenu::redoItem)->isEnabled());
        const QImage shot = UiTest::grabScreen("menu-edit.png");
        ASSERT_FALSE(shot.isNull());
        // The open menu lies below its title in the bar.
        const QRect title = bar->actionGeometry(edit).translated(bar->mapToGlobal(QPoint(0, 0)));
        EXPECT_GE(menu->geometry().top(), title.bottom() - 2);
        menu->hide();
    }
    AppDelay::setTimeScale(1);
    MenuHelper::shared().setMainWindow(nullptr);
}
