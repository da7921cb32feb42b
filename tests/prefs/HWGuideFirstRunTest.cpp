#include "app/widgets/AppDelegate.h"
#include "app/widgets/KVTabVC.h"
#include "app/widgets/MainWindow.h"
#include "context/MenuHelper.h"
#include "document_window/HomePageVC.h"
#include "document_window/RightSideBarVC.h"
#include "document_window/SLSideBarView.h"
#include "label/WdLabel.h"
#include "new_label/widgets/LabelSizeInputMenuView.h"
#include "new_label/widgets/LabelSizeVC.h"
#include "new_label/widgets/NewsGuideVC.h"
#include "new_label/LaunchServices.h"
#include "platform/AppDelay.h"
#include "platform/UserDefaults.h"
#include "prefs/HWGuidePageManager.h"
#include "prefs/SLGuideVC.h"
#include "support/TestEnv.h"
#include "support/NewLabelWizard.h"
#include "support/ToolBarTools.h"
#include "support/UiTest.h"
#include "ui/COLUIHelper.h"
#include "ui/ImageButton.h"
#include "ui/PreNextBtn.h"

#include <QApplication>
#include <QFrame>
#include <QLabel> // before the field, whose inline accessors need it
#include "ui/SLTextField.h"
#include <QTimer>
#include <QPushButton>

namespace {

// Waits until `ms` of the program's own delays have passed: every delay of
// no more than `ms` started before has run by then (timers fire in order).
bool waitDelay(int ms)
{
    QObject context;
    bool passed = false;
    AppDelay::after(ms, &context, [&] { passed = true; });
    return UiTest::waitFor([&] { return passed; });
}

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
        EXPECT_TRUE(waitDelay(200)); // the page folds its bar away after the guide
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
        EXPECT_TRUE(QTest::qWaitForWindowActive(app->newaLabelwindow(), TestEnv::kPatienceMs));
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

using UiTest::clickThrough;
using UiTest::whenModal;

using UiTest::makeLabelInWizard;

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
        ASSERT_TRUE(waitDelay(200)); // past the fold-away after the guide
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
    // Past the launch's look at the guide and the start guide's own delay.
    ASSERT_TRUE(waitDelay(1000));
    ASSERT_TRUE(waitDelay(3000));
    EXPECT_EQ(guide.shownType(), -1);
    EXPECT_FALSE(guide.bubble()->isVisible());
    EXPECT_EQ(visibleCovers(again->newaLabelwindow()), 0);
}

// A newcomer clicks New while the start guide is due: New opens the wizard,
// no guide comes up over it, and the label it makes gets the editor's guide,
// whose first tool click both closes the bubble and takes the tool.
TEST_F(GuideFirstRun, NewWhileTheGuideIsDueThenOneClickPerTool)
{
    HWGuidePageManager &guide = HWGuidePageManager::shared();
    std::unique_ptr<AppDelegate> app = launch();
    MainWindow *window = app->newaLabelwindow();
    ASSERT_EQ(guide.shownType(), -1);
    QWidget *newTile = window->findChild<QWidget *>(QStringLiteral("newsButton"));
    ASSERT_NE(newTile, nullptr);
    bool inWizard = false, made = false, guideOverWizard = true;
    whenModal(window, [&](QWidget *modal) {
        inWizard = qobject_cast<NewsGuideVC *>(modal) != nullptr;
        // The start guide's turn passes while the wizard is open.
        ASSERT_TRUE(waitDelay(5000));
        guideOverWizard = guide.isShown() || visibleCovers(window) > 0;
        makeLabelInWizard(modal, made);
    });
    clickThrough(newTile);
    ASSERT_TRUE(UiTest::waitFor([&] { return made && !QApplication::activeModalWidget(); }));
    EXPECT_TRUE(inWizard);
    EXPECT_FALSE(guideOverWizard);
    KVTabVC *tabs = app->kvTabVC();
    ASSERT_TRUE(UiTest::waitFor([&] { return !tabs->isNewsPage() && tabs->currentHomeVC(); }));
    HomePageVC *page = tabs->currentHomeVC();
    EXPECT_EQ(page->editLabel()->labelWidth(), 60);

    // Nothing pressed since the label came: the editor's guide points at the tool bar.
    ASSERT_TRUE(UiTest::waitFor([&] { return guide.shownType() == 5; })) << guide.endReason().toStdString();
    QFrame *bubble = guide.bubble();
    EXPECT_TRUE(window->centralWidget()->rect().contains(bubble->geometry()));
    auto *tools = qobject_cast<SLSideBarView *>(page->leftSideBarView());
    ASSERT_NE(tools, nullptr);
    clickThrough(ToolBarTools::cell(tools, QStringLiteral("二维码")));
    EXPECT_EQ(guide.shownType(), -1);
    EXPECT_FALSE(bubble->isVisible());
    EXPECT_EQ(visibleCovers(window), 0);
    EXPECT_EQ(tools->markedRow(), ToolBarTools::rowOf(tools, QStringLiteral("二维码")));
    EXPECT_EQ(page->rightBarVC()->currentIndex(), RightSideBarVC::QrCode);
    // The next tool takes its one click too.
    clickThrough(ToolBarTools::cell(tools, QStringLiteral("文本")));
    EXPECT_EQ(tools->markedRow(), ToolBarTools::rowOf(tools, QStringLiteral("文本")));
    EXPECT_EQ(page->rightBarVC()->currentIndex(), RightSideBarVC::Text);
    EXPECT_TRUE(alerts.isEmpty()) << alerts.join(QLatin1Char('\n')).toStdString();
}

// A user who is already working on the new label when the editor's guide is
// due gets none (and it is offered at a later quiet hand-over).
TEST_F(GuideFirstRun, NoEditorGuideOnceTheUserWorksOnTheLabel)
{
    UserDefaults::standard().setObject(QVariant(), QStringLiteral("WdNewbieGuideToken"));
    HWGuidePageManager &guide = HWGuidePageManager::shared();
    std::unique_ptr<AppDelegate> app = launch();
    KVTabVC *tabs = app->kvTabVC();
    tabs->createDefaultLabel();
    auto *tools = qobject_cast<SLSideBarView *>(tabs->currentHomeVC()->leftSideBarView());
    ASSERT_NE(tools, nullptr);
    clickThrough(ToolBarTools::cell(tools, QStringLiteral("文本")));
    ASSERT_TRUE(waitDelay(5000));
    EXPECT_EQ(guide.shownType(), -1);
    EXPECT_EQ(tools->markedRow(), ToolBarTools::rowOf(tools, QStringLiteral("文本")));
    EXPECT_FALSE(UserDefaults::standard().objectForKey(QStringLiteral("WdNewbieGuideToken")).isValid());
    // The next page handed over while the user rests brings it.
    tabs->createDefaultLabel();
    ASSERT_TRUE(UiTest::waitFor([&] { return guide.shownType() == 5; })) << guide.endReason().toStdString();
    EXPECT_EQ(UserDefaults::standard().objectForKey(QStringLiteral("WdNewbieGuideToken")).toInt(), 1);
}

// The editor's guide opened the right bar to point into it; a tool the user
// clicks then both ends the guide and keeps its panel open.
TEST_F(GuideFirstRun, ToolClickedOverTheGuidesOpenBarKeepsItsPanel)
{
    HWGuidePageManager &guide = HWGuidePageManager::shared();
    std::unique_ptr<AppDelegate> app = launch();
    KVTabVC *tabs = app->kvTabVC();
    tabs->createDefaultLabel();
    ASSERT_TRUE(UiTest::waitFor([&] { return guide.shownType() == 5; })) << guide.endReason().toStdString();
    HomePageVC *page = tabs->currentHomeVC();
    SLGuideVC *card = guide.guideVC();
    for (int type = 6; type <= 9; ++type) {
        QTest::mouseClick(card->nextButton(), Qt::LeftButton);
        ASSERT_TRUE(UiTest::waitFor([&] { return guide.shownType() == type; })) << guide.endReason().toStdString();
    }
    ASSERT_TRUE(page->rightBarIsOpen());
    auto *tools = qobject_cast<SLSideBarView *>(page->leftSideBarView());
    ASSERT_NE(tools, nullptr);
    clickThrough(ToolBarTools::cell(tools, QStringLiteral("二维码")));
    ASSERT_TRUE(waitDelay(200)); // past the fold-away after the guide
    EXPECT_EQ(guide.shownType(), -1);
    EXPECT_TRUE(UiTest::waitForAnimations());
    EXPECT_TRUE(page->rightBarIsOpen());
    EXPECT_EQ(page->rightBarVC()->currentIndex(), RightSideBarVC::QrCode);
}
