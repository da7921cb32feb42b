/*
 * Turns the selection into groups recorded in the label's group text: entries separated by ';',
 * each listing member ids separated by ','. Every change to that text goes through
 * setValueWithUndo. makeGroup replays the text after a read, using the same placeInGroup helper as
 * grouping to give each member its box, its place in the box and its rotated outline. Container
 * boxes for the selection are set in the same way, and two band tests convert element millimetres
 * into band pixels.
 */
#include "document/FrameBounds.h"
#include "label/WdHandleChildLabel.h"
#include "label/WdLabel.h"
#include "elements/WdBorderObject.h"

#include <QRect>
#include <QSize>
#include <algorithm>

namespace {

// Keeps the size and measures the position from the box's top-left: r at (30, 20) in a box with
// Left 10 and Top 5 gives (20, 15).
WdRectPtr relativeTo(const WdRect &r, const KoviRect &box)
{
    return WdRect::rectWithX(r.x() - double(box.Left), r.y() - double(box.Top), r.width(), r.height());
}

// Gives a member the box of its group, its place in it and, when turned,
// its rotated outline in the group.
void placeInGroup(WdRectObject &e, const KoviRect &box)
{
    // The group box and its live copy start out equal. The member's place in the box comes from
    // its live rectangle, so an element without one keeps its old relative rectangle.
    e.setGroupRect(WdRect::rectWithX(double(box.Left), double(box.Top), box.Size.width(), box.Size.height()));
    e.setTranGroupRect(WdRect::rectWithX(double(box.Left), double(box.Top), box.Size.width(), box.Size.height()));
    if (const WdRectPtr &t = e.tranRect())
        e.setGroupRelativeRect(relativeTo(*t, box));
    // An unturned element, or one whose rotated outline is unset, stops here.
    if (e.tranRotate() == 0 || !e.roteDashTranRect())
        return;
    e.setRoteDashEndRect(e.roteDashTranRect());
    const WdRectPtr relative = relativeTo(*e.roteDashEndRect(), box);
    e.setRoteDashGroupRelativeRect(relative);
    e.setRoteDashTranRect(e.convertToGroupSuperViewWithRect(*relative));
}

// Matches whole ids in the comma list and drops empty pieces: entry "1,12" lists "12" but not "2".
bool listsId(const QString &entry, const QString &id)
{
    return entry.split(u',', Qt::SkipEmptyParts).contains(id);
}

// Returns the editor's "scaleTimes" property, or 1.0 when there is no editor or the property is
// unset.
double scaleTimesOf(const WdHandleChildLabel &label)
{
    const QObject *editor = static_cast<const WdLabel &>(label).labelEditor();
    const QVariant v = editor ? editor->property("scaleTimes") : QVariant();
    return v.isValid() ? v.toDouble() : 1.0;
}

} // namespace

void WdHandleChildLabel::groupSelectedChildren()
{
    const ElementList selected = selectedChildren();
    // Measured over the selection as passed, before any member is placed.
    const KoviRect box = FrameBounds::GetSelectedFrameBounds(selected);
    QStringList ids;
    for (const auto &e : selected) {
        if (!e)
            continue;
        // An edge-attached border gets no group box, and its id is not written.
        if (auto *border = qobject_cast<WdBorderObject *>(e.get()); border && border->isAttachLabelEdge())
            continue;
        if (e->tranRotate() != 0)
            WdRect::setUpRoteDashRectBy(*e);
        placeInGroup(*e, box);
        // A member without an id is boxed but cannot be named in the text.
        if (e->groupID())
            ids.append(*e->groupID());
    }
    // Appends one entry: text "a,b;" with new ids c and d becomes "a,b;c,d;". No undo step is
    // recorded when there are no ids.
    if (!ids.isEmpty())
        setValueWithUndo(group().value_or(QString()) + ids.join(u',') + u';', QStringLiteral("group"));
    if (isMultiple()) {
        if (QObject *editor = static_cast<WdLabel *>(this)->labelEditor())
            editor->setProperty("isMultiple", false);
    }
}

void WdHandleChildLabel::cancelGroupSelectedChildren()
{
    // Empty pieces are kept so the trailing ';' survives the join. "a,b;c,d;" splits into "a,b",
    // "c,d" and "", so removing "a,b" joins back to "c,d;", and removing the only entry of "a,b;"
    // leaves "".
    QStringList entries = group().value_or(QString()).split(u';');
    QString outermost;
    for (const QString &entry : entries) {
        const bool listsSelected = std::any_of(selectedChildren().begin(), selectedChildren().end(),
                                               [&entry](const auto &e) {
                                                   return e && e->groupID() && listsId(entry, *e->groupID());
                                               });
        // Outermost means longest by characters; on a tie the first such entry stays chosen.
        if (listsSelected && entry.size() > outermost.size())
            outermost = entry;
    }
    if (!outermost.isEmpty())
        entries.removeAll(outermost);
    // Recorded even when no entry listed a selected element; removeAll also drops duplicates of
    // the chosen entry.
    setValueWithUndo(entries.join(u';'), QStringLiteral("group"));
}

void WdHandleChildLabel::makeGroup()
{
    const QStringList entries = group().value_or(QString()).split(u';', Qt::SkipEmptyParts);
    QStringList pending;
    // Only entries naming an element not yet boxed are queued, each one once.
    for (const auto &e : children_()) {
        if (!e || !e->groupID() || e->groupRect())
            continue;
        for (const QString &entry : entries) {
            if (listsId(entry, *e->groupID()) && !pending.contains(entry))
                pending.append(entry);
        }
    }
    // Each pass takes the longest queued entry, so shorter (inner) entries placed later overwrite
    // the boxes of shared members. There is at most one pass per element.
    for (qsizetype pass = 0; pass < children_().size() && !pending.isEmpty(); ++pass) {
        const auto longest = std::max_element(pending.begin(), pending.end(),
                                              [](const QString &a, const QString &b) { return a.size() < b.size(); });
        const QStringList ids = longest->split(u',', Qt::SkipEmptyParts);
        // Taken out whether or not its ids name elements: an entry naming a
        // missing element must not hold up the others.
        pending.erase(longest);
        ElementList members;
        for (const auto &e : children_()) {
            if (e && e->groupID() && ids.contains(*e->groupID())) {
                if (e->tranRotate() != 0)
                    WdRect::setUpRoteDashRectBy(*e);
                members.append(e);
            }
        }
        const KoviRect box = FrameBounds::GetSelectedFrameBounds(members);
        for (const auto &m : members)
            placeInGroup(*m, box);
    }
}

namespace {

void resetContainer(const WdHandleChildLabel::ElementList &selected, bool withLocked)
{
    // With locks, the box comes from the bounds that include locked elements, and locked elements
    // are placed too.
    const KoviRect box = withLocked ? FrameBounds::GetSelectedFrameBoundsWithLocks(selected)
                                    : FrameBounds::GetSelectedFrameBounds(selected);
    for (const auto &e : selected) {
        // Deleted elements stay in the list but have isCreated cleared, so they are skipped.
        if (!e || !e->isCreated() || (!withLocked && e->isLocked()))
            continue;
        e->setContainerRect(WdRect::rectWithX(double(box.Left), double(box.Top), box.Size.width(), box.Size.height()));
        e->setTranContainerRect(
            WdRect::rectWithX(double(box.Left), double(box.Top), box.Size.width(), box.Size.height()));
        if (const WdRectPtr &t = e->tranRect())
            e->setRelativeRect(relativeTo(*t, box));
    }
}

} // namespace

void WdHandleChildLabel::resetContainerRect()
{
    resetContainer(selectedChildren(), false);
}

void WdHandleChildLabel::resetContainerRectWihtLock()
{
    resetContainer(selectedChildren(), true);
}

bool WdHandleChildLabel::isIntersectsRectByObj(const WdRectObject &element) const
{
    const WdRectPtr &t = element.tranRect();
    if (!t)
        return false;
    // Converts millimetres to band pixels: at DPI 203 and scaleTimes 2, one mm is about 15.98 px.
    const double scale = double(DPI()) / 25.4 * scaleTimesOf(*this);
    // A question only: the band view keeps the size the canvas gave it (a
    // band stretched here stayed on screen below a label without one).
    QPointF origin;
    if (const QObject *band = m_dashLabelView.data())
        origin = band->property("geometry").toRect().topLeft();
    // The feed direction gets 999 mm: horizontal printing lays it along x with the label width
    // along y. Without a band the origin is (0, 0).
    const QRectF bandRect = isPrintHorizontal() ? QRectF(origin, QSizeF(999 * scale, labelWidth() * scale))
                                                : QRectF(origin, QSizeF(labelWidth() * scale, 999 * scale));
    const QRectF r(origin.x() + t->x() * scale, origin.y() + t->y() * scale, t->width() * scale,
                   t->height() * scale);
    return bandRect.intersects(r);
}

bool WdHandleChildLabel::isContainsRectByObj(const WdRectObject &element) const
{
    const WdRectPtr &t = element.tranRect();
    if (!t)
        return false;
    const QObject *band = m_dashLabelView.data();
    // Without a band, the test only asks for an overlap with the label's true size in mm, not full
    // containment.
    if (!band)
        return QRectF(0, 0, trueLabelWidth(), trueLabelHeight()).intersects(t->bounds());
    const double f = double(DPI()) / 25.4;
    const QRect frame = band->property("geometry").toRect();
    QSizeF size = frame.size();
    // The band keeps its on-screen cross size; only the feed side becomes 999 mm, and toSize
    // rounds the result to whole pixels.
    if (isPrintHorizontal())
        size.setWidth(999 * f);
    else
        size.setHeight(999 * f);
    const QRectF bandRect(frame.topLeft(), size.toSize());
    const QRectF r(frame.x() + t->x() * f, frame.y() + t->y() * f, t->width() * f, t->height() * f);
    return bandRect.contains(r);
}
