// A capture from the image panel on a real X server, the way a user takes
// it: the option list hides the window, a region of a coloured window is
// chosen, and the picture lands on the label in that colour.
#include "AppFixture.h"
#include "support/TestEnv.h"

#include "app/widgets/KVTabBarView.h"
#include "document_window/HomePageVC.h"
#include "document_window/RightSideBarVC.h"
#include "document_window/capture/CaptureOverlay.h"
#include "document_window/capture/ScreenCapture.h"
#include "elements/WdImage.h"
#include "label/WdLabel.h"
#include "panels/ImageBrowseCell.h"
#include "panels/SLImagePropertyVC.h"
#include "panels/widgets/SelectFontSizeCell.h"
#include "panels/widgets/WdMoreMenuView.h"
#include "util/DzLanguage.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

class ImagePanelCapture : public AppFixture {
protected:
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::platformName(), "xcb");
        UiTest::prepareScreenshot();
        AppFixture::SetUp();
        ScreenCapture::shared().setRoute(ScreenCapture::Route::Screens);
        window->move(20, 20);
        tabs->createDefaultLabel();
    }
    void TearDown() override
    {
        ScreenCapture::shared().cancel();
        ScreenCapture::shared().setRoute(ScreenCapture::Route::Automatic);
        AppFixture::TearDown();
    }
};

TEST_F(ImagePanelCapture, AHiddenWindowCaptureInsertsTheColourOfTheChosenRegion)
{
    DzLanguage::setLanguage(QStringLiteral("en"));
    HomePageVC *page = tabs->currentHomeVC();
    ASSERT_NE(page, nullptr);
    page->rightBarVC()->selectIndex(RightSideBarVC::Image);
    page->expandRightBarView(true);
    ASSERT_TRUE(UiTest::waitFor([&] { return page->rightBarWidth() == 234; }));
    auto *panel = qobject_cast<SLImagePropertyVC *>(page->rightBarVC()->panel(RightSideBarVC::Image)->view());
    ASSERT_NE(panel, nullptr);
    ImageBrowseCell *source = panel->imageBrowseCell();

    // A coloured window on the desktop, under the main window.
    const QColor colour(0xc0, 0x39, 0x2b);
    QLabel coloured;
    coloured.setWindowFlags(Qt::FramelessWindowHint);
    coloured.setStyleSheet(QStringLiteral("QLabel { background: %1; }").arg(colour.name()));
    coloured.setGeometry(260, 180, 420, 320);
    coloured.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&coloured, TestEnv::kPatienceMs));
    // The raise reaches the X server before the next request: every grab
    // below is a round trip after it.
    window->raise();

    // The option list: the second entry hides this window during the capture.
    WdMoreMenuView *more = source->moreMenuView();
    QTest::mouseClick(more, Qt::LeftButton, {}, more->rect().center());
    ASSERT_TRUE(UiTest::waitFor([&] { return more->rows().size() == 2 && more->rows()[1]->isVisible(); }));
    // Both entries show, one under the other, the first one ticked.
    const auto onScreen = [](QWidget *w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); };
    EXPECT_FALSE(onScreen(more->rows()[0]).intersects(onScreen(more->rows()[1])));
    EXPECT_LT(onScreen(more->rows()[0]).top(), onScreen(more->rows()[1]).top());
    EXPECT_TRUE(more->rows()[0]->status());
    EXPECT_FALSE(more->rows()[1]->status());
    EXPECT_TRUE(UiTest::clippedTexts(more->containerView()).isEmpty());
    UiTest::grabScreen("image-panel-capture-options.png");
    QTest::mouseClick(more->rows()[1], Qt::LeftButton);
    ASSERT_TRUE(source->isHideWindowCapture());

    QList<QImage> delivered;
    QObject::connect(&ScreenCapture::shared(), &ScreenCapture::captured, &coloured,
                     [&](const QImage &image, bool) { delivered << image; });
    QTest::mouseClick(source->captureBtn(), Qt::LeftButton);
    EXPECT_FALSE(window->isVisible());
    CaptureOverlay *shown = nullptr;
    ASSERT_TRUE(UiTest::waitFor([&] {
        shown = ScreenCapture::shared().overlays().value(0);
        return shown && shown->isVisible();
    }));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(shown, TestEnv::kPatienceMs));
    QTest::mousePress(shown, Qt::LeftButton, {}, {300, 220});
    QTest::mouseMove(shown, {600, 440});
    QTest::mouseRelease(shown, Qt::LeftButton, {}, {600, 440});
    QTest::keyClick(shown, Qt::Key_Return);

    // The window is back, and the label holds the picture in that colour.
    ASSERT_TRUE(UiTest::waitFor([&] { return window->isVisible() && window->windowOpacity() == 1.0; }));
    ASSERT_EQ(delivered.size(), 1);
    EXPECT_EQ(delivered[0].size(), QSize(300, 220));
    std::shared_ptr<WdImage> inserted;
    ASSERT_TRUE(UiTest::waitFor([&] {
        for (const auto &e : page->editLabel()->children_())
            if (auto image = std::dynamic_pointer_cast<WdImage>(e); image && image->isCreated())
                inserted = image;
        return inserted != nullptr;
    }));
    const QString name = inserted->content().value_or(QString());
    const QImage kept(UserDefaults::standard().stringForKey(name));
    ASSERT_FALSE(kept.isNull()) << name.toStdString();
    for (const QPoint p : {QPoint(0, 0), QPoint(kept.width() / 2, kept.height() / 2), QPoint(kept.width() - 1, kept.height() - 1)})
        EXPECT_EQ(kept.pixelColor(p), colour) << p.x() << "," << p.y();
    // The picture became a recent one; the panel shows it.
    ASSERT_TRUE(UiTest::waitFor([&] { return panel->contentOneHeight() == 114; }));
    window->raise();
    UiTest::grabScreen("image-panel-after-capture.png"); // once the screen stopped changing
    EXPECT_TRUE(alerts.isEmpty()) << alerts.join(" | ").toStdString();
}

} // namespace
