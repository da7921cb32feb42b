// A screen capture from the picture panel on a real X server: the screens
// are grabbed, the overlay is dragged on, and the picture lands on the
// selected tab's label, is saved first, or nothing happens at all.
#include "AppFixture.h"
#include "support/TestEnv.h"

#include "app/widgets/KVTabBarView.h"
#include "document_window/ElementPanel.h"
#include "document_window/HomePageVC.h"
#include "document_window/RightSideBarVC.h"
#include "document_window/capture/CaptureOverlay.h"
#include "document_window/capture/ScreenCapture.h"
#include "elements/WdImage.h"
#include "panels/ImageBrowseCell.h"
#include "panels/SLImagePropertyVC.h"
#include "panels/widgets/WdMoreMenuView.h"
#include "label/WdLabel.h"
#include "support/BackgroundWork.h"
#include "util/DzLanguage.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

class CaptureOnScreen : public AppFixture {
protected:
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::platformName(), "xcb");
        UiTest::prepareScreenshot(); // the program's look, as main() gives it
        AppFixture::SetUp();
        language = DzLanguage::shared().language();
        ScreenCapture::shared().setRoute(ScreenCapture::Route::Screens);
        window->move(20, 20);
        tabs->createDefaultLabel();
        tabs->createDefaultLabel();
        // The first document is the selected one, not the newest.
        tabs->tabBarView()->selectedByIndex(1);
        ASSERT_EQ(tabs->currentHomeVC(), tabs->pageAt(1));
    }
    void TearDown() override
    {
        ScreenCapture::shared().cancel();
        ScreenCapture::shared().setRoute(ScreenCapture::Route::Automatic);
        DzLanguage::setLanguage(language);
        AppFixture::TearDown();
    }
    QString language;

    static int pictures(HomePageVC *page)
    {
        int n = 0;
        for (const auto &e : page->editLabel()->children_())
            n += e->isCreated() && qobject_cast<WdImage *>(e.get());
        return n;
    }

    // The picture panel's capture button, as the user presses it, with
    // this window hidden during the capture.
    void pressCapture()
    {
        HomePageVC *page = tabs->currentHomeVC();
        page->rightBarVC()->selectIndex(RightSideBarVC::Image);
        auto *panel = qobject_cast<SLImagePropertyVC *>(page->rightBarVC()->panel(RightSideBarVC::Image)->view());
        ASSERT_NE(panel, nullptr);
        ImageBrowseCell *source = panel->imageBrowseCell();
        if (!source->isHideWindowCapture())
            source->moreMenuView()->chooseRow(1);
        ASSERT_TRUE(source->isHideWindowCapture());
        QTest::mouseClick(source->captureBtn(), Qt::LeftButton);
    }

    // The overlay of the one screen, once it is on the screen.
    CaptureOverlay *overlay()
    {
        CaptureOverlay *shown = nullptr;
        UiTest::waitFor([&] {
            shown = ScreenCapture::shared().overlays().value(0);
            return shown && shown->isVisible();
        });
        if (shown)
            EXPECT_TRUE(QTest::qWaitForWindowExposed(shown, TestEnv::kPatienceMs));
        return shown;
    }

    void drag(QWidget *w, QPoint from, QPoint to)
    {
        QTest::mousePress(w, Qt::LeftButton, {}, from);
        QTest::mouseMove(w, to);
        QTest::mouseRelease(w, Qt::LeftButton, {}, to);
    }

    bool restored()
    {
        return UiTest::waitFor([&] { return window->isVisible() && window->windowOpacity() == 1.0; });
    }
};

TEST_F(CaptureOnScreen, AFinishedCaptureLandsOnceOnTheSelectedTab)
{
    // Something else on the desktop, under the main window: the picture
    // shows it only when the window really left the screen.
    const QColor under(0x2e, 0x8b, 0x57);
    QLabel backdrop;
    backdrop.setWindowFlags(Qt::FramelessWindowHint);
    backdrop.setStyleSheet(QStringLiteral("QLabel { background: %1; }").arg(under.name()));
    backdrop.setGeometry(300, 200, 500, 400);
    backdrop.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&backdrop, TestEnv::kPatienceMs));
    window->raise();
    QList<QImage> delivered;
    QObject::connect(&ScreenCapture::shared(), &ScreenCapture::captured, &backdrop,
                     [&](const QImage &image, bool) { delivered << image; });

    pressCapture();
    // The window leaves the screen while the screen is taken.
    EXPECT_EQ(window->windowOpacity(), 0.0);
    EXPECT_FALSE(window->isVisible());
    CaptureOverlay *shown = overlay();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->geometry(), QGuiApplication::primaryScreen()->geometry());
    // A second request while one runs starts nothing.
    MenuHelper::shared().hideThisWindowToCaputure();
    EXPECT_EQ(ScreenCapture::shared().overlays().size(), QGuiApplication::screens().size());

    drag(shown, {350, 250}, {750, 550});
    UiTest::grabScreen("capture-overlay.png");
    EXPECT_EQ(shown->selection(), QRect(350, 250, 400, 300));
    QTest::keyClick(shown, Qt::Key_Return);
    EXPECT_TRUE(restored());
    ASSERT_EQ(delivered.size(), 1);
    EXPECT_EQ(delivered[0].size(), QSize(400, 300));
    for (const QPoint p : {QPoint(0, 0), QPoint(399, 299), QPoint(200, 150)})
        EXPECT_EQ(delivered[0].pixelColor(p), under) << p.x() << "," << p.y();
    // The one delivery's saving has ended: nothing more can land.
    ASSERT_TRUE(UiTest::waitFor([&] { return pictures(tabs->pageAt(1)) == 1 && BackgroundWork::ended(); }));
    EXPECT_EQ(pictures(tabs->pageAt(1)), 1);
    EXPECT_EQ(pictures(tabs->pageAt(2)), 0);
    EXPECT_TRUE(ScreenCapture::shared().overlays().isEmpty());
    EXPECT_FALSE(MenuHelper::shared().isCapturing());
    EXPECT_TRUE(alerts.isEmpty()) << alerts.join(" | ").toStdString();
}

TEST_F(CaptureOnScreen, EscapeLeavesEverythingAsItWas)
{
    DzLanguage::setLanguage(QStringLiteral("de"));
    pressCapture();
    CaptureOverlay *shown = overlay();
    ASSERT_NE(shown, nullptr);
    // Before a rectangle: the hint, in the interface language, on the screen.
    QLabel *hint = shown->hintLabel();
    EXPECT_TRUE(hint->isVisible());
    EXPECT_TRUE(hint->text().startsWith(QStringLiteral("Ziehen"))) << hint->text().toStdString();
    EXPECT_TRUE(shown->rect().contains(hint->geometry()));
    EXPECT_GE(hint->width(), hint->fontMetrics().horizontalAdvance(hint->text()));
    UiTest::grabScreen("capture-overlay-hint-de.png");
    drag(shown, {100, 100}, {300, 300});
    QTest::keyClick(shown, Qt::Key_Escape);
    EXPECT_TRUE(restored());
    ASSERT_TRUE(UiTest::waitFor([] { return BackgroundWork::ended(); }));
    EXPECT_EQ(pictures(tabs->pageAt(1)) + pictures(tabs->pageAt(2)), 0);
    EXPECT_FALSE(MenuHelper::shared().isCapturing());
    EXPECT_TRUE(alerts.isEmpty());
}

TEST_F(CaptureOnScreen, SavingFirstProposesItsNameAndACancelledPanelInsertsNothing)
{
    QList<SLSavePanel::Request> asked;
    SLSavePanel::setRunner([&](const SLSavePanel::Request &request, QWidget *) {
        asked << request;
        return std::optional<SLSavePanel::Result>();
    });
    pressCapture();
    CaptureOverlay *shown = overlay();
    ASSERT_NE(shown, nullptr);
    drag(shown, {100, 100}, {300, 300});
    QTest::mouseClick(shown->saveButton(), Qt::LeftButton);
    ASSERT_TRUE(UiTest::waitFor([&] { return asked.size() == 1; }));
    EXPECT_EQ(asked[0].nameFieldValue, "Capture imgae");
    EXPECT_EQ(asked[0].allowedFileTypes, QStringList{"png"});
    EXPECT_TRUE(restored());
    ASSERT_TRUE(UiTest::waitFor([] { return BackgroundWork::ended(); }));
    EXPECT_EQ(pictures(tabs->pageAt(1)) + pictures(tabs->pageAt(2)), 0);
}

TEST_F(CaptureOnScreen, ATabClosedDuringTheCaptureGetsNothingAndIsGone)
{
    pressCapture();
    CaptureOverlay *shown = overlay();
    ASSERT_NE(shown, nullptr);
    QPointer<HomePageVC> closing = tabs->pageAt(1);
    ASSERT_TRUE(tabs->closeTab(1));
    ASSERT_TRUE(UiTest::waitFor([&] { return !closing; }));
    ASSERT_EQ(tabs->documentCount(), 1);
    HomePageVC *remaining = tabs->pageAt(1);
    const bool selected = !tabs->isNewsPage() && tabs->currentHomeVC() == remaining;
    drag(shown, {100, 100}, {300, 300});
    QTest::keyClick(shown, Qt::Key_Return);
    EXPECT_TRUE(restored());
    // Whatever tab is selected now gets it, if it is a document.
    if (selected)
        EXPECT_TRUE(UiTest::waitFor([&] { return pictures(remaining) == 1; }));
    ASSERT_TRUE(UiTest::waitFor([] { return BackgroundWork::ended(); }));
    EXPECT_EQ(pictures(remaining), selected ? 1 : 0);
    EXPECT_TRUE(alerts.isEmpty());
}

} // namespace
