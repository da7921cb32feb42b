// Progress bar, loading overlays and the animation view.
#include "util/DzLanguage.h"
#include "support/TestEnv.h"
#include "support/UiTest.h"
#include "ui/SLBaseView.h"
#include "ui/TBMainView.h"
#include "ui/ThemeProgress.h"
#include "ui/WdLoadingView.h"
#include "ui/WdProgressIndicator.h"

#include <QFile>
#include <QLabel>
#include <QPointer>
#include <gtest/gtest.h>

namespace {

// The image is size times dpr in device pixels, with its ratio set so painting still uses logical
// coordinates; at dpr 2 a 200x10 widget gives 400x20. Rendering with DrawChildren but not
// DrawWindowBackground leaves every unpainted pixel at alpha 0.
QImage grabAt(QWidget &w, qreal dpr)
{
    QImage image(w.size() * dpr, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::transparent);
    // Only what the widgets paint, no window background.
    w.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// Reads :/data/<name>.json from the resources. If it cannot be opened, a non-fatal failure is
// recorded and the empty result of readAll is returned.
QByteArray bundled(const QString &name)
{
    QFile f(QStringLiteral(":/data/%1.json").arg(name));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
    return f.readAll();
}

} // namespace

TEST(ProgressIndicator, ThreeDevicePixelsOfTrackAndHalfInBlue)
{
    // The line is three device pixels high, so its logical width halves at ratio 2.
    EXPECT_EQ(WdProgressIndicator::lineWidthFor(1), 3.0);
    EXPECT_EQ(WdProgressIndicator::lineWidthFor(2), 1.5);
    WdProgressIndicator bar;
    bar.resize(200, 10);
    bar.setMinValue(0);
    bar.setMaxValue(100);
    // 50 of 0 to 100 on a 200 px bar fills up to x 100. The samples at 98 and 102 fall on either
    // side of that boundary.
    bar.setDoubleValue(50);
    const QImage image = grabAt(bar, 1);
    const QColor track = Theme::ProgressTrack.color(), done = Theme::Progress.color();
    EXPECT_EQ(image.pixelColor(50, 0), done);
    EXPECT_EQ(image.pixelColor(50, 2), done);
    EXPECT_EQ(image.pixelColor(50, 3).alpha(), 0); // three pixels high, no more
    EXPECT_EQ(image.pixelColor(98, 1), done);
    EXPECT_EQ(image.pixelColor(102, 1), track);
    EXPECT_EQ(image.pixelColor(199, 1), track);

    // The value runs past the range: the bar stops at the end. No range: no progress.
    bar.setDoubleValue(250);
    EXPECT_EQ(grabAt(bar, 1).pixelColor(199, 1), done);
    // A maximum of 0 leaves an empty range, and the bar shows only track.
    bar.setMaxValue(0);
    EXPECT_EQ(grabAt(bar, 1).pixelColor(10, 1), track);
}

TEST(LoadingView, CroppingOverlayCentresItsPanelAndFollowsTheHost)
{
    SLBaseView host;
    host.resize(960, 580);
    host.show();
    QPointer<WdLoadingView> overlay = new WdLoadingView;
    overlay->showinView(&host);
    EXPECT_EQ(overlay->parentWidget(), &host);
    EXPECT_EQ(overlay->geometry(), QRect(0, 0, 960, 580));
    ASSERT_TRUE(overlay->panel());
    // The 180x108 panel is centred: (960 - 180) / 2 = 390 and (580 - 108) / 2 = 236.
    EXPECT_EQ(overlay->panel()->geometry(), QRect(390, 236, 180, 108));
    EXPECT_EQ(overlay->animationView()->geometry(), QRect(57, 6, 66, 66));
    EXPECT_TRUE(overlay->animationView()->loops());
    EXPECT_TRUE(overlay->animationView()->isPlaying());
    EXPECT_EQ(overlay->textLabel()->geometry(), QRect(0, 78, 180, 30));
    // The label text goes through the language table, so the expected text is looked up with the
    // same key.
    EXPECT_EQ(overlay->textLabel()->text(), DzLanguage::stringForKey(QStringLiteral("正在裁剪...")));
    // Dimmed content around a white panel.
    const QImage shot = grabAt(host, 1);
    const QColor dim = shot.pixelColor(10, 10);
    // The area outside the panel is black at about half alpha.
    EXPECT_EQ(dim.rgb() & 0xFFFFFF, 0u);
    EXPECT_NEAR(dim.alpha(), 128, 1);
    // (395, 300) lies inside the panel, which spans x 390 to 570 and y 236 to 344.
    EXPECT_EQ(shot.pixelColor(395, 300), QColor(Qt::white));

    host.resize(1200, 800);
    EXPECT_EQ(overlay->geometry(), QRect(0, 0, 1200, 800));
    // After the resize the panel is re-centred: (1200 - 180) / 2 = 510 and (800 - 108) / 2 = 346.
    EXPECT_EQ(overlay->panel()->geometry(), QRect(510, 346, 180, 108));
    overlay->dismiss();
    // The overlay is deleted asynchronously, so the QPointer is polled for up to a second before
    // it is checked for null.
    UiTest::waitFor([&] { return overlay.isNull(); }, 1000);
    EXPECT_TRUE(overlay.isNull());
}

TEST(LoadingView, VideoPanelIsBuiltOnceAndShownOncePerHost)
{
    SLBaseView player;
    player.resize(640, 360);
    player.show();
    WdLoadingView overlay;
    overlay.showinVideoView(&player);
    overlay.showinVideoView(&player);
    // Two calls on the same host must leave one overlay as a direct child.
    EXPECT_EQ(player.findChildren<WdLoadingView *>(QString(), Qt::FindDirectChildrenOnly).size(), 1);
    EXPECT_EQ(overlay.mtag(), 99999);
    TBMainView *animation = overlay.animationView();
    ASSERT_TRUE(animation);
    EXPECT_EQ(overlay.textLabel()->geometry(), QRect(0, 63, 180, 30));
    // Unlike the cropping overlay, the video panel has no background layer.
    EXPECT_FALSE(overlay.panel()->layerBackground().has_value());

    // A second overlay finds one there already.
    WdLoadingView other;
    other.showinVideoView(&player);
    // The host already holds an overlay, so the second one must stay detached.
    EXPECT_NE(other.parentWidget(), &player);

    overlay.dismiss();
    EXPECT_EQ(overlay.parentWidget(), nullptr);
    overlay.showinVideoView(&player);
    EXPECT_EQ(overlay.parentWidget(), &player);
    // Showing again after a dismiss reuses the animation view built the first time and adds no
    // second animation or label.
    EXPECT_EQ(overlay.animationView(), animation);
    EXPECT_EQ(overlay.findChildren<TBMainView *>().size(), 1);
    EXPECT_EQ(overlay.findChildren<QLabel *>().size(), 1);

    overlay.dismiss();
    // With the full-screen flag set, the overlay does not attach to the player.
    overlay.setIsFullScreen(true);
    overlay.showinVideoView(&player);
    EXPECT_EQ(overlay.parentWidget(), nullptr);
}

TEST(AnimationView, PlaysOurAnimationsAtTheScreensScale)
{
    // Types 0 and 1 each load their own bundled animation, which does not loop by default.
    for (int type : {0, 1}) {
        TBMainView view(nullptr, type);
        EXPECT_TRUE(view.hasAnimation()) << view.lastError().toStdString();
        view.resize(66, 66);
        EXPECT_GT(view.frameCount(), 10);
        EXPECT_FALSE(view.loops());
        view.renderFrame(0);
        const QImage first = view.currentImage();
        // The frame two thirds of the way through must differ from frame 0, so the frames actually
        // change.
        view.renderFrame(view.frameCount() * 2 / 3);
        EXPECT_NE(view.currentImage(), first) << type;
        // Something is drawn, and not everywhere.
        int inked = 0;
        for (int y = 0; y < first.height(); ++y)
            for (int x = 0; x < first.width(); ++x)
                inked += first.pixelColor(x, y).alpha() > 0;
        // Frame 0 must ink more than 200 pixels but under half of the 66x66 area, that is under
        // 2178.
        EXPECT_GT(inked, 200);
        EXPECT_LT(inked, 66 * 66 / 2);
    }
    EXPECT_EQ(TBMainView::animationNameFor(0), QStringLiteral("loading_blue"));
    EXPECT_EQ(TBMainView::animationNameFor(7), QStringLiteral("loading_vidoLoading"));
}

TEST(AnimationView, LoopsOnceToldAndStopsWhenHidden)
{
    QWidget host;
    host.resize(100, 100);
    auto *view = new TBMainView(&host, 0);
    view->setGeometry(0, 0, 66, 66);
    // Looping is switched on before the host is shown; showing the host is what starts playback.
    view->toggleLoop();
    host.show();
    EXPECT_TRUE(view->isPlaying());
    QSet<int> frames;
    // The current frame is recorded on every poll until more than five distinct frames have been
    // seen, giving up after 3 s.
    UiTest::waitFor([&] {
        frames.insert(view->currentFrame());
        return frames.size() > 5;
    }, 3000);
    EXPECT_GT(frames.size(), 5);
    // Hiding the host, not the view itself, must stop playback.
    host.hide();
    EXPECT_FALSE(view->isPlaying());
}

TEST(AnimationView, RefusesWhatIsNoAnimationAndTakesNoDrops)
{
    TBMainView view;
    EXPECT_FALSE(view.acceptDrops());
    for (const QByteArray &bad : {QByteArray("not json"), QByteArray("[1,2,3]"), QByteArray("{\"v\":"),
                                  QByteArray(TBMainView::kMaxAnimationBytes + 1, ' ')}) {
        EXPECT_FALSE(view.setAnimationData(bad));
        EXPECT_FALSE(view.hasAnimation());
        EXPECT_FALSE(view.lastError().isEmpty());
        EXPECT_TRUE(view.currentImage().isNull());
    }
    // A valid animation after the failures must also clear the error left by the last one.
    EXPECT_TRUE(view.setAnimationData(bundled(QStringLiteral("loading_vidoLoading"))));
    EXPECT_TRUE(view.hasAnimation());
    EXPECT_TRUE(view.lastError().isEmpty());
}
