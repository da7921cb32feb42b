/*
 * Routes undo work to one label's history: a label set by LabelScope takes precedence over the
 * menu helper's edited label, and each recorded step is handed to that label's UndoManager.
 */
#include "document/DzUndo.h"

#include "platform/UndoManager.h"
#include "context/MenuHelper.h"

namespace {

WdLabel *g_scopedLabel = nullptr;

} // namespace

WdLabel *DzUndo::editLabel()
{
    return g_scopedLabel ? g_scopedLabel : MenuHelper::shared().editLabel();
}

// std::exchange installs the new label and keeps the previous one, so nested scopes restore in
// reverse order of creation.
DzUndo::LabelScope::LabelScope(WdLabel *label)
    : m_previous(std::exchange(g_scopedLabel, label))
{
}

DzUndo::LabelScope::~LabelScope()
{
    g_scopedLabel = m_previous;
}

void DzUndo::addUndoObject(const WdObjectRef &object, const QVariant &value, const QString &key)
{
    addUndoObject(ObjectList{object}, value, key);
}

bool DzUndo::prepareMainWithTarget(const WdObjectRef &target, std::function<void(WdObject &)> step)
{
    if (!step)
        return false;
    return registerStep([target, step = std::move(step)] {
        if (WdObject *o = target.get())
            step(*o);
    });
}

bool DzUndo::registerStep(std::function<void()> step)
{
    UndoManager *manager = undoManager();
    if (!manager || !step)
        return false;
    manager->registerUndo(std::move(step));
    return true;
}
