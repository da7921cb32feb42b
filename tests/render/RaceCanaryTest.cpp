// Deliberate data races, one for each road by which our code runs on another
// thread through Qt. They are disabled: scripts/tsan-render.sh runs them
// alone and requires ThreadSanitizer to report every one, so that its
// suppressions can never again hide a race of ours behind a Qt frame.
// The sanitizer reports two writes that nothing orders, whichever runs
// first, so no pause lines them up.

#include "platform/SerialQueue.h"
#include "platform/ThreadHandOver.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QThreadPool>
#include <thread>

namespace {

int g_shared = 0;
QString g_sharedText;

} // namespace

TEST(RaceCanary, DISABLED_PoolTaskAndMainThreadWriteOneInt)
{
    HandOver::startInPool([] {
        g_shared = 1;
    });
    g_shared = 2;
    QThreadPool::globalInstance()->waitForDone();
}

TEST(RaceCanary, DISABLED_QtPoolTaskAndMainThreadAssignOneString)
{
    QThreadPool::globalInstance()->start([] {
        g_sharedText = QStringLiteral("pool");
    });
    g_sharedText = QStringLiteral("main");
    QThreadPool::globalInstance()->waitForDone();
}

TEST(RaceCanary, DISABLED_MainQueueTaskAndWorkerWriteOneInt)
{
    bool ran = false; // only the main thread touches it
    std::thread worker([&ran] {
        MainQueue::async([&ran] {
            g_shared = 3;
            ran = true;
        });
        g_shared = 4;
    });
    // Joined only after the task ran: the join would order the two writes.
    while (!ran)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    worker.join();
}

TEST(RaceCanary, DISABLED_PoolTaskAndMainThreadWriteOnePixelOfAQtImage)
{
    QImage image(64, 64, QImage::Format_ARGB32);
    image.fill(Qt::white);
    uchar *bits = image.bits();
    HandOver::startInPool([bits] {
        bits[100] = 1;
    });
    bits[100] = 2;
    QThreadPool::globalInstance()->waitForDone();
}
