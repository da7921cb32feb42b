#pragma once

#include "document/WdObject.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <functional>

class WdLabel;

class UndoManager;

// Grouped undo of property changes on the history of the label being edited
// (MenuHelper::editLabel). A caller opens a group, names objects, keys and
// new values, and closes it: closing applies the values and records one step
// that restores the values read at that moment. Without an edited label
// every operation does nothing and canUndo/canRedo answer false.
class DzUndo {
public:
    using ObjectList = QList<WdObjectRef>;

    // Starts a new group (forgets entries recorded since the last end).
    static void begin();
    // One entry per object that has a property of exactly that name; others,
    // an absent object and an empty key are left out. An absent value is
    // recorded as empty text.
    static void addUndoObject(const WdObjectRef &object, const QVariant &value, const QString &key);
    static void addUndoObject(const ObjectList &objects, const QVariant &value, const QString &key);
    template <class T>
    static void addUndoObject(const QList<std::shared_ptr<T>> &objects, const QVariant &value,
                              const QString &key)
    {
        ObjectList list;
        list.reserve(objects.size());
        for (const auto &o : objects)
            list.append(WdObjectRef(o));
        addUndoObject(list, value, key);
    }
    // Applies the group and records one step; nothing when it is empty or
    // changes no value.
    static void end();

    // One explicit group around several begin/end pairs; nested calls are ignored.
    static void openGroup();
    static void closeGroup();

    static void undo();
    static void redo();
    static bool canUndo();
    static bool canRedo();
    // Empties the history and the kept object lists.
    static void clean();

    // Records a step that will run `step` on the target; false without an
    // edited label. A target that is gone by then is skipped.
    static bool prepareMainWithTarget(const WdObjectRef &target, std::function<void(WdObject &)> step);
    // Records a step on the edited label's history; false without one.
    static bool registerStep(std::function<void()> step);
    // The edited label's history, or null.
    static UndoManager *undoManager();

    // Runs the edited label's action-list-changed block.
    static void changeActionList();
    // Sets the edited label's action-list-changed block.
    static void didChangedActionList(std::function<void()> block);

    // While one exists, the operations above work on the given label instead
    // of the edited one: for changes an element makes to its own label later
    // (after a timer), when another label may be the edited one. Main thread.
    class LabelScope {
    public:
        explicit LabelScope(WdLabel *label);
        ~LabelScope();
        LabelScope(const LabelScope &) = delete;
        LabelScope &operator=(const LabelScope &) = delete;

    private:
        WdLabel *m_previous;
    };

private:
    // The scoped label, else the edited one.
    static WdLabel *editLabel();
};
