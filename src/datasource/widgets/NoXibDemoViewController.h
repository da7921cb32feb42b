#pragma once

#include "datasource/TableRecords.h"
#include "datasource/widgets/TableDataDelegate.h"
#include "datasource/widgets/TableDataNavigationViewController.h"
#include "ui/TableColumnItem.h"

#include <QList>
#include <memory>

class DzExcel;

// The paged table filled from one spreadsheet table: a subclass says which
// columns (tableColumnItems) and records (makeTestDatas) a sheet gives; this
// class builds the columns, fills the record set, counts the pages and hands
// the records to the table. Page size 10.
class NoXibDemoViewController : public TableDataNavigationViewController {
    Q_OBJECT
public:
    static constexpr qint64 kPageSize = 10;

    explicit NoXibDemoViewController(const QString &nibName = QString(), QWidget *parent = nullptr);

    const std::shared_ptr<DzExcel> &excel() const { return m_excel; }
    void setExcel(std::shared_ptr<DzExcel> excel);
    int sheetIndex() const { return m_sheetIndex; }
    const std::shared_ptr<TableRecords> &datas() const { return m_datas; }
    void setDatas(std::shared_ptr<TableRecords> datas);
    DemoViewDataDelegate *dataDelegate();

    // Shows a sheet (1-based): columns, records, pages, page 1.
    void updateDataWithSheetIneex(int sheet);
    void tableViewColumnConfig();

    void paginator(DataPageManager &manager, qint64 page, qint64 pageSize) override;
    qint64 totalNumberOfData(const DataPageManager &manager) override;

protected:
    virtual void setUpView() {}
    virtual QList<TableColumnItem> tableColumnItems() { return {}; }
    virtual void makeTestDatas() {}
    void tableDelegateConfig() override;
    // Shows sheet 1 before the view first appears.
    virtual void viewWillAppear();
    void showEvent(QShowEvent *event) override;

private:
    std::shared_ptr<DzExcel> m_excel;
    int m_sheetIndex = 0;
    std::shared_ptr<TableRecords> m_datas = std::make_shared<RecordArray>();
    DemoViewDataDelegate *m_dataDelegate = nullptr;
    bool m_appeared = false;
};
