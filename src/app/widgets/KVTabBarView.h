/*
 * Declares the tab strip, which owns the tab views, their titles and a menu listing them. The
 * owner sets four callbacks that the strip calls on select, close, reorder and rename. setKvWindow
 * supplies the width the overflow check measures against; until it is called that width counts as
 * 0. tabbarItemArray and tabbarItems read the lists back with matching indexes, home at 0.
 */
#pragma once

#include "ui/SLBaseView.h"

#include <QPointer>
#include <QStringList>
#include <functional>

class ImageButton;
class KVTabItemView;
class QMenu;

// The 30-point strip of document tabs: the home tab first, then one tab per
// open document. It reports selections, closes, renames and reorders to the
// tabs controller and shows tabs that do not fit through an overflow menu.
class KVTabBarView : public SLBaseView {
    Q_OBJECT
public:
    explicit KVTabBarView(const QStringList &titles, QWidget *parent = nullptr);

    void addObj(const QString &name);
    // Same as clickItem: out-of-range indexes are ignored.
    void selectedByIndex(int index) { clickItem(index); }
    void clickItem(int index);
    void makeSureCloseItem(int index);
    void changeItemName(const QString &text, int index);
    void layoutSubViews();
    void reloadMoreView();
    void reloadMenuBy(const QString &title);
    void moreAction();
    void handleDraggingTab(const QRect &pictureRect, KVTabItemView *dragged);
    void moveTo(KVTabItemView *dragged, int position, KVTabItemView *other);

    // Index i here and in tabbarItems is the same tab.
    const QList<KVTabItemView *> &tabbarItemArray() const { return m_items; }
    const QStringList &tabbarItems() const { return m_titles; }
    QMenu *moreMenu() const { return m_moreMenu; }
    SLBaseView *moreView() const { return m_moreView; }
    QWidget *tabContainerView() const { return m_container; }
    // -1 until the first selection.
    int selectedIndex() const { return m_selectedIndex; }
    // Whether the overflow strip covers some tabs now.
    bool isOverflowing() const;

    QWidget *kvWindow() const { return m_kvWindow; }
    // Moves the resize filter to the new window and rechecks overflow; null stops the watching.
    void setKvWindow(QWidget *window);

    void setSelectedIndexCallBack(std::function<void(int)> b) { m_selected = std::move(b); }
    void setCloseIndexCallBack(std::function<void(int)> b) { m_close = std::move(b); }
    void setDragIndexToMoveIndexCallBack(std::function<void(int, int)> b) { m_drag = std::move(b); }
    void setChangeNameCallBack(std::function<void(int, const QString &)> b) { m_changeName = std::move(b); }

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    KVTabItemView *makeItem(const QString &title, int index);
    void setUpCallBackBy(KVTabItemView *item);
    void menuClick(QAction *action);

    QList<KVTabItemView *> m_items;
    QStringList m_titles;
    QMenu *m_moreMenu;
    QWidget *m_container;
    SLBaseView *m_moreView;
    ImageButton *m_moreButton;
    // A QPointer, so a destroyed window reads as null and the width falls back to 0.
    QPointer<QWidget> m_kvWindow;
    int m_selectedIndex = -1;
    // Set on the first show, so the start-up selection runs only once.
    bool m_selectedOnce = false;
    std::function<void(int)> m_selected;
    std::function<void(int)> m_close;
    // Gets the old and new position after a drag swap.
    std::function<void(int, int)> m_drag;
    std::function<void(int, const QString &)> m_changeName;
};
