/*
 * Builds the frame every record list shares: a table over a navigation bar, each handed over by a
 * subclass or made here on first request. viewDidLoad wires them in a fixed order: layout, table
 * style, model, selection watching, bar buttons, then labels. The bar calls toolButtonClicked with
 * a button's tag, which either changes the list or moves the embedded page manager. This class is
 * that manager's delegate but serves no records; subclasses supply pages and counts. After page or
 * row changes, updatePageInfo rewrites the two labels and enables only the buttons that can act.
 */
#include "datasource/widgets/TableDataNavigationViewController.h"

#include "datasource/widgets/TableDataDelegate.h"
#include "ui/ViewExt.h"
#include "util/DzLanguage.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QTableView>
#include <QVBoxLayout>

// An empty name falls back to the class name.
XibViewController::XibViewController(const QString &nibName, QWidget *parent)
    : QWidget(parent)
    , m_nibName(nibName.isEmpty() ? QStringLiteral("XibViewController") : nibName)
{
}

TableDataNavigationViewController::TableDataNavigationViewController(const QString &nibName, QWidget *parent)
    : XibViewController(nibName, parent)
{
}

TableDataNavigationViewController::~TableDataNavigationViewController()
{
    // Clears the page manager's pointer back to this controller, whose subclass parts are already
    // destroyed by the time this body runs.
    m_pageManager.setDelegate(nullptr);
}

QTableView *TableDataNavigationViewController::tableView()
{
    if (!m_tableView) {
        m_tableView = tableXibView();
        // Remembered so setupAutolayout leaves a handed-over table where its own layout put it.
        m_tableFromXib = m_tableView != nullptr;
        if (!m_tableView) {
            // Made without a parent; setupAutolayout places it in this widget's layout.
            m_tableView = new QTableView;
            m_tableView->setFocusPolicy(Qt::NoFocus);
            m_tableView->setFrameShape(QFrame::NoFrame);
        }
        m_tableView->setObjectName(QStringLiteral("tableView"));
    }
    return m_tableView;
}

QWidget *TableDataNavigationViewController::tableViewScrollView()
{
    // A table view scrolls itself; its own frame is the scroll view.
    if (!m_scrollView) {
        m_scrollView = tableViewXibScrollView();
        if (!m_scrollView)
            m_scrollView = tableView();
    }
    return m_scrollView;
}

DataNavigationView *TableDataNavigationViewController::dataNavigationView()
{
    if (!m_navigationView) {
        m_navigationView = dataNavigationXibView();
        if (!m_navigationView)
            m_navigationView = new DataNavigationView;
    }
    return m_navigationView;
}

void TableDataNavigationViewController::viewDidLoad()
{
    // Order matters: the header is replaced before the model is set, and the selection model is
    // read only after tableDelegateConfig, because setting a model gives the view a new selection
    // model; with no model there is none and selection is not watched.
    setupAutolayout();
    tableViewStyleConfig();
    tableDelegateConfig();
    if (QItemSelectionModel *selection = tableView()->selectionModel())
        connect(selection, &QItemSelectionModel::selectionChanged, this, [this] { updateToolButtons(); });
    // The action first: each button takes it when it is made.
    dataNavigationView()->setTarget([this](qint64 tag) { toolButtonClicked(tag); });
    dataNavigationView()->setUpNavigationViewWithItems(dataNavigationItemsConfig());
    // Fills the page and count labels and sets each button's first enabled state.
    updatePageInfo();
}

void TableDataNavigationViewController::setupAutolayout()
{
    // tableView() comes first because it decides whether the table was handed over.
    QTableView *table = tableView();
    if (m_tableFromXib)
        return;
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The table takes all spare height; the bar keeps its fixed height.
    layout->addWidget(tableViewScrollView(), 1);
    dataNavigationView()->setFixedHeight(DataNavigationView::kHeight);
    layout->addWidget(dataNavigationView());
}

void TableDataNavigationViewController::tableViewStyleConfig()
{
    QTableView *table = tableView();
    table->setAlternatingRowColors(true);
    // A DataTableHeaderView already in place is kept.
    if (!qobject_cast<DataTableHeaderView *>(table->horizontalHeader()))
        table->setHorizontalHeader(new DataTableHeaderView(table));
    table->verticalHeader()->hide();
    table->setSortingEnabled(false);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    // Text cells open no editor on click or key; editing needs an explicit edit call.
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setWordWrap(false);
}

DataNavigationItems TableDataNavigationViewController::dataNavigationItemsConfig() const
{
    const auto button = [](const char *image, const char *tip, qint64 tag) {
        auto item = std::make_shared<DataNavigationButtonItem>();
        item->image = QString::fromUtf8(image);
        item->tooltips = DzLanguage::stringForKey(QString::fromUtf8(tip));
        item->tag = tag;
        return std::static_pointer_cast<DataNavigationItem>(item);
    };
    // The flexible "info" item fills the width between the left and right button groups and
    // carries the record count; "pages" is a centred label 80 wide starting at 0/0. updatePageInfo
    // rewrites both by identifier.
    auto flexible = std::make_shared<DataNavigationFlexibleItem>();
    flexible->identifier = QStringLiteral("info");
    auto pages = std::make_shared<DataNavigationTextItem>();
    pages->identifier = QStringLiteral("pages");
    pages->title = QStringLiteral("0/0");
    pages->alignment = Qt::AlignHCenter;
    pages->width = 80;
    return {button("layoutAdd", "在当前表格中插入一行", AddTag),
            button("layoutSub", "删除当前表格中选中的行", RemoveTag),
            button("刷新", "重新加载表格数据", ReloadTag),
            flexible,
            button("first", "第一页", FirstTag),
            button("pre", "上一页", PreTag),
            pages,
            button("next", "下一页", NextTag),
            button("last", "最后一页", LastTag)};
}

void TableDataNavigationViewController::toolButtonClicked(qint64 tag)
{
    // Add and remove go to this controller's virtuals; reload and the four moves go to the page
    // manager.
    switch (tag) {
    case AddTag:
        addNewData();
        break;
    case RemoveTag:
        reomoveSelectedData();
        break;
    case ReloadTag:
        m_pageManager.refreshCurrentPage();
        break;
    case FirstTag:
        m_pageManager.goFirstPage();
        break;
    case PreTag:
        m_pageManager.goPrePage();
        break;
    case NextTag:
        m_pageManager.goNextPage();
        break;
    case LastTag:
        m_pageManager.goLastPage();
        break;
    default:
        break;
    }
}

void TableDataNavigationViewController::reomoveSelectedData()
{
    QTableView *table = tableView();
    QItemSelectionModel *selection = table->selectionModel();
    if (!selection || !selection->hasSelection())
        return;
    // Single selection, so the first selected row is the only one.
    const QModelIndexList rows = selection->selectedRows();
    if (rows.isEmpty())
        return;
    const int row = rows.first().row();
    // Editing is ended before the row goes.
    Table::xx_setLostEditFoucus(table);
    const auto *model = qobject_cast<TableDataDelegate *>(table->model());
    // Read before removal, since afterwards the same row maps to the next record. Example: with
    // record 1 already taken out, row 1 is record 2; once it goes, row 1 is record 3. Any other
    // model is taken to show records one to one.
    const qsizetype record = model ? model->recordRow(row) : row;
    removeTableRow(row);
    if (record >= 0)
        didRemoveRecord(record);
    // The count and pages follow the rows left.
    computePageNumbers();
    updatePageInfo();
}

void TableDataNavigationViewController::removeTableRow(int row)
{
    // The cast reaches TableDataDelegate::removeRow, which only hides the row; without it the call
    // goes to QAbstractItemModel::removeRow, which goes through removeRows, a method the delegate
    // does not reimplement.
    if (auto *model = qobject_cast<TableDataDelegate *>(tableView()->model()))
        model->removeRow(row);
    else if (tableView()->model())
        tableView()->model()->removeRow(row);
}

void TableDataNavigationViewController::updatePageInfo()
{
    const qint64 pages = m_pageManager.pages();
    // The manager's page is 0-based, so page 2 of 5 reads "3/5"; with no pages the page is shown
    // as the manager gives it.
    const qint64 page = pages == 0 ? m_pageManager.page() : m_pageManager.page() + 1;
    DataNavigationView *bar = dataNavigationView();
    bar->updateLabelWithIdentifier(QStringLiteral("pages"), QStringLiteral("%1/%2").arg(page).arg(pages));
    bar->updateLabelWithIdentifier(QStringLiteral("info"),
                                   DzLanguage::stringForKey(QStringLiteral("%1条记录")).arg(shownRecordCount()));
    updateToolButtons();
}

void TableDataNavigationViewController::updateToolButtons()
{
    DataNavigationView *bar = dataNavigationView();
    const qint64 pages = m_pageManager.pages();
    QItemSelectionModel *selection = tableView()->selectionModel();
    // A button that cannot act is shown disabled.
    const auto enable = [bar](qint64 tag, bool on) {
        if (QWidget *w = bar->controlWithTag(tag))
            w->setEnabled(on);
    };
    enable(AddTag, canAddData());
    // Remove needs a selected row; reload needs at least one page.
    enable(RemoveTag, canChangeRecords() && selection && selection->hasSelection());
    enable(ReloadTag, canChangeRecords() && pages > 0);
    // First and last need more than one page and not to be there already; previous and next follow
    // only the manager's first-page and last-page tests.
    enable(FirstTag, pages > 1 && !m_pageManager.isFirstPage());
    enable(PreTag, !m_pageManager.isFirstPage());
    enable(NextTag, !m_pageManager.isLastPage());
    enable(LastTag, pages > 1 && !m_pageManager.isLastPage());
}

void TableDataNavigationViewController::paginator(DataPageManager &, qint64, qint64)
{
}

// Without a subclass override no page is served and no record is counted.
qint64 TableDataNavigationViewController::totalNumberOfData(const DataPageManager &)
{
    return 0;
}
