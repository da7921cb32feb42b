#pragma once

#include "pdf/PdfPage.h"

#include <QPointF>
#include <QRectF>
#include <QTimer>

#include <atomic>
#include <functional>

class QPainter;

// Marks a point of a page for a few seconds (a forward search's result): it
// pulses for half a second (10 steps of 0.05 s), then stays a small red dot
// for 5 s. The handler is called after every step with false, and once with
// true when the dot is done; the owner redraws `bounds` and drops the dot
// then. The timers run on the creating thread.
class SKSyncDot {
public:
    static constexpr int kPulseSteps = 10;
    static constexpr int kPulseIntervalMs = 50;
    static constexpr int kSteadyMs = 5000;

    using Handler = std::function<void(bool finished)>;

    // Starts at once.
    SKSyncDot(QPointF point, const PdfPage &page, Handler handler);
    SKSyncDot(const SKSyncDot &) = delete;
    SKSyncDot &operator=(const SKSyncDot &) = delete;

    QPointF point() const { return m_point; }
    const PdfPage &page() const { return m_page; }
    // 22 points square around the point: wider than the largest pulse.
    QRectF bounds() const { return QRectF(m_point.x() - 11, m_point.y() - 11, 22, 22); }
    int phase() const { return m_phase.load(); }

    // Draws the current step, the painter in page space (may run on another
    // thread than the timers).
    void drawInContext(QPainter &painter) const;
    // Stops without a last call of the handler.
    void invalidate();

    // What the timer runs: a pulse step, and the end.
    void animate();
    void finish();
    // The running timer: repeating at 0.05 s while pulsing, then once after 5 s.
    const QTimer &timer() const { return m_timer; }

private:
    QPointF m_point;
    PdfPage m_page;
    Handler m_handler;
    std::atomic<int> m_phase{0};
    QTimer m_timer;
};
