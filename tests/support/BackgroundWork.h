#pragma once

#include <QCoreApplication>
#include <QThreadPool>

// Waiting for handed-on work by what it is, never by the clock.
namespace BackgroundWork {

// Runs what this thread's queue holds (queued calls, zero-delay timers,
// layouts, window events), and what that queues in turn, a few rounds deep:
// a round only runs what was queued before it began.
inline void runQueued()
{
    for (int turn = 0; turn < 8; ++turn)
        QCoreApplication::processEvents();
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
