#pragma once

#include "new_label/RecentLabels.h"

#include <QAbstractListModel>
#include <QListView>
#include <QWidget>

class RecentUseItem;
class SLScroller;

// The records of the grid, in shown order.
class RecentLabelsListModel : public QAbstractListModel {
    Q_OBJECT
public:
    static constexpr int RecordRole = Qt::UserRole + 1;

    using QAbstractListModel::QAbstractListModel;
    void setRecords(const QList<RecentLabels::Record> &records);
    const QList<RecentLabels::Record> &records() const { return m_records; }
    RecentLabels::Record recordAt(int row) const { return m_records.value(row); }
    static RecentLabels::Record recordOf(const QModelIndex &index);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

private:
    QList<RecentLabels::Record> m_records;
};

// The grid itself: Return and Enter open the current cell, Space ticks it in
// management mode.
class RecentGridListView : public QListView {
    Q_OBJECT
public:
    using QListView::QListView;

signals:
    void openRequested(const QModelIndex &index);
    void tickRequested(const QModelIndex &index);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

// The recent-labels grid of the start page: a list view in icon mode with
// fixed 127.5 x 157.5 cells, 18 points between cells and 36 between rows,
// and a slim scroller.
class RecentlyUsedView : public QWidget {
    Q_OBJECT
public:
    explicit RecentlyUsedView(QWidget *parent = nullptr);

    RecentGridListView *collectionView() const { return m_list; }
    RecentLabelsListModel *listModel() const { return m_model; }
    RecentUseItem *item() const { return m_item; }
    SLScroller *verticalScroller() const { return m_scroller; }
    // Pixels a cover is decoded at: the fitted side times the screen's ratio.
    int coverPixels() const;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    RecentGridListView *m_list;
    RecentLabelsListModel *m_model;
    RecentUseItem *m_item;
    SLScroller *m_scroller;
};
