#pragma once

#include "canvas/KoviRect.h"

#include <QList>
#include <memory>

class WdRectObject;

// Bounds of element selections and groups on the canvas.
class GuideLineTool {
public:
    // The box around the drawn rectangles (roteDashTranRect when there is
    // one, else tranRect) of the elements that are created and not locked;
    // all zero when none qualifies.
    static KoviRect GetSelectedFrameBounds(const QList<std::shared_ptr<WdRectObject>> &elements);

    // Gives every member the box of the group as new groupRect and
    // tranGroupRect objects, and its position relative to it.
    static void setGroupRectsOf(const QList<std::shared_ptr<WdRectObject>> &members);
};
