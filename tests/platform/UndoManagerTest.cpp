#include "platform/UndoManager.h"

#include <QCoreApplication>
#include <QStringList>
#include <gtest/gtest.h>

TEST(UndoManager, GroupsNestedRegistrationsAndRunsThemInReverse)
{
    UndoManager m;
    QStringList log;
    m.beginUndoGrouping(); // inside the event's implicit group
    m.registerUndo([&] { log << "a"; });
    m.beginUndoGrouping();
    m.registerUndo([&] { log << "b"; });
    m.endUndoGrouping();
    m.registerUndo([&] { log << "c"; });
    m.endUndoGrouping();
    EXPECT_EQ(m.groupingLevel(), 1);
    EXPECT_TRUE(m.canUndo());
    m.endEvent();
    EXPECT_EQ(m.groupingLevel(), 0);
    EXPECT_EQ(m.undoStepCount(), 1);
    m.undo();
    EXPECT_EQ(log, QStringList({"c", "b", "a"}));
    EXPECT_FALSE(m.canUndo());
    EXPECT_FALSE(m.canRedo()); // the actions registered nothing
}

TEST(UndoManager, EmptyGroupsAreDropped)
{
    UndoManager m;
    m.beginUndoGrouping();
    m.endUndoGrouping();
    m.endEvent();
    EXPECT_FALSE(m.canUndo());
    EXPECT_EQ(m.undoStepCount(), 0);
}

TEST(UndoManager, RegistrationsDuringUndoBecomeTheRedoStepAndBackAgain)
{
    UndoManager m;
    int value = 0;
    std::function<void(int)> set = [&](int v) {
        const int old = value;
        m.registerUndo([&set, old] { set(old); });
        value = v;
    };
    set(1);
    m.endEvent();
    set(2);
    EXPECT_TRUE(m.canUndo()); // the open group counts
    m.undo();                 // closes the open group first
    EXPECT_EQ(value, 1);
    EXPECT_TRUE(m.canRedo());
    m.undo();
    EXPECT_EQ(value, 0);
    EXPECT_EQ(m.redoStepCount(), 2);
    m.redo();
    EXPECT_EQ(value, 1);
    EXPECT_EQ(m.redoStepCount(), 1); // redo keeps the rest of the redo stack
    m.redo();
    EXPECT_EQ(value, 2);
    m.undo();
    EXPECT_EQ(value, 1);
    set(5); // a new change forgets what could be redone
    m.endEvent();
    EXPECT_FALSE(m.canRedo());
}

TEST(UndoManager, UndoWaitsWhileAnExplicitGroupIsOpenAndTheEventEndWaitsForIt)
{
    UndoManager m;
    int runs = 0;
    m.registerUndo([&] { ++runs; });
    m.endEvent();
    m.beginUndoGrouping();
    m.registerUndo([&] { ++runs; });
    m.endEvent(); // still inside the explicit group: stays open
    EXPECT_EQ(m.groupingLevel(), 2);
    m.undo(); // refused while a group is being built
    EXPECT_EQ(runs, 0);
    m.endUndoGrouping();
    m.endEvent();
    EXPECT_EQ(m.undoStepCount(), 2);
}

TEST(UndoManager, LevelsAndRemoveAll)
{
    UndoManager m;
    m.setLevelsOfUndo(2);
    for (int i = 0; i < 4; ++i) {
        m.registerUndo([] {});
        m.endEvent();
    }
    EXPECT_EQ(m.undoStepCount(), 2);
    m.registerUndo([] {});
    m.removeAllActions();
    EXPECT_FALSE(m.canUndo());
    EXPECT_EQ(m.groupingLevel(), 0);
}

TEST(UndoManager, WithoutEventGroupingEachRegistrationIsAStep)
{
    UndoManager m;
    m.setGroupsByEvent(false);
    m.registerUndo([] {});
    m.registerUndo([] {});
    EXPECT_EQ(m.undoStepCount(), 2);
    m.beginUndoGrouping();
    m.registerUndo([] {});
    m.registerUndo([] {});
    m.endUndoGrouping();
    EXPECT_EQ(m.undoStepCount(), 3);
}

TEST(UndoManager, TheEventLoopClosesTheGroupAndADestroyedHistoryIsForgotten)
{
    UndoManager m;
    m.registerUndo([] {});
    {
        UndoManager gone;
        gone.registerUndo([] {});
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(m.groupingLevel(), 0);
    EXPECT_EQ(m.undoStepCount(), 1);
}

TEST(UndoManager, StepsOfOneMergeKeyGrowTheTopStepUntilSomethingElseHappens)
{
    UndoManager m;
    int value = 0;
    std::function<void(int)> set = [&](int v) {
        const int old = value;
        m.registerUndo([&set, old] { set(old); });
        value = v;
    };
    const auto typed = [&](const QString &key, int v) {
        m.setMergeKey(key);
        set(v);
        m.setMergeKey(QString());
        m.endEvent();
    };
    set(1);
    m.endEvent();
    // Three keystrokes of one edit: one step back to before them, and forward again.
    typed("box", 10);
    typed("box", 11);
    typed("box", 12);
    EXPECT_EQ(m.undoStepCount(), 2);
    m.undo();
    EXPECT_EQ(value, 1);
    m.redo();
    EXPECT_EQ(value, 12);
    // After an undo or redo, another key, or a step without a key, a new step starts.
    typed("box", 13);
    EXPECT_EQ(m.undoStepCount(), 3);
    typed("other", 20);
    typed("box", 21);
    EXPECT_EQ(m.undoStepCount(), 5);
    set(30);
    m.endEvent();
    typed("box", 31);
    EXPECT_EQ(m.undoStepCount(), 7);
    // A step whose registrations carry different keys never merges.
    m.setMergeKey(QStringLiteral("box"));
    set(40);
    m.setMergeKey(QString());
    set(41);
    m.endEvent();
    typed("box", 42);
    EXPECT_EQ(m.undoStepCount(), 9);
}
