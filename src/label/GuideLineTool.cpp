/*
 * Finds alignment guide lines for the elements being dragged on a label. SetGuideLineWithLabel
 * takes the selection's bounds and the label's created elements. SetObjHLine and SetObjVLine then
 * pass each non-moving element's start, middle and end lines to SetHLine and SetVLine. Those two
 * measure each line against the selection's three matching edges and append a candidate when the
 * closest is within m_delta. Fliter2 then keeps at most one vertical and one horizontal candidate.
 * Rectangles are scaled to dots by m_dpiScale, which the entry call sets before any helper runs.
 */
#include "label/GuideLineTool.h"

#include "label/WdChildrenLabel.h"
#include "document/WdRectObject.h"

#include <algorithm>
#include <cmath>

namespace {

// Compares raw pointers, so an element counts as moving only when that very object is in the
// selection list.
bool guideLineContains(const GuideLineTool::ElementList &list, const WdRectObject *e)
{
    return std::any_of(list.begin(), list.end(), [e](const auto &m) { return m.get() == e; });
}

} // namespace

std::optional<QList<GuideLineInfo>> GuideLineTool::SetGuideLineWithLabel(const WdChildrenLabel &label,
                                                                          double labelDpiScale)
{
    // Stored first because fixedRectInDots, reached through the line helpers below, scales every
    // rectangle by it.
    m_dpiScale = float(labelDpiScale);
    const ElementList moving = label.selectedChildren();
    // An empty selection gives no result at all, unlike the empty list returned when nothing lines
    // up.
    if (moving.isEmpty())
        return std::nullopt;
    const KoviRect bounds = GetSelectedFrameBounds(moving, true);
    ElementList all;
    all.reserve(label.children_().size());
    // Null and not-yet-created children are left out; the moving ones stay in `all` and are
    // skipped later by pointer.
    for (const auto &e : label.children_()) {
        if (e && e->isCreated())
            all.append(e);
    }
    QList<GuideLineInfo> lines;
    SetObjHLine(lines, all, moving, bounds);
    SetObjVLine(lines, all, moving, bounds);
    // Gives an empty list when no candidate came within m_delta.
    return Fliter2(lines);
}

namespace {

struct DotRect {
    float x, y, w, h;
};

std::optional<DotRect> fixedRectInDots(const WdRectObject &e, float scale)
{
    // A rotated element is measured by its rotated outline, an unturned one by its plain
    // transformed rect; no rect means no lines for that element. For example, x 10 at scale 2
    // becomes 20 dots.
    const WdRectPtr &r = e.tranRotate() != 0 ? e.roteDashTranRect() : e.tranRect();
    if (!r)
        return std::nullopt;
    return DotRect{float(r->x()) * scale, float(r->y()) * scale, float(r->width()) * scale,
                   float(r->height()) * scale};
}

} // namespace

namespace {

// Runs `line` for each of the three lines (start, middle, end) of every
// element of `all` that is not moving.
template <class Line>
void forEachFixedLine(const GuideLineTool::ElementList &all, const GuideLineTool::ElementList &active, float scale,
                      Line line)
{
    for (const auto &e : all) {
        if (!e || guideLineContains(active, e.get()))
            continue;
        if (const auto r = fixedRectInDots(*e, scale))
            line(*r);
    }
}

} // namespace

void GuideLineTool::SetObjHLine(QList<GuideLineInfo> &lines, const ElementList &all, const ElementList &active,
                                const KoviRect &bounds) const
{
    forEachFixedLine(all, active, m_dpiScale, [&](const DotRect &r) {
        for (const float y : {r.y, r.y + r.h * 0.5f, r.y + r.h})
            SetHLine(lines, y, bounds, r.x, r.w);
    });
}

void GuideLineTool::SetObjVLine(QList<GuideLineInfo> &lines, const ElementList &all, const ElementList &active,
                                const KoviRect &bounds) const
{
    forEachFixedLine(all, active, m_dpiScale, [&](const DotRect &r) {
        for (const float x : {r.x, r.x + r.w * 0.5f, r.x + r.w})
            SetVLine(lines, x, bounds, r.y, r.h);
    });
}

void GuideLineTool::SetHLine(QList<GuideLineInfo> &lines, float y, const KoviRect &b, float x, float w) const
{
    // Starts one past the limit so that any edge within m_delta replaces it. For example, with top
    // 100, centre 120 and bottom 140 against y 118, the differences -18, 2 and 22 leave d at 2,
    // which is within 5, so a line is added.
    float d = m_delta + 1;
    SetMinDeltaMove(b.Top, y, &d);
    SetMinDeltaMove(float(b.Center().y()), y, &d);
    SetMinDeltaMove(b.Bottom(), y, &d);
    if (std::fabs(d) > m_delta)
        return;
    // When the selection starts more than m_overflow left of the fixed element, the line runs from
    // past that element's right end back to past the selection's left. Otherwise it runs from
    // before the element's left to past the farther of the two right ends.
    if (b.Left < x - m_overflow)
        lines.append({double(d), QPointF(double(x + w + m_overflow), double(y)),
                      QPointF(double(b.Left - m_overflow), double(y))});
    else
        lines.append({double(d), QPointF(double(x - m_overflow), double(y)),
                      QPointF(double(std::max(x + w, b.Right()) + m_overflow), double(y))});
}

void GuideLineTool::SetVLine(QList<GuideLineInfo> &lines, float x, const KoviRect &b, float y, float h) const
{
    float d = m_delta + 1;
    SetMinDeltaMove(b.Left, x, &d);
    SetMinDeltaMove(float(b.Center().x()), x, &d);
    SetMinDeltaMove(b.Right(), x, &d);
    if (std::fabs(d) > m_delta)
        return;
    // SetHLine with the axes swapped: a selection whose top is more than m_overflow above the
    // element gets a line from below the element up to past the selection's top.
    if (b.Top < y - m_overflow)
        lines.append({double(d), QPointF(double(x), double(y + h + m_overflow)),
                      QPointF(double(x), double(b.Top - m_overflow))});
    else
        lines.append({double(d), QPointF(double(x), double(y - m_overflow)),
                      QPointF(double(x), double(std::max(y + h, b.Bottom()) + m_overflow))});
}

bool GuideLineTool::SetMinDeltaMove(float move, float fix, float *minDelta)
{
    const float m = move - fix;
    // A null minDelta also gives false and changes nothing.
    if (!minDelta || !(std::fabs(*minDelta) > std::fabs(m)))
        return false;
    *minDelta = m;
    return true;
}

QList<GuideLineInfo> GuideLineTool::Fliter2(const QList<GuideLineInfo> &lines)
{
    QList<GuideLineInfo> result;
    // Two passes per direction. The first finds the smallest absolute delta, and the second
    // appends the first candidate with exactly that delta.
    const auto pick = [&](auto isOfDirection) {
        bool any = false;
        float smallest = 0;
        for (const auto &l : lines) {
            if (!isOfDirection(l))
                continue;
            const float a = std::fabs(float(l.Delta));
            if (!any || a < smallest)
                smallest = a;
            any = true;
        }
        if (!any)
            return;
        for (const auto &l : lines) {
            if (isOfDirection(l) && std::fabs(float(l.Delta)) == smallest) {
                result.append(l);
                return;
            }
        }
    };
    // Equal x marks a vertical line and equal y a horizontal one; the vertical pick runs first, so
    // it leads the result.
    pick([](const GuideLineInfo &l) { return l.PointA.x() == l.PointB.x(); });
    pick([](const GuideLineInfo &l) { return l.PointA.y() == l.PointB.y(); });
    return result;
}
