/*
 * Tests for the tutorial video window and its helpers. Pure helpers are checked directly: the time
 * text, the address filter and the progress bar. Window tests cover the list request it sends, its
 * empty states, and playback driven by a scripted player whose ticks, end and buffering the tests
 * trigger by hand. Most window tests open the window through the fixture and wait for the fake
 * cloud server's list reply. They then tick the player 200 ms so the first video finishes loading
 * before any click is checked. The last test swaps the scripted player for the real one, fed by a
 * VideoClipServer serving an actual clip.
 */
#include "VideoClipServer.h"
#include "VideoTutorialFixture.h"

#include "cloud/ImageLoader.h"
#include "cloud/VidoList.h"
#include "cloud/widgets/VideoListCell.h"
#include "new_label/EventTrack.h"
#include "panels/widgets/CustomSlider.h"
#include "panels/widgets/SLDownMenuView.h"
#include "prefs/ProgressBar.h"
#include "support/UiTest.h"
#include "ui/COLWindowHelper.h"
#include "ui/ImageButton.h"
#include "ui/SLBaseView.h"
#include "ui/WdLoadingView.h"

#include <QApplication>
#include <QBuffer>
#include <QMouseEvent>
#include <QLabel>
#include <QListWidget>
#include <QMediaPlayer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// The marks of the rows, as the list shows them.
QList<qint64> rowMarks(UsingTutorialVC &vc)
{
    // Each row gives its list's playStatusType, or -1 when the row has no cell or the cell has no
    // list, so a missing cell shows up in the compared list instead of crashing. In these tests 1
    // marks the playing row, 2 the row played to its end, and 0 every other row.
    QList<qint64> marks;
    for (int i = 0; i < vc.tableView()->count(); ++i)
        marks << (vc.cell(i) && vc.cell(i)->list() ? vc.cell(i)->list()->playStatusType : -1);
    return marks;
}

// Clicks the centre of the row's visual rectangle on the viewport, so the list's own mouse
// handling selects the row as a user's click would.
void clickRow(UsingTutorialVC &vc, int row)
{
    QListWidget *list = vc.tableView();
    const QRect r = list->visualItemRect(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
}

// Encodes an 8×6 image filled with one colour as PNG bytes, so the fake server can serve it as a
// cover.
QByteArray pngBytes(QColor color)
{
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

// Inputs are milliseconds and the text is minutes and seconds. 3 723 000 ms is 1 h 2 min 3 s,
// shown as 02:03 because the hour is dropped. 65 999 ms is cut to 65 s, shown as 01:05. A negative
// elapsed time shows as 00:00.
TEST(TutorialTimeText, MinutesAndSecondsOfElapsedAndTotal)
{
    struct Case {
        qint64 elapsed;
        qint64 total;
        const char *text;
    };
    const Case cases[] = {
        {(3600 + 2 * 60 + 3) * 1000, (3600 + 5 * 60 + 10) * 1000, "02:03/05:10"}, // hours are dropped
        {0, 0, "00:00/00:00"},
        {65999, 168000, "01:05/02:48"}, // fractions are cut, not rounded
        {59999, 60000, "00:59/01:00"},
        {-400, 5000, "00:00/00:05"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(UsingTutorialVC::getStringFromCMTime(c.elapsed, c.total), QString::fromLatin1(c.text))
            << c.elapsed << " of " << c.total;
}

TEST(TutorialAddresses, OnlyHttpsOrLoopbackReachThePlayer)
{
    const struct {
        const char *address;
        bool playable;
    } cases[] = {
        {"https://videos.example.com/a.mp4", true},
        {"http://127.0.0.1:8080/a.webm", true},
        {"http://videos.example.com/a.mp4", false},
        {"file:///etc/passwd", false},
        {"rtsp://videos.example.com/a", false},
        {"/home/user/a.webm", false},
        {"", false},
        {"https://", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(UsingTutorialVC::isPlayableAddress(QString::fromLatin1(c.address)), c.playable) << c.address;
}

// After install, the window helper knows a window given the class name for both of its arguments.
TEST_F(VideoTutorialTest, WindowIsRegisteredUnderTheNameHelpOpens)
{
    UsingTutorialVC::install();
    EXPECT_TRUE(COLWindowHelper::hasWindow(QStringLiteral("UsingTutorialVC"), QStringLiteral("UsingTutorialVC")));
}

TEST_F(VideoTutorialTest, RequestCarriesPageLimitAndOnlyKnownPlatformAndLanguage)
{
    struct Case {
        QVariant platform; // stored "wdPlatformId", invalid for none
        QVariant lang;     // stored "klangId", invalid for none
        bool hasPlatform;
        QString platformText;
        QString langText;
    };
    const Case cases[] = {
        {{}, {}, false, {}, QString()},
        {QStringLiteral("7"), 3, true, QStringLiteral("7"), QStringLiteral("3")},
    };
    for (const Case &c : cases) {
        // The shared network tool is reset and both stored keys removed, so each case starts
        // without values left by the previous one.
        TemplateNetWorkTool::resetShared();
        UserDefaults::standard().removeObjectForKey(QStringLiteral("wdPlatformId"));
        UserDefaults::standard().removeObjectForKey(QStringLiteral("klangId"));
        if (c.platform.isValid())
            UserDefaults::standard().setObject(c.platform, QStringLiteral("wdPlatformId"));
        if (c.lang.isValid())
            UserDefaults::standard().setObject(c.lang, QStringLiteral("klangId"));
        setGroups({{41, QStringLiteral("Basics")}});
        server->clearRequests();
        serveLists({});
        auto vc = openScripted();
        // The request goes out as the window opens; only the first recorded one is inspected.
        ASSERT_TRUE(UiTest::waitFor([&] { return !listRequests().isEmpty(); }, 5000));
        const FakeCloudServer::Request r = listRequests().first();
        EXPECT_EQ(r.method, QStringLiteral("GET"));
        EXPECT_EQ(r.query.value(QStringLiteral("groupId")), QStringLiteral("41"));
        EXPECT_EQ(r.query.value(QStringLiteral("page")), QStringLiteral("1"));
        EXPECT_EQ(r.query.value(QStringLiteral("limit")), QStringLiteral("9999"));
        // platformId is present only when a platform is stored. langId is always present: empty
        // when nothing is stored, "3" for a stored 3.
        EXPECT_EQ(r.query.contains(QStringLiteral("platformId")), c.hasPlatform);
        if (c.hasPlatform)
            EXPECT_EQ(r.query.value(QStringLiteral("platformId")), c.platformText);
        ASSERT_TRUE(r.query.contains(QStringLiteral("langId")));
        EXPECT_EQ(r.query.value(QStringLiteral("langId")), c.langText);
    }
}

TEST_F(VideoTutorialTest, WithoutGroupsOrServiceThereIsNothingToShowAndNoRequest)
{
    struct Case {
        const char *what;
        bool groups;
        bool service;
    };
    const Case cases[] = {{"no video groups", false, true}, {"no cloud service", true, false}};
    for (const Case &c : cases) {
        // SCOPED_TRACE names the case in any failure message, since both cases run the same
        // checks.
        SCOPED_TRACE(c.what);
        setGroups(c.groups ? QList<QPair<qint64, QString>>{{1, QStringLiteral("Basics")}}
                           : QList<QPair<qint64, QString>>{});
        // An empty host is the "no cloud service" case.
        if (!c.service)
            CloudSettings::setHost(QString());
        server->clearRequests();
        const int eventsBefore = EventTrack::shared().events().size();
        auto vc = openScripted();
        // Whether there is anything to fetch is decided as the window is
        // built; a fetch would be a transfer still open here.
        QCoreApplication::sendPostedEvents();
        // transfers.handled() settles without any list request having been recorded.
        ASSERT_TRUE(UiTest::waitFor([&] { return transfers.handled(); }, 5000));
        EXPECT_FALSE(vc->hasGroups());
        EXPECT_TRUE(listRequests().isEmpty());
        // In the empty state the group menu, the video list and the player are not built.
        EXPECT_EQ(vc->categoryMenuView(), nullptr);
        EXPECT_EQ(vc->tableView(), nullptr);
        EXPECT_EQ(vc->player(), nullptr);
        ASSERT_NE(vc->templateNoDataView(), nullptr);
        EXPECT_TRUE(vc->templateNoDataView()->isVisible());
        // Without the service the title says what the videos need.
        const QString title = c.service ? QStringLiteral("暂无数据") : QStringLiteral("教程视频需要配置在线服务");
        EXPECT_EQ(vc->titleLabel()->text(), DzLanguage::stringForKey(title));
        EXPECT_NE(vc->titleLabel()->text(), title); // shown translated
        EXPECT_EQ(vc->coverImageV()->imageName(), QStringLiteral("video"));
        // Nothing to press does anything.
        vc->playAction();
        vc->nextAction();
        vc->fullScreenAction();
        EXPECT_FALSE(vc->isFullScreen());
        // Opening counts as a use of the window.
        ASSERT_EQ(EventTrack::shared().events().size(), eventsBefore + 1);
        EXPECT_EQ(EventTrack::shared().events().last().incidentId, QStringLiteral("215"));
        // Points the client back at the fake server, so the next case and later tests have a
        // service again.
        server->configureClient();
    }
}

TEST_F(VideoTutorialTest, FreshListStartsPausedAtTheStartOfItsFirstVideo)
{
    setGroups({{1, QStringLiteral("Basics")}});
    serveLists({{1, listJson(threeVideos())}});
    auto vc = openScripted();
    ASSERT_TRUE(UiTest::waitFor([&] { return vc->videoListArray().size() == 3; }, 5000));
    ScriptedPlayer *p = player();
    ASSERT_NE(p, nullptr);
    // The list keeps the reply's order; rows are 165 high.
    EXPECT_EQ(vc->videoListArray().at(0)->operateVideoName, QStringLiteral("Connect a printer"));
    EXPECT_EQ(vc->videoListArray().at(2)->operateVideoName, QStringLiteral("Print a label"));
    EXPECT_EQ(vc->tableView()->visualItemRect(vc->tableView()->item(1)).height(), UsingTutorialVC::kRowHeight);
    // The player is loaded with the first video's address as soon as the list arrives.
    EXPECT_EQ(p->source, QUrl(QStringLiteral("http://127.0.0.1:9/a.webm")));
    EXPECT_EQ(vc->titleLabel()->text(), QStringLiteral("Connect a printer"));
    // The first picture loads by playing, while the button still offers to play.
    EXPECT_TRUE(vc->isLoadingVideoInfo());
    EXPECT_TRUE(p->playing);
    EXPECT_EQ(vc->playBtn()->imageName(), QStringLiteral("播放"));
    EXPECT_TRUE(vc->isLoadingShown());
    // At tick 0 the duration is not known yet, so both halves of the time text are zero.
    p->tick(0);
    EXPECT_EQ(vc->timeTextF()->text(), QStringLiteral("00:00/00:00"));
    // After the 200 ms tick the first picture counts as loaded. The window rewinds to 0, pauses,
    // clears the overlay, and the time text shows the one-minute total.
    p->tick(200);
    // Back to the start, paused, overlay gone, the first row marked as chosen.
    EXPECT_FALSE(vc->isLoadingVideoInfo());
    EXPECT_FALSE(vc->isPlaying());
    EXPECT_FALSE(p->playing);
    EXPECT_EQ(p->pos, 0);
    EXPECT_FALSE(vc->isLoadingShown());
    EXPECT_EQ(vc->playBtn()->imageName(), QStringLiteral("播放"));
    EXPECT_EQ(rowMarks(*vc), (QList<qint64>{0, 0, 0}));
    EXPECT_TRUE(vc->videoListArray().at(0)->isSelected);
    EXPECT_EQ(vc->timeTextF()->text(), QStringLiteral("00:00/01:00"));
}

TEST_F(VideoTutorialTest, EndShowsReplayAboveNextAndNextOnTheLastPlaysTheFirst)
{
    setGroups({{1, QStringLiteral("Basics")}});
    serveLists({{1, listJson(threeVideos())}});
    auto vc = openScripted();
    ASSERT_TRUE(UiTest::waitFor([&] { return vc->videoListArray().size() == 3; }, 5000));
    // Finishes the first video's loading, so the row click below acts on a settled window.
    player()->tick(200);

    // The last row, played to its end.
    clickRow(*vc, 2);
    ScriptedPlayer *p = player();
    EXPECT_EQ(p->source, QUrl(QStringLiteral("http://127.0.0.1:9/c.webm")));
    EXPECT_TRUE(p->playing);
    EXPECT_EQ(vc->playBtn()->imageName(), QStringLiteral("暂停"));
    // Clicking another row plays it, so only the third row carries the playing mark.
    EXPECT_EQ(rowMarks(*vc), (QList<qint64>{0, 0, 1}));
    // Thirty seconds into a sixty-second video puts the bar at exactly 0.5.
    p->tick(30000);
    EXPECT_EQ(vc->progressBarView()->progressValue(), 0.5);
    // A click on the bar at three quarters seeks there.
    CustomSlider *slider = vc->progressBarView()->sliderView();
    // Press and release go straight to the slider at three quarters of its width. 0.75 of 60 000
    // ms is 45 000 ms, and the check allows 1500 ms either way.
    const QPointF at(slider->width() * 0.75, slider->height() / 2.0);
    QMouseEvent press(QEvent::MouseButtonPress, at, slider->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(slider, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, slider->mapToGlobal(at), Qt::LeftButton, {}, {});
    QApplication::sendEvent(slider, &release);
    EXPECT_NEAR(double(p->pos), 45000.0, 1500.0);
    // Ending the video stops the player, turns the play button into the replay image and marks the
    // row 2.
    p->end();
    EXPECT_FALSE(p->playing);
    EXPECT_TRUE(vc->isShouldReplyPlaying());
    EXPECT_EQ(vc->playBtn()->imageName(), QStringLiteral("重新播放-大"));
    EXPECT_EQ(rowMarks(*vc), (QList<qint64>{0, 0, 2}));
    // The cell maps status 2 to the same image name as the play button.
    EXPECT_EQ(VideoListCell::playStateImageName(vc->cell(2)->list()->playStatusType), QStringLiteral("重新播放-大"));
    ASSERT_NE(vc->playEndView(), nullptr);
    EXPECT_TRUE(vc->playEndView()->isVisible());
    // The end panel covers exactly the video content area, with replay placed above next.
    EXPECT_EQ(vc->playEndView()->size(), vc->videoContentView()->size());
    EXPECT_EQ(vc->rePlayBtn()->text(), DzLanguage::stringForKey(QStringLiteral("重新播放")));
    EXPECT_EQ(vc->nextBtn()->text(), DzLanguage::stringForKey(QStringLiteral("下一个")));
    EXPECT_LT(vc->rePlayBtn()->geometry().bottom(), vc->nextBtn()->geometry().top());
    // The progress bar and the buttons stay above the panel.
    EXPECT_EQ(vc->videoContentView()->childAt(vc->playBtn()->geometry().center()), vc->playBtn());

    // Next on the last row wraps to the first video. It loads from 0 and plays, the end panel is
    // gone, and the marks move to row 0.
    QTest::mouseClick(vc->nextBtn(), Qt::LeftButton);
    EXPECT_EQ(vc->currentVideoList(), vc->videoListArray().first());
    EXPECT_EQ(p->source, QUrl(QStringLiteral("http://127.0.0.1:9/a.webm")));
    EXPECT_TRUE(p->playing);
    EXPECT_EQ(p->seeks.last(), 0);
    EXPECT_TRUE(vc->isPlaying());
    EXPECT_FALSE(vc->isShouldReplyPlaying());
    EXPECT_EQ(vc->playEndView(), nullptr);
    EXPECT_EQ(vc->titleLabel()->text(), QStringLiteral("Connect a printer"));
    EXPECT_EQ(rowMarks(*vc), (QList<qint64>{1, 0, 0}));
    EXPECT_TRUE(vc->videoListArray().first()->isSelected);
    EXPECT_FALSE(vc->videoListArray().last()->isSelected);
}

TEST_F(VideoTutorialTest, PlayAfterTheEndReplaysFromTheStartAndPausesOnTheNextPress)
{
    setGroups({{1, QStringLiteral("Basics")}});
    serveLists({{1, listJson(threeVideos())}});
    auto vc = openScripted();
    ASSERT_TRUE(UiTest::waitFor([&] { return vc->videoListArray().size() == 3; }, 5000));
    ScriptedPlayer *p = player();
    p->tick(200);
    QTest::mouseClick(vc->playBtn(), Qt::LeftButton);
    // 59 s played, then the end is signalled, leaving the window in its replay state.
    p->tick(59000);
    p->end();
    // Play after the end seeks to 0 and plays again instead of staying at the end.
    QTest::mouseClick(vc->playBtn(), Qt::LeftButton);
    EXPECT_EQ(p->pos, 0);
    EXPECT_TRUE(p->playing);
    EXPECT_EQ(vc->playEndView(), nullptr);
    EXPECT_EQ(vc->playBtn()->imageName(), QStringLiteral("暂停"));
    EXPECT_EQ(rowMarks(*vc), (QList<qint64>{1, 0, 0}));
    // The flags follow: the next press pauses.
    QTest::mouseClick(vc->playBtn(), Qt::LeftButton);
    EXPECT_FALSE(p->playing);
    EXPECT_EQ(vc->playBtn()->imageName(), QStringLiteral("播放"));
    EXPECT_EQ(rowMarks(*vc), (QList<qint64>{0, 0, 0}));
}

TEST_F(VideoTutorialTest, RowClicksToggleTheLoadedVideoAndSwitchToAnother)
{
    setGroups({{1, QStringLiteral("Basics")}});
    serveLists({{1, listJson(threeVideos())}});
    auto vc = openScripted();
    ASSERT_TRUE(UiTest::waitFor([&] { return vc->videoListArray().size() == 3; }, 5000));
    ScriptedPlayer *p = player();
    p->tick(200);
    struct Step {
        int row;
        bool playing;
        const char *source;
        QList<qint64> marks;
        const char *button;
    };
    const Step steps[] = {
        {0, true, "a", {1, 0, 0}, "暂停"},  // the loaded video plays
        {0, false, "a", {0, 0, 0}, "播放"}, // and pauses
        {0, true, "a", {1, 0, 0}, "暂停"},  // and goes on
        {1, true, "b", {0, 1, 0}, "暂停"},  // another row plays from its start
        {1, false, "b", {0, 0, 0}, "播放"},
        {2, true, "c", {0, 0, 1}, "暂停"},  // also from a paused one
    };
    for (const Step &s : steps) {
        // Each click starts with the player at 12 s. For rows showing video a, the position must
        // still be 12 000 afterwards, which proves a same-video click does not jump.
        const qint64 before = p->pos = 12000;
        clickRow(*vc, s.row);
        SCOPED_TRACE(s.row);
        EXPECT_EQ(p->playing, s.playing);
        EXPECT_EQ(p->source.fileName(), QString::fromLatin1(s.source) + QStringLiteral(".webm"));
        EXPECT_EQ(rowMarks(*vc), s.marks);
        EXPECT_EQ(vc->playBtn()->imageName(), QString::fromUtf8(s.button));
        if (p->source.fileName().startsWith(QLatin1Char('a')))
            EXPECT_EQ(p->pos, before); // same video: no jump
    }
    // A selection that leaves no row changes nothing.
    vc->tableViewSelectionDidChange(-1);
    EXPECT_EQ(vc->currentVideoList(), vc->videoListArray().at(2));
    EXPECT_TRUE(p->playing);
}

TEST_F(VideoTutorialTest, RefusedAddressesNeverReachThePlayerAndCommandsDoNothing)
{
    setGroups({{1, QStringLiteral("Basics")}});
    const QStringList refused = {QStringLiteral("http://videos.example.com/a.mp4"), QStringLiteral("file:///etc/passwd"),
                                 QStringLiteral("rtsp://videos.example.com/a"), QString()};
    QList<TutorialVideo> videos;
    // Each video gets id 100+i, one refused address and a file: cover.
    for (int i = 0; i < refused.size(); ++i)
        videos.append({100 + i, QStringLiteral("Video %1").arg(i), refused.at(i), QStringLiteral("file:///etc/passwd")});
    serveLists({{1, listJson(videos)}});
    auto vc = openScripted();
    ASSERT_TRUE(UiTest::waitFor([&] { return vc->videoListArray().size() == refused.size(); }, 5000));
    ScriptedPlayer *p = player();
    for (int row = 0; row < refused.size(); ++row) {
        SCOPED_TRACE(refused.at(row).toStdString());
        clickRow(*vc, row);
        EXPECT_FALSE(p->hasItem());
        EXPECT_FALSE(p->playing);
        EXPECT_FALSE(vc->isLoadingShown());
        // Neither the play button nor a seek to half has any effect: nothing plays, no seek is
        // recorded, and the row keeps mark 0.
        QTest::mouseClick(vc->playBtn(), Qt::LeftButton);
        vc->sliderValueChange(0.5);
        EXPECT_FALSE(p->playing);
        EXPECT_TRUE(p->seeks.isEmpty());
        EXPECT_EQ(rowMarks(*vc).value(row), 0);
    }
    // The covers were never asked for: the rows show their placeholder.
    EXPECT_TRUE(ImageLoader::shared().cachedImage(QStringLiteral("file:///etc/passwd")).isNull());
}

TEST_F(VideoTutorialTest, BrokenRepliesGiveAnEmptyListAndTheEmptyState)
{
    const QByteArray replies[] = {
        R"({"message":"success","code":200})",
        R"({"message":"success","data":{"total":3}})",
        R"({"message":"success","data":{"records":"none"}})",
        R"({"message":"success","data":{"records":[{"id":1},{"operateVideoName":"x"},7,null]}})",
        R"({"message":"success","data":{"records":[]}})",
        R"(not json)",
    };
    for (const QByteArray &body : replies) {
        SCOPED_TRACE(body.toStdString());
        setGroups({{1, QStringLiteral("Basics")}});
        server->clearRequests();
        server->setJson(QStringLiteral("GET"), listPath(), body);
        auto vc = openScripted();
        ASSERT_TRUE(UiTest::waitFor([&] { return !listRequests().isEmpty() && transfers.handled(); }, 5000));
        EXPECT_TRUE(vc->videoListArray().isEmpty());
        EXPECT_EQ(vc->tableView()->count(), 0);
        EXPECT_FALSE(player()->hasItem());
        // Only bodies that parse as JSON are checked for the empty state's title, zero time text
        // and the video_bg cover. For the non-JSON body, only the empty list and the idle player
        // are required.
        if (body.startsWith("{")) {
            EXPECT_TRUE(vc->templateNoDataView()->isVisible());
            EXPECT_EQ(vc->titleLabel()->text(), DzLanguage::stringForKey(QStringLiteral("暂无数据")));
            EXPECT_EQ(vc->timeTextF()->text(), QStringLiteral("00:00/00:00"));
            EXPECT_EQ(vc->coverImageV()->imageName(), QStringLiteral("video_bg"));
        }
        vc->playAction();
        vc->nextAction();
        EXPECT_FALSE(player()->playing);
    }
}

TEST_F(VideoTutorialTest, AFailedReplyKeepsTheListAndAnEmptyGroupClearsIt)
{
    setGroups({{1, QStringLiteral("Basics")}, {2, QStringLiteral("Printing")}, {3, QStringLiteral("Soon")}});
    // Group 2 answers with an error; group 3 is given no list at all.
    QMap<qint64, QByteArray> lists{{1, listJson(threeVideos())},
                                   {2, QByteArray(R"({"message":"error","code":500})")}};
    serveLists(lists);
    auto vc = openScripted();
    ASSERT_TRUE(UiTest::waitFor([&] { return vc->videoListArray().size() == 3; }, 5000));
    player()->tick(200);
    // chooseGroup takes the menu position, so 1 selects group id 2. Its failed reply leaves the
    // three videos and their title in place, while the current group id still moves to 2.
    vc->chooseGroup(1);
    ASSERT_TRUE(UiTest::waitFor([&] { return listRequests().size() == 2 && transfers.handled(); }, 5000));
    EXPECT_EQ(vc->currentGroupId(), 2);
    EXPECT_EQ(vc->videoListArray().size(), 3);
    EXPECT_EQ(vc->titleLabel()->text(), QStringLiteral("Connect a printer"));
    // The same group again fetches again.
    vc->chooseGroup(1);
    ASSERT_TRUE(UiTest::waitFor([&] { return listRequests().size() == 3; }, 5000));
    // Position 2 is group id 3. Its reply empties the list, shows the empty state and leaves no
    // current video, so next has nothing to play.
    vc->chooseGroup(2);
    ASSERT_TRUE(UiTest::waitFor([&] { return vc->videoListArray().isEmpty(); }, 5000));
    EXPECT_EQ(listRequests().last().query.value(QStringLiteral("groupId")), QStringLiteral("3"));
    EXPECT_TRUE(vc->templateNoDataView()->isVisible());
    EXPECT_EQ(vc->currentVideoList(), nullptr);
    vc->nextAction();
    EXPECT_FALSE(player()->playing);
}

TEST_F(VideoTutorialTest, LoadingOverlayAlwaysGoesAndStaysHiddenInFullScreen)
{
    setGroups({{1, QStringLiteral("Basics")}});
    serveLists({{1, listJson(threeVideos())}});
    auto vc = openScripted();
    ASSERT_TRUE(UiTest::waitFor([&] { return vc->videoListArray().size() == 3; }, 5000));
    // A video that never reports a time: the overlay still goes, when its
    // timer ends and not before.
    EXPECT_TRUE(vc->isLoadingShown());
    // The overlay timer is found among the window's child timers as the active one whose interval
    // equals kOverlayTimeoutMs.
    QTimer *overlayTimer = nullptr;
    for (QTimer *t : vc->findChildren<QTimer *>())
        if (t->isActive() && t->interval() == UsingTutorialVC::kOverlayTimeoutMs)
            overlayTimer = t;
    ASSERT_NE(overlayTimer, nullptr);
    // goneEarly records whether the overlay disappeared while that timer was still running. The
    // wait polls until the timer stops, allowing five timeout periods.
    bool goneEarly = false;
    ASSERT_TRUE(UiTest::waitFor([&] {
        goneEarly = goneEarly || (overlayTimer->isActive() && !vc->isLoadingShown());
        return !overlayTimer->isActive();
    }, 5 * UsingTutorialVC::kOverlayTimeoutMs));
    EXPECT_FALSE(goneEarly);
    EXPECT_FALSE(vc->isLoadingShown());

    player()->tick(200);
    QTest::mouseClick(vc->playBtn(), Qt::LeftButton);
    ASSERT_TRUE(vc->isPlaying());

    // Full screen hides the title and swaps the button image, and the content view grows to the
    // whole window.
    QTest::mouseClick(vc->fullScreenBtn(), Qt::LeftButton);
    EXPECT_TRUE(vc->isFullScreen());
    EXPECT_TRUE(vc->titleLabel()->isHidden());
    EXPECT_EQ(vc->fullScreenBtn()->imageName(), QStringLiteral("取消全屏"));
    EXPECT_TRUE(UiTest::waitFor([&] { return vc->videoContentView()->geometry() == vc->rect(); }));
    // In full screen the group menu is shrunk to nothing rather than hidden.
    EXPECT_EQ(vc->categoryMenuView()->size(), QSize(0, 0));
    // Buffering in full screen never raises the overlay.
    player()->buffering();
    EXPECT_FALSE(vc->isLoadingShown());
    QTest::mouseClick(vc->fullScreenBtn(), Qt::LeftButton);
    EXPECT_FALSE(vc->isFullScreen());
    EXPECT_FALSE(vc->titleLabel()->isHidden());
    EXPECT_EQ(vc->fullScreenBtn()->imageName(), QStringLiteral("全屏"));
    // Back out of full screen, the content view returns to x 246.
    EXPECT_TRUE(UiTest::waitFor([&] { return vc->videoContentView()->x() == 246; }));
    // Out of full screen loading shows again while the video is meant to run.
    player()->buffering();
    EXPECT_TRUE(vc->isLoadingShown());
    player()->tick(1000);
    EXPECT_FALSE(vc->isLoadingShown());
    // A paused video shows none: the controls stay reachable.
    QTest::mouseClick(vc->playBtn(), Qt::LeftButton);
    ASSERT_FALSE(vc->isPlaying());
    player()->buffering();
    EXPECT_FALSE(vc->isLoadingShown());
}

TEST(TutorialProgressBar, ProgressKnobAndReportedFractions)
{
    ProgressBar bar;
    bar.resize(404, 15);
    QList<double> reported;
    bar.setSliderValueChangeCallBack([&](double v) { reported << v; });
    const struct {
        double value;
        bool knob;
        double length;
    } cases[] = {{0, false, 0}, {0.25, true, 99.875}, {1, false, 399.5}, {std::nan(""), false, 0}};
    for (const auto &c : cases) {
        bar.setProgressValue(c.value);
        EXPECT_EQ(bar.sliderView()->enable(), c.knob) << c.value;
        EXPECT_DOUBLE_EQ(bar.percentage(), c.length) << c.value;
    }
    bar.show();
    // A click at x 202 of 404 reports about half, exactly once, through the callback, and the
    // bar's own value follows.
    QTest::mouseClick(bar.sliderView(), Qt::LeftButton, {}, QPoint(202, 7));
    ASSERT_EQ(reported.size(), 1);
    EXPECT_NEAR(reported.first(), 0.5, 0.03);
    EXPECT_NEAR(bar.progressValue(), 0.5, 0.03);
}

// The real window, the real player and the loopback service: choose a
// group, pick a video, play and pause as a user does.
TEST_F(VideoTutorialTest, UserPlaysPausesAndSeeksAServedVideo)
{
    // Serves the real test clip over loopback http, which the address filter lets through.
    VideoClipServer clip(TestEnv::dataPath(QStringLiteral("prefs/VideoClip.webm")));
    ASSERT_TRUE(clip.ready());
    // The cover is a small red PNG, served by the fake cloud server at a fixed path.
    server->setReply(QStringLiteral("GET"), QStringLiteral("/covers/one.png"),
                     {200, pngBytes(Qt::red), "image/png"});
    const QString cover = server->host() + QStringLiteral("/covers/one.png");
    setGroups({{1, QStringLiteral("Basics")}, {2, QStringLiteral("Printing")}});
    // Group 2 has two videos. The second points at a path the clip server answers with 404 and has
    // no cover.
    serveLists({{2, listJson({{21, QStringLiteral("Moving ball"), clip.url(), cover},
                              {22, QStringLiteral("Missing clip"), clip.url(QStringLiteral("/gone.webm")), QString()}})}});
    UsingTutorialVC vc;
    vc.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&vc, TestEnv::kPatienceMs));
    ASSERT_TRUE(UiTest::waitFor([&] { return listRequests().size() == 1 && transfers.handled(); }, 5000));
    EXPECT_TRUE(vc.templateNoDataView()->isVisible()); // the first group has no videos

    // The group menu: open it and click the second group.
    vc.categoryMenuView()->downbtn();
    QListView *menuList = vc.categoryMenuView()->tableView();
    ASSERT_NE(menuList, nullptr);
    // Clicking the second row of the menu's list chooses group 2 and fetches its videos.
    QTest::mouseClick(menuList->viewport(), Qt::LeftButton, {},
                      menuList->visualRect(menuList->model()->index(1, 0)).center());
    ASSERT_TRUE(UiTest::waitFor([&] { return vc.videoListArray().size() == 2; }, 5000));
    EXPECT_EQ(vc.categoryMenuView()->titleText(), QStringLiteral("Printing"));
    EXPECT_TRUE(vc.templateNoDataView()->isHidden());
    EXPECT_TRUE(UiTest::waitFor([&] { return !ImageLoader::shared().cachedImage(cover).isNull(); }, 5000));

    // The first video loads its first picture and waits, paused, at the start.
    auto *real = qobject_cast<VideoMediaPlayer *>(vc.player());
    ASSERT_NE(real, nullptr);
    // Allows up to 15 s for the first picture and a known duration. On failure, the media status
    // and error text are printed.
    ASSERT_TRUE(UiTest::waitFor([&] { return !vc.isLoadingVideoInfo() && real->duration() > 0; }, 15000))
        << "media status " << int(real->mediaPlayer()->mediaStatus()) << " error "
        << real->mediaPlayer()->errorString().toStdString();
    EXPECT_EQ(vc.playBtn()->imageName(), QStringLiteral("播放"));
    EXPECT_EQ(real->mediaPlayer()->playbackState(), QMediaPlayer::PausedState);

    // Play.
    clickRow(vc, 0);
    EXPECT_EQ(vc.playBtn()->imageName(), QStringLiteral("暂停"));
    ASSERT_TRUE(UiTest::waitFor([&] { return real->position() > 500; }, 10000));
    // The served clip lasts four seconds, so the total reads 00:04.
    EXPECT_TRUE(vc.timeTextF()->text().endsWith(QStringLiteral("/00:04")));
    // Pause with the button: the time stands.
    QTest::mouseClick(vc.playBtn(), Qt::LeftButton);
    EXPECT_EQ(real->mediaPlayer()->playbackState(), QMediaPlayer::PausedState);
    const qint64 paused = real->position();
    // The picture of that time has arrived: the pipeline has nothing left to move it.
    ASSERT_TRUE(UiTest::waitFor([&] { return showsTime(real->mediaPlayer(), real->mediaPlayer()->position()); }))
        << barLeftEdge(real->mediaPlayer()) << " at " << real->mediaPlayer()->position();
    // After the pause the position stays within 60 ms of the time read when the button was
    // pressed.
    EXPECT_NEAR(double(real->position()), double(paused), 60);
    EXPECT_EQ(rowMarks(vc), (QList<qint64>{0, 0}));

    // A video that cannot be fetched: no message, the overlay goes.
    clickRow(vc, 1);
    EXPECT_EQ(vc.titleLabel()->text(), QStringLiteral("Missing clip"));
    // The overlay for the missing clip must go within the overlay timeout plus two seconds.
    EXPECT_TRUE(UiTest::waitFor([&] { return !vc.isLoadingShown(); }, UsingTutorialVC::kOverlayTimeoutMs + 2000));
    vc.reject();
    // Closing the window releases its player.
    EXPECT_EQ(vc.player(), nullptr);
}
