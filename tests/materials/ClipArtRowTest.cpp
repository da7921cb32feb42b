// The clip-art row on its own: heights it asks its host for, folding of
// its categories, and tiles that fetch cloud pictures only once seen.
#include "PickerFixture.h"
#include "support/TestEnv.h"

#include "materials/widgets/SLLogCell.h"
#include "platform/NotificationCenter.h"

#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

using namespace pickertest;

namespace {

// The name function is optional: an empty std::function tests false, so every picture is then
// named "arrow-up". The expand flag is set after the items.
std::shared_ptr<LogoSectionModel> section(const QString &title, int pictures, bool expanded,
                                          const std::function<QString(int)> &name = {})
{
    auto s = std::make_shared<LogoSectionModel>();
    s->setTitle(title);
    QList<std::shared_ptr<LogoModel>> items;
    for (int i = 0; i < pictures; ++i) {
        auto m = std::make_shared<LogoModel>();
        m->setImageName(name ? name(i) : QStringLiteral("arrow-up"));
        items << m;
    }
    s->setSectionArr(items);
    s->setExpand(expanded);
    return s;
}

// Press, release and the double-click event, as a mouse sends them.
void doubleClick(QWidget *w, QPoint at)
{
    QTest::mousePress(w, Qt::LeftButton, {}, at);
    QTest::mouseRelease(w, Qt::LeftButton, {}, at);
    // The double-click event is built by hand with its global position mapped from the widget, and
    // is delivered synchronously.
    QMouseEvent dbl(QEvent::MouseButtonDblClick, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &dbl);
    QTest::mouseRelease(w, Qt::LeftButton, {}, at);
}

} // namespace

TEST(ClipArtRow, RowAndTotalHeights)
{
    struct Row {
        bool expanded;
        int pictures;
        double height;
    };
    // A folded row is 30 high whatever it holds. An open row is 42 plus 72 for each line of up to
    // 3 pictures, so 4 pictures take 2 lines (186) and 28 take 10 lines (762). An open empty row
    // is 42.
    for (const Row &r : {Row{false, 0, 30}, Row{false, 28, 30}, Row{true, 1, 114}, Row{true, 3, 114},
                         Row{true, 4, 186}, Row{true, 28, 72 * 10 + 42}, Row{true, 0, 42}}) {
        SCOPED_TRACE(r.pictures);
        EXPECT_DOUBLE_EQ(SLLogSubCell::rowHeight(*section("x", r.pictures, r.expanded)), r.height);
    }
    struct Total {
        qreal dpr;
        int folded;
        QList<int> expanded; // picture counts
        double height;
    };
    // In the total, a folded section counts 34.5 below a ratio of 2 and 36 from 2 up. An open one
    // counts 72 per line plus 48, not 42: 18 pictures take 6 lines, so 480. The picture count of a
    // folded section plays no part, and an empty list is 0.
    for (const Total &t : {Total{1.0, 8, {}, 8 * 34.5}, Total{1.5, 8, {}, 8 * 34.5}, Total{2.0, 8, {}, 8 * 36},
                           Total{3.0, 1, {}, 36}, Total{1.0, 7, {18}, 7 * 34.5 + 72 * 6 + 48},
                           Total{2.0, 6, {1, 7}, 6 * 36 + (72 + 48) + (72 * 3 + 48)}, Total{1.0, 0, {}, 0}}) {
        SCOPED_TRACE(t.dpr);
        QList<std::shared_ptr<LogoSectionModel>> list;
        for (int i = 0; i < t.folded; ++i)
            list << section(QStringLiteral("f%1").arg(i), 5, false);
        for (int n : t.expanded)
            list << section(QStringLiteral("e%1").arg(n), n, true);
        EXPECT_DOUBLE_EQ(SLLogCell::calculatAllHeight(list, t.dpr), t.height);
    }
}

class ClipArtRowWidget : public PickerTest {
public:
    // Besides SetUp, the fixture takes the page, the loopback cloud and TearDown from PickerTest.
    void SetUp() override { setUpPicker(true); }
};

TEST_F(ClipArtRowWidget, FoldingARowOrACategoryTellsTheHostItsHeight)
{
    SLLogCell row;
    QList<std::pair<bool, double>> told;
    // Each report is recorded, and the row is resized to ceil(h) plus kTableTop as a host would,
    // so later clicks hit the laid-out children.
    row.setExpandCllBack([&](bool open, double h) {
        told << std::pair{open, h};
        row.resize(SLLogCell::kWidth, int(std::ceil(h)) + SLLogCell::kTableTop);
    });
    row.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&row, TestEnv::kPatienceMs));
    // The built-in clip art: eight folded sections.
    ASSERT_EQ(row.contentDataArr().size(), 8);
    // Picks the same folded height by device pixel ratio as the totals test does.
    const double folded = row.devicePixelRatioF() >= 2 ? 36 : 34.5;
    QTest::mouseClick(row.expandButton(), Qt::LeftButton);
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].first);
    EXPECT_DOUBLE_EQ(told[0].second, 8 * folded);
    ASSERT_EQ(row.numberOfRows(), 8);

    // The row is found by its 28 pictures; if several matched, the last would be kept.
    SLLogSubCell *weather = nullptr;
    for (int i = 0; i < row.numberOfRows(); ++i)
        if (row.contentDataArr()[i]->sectionArr().size() == 28)
            weather = row.rowViewForRow(i);
    ASSERT_TRUE(weather);
    QTest::mouseClick(weather->expandButton(), Qt::LeftButton, {}, weather->expandButton()->rect().center());
    ASSERT_EQ(told.size(), 2);
    // The host is told 7 folded rows plus 10 picture lines plus 48, while the row itself is 762
    // high, as in RowAndTotalHeights.
    EXPECT_DOUBLE_EQ(told[1].second, 7 * folded + 72 * 10 + 48);
    EXPECT_EQ(weather->height(), 72 * 10 + 42);
    EXPECT_EQ(weather->items().size(), 28);
    // Folding it again empties its grid.
    QTest::mouseClick(weather->expandButton(), Qt::LeftButton, {}, weather->expandButton()->rect().center());
    EXPECT_DOUBLE_EQ(told.last().second, 8 * folded);
    EXPECT_TRUE(weather->items().isEmpty());
    EXPECT_EQ(weather->height(), 30);
    // Folding the whole row reports false as the first value of the pair.
    QTest::mouseClick(row.expandButton(), Qt::LeftButton);
    EXPECT_FALSE(told.last().first);
}

TEST_F(ClipArtRowWidget, TilesClickedSelectInsertAndStar)
{
    SLLogCell row;
    // Six distinct names that differ only by query share one picture path on the server.
    row.setContentDataArr({section("Cloud", 6, true, [&](int i) { return picture(QStringLiteral("apple.png")) + QStringLiteral("?%1").arg(i); })});
    row.resize(SLLogCell::kWidth, 400);
    row.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&row, TestEnv::kPatienceMs));
    SLLogSubCell *cell = row.rowViewForRow(0);
    ASSERT_EQ(cell->items().size(), 6);
    WdLogoThumbnailView *tile = cell->items()[1]->view();
    QStringList seen;
    QObject observer;
    NotificationCenter::shared().addObserver(&observer, QString(), [&](const Notification &n) {
        // Only insert, select and star notifications are kept, in the order they arrive.
        if (n.name.startsWith(QLatin1String("SLInsert")) || n.name == QLatin1String("SLLogoSelectedNotic")
            || n.name == QLatin1String("SLLogoCollectNotic"))
            seen << n.name;
    });
    // The star stars, and neither selects nor starts a click.
    QTest::mouseClick(tile, Qt::LeftButton, {}, tile->starHitRect().center());
    EXPECT_TRUE(tile->thumbnail()->isCollected());
    EXPECT_FALSE(tile->hasPendingClick());
    // The collection holds exactly the starred tile's name.
    EXPECT_EQ(WdConfigHelper::logoCollectionArray(), QStringList{tile->thumbnail()->imageName()});
    // One click selects after 0.2 s; the page is told.
    QTest::mouseClick(tile, Qt::LeftButton, {}, tile->imageRect().center());
    EXPECT_TRUE(tile->hasPendingClick());
    // The click is first held as pending, and selection comes later, so the test waits for it.
    ASSERT_TRUE(UiTest::waitFor([&] { return tile->thumbnail()->isSelected(); }));
    // A double click within the 1 s after a single click inserts nothing.
    doubleClick(tile, tile->imageRect().center());
    // Only the star and the select were posted; the double click within the single-click window
    // added nothing.
    EXPECT_EQ(seen, (QStringList{"SLLogoCollectNotic", "SLLogoSelectedNotic"}));
    // Waits up to 3 s for the single-click state to end before a double click can insert.
    ASSERT_TRUE(UiTest::waitFor([&] { return !tile->isClickSingle(); }, 3000));
    seen.clear();
    doubleClick(tile, tile->imageRect().center());
    EXPECT_EQ(seen, QStringList{"SLInsertLogoNotic"});
    // Un-starring clears the star of every item of that name.
    QTest::mouseClick(tile, Qt::LeftButton, {}, tile->starHitRect().center());
    // Un-starring empties both the tile's star and the stored collection.
    EXPECT_FALSE(tile->thumbnail()->isCollected());
    EXPECT_TRUE(WdConfigHelper::logoCollectionArray().isEmpty());
}

TEST_F(ClipArtRowWidget, ScrollingTwoHundredTilesFetchesOnlyThePicturesSeen)
{
    // Each of the 200 tiles has its own path, so every fetch can be told apart.
    for (int i = 0; i < 200; ++i)
        server->setReply("GET", QStringLiteral("/tiles/%1.png").arg(i), {200, png(40, 40), "image/png"});
    const auto name = [&](int i) { return server->host() + QStringLiteral("/tiles/%1.png").arg(i); };
    SLLogCell row;
    row.setContentDataArr({section("Cloud", 200, true, name)});
    // A height of 433 shows fewer than 30 tiles, as asserted below.
    row.resize(SLLogCell::kWidth, 433);
    row.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&row, TestEnv::kPatienceMs));
    SLLogSubCell *cell = row.rowViewForRow(0);
    ASSERT_EQ(cell->items().size(), 200);
    const auto requested = [&] {
        QSet<QString> paths;
        for (const auto &r : server->requests())
            if (r.path.startsWith(QLatin1String("/tiles/")))
                paths << r.path;
        return paths;
    };
    // Visible tiles are reduced to URL paths so that they can be compared with the request paths.
    const auto shownTiles = [&] {
        QSet<QString> paths;
        for (CollectionViewItem *item : cell->items())
            if (!item->view()->visibleRegion().isEmpty())
                paths << QUrl(item->representedObject()->imageName()).path();
        return paths;
    };
    QSet<QString> seen = shownTiles();
    ASSERT_FALSE(seen.isEmpty());
    ASSERT_LT(seen.size(), 30);
    // The requests must equal the visible set exactly: no tile outside it may have been fetched.
    ASSERT_TRUE(UiTest::waitFor([&] { return requested() == seen; }, 5000)) << requested().size();
    QScrollBar *bar = row.scrollView()->verticalScrollBar();
    for (int step = 0; step < 3; ++step) {
        // Each step scrolls 360 pixels; processEvents lets layout and visibility catch up before
        // the visible set is read.
        bar->setValue(bar->value() + 360);
        QApplication::processEvents();
        seen |= shownTiles();
        ASSERT_TRUE(UiTest::waitFor([&] { return requested() == seen; }, 5000)) << requested().size();
    }
    // Each tile shown asked once; the rest never.
    int asked = 0;
    // Counting every request, repeats included, and matching the size of the set proves each seen
    // tile was fetched only once.
    for (const auto &r : server->requests())
        asked += r.path.startsWith(QLatin1String("/tiles/"));
    EXPECT_EQ(asked, seen.size());
    // Three scrolls must reach fewer than half of the 200 tiles.
    EXPECT_LT(seen.size(), 100);
    for (CollectionViewItem *item : cell->items())
        if (seen.contains(QUrl(item->representedObject()->imageName()).path()))
            EXPECT_TRUE(UiTest::waitFor([&] { return item->view()->hasPicture(); }, 5000));
}
