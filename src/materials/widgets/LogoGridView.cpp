/*
 * Shows a list of LogoModels as a wrapping icon-mode QListView whose cells are drawn by
 * LogoCollectionItem objects. LogoGridModel only holds the models and answers tooltips. itemAt
 * creates a row's cell on first paint and keeps it in m_items; dropFarItems removes far cells once
 * more than 240 are alive, and setModels drops them all. Mouse presses are routed through rowAt.
 * Star hits toggle the favourite, type 0 grids hand clicks to the cell's own timing, and other
 * types use QListView's current index, reported as rowSelected, with double clicks reported as
 * rowDoubleClicked.
 */
#include "materials/widgets/LogoGridView.h"

#include "materials/widgets/LogoCollectionItem.h"
#include "ui/SLScroller.h"
#include "ui/Theme.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>

namespace {

// Each grid slot is the 51 × 72 cell plus this gap, 57 × 78 in all.
constexpr int kSpacing = 6;
// Cells kept beyond the visible ones before far ones are dropped.
constexpr int kKeptItems = 240;

// Paints each row through its LogoCollectionItem and creates that cell on demand, so the view
// shows only what its cells hold.
class LogoCellDelegate : public QStyledItemDelegate {
public:
    explicit LogoCellDelegate(LogoGridView *view)
        : QStyledItemDelegate(view)
        , m_view(view)
    {
    }
    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        return {LogoCollectionItem::kWidth, LogoCollectionItem::kHeight};
    }
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        if (LogoCollectionItem *item = m_view->itemAt(index.row())) {
            // The cell keeps its fixed size at the slot's top-left corner; the spacing stays to
            // its right and below it.
            const QRect cell(option.rect.topLeft(), QSize(LogoCollectionItem::kWidth, LogoCollectionItem::kHeight));
            item->paint(*painter, cell);
        }
    }

private:
    LogoGridView *m_view;
};

} // namespace

int LogoGridModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_models.size());
}

QVariant LogoGridModel::data(const QModelIndex &index, int role) const
{
    // Rows past the list give no data.
    if (!index.isValid() || index.row() >= m_models.size())
        return {};
    if (role == Qt::ToolTipRole || role == Qt::AccessibleTextRole) {
        const QString &name = m_models.at(index.row())->imageName();
        // Web addresses show only the URL's file name; other names show whole.
        if (LogoModel::imageKindOf(name) == LogoModel::ImageKind::WebAddress)
            return QUrl(name).fileName();
        return name;
    }
    return {};
}

void LogoGridModel::setModels(const QList<std::shared_ptr<LogoModel>> &models)
{
    beginResetModel();
    m_models = models;
    endResetModel();
}

void LogoGridModel::reloadData()
{
    // An empty list is skipped, because index(size − 1) would be invalid.
    if (!m_models.isEmpty())
        emit dataChanged(index(0), index(int(m_models.size()) - 1));
}

LogoGridView::LogoGridView(qint64 logoType, QWidget *parent)
    : QListView(parent)
    , m_logoType(logoType)
    , m_model(new LogoGridModel(this))
{
    setViewMode(QListView::IconMode);
    setMovement(QListView::Static);
    setResizeMode(QListView::Adjust);
    setFlow(QListView::LeftToRight);
    setWrapping(true);
    setUniformItemSizes(true);
    // The gaps come from the grid size alone, which is what rowAt's hit test assumes.
    setSpacing(0);
    setGridSize(QSize(LogoCollectionItem::kWidth + kSpacing, LogoCollectionItem::kHeight + kSpacing));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setFrameShape(QFrame::NoFrame);
    setMouseTracking(true);
    setItemDelegate(new LogoCellDelegate(this));
    setVerticalScrollBar(new SLScroller(Qt::Vertical, Theme::ToolBar.color(), Theme::Black.color(), this));
    setModel(m_model);
    setStyleSheet(QStringLiteral("QListView{background:%1;border:none;}").arg(Theme::ToolBar.name()));
    viewport()->setAutoFillBackground(true);
    QPalette pal = viewport()->palette();
    pal.setColor(QPalette::Base, Theme::ToolBar.color());
    viewport()->setPalette(pal);
}

void LogoGridView::setModels(const QList<std::shared_ptr<LogoModel>> &models)
{
    // Cells are keyed by row, so they are dropped before the reset instead of staying bound to the
    // old models; each is rebuilt at the next paint.
    dropAllItems();
    m_model->setModels(models);
}

void LogoGridView::reloadData()
{
    // Rebind every live cell: stars and frames follow the models.
    const qreal dpr = devicePixelRatioF();
    for (auto it = m_items.begin(); it != m_items.end(); ++it)
        if (it.key() < m_model->models().size())
            it.value()->setModel(m_model->models().at(it.key()), dpr);
    m_model->reloadData();
    viewport()->update();
}

void LogoGridView::setReloadCllBack(std::function<void(const std::shared_ptr<LogoModel> &)> block)
{
    // Stored for cells made later and pushed to the ones alive now.
    m_reloadCllBack = std::move(block);
    for (LogoCollectionItem *item : std::as_const(m_items))
        item->setReloadCllBack(m_reloadCllBack);
}

bool LogoGridView::isLaidOut() const
{
    // Fewer than two rows count as laid out; otherwise, rows 0 and 1 sharing a top-left corner
    // count as not yet placed apart.
    if (m_model->rowCount() < 2)
        return true;
    return visualRect(m_model->index(1)).topLeft() != visualRect(m_model->index(0)).topLeft();
}

LogoCollectionItem *LogoGridView::itemAt(int row)
{
    if (row < 0 || row >= m_model->models().size())
        return nullptr;
    if (LogoCollectionItem *item = m_items.value(row))
        return item;
    auto *item = new LogoCollectionItem(this);
    item->setLogoType(m_logoType);
    item->setReloadCllBack(m_reloadCllBack);
    item->setModel(m_model->models().at(row), devicePixelRatioF());
    // The viewport is the context, so the connection ends with it. The captured row stays valid
    // because setModels drops every cell.
    connect(item, &LogoCollectionItem::changed, viewport(), [this, row] {
        update(m_model->index(row));
    });
    m_items.insert(row, item);
    return item;
}

int LogoGridView::rowAt(const QPoint &pos, bool *onStar) const
{
    const QModelIndex index = indexAt(pos);
    if (!index.isValid())
        return -1;
    const QRect rect = visualRect(index);
    const QPoint local = pos - rect.topLeft();
    // Example: slots are 57 wide, so a click at local x 53 falls in the gap and hits no row.
    if (local.x() >= LogoCollectionItem::kWidth || local.y() >= LogoCollectionItem::kHeight)
        return -1; // the spacing between cells
    if (onStar)
        *onStar = LogoCollectionItem::starButtonRect().contains(local);
    return index.row();
}

void LogoGridView::mousePressEvent(QMouseEvent *event)
{
    bool onStar = false;
    const int row = event->button() == Qt::LeftButton ? rowAt(event->position().toPoint(), &onStar) : -1;
    if (row < 0) {
        if (event->button() == Qt::LeftButton)
            return; // a click between cells keeps the selection
        // Presses with other buttons go to QListView unchanged.
        QListView::mousePressEvent(event);
        return;
    }
    // A star press toggles the favourite without changing the selection.
    if (onStar) {
        if (LogoCollectionItem *item = itemAt(row))
            item->clickCollectBtn();
        return;
    }
    // Picture-panel grids never use QListView selection; the cell's own timer decides.
    if (m_logoType == 0) {
        if (LogoCollectionItem *item = itemAt(row))
            item->mouseDown(1);
        return;
    }
    QListView::mousePressEvent(event);
    // A click on the row already current still reports it.
    if (currentIndex().row() == row)
        emit rowSelected(row);
}

void LogoGridView::mouseDoubleClickEvent(QMouseEvent *event)
{
    bool onStar = false;
    const int row = event->button() == Qt::LeftButton ? rowAt(event->position().toPoint(), &onStar) : -1;
    // QListView's own double-click handling is never called.
    if (row < 0)
        return;
    if (onStar) {
        // The second press of a fast double press on the star is a press too.
        if (LogoCollectionItem *item = itemAt(row))
            item->clickCollectBtn();
        return;
    }
    if (m_logoType == 0) {
        if (LogoCollectionItem *item = itemAt(row))
            item->mouseDown(2);
        return;
    }
    // BorderGridVC selects this row again and emits borderChosen.
    emit rowDoubleClicked(row);
}

void LogoGridView::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QListView::currentChanged(current, previous);
    // m_selecting blocks reports while one is being handled and while focus-in moves the current
    // index; type 0 grids never report here.
    if (m_logoType != 0 && current.isValid() && !m_selecting) {
        m_selecting = true;
        emit rowSelected(current.row());
        m_selecting = false;
    }
}

void LogoGridView::focusInEvent(QFocusEvent *event)
{
    // Taking the focus makes the first cell current; that is no choice of the user's.
    const bool was = m_selecting;
    m_selecting = true;
    QListView::focusInEvent(event);
    // The earlier value is restored instead of cleared, so a focus-in during a report keeps
    // reports blocked.
    m_selecting = was;
}

void LogoGridView::scrollContentsBy(int dx, int dy)
{
    QListView::scrollContentsBy(dx, dy);
    // Scrolling and resizing are when cells move out of view.
    dropFarItems();
}

void LogoGridView::resizeEvent(QResizeEvent *event)
{
    QListView::resizeEvent(event);
    dropFarItems();
}

void LogoGridView::dropFarItems()
{
    // Nothing is dropped until more than 240 cells are alive.
    if (m_items.size() <= kKeptItems)
        return;
    // Cells within one viewport height above or below the visible area are kept, and so are cells
    // waiting on a click timer, so their single click still runs.
    const QRect near = viewport()->rect().adjusted(0, -viewport()->height(), 0, viewport()->height());
    for (auto it = m_items.begin(); it != m_items.end();) {
        LogoCollectionItem *item = it.value();
        if (!item->hasPendingClick() && !visualRect(m_model->index(it.key())).intersects(near)) {
            // deleteLater defers the deletion to the event loop, so a cell whose call is on the
            // stack is not destroyed under it.
            item->deleteLater();
            it = m_items.erase(it);
        } else {
            ++it;
        }
    }
}

void LogoGridView::dropAllItems()
{
    // Deferred for the same reason as in dropFarItems.
    for (LogoCollectionItem *item : std::as_const(m_items))
        item->deleteLater();
    m_items.clear();
}
