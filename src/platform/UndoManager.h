#pragma once

#include <QString>
#include <functional>
#include <vector>

// An undo history of grouped steps.
//
// Grouping by event: a registration made while no group is open opens an
// implicit top-level group, which is closed when the user event being handled
// is over. Two hooks in the application's event dispatch do that: an event
// filter on the application object closes it before the next spontaneous
// (window-system) event is delivered, and a queued call posted when the group
// opened closes it as soon as control is back in the event loop. Groups
// opened with beginUndoGrouping() inside it merge into it. endEvent() closes
// it by hand (tests, code running without an event loop).
//
// A closed group without actions is dropped. undo() runs the actions of the
// newest step in reverse order of registration; what they register meanwhile
// becomes the redo step, and redo() works the same way the other round.
// Main thread only.
class UndoManager {
public:
    using Action = std::function<void()>;

    UndoManager();
    ~UndoManager();
    UndoManager(const UndoManager &) = delete;
    UndoManager &operator=(const UndoManager &) = delete;

    // On by default.
    bool groupsByEvent() const { return m_groupsByEvent; }
    void setGroupsByEvent(bool on) { m_groupsByEvent = on; }
    // Number of steps kept; 0 (the default) keeps every step.
    int levelsOfUndo() const { return m_levels; }
    void setLevelsOfUndo(int levels);

    void beginUndoGrouping();
    void endUndoGrouping();
    // 0 when no group is open; the implicit group counts as one level.
    int groupingLevel() const { return m_depth; }

    // Records one action on the open group (opening the implicit one when
    // needed); while undoing or redoing, on the step being collected.
    void registerUndo(Action action, const QString &actionName = {});

    // Registrations made while a merge key is set mark their step with it. A
    // step whose registrations all carried the same key joins the step on
    // top of the history instead of becoming one of its own when that step
    // has the same key and nothing was undone, redone or recorded since:
    // the keystrokes of one edit of a field are one step.
    void setMergeKey(const QString &key) { m_mergeKey = key; }
    const QString &mergeKey() const { return m_mergeKey; }

    // Closes the implicit group when no explicit group is open inside it.
    void endEvent();

    // An open implicit group with actions counts as a step to undo.
    bool canUndo() const;
    bool canRedo() const;
    void undo();
    void redo();
    bool isUndoing() const { return m_state == State::Undoing; }
    bool isRedoing() const { return m_state == State::Redoing; }

    void removeAllActions();

    int undoStepCount() const { return int(m_undoStack.size()); }
    int redoStepCount() const { return int(m_redoStack.size()); }

private:
    struct Step {
        std::vector<Action> actions;
        QString name;
        QString mergeKey; // empty: never merged
    };
    enum class State { Idle, Undoing, Redoing };

    void closeTopLevel();
    void pushStep(std::vector<Step> &stack, Step step);
    // A new step of the user's: merged into the top one when their keys match.
    void pushNewStep(Step step);
    void run(std::vector<Step> &from, std::vector<Step> &to, State state);
    void watchEventEnd();
    void unwatchEventEnd();

    bool m_groupsByEvent = true;
    int m_levels = 0;
    int m_depth = 0;
    bool m_implicit = false; // the open top-level group was opened implicitly
    Step m_open;
    std::vector<Step> m_undoStack;
    std::vector<Step> m_redoStack;
    State m_state = State::Idle;
    std::vector<Action> m_collect; // registrations while undoing or redoing
    QString m_mergeKey;
    bool m_topTakesMerge = false;  // the top step may still grow

    friend class UndoEventHook;
};
