#include "label/WdLabel.h"
#include "context/WdConfigHelper.h"
#include "new_label/widgets/NewsLabelVC.h"
#include "new_label/widgets/RecentlyUsedView.h"
#include "platform/UserDefaults.h"
#include "support/TestEnv.h"
#include "support/UiTest.h"
#include "util/StringExt.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

// The start page as a user first sees it: tiles, title and a grid of covers.
TEST(StartPageScreen, TilesAndAGridOfCovers)
{
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    UiTest::prepareScreenshot();
    const QString home = TestEnv::freshHome();
    UserDefaults::standard().setObject(1, QStringLiteral("WdNewbieGuideToken"));
    UserDefaults::standard().setObject(QString("yes"), "kRemoveWrongData");
    const QString sample = TestEnv::dataPath("document/sample-label.kvl");
    const std::unique_ptr<WdLabel> label = WdLabel::initWithPath(sample);
    ASSERT_TRUE(label);
    const QImage cover = label->coverImage();
    ASSERT_FALSE(cover.isNull());
    const QStringList names = {"Shipping 100x150", "Shelf price", "Address", "Asset tag", "Cable flag",
                               "Jar label", "Name badge", "Box QR"};
    QDir().mkpath(home + "/labels");
    QDir().mkpath(home + "/RecentUseCover");
    for (int i = 0; i < names.size(); ++i) {
        const QString path = home + "/labels/" + names[i] + ".kvl";
        ASSERT_TRUE(QFile::copy(sample, path));
        WdConfigHelper::addRecentlyUseLabelPath(path);
        UserDefaults::standard().setObject(QString::number(1700000000 + 60 * (names.size() - i)), path);
        // Every other cover turned, so wide and tall covers both show.
        const QImage c = i % 2 ? cover.transformed(QTransform().rotate(90)) : cover;
        ASSERT_TRUE(c.save(home + "/RecentUseCover/" + String::MD5(path) + ".jpg", "PNG"));
    }

    NewsLabelVC page;
    page.resize(1200, 760);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page, TestEnv::kPatienceMs));
    ASSERT_TRUE(UiTest::waitFor([&] { return page.groupCollectionView()->isVisible() && !page.isChecking(); }, 5000));
    const QImage shot = UiTest::grabScreen("start-page.png");
    ASSERT_FALSE(shot.isNull());

    // The page's background, a cover box of the first cell, and the New tile's white border.
    auto at = [&](QWidget *w, QPoint p) { return shot.pixelColor(w->mapToGlobal(p)).name(); };
    EXPECT_EQ(at(&page, QPoint(600, 740)), "#32323a");
    QListView *list = page.groupCollectionView()->collectionView();
    const QRect cell = list->visualRect(page.groupCollectionView()->listModel()->index(0));
    EXPECT_EQ(at(list->viewport(), cell.topLeft() + QPoint(4, 4)), "#3f3f47");
    auto *tile = UiTest::find<QWidget>(&page, "newsButton");
    EXPECT_EQ(at(tile, QPoint(tile->width() / 2, 0)), "#ffffff");
}
