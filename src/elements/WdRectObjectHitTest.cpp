// Hit testing of elements: the element under a point, the control of a
// selected element under it, whether a handle may be dragged to it, and the
// grid line of a table under it.

#include "document/WdRectObject.h"

#include "document/WdContentObject.h"
#include "elements/WdTable.h"
#include "elements/WdText.h"

namespace {

bool contains(const WdRect &r, QPointF p)
{
    // Inclusive on all four edges: a box at x=10 with width 5 accepts x from 10 through 15.
    return r.x() <= p.x() && p.x() <= r.x() + r.width() && r.y() <= p.y() && p.y() <= r.y() + r.height();
}

bool contains(const WdRectPtr &r, QPointF p)
{
    // A null box never contains the point.
    return r && contains(*r, p);
}

// A data-bound text that is a table cell.
bool isDataCell(const WdRectObject &element)
{
    const auto *text = qobject_cast<const WdText *>(&element);
    // Only a text whose content is data-bound and that has a parent table counts.
    return text && text->contentType() == WdContentObject::Data && text->parentTable();
}

// The resize handles of a box turned by `angle`, in the order they are tried.
QList<std::pair<int, WdRectPtr>> resizeHandles(const WdRect &box, double angle)
{
    // Callers take the first handle that contains the point, so where two handle squares overlap,
    // the earlier one in this list wins.
    return {
        {WdRectObject::HandleLeft, box.trueLeftButtonRectByRotate(angle)},
        {WdRectObject::HandleTopLeft, box.trueLeftTopButtonRectByRotate(angle)},
        {WdRectObject::HandleBottomLeft, box.trueLeftBottomButtonRectByRotate(angle)},
        {WdRectObject::HandleRight, box.trueRightButtonRectByRotate(angle)},
        {WdRectObject::HandleTopRight, box.trueRightTopButtonRectByRotate(angle)},
        {WdRectObject::HandleBottomRight, box.trueRightBottomButtonRectByRotate(angle)},
        {WdRectObject::HandleTop, box.trueTopButtonRectByRotate(angle)},
        {WdRectObject::HandleBottom, box.trueBottomButtonRectByRotate(angle)},
    };
}

} // namespace

bool WdRectObject::selectedByPoint(QPointF point) const
{
    const WdRectPtr &r = rect();
    if (!r)
        return false;
    if (tranRotate() != 0.0f)
        point = WdRect::RotatePoint(point, r->centerPoint(), -double(tranRotate()));
    if (!isCreated())
        return false;
    // Allows one unit of slack outside each edge: a box at x=10 with width 20 accepts x from 9
    // through 31.
    return r->x() - 1 <= point.x() && point.x() <= r->x() + r->width() + 1 && r->y() - 1 <= point.y()
           && point.y() <= r->y() + r->height() + 1;
}

bool WdRectObject::extendedByPoint(QPointF point, int *tapPosition)
{
    const bool dataCell = isDataCell(*this);
    // As a side effect, a differing transformed box is copied into `rect` before testing, except
    // for data cells.
    if (!dataCell && tranRect() && (!rect() || !rect()->sameValues(*tranRect())))
        setRect(tranRect());
    const WdRectPtr &r = rect();
    const double angle = tranRotate();
    // Stores the handle code only when the caller passed a place for it; every hit returns true.
    const auto answer = [tapPosition](int code) {
        if (tapPosition)
            *tapPosition = code;
        return true;
    };
    // The cell button is tested before the created and selected checks, so a data cell reacts even
    // when it is not selected.
    if (dataCell && r) {
        // The button of a cell reacts on four times its size, right and down.
        const WdRectPtr b = r->trueRotateExcelButtonRectByRotate(angle);
        // A button at (50, 50) of size 2 x 2 reacts anywhere from 50 through 58 on both axes.
        if (b->x() <= point.x() && point.x() <= b->x() + 4 * b->width() && b->y() <= point.y()
            && point.y() <= b->y() + 4 * b->height())
            return answer(HandleDataColumn);
    }
    if (!isCreated() || !isSelected())
        return false;
    // A group without its box counts as no group.
    if (isInGroup() && tranGroupRect()) {
        // The group box's handles are tested unrotated (angle 0), and a grouped element offers no
        // rotate handle.
        for (const auto &[code, square] : resizeHandles(*tranGroupRect(), 0))
            if (contains(square, point))
                return answer(code);
    } else if (r) {
        for (const auto &[code, square] : resizeHandles(*r, angle))
            if (contains(square, point))
                return answer(code);
        // Only barcode and image class types get a rotate handle.
        if ((classType() & (ClassType::Barcode | ClassType::Image)) != 0
            && contains(r->trueRotateButtonRectByRotate(angle), point))
            return answer(HandleRotate);
    }
    const auto *content = qobject_cast<const WdContentObject *>(this);
    // Any selected data-bound content also offers the data-column button, tested at its true size
    // here.
    if (content && r && content->contentType() == WdContentObject::Data
        && contains(r->trueRotateExcelButtonRectByRotate(angle), point))
        return answer(HandleDataColumn);
    return false;
}

bool WdRectObject::enableDrag(QPointF point, int dragPosition) const
{
    const bool grouped = isInGroup();
    WdRectPtr reference;
    // Side handles are judged against the transformed box and corner handles against the plain
    // box; the group's box is used when the element is grouped and that box exists.
    if (dragPosition >= HandleLeft && dragPosition <= HandleBottom)
        reference = grouped && tranGroupRect() ? tranGroupRect() : tranRect();
    else if (dragPosition >= HandleTopLeft && dragPosition <= HandleBottomRight)
        reference = grouped && groupRect() ? groupRect() : rect();
    else
        return dragPosition == HandleRotate;
    if (!reference)
        return false;
    const WdRect &R = *reference;
    const double mw = minWidth(), mh = minHeight();
    // Each edge may move only while the box stays at least its minimum size: with x=10, width 30
    // and minimum 2, the left edge may go to x below 38 and the right edge to x from 12.
    const bool left = point.x() < R.x() + R.width() - mw;
    const bool right = point.x() >= R.x() + mw;
    const bool top = point.y() < R.y() + R.height() - mh;
    const bool bottom = point.y() >= R.y() + mh;
    switch (dragPosition) {
    case HandleLeft:
        return left;
    case HandleRight:
        return right;
    case HandleTop:
        return top;
    case HandleBottom:
        return bottom;
    case HandleTopLeft:
        return left && top;
    case HandleBottomLeft:
        return left && bottom;
    case HandleTopRight:
        return right && top;
    case HandleBottomRight:
        return right && bottom;
    default:
        return false;
    }
}

bool WdRectObject::extendedTableLineByPoint(QPointF point, WdTableLine *line) const
{
    WdTableLine ignored;
    // A null `line` writes into a local, so callers can ask only for the yes/no answer.
    WdTableLine &out = line ? *line : ignored;
    const auto *table = qobject_cast<const WdTable *>(this);
    const WdRectPtr &r = rect();
    if (!table || !r) {
        out.type = 0;
        return false;
    }
    const double L = table->lineWidth();
    bool hit = false;
    // Sums in single precision, as the lists hold their entries; entries
    // missing from a short list count as 0.
    const QList<float> heights = WdTable::listValues(table->rowHeight());
    const QList<float> widths = WdTable::listValues(table->colWidth());
    float s = 0;
    // The line after row i occupies a 2L-high band starting at y + (sum of heights 0..i) + i*L:
    // heights 10, 10 with L=0.5 put the first band from y+10 to y+11.
    for (int i = 0; i <= table->rows() - 2; ++i) {
        s += heights.value(i, 0.0f);
        if (contains(WdRect(r->x(), r->y() + double(s) + i * L, r->width(), 2 * L), point)) {
            out.row = i + 1;
            out.type = 2;
            // No loop stops at a hit, so a later line overrides an earlier one; if both a row line
            // and a column line match, `type` ends as 3 while `row` stays set.
            hit = true;
        }
    }
    s = 0;
    for (int j = 0; j <= table->cols() - 2; ++j) {
        s += widths.value(j, 0.0f);
        if (contains(WdRect(r->x() + double(s) + j * L, r->y(), 2 * L, r->height()), point)) {
            out.col = j + 1;
            out.type = 3;
            hit = true;
        }
    }
    if (!hit)
        out.type = 0;
    return hit;
}
