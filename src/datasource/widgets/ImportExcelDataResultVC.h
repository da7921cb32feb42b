#pragma once

#include "datasource/TableRecords.h"
#include "datasource/widgets/NoXibDemoViewController.h"

#include <QByteArray>
#include <QPointer>
#include <memory>

class DzExcel;
class PreNextBtn;
class QDialog;
class QLabel;
class SLDownMenuView;
class WdSwitch;

// The records of one sheet as step 2 lists them: a "primary" flag per record
// (1 chosen, 0 not) beside the sheet's columns, read from the table when
// shown. Choosing all or none touches one byte per record.
class ImportRecords : public TableRecords {
public:
    static inline const QString kPrimary = QStringLiteral("primary");

    // identifiers[c - 1] names column c of `sheet`.
    ImportRecords(std::shared_ptr<const DzExcel> excel, int sheet, QStringList identifiers);

    qsizetype count() const override { return m_chosen.size(); }
    QVariant value(qsizetype row, const QString &identifier) const override;
    void setValue(qsizetype row, const QString &identifier, const QVariant &value) override;
    QStringList identifiers() const override;

    // Every record the user has not removed becomes chosen or not.
    void setAllChosen(bool chosen);
    qsizetype chosenCount() const { return m_chosenCount; }
    bool isChosen(qsizetype row) const { return m_chosen.at(row) == kChosen; }
    // A record removed from the list ("−") is no longer chosen nor counted.
    void remove(qsizetype row);
    qsizetype keptCount() const { return count() - m_removedCount; }

private:
    std::shared_ptr<const DzExcel> m_excel;
    int m_sheet;
    QStringList m_identifiers;
    QHash<QString, int> m_columns;
    static constexpr char kChosen = 1, kRemoved = 2;
    QByteArray m_chosen; // per record: 0, kChosen or kRemoved
    qsizetype m_chosenCount = 0;
    qsizetype m_removedCount = 0;
};

// A table header whose first section carries the check-all box.
class CheckAllHeaderView : public DataTableHeaderView {
    Q_OBJECT
public:
    explicit CheckAllHeaderView(QWidget *parent = nullptr);
    bool isChecked() const { return m_checked; }
    void setChecked(bool on);
    // Where the box sits in the first section.
    QRect boxRect() const;

signals:
    void toggled();

protected:
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    bool m_checked = true;
};

// Step 2 of the data import: the sheet, whether its first row holds the
// column titles, and one tick per record; "导入" binds the ticked records to
// the edited label.
class ImportExcelDataResultVC : public NoXibDemoViewController {
    Q_OBJECT
public:
    static constexpr int kWidth = 780;
    static constexpr int kHeight = 480;

    explicit ImportExcelDataResultVC(QWidget *parent = nullptr);

    // The window showing `excel`.
    static QDialog *makeWindow(std::shared_ptr<DzExcel> excel, QWidget *parent);

    int currentSheetIndex() const { return m_currentSheetIndex; }
    bool isUseFirstRowForTitle() const { return m_isUseFirstRowForTitle; }
    bool isSelectedAll() const { return m_isSelectedAll; }
    ImportRecords *records() const;
    SLDownMenuView *sheetMenu() const { return m_sheetMenu; }
    WdSwitch *titleSwitch() const { return m_switch; }
    CheckAllHeaderView *headerV() const { return m_headerV; }
    PreNextBtn *doneBtn() const { return m_doneBtn; }
    PreNextBtn *cancelBtn() const { return m_cancelBtn; }

    void chooseSheet(int sheet);
    void switchAction();
    void checkAll();
    void clickDoneBtn();
    void clickCloseBtn();
    void reloadDoneBtn();

protected:
    void setUpView() override;
    QList<TableColumnItem> tableColumnItems() override;
    void makeTestDatas() override;
    QTableView *tableXibView() override { return m_testTableView; }
    DataNavigationView *dataNavigationXibView() override { return m_navigationView; }
    void showEvent(QShowEvent *event) override;
    // A removed record is not imported, and the check-all box follows.
    void didRemoveRecord(qsizetype record) override;
    // The records Import takes: the ticked ones.
    qint64 shownRecordCount() const override;

private:
    QStringList columnTitles() const;
    void closeWindow(bool accepted);
    void refreshCheckAll();

    int m_currentSheetIndex = 1;
    bool m_isUseFirstRowForTitle = true;
    bool m_isSelectedAll = true;
    bool m_setUp = false;
    QPointer<QTableView> m_testTableView;
    QPointer<DataNavigationView> m_navigationView;
    CheckAllHeaderView *m_headerV = nullptr;
    SLDownMenuView *m_sheetMenu = nullptr;
    WdSwitch *m_switch = nullptr;
    PreNextBtn *m_doneBtn = nullptr;
    PreNextBtn *m_cancelBtn = nullptr;
    QLabel *m_chooseLabel = nullptr;
};
