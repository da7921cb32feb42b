#pragma once

#include <QString>
#include <functional>
#include <memory>

class QTimer;

// A one-shot time-out guarding one printer task. Armed and fired on the
// main thread. Arming again replaces the pending time-out, so each task that
// can overlap another keeps its own instance; shared() is the instance of
// the tools that run one task at a time.
class TimerManager {
public:
    TimerManager();
    ~TimerManager();
    TimerManager(const TimerManager &) = delete;
    TimerManager &operator=(const TimerManager &) = delete;

    static TimerManager &shared();

    // Clears taskCancelled, stops a pending timer and starts a new one.
    void startTimerWithTimeout(double seconds);
    bool taskCancelled() const { return m_taskCancelled; }
    // YES marks the task finished, so the expiry does nothing.
    void setTaskCancelled(bool cancelled) { m_taskCancelled = cancelled; }
    void setTaskCancelledCallBack(std::function<void()> block) { m_callBack = std::move(block); }
    void setLogView(std::function<void(const QString &)> log) { m_log = std::move(log); }
    bool isArmed() const;

    // The expiry: runs the block when the task has not finished, then stops.
    void timerFired();

private:
    bool m_taskCancelled = false;
    std::unique_ptr<QTimer> m_timer;
    std::function<void()> m_callBack;
    std::function<void(const QString &)> m_log;
};
