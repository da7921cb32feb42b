/*
 * A tab-bar item widget whose selection flags, neighbour flags, width and index are set from
 * outside by the bar it points to. Clicks, closes and renames go back through callbacks that take
 * an int, with the new text added for a rename. The mouse press, move and release handlers share
 * the press position and the drag fields. The rename field and the drag image are held through
 * QPointer, so they can go away without leaving a dangling pointer.
 */
#pragma once

#include "ui/SLBaseView.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <functional>

class HighLightImageButton;
class KVTabBarView;

// One tab of the document tab bar: icon, title and (for documents) a close
// button. The selected tab rises in the lighter colour with curved top
// corners; its neighbours bend their lower corners towards it.
class KVTabItemView : public SLBaseView {
    Q_OBJECT
public:
    // Corners of the cover that are curved.
    enum CoverCorner { TopLeft = 1, TopRight = 2, BottomLeft = 4, BottomRight = 8 };

    KVTabItemView(const QString &title, KVTabBarView *bar);

    // The tab width of a title: home "首页" + 33, documents + 69.
    static double homeTitleWidth();
    static double tabWidth(const QString &title);
    static bool isHomeTitle(const QString &title);

    const QString &title() const { return m_title; }
    bool isHome() const { return isHomeTitle(m_title); }
    QString shownTitle() const;
    void changeTitle(const QString &text);

    bool isSelected() const { return m_isSelected; }
    void setIsSelected(bool selected);
    // These flags mark the tabs just left and right of the selected one; only the bar sets them.
    bool isSelectedLeft() const { return m_isSelectedLeft; }
    void setIsSelectedLeft(bool v) { m_isSelectedLeft = v; }
    bool isSelectedRight() const { return m_isSelectedRight; }
    void setIsSelectedRight(bool v) { m_isSelectedRight = v; }
    double itemWidth() const { return m_itemWidth; }
    void setItemWidth(double w) { m_itemWidth = w; }
    int index() const { return m_index; }
    void setIndex(int i) { m_index = i; }
    bool isDragging() const { return m_isDragging; }

    void setClickItemCallBack(std::function<void(int)> b) { m_click = std::move(b); }
    void setCloseItemCallBack(std::function<void(int)> b) { m_close = std::move(b); }
    void setChangeNameCallBack(std::function<void(int, const QString &)> b) { m_changeName = std::move(b); }

    // Look, for tests and the bar.
    QColor tabColor() const { return m_tabColor; }
    QColor coverColor() const { return m_coverColor; }
    // A bitwise OR of CoverCorner values; 0 means the cover has no curved corner.
    int coverCorners() const { return m_coverCorners; }
    bool separatorShown() const;
    QLineEdit *renameField() const { return m_renameField; }
    HighLightImageButton *closeButton() const { return m_closeBtn; }

    void dismiss();
    void layoutSubViews();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void startRename();
    void endDrag();

    QString m_title;
    QString m_shownTitle;
    KVTabBarView *m_bar;
    bool m_isSelected = false;
    bool m_isSelectedLeft = false;
    bool m_isSelectedRight = false;
    double m_itemWidth = 0;
    int m_index = 0;
    QColor m_tabColor;
    QColor m_coverColor;
    int m_coverCorners = 0;
    QWidget *m_separator = nullptr;
    QLabel *m_titleField = nullptr;
    HighLightImageButton *m_closeBtn = nullptr;
    // QPointer becomes null when the field is deleted, so a finished rename needs no extra cleanup
    // here.
    QPointer<QLineEdit> m_renameField;
    QPointer<QWidget> m_disMissBtn;
    std::function<void(int)> m_click;
    std::function<void(int)> m_close;
    std::function<void(int, const QString &)> m_changeName;
    // Dragging
    QPoint m_pressPos;
    // m_pressed records a press in progress, and m_isDragging records that the movement has turned
    // into a drag.
    bool m_pressed = false;
    bool m_isDragging = false;
    // The horizontal offset of the drag, used together with m_pressPos while the floating
    // m_draggingView follows the mouse.
    double m_dragOffset = 0;
    QPointer<QLabel> m_draggingView;
};
