#include "ui/WdProgressIndicator.h"

#include "ui/ThemeProgress.h"

#include <QPainter>

WdProgressIndicator::WdProgressIndicator(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("progressIndicator"));
}

double WdProgressIndicator::lineWidthFor(double devicePixelRatio)
{
    return devicePixelRatio >= 2 ? 1.5 : 3.0;
}

void WdProgressIndicator::setDoubleValue(double value)
{
    m_value = value;
    update();
}

void WdProgressIndicator::setMaxValue(double value)
{
    m_max = value;
    update();
}

void WdProgressIndicator::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const double line = lineWidthFor(devicePixelRatioF());
    // Filled bands rather than stroked lines, so the edges land on device pixels.
    p.fillRect(QRectF(0, 0, width(), line), Theme::ProgressTrack.color());
    // No range, no progress (never a division by zero).
    if (m_max <= 0)
        return;
    const double done = qBound(0.0, m_value / m_max, 1.0) * width();
    // A progress shorter than the line's width shows nothing.
    if (done < line)
        return;
    p.fillRect(QRectF(0, 0, done, line), Theme::Progress.color());
}
