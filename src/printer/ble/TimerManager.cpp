/*
 * Runs one reusable single-shot precise QTimer per instance, which on expiry calls the task's
 * block unless the task was marked finished first.
 */
#include "printer/ble/TimerManager.h"

#include <QTimer>
#include <cmath>

TimerManager::TimerManager() = default;
TimerManager::~TimerManager() = default;

TimerManager &TimerManager::shared()
{
    static TimerManager instance;
    return instance;
}

void TimerManager::startTimerWithTimeout(double seconds)
{
    m_taskCancelled = false;
    if (!m_timer) {
        m_timer = std::make_unique<QTimer>();
        m_timer->setSingleShot(true);
        m_timer->setTimerType(Qt::PreciseTimer);
        QObject::connect(m_timer.get(), &QTimer::timeout, [this] { timerFired(); });
    }
    m_timer->stop();
    // Non-finite seconds become 0, and the rest are clamped to 0 to 86,400,000 ms (one day). 2.5 s
    // gives 2500 ms and -1 s gives 0.
    const double ms = std::isfinite(seconds) ? std::clamp(seconds * 1000.0, 0.0, 86400000.0) : 0.0;
    m_timer->start(int(std::lround(ms)));
}

bool TimerManager::isArmed() const
{
    return m_timer && m_timer->isActive();
}

void TimerManager::timerFired()
{
    // Taken first: the block may arm this timer again for the next task.
    const bool run = m_callBack && !m_taskCancelled;
    // Marks the task ended, so calling this again does nothing. A block that arms the timer again
    // clears the mark.
    m_taskCancelled = true;
    if (m_timer)
        m_timer->stop();
    if (run) {
        if (m_log)
            m_log(QStringLiteral("任务已超时，已取消任务"));
        // A copy, so the block stays alive even if it replaces the callback while it runs.
        auto block = m_callBack;
        block();
    }
}
