#pragma once

#include <QImage>
#include <QPointer>
#include <QRegion>
#include <QWidget>
#include <functional>

class QMenu;
class WdLabel;

// The transparent overlay over a label on the canvas: draws the label
// through its screen pass, turns mouse events into label millimetres for
// the label's pointer handlers, posts the pointer notifications of the
// rulers and shows the two right-click menus.
class WdLabelDrawView : public QWidget {
    Q_OBJECT
    // Screen points per millimetre (label DPI / 25.4 × zoom).
    Q_PROPERTY(double scale READ scale WRITE setScale)
public:
    explicit WdLabelDrawView(QWidget *parent = nullptr);
    ~WdLabelDrawView() override;

    WdLabel *label() const;
    // Held weakly; the label draws into this view.
    void setLabel(WdLabel *label);
    double scale() const { return m_scale; }
    // Also sizes the resize-handle squares of every element.
    void setScale(double scale);

    // The label point (mm) of an overlay point.
    QPointF labelPoint(QPointF overlayPoint) const;
    // A coalesced repaint; none while printing.
    void reload(std::function<void()> block = {});

    void setMouseDownCallBack(std::function<void()> block) { m_mouseDownCallBack = std::move(block); }
    // Asks the canvas to start a marquee from this press.
    void setSelectLayerCallBack(std::function<void(QMouseEvent *)> block) { m_selectLayerCallBack = std::move(block); }
    void setUnSelectLayerCallBack(std::function<void()> block) { m_unSelectLayerCallBack = std::move(block); }
    void setDidFinishedDrawLabelBlock(std::function<void()> block) { m_didFinishedDrawLabelBlock = std::move(block); }

    // The right-click menu for the label's current selection (owned by the
    // caller); each action carries its command name in data().
    QMenu *contextMenuForSelection(QWidget *parent);
    // Runs a menu command on the label.
    void runCommand(const QString &command);
    // Shows a menu (tests answer it instead); unset: QMenu::exec.
    using MenuPresenter = std::function<void(QMenu *menu, QPoint globalPos)>;
    static void setMenuPresenter(MenuPresenter presenter);

    bool isDragged() const { return m_isDragged; }
    // Paints that put back the picture the overlay last left instead of
    // drawing the label (tests).
    qint64 picturesPutBack() const { return m_picturesPutBack; }
    // What a drag step may change on screen: the selected elements' boxes
    // with their handles and the guide lines drawn last (overlay points).
    QRegion selectionDamage() const;

public slots:
    // The label's redraw request: the whole overlay, except during a drag,
    // whose steps repaint only what they change.
    void reloadLabel();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Everything that asks the overlay to draw again comes here: the picture
    // it left is no longer what drawing gives.
    void redraw(const QRegion &region = QRegion());
    bool putBackPicture(QPainter &painter);
    void keepPicture(QPainter &painter);
    void continueLater(int from);
    void continueDrawing(quint64 generation, int from);
    void routePress(QMouseEvent *event, bool doubleClick);
    void pointerMoved(QPointF overlayPoint);

    QPointer<QObject> m_label;
    double m_scale = 100 / 25.4;
    bool m_isDragged = false;
    bool m_pressed = false;
    QPointF m_pressPoint;
    QPointer<QObject> m_watchedCanvas;
    // How long one paint draws elements before it leaves the rest for the
    // next paints.
    static constexpr qint64 kWalkBudgetMs = 150;
    QPointF m_paintedGuideLines;
    // The window's pixels under and over the overlay where its last drawing
    // since a change went (device pixels, from the overlay's corner).
    struct Picture {
        quint64 generation = 0;
        QTransform transform; // the painter's device transform
        QPoint origin;    // of the overlay's visible part on the device
        QImage under;
        QImage over;
        QRegion drawn;
        QRegion pending; // of the paint running now
    } m_picture;
    quint64 m_generation = 1;
    qint64 m_picturesPutBack = 0;
    std::function<void()> m_mouseDownCallBack;
    std::function<void(QMouseEvent *)> m_selectLayerCallBack;
    std::function<void()> m_unSelectLayerCallBack;
    std::function<void()> m_didFinishedDrawLabelBlock;
};
