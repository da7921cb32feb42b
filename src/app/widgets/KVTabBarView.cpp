/*
 * Keeps three lists in step: m_items (tab views), m_titles and the overflow menu's actions, with
 * the home tab at index 0 in each. Building, addObj, closing and dragging change them together and
 * then lay the tabs out by title width. clickItem sets the selected look on the chosen tab and
 * flags its two neighbours, reports the choice and checks the matching menu entry. reloadMoreView
 * compares the summed tab widths with the watched window's width to show or hide the overflow
 * strip; the window's resize events rerun it through the event filter.
 */
#include "app/widgets/KVTabBarView.h"

#include "util/DzLanguage.h"
#include "app/widgets/KVTabItemView.h"
#include "context/WdConfigHelper.h"
#include "ui/ImageButton.h"
#include "ui/Theme.h"

#include <algorithm>
#include <QCursor>
#include <QEvent>
#include <QMenu>

KVTabBarView::KVTabBarView(const QStringList &titles, QWidget *parent)
    : SLBaseView(parent)
    , m_moreMenu(new QMenu(QStringLiteral("Load_TEXT"), this))
    , m_container(new QWidget(this))
    , m_moreView(new SLBaseView(this))
    , m_moreButton(new ImageButton(m_moreView))
{
    setObjectName(QStringLiteral("KVTabBarView"));
    setFixedHeight(30);
    layer().background = Theme::Panel.color();
    m_container->setObjectName(QStringLiteral("tabContainerView"));
    m_moreView->setObjectName(QStringLiteral("moreView"));
    m_moreView->layer().background = Theme::Panel.color();
    m_moreButton->setObjectName(QStringLiteral("moreButton"));
    m_moreButton->setImageName(QStringLiteral("下箭头-白-20"));
    m_moreButton->setGeometry(15, 7, 15, 15);
    connect(m_moreButton, &SLImageView::clicked, this, &KVTabBarView::moreAction);
    m_moreView->hide();
    m_moreMenu->setObjectName(QStringLiteral("moreMenu"));
    connect(m_moreMenu, &QMenu::triggered, this, &KVTabBarView::menuClick);

    // The localized home title goes first, so item indexes, title indexes and menu order match
    // from the start.
    m_titles << DzLanguage::stringForKey(QStringLiteral("首页")) << titles;
    for (int i = 0; i < m_titles.size(); ++i)
        m_items << makeItem(m_titles[i], i);
    for (KVTabItemView *item : std::as_const(m_items))
        setUpCallBackBy(item);
    // Only the home entry starts checked; the first showEvent then selects the real tab.
    QAction *home = m_moreMenu->addAction(m_titles[0]);
    home->setCheckable(true);
    home->setChecked(true);
    for (int i = 1; i < m_titles.size(); ++i)
        m_moreMenu->addAction(m_titles[i])->setCheckable(true);
    layoutSubViews();
}

KVTabItemView *KVTabBarView::makeItem(const QString &title, int index)
{
    auto *item = new KVTabItemView(title, this);
    item->setIndex(index);
    item->setChangeNameCallBack([this](int i, const QString &text) {
        if (m_changeName)
            m_changeName(i, text);
    });
    item->show();
    return item;
}

void KVTabBarView::setUpCallBackBy(KVTabItemView *item)
{
    item->setClickItemCallBack([this](int i) { clickItem(i); });
    item->setCloseItemCallBack([this](int i) {
        if (m_close)
            m_close(i);
    });
}

void KVTabBarView::setKvWindow(QWidget *window)
{
    if (m_kvWindow)
        m_kvWindow->removeEventFilter(this);
    m_kvWindow = window;
    if (window)
        window->installEventFilter(this);
    reloadMoreView();
}

void KVTabBarView::addObj(const QString &name)
{
    // A stored renamed title for this file path is used first. An empty result falls back to the
    // raw name.
    const QString title = WdConfigHelper::getChangeNameByFilePath(name).value_or(name);
    QAction *action = m_moreMenu->addAction(title.isEmpty() ? name : title);
    action->setCheckable(true);
    m_titles << (title.isEmpty() ? name : title);
    // The new index is the list size before appending. With home plus two tabs, the new tab gets
    // 3.
    KVTabItemView *item = makeItem(m_titles.last(), int(m_items.size()));
    m_items << item;
    layoutSubViews();
    setUpCallBackBy(item);
    reloadMoreView();
}

void KVTabBarView::clickItem(int index)
{
    if (index < 0 || index >= m_items.size())
        return;
    for (KVTabItemView *item : std::as_const(m_items)) {
        item->setIsSelectedLeft(false);
        item->setIsSelectedRight(false);
    }
    // The neighbour flags are set before setIsSelected below, because setIsSelected reads them to
    // choose each tab's colours and rounded corners.
    if (index > 0)
        m_items[index - 1]->setIsSelectedLeft(true);
    if (index + 1 < m_items.size())
        m_items[index + 1]->setIsSelectedRight(true);
    for (int i = 0; i < m_items.size(); ++i)
        m_items[i]->setIsSelected(i == index);
    m_selectedIndex = index;
    if (m_selected)
        m_selected(index);
    // The menu entry is matched by text, so every entry with that title gets checked.
    reloadMenuBy(m_titles.value(index));
}

void KVTabBarView::makeSureCloseItem(int index)
{
    // Index 0, the home tab, is never closed. Out-of-range indexes are ignored.
    if (index <= 0 || index >= m_items.size())
        return;
    KVTabItemView *removed = m_items.takeAt(index);
    m_titles.removeAt(index);
    for (QAction *a : m_moreMenu->actions()) {
        if (a->text() == removed->title()) {
            m_moreMenu->removeAction(a);
            a->deleteLater();
            break;
        }
    }
    removed->hide();
    removed->deleteLater();
    // The remaining tabs are renumbered so their callbacks report positions that match m_items.
    for (int i = 0; i < m_items.size(); ++i)
        m_items[i]->setIndex(i);
    // The tab that slid into the closed slot is selected, or the one before it when the last tab
    // closed. With four tabs, closing index 3 selects 2.
    clickItem(index < m_items.size() ? index : index - 1);
    layoutSubViews();
    reloadMoreView();
}

void KVTabBarView::changeItemName(const QString &text, int index)
{
    if (index >= 0 && index < m_items.size()) {
        m_items[index]->changeTitle(text);
        reloadMoreView();
    }
}

void KVTabBarView::layoutSubViews()
{
    double x = 0;
    for (KVTabItemView *item : std::as_const(m_items)) {
        // Widths are summed as doubles and rounded per tab, so rounding does not add up along the
        // strip.
        const double w = KVTabItemView::tabWidth(item->shownTitle());
        item->setItemWidth(w);
        item->setGeometry(int(std::lround(x)), 0, int(std::ceil(w)), 30);
        x += w;
    }
}

bool KVTabBarView::isOverflowing() const
{
    return !m_moreView->isHidden();
}

void KVTabBarView::reloadMoreView()
{
    const double W = m_kvWindow ? m_kvWindow->width() : 0;
    if (m_items.isEmpty()) {
        m_moreView->hide();
        return;
    }
    // Example: window 800, last tab 100, so L = 680. Tabs 100, 300, 300, 100 start at 0, 100, 400
    // and 700. The fourth starts past 680, so S = 700 and the strip is 100 wide at the bar's right
    // edge.
    const double L = W - 1.2 * m_items.last()->itemWidth();
    double left = 0;
    std::optional<double> S;
    for (KVTabItemView *item : std::as_const(m_items)) {
        // The test comes before the tab's width is added, so S is the left edge of the first tab
        // that starts past L.
        if (left > L) {
            S = left;
            break;
        }
        left += item->itemWidth();
    }
    if (!S) {
        m_moreView->hide();
        return;
    }
    const int stripW = int(std::ceil(W - *S));
    m_moreView->setGeometry(width() - stripW, 0, stripW, 30);
    m_moreView->show();
    m_moreView->raise();
}

void KVTabBarView::reloadMenuBy(const QString &title)
{
    for (QAction *a : m_moreMenu->actions())
        a->setChecked(a->text() == title);
}

void KVTabBarView::moreAction()
{
    m_moreMenu->popup(QCursor::pos());
}

void KVTabBarView::menuClick(QAction *action)
{
    if (!action)
        return;
    for (QAction *a : m_moreMenu->actions())
        a->setChecked(a == action);
    // The first tab with the chosen title is selected.
    const int position = int(m_titles.indexOf(action->text()));
    if (position >= 0)
        clickItem(position);
}

void KVTabBarView::handleDraggingTab(const QRect &picture, KVTabItemView *dragged)
{
    const int from = int(m_items.indexOf(dragged));
    // Home (0) never drags, and a tab not in the list gives -1; both return at once.
    if (from <= 0)
        return;
    // The home tab keeps position 0: walks start after it.
    for (int i = 1; i < from; ++i) {
        // Moving left: the first tab whose centre lies right of the picture's left edge is the
        // target.
        KVTabItemView *t = m_items[i];
        if (t->x() + t->width() / 2.0 > picture.left()) {
            moveTo(dragged, i, t);
            return;
        }
    }
    for (int i = int(m_items.size()) - 1; i > from; --i) {
        // Moving right, walking from the end: the first tab whose centre is at or left of the
        // picture's right edge is the target. The +1 is needed because QRect::right() is the last
        // pixel inside.
        KVTabItemView *t = m_items[i];
        if (picture.right() + 1 >= t->x() + t->width() / 2.0) {
            moveTo(dragged, i, t);
            return;
        }
    }
}

void KVTabBarView::moveTo(KVTabItemView *dragged, int position, KVTabItemView *other)
{
    const int old = int(m_items.indexOf(dragged));
    if (old < 1 || position < 1 || old == position)
        return;
    // Items and titles are swapped together so m_titles[i] stays the title of m_items[i]. The menu
    // order is left as it is.
    m_items.swapItemsAt(old, position);
    m_titles.swapItemsAt(old, position);
    if (m_drag)
        m_drag(old, position);
    // Only the two swapped tabs need new indexes.
    other->setIndex(old);
    dragged->setIndex(position);
    layoutSubViews();
    // Selecting the moved tab also reports it through m_selected.
    clickItem(position);
}

void KVTabBarView::showEvent(QShowEvent *event)
{
    SLBaseView::showEvent(event);
    if (!m_selectedOnce) {
        m_selectedOnce = true;
        // A tab opened before the window first showed (a label reopened at
        // start) stays the one shown.
        clickItem(std::max(m_selectedIndex, 0));
    }
}

void KVTabBarView::resizeEvent(QResizeEvent *event)
{
    SLBaseView::resizeEvent(event);
    m_container->setGeometry(rect());
    reloadMoreView();
}

bool KVTabBarView::eventFilter(QObject *watched, QEvent *event)
{
    // Resizes of the watched window, not only of the bar, recheck the overflow.
    if (watched == m_kvWindow && event->type() == QEvent::Resize)
        reloadMoreView();
    return SLBaseView::eventFilter(watched, event);
}
