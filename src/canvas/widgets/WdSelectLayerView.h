#pragma once

#include <QPointer>
#include <QRectF>
#include <QWidget>
#include <memory>

class WdLabel;
class WdRectObject;

// The marquee: a band drawn over the whole canvas from a press to its
// release, selecting every element it touches on each change. It takes no
// pointer input itself; while it runs it follows the moves and the release
// that Qt's implicit grab gives the widget that got the press, and those
// events reach nobody else.
class WdSelectLayerView : public QWidget {
    Q_OBJECT
public:
    explicit WdSelectLayerView(QWidget *parent = nullptr);

    WdLabel *label() const;
    void setLabel(WdLabel *label);
    bool isSendSelectedMessage() const { return m_isSendSelectedMessage; }
    void setIsSendSelectedMessage(bool v) { m_isSendSelectedMessage = v; }
    WdRectObject *selectedObj() const { return m_selectedObj.get(); }
    QRectF marqueeSelectionBounds() const { return m_bounds; }
    QRectF reSetRect() const { return m_reSetRect; }
    void setReSetRect(const QRectF &r) { m_reSetRect = r; }
    // Where the paper lies (the label's background view): band points are
    // turned into label millimetres through it.
    void setPaperView(QWidget *paper) { m_paper = paper; }
    bool isRunning() const { return bool(m_grabber); }

    // Starts a marquee from a press received by `grabber`.
    void updatePointWithEvent(QMouseEvent *press, QWidget *grabber);
    // One pointer position (this view's points) while the button is held.
    void dragTo(QPointF point);
    // The release: multi-select for two or more, the band cleared.
    void finish(QPointF point);

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void selectPass(const QRectF &band);

    QPointer<QObject> m_label;
    QPointer<QWidget> m_paper;
    QPointer<QWidget> m_grabber;
    QPointF m_start;
    QRectF m_bounds;
    QRectF m_reSetRect;
    bool m_isSendSelectedMessage = false;
    std::shared_ptr<WdRectObject> m_selectedObj;
};
