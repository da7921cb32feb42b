/*
 * Screenshot tests that need the X11 (xcb) platform. Each builds the tutorial window, brings it to
 * a known state and saves a screen grab under a fixed file name. Each then checks that UiTest
 * finds no clipped text and no Chinese text in the window. The first drives the scripted player
 * through playing and ending in English; the second shows the empty window with German selected.
 */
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

// The window on screen while a video plays and after it ended, in English.
TEST_F(VideoTutorialTest, PlayingAndEndedWindowOnScreen)
{
    // The grabs need a real X server, so on any other platform the assertion ends the test before
    // anything is drawn.
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    UiTest::prepareScreenshot();
    server->configureClient(); // the fresh home forgot the service
    setGroups({{1, QStringLiteral("Getting started")}, {2, QStringLiteral("Printing")}});
    serveLists({{1, listJson(threeVideos())}});
    auto vc = openScripted();
    vc->move(40, 40);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(vc.get(), TestEnv::kPatienceMs));
    ASSERT_TRUE(UiTest::waitFor([&] { return vc->videoListArray().size() == 3; }, 10000))
        << listRequests().size() << " list requests";
    // The 200 ms tick finishes loading the first picture, so the click that follows starts
    // playback instead of landing in the loading state.
    player()->tick(200);
    QTest::mouseClick(vc->playBtn(), Qt::LeftButton);
    // Twenty seconds in, the loading overlay must be gone, so the grab shows the playing picture
    // and not the overlay.
    player()->tick(20000);
    EXPECT_FALSE(vc->isLoadingShown());
    ASSERT_FALSE(UiTest::grabScreen(QStringLiteral("tutorial-playing-en.png")).isNull());
    EXPECT_EQ(UiTest::clippedTexts(vc.get()), QStringList());
    EXPECT_EQ(UiTest::chineseTexts(vc.get()), QStringList());

    // Ending the scripted video builds the end panel, whose two buttons must then carry their
    // English texts.
    player()->end();
    ASSERT_NE(vc->playEndView(), nullptr);
    EXPECT_EQ(vc->rePlayBtn()->text(), QStringLiteral("Replay"));
    EXPECT_EQ(vc->nextBtn()->text(), QStringLiteral("Next"));
    ASSERT_FALSE(UiTest::grabScreen(QStringLiteral("tutorial-ended-en.png")).isNull());
    EXPECT_EQ(UiTest::clippedTexts(vc.get()), QStringList());
    EXPECT_EQ(UiTest::chineseTexts(vc.get()), QStringList());
    vc->reject();
}

// Without a service the window says there is nothing to show, in German too.
TEST_F(VideoTutorialTest, EmptyWindowOnScreenInGerman)
{
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    UiTest::prepareScreenshot();
    // The language is switched before the window exists, so every text it builds at construction
    // is translated to German.
    DzLanguage::setLanguage(QStringLiteral("de"));
    // With no groups there is nothing to fetch, and the window goes straight to its empty state.
    setGroups({});
    UsingTutorialVC vc;
    vc.move(40, 40);
    vc.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&vc, TestEnv::kPatienceMs));
    ASSERT_TRUE(UiTest::settle());
    ASSERT_FALSE(UiTest::grabScreen(QStringLiteral("tutorial-empty-de.png")).isNull());
    EXPECT_EQ(UiTest::clippedTexts(&vc), QStringList());
    EXPECT_EQ(UiTest::chineseTexts(&vc), QStringList());
    // The title is the translation of the key, so an untranslated key would fail here as well as
    // in the Chinese-text check.
    EXPECT_EQ(vc.windowTitle(), DzLanguage::stringForKey(QStringLiteral("教程视频")));
    vc.reject();
    DzLanguage::setLanguage(QStringLiteral("en"));
}
