/*
 * A drop-down picker for contact lists: a title bar that, when pressed, opens a floating panel
 * listing the lists and reports the one chosen through m_selectedCallBack. The lists live in
 * m_dataSourceArr as shared rows; every change is pushed wholesale into ContactMenuModel by
 * reloadRows, and ContactRowDelegate paints each row with SelectFontSizeCell::paintRow. The panel
 * is built on the first open only, while closing just hides the overlay. The rows' isSelected
 * flags are set here on the shared list objects themselves, and the title label and the
 * name-editing field swap places while a new list is being named.
 */
#include "contacts/widgets/ContactMenuView.h"

#include "contacts/AddressModel.h"
#include "contacts/ManagingContactsTool.h"
#include "context/MenuHelper.h"
#include "panels/widgets/FloatingOverlay.h"
#include "panels/widgets/SelectFontSizeCell.h"
#include "platform/NotificationCenter.h"
#include "ui/Theme.h"
#include "ui/UiImage.h"
#include "util/DzLanguage.h"

#include <QAbstractListModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <algorithm>
#include <cmath>

class ContactMenuModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;
    void setRows(ContactMenuView::Lists rows)
    {
        // A full reset rather than row inserts: the view re-reads every row, which suits lists
        // that are swapped out whole.
        beginResetModel();
        m_rows = std::move(rows);
        endResetModel();
    }
    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(m_rows.size()); }
    QVariant data(const QModelIndex &index, int role) const override
    {
        // A null row yields an empty value, so it paints as a blank, unticked row instead of
        // failing.
        if (!index.isValid() || index.row() >= m_rows.size() || !m_rows[index.row()])
            return {};
        const auto &row = m_rows[index.row()];
        if (role == Qt::DisplayRole)
            return row->groupName.value_or(QString());
        // The delegate reads the tick mark from UserRole.
        if (role == Qt::UserRole)
            return row->isSelected;
        return {};
    }

private:
    ContactMenuView::Lists m_rows;
};

namespace {
class ContactRowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // Keyboard focus highlights a row just as hovering does.
        const bool hovered = option.state & (QStyle::State_MouseOver | QStyle::State_HasFocus);
        SelectFontSizeCell::paintRow(*painter, option.rect, index.data(Qt::DisplayRole).toString(),
                                     index.data(Qt::UserRole).toBool(), hovered, 8);
    }
    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        // Only the height matters: the list view stretches items to its width and uses uniform
        // sizes.
        return QSize(10, SelectFontSizeCell::kRowHeight);
    }
};

class ContactPointerView : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        UiImage::draw(p, QRectF(rect()), QStringLiteral("弹框三角指向-黑"));
    }
};

// Gives an empty name both for a null list and for one without a group name.
QString name(const ContactMenuView::List &l) { return l ? l->groupName.value_or(QString()) : QString(); }
} // namespace

ContactMenuView::ContactMenuView(const Lists &dataSource, const QString &title, QWidget *parent)
    : SLBaseView(parent)
    , m_dataSourceArr(dataSource)
    , m_title(title)
{
    setObjectName(QStringLiteral("ContactMenuView"));
    setAttribute(Qt::WA_Hover);
    layer().background = Theme::Control.color();
    layer().borderColor = Theme::Frame;
    layer().borderWidth = 0.75;
    layer().cornerRadius = 3;
    m_model = new ContactMenuModel(this);
    // The overlay's touch button, hit when the user clicks outside the open panel, closes it
    // through clickTouchBtn.
    m_overlay = new FloatingOverlay(this, FloatingOverlay::Host::Window, [this] { clickTouchBtn(); });
    m_titlelabel = new QLabel(this);
    m_titlelabel->setObjectName(QStringLiteral("titlelabel"));
    QFont f = m_titlelabel->font();
    f.setPointSizeF(10.5);
    m_titlelabel->setFont(f);
    m_titlelabel->setStyleSheet(QStringLiteral("background: transparent; color: %1;").arg(Theme::Text.name()));
    // Presses fall through the label to mousePressEvent, so clicking the title toggles the menu.
    m_titlelabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_titlelabel->setText(title);
    // Any scroll closes an open menu, so the panel never hangs away from its moved title bar.
    NotificationCenter::shared().addObserver(this, QStringLiteral("SLDidScrollNotic"),
                                             [this](const Notification &) { didScrollNotic(); });
    reloadRows();
}

ContactMenuView::~ContactMenuView() = default;

QWidget *ContactMenuView::containerView() const { return m_overlay->hasContainer() ? m_overlay->container() : nullptr; }
QWidget *ContactMenuView::touchBtn() const { return m_overlay->touchBtn(); }

double ContactMenuView::arrowX() const
{
    // The arrow sits 21 from the right edge in English or Chinese and 13.5 otherwise; at width 120
    // that is x 99 or 106.5.
    const bool wide = MenuHelper::isENGLanguage() || MenuHelper::isCNLanguage();
    return width() - (wide ? 21 : 13.5);
}

void ContactMenuView::resizeEvent(QResizeEvent *event)
{
    SLBaseView::resizeEvent(event);
    // A 15-high strip centred vertically that leaves 21 on the right for the arrow; the edit field
    // shares it so swapping the two does not move the text.
    const QRect r(6, (height() - 15) / 2, std::max(0, width() - 21), 15);
    m_titlelabel->setGeometry(r);
    if (m_editGroupTextFiled)
        m_editGroupTextFiled->setGeometry(r);
}

void ContactMenuView::paintEvent(QPaintEvent *event)
{
    SLBaseView::paintEvent(event);
    QPainter p(this);
    // The arrow points up while the menu is open.
    UiImage::draw(p, QRectF(arrowX(), (height() - 4.5) / 2, 6, 4.5),
                  m_isSelected ? QStringLiteral("上三角") : QStringLiteral("下三角"));
}

void ContactMenuView::enterEvent(QEnterEvent *event)
{
    layer().background = Theme::ToolBar.color();
    update();
    SLBaseView::enterEvent(event);
}

void ContactMenuView::leaveEvent(QEvent *event)
{
    layer().background = Theme::Control.color();
    update();
    SLBaseView::leaveEvent(event);
}

void ContactMenuView::mousePressEvent(QMouseEvent *event)
{
    // Only the left button toggles; other buttons go to the base view.
    if (event->button() == Qt::LeftButton) {
        downbtn();
        event->accept();
        return;
    }
    SLBaseView::mousePressEvent(event);
}

void ContactMenuView::reloadRows() { m_model->setRows(m_dataSourceArr); }

void ContactMenuView::setDataSourceArr(const Lists &rows)
{
    m_dataSourceArr = rows;
    reloadRows();
}

void ContactMenuView::setDefaulttitle(const QString &title)
{
    m_titlelabel->setText(title);
    // Marks every row whose name equals the title exactly, so duplicate names are all marked and
    // an unknown title leaves none marked; m_selectedIndex is not changed.
    for (const List &l : std::as_const(m_dataSourceArr))
        if (l)
            l->isSelected = name(l) == title;
    reloadRows();
}

QString ContactMenuView::titleText() const { return m_titlelabel->text(); }

// Compared by identity, not by name, so a user's list that happens to share the new-list caption
// is not mistaken for it.
bool ContactMenuView::isNewListRow(const List &row) const { return row && row == m_newListRow; }

void ContactMenuView::resetDataSource(const Lists &lists)
{
    // A fresh row on each reset and always at index 0, so a row from an earlier reset no longer
    // counts as the new-list row.
    m_newListRow = std::make_shared<AddressGroupModel>();
    m_newListRow->groupName = DzLanguage::stringForKey(QStringLiteral("新建列表"));
    m_dataSourceArr = Lists{m_newListRow} + lists;
    reloadRows();
}

void ContactMenuView::resetAddressBookDataSource(const Lists &lists)
{
    // A fresh row without contacts: the names come from the sign-in.
    auto google = std::make_shared<AddressGroupModel>();
    // The Google row is always appended last and carries the fixed Google list id.
    google->isGoogleList = true;
    google->idField = ManagingContactsTool::kGoogleListId;
    google->groupName = DzLanguage::stringForKey(QStringLiteral("Google 通讯录"));
    m_dataSourceArr = lists;
    m_dataSourceArr.append(google);
    reloadRows();
}

void ContactMenuView::selectedGoogleGroup()
{
    List found;
    // Only Google rows end up marked; if there are several the callback gets the last, and if none
    // it gets null while the title still changes.
    for (const List &l : std::as_const(m_dataSourceArr)) {
        if (!l)
            continue;
        l->isSelected = l->isGoogleList;
        if (l->isGoogleList)
            found = l;
    }
    m_titlelabel->setText(DzLanguage::stringForKey(QStringLiteral("Google 通讯录")));
    reloadRows();
    if (m_selectedCallBack)
        m_selectedCallBack(found);
}

// 24 per list up to 15 lists (3 gives 72, 15 gives 360); from 16 on it is fixed at 168 and the
// rest are reached by scrolling.
double ContactMenuView::listHeight(qsizetype count) { return count > 15 ? 168.0 : 24.0 * double(count); }

void ContactMenuView::setUpTableView()
{
    // Called from open on the first opening only; the overlay's container holds the pointer
    // triangle and the panel.
    QWidget *container = m_overlay->container();
    container->setObjectName(QStringLiteral("ContactMenuList"));
    auto *panel = new SLBaseView(container);
    panel->setObjectName(QStringLiteral("ContactMenuPanel"));
    panel->layer().background = Theme::ListPanel.color();
    panel->layer().cornerRadius = 3;
    m_contentView = panel;
    auto *pointer = new ContactPointerView(container);
    // The triangle sits in the 8-point strip above the panel, which starts at y 8.
    pointer->setGeometry(15, 4, 12, 5);
    m_tableView = new QListView(panel);
    m_tableView->setObjectName(QStringLiteral("ContactMenuRows"));
    m_tableView->setModel(m_model);
    m_tableView->setUniformItemSizes(true);
    m_tableView->setItemDelegate(new ContactRowDelegate(m_tableView));
    m_tableView->setMouseTracking(true);
    m_tableView->setFrameShape(QFrame::NoFrame);
    m_tableView->setSelectionMode(QAbstractItemView::NoSelection);
    m_tableView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_tableView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_tableView->setStyleSheet(QStringLiteral("QListView { background: %1; border: none; }").arg(Theme::ListPanel.name()));
    // Both clicks and activation (such as Enter) choose a row.
    connect(m_tableView, &QListView::clicked, this, [this](const QModelIndex &i) { chooseRow(i.row()); });
    connect(m_tableView, &QListView::activated, this, [this](const QModelIndex &i) { chooseRow(i.row()); });
}

void ContactMenuView::open()
{
    m_isSelected = true;
    const bool first = !m_tableView;
    if (first)
        setUpTableView();
    QWidget *host = m_overlay->host();
    // Without a host window nothing is shown, though the menu already counts as open.
    if (!host)
        return;
    const QPoint origin = m_overlay->ownerOrigin();
    const double h = listHeight(m_dataSourceArr.size());
    // For 3 lists: h is 72, the panel is 95 high, the list 91 at y 2, and the overlay 103 high
    // just under the title bar.
    const int panelH = int(std::lround(h + 23.25));
    const int w = width();
    m_contentView->setGeometry(0, 8, w, panelH);
    m_tableView->setGeometry(0, 2, w, int(std::lround(h + 18.75)));
    m_overlay->show(QRect(origin.x(), origin.y() + height(), w, panelH + 8));
    // Only on the first opening is the chosen row scrolled to the top; the index is clamped into
    // the row range.
    if (first)
        m_tableView->scrollTo(m_model->index(std::clamp(m_selectedIndex, 0, std::max(0, m_model->rowCount() - 1))),
                              QAbstractItemView::PositionAtTop);
    // The title stays hidden while a new list name is being typed.
    m_titlelabel->setVisible(!m_isEditing);
    update();
}

void ContactMenuView::close()
{
    m_isSelected = false;
    m_overlay->hide();
    update();
}

void ContactMenuView::downbtn()
{
    if (m_isSelected)
        close();
    else
        open();
}

void ContactMenuView::clickTouchBtn()
{
    // An outside click cancels naming: the field is emptied and hidden and the title returns.
    close();
    if (m_editGroupTextFiled) {
        m_editGroupTextFiled->hide();
        m_editGroupTextFiled->setText(QString());
    }
    m_titlelabel->show();
    reloadRows();
}

void ContactMenuView::didScrollNotic()
{
    // Only an open menu reacts; downbtn then closes it.
    if (m_isSelected)
        downbtn();
}

void ContactMenuView::chooseRow(int row)
{
    // Out-of-range indices and null rows are ignored.
    if (row < 0 || row >= m_dataSourceArr.size() || !m_dataSourceArr[row])
        return;
    const List chosen = m_dataSourceArr[row];
    // The new-list row starts naming; the chosen list stays marked.
    if (!isNewListRow(chosen)) {
        for (const List &l : std::as_const(m_dataSourceArr))
            if (l)
                l->isSelected = false;
        m_selectedIndex = row;
        chosen->isSelected = true;
        m_titlelabel->setText(name(chosen));
    }
    // The callback also receives the new-list row, so the caller tells the two cases apart with
    // isNewListRow.
    close();
    reloadRows();
    if (m_selectedCallBack)
        m_selectedCallBack(chosen);
}

void ContactMenuView::addDymicTextFiled(const QString &proposed)
{
    // The field is created once, over the title's strip, and reused for every later naming.
    if (!m_editGroupTextFiled) {
        m_editGroupTextFiled = new QLineEdit(this);
        m_editGroupTextFiled->setObjectName(QStringLiteral("editGroupTextFiled"));
        m_editGroupTextFiled->setFont(m_titlelabel->font());
        m_editGroupTextFiled->setFrame(false);
        m_editGroupTextFiled->setStyleSheet(
            QStringLiteral("QLineEdit { background: transparent; border: none; color: %1; }").arg(Theme::Text.name()));
        m_editGroupTextFiled->setGeometry(m_titlelabel->geometry());
    }
    m_isEditing = true;
    m_editGroupTextFiled->setText(proposed);
    m_editGroupTextFiled->show();
    m_editGroupTextFiled->raise();
    m_titlelabel->hide();
    // Raised above the label and focused so typing goes straight into the name.
    m_editGroupTextFiled->setFocus();
}

QString ContactMenuView::getEditGroupNamem() const
{
    // Empty until a field has been created.
    return m_editGroupTextFiled ? m_editGroupTextFiled->text() : QString();
}

void ContactMenuView::resignFirst()
{
    // Ends naming but keeps the typed text, so it can still be read afterwards.
    m_isEditing = false;
    if (m_editGroupTextFiled)
        m_editGroupTextFiled->hide();
    m_titlelabel->show();
}
