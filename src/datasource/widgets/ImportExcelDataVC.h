#pragma once

#include "datasource/ExcelModel.h"

#include <QList>
#include <QPointer>
#include <QWidget>
#include <memory>

class DzExcel;
class PreNextBtn;
class QDialog;
class QLabel;
class QListWidget;
class QPushButton;

// One row of the recent data files: icon, file name, import time; darker
// when it is the chosen entry.
class ExcelListCell : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 30;
    explicit ExcelListCell(QWidget *parent = nullptr);
    const ExcelModel &model() const { return m_model; }
    void setModel(const ExcelModel &model);
    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *timeLabel() const { return m_timeLabel; }

private:
    void setUpView();

    ExcelModel m_model;
    QLabel *m_imageV = nullptr;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_timeLabel = nullptr;
};

// Step 1 of the data import: the recent data files, "浏览..." to add one,
// and "打开" to read the chosen one off the GUI thread and go on to step 2,
// which closes this window when it ends.
class ImportExcelDataVC : public QWidget {
    Q_OBJECT
public:
    static inline const QString kStoryboard = QStringLiteral("Excel");
    static inline const QString kIdentifier = QStringLiteral("ImportExcelDataVC");
    static inline const QString kResultIdentifier = QStringLiteral("ImportExcelDataResultVC");

    explicit ImportExcelDataVC(QWidget *parent = nullptr);

    // Registers both steps under their names.
    static void install();
    static QDialog *makeWindow(QWidget *parent);

    const QList<ExcelModel> &dataArray() const { return m_dataArray; }
    // Index of the chosen entry in dataArray, -1 for none.
    int selectedRow() const { return m_selected; }
    PreNextBtn *openBtn() const { return m_openBtn; }
    PreNextBtn *closeBtn() const { return m_closeBtn; }
    QPushButton *browseLink() const { return m_browseLink; }
    QListWidget *tableView() const { return m_tableView; }
    // True from Open until the read table came back.
    bool isLoading() const { return m_loading; }

    void broweAction();
    void tableViewSelectionDidChange(int row);
    void clickDoneBtn();
    void clickCloseBtn();
    void showResultVc(const std::shared_ptr<DzExcel> &excel);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void loadList();
    void reloadTable();
    void reloadOpenBtn();
    void closeWindow();

    QList<ExcelModel> m_dataArray;
    int m_selected = -1;
    QListWidget *m_tableView = nullptr;
    PreNextBtn *m_openBtn = nullptr;
    PreNextBtn *m_closeBtn = nullptr;
    QPushButton *m_browseLink = nullptr;
    bool m_loading = false;
};
