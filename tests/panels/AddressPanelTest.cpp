// The address panel, driven through the right bar of a real page with a
// local store of contact lists.
#include "contacts/AddressModel.h"
#include "contacts/ManagingContactsTool.h"
#include "contacts/widgets/AddressBookCell.h"
#include "contacts/widgets/ContactMenuView.h"
#include "contacts/widgets/SearchContactView.h"
#include "context/MenuHelper.h"
#include "document/settings/SLAddress.h"
#include "document_window/ElementPanel.h"
#include "document_window/HomePageVC.h"
#include "document_window/RightSideBarVC.h"
#include "elements/WdAddress.h"
#include "label/WdLabel.h"
#include "ui/COLWindowHelper.h"
#include "panels/SLAddressPropertyVC.h"
#include "panels/text/RightSideBarCell.h"
#include "panels/text/RightSideLayoutCell.h"
#include "panels/widgets/SLSegmentView.h"
#include "platform/NotificationCenter.h"
#include "platform/UndoManager.h"
#include "platform/UserDefaults.h"
#include "support/TestEnv.h"
#include "support/UiTest.h"
#include "ui/UsageTag.h"
#include "ui/WdSwitch.h"
#include "util/DzLanguage.h"

#include <QAbstractButton>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using Lists = ManagingContactsTool::Lists;

// Builds a contact list with the given id and name. Each contact gets its own id, the list's id as
// groupId, and its text as address, and is appended in argument order. The panel does not show
// rows in this order, as the grouping and search tests show.
std::shared_ptr<AddressGroupModel> list(qint64 id, const QString &name,
                                        const QList<std::pair<qint64, QString>> &contacts)
{
    auto g = std::make_shared<AddressGroupModel>();
    g->idField = id;
    g->groupName = name;
    for (const auto &[cid, text] : contacts) {
        auto c = std::make_shared<AddressModel>();
        c->idField = cid;
        c->groupId = id;
        c->address = text;
        g->addressesArray().append(c);
    }
    return g;
}

// Each test drives a real HomePageVC with one edit label and the address panel in its right bar.
// Contact lists come from the shared ManagingContactsTool, filled by store(). mark holds the undo
// step count at the last endAction, so each call returns only the steps taken since then.
class AddressPanel : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Starts from an empty home so stored defaults and contacts from earlier runs cannot reach
        // this test.
        TestEnv::freshHome();
        // Set before the page is built; the expected row captions below are the zh-Hans ones.
        DzLanguage::setLanguage(QStringLiteral("zh-Hans"));
        // Emptied both here and in TearDown, so lists stored by one test never reach the next.
        ManagingContactsTool::resetShared();
        UserDefaults::standard().setObject(1, "WdNewbieGuideToken");
        page = std::make_unique<HomePageVC>();
        page->resize(1100, 900);
        // Gives the page the edit label that label() returns and that every address element is
        // created on.
        page->createLabelWithName("Custom Label", "", 60, 40, 0, 0, false);
        page->show();
        page->activate();
        // An ASSERT in SetUp stops the test if the window is not exposed within
        // TestEnv::kPatienceMs.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(page.get(), TestEnv::kPatienceMs));
        // The recorder captures this, so TearDown clears it before the fixture is destroyed.
        UsageTag::setRecorder([this](int tag) { events << tag; });
    }
    void TearDown() override
    {
        UsageTag::setRecorder({});
        page.reset();
        ManagingContactsTool::resetShared();
    }
    static ManagingContactsTool &tool() { return ManagingContactsTool::shareInstance(); }

    // The local store the panel fetches from.
    void store(const Lists &lists) { tool().setGroupArray(lists); }
    // Creates an address child on the label, with settings that live only for the call, and
    // returns null if the child is not a WdAddress. In these tests, the first address added to a
    // label is its key address and later ones are not.
    std::shared_ptr<WdAddress> add()
    {
        SLAddress settings;
        return std::dynamic_pointer_cast<WdAddress>(
            label()->createChild(0x10000, QVariant::fromValue<QObject *>(&settings)));
    }

    WdLabel *label() const { return page->editLabel(); }
    UndoManager &history() const { return *label()->undoManagerMain(); }
    RightSideBarVC *bar() const { return page->rightBarVC(); }
    SLAddressPropertyVC *panel() const
    {
        // qobject_cast gives null if the Address panel's view is something else, and book(),
        // style() and layout() dereference its parts without checking.
        return qobject_cast<SLAddressPropertyVC *>(bar()->panel(RightSideBarVC::Address)->view());
    }
    AddressBookCell &book() const { return *panel()->addressBookCell(); }
    RightSideBarCell &style() const { return *panel()->rightSideBarCell(); }
    RightSideLayoutCell &layout() const { return *panel()->rightSideLayoutCell(); }

    // Selects elements and shows the panel as the page does; waits for the first fetch.
    void select(const QList<std::shared_ptr<WdRectObject>> &elements)
    {
        // Selection order matters: the covering test gets different results from the same two
        // elements selected in the two orders.
        label()->deselectAllChildren();
        for (const auto &e : elements)
            label()->selectChild(e);
        // The Address index is chosen before showArrayProperty so the bar fills the address panel,
        // not another one.
        bar()->selectIndex(RightSideBarVC::Address);
        bar()->showArrayProperty(label());
        if (!page->rightBarIsOpen()) {
            // The right bar is opened only when closed, and the wait ends when it reaches its full
            // width of 234.
            page->expandRightBarView(true);
            UiTest::waitFor([&] { return page->rightBarWidth() == 234; });
        }
        // The lists arrive after the panel is shown, so this waits for the menu's first entries.
        // The second showArrayProperty then lets the book read the selected element's ticks
        // against the loaded list.
        UiTest::waitFor([&] { return !book().menuView()->dataSourceArr().isEmpty(); });
        bar()->showArrayProperty(label());
        // Any steps made while selecting are counted here and dropped, so a test's first endAction
        // counts only its own actions.
        endAction();
    }
    // Ends the open undo event first, so that the last action's changes are counted as a step. It
    // returns the steps since the previous call and moves mark forward. Example: mark 4 and 5
    // steps after one click gives 1, and mark becomes 5.
    int endAction()
    {
        history().endEvent();
        const int steps = history().undoStepCount() - mark;
        mark = history().undoStepCount();
        return steps;
    }
    QStringList rows() const
    {
        QStringList out;
        // Row 0 is the select-all row with its count, and the contacts follow.
        for (int i = 0; i < book().dataSourceArr().size(); ++i)
            out << book().rowText(i);
        return out;
    }
    // Gives -1 when no row has the text; the step loop asserts the row is at least 0 before
    // clicking.
    int rowOf(const QString &text) const { return int(rows().indexOf(text)); }
    // A click on a row of the address book, as the user does it.
    void clickRow(int row)
    {
        QListView *view = book().tableView();
        // Clicks the centre of the row's rectangle in the viewport, so the list's own click
        // handling runs, as it does for the user.
        const QRect r = view->visualRect(view->model()->index(row, 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, r.center());
    }
    void clickRow(const QString &text) { clickRow(rowOf(text)); }
    // Opens the menu by clicking it and checks that it opened, then clicks the row and checks that
    // it closed. Row indexes follow the menu's entries, with the two stored lists first.
    void chooseList(int row)
    {
        ContactMenuView *menu = book().menuView();
        QTest::mouseClick(menu, Qt::LeftButton);
        ASSERT_TRUE(menu->isSelected());
        QListView *view = menu->tableView();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(row, 0)).center());
        ASSERT_FALSE(menu->isSelected());
    }
    void typeSearch(const QString &text)
    {
        QLineEdit *field = book().searchContactView()->searchTextFiled();
        // Selecting all and then Backspace empties the field, so each call replaces the search
        // rather than adding to it.
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        // Characters without a key arrive as input-method text does.
        for (const QChar c : text)
            c.unicode() < 0x80 ? QTest::keyClicks(field, QString(c)) : field->insert(QString(c));
    }

    std::unique_ptr<HomePageVC> page;
    QList<int> events;
    int mark = 0;
};

} // namespace

TEST_F(AddressPanel, ListIsChosenAndContactsTickedLikeAUser)
{
    // Home's ids skip 4, so a tick string names ids, not row positions.
    store({list(1, QStringLiteral("Home"), {{1, "Anna"}, {2, "Ben"}, {3, "Cleo"}, {5, "Dan"}}),
           list(2, QStringLiteral("Work"), {{11, "Jan"}, {13, "Anna Lee"}})});
    const auto a = add();
    ASSERT_TRUE(a && a->isKeyAddress());
    select({a});
    ContactMenuView *menu = book().menuView();
    // The two stored lists and a third row, flagged isGoogleList, with id 888.
    ASSERT_EQ(menu->dataSourceArr().size(), 3);
    EXPECT_TRUE(menu->dataSourceArr().last()->isGoogleList);
    EXPECT_EQ(menu->dataSourceArr().last()->idField, 888);
    EXPECT_EQ(menu->titleText(), QStringLiteral("Home"));
    // With no list chosen yet, the book opens on the first list and writes its id to the element
    // as text.
    EXPECT_EQ(a->contactGroupId(), QStringLiteral("1"));

    // Another list: its id, one step; the ticks stay on the element.
    a->setContacts(QStringLiteral("3,"));
    chooseList(1);
    EXPECT_EQ(menu->titleText(), QStringLiteral("Work"));
    EXPECT_EQ(a->contactGroupId(), QStringLiteral("2"));
    // Id 3 is not in Work, yet the tick stays on the element through the list change.
    EXPECT_EQ(a->contacts(), QStringLiteral("3,"));
    EXPECT_EQ(endAction(), 1);
    // Work is stored as Jan and then Anna Lee but shown the other way round; the caption counts
    // only the contacts.
    EXPECT_EQ(rows(), (QStringList{"全选（共2个）", "Anna Lee", "Jan"}));
    chooseList(0);
    EXPECT_EQ(endAction(), 1);
    // Read again so the book shows the element's ticks for Home once more: Cleo ticked, Dan not.
    bar()->showArrayProperty(label());
    EXPECT_EQ(book().rowBoxImage(rowOf("Cleo")), QStringLiteral("CheckBox"));
    EXPECT_EQ(book().rowBoxImage(rowOf("Dan")), QStringLiteral("CheckBox NO"));

    // Each click is one undo step; the records follow the ticks.
    const struct {
        const char *click;
        const char *search;
        const char *contacts;
        QStringList records;
    } steps[] = {
        {"Dan", "", "3,5,", {"Cleo", "Dan"}},
        {"Cleo", "", "5,", {"Dan"}},
        {"Dan", "", "", {}},
        {"全选（共4个）", "", "1,2,3,5,", {"Anna", "Ben", "Cleo", "Dan"}},
        {"全选（共4个）", "", "", {}},
        {"全选（共1个）", "Be", "2,", {"Ben"}},
    };
    for (const auto &s : steps) {
        // The search is typed only when given and stays in the field, so only the last step runs
        // with a narrowed list.
        if (*s.search)
            typeSearch(QString::fromUtf8(s.search));
        const int row = rowOf(QString::fromUtf8(s.click));
        ASSERT_GE(row, 0) << s.click << " in " << rows().join(u'|').toStdString();
        clickRow(row);
        EXPECT_EQ(a->contacts(), QString::fromLatin1(s.contacts)) << s.click;
        EXPECT_EQ(endAction(), 1) << s.click;
        const int records = int(s.records.size());
        // One page for each ticked contact, and one page even with none ticked.
        EXPECT_EQ(label()->maxPageNumber(), std::max(1, records)) << s.click;
        for (int i = 0; i < records; ++i) {
            // Pages are numbered from 1; on each page the element draws that record's address.
            label()->jumpToPage(i + 1, {});
            EXPECT_EQ(a->drawContent(), s.records[i]) << s.click << " record " << i + 1;
        }
    }
    // With the search still at "Be", its single row is ticked, so the book counts as all selected.
    EXPECT_TRUE(book().isSelectedAll());
    // Undo takes back the last tick only.
    history().undo();
    // The tick on Ben alone is undone, back to the empty contacts of the step before it.
    EXPECT_EQ(a->contacts(), QString());
}

TEST_F(AddressPanel, AnOlderContactsTextKeepsItsIdApart)
{
    store({list(1, QStringLiteral("Home"), {{5, "Dan"}, {7, "Eve"}})});
    const auto a = add();
    // An older contacts text, a single id without the trailing comma.
    a->setContacts(QStringLiteral("7"));
    select({a});
    clickRow("Dan");
    // A comma is added after 7 before Dan's 5, so the ids stay "7" and "5" rather than running
    // together as 75.
    EXPECT_EQ(a->contacts(), QStringLiteral("7,5,"));
    EXPECT_EQ(endAction(), 1);
}

TEST_F(AddressPanel, RowsAreGroupedByTheirFirstCharacter)
{
    // The contact with id 5 has an empty address.
    store({list(1, QStringLiteral("Home"), {{1, "apple"}, {2, "Avocado"}, {3, "张三"}, {4, "2b"}, {5, ""}})});
    const auto a = add();
    select({a});
    // The empty contact gets no row and is not counted. The digit comes first, "apple" and
    // "Avocado" sit together despite their case, and the Chinese name comes last.
    EXPECT_EQ(rows(), (QStringList{"全选（共4个）", "2b", "apple", "Avocado", "张三"}));
    const std::pair<const char *, const char *> captions[] = {
        {"ro", "Selectează tot Un total de „”4"},
        {"en", "Select All（total 4 contacts）"},
        {"de", "Alles auswählen（insgesamt 4 Kontakte）"},
    };
    // Each language is set both in DzLanguage and in MenuHelper before its caption is built. The
    // Romanian caption puts the count at its end.
    for (const auto &[language, caption] : captions) {
        DzLanguage::setLanguage(QString::fromLatin1(language));
        MenuHelper::shared().setAppLanguage(QString::fromLatin1(language));
        EXPECT_EQ(AddressBookCell::selectAllCaption(4), QString::fromUtf8(caption)) << language;
    }
    // One contact in the singular.
    DzLanguage::setLanguage(QStringLiteral("de"));
    MenuHelper::shared().setAppLanguage(QStringLiteral("de"));
    EXPECT_EQ(AddressBookCell::selectAllCaption(1), QStringLiteral("Alles auswählen（insgesamt 1 Kontakt）"));
    // SetUp resets DzLanguage but not MenuHelper's app language, so the app language is cleared
    // here.
    MenuHelper::shared().setAppLanguage(QString());
    DzLanguage::setLanguage(QStringLiteral("zh-Hans"));
}

TEST_F(AddressPanel, SearchMatchesTextLiterally)
{
    store({list(1, QStringLiteral("Home"), {{1, "Anna"}, {2, "Jan"}, {3, "a.c"}, {4, "abc"}, {5, "Jan"}})});
    const auto a = add();
    select({a});
    // Search is case-sensitive and literal. "an" finds both Jan rows but not Anna, and duplicates
    // both stay. "." finds only "a.c", not "abc". The select-all caption is not searched, so "共"
    // leaves a count of 0. An empty search shows all five.
    const std::pair<const char *, QStringList> cases[] = {
        {"an", {"全选（共2个）", "Jan", "Jan"}},
        {".", {"全选（共1个）", "a.c"}},
        {"共", {"全选（共0个）"}},
        {"", {"全选（共5个）", "Anna", "a.c", "abc", "Jan", "Jan"}},
    };
    for (const auto &[text, expected] : cases) {
        typeSearch(QString::fromUtf8(text));
        EXPECT_EQ(rows(), expected) << text;
    }
    // Typing further narrows; deleting back keeps what was dropped.
    typeSearch(QStringLiteral("a"));
    QTest::keyClicks(book().searchContactView()->searchTextFiled(), QStringLiteral("n"));
    QTest::keyClick(book().searchContactView()->searchTextFiled(), Qt::Key_Backspace);
    EXPECT_EQ(rows(), (QStringList{"全选（共2个）", "Jan", "Jan"}));
}

TEST_F(AddressPanel, HeightsFollowTheRowsText)
{
    // A row is 36 high up to a text width of 300, then 54 at 450 and 72 at 600.
    const std::pair<double, double> widths[] = {{0, 36}, {300, 36}, {450, 54}, {600, 72}};
    for (const auto &[w, h] : widths)
        EXPECT_DOUBLE_EQ(AddressBookCell::rowHeight(w), h) << w;
    QString longText;
    // Adds W until the text measures at least 600 wide, so its row is at least 72 high.
    while (AddressBookCell::textWidth(longText) < 600)
        longText += u'W';
    // The Empty list is used at the end to show the no-data tip.
    store({list(1, QStringLiteral("Home"), {{1, longText}, {2, "Bo"}}), list(2, QStringLiteral("Empty"), {})});
    const auto a = add();
    select({a});
    // The long contact is at least as tall as the rule gives, and as tall as
    // its text wrapped to the row's width needs.
    EXPECT_GE(AddressBookCell::rowHeightOf(longText), AddressBookCell::rowHeight(AddressBookCell::textWidth(longText)));
    EXPECT_EQ(AddressBookCell::rowHeightOf(QStringLiteral("Bo")), 36);
    // The select-all row and Bo at 36 each, plus the long row, which is at least 72, so the sum is
    // at least 144.
    const double contacts = 36 + AddressBookCell::rowHeightOf(longText) + 36;
    EXPECT_GE(contacts, 144);
    EXPECT_DOUBLE_EQ(book().contentHeight(), contacts);
    // Open, the panel's address book row is the book's contents plus 150.
    EXPECT_FLOAT_EQ(panel()->rowHeight(panel()->addressBookRow()), contacts + 150); // reported as a float
    EXPECT_FALSE(book().noDataTipslabel()->isVisibleTo(&book()));

    QTest::mouseClick(book().expandButton(), Qt::LeftButton);
    EXPECT_FALSE(book().isExpand());
    // Folded, the row keeps only its header, 25.5 high; a second click restores the full height.
    EXPECT_DOUBLE_EQ(panel()->rowHeight(panel()->addressBookRow()), 25.5);
    QTest::mouseClick(book().expandButton(), Qt::LeftButton);
    EXPECT_FLOAT_EQ(panel()->rowHeight(panel()->addressBookRow()), contacts + 150); // reported as a float

    // An empty list: the tip and 316.5.
    book().chooseList(tool().groupArray()->last());
    EXPECT_DOUBLE_EQ(book().contentHeight(), 316.5);
    // The same 150 is added to the empty list's 316.5.
    EXPECT_DOUBLE_EQ(panel()->rowHeight(panel()->addressBookRow()), 466.5);
    EXPECT_TRUE(book().noDataTipslabel()->isVisibleTo(&book()));
    // The tip stands below the select-all row, whose caption wraps between words.
    EXPECT_GE(book().noDataTipslabel()->y(), AddressBookCell::kTableTop + book().rowHeightAt(0));
}

TEST_F(AddressPanel, ANonKeyElementIsCoveredAndListChoiceKeepsTheTicks)
{
    store({list(1, QStringLiteral("Home"), {{1, "Anna"}, {2, "Ben"}}), list(2, QStringLiteral("Work"), {{3, "Jan"}})});
    const auto key = add();
    const auto other = add();
    ASSERT_TRUE(key->isKeyAddress());
    ASSERT_FALSE(other->isKeyAddress());
    key->setContacts(QStringLiteral("1,2,"));
    select({key, other});
    // With key and then other selected, the book is covered and shows no ticks, although the key
    // holds "1,2,".
    EXPECT_TRUE(book().disableView()->isVisibleTo(&book()));
    for (int row = 0; row < book().dataSourceArr().size(); ++row)
        EXPECT_EQ(book().rowBoxImage(row), QStringLiteral("CheckBox NO")) << row;
    select({other, key});
    // In the reverse order the cover is gone and the key's ticks show; with both Home contacts
    // ticked, the book is all selected.
    EXPECT_FALSE(book().disableView()->isVisibleTo(&book()));
    EXPECT_EQ(book().rowBoxImage(1), QStringLiteral("CheckBox"));
    EXPECT_TRUE(book().isSelectedAll());
    chooseList(1);
    EXPECT_EQ(key->contactGroupId(), QStringLiteral("2"));
    // Choosing Work writes its id to the key element only and leaves its ticks as they were.
    EXPECT_EQ(key->contacts(), QStringLiteral("1,2,"));
    EXPECT_EQ(endAction(), 1);
    // A label losing its address elements clears the ticks.
    chooseList(0);
    // Home is shown again with its ticks before the notification. Only the book's boxes are
    // checked afterwards, not the element's contacts.
    bar()->showArrayProperty(label());
    NotificationCenter::shared().post(QStringLiteral("NoAddressObjNotic"));
    for (int row = 0; row < book().dataSourceArr().size(); ++row)
        EXPECT_EQ(book().rowBoxImage(row), QStringLiteral("CheckBox NO")) << row;
}

TEST_F(AddressPanel, StyleAndLayoutHandlersActOnAddressElements)
{
    store({});
    const auto a = add();
    const auto b = add();
    select({a, b});
    // The segment index is not the stored code: segment 1 gives 2 and segment 2 gives 1. Each
    // click reaches both selected elements and the panel's default template.
    const std::pair<int, qint64> alignments[] = {{0, 0}, {1, 2}, {2, 1}};
    for (const auto &[segment, code] : alignments) {
        QTest::mouseClick(style().textHorizontalSegment()->segments()[segment], Qt::LeftButton);
        EXPECT_EQ(a->horAlignment(), code) << segment;
        EXPECT_EQ(b->horAlignment(), code) << segment;
        EXPECT_EQ(panel()->defaultAddress().horAlignment(), code) << segment;
        EXPECT_EQ(endAction(), 1) << segment;
    }
    a->setIsAutoSize(true);
    style().setCurrentFontPound(12);
    style().addAction();
    // Setting a font size turns off the auto size that was just set, and the change is one step.
    EXPECT_NEAR(a->fontHeight(), 4.5861, 1e-4);
    EXPECT_FALSE(a->isAutoSize());
    EXPECT_EQ(endAction(), 1);
    // Vertical text keeps its size; horizontal sizes itself again.
    const std::pair<int, bool> directions[] = {{1, false}, {0, true}};
    for (const auto &[segment, autoSize] : directions) {
        QTest::mouseClick(style().textDirectionSegment()->segments()[segment], Qt::LeftButton);
        EXPECT_EQ(a->verDisplay(), segment != 0) << segment;
        EXPECT_EQ(a->isAutoSize(), autoSize) << segment;
        EXPECT_EQ(b->isAutoSize(), autoSize) << segment;
        EXPECT_EQ(endAction(), 1) << segment;
    }
    // The layout row opens at 132, at 213 once the border shows.
    layout().clickExpandBtn();
    EXPECT_DOUBLE_EQ(panel()->layoutRowHeight(), 132);
    QTest::mouseClick(layout().mySwitch(), Qt::LeftButton);
    EXPECT_TRUE(a->borderDisplay());
    EXPECT_DOUBLE_EQ(panel()->layoutRowHeight(), 213);
}

TEST_F(AddressPanel, AddMakesAnAddressElementAndCountsIt)
{
    store({list(1, QStringLiteral("Home"), {{1, "Anna"}})});
    // Nothing is selected, but the wait still needs the list so the panel is in its fetched state.
    select({});
    const int before = int(label()->children_().size());
    QTest::mouseClick(panel()->addButton(), Qt::LeftButton);
    ASSERT_EQ(int(label()->children_().size()), before + 1);
    // The added element is last among the label's children and must be a WdAddress with a font
    // height above zero.
    auto *added = qobject_cast<WdAddress *>(label()->children_().last().get());
    ASSERT_TRUE(added);
    EXPECT_GT(added->fontHeight(), 0);
    // 229 is the tag the add button carries.
    EXPECT_EQ(UsageTag::tagOf(panel()->addButton()), 229);
}

TEST(ContactMenu, OpenListHeightAndTheGoogleRow)
{
    // A plain window holds the menu, so its open list can grow below it.
    QWidget window;
    window.resize(400, 700);
    auto *menu = new ContactMenuView({}, QString(), &window);
    menu->setGeometry(20, 20, 210, 24);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestEnv::kPatienceMs));
    // The height the menu's list opens to for a number of lists: none gives 0, fifteen give 360,
    // but sixteen give only 168.
    const std::pair<int, int> cases[] = {{0, 0}, {15, 360}, {16, 168}};
    for (const auto &[count, shown] : cases) {
        Lists lists;
        for (int i = 0; i < count; ++i)
            lists << list(i + 1, QStringLiteral("L%1").arg(i), {});
        menu->setDataSourceArr(lists);
        menu->downbtn();
        ASSERT_TRUE(menu->isSelected());
        EXPECT_EQ(ContactMenuView::listHeight(count), shown) << count;
        // The list view is the open height plus 18.75, rounded; for fifteen lists, 378.75 rounds
        // to 379.
        EXPECT_EQ(menu->tableView()->height(), qRound(shown + 18.75)) << count;
        menu->clickTouchBtn();
        EXPECT_FALSE(menu->isSelected());
    }

    // A cloud list with id 888 is an ordinary list; the Google row is the flagged one.
    std::shared_ptr<AddressGroupModel> chosen;
    int calls = 0;
    menu->setSelectedCallBack([&](const std::shared_ptr<AddressGroupModel> &l) {
        chosen = l;
        ++calls;
    });
    // A stored list whose id happens to be 888 gets an extra row added after the two lists, and
    // that row is the one flagged as Google, not the stored list.
    menu->resetAddressBookDataSource({list(888, QStringLiteral("Club"), {}), list(5, QStringLiteral("Home"), {})});
    ASSERT_EQ(menu->dataSourceArr().size(), 3);
    EXPECT_FALSE(menu->dataSourceArr().first()->isGoogleList);
    menu->selectedGoogleGroup();
    EXPECT_EQ(chosen, menu->dataSourceArr().last());
    EXPECT_TRUE(chosen->isGoogleList);
    // Picking the Google row leaves the other rows unselected, and the title takes the translation
    // of its key.
    EXPECT_FALSE(menu->dataSourceArr().first()->isSelected);
    EXPECT_EQ(menu->titleText(), DzLanguage::stringForKey(QStringLiteral("Google 通讯录")));
    // Without a Google row the block gets none.
    menu->setDataSourceArr({list(1, QStringLiteral("Home"), {})});
    menu->selectedGoogleGroup();
    // The callback still runs a second time, now with a null list.
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(chosen);
    EXPECT_FALSE(menu->dataSourceArr().first()->isSelected);
}

// "Manage contacts" is live only while a contacts manager is there to open.
TEST_F(AddressPanel, ManageButtonFollowsTheContactsManager)
{
    store({list(1, QStringLiteral("Home"), {{1, "Anna"}})});
    const auto a = add();
    ASSERT_TRUE(a);
    select({a});
    // Found by object name among the book's children.
    auto *manage = book().findChild<QAbstractButton *>(QStringLiteral("managingContacts"));
    ASSERT_TRUE(manage);
    EXPECT_FALSE(manage->isEnabled());

    // The registered factory returns no dialog; the button only needs a window registered under
    // these two names.
    COLWindowHelper::registerWindow(QStringLiteral("ManagingContacts"), QStringLiteral("ManagingContactsTabVC"),
                                    [](QWidget *) { return static_cast<QDialog *>(nullptr); });
    // Hidden and shown again so the book checks for the manager once more when it appears.
    book().hide();
    book().show();
    EXPECT_TRUE(manage->isEnabled());
    // Removed so later tests start with no manager registered; it runs even when the EXPECT before
    // it fails.
    COLWindowHelper::unregisterWindow(QStringLiteral("ManagingContacts"), QStringLiteral("ManagingContactsTabVC"));
}
