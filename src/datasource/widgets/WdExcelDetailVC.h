#pragma once

#include "datasource/widgets/NoXibDemoViewController.h"

#include <QPointer>
#include <memory>

class DzExcel;
class PreNextBtn;
class QDialog;
class QLabel;

// The read-only "查看数据" window: the records of a label's table, ten to a
// page, under a line that says how to change them. 780 × 480.
class WdExcelDetailVC : public NoXibDemoViewController {
    Q_OBJECT
public:
    static constexpr int kWidth = 780;
    static constexpr int kHeight = 480;
    static inline const QString kStoryboard = QStringLiteral("Excel");
    static inline const QString kIdentifier = QStringLiteral("ExcelDataDetailVC");

    explicit WdExcelDetailVC(QWidget *parent = nullptr);

    // Registers the window under its names: it shows the edited label's table.
    static void install();
    // The window over `parent` showing `excel` (none: the empty list).
    static QDialog *makeWindow(std::shared_ptr<DzExcel> excel, QWidget *parent);
    // Runs that window modally; returns when it is closed.
    static void runModal(std::shared_ptr<DzExcel> excel, QWidget *parent);

    QLabel *explanation() const { return m_explanation; }
    PreNextBtn *closeButton() const { return m_closeBtn; }

protected:
    QTableView *tableXibView() override { return m_testTableView; }
    DataNavigationView *dataNavigationXibView() override { return m_navigationView; }
    QList<TableColumnItem> tableColumnItems() override;
    // The records as imported: nothing to remove or read again here.
    bool canChangeRecords() const override { return false; }
    void makeTestDatas() override;
    void showEvent(QShowEvent *event) override;
    void viewDidAppear();

private:
    QStringList columnTitles() const;

    QPointer<DataNavigationView> m_navigationView;
    QPointer<QTableView> m_testTableView;
    QLabel *m_explanation = nullptr;
    PreNextBtn *m_closeBtn = nullptr;
};
