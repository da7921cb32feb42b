// The "View data" window over a label's table, opened from the document
// page's top bar and clicked through as a user would.
#include "datasource/widgets/WdExcelDetailVC.h"
#include "ui/PreNextBtn.h"

#include "DataFiles.h"
#include "context/MenuHelper.h"
#include "canvas/widgets/WdLabelEditor.h"
#include "document_window/HomePageVC.h"
#include "document_window/topbar/SLTopBarView.h"
#include "label/RecordBinding.h"
#include "label/WdLabel.h"
#include "platform/NotificationCenter.h"
#include "support/TestEnv.h"
#include "support/UiTest.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// A csv file of a title row and `records` rows "<a><r>,<b><r>,<c><r>".
QString csv(const QString &name, const QString &titles, int records)
{
    // For example, records = 2 writes the title line, then "a1,b1,c1" and "a2,b2,c2".
    QByteArray bytes = titles.toUtf8() + "\n";
    for (int r = 1; r <= records; ++r)
        bytes += QStringLiteral("a%1,b%1,c%1\n").arg(r).toUtf8();
    return DataFiles::write(name, bytes);
}

// Wraps a copy of the loaded table in a shared pointer and sets whether record 0 is the title row.
std::shared_ptr<DzExcel> table(const QString &path, bool titleRow)
{
    auto excel = std::make_shared<DzExcel>(DataFiles::load(path));
    excel->setIsUseFirstRowForTitle(titleRow);
    return excel;
}

// What the window shows.
struct Shown {
    QString title, pages, info;
    QStringList headers;
    int rows = 0;
    // rowAt(0) gives -1 when no row is at the viewport top; topRecord is then left empty.
    int topRow = -1;
    QStringList topRecord;
    QList<int> wholeRows; // rows the table shows whole
};

// Reads everything through the dialog's WdExcelDetailVC child, so it works for any window made by
// makeWindow.
Shown read(QDialog *window)
{
    Shown s;
    auto *vc = window->findChild<WdExcelDetailVC *>();
    s.title = window->windowTitle();
    s.pages = vc->dataNavigationView()->findChild<QLabel *>("pages")->text();
    s.info = vc->dataNavigationView()->findChild<QLabel *>("info")->text();
    QAbstractItemModel *model = vc->tableView()->model();
    for (int c = 0; c < model->columnCount(); ++c)
        s.headers << model->headerData(c, Qt::Horizontal).toString();
    s.rows = model->rowCount();
    s.topRow = vc->tableView()->rowAt(0);
    for (int c = 0; s.topRow >= 0 && c < model->columnCount(); ++c)
        s.topRecord << model->index(s.topRow, c).data().toString();
    // A row counts as whole only when its first cell's rectangle lies entirely inside the
    // viewport.
    const QRect area = vc->tableView()->viewport()->rect();
    for (int r = 0; r < s.rows; ++r) {
        if (area.contains(vc->tableView()->visualRect(model->index(r, 0))))
            s.wholeRows << r;
    }
    return s;
}

// Fails the test if the button is missing or disabled, instead of clicking a control that would
// ignore the click.
void clickBar(QDialog *window, qint64 tag)
{
    auto *vc = window->findChild<WdExcelDetailVC *>();
    QWidget *button = vc->dataNavigationView()->controlWithTag(tag);
    ASSERT_TRUE(button);
    ASSERT_TRUE(button->isEnabled()) << tag;
    QTest::mouseClick(button, Qt::LeftButton);
}

class DataViewWindow : public ::testing::Test {
protected:
    // Each test starts from a fresh home and calls WdExcelDetailVC::install before anything opens.
    void SetUp() override
    {
        TestEnv::freshHome();
        WdExcelDetailVC::install();
    }
    // The page is destroyed first, then MenuHelper's edit label is cleared.
    void TearDown() override
    {
        page.reset();
        MenuHelper::shared().setEditLabel(nullptr);
    }
    std::unique_ptr<HomePageVC> page;
    // Lives as long as the fixture, so every test in it runs in English.
    DataFiles::LanguageScope english{"en"};
};

} // namespace

// Bound to 25 records of 3 columns with a title row: the titles, all 25
// records listed, and the page buttons bring each page's ten to the top.
TEST_F(DataViewWindow, OpensFromTheTopBarAndPagesTenAtATime)
{
    page = std::make_unique<HomePageVC>();
    page->createLabelWithName("Records", "", 50, 30, 0, 0, false);
    page->resize(1200, 800);
    page->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(page.get(), TestEnv::kPatienceMs));
    page->activate(); // the selected tab's page
    MenuHelper::shared().setEditLabel(page->editLabel());
    auto *bar = static_cast<SLTopBarView *>(page->topBarView());
    ASSERT_FALSE(bar->checkDataBtn()->isEnabled()); // nothing bound yet
    RecordBinding::bindDataByExcel(*page->editLabel(), table(csv("people.csv", "Name,Code,Town", 25), true));
    // What the import announces once it has bound the table.
    NotificationCenter::shared().post(QStringLiteral("WDBindExcelNotic"));
    ASSERT_TRUE(UiTest::waitFor([&] { return bar->checkDataBtn()->isEnabled(); }));

    QList<Shown> seen;
    bool nextAtEnd = true;
    // The check-data click below opens a modal dialog, and mouseClick does not return while it is
    // open. This queued lambda runs inside that dialog's loop, drives the window and closes it.
    QTimer::singleShot(0, [&] {
        auto *window = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        ASSERT_TRUE(window);
        auto *vc = window->findChild<WdExcelDetailVC *>();
        // Waits for the page text and a nonempty model, processes pending events, then stores a
        // snapshot.
        const auto settle = [&](const QString &pages) {
            EXPECT_TRUE(UiTest::waitFor([&] { 
                const Shown now = read(window);
                return now.pages == pages && now.rows > 0;
            }));
            QApplication::processEvents();
            seen << read(window);
        };
        EXPECT_EQ(window->size(), QSize(780, 480));
        settle("1/3");
        clickBar(window, TableDataNavigationViewController::NextTag);
        settle("2/3");
        clickBar(window, TableDataNavigationViewController::LastTag);
        settle("3/3");
        // Read on the last page, before First moves away; the expectation below requires it
        // disabled.
        nextAtEnd = vc->dataNavigationView()->controlWithTag(TableDataNavigationViewController::NextTag)->isEnabled();
        clickBar(window, TableDataNavigationViewController::FirstTag);
        settle("1/3");
        // The list only shows what was imported: nothing to add, remove or
        // read again (the three once did nothing), even with a row chosen.
        vc->tableView()->selectRow(2);
        for (qint64 tag : {TableDataNavigationViewController::AddTag, TableDataNavigationViewController::RemoveTag,
                           TableDataNavigationViewController::ReloadTag})
            EXPECT_FALSE(vc->dataNavigationView()->controlWithTag(tag)->isEnabled()) << tag;
        // It closes with its own button.
        ASSERT_TRUE(vc->closeButton());
        EXPECT_TRUE(vc->closeButton()->isVisible());
        QTest::mousePress(vc->closeButton(), Qt::LeftButton);
        EXPECT_FALSE(window->isVisible());
    });
    QTest::mouseClick(bar->checkDataBtn(), Qt::LeftButton);

    // One snapshot per settle: pages 1, 2 and 3, then 1 again.
    ASSERT_EQ(seen.size(), 4);
    const QStringList titles{"Name", "Code", "Town"};
    for (const Shown &s : seen) {
        EXPECT_EQ(s.title, "View Data");
        EXPECT_EQ(s.headers, titles);
        EXPECT_EQ(s.rows, 25); // every record stays listed
        EXPECT_EQ(s.info, "25 records");
    }
    // Each page's records are in view, its first on top as far as the list scrolls.
    const auto pageInView = [](const Shown &s, int first, int last) {
        return s.wholeRows.contains(first) && s.wholeRows.contains(last);
    };
    EXPECT_EQ(seen[0].topRow, 0);
    EXPECT_EQ(seen[0].topRecord, (QStringList{"a1", "b1", "c1"}));
    EXPECT_TRUE(pageInView(seen[0], 0, 9));
    // Page 2 holds rows 10 to 19 with row 0 scrolled out. Page 3 holds only rows 20 to 24, the
    // five left from 25.
    EXPECT_TRUE(pageInView(seen[1], 10, 19));
    EXPECT_FALSE(seen[1].wholeRows.contains(0));
    EXPECT_TRUE(pageInView(seen[2], 20, 24));
    EXPECT_EQ(seen[3].topRow, 0);
    EXPECT_FALSE(nextAtEnd);

    // Closed: no modal window left, the page takes clicks again.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(bar->checkDataBtn()->isEnabled());
    EXPECT_EQ(page->editLabel()->currentPageNumber(), 1);
}

// Headers, rows and the page text for tables of different shapes.
TEST_F(DataViewWindow, ShowsEachTableAsItsShapeGives)
{
    struct Case {
        const char *name;
        std::function<std::shared_ptr<DzExcel>()> make;
        QStringList headers;
        int rows;
        QStringList firstRecord;
        const char *pages;
        const char *info;
    };
    // Without the title row, the title line becomes a record, so 3 records give 4 rows and headers
    // fall back to " ColumnN" with a leading space; an empty title falls back the same way. The
    // chosen indices keep their given order, so the record for 31 (a30) is on top. Sheet index 0
    // or a null table shows nothing and "0/0".
    const Case cases[] = {
        {"equal titles", [] { return table(csv("same.csv", "Name,Name,Town", 3), true); },
         {"Name", "Name", "Town"}, 3, {"a1", "b1", "c1"}, "1/1", "3 records"},
        {"no title row", [] { return table(csv("plain.csv", "Name,Code,Town", 3), false); },
         {" Column1", " Column2", " Column3"}, 4, {"Name", "Code", "Town"}, "1/1", "4 records"},
        {"missing title", [] { return table(csv("gap.csv", "Name,,Town", 2), true); },
         {"Name", " Column2", "Town"}, 2, {"a1", "b1", "c1"}, "1/1", "2 records"},
        {"4 of 40 chosen", [] {
             auto t = table(csv("chosen.csv", "Name,Code,Town", 40), true);
             t->setRowSelectedIndexArray({31, 3, 8, 12});
             return t;
         }, {"Name", "Code", "Town"}, 4, {"a30", "b30", "c30"}, "1/1", "4 records"},
        {"exactly ten", [] { return table(csv("ten.csv", "Name,Code,Town", 10), true); },
         {"Name", "Code", "Town"}, 10, {"a1", "b1", "c1"}, "1/1", "10 records"},
        {"no current sheet", [] {
             auto t = table(csv("nosheet.csv", "Name,Code,Town", 5), true);
             t->setCurrentSheetIndex(0);
             t->setRowSelectedIndexArray({2, 3});
             return t;
         }, {}, 0, {}, "0/0", "0 records"},
        {"no table", [] { return std::shared_ptr<DzExcel>(); }, {}, 0, {}, "0/0", "0 records"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<QDialog> window(WdExcelDetailVC::makeWindow(c.make(), nullptr));
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get(), TestEnv::kPatienceMs));
        ASSERT_TRUE(UiTest::waitFor([&] { return read(window.get()).pages == c.pages; }));
        QApplication::processEvents();
        const Shown s = read(window.get());
        EXPECT_EQ(s.headers, c.headers);
        EXPECT_EQ(s.rows, c.rows);
        EXPECT_EQ(s.topRecord, c.firstRecord);
        EXPECT_EQ(s.info, c.info);
        auto *vc = window->findChild<WdExcelDetailVC *>();
        // Every shape fits on one page or none, so Next and Last are disabled in all cases.
        for (qint64 tag : {TableDataNavigationViewController::NextTag, TableDataNavigationViewController::LastTag})
            EXPECT_FALSE(vc->dataNavigationView()->controlWithTag(tag)->isEnabled());
        if (QString(c.name) == "equal titles") {
            // The two "Name" columns each show their own values, all rows down.
            QAbstractItemModel *m = vc->tableView()->model();
            for (int r = 0; r < 3; ++r) {
                EXPECT_EQ(m->index(r, 0).data().toString(), QStringLiteral("a%1").arg(r + 1));
                EXPECT_EQ(m->index(r, 1).data().toString(), QStringLiteral("b%1").arg(r + 1));
            }
        }
    }
}

// Clicks on the header past its first 20 points are dropped: a column edge
// there cannot be dragged.
TEST_F(DataViewWindow, HeaderTakesNoClicksPastItsFirstPoints)
{
    std::unique_ptr<QDialog> window(WdExcelDetailVC::makeWindow(table(csv("h.csv", "Name,Code,Town", 3), true), nullptr));
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get(), TestEnv::kPatienceMs));
    ASSERT_TRUE(UiTest::waitFor([&] { return read(window.get()).pages == "1/1"; }));
    QHeaderView *header = window->findChild<WdExcelDetailVC *>()->tableView()->horizontalHeader();
    const int width = header->sectionSize(0);
    // Presses one point inside the right edge of the first section, where QHeaderView normally
    // starts a resize, and drags 40 points to the right.
    const QPoint edge(header->sectionViewportPosition(0) + width - 1, header->height() / 2);
    QTest::mousePress(header->viewport(), Qt::LeftButton, {}, edge);
    QTest::mouseMove(header->viewport(), edge + QPoint(40, 0));
    QTest::mouseRelease(header->viewport(), Qt::LeftButton, {}, edge + QPoint(40, 0));
    // The width is unchanged and no sort indicator appears, so the press neither resized nor
    // sorted.
    EXPECT_EQ(header->sectionSize(0), width);
    EXPECT_FALSE(header->isSortIndicatorShown());
}
