#pragma once

#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

class QFrame;
class SLGuideVC;

// The dimmed cover of a guide step: the window's content darkened all but
// the highlighted area (an even-odd cut-out), or nothing darkened at all.
// It takes no clicks: the controls under it stay at hand.
class HWGuideCoverView : public QWidget {
    Q_OBJECT
public:
    explicit HWGuideCoverView(QWidget *parent = nullptr);

    QRectF area() const { return m_area; }
    bool isRounded() const { return m_rounded; }
    bool isDimmed() const { return m_dimmed; }
    void setArea(const QRectF &area, bool rounded, bool dimmed);
    // Bounds plus area, filled even-odd; empty when nothing is darkened.
    QPainterPath dimPath() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRectF m_area;
    bool m_rounded = false;
    bool m_dimmed = true;
};

// The step-by-step guide over the main window: the start page's five steps
// (types 0 to 4) and the editor's six (types 5 to 10). Each step lays a
// cover over the window's content and shows the tips bubble inside the
// window beside the highlighted area. Areas come from the live widgets, so
// they follow the window, its fonts and its language.
//
// The guide never takes a click or a key from the user: a press anywhere but
// in the bubble ends the guide and still does what it does (a click on the
// control a step points at closes the bubble and works the control). No step
// is shown while a window is modal over the main window.
class HWGuidePageManager : public QObject {
    Q_OBJECT
public:
    static HWGuidePageManager &shared();
    // Puts the guide behind the launch services' guide steps: type 0 starts
    // the start page's guide, type 5 the editor's.
    static void install();

    static constexpr double kCornerRadius = 15;
    static constexpr int kTypeCount = 11;

    // Shows step `type`, replacing any step on screen. A step whose widget is
    // not there, or a modal window over the main window, ends the guide instead.
    void creatControlWithType(int type);
    // Ends the guide: cover and bubble go.
    void close();
    bool isShown() const;
    // The step on screen (-1 none).
    int shownType() const { return m_cover ? m_type : -1; }
    int currentIndex() const { return m_currentIndex; }
    // Why the last guide ended early (empty when the user ended it).
    QString endReason() const { return m_endReason; }

    void setSelectIndexCallBack(std::function<void(int)> b) { m_selectIndexCallBack = std::move(b); }
    // The document page's right bar: opened for the control-panel steps,
    // folded away again after the guide when the guide opened it.
    bool rightBarIsOpen() const { return m_rightBarIsOpen; }
    void setRightBarIsOpen(bool open) { m_rightBarIsOpen = open; }
    void setShowRightBarCallBack(std::function<void()> b) { m_showRightBarCallBack = std::move(b); }
    void setDimissCallBack(std::function<void()> b) { m_dimissCallBack = std::move(b); }

    SLGuideVC *guideVC();
    // The tips bubble: a child of the window's content, holding the card.
    QFrame *bubble();
    HWGuideCoverView *coverView() const { return m_cover; }
    QWidget *keyWindow() const { return m_keyWindow; }

    // The step's highlighted area in the content's coordinates; nothing when
    // the widget it points at is missing or out of sight.
    std::optional<QRectF> areaForType(int type) const;
    static bool isRoundedType(int type) { return type >= 0 && type <= 3; }
    static bool isDimmedType(int type) { return type >= 0 && type <= 8; }
    // Width of the recent-labels highlight for the interface language.
    static double recentLabelsWidth();
    // The text's width as one line in the default 12-point face.
    static double tipsTextWidth(const QString &text);
    // The bubble's size for a step text.
    static QSize popoverSizeForText(const QString &text);
    // Where a bubble of `size` goes in `bounds` beside `area`: under it,
    // else over it, else right of it, else left of it, whichever fits whole
    // first (centred on the area and kept within the bounds); under it, kept
    // within the bounds, when none fits.
    static QRect bubbleFrame(const QRect &bounds, const QRect &area, const QSize &size);
    static QString titleKey(int type);
    static QString textKey(int type);

    // The About panel over the key window; any click closes it.
    void showAboutView();
    void clickClose();
    QWidget *aboutView() const { return m_about; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    HWGuidePageManager();
    void buildStep(int type);
    void buildStepWhenShown(int type, quint64 serial, int triesLeft, std::optional<QRectF> before);
    void removeCover();
    void placeBubble(QWidget *content, const QRectF &area);
    void popoverWillClose();
    void endGuide(const QString &reason);
    void relayout();
    static QWidget *contentOf(QWidget *window);

    QPointer<QWidget> m_keyWindow;
    QPointer<HWGuideCoverView> m_cover;
    QPointer<QFrame> m_bubble;
    QPointer<SLGuideVC> m_guideVC;
    QPointer<QWidget> m_about;
    int m_type = -1;
    int m_currentIndex = 0;
    // Counts covers shown and guides ended: a delayed step or fold-away
    // from before knows it is stale.
    quint64 m_serial = 0;
    bool m_rightBarIsOpen = false;
    QString m_endReason;
    std::function<void(int)> m_selectIndexCallBack;
    std::function<void()> m_showRightBarCallBack;
    std::function<void()> m_dimissCallBack;
};
