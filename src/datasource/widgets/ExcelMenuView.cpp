/*
 * Connects the canvas's column menu to an ExcelMenuView pop-up. install() registers a factory of
 * PickerMenu adapters. A PickerMenu creates its view once on the anchor's window, then refills it
 * from the label's table on each showMenu, sets the tick callback and shows it. reloadWithExcel
 * builds one SizeModel entry and one check-box row per column. rowChanged turns each check change
 * into a comma-joined list of 1-based column numbers, showMenu sizes and places the pop-up, and
 * any hide also hides the anchor.
 */
#include "datasource/widgets/ExcelMenuView.h"

#include "datasource/DzExcel.h"
#include "label/WdLabel.h"
#include "platform/NotificationCenter.h"
#include "ui/Theme.h"
#include "util/DzLanguage.h"
#include "util/SizeModel.h"

#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// The canvas's view of the picker.
class PickerMenu : public DataColumnMenu {
public:
    void showMenu(QWidget *anchor, WdLabel &label, int pageIndex, const QString &selectedDataIndexs,
                  std::function<void(const QString &ticked)> ticked) override
    {
        // The QPointer reads null once the window has destroyed the view, so a fresh view is made
        // on the next show.
        if (!m_view)
            m_view = new ExcelMenuView(anchor ? anchor->window() : nullptr);
        m_view->reloadWithExcel(label.excel(), pageIndex, selectedDataIndexs);
        m_view->setCheckBoxCallBack(std::move(ticked));
        m_view->showMenu(anchor);
    }
    QVariantList dataSourceArr() const override
    {
        QVariantList rows;
        if (!m_view)
            return rows;
        // Before the first showMenu there is no view, so the list is empty. Otherwise each entry
        // becomes a map with the keys titleStr, index and isSelected.
        for (const auto &e : m_view->dataSourceArr())
            rows.append(QVariantMap{{QStringLiteral("titleStr"), e->titleStr()},
                                    {QStringLiteral("index"), e->index()},
                                    {QStringLiteral("isSelected"), e->isSelected()}});
        return rows;
    }
    // data() is null when the parent window has already destroyed the view, and deleting null does
    // nothing.
    ~PickerMenu() override { delete m_view.data(); }

private:
    QPointer<ExcelMenuView> m_view;
};

} // namespace

void ExcelMenuView::install()
{
    // Each call of the factory gives a new adapter.
    DataColumnMenu::setFactory([] { return std::make_unique<PickerMenu>(); });
}

ExcelMenuView::ExcelMenuView(QWidget *parent)
    : QFrame(parent, Qt::Popup)
    , m_titleLabel(new QLabel(DzLanguage::stringForKey(QStringLiteral("选择要导入的数据")), this))
    , m_tableView(new QListWidget(this))
{
    setObjectName(QStringLiteral("ExcelMenuView"));
    setAttribute(Qt::WA_StyledBackground);
    // The three-argument call fills %1 to %3. Each single arg() after it takes the lowest marker
    // left, %4 for the row height and %5 for the hover colour.
    setStyleSheet(QStringLiteral("#ExcelMenuView { background: %1; border: 1px solid %2; border-radius: 4px; }"
                                 " #ExcelMenuView QLabel { color: %3; background: transparent; }"
                                 " #tableView { background: %1; color: %3; border: none; }"
                                 " #tableView::item { height: %4px; padding-left: 4px; }"
                                 " #tableView::item:hover { background: %5; }"
                                 " #tableView::item:selected { background: %1; color: %3; }")
                      .arg(Theme::ListPanel.name(), Theme::Divider.name(), Theme::Text.name())
                      .arg(kRowHeight)
                      .arg(Theme::ListRowHover.name()));
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_tableView->setObjectName(QStringLiteral("tableView"));
    m_tableView->setSelectionMode(QAbstractItemView::NoSelection);
    m_tableView->setFocusPolicy(Qt::NoFocus);
    m_tableView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_tableView->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_tableView->setUniformItemSizes(true);
    QFont rowFont = m_tableView->font();
    rowFont.setPointSizeF(10.5);
    m_tableView->setFont(rowFont);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 9, 8, 8);
    layout->setSpacing(6);
    layout->addWidget(m_titleLabel);
    layout->addWidget(m_tableView);
    // itemChanged also fires for the setCheckState calls made while filling, which m_filling
    // screens out.
    connect(m_tableView, &QListWidget::itemChanged, this, &ExcelMenuView::rowChanged);
    // A scroll of the canvas or a panel moves the anchor away: close.
    NotificationCenter::shared().addObserver(this, QStringLiteral("SLDidScrollNotic"), [this](const Notification &) {
        if (isVisible())
            clickTouchBtn();
    });
}

ExcelMenuView::~ExcelMenuView()
{
    NotificationCenter::shared().removeObserver(this);
}

QString ExcelMenuView::rowTitle(const SizeModel &entry, int row)
{
    if (!entry.titleStr().isEmpty())
        return entry.titleStr();
    // An empty title falls back to the numbered text with row + 1, so row 0 shows 1.
    return DzLanguage::stringForKey(QStringLiteral("列%1")).arg(row + 1);
}

void ExcelMenuView::reloadWithExcel(const std::shared_ptr<DzExcel> &excel, int pageIndex,
                                    const QString &selectedDataIndexs)
{
    // "2,5" ticks columns 2 and 5. An empty string splits into one empty piece, which matches no
    // column.
    const QStringList ticked = selectedDataIndexs.split(u',');
    m_dataSourceArr.clear();
    // A null table gives no columns and an empty list.
    const int columns = excel ? excel->colCount() : 0;
    for (int c = 1; c <= columns; ++c) {
        auto entry = std::make_shared<SizeModel>();
        entry->setTitleStr(excel->stringWithCol(c, pageIndex));
        entry->setIndex(c);
        entry->setIsSelected(ticked.contains(QString::number(c)));
        m_dataSourceArr.append(entry);
    }
    m_filling = true;
    m_tableView->clear();
    for (int row = 0; row < m_dataSourceArr.size(); ++row) {
        const SizeModel &entry = *m_dataSourceArr.at(row);
        auto *item = new QListWidgetItem(rowTitle(entry, row), m_tableView);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(entry.isSelected() ? Qt::Checked : Qt::Unchecked);
        item->setToolTip(item->text());
        item->setSizeHint(QSize(0, kRowHeight));
    }
    m_filling = false;
}

void ExcelMenuView::rowChanged(QListWidgetItem *item)
{
    const int row = m_tableView->row(item);
    // Changes made while filling, and items not in the list, are ignored.
    if (m_filling || row < 0 || row >= m_dataSourceArr.size())
        return;
    m_dataSourceArr.at(row)->setIsSelected(item->checkState() == Qt::Checked);
    QStringList ticked;
    // The list is rebuilt from every entry in column order. Ticking column 3 while column 1 is
    // ticked reports "1,3".
    for (int i = 0; i < m_dataSourceArr.size(); ++i)
        if (m_dataSourceArr.at(i)->isSelected())
            ticked.append(QString::number(i + 1));
    if (m_checkBoxCallBack)
        m_checkBoxCallBack(ticked.join(u','));
}

void ExcelMenuView::showMenu(QWidget *anchor)
{
    m_anchor = anchor;
    const int rows = int(m_dataSourceArr.size());
    // At most seven rows show, so ten columns give a list 168 pixels high, the rest reached by
    // scrolling.
    int listHeight = kRowHeight * std::min(rows, kVisibleRows);
    const int width = anchor ? std::max(anchor->width(), 210) : 210;
    // The pop-up opens 6 pixels right of and 24 below the anchor's top-left corner, and is at
    // least 210 wide.
    QPoint at = anchor ? anchor->mapToGlobal(QPoint(6, 24)) : QPoint();
    // The height around the list: 9 top margin, the title, 6 spacing, 8 bottom margin, and 2 for
    // the border.
    const int chrome = 9 + m_titleLabel->sizeHint().height() + 6 + 8 + 2;
    // Ends at the bottom of the anchor's window: the list gives way.
    if (anchor) {
        const QWidget *window = anchor->window();
        int bottom = window->mapToGlobal(QPoint(0, window->height())).y();
        if (QScreen *screen = anchor->screen())
            bottom = std::min(bottom, screen->availableGeometry().bottom() + 1);
        // With the top at 500, 45 of chrome, a 168-pixel list and the bottom at 650, the excess is
        // 63, so the list shrinks to 105. It never shrinks below one row.
        const int excess = at.y() + chrome + listHeight - bottom;
        if (excess > 0)
            listHeight = std::max(kRowHeight, listHeight - excess);
        if (QScreen *screen = anchor->screen()) {
            const QRect avail = screen->availableGeometry();
            // Keeps the right edge on screen. The max keeps clamp's bounds in order when the
            // screen is narrower than the pop-up.
            at.setX(std::clamp(at.x(), avail.left(), std::max(avail.left(), avail.right() + 1 - width)));
        }
    }
    m_tableView->setFixedHeight(listHeight);
    setFixedWidth(width);
    adjustSize();
    move(at);
    show();
    raise();
    // The pop-up's own frame, known once shown, may still reach past the edge.
    if (anchor) {
        const QWidget *window = anchor->window();
        const int bottom = window->mapToGlobal(QPoint(0, window->height())).y();
        // A second pass uses the real frame, checked only against the window's bottom. It shrinks
        // the list only while at least one row still remains.
        const int excess = frameGeometry().bottom() + 1 - bottom;
        if (excess > 0 && listHeight - excess >= kRowHeight) {
            m_tableView->setFixedHeight(listHeight - excess);
            adjustSize();
        }
    }
}

void ExcelMenuView::clickTouchBtn()
{
    // Hiding runs hideEvent, which also hides the anchor.
    hide();
}

void ExcelMenuView::hideEvent(QHideEvent *event)
{
    QFrame::hideEvent(event);
    // The anchor is hidden on every hide, including a Popup closed by a click outside it.
    if (m_anchor)
        m_anchor->hide();
}
