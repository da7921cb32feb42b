#pragma once

#include "canvas/KoviRect.h"

#include <QList>
#include <QPointF>
#include <memory>
#include <optional>

class WdRectObject;
class WdChildrenLabel;

// One candidate alignment line, in label dots: the signed distance from the
// moving selection's aligned edge to the other element's line (moving minus
// fixed) and the two ends. A vertical line has equal x at both ends.
struct GuideLineInfo {
    double Delta = 0;
    QPointF PointA;
    QPointF PointB;

    static GuideLineInfo initWithDelta(double delta, QPointF a, QPointF b) { return {delta, a, b}; }
};

// Alignment guide lines of a moving selection, and the bounds of element
// lists. A tool lives for one computation.
class GuideLineTool {
public:
    using ElementList = QList<std::shared_ptr<WdRectObject>>;

    // Largest distance (label dots) at which an edge counts as aligned.
    float getDelta() const { return m_delta; }
    float overflow() const { return m_overflow; }
    float dpiScale() const { return m_dpiScale; }
    void setDpiScale(float s) { m_dpiScale = s; }

    // At most one vertical and one horizontal line (vertical first) for the
    // label's selection against its other created elements; nothing when
    // the selection is empty. dpiScale becomes the label's.
    std::optional<QList<GuideLineInfo>> SetGuideLineWithLabel(const WdChildrenLabel &label, double labelDpiScale);

    // The candidates of every element of `all` that is not moving.
    void SetObjHLine(QList<GuideLineInfo> &lines, const ElementList &all, const ElementList &active,
                     const KoviRect &bounds) const;
    void SetObjVLine(QList<GuideLineInfo> &lines, const ElementList &all, const ElementList &active,
                     const KoviRect &bounds) const;
    // One candidate against one line of another element (all in dots).
    void SetHLine(QList<GuideLineInfo> &lines, float y, const KoviRect &bounds, float x, float fixObjWidth) const;
    void SetVLine(QList<GuideLineInfo> &lines, float x, const KoviRect &bounds, float y, float fixObjHeight) const;
    // Keeps the smaller signed difference move − fix in `minDelta`; an equal
    // distance keeps the earlier one.
    static bool SetMinDeltaMove(float move, float fix, float *minDelta);
    // The first of the closest vertical candidates, then the first of the
    // closest horizontal ones.
    static QList<GuideLineInfo> Fliter2(const QList<GuideLineInfo> &lines);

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

private:
    float m_delta = 5.0f;
    float m_overflow = 15.0f;
    float m_dpiScale = 1.0f;
};
