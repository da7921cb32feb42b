#pragma once

#include "canvas/widgets/DataColumnMenu.h"

#include <QFrame>
#include <QList>
#include <QPointer>
#include <memory>

class DzExcel;
class QLabel;
class QListWidget;
class QListWidgetItem;
class SizeModel;

// The column picker of a data-bound element: a dark pop-up list titled
// "选择要导入的数据" with one row per column of the label's table, showing
// the column's text in the current record and a check box. Every tick or
// untick reports the ticked columns' 1-based positions joined by ",". A click
// outside the list or a scroll of the canvas closes it.
class ExcelMenuView : public QFrame {
    Q_OBJECT
public:
    static constexpr int kRowHeight = 24;
    static constexpr int kVisibleRows = 7;

    explicit ExcelMenuView(QWidget *parent = nullptr);
    ~ExcelMenuView() override;

    // Makes the canvas show this picker for its data-column buttons.
    static void install();

    // One entry per column of `excel` (title: the column's text in record
    // `pageIndex`, 1-based index, ticked when listed in `selectedDataIndexs`).
    void reloadWithExcel(const std::shared_ptr<DzExcel> &excel, int pageIndex, const QString &selectedDataIndexs);
    const QList<std::shared_ptr<SizeModel>> &dataSourceArr() const { return m_dataSourceArr; }
    void setCheckBoxCallBack(std::function<void(const QString &ticked)> callBack)
    {
        m_checkBoxCallBack = std::move(callBack);
    }
    // Shows the picker under `anchor`, its list shortened to end at the
    // anchor window's bottom edge.
    void showMenu(QWidget *anchor);
    // Closes the picker and hides the anchor.
    void clickTouchBtn();

    QListWidget *tableView() const { return m_tableView; }
    // The text a row shows for an entry (its title, or the column's number).
    static QString rowTitle(const SizeModel &entry, int row);

protected:
    void hideEvent(QHideEvent *event) override;

private:
    void rowChanged(QListWidgetItem *item);

    QLabel *m_titleLabel;
    QListWidget *m_tableView;
    QList<std::shared_ptr<SizeModel>> m_dataSourceArr;
    std::function<void(const QString &)> m_checkBoxCallBack;
    QPointer<QWidget> m_anchor;
    bool m_filling = false;
};
