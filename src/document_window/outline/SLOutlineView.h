#pragma once

#include "ui/SLBaseView.h"

#include <QAbstractListModel>
#include <QPointer>
#include <functional>
#include <memory>

class QLabel;
class QListView;
class QPushButton;
class WdLabel;
class WdRectObject;
class SLOutlineView;

// The rows of the layer outline: the label's created elements, topmost
// first, hidden PDF pages left out. Rows are dragged to a new place with a
// private MIME type.
class LayerOutlineModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { TitleRole = Qt::UserRole + 1, LockedRole, SelectedRole, ElementRole };
    static constexpr const char *kRowsMimeType = "application/x-tabrino-layer-rows";

    explicit LayerOutlineModel(SLOutlineView *owner);
    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    Qt::DropActions supportedDropActions() const override { return Qt::MoveAction; }
    QStringList mimeTypes() const override;
    QMimeData *mimeData(const QModelIndexList &indexes) const override;
    bool dropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column,
                      const QModelIndex &parent) override;
    void reset() { beginResetModel(); endResetModel(); }

    // The language key of an element's kind ("二维码", "地址", ...).
    static QString titleKey(const WdRectObject &element);

private:
    SLOutlineView *m_owner;
};

// The layer outline of the right bar: heading with lock-all, one row per
// element (thumbnail, kind, lock), selection, drag reorder and the four
// stacking commands. Reloads are coalesced into one pass per turn of the
// event loop. Lock and order changes are undoable.
class SLOutlineView : public SLBaseView {
    Q_OBJECT
public:
    explicit SLOutlineView(QWidget *parent = nullptr);
    ~SLOutlineView() override;

    WdLabel *label() const;
    void setLabel(WdLabel *label);
    const QList<std::shared_ptr<WdRectObject>> &entries() const { return m_entries; }
    QListView *tableView() const { return m_list; }
    LayerOutlineModel *model() const { return m_model; }
    QString lockAllImage() const { return m_lockAllImage; }
    QPushButton *lockAllButton() const { return m_lockAllButton; }
    QLabel *otlineTitleLabel() const { return m_heading; }

    // One re-read of the whole outline at the next turn of the event loop.
    void reload();
    // How many re-reads ran (each queued burst counts once).
    int reloadPasses() const { return m_passes; }
    void checkLabelLock();
    void clickLockBtn();
    // 0 to front, 1 forward, 2 backward, anything else to back.
    void sortLayerWithIndex(int code);
    void moveObjectAtIndex(int from, int to, QList<std::shared_ptr<WdRectObject>> &array);
    // A drop of entry `from` above row `row`.
    void dropRow(int from, int row);
    // A click on a row (-1: below the last row).
    void selectRow(int row);
    // A click on a row's lock toggle.
    void toggleLock(int row);
    bool isRowHovered(int row) const { return row == m_hoverRow; }
    void setSelectIndexCllback(std::function<void()> block) { m_selectIndexCllback = std::move(block); }

    // The outline of the current label (for the document-wide refresh).
    static SLOutlineView *current();

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void rebuildEntries();
    void recordOrder();
    void runPass();

    QPointer<QObject> m_label;
    QList<std::shared_ptr<WdRectObject>> m_entries;
    LayerOutlineModel *m_model;
    QListView *m_list;
    SLBaseView *m_divider;
    QLabel *m_heading;
    QPushButton *m_lockAllButton;
    QString m_lockAllImage;
    bool m_queued = false;
    bool m_inPass = false;
    int m_passes = 0;
    int m_selectedRow = -1;
    int m_hoverRow = -1;
    std::function<void()> m_selectIndexCllback;
};
