/*
 * Drives the tab controller of the document window through its public calls and simulated mouse
 * and key input, and checks the tab bar, the page stack and the shared menu context stay in step.
 * Each test builds a fresh window with make(), creates documents with createDefaultLabel(), then
 * acts on the bar and compares the documents' names, tab items and current pages. SetUp fixes
 * process-wide state (a fresh home, the guide token, a shortened delay scale and scripted alert
 * and question handlers), and TearDown puts it back, because these singletons outlive each test.
 */
#include "platform/AppDelay.h"
#include "util/DzLanguage.h"
#include "app/widgets/KVTabBarView.h"
#include "app/widgets/KVTabItemView.h"
#include "app/widgets/KVTabVC.h"
#include "label/WdLabel.h"
#include "context/WdConfigHelper.h"
#include "document_window/HomePageVC.h"
#include "new_label/NewLabelStarter.h"
#include "platform/NotificationCenter.h"
#include "platform/UserDefaults.h"
#include "context/MenuHelper.h"
#include "printer/Product.h"
#include "support/TestEnv.h"
#include "support/UiTest.h"
#include "ui/COLUIHelper.h"

#include <QFontMetricsF>
#include <QLineEdit>
#include <QMenu>
#include <QStackedWidget>
#include <cmath>

namespace {
// Builds the n-th default document name: the localized new-label string with the number appended,
// so L(2) is that string followed by "2".
QString L(int n)
{
    return DzLanguage::stringForKey(QString::fromUtf8("新建标签")) + QString::number(n);
}

// Fixture that owns the top-level window; the tab controller is parented to it, so resetting the
// window also frees the controller.
class Tabs : public ::testing::Test {
protected:
    void SetUp() override
    {
        home = TestEnv::freshHome();
        // Marks the first-start guide as already seen; only the guide test clears it.
        UserDefaults::standard().setObject(1, "WdNewbieGuideToken");
        UserDefaults::standard().setObject(QString("yes"), "kRemoveWrongData");
        // Delays run at a hundredth of their length, so a 1000 ms app delay passes in about 10 ms.
        AppDelay::setTimeScale(0.01);
        // Alerts are recorded instead of shown, so tests can check their text; every question
        // answers button 1 unless a test swaps the asker.
        COLUIHelper::setPresenter([this](const QString &, const QString &m, const QString &) { alerts << m; });
        COLUIHelper::setAsker([](const QString &, const QString &, const QStringList &) { return 1; });
    }
    void TearDown() override
    {
        // The window goes first, while the shortened delay scale and the scripted handlers are
        // still installed.
        window.reset();
        AppDelay::setTimeScale(1);
        COLUIHelper::setPresenter({});
        COLUIHelper::setAsker({});
        MenuHelper::shared().setConnectDevice(nullptr);
        NewLabelStarter::resetDevices();
    }
    // Width matters for the overflow test: eight documents fit at 1200 but not at 420.
    KVTabVC *make(int width = 1200)
    {
        window = std::make_unique<QWidget>();
        window->resize(width, 700);
        tabs = new KVTabVC(window.get());
        tabs->setGeometry(window->rect());
        tabs->setKvWindow(window.get());
        window->show();
        return tabs;
    }
    // Drops the first bar title, the home tab, so only document titles are compared with
    // fileNameArray().
    QStringList barTitles() const { return tabs->tabBarView()->tabbarItems().mid(1); }

    QString home;
    std::unique_ptr<QWidget> window;
    KVTabVC *tabs = nullptr;
    QStringList alerts;
};
} // namespace

TEST_F(Tabs, NewLabelsTakeTheNextFreeName)
{
    make();
    for (int i = 0; i < 3; ++i)
        tabs->createDefaultLabel();
    EXPECT_EQ(tabs->fileNameArray(), (QStringList{L(1), L(2), L(3)}));
    EXPECT_EQ(barTitles(), tabs->fileNameArray());
    // Closing document 1 frees the name L(1); the next new document takes that lowest free number
    // but is appended at the end of the list.
    ASSERT_TRUE(tabs->closeTab(1));
    tabs->createDefaultLabel();
    EXPECT_EQ(tabs->fileNameArray(), (QStringList{L(2), L(3), L(1)}));
}

TEST_F(Tabs, RecentFileNameAtStartIsNotReused)
{
    // A name in the recent list counts as taken when the controller starts, so numbering skips to
    // L(2).
    WdConfigHelper::addRecentlyUseLabelPath(home + "/" + L(1) + ".kvl");
    make();
    tabs->createDefaultLabel();
    EXPECT_EQ(tabs->fileNameArray(), QStringList{L(2)});
}

TEST_F(Tabs, TabWidthsComeFromTheirTitles)
{
    make();
    // Measured in the font the titles are drawn in.
    QFont titleFont = QApplication::font();
    titleFont.setPointSizeF(10.5);
    const QFontMetricsF m(titleFont);
    // The home tab adds 33 to its title's advance and a document tab adds 69, so a title 40 wide
    // yields 73 and 109.
    EXPECT_DOUBLE_EQ(KVTabItemView::tabWidth(DzLanguage::stringForKey(QString::fromUtf8("首页"))),
                     m.horizontalAdvance(DzLanguage::stringForKey(QString::fromUtf8("首页"))) + 33);
    EXPECT_DOUBLE_EQ(KVTabItemView::tabWidth("Shelf"), m.horizontalAdvance("Shelf") + 69);
}

TEST_F(Tabs, SelectedTabAndItsNeighbours)
{
    make();
    for (int i = 0; i < 3; ++i)
        tabs->createDefaultLabel();
    // Selects the middle document (index 2, since index 0 is home), so it has a document tab on
    // each side.
    tabs->tabBarView()->selectedByIndex(2);
    const auto &items = tabs->tabBarView()->tabbarItemArray();
    KVTabItemView *a = items[1], *b = items[2], *c = items[3];
    EXPECT_EQ(a->tabColor().name(), "#5c5c66");
    // The left neighbour covers only its bottom-right corner and keeps its separator; the right
    // neighbour covers bottom-left and hides it.
    EXPECT_EQ(a->coverCorners(), int(KVTabItemView::BottomRight));
    EXPECT_TRUE(a->separatorShown());
    EXPECT_EQ(c->coverCorners(), int(KVTabItemView::BottomLeft));
    EXPECT_FALSE(c->separatorShown());
    EXPECT_EQ(b->coverColor().name(), "#5c5c66");
    EXPECT_EQ(b->coverCorners(), KVTabItemView::TopLeft | KVTabItemView::TopRight);
    EXPECT_FALSE(b->separatorShown());
    // What is painted: the selected cover shows the lighter colour.
    EXPECT_EQ(UiTest::colorAt(b, {int(b->width() / 2), 28}).name(), "#5c5c66");
}

TEST_F(Tabs, StartTabKeepsTheLastDocumentInTheContext)
{
    make();
    tabs->createDefaultLabel();
    WdLabel *label = tabs->pageAt(1)->editLabel();
    EXPECT_EQ(MenuHelper::shared().editLabel(), label);
    EXPECT_EQ(MenuHelper::shared().topBarView(), tabs->pageAt(1)->topBarView());
    int posts = 0;
    QObject owner;
    NotificationCenter::shared().addObserver(&owner, "SelectedTabIndexNotic", [&](const Notification &) { ++posts; });
    // Clicking the home tab shows the start page but keeps the last document as the edit context.
    QTest::mouseClick(tabs->tabBarView()->tabbarItemArray()[0], Qt::LeftButton);
    EXPECT_TRUE(tabs->isNewsPage());
    EXPECT_EQ(posts, 1);
    EXPECT_EQ(MenuHelper::shared().editLabel(), label);
    EXPECT_EQ(tabs->tabView()->currentIndex(), 0);
    // The current document page stays page 1 even though the stack shows index 0.
    EXPECT_EQ(tabs->currentHomeVC(), tabs->pageAt(1));
}

TEST_F(Tabs, DoubleClickRenamesDocumentTabsOnly)
{
    make();
    tabs->createDefaultLabel();
    KVTabItemView *home = tabs->tabBarView()->tabbarItemArray()[0];
    // Double-clicking the home tab opens no rename field.
    QTest::mouseDClick(home, Qt::LeftButton);
    EXPECT_EQ(home->renameField(), nullptr);

    KVTabItemView *doc = tabs->tabBarView()->tabbarItemArray()[1];
    QTest::mouseDClick(doc, Qt::LeftButton);
    ASSERT_NE(doc->renameField(), nullptr);
    doc->renameField()->selectAll();
    QTest::keyClicks(doc->renameField(), "X");
    QWidget *catcher = window->findChild<QWidget *>("renameDismiss");
    ASSERT_NE(catcher, nullptr);
    // A click on the dismiss catcher outside the field commits the typed name, closes the field
    // and stores it against the file path L(1).
    QTest::mouseClick(catcher, Qt::LeftButton, {}, {300, 300});
    EXPECT_EQ(doc->renameField(), nullptr);
    EXPECT_EQ(doc->shownTitle(), "X");
    EXPECT_EQ(WdConfigHelper::getChangeNameByFilePath(L(1)).value_or(""), "X");
}

TEST_F(Tabs, DraggingReordersTabsPagesAndNames)
{
    make();
    for (int i = 0; i < 3; ++i)
        tabs->createDefaultLabel();
    HomePageVC *third = tabs->pageAt(3);
    KVTabBarView *bar = tabs->tabBarView();
    KVTabItemView *c = bar->tabbarItemArray()[3];
    const QPoint start = c->mapTo(bar, QPoint(c->width() / 2, 15));
    // Press, moves and release are mapped through the bar so the press point stays fixed while the
    // tab moves under the cursor.
    QTest::mousePress(c, Qt::LeftButton, {}, c->mapFrom(bar, start));
    // Slowly to the far left: one place at a time, never past the home tab.
    for (int dx = 0; dx >= -600; dx -= 10)
        QTest::mouseMove(c, c->mapFrom(bar, start + QPoint(dx, 0)));
    QTest::mouseRelease(c, Qt::LeftButton, {}, c->mapFrom(bar, start + QPoint(-600, 0)));
    // Dragging the third tab 600 px left in 10 px steps stops it right after home, giving L(3),
    // L(1), L(2), with pages and titles moved alike.
    EXPECT_EQ(tabs->fileNameArray(), (QStringList{L(3), L(1), L(2)}));
    EXPECT_EQ(barTitles(), tabs->fileNameArray());
    EXPECT_EQ(tabs->pageAt(1), third);
    EXPECT_EQ(tabs->tabBarView()->tabbarItemArray()[0]->title(),
              DzLanguage::stringForKey(QString::fromUtf8("首页")));
    EXPECT_EQ(tabs->tabView()->currentWidget(), third);
}

TEST_F(Tabs, NarrowWindowShowsTheOverflowMenu)
{
    make(1200);
    for (int i = 0; i < 8; ++i)
        tabs->createDefaultLabel();
    window->resize(420, 700);
    tabs->setGeometry(window->rect());
    EXPECT_TRUE(tabs->tabBarView()->isOverflowing());
    QMenu *menu = tabs->tabBarView()->moreMenu();
    // One menu entry for each of the nine tabs: home plus eight documents.
    ASSERT_EQ(menu->actions().size(), 9);
    QAction *ticked = nullptr;
    for (QAction *a : menu->actions())
        if (a->isChecked())
            ticked = a;
    ASSERT_NE(ticked, nullptr);
    // The most recently created document is the selected one, so its entry is the checked one.
    EXPECT_EQ(ticked->text(), L(8));
    // Entry 2 is the second document, so its page becomes current.
    menu->actions()[2]->trigger();
    EXPECT_EQ(tabs->tabView()->currentWidget(), tabs->pageAt(2));
    window->resize(1900, 700);
    tabs->setGeometry(window->rect());
    EXPECT_FALSE(tabs->tabBarView()->isOverflowing());
}

TEST_F(Tabs, DisplayNameGoesOnlyWithATabThatReallyCloses)
{
    make();
    tabs->createDefaultLabel();
    WdConfigHelper::saveChangeNameByFilePath(L(1), "Shelf");
    tabs->pageAt(1)->editLabel()->setNeedSave(true);
    // Answer 2 cancels the save question: the tab stays open and its display name is kept.
    COLUIHelper::setAsker([](const QString &, const QString &, const QStringList &) { return 2; }); // cancel
    EXPECT_FALSE(tabs->closeTab(1));
    EXPECT_EQ(tabs->documentCount(), 1);
    EXPECT_EQ(WdConfigHelper::getChangeNameByFilePath(L(1)).value_or(""), "Shelf");
    COLUIHelper::setAsker([](const QString &, const QString &, const QStringList &) { return 1; }); // don't save
    EXPECT_TRUE(tabs->closeTab(1));
    EXPECT_EQ(tabs->documentCount(), 0);
    // Only a tab that really closes removes its stored display name.
    EXPECT_FALSE(WdConfigHelper::getChangeNameByFilePath(L(1)).has_value());
}

TEST_F(Tabs, NewCommandOnARollReaderNamesTheRollAndAsksForItsTemplate)
{
    make();
    auto printer = std::make_shared<Product>();
    printer->setProductName(QString("J27"));
    printer->setDeviceIsConnected(true);
    MenuHelper::shared().setConnectDevice(printer);
    QString asked;
    NewLabelStarter::Devices &d = NewLabelStarter::devices();
    d.connectJ27 = [](std::function<void()> ready) { ready(); };
    d.disConnectJ27 = [] {};
    d.getRFID = [](auto cb) { cb(QByteArray::fromHex("0000000102")); };
    d.fetchTemplateRecordWithRFID = [&](const QString &code, auto cb) {
        asked = code;
        cb(QVariantMap{{"templateName", "Shelf 40x30"}, {"templatePhotoUrl", "https://example.org/shelf.png"},
                       {"mmWideSize", 40}, {"mmHighSize", 30}});
    };
    tabs->showNewsKvl();
    // The RFID read through the stubbed reader becomes the printer's code and is the key the
    // template lookup receives.
    EXPECT_EQ(printer->RFID().value_or(""), "00258");
    EXPECT_EQ(asked, "00258");
    ASSERT_EQ(tabs->documentCount(), 1);
    WdLabel *label = tabs->pageAt(1)->editLabel();
    EXPECT_EQ(label->labelWidth(), 40);
    EXPECT_EQ(label->masksToBoundsType(), 1);
    EXPECT_TRUE(label->isPrintHorizontal());
}

TEST_F(Tabs, NewCommandOnAnUnconnectedSmallLabelPrinterWarnsLater)
{
    make();
    auto printer = std::make_shared<Product>();
    printer->setProductName(QString("Q1"));
    printer->setInstructionType(QString("2"));
    MenuHelper::shared().setConnectDevice(printer);
    tabs->showNewsKvl();
    ASSERT_EQ(tabs->documentCount(), 1);
    WdLabel *label = tabs->pageAt(1)->editLabel();
    // With no connected reader the new label gets the 18 by 10 size with gap type 1.
    EXPECT_EQ(label->labelWidth(), 18);
    EXPECT_EQ(label->labelHeight(), 10);
    EXPECT_EQ(label->gapType(), 1);
    EXPECT_EQ(label->masksToBoundsType(), 1);
    EXPECT_TRUE(alerts.isEmpty());
    // The consumables warning comes after an app delay, so it is absent at first and awaited.
    ASSERT_TRUE(UiTest::waitFor([&] { return !alerts.isEmpty(); }));
    EXPECT_EQ(alerts[0], DzLanguage::stringForKey(QString::fromUtf8("机器识别耗材异常，可到模板进行选择适合耗材")));
}

TEST_F(Tabs, DesignGuideRunsOnceAfterTheFirstPage)
{
    // Clearing the token enables the design guide for this test only.
    UserDefaults::standard().setObject(QVariant(), "WdNewbieGuideToken");
    make();
    int guides = 0;
    tabs->setDesignLabelTipsCallBack([&] { ++guides; });
    tabs->createDefaultLabel();
    ASSERT_TRUE(UiTest::waitFor([&] { return guides == 1; }));
    // Showing the guide stores the token, which keeps a second page from starting it again.
    EXPECT_EQ(UserDefaults::standard().objectForKey("WdNewbieGuideToken").toInt(), 1);
    tabs->createDefaultLabel();
    // The guide's delay, had this page started one, has passed.
    UiTest::waitPastTimers(int(std::lround(1000 * AppDelay::timeScale())));
    // Waiting past the scaled 1000 ms delay shows the second page never triggered the guide.
    EXPECT_EQ(guides, 1);
}
