/*
 * Tests for the drop-down menu and the labelled menu that wraps it. They cover list height by
 * entry count, where the opened list is placed, case-sensitive font search, the recommended-entry
 * mark, choosing a row again, closing on scroll, outside click or Escape, the keyboard, default
 * titles, and callbacks set after showing. Helpers turn titles into SizeModel entries and back.
 * Host puts one menu at (20, 20), 120×21, in a 400×600 window, and clicks rows by their laid-out
 * rectangles.
 */
#include "panels/widgets/SLDownMenuView.h"
#include "panels/widgets/WdMenuView.h"
#include "platform/NotificationCenter.h"
#include "support/UiTest.h"
#include "util/SizeModel.h"

#include <QLabel>
#include <QLineEdit>
#include <QListView>

namespace {
// Builds one SizeModel per title, in order.
QList<SLDownMenuView::Entry> entries(const QStringList &titles)
{
    QList<SLDownMenuView::Entry> list;
    for (const QString &t : titles) {
        auto e = std::make_shared<SizeModel>();
        e->setTitleStr(t);
        list << e;
    }
    return list;
}

// Reads the titles back, in list order.
QStringList titles(const QList<SLDownMenuView::Entry> &list)
{
    QStringList out;
    for (const auto &e : list)
        out << e->titleStr();
    return out;
}

// Returns "1" to "n".
QStringList numbers(int n)
{
    QStringList out;
    for (int i = 0; i < n; ++i)
        out << QString::number(i + 1);
    return out;
}

// A window holding one drop-down at (20, 20).
struct Host {
    QWidget window;
    SLDownMenuView *menu;
    Host(const QList<SLDownMenuView::Entry> &list, bool fontMenu, const QString &title = "T")
    {
        window.resize(400, 600);
        menu = new SLDownMenuView(list, title, fontMenu, &window);
        menu->setGeometry(20, 20, 120, 21);
        window.show();
    }
    void clickRow(int row)
    {
        QListView *rows = menu->tableView();
        // Forces the view's layout so visualRect gives the real row rectangle before the click.
        rows->doItemsLayout();
        const QRect r = rows->visualRect(rows->model()->index(row, 0));
        QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, r.center());
    }
};
} // namespace

TEST(DownMenu, PanelHeightByEntryCount)
{
    struct Case { int n; bool darkness; double panel; };
    // Height grows 24 per entry over a base of 23.25 (7 entries give 168 + 23.25 = 191.25) up to
    // 15 entries. 16 entries go back to the 7-row height, and the darkness list stays at 143.25
    // whatever the count.
    const Case cases[] = {{7, false, 191.25}, {15, false, 383.25}, {16, false, 191.25},
                          {0, false, 23.25}, {3, true, 143.25}, {40, true, 143.25}};
    for (const Case &c : cases)
        EXPECT_EQ(SLDownMenuView::panelHeight(c.n, c.darkness), c.panel) << c.n;
}

TEST(DownMenu, OpenListLiesUnderTheControlOverTheWindow)
{
    Host host(entries(numbers(7)), false);
    host.menu->downbtn();
    EXPECT_TRUE(host.menu->isSelected());
    SLBaseView *list = host.menu->containerView();
    ASSERT_NE(list, nullptr);
    // The open list is a child of the window, not of the control, so it can draw over the window's
    // other widgets.
    EXPECT_EQ(list->parentWidget(), &host.window);
    // The list grows as it opens, so the test waits until it is at least 191 tall.
    ASSERT_TRUE(UiTest::waitFor([&] { return list->height() >= 191; }));
    // The control's bottom edge is at 41 (20 + 21), so the list starts 3 below it.
    EXPECT_EQ(list->geometry().topLeft(), QPoint(20, 44));
    EXPECT_EQ(list->width(), 120);
    EXPECT_EQ(host.menu->tableView()->model()->rowCount(), 7);
}

TEST(DownMenu, FontSearchIsCaseSensitiveAndChoosesWhatTheRowShows)
{
    auto list = entries({"Arial", "Arial Black", "Garamond", "arabic"});
    // "Ar" matches "Arial" and "Arial Black" but not "arabic". An empty query returns every entry.
    EXPECT_EQ(titles(SLDownMenuView::sy_search(list, "Ar")), (QStringList{"Arial", "Arial Black"}));
    EXPECT_EQ(titles(SLDownMenuView::sy_search(list, "")), titles(list));

    Host host(list, true);
    QList<SLDownMenuView::Entry> chosen;
    bool closedFirst = false;
    // The callback records whether the menu had already closed when it was called.
    host.menu->setSelectedCallBack([&](const SLDownMenuView::Entry &e) {
        closedFirst = !host.menu->isSelected();
        chosen << e;
    });
    host.menu->downbtn();
    QLineEdit *search = host.menu->searchTextFiled();
    ASSERT_NE(search, nullptr);
    // Typing into the search field filters the rows the list shows.
    QTest::keyClicks(search, "Ar");
    EXPECT_EQ(titles(host.menu->shownRows()), (QStringList{"Arial", "Arial Black"}));
    host.clickRow(0);
    ASSERT_EQ(chosen.size(), 1);
    EXPECT_EQ(chosen[0]->titleStr(), "Arial");
    EXPECT_TRUE(closedFirst);
    EXPECT_EQ(host.menu->titleText(), "Arial");
    // Only the chosen entry is left marked selected.
    for (const auto &e : list)
        EXPECT_EQ(e->isSelected(), e->titleStr() == "Arial") << e->titleStr().toStdString();
}

TEST(DownMenu, RecommendedEntryIsMarkedOnlyInTheList)
{
    Host host(entries({"A", "X"}), false);
    host.menu->setRecommendKey("X");
    host.menu->downbtn();
    // The list row carries a suffix after the title, but the control's title after choosing is the
    // plain title.
    EXPECT_TRUE(host.menu->tableView()->model()->index(1, 0).data().toString().startsWith("X ("));
    host.clickRow(1);
    EXPECT_EQ(host.menu->titleText(), "X");
}

TEST(DownMenu, TheRowChosenLastCanBeChosenAgain)
{
    Host host(entries({"8", "9", "10"}), false);
    int reports = 0;
    host.menu->setSelectedCallBack([&](const SLDownMenuView::Entry &) { ++reports; });
    host.menu->downbtn();
    host.clickRow(2);
    host.menu->downbtn();
    // Choosing the same row a second time must report again, not be ignored as unchanged.
    host.clickRow(2);
    EXPECT_EQ(reports, 2);
    EXPECT_FALSE(host.menu->isSelected());
}

TEST(DownMenu, ClosesOnScrollAndOnClicksOutside)
{
    Host host(entries({"a", "b"}), false);
    int reports = 0;
    host.menu->setSelectedCallBack([&](const SLDownMenuView::Entry &) { ++reports; });
    host.menu->downbtn();
    // A scroll notice closes an open list.
    NotificationCenter::shared().post("SLDidScrollNotic");
    EXPECT_FALSE(host.menu->isSelected());
    EXPECT_FALSE(host.menu->containerView()->isVisible());

    host.menu->downbtn();
    // The catcher covers the window while the list is open. A click far from the list closes it
    // without choosing anything.
    QWidget *catcher = host.menu->touchBtn();
    ASSERT_TRUE(catcher && catcher->isVisible());
    QTest::mouseClick(catcher, Qt::LeftButton, {}, {350, 550});
    EXPECT_FALSE(host.menu->isSelected());
    EXPECT_EQ(reports, 0);
}

TEST(DownMenu, KeyboardOpensChoosesAndCloses)
{
    Host host(entries({"a", "b", "c"}), false);
    QString chosen;
    host.menu->setSelectedCallBack([&](const SLDownMenuView::Entry &e) { chosen = e->titleStr(); });
    host.menu->setFocus();
    // Space opens the list, arrows move through it, Return chooses, and Escape closes without
    // choosing.
    QTest::keyClick(host.menu, Qt::Key_Space);
    ASSERT_TRUE(host.menu->isSelected());
    QListView *rows = host.menu->tableView();
    QTest::keyClick(rows, Qt::Key_Down);
    QTest::keyClick(rows, Qt::Key_Down);
    QTest::keyClick(rows, Qt::Key_Return);
    EXPECT_FALSE(chosen.isEmpty());
    EXPECT_FALSE(host.menu->isSelected());
    QTest::keyClick(host.menu, Qt::Key_Space);
    QTest::keyClick(host.menu->tableView(), Qt::Key_Escape);
    EXPECT_FALSE(host.menu->isSelected());
}

TEST(DownMenu, DefaultTitleWithoutAnEntrySelectsNothing)
{
    auto list = entries({"a", "b"});
    list[0]->setIsSelected(true);
    SLDownMenuView menu(list, "a", false);
    // A title that matches no entry clears every entry's selection, while a title that matches an
    // entry selects it.
    menu.setDefaulttitle("zz");
    EXPECT_EQ(menu.titleText(), "zz");
    for (const auto &e : list)
        EXPECT_FALSE(e->isSelected());
    menu.setDefaulttitle("b");
    EXPECT_TRUE(list[1]->isSelected());
}

TEST(LabelledMenu, CallbackSetAfterShowingReportsNothing)
{
    QWidget window;
    window.resize(400, 300);
    // "2" starts selected, as the check below confirms.
    auto *late = new WdMenuView({"1", "2"}, "Darkness", "2", &window);
    late->setGeometry(0, 0, 220, 30);
    auto *early = new WdMenuView({"1", "2"}, "Speed", "1", &window);
    early->setGeometry(0, 40, 220, 30);
    QString earlyChoice;
    early->setSelectedCallBack([&](const std::shared_ptr<SizeModel> &e) { earlyChoice = e->titleStr(); });
    window.show();
    EXPECT_TRUE(late->contentArray()[1]->isSelected());
    bool lateCalled = false;
    // This callback is set after the window is shown, and choosing from that menu must not call
    // it. The early menu's callback, set before showing, does report.
    late->setSelectedCallBack([&](const std::shared_ptr<SizeModel> &) { lateCalled = true; });
    late->downMenu()->downbtn();
    late->downMenu()->chooseRow(0);
    EXPECT_FALSE(lateCalled);
    early->downMenu()->downbtn();
    early->downMenu()->chooseRow(1);
    EXPECT_EQ(earlyChoice, "2");
    // Choosing an entry leaves the heading text unchanged.
    EXPECT_EQ(early->heading()->text(), "Speed");
}
