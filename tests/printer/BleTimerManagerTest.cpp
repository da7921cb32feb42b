#include "printer/ble/TimerManager.h"
#include "support/sim/SimBleCentral.h"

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
    sim::runFor(80);
    EXPECT_EQ(fired, 1);

    // Arming again replaces the pending time-out.
    timer.startTimerWithTimeout(0.03);
    sim::runFor(10);
    timer.startTimerWithTimeout(0.2);
    sim::runFor(80);
    EXPECT_EQ(fired, 1);
    ASSERT_TRUE(sim::runUntil([&] { return fired == 2; }, 1000));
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
