#pragma once

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QObject>
#include <QThread>
#include <algorithm>

// The longest stretch the main thread spent on one event without going back
// to its loop: from an event's delivery to the next delivery or to the loop
// going idle.
class MainThreadSteps : public QObject {
public:
    MainThreadSteps()
    {
        qApp->installEventFilter(this);
        connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
                [this] { close(); });
        m_clock.start();
    }
    ~MainThreadSteps() override { qApp->removeEventFilter(this); }
    double longestMs() const { return m_longest / 1e6; }

protected:
    bool eventFilter(QObject *, QEvent *) override
    {
        if (QThread::currentThread() == qApp->thread()) {
            close();
            m_open = m_clock.nsecsElapsed();
        }
        return false;
    }

private:
    void close()
    {
        if (m_open < 0)
            return;
        m_longest = std::max(m_longest, m_clock.nsecsElapsed() - m_open);
        m_open = -1;
    }
    QElapsedTimer m_clock;
    qint64 m_open = -1;
    qint64 m_longest = 0;
};
