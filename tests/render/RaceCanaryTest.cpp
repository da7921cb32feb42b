// Deliberate data races, one for each road by which our code runs on another
// thread through Qt. They are disabled: scripts/tsan-render.sh runs them
// alone and requires ThreadSanitizer to report every one, so that its
// suppressions can never again hide a race of ours behind a Qt frame.

#include "platform/SerialQueue.h"
#include "platform/ThreadHandOver.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QThreadPool>
#include <chrono>
#include <thread>

namespace {

int g_shared = 0;
QString g_sharedText;

void waitABit() { std::this_thread::sleep_for(std::chrono::milliseconds(20)); }

void processEventsFor(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

} // namespace

TEST(RaceCanary, DISABLED_PoolTaskAndMainThreadWriteOneInt)
{
    HandOver::startInPool([] {
        waitABit();
        g_shared = 1;
    });
    g_shared = 2;
    QThreadPool::globalInstance()->waitForDone();
}

TEST(RaceCanary, DISABLED_QtPoolTaskAndMainThreadAssignOneString)
{
    QThreadPool::globalInstance()->start([] {
        waitABit();
        g_sharedText = QStringLiteral("pool");
    });
    g_sharedText = QStringLiteral("main");
    QThreadPool::globalInstance()->waitForDone();
}

TEST(RaceCanary, DISABLED_MainQueueTaskAndWorkerWriteOneInt)
{
    std::thread worker([] {
        MainQueue::async([] { g_shared = 3; });
        waitABit();
        waitABit();
        g_shared = 4;
    });
    processEventsFor(150);
    worker.join();
}

TEST(RaceCanary, DISABLED_PoolTaskAndMainThreadWriteOnePixelOfAQtImage)
{
    QImage image(64, 64, QImage::Format_ARGB32);
    image.fill(Qt::white);
    uchar *bits = image.bits();
    HandOver::startInPool([bits] {
        waitABit();
        bits[100] = 1;
    });
    bits[100] = 2;
    QThreadPool::globalInstance()->waitForDone();
}
