#pragma once

#include <QCoreApplication>
#include <QThreadPool>

// Work handed to Qt's global thread pool, and what it handed back to this
// thread's queue, has ended: nothing more can come of it. It does not block;
// wait for it with UiTest::waitFor. A task posts its answer before it ends,
// so once the pool was idle, running the queue a few rounds deep delivers
// every answer, and a second look shows whether those started new work.
namespace BackgroundWork {

inline bool ended()
{
    QThreadPool *pool = QThreadPool::globalInstance();
    const bool idle = pool->waitForDone(0);
    for (int turn = 0; turn < 8; ++turn)
        QCoreApplication::sendPostedEvents();
    return idle && pool->waitForDone(0);
}

} // namespace BackgroundWork
