#include "platform/SerialQueue.h"

#include "platform/ThreadHandOver.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>
#include <QTimer>

#include <pthread.h>

SerialQueue::SerialQueue(QString label)
    : m_label(std::move(label))
{
    m_thread = std::thread([this] { run(); });
}

SerialQueue::~SerialQueue()
{
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_cv.notify_all();
    if (m_thread.joinable()) {
        if (m_thread.get_id() == std::this_thread::get_id())
            m_thread.detach();
        else
            m_thread.join();
    }
}

void SerialQueue::async(std::function<void()> task)
{
    {
        std::lock_guard lock(m_mutex);
        m_tasks.push_back(std::move(task));
    }
    m_cv.notify_one();
}

void SerialQueue::sync(const std::function<void()> &task)
{
    if (isCurrent()) {
        task();
        return;
    }
    std::mutex doneMutex;
    std::condition_variable doneCv;
    bool done = false;
    async([&] {
        task();
        std::lock_guard lock(doneMutex);
        done = true;
        doneCv.notify_one();
    });
    std::unique_lock lock(doneMutex);
    doneCv.wait(lock, [&] { return done; });
}

bool SerialQueue::isCurrent() const
{
    return std::this_thread::get_id() == m_thread.get_id();
}

void SerialQueue::run()
{
    const QByteArray name = m_label.left(15).toUtf8();
    pthread_setname_np(pthread_self(), name.constData());
    for (;;) {
        std::function<void()> task;
        {
            std::unique_lock lock(m_mutex);
            m_cv.wait(lock, [this] { return m_stop || !m_tasks.empty(); });
            if (m_tasks.empty())
                return; // stopping and drained
            task = std::move(m_tasks.front());
            m_tasks.pop_front();
        }
        if (task)
            task();
    }
}

namespace {

// A task on its way to the main thread. Qt moves it into its slot object and
// runs it from there: each move marks the hand-over at the new place, and the
// call takes it before any of the task is read. Qt drops its last reference
// to the slot object on either thread, so the call hands the task back for
// whichever destroys it.
class MainThreadTask {
public:
    explicit MainThreadTask(std::function<void()> task)
        : m_task(std::move(task))
    {
        HandOver::sent(this);
    }
    MainThreadTask(MainThreadTask &&other) noexcept
        : m_task(std::move(other.m_task))
    {
        HandOver::sent(this);
    }
    MainThreadTask(const MainThreadTask &other)
        : m_task(other.m_task)
    {
        HandOver::sent(this);
    }
    MainThreadTask &operator=(const MainThreadTask &) = delete;
    ~MainThreadTask() { HandOver::received(this); }

    void operator()() const
    {
        HandOver::received(this);
        if (m_task)
            m_task();
        HandOver::sent(this);
    }

private:
    std::function<void()> m_task;
};

} // namespace

namespace MainQueue {

void async(std::function<void()> task)
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app) {
        task();
        return;
    }
    QMetaObject::invokeMethod(app, MainThreadTask(std::move(task)), Qt::QueuedConnection);
}

void after(int ms, std::function<void()> task)
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app) {
        task();
        return;
    }
    if (QThread::currentThread() == app->thread()) {
        QTimer::singleShot(ms, app, std::move(task));
        return;
    }
    async([ms, task = std::move(task)]() mutable {
        QTimer::singleShot(ms, QCoreApplication::instance(), std::move(task));
    });
}

bool isMainThread()
{
    QCoreApplication *app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

} // namespace MainQueue
