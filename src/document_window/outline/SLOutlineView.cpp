/*
 * Shows the label's elements as a list of rows with thumbnail, kind and lock, and turns clicks,
 * lock toggles, drags and stacking commands into undoable changes of the label. SLOutlineView
 * keeps m_entries, a topmost-first copy of the label's children, and LayerOutlineModel only reads
 * that list through its owner, so every change of m_entries ends in a model reset. Notifications,
 * element callbacks and the document-wide refresh all go through reload(), which folds bursts into
 * one runPass per event-loop turn. Lock state flows two ways: row toggles re-derive the label's
 * lock, and the heading button pushes the label's lock down to every child.
 */
#include "document_window/outline/SLOutlineView.h"

#include "util/DzLanguage.h"
#include "context/MenuHelper.h"
#include "document/DzUndo.h"
#include "label/WdLabel.h"
#include "document/WdPDF.h"
#include "document/WdRectObject.h"
#include "platform/NotificationCenter.h"
#include "document_window/outline/SLOutlineLabelView.h"
#include "ui/Theme.h"
#include "ui/UiImage.h"

#include <QFontMetricsF>
#include <QToolTip>
#include <QHelpEvent>
#include <QDataStream>
#include <QLabel>
#include <QListView>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTimer>
#include <algorithm>

namespace {

// Row geometry shared by the delegate's painting, its tooltip test and the lock hit test in
// eventFilter, so changing one value moves the drawing and the click area together.
constexpr int kRowHeight = 33;
constexpr double kThumbW = 54, kThumbH = 31.68;
constexpr double kLockX = 211.5, kLockW = 20.01, kLockH = 23.01;
constexpr double kHeadingHeight = 40.5;
const char *const kLockedImage = "概要-锁定-全部";
const char *const kUnlockedImage = "概要-解锁";

// Registry of every constructed outline, filled by the constructor and emptied by the destructor;
// current() searches it.
QList<SLOutlineView *> &liveOutlines()
{
    static QList<SLOutlineView *> outlines;
    return outlines;
}

// The lock's hit area sits 211.5 from the row's left and is centred vertically; it is larger than
// the drawn icon, so clicks slightly off the icon still toggle.
QRectF lockRect(const QRect &row)
{
    return QRectF(row.left() + kLockX, row.center().y() - kLockH / 2 + 0.5, kLockW, kLockH);
}

// Paints one row: the hover or selection background, the thumbnail, the
// kind and, when hovered, selected or locked, the lock.
class OutlineDelegate : public QStyledItemDelegate {
public:
    // Keeps the owning view to ask for hover state, which lives in the view and not in the model.
    explicit OutlineDelegate(SLOutlineView *owner)
        : QStyledItemDelegate(owner)
        , m_owner(owner)
    {
    }
    // Every row is a fixed 33 high whatever its content; the width follows the view.
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const override
    {
        return {option.rect.width(), kRowHeight};
    }
    void paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // Selection comes from the element's own flag through the model, not from the QListView
        // selection, so rows selected elsewhere in the document show here too.
        const bool selected = index.data(LayerOutlineModel::SelectedRole).toBool();
        const bool locked = index.data(LayerOutlineModel::LockedRole).toBool();
        const bool hovered = m_owner->isRowHovered(index.row());
        p->save();
        p->fillRect(option.rect, (selected || hovered) ? Theme::RowHover.color() : Theme::Panel.color());
        // A 54 by 31.68 box 12 from the left, centred on the row; the half-point shift matches the
        // lock's vertical placement.
        const QRectF thumb(option.rect.left() + 12, option.rect.center().y() - kThumbH / 2 + 0.5, kThumbW, kThumbH);
        QPainterPath clip;
        clip.addRoundedRect(thumb, 4, 4);
        p->setClipPath(clip);
        // The model hands out the raw element pointer; it stays valid because the owner's entries
        // keep a shared pointer to it for as long as the row exists.
        auto *element = static_cast<WdRectObject *>(index.data(LayerOutlineModel::ElementRole).value<void *>());
        SLOutlineLabelView::paintThumbnail(*p, thumb, element);
        p->setClipping(false);
        const QFont font = titleFont(option);
        p->setFont(font);
        p->setPen(Theme::Text.color());
        // A name longer than its room ends in an ellipsis; the row's tip shows it whole.
        const QRectF box = titleRect(option.rect);
        p->drawText(box, Qt::AlignLeft | Qt::AlignVCenter,
                    QFontMetricsF(font).elidedText(index.data(LayerOutlineModel::TitleRole).toString(), Qt::ElideRight,
                                                   box.width()));
        // Same condition eventFilter uses before taking a click as a lock toggle, so only a
        // visible lock can be clicked.
        if (selected || hovered || locked) {
            const QRectF lock = lockRect(option.rect);
            // The icon is half the hit area's size in both directions and is drawn at its left
            // edge, centred on the same line.
            UiImage::draw(*p, QRectF(lock.left(), lock.center().y() - 5.75, 10.005, 11.505),
                          QString::fromUtf8(locked ? kLockedImage : kUnlockedImage));
        }
        p->restore();
    }

    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override
    {
        // Other help events such as What's This go to the default handling.
        if (event->type() != QEvent::ToolTip)
            return QStyledItemDelegate::helpEvent(event, view, option, index);
        const QString title = index.data(LayerOutlineModel::TitleRole).toString();
        // The tip appears only when the whole title is wider than its box; for a title that fits,
        // any tip still showing is hidden. Returning true keeps the default tip from appearing.
        if (QFontMetricsF(titleFont(option)).horizontalAdvance(title) > titleRect(option.rect).width())
            QToolTip::showText(event->globalPos(), title, view);
        else
            QToolTip::hideText();
        return true;
    }

private:
    // Same font for drawing and for the width test in helpEvent, so elision and tooltip agree.
    static QFont titleFont(const QStyleOptionViewItem &option)
    {
        QFont font = option.font;
        font.setPointSizeF(10.5);
        return font;
    }
    static QRectF titleRect(const QRect &row)
    {
        // The box starts 12 after the thumbnail and ends 12 before the lock: 12 + 54 + 12 = 78
        // from the row's left, and 211.5 − 12 − 78 = 121.5 wide.
        const double left = row.left() + 12 + kThumbW + 12;
        return QRectF(left, row.top(), row.left() + kLockX - 12 - left, row.height());
    }

    SLOutlineView *m_owner;
};

} // namespace

// ---- model ----

LayerOutlineModel::LayerOutlineModel(SLOutlineView *owner)
    : QAbstractListModel(owner)
    , m_owner(owner)
{
}

// Maps the kind bits of classType() to a language key. The list is searched in order and the first
// set bit wins, so a type carrying both 0x80 and 0x20 gets the 0x80 key; with no matching bit the
// key is empty.
QString LayerOutlineModel::titleKey(const WdRectObject &e)
{
    static const QList<std::pair<quint32, const char *>> kinds = {
        {0x80, "二维码"}, {0x10000, "地址"}, {0x100, "图像"},   {0x200, "PDF"},     {0x20, "文本"},    {0x40, "条码"},
        {0x800, "线条"},  {0x1000, "形状"},  {0x2000, "日期和时间"}, {0x4000, "计数器"}, {0x8000, "表格"}, {0x20000, "边框"},
    };
    // Structured bindings over the pairs; the order of the list above is the priority.
    for (const auto &[bit, key] : kinds)
        if (e.classType() & bit)
            return QString::fromUtf8(key);
    return QString();
}

int LayerOutlineModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: only the invalid root has children.
    return parent.isValid() ? 0 : int(m_owner->entries().size());
}

QVariant LayerOutlineModel::data(const QModelIndex &index, int role) const
{
    // Guards against a stale index after m_entries shrank before the view caught up.
    if (!index.isValid() || index.row() >= m_owner->entries().size())
        return {};
    const auto &e = m_owner->entries().at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    // Display and title give the same translated string, so the default view text and the delegate
    // agree.
    case TitleRole: return DzLanguage::stringForKey(titleKey(*e));
    case LockedRole: return e->isLocked();
    case SelectedRole: return e->isSelected();
    // Wrapped as void* so the delegate can cast back without registering the element type with the
    // meta-type system.
    case ElementRole: return QVariant::fromValue(static_cast<void *>(e.get()));
    default: return {};
    }
}

Qt::ItemFlags LayerOutlineModel::flags(const QModelIndex &index) const
{
    // The invalid root index is also drop-enabled, so a drop on the empty space below the last row
    // is accepted.
    const Qt::ItemFlags base = Qt::ItemIsEnabled | Qt::ItemIsDropEnabled;
    return index.isValid() ? base | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled : base;
}

QStringList LayerOutlineModel::mimeTypes() const
{
    return {QString::fromLatin1(kRowsMimeType)};
}

QMimeData *LayerOutlineModel::mimeData(const QModelIndexList &indexes) const
{
    // With single selection only one row is ever dragged; only the first index's row is written,
    // as decimal text.
    if (indexes.isEmpty())
        return nullptr;
    auto *data = new QMimeData;
    data->setData(QString::fromLatin1(kRowsMimeType), QByteArray::number(indexes.first().row()));
    return data;
}

bool LayerOutlineModel::dropMimeData(const QMimeData *data, Qt::DropAction, int row, int, const QModelIndex &parent)
{
    // Drops from other sources or other formats are refused.
    if (!data || !data->hasFormat(QString::fromLatin1(kRowsMimeType)))
        return false;
    bool ok = false;
    const int from = data->data(QString::fromLatin1(kRowsMimeType)).toInt(&ok);
    if (!ok)
        return false;
    // A negative row means the drop landed on an item or on empty space: on an item its row is
    // used, on empty space the end of the list.
    if (row < 0)
        row = parent.isValid() ? parent.row() : rowCount();
    // A target past the end cannot be valid; rows equal to the count mean below the last row.
    if (row > rowCount())
        return false;
    // The reorder goes through the owner so it is recorded as one undoable change of the label's
    // order.
    m_owner->dropRow(from, row);
    // The outline moved the row itself; nothing for the view to remove.
    return false;
}

// ---- pane ----

SLOutlineView::SLOutlineView(QWidget *parent)
    : SLBaseView(parent)
    , m_model(new LayerOutlineModel(this))
    , m_list(new QListView(this))
    , m_divider(new SLBaseView(this))
    , m_heading(new QLabel(DzLanguage::stringForKey(QStringLiteral("概要")), this))
    , m_lockAllButton(new QPushButton(this))
    , m_lockAllImage(QString::fromUtf8(kUnlockedImage))
{
    // The object names are the handles the style sheets and lookups use to find these widgets.
    setObjectName(QStringLiteral("outlineView"));
    // The pane paints its own panel background through SLBaseView's layer.
    layer().background = Theme::Panel.color();
    m_divider->setObjectName(QStringLiteral("outlineDivider"));
    m_divider->layer().background = Theme::Divider.color();
    // The one-pixel divider across the top shows a split cursor.
    m_divider->setCursor(Qt::SplitVCursor);
    m_heading->setObjectName(QStringLiteral("outlineTitleLabel"));
    QFont bold = m_heading->font();
    bold.setBold(true);
    bold.setPointSizeF(15);
    m_heading->setFont(bold);
    m_heading->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(Theme::Text.name()));
    m_lockAllButton->setObjectName(QStringLiteral("lockAllButton"));
    m_lockAllButton->setFlat(true);
    m_lockAllButton->setFocusPolicy(Qt::TabFocus);
    m_lockAllButton->setToolTip(DzLanguage::stringForKey(QStringLiteral("概要")));
    // Clicks go through clickLockBtn so the label and each child get undoable lock changes.
    connect(m_lockAllButton, &QPushButton::clicked, this, [this] { clickLockBtn(); });
    // The filter replaces the button's painting with the lock image (see eventFilter).
    m_lockAllButton->installEventFilter(this);

    m_list->setObjectName(QStringLiteral("outlineTableView"));
    m_list->setModel(m_model);
    // The delegate is parented to the view, which deletes it with itself.
    m_list->setItemDelegate(new OutlineDelegate(this));
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setDragEnabled(true);
    m_list->setAcceptDrops(true);
    m_list->setDropIndicatorShown(true);
    // Internal move lets rows be dragged within this list only; the model turns the drop into
    // dropRow.
    m_list->setDragDropMode(QAbstractItemView::InternalMove);
    m_list->setDefaultDropAction(Qt::MoveAction);
    // Needed so the viewport gets MouseMove without a button held, which drives the hover
    // highlight.
    m_list->setMouseTracking(true);
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setStyleSheet(QStringLiteral("QListView { background: %1; border: none; }").arg(Theme::Panel.name()));
    // Hover, leave and press are handled in eventFilter before the list sees them.
    m_list->viewport()->installEventFilter(this);

    // Changes of selection, deselection and border insertion all re-read the outline through the
    // coalescing reload.
    NotificationCenter::shared().addObserver(this, QStringLiteral("DidRevicedSelectChildNotification"),
                                             [this](const Notification &) { reload(); });
    NotificationCenter::shared().addObserver(this, QStringLiteral("SLDeselectAllChildrenNotic"),
                                             [this](const Notification &) { reload(); });
    NotificationCenter::shared().addObserver(this, QStringLiteral("SLInsertBorderNotic"),
                                             [this](const Notification &) { reload(); });
    // A page jump changes only what the rows draw, so a repaint is enough.
    NotificationCenter::shared().addObserver(this, QStringLiteral("WdjumpToPageNotic"),
                                             [this](const Notification &) { m_list->viewport()->update(); });
    // Code 3 is none of 0, 1 or 2, so sortLayerWithIndex sends the selection to the back.
    NotificationCenter::shared().addObserver(this, QStringLiteral("SLAddBorderObjNotic"), [this](const Notification &) {
        // Only the outline of the document being edited sends its border back.
        if (label() && label() == MenuHelper::shared().editLabel())
            sortLayerWithIndex(3);
    });
    // Registration lets current() find this outline among all open ones.
    liveOutlines().append(this);
    // The document-wide refresh (after delete, cut, paste or a record jump)
    // reaches the outline of the current document only.
    MenuHelper::shared().setReloadChildLayout([] {
        // The callback holds no outline; it looks the current one up at call time, so a closed
        // outline is never reached through it.
        if (SLOutlineView *outline = SLOutlineView::current())
            outline->reload();
    });
}

// Undoes everything the constructor and setLabel registered, so no notification or label callback
// reaches a destroyed outline.
SLOutlineView::~SLOutlineView()
{
    liveOutlines().removeAll(this);
    for (const char *name : {"DidRevicedSelectChildNotification", "SLDeselectAllChildrenNotic", "SLInsertBorderNotic",
                             "WdjumpToPageNotic", "SLAddBorderObjNotic"})
        NotificationCenter::shared().removeObserver(this, QString::fromLatin1(name));
    // The label may outlive the outline; its sort callback would otherwise point at a dead view.
    if (WdLabel *l = label())
        l->setChangeSortArrCallBack({});
}

// Returns the live outline showing the label being edited, or null when nothing is edited or no
// outline shows that label.
SLOutlineView *SLOutlineView::current()
{
    // With several outlines open, only one matches the edited label, so each refresh reaches a
    // single outline.
    const WdLabel *edited = MenuHelper::shared().editLabel();
    for (SLOutlineView *outline : liveOutlines())
        if (edited && outline->label() == edited)
            return outline;
    return nullptr;
}

WdLabel *SLOutlineView::label() const
{
    // m_label is a QPointer, so a deleted label reads as null here.
    return qobject_cast<WdLabel *>(m_label.data());
}

void SLOutlineView::setLabel(WdLabel *label)
{
    // Detaches from the previous label only when it really changes, so setting the same label
    // keeps its callback.
    if (WdLabel *old = this->label(); old && old != label)
        old->setChangeSortArrCallBack({});
    m_label = label;
    // The remembered selection belongs to the old rows; forgetting it makes the next click
    // reselect even at the same row number.
    m_selectedRow = -1;
    if (label) {
        QPointer<SLOutlineView> self(this);
        // The guard makes a late callback after this outline is gone do nothing.
        label->setChangeSortArrCallBack([self] {
            if (!self)
                return;
            self->rebuildEntries();
        });
    }
    // Rows are read first; checkLabelLock then matches the label's lock and the heading image to
    // them.
    rebuildEntries();
    checkLabelLock();
}

void SLOutlineView::resizeEvent(QResizeEvent *event)
{
    SLBaseView::resizeEvent(event);
    // Divider one pixel high across the top, heading 12 in with 80 kept free on the right for the
    // button.
    m_divider->setGeometry(0, 0, width(), 1);
    m_heading->setGeometry(12, 13, std::max(0, width() - 80), 18);
    // Button 39 by 36, 12 from the right edge, its top at 3 so its icon lines up with the heading.
    m_lockAllButton->setGeometry(width() - 12 - 39, 12 - 9, 39, 36);
    // The list fills everything below the 40.5 heading, truncated to 40.
    m_list->setGeometry(0, int(kHeadingHeight), width(), std::max(0, height() - int(kHeadingHeight)));
}

bool SLOutlineView::eventFilter(QObject *watched, QEvent *event)
{
    // Draws only the lock image, right-aligned in the button at 19.5 by 18, and returns true so
    // the button's default look is never painted.
    if (watched == m_lockAllButton && event->type() == QEvent::Paint) {
        QPainter p(m_lockAllButton);
        UiImage::draw(p, QRectF(39 - 19.5, 9, 19.5, 18), m_lockAllImage);
        return true;
    }
    if (watched == m_list->viewport()) {
        switch (event->type()) {
        // Repaints only when the hovered row changes; moving over empty space gives row −1.
        case QEvent::MouseMove: {
            const int row = m_list->indexAt(static_cast<QMouseEvent *>(event)->position().toPoint()).row();
            if (row != m_hoverRow) {
                m_hoverRow = row;
                m_list->viewport()->update();
            }
            break;
        }
        // Leaving the viewport clears the hover so no row stays highlighted.
        case QEvent::Leave:
            m_hoverRow = -1;
            m_list->viewport()->update();
            break;
        case QEvent::MouseButtonPress: {
            auto *press = static_cast<QMouseEvent *>(event);
            // Right and middle clicks neither select nor toggle.
            if (press->button() != Qt::LeftButton)
                break;
            const QModelIndex index = m_list->indexAt(press->position().toPoint());
            const bool locked = index.isValid() && index.data(LayerOutlineModel::LockedRole).toBool();
            // Repeats the delegate's condition for showing the lock: a click where no lock is
            // drawn selects instead.
            const bool shown = index.isValid()
                && (locked || index.data(LayerOutlineModel::SelectedRole).toBool() || index.row() == m_hoverRow);
            if (shown && lockRect(m_list->visualRect(index)).contains(press->position())) {
                toggleLock(index.row());
                // A lock toggle does not change selection.
                return true;
            }
            // A click below the last row passes −1, which clears the selection.
            selectRow(index.isValid() ? index.row() : -1);
            break;
        }
        default: break;
        }
    }
    return SLBaseView::eventFilter(watched, event);
}

// ---- entries ----

void SLOutlineView::rebuildEntries()
{
    // Entries are rebuilt from scratch, never patched, so they always mirror the label's current
    // children.
    m_entries.clear();
    if (WdLabel *l = label()) {
        const auto &children = l->children_();
        // Reverse order turns the label's bottom-to-top children into the topmost-first rows.
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            const auto &e = *it;
            // Null and not yet created elements get no row.
            if (!e || !e->isCreated())
                continue;
            // A hidden PDF page has no row, wherever it lies.
            if (auto *pdf = qobject_cast<WdPDF *>(e.get()); pdf && pdf->isHidden())
                continue;
            m_entries.append(e);
            // Any change of a listed element asks for one more re-read.
            QPointer<SLOutlineView> self(this);
            const auto again = [self] {
                if (self)
                    self->reload();
            };
            // Registered anew on each rebuild; all three callbacks land in reload, so many element
            // changes in one turn cost one pass.
            e->didOutlineCreatedHandler(again, again, again);
        }
    }
    // A full reset, since rows can appear, vanish and move at once.
    m_model->reset();
}

// Several requests in one turn of the event loop run a single pass.
void SLOutlineView::reload()
{
    // What a re-read itself changes asks for nothing more.
    if (m_queued || m_inPass)
        return;
    m_queued = true;
    // Deferred with a zero timer so the pass runs after the current event and its notifications
    // are done.
    QTimer::singleShot(0, this, [this] { runPass(); });
}

void SLOutlineView::runPass()
{
    // Cleared first so a request after this pass queues a new one.
    m_queued = false;
    ++m_passes;
    // While set, reload() ignores requests caused by the pass itself, which would otherwise
    // schedule passes without end.
    m_inPass = true;
    WdLabel *l = label();
    // Writes the label's current children back as its sort order before the rows are read.
    if (l)
        l->setSortArray(l->children_());
    rebuildEntries();
    checkLabelLock();
    if (l)
        l->resetContainerRect();
    m_inPass = false;
}

// Derives the label's lock from its children: locked only when every child is locked. With no
// label or no children the button shows unlocked.
void SLOutlineView::checkLabelLock()
{
    WdLabel *l = label();
    if (!l || l->children_().isEmpty()) {
        m_lockAllImage = QString::fromUtf8(kUnlockedImage);
        m_lockAllButton->update();
        rebuildEntries();
        return;
    }
    const auto &children = l->children_();
    bool all = true;
    // Any non-null child whose lock differs from the first child's marks the set as mixed.
    for (const auto &e : children)
        if (e && e->isLocked() != children.first()->isLocked())
            all = false;
    // A null first child counts as not all locked; e.g. locked, locked, unlocked gives false.
    all = all && children.first() && children.first()->isLocked();
    // Records a change only when the label disagrees, so repeated checks add no empty undo steps.
    if (all != l->isLocked()) {
        DzUndo::begin();
        DzUndo::addUndoObject(WdObjectRef(static_cast<WdObject *>(l)), all, QStringLiteral("isLocked"));
        DzUndo::end();
    }
    m_lockAllImage = QString::fromUtf8(all ? kLockedImage : kUnlockedImage);
    m_lockAllButton->update();
    rebuildEntries();
    l->resetContainerRect();
}

// Flips the label's lock and pushes the new state to every non-null child, each as its own undo
// group.
void SLOutlineView::clickLockBtn()
{
    WdLabel *l = label();
    // With no children there is nothing to lock, and the label stays as it is.
    if (!l || l->children_().isEmpty())
        return;
    const bool locked = l->isLocked();
    DzUndo::begin();
    DzUndo::addUndoObject(WdObjectRef(static_cast<WdObject *>(l)), !locked, QStringLiteral("isLocked"));
    DzUndo::end();
    // The image follows the new state at once, before the deferred reload re-derives it.
    m_lockAllImage = QString::fromUtf8(!locked ? kLockedImage : kUnlockedImage);
    m_lockAllButton->update();
    for (const auto &e : l->children_()) {
        if (!e)
            continue;
        DzUndo::begin();
        DzUndo::addUndoObject(WdObjectRef(e), !locked, QStringLiteral("isLocked"));
        DzUndo::end();
    }
    // The reload's checkLabelLock finds every child matching and agrees with the label.
    reload();
}

void SLOutlineView::toggleLock(int row)
{
    // Out of range rows, including −1, are ignored.
    if (row < 0 || row >= m_entries.size())
        return;
    // A copy of the shared pointer keeps the element alive through the undo calls.
    const auto e = m_entries.at(row);
    DzUndo::begin();
    DzUndo::addUndoObject(WdObjectRef(e), !e->isLocked(), QStringLiteral("isLocked"));
    DzUndo::end();
    // Re-derives the label's lock and the heading image, and rebuilds rows to show the new state.
    checkLabelLock();
}

// Selects the element of one row alone and clears every other selection; row −1 clears all.
void SLOutlineView::selectRow(int row)
{
    WdLabel *l = label();
    // Clicking the selected row again does nothing.
    if (!l || row == m_selectedRow)
        return;
    m_selectedRow = row;
    // Both the label's selection list and every child's own flag are cleared, since the rows read
    // the flag.
    l->selectedChildren().clear();
    for (const auto &e : l->children_())
        if (e && e->isSelected())
            e->setIsSelected(false);
    if (row >= 0)
        l->selectChildAtIndex(quint64(m_entries.size() - 1 - row));
    m_model->reset();
    // Lets the owner react after the selection changed, e.g. to refresh other panes.
    if (m_selectIndexCllback)
        m_selectIndexCllback();
}

// ---- order ----

void SLOutlineView::moveObjectAtIndex(int from, int to, QList<std::shared_ptr<WdRectObject>> &array)
{
    // An empty list has nothing to move and no model reset follows.
    if (array.isEmpty())
        return;
    const int last = int(array.size()) - 1;
    // Both ends are clamped: in 4 entries a move from 2 to 5 goes to 3, the bottom row.
    from = std::clamp(from, 0, last);
    to = std::clamp(to, 0, last);
    // Removing before inserting means `to` is read in the shortened list.
    const auto e = array.takeAt(from);
    array.insert(to, e);
    m_model->reset();
}

// Writes the row order back to the label as one undoable sort-array change.
void SLOutlineView::recordOrder()
{
    WdLabel *l = label();
    if (!l)
        return;
    // The label's list keeps the elements without a row (deleted ones,
    // hidden PDF pages) below the ordered ones.
    QList<std::shared_ptr<WdRectObject>> order;
    // Children without a row come first, which in the label's bottom-to-top order puts them below
    // everything listed.
    for (const auto &e : l->children_())
        if (e && !m_entries.contains(e))
            order.append(e);
    // Reversing turns topmost-first rows into the label's bottom-to-top order.
    for (auto it = m_entries.rbegin(); it != m_entries.rend(); ++it)
        order.append(*it);
    // An unchanged order records no undo step.
    if (order == l->children_())
        return;
    DzUndo::begin();
    DzUndo::addUndoObject(WdObjectRef(static_cast<WdObject *>(l)), QVariant::fromValue(order),
                          QStringLiteral("sortArray"));
    DzUndo::end();
    m_model->reset();
}

// Applies a stacking command to the selected elements and records the new order. Rows are rebuilt
// first so indexes match the label's current children.
void SLOutlineView::sortLayerWithIndex(int code)
{
    WdLabel *l = label();
    if (!l)
        return;
    rebuildEntries();
    const auto selection = l->selectedChildren();
    const int n = int(selection.size());
    const int last = int(m_entries.size()) - 1;
    // When every child is selected no multi-move is done, since moving them all would give the
    // same order.
    const bool everything = std::all_of(l->children_().begin(), l->children_().end(),
                                        [](const auto &e) { return e && e->isSelected(); });
    // One element: code 0 moves it to row 0 (front), 1 up by one, 2 down by one (clamped at the
    // bottom), others to the last row.
    if (n == 1) {
        const int i = int(m_entries.indexOf(selection.first()));
        if (i >= 0) {
            int to = last;
            if (code == 0)
                to = 0;
            else if (code == 1)
                to = i > 0 ? i - 1 : 0;
            else if (code == 2)
                to = i + 1;
            moveObjectAtIndex(i, to, m_entries);
        }
    } else if (n >= 2 && !everything) {
        // Several elements: each gets its current row in sortIndex, then they are moved one by
        // one.
        auto moving = selection;
        for (const auto &e : moving)
            e->setSortIndex(m_entries.indexOf(e));
        // For code 0 the lowest element goes first; each later move to row 0 lands above it, so
        // rows 2 and 5 end as 2, 5 at the top in their old order.
        std::stable_sort(moving.begin(), moving.end(), [code](const auto &a, const auto &b) {
            return code == 0 ? a->sortIndex() > b->sortIndex() : a->sortIndex() < b->sortIndex();
        });
        for (const auto &e : moving) {
            // The index is looked up again each time because earlier moves shift the rows.
            const int at = int(m_entries.indexOf(e));
            if (at >= 0)
                moveObjectAtIndex(at, code == 0 ? 0 : last, m_entries);
        }
    }
    // Called even when nothing moved; recordOrder skips unchanged orders.
    recordOrder();
}

// A drop from the model: moves the entry and records the order as one undo step.
void SLOutlineView::dropRow(int from, int row)
{
    // A stale or malformed source row is ignored; the target is clamped in moveObjectAtIndex.
    if (from < 0 || from >= m_entries.size())
        return;
    moveObjectAtIndex(from, row, m_entries);
    recordOrder();
}
