#pragma once

#include <QColor>
#include <QScrollBar>

// Slim scroller: a track colour and a 9-point knob with 4.5-point corners,
// centred across the track.
class SLScroller : public QScrollBar {
    Q_OBJECT
public:
    SLScroller(Qt::Orientation orientation, const QColor &bgColor, const QColor &knobColor,
               QWidget *parent = nullptr);

    QColor bgColor() const { return m_bgColor; }
    void setBgColor(const QColor &c) { m_bgColor = c; update(); }
    QColor knobColor() const { return m_knobColor; }
    void setKnobColor(const QColor &c) { m_knobColor = c; update(); }

    // The knob as drawn (9 across, centred in the handle rectangle).
    QRectF knobRect() const;
    // The knob rectangle for a handle rectangle.
    static QRectF slimKnob(const QRectF &handle);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_bgColor;
    QColor m_knobColor;
};
