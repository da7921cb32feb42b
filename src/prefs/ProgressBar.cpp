/*
 * ProgressBar paints a track line and the played part beneath a CustomSlider that covers the whole
 * widget. setProgressValue pushes a value from outside into both the drawing and the slider.
 * sliderAction carries a drag or click back, highlights the slider, redraws and passes the
 * fraction to the callback. resizeEvent keeps the slider covering the full rect.
 */
#include "prefs/ProgressBar.h"

#include "panels/widgets/CustomSlider.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

ProgressBar::ProgressBar(QWidget *parent) : QWidget(parent), m_sliderView(new CustomSlider(this))
{
    setObjectName(QStringLiteral("progressBarView"));
    m_sliderView->setObjectName(QStringLiteral("sliderView"));
    m_sliderView->setIsVideoSlider(true);
    m_sliderView->setDoubleValue(0);
    m_sliderView->setGeometry(rect());
    connect(m_sliderView, &CustomSlider::sliderAction, this, &ProgressBar::sliderAction);
}

void ProgressBar::setProgressValue(double value)
{
    // A duration the backend cannot tell yet gives no number to draw.
    if (!std::isfinite(value))
        value = 0;
    m_progressValue = value;
    m_sliderView->setDoubleValue(value);
    // The knob hides at the very start and end.
    m_sliderView->setEnable(value > 0 && value < 1);
    update();
}

double ProgressBar::percentage() const
{
    // For example, width 104.5, thickness 4.5 and progress 0.5 give (104.5 − 4.5) × 0.5 = 50.
    return (width() - m_barThickness) * m_progressValue;
}

void ProgressBar::sliderAction(double value)
{
    m_sliderView->setHighlighted(true);
    m_progressValue = static_cast<float>(value);
    update();
    if (m_callBack)
        m_callBack(m_progressValue);
}

void ProgressBar::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_sliderView->setGeometry(rect());
}

void ProgressBar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double t = m_barThickness;
    const double y = height() / 2.0;
    p.setPen(QPen(m_trackColor, t));
    p.drawLine(QPointF(t / 2, y), QPointF(width() - t / 2, y));
    p.setPen(QPen(m_barColor, t));
    // The length is clamped to 0 … width − t, so the played part starts at t/2 and ends no further
    // than width − t/2. That is the same end as the track, even when progress falls outside 0 … 1.
    p.drawLine(QPointF(t / 2, y), QPointF(t / 2 + std::max(0.0, std::min(percentage(), width() - t)), y));
}
