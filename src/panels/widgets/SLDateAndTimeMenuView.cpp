/*
 * Implements a drop-down field for choosing a date or time format, whose open list has two
 * sections, each led by a title row. DateAndTimeRows reads the menu's two entry lists directly,
 * and DateTimeRowDelegate paints title rows in the accent colour and entries with
 * SelectFontSizeCell::paintRow. The first downbtn builds the panel inside a FloatingOverlay, and
 * every opening resamples the entries through reloadData before sizing the panel. chooseRow clears
 * every mark, marks the picked entry, shows its title and passes it, or null for a title row, to
 * the selected callback. An outside click, Escape, and the scroll and child-selection
 * notifications all close the list.
 */
#include "panels/widgets/SLDateAndTimeMenuView.h"

#include "elements/WdQRCode.h"
#include "elements/WdTime.h"
#include "elements/WdTimeCalendar.h"
#include "label/WdLabel.h"
#include "context/MenuHelper.h"
#include "panels/widgets/DateFormatLists.h"
#include "panels/widgets/FloatingOverlay.h"
#include "panels/widgets/SelectFontSizeCell.h"
#include "platform/NotificationCenter.h"
#include "ui/SLBaseView.h"
#include "ui/Theme.h"
#include "ui/UiImage.h"
#include "util/DzLanguage.h"
#include "util/SizeModel.h"

#include <QAbstractListModel>
#include <QKeyEvent>
#include <QListView>
#include <QPainter>
#include <QStyledItemDelegate>
#include <cmath>

namespace {
// Roles above Qt::UserRole, so they cannot clash with Qt's own roles. The title role flags a
// section title row, the mark role carries an entry's selected state, and the divider role flags a
// title row that draws a line above itself.
constexpr int kTitleRole = Qt::UserRole + 1;
constexpr int kMarkRole = Qt::UserRole + 2;
constexpr int kDividerRole = Qt::UserRole + 3;
} // namespace

// Rows of the open list: a title, the short forms, a title, the long forms.
class DateAndTimeRows : public QAbstractListModel {
public:
    // The model holds no rows of its own; it reads the menu's lists on every query, and the menu,
    // as its QObject parent, owns it.
    explicit DateAndTimeRows(SLDateAndTimeMenuView *menu)
        : QAbstractListModel(menu)
        , m_menu(menu)
    {
    }
    // Nothing changes between begin and end because the data lives in the menu. The reset only
    // makes attached views query rowCount and data again after the menu has replaced or re-marked
    // its entries.
    void reload()
    {
        beginResetModel();
        endResetModel();
    }
    int rowCount(const QModelIndex &parent = {}) const override
    {
        // Counts both lists plus the two title rows. For example, 3 short and 4 long forms give 9
        // rows: row 0 is a title, rows 1–3 are short forms, row 4 is a title and rows 5–8 are long
        // forms.
        return parent.isValid() ? 0 : int(m_menu->firstDataSourceArr().size() + m_menu->secondDataSourceArr().size() + 2);
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        const int r = index.row();
        const int n1 = int(m_menu->firstDataSourceArr().size());
        const bool isDate = m_menu->type() == 0;
        // Title rows sit at 0 and n1 + 1. Only the second one reports a divider, which separates
        // the long section from the short one.
        if (r == 0 || r == n1 + 1) {
            if (role == kTitleRole)
                return true;
            if (role == kDividerRole)
                return r != 0;
            if (role == Qt::DisplayRole) {
                const char *key = r == 0 ? (isDate ? "短日期格式" : "短时间格式") : (isDate ? "长日期格式" : "长时间格式");
                return DzLanguage::stringForKey(QString::fromUtf8(key));
            }
            return {};
        }
        // Maps a list row to an entry index. With n1 = 3, row 2 gives first-list index 1, and row
        // 6 gives second-list index 6 − 3 − 2 = 1.
        const auto &list = r <= n1 ? m_menu->firstDataSourceArr() : m_menu->secondDataSourceArr();
        const int i = r <= n1 ? r - 1 : r - n1 - 2;
        // An out-of-range index or a null entry yields an empty QVariant, which the delegate
        // paints as blank, unmarked text.
        if (i < 0 || i >= list.size() || !list[i])
            return {};
        if (role == Qt::DisplayRole)
            return list[i]->titleStr();
        if (role == kMarkRole)
            return list[i]->isSelected();
        if (role == kTitleRole)
            return false;
        return {};
    }
    // Every row, title rows included, is enabled and so clickable. A click on a title reaches
    // chooseRow, which then hands the callback a null entry.
    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        return QAbstractListModel::flags(index) | Qt::ItemIsEnabled;
    }

private:
    SLDateAndTimeMenuView *m_menu;
};

namespace {

// Paints title rows itself and delegates entry rows to the shared font-size row painter with an
// 8-pixel inset.
class DateTimeRowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const QString text = index.data(Qt::DisplayRole).toString();
        if (index.data(kTitleRole).toBool()) {
            painter->save();
            if (index.data(kDividerRole).toBool()) {
                QColor line = Theme::Frame.color();
                line.setAlphaF(0.2);
                // The divider is a fixed 195-wide, 1-high strip placed 1.5 below the row's top,
                // drawn in the frame colour at 20% opacity.
                painter->fillRect(QRectF(option.rect.x(), option.rect.y() + 1.5, 195, 1), line);
            }
            QFont f = painter->font();
            f.setPointSizeF(10.5);
            painter->setFont(f);
            painter->setPen(Theme::Accent.color());
            painter->drawText(option.rect.adjusted(8, 0, -4, 0), Qt::AlignLeft | Qt::AlignVCenter, text);
            painter->restore();
            return;
        }
        // Mouse hover and keyboard focus produce the same highlight, so arrow-key movement in the
        // list is visible.
        const bool hovered = option.state & (QStyle::State_MouseOver | QStyle::State_HasFocus);
        SelectFontSizeCell::paintRow(*painter, option.rect, text, index.data(kMarkRole).toBool(), hovered, 8);
    }
    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        // Every row is 24 high, which is the per-row unit that panelHeight and build use in their
        // height sums.
        return QSize(10, 24);
    }
};

// Draws the small triangle that points from the panel up at the field; build places it at (15, 4)
// with a size of 12 × 5.
class DateTimePointerView : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        UiImage::draw(p, QRectF(rect()), QStringLiteral("弹框三角指向-黑"));
    }
};

} // namespace

SLDateAndTimeMenuView::SLDateAndTimeMenuView(const QList<Entry> &firstDataSource, const QList<Entry> &secondDataSource,
                                             const QString &title, QWidget *parent)
    : DropDownField(title, parent)
    , m_firstDataSourceArr(firstDataSource)
    , m_secondDataSourceArr(secondDataSource)
{
    setObjectName(QStringLiteral("SLDateAndTimeMenuView"));
    m_model = new DateAndTimeRows(this);
    // The overlay is hosted on the right-side view and calls clickTouchBtn when its touch button,
    // the area outside the panel, is clicked.
    m_overlay = new FloatingOverlay(this, FloatingOverlay::Host::RightView, [this] { clickTouchBtn(); });
    auto &center = NotificationCenter::shared();
    center.addObserver(this, QStringLiteral("SLDidScrollNotic"), [this](const Notification &) { disMiss(); });
    center.addObserver(this, QStringLiteral("DidRevicedSelectChildNotification"),
                       [this](const Notification &) { disMiss(); });
}

SLDateAndTimeMenuView::~SLDateAndTimeMenuView() = default;

QWidget *SLDateAndTimeMenuView::containerView() const
{
    // Returns null until the overlay reports a container, which build is the first to request.
    return m_overlay->hasContainer() ? const_cast<FloatingOverlay *>(m_overlay)->container() : nullptr;
}

QWidget *SLDateAndTimeMenuView::touchBtn() const
{
    return m_overlay->touchBtn();
}

// The +2 counts the title rows, and 23.25 covers the panel's margins around the list. For example,
// n = 4 gives 6 × 24 + 23.25 = 167.25. Above 15 entries the height is fixed at 216 + 23.25 =
// 239.25.
double SLDateAndTimeMenuView::panelHeight(qsizetype n)
{
    return n > 15 ? 239.25 : double(n + 2) * 24 + 23.25;
}

void SLDateAndTimeMenuView::setDataSources(const QList<Entry> &first, const QList<Entry> &second)
{
    m_firstDataSourceArr = first;
    m_secondDataSourceArr = second;
    // Both lists are replaced before the reset, so the model never sees one new list together with
    // one old list.
    m_model->reload();
}

void SLDateAndTimeMenuView::build()
{
    SLBaseView *frame = m_overlay->container();
    frame->setObjectName(QStringLiteral("SLDateAndTimeMenuList"));
    auto *panel = new SLBaseView(frame);
    panel->setObjectName(QStringLiteral("SLDateAndTimeMenuPanel"));
    panel->layer().background = Theme::ListPanel.color();
    panel->layer().cornerRadius = 3;
    m_contentView = panel;
    auto *pointer = new DateTimePointerView(frame);
    pointer->setGeometry(15, 4, 12, 5);
    m_tableView = new QListView(panel);
    m_tableView->setObjectName(QStringLiteral("SLDateAndTimeMenuRows"));
    m_tableView->setModel(m_model);
    m_tableView->setUniformItemSizes(true);
    m_tableView->setItemDelegate(new DateTimeRowDelegate(m_tableView));
    m_tableView->setMouseTracking(true);
    m_tableView->setFrameShape(QFrame::NoFrame);
    m_tableView->setSelectionMode(QAbstractItemView::NoSelection);
    m_tableView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_tableView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_tableView->setStyleSheet(QStringLiteral("QListView { background: %1; border: none; }").arg(Theme::ListPanel.name()));
    // Both a click and activation, such as Return on the current row, choose the row.
    connect(m_tableView, &QListView::clicked, this, [this](const QModelIndex &i) { chooseRow(i.row()); });
    connect(m_tableView, &QListView::activated, this, [this](const QModelIndex &i) { chooseRow(i.row()); });
    // The filter lets Escape inside the list close the menu (see eventFilter).
    m_tableView->installEventFilter(this);
    const qsizetype n = m_firstDataSourceArr.size() + m_secondDataSourceArr.size();
    // Matches panelHeight without its 23.25 margin. For example, n = 4 gives H = 144, and the list
    // then gets 163 pixels, 4.5 fewer than the panel's 167.25.
    const double H = n > 15 ? 216 : double(n + 2) * 24;
    // The list keeps the size of its first opening.
    m_tableView->setGeometry(0, 0, width(), int(std::lround(H + 18.75)));
    reloadData();
    m_tableView->scrollToTop();
}

void SLDateAndTimeMenuView::downbtn()
{
    // downbtn toggles, so a second press on an open field closes it.
    if (m_isSelected) {
        close();
        return;
    }
    m_isSelected = true;
    setOpenArrow(true);
    // build already calls reloadData, so each opening resamples the rows exactly once.
    if (!m_tableView)
        build();
    else
        reloadData();
    // The height is taken after reloading, so it reflects the freshly sampled entry counts.
    const qsizetype n = m_firstDataSourceArr.size() + m_secondDataSourceArr.size();
    const int L = int(std::lround(panelHeight(n)));
    // The panel sits 8 pixels down, leaving room above it for the pointer strip. The overlay
    // starts 24 below the field's origin and is L + 8 tall to include that strip.
    m_contentView->setGeometry(0, 8, width(), L);
    const QPoint o = m_overlay->ownerOrigin();
    m_overlay->show(QRect(o.x(), o.y() + 24, width(), L + 8));
    m_isShowing = true;
    m_tableView->setFocus();
}

void SLDateAndTimeMenuView::close()
{
    // Calling close on a closed menu does nothing, so the several close paths can overlap
    // harmlessly.
    if (!m_isSelected)
        return;
    m_isSelected = false;
    m_isShowing = false;
    setOpenArrow(false);
    // Focus is read before hiding, and returns to the field only if the list held it, so a close
    // caused by a click elsewhere does not pull focus back.
    const bool hadFocus = m_tableView && m_tableView->hasFocus();
    m_overlay->hide();
    if (hadFocus)
        setFocus();
}

void SLDateAndTimeMenuView::disMiss()
{
    close();
}

void SLDateAndTimeMenuView::clickTouchBtn()
{
    close();
}

void SLDateAndTimeMenuView::reloadData()
{
    // With a date/time element or a 2D code selected, the rows are sampled
    // afresh at each opening, the form the field shows marked: the
    // element's own, else the app's current form.
    MenuHelper &helper = MenuHelper::shared();
    WdLabel *label = helper.editLabel();
    const WdRectObject *last =
        label && !label->selectedChildren().isEmpty() ? label->selectedChildren().last().get() : nullptr;
    const bool date = m_type == 0;
    std::optional<QString> pattern;
    qint64 when = WdTimeCalendar::now();
    // Only the last selected child is consulted. For the date kind with a nonzero day offset,
    // samples show that offset day instead of now.
    if (const auto *time = qobject_cast<const WdTime *>(last)) {
        pattern = date ? time->dateFormat() : time->timeFormat();
        if (date && time->dateOffset() != 0)
            when = WdTimeCalendar::dayMoment(time->dateOffset());
    } else if (const auto *code = qobject_cast<const WdQRCode *>(last)) {
        pattern = date ? code->dateFormat() : code->timeFormat();
    } else {
        // Nothing with a form is selected: the rows stay as they were given.
        m_model->reload();
        return;
    }
    // An element with no form of its own falls back to the app's current formatter. If that
    // formatter is also absent, the pattern stays empty and no row matches it.
    if (!pattern || pattern->isEmpty()) {
        const auto &current = date ? helper.dateFormatter() : helper.timeFormatter();
        pattern = current ? std::optional<QString>(current->pattern) : std::nullopt;
    }
    using Kind = DateFormatLists::Kind;
    setDataSources(DateFormatLists::entries(date ? Kind::ShortDate : Kind::ShortTime, pattern, when),
                   DateFormatLists::entries(date ? Kind::LongDate : Kind::LongTime, pattern, when));
}

void SLDateAndTimeMenuView::chooseRow(int r)
{
    const int n1 = int(m_firstDataSourceArr.size());
    // The range check is against rowCount, which includes both title rows, so the index arithmetic
    // below stays within each list.
    if (r < 0 || r >= m_model->rowCount())
        return;
    for (const Entry &e : std::as_const(m_firstDataSourceArr))
        if (e)
            e->setIsSelected(false);
    for (const Entry &e : std::as_const(m_secondDataSourceArr))
        if (e)
            e->setIsSelected(false);
    Entry chosen;
    // Rows 0 and n1 + 1 match neither branch, so a title click leaves chosen null: every mark is
    // cleared, the field title is kept and the callback receives null.
    if (r >= 1 && r <= n1)
        chosen = m_firstDataSourceArr[r - 1];
    else if (r >= n1 + 2)
        chosen = m_secondDataSourceArr[r - n1 - 2];
    if (chosen) {
        chosen->setIsSelected(true);
        setDefaulttitle(chosen->titleStr());
    }
    // The list is closed before the model reset, and the callback runs last, so it sees the menu
    // already closed and the new marks in place.
    close();
    m_model->reload();
    if (m_selectedCallBack)
        m_selectedCallBack(chosen);
}

bool SLDateAndTimeMenuView::eventFilter(QObject *watched, QEvent *event)
{
    // Escape in the list closes it the same way an outside click does; all other keys and objects
    // go to DropDownField.
    if (watched == m_tableView && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        clickTouchBtn();
        return true;
    }
    return DropDownField::eventFilter(watched, event);
}
