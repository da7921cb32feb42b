/*
 * Runs the drop-down beside the capture button. A left click toggles a window-hosted overlay that
 * holds a rounded list panel and a small pointer, built on the first open from two entries whose
 * titles come from DzLanguage. An event filter on the rows turns a left release into a choice: all
 * marks are reset, the row is marked, the list closes, then the choice block is called. A click on
 * the overlay's catcher and the scroll notification both close the list without choosing.
 */
#include "panels/widgets/WdMoreMenuView.h"

#include "context/MenuHelper.h"
#include "panels/widgets/FloatingOverlay.h"
#include "panels/widgets/SelectFontSizeCell.h"
#include "platform/NotificationCenter.h"
#include "ui/Theme.h"
#include "ui/UiImage.h"
#include "util/DzLanguage.h"
#include "util/SizeModel.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace {
constexpr int kMoreMenuArrow = 12;
// Where the list lies, from the arrow's own top-left corner.
constexpr int kListDx = -186;
constexpr int kListDy = 24;
// The pointer starts 192 px into the 210-px list. Because the list starts 186 px left of the
// arrow, the pointer lands 6 px right of the arrow's left edge.
constexpr int kPointerX = 192;

class ListPointer : public QWidget {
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

WdMoreMenuView::WdMoreMenuView(QWidget *parent)
    : SLBaseView(parent)
{
    setObjectName(QStringLiteral("WdMoreMenuView"));
    setCursor(Qt::PointingHandCursor);
    // The overlay's click catcher calls clickTouchBtn, so a click outside the list closes it.
    m_overlay = new FloatingOverlay(this, FloatingOverlay::Host::Window, [this] { clickTouchBtn(); });
    // The lambda captures this, so the destructor removes the observer.
    NotificationCenter::shared().addObserver(this, QStringLiteral("SLDidScrollNotic"),
                                             [this](const Notification &) { didScrollNotic(); });
}

WdMoreMenuView::~WdMoreMenuView()
{
    NotificationCenter::shared().removeObserver(this);
}

const QList<WdMoreMenuView::Entry> &WdMoreMenuView::dataSourceArr()
{
    // The entries are built once; the first is marked chosen, which matches m_selectedIndex
    // starting at 0.
    if (m_dataSourceArr.isEmpty()) {
        for (const char *key : {"屏幕抓取", "隐藏当前屏幕截图"}) {
            auto entry = std::make_shared<SizeModel>();
            entry->setTitleStr(DzLanguage::stringForKey(QString::fromUtf8(key)));
            m_dataSourceArr << entry;
        }
        m_dataSourceArr.first()->setIsSelected(true);
    }
    return m_dataSourceArr;
}

SLBaseView *WdMoreMenuView::containerView() const
{
    // Returns null while the overlay reports no container.
    return m_overlay->hasContainer() ? m_overlay->container() : nullptr;
}

QWidget *WdMoreMenuView::touchBtn() const
{
    return m_overlay->touchBtn();
}

void WdMoreMenuView::setUpTableView()
{
    SLBaseView *container = m_overlay->container();
    container->setObjectName(QStringLiteral("WdMoreMenuList"));
    if (QWidget *catcher = m_overlay->touchBtn())
        catcher->setObjectName(QStringLiteral("WdMoreMenuTouchBtn"));
    m_contentView = new SLBaseView(container);
    m_contentView->setObjectName(QStringLiteral("WdMoreMenuPanel"));
    m_contentView->layer().background = Theme::ListPanel.color();
    m_contentView->layer().cornerRadius = 3;
    // The panel starts 8 px down, under the pointer strip at y 4 to 9, which is why the overlay's
    // rectangle is the list height plus 8.
    m_contentView->setGeometry(0, 8, kListWidth, kListHeight);
    auto *pointer = new ListPointer(container);
    pointer->setGeometry(kPointerX, 4, 12, 5);
    // Spanish and Romanian titles are long: a smaller font keeps them whole.
    const bool small = MenuHelper::isSPLanguage() || MenuHelper::isRoLanguage();
    // The rows are centred in the panel: (60 - 2 × 24) / 2 = 6, so the rows start at y 6 and 30.
    int y = (kListHeight - kRowHeight * int(dataSourceArr().size())) / 2;
    for (int i = 0; i < dataSourceArr().size(); ++i) {
        // A row cell fills its parent, so each gets a holder of its own.
        auto *holder = new QWidget(m_contentView);
        holder->setGeometry(0, y, kListWidth, kRowHeight);
        auto *row = new SelectFontSizeCell(holder);
        row->setObjectName(QStringLiteral("WdMoreMenuRow%1").arg(i));
        row->setGeometry(0, 0, kListWidth, kRowHeight);
        row->titleLabel()->setText(dataSourceArr().at(i)->titleStr());
        if (small) {
            QFont f = row->titleLabel()->font();
            f.setPointSizeF(7.5);
            row->titleLabel()->setFont(f);
        }
        // Each row's mouse events go through eventFilter first.
        row->installEventFilter(this);
        m_rows << row;
        y += kRowHeight;
    }
    // Sets the ticks from the entries' marks once the rows exist.
    reloadRows();
}

void WdMoreMenuView::reloadRows()
{
    // The loop is bounded by both lists, so a count mismatch never indexes past either one.
    for (int i = 0; i < m_rows.size() && i < dataSourceArr().size(); ++i)
        m_rows[i]->setStatus(dataSourceArr().at(i)->isSelected());
}

void WdMoreMenuView::downbtn()
{
    // A click while open closes the list.
    if (m_isSelected) {
        close();
        return;
    }
    m_isSelected = true;
    // An empty m_rows means the list was never built, so it is built only on the first open.
    if (m_rows.isEmpty())
        setUpTableView();
    const QPoint origin = m_overlay->ownerOrigin();
    // The list is placed relative to the arrow's origin: x - 186, y + 24, 210 wide, 68 high.
    m_overlay->show(QRect(origin.x() + kListDx, origin.y() + kListDy, kListWidth, kListHeight + 8));
    update();
}

void WdMoreMenuView::close()
{
    m_isSelected = false;
    m_overlay->hide();
    update();
}

void WdMoreMenuView::clickTouchBtn()
{
    close();
    // Nothing was chosen, so the ticks are just redrawn from the entries' unchanged marks.
    reloadRows();
}

void WdMoreMenuView::didScrollNotic()
{
    if (m_isSelected)
        close();
}

void WdMoreMenuView::chooseRow(int row)
{
    // An out-of-range row is ignored and leaves the list open.
    if (row < 0 || row >= dataSourceArr().size())
        return;
    for (const Entry &e : dataSourceArr())
        e->setIsSelected(false);
    // The copy keeps the entry alive while the block runs.
    const Entry chosen = dataSourceArr().at(row);
    chosen->setIsSelected(true);
    m_selectedIndex = row;
    close();
    reloadRows();
    // The block runs after close, so it always sees the list closed.
    if (m_selectedCallBack)
        m_selectedCallBack(chosen);
}

bool WdMoreMenuView::eventFilter(QObject *watched, QEvent *event)
{
    const bool mouse = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease;
    // indexOf only compares pointers, so any watched object that is not a row gives -1.
    const int row = mouse ? m_rows.indexOf(static_cast<SelectFontSizeCell *>(watched)) : -1;
    // row >= 0 implies a mouse event, so the cast to QMouseEvent is valid.
    if (row >= 0 && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        // Taking the press makes the row receive its release, which chooses.
        if (event->type() == QEvent::MouseButtonPress)
            return true;
        if (event->type() == QEvent::MouseButtonRelease) {
            chooseRow(row);
            return true;
        }
    }
    // All other events take the base class's path.
    return SLBaseView::eventFilter(watched, event);
}

void WdMoreMenuView::mousePressEvent(QMouseEvent *event)
{
    SLBaseView::mousePressEvent(event);
    // Only a left press toggles the list.
    if (event->button() == Qt::LeftButton)
        downbtn();
}

void WdMoreMenuView::paintEvent(QPaintEvent *event)
{
    SLBaseView::paintEvent(event);
    QPainter p(this);
    // A 12-px arrow is centred in the view; one image is drawn while the list is open and another
    // while it is closed.
    UiImage::draw(p, QRectF((width() - kMoreMenuArrow) / 2.0, (height() - kMoreMenuArrow) / 2.0, kMoreMenuArrow, kMoreMenuArrow),
                  m_isSelected ? QStringLiteral("上三角") : QStringLiteral("下三角"));
}
