#include "app/widgets/AppDelegate.h"
#include "app/widgets/KVTabVC.h"
#include "app/widgets/MainWindow.h"
#include "context/MenuHelper.h"
#include "new_label/LaunchServices.h"
#include "platform/AppDelay.h"
#include "platform/UserDefaults.h"
#include "prefs/HWGuidePageManager.h"
#include "prefs/SLGuideVC.h"
#include "support/TestEnv.h"
#include "support/UiTest.h"
#include <QFrame>
#include "util/DzLanguage.h"

#include <QGuiApplication>
#include <cmath>

namespace {

// The editor's first step on screen in a language: the tool bar lit, the
// rest dimmed, the tips popover under it.
void shootToolBarStep(const QString &language, const QString &file)
{
    DzLanguage::setLanguage(language);
    MenuHelper::shared().setAppLanguage(language);
    AppDelegate app;
    app.applicationDidFinishLaunching();
    MainWindow *window = app.newaLabelwindow();
    window->resize(1200, 760);
    window->move(20, 20);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window, TestEnv::kPatienceMs));
    app.kvTabVC()->createDefaultLabel();
    ASSERT_TRUE(UiTest::waitFor([&] { return app.kvTabVC()->currentHomeVC() != nullptr; }));
    ASSERT_TRUE(UiTest::settle());
    HWGuidePageManager &guide = HWGuidePageManager::shared();
    const QImage before = window->grab().toImage();
    LaunchServices::shared().showGuideStep(5);
    ASSERT_EQ(guide.shownType(), 5) << guide.endReason().toStdString();
    ASSERT_TRUE(UiTest::settle());
    const QImage shot = UiTest::grabScreen(file);
    ASSERT_FALSE(shot.isNull());
    HWGuideCoverView *cover = guide.coverView();
    ASSERT_NE(cover, nullptr);
    // Dimmed outside the cut-out, untouched inside it.
    QWidget *content = window->centralWidget();
    const QRect area = cover->area().toAlignedRect();
    const QPoint inside = content->mapToGlobal(area.center());
    const QPoint outside = content->mapToGlobal(QPoint(content->width() / 2, content->height() / 2));
    const QColor lit = shot.pixelColor(inside), dim = shot.pixelColor(outside);
    EXPECT_GT(lit.lightness(), 0);
    EXPECT_LT(dim.lightness(), 140) << dim.name().toStdString();
    // Half as bright as before outside the cut-out (the top of the window),
    // as bright as before inside it.
    const QImage after = window->grab().toImage();
    const QPoint top = content->mapTo(window, QPoint(content->width() / 2, 30));
    const QPoint lamp = content->mapTo(window, area.center());
    EXPECT_NEAR(after.pixelColor(top).red(), before.pixelColor(top).red() / 2, 2);
    EXPECT_NEAR(after.pixelColor(top).blue(), before.pixelColor(top).blue() / 2, 2);
    EXPECT_EQ(after.pixelColor(lamp), before.pixelColor(lamp));
    // The bubble shows whole inside the window, beside the tool bar (right of
    // it, clear of it), its texts unclipped and translated.
    QFrame *pop = guide.bubble();
    ASSERT_TRUE(pop->isVisible());
    EXPECT_TRUE(content->rect().contains(pop->geometry()));
    EXPECT_FALSE(pop->geometry().intersects(area));
    EXPECT_GT(pop->x(), area.right());
    EXPECT_LT(pop->y(), area.bottom());
    EXPECT_EQ(UiTest::clippedTexts(pop), QStringList()) << file.toStdString();
    if (language != QLatin1String("zh"))
        EXPECT_EQ(UiTest::chineseTexts(pop), QStringList()) << file.toStdString();
    guide.close();
    // The page folds its bar away a moment after the guide: while it is there.
    UiTest::waitPastTimers(int(std::lround(200 * AppDelay::timeScale())));
}

} // namespace

TEST(GuideOnScreen, ToolBarStepInEnglishAndGerman)
{
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    UiTest::prepareScreenshot();
    TestEnv::freshHome();
    UserDefaults::standard().setObject(1, "WdNewbieGuideToken");
    AppDelay::setTimeScale(0.01);
    LaunchServices::install(nullptr);
    shootToolBarStep(QStringLiteral("en"), QStringLiteral("guide-toolbar-en.png"));
    shootToolBarStep(QStringLiteral("de"), QStringLiteral("guide-toolbar-de.png"));
    DzLanguage::setLanguage(QStringLiteral("en"));
    MenuHelper::shared().setAppLanguage(QStringLiteral("en"));
    MenuHelper::shared().setMainWindow(nullptr);
    AppDelay::setTimeScale(1);
}
