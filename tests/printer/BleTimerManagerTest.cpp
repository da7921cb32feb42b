#include "printer/ble/TimerManager.h"
#include "support/UiTest.h"
#include "support/sim/SimBleCentral.h"

#include <QTimer>

#include <gtest/gtest.h>

TEST(TimerManager, ExpiryRunsTheBlockOnceUnlessTheTaskFinished)
{
    TimerManager timer;
    int fired = 0;
    QStringList log;
    timer.setLogView([&](const QString &line) { log.append(line); });
    timer.setTaskCancelledCallBack([&] { ++fired; });

    timer.startTimerWithTimeout(0.03);
    EXPECT_TRUE(timer.isArmed());
    EXPECT_FALSE(timer.taskCancelled());
    ASSERT_TRUE(sim::runUntil([&] { return fired == 1; }, 1000));
    EXPECT_TRUE(timer.taskCancelled());
    EXPECT_FALSE(timer.isArmed());
    EXPECT_EQ(log, QStringList{QStringLiteral("任务已超时，已取消任务")});

    // Finished in time: nothing.
    timer.startTimerWithTimeout(0.03);
    timer.setTaskCancelled(true);
    UiTest::waitPastTimers(30); // past the expiry
    EXPECT_FALSE(timer.isArmed());
    EXPECT_EQ(fired, 1);

    // Arming again replaces the pending time-out: it fires after a marker
    // due halfway, where the replaced one would have fired before it.
    // Timers fire in due order, so this holds however slow the machine.
    timer.startTimerWithTimeout(0.03);
    timer.startTimerWithTimeout(0.2);
    int firedAtMarker = -1;
    QTimer::singleShot(100, Qt::PreciseTimer, [&] { firedAtMarker = fired; });
    ASSERT_TRUE(sim::runUntil([&] { return fired == 2 && firedAtMarker >= 0; }, 5000));
    EXPECT_EQ(firedAtMarker, 1);
}

TEST(TimerManager, BlockMayArmTheNextTimeOut)
{
    TimerManager timer;
    int fired = 0;
    timer.setTaskCancelledCallBack([&] {
        if (++fired == 1)
            timer.startTimerWithTimeout(0.02);
    });
    timer.startTimerWithTimeout(0.02);
    ASSERT_TRUE(sim::runUntil([&] { return fired == 2; }, 1000));
    EXPECT_TRUE(&TimerManager::shared() == &TimerManager::shared());
}
