#include "platform/ThreadHandOver.h"

#include <QRunnable>
#include <QThreadPool>

namespace {

// Our own runnable rather than QRunnable::create: everything the pool thread
// reads of it is written before the hand-over and read after it.
class PooledTask final : public QRunnable {
public:
    explicit PooledTask(std::function<void()> task)
        : m_task(std::move(task))
    {
    }

    void run() override
    {
        HandOver::received(this);
        if (m_task)
            m_task();
    }

private:
    std::function<void()> m_task;
};

} // namespace

namespace HandOver {

void startInPool(std::function<void()> task)
{
    auto *runnable = new PooledTask(std::move(task));
    sent(runnable);
    QThreadPool::globalInstance()->start(runnable);
}

} // namespace HandOver
