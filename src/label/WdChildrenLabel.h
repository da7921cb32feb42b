#pragma once

#include "label/WdPropertyLabel.h"

class WdContentObject;

// The label's elements: the element list (drawing and stacking order) and
// the selection, and the batch edits through which the inspector panels
// change the selected elements.
//
// Panel type codes name the elements a panel edits, by kind (subclasses
// included): 0 texts (counters, date/time, addresses, table cells), 1
// pictures and PDF pages, 2 shapes, 3 lines, 4 1D barcodes, 5 2D codes, 6
// date/time, 7 counters, 8 tables, 9 addresses, 10 border artwork. Any other
// code names nothing.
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

    // Whether an element is of the kind a panel type code names.
    static bool isOfPanelType(const WdRectObject &element, qint64 selectedType);

    // Sets `key` to `value` on every selected element of the panel type that
    // has a property of exactly that name, as one undo step (none when no
    // value changes).
    virtual void editSelectedChildrenWithValue(const QVariant &value, const QString &key, qint64 selectedType);
    // Turns the selected elements of the panel type by a quarter-turn angle
    // (0, 90, 180, 270) as one undo step: pictures and 1D barcodes (codes 1
    // and 4) by free rotation, the others by orientation. Lines, 2D codes
    // and tables do not turn.
    void editObjectOrientation(int angle, qint64 selectedType);
    // Whether the label needs the printer's grey-scale image mode.
    bool shouldPrintImageMode() const;

private:
    ElementList m_children;
    ElementList m_selectedChildren;
};
