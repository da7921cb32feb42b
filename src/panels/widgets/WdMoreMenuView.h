#pragma once

#include "ui/SLBaseView.h"

#include <QList>
#include <QPointer>
#include <functional>
#include <memory>

class FloatingOverlay;
class SelectFontSizeCell;
class SizeModel;

// The small arrow beside the capture button: open, it lays a two-entry
// list over the window, to the left of itself, with a click catcher
// behind it: a plain screen capture or one with this window hidden. A
// click on an entry chooses it (also the one chosen last), marks it and
// closes the list.
class WdMoreMenuView : public SLBaseView {
    Q_OBJECT
public:
    using Entry = std::shared_ptr<SizeModel>;
    static constexpr int kListWidth = 210;
    static constexpr int kListHeight = 60;
    static constexpr int kRowHeight = 24;

    explicit WdMoreMenuView(QWidget *parent = nullptr);
    ~WdMoreMenuView() override;

    void setSelectedCallBack(std::function<void(const Entry &)> block) { m_selectedCallBack = std::move(block); }
    const QList<Entry> &dataSourceArr();

    // Opens when closed, closes when open.
    void downbtn();
    // A click outside the open list: closes, chooses nothing.
    void clickTouchBtn();
    // A scroll view scrolled: an open list closes.
    void didScrollNotic();
    // Chooses an entry as a click on its row does.
    void chooseRow(int row);

    bool isSelected() const { return m_isSelected; }
    int selectedIndex() const { return m_selectedIndex; }
    SLBaseView *containerView() const;
    QWidget *touchBtn() const;
    QList<SelectFontSizeCell *> rows() const { return m_rows; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setUpTableView();
    void close();
    void reloadRows();

    QList<Entry> m_dataSourceArr;
    bool m_isSelected = false;
    int m_selectedIndex = 0;
    std::function<void(const Entry &)> m_selectedCallBack;
    FloatingOverlay *m_overlay = nullptr;
    QPointer<SLBaseView> m_contentView;
    QList<SelectFontSizeCell *> m_rows;
};
