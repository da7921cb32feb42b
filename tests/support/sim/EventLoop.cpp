/*
 * Drives the Qt event loop in tests: runUntil polls a condition, runQueued drains ready events
 * until a round delivers none, and runUntilTimersDone combines the two for one object's timers.
 */
#include "support/sim/EventLoop.h"
#include "support/TestEnv.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>

namespace sim {

bool runUntil(const std::function<bool()> &done, int timeoutMs)
{
    if (done())
        return true;
    // A shorter timeout is raised to the shared minimum.
    timeoutMs = std::max(timeoutMs, TestEnv::kPatienceMs);
    QElapsedTimer clock;
    clock.start();
    QEventLoop loop;
    QTimer tick;
    // A 1 ms poll rechecks the condition. The final done() decides the result, so a timeout
    // reports false unless the condition became true.
    tick.setInterval(1);
    QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
        if (done() || clock.elapsed() >= timeoutMs)
            loop.quit();
    });
    tick.start();
    loop.exec();
    return done();
}

bool runQueued(const std::function<void()> &eachRound)
{
    // Events queued while a round runs wait for the next round, so a round
    // that delivers nothing means the queue is empty.
    struct Counter : QObject {
        int delivered = 0;
        bool eventFilter(QObject *, QEvent *) override
        {
            ++delivered;
            return false;
        }
    } counter;
    // An application-wide filter counts events sent to every object.
    QCoreApplication::instance()->installEventFilter(&counter);
    bool dry = false;
    for (int round = 0; round < 100000 && !dry; ++round) {
        if (eachRound)
            eachRound();
        // The count is reset after eachRound, so events that eachRound delivers itself do not keep
        // the loop going; 100,000 rounds cap a queue that refills forever.
        counter.delivered = 0;
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        dry = counter.delivered == 0;
    }
    QCoreApplication::instance()->removeEventFilter(&counter);
    return dry;
}

bool runUntilTimersDone(const QObject &owner, int timeoutMs)
{
    const bool stopped = runUntil([&] {
        const auto timers = owner.findChildren<QTimer *>();
        return std::none_of(timers.begin(), timers.end(), [](const QTimer *t) { return t->isActive(); });
    }, timeoutMs);
    // runQueued runs even after a timeout, and both must succeed.
    return runQueued() && stopped;
}

} // namespace sim
