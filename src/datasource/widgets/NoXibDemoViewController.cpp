/*
 * Shows one sheet's records in the paged table and hands them to a lazily made
 * DemoViewDataDelegate. updateDataWithSheetIneex rebuilds the columns, lets the subclass make the
 * records, recounts the pages and moves to page 1. The page manager's paginator call is answered
 * one event-loop turn later with the whole record set and a scroll to the page's first record.
 * Sheet 1 is shown once, on the first show the program itself causes.
 */
#include "datasource/widgets/NoXibDemoViewController.h"

#include "datasource/DzExcel.h"
#include "ui/ViewExt.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPointer>
#include <QShowEvent>
#include <QTableView>
#include <QTimer>

NoXibDemoViewController::NoXibDemoViewController(const QString &nibName, QWidget *parent)
    : TableDataNavigationViewController(nibName, parent)
{
}

void NoXibDemoViewController::setExcel(std::shared_ptr<DzExcel> excel)
{
    m_excel = std::move(excel);
    setUpView();
}

void NoXibDemoViewController::setDatas(std::shared_ptr<TableRecords> datas)
{
    // A null set becomes an empty one, so m_datas is never null and count() needs no check.
    m_datas = datas ? std::move(datas) : std::make_shared<RecordArray>();
}

DemoViewDataDelegate *NoXibDemoViewController::dataDelegate()
{
    if (!m_dataDelegate) {
        m_dataDelegate = new DemoViewDataDelegate(this);
        m_dataDelegate->setOwner(tableView());
    }
    return m_dataDelegate;
}

void NoXibDemoViewController::tableDelegateConfig()
{
    QTableView *table = tableView();
    table->setModel(dataDelegate());
    // Set again after setModel so the columns are read anew under a model reset.
    dataDelegate()->setOwner(table);
    // Lowered to 1 so the header's own minimum cannot raise the delegate's row height (22 here);
    // the fixed mode then gives every row exactly that height.
    table->verticalHeader()->setMinimumSectionSize(1);
    table->verticalHeader()->setDefaultSectionSize(dataDelegate()->rowHeight());
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
}

void NoXibDemoViewController::updateDataWithSheetIneex(int sheet)
{
    m_sheetIndex = sheet;
    tableViewColumnConfig();
    makeTestDatas();
    pageManager().setPageSize(kPageSize);
    computePageNumbers();
    // goFirstPage returns false when there is no page; the delegate still takes the current set so
    // the previous sheet's rows go.
    if (!pageManager().goFirstPage())
        dataDelegate()->setData(m_datas); // no records: no rows
    updatePageInfo();
    dataDelegate()->reloadData();
}

void NoXibDemoViewController::tableViewColumnConfig()
{
    const QList<TableColumnItem> items = tableColumnItems();
    if (!items.isEmpty())
        Table::xx_updateColumnsWithItems(tableView(), items);
}

void NoXibDemoViewController::paginator(DataPageManager &, qint64 page, qint64 pageSize)
{
    // Answered in a later turn of the loop, as the table reads its list there.
    QPointer<NoXibDemoViewController> self(this);
    const std::shared_ptr<TableRecords> records = m_datas;
    // Example: page 2 with 10 per page scrolls to record 20; with 15 records the index is clamped
    // to 14.
    QTimer::singleShot(0, this, [self, records, page, pageSize] {
        // The controller may be gone, or another sheet's records set in place, before this runs;
        // the answer is then dropped.
        if (!self || self->m_datas != records)
            return;
        self->dataDelegate()->setData(records);
        self->updatePageInfo();
        // Every record stays listed; the page's first record comes to the top.
        Table::scalToIndex(self->tableView(), int(std::min<qint64>(page * pageSize, records->count() - 1)));
    });
}

qint64 NoXibDemoViewController::totalNumberOfData(const DataPageManager &)
{
    // Rows taken out of the table no longer count ("8 records" once stayed).
    const qsizetype removed = dataDelegate()->items() == m_datas ? dataDelegate()->removedCount() : 0;
    // Example: 8 records with one row taken out of this same set gives 7; removals made while the
    // delegate held another set are not subtracted.
    return m_datas->count() - removed;
}

void NoXibDemoViewController::viewWillAppear()
{
    updateDataWithSheetIneex(1);
}

void NoXibDemoViewController::showEvent(QShowEvent *event)
{
    // Spontaneous shows, sent by the window system, do not count as the first appearance.
    if (!m_appeared && !event->spontaneous()) {
        m_appeared = true;
        viewWillAppear();
    }
    TableDataNavigationViewController::showEvent(event);
}
