/*
 * Computes the box around a list of elements and hands it to each member as its group box. The box
 * covers the drawn rectangle of each created, unlocked element, which is roteDashTranRect when set
 * and tranRect otherwise. setGroupRectsOf builds every member's groupRect, tranGroupRect and
 * relative rectangle from that one box.
 */
#include "canvas/GuideLineTool.h"

#include "document/WdRectObject.h"

#include <algorithm>

KoviRect GuideLineTool::GetSelectedFrameBounds(const QList<std::shared_ptr<WdRectObject>> &elements)
{
    bool any = false;
    double left = 0, top = 0, right = 0, bottom = 0;
    for (const auto &e : elements) {
        // Null, uncreated and locked elements add nothing; if none is left the box stays all zero.
        if (!e || !e->isCreated() || e->isLocked())
            continue;
        const WdRectPtr &drawn = e->roteDashTranRect() ? e->roteDashTranRect() : e->tranRect();
        if (!drawn)
            continue;
        // The first rectangle that counts seeds all four edges, so the zero starting values never
        // pull the box toward the origin.
        if (!any) {
            left = drawn->x();
            top = drawn->y();
            right = drawn->right();
            bottom = drawn->bottom();
            any = true;
            continue;
        }
        left = std::min(left, drawn->x());
        top = std::min(top, drawn->y());
        right = std::max(right, drawn->right());
        bottom = std::max(bottom, drawn->bottom());
    }
    KoviRect box;
    if (!any)
        return box;
    box.Left = float(left);
    box.Top = float(top);
    // Stored through volatile: GCC 12 at -O2 vectorises this pair of
    // double-to-float roundings and drops them.
    volatile float width = static_cast<float>(right - double(box.Left));
    volatile float height = static_cast<float>(bottom - double(box.Top));
    box.Size = QSizeF(double(width), double(height));
    return box;
}

void GuideLineTool::setGroupRectsOf(const QList<std::shared_ptr<WdRectObject>> &members)
{
    const KoviRect box = GetSelectedFrameBounds(members);
    // Every member gets fresh rectangle objects, so no two members share one. The relative
    // rectangle is tranRect less the group's corner: a tranRect at x 12 in a group at x 10 gives x
    // 2.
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
