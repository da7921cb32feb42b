/*
 * The lists page of the contacts manager: a menu of contact lists, rename and delete-list buttons,
 * a search, a table of the current list's addresses grouped under initial headers, and New and
 * Delete buttons that open a bottom panel. The data lives in the shared ManagingContactsTool (the
 * lists, the current list, the group dictionary). setUpContactGroupDict rebuilds m_dataSourceArray
 * and m_heights from it, and ContactsListModel reads both through pointers. Ticks are the records'
 * isSelected flags, mirrored in m_selectedContactArray. Every asynchronous tool callback holds a
 * weak_ptr to m_life and returns if it has expired, so answers arriving after the page is gone do
 * nothing. After a change the page fetches the lists again, calls showLists and posts
 * SLReloadAddressNotic.
 */
#include "contacts/widgets/ManagingContactsVC.h"

#include "contacts/AddressModel.h"
#include "contacts/ManagingContactsTool.h"
#include "contacts/widgets/AddressBookCell.h"
#include "contacts/widgets/ContactMenuView.h"
#include "contacts/widgets/ContactsDialogs.h"
#include "contacts/widgets/ContactsTableCell.h"
#include "contacts/widgets/SearchContactView.h"
#include "context/MenuHelper.h"
#include "ui/UsageTag.h"
#include "platform/NotificationCenter.h"
#include "platform/SerialQueue.h"
#include "ui/ImageButton.h"
#include "ui/PreNextBtn.h"
#include "ui/Theme.h"
#include "util/DzLanguage.h"

#include <QAbstractListModel>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

namespace {
// Looks a UTF-8 key up in the language table.
QString localized(const char *key) { return DzLanguage::stringForKey(QString::fromUtf8(key)); }

// Returns the text of a header or contact row. A null row, or one without an address, gives a
// static empty string, so a reference can always be returned.
const QString &rowText(const ManagingContactsVC::Row &r)
{
    static const QString none;
    return r && r->address ? *r->address : none;
}

ManagingContactsTool &contactsTool() { return ManagingContactsTool::shareInstance(); }

// A plain-text 12 pt label on a transparent background, used for the page's counts.
QLabel *statusLabel(QWidget *parent, const char *name)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setTextFormat(Qt::PlainText);
    QFont f = l->font();
    f.setPointSizeF(12);
    l->setFont(f);
    l->setStyleSheet(QStringLiteral("background: transparent; color: %1;").arg(Theme::Text.name()));
    return l;
}

// Table top and height without a panel. With the add or delete panel open, the table shrinks to
// kPanelTableHeight so the 144 px panel fits below it.
constexpr int kTableTop = 141;
constexpr int kTableHeight = 315;
constexpr int kPanelTableHeight = 225;
constexpr int kPanelHeight = 144;
} // namespace

// The rows of the page with their measured heights.
class ContactsListModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    // The model holds pointers to the page's own lists, not copies. The page must reset it, as
    // setUpContactGroupDict does, whenever it replaces them.
    void setRows(const QList<ManagingContactsVC::Row> *rows, const QList<double> *heights)
    {
        beginResetModel();
        m_rows = rows;
        m_heights = heights;
        endResetModel();
    }
    // Repaints every row after tick flags change in place; the row count and order are unchanged,
    // so no reset is needed.
    void refresh()
    {
        if (rowCount() > 0)
            emit dataChanged(index(0), index(rowCount() - 1));
    }
    int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() || !m_rows ? 0 : int(m_rows->size());
    }
    // Rows are editable so that the view's edit() can open the cell's editor. Edit triggers are
    // off, so only tableClicked opens it.
    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        return QAbstractListModel::flags(index) | Qt::ItemIsEditable;
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!m_rows || !index.isValid() || index.row() >= m_rows->size())
            return {};
        const auto &r = m_rows->at(index.row());
        switch (role) {
        case Qt::DisplayRole:
            return rowText(r);
        case ContactsTableCell::RowRole:
            return QVariant::fromValue(r);
        // Height falls back to 30 when the heights list is shorter than the rows.
        case ContactsTableCell::HeightRole:
            return index.row() < m_heights->size() ? m_heights->at(index.row()) : 30.0;
        default:
            return {};
        }
    }

private:
    const QList<ManagingContactsVC::Row> *m_rows = nullptr;
    const QList<double> *m_heights = nullptr;
};

// Until the first fetch answers, the menu is empty and New stays disabled.
ManagingContactsVC::ManagingContactsVC(QWidget *parent)
    : SLBaseView(parent)
{
    setObjectName(QStringLiteral("ManagingContactsVC"));
    layer().background = Theme::ToolBar.color();
    setFixedSize(kWidth, kHeight);
    setUpView();
    createTableView();
    UsageTag::record(233);
    setUpContactGroupDict();
    resetBtnStatus();
    // No list is known until the first fetch.
    setNewButtonEnabled(false);
    // The lists load once the page is on its way to the screen.
    std::weak_ptr<char> life = m_life;
    // The fetch is posted to the main queue rather than run here; the weak guard skips it if the
    // page is destroyed first.
    MainQueue::async([this, life] {
        if (!life.expired())
            setUpMenuAction();
    });
}

ManagingContactsVC::~ManagingContactsVC() = default;

void ManagingContactsVC::setUpView()
{
    // The edit and delete-list buttons sit right of the 210 px menu, with 6 px gaps.
    m_menuView = new ContactMenuView({}, QString(), this);
    m_menuView->setGeometry(18, 72, 210, 24);
    m_menuView->resetDataSource({});
    m_menuView->setSelectedCallBack([this](const List &l) { chooseList(l); });

    m_toolBtn1 = new ImageButton(this);
    m_toolBtn1->setObjectName(QStringLiteral("toolBtn1"));
    m_toolBtn1->setGeometry(18 + 210 + 6, 75, 18, 18);
    connect(m_toolBtn1, &ImageButton::clicked, this, &ManagingContactsVC::toolBtn1Action);
    m_toolBtn2 = new ImageButton(this);
    m_toolBtn2->setObjectName(QStringLiteral("toolBtn2"));
    m_toolBtn2->setGeometry(18 + 210 + 6 + 18 + 6, 75, 18, 18);
    connect(m_toolBtn2, &ImageButton::clicked, this, &ManagingContactsVC::toolBtn2Action);

    m_searchView = new SearchContactView(this);
    m_searchView->setGeometry(kWidth - 18 - 168, 72, 168, 24);
    m_searchView->setTextChangeCallBack([this](const QString &t) { search(t); });

    m_selectedCheckbox = new ImageButton(this);
    m_selectedCheckbox->setObjectName(QStringLiteral("selectedCheckbox"));
    m_selectedCheckbox->setImageName(QStringLiteral("CheckBox NO"));
    m_selectedCheckbox->layer().cornerRadius = 2;
    m_selectedCheckbox->setGeometry(18, 72 + 24 + 18, 12, 12);
    connect(m_selectedCheckbox, &ImageButton::clicked, this, &ManagingContactsVC::checkAll);
    m_allContactStatusLabel = statusLabel(this, "allContactStatusLabel");

    auto *line = new SLBaseView(this);
    line->layer().background = QColor(QStringLiteral("#3F3F47"));
    // The separator sits 12 px below the 12 px checkbox.
    line->setGeometry(18, m_selectedCheckbox->y() + 12 + 12, kWidth - 36, 2);

    const QString newTitle = localized("新建");
    const QString delTitle = localized("删除");
    // New and Delete share one width that fits both titles; Delete sits 12 px left of New, 18 px
    // above the bottom.
    const int w = int(contactsDialogButtonWidth({newTitle, delTitle}));
    m_doneBtn = new PreNextBtn(this);
    m_doneBtn->setObjectName(QStringLiteral("newContactBtn"));
    m_delContactBtn = new PreNextBtn(this);
    m_delContactBtn->setObjectName(QStringLiteral("delContactBtn"));
    for (PreNextBtn *b : {m_doneBtn, m_delContactBtn}) {
        b->layer().cornerRadius = 12;
        b->setHasEnableColor(true);
        b->setEnable(true);
    }
    m_doneBtn->setTitle(newTitle);
    m_delContactBtn->setTitle(delTitle);
    m_doneBtn->setGeometry(kWidth - 18 - w, kHeight - 18 - 24, w, 24);
    m_delContactBtn->setGeometry(m_doneBtn->x() - 12 - w, m_doneBtn->y(), w, 24);
    connect(m_doneBtn, &PreNextBtn::clicked, this, &ManagingContactsVC::clickNewBtn);
    connect(m_delContactBtn, &PreNextBtn::clicked, this, &ManagingContactsVC::clickDelBtn);

    // Placed and worded as the Google tab's note.
    m_noListNote = new QLabel(this);
    m_noListNote->setObjectName(QStringLiteral("noListNote"));
    m_noListNote->setTextFormat(Qt::PlainText);
    m_noListNote->setWordWrap(true);
    m_noListNote->setAlignment(Qt::AlignCenter);
    m_noListNote->setStyleSheet(QStringLiteral("background: transparent; color: %1;").arg(Theme::Frame.name()));
    m_noListNote->setGeometry(18, 180, kWidth - 36, 60);
    m_noListNote->hide();

    // The bottom line and count labels are placed by layoutBottomStatus, which moves them when a
    // panel opens or closes.
    m_bottomStatusLineView = new SLBaseView(this);
    static_cast<SLBaseView *>(m_bottomStatusLineView)->layer().background = QColor(QStringLiteral("#3F3F47"));
    m_contactLabel = statusLabel(this, "contactLabel");
    m_selectedStatusLabel = statusLabel(this, "selectedStatusLabel");
    layoutBottomStatus();
}

void ManagingContactsVC::createTableView()
{
    m_model = new ContactsListModel(this);
    m_model->setRows(&m_dataSourceArray, &m_heights);
    m_cell = new ContactsTableCell(this);
    // The cell reports a toggle after setting the flag. The page mirrors it in
    // m_selectedContactArray, where contains() keeps each row only once, then updates the counts
    // and repaints.
    m_cell->setSelectedCallBack([this](const Row &row) {
        if (row->isSelected) {
            if (!m_selectedContactArray.contains(row))
                m_selectedContactArray.append(row);
        } else {
            m_selectedContactArray.removeAll(row);
        }
        reloadInfo();
        m_model->refresh();
    });
    // Once the tool has saved an edited address, the rows are rebuilt and other views are told to
    // reload.
    m_cell->setEditTextCallBack([this](const Row &row) {
        std::weak_ptr<char> life = m_life;
        contactsTool().editAddress(row, [this, life] {
            if (life.expired())
                return;
            setUpContactGroupDict();
            notifyReload();
        });
    });
    m_tableView = new QListView(this);
    m_tableView->setObjectName(QStringLiteral("contactsTable"));
    m_tableView->setModel(m_model);
    m_tableView->setItemDelegate(m_cell);
    m_tableView->setFrameShape(QFrame::NoFrame);
    m_tableView->setSelectionMode(QAbstractItemView::NoSelection);
    m_tableView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tableView->setFocusPolicy(Qt::NoFocus);
    m_tableView->setUniformItemSizes(false);
    m_tableView->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_tableView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_tableView->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_tableView->setStyleSheet(
        QStringLiteral("QListView { background: %1; border: none; }"
                       "QScrollBar:vertical { background: %2; width: 8px; }"
                       "QScrollBar::handle:vertical { background: #000000; border-radius: 4px; min-height: 24px; }"
                       "QScrollBar::add-line, QScrollBar::sub-line { height: 0; }")
            .arg(Theme::ToolBar.name(), Theme::Panel.name()));
    m_tableView->setGeometry(18, kTableTop, kWidth - 36, kTableHeight);
    // Viewport clicks are filtered so that the page decides whether a click ends an edit, opens
    // the editor or ticks a row.
    m_tableView->viewport()->installEventFilter(this);
    // When the editor closes, clicks tick rows again.
    connect(m_cell, &QAbstractItemDelegate::closeEditor, this, [this] { m_editor = nullptr; });

    // A transparent layer over the table, shown only while a list name is being edited; clicking
    // it cancels the edit through dismissAction.
    m_dismissBGView = new QPushButton(this);
    m_dismissBGView->setObjectName(QStringLiteral("dismissBGView"));
    m_dismissBGView->setFlat(true);
    m_dismissBGView->setStyleSheet(QStringLiteral("background: transparent; border: none;"));
    m_dismissBGView->setGeometry(18, kTableTop, kWidth - 36, kHeight - kTableTop);
    m_dismissBGView->hide();
    connect(m_dismissBGView, &QPushButton::clicked, this, &ManagingContactsVC::dismissAction);
}

void ManagingContactsVC::showEvent(QShowEvent *event)
{
    SLBaseView::showEvent(event);
    // Each showing registers this page with the tool as its contact view; the tab dialog's
    // destructor clears it again.
    contactsTool().setContactView(this);
}

bool ManagingContactsVC::eventFilter(QObject *watched, QEvent *event)
{
    // Every press on the viewport is consumed, so the view itself never receives it.
    if (watched == m_tableView->viewport() && event->type() == QEvent::MouseButtonPress) {
        tableClicked(static_cast<QMouseEvent *>(event)->position().toPoint());
        return true;
    }
    return SLBaseView::eventFilter(watched, event);
}

void ManagingContactsVC::tableClicked(const QPoint &pos)
{
    // A click while a text is being edited only ends the edit.
    if (m_editor) {
        // The pointer is cleared before the signals are emitted. The commit comes before the close
        // so that the typed text reaches the cell before the editor goes.
        QWidget *editor = m_editor;
        m_editor = nullptr;
        emit m_cell->commitData(editor);
        emit m_cell->closeEditor(editor);
        return;
    }
    const QModelIndex index = m_tableView->indexAt(pos);
    // Clicks below the last row, and clicks on header rows, do nothing.
    if (!index.isValid() || index.row() >= m_dataSourceArray.size() || m_dataSourceArray[index.row()]->isSectionHeader)
        return;
    // A click inside the row's edit-button area opens the editor; anywhere else on the row toggles
    // its tick.
    if (ContactsTableCell::editButtonRect(m_tableView->visualRect(index)).contains(pos)) {
        m_tableView->edit(index);
        m_editor = m_cell->editor();
        if (m_editor)
            m_editor->setFocus();
        return;
    }
    check(index.row());
}

void ManagingContactsVC::check(int row)
{
    if (row < 0 || row >= m_dataSourceArray.size())
        return;
    m_cell->check(m_dataSourceArray[row]);
}

// Hands new text for a contact row to the cell; headers and out-of-range rows are ignored.
void ManagingContactsVC::editRow(int row, const QString &t)
{
    if (row >= 0 && row < m_dataSourceArray.size() && !m_dataSourceArray[row]->isSectionHeader)
        m_cell->done(m_dataSourceArray[row], t);
}

// ---- lists ----

bool ManagingContactsVC::hasRealList() const
{
    // No selection counts as no real list, and so does a list with id 0. Rename, delete and New
    // all need a real list.
    const auto g = contactsTool().currentSelectedGroup();
    return g && g->idField != 0;
}

void ManagingContactsVC::setUpMenuAction()
{
    std::weak_ptr<char> life = m_life;
    // After a fetch, no id is remembered, so showLists falls back to the list at position 0.
    contactsTool().getAddressGroupInfo([this, life] {
        if (life.expired())
            return;
        m_currentGroupId.reset();
        m_currentSelectedGroupIndex = 0;
        showLists(true);
    });
}

// Chooses the current list by its remembered id, and only falls back to the remembered index when
// that id is gone and byPosition is set. Example: with list 7 deleted and index 2 remembered among
// 3 lists, lists[2] is chosen; with index 3 among 3, nothing is.
void ManagingContactsVC::showLists(bool byPosition)
{
    const ManagingContactsTool::Lists lists = contactsTool().groupArray().value_or(ManagingContactsTool::Lists());
    m_menuView->resetDataSource(lists);
    List current;
    if (m_currentGroupId)
        for (const List &g : lists)
            if (g && g->idField == *m_currentGroupId)
                current = g;
    if (!current && byPosition && m_currentSelectedGroupIndex >= 0 && m_currentSelectedGroupIndex < lists.size())
        current = lists[m_currentSelectedGroupIndex];
    // The chosen list, possibly null, becomes the tool's current selection, and the remembered id
    // and index follow it.
    contactsTool().setCurrentSelectedGroup(current);
    m_currentGroupId = current ? std::optional<qint64>(current->idField) : std::nullopt;
    if (current)
        m_currentSelectedGroupIndex = int(lists.indexOf(current));
    m_menuView->setDefaulttitle(current ? current->groupName.value_or(QString()) : QString());
    // Ticks follow the fetched records of the same contacts.
    QList<qint64> ticked;
    // Ids are collected before the array is cleared, and the chosen list's records are then
    // matched by id.
    for (const Row &r : std::as_const(m_selectedContactArray))
        ticked << r->idField;
    m_selectedContactArray.clear();
    // A tick shown is a tick counted: flags left from elsewhere are cleared.
    if (current)
        for (const Row &c : current->addressesArray()) {
            if (!c)
                continue;
            c->isSelected = ticked.contains(c->idField);
            if (c->isSelected)
                m_selectedContactArray << c;
        }
    // Rebuilds the rows, enables New only when a list exists, and shows the note when none does.
    setUpContactGroupDict();
    setNewButtonEnabled(!lists.isEmpty());
    showNoListNote(lists.isEmpty());
    resetBtnStatus();
}

void ManagingContactsVC::showNoListNote(bool noList)
{
    // With no list the page would be empty and New grey: it says how to
    // start one, and where lists are kept while there is no service.
    const QString newList = DzLanguage::stringForKey(QStringLiteral("新建列表"));
    // The wording depends on whether the tool uses an online service; both versions name the
    // menu's new-list entry through %1.
    m_noListNote->setText(ManagingContactsTool::usesCloud()
                              ? DzLanguage::stringForKey(QStringLiteral("还没有联系人列表：请在列表菜单中选择“%1”。")).arg(newList)
                              : DzLanguage::stringForKey(QStringLiteral("未配置在线服务，联系人列表只保存在本机：请在列表菜单中选择“%1”。"))
                                    .arg(newList));
    m_noListNote->setVisible(noList);
    if (noList)
        m_noListNote->raise();
}

void ManagingContactsVC::setNewButtonEnabled(bool on)
{
    // Colour and enabled state both follow the flag, so a disabled New also looks dimmed.
    m_doneBtn->setHasEnableColor(on);
    m_doneBtn->setEnable(on);
}

void ManagingContactsVC::notifyReload()
{
    // Views listening for this name reload their addresses.
    NotificationCenter::shared().post(QStringLiteral("SLReloadAddressNotic"));
}

void ManagingContactsVC::chooseList(const List &list)
{
    // Ticks on the previous list are cleared even when the choice is the new-list row or null.
    for (const Row &r : std::as_const(m_selectedContactArray))
        r->isSelected = false;
    m_selectedContactArray.clear();
    if (!list)
        return;
    // The new-list row opens an inline name field, prefilled with a name the tool makes unique;
    // type 1 tells toolBtn1Action to add a list.
    if (m_menuView->isNewListRow(list)) {
        m_changeGroupType = 1;
        m_menuView->addDymicTextFiled(contactsTool().checkGroupName(localized("我的联系人") + QStringLiteral("1")));
        resetBtnStatus();
        reloadInfo();
        return;
    }
    // Flags on every contact of the old list are cleared, not only the tracked ones.
    if (const auto old = contactsTool().currentSelectedGroup())
        for (const Row &c : old->addressesArray())
            if (c)
                c->isSelected = false;
    // Select-all and the search are reset, so the new list shows whole and unticked.
    m_checkAllContact = false;
    m_selectedCheckbox->setImageName(QStringLiteral("CheckBox NO"));
    m_searchText.clear();
    if (m_searchView->searchTextFiled()->text().size())
        m_searchView->searchTextFiled()->clear();
    m_menuView->setDefaulttitle(list->groupName.value_or(QString()));
    contactsTool().setCurrentSelectedGroup(list);
    m_currentGroupId = list->idField;
    const auto lists = contactsTool().groupArray().value_or(ManagingContactsTool::Lists());
    // A list missing from the tool's array gives index 0 rather than -1.
    m_currentSelectedGroupIndex = int(std::max<qsizetype>(0, lists.indexOf(list)));
    setUpContactGroupDict();
    resetBtnStatus();
}

void ManagingContactsVC::resetBtnStatus()
{
    // While a name is being edited, the two buttons become confirm and cancel, and the dismiss
    // layer covers the table.
    const bool editing = m_menuView->isEditing();
    m_toolBtn1->setImageName(editing ? QStringLiteral("确定") : QStringLiteral("edit"));
    m_toolBtn2->setImageName(editing ? QStringLiteral("取消") : QStringLiteral("删除分组"));
    m_dismissBGView->setVisible(editing);
    if (editing)
        m_dismissBGView->raise();
    // Rename and delete stand for a real list; confirm and cancel always work.
    const bool on = editing || hasRealList();
    m_toolBtn1->setEnabled(on);
    m_toolBtn2->setEnabled(on);
    m_toolBtn1->setAlphaValue(on ? 1.0 : 0.4);
    m_toolBtn2->setAlphaValue(on ? 1.0 : 0.4);
}

void ManagingContactsVC::toolBtn1Action()
{
    // The first press starts renaming the current list (type 2) with its name; a press while
    // editing confirms.
    if (!m_menuView->isEditing()) {
        const auto g = contactsTool().currentSelectedGroup();
        if (!hasRealList())
            return;
        m_menuView->addDymicTextFiled(g->groupName.value_or(QString()));
        m_changeGroupType = 2;
        resetBtnStatus();
        return;
    }
    m_menuView->resignFirst();
    resetBtnStatus();
    const QString name = m_menuView->getEditGroupNamem();
    std::weak_ptr<char> life = m_life;
    // After an add or a rename, the lists are fetched again, then shown and announced.
    auto refreshed = [this, life] {
        if (life.expired())
            return;
        contactsTool().getAddressGroupInfo([this, life] {
            if (life.expired())
                return;
            showLists(true);
            notifyReload();
        });
    };
    // The typed name is passed on unchanged: type 1 adds a list, and type 2 renames the current
    // one if it is still a real list.
    if (m_changeGroupType == 1) {
        m_menuView->setDefaulttitle(name);
        contactsTool().addAddressGroup(name, refreshed);
    } else if (m_changeGroupType == 2) {
        if (!hasRealList())
            return;
        m_menuView->setDefaulttitle(name);
        contactsTool().editAddressGroup(name, refreshed);
    }
}

void ManagingContactsVC::toolBtn2Action()
{
    // While editing, the second button cancels; otherwise it asks the owner to confirm deleting
    // the current list.
    if (m_menuView->isEditing()) {
        dismissAction();
        return;
    }
    if (!hasRealList())
        return;
    if (m_delGroupCallBack)
        m_delGroupCallBack(contactsTool().currentSelectedGroup());
}

// Ends editing and puts the current list's name back as the menu title, discarding the typed one.
void ManagingContactsVC::dismissAction()
{
    m_menuView->resignFirst();
    const auto g = contactsTool().currentSelectedGroup();
    m_menuView->setDefaulttitle(g ? g->groupName.value_or(QString()) : QString());
    resetBtnStatus();
}

// Runs after confirmation. It deletes the tool's current list, fetches again, clears the ticks and
// shows the lists by position, since the deleted id no longer matches.
void ManagingContactsVC::delAddressGroup()
{
    if (!hasRealList())
        return;
    std::weak_ptr<char> life = m_life;
    contactsTool().delAddressGroupcallBack([this, life] {
        if (life.expired())
            return;
        contactsTool().getAddressGroupInfo([this, life] {
            if (life.expired())
                return;
            m_selectedContactArray.clear();
            showLists(true);
            notifyReload();
            ManagingContactsTool::rebindEditedLabel();
        });
    });
}

// ---- contacts ----

QString ManagingContactsVC::initialOf(const QString &t)
{
    // Returns the uppercased first character, which serves as a section key; empty text gives an
    // empty key. Example: "émile" gives "É", and a leading character outside the BMP keeps both of
    // its UTF-16 units.
    if (t.isEmpty())
        return {};
    // A whole character: a surrogate pair stays together.
    const qsizetype n = t.size() > 1 && t[0].isHighSurrogate() && t[1].isLowSurrogate() ? 2 : 1;
    return t.left(n).toUpper();
}

// Allows 30 px per line of 12 pt text width, never less than one line. Example: a text 1.5 times
// kTextWidth wide gives 45.
double ManagingContactsVC::contactRowHeight(const QString &t)
{
    QFont f;
    f.setPointSizeF(12);
    const double w = QFontMetricsF(f).horizontalAdvance(t);
    return 30.0 * std::max(1.0, w / ContactsTableCell::kTextWidth);
}

double ManagingContactsVC::rowHeight(int row) const
{
    // Rows out of range have height 0.
    return row >= 0 && row < m_heights.size() ? m_heights[row] : 0;
}

void ManagingContactsVC::setUpContactGroupDict()
{
    // Groups the current list's non-empty addresses by initial and skips those not containing the
    // search text. It writes the groups into the tool's shared dictionary, then rebuilds the rows
    // in the key order given by reqDiction, with a 36 px header row before each group.
    const auto current = contactsTool().currentSelectedGroup();
    QMap<QString, QList<Row>> sections;
    if (current)
        for (const Row &c : current->addressesArray()) {
            const QString &t = rowText(c);
            // The search is case-sensitive, and an empty search keeps every address.
            if (t.isEmpty() || (!m_searchText.isEmpty() && !t.contains(m_searchText, Qt::CaseSensitive)))
                continue;
            sections[initialOf(t)].append(c);
        }
    QMap<QString, QVariant> &dict = contactsTool().contactGroupDict();
    dict.clear();
    for (auto it = sections.cbegin(); it != sections.cend(); ++it)
        dict.insert(it.key(), QVariant::fromValue(it.value()));
    QList<Row> rows;
    QList<double> heights;
    QFont f;
    f.setPointSizeF(12);
    const QFontMetricsF metrics(f);
    for (const QString &key : ManagingContactsTool::reqDiction(dict)) {
        auto header = std::make_shared<AddressModel>();
        header->isSectionHeader = true;
        header->address = key;
        rows << header;
        heights << 36.0;
        for (const Row &c : sections.value(key)) {
            rows << c;
            // Uses the same formula as contactRowHeight, with one metrics object shared by all
            // rows.
            heights << 30.0 * std::max(1.0, metrics.horizontalAdvance(rowText(c)) / ContactsTableCell::kTextWidth);
        }
    }
    m_dataSourceArray = std::move(rows);
    m_heights = std::move(heights);
    // The model is reset because both lists were replaced.
    m_model->setRows(&m_dataSourceArray, &m_heights);
    reloadInfo();
}

void ManagingContactsVC::search(const QString &t)
{
    m_searchText = t;
    setUpContactGroupDict();
}

void ManagingContactsVC::reloadInfo()
{
    // n counts the contacts shown, excluding headers. s counts the ticked contacts, which can
    // include contacts hidden by the search.
    qsizetype n = 0;
    for (const Row &r : std::as_const(m_dataSourceArray))
        if (!r->isSectionHeader)
            ++n;
    const qsizetype s = m_selectedContactArray.size();
    const QString count = QString::number(n);
    const QString selected = QString::number(s);
    m_allContactStatusLabel->setText(AddressBookCell::selectAllCaption(n));
    // In that language the keys carry a literal %d that is replaced; the others use the
    // plural-aware lookup with %n.
    if (MenuHelper::isRoLanguage()) {
        m_contactLabel->setText(localized("第%d个联系人").replace(QStringLiteral("%d"), count));
        m_selectedStatusLabel->setText(localized("已选择%d项。").replace(QStringLiteral("%d"), selected));
    } else {
        // One contact reads in the singular: the language's plural forms.
        m_contactLabel->setText(DzLanguage::stringForCount(QStringLiteral("%n个联系人"), int(n)));
        m_selectedStatusLabel->setText(DzLanguage::stringForCount(QStringLiteral("已选择 %n 个"), int(s)));
    }
    m_allContactStatusLabel->adjustSize();
    // The caption sits 6 px right of the checkbox, centred on its middle (y + 6).
    m_allContactStatusLabel->move(m_selectedCheckbox->geometry().right() + 1 + 6,
                                  m_selectedCheckbox->y() + 6 - m_allContactStatusLabel->height() / 2);
    // Delete acts on ticked contacts: red while it can, otherwise the
    // dimmed face of a button that cannot act, not a light pill.
    m_delContactBtn->setEnable(s > 0);
    if (s > 0)
        m_delContactBtn->setLayerBackground(QColor(QStringLiteral("#EB2F2F")));
    layoutBottomStatus();
}

void ManagingContactsVC::layoutBottomStatus()
{
    // With a panel open, the separator line sits 135 px above New instead of 45, and the table
    // shrinks to match. Example: New at y 528 (570 - 18 - 24) puts the line's bottom at 483
    // without a panel and 393 with one.
    const bool panel = m_addToolView || m_delToolView;
    const int lineBottom = m_doneBtn->y() - (panel ? 135 : 45);
    m_bottomStatusLineView->setGeometry(18, lineBottom - 2, kWidth - 36, 2);
    m_contactLabel->adjustSize();
    m_selectedStatusLabel->adjustSize();
    m_contactLabel->move(18, lineBottom - 2 + 9);
    m_selectedStatusLabel->move(kWidth - 18 - m_selectedStatusLabel->width(), lineBottom - 2 + 9);
    if (m_tableView)
        m_tableView->setGeometry(18, kTableTop, kWidth - 36, panel ? kPanelTableHeight : kTableHeight);
}

void ManagingContactsVC::checkAll()
{
    // Toggles select-all. Turning it on ticks every shown contact, so only those matching the
    // search; turning it off clears every tracked tick, hidden ones included.
    m_checkAllContact = !m_checkAllContact;
    for (const Row &r : std::as_const(m_selectedContactArray))
        r->isSelected = false;
    m_selectedContactArray.clear();
    if (m_checkAllContact)
        for (const Row &r : std::as_const(m_dataSourceArray))
            if (!r->isSectionHeader) {
                r->isSelected = true;
                m_selectedContactArray << r;
            }
    m_selectedCheckbox->setImageName(m_checkAllContact ? QStringLiteral("CheckBox") : QStringLiteral("CheckBox NO"));
    reloadInfo();
    m_model->refresh();
}

void ManagingContactsVC::clickNewBtn()
{
    UsageTag::record(231);
    // Only one panel can be open at a time, and New also needs to be enabled and a real list
    // selected. The panel covers the bottom 144 px.
    if (!m_doneBtn->enable() || !hasRealList() || m_addToolView || m_delToolView)
        return;
    m_addToolView = new AddContactsToolView(this);
    m_addToolView->setGeometry(0, kHeight - kPanelHeight, kWidth, kPanelHeight);
    std::weak_ptr<char> life = m_life;
    auto closed = [this, life] {
        if (life.expired())
            return;
        m_addToolView = nullptr;
        layoutBottomStatus();
    };
    m_addToolView->setCancleCallBack(closed);
    // closed runs right after the add request, so the panel goes before the tool answers. The
    // answer then shows the lists by remembered id only, without the positional fallback.
    m_addToolView->setAddCallBack([this, life, closed](const QString &t) {
        contactsTool().addAddress(t, [this, life] {
            if (life.expired())
                return;
            showLists(false);
            notifyReload();
        });
        closed();
    });
    m_addToolView->show();
    m_addToolView->raise();
    m_addToolView->textView()->setFocus();
    layoutBottomStatus();
}

void ManagingContactsVC::clickDelBtn()
{
    // Delete opens its panel only when contacts are ticked and no panel is open.
    if (m_selectedContactArray.isEmpty() || m_addToolView || m_delToolView)
        return;
    m_delToolView = new DelContactsToolView(this);
    m_delToolView->setGeometry(0, kHeight - kPanelHeight, kWidth, kPanelHeight);
    std::weak_ptr<char> life = m_life;
    auto closed = [this, life] {
        if (life.expired())
            return;
        m_delToolView = nullptr;
        layoutBottomStatus();
    };
    m_delToolView->setCancleCallBack(closed);
    // Confirming starts the deletion and closes the panel without waiting for the tool.
    m_delToolView->setDelContactCallBack([this, closed] {
        delAddress();
        closed();
    });
    m_delToolView->show();
    m_delToolView->raise();
    layoutBottomStatus();
}

void ManagingContactsVC::delAddress()
{
    // Sends the ids of every ticked contact, hidden ones included. On success the ticks are
    // cleared and the lists are shown by id, falling back to position if the current list is gone.
    QList<qint64> ids;
    for (const Row &r : std::as_const(m_selectedContactArray))
        ids << r->idField;
    std::weak_ptr<char> life = m_life;
    contactsTool().delAddresses(ids, [this, life] {
        if (life.expired())
            return;
        m_selectedContactArray.clear();
        showLists(true);
        notifyReload();
    });
}
