#pragma once

#include "document/FrameBounds.h"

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

// Alignment guide lines of a moving selection. A tool lives for one
// computation.
class GuideLineTool : public FrameBounds {
public:
    // Largest distance (label dots) at which an edge counts as aligned.
    float getDelta() const { return m_delta; }
    float overflow() const { return m_overflow; }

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

private:
    float m_delta = 5.0f;
    float m_overflow = 15.0f;
};
