/*
 * Runs a sync dot's whole life from one QTimer. The constructor starts it repeating at the pulse
 * interval, and each timeout advances the phase through `animate`. When the phase reaches
 * kPulseSteps, the same timer is switched to a single 5000 ms run, and that timeout calls
 * `finish`. The timeout lambda tells the two stages apart only by whether the timer is
 * single-shot. Drawing reads just the atomic phase and the point, so it can run on another thread,
 * and `invalidate` silences the handler for good.
 */
#include "pdflib/sync/SKSyncDot.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

SKSyncDot::SKSyncDot(QPointF point, const PdfPage &page, Handler handler)
    : m_point(point)
    , m_page(page)
    , m_handler(std::move(handler))
{
    m_timer.setInterval(kPulseIntervalMs);
    // The timer itself is the connection's context object, so the connection goes away with the
    // dot's timer.
    QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] {
        if (m_timer.isSingleShot())
            finish();
        else
            animate();
    });
    m_timer.start();
}

void SKSyncDot::animate()
{
    // fetch_add returns the old value, so the test uses the new phase: the tenth timeout makes it
    // 10, which switches the timer to the steady run, and the handler is still told false for that
    // step.
    if (m_phase.fetch_add(1) + 1 >= kPulseSteps) {
        m_timer.stop();
        m_timer.setSingleShot(true);
        m_timer.start(kSteadyMs);
    }
    // A copy: the owner may drop the dot from its handler.
    if (const Handler handler = m_handler)
        handler(false);
}

void SKSyncDot::finish()
{
    m_timer.stop();
    if (const Handler handler = m_handler)
        handler(true);
}

void SKSyncDot::invalidate()
{
    m_timer.stop();
    m_handler = nullptr;
}

void SKSyncDot::drawInContext(QPainter &painter) const
{
    const int phase = m_phase.load();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    if (phase < kPulseSteps) {
        // The diameter rises and falls over the pulse: phase 0 gives 6, phase 5 gives 8·sin(π/2)+6
        // = 14, and phase 9 gives about 8.5, all well inside the 22-point `bounds`.
        const double d = 8 * std::sin(phase * 0.1 * std::numbers::pi) + 6;
        QPainterPath circle;
        circle.addEllipse(m_point, d / 2, d / 2);
        // Clipping to the circle turns the square fill below into a round disc.
        painter.setClipPath(circle, Qt::IntersectClip);
        // Lit from a point above the centre (page space runs up).
        QRadialGradient gradient(m_point, d / 2, m_point + QPointF(0, 0.35 * d), 0);
        gradient.setColorAt(0, QColor::fromRgbF(1, 0.3f, 0.3f, 1));
        gradient.setColorAt(1, QColor::fromRgbF(1, 0, 0, 1));
        // The fill rectangle is widened by one point so the antialiased clipped edge is fully
        // covered.
        painter.fillRect(circle.boundingRect().adjusted(-1, -1, 1, 1), gradient);
    } else {
        // Multiply keeps the page's text visible through the steady red dot.
        painter.setCompositionMode(QPainter::CompositionMode_Multiply);
        painter.setBrush(QColor::fromRgbF(1, 0, 0, 1));
        painter.drawEllipse(m_point, 3.0, 3.0);
    }
    painter.restore();
}
