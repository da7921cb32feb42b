#include "VideoClipServer.h"
#include "VideoTutorialFixture.h"

#include "panels/widgets/CustomSlider.h"
#include "prefs/ProgressBar.h"
#include "support/TestEnv.h"
#include "support/UiTest.h"
#include "ui/ImageButton.h"
#include "ui/SLBaseView.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMediaPlayer>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QVideoFrame>
#include <QVideoSink>
#include <QWidget>

namespace {

QImage currentPicture(QMediaPlayer *player)
{
    return player->videoSink()->videoFrame().toImage();
}

// A user's click on the progress bar at `fraction` of its length.
void clickBarAt(UsingTutorialVC &vc, double fraction)
{
    CustomSlider *slider = vc.progressBarView()->sliderView();
    const QPointF at(slider->width() * fraction, slider->height() / 2.0);
    QMouseEvent press(QEvent::MouseButtonPress, at, slider->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(slider, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, slider->mapToGlobal(at), Qt::LeftButton, {}, {});
    QApplication::sendEvent(slider, &release);
}

} // namespace

// Qt's GStreamer player on its own cannot jump in a WebM video it streams
// over HTTP (its demuxer takes no seek with an end time while streaming):
// why the tutorial player keeps a local copy to seek in. The same player
// jumps in the same clip read from a file.
TEST(VideoStreamSeek, WebmOverHttpDoesNotJumpAFileDoes)
{
    VideoClipServer clip(TestEnv::dataPath(QStringLiteral("prefs/VideoClip.webm")));
    ASSERT_TRUE(clip.ready());
    struct Case {
        QUrl source;
        bool jumps;
    } cases[] = {{QUrl(clip.url()), false},
                 {QUrl::fromLocalFile(TestEnv::dataPath(QStringLiteral("prefs/VideoClip.webm"))), true}};
    for (const auto &c : cases) {
        QMediaPlayer player;
        QVideoSink sink;
        player.setVideoSink(&sink);
        player.setSource(c.source);
        player.play();
        ASSERT_TRUE(UiTest::waitFor([&] { return player.position() > 300; }, 10000)) << c.source.toString().toStdString();
        player.pause();
        const qint64 pausedAt = player.position();
        player.setPosition(3000);
        // Played on a second past the request: the seek went down the
        // pipeline before those pictures, so it has been carried out or
        // dropped by then.
        player.play();
        ASSERT_TRUE(UiTest::waitFor([&] { return player.position() >= pausedAt + 1000; }, 10000))
            << c.source.toString().toStdString() << " at " << player.position();
        EXPECT_EQ(player.position() >= 2900, c.jumps) << c.source.toString().toStdString() << " at " << player.position();
    }
}

// The real window and player, the clip served over loopback HTTP: the user
// plays, pauses, clicks the bar at three quarters and the video stands there
// (time and picture), then plays on from there to the end and replays it
// from the start. The private copy
// the player seeks in is gone once the window closes.
TEST_F(VideoTutorialTest, UserSeeksAServedVideoAndPlaysOnFromThere)
{
    {
        VideoClipServer clip(TestEnv::dataPath(QStringLiteral("prefs/VideoClip.webm")));
        ASSERT_TRUE(clip.ready());
        setGroups({{1, QStringLiteral("Basics")}});
        serveLists({{1, listJson({{21, QStringLiteral("Moving bar"), clip.url(), QString()}})}});
        auto vc = std::make_unique<UsingTutorialVC>();
        vc->show();
        ASSERT_TRUE(UiTest::waitFor([&] { return vc->videoListArray().size() == 1; }, 5000));
        auto *real = qobject_cast<VideoMediaPlayer *>(vc->player());
        ASSERT_NE(real, nullptr);
        ASSERT_TRUE(UiTest::waitFor([&] { return !vc->isLoadingVideoInfo() && real->duration() > 0; }, 15000));
        const QString copy = real->copyPath();
        EXPECT_FALSE(copy.isEmpty());

        QListWidget *list = vc->tableView();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
        ASSERT_TRUE(UiTest::waitFor([&] { return real->position() > 300; }, 10000));
        QTest::mouseClick(vc->playBtn(), Qt::LeftButton);
        ASSERT_EQ(real->mediaPlayer()->playbackState(), QMediaPlayer::PausedState);
        // The picture of the paused time has arrived: no later one is on its way.
        ASSERT_TRUE(UiTest::waitFor([&] { return showsTime(real->mediaPlayer(), real->mediaPlayer()->position()); }))
            << barLeftEdge(real->mediaPlayer()) << " at " << real->mediaPlayer()->position();
        const QImage before = currentPicture(real->mediaPlayer());

        clickBarAt(*vc, 0.75);
        ASSERT_TRUE(UiTest::waitFor([&] { return real->mediaPlayer()->position() >= 2900; }, 10000))
            << real->position();
        EXPECT_LT(real->mediaPlayer()->position(), 3300);
        EXPECT_TRUE(real->isPlayingFromCopy());
        EXPECT_TRUE(UiTest::waitFor([&] { return vc->timeTextF()->text() == QStringLiteral("00:03/00:04"); }))
            << vc->timeTextF()->text().toStdString();
        // The picture moved with it.
        EXPECT_TRUE(UiTest::waitFor([&] { return currentPicture(real->mediaPlayer()) != before; }));
        EXPECT_TRUE(UiTest::waitFor([&] { return std::abs(barLeftEdge(real->mediaPlayer()) - 120) <= 8; }))
            << barLeftEdge(real->mediaPlayer());
        // Paused, it stays there: the picture of that time is shown, the
        // pipeline has nothing left to move it.
        EXPECT_NEAR(double(real->position()), 3000.0, 300.0);
        EXPECT_EQ(real->mediaPlayer()->playbackState(), QMediaPlayer::PausedState);

        // Play on: from there, to the end panel within the second left.
        QTest::mouseClick(vc->playBtn(), Qt::LeftButton);
        ASSERT_TRUE(UiTest::waitFor([&] { return vc->playEndView() != nullptr; }, 3000)) << real->position();
        EXPECT_TRUE(QFileInfo::exists(copy));
        // Replay: from the start again, the bar at its left.
        QTest::mouseClick(vc->rePlayBtn(), Qt::LeftButton);
        EXPECT_EQ(vc->playEndView(), nullptr);
        EXPECT_TRUE(UiTest::waitFor([&] {
            const int edge = barLeftEdge(real->mediaPlayer());
            return real->mediaPlayer()->playbackState() == QMediaPlayer::PlayingState && edge >= 0 && edge < 40;
        }, 3000)) << barLeftEdge(real->mediaPlayer()) << " at " << real->position();
        vc->reject();
        vc.reset();
        EXPECT_FALSE(QFileInfo::exists(copy));
    }
}

// A seek asked before the copy is whole waits for it, paused, showing the
// sought time; then the video stands at that place, playing again if it was.
TEST(VideoMediaPlayerCopy, SeekBeforeTheCopyIsWholeWaitsForIt)
{
    VideoClipServer clip(TestEnv::dataPath(QStringLiteral("prefs/VideoClip.webm")));
    ASSERT_TRUE(clip.ready());
    QList<qint64> times; // outlives the player, which reports while it goes
    QWidget parent;
    VideoMediaPlayer player(&parent);
    QObject::connect(&player, &VideoPlayer::timeChanged, [&](qint64 ms) { times << ms; });
    player.setSource(QUrl(clip.url()));
    player.play();
    player.seek(2000); // nothing has arrived yet
    EXPECT_FALSE(player.isCopyComplete());
    EXPECT_EQ(player.position(), 2000);
    EXPECT_EQ(times, QList<qint64>{2000});
    ASSERT_TRUE(UiTest::waitFor([&] { return player.isPlayingFromCopy() && player.mediaPlayer()->position() >= 2000; },
                                10000));
    EXPECT_EQ(player.mediaPlayer()->playbackState(), QMediaPlayer::PlayingState);
    EXPECT_TRUE(UiTest::waitFor([&] { return barLeftEdge(player.mediaPlayer()) >= 80; }))
        << barLeftEdge(player.mediaPlayer());
    for (qint64 t : times)
        EXPECT_GE(t, 2000) << "the time went back to the copy's start";
}

// The copy takes over whatever the stream last reported: here a stream that
// has stopped, so that it reports nothing as it makes way (as one that has
// loaded but not yet buffered, on a busy machine). The copy shows its first
// picture before it reports its load; the seek and the play still happen.
TEST(VideoMediaPlayerCopy, SeekOnTheCopyWhateverTheStreamLastReported)
{
    VideoClipServer clip(TestEnv::dataPath(QStringLiteral("prefs/VideoClip.webm")));
    ASSERT_TRUE(clip.ready());
    QWidget parent;
    VideoMediaPlayer player(&parent);
    player.setSource(QUrl(clip.url()));
    player.pause();
    ASSERT_TRUE(UiTest::waitFor([&] { return player.isCopyComplete() && player.duration() > 0; }));
    player.mediaPlayer()->stop();
    player.seek(2000);
    player.play();
    ASSERT_TRUE(UiTest::waitFor([&] { return player.isPlayingFromCopy() && player.mediaPlayer()->position() >= 2300; }))
        << player.position();
    EXPECT_EQ(player.mediaPlayer()->playbackState(), QMediaPlayer::PlayingState);
}

// The copy is the served file, private to the user, and goes with the item:
// a new item drops it, a video that cannot be fetched leaves none, and a
// local file needs none.
TEST(VideoMediaPlayerCopy, CopyFollowsTheItem)
{
    VideoClipServer clip(TestEnv::dataPath(QStringLiteral("prefs/VideoClip.webm")));
    ASSERT_TRUE(clip.ready());
    QWidget parent;
    VideoMediaPlayer player(&parent);
    player.setSource(QUrl(clip.url()));
    ASSERT_TRUE(UiTest::waitFor([&] { return player.isCopyComplete(); }, 10000));
    const QString copy = player.copyPath();
    QFile served(TestEnv::dataPath(QStringLiteral("prefs/VideoClip.webm")));
    ASSERT_TRUE(served.open(QIODevice::ReadOnly));
    QFile copied(copy);
    ASSERT_TRUE(copied.open(QIODevice::ReadOnly));
    EXPECT_EQ(copied.readAll(), served.readAll());
    EXPECT_EQ(QFileInfo(copy).permissions() & (QFile::ReadOther | QFile::ReadGroup), QFile::Permissions());

    player.setSource(QUrl(clip.url(QStringLiteral("/gone.webm"))));
    EXPECT_FALSE(QFileInfo::exists(copy));
    EXPECT_TRUE(UiTest::waitFor([&] { return player.copyPath().isEmpty(); }, 5000));
    EXPECT_FALSE(player.isCopyComplete());

    player.setSource(QUrl::fromLocalFile(TestEnv::dataPath(QStringLiteral("prefs/VideoClip.webm"))));
    EXPECT_TRUE(player.copyPath().isEmpty());
    ASSERT_TRUE(UiTest::waitFor([&] { return player.duration() > 0; }, 10000));
    player.seek(3000);
    EXPECT_TRUE(UiTest::waitFor([&] { return player.mediaPlayer()->position() >= 2900; }, 5000));
}

// The copy follows a redirect on the video's own host, and none to another
// host (the stream itself still plays).
TEST(VideoMediaPlayerCopy, RedirectsOnlyOnTheSameHost)
{
    VideoClipServer clip(TestEnv::dataPath(QStringLiteral("prefs/VideoClip.webm")));
    ASSERT_TRUE(clip.ready());
    const QString onLocalhost = clip.url().replace(QStringLiteral("127.0.0.1"), QStringLiteral("localhost"));
    clip.redirect(QStringLiteral("/here.webm"), QStringLiteral("/clip.webm"));
    clip.redirect(QStringLiteral("/elsewhere.webm"), onLocalhost);
    struct Case {
        const char *path;
        bool copied;
    } cases[] = {{"/here.webm", true}, {"/elsewhere.webm", false}};
    for (const auto &c : cases) {
        QWidget parent;
        VideoMediaPlayer player(&parent);
        player.setSource(QUrl(clip.url(QString::fromLatin1(c.path))));
        player.pause();
        ASSERT_TRUE(UiTest::waitFor([&] { return player.duration() > 0; }, 10000)) << c.path;
        EXPECT_TRUE(UiTest::waitFor([&] { return player.isCopyComplete() || player.copyPath().isEmpty(); }, 5000));
        EXPECT_EQ(player.isCopyComplete(), c.copied) << c.path;
    }
}
