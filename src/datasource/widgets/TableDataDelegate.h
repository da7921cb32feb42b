#pragma once

#include "datasource/TableRecords.h"
#include "ui/SLTableHeaderView.h"
#include "ui/TableColumnItem.h"

#include <QAbstractTableModel>
#include <QList>
#include <QPointer>
#include <QTableView>
#include <functional>
#include <memory>

// The data source of a paged table: one row per record, one column per
// column description attached to the table (Table::xx_updateColumnsWithItems).
// A text cell shows the record's value under the column identifier; a check
// box shows and sets it as 0 or 1. Nothing is built per record: cells are
// read when the table paints them. A text is shown (and given as a tip) by
// its first kMaxShownCharacters, edited whole.
class TableDataDelegate : public QAbstractTableModel {
    Q_OBJECT
public:
    using RowChanged = std::function<void(const QVariantMap &record, const QVariantMap &before, int row,
                                          const QString &identifier)>;

    static constexpr qsizetype kMaxShownCharacters = 1000;

    explicit TableDataDelegate(QObject *parent = nullptr);

    QTableView *owner() const { return m_owner; }
    // Serves that table from now on and follows its column descriptions.
    void setOwner(QTableView *table);
    void setRowObjectValueChangedCallback(RowChanged callback) { m_rowChanged = std::move(callback); }

    // The same records as the holder's; rows taken out of the table come back.
    void setData(std::shared_ptr<TableRecords> records);
    const std::shared_ptr<TableRecords> &items() const { return m_items; }
    // The record shown at a table row; empty outside the list.
    QVariantMap itemOfRow(int row) const;
    // Takes a row out of the table, not out of the records.
    void removeRow(int row);
    // The record shown at a table row (-1 outside the list), and how many
    // records were taken out of the table.
    qsizetype recordRow(int row) const;
    qsizetype removedCount() const { return m_removed.size(); }
    // Cells are asked again.
    void reloadData();

    virtual int rowHeight() const { return 32; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void takeColumns();

    QPointer<QTableView> m_owner;
    std::shared_ptr<TableRecords> m_items = std::make_shared<RecordArray>();
    QList<TableColumnItem> m_columns;
    QList<qsizetype> m_removed; // record rows taken out of the table, ascending
    RowChanged m_rowChanged;
};

// Rows 22 points high.
class DemoViewDataDelegate : public TableDataDelegate {
    Q_OBJECT
public:
    using TableDataDelegate::TableDataDelegate;
    int rowHeight() const override { return 22; }
};

// A table header that reacts to the pointer only in its first 20 points;
// clicks further right (sorting, moving, resizing) are taken and dropped.
class DataTableHeaderView : public SLTableHeaderView {
    Q_OBJECT
public:
    static constexpr int kLiveWidth = 20;
    explicit DataTableHeaderView(QWidget *parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    bool absorbs(const QMouseEvent *event) const;
};
