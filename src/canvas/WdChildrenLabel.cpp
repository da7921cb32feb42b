/*
 * Holds the label's element list and selection, replaces each through setAndNotify under its
 * property name, and filters the created content elements out of the list.
 */
#include "canvas/WdChildrenLabel.h"

#include "document/DzUndo.h"
#include "document/WdContentObject.h"

WdChildrenLabel::WdChildrenLabel(QObject *parent)
    : WdPropertyLabel(parent)
{
}

WdChildrenLabel::~WdChildrenLabel() = default;

void WdChildrenLabel::setChildren(const ElementList &children)
{
    setAndNotify(m_children, children, QStringLiteral("children"));
}

void WdChildrenLabel::setSelectedChildren(const ElementList &selected)
{
    setAndNotify(m_selectedChildren, selected, QStringLiteral("selectedChildren"));
}

QList<std::shared_ptr<WdContentObject>> WdChildrenLabel::contentChildren() const
{
    QList<std::shared_ptr<WdContentObject>> list;
    // Uncreated content elements and elements of other types are left out; order follows the
    // element list.
    for (const auto &e : m_children) {
        if (auto *content = qobject_cast<WdContentObject *>(e.get()); content && content->isCreated())
            list.append(std::static_pointer_cast<WdContentObject>(e));
    }
    return list;
}

void WdChildrenLabel::editSelectedChildrenWithValue(const QVariant &value, const QString &key, int)
{
    // Every selected element's change is recorded between begin and end, so one undo reverts them
    // all; the selected type is not used at this layer.
    DzUndo::begin();
    DzUndo::addUndoObject(m_selectedChildren, value, key);
    DzUndo::end();
}
