/*
 * Edits a label's selected elements: aligning them to the label's printable area or to the first
 * selected element, spreading three or more evenly, and nudging by one unit. Every change is
 * recorded through DzUndo begin, addUndoObject with a property name such as rect, and end. The
 * numbered run functions pick the align and distribute commands from fixed tables. Locked elements
 * and elements without a rect are skipped throughout.
 */
#include "canvas/CanvasCommands.h"

#include "document/DzUndo.h"
#include "document/WdContentObject.h"
#include "label/WdLabel.h"
#include "document/WdRectObject.h"
#include "elements/WdText.h"

#include <algorithm>

namespace CanvasCommands {

namespace {

enum class Edge { Left, HCenter, Right, Top, VCenter, Bottom };

// Chooses which axis alignToFirst tests against the printable area.
bool horizontal(Edge e)
{
    return e == Edge::Left || e == Edge::HCenter || e == Edge::Right;
}

QVariant rectValue(const QRectF &r)
{
    return QVariant::fromValue(WdRect::rectWithX(r.x(), r.y(), r.width(), r.height()));
}

// The rectangle placed at an edge or centre of the label's printable area.
QRectF placedOnLabel(const WdLabel &label, QRectF r, Edge edge)
{
    // Only one axis moves and the size is kept: with printX 10, printWidth 100 and a 20-wide rect,
    // HCenter puts the left at 10 + 50 - 10 = 50 and Right puts it at 90.
    switch (edge) {
    case Edge::Left: r.moveLeft(label.printX()); break;
    case Edge::HCenter: r.moveLeft(label.printX() + label.printWidth() * 0.5 - r.width() * 0.5); break;
    case Edge::Right: r.moveLeft(label.printX() + label.printWidth() - r.width()); break;
    case Edge::Top: r.moveTop(label.printY()); break;
    case Edge::VCenter: r.moveTop(label.printY() + label.printHeight() * 0.5 - r.height() * 0.5); break;
    case Edge::Bottom: r.moveTop(label.printY() + label.printHeight() - r.height()); break;
    }
    return r;
}

void alignToLabel(WdLabel &label, Edge edge)
{
    const auto selection = label.selectedChildren();
    for (const auto &e : selection) {
        if (!e || !e->rect() || e->isLocked())
            continue;
        // Each element gets its own undo step, not one for the whole selection.
        DzUndo::begin();
        // A grouped element moves its whole group: the group's bounds are placed, every member
        // gets them as group and tran group rect, and each member with a group-relative rect has
        // its own rect recomputed from it.
        if (e->isInGroup() && e->groupRect() && e->groupID()) {
            const QRectF g = placedOnLabel(label, e->groupRect()->bounds(), edge);
            for (const auto &m : e->getSameGroupObjsBy(*e->groupID())) {
                if (!m)
                    continue;
                m->setTranGroupRect(WdRect::rectWithX(g.x(), g.y(), g.width(), g.height()));
                m->setGroupRect(WdRect::rectWithX(g.x(), g.y(), g.width(), g.height()));
                if (!m->groupRelativeRect())
                    continue;
                const WdRectPtr c = m->convertToGroupSuperViewWithRect(*m->groupRelativeRect());
                m->setTranRect(c);
                DzUndo::addUndoObject(WdObjectRef(m), QVariant::fromValue(c), QStringLiteral("rect"));
            }
        } else {
            DzUndo::addUndoObject(WdObjectRef(e), rectValue(placedOnLabel(label, e->rect()->bounds(), edge)),
                                  QStringLiteral("rect"));
        }
        DzUndo::end();
        // A rotated element gets a second undo step after the move, recording roteDashTranRect as
        // left by dealTranRotateByObj, under the name roteDashEndRect.
        if (e->tranRotate() != 0) {
            DzUndo::begin();
            label.dealTranRotateByObj(*e);
            DzUndo::addUndoObject(WdObjectRef(e), QVariant::fromValue(e->roteDashTranRect()),
                                  QStringLiteral("roteDashEndRect"));
            DzUndo::end();
        }
    }
}

void alignToFirst(WdLabel &label, Edge edge)
{
    const auto selection = label.selectedChildren();
    // The first selected element is the reference and never moves, so fewer than two elements do
    // nothing.
    if (selection.size() < 2 || !selection.first() || !selection.first()->rect())
        return;
    const QRectF R = selection.first()->rect()->bounds();
    for (qsizetype i = 1; i < selection.size(); ++i) {
        const auto &e = selection[i];
        if (!e || !e->rect() || e->isLocked())
            continue;
        QRectF r = e->rect()->bounds();
        const QRectF live = e->tranRect() ? e->tranRect()->bounds() : r;
        switch (edge) {
        case Edge::Left: r.moveLeft(R.x()); break;
        case Edge::HCenter: r.moveLeft(R.x() + R.width() * 0.5 - r.width() * 0.5); break;
        case Edge::Right: r.moveLeft(R.x() + R.width() - r.width()); break;
        case Edge::Top: r.moveTop(R.y()); break;
        case Edge::VCenter: r.moveTop(R.y() + R.height() * 0.5 - r.height() * 0.5); break;
        case Edge::Bottom: r.moveTop(R.y() + R.height() - r.height()); break;
        }
        // A move that would leave the printable area on the aligned axis is dropped, not clamped,
        // and the bound uses the tranRect size when there is one: with printX 0, printWidth 100
        // and a 30-wide element, the new left must lie between 0 and 70.
        const bool fits = horizontal(edge)
            ? r.x() >= label.printX() && r.x() <= label.printX() + label.printWidth() - live.width()
            : r.y() >= label.printY() && r.y() <= label.printY() + label.printHeight() - live.height();
        if (!fits)
            continue;
        DzUndo::begin();
        DzUndo::addUndoObject(WdObjectRef(e), rectValue(r), QStringLiteral("rect"));
        DzUndo::end();
    }
}

void distribute(WdLabel &label, bool alongX)
{
    QList<std::shared_ptr<WdRectObject>> items;
    for (const auto &e : label.selectedChildren())
        if (e && e->rect() && !e->isLocked())
            items.append(e);
    // Both end elements stay put, so with fewer than three there is nothing to spread.
    if (items.size() < 3)
        return;
    const auto centre = [alongX](const std::shared_ptr<WdRectObject> &e) {
        const QRectF r = e->rect()->bounds();
        return alongX ? r.x() + r.width() * 0.5 : r.y() + r.height() * 0.5;
    };
    // Ordered by centre along the axis; the stable sort keeps selection order among ties.
    std::stable_sort(items.begin(), items.end(), [&](const auto &a, const auto &b) { return centre(a) < centre(b); });
    const auto lo = [alongX](const QRectF &r) { return alongX ? r.x() : r.y(); };
    const auto len = [alongX](const QRectF &r) { return alongX ? r.width() : r.height(); };
    const double areaLo = alongX ? label.printX() : label.printY();
    const double areaLen = alongX ? label.printWidth() : label.printHeight();
    const QRectF first = items.first()->rect()->bounds(), last = items.last()->rect()->bounds();
    const qsizetype n = items.size() - 2;
    double inner = 0;
    for (qsizetype i = 1; i <= n; ++i)
        inner += len(items[i]->rect()->bounds());
    // The space between the first's far edge and the last's near edge, less the inner lengths, is
    // split into n + 1 equal gaps: first at 0 and 10 long, last at 90, two inner 10 long gives (90
    // - 10 - 20) / 3 = 20, putting the inner ones at 30 and 60. Overlapping elements give a
    // negative gap.
    const double gap = (lo(last) - (lo(first) + len(first)) - inner) / double(n + 1);
    QRectF P = first;
    QList<QRectF> placed;
    for (qsizetype i = 1; i <= n; ++i) {
        QRectF m = items[i]->rect()->bounds();
        double x = lo(P) + len(P) + gap;
        const double end = x + len(m);
        // Each element is kept inside the printable area; end is taken before the low clamp, and
        // the next element is placed after the clamped one.
        if (x < areaLo)
            x = areaLo;
        if (end > areaLo + areaLen)
            x = areaLo + areaLen - len(m);
        if (alongX)
            m.moveLeft(x);
        else
            m.moveTop(x);
        placed.append(m);
        P = m;
    }
    // One undo step covers all inner elements, setting rect and tranRect to the same value.
    DzUndo::begin();
    for (qsizetype i = 1; i <= n; ++i) {
        DzUndo::addUndoObject(WdObjectRef(items[i]), rectValue(placed[i - 1]), QStringLiteral("rect"));
        DzUndo::addUndoObject(WdObjectRef(items[i]), rectValue(placed[i - 1]), QStringLiteral("tranRect"));
    }
    DzUndo::end();
}

// One undo step for the whole selection, and the selection measured once,
// when every element has moved: the cost follows the selection's size.
void nudge(WdLabel &label, double dx, double dy)
{
    if (label.isLocked())
        return;
    const bool multi = label.isMultiple();
    // The MovesHeld object lives to the end of the function, across the whole undo step.
    const WdHandleChildLabel::MovesHeld held(label);
    DzUndo::begin();
    for (const auto &e : label.selectedChildren()) {
        if (!e || e->isLocked() || !e->isCreated() || !e->rect())
            continue;
        // A text element being edited is left where it is.
        if (auto *text = qobject_cast<WdText *>(e.get()); text && text->isEdit())
            continue;
        // With several selected, an element with a container rect and a relative rect moves by its
        // container, and its rect is recomputed from the relative rect.
        if (multi && e->tranContainerRect() && e->relativeRect()) {
            const QRectF C = e->tranContainerRect()->bounds();
            const QPointF to = C.topLeft() + QPointF(dx, dy);
            const bool fits = dx != 0 ? to.x() >= label.printX() && to.x() <= label.printX() + label.printWidth() - C.width()
                                      : to.y() >= label.printY() && to.y() <= label.printY() + label.printHeight() - C.height();
            if (!fits)
                continue;
            e->setTranContainerRect(WdRect::rectWithX(to.x(), to.y(), C.width(), C.height()));
            DzUndo::addUndoObject(WdObjectRef(e), QVariant::fromValue(e->convertToSuperViewWithRect(*e->relativeRect())),
                                  QStringLiteral("rect"));
            continue;
        }
        const QRectF r = e->rect()->bounds();
        const QRectF live = e->tranRect() ? e->tranRect()->bounds() : r;
        const QPointF to = r.topLeft() + QPointF(dx, dy);
        // Only the moving axis is tested, and a step that leaves the printable area is skipped, so
        // an element stops at the edge: with printX 0, printWidth 100 and a 30-wide element at 70,
        // a step right to 71 is refused.
        const bool fits = dx != 0 ? to.x() >= label.printX() && to.x() <= label.printX() + label.printWidth() - live.width()
                                  : to.y() >= label.printY() && to.y() <= label.printY() + label.printHeight() - live.height();
        if (!fits)
            continue;
        DzUndo::addUndoObject(WdObjectRef(e), rectValue(QRectF(to, r.size())), QStringLiteral("rect"));
    }
    DzUndo::end();
}

} // namespace

void aligneLabelHorAlignmentLeft(WdLabel &l) { alignToLabel(l, Edge::Left); }
void aligneLabelHorAlignmentCenter(WdLabel &l) { alignToLabel(l, Edge::HCenter); }
void aligneLabelHorAlignmentRight(WdLabel &l) { alignToLabel(l, Edge::Right); }
void aligneLabelVerAlignmentTop(WdLabel &l) { alignToLabel(l, Edge::Top); }
void aligneLabelVerAlignmentCenter(WdLabel &l) { alignToLabel(l, Edge::VCenter); }
void aligneLabelVerAlignmentBottom(WdLabel &l) { alignToLabel(l, Edge::Bottom); }
void aligneObjectHorAlignmentLeft(WdLabel &l) { alignToFirst(l, Edge::Left); }
void aligneObjectHorAlignmentCenter(WdLabel &l) { alignToFirst(l, Edge::HCenter); }
void aligneObjectHorAlignmentRight(WdLabel &l) { alignToFirst(l, Edge::Right); }
void aligneObjectVerAlignmentTop(WdLabel &l) { alignToFirst(l, Edge::Top); }
void aligneObjectVerAlignmentCenter(WdLabel &l) { alignToFirst(l, Edge::VCenter); }
void aligneObjectVerAlignmentBottom(WdLabel &l) { alignToFirst(l, Edge::Bottom); }
void distributeHorizontal(WdLabel &l) { distribute(l, true); }
void distributeVertical(WdLabel &l) { distribute(l, false); }
// Each nudge moves one unit along a single axis, the axis whose fit nudge tests.
void moveLeft(WdLabel &l) { nudge(l, -1, 0); }
void moveRight(WdLabel &l) { nudge(l, 1, 0); }
void moveUp(WdLabel &l) { nudge(l, 0, -1); }
void moveDown(WdLabel &l) { nudge(l, 0, 1); }

void runAlignToLabel(WdLabel &label, int entry)
{
    static void (*const table[])(WdLabel &) = {
        aligneLabelHorAlignmentLeft, aligneLabelHorAlignmentCenter, aligneLabelHorAlignmentRight,
        aligneLabelVerAlignmentTop,  aligneLabelVerAlignmentCenter, aligneLabelVerAlignmentBottom,
    };
    // Entries 0 to 5 are left, centre, right, top, middle and bottom; any other value does
    // nothing.
    if (entry >= 0 && entry < int(std::size(table)))
        table[entry](label);
}

void runAlignObjects(WdLabel &label, int entry)
{
    static void (*const table[])(WdLabel &) = {
        aligneObjectHorAlignmentLeft, aligneObjectHorAlignmentCenter, aligneObjectHorAlignmentRight,
        aligneObjectVerAlignmentTop,  aligneObjectVerAlignmentCenter, aligneObjectVerAlignmentBottom,
        distributeVertical,           distributeHorizontal,
    };
    // Entries 0 to 5 align to the first element in the same order, 6 spreads vertically and 7
    // horizontally; any other value does nothing.
    if (entry >= 0 && entry < int(std::size(table)))
        table[entry](label);
}

} // namespace CanvasCommands
