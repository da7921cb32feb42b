/*
 * Implements a drop-down field drawn as a rounded, bordered box that holds a title label and an up
 * or down arrow. The first opening builds the list inside a FloatingOverlay, and every opening
 * sizes it and places it in the window just below the field. For font menus, a line edit replaces
 * the title while the list is open; typing filters the rows by substring, and the arrow keys and
 * Return in it drive the list. chooseRow marks one entry in the full data, shows its title, closes
 * the list, restores the full row set and hands the entry to the callback. Escape, an outside
 * click and the scroll notification each close the list.
 */
#include "panels/widgets/SLDownMenuView.h"

#include "util/DzLanguage.h"
#include "panels/widgets/DropDownField.h"
#include "panels/widgets/FloatingOverlay.h"
#include "panels/widgets/SelectFontSizeCell.h"
#include "platform/NotificationCenter.h"
#include "context/MenuHelper.h"
#include "ui/SLScroller.h"
#include "ui/Theme.h"
#include "ui/UiImage.h"
#include "ui/ViewExt.h"
#include "util/SizeModel.h"

#include <QAbstractListModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QStyledItemDelegate>
#include <algorithm>
#include <cmath>

// The rows the open list shows.
class DownMenuModel : public QAbstractListModel {
public:
    // Unlike the menu's full data, these rows are whichever list is currently shown, either the
    // full entries or a search result. Row text comes through the menu's rowText, so the
    // recommendation suffix appears.
    explicit DownMenuModel(SLDownMenuView *menu)
        : QAbstractListModel(menu)
        , m_menu(menu)
    {
    }
    void setRows(QList<SLDownMenuView::Entry> rows)
    {
        beginResetModel();
        m_rows = std::move(rows);
        endResetModel();
    }
    const QList<SLDownMenuView::Entry> &rows() const { return m_rows; }
    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(m_rows.size()); }
    QVariant data(const QModelIndex &index, int role) const override
    {
        // A null entry or an out-of-range row yields an empty value, which paints as a blank,
        // unmarked row.
        if (!index.isValid() || index.row() >= m_rows.size() || !m_rows[index.row()])
            return {};
        const auto &entry = m_rows[index.row()];
        if (role == Qt::DisplayRole)
            return m_menu->rowText(entry);
        // Qt::UserRole carries the entry's selected state, which the delegate paints as the mark.
        if (role == Qt::UserRole)
            return entry->isSelected();
        return {};
    }

private:
    SLDownMenuView *m_menu;
    QList<SLDownMenuView::Entry> m_rows;
};

namespace {
class RowDelegate : public QStyledItemDelegate {
public:
    // The left inset is 21 for font-size menus and 8 otherwise, matching the inset placeList uses
    // in its width sum.
    RowDelegate(int leftInset, QObject *parent)
        : QStyledItemDelegate(parent)
        , m_leftInset(leftInset)
    {
    }
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const bool hovered = option.state & (QStyle::State_MouseOver | QStyle::State_HasFocus);
        SelectFontSizeCell::paintRow(*painter, option.rect, index.data(Qt::DisplayRole).toString(),
                                     index.data(Qt::UserRole).toBool(), hovered, m_leftInset);
    }
    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        return QSize(10, SelectFontSizeCell::kRowHeight);
    }

private:
    int m_leftInset;
};


class PointerView : public QWidget {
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

SLDownMenuView::SLDownMenuView(const QList<Entry> &dataSource, const QString &title, bool isFontMenu,
                               QWidget *parent)
    : SLBaseView(parent)
    , m_dataSourceArr(dataSource)
    , m_isFontMenu(isFontMenu)
    , m_title(title)
    , m_arrowImage(QStringLiteral("下三角"))
{
    setObjectName(QStringLiteral("SLDownMenuView"));
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::StrongFocus);
    layer().background = Theme::Control.color();
    layer().borderColor = Theme::Frame;
    layer().borderWidth = 0.75;
    layer().cornerRadius = 3;
    m_model = new DownMenuModel(this);
    // The overlay is hosted on the window, and an outside click calls clickTouchBtn, which closes
    // the list and clears the search.
    m_overlay = new FloatingOverlay(this, FloatingOverlay::Host::Window, [this] { clickTouchBtn(); });
    setUpView();
}

SLDownMenuView::~SLDownMenuView() = default;

QWidget *SLDownMenuView::touchBtn() const
{
    return m_overlay->touchBtn();
}

void SLDownMenuView::setUpView()
{
    // The guard makes later calls, such as the one from setDefaulttitle, do nothing, so the label
    // and the scroll observer are created only once.
    if (m_built)
        return;
    m_built = true;
    m_titlelabel = new QLabel(this);
    m_titlelabel->setObjectName(QStringLiteral("titlelabel"));
    QFont f = m_titlelabel->font();
    f.setPointSizeF(10.5);
    m_titlelabel->setFont(f);
    m_titlelabel->setStyleSheet(QStringLiteral("background: transparent; color: %1;").arg(Theme::Text.name()));
    m_titlelabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    setShownTitle(m_title);
    NotificationCenter::shared().addObserver(this, QStringLiteral("SLDidScrollNotic"),
                                             [this](const Notification &) { didScrollNotic(); });
    // A null event lays out the label without calling the base handler; resizeEvent skips that
    // call when the event is null.
    resizeEvent(nullptr);
}

void SLDownMenuView::setIsFontSizeMenu(bool v)
{
    m_isFontSizeMenu = v;
    // Relays out the field because the label's left edge is 21 for font-size menus and 6
    // otherwise.
    resizeEvent(nullptr);
}

namespace {
// Room kept between the shown text and the arrow, so they never touch.
constexpr int kArrowGap = 6;
} // namespace

double SLDownMenuView::arrowSpace()
{
    // English and Chinese get 21 pixels for the arrow; all other languages get 13.5.
    const bool wide = MenuHelper::isENGLanguage() || MenuHelper::isCNLanguage();
    return wide ? 21 : 13.5;
}

int SLDownMenuView::arrowX() const
{
    return int(width() - arrowSpace());
}

int SLDownMenuView::widthFor(const QStringList &titles, bool isFontSizeMenu)
{
    QFont f;
    f.setPointSizeF(10.5);
    const QFontMetrics fm(f);
    int widest = 0;
    for (const QString &t : titles)
        widest = std::max(widest, fm.horizontalAdvance(t));
    // Sums the title inset, the widest title, the gap and the arrow room. For example, a widest
    // title of 60 in English gives 6 + 60 + 6 + 21 = 93.
    return (isFontSizeMenu ? 21 : 6) + widest + kArrowGap + int(std::ceil(arrowSpace()));
}

void SLDownMenuView::setShownTitle(const QString &title)
{
    // The full title is stored even before the label exists, so resizeEvent can elide it again
    // from the full text at each new width.
    m_shownTitle = title;
    if (!m_titlelabel)
        return;
    // Where the field is narrower than its text, it shows the start and
    // the whole text as a tip.
    const int room = m_titlelabel->width();
    const QFontMetrics fm = m_titlelabel->fontMetrics();
    // A width of zero or less (before any layout) counts as fitting. For example, an 80-pixel
    // title in a 50-pixel label is cut with an ellipsis, and the full text becomes the tooltip.
    const bool fits = room <= 0 || fm.horizontalAdvance(title) <= room;
    m_titlelabel->setText(fits ? title : fm.elidedText(title, Qt::ElideRight, room));
    setToolTip(fits ? QString() : title);
}

QString SLDownMenuView::titleText() const
{
    // Returns the full title, not the elided text the label shows.
    return m_titlelabel ? m_shownTitle : QString();
}

void SLDownMenuView::resizeEvent(QResizeEvent *event)
{
    if (event)
        SLBaseView::resizeEvent(event);
    if (m_titlelabel) {
        const int x = m_isFontSizeMenu ? 21 : 6;
        // Up to a clear gap before the arrow, as tall as the font.
        const int h = std::max(15, m_titlelabel->fontMetrics().height());
        // For example, at a width of 100 in English the arrow sits at 79, so the label spans from
        // 6 to 79 − 6, giving 67 pixels. It is then re-elided to that width.
        m_titlelabel->setGeometry(x, (height() - h) / 2, std::max(0, arrowX() - x - kArrowGap), h);
        setShownTitle(m_shownTitle);
    }
    // The search field always takes the label's exact place, so opening the search does not shift
    // the text.
    if (m_searchTextFiled && m_titlelabel)
        m_searchTextFiled->setGeometry(m_titlelabel->geometry());
}

void SLDownMenuView::paintEvent(QPaintEvent *event)
{
    SLBaseView::paintEvent(event);
    QPainter p(this);
    // The arrow is 6 × 4.5, vertically centred at arrowX; its image name toggles with the open
    // state.
    UiImage::draw(p, QRectF(arrowX(), (height() - 4.5) / 2, 6, 4.5), m_arrowImage);
    if (hasFocus()) {
        p.setPen(QPen(Theme::focusMark(), 1));
        p.setRenderHint(QPainter::Antialiasing);
        // The focus ring is inset by half a pixel so its 1-pixel line falls on whole pixels inside
        // the rounded border.
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    }
}

void SLDownMenuView::setDefaulttitle(const QString &title)
{
    setUpView();
    setShownTitle(title);
    // Marking is done by title equality across the full data, not by position.
    for (const Entry &e : std::as_const(m_dataSourceArr)) {
        if (e)
            e->setIsSelected(e->titleStr() == title);
    }
    // Before the list exists, the model holds no rows; setUpTableView fills them on the first
    // opening.
    if (m_tableView)
        reloadRows();
}

double SLDownMenuView::listHeight(qsizetype count, bool isPrintDarkness)
{
    // Print-darkness menus use a fixed 120-pixel list. Others get 24 per row up to 15 rows; above
    // 15 the list is 168 high, or 7 rows, and scrolls.
    if (isPrintDarkness)
        return 120;
    if (count > 15)
        return 168;
    return 24.0 * double(count);
}

QList<SLDownMenuView::Entry> SLDownMenuView::sy_search(const QList<Entry> &entries, const QString &text)
{
    // An empty search returns every entry unchanged. Otherwise the match is a case-sensitive
    // substring test on each title.
    if (text.isEmpty())
        return entries;
    QStringList kept;
    for (const Entry &e : entries) {
        if (e && e->titleStr().contains(text, Qt::CaseSensitive))
            kept << e->titleStr();
    }
    QList<Entry> result;
    for (const QString &t : std::as_const(kept)) {
        for (const Entry &e : entries) {
            if (e && e->titleStr() == t)
                result << e;
        }
    }
    return result;
}

QString SLDownMenuView::rowText(const Entry &entry) const
{
    if (!entry)
        return {};
    // Only the entry whose title equals the recommend key gets the suffix, which is the localized
    // string for the key 推荐 in parentheses. An empty key suffixes nothing.
    if (!m_recommendKey.isEmpty() && entry->titleStr() == m_recommendKey)
        return QStringLiteral("%1 (%2)").arg(entry->titleStr(), DzLanguage::stringForKey(QStringLiteral("推荐")));
    return entry->titleStr();
}

QList<SLDownMenuView::Entry> SLDownMenuView::shownRows() const
{
    return m_model->rows();
}

void SLDownMenuView::reloadRows()
{
    // A search applies only while the search field is the menu's child, visible and non-empty.
    // Once close hides it, the full list returns on the next reload.
    const bool searching = m_searchTextFiled && m_searchTextFiled->parentWidget() == this
                           && m_searchTextFiled->isVisible() && !m_searchTextFiled->text().isEmpty();
    if (searching)
        m_searchArr = sy_search(m_dataSourceArr, m_searchTextFiled->text());
    m_model->setRows(searching ? m_searchArr : m_dataSourceArr);
}

void SLDownMenuView::setUpTableView()
{
    m_containerView = m_overlay->container();
    m_overlay->touchBtn()->setObjectName(QStringLiteral("SLDownMenuTouchBtn"));
    m_containerView->setObjectName(QStringLiteral("SLDownMenuList"));
    m_contentView = new SLBaseView(m_containerView);
    m_contentView->setObjectName(QStringLiteral("SLDownMenuPanel"));
    m_contentView->layer().background = Theme::ListPanel.color();
    m_contentView->layer().cornerRadius = 3;
    auto *pointer = new PointerView(m_containerView);
    pointer->setGeometry(15, 4, 12, 5);

    m_tableView = new QListView(m_contentView);
    m_tableView->setObjectName(QStringLiteral("SLDownMenuRows"));
    m_tableView->setModel(m_model);
    m_tableView->setUniformItemSizes(true);
    m_tableView->setItemDelegate(new RowDelegate(m_isFontSizeMenu ? 21 : 8, m_tableView));
    m_tableView->setMouseTracking(true);
    m_tableView->setFrameShape(QFrame::NoFrame);
    m_tableView->setSelectionMode(QAbstractItemView::NoSelection);
    m_tableView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_tableView->setStyleSheet(QStringLiteral("QListView { background: %1; border: none; }").arg(Theme::ListPanel.name()));
    // Only font menus get the custom scroller, shown as needed; other menus never show a vertical
    // scroll bar.
    if (m_isFontMenu) {
        m_tableView->setVerticalScrollBar(new SLScroller(Qt::Vertical, Theme::Clear, Theme::Knob, m_tableView));
        m_tableView->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    } else {
        m_tableView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    connect(m_tableView, &QListView::clicked, this, [this](const QModelIndex &index) { chooseRow(index.row()); });
    connect(m_tableView, &QListView::activated, this, [this](const QModelIndex &index) { chooseRow(index.row()); });
    m_tableView->installEventFilter(this);
    // The model is first filled here, so the scroll in open, which runs after this call, has real
    // rows to scroll to.
    reloadRows();
}

void SLDownMenuView::placeList()
{
    QWidget *win = window();
    if (!m_containerView || !win)
        return;
    const QPoint origin = mapTo(win, QPoint(0, 0));
    // The height follows the full entry count, not the filtered rows, so the list keeps its size
    // while a search narrows it.
    const double L = listHeight(m_dataSourceArr.size(), m_isPrintDarkness);
    // For example, 4 entries give L = 96, so the panel is round(119.25) = 119 and the list is
    // round(114.75) = 115.
    const int panelH = int(std::lround(L + 23.25));
    const int tableH = int(std::lround(L + 18.75));
    // The list is at least as wide as the field, and wider where a row
    // needs it (its inset, the text, the mark's column), within the window.
    QFont f;
    f.setPointSizeF(10.5);
    const QFontMetrics fm(f);
    int widest = 0;
    for (const Entry &e : std::as_const(m_dataSourceArr))
        if (e)
            widest = std::max(widest, fm.horizontalAdvance(e->titleStr()));
    const int rowNeeds = (m_isFontSizeMenu ? 21 : 8) + widest + 24 + 2;
    // The row width is the inset, the widest title, 24 for the mark column and 2 spare pixels. It
    // is capped at the window's room right of the field minus 4, but the result is never narrower
    // than the field.
    const int w = std::max(width(), std::min(rowNeeds, win->width() - origin.x() - 4));
    m_contentView->setGeometry(0, 8, w, panelH);
    m_tableView->setGeometry(0, 2, w, tableH);
    // The panel sits 8 down inside the overlay to leave room for the pointer, and the overlay
    // starts 24 below the field's top.
    m_overlay->show(QRect(origin.x(), origin.y() + 24, w, panelH + 8));
}

void SLDownMenuView::open()
{
    m_isSelected = true;
    m_arrowImage = QStringLiteral("上三角");
    update();
    if (!m_tableView) {
        setUpTableView();
        // Scrolls only on the first build. The clamp keeps the index in range, and with no rows it
        // asks for row 0, which is invalid and so scrolls nowhere.
        m_tableView->scrollTo(m_model->index(std::clamp(m_selectedIndex, 0, std::max(0, m_model->rowCount() - 1))),
                              QAbstractItemView::PositionAtTop);
    }
    // Placement runs on every opening so the list follows the field after the window moves or
    // resizes.
    placeList();
    if (m_isFontMenu) {
        // The search field is created once and reused on later openings.
        if (!m_searchTextFiled) {
            m_searchTextFiled = new QLineEdit(this);
            m_searchTextFiled->setObjectName(QStringLiteral("searchTextFiled"));
            QFont f = m_searchTextFiled->font();
            f.setPointSizeF(10.5);
            m_searchTextFiled->setFont(f);
            m_searchTextFiled->setFrame(false);
            m_searchTextFiled->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; border: none; color: %1; }")
                                                 .arg(Theme::Text.name()));
            m_searchTextFiled->setPlaceholderText(DzLanguage::stringForKey(QStringLiteral("请输入搜索关键字")));
            connect(m_searchTextFiled, &QLineEdit::textEdited, this, [this] { searchChanged(); });
            m_searchTextFiled->installEventFilter(this);
        }
        // Each opening starts with an empty search, without refilling the rows.
        m_searchTextFiled->setText(QString());
        m_searchTextFiled->setGeometry(m_titlelabel->geometry());
        m_searchTextFiled->show();
        m_searchTextFiled->setFocus();
        m_titlelabel->hide();
    } else {
        m_tableView->setFocus();
    }
}

void SLDownMenuView::close(bool clearSearch)
{
    m_isSelected = false;
    m_arrowImage = QStringLiteral("下三角");
    m_overlay->hide();
    // Focus is read before hiding the search field, because hiding a focused widget moves Qt's
    // focus elsewhere.
    const bool hadFocus = m_searchTextFiled && m_searchTextFiled->hasFocus();
    if (m_searchTextFiled)
        m_searchTextFiled->hide();
    m_titlelabel->show();
    // Without clearSearch the filtered rows stay in the model; clickTouchBtn passes true, so
    // Escape and outside clicks restore the full list.
    if (clearSearch && m_searchTextFiled) {
        m_searchTextFiled->setText(QString());
        reloadRows();
    }
    if (hadFocus || (m_tableView && m_tableView->hasFocus()))
        setFocus();
    update();
}

void SLDownMenuView::downbtn()
{
    // Toggling closed keeps any search text, unlike Escape or an outside click.
    if (m_isSelected)
        close(false);
    else
        open();
}

void SLDownMenuView::clickTouchBtn()
{
    close(true);
}

void SLDownMenuView::didScrollNotic()
{
    // The scroll notification closes only an open list, and keeps its search text.
    if (m_isSelected)
        close(false);
}

void SLDownMenuView::searchChanged()
{
    reloadRows();
}

void SLDownMenuView::chooseRow(int row)
{
    // row indexes the shown rows, which may be a search result, while the marks are cleared on the
    // full data so hidden entries lose theirs too.
    const QList<Entry> rows = m_model->rows();
    if (row < 0 || row >= rows.size() || !rows[row])
        return;
    const Entry chosen = rows[row];
    for (const Entry &e : std::as_const(m_dataSourceArr)) {
        if (e)
            e->setIsSelected(false);
    }
    chosen->setIsSelected(true);
    // The stored index is a position in the shown rows, and the first opening scrolls to it.
    m_selectedIndex = row;
    setShownTitle(chosen->titleStr());
    // Closing first hides the search field, so the reload that follows shows the full list with
    // the new mark.
    close(false);
    reloadRows();
    if (m_selectedCallBack)
        m_selectedCallBack(chosen);
}

void SLDownMenuView::mousePressEvent(QMouseEvent *event)
{
    SLBaseView::mousePressEvent(event);
    downbtn();
}

void SLDownMenuView::keyPressEvent(QKeyEvent *event)
{
    // dropDownKey maps the key and the open state to open, close or pass; passed keys go to the
    // base class.
    switch (dropDownKey(event->key(), m_isSelected)) {
    case DropDownKey::Open:
        open();
        return;
    case DropDownKey::Close:
        clickTouchBtn();
        return;
    case DropDownKey::Pass:
        break;
    }
    SLBaseView::keyPressEvent(event);
}

bool SLDownMenuView::eventFilter(QObject *watched, QEvent *event)
{
    // Only key presses matter here, and only once the list exists, because every branch below uses
    // it.
    if (event->type() != QEvent::KeyPress || !m_tableView)
        return SLBaseView::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() == Qt::Key_Escape) {
        clickTouchBtn();
        return true;
    }
    if (watched == m_searchTextFiled) {
        // Arrows in the search field move through the rows; Return chooses.
        const int rows = m_model->rowCount();
        int current = m_tableView->currentIndex().isValid() ? m_tableView->currentIndex().row() : -1;
        if (key->key() == Qt::Key_Down || key->key() == Qt::Key_Up) {
            // The current row starts at −1, so Down goes to row 0 and Up also clamps to row 0.
            // With no rows the clamp gives 0, which is an invalid index.
            current = std::clamp(current + (key->key() == Qt::Key_Down ? 1 : -1), 0, std::max(0, rows - 1));
            m_tableView->setCurrentIndex(m_model->index(current));
            return true;
        }
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            // With no current row, Return chooses row 0. chooseRow ignores it when the filter left
            // no rows.
            chooseRow(current < 0 ? 0 : current);
            return true;
        }
    }
    return SLBaseView::eventFilter(watched, event);
}

void SLDownMenuView::enterEvent(QEnterEvent *event)
{
    SLBaseView::enterEvent(event);
    // Hovering swaps the box to the toolbar colour, and leaving restores the control colour.
    setLayerBackground(Theme::ToolBar.color());
}

void SLDownMenuView::leaveEvent(QEvent *event)
{
    SLBaseView::leaveEvent(event);
    setLayerBackground(Theme::Control.color());
}
