#pragma once

#include "materials/LogoModel.h"

#include <QAbstractListModel>
#include <QHash>
#include <QListView>
#include <functional>
#include <memory>

class LogoCollectionItem;

// The pictures a grid shows, one row each.
class LogoGridModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;
    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    const QList<std::shared_ptr<LogoModel>> &models() const { return m_models; }
    void setModels(const QList<std::shared_ptr<LogoModel>> &models);
    // Repaints every cell (the models changed in place).
    void reloadData();

private:
    QList<std::shared_ptr<LogoModel>> m_models;
};

// A grid of picture cells, 51 × 72 with 6 between them. Cells are made for
// the rows that come into view and dropped again when far out of it, so a
// group of hundreds of pictures loads only what is seen. Kinds 1 and 2
// select on a click; kind 0 cells time their clicks themselves.
class LogoGridView : public QListView {
    Q_OBJECT
public:
    explicit LogoGridView(qint64 logoType, QWidget *parent = nullptr);

    qint64 logoType() const { return m_logoType; }
    LogoGridModel *gridModel() const { return m_model; }
    void setModels(const QList<std::shared_ptr<LogoModel>> &models);
    void reloadData();
    // The cell showing `row`, made when needed.
    LogoCollectionItem *itemAt(int row);
    bool isLaidOut() const;
    // The cell showing `row` when there is one; never makes one.
    LogoCollectionItem *existingItem(int row) const { return m_items.value(row); }
    // Cells that exist now (the rows in or near view).
    int liveItemCount() const { return int(m_items.size()); }
    void setReloadCllBack(std::function<void(const std::shared_ptr<LogoModel> &)> block);
    QRect cellRect(int row) const { return visualRect(m_model->index(row)); }

signals:
    // A row picked by a click or the keyboard (kinds 1 and 2).
    void rowSelected(int row);
    void rowDoubleClicked(int row);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void focusInEvent(QFocusEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void dropFarItems();
    void dropAllItems();
    // The cell under a point of the viewport and whether the star was hit.
    int rowAt(const QPoint &pos, bool *onStar) const;

    qint64 m_logoType;
    LogoGridModel *m_model;
    QHash<int, LogoCollectionItem *> m_items;
    std::function<void(const std::shared_ptr<LogoModel> &)> m_reloadCllBack;
    bool m_selecting = false;
};
