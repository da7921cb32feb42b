/*
 * Tests the DzUndo calls against the undo manager of the edited label. The fixture makes a new
 * label and sets it as the edited label, counts calls of the action-list-changed callback, and
 * creates a probe object that records how often each key's handler runs. Changes go in through
 * begin/addUndoObject/end groups or through setValueWithUndo. endEvent closes the current user
 * event's group, which turns the changes into one finished step before the test calls undo or
 * redo. The checks cover restored values, handler counts per key, step counts, grouping levels and
 * the callback count.
 */
#include "support/ProbeObjects.h"

#include "document/DzUndo.h"
#include "document/MutableArray.h"
#include "label/WdLabel.h"
#include "platform/UndoManager.h"
#include "context/MenuHelper.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace {

class DzUndoTest : public ::testing::Test {
protected:
    // Each run gives a new label and probe object and makes that label the one DzUndo works on;
    // the loop test calls this again so that each of its cases starts from new objects.
    void SetUp() override
    {
        label = std::make_unique<WdLabel>();
        MenuHelper::shared().setEditLabel(label.get());
        // blockCalls goes up once for every call of this callback, so tests can count how often
        // the list of undo actions was reported as changed.
        DzUndo::didChangedActionList([this] { ++blockCalls; });
        object = std::make_shared<ProbeObject>();
        object->initClassTypeAndAddObserver();
    }
    // Clears the edited label before the fixture destroys its own label, so the shared MenuHelper
    // is not left holding that label.
    void TearDown() override { MenuHelper::shared().setEditLabel(nullptr); }

    // The user event is over.
    void endEvent() { label->undoManagerMain()->endEvent(); }

    std::unique_ptr<WdLabel> label;
    std::shared_ptr<ProbeObject> object;
    // Calls of the didChangedActionList callback since the last SetUp.
    int blockCalls = 0;
};

// A widget whose key presses each run a handler: a stand-in for a canvas or panel.
class KeyTarget : public QWidget {
public:
    std::function<void()> onKey;

protected:
    void keyPressEvent(QKeyEvent *) override
    {
        if (onKey)
            onKey();
    }
};

// Handles only QEvent::User: it runs onEvent and returns true to mark the event as handled, and
// passes every other type to QObject::event.
class EventTarget : public QObject {
public:
    std::function<void()> onEvent;
    bool event(QEvent *e) override
    {
        if (e->type() == QEvent::User) {
            if (onEvent)
                onEvent();
            return true;
        }
        return QObject::event(e);
    }
};

// Records one change of key on o as a group of its own; end() applies the stored value, as the
// tests below observe through the object's getters.
void group(const WdObjectRef &o, const QVariant &value, const QString &key)
{
    DzUndo::begin();
    DzUndo::addUndoObject(o, value, key);
    DzUndo::end();
}

} // namespace

TEST_F(DzUndoTest, SetValueWithUndoOfAnAbsentValueStoresEmptyTextAndUndoesAndRedoes)
{
    object->setLabelName(QStringLiteral("A"));
    // An invalid QVariant given for a text key is stored as empty text, not as absent, so the
    // optional afterwards holds an empty QString.
    object->setValueWithUndo(QVariant(), QStringLiteral("labelName"));
    EXPECT_EQ(object->labelName(), std::optional<QString>(QString()));
    EXPECT_TRUE(DzUndo::canUndo()); // the open group of this event counts
    EXPECT_FALSE(DzUndo::canRedo());
    // Ends the event so that the change becomes one finished step that the following undo takes
    // back as a whole.
    endEvent();

    DzUndo::undo();
    EXPECT_EQ(object->labelName(), std::optional<QString>(QStringLiteral("A")));
    EXPECT_FALSE(DzUndo::canUndo());
    EXPECT_TRUE(DzUndo::canRedo());

    DzUndo::redo();
    EXPECT_EQ(object->labelName(), std::optional<QString>(QString()));
    EXPECT_TRUE(DzUndo::canUndo());
    EXPECT_FALSE(DzUndo::canRedo());
    // Once for the change; undo and redo each run it from the re-applied
    // change and once more when they are done.
    EXPECT_EQ(blockCalls, 5);
}

// Undo of a first assignment cannot bring back "absent": the label name reads as set but empty
// afterwards.
TEST_F(DzUndoTest, AnAbsentOldTextIsRestoredAsEmptyText)
{
    ASSERT_FALSE(object->labelName().has_value());
    object->setValueWithUndo(QStringLiteral("B"), QStringLiteral("labelName"));
    endEvent();
    DzUndo::undo();
    EXPECT_EQ(object->labelName(), std::optional<QString>(QString()));
}

TEST_F(DzUndoTest, AGroupAppliesInOrderAndOneUndoRestoresWithTheSpecifiedHandlerCounts)
{
    struct Case {
        const char *name;
        int entries;
    };
    // Two cases: a single entry, and two entries for the same key whose values apply in order, so
    // the later "Y" wins.
    for (const Case &c : {Case{"one entry", 1}, Case{"same key twice", 2}}) {
        SCOPED_TRACE(c.name);
        SetUp();
        object->setLabelName(QStringLiteral("orig"));
        DzUndo::begin();
        DzUndo::addUndoObject(object, QStringLiteral("X"), QStringLiteral("labelName"));
        if (c.entries == 2)
            DzUndo::addUndoObject(object, QStringLiteral("Y"), QStringLiteral("labelName"));
        // Cleared only now, so the count covers just what end() applies and not the setLabelName
        // above.
        object->calls.clear();
        DzUndo::end();
        EXPECT_EQ(object->labelName(), std::optional<QString>(c.entries == 2 ? "Y" : "X"));
        EXPECT_EQ(object->calls.value("labelName"), c.entries);
        endEvent();
        EXPECT_EQ(label->undoManagerMain()->undoStepCount(), 1);

        object->calls.clear();
        DzUndo::undo();
        EXPECT_EQ(object->labelName(), std::optional<QString>(QStringLiteral("orig")));
        // The first undo runs the handler twice per entry, so 2 calls with one entry and 4 with
        // two; the later steps below run it once per entry.
        EXPECT_EQ(object->calls.value("labelName"), 2 * c.entries);

        // Each pair is an operation and the handler calls it causes per entry; after undo, redo,
        // undo, redo the value is back to the group's result.
        const QList<std::pair<void (*)(), int>> later = {
            {&DzUndo::redo, 1}, {&DzUndo::undo, 1}, {&DzUndo::redo, 1}};
        for (const auto &[op, perEntry] : later) {
            object->calls.clear();
            op();
            EXPECT_EQ(object->calls.value("labelName"), perEntry * c.entries);
        }
        EXPECT_EQ(object->labelName(), std::optional<QString>(c.entries == 2 ? "Y" : "X"));
    }
}

TEST_F(DzUndoTest, EmptyAndUnchangedGroupsRecordNothing)
{
    // A group with no entries adds no step and does not call the callback.
    DzUndo::begin();
    DzUndo::end();
    endEvent();
    EXPECT_FALSE(DzUndo::canUndo());
    EXPECT_EQ(blockCalls, 0);

    object->setCount(5);
    object->calls.clear();
    // Setting count to the 5 it already holds is an unchanged group: no step, no callback and no
    // handler call.
    group(object, 5, QStringLiteral("count"));
    endEvent();
    EXPECT_FALSE(DzUndo::canUndo());
    EXPECT_EQ(blockCalls, 0);
    EXPECT_TRUE(object->calls.isEmpty());

    // A second end() does not apply the last group again.
    group(object, 6, QStringLiteral("count"));
    endEvent();
    // Sets 9 directly, so a stray end() that applied the recorded 6 again would show up as count
    // 6.
    object->setCount(9);
    DzUndo::end();
    endEvent();
    EXPECT_EQ(object->count(), 9);
    // The single step is the change from 5 to 6; the stray end() added none.
    EXPECT_EQ(label->undoManagerMain()->undoStepCount(), 1);
}

TEST_F(DzUndoTest, OnlyObjectsWithExactlyThatKeyAreRecorded)
{
    // The probe line has no "fontName" key, so of the two objects given only the probe object is
    // recorded.
    auto line = std::make_shared<ProbeLine>();
    DzUndo::begin();
    DzUndo::addUndoObject(QList<std::shared_ptr<WdObject>>{object, line}, QStringLiteral("Arial"),
                          QStringLiteral("fontName"));
    // dzUndoArr holds the entries of the open group, one for each accepted object and key.
    ASSERT_EQ(label->dzUndoArr().size(), 1);
    EXPECT_EQ(label->dzUndoArr().first().get(), object.get());
    // "content" is only part of the line's "contentType".
    DzUndo::addUndoObject(line, QStringLiteral("x"), QStringLiteral("content"));
    // A null reference and an empty key are skipped too, leaving the single entry from the list
    // call.
    DzUndo::addUndoObject(WdObjectRef(), QStringLiteral("x"), QStringLiteral("fontName"));
    DzUndo::addUndoObject(object, QStringLiteral("x"), QString());
    EXPECT_EQ(label->dzUndoArr().size(), 1);
    DzUndo::end();
    EXPECT_EQ(object->fontName(), QStringLiteral("Arial"));
}

TEST_F(DzUndoTest, ExplicitGroupOpensAndClosesOnce)
{
    UndoManager *m = label->undoManagerMain();
    DzUndo::openGroup();
    DzUndo::openGroup();
    EXPECT_EQ(m->groupingLevel(), 2); // the event's group and one explicit group
    group(object, 1, QStringLiteral("count"));
    group(object, 2, QStringLiteral("width"));
    // Two closes match the two opens, after which only the event's group stays open, so both inner
    // groups end up in one step.
    DzUndo::closeGroup();
    DzUndo::closeGroup();
    EXPECT_EQ(m->groupingLevel(), 1);
    endEvent();
    EXPECT_EQ(m->undoStepCount(), 1);
    DzUndo::undo();
    // One undo takes back both keys, count 1 and width 2, to their starting zeros.
    EXPECT_EQ(object->count(), 0);
    EXPECT_EQ(object->width(), 0.0);
}

TEST_F(DzUndoTest, TwoGroupsInOneEventAreOneStepAndTwoEventsAreTwoSteps)
{
    // Each key press is one user event, delivered spontaneously through the
    // application object; nothing runs the event loop in between.
    KeyTarget widget;
    int value = 0;
    bool twoGroups = true;
    // Each key press raises count to the press number and, while twoGroups is set, sets width to
    // ten times that number in a second group.
    widget.onKey = [&] {
        ++value;
        group(object, value, QStringLiteral("count"));
        if (twoGroups)
            group(object, value * 10.0, QStringLiteral("width"));
    };
    // QTest::keyClick sends a press and a release, and only the press runs onKey, so each click
    // records changes in one event.
    QTest::keyClick(&widget, Qt::Key_A);
    EXPECT_EQ(object->count(), 1);
    EXPECT_EQ(object->width(), 10.0);
    twoGroups = false;
    QTest::keyClick(&widget, Qt::Key_A);
    EXPECT_EQ(object->count(), 2);
    QTest::keyClick(&widget, Qt::Key_A);
    EXPECT_EQ(object->count(), 3);

    DzUndo::undo(); // third event
    EXPECT_EQ(object->count(), 2);
    DzUndo::undo(); // second event
    EXPECT_EQ(object->count(), 1);
    EXPECT_EQ(object->width(), 10.0);
    DzUndo::undo(); // both groups of the first event together
    EXPECT_EQ(object->count(), 0);
    EXPECT_EQ(object->width(), 0.0);
    EXPECT_FALSE(DzUndo::canUndo());
}

TEST_F(DzUndoTest, AGroupOpenedBySentEventsClosesWhenControlIsBackInTheEventLoop)
{
    // sendEvent delivers the event directly, not through the event loop, so the group it opens
    // stays open until processEvents returns control to the loop.
    EventTarget target;
    int value = 0;
    target.onEvent = [&] {
        ++value;
        group(object, value, QStringLiteral("count"));
        group(object, value, QStringLiteral("big"));
    };
    for (int i = 0; i < 2; ++i) {
        QEvent e(QEvent::User);
        QCoreApplication::sendEvent(&target, &e);
        QCoreApplication::processEvents();
    }
    // Level 0 shows the loop closed the group, and the two sends made two steps, each holding the
    // count and big changes of one call.
    EXPECT_EQ(label->undoManagerMain()->groupingLevel(), 0);
    EXPECT_EQ(label->undoManagerMain()->undoStepCount(), 2);
    // Undo takes back only the second send, leaving the values 1 from the first.
    DzUndo::undo();
    EXPECT_EQ(object->count(), 1);
    EXPECT_EQ(object->big(), 1);
}

TEST_F(DzUndoTest, WithoutAnEditedLabelNothingIsRecordedAndNothingCrashes)
{
    // With no edited label, every DzUndo call below does nothing, and canUndo and canRedo report
    // false.
    MenuHelper::shared().setEditLabel(nullptr);
    EXPECT_FALSE(DzUndo::canUndo());
    EXPECT_FALSE(DzUndo::canRedo());
    DzUndo::begin();
    DzUndo::addUndoObject(object, 3, QStringLiteral("count"));
    DzUndo::end();
    DzUndo::undo();
    DzUndo::redo();
    DzUndo::openGroup();
    DzUndo::closeGroup();
    DzUndo::clean();
    // end() applied nothing either: the 3 given to addUndoObject never reached the object.
    EXPECT_EQ(object->count(), 0);
    // The by-name change itself still happens, only undo is missing.
    object->setValueWithUndo(4, QStringLiteral("count"));
    EXPECT_EQ(object->count(), 4);
    // No step was recorded, so the action-list callback never ran.
    EXPECT_EQ(blockCalls, 0);

    // A label that goes away is no longer the edited label.
    auto other = std::make_unique<WdLabel>();
    MenuHelper::shared().setEditLabel(other.get());
    other.reset();
    EXPECT_EQ(MenuHelper::shared().editLabel(), nullptr);
    EXPECT_FALSE(DzUndo::canUndo());
}

TEST_F(DzUndoTest, UnknownKeysChangeNothing)
{
    // An unknown key and an empty key both leave the object as it was and record nothing.
    object->setValueWithUndo(QStringLiteral("x"), QStringLiteral("noSuchKey"));
    object->setValueWithUndo(QStringLiteral("x"), QString());
    endEvent();
    EXPECT_FALSE(DzUndo::canUndo());
    EXPECT_EQ(blockCalls, 0);
}

TEST_F(DzUndoTest, CleanEmptiesHistoryAndKeptLists)
{
    group(object, 1, QStringLiteral("count"));
    endEvent();
    // The one recorded group left one entry in the label's saveArray.
    EXPECT_EQ(label->saveArray().size(), 1);
    blockCalls = 0;
    // Counter reset so that only clean()'s own callback call is counted.
    DzUndo::clean();
    EXPECT_FALSE(DzUndo::canUndo());
    EXPECT_TRUE(label->saveArray().isEmpty());
    EXPECT_EQ(blockCalls, 1);
}

TEST_F(DzUndoTest, UndoKeepsElementsAliveAndDoesNotKeepTheLabel)
{
    // The test drops its own pointer after recording, so only the undo history can keep the object
    // alive.
    std::weak_ptr<ProbeObject> weak = object;
    group(object, 7, QStringLiteral("count"));
    endEvent();
    object.reset();
    ASSERT_FALSE(weak.expired());
    DzUndo::undo();
    // Undo writes 0 to the object the history still holds, which shows it was kept alive by the
    // history alone.
    EXPECT_EQ(weak.lock()->count(), 0);

    // The label's own change is recorded without a reference cycle.
    label->setValueWithUndo(QStringLiteral("L"), QStringLiteral("labelName"));
    endEvent();
    DzUndo::undo();
    EXPECT_EQ(label->labelName(), std::optional<QString>(QString()));
}
