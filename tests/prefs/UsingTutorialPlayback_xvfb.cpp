#include "VideoClipServer.h"
#include "VideoTutorialFixture.h"

#include "cloud/VidoList.h"
#include "cloud/widgets/VideoListCell.h"
#include "support/UiTest.h"
#include "ui/ImageButton.h"
#include "ui/SLBaseView.h"

#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QMediaPlayer>
#include <QPushButton>

// The real player draws a served WebM clip on the screen and runs it to its
// end; the window is photographed while it plays.
TEST_F(VideoTutorialTest, PlaysAServedClipToItsEndOnScreen)
{
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    UiTest::prepareScreenshot();
    VideoClipServer clip(TestEnv::dataPath(QStringLiteral("prefs/VideoClip.webm")));
    ASSERT_TRUE(clip.ready());
    setGroups({{1, QStringLiteral("Getting started")}, {2, QStringLiteral("Printing")}});
    serveLists({{1, listJson({{31, QStringLiteral("A moving ball"), clip.url(), QString()},
                              {32, QStringLiteral("The same ball again"), clip.url(), QString()}})}});
    UsingTutorialVC vc;
    vc.move(40, 40);
    vc.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&vc));
    ASSERT_TRUE(UiTest::waitFor([&] { return vc.videoListArray().size() == 2; }, 5000));
    auto *real = qobject_cast<VideoMediaPlayer *>(vc.player());
    ASSERT_NE(real, nullptr);
    ASSERT_TRUE(UiTest::waitFor([&] { return !vc.isLoadingVideoInfo() && real->duration() > 0; }, 15000))
        << real->mediaPlayer()->errorString().toStdString();

    QTest::mouseClick(vc.playBtn(), Qt::LeftButton);
    ASSERT_TRUE(UiTest::waitFor([&] { return real->position() > 1200; }, 10000));
    // Mid-play: the picture is shown over the cover, the time runs.
    EXPECT_TRUE(real->videoSurface()->isVisible());
    EXPECT_TRUE(vc.coverImageV()->isHidden());
    EXPECT_FALSE(vc.isLoadingShown());
    const QImage shot = UiTest::grabScreen(QStringLiteral("tutorial-playing-en.png"));
    ASSERT_FALSE(shot.isNull());
    EXPECT_EQ(UiTest::clippedTexts(&vc), QStringList());
    EXPECT_EQ(UiTest::chineseTexts(&vc), QStringList());

    // To the end: the end panel offers replay above next; the row shows the replay mark.
    ASSERT_TRUE(UiTest::waitFor([&] { return vc.isShouldReplyPlaying(); }, 10000));
    ASSERT_NE(vc.playEndView(), nullptr);
    EXPECT_TRUE(vc.playEndView()->isVisible());
    EXPECT_EQ(vc.playBtn()->imageName(), QStringLiteral("重新播放-大"));
    EXPECT_EQ(vc.cell(0)->list()->playStatusType, 2);
    EXPECT_LT(vc.rePlayBtn()->geometry().bottom(), vc.nextBtn()->geometry().top());
    EXPECT_EQ(vc.rePlayBtn()->text(), QStringLiteral("Replay"));
    EXPECT_EQ(vc.nextBtn()->text(), QStringLiteral("Next"));
    QTest::qWait(200);
    UiTest::grabScreen(QStringLiteral("tutorial-ended-en.png"));
    EXPECT_EQ(UiTest::clippedTexts(&vc), QStringList());

    // Next plays the second video from its start.
    QTest::mouseClick(vc.nextBtn(), Qt::LeftButton);
    EXPECT_EQ(vc.currentVideoList(), vc.videoListArray().at(1));
    ASSERT_TRUE(UiTest::waitFor([&] { return real->position() > 300; }, 10000));
    EXPECT_EQ(real->mediaPlayer()->playbackState(), QMediaPlayer::PlayingState);
    EXPECT_EQ(vc.titleLabel()->text(), QStringLiteral("The same ball again"));
    vc.reject();
}

// Without a service the window says there is nothing to show, in German too.
TEST_F(VideoTutorialTest, EmptyWindowOnScreenInGerman)
{
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    UiTest::prepareScreenshot();
    DzLanguage::setLanguage(QStringLiteral("de"));
    setGroups({});
    UsingTutorialVC vc;
    vc.move(40, 40);
    vc.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&vc));
    QTest::qWait(200);
    ASSERT_FALSE(UiTest::grabScreen(QStringLiteral("tutorial-empty-de.png")).isNull());
    EXPECT_EQ(UiTest::clippedTexts(&vc), QStringList());
    EXPECT_EQ(UiTest::chineseTexts(&vc), QStringList());
    EXPECT_EQ(vc.windowTitle(), DzLanguage::stringForKey(QStringLiteral("教程视频")));
    vc.reject();
    DzLanguage::setLanguage(QStringLiteral("en"));
}
