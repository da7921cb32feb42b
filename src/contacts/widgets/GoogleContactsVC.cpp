/*
 * Shows the names of the signed-in Google account's contacts, grouped under their initials, with a
 * search box that narrows them. On each show the view registers with the shared
 * ManagingContactsTool. If the tool already has an API it builds the rows at once; if sign-in is
 * not set up it shows a note; otherwise it loads the saved state, authorizes if needed and fetches
 * the user info before building. setUpContactGroupDict flattens either the fetched names or the
 * current search result into header rows and name rows with matching heights. The model only
 * points at those two lists, and a delegate paints each kind of row.
 */
#include "contacts/widgets/GoogleContactsVC.h"

#include "contacts/GoogleApi.h"
#include "contacts/ManagingContactsTool.h"
#include "contacts/widgets/ContactsTableCell.h"
#include "contacts/widgets/ManagingContactsVC.h"
#include "contacts/widgets/SearchContactView.h"
#include "ui/Theme.h"
#include "util/DzLanguage.h"

#include <QAbstractListModel>
#include <QFontMetricsF>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QStyledItemDelegate>
#include <algorithm>
#include <cmath>

namespace {
const QString &nameText(const GoogleContactsVC::Row &r)
{
    // Returning a reference needs a lasting empty string for null rows and for names without a
    // display name.
    static const QString none;
    return r && r->displayName ? *r->displayName : none;
}
QFont googleRowFont()
{
    QFont f;
    f.setPointSizeF(12);
    return f;
}
ManagingContactsTool &tool() { return ManagingContactsTool::shareInstance(); }
} // namespace

class GoogleNamesModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;
    // The model keeps pointers, not copies. The reset makes the view read them again, so it must
    // be called after the lists change.
    void setRows(const QList<GoogleContactsVC::Row> *rows, const QList<double> *heights)
    {
        beginResetModel();
        m_rows = rows;
        m_heights = heights;
        endResetModel();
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
        if (role == Qt::DisplayRole)
            return nameText(r);
        if (role == ContactsTableCell::RowRole)
            return r && r->isSectionHeader;
        if (role == ContactsTableCell::HeightRole)
            return m_heights->value(index.row(), 30.0);
        return {};
    }

private:
    const QList<GoogleContactsVC::Row> *m_rows = nullptr;
    const QList<double> *m_heights = nullptr;
};

namespace {
class GoogleRowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &index) const override
    {
        return QSize(489, int(std::lround(index.data(ContactsTableCell::HeightRole).toDouble())));
    }
    void paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        p->save();
        // The header flag picks the painter, and the display text is either the initial or the
        // name.
        if (index.data(ContactsTableCell::RowRole).toBool())
            ContactsTableSectionCell::paint(*p, option.rect, index.data().toString());
        else
            GoogleContactCell::paint(*p, option.rect, index.data().toString(), index.row() % 2 == 1);
        p->restore();
    }
};
} // namespace

void GoogleContactCell::paint(QPainter &p, const QRect &r, const QString &name, bool odd)
{
    if (odd)
        p.fillRect(r, QColor(QStringLiteral("#3F3F47")));
    p.setFont(googleRowFont());
    p.setPen(Theme::Text.color());
    QTextOption wrap(Qt::AlignLeft | Qt::AlignVCenter);
    wrap.setWrapMode(QTextOption::WrapAnywhere);
    // The name starts 9 in and wraps anywhere within 470.
    p.drawText(QRectF(r.left() + 9, r.top(), 470, r.height()), name, wrap);
}

GoogleContactsVC::GoogleContactsVC(QWidget *parent)
    : SLBaseView(parent)
{
    setObjectName(QStringLiteral("GoogleContactsVC"));
    layer().background = Theme::ToolBar.color();
    setFixedSize(ManagingContactsVC::kWidth, ManagingContactsVC::kHeight);

    m_searchView = new SearchContactView(this);
    m_searchView->setGeometry(width() - 18 - 168, 72, 168, 24);
    // Every change to the search text searches again and rebuilds the rows.
    m_searchView->setTextChangeCallBack([this](const QString &t) { search(t); });

    m_model = new GoogleNamesModel(this);
    // The lists are still empty here, so the view starts with no rows.
    m_model->setRows(&m_dataSourceArray, &m_heights);
    m_tableView = new QListView(this);
    m_tableView->setObjectName(QStringLiteral("googleTable"));
    m_tableView->setModel(m_model);
    m_tableView->setItemDelegate(new GoogleRowDelegate(m_tableView));
    m_tableView->setFrameShape(QFrame::NoFrame);
    m_tableView->setSelectionMode(QAbstractItemView::NoSelection);
    m_tableView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tableView->setFocusPolicy(Qt::NoFocus);
    m_tableView->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_tableView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_tableView->setStyleSheet(
        QStringLiteral("QListView { background: %1; border: none; }"
                       "QScrollBar:vertical { background: %2; width: 8px; }"
                       "QScrollBar::handle:vertical { background: #000000; border-radius: 4px; min-height: 24px; }"
                       "QScrollBar::add-line, QScrollBar::sub-line { height: 0; }")
            .arg(Theme::ToolBar.name(), Theme::Panel.name()));
    m_tableView->setGeometry(18, 99, 489, 471);

    m_noteLabel = new QLabel(this);
    m_noteLabel->setObjectName(QStringLiteral("googleNote"));
    m_noteLabel->setTextFormat(Qt::PlainText);
    m_noteLabel->setWordWrap(true);
    m_noteLabel->setAlignment(Qt::AlignCenter);
    m_noteLabel->setStyleSheet(QStringLiteral("background: transparent; color: %1;").arg(Theme::Frame.name()));
    m_noteLabel->setGeometry(18, 180, 489, 60);
    m_noteLabel->hide();
}

GoogleContactsVC::~GoogleContactsVC() = default;

void GoogleContactsVC::showEvent(QShowEvent *event)
{
    SLBaseView::showEvent(event);
    viewWillAppear();
}

void GoogleContactsVC::viewWillAppear()
{
    tool().setGoogleView(this);
    if (tool().currentGoogleApi()) {
        m_noteLabel->hide();
        setUpContactGroupDict();
        return;
    }
    if (!ManagingContactsTool::googleSignInIsSetUp()) {
        m_noteLabel->setText(ManagingContactsTool::googleSetupNote());
        m_noteLabel->show();
        return;
    }
    // m_life is held by this view. The callbacks keep only this weak copy, so one that arrives
    // after the view is gone finds it expired and leaves `this` alone.
    std::weak_ptr<char> life = m_life;
    auto rebuild = [this, life] {
        if (life.expired())
            return;
        m_noteLabel->hide();
        setUpContactGroupDict();
    };
    // Saved state loads first. An existing authorization goes straight to fetching user info;
    // otherwise authorization runs first. The rows are rebuilt only after the user info.
    tool().loadState([rebuild] {
        if (tool().authorization())
            tool().getUserinfo(rebuild);
        else
            tool().authWithAutoCodeExchange([rebuild] { tool().getUserinfo(rebuild); });
    });
}

QList<GoogleContactsVC::Row> GoogleContactsVC::fetchedNames() const
{
    QList<Row> names;
    // Each connection's names are collected in order, and null connections and names are skipped;
    // with no API the list is empty.
    if (const auto api = tool().currentGoogleApi())
        for (const auto &c : api->connections)
            if (c)
                for (const auto &n : c->names)
                    if (n)
                        names << n;
    return names;
}

QList<GoogleContactsVC::Row> GoogleContactsVC::sy_search(const QString &t)
{
    const QList<Row> all = fetchedNames();
    if (t.isEmpty()) {
        // Clearing the search result makes setUpContactGroupDict go back to every fetched name.
        m_searchArr.reset();
        return all;
    }
    QList<Row> found;
    for (const Row &n : all)
        if (nameText(n).contains(t, Qt::CaseSensitive) && !found.contains(n))
            found << n;
    return found;
}

void GoogleContactsVC::search(const QString &t)
{
    m_searchArr = sy_search(t);
    setUpContactGroupDict();
}

double GoogleContactsVC::nameRowHeight(const QString &name)
{
    const double w = QFontMetricsF(googleRowFont()).horizontalAdvance(name);
    // A name 780 wide gives 30 * 2 = 60; anything up to 390 wide stays at 30.
    return 30.0 * std::max(1.0, w / 390.0);
}

// Rows outside the list report 0.
double GoogleContactsVC::rowHeight(int row) const { return m_heights.value(row, 0); }

void GoogleContactsVC::setUpContactGroupDict()
{
    const QList<Row> source = m_searchArr ? *m_searchArr : fetchedNames();
    QMap<QString, QVariant> keys;
    QMap<QString, QList<Row>> groups;
    for (const Row &n : source) {
        const QString key = ManagingContactsVC::initialOf(nameText(n));
        // Names whose initial comes back empty get no section and are left out.
        if (key.isEmpty())
            continue;
        groups[key] << n;
        // The map only gathers the set of initials, which reqDiction turns into the section order.
        keys.insert(key, QVariant());
    }
    const QFontMetricsF metrics(googleRowFont());
    QList<Row> rows;
    QList<double> heights;
    // Each section adds a 39-high header row, then its names with the same height formula as
    // nameRowHeight.
    for (const QString &key : ManagingContactsTool::reqDiction(keys)) {
        auto header = std::make_shared<Name>();
        header->isSectionHeader = true;
        header->displayName = key;
        rows << header;
        heights << 39.0;
        for (const Row &n : groups.value(key)) {
            rows << n;
            heights << 30.0 * std::max(1.0, metrics.horizontalAdvance(nameText(n)) / 390.0);
        }
    }
    // Both lists are replaced before setRows, so the rows and heights line up index by index when
    // the view reads them.
    m_dataSourceArray = std::move(rows);
    m_heights = std::move(heights);
    m_model->setRows(&m_dataSourceArray, &m_heights);
}
