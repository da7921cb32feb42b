#pragma once

#include "support/sim/EventLoop.h"

#include <QThreadPool>

// Waiting for handed-on work by what it is, never by the clock.
namespace BackgroundWork {

// Runs what this thread's queue holds (queued calls, zero-delay timers,
// layouts, window events), and what that queues in turn, until it is empty.
inline void runQueued()
{
    sim::runQueued();
}

// Work handed to Qt's global thread pool, and what it handed back to this
// thread's queue, has ended: nothing more can come of it. It does not block;
// wait for it with UiTest::waitFor. A task queues its answer before it ends,
// so once the pool was idle, running the queue delivers every answer, and a
// second look shows whether those started new work.
inline bool ended()
{
    QThreadPool *pool = QThreadPool::globalInstance();
    const bool idle = pool->waitForDone(0);
    runQueued();
    return idle && pool->waitForDone(0);
}

} // namespace BackgroundWork
