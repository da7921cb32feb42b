// Undo on the edited label's history, defined with the label so that the model root stays below it.
#include "document/DzUndo.h"

#include "document/MutableArray.h"
#include "label/WdLabel.h"
#include "platform/UndoManager.h"

void DzUndo::begin()
{
    WdLabel *label = editLabel();
    if (!label)
        return;
    // The two arrays are parallel: value entry i belongs to object i. Both are emptied together.
    label->dzUndoArr().clear();
    label->dzUndoArr22().clear();
}

void DzUndo::addUndoObject(const ObjectList &objects, const QVariant &value, const QString &key)
{
    WdLabel *label = editLabel();
    // A call with an empty key records nothing.
    if (!label || key.isEmpty())
        return;
    // An invalid value is recorded as an empty string, so each map always holds a value.
    const QVariant recorded = value.isValid() ? value : QVariant(QString());
    for (const WdObjectRef &member : objects) {
        // Exact name test: a key that only appears inside a longer name is not there.
        if (!member || !member->hasKey(key))
            continue;
        // Object and value are appended together, which keeps the arrays parallel.
        label->dzUndoArr().append(member);
        label->dzUndoArr22().append(QVariantMap{{key, recorded}});
    }
}

void DzUndo::end()
{
    WdLabel *label = editLabel();
    if (!label)
        return;
    // Nothing is applied when either array is empty.
    if (label->dzUndoArr().isEmpty() || label->dzUndoArr22().isEmpty())
        return;
    // Taken out so that a second end() cannot apply the same group again.
    const ObjectList objects = std::exchange(label->dzUndoArr(), {});
    const MutableArray::Snapshot values = std::exchange(label->dzUndoArr22(), {});
    // The objects also go into saveArray, which clean() empties.
    label->saveArray().append(objects);
    MutableArray::setPropertyUsingUndo(objects, values);
}

void DzUndo::openGroup()
{
    WdLabel *label = editLabel();
    // The openGroup flag stops nested beginUndoGrouping calls, so a second openGroup is ignored.
    if (!label || label->openGroup())
        return;
    label->setOpenGroup(true);
    label->undoManagerMain()->beginUndoGrouping();
}

void DzUndo::closeGroup()
{
    WdLabel *label = editLabel();
    // Ends a grouping only when one is open.
    if (!label || !label->openGroup())
        return;
    label->undoManagerMain()->endUndoGrouping();
    label->setOpenGroup(false);
}

void DzUndo::undo()
{
    WdLabel *label = editLabel();
    if (!label)
        return;
    label->undoManagerMain()->undo();
    // Observers are told after the undo manager has acted.
    changeActionList();
}

void DzUndo::redo()
{
    WdLabel *label = editLabel();
    if (!label)
        return;
    label->undoManagerMain()->redo();
    changeActionList();
}

bool DzUndo::canUndo()
{
    WdLabel *label = editLabel();
    return label && label->undoManagerMain()->canUndo();
}

bool DzUndo::canRedo()
{
    WdLabel *label = editLabel();
    return label && label->undoManagerMain()->canRedo();
}

void DzUndo::clean()
{
    WdLabel *label = editLabel();
    if (!label)
        return;
    label->undoManagerMain()->removeAllActions();
    // Clearing the flag lets the next openGroup start a new grouping.
    label->setOpenGroup(false);
    label->saveArray().clear();
    changeActionList();
}

UndoManager *DzUndo::undoManager()
{
    WdLabel *label = editLabel();
    return label ? label->undoManagerMain() : nullptr;
}

void DzUndo::changeActionList()
{
    WdLabel *label = editLabel();
    if (!label)
        return;
    // A copy: the block may replace itself.
    const std::function<void()> block = label->didChangedActionBlock();
    // An empty block is skipped.
    if (block)
        block();
}

void DzUndo::didChangedActionList(std::function<void()> block)
{
    // Replaces any earlier block; when no label is being edited the block is dropped.
    if (WdLabel *label = editLabel())
        label->setDidChangedActionBlock(std::move(block));
}
