/*
 * Builds the recent-labels grid from three parts. RecentLabelsListModel holds shared record
 * pointers, RecentUseItem paints each row, and RecentGridListView turns Return/Enter and Space on
 * the current cell into openRequested and tickRequested. RecentlyUsedView wires them together in
 * icon mode with a fixed grid and the custom scroller, and lays the items out again on each
 * resize. Because the records are shared pointers, changes the delegate makes to a record are seen
 * through the model without copying.
 */
#include "new_label/widgets/RecentlyUsedView.h"

#include "new_label/widgets/RecentUseItem.h"
#include "ui/SLScroller.h"
#include "ui/Theme.h"

#include <QKeyEvent>
#include <QScreen>
#include <QVBoxLayout>
#include <QtMath>

void RecentLabelsListModel::setRecords(const QList<RecentLabels::Record> &records)
{
    beginResetModel();
    m_records = records;
    // Stamps each record with its row, so selectedIndex follows the order passed in; each reset
    // renumbers from 0.
    for (qsizetype i = 0; i < m_records.size(); ++i)
        m_records[i]->selectedIndex = quint64(i);
    endResetModel();
}

RecentLabels::Record RecentLabelsListModel::recordOf(const QModelIndex &index)
{
    const auto *model = qobject_cast<const RecentLabelsListModel *>(index.model());
    // Returns a null record for an index from another model type, or for a row out of range, where
    // QList::value yields a default-constructed pointer.
    return model ? model->recordAt(index.row()) : nullptr;
}

int RecentLabelsListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_records.size());
}

QVariant RecentLabelsListModel::data(const QModelIndex &index, int role) const
{
    const RecentLabels::Record r = recordAt(index.row());
    if (!r)
        return {};
    // Tooltips show the file path; display and accessibility text show the same name the delegate
    // paints.
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole || role == Qt::ToolTipRole)
        return role == Qt::ToolTipRole ? r->labelPath : RecentUseItem::shownName(*r);
    return {};
}

void RecentGridListView::keyPressEvent(QKeyEvent *event)
{
    const QModelIndex index = currentIndex();
    // Keys act only on a valid current cell; otherwise they fall through to normal list
    // navigation.
    if (index.isValid() && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        emit openRequested(index);
        return;
    }
    if (index.isValid() && event->key() == Qt::Key_Space) {
        emit tickRequested(index);
        return;
    }
    QListView::keyPressEvent(event);
}

RecentlyUsedView::RecentlyUsedView(QWidget *parent)
    : QWidget(parent)
    , m_list(new RecentGridListView(this))
    , m_model(new RecentLabelsListModel(this))
    , m_item(new RecentUseItem(this))
    , m_scroller(new SLScroller(Qt::Vertical, Theme::ToolBar.color(), Theme::Black.color()))
{
    setObjectName(QStringLiteral("RecentlyUsedView"));
    m_list->setObjectName(QStringLiteral("collectionView"));
    m_list->setModel(m_model);
    m_list->setItemDelegate(m_item);
    m_list->setViewMode(QListView::IconMode);
    m_list->setFlow(QListView::LeftToRight);
    m_list->setWrapping(true);
    m_list->setResizeMode(QListView::Adjust);
    m_list->setMovement(QListView::Static);
    m_list->setUniformItemSizes(true);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setDragEnabled(false);
    m_list->setAcceptDrops(false);
    m_list->viewport()->setAcceptDrops(false);
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_list->setVerticalScrollBar(m_scroller);
    // A cell of 127.5 x 157.5 with 18 between cells and 36 between rows.
    m_list->setGridSize(QSize(qCeil(RecentUseItem::kWidth) + 18, qCeil(RecentUseItem::kHeight) + 36));
    m_list->setStyleSheet(QStringLiteral("QListView { background: %1; border: none; }").arg(Theme::ToolBar.name()));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_list);
}

int RecentlyUsedView::coverPixels() const
{
    const qreal ratio = devicePixelRatioF();
    // Ratios below 1 count as 1; at ratio 2 a cover side of s points becomes ceil(2s) pixels.
    return qCeil(RecentLabels::kCoverSide * std::max<qreal>(1, ratio));
}

void RecentlyUsedView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Runs the wrapping again so the number of cells per row follows the new width.
    m_list->doItemsLayout();
}
