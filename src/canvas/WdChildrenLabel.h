#pragma once

#include "document/WdPropertyLabel.h"

class WdContentObject;

// The label's elements: the element list (drawing and stacking order) and
// the selection.
class WdChildrenLabel : public WdPropertyLabel {
    Q_OBJECT
    Q_PROPERTY(QList<std::shared_ptr<WdRectObject>> children READ children_ WRITE setChildren)
    Q_PROPERTY(QList<std::shared_ptr<WdRectObject>> selectedChildren READ selectedChildren WRITE setSelectedChildren)
public:
    explicit WdChildrenLabel(QObject *parent = nullptr);
    ~WdChildrenLabel() override;

    const ElementList &children_() const override { return m_children; }
    ElementList &children_() { return m_children; }
    // Replaces the element list by the given one.
    void setChildren(const ElementList &children);
    const ElementList &selectedChildren() const { return m_selectedChildren; }
    ElementList &selectedChildren() { return m_selectedChildren; }
    void setSelectedChildren(const ElementList &selected);

    // The created content elements, in list order.
    QList<std::shared_ptr<WdContentObject>> contentChildren() const;

    // Records the change of every selected element of a panel type as one
    // undo step. Panel types are the canvas's; this layer takes every
    // selected element that has the key.
    virtual void editSelectedChildrenWithValue(const QVariant &value, const QString &key, int selectedType);

private:
    ElementList m_children;
    ElementList m_selectedChildren;
};
