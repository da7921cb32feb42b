#pragma once

#include <QString>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

// One worker thread running tasks in the order they were queued. The label
// names the queue (it shows in debuggers as the thread name).
class SerialQueue {
public:
    explicit SerialQueue(QString label);
    // Waits for the queued tasks to finish.
    ~SerialQueue();
    SerialQueue(const SerialQueue &) = delete;
    SerialQueue &operator=(const SerialQueue &) = delete;

    const QString &label() const { return m_label; }
    void async(std::function<void()> task);
    // Runs the task on the queue and waits for it.
    void sync(const std::function<void()> &task);
    bool isCurrent() const;

private:
    void run();

    QString m_label;
    std::mutex m_mutex;
    std::condition_variable m_cv;
    std::deque<std::function<void()>> m_tasks;
    bool m_stop = false;
    std::thread m_thread;
};

// Hand-back to the main (GUI) thread.
namespace MainQueue {

// Runs `task` on the main thread's event loop, after the current event.
void async(std::function<void()> task);
// Runs `task` on the main thread after `ms` milliseconds.
void after(int ms, std::function<void()> task);
bool isMainThread();

} // namespace MainQueue
