/*
 * Turns a press, drag and release on the label canvas into selection changes, live moves, resizes,
 * rotations and table line edits, then records them as undo steps. handleBeginDragWithPoint picks
 * what the drag acts on and stores the start point, and for grouped or multi-select drags calls
 * setContainer to snapshot the selection box and each element's offset inside it.
 * handleDragingWithPoint then sends each pointer step to tableLineStep, handleStep (with
 * groupResizeStep for grouped elements) or moveStep, which write the live tran-prefixed rects and
 * table lists. handleEndDragWithPoint records those live values with DzUndo, folds live group and
 * container boxes back into the committed ones, and resizes an auto-height label.
 */
#include "document/FrameBounds.h"
#include "label/WdHandleTouchLabel.h"
#include "document/DzUndo.h"
#include "label/WdLabel.h"
#include "elements/WdTable.h"
#include "elements/WdText.h"
#include "platform/NotificationCenter.h"
#include "platform/SerialQueue.h"
#include "context/MenuHelper.h"

#include <cmath>

namespace {

// Needs e to be owned by a shared_ptr, since shared_from_this only works for such objects; a null
// pointer gives null.
std::shared_ptr<WdRectObject> sharedOf(WdRectObject *e)
{
    return e ? std::static_pointer_cast<WdRectObject>(e->shared_from_this()) : nullptr;
}

// Rebuilds r from its four values through rectWithX, for use as an undo value or a committed rect;
// null stays null.
WdRectPtr copyOf(const WdRectPtr &r)
{
    return r ? WdRect::rectWithX(r->x(), r->y(), r->width(), r->height()) : nullptr;
}

// True only when all four parts are finite, so a NaN or infinite result of a size division never
// becomes a live rect.
bool finite(const QRectF &r)
{
    return std::isfinite(r.x()) && std::isfinite(r.y()) && std::isfinite(r.width()) && std::isfinite(r.height());
}

// A live rectangle that is not a number in every part is never set.
void setLive(WdRectObject &e, const QRectF &r)
{
    if (finite(r))
        e.setTranRect(WdRect::rectWithX(r.x(), r.y(), r.width(), r.height()));
}

// Wraps a rect for DzUndo::addUndoObject; a null rect gives a QVariant holding a null pointer.
QVariant handleTouchLabelDragRectValue(const WdRectPtr &r)
{
    return QVariant::fromValue(r);
}

// Sums the first count entries of a comma list: "10,20,30" with count 2 gives 30. A missing list
// splits into one empty entry worth 0, and a count past the end stops at the last entry, so a bad
// row index cannot read out of range.
double sumOfFirst(const std::optional<QString> &list, int count)
{
    double sum = 0;
    const QStringList entries = list.value_or(QString()).split(u',');
    for (int i = 0; i < count && i < entries.size(); ++i)
        sum += double(entries[i].toFloat());
    return sum;
}

} // namespace

// Snapshots the bounding box of the whole selection as both the committed and the live container
// rect of every selected element, and stores each element's live rect as an offset from that box
// for moveStep's multi-select path. Example: box at (10,20) and element live at (15,30) give
// relative (5,10).
void WdHandleTouchLabel::setContainer()
{
    const KoviRect box = FrameBounds::GetSelectedFrameBounds(selectedChildren());
    for (const auto &e : selectedChildren()) {
        if (!e)
            continue;
        e->setContainerRect(WdRect::rectWithX(double(box.Left), double(box.Top), box.Size.width(), box.Size.height()));
        e->setTranContainerRect(
            WdRect::rectWithX(double(box.Left), double(box.Top), box.Size.width(), box.Size.height()));
        // An element without a live rect keeps whatever relative rect it had.
        if (const WdRectPtr &t = e->tranRect())
            e->setRelativeRect(WdRect::rectWithX(t->x() - double(box.Left), t->y() - double(box.Top), t->width(),
                                                 t->height()));
    }
}

// ---- start ----

void WdHandleTouchLabel::handleBeginDragWithPoint(QPointF point, Qt::KeyboardModifiers modifiers)
{
    // The handle code is reset before any check, so a refused drag does not keep the code of an
    // earlier handle.
    m_extendedPostionType = 10;
    // Only edit mode 2 on an unlocked label starts a drag.
    if (editMode() != 2 || isLocked())
        return;
    m_startPoint = point;
    // A handle under the point wins over selection: the drag becomes a resize or rotate of that
    // element and the selection is left as it is.
    m_extendedChild = extendedChild(point);
    if (m_extendedChild)
        return;
    const std::shared_ptr<WdRectObject> hit = selectedChild(point);
    m_selectedChild = hit;
    if (!hit)
        return;
    auto *cell = qobject_cast<WdText *>(hit.get());
    WdRectObject *cellTable = cell ? cell->parentTable() : nullptr;
    const bool multi = isMultiple();
    // Single-select mode on an ungrouped hit: the selection becomes just this element, except that
    // a table cell selects its whole table, plus the table's group peers, so the table moves as
    // one.
    if (!multi && !hit->isInGroup()) {
        deselectAllChildren();
        if (cellTable) {
            m_selectedChild = sharedOf(cellTable);
            selectChild(m_selectedChild);
            if (cellTable->isInGroup())
                selectedOtherGroupObjBy(m_selectedChild);
        } else {
            selectChild(hit);
        }
        return;
    }
    // A grouped hit selects itself and every other group member, then snapshots their container
    // box.
    if (hit->isInGroup()) {
        selectChild(hit);
        selectedOtherGroupObjBy(hit);
        setContainer();
        return;
    }
    // Multi-select: a cell is promoted to its table only when something other than tables and
    // their cells is already selected. all_of is true on an empty selection, so then the cell
    // itself is selected.
    const bool allTables = std::all_of(selectedChildren().begin(), selectedChildren().end(), [](const auto &e) {
        auto *t = qobject_cast<WdText *>(e.get());
        return qobject_cast<WdTable *>(e.get()) || (t && t->parentTable());
    });
    if (cellTable && !allTables) {
        m_selectedChild = sharedOf(cellTable);
        selectChild(m_selectedChild);
    } else {
        selectChild(hit);
    }
    // Without Shift or Control, a locked hit clears the selection and an unlocked one drops just
    // the locked members, so locked elements are not dragged along.
    if (!(modifiers & (Qt::ShiftModifier | Qt::ControlModifier))) {
        if (hit->isLocked())
            deselectAllChildren();
        else
            deselectLockChildren();
    }
    // Runs before setContainer so the box is measured after each rotated element has gone through
    // dealTranRotateByObj.
    for (const auto &e : selectedChildren()) {
        if (e && e->tranRotate() != 0)
            dealTranRotateByObj(*e);
    }
    setContainer();
}

// ---- steps ----

void WdHandleTouchLabel::handleDragingWithPoint(QPointF point, bool shiftDown)
{
    // Outside edit mode 2 or on a locked label nothing moves, but the auto-height label is still
    // re-measured.
    if (editMode() != 2 || isLocked()) {
        autoChangeLabel(false);
        return;
    }
    const auto &selected = selectedChildren();
    // A grabbed table line of type 2 or 3, stored while hovering by handleResizeWithPoint, takes
    // precedence when the last selected element is a table; that path skips the label re-measure.
    if (!selected.isEmpty() && qobject_cast<WdTable *>(selected.last().get())
        && (m_extendedTableLine.type == 2 || m_extendedTableLine.type == 3)) {
        tableLineStep(point);
        return;
    }
    // A handle on an unlocked element resizes or rotates it; anything else, including a handle on
    // a locked element, falls through to a move.
    if (m_extendedChild && !m_extendedChild->isLocked())
        handleStep(point, shiftDown);
    else
        moveStep(point);
    autoChangeLabel(false);
}

void WdHandleTouchLabel::tableLineStep(QPointF point)
{
    auto *table = qobject_cast<WdTable *>(selectedChildren().last().get());
    if (!table || !table->rect())
        return;
    if (m_extendedTableLine.type == 2) {
        // The new size is the pointer's distance from the table edge minus every row or column
        // before the grabbed one. Example: rows "10,20,30", row 2, table y 0, pointer y 35 give
        // above 10 and a new height of 25.
        const double above = sumOfFirst(table->rowHeight(), m_extendedTableLine.row - 1);
        editTableRowHeight(float(point.y() - (table->rect()->y() + above)));
    } else {
        const double left = sumOfFirst(table->colWidth(), m_extendedTableLine.col - 1);
        editTableColWidth(float(point.x() - (table->rect()->x() + left)));
    }
}

void WdHandleTouchLabel::moveStep(QPointF p)
{
    const std::shared_ptr<WdRectObject> e = m_selectedChild;
    if (!e || e->isLocked())
        return;
    // The moving flag is raised before the class and selection checks and is cleared in
    // handleEndDragWithPoint.
    setIsObjMoving(true);
    if (!(e->classType() & ClassType::Rect) || !selectedChildren().contains(e))
        return;
    const bool grouped = e->isSelectedChildrenInGroup();
    // Offsets are measured from the start point against committed rects, so each step replaces the
    // previous one: start (10,10) and pointer (15,12) give dx 5, dy 2, and a rect committed at
    // (20,30) goes live at (25,32) however many steps came before.
    const double dx = p.x() - m_startPoint.x(), dy = p.y() - m_startPoint.y();
    // A single ungrouped element moves directly from its committed rect.
    if (!isMultiple() && !grouped) {
        dealSingleAction(p);
        return;
    }
    if (!isMultiple()) {
        deselectLockChildren();
        // An element singled out of its group moves alone, and the live group boxes are then
        // rebuilt around the members.
        if (e->isGroupSingleSelected()) {
            dealSingleAction(p);
            resetObjTranGroupRect();
            return;
        }
        // Otherwise the whole group moves, iterating a copy of the selection: each member's live
        // group box is the committed one shifted by the offset, and its live rect sits at its
        // group-relative offset inside that box, keeping the current live size.
        for (const auto &x : ElementList(selectedChildren())) {
            if (!x || !x->isInGroup() || x->isLocked() || !x->groupRect() || !x->groupRelativeRect())
                continue;
            const WdRectPtr &g = x->groupRect();
            x->setTranGroupRect(WdRect::rectWithX(g->x() + dx, g->y() + dy, g->width(), g->height()));
            const WdRectPtr &rel = x->groupRelativeRect();
            const WdRectPtr live = x->tranRect() ? x->tranRect() : x->rect();
            setLive(*x, QRectF(x->tranGroupRect()->x() + rel->x(), x->tranGroupRect()->y() + rel->y(),
                               live ? live->width() : rel->width(), live ? live->height() : rel->height()));
            if (x->tranRotate() != 0)
                dealTranRotateByObj(*x);
        }
        return;
    }
    deselectLockChildren();
    // Multi-select: each unlocked member with a container snapshot from setContainer gets its live
    // container shifted by the offset and handed to updateGuideLineWith, and its live rect placed
    // from its relative rect through convertToSuperViewWithRect, again keeping the live size.
    for (const auto &x : ElementList(selectedChildren())) {
        if (!x || x->isLocked() || !x->containerRect() || !x->relativeRect())
            continue;
        if (x->tranRotate() != 0)
            dealTranRotateByObj(*x);
        const WdRectPtr &c = x->containerRect();
        double mX = c->x() + dx, mY = c->y() + dy;
        x->setTranContainerRect(WdRect::rectWithX(mX, mY, c->width(), c->height()));
        updateGuideLineWith(*x, &mX, &mY, true);
        const WdRectPtr &rel = x->relativeRect();
        const WdRectPtr live = x->tranRect() ? x->tranRect() : x->rect();
        const WdRectPtr moved = x->convertToSuperViewWithRect(*rel);
        setLive(*x, QRectF(moved->x(), moved->y(), live ? live->width() : rel->width(),
                           live ? live->height() : rel->height()));
    }
    // When the selection holds grouped elements, their live group boxes are rebuilt afterwards.
    if (grouped)
        resetObjTranGroupRect();
}

void WdHandleTouchLabel::handleStep(QPointF point, bool shift)
{
    const std::shared_ptr<WdRectObject> e = m_extendedChild;
    // R is the committed rect; the edge opposite the dragged handle is taken from it, so that edge
    // stays put for the whole drag.
    const WdRectPtr &R = e->rect();
    if (!R)
        return;
    const int c = int(m_extendedPostionType);
    if (c == WdRectObject::HandleRotate) {
        // Rotation is refused with several elements selected.
        if (isMultiple())
            return;
        const QPointF center = R->centerPoint();
        // atan2 gives the pointer's angle around the centre in radians; adding a quarter turn and
        // multiplying by 180/π gives degrees with 0 straight above the centre, because y grows
        // downward. Pointer above gives -π/2, so 0°; pointer to the right gives 90°.
        const float a = float(std::atan2(point.y() - center.y(), point.x() - center.x()));
        const float angle = float((double(a) + 1.5707963267948966) * 57.29577951308232);
        e->setTranRotate(angle);
        // The live rect is set again with its own bounds, so position and size stay the same.
        if (const WdRectPtr &t = e->tranRect())
            setLive(*e, t->bounds());
        return;
    }
    // Grouped elements resize their whole group instead, and only while enableDrag accepts the
    // point for this handle.
    if (e->isInGroup()) {
        if (e->enableDrag(point, c)) {
            m_isHidingHandles = false;
            groupResizeStep(point, shift);
        }
        return;
    }
    QPointF p = point;
    // For a rotated element the pointer is turned back by its rotation around the committed
    // centre, so the edges below are worked out in the unrotated frame. Code 10, the value set at
    // the start and end of each drag, uses the pointer as it is.
    if (e->tranRotate() != 0 && c != 10)
        p = WdRect::RotatePoint(point, R->centerPoint(), -double(e->tranRotate()));
    const WdRectPtr live = e->tranRect() ? e->tranRect() : R;
    double x = live->x(), y = live->y(), w = live->width(), h = live->height();
    // When enableDrag refuses the point, the live rect is rewritten unchanged and the step ends.
    if (!e->enableDrag(p, c)) {
        setLive(*e, QRectF(x, y, w, h));
        return;
    }
    m_isHidingHandles = false;
    const double right = R->x() + R->width(), bottom = R->y() + R->height();
    const bool corner = c >= WdRectObject::HandleTopLeft && c <= WdRectObject::HandleBottomRight;
    // Each handle moves only its own edges, and the opposite edge stays at the committed right or
    // bottom. Example: committed (10,10,40,20), right 50, left handle to x 20 gives x 20 and w 30.
    switch (c) {
    case WdRectObject::HandleLeft: x = p.x(); w = right - p.x(); break;
    case WdRectObject::HandleRight: w = p.x() - x; break;
    case WdRectObject::HandleTop: y = p.y(); h = bottom - p.y(); break;
    case WdRectObject::HandleBottom: h = p.y() - y; break;
    case WdRectObject::HandleTopLeft: x = p.x(); y = p.y(); w = right - p.x(); h = bottom - p.y(); break;
    case WdRectObject::HandleBottomLeft: x = p.x(); w = right - p.x(); h = p.y() - y; break;
    // Top-right with Shift keeps the top edge where it is, and the height is then set from the
    // width below.
    case WdRectObject::HandleTopRight:
        if (!shift)
            y = p.y();
        w = p.x() - x;
        h = bottom - p.y();
        break;
    case WdRectObject::HandleBottomRight: w = p.x() - x; h = p.y() - y; break;
    // Any other code ends the step with no change.
    default: return;
    }
    // Shift on a corner keeps the committed aspect ratio: 40×20 dragged to w 30 gives h 15.
    // Negative sizes become 0 and, except for bottom-right, the origin stops at the fixed right
    // and bottom edges, so dragging past the opposite corner collapses the rect instead of
    // flipping it.
    if (corner) {
        if (shift && R->width() != 0)
            h = R->height() * w / R->width();
        w = std::max(w, 0.0);
        h = std::max(h, 0.0);
        if (c != WdRectObject::HandleBottomRight) {
            x = std::min(x, right);
            y = std::min(y, bottom);
        }
    }
    setLive(*e, QRectF(x, y, w, h));
}

void WdHandleTouchLabel::groupResizeStep(QPointF p, bool shift)
{
    const std::shared_ptr<WdRectObject> e = m_extendedChild;
    // Q is the committed group box and G the live one. Fixed left and top edges come from Q, while
    // right and bottom handles grow from the live origin in G.
    const WdRectPtr &Q = e->groupRect();
    const WdRectPtr &G = e->tranGroupRect();
    if (!Q || !G || !e->groupID())
        return;
    const int c = int(m_extendedPostionType);
    const bool corner = c >= WdRectObject::HandleTopLeft && c <= WdRectObject::HandleBottomRight;
    double gx = G->x(), gy = G->y(), gw = G->width(), gh = G->height();
    const double qRight = Q->x() + Q->width(), qBottom = Q->y() + Q->height();
    // With Shift on a corner, the live group box keeps its current origin and size; only the
    // clamps below apply.
    if (!(corner && shift)) {
        switch (c) {
        case WdRectObject::HandleLeft: gx = p.x(); gw = qRight - p.x(); break;
        case WdRectObject::HandleRight: gw = p.x() - G->x(); break;
        case WdRectObject::HandleTop: gy = p.y(); gh = qBottom - p.y(); break;
        case WdRectObject::HandleBottom: gh = p.y() - G->y(); break;
        case WdRectObject::HandleTopLeft: gx = p.x(); gy = p.y(); gw = qRight - p.x(); gh = qBottom - p.y(); break;
        case WdRectObject::HandleBottomLeft: gx = p.x(); gw = qRight - p.x(); gh = p.y() - G->y(); break;
        case WdRectObject::HandleTopRight: gy = p.y(); gw = p.x() - G->x(); gh = qBottom - p.y(); break;
        case WdRectObject::HandleBottomRight: gw = p.x() - G->x(); gh = p.y() - G->y(); break;
        default: return;
        }
    }
    if (corner) {
        gw = std::max(gw, 0.0);
        gh = std::max(gh, 0.0);
    }
    // Every group member gets the same live box, with its origin capped at the member's own
    // committed right and bottom edge.
    const auto members = e->getSameGroupObjsBy(*e->groupID());
    if (members.isEmpty() || !members.first()->groupRect())
        return;
    for (const auto &m : members) {
        const WdRectPtr &mq = m->groupRect();
        double mx = gx, my = gy;
        if (mq) {
            mx = std::min(mx, mq->x() + mq->width());
            my = std::min(my, mq->y() + mq->height());
        }
        if (finite(QRectF(mx, my, gw, gh)))
            m->setTranGroupRect(WdRect::rectWithX(mx, my, gw, gh));
    }
    // Scale factors compare the first member's committed and live group boxes: a box 100 wide
    // dragged to 150 gives sx 1.5. A non-finite factor stops the step before any member's live
    // rect is placed.
    const WdRectPtr &q0 = members.first()->groupRect();
    const WdRectPtr &f = members.first()->tranGroupRect();
    // A flat group (zero width or height) is not scaled along that axis.
    const double sx = q0->width() != 0 ? f->width() / q0->width() : 1.0;
    const double sy = q0->height() != 0 ? f->height() / q0->height() : 1.0;
    if (!std::isfinite(sx) || !std::isfinite(sy))
        return;
    for (const auto &x : members) {
        const WdRectPtr &R = x->rect();
        const WdRectPtr &Qx = x->groupRect();
        if (!R || !Qx)
            continue;
        // A member with a rotated outline scales that outline into its group-relative rect and
        // live outline, then sizes its live rect from it: the element's longer side takes the
        // scale of the axis the outline is longer in. Example: outline taller than wide, element
        // 40×10, sy 2 and sx 1 give 80×10, centred on the live outline.
        if (const WdRectPtr &O = x->roteDashEndRect()) {
            const auto rel = WdRect::rectWithX((O->x() - Qx->x()) * sx, (O->y() - Qx->y()) * sy, O->width() * sx,
                                               O->height() * sy);
            x->setRoteDashGroupRelativeRect(rel);
            x->setRoteDashTranRect(x->convertToGroupSuperViewWithRect(*rel));
            const bool tall = O->height() > O->width();
            const bool widthLonger = R->width() > R->height();
            const double longer = widthLonger ? R->width() : R->height();
            const double shorter = widthLonger ? R->height() : R->width();
            const double newLonger = longer * (tall ? sy : sx), newShorter = shorter * (tall ? sx : sy);
            const double w = widthLonger ? newLonger : newShorter, h = widthLonger ? newShorter : newLonger;
            const QPointF centre = x->roteDashTranRect()->centerPoint();
            setLive(*x, QRectF(centre.x() - w / 2, centre.y() - h / 2, w, h));
        } else {
            // Other members scale their offset in the group and their size: a member 20 past the
            // group's left edge and 10 wide becomes 30 and 15 at sx 1.5, then is placed through
            // convertToGroupSuperViewWithRect.
            const auto rel = WdRect::rectWithX((R->x() - Qx->x()) * sx, (R->y() - Qx->y()) * sy,
                                               std::max(0.0, R->width() * sx), std::max(0.0, R->height() * sy));
            x->setGroupRelativeRect(rel);
            setLive(*x, x->convertToGroupSuperViewWithRect(*rel)->bounds());
        }
    }
}

// ---- end ----

void WdHandleTouchLabel::handleEndDragWithPoint(QPointF)
{
    // A finished rotation is committed for the selection through editSelectedChildrenWithValue,
    // with type 4 for barcodes and 1 otherwise.
    if (m_extendedPostionType == WdRectObject::HandleRotate && m_extendedChild) {
        const qint64 type = (m_extendedChild->classType() & ClassType::Barcode) ? 4 : 1;
        editSelectedChildrenWithValue(double(m_extendedChild->tranRotate()), QStringLiteral("endRotate"), type);
    }
    // A table line drag ends here: the grabbed line is cleared, and row heights and column widths
    // each become their own undo step only when the live list differs from the committed one. The
    // label re-measure below is skipped.
    if (m_extendedTableLine.type != 0) {
        m_extendedTableLine = WdTableLine();
        const auto *table = selectedChildren().isEmpty() ? nullptr : qobject_cast<WdTable *>(selectedChildren().last().get());
        if (table) {
            const WdObjectRef ref(sharedOf(const_cast<WdTable *>(table)));
            if (table->tranRowHeight() != table->rowHeight()) {
                DzUndo::begin();
                DzUndo::addUndoObject(ref, table->tranRowHeight().value_or(QString()), QStringLiteral("rowHeight"));
                DzUndo::end();
            }
            if (table->tranColWidth() != table->colWidth()) {
                DzUndo::begin();
                DzUndo::addUndoObject(ref, table->tranColWidth().value_or(QString()), QStringLiteral("colWidth"));
                DzUndo::end();
            }
        }
        return;
    }
    // Taken before the edit-mode check, because the auto-height reset further down runs in every
    // mode.
    WdLabel *edited = MenuHelper::shared().editLabel();
    if (editMode() == 2 && !isLocked()) {
        // Records the live rect, and the live rotated outline when there is one, of every member
        // of e's group as undo values; withLocked decides whether locked members are included.
        const auto recordGroup = [](const WdRectObject &e, bool withLocked) {
            for (const auto &m : e.getSameGroupObjsBy(e.groupID().value_or(QString()))) {
                if (!m || (!withLocked && m->isLocked()))
                    continue;
                DzUndo::addUndoObject(WdObjectRef(m), handleTouchLabelDragRectValue(copyOf(m->tranRect())), QStringLiteral("rect"));
                if (m->roteDashTranRect())
                    DzUndo::addUndoObject(WdObjectRef(m), handleTouchLabelDragRectValue(m->roteDashTranRect()),
                                          QStringLiteral("roteDashEndRect"));
            }
        };
        // Makes each member's live group box its committed one and recomputes its group-relative
        // offset from its live rect; it runs after the undo values are recorded.
        const auto settleGroup = [](const WdRectObject &e) {
            for (const auto &m : e.getSameGroupObjsBy(e.groupID().value_or(QString()))) {
                if (!m || !m->tranGroupRect())
                    continue;
                m->setGroupRect(copyOf(m->tranGroupRect()));
                if (const WdRectPtr &t = m->tranRect())
                    m->setGroupRelativeRect(WdRect::rectWithX(t->x() - m->groupRect()->x(),
                                                              t->y() - m->groupRect()->y(), t->width(), t->height()));
            }
        };
        // No usable handle owner means the drag was a move of the selected element.
        if (!m_extendedChild || m_extendedChild->isLocked()) {
            const std::shared_ptr<WdRectObject> e = m_selectedChild;
            if (e && !e->isLocked() && (e->classType() & ClassType::Rect)) {
                if (e->isInGroup()) {
                    DzUndo::begin();
                    recordGroup(*e, false);
                    DzUndo::end();
                    settleGroup(*e);
                } else if (selectedChildren().contains(e)) {
                    DzUndo::begin();
                    for (const auto &x : selectedChildren()) {
                        if (!x || x->isLocked())
                            continue;
                        DzUndo::addUndoObject(WdObjectRef(x), handleTouchLabelDragRectValue(copyOf(x->tranRect())), QStringLiteral("rect"));
                        if (x->roteDashTranRect())
                            DzUndo::addUndoObject(WdObjectRef(x), handleTouchLabelDragRectValue(x->roteDashTranRect()),
                                                  QStringLiteral("roteDashEndRect"));
                    }
                    DzUndo::end();
                    const KoviRect box = FrameBounds::GetSelectedFrameBounds(selectedChildren());
                    for (const auto &x : selectedChildren())
                        x->setContainerRect(WdRect::rectWithX(double(box.Left), double(box.Top), box.Size.width(),
                                                              box.Size.height()));
                }
            }
        } else {
            // Resize or rotate of the handle owner: a grouped owner records its whole group,
            // locked members included; a rotated owner records its outline and the rect from
            // resetRotateRectCenterPointBy, with dealTranRotateByObj run first when the outline is
            // missing.
            const std::shared_ptr<WdRectObject> e = m_extendedChild;
            DzUndo::begin();
            if (e->isInGroup()) {
                recordGroup(*e, true);
            } else if (e->tranRotate() != 0) {
                if (!e->roteDashTranRect())
                    dealTranRotateByObj(*e);
                const WdRectPtr r = WdRect::resetRotateRectCenterPointBy(*e);
                DzUndo::addUndoObject(WdObjectRef(e), handleTouchLabelDragRectValue(e->roteDashTranRect()), QStringLiteral("roteDashEndRect"));
                DzUndo::addUndoObject(WdObjectRef(e), handleTouchLabelDragRectValue(r), QStringLiteral("rect"));
            } else {
                DzUndo::addUndoObject(WdObjectRef(e), handleTouchLabelDragRectValue(copyOf(e->tranRect())), QStringLiteral("rect"));
            }
            DzUndo::end();
            if (e->isInGroup())
                settleGroup(*e);
        }
        // On continuous paper with auto height, a changed label size is committed and announced
        // only when the handle owner or the selected element lies on the label.
        const bool continuous = gapType() == ContinuousPaper && edited && edited->isAutoHeight();
        const bool sizeChanged = labelHeight() != trueLabelHeight() || labelWidth() != trueLabelWidth();
        const auto touches = [this](const std::shared_ptr<WdRectObject> &x) { return x && isIntersectsRectByObj(*x); };
        if (continuous && sizeChanged && (touches(m_extendedChild) || touches(m_selectedChild))) {
            editLabelWithValue(tranLabelHeight(), QStringLiteral("labelHeight"));
            NotificationCenter::shared().post(QStringLiteral("kDidChangeLabelHeightNotic"));
        }
    }
    autoChangeLabel(true);
    autoChangeLabelDocumentView();
    setIsObjMoving(false);
    m_extendedPostionType = 10;
    // When no created child lies on an auto-height continuous label, its height falls back to 10,
    // committed only if different, and the height notification is posted after a 500 ms delay.
    if (edited && edited->gapType() == ContinuousPaper && edited->isAutoHeight()) {
        const bool anyOnLabel = std::any_of(edited->children_().begin(), edited->children_().end(),
                                            [edited](const auto &x) {
                                                return x && x->isCreated() && edited->isIntersectsRectByObj(*x);
                                            });
        if (!anyOnLabel) {
            if (edited->labelHeight() != 10)
                edited->editLabelWithValue(10, QStringLiteral("labelHeight"));
            edited->setTranLabelHeight(10);
            MainQueue::after(500, [] { NotificationCenter::shared().post(QStringLiteral("kDidChangeLabelHeightNotic")); });
        }
    }
    setUpTextDynamicLineSpace();
    // A height notification is also posted when the editor's document view is shorter than the
    // children's bottom edge plus 44.
    if (const QObject *editor = static_cast<WdLabel *>(this)->labelEditor()) {
        const QVariant height = editor->property("labelDocumentViewHeight");
        const QRectF bounds = getChildRect();
        if (height.isValid() && height.toDouble() < bounds.y() + bounds.height() + 44)
            NotificationCenter::shared().post(QStringLiteral("kDidChangeLabelHeightNotic"));
    }
}
