#include "app/widgets/AppDelegate.h"
#include "app/widgets/KVTabVC.h"
#include "app/widgets/MainWindow.h"
#include "context/MenuHelper.h"
#include "document_window/HomePageVC.h"
#include "new_label/LaunchServices.h"
#include "platform/AppDelay.h"
#include "platform/UserDefaults.h"
#include "prefs/HWGuidePageManager.h"
#include "prefs/SLGuideVC.h"
#include "support/TestEnv.h"
#include "support/UiTest.h"
#include "ui/COLUIHelper.h"
#include "ui/ImageButton.h"

#include <QFrame>
#include <QPushButton>

namespace {

// The first start of the program in a fresh home, as a new user meets it.
class GuideFirstRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestEnv::freshHome();
        AppDelay::setTimeScale(0.01);
        LaunchServices::install(nullptr);
        COLUIHelper::setPresenter([this](const QString &, const QString &m, const QString &) { alerts << m; });
    }
    void TearDown() override
    {
        HWGuidePageManager::shared().close();
        QTest::qWait(20);
        COLUIHelper::setPresenter({});
        MenuHelper::shared().setMainWindow(nullptr);
        LaunchServices::install(nullptr);
        AppDelay::setTimeScale(1);
    }
    std::unique_ptr<AppDelegate> launch()
    {
        auto app = std::make_unique<AppDelegate>();
        app->applicationDidFinishLaunching();
        app->newaLabelwindow()->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(app->newaLabelwindow()));
        return app;
    }
    static int visibleCovers(QWidget *window)
    {
        int n = 0;
        for (HWGuideCoverView *c : window->findChildren<HWGuideCoverView *>())
            n += c->isVisible();
        return n;
    }
    QStringList alerts;
};

} // namespace

TEST_F(GuideFirstRun, StartGuideThenEditorGuideThenNeverAgain)
{
    HWGuidePageManager &guide = HWGuidePageManager::shared();
    {
        std::unique_ptr<AppDelegate> app = launch();
        MainWindow *window = app->newaLabelwindow();
        // Not before the shell's delay.
        EXPECT_EQ(guide.shownType(), -1);
        ASSERT_TRUE(UiTest::waitFor([&] { return guide.shownType() == 0; }));
        EXPECT_EQ(visibleCovers(window), 1);
        EXPECT_TRUE(guide.bubble()->isVisible());
        SLGuideVC *card = guide.guideVC();
        EXPECT_EQ(card->pageControls().size(), 5);
        for (int type = 1; type <= 4; ++type) {
            QTest::mouseClick(card->nextButton(), Qt::LeftButton);
            ASSERT_EQ(guide.shownType(), type) << guide.endReason().toStdString();
        }
        QTest::mouseClick(card->nextButton(), Qt::LeftButton);
        EXPECT_EQ(guide.shownType(), 4);
        QTest::mouseClick(card->closeBtn(), Qt::LeftButton);
        QTest::qWait(20);
        EXPECT_EQ(guide.shownType(), -1);
        EXPECT_FALSE(guide.bubble()->isVisible());
        // Nothing is left over the start page: its tiles take the clicks.
        QWidget *open = window->findChild<QWidget *>(QStringLiteral("openButton"));
        const QPoint inOpen = open->mapTo(window, open->rect().center());
        QWidget *hit = window->childAt(inOpen);
        EXPECT_TRUE(hit == open || open->isAncestorOf(hit)) << (hit ? hit->objectName().toStdString() : "none");

        // The first document brings the editor's guide and records that the
        // guides were shown.
        EXPECT_FALSE(UserDefaults::standard().objectForKey(QStringLiteral("WdNewbieGuideToken")).isValid());
        KVTabVC *tabs = app->kvTabVC();
        tabs->createDefaultLabel();
        ASSERT_TRUE(UiTest::waitFor([&] { return guide.shownType() == 5; })) << guide.endReason().toStdString();
        EXPECT_EQ(UserDefaults::standard().objectForKey(QStringLiteral("WdNewbieGuideToken")).toInt(), 1);
        EXPECT_EQ(card->pageControls().size(), 6);
        HomePageVC *page = tabs->currentHomeVC();
        ASSERT_FALSE(page->rightBarIsOpen());
        for (int type = 6; type <= 9; ++type) {
            QTest::mouseClick(card->nextButton(), Qt::LeftButton);
            ASSERT_TRUE(UiTest::waitFor([&] { return guide.shownType() == type; })) << guide.endReason().toStdString();
        }
        // The control-panel step opened the right bar to point into it.
        EXPECT_TRUE(page->rightBarIsOpen());
        QTest::mouseClick(card->closeBtn(), Qt::LeftButton);
        ASSERT_TRUE(UiTest::waitFor([&] { return !page->rightBarIsOpen(); }));
        EXPECT_TRUE(UiTest::waitForAnimations());
        EXPECT_EQ(visibleCovers(window), 0);
        EXPECT_TRUE(alerts.isEmpty()) << alerts.join(QLatin1Char('\n')).toStdString();
    }
    // A second start shows no guide.
    std::unique_ptr<AppDelegate> again = launch();
    QTest::qWait(200);
    EXPECT_EQ(guide.shownType(), -1);
    EXPECT_FALSE(guide.bubble()->isVisible());
    EXPECT_EQ(visibleCovers(again->newaLabelwindow()), 0);
}
