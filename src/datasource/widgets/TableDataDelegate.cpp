/*
 * Serves records to a QTableView through the Qt model interface, using the column descriptions
 * stored as a property on the owning table and re-read whenever that property changes. Rows taken
 * out of the table are kept as an ascending list of record indexes; recordRow maps each visible
 * row past them, so a removal never changes the records. Cells are read from the records when
 * asked, and edits and check-box changes are written back and reported through the row-changed
 * callback. The header view in the same file lets the pointer act only near its left edge.
 */
#include "datasource/widgets/TableDataDelegate.h"

#include "ui/ViewExt.h"

#include <QEvent>
#include <QHeaderView>
#include <QMouseEvent>
#include <algorithm>

namespace {

// What a cell or a title shows: the view lays the whole text out to shorten
// it to its column, and a cell may hold megabytes.
QString shownText(const QString &text)
{
    if (text.size() <= TableDataDelegate::kMaxShownCharacters)
        return text;
    // Example: 5000 characters keep the first 1000, or 999 if the 1000th is the first half of a
    // surrogate pair, so no pair is split; an ellipsis follows.
    qsizetype keep = TableDataDelegate::kMaxShownCharacters;
    if (text.at(keep - 1).isHighSurrogate())
        --keep;
    return text.left(keep) + QChar(0x2026);
}

} // namespace

TableDataDelegate::TableDataDelegate(QObject *parent)
    : QAbstractTableModel(parent)
{
}

void TableDataDelegate::setOwner(QTableView *table)
{
    // The filter moves with the owner, so only the current table's column property reaches
    // takeColumns.
    if (m_owner)
        m_owner->removeEventFilter(this);
    m_owner = table;
    if (m_owner)
        m_owner->installEventFilter(this);
    // A reset, because the new table may have a different number of columns.
    beginResetModel();
    m_columns = Table::xx_columnItems(m_owner);
    endResetModel();
}

bool TableDataDelegate::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_owner && event->type() == QEvent::DynamicPropertyChange
        && static_cast<QDynamicPropertyChangeEvent *>(event)->propertyName() == Table::kColumnItemsProperty)
        takeColumns();
    return QAbstractTableModel::eventFilter(watched, event);
}

void TableDataDelegate::takeColumns()
{
    const QList<TableColumnItem> columns = Table::xx_columnItems(m_owner);
    // Views accept a change in column count only through a reset; with the same count, headers and
    // cells are repainted while selection and scroll position stay.
    if (columns.size() != m_columns.size()) {
        beginResetModel();
        m_columns = columns;
        endResetModel();
        return;
    }
    m_columns = columns;
    if (!m_columns.isEmpty())
        emit headerDataChanged(Qt::Horizontal, 0, int(m_columns.size()) - 1);
    reloadData();
}

void TableDataDelegate::setData(std::shared_ptr<TableRecords> records)
{
    Q_ASSERT(records);
    // In a release build a null set is replaced by an empty one, keeping m_items non-null for
    // every count and value call.
    if (!records)
        records = std::make_shared<RecordArray>();
    if (records == m_items && m_removed.isEmpty()) {
        // Same records, same rows: only the cells are asked again.
        reloadData();
        return;
    }
    // Another set, or removed rows to bring back, changes the row count, so the model is reset and
    // the removal list emptied.
    beginResetModel();
    m_items = std::move(records);
    m_removed.clear();
    endResetModel();
}

qsizetype TableDataDelegate::recordRow(int row) const
{
    if (row < 0 || row >= rowCount())
        return -1;
    // Each removed record at or below the running index pushes it one further. Example: records 0
    // to 5 with 1 and 3 removed show 0, 2, 4, 5; row 2 starts at 2, passes 1 to 3, passes 3 to 4:
    // record 4.
    qsizetype source = row;
    for (qsizetype removed : m_removed) {
        if (removed <= source)
            ++source;
        else
            break;
    }
    return source;
}

QVariantMap TableDataDelegate::itemOfRow(int row) const
{
    const qsizetype source = recordRow(row);
    return source < 0 ? QVariantMap() : m_items->record(source);
}

void TableDataDelegate::removeRow(int row)
{
    const qsizetype source = recordRow(row);
    if (source < 0)
        return;
    beginRemoveRows({}, row, row);
    // lower_bound keeps the list ascending, which recordRow's early break needs; source is never
    // already listed because recordRow skips removed records.
    m_removed.insert(std::lower_bound(m_removed.begin(), m_removed.end(), source), source);
    endRemoveRows();
}

void TableDataDelegate::reloadData()
{
    if (rowCount() > 0 && columnCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

int TableDataDelegate::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    // Clamped because the view counts rows in int while the record set counts in qsizetype.
    return int(std::min<qsizetype>(m_items->count() - m_removed.size(), std::numeric_limits<int>::max()));
}

int TableDataDelegate::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant TableDataDelegate::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.column() >= m_columns.size())
        return {};
    const TableColumnItem &column = m_columns.at(index.column());
    const qsizetype source = recordRow(index.row());
    // The size hint is given even outside the list, from the column width and the row height.
    if (role == Qt::SizeHintRole)
        return QSize(int(column.width), rowHeight());
    if (source < 0)
        return {};
    // cellType 3 columns are check boxes: they answer only the check state, checked for any
    // nonzero value.
    if (column.cellType == 3) {
        if (role != Qt::CheckStateRole)
            return {};
        const QVariant v = m_items->value(source, column.identifier);
        return v.toLongLong() != 0 ? Qt::Checked : Qt::Unchecked;
    }
    if (role == Qt::DisplayRole || role == Qt::EditRole || role == Qt::ToolTipRole) {
        const QVariant v = m_items->value(source, column.identifier);
        // A missing value shows as empty text.
        const QString text = v.isValid() ? v.toString() : QString();
        // Edited whole; shown by its beginning.
        return role == Qt::EditRole ? text : shownText(text);
    }
    return {};
}

QVariant TableDataDelegate::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= m_columns.size())
        return QAbstractTableModel::headerData(section, orientation, role);
    const TableColumnItem &column = m_columns.at(section);
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
        return shownText(column.title.value_or(QString()));
    // The column's horizontal alignment, always centred vertically.
    if (role == Qt::TextAlignmentRole)
        return int(column.headerAlignment | Qt::AlignVCenter);
    return {};
}

Qt::ItemFlags TableDataDelegate::flags(const QModelIndex &index) const
{
    if (!index.isValid() || index.column() >= m_columns.size())
        return Qt::NoItemFlags;
    const TableColumnItem &column = m_columns.at(index.column());
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Check boxes are toggled, never edited as text; other columns are editable only when their
    // description says so.
    if (column.cellType == 3)
        f |= Qt::ItemIsUserCheckable;
    else if (column.editable)
        f |= Qt::ItemIsEditable;
    return f;
}

bool TableDataDelegate::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || index.column() >= m_columns.size())
        return false;
    const TableColumnItem &column = m_columns.at(index.column());
    const qsizetype source = recordRow(index.row());
    if (source < 0)
        return false;
    QVariant stored;
    // Only a check state on a check box, stored as 1 or 0, or an edit on an editable text column
    // is written; every other role or column is refused.
    if (column.cellType == 3 && role == Qt::CheckStateRole)
        stored = qint64(value.toInt() == Qt::Checked ? 1 : 0);
    else if (column.cellType != 3 && column.editable && role == Qt::EditRole)
        stored = value.toString();
    else
        return false;
    // Copied before the write so the callback gets the record both as it was and as it is; the row
    // it gets is the table row, not the record index.
    const QVariantMap before = m_items->record(source);
    m_items->setValue(source, column.identifier, stored);
    emit dataChanged(index, index);
    if (m_rowChanged)
        m_rowChanged(m_items->record(source), before, index.row(), column.identifier);
    return true;
}

DataTableHeaderView::DataTableHeaderView(QWidget *parent)
    : SLTableHeaderView(Qt::Horizontal, parent)
{
    setSectionsClickable(false);
    setSortIndicatorShown(false);
}

bool DataTableHeaderView::absorbs(const QMouseEvent *event) const
{
    // Positions from 20 onward, counted from the header's left edge, are taken; the first 20
    // behave as in the base header.
    return event->position().x() >= kLiveWidth;
}

void DataTableHeaderView::mousePressEvent(QMouseEvent *event)
{
    if (absorbs(event))
        event->accept();
    else
        SLTableHeaderView::mousePressEvent(event);
}

void DataTableHeaderView::mouseReleaseEvent(QMouseEvent *event)
{
    if (absorbs(event))
        event->accept();
    else
        SLTableHeaderView::mouseReleaseEvent(event);
}

void DataTableHeaderView::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (absorbs(event))
        event->accept();
    else
        SLTableHeaderView::mouseDoubleClickEvent(event);
}

void DataTableHeaderView::mouseMoveEvent(QMouseEvent *event)
{
    // A move with a button held always reaches the base header, so a drag begun in the live strip
    // carries on past it.
    if (absorbs(event) && event->buttons() == Qt::NoButton)
        event->accept(); // no resize cursor where a press is dropped
    else
        SLTableHeaderView::mouseMoveEvent(event);
}
