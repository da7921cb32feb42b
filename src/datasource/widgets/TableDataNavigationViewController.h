#pragma once

#include "datasource/DataPageManager.h"
#include "datasource/widgets/DataNavigationView.h"

#include <QPointer>
#include <QString>
#include <QWidget>

class QTableView;

// A view controller whose views a subclass may hand over from its own
// layout; the name says which layout it is.
class XibViewController : public QWidget {
    Q_OBJECT
public:
    explicit XibViewController(const QString &nibName = QString(), QWidget *parent = nullptr);
    const QString &nibName() const { return m_nibName; }

private:
    QString m_nibName;
};

// The base of every window that lists records: a table, and under it a bar
// with add, remove and reload on the left, the record count in the middle
// and first, previous, "page/pages", next and last on the right.
// viewDidLoad() is called by the subclass once it is constructed.
class TableDataNavigationViewController : public XibViewController, public PaginatorDelegate {
    Q_OBJECT
public:
    enum Tag : qint64 { AddTag = 1, RemoveTag, ReloadTag, FirstTag, PreTag, NextTag, LastTag };

    explicit TableDataNavigationViewController(const QString &nibName = QString(), QWidget *parent = nullptr);
    ~TableDataNavigationViewController() override;

    QTableView *tableView();
    QWidget *tableViewScrollView();
    DataNavigationView *dataNavigationView();
    DataPageManager &pageManager() { return m_pageManager; }

    void viewDidLoad();
    virtual DataNavigationItems dataNavigationItemsConfig() const;
    // What a bar button does, by its tag; other tags do nothing.
    void toolButtonClicked(qint64 tag);
    virtual void addNewData() {}
    // Whether addNewData() does anything: the add button is enabled only then.
    virtual bool canAddData() const { return false; }
    // Whether the list may lose rows and be read again; a list that only
    // shows its records has remove and reload disabled.
    virtual bool canChangeRecords() const { return true; }
    void reomoveSelectedData();
    void updatePageInfo();
    // Enables the buttons that can act now.
    void updateToolButtons();
    void computePageNumbers() { m_pageManager.computePageNumbers(); }

    void paginator(DataPageManager &manager, qint64 page, qint64 pageSize) override;
    qint64 totalNumberOfData(const DataPageManager &manager) override;

protected:
    // Views a subclass hands over; none makes the controller build its own.
    virtual QTableView *tableXibView() { return nullptr; }
    // Told the record whose row "−" took out of the table.
    virtual void didRemoveRecord(qsizetype) {}
    virtual QWidget *tableViewXibScrollView() { return nullptr; }
    virtual DataNavigationView *dataNavigationXibView() { return nullptr; }
    virtual void setupAutolayout();
    virtual void tableViewStyleConfig();
    virtual void tableDelegateConfig() {}
    // The model behind the table: takes a row out of what it shows.
    virtual void removeTableRow(int row);
    // The number the bar's count label gives: every record listed, unless a
    // list counts only some of them (the ticked ones of an import).
    virtual qint64 shownRecordCount() const { return m_pageManager.total(); }

private:
    QPointer<QTableView> m_tableView;
    QPointer<QWidget> m_scrollView;
    QPointer<DataNavigationView> m_navigationView;
    bool m_tableFromXib = false;
    DataPageManager m_pageManager{999, this};
};
