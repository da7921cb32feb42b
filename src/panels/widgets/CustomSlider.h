#pragma once

#include <QRectF>
#include <QSlider>

// A horizontal slider that paints nothing but its knob: the host draws the
// track behind it (the colour boards lay it over their shade bar). The knob
// shows only while `enable` is set; input is taken either way. Values are
// reals between minimum and maximum (0 and 1 unless set).
class CustomSlider : public QSlider {
    Q_OBJECT
public:
    explicit CustomSlider(QWidget *parent = nullptr);

    bool enable() const { return m_enable; }
    void setEnable(bool on);

    double doubleValue() const { return m_value; }
    // Sets the value without reporting it.
    void setDoubleValue(double v);
    double minimumValue() const { return m_min; }
    double maximumValue() const { return m_max; }
    void setRange(double min, double max);

    // The cell's geometry: band height 3, knob 11 × 11; the video variant
    // draws a small cyan dot instead of the ring.
    double sliderHeight() const { return m_sliderHeight; }
    void setSliderHeight(double v) { m_sliderHeight = v; update(); }
    double sliderKnobWidth() const { return m_knobWidth; }
    void setSliderKnobWidth(double v) { m_knobWidth = v; update(); }
    double sliderKnobHeight() const { return m_knobHeight; }
    void setSliderKnobHeight(double v) { m_knobHeight = v; update(); }
    bool isVideoSlider() const { return m_isVideoSlider; }
    void setIsVideoSlider(bool v) { m_isVideoSlider = v; update(); }
    bool isHighlighted() const { return m_highlighted; }
    void setHighlighted(bool v) { m_highlighted = v; }

    // The part of the track left of the knob and the knob, as last painted.
    QRectF leftBarRect() const;
    QRectF knobRect() const;

signals:
    // A user move: press, drag or key; the value is already set.
    void sliderAction(double value);
    // A press starts a drag, a release ends it (hosts group their edits).
    void dragStarted();
    void dragFinished();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void moveTo(double x);

    bool m_enable = false;
    double m_value = 0;
    double m_min = 0;
    double m_max = 1;
    double m_sliderHeight = 3;
    double m_knobWidth = 11;
    double m_knobHeight = 11;
    bool m_isVideoSlider = false;
    bool m_highlighted = false;
    bool m_dragging = false;
};
