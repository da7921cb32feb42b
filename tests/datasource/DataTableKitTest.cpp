// The paged data table: page arithmetic, the bar under the table and the
// data source over shared records.
#include "datasource/DataPageManager.h"
#include "datasource/TableRecords.h"
#include "datasource/widgets/TableDataDelegate.h"
#include "datasource/widgets/TableDataNavigationViewController.h"
#include "DataFiles.h"
#include "support/UiTest.h"
#include "ui/ViewExt.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <gtest/gtest.h>

namespace {

// Counts what the manager asks for.
struct PageRequests : PaginatorDelegate {
    qint64 total = 0;
    // Every page index the manager asks for through paginator, in order; the tests clear it before
    // each step.
    QList<qint64> asked;
    void paginator(DataPageManager &, qint64 page, qint64) override { asked << page; }
    qint64 totalNumberOfData(const DataPageManager &) override { return total; }
};

// Shows a 1-based page over the page count, except with no pages, where the raw 0 is shown. For
// example, page index 2 of 3 gives "3/3", and an empty table gives "0/0".
QString pageText(const DataPageManager &m)
{
    return QStringLiteral("%1/%2").arg(m.pages() == 0 ? m.page() : m.page() + 1).arg(m.pages());
}

// A table of n records with one text column "v" ("r1", "r2"...).
class KitTable : public TableDataNavigationViewController {
public:
    // Records, model and columns are set up before viewDidLoad. The page size is set before page
    // numbers are computed, so 25 records give 3 pages of 10.
    explicit KitTable(int n)
    {
        QList<QVariantMap> list;
        for (int i = 1; i <= n; ++i)
            list.append({{"v", QStringLiteral("r%1").arg(i)}});
        // The array is held through a shared pointer that is handed to the model, so the model and
        // this table use the same records.
        records = std::make_shared<RecordArray>(list);
        model.setOwner(tableView());
        tableView()->setModel(&model);
        TableColumnItem column;
        column.identifier = "v";
        column.title = QStringLiteral("Value");
        Table::xx_updateColumnsWithItems(tableView(), {column});
        viewDidLoad();
        pageManager().setPageSize(10);
        computePageNumbers();
        pageManager().goFirstPage();
        updatePageInfo();
    }
    // Each page request hands the whole shared array to the model again, which is how a reload
    // restores a removed row. The requested page is recorded and the bar text refreshed.
    void paginator(DataPageManager &, qint64 page, qint64) override
    {
        model.setData(records);
        asked << page;
        updatePageInfo();
    }
    qint64 totalNumberOfData(const DataPageManager &) override { return records->count(); }
    // Reads a bar label found by object name, such as "pages" or "info".
    QString label(const char *id) { return dataNavigationView()->findChild<QLabel *>(id)->text(); }
    // A missing control fails the test here, before mouseClick is given a null widget.
    void click(qint64 tag)
    {
        QWidget *control = dataNavigationView()->controlWithTag(tag);
        ASSERT_TRUE(control) << tag;
        QTest::mouseClick(control, Qt::LeftButton);
    }

    std::shared_ptr<RecordArray> records;
    TableDataDelegate model;
    QList<qint64> asked;
};

} // namespace

// Each step is a move and what it answers; the page text and the pages
// asked for follow.
TEST(DataPageManager, MovesAnswerAndAskAsTheirBoundsAllow)
{
    enum Op { First, Pre, Next, Last, Refresh };
    struct Step { Op op; bool answer; const char *text; qint64 asked; }; // asked -1: nothing
    struct Case { qint64 total, pageSize, pages; QList<Step> steps; };
    // Pages are the ceiling of total over page size: 25/10 gives 3, 20/10 gives 2 and 21/10 gives
    // 3. An empty table, a zero size or a negative size all give 0 pages, after which every move
    // answers false and asks for nothing.
    const Case cases[] = {
        {25, 10, 3, {{First, true, "1/3", 0}, {Next, true, "2/3", 1}, {Next, true, "3/3", 2}, {Next, false, "3/3", -1},
                     {First, true, "1/3", 0}, {Pre, false, "1/3", -1}, {Last, true, "3/3", 2}, {Pre, true, "2/3", 1}}},
        {0, 10, 0, {{First, false, "0/0", -1}, {Pre, false, "0/0", -1}, {Next, false, "0/0", -1},
                    {Last, false, "0/0", -1}, {Refresh, false, "0/0", -1}}},
        {10, 10, 1, {{Last, false, "1/1", -1}, {Next, false, "1/1", -1}, {Refresh, true, "1/1", 0}}},
        {20, 10, 2, {{Last, true, "2/2", 1}}},
        {21, 10, 3, {{Last, true, "3/3", 2}}},
        {25, 0, 0, {{First, false, "0/0", -1}, {Last, false, "0/0", -1}}},
        {25, -3, 0, {{Next, false, "0/0", -1}}},
    };
    // First answers true and asks for page 0 even when already there. Last on the only page
    // answers false, while Refresh asks for the current page again.
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 records, page size %2").arg(c.total).arg(c.pageSize).toStdString());
        PageRequests owner;
        owner.total = c.total;
        // The manager gets the page size and the owner it asks for totals and pages.
        DataPageManager manager(c.pageSize, &owner);
        manager.computePageNumbers();
        EXPECT_EQ(manager.pages(), c.pages);
        EXPECT_EQ(manager.total(), c.total);
        EXPECT_EQ(manager.page(), 0);
        EXPECT_TRUE(owner.asked.isEmpty()); // counting asks for no page
        // With no pages the manager counts as both on the first page and on the last.
        if (c.pages == 0) {
            EXPECT_TRUE(manager.isFirstPage());
            EXPECT_TRUE(manager.isLastPage());
        }
        for (const Step &s : c.steps) {
            // Cleared per step, so each step is checked only for the request it made itself.
            owner.asked.clear();
            bool answer = false;
            switch (s.op) {
            case First: answer = manager.goFirstPage(); break;
            case Pre: answer = manager.goPrePage(); break;
            case Next: answer = manager.goNextPage(); break;
            case Last: answer = manager.goLastPage(); break;
            case Refresh: answer = manager.refreshCurrentPage(); break;
            }
            SCOPED_TRACE(int(s.op));
            EXPECT_EQ(answer, s.answer);
            EXPECT_EQ(pageText(manager), QString::fromLatin1(s.text));
            EXPECT_EQ(owner.asked, s.asked < 0 ? QList<qint64>() : QList<qint64>{s.asked});
        }
    }
    // Without an owner a move still answers.
    DataPageManager alone(10, nullptr);
    // With no owner, goFirstPage answers false, the same as with zero pages.
    alone.computePageNumbers();
    EXPECT_FALSE(alone.goFirstPage());
}

// The bar under a table of 25 records, clicked as a user would.
TEST(DataTableKit, BarShowsPageAndCountAndItsButtonsMoveOrAreDisabled)
{
    DataFiles::LanguageScope english("en");
    KitTable table(25);
    table.resize(600, 300);
    table.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&table, TestEnv::kPatienceMs));
    // 25 records at page size 10 give 3 pages, shown 1-based.
    EXPECT_EQ(table.label("pages"), "1/3");
    EXPECT_EQ(table.label("info"), "25 records");
    const auto enabled = [&](qint64 tag) { return table.dataNavigationView()->controlWithTag(tag)->isEnabled(); };
    // Nothing to add, nothing selected to remove, no page before the first.
    EXPECT_FALSE(enabled(TableDataNavigationViewController::AddTag));
    EXPECT_FALSE(enabled(TableDataNavigationViewController::RemoveTag));
    EXPECT_FALSE(enabled(TableDataNavigationViewController::PreTag));
    EXPECT_TRUE(enabled(TableDataNavigationViewController::NextTag));

    // Two Next clicks from page 1 reach page 3, where Next and Last are disabled.
    table.click(TableDataNavigationViewController::NextTag);
    table.click(TableDataNavigationViewController::NextTag);
    EXPECT_EQ(table.label("pages"), "3/3");
    EXPECT_FALSE(enabled(TableDataNavigationViewController::NextTag));
    EXPECT_FALSE(enabled(TableDataNavigationViewController::LastTag));
    table.click(TableDataNavigationViewController::FirstTag);
    EXPECT_EQ(table.label("pages"), "1/3");

    // Tags no button carries do nothing.
    table.asked.clear();
    // Includes 0 and a negative tag: none may request a page or change the page text.
    for (qint64 tag : {0, 8, -1, 99})
        table.toolButtonClicked(tag);
    EXPECT_TRUE(table.asked.isEmpty());
    EXPECT_EQ(table.label("pages"), "1/3");

    // The bar: three buttons left, the count stretching, five controls right.
    const DataNavigationView *bar = table.dataNavigationView();
    // QRect::right() is left + width - 1, hence the -1 and +1. The last right control ends 4
    // points inside the bar's right edge, and the flexible view starts 4 points after the last
    // left button. The third right control is 60 wide.
    EXPECT_EQ(bar->leftViews().size(), 3);
    EXPECT_EQ(bar->rightViews().size(), 5);
    EXPECT_EQ(bar->rightViews().at(2)->width(), 60);
    EXPECT_EQ(bar->rightViews().last()->geometry().right(), bar->width() - 4 - 1);
    EXPECT_EQ(bar->flexibleView()->geometry().left(), bar->leftViews().last()->geometry().right() + 1 + 4);
    EXPECT_EQ(bar->leftViews().first()->toolTip(), "Insert a row into the table");
    EXPECT_FALSE(bar->rightViews().at(2)->property(DataNavigationView::kTagProperty).isValid()); // tag 0 not given

    // Building again replaces every control; nothing of the first build stays.
    const auto widgets = [&] { return table.dataNavigationView()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly).size(); };
    const qsizetype before = widgets();
    table.dataNavigationView()->setUpNavigationViewWithItems(table.dataNavigationItemsConfig());
    EXPECT_EQ(widgets(), before);
    EXPECT_EQ(table.dataNavigationView()->rightViews().size(), 5);
}

// Removing the selected row takes it out of the table only: the count stays
// and a reload brings it back.
TEST(DataTableKit, RemovedRowComesBackOnReload)
{
    DataFiles::LanguageScope english("en");
    KitTable table(5);
    table.resize(600, 300);
    table.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&table, TestEnv::kPatienceMs));
    // Row 1 holds r2, so removing it moves r3 up to row 1, while the shared array still holds 5
    // records.
    table.tableView()->selectRow(1);
    table.click(TableDataNavigationViewController::RemoveTag);
    EXPECT_EQ(table.model.rowCount(), 4);
    EXPECT_EQ(table.model.itemOfRow(1).value("v").toString(), "r3");
    EXPECT_EQ(table.label("info"), "5 records");
    EXPECT_EQ(table.label("pages"), "1/1");
    EXPECT_FALSE(table.dataNavigationView()->controlWithTag(TableDataNavigationViewController::RemoveTag)->isEnabled());
    table.click(TableDataNavigationViewController::ReloadTag);
    EXPECT_EQ(table.model.rowCount(), 5);
    EXPECT_EQ(table.model.itemOfRow(1).value("v").toString(), "r2");
    // A row past the last one gives an empty map.
    EXPECT_TRUE(table.model.itemOfRow(5).isEmpty());
}

// A check-box cell sets its record in place, seen by every holder, and
// reports the record, a copy from before, the row and the column.
TEST(DataTableKit, CheckBoxCellChangesTheSharedRecord)
{
    QList<QVariantMap> list;
    for (int i = 0; i < 5; ++i)
        list.append({{"name", QStringLiteral("n%1").arg(i)}, {"on", 0}});
    auto records = std::make_shared<RecordArray>(list);
    QTableView view;
    TableDataDelegate model;
    model.setOwner(&view);
    view.setModel(&model);
    TableColumnItem name{"name", QString("Name")};
    TableColumnItem on{"on", QString("On")};
    // With cellType 3 on this column the model reports its cells as user-checkable, as checked
    // below; the name column stays read-only.
    on.cellType = 3;
    Table::xx_updateColumnsWithItems(&view, {name, on});
    ASSERT_EQ(model.columnCount(), 2);
    model.setData(records);
    QVariantMap reported, before;
    int row = -1;
    QString column;
    model.setRowObjectValueChangedCallback([&](const QVariantMap &r, const QVariantMap &b, int at, const QString &id) {
        reported = r;
        before = b;
        row = at;
        column = id;
    });
    const QModelIndex box = model.index(3, 1);
    EXPECT_TRUE(model.flags(box) & Qt::ItemIsUserCheckable);
    EXPECT_FALSE(model.flags(model.index(3, 0)) & Qt::ItemIsEditable); // read-only text
    // Checking writes 1 into the shared array at row 3. The callback receives the new record, a
    // copy holding the old value 0, the row and the column identifier.
    ASSERT_TRUE(model.setData(box, Qt::Checked, Qt::CheckStateRole));
    EXPECT_EQ(records->value(3, "on").toInt(), 1);
    EXPECT_EQ(reported.value("on").toInt(), 1);
    EXPECT_EQ(before.value("on").toInt(), 0);
    EXPECT_EQ(reported.value("name").toString(), "n3");
    EXPECT_EQ(row, 3);
    EXPECT_EQ(column, "on");
    EXPECT_EQ(model.data(box, Qt::CheckStateRole).toInt(), int(Qt::Checked));
    ASSERT_TRUE(model.setData(box, Qt::Unchecked, Qt::CheckStateRole));
    EXPECT_EQ(records->value(3, "on").toInt(), 0);
    // An edit on the text column is refused and leaves the record unchanged.
    EXPECT_FALSE(model.setData(model.index(3, 0), "typed", Qt::EditRole));
    EXPECT_EQ(records->value(3, "name").toString(), "n3");
}

// Equal titles still give every column an identifier of its own.
TEST(DataTableKit, DistinctIdentifiersForEqualTitles)
{
    struct Case { QStringList titles, ids; };
    // A repeat gets "#n", where n is its occurrence number. If that id is a title of its own, as
    // "A#2" in the third case, a further "#" is added, giving "A#2#". Empty titles follow the same
    // rule, giving "" and "#2".
    const Case cases[] = {
        {{"A", "B"}, {"A", "B"}},
        {{"A", "A", "A"}, {"A", "A#2", "A#3"}},
        {{"A", "A", "A#2"}, {"A", "A#2#", "A#2"}},
        {{"", ""}, {"", "#2"}},
    };
    for (const Case &c : cases) {
        const QStringList ids = TableRecordIds::distinct(c.titles);
        EXPECT_EQ(ids, c.ids) << c.titles.join('|').toStdString();
        // Comparing the set size with the list size proves no two ids are equal.
        EXPECT_EQ(QSet<QString>(ids.cbegin(), ids.cend()).size(), ids.size());
    }
}
