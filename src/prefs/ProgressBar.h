#pragma once

#include <QColor>
#include <QWidget>
#include <functional>

class CustomSlider;

// The video progress bar: a track line with the played part over it, and a
// video-look slider on top whose knob shows only between start and end.
// Dragging or clicking reports the new fraction (0 start, 1 end).
class ProgressBar : public QWidget {
    Q_OBJECT
public:
    explicit ProgressBar(QWidget *parent = nullptr);

    QColor barColor() const { return m_barColor; }
    void setBarColor(const QColor &c) { m_barColor = c; update(); }
    QColor trackColor() const { return m_trackColor; }
    void setTrackColor(const QColor &c) { m_trackColor = c; update(); }
    double barThickness() const { return m_barThickness; }
    void setBarThickness(double t) { m_barThickness = t; update(); }

    double progressValue() const { return m_progressValue; }
    void setProgressValue(double value);
    // Length of the played part: (width − thickness) × progress.
    double percentage() const;

    void setSliderValueChangeCallBack(std::function<void(double)> block) { m_callBack = std::move(block); }
    CustomSlider *sliderView() const { return m_sliderView; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void sliderAction(double value);

    CustomSlider *m_sliderView;
    QColor m_barColor;
    QColor m_trackColor;
    double m_barThickness = 4.5;
    double m_progressValue = 0;
    std::function<void(double)> m_callBack;
};
