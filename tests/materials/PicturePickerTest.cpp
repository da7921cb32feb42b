// The picture picker as a user meets it: opened from the page's tool bar,
// against a loopback cloud, inserting into the page.
#include "OfflineNoteCheck.h"
#include "PickerFixture.h"
#include "support/TestEnv.h"

#include "platform/NotificationCenter.h"
#include "util/StringExt.h"

#include <QFile>

using namespace pickertest;

namespace {

using PicturePicker = PickerTest;

// Loopback replies and decoding on a busy machine.
constexpr int kNetworkMs = 20000;

class OfflinePicker : public PickerTest {
protected:
    void SetUp() override { setUpPicker(false); }
};

// Records the library's notices in order.
struct Notices {
    Notices()
    {
        for (const char *name : {"SLLogoSelectedNotic", "SLInsertPictureNotic", "SLIconCollectNotic", "SLInsertLogoNotic"})
            NotificationCenter::shared().addObserver(&owner, QString::fromLatin1(name), [this](const Notification &n) {
                seen << n.name + QLatin1Char(':')
                            + n.userInfo.value(n.userInfo.contains("name") ? "name" : "imageName").toString();
            });
    }
    QObject owner;
    QStringList seen;
};

} // namespace

TEST_F(PicturePicker, OpensFromTheToolBarAndStepsItsGroupStrip)
{
    LogoTabVC *picker = openPicker();
    ASSERT_TRUE(picker);
    EXPECT_EQ(server->requestsTo(api("/materialUpload/materialGroupListByPC")).size(), 1);
    LogoTabBarView *bar = picker->tabBarView();
    QStringList titles;
    for (LogoItemView *item : bar->tabbarItemArray())
        titles << item->title();
    EXPECT_EQ(titles, QStringList({"Clip art", "Food", "Travel and transport", "Household"}));
    EXPECT_EQ(picker->offlineNote(), nullptr); // the cloud is there
    EXPECT_EQ(picker->childCount(), 1);
    EXPECT_EQ(picker->selectedTabIndex(), 0);
    EXPECT_FALSE(picker->doneBtn()->enable());

    // The third entry first: the tabs up to it are made, in order.
    QTest::mouseClick(bar->tabbarItemArray()[2], Qt::LeftButton);
    EXPECT_EQ(picker->childCount(), 4);
    EXPECT_EQ(picker->selectedTabIndex(), 3);
    EXPECT_EQ(picker->childAt(1)->objectName(), "clipArtTab");
    EXPECT_EQ(picker->childAt(2)->group()->materialGroupName, "Food");
    EXPECT_EQ(picker->childAt(3)->group()->materialGroupName, "Travel and transport");
    EXPECT_TRUE(bar->tabbarItemArray()[2]->isSelected());
    EXPECT_FALSE(bar->isFavoriteSelected());
    QTest::mouseClick(bar->tabbarItemArray()[0], Qt::LeftButton);
    EXPECT_EQ(picker->childCount(), 4);
    EXPECT_EQ(picker->selectedTabIndex(), 1);

    // Stepping: 12 at a time, never below 0, and no further than the
    // first step past the strip's end.
    const double limit = bar->allW() - LogoTabBarView::kStripWidth + 18;
    bar->leftTimerAction();
    EXPECT_EQ(bar->currentOffsetX(), 0);
    for (int i = 0; i < 200; ++i)
        bar->rightTimerAction();
    const double end = bar->currentOffsetX();
    EXPECT_GE(end, limit);
    EXPECT_LT(end - 12, limit);
    EXPECT_EQ(std::fmod(end, 12.0), 0.0);
    EXPECT_EQ(bar->tabbarItemArray()[0]->mapTo(bar, QPoint(0, 0)).x(),
              bar->menuBar()->mapTo(bar, QPoint(0, 0)).x() - int(end));
    // Resting on an arrow steps every 0.2 s until the pointer leaves.
    UiTest::enter(bar->leftArrow());
    EXPECT_TRUE(bar->isScrolling());
    EXPECT_TRUE(UiTest::waitFor([&] { return bar->currentOffsetX() <= end - 24; })); // two steps and on
    UiTest::leave(bar->leftArrow());
    EXPECT_FALSE(bar->isScrolling()); // its timer stopped: no step can come
    const double rested = bar->currentOffsetX();
    BackgroundWork::runQueued();
    EXPECT_EQ(bar->currentOffsetX(), rested);
    // The wheel: up steps left, down steps right.
    UiTest::wheel(bar->menuBar(), 120);
    EXPECT_EQ(bar->currentOffsetX(), rested - 12);
    UiTest::wheel(bar->menuBar(), -120);
    EXPECT_EQ(bar->currentOffsetX(), rested);

    // An empty strip does not move.
    LogoTabBarView empty(QRect(0, 0, 414, 66), {});
    empty.rightTimerAction();
    EXPECT_EQ(empty.currentOffsetX(), 0);
}

TEST_F(PicturePicker, CellsSelectStarAndShowTheirPictures)
{
    Notices notices;
    LogoTabVC *picker = openPicker();
    ASSERT_TRUE(picker);
    LogoTabBarView *bar = picker->tabBarView();
    QTest::mouseClick(bar->tabbarItemArray()[1], Qt::LeftButton);
    LogoVC *food = picker->childAt(2);
    ASSERT_TRUE(UiTest::waitFor([&] { return food->contentDataArr().size() == 4; }, kNetworkMs));
    EXPECT_EQ(server->requestsTo(api("/materialUpload/materialListByPC")).first().query,
              (QMap<QString, QString>{{"materialGroupId", "11"}}));
    LogoGridView *grid = food->groupCollectionView();

    // Thumbnails cover the cell at the screen's pixels; broken and oversized
    // pictures leave the placeholder.
    const qreal dpr = grid->devicePixelRatioF();
    ASSERT_TRUE(UiTest::waitFor([&] { return !grid->itemAt(rowOf(food, picture("wide.png")))->thumbnail().isNull(); }, kNetworkMs))
        << server->requestsTo("/pictures/wide.png").size() << " requests of the picture";
    const QImage wide = grid->itemAt(rowOf(food, picture("wide.png")))->thumbnail();
    EXPECT_EQ(wide.height(), int(std::ceil(51 * dpr)));
    EXPECT_EQ(wide.width(), 2 * int(std::ceil(51 * dpr)));
    // Their answers handled and decoded (or refused).
    ASSERT_TRUE(UiTest::waitFor([&] { return server->requestsTo("/pictures/huge.png").size() == 1
                                             && server->requestsTo("/pictures/broken.png").size() == 1
                                             && settled(); }, kNetworkMs));
    EXPECT_TRUE(grid->itemAt(rowOf(food, picture("broken.png")))->thumbnail().isNull());
    EXPECT_TRUE(grid->itemAt(rowOf(food, picture("huge.png")))->thumbnail().isNull());

    // A click selects (one at a time) and enables OK; the picker's cells post nothing.
    clickCell(grid, 0);
    EXPECT_EQ(food->currentSelectedModel(), food->contentDataArr()[0]);
    EXPECT_TRUE(picker->doneBtn()->enable());
    clickCell(grid, 1);
    EXPECT_FALSE(food->contentDataArr()[0]->isSelected());
    EXPECT_TRUE(food->contentDataArr()[1]->isSelected());
    // No cell holds a click for later: nothing more can be posted.
    EXPECT_FALSE(grid->itemAt(0)->hasPendingClick());
    EXPECT_FALSE(grid->itemAt(1)->hasPendingClick());
    BackgroundWork::runQueued();
    EXPECT_TRUE(notices.seen.isEmpty());
    // The favourites tab has no selection: OK follows the shown tab.
    QTest::mouseClick(bar->favoritePill(), Qt::LeftButton);
    EXPECT_FALSE(picker->doneBtn()->enable());
    QTest::mouseClick(bar->tabbarItemArray()[1], Qt::LeftButton);
    EXPECT_TRUE(picker->doneBtn()->enable());

    // The star stores the picture once and the favourites tab takes that
    // very item; pressing it again removes it there.
    const auto apple = food->contentDataArr()[0];
    clickCell(grid, 0, true);
    EXPECT_EQ(WdConfigHelper::iconCollectionArray(), QStringList{picture("apple.png")});
    EXPECT_EQ(notices.seen, QStringList{"SLIconCollectNotic:" + picture("apple.png")});
    auto *favourites = picker->childAt(0);
    ASSERT_EQ(favourites->contentDataArr().size(), 1);
    EXPECT_EQ(favourites->contentDataArr()[0], apple);
    EXPECT_TRUE(grid->itemAt(0)->isFavouriteShown());
    clickCell(grid, 0, true);
    EXPECT_TRUE(WdConfigHelper::iconCollectionArray().isEmpty());
    EXPECT_TRUE(favourites->contentDataArr().isEmpty());
    EXPECT_FALSE(grid->itemAt(0)->isFavouriteShown());

    // A stale star (flag clear, name stored) stores nothing twice.
    WdConfigHelper::collectIcon(picture("wide.png"));
    food->contentDataArr()[1]->setIsCollected(false);
    clickCell(grid, 1, true);
    EXPECT_EQ(WdConfigHelper::iconCollectionArray(), QStringList{picture("wide.png")});
    EXPECT_TRUE(food->contentDataArr()[1]->isCollected());

    // Another category keeps the chosen picture for OK.
    servePictures({"car.png"});
    auto *menu = food->menuView();
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->dataSourceArr().size(), 1);
    LogoVC *travel = nullptr;
    QTest::mouseClick(bar->tabbarItemArray()[2], Qt::LeftButton);
    travel = picker->childAt(3);
    ASSERT_TRUE(UiTest::waitFor([&] { return travel->contentDataArr().size() == 1; }, kNetworkMs));
    clickCell(travel->groupCollectionView(), 0);
    servePictures({"plane.png"});
    travel->menuView()->downbtn(); // the user opens the list
    travel->menuView()->chooseRow(1);
    ASSERT_TRUE(UiTest::waitFor([&] { return travel->contentDataArr().size() == 1
                                             && travel->contentDataArr()[0]->imageName() == picture("plane.png"); }, kNetworkMs));
    EXPECT_EQ(server->requestsTo(api("/materialUpload/materialListByPC")).last().query.value("materialGroupId"), "22");
    ASSERT_TRUE(travel->currentSelectedModel());
    EXPECT_EQ(travel->currentSelectedModel()->imageName(), picture("car.png"));
    EXPECT_TRUE(picker->doneBtn()->enable());
}

TEST_F(PicturePicker, FavouritesSurviveARestartAndShowEveryStoredCopy)
{
    // A list written by an older run may hold a name twice.
    for (const QString &name : {picture("apple.png"), QStringLiteral("star")})
        WdConfigHelper::collectIcon(name);
    WdConfigHelper::resetForTesting(); // a new run reads the file again
    EXPECT_EQ(WdConfigHelper::iconCollectionArray(), QStringList({picture("apple.png"), "star"}));
    LogoTabVC *picker = openPicker();
    ASSERT_TRUE(picker);
    QStringList shown;
    for (const auto &m : picker->childAt(0)->contentDataArr()) {
        shown << m->imageName();
        EXPECT_TRUE(m->isCollected());
    }
    EXPECT_EQ(shown, QStringList({picture("apple.png"), "star"}));
    // The built-in star draws at once.
    EXPECT_FALSE(picker->childAt(0)->groupCollectionView()->itemAt(1)->thumbnail().isNull());
}

TEST_F(PicturePicker, OkInsertsTheChosenPictureAsALogo)
{
    Notices notices;
    LogoTabVC *picker = openPicker();
    ASSERT_TRUE(picker);
    // Nothing chosen: OK does nothing and the window stays.
    QTest::mouseClick(picker->doneBtn(), Qt::LeftButton);
    BackgroundWork::runQueued();
    EXPECT_TRUE(picker->isVisible());
    EXPECT_EQ(liveCount(), 0);

    // Clip art: the section list, then a picture of the shapes.
    QTest::mouseClick(picker->tabBarView()->tabbarItemArray()[0], Qt::LeftButton);
    auto *clipArt = qobject_cast<ClipArtGroupVC *>(picker->childAt(1));
    ASSERT_TRUE(clipArt);
    EXPECT_EQ(clipArt->logoSectionArray().size(), 8); // no plain material groups fetched
    EXPECT_EQ(clipArt->contentDataArr().size(), 18);
    clipArt->menuView()->downbtn(); // the user opens the list
    clipArt->menuView()->chooseRow(5);
    ASSERT_EQ(clipArt->contentDataArr().size(), 8);
    const int row = rowOf(clipArt, "shape-circle-black");
    clickCell(clipArt->groupCollectionView(), row);
    QPointer<LogoTabVC> alive(picker);
    QTest::mouseClick(picker->doneBtn(), Qt::LeftButton);
    ASSERT_TRUE(UiTest::waitFor([&] { return liveCount() == 1 && !alive; }));
    EXPECT_EQ(notices.seen, QStringList{"SLInsertLogoNotic:shape-circle-black"});
    auto image = newestImage();
    ASSERT_TRUE(image);
    EXPECT_TRUE(image->isLogoType());
    const QString file = String::fullDocumentPath(label()->fileDire()) + "/" + image->content().value_or("");
    ASSERT_TRUE(QFile::exists(file));
    const QImage stored(file);
    EXPECT_GE(stored.width(), 512); // drawn large enough to print sharply
    EXPECT_EQ(stored.pixelColor(stored.width() / 2, stored.height() / 2).alpha(), 255);

    // A cloud picture, double-clicked: it lands from the cache and the
    // window closes.
    picker = openPicker();
    ASSERT_TRUE(picker);
    QTest::mouseClick(picker->tabBarView()->tabbarItemArray()[1], Qt::LeftButton);
    LogoVC *food = picker->childAt(2);
    ASSERT_TRUE(UiTest::waitFor([&] { return !food->contentDataArr().isEmpty()
                                             && !food->groupCollectionView()->itemAt(0)->thumbnail().isNull(); }, kNetworkMs));
    ImageLoader::shared().clearMemoryCache(); // the page reads the disk cache
    alive = picker;
    doubleClickCell(food->groupCollectionView(), 0);
    ASSERT_TRUE(UiTest::waitFor([&] { return liveCount() == 2 && !alive; }));
    EXPECT_TRUE(newestImage()->isLogoType());
    EXPECT_TRUE(alerts.isEmpty()) << alerts.join('\n').toStdString();

    // Cancel closes without a notice.
    picker = openPicker();
    ASSERT_TRUE(picker);
    alive = picker;
    notices.seen.clear();
    QTest::mouseClick(picker->closeBtn(), Qt::LeftButton);
    ASSERT_TRUE(UiTest::waitFor([&] { return !alive || !alive->isVisible(); }));
    EXPECT_TRUE(notices.seen.isEmpty());
    EXPECT_EQ(liveCount(), 2);
}

TEST_F(OfflinePicker, ShowsTheClipArtAndSendsNothing)
{
    LogoTabVC *picker = openPicker();
    ASSERT_TRUE(picker);
    QStringList titles;
    for (LogoItemView *item : picker->tabBarView()->tabbarItemArray())
        titles << item->title();
    EXPECT_EQ(titles, QStringList{"Clip art"});
    // The reason has the line under the strip the border picker's has.
    expectOfflineNoteClearOf(picker, {picker->childAt(0)->groupCollectionView()});
    // The user clicks the clip-art tab as soon as the window is up: it is
    // the tab shown and marked, and stays so.
    LogoTabBarView *bar = picker->tabBarView();
    QTest::mouseClick(bar->tabbarItemArray()[0], Qt::LeftButton);
    auto *clipArt = qobject_cast<ClipArtGroupVC *>(picker->childAt(1));
    ASSERT_TRUE(clipArt);
    EXPECT_EQ(clipArt->logoSectionArray().size(), 8);
    expectOfflineNoteClearOf(picker, {clipArt->menuView(), clipArt->groupCollectionView()});
    EXPECT_FALSE(clipArt->groupCollectionView()->itemAt(0)->thumbnail().isNull());
    ASSERT_TRUE(UiTest::waitFor([&] { return settled(); }));
    EXPECT_TRUE(server->requests().isEmpty());
    EXPECT_EQ(picker->tabView()->currentWidget(), clipArt);
    EXPECT_TRUE(clipArt->isVisible());
    EXPECT_TRUE(bar->tabbarItemArray()[0]->isSelected());
    EXPECT_FALSE(bar->isFavoriteSelected());
    // No library alert: the picker is the library.
    EXPECT_TRUE(alerts.isEmpty());

    // A bundled picture, then OK: it is on the label.
    clickCell(clipArt->groupCollectionView(), 0);
    ASSERT_TRUE(picker->doneBtn()->enable());
    QPointer<LogoTabVC> alive(picker);
    QTest::mouseClick(picker->doneBtn(), Qt::LeftButton);
    ASSERT_TRUE(UiTest::waitFor([&] { return liveCount() == 1 && !alive; }));
    EXPECT_TRUE(newestImage()->isLogoType());
}

// The bar is drawn on the favourites from the start, so nothing switches
// it later under a user's click.
TEST(PictureTabBar, OpensMarkedOnTheFavourites)
{
    LogoTabBarView bar(QRect(0, 0, LogoTabVC::kWidth, LogoTabVC::kBarHeight), {QStringLiteral("Clip art")});
    EXPECT_TRUE(bar.isFavoriteSelected());
    int chosen = -1;
    bar.setSelectedIndexCallBack([&](int t) { chosen = t; });
    bar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar, TestEnv::kPatienceMs));
    QTest::mouseClick(bar.tabbarItemArray()[0], Qt::LeftButton);
    EXPECT_EQ(chosen, 1);
    EXPECT_FALSE(bar.isFavoriteSelected());
    EXPECT_TRUE(bar.tabbarItemArray()[0]->isSelected());
}

// Cells of the image panel's rows (kind 0) time their clicks: one click
// selects after 0.2 s, a second within it inserts instead, and a late
// second click does nothing.
TEST(PictureCell, ImagePanelCellsTimeTheirClicks)
{
    TestEnv::freshHome();
    WdConfigHelper::resetForTesting();
    Notices notices;
    LogoGridView grid(0);
    grid.resize(200, 200);
    auto a = std::make_shared<LogoModel>();
    a->setImageName("star");
    grid.setModels({a});
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid, TestEnv::kPatienceMs));

    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.cellRect(0).topLeft() + QPoint(25, 20));
    EXPECT_TRUE(notices.seen.isEmpty());
    ASSERT_TRUE(UiTest::waitFor([&] { return !notices.seen.isEmpty(); }));
    EXPECT_EQ(notices.seen, QStringList{"SLLogoSelectedNotic:star"});
    EXPECT_TRUE(a->isSelected());
    // The system's double click after the timer fired: nothing more.
    QMouseEvent dbl(QEvent::MouseButtonDblClick, grid.cellRect(0).topLeft() + QPoint(25, 20), QPointF(),
                    Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid.viewport(), &dbl);
    EXPECT_EQ(notices.seen.size(), 1);

    UiTest::waitPastTimers(1000); // the single click's guard of a second has passed
    notices.seen.clear();
    PickerTest::doubleClickCell(&grid, 0);
    // The double click took the held click back: nothing more can come.
    EXPECT_FALSE(grid.itemAt(0)->hasPendingClick());
    BackgroundWork::runQueued();
    EXPECT_EQ(notices.seen, QStringList{"SLInsertPictureNotic:star"});
}
