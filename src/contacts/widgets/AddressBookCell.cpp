/*
 * Draws and drives the contacts section of a properties panel: an expanding header, a manage
 * button, a list picker, a search field and a tick list of the current list's contacts. The rows
 * are a select-all row followed by the contacts, grouped by upper-cased first character in sorted
 * key order. Each row's height is measured from its text, and both lists are handed by pointer to
 * AddressBookModel, which AddressBookSubCell paints. The lists come from ManagingContactsTool;
 * when there are none, the Google entry is chosen and filled from a kept sign-in. Ticks mirror the
 * contacts string of the selected key WdAddress element, and ticking edits that element inside an
 * undo scope.
 */
#include "contacts/widgets/AddressBookCell.h"

#include "contacts/AddressModel.h"
#include "contacts/GoogleApi.h"
#include "contacts/ManagingContactsTool.h"
#include "contacts/widgets/ContactMenuView.h"
#include "contacts/widgets/SearchContactView.h"
#include "context/MenuHelper.h"
#include "document/DzUndo.h"
#include "elements/WdAddress.h"
#include "label/WdLabel.h"
#include "platform/NotificationCenter.h"
#include "ui/COLWindowHelper.h"
#include "ui/Theme.h"
#include "ui/UiImage.h"
#include "ui/WdButton.h"
#include "util/DzLanguage.h"

#include <QAbstractListModel>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMap>
#include <QPainter>
#include <QPushButton>
#include <QSet>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {
// Side of the square tick box, which is centred vertically in each row.
constexpr int kBox = 12;
// Left edge of the row text; the text room is kTextWidth wide from there.
constexpr int kTextLeft = 30;
constexpr int kTextWidth = 180;
// Height of a one-line row, and the fallback height for a row with none measured.
constexpr double kRowUnit = 36;
// Text width per kRowUnit of estimated height; see rowHeight.
constexpr double kWidthUnit = 300;
// Number of entries the text-width cache holds before it is emptied.
constexpr qsizetype kMeasuredTexts = 50000;
// Lowest top edge of the empty-list tip.
constexpr double kTipTop = 166;

QFont rowFont()
{
    QFont f;
    f.setPointSizeF(12);
    return f;
}

const QString &text(const AddressBookCell::Row &r)
{
    static const QString none;
    // A null row, or one without an address, reads as an empty string. It is returned by reference
    // from a static, so no temporary escapes.
    return r && r->address ? *r->address : none;
}
} // namespace

// The rows of the section with their measured heights.
class AddressBookModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;
    // Custom roles for the tick state, the measured height, and whether the selected element is
    // the key address.
    enum Role { TickRole = Qt::UserRole, HeightRole, KeyRole };

    void setRows(const QList<AddressBookCell::Row> *rows, const QList<double> *heights, bool isKeyAddress)
    {
        // The model keeps pointers to the cell's own lists, not copies. Those lists must outlive
        // the model, and any change in their size must come through setRows so the view resets.
        beginResetModel();
        m_rows = rows;
        m_heights = heights;
        m_isKeyAddress = isKeyAddress;
        endResetModel();
    }
    // Ticks changed: repaint only.
    void refresh()
    {
        // Only the tick role changes, so heights and layout stay as they are.
        if (rowCount() > 0)
            emit dataChanged(index(0), index(rowCount() - 1), {TickRole});
    }
    int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() || !m_rows ? 0 : int(m_rows->size());
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!m_rows || !index.isValid() || index.row() >= m_rows->size())
            return {};
        const auto &r = m_rows->at(index.row());
        switch (role) {
        case Qt::DisplayRole:
            return text(r);
        case TickRole:
            return r && r->isSelected;
        case HeightRole:
            // A row without a measured height falls back to one row unit.
            return index.row() < m_heights->size() ? m_heights->at(index.row()) : kRowUnit;
        case KeyRole:
            return m_isKeyAddress;
        default:
            return {};
        }
    }

private:
    const QList<AddressBookCell::Row> *m_rows = nullptr;
    const QList<double> *m_heights = nullptr;
    bool m_isKeyAddress = true;
};

// ---- row face ----

QString AddressBookSubCell::boxImage(bool ticked, bool isKeyAddress)
{
    // A box shows as ticked only while the key address is selected, so a disabled section shows
    // every box empty.
    return ticked && isKeyAddress ? QStringLiteral("CheckBox") : QStringLiteral("CheckBox NO");
}

QSize AddressBookSubCell::sizeHint(const QStyleOptionViewItem &, const QModelIndex &index) const
{
    // The height is the measured height rounded to whole pixels; the width matches the list's.
    return QSize(234, int(std::lround(index.data(AddressBookModel::HeightRole).toDouble())));
}

void AddressBookSubCell::paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QRect r = option.rect;
    p->save();
    const bool ticked = index.data(AddressBookModel::TickRole).toBool();
    const bool key = index.data(AddressBookModel::KeyRole).toBool();
    // The box sits 12 from the left and is centred vertically: in a 36-tall row its top is 12
    // below the row's top.
    UiImage::draw(*p, QRectF(r.left() + 12, r.top() + (r.height() - kBox) / 2.0, kBox, kBox), boxImage(ticked, key));
    p->setFont(rowFont());
    p->setPen(Theme::Text.color());
    QTextOption wrap(Qt::AlignLeft | Qt::AlignVCenter);
    wrap.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    p->drawText(QRectF(r.left() + kTextLeft, r.top(), kTextWidth, r.height()), index.data(Qt::DisplayRole).toString(),
                wrap);
    // Draws a 0.75-thick separator along the row's bottom edge.
    p->fillRect(QRectF(r.left() + 12, r.bottom() + 1 - 0.75, 210, 0.75), QColor(QStringLiteral("#6D6D75")));
    p->restore();
}

// ---- section ----

AddressBookCell::AddressBookCell(QWidget *parent)
    : SLBaseView(parent)
{
    setObjectName(QStringLiteral("AddressBookCell"));
    layer().background = Theme::Panel.color();

    m_title = new QLabel(DzLanguage::stringForKey(QStringLiteral("通讯录")), this);
    QFont f = m_title->font();
    f.setPointSizeF(12);
    m_title->setFont(f);
    m_title->setStyleSheet(QStringLiteral("background: transparent; color: %1;").arg(Theme::Text.name()));
    m_title->adjustSize();
    m_title->move(25, 18 - m_title->height() / 2);
    m_expandButton = new QPushButton(this);
    m_expandButton->setObjectName(QStringLiteral("addressBookExpand"));
    m_expandButton->setFlat(true);
    m_expandButton->setStyleSheet(QStringLiteral("background: transparent; border: none;"));
    // An invisible button over the header lets the whole header toggle the section.
    m_expandButton->setGeometry(0, 0, 210, 30);
    connect(m_expandButton, &QPushButton::clicked, this, [this] { clickExpandBtn(); });

    m_manageButton = new WdButton(DzLanguage::stringForKey(QStringLiteral("管理联系人")), this);
    m_manageButton->setObjectName(QStringLiteral("managingContacts"));
    m_manageButton->setGeometry(12, 36, 210, 24);
    connect(m_manageButton, &QPushButton::clicked, this, [this] { managingContacts(); });

    m_menuView = new ContactMenuView({}, QString(), this);
    m_menuView->setGeometry(12, 72, 210, 24);
    // Picking a list in the menu goes through chooseList.
    m_menuView->setSelectedCallBack([this](const std::shared_ptr<AddressGroupModel> &l) { chooseList(l); });

    m_searchContactView = new SearchContactView(this);
    m_searchContactView->setGeometry(12, 108, 210, 24);
    // Every change of the search text filters the rows again.
    m_searchContactView->setTextChangeCallBack([this](const QString &t) { search(t); });

    m_model = new AddressBookModel(this);
    m_tableView = new QListView(this);
    m_tableView->setObjectName(QStringLiteral("addressBookRows"));
    m_tableView->setModel(m_model);
    m_tableView->setItemDelegate(new AddressBookSubCell(m_tableView));
    m_tableView->setFrameShape(QFrame::NoFrame);
    // Ticks are the only selection: a click goes to check, not to the view's own selection.
    m_tableView->setSelectionMode(QAbstractItemView::NoSelection);
    m_tableView->setFocusPolicy(Qt::NoFocus);
    // The panel scrolls; the list is as tall as its rows.
    m_tableView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_tableView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_tableView->setStyleSheet(QStringLiteral("QListView { background: %1; border: none; }").arg(Theme::Panel.name()));
    m_tableView->setGeometry(0, int(kTableTop), 234, 36);
    // A click toggles that row's tick; row 0 is select-all.
    connect(m_tableView, &QListView::clicked, this, [this](const QModelIndex &i) { check(i.row()); });

    m_noDataTipslabel = new QLabel(
        DzLanguage::stringForKey(QStringLiteral("列表中没有任何联系人。\n使用“管理联系人”功能为此列表\n添加或导入联系人。")), this);
    m_noDataTipslabel->setObjectName(QStringLiteral("noDataTipslabel"));
    m_noDataTipslabel->setWordWrap(true);
    m_noDataTipslabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_noDataTipslabel->setStyleSheet(QStringLiteral("background: transparent; color: %1;").arg(Theme::Text.name()));
    m_noDataTipslabel->setFixedWidth(210);
    // With the width fixed, adjustSize gives the tip its wrapped height.
    m_noDataTipslabel->adjustSize();
    m_noDataTipslabel->move(12, int(kTipTop));
    m_noDataTipslabel->hide();

    // Laid over everything while the selected element is not the key address.
    auto *cover = new QWidget(this);
    cover->setObjectName(QStringLiteral("disableView"));
    cover->setAttribute(Qt::WA_StyledBackground);
    cover->setStyleSheet(QStringLiteral("background: rgba(72, 72, 82, 112);"));
    // The cover starts hidden; setupObjPropertyWithEditLabel shows it when needed.
    cover->hide();
    m_disableView = cover;

    auto &center = NotificationCenter::shared();
    // Both notifications clear every tick in the section.
    for (const char *name : {"NoAddressObjNotic", "SLCreateLabelNotic"})
        center.addObserver(this, QString::fromLatin1(name), [this](const Notification &) { noAddressObj(); });
    // The rows are built at once from whatever list the service holds as current.
    setUpContactGroupDict();
    reloadView();
}

AddressBookCell::~AddressBookCell() = default;

WdLabel *AddressBookCell::editLabel() const { return MenuHelper::shared().editLabel(); }

void AddressBookCell::resizeEvent(QResizeEvent *event)
{
    SLBaseView::resizeEvent(event);
    // The cover is resized and raised on every resize, so it keeps spanning the section above its
    // children.
    m_disableView->setGeometry(rect());
    m_disableView->raise();
}

void AddressBookCell::paintEvent(QPaintEvent *event)
{
    SLBaseView::paintEvent(event);
    QPainter p(this);
    // The arrow shows whether the section is expanded.
    UiImage::draw(p, QRectF(12, 12, 12, 12),
                  m_isExpand ? QStringLiteral("属性区-下箭头") : QStringLiteral("属性区-右箭头"));
}

void AddressBookCell::showEvent(QShowEvent *event)
{
    SLBaseView::showEvent(event);
    // The button only stands for a contacts manager that is there to open.
    m_manageButton->setEnabled(COLWindowHelper::hasWindow(QStringLiteral("ManagingContacts"),
                                                          QStringLiteral("ManagingContactsTabVC")));
    // Until a fetch gave the picker its rows, every showing fetches again.
    if (m_menuView->dataSourceArr().isEmpty())
        setUpMenuAction();
}

QString AddressBookCell::rowText(int row) const
{
    // An out-of-range row gives an empty text.
    return row >= 0 && row < m_dataSourceArray.size() ? text(m_dataSourceArray[row]) : QString();
}

QString AddressBookCell::rowBoxImage(int row) const
{
    // An out-of-range row counts as unticked.
    const bool ticked = row >= 0 && row < m_dataSourceArray.size() && m_dataSourceArray[row]->isSelected;
    return AddressBookSubCell::boxImage(ticked, m_isKeyAddress);
}

double AddressBookCell::rowHeightAt(int row) const
{
    // An out-of-range row reports height 0.
    return row >= 0 && row < m_heights.size() ? m_heights[row] : 0;
}

double AddressBookCell::textWidth(const QString &t)
{
    if (t.isEmpty())
        return 0;
    // Created once with the row font and shared by every measurement.
    static const QFontMetricsF fm(rowFont());
    // Shaping is the cost of a search keystroke over thousands of rows: each
    // text is measured once. Bounded, so that no list grows it without end.
    static QHash<QString, double> measured;
    if (const auto it = measured.constFind(t); it != measured.cend())
        return *it;
    // When full, the cache is emptied all at once rather than trimmed.
    if (measured.size() >= kMeasuredTexts)
        measured.clear();
    const double w = fm.horizontalAdvance(t);
    measured.insert(t, w);
    return w;
}

// An estimate from width alone, never below one row: a width of 600 gives 72, and a width of 100
// gives 36.
double AddressBookCell::rowHeight(double w) { return kRowUnit * std::max(1.0, w / kWidthUnit); }

double AddressBookCell::rowHeightOf(const QString &t)
{
    const double w = textWidth(t);
    const double h = rowHeight(w);
    // A text that fits the text room keeps the estimate.
    if (w <= kTextWidth)
        return h;
    // A text wider than the row's text room wraps, between words where it
    // can: the row is at least as tall as its lines, with a margin.
    QTextLayout layout(t, rowFont());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    double lines = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // Each line is laid out at the text room's width, and the line heights are added up.
        line.setLineWidth(kTextWidth);
        lines += line.height();
    }
    layout.endLayout();
    // Returns the taller of the estimate and the wrapped lines' height rounded up plus a margin of
    // 12.
    return std::max(h, std::ceil(lines) + 12);
}

QString AddressBookCell::selectAllCaption(qsizetype count)
{
    const QString all = DzLanguage::stringForKey(QStringLiteral("全选"));
    // When MenuHelper::isRoLanguage holds, the count follows a fixed phrase; otherwise it is
    // formatted through stringForCount inside full-width parentheses.
    if (MenuHelper::isRoLanguage())
        return QStringLiteral("%1 %2%3").arg(all, QStringLiteral("Un total de „”")).arg(count);
    return QStringLiteral("%1（%2）").arg(all, DzLanguage::stringForCount(QStringLiteral("共%n个"), int(count)));
}

QList<AddressBookCell::Row> AddressBookCell::sy_search(const QList<Row> &rows, const QString &t)
{
    QList<Row> found;
    // A case-sensitive substring match; rows without text never match.
    for (const Row &r : rows)
        if (r && !text(r).isEmpty() && text(r).contains(t, Qt::CaseSensitive))
            found.append(r);
    return found;
}

// ---- rows ----

void AddressBookCell::setUpContactGroupDict()
{
    ManagingContactsTool &tool = ManagingContactsTool::shareInstance();
    QList<Row> source;
    // While a search is active, its hits are grouped instead of the current list's contacts.
    if (m_searchArr)
        source = *m_searchArr;
    else if (const auto g = tool.currentAddressCellGroup())
        source = g->addressesArray();
    QMap<QString, QList<Row>> groups;
    for (const Row &r : std::as_const(source)) {
        const QString &t = text(r);
        // A contact without text is neither shown nor counted.
        if (t.isEmpty())
            continue;
        // Rows are grouped by their upper-cased first character, so "bob" and "Bob" share the key
        // "B"; QMap keeps the keys sorted.
        groups[QString(t.at(0)).toUpper()].append(r);
    }
    QMap<QString, QVariant> &dict = tool.contactGroupDict();
    // The service's shared dictionary is rebuilt, with each key mapped to the ids of its rows.
    dict.clear();
    for (auto it = groups.cbegin(); it != groups.cend(); ++it) {
        QVariantList ids;
        ids.reserve(it->size());
        for (const Row &r : *it)
            ids.append(r->idField);
        dict.insert(it.key(), ids);
    }
    // A fresh select-all row heads the rows each time, carrying the section's all-ticked state.
    auto all = std::make_shared<AddressModel>();
    all->isSelected = m_currentAddressCellIsSelectedAll;
    m_dataSourceArray.clear();
    m_dataSourceArray.reserve(source.size() + 1);
    m_dataSourceArray.append(all);
    // Contacts follow key by key in reqDiction's order, so the rows read in the same order as the
    // dictionary.
    for (const QString &key : ManagingContactsTool::reqDiction(dict))
        m_dataSourceArray.append(groups.value(key));
}

void AddressBookCell::reloadView()
{
    if (!m_dataSourceArray.isEmpty())
        m_dataSourceArray.first()->address = selectAllCaption(m_dataSourceArray.size() - 1);
    m_heights.clear();
    m_heights.reserve(m_dataSourceArray.size());
    double h = 0;
    for (const Row &r : std::as_const(m_dataSourceArray)) {
        m_heights.append(rowHeightOf(text(r)));
        h += m_heights.last();
    }
    // Only the select-all row means the list is empty: the list keeps kEmptyHeight and the tip
    // shows.
    const bool empty = m_dataSourceArray.size() <= 1;
    if (empty)
        h = kEmptyHeight;
    // The tip stands below the select-all row, clear of its caption.
    const double selectAllBottom = kTableTop + (m_heights.isEmpty() ? kRowUnit : m_heights.first());
    // The tip never rises above kTipTop, and it sits 6 below the bottom of the select-all row.
    m_noDataTipslabel->move(12, int(std::ceil(std::max(kTipTop, selectAllBottom + 6))));
    m_noDataTipslabel->setVisible(empty);
    m_contentHeight = h;
    // Resetting the model makes the view read the new rows and heights.
    m_model->setRows(&m_dataSourceArray, &m_heights, m_isKeyAddress);
    m_tableView->setGeometry(0, int(kTableTop), 234, int(std::ceil(h)));
    // Keeps the rows as shown now, select-all first; search filters from this copy and skips its
    // first row.
    m_orignalDataSourceArray = m_dataSourceArray;
    // The height callback is held back while the search field is being edited.
    if (m_reloadCellHeightCllBack && !m_searchContactView->isSearchEditing())
        m_reloadCellHeightCllBack(float(h));
}

// ---- fetching ----

void AddressBookCell::setUpMenuAction()
{
    // Guards the callback against a cell destroyed before the fetch answers.
    std::weak_ptr<char> alive = m_life;
    ManagingContactsTool::shareInstance().getAddressGroupInfo([this, alive] {
        if (alive.expired())
            return;
        ManagingContactsTool &tool = ManagingContactsTool::shareInstance();
        const auto lists = tool.groupArray().value_or(ManagingContactsTool::Lists{});
        if (!lists.isEmpty()) {
            m_menuView->resetAddressBookDataSource(lists);
            // The first list becomes current and gives the picker its title.
            m_menuView->setDefaulttitle(lists.first()->groupName.value_or(QString()));
            tool.setCurrentAddressCellGroup(lists.first());
            setUpContactGroupDict();
            reloadView();
        } else {
            // With no lists, the picker selects its Google entry.
            m_menuView->selectedGoogleGroup();
        }
        setupObjPropertyWithEditLabel(editLabel());
        changeAddressObjGroupBy(tool.currentAddressCellGroup());
        // featchGoogleData returns at once when real lists exist.
        featchGoogleData();
        // The reload observer is added only once, after the first fetch answers.
        if (!m_fetched) {
            m_fetched = true;
            NotificationCenter::shared().addObserver(this, QStringLiteral("SLReloadAddressNotic"),
                                                     [this](const Notification &) { reloadAddress(); });
        }
    });
}

void AddressBookCell::featchGoogleData()
{
    ManagingContactsTool &tool = ManagingContactsTool::shareInstance();
    if (!tool.groupArray().value_or(ManagingContactsTool::Lists{}).isEmpty())
        return;
    m_menuView->resetAddressBookDataSource({});
    // After the reset with no lists, the picker's last entry becomes the current list.
    tool.setCurrentAddressCellGroup(m_menuView->dataSourceArr().last());
    m_menuView->setDefaulttitle(DzLanguage::stringForKey(QStringLiteral("Google 通讯录")));
    // Only a kept sign-in: no browser opens by itself.
    std::weak_ptr<char> alive = m_life;
    // Only a sign-in kept in the keychain leads to a fetch; without one, nothing more happens.
    tool.loadState([this, alive] {
        if (alive.expired() || !ManagingContactsTool::shareInstance().authorization())
            return;
        ManagingContactsTool::shareInstance().getUserinfo([this, alive] {
            if (!alive.expired())
                fillFromGoogle();
        });
    });
}

// The held names join the Google list when it is still the current one;
// a late reply for a list left meanwhile is dropped.
void AddressBookCell::fillFromGoogle()
{
    ManagingContactsTool &tool = ManagingContactsTool::shareInstance();
    const auto current = tool.currentAddressCellGroup();
    const auto api = tool.currentGoogleApi();
    // The names are dropped if the list changed meanwhile, the current entry is not the Google
    // one, or no names are held.
    if (!current || !current->isGoogleList || !api)
        return;
    // The held names are appended to the contacts of the current Google entry.
    current->setAddressesArray(current->addressesArray() + api->contacts());
    setUpContactGroupDict();
    reloadView();
    setupObjPropertyWithEditLabel(editLabel());
}

void AddressBookCell::reloadAddress()
{
    std::weak_ptr<char> alive = m_life;
    ManagingContactsTool::shareInstance().getAddressGroupInfo([this, alive] {
        if (alive.expired())
            return;
        ManagingContactsTool &tool = ManagingContactsTool::shareInstance();
        const auto lists = tool.groupArray().value_or(ManagingContactsTool::Lists{});
        const auto before = tool.currentAddressCellGroup();
        // The all-ticked state is cleared here; setupObjPropertyWithEditLabel sets it again from
        // the element.
        m_currentAddressCellIsSelectedAll = false;
        if (!lists.isEmpty()) {
            m_menuView->resetAddressBookDataSource(lists);
            // The list shown before stays when it still exists.
            std::shared_ptr<AddressGroupModel> current;
            // A Google entry is not matched by id, since a real list may carry the same id; the
            // first list is taken instead.
            if (before && !before->isGoogleList)
                for (const auto &l : lists)
                    if (l->idField == before->idField)
                        current = l;
            if (!current)
                current = lists.first();
            tool.setCurrentAddressCellGroup(current);
            m_menuView->setDefaulttitle(current->groupName.value_or(QString()));
        } else {
            m_menuView->resetAddressBookDataSource({});
            m_menuView->setDefaulttitle(QString());
        }
        // Any search is dropped, so the new rows show the whole list.
        m_searchArr.reset();
        setUpContactGroupDict();
        reloadView();
        // The fresh records carry no ticks: the key element brings them back.
        setupObjPropertyWithEditLabel(editLabel());
        // The key element is pointed at the list that is now current.
        changeAddressObjGroupBy(tool.currentAddressCellGroup());
    });
}

// ---- showing the selection ----

void AddressBookCell::setupObjPropertyWithEditLabel(WdLabel *label)
{
    ManagingContactsTool &tool = ManagingContactsTool::shareInstance();
    bool any = false;
    if (label) {
        // Each selected address element is visited; the last one decides m_isKeyAddress and
        // whether the cover shows.
        for (const auto &e : label->selectedChildren()) {
            auto *a = qobject_cast<WdAddress *>(e.get());
            if (!a)
                continue;
            any = true;
            m_isKeyAddress = a->isKeyAddress();
            m_disableView->setVisible(!m_isKeyAddress);
            // A non-key element leaves the ticks as they are.
            if (!m_isKeyAddress)
                continue;
            const qint64 groupId = a->contactGroupId().toLongLong();
            const auto current = tool.currentAddressCellGroup();
            // When the element names another list, the section switches to it if the picker has
            // it.
            if (!current || current->idField != groupId) {
                // A cloud list first: the Google row is known by its flag.
                std::shared_ptr<AddressGroupModel> found;
                for (const auto &l : m_menuView->dataSourceArr())
                    if (l && l->idField == groupId && (!found || found->isGoogleList))
                        found = l;
                if (found) {
                    // The Google entry is swapped for googleGroup, so the held names show.
                    tool.setCurrentAddressCellGroup(found->isGoogleList ? tool.googleGroup() : found);
                    m_menuView->setDefaulttitle(found->groupName.value_or(QString()));
                    m_searchArr.reset();
                    setUpContactGroupDict();
                    reloadView();
                }
            }
            const QStringList ids = WdAddress::contactIds(a->contacts());
            const QSet<QString> idSet(ids.cbegin(), ids.cend());
            // Select-all is ticked only when there is at least one contact row and every one is
            // among the element's ids.
            bool all = m_dataSourceArray.size() > 1;
            for (int i = 1; i < m_dataSourceArray.size(); ++i) {
                const Row &r = m_dataSourceArray[i];
                // A row is ticked when its id, written as decimal text, is among the element's
                // contact ids.
                r->isSelected = idSet.contains(QString::number(r->idField));
                all = all && r->isSelected;
            }
            m_currentAddressCellIsSelectedAll = all;
            m_dataSourceArray.first()->isSelected = all;
        }
    }
    if (!any) {
        // With no address element selected, m_isKeyAddress returns to true and select-all is
        // unticked; contact rows keep their ticks and the cover is left as it was.
        m_isKeyAddress = true;
        m_currentAddressCellIsSelectedAll = false;
        if (!m_dataSourceArray.isEmpty())
            m_dataSourceArray.first()->isSelected = false;
    }
    // The model is reset so it picks up the key flag as well as the ticks.
    m_model->setRows(&m_dataSourceArray, &m_heights, m_isKeyAddress);
}

// ---- choosing, ticking, searching ----

void AddressBookCell::chooseList(const std::shared_ptr<AddressGroupModel> &list)
{
    ManagingContactsTool &tool = ManagingContactsTool::shareInstance();
    m_currentAddressCellIsSelectedAll = false;
    m_searchArr.reset();
    {
        // The blocker stops the field from emitting signals while it is cleared.
        QSignalBlocker quiet(m_searchContactView->searchTextFiled());
        m_searchContactView->searchTextFiled()->clear();
        m_searchContactView->setIsSearchEditing(false);
    }
    if (list && list->isGoogleList) {
        // Held names show at once; otherwise the kept sign-in, else the browser.
        tool.setCurrentAddressCellGroup(tool.googleGroup());
        setUpContactGroupDict();
        reloadView();
        if (!tool.currentGoogleApi()) {
            std::weak_ptr<char> alive = m_life;
            const auto fetch = [this, alive] {
                ManagingContactsTool::shareInstance().getUserinfo([this, alive] {
                    if (!alive.expired())
                        fillFromGoogle();
                });
            };
            // loadState answers asynchronously, so the choice between fetching and opening the
            // browser is made only after the keychain was read.
            tool.loadState([alive, fetch] {
                if (alive.expired())
                    return;
                if (ManagingContactsTool::shareInstance().authorization())
                    fetch();
                else
                    ManagingContactsTool::shareInstance().authWithAutoCodeExchange(fetch);
            });
        }
    } else if (list) {
        m_menuView->setDefaulttitle(list->groupName.value_or(QString()));
        for (const auto &c : list->addressesArray())
            if (c)
                c->isSelected = false;
        tool.setCurrentAddressCellGroup(list);
        setUpContactGroupDict();
        reloadView();
    } else {
        m_menuView->setDefaulttitle(QString());
        // With no list, the section shows no contacts.
        tool.setCurrentAddressCellGroup(nullptr);
        setUpContactGroupDict();
        reloadView();
    }
    // Every choice points the key element at the new list, with id 0 when there is none.
    changeAddressObjGroupBy(tool.currentAddressCellGroup());
}

void AddressBookCell::changeAddressObjGroupBy(const std::shared_ptr<AddressGroupModel> &list)
{
    WdLabel *label = editLabel();
    if (!label)
        return;
    const QString id = QString::number(list ? list->idField : 0);
    for (const auto &e : label->selectedChildren()) {
        auto *a = qobject_cast<WdAddress *>(e.get());
        // Only the first key element whose list differs is edited, once, inside an undo scope;
        // when none differs, nothing is recorded.
        if (a && a->isKeyAddress() && a->contactGroupId() != id) {
            DzUndo::LabelScope scope(label);
            label->editSelectedChildrenWithValue(id, QStringLiteral("contactGroupId"), kPanelType);
            return;
        }
    }
}

void AddressBookCell::check(int row)
{
    // A click does nothing when it is out of range or the cover is up.
    if (row < 0 || row >= m_dataSourceArray.size() || !m_isKeyAddress)
        return;
    const Row r = m_dataSourceArray[row];
    r->isSelected = !r->isSelected;
    // Row 0 is select-all: its new tick is applied to every contact.
    if (row == 0) {
        selectAll(r->isSelected);
        return;
    }
    bool all = true;
    // Select-all follows the contacts: it is ticked only when every contact row is.
    for (int i = 1; i < m_dataSourceArray.size() && all; ++i)
        all = m_dataSourceArray[i]->isSelected;
    m_currentAddressCellIsSelectedAll = all;
    m_dataSourceArray.first()->isSelected = all;
    m_model->refresh();
    changeAddressObjBy(r->idField, r->isSelected);
}

void AddressBookCell::changeAddressObjBy(qint64 id, bool isCheck)
{
    WdLabel *label = editLabel();
    if (!label)
        return;
    for (const auto &e : label->selectedChildren()) {
        auto *a = qobject_cast<WdAddress *>(e.get());
        if (!a || !a->isKeyAddress())
            continue;
        // Split at "," and joined again: an old "7" never merges with the new id.
        const QString next = isCheck && id != 0 ? WdAddress::contactsWith(a->contacts(), id)
                                                : WdAddress::contactsWithout(a->contacts(), id);
        // An unchanged string stops here, so no undo step is recorded.
        if (next == a->contacts())
            return;
        DzUndo::LabelScope scope(label);
        label->editSelectedChildrenWithValue(next, QStringLiteral("contacts"), kPanelType);
        return;
    }
}

void AddressBookCell::selectAll(bool on)
{
    QString ids;
    for (const Row &r : std::as_const(m_dataSourceArray)) {
        // Rows with id 0 are skipped: they are neither ticked here nor written.
        if (r->idField == 0)
            continue;
        r->isSelected = on;
        if (on)
            ids += QString::number(r->idField) + u',';
    }
    m_currentAddressCellIsSelectedAll = on;
    if (WdLabel *label = editLabel()) {
        DzUndo::LabelScope scope(label);
        label->editSelectedChildrenWithValue(ids, QStringLiteral("contacts"), kPanelType);
    }
    m_model->refresh();
}

void AddressBookCell::search(const QString &t)
{
    if (t.isEmpty())
        m_searchArr.reset();
    else
        m_searchArr = sy_search(m_orignalDataSourceArray.mid(1), t);
    setUpContactGroupDict();
    reloadView();
}

// ---- header ----

void AddressBookCell::clickExpandBtn()
{
    // Toggling updates only the arrow and tells the owner; the section's height is left to the
    // callback.
    m_isExpand = !m_isExpand;
    update();
    if (m_expandCllBack)
        m_expandCllBack(m_isExpand);
}

void AddressBookCell::managingContacts()
{
    // The contacts manager is opened through a notification.
    NotificationCenter::shared().post(QStringLiteral("ShowManagingContactsTabVCNotic"));
}

void AddressBookCell::noAddressObj()
{
    // Every contact row is unticked; the label element itself is not edited.
    for (const Row &r : std::as_const(m_dataSourceArray))
        if (r->idField != 0)
            r->isSelected = false;
    m_currentAddressCellIsSelectedAll = false;
    if (!m_dataSourceArray.isEmpty())
        m_dataSourceArray.first()->isSelected = false;
    m_model->refresh();
}
