/*
 * Computes bounding boxes over element lists. Each element adds its drawn rectangle, and the edges
 * are folded into running minima and maxima, then turned into a KoviRect with a left, a top and a
 * size. The static forms keep only created (and optionally unlocked) elements and work in mm. The
 * member forms take every element and may scale by the stored dpi factor. setGroupRectsOf reuses
 * the static box to give each member its group rectangles.
 */
#include "document/FrameBounds.h"

#include "document/WdRectObject.h"

#include <algorithm>

namespace {

const WdRectPtr &drawnRect(const WdRectObject &e)
{
    return e.roteDashTranRect() ? e.roteDashTranRect() : e.tranRect();
}

struct Edges {
    bool any = false;
    float left = 0, top = 0, right = 0, bottom = 0;
};

// The first element that has a rectangle seeds all four edges, so the zero defaults never win a
// min or max. For example, x=2, y=3, 4 by 5 at scale 8 gives edges 16, 24, 48 and 64. With no such
// element the edges stay 0 and any stays false.
Edges edgesOf(const FrameBounds::ElementList &elements, double scale)
{
    Edges e;
    for (const auto &element : elements) {
        if (!element)
            continue;
        const WdRectPtr &r = drawnRect(*element);
        if (!r)
            continue;
        const float l = float(r->x() * scale), t = float(r->y() * scale);
        const float rt = float((r->x() + r->width()) * scale), b = float((r->y() + r->height()) * scale);
        if (!e.any) {
            e = {true, l, t, rt, b};
            continue;
        }
        e.left = std::min(e.left, l);
        e.top = std::min(e.top, t);
        e.right = std::max(e.right, rt);
        e.bottom = std::max(e.bottom, b);
    }
    return e;
}

KoviRect boxOf(const Edges &e)
{
    KoviRect box;
    if (!e.any)
        return box;
    box.Left = e.left;
    box.Top = e.top;
    // Stored through volatile: GCC 12 at -O2 vectorises this pair of
    // double-to-float roundings and drops them.
    volatile float width = static_cast<float>(double(e.right) - double(box.Left));
    volatile float height = static_cast<float>(double(e.bottom) - double(box.Top));
    box.Size = QSizeF(double(width), double(height));
    return box;
}

// Null elements are always dropped; locked ones are dropped only when withLocked is false.
FrameBounds::ElementList createdOnly(const FrameBounds::ElementList &elements, bool withLocked)
{
    FrameBounds::ElementList kept;
    for (const auto &e : elements) {
        if (e && e->isCreated() && (withLocked || !e->isLocked()))
            kept.append(e);
    }
    return kept;
}

} // namespace

KoviRect FrameBounds::GetSelectedFrameBounds(const ElementList &elements)
{
    return boxOf(edgesOf(createdOnly(elements, false), 1.0));
}

KoviRect FrameBounds::GetSelectedFrameBoundsWithLocks(const ElementList &elements)
{
    return boxOf(edgesOf(createdOnly(elements, true), 1.0));
}

KoviRect FrameBounds::GetSelectedFrameBounds(const ElementList &elements, bool withDpiScale) const
{
    return boxOf(edgesOf(elements, withDpiScale ? double(m_dpiScale) : 1.0));
}

float FrameBounds::getMinLeft(const ElementList &elements, bool withDpiScale) const
{
    return edgesOf(elements, withDpiScale ? double(m_dpiScale) : 1.0).left;
}

float FrameBounds::getMinTop(const ElementList &elements, bool withDpiScale) const
{
    return edgesOf(elements, withDpiScale ? double(m_dpiScale) : 1.0).top;
}

float FrameBounds::getMaxRight(const ElementList &elements, bool withDpiScale) const
{
    return edgesOf(elements, withDpiScale ? double(m_dpiScale) : 1.0).right;
}

float FrameBounds::getMaxBottom(const ElementList &elements, bool withDpiScale) const
{
    return edgesOf(elements, withDpiScale ? double(m_dpiScale) : 1.0).bottom;
}

// The box comes from created, unlocked members only, yet every non-null member receives it, each
// in fresh rect objects. For example, members at tranRect x 10 and 30, width 5, give a box at 10
// of width 25 and relative x 0 and 20. Relative positions use tranRect, not the drawn rectangle.
void FrameBounds::setGroupRectsOf(const ElementList &members)
{
    const KoviRect box = GetSelectedFrameBounds(members);
    for (const auto &m : members) {
        if (!m)
            continue;
        auto groupRect = WdRect::rectWithX(double(box.Left), double(box.Top), box.Size.width(),
                                           box.Size.height());
        m->setGroupRect(groupRect);
        m->setTranGroupRect(WdRect::rectWithX(groupRect->x(), groupRect->y(), groupRect->width(),
                                              groupRect->height()));
        if (const WdRectPtr &t = m->tranRect())
            m->setGroupRelativeRect(WdRect::rectWithX(t->x() - groupRect->x(), t->y() - groupRect->y(),
                                                      t->width(), t->height()));
    }
}
