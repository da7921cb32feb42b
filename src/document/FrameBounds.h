#pragma once

#include "document/KoviRect.h"

#include <QList>
#include <memory>

class WdRectObject;

// Bounds of element lists and the group rectangles built from them: the
// geometry the model itself needs (groups, tables), kept apart from the
// canvas's guide lines.
class FrameBounds {
public:
    using ElementList = QList<std::shared_ptr<WdRectObject>>;

    float dpiScale() const { return m_dpiScale; }
    void setDpiScale(float s) { m_dpiScale = s; }

    // The box around the drawn rectangles (roteDashTranRect when there is
    // one, else tranRect) of the created, unlocked elements, in mm; all zero
    // when none qualifies.
    static KoviRect GetSelectedFrameBounds(const ElementList &elements);
    // The same over created elements, locked ones included.
    static KoviRect GetSelectedFrameBoundsWithLocks(const ElementList &elements);
    // The box of every listed element, in dots (times dpiScale) when asked,
    // else mm. Every edge is taken in single precision.
    KoviRect GetSelectedFrameBounds(const ElementList &elements, bool withDpiScale) const;
    float getMinLeft(const ElementList &elements, bool withDpiScale) const;
    float getMinTop(const ElementList &elements, bool withDpiScale) const;
    float getMaxRight(const ElementList &elements, bool withDpiScale) const;
    float getMaxBottom(const ElementList &elements, bool withDpiScale) const;

    // Gives every member the box of the group as new groupRect and
    // tranGroupRect objects, and its position relative to it.
    static void setGroupRectsOf(const ElementList &members);

protected:
    float m_dpiScale = 1.0f;
};
