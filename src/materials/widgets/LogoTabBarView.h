/*
 * Declares the picker's tab bar and its strip entries. LogoTabBarView owns one LogoItemView per
 * title and hears each entry's clicks through that entry's callback. Owners learn of picks through
 * setSelectedIndexCallBack and setClickFavoriteCallBack, and the accessors expose the child
 * widgets and scroll state for inspection.
 */
#pragma once

#include "ui/SLBaseView.h"

#include <QStringList>
#include <functional>

class HorverImageView;
class QLabel;
class QTimer;

// One entry of the group strip: a centred title over an invisible button.
class LogoItemView : public SLBaseView {
    Q_OBJECT
public:
    explicit LogoItemView(const QString &title, QWidget *parent = nullptr);

    const QString &title() const { return m_title; }
    int index() const { return m_index; }
    void setIndex(int index) { m_index = index; }
    double itemWidth() const { return m_itemWidth; }
    void setItemWidth(double width);
    bool isSelected() const { return m_isSelected; }
    void setIsSelected(bool selected);
    // The callback receives the entry's m_index.
    void setClickItemCallBack(std::function<void(int)> block) { m_clickItemCallBack = std::move(block); }
    QLabel *textf() const { return m_textf; }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QString m_title;
    int m_index = 0;
    // Unrounded width as laid out; the widget's own width is its ceiling.
    double m_itemWidth = 0;
    bool m_isSelected = false;
    std::function<void(int)> m_clickItemCallBack;
    QLabel *m_textf;
};

// The picker's tab bar: a favourites pill and a strip of groups that
// scrolls in steps of 12 while the pointer rests on one of its arrows.
class LogoTabBarView : public SLBaseView {
    Q_OBJECT
public:
    // Visible width of the strip; entries past it are reached by scrolling.
    static constexpr double kStripWidth = 252;
    // Pixels the strip moves per timer tick or wheel event.
    static constexpr double kStep = 12;
    // Milliseconds between steps while an arrow is hovered.
    static constexpr int kTimerMs = 200;

    // frame is applied before the children are built, since the strip container's width comes from
    // it.
    LogoTabBarView(const QRect &frame, const QStringList &titleArray, QWidget *parent = nullptr);

    const QStringList &titleArray() const { return m_titleArray; }
    const QList<LogoItemView *> &tabbarItemArray() const { return m_tabbarItemArray; }
    void setSelectedIndexCallBack(std::function<void(int)> block) { m_selectedIndexCallBack = std::move(block); }
    void setClickFavoriteCallBack(std::function<void()> block) { m_clickFavoriteCallBack = std::move(block); }

    void clickFavorite();
    // index is the entry's 0-based position; the selected callback receives index + 1.
    void clickItem(int index);
    void leftTimerAction();
    void rightTimerAction();

    double allW() const { return m_allW; }
    double currentOffsetX() const { return m_currentOffsetX; }
    bool isFavoriteSelected() const { return m_favoriteSelected; }
    bool isScrolling() const;
    HorverImageView *leftArrow() const { return m_leftArrow; }
    HorverImageView *rightArrow() const { return m_rightArrow; }
    QWidget *favoritePill() const { return m_pill; }
    QWidget *menuBar() const { return m_menuBar; }

protected:
    void wheelEvent(QWheelEvent *event) override;

private:
    void setUpView();
    void setUpMenuBar();
    void layoutSubViews();
    void applyOffset();
    void markFavorite(bool selected);
    void startTimer(bool right);
    void stopTimer();

    QStringList m_titleArray;
    QList<LogoItemView *> m_tabbarItemArray;
    std::function<void(int)> m_selectedIndexCallBack;
    std::function<void()> m_clickFavoriteCallBack;
    // Sum of the unrounded entry widths, set by layoutSubViews; it bounds scrolling to the right.
    double m_allW = 0;
    // Scroll offset in pixels; 0 shows the first entry at the strip's left edge.
    double m_currentOffsetX = 0;
    bool m_favoriteSelected = false;
    // Non-null only while an arrow is hovered; a child of this view, released with deleteLater.
    QTimer *m_timer = nullptr;
    QWidget *m_pill = nullptr;
    SLBaseView *m_favoriteBGView = nullptr;
    QWidget *m_stripContainer = nullptr;
    SLBaseView *m_menuBar = nullptr;
    QWidget *m_stripContent = nullptr;
    HorverImageView *m_leftArrow = nullptr;
    HorverImageView *m_rightArrow = nullptr;
};
