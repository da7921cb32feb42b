/*
 * Handles pointer input on the label canvas apart from drags: hit tests, hover cursors, single,
 * double and release clicks, table cell drill-down and a delayed data-column action. Hit tests on
 * elements walk the children from last to first, so the topmost element wins, while handle tests
 * store the grabbed handle's code in m_extendedPostionType and the hovered table line in
 * m_extendedTableLine for the drag code to read. The rest keeps sizes in step: autoChangeLabel
 * sets the live height of an auto-height label from the children on it, table row and column edits
 * move one border between two neighbours, and text line spacing is recomputed from laid-out text.
 */
#include "document/FrameBounds.h"
#include "printer/SmallLabelPrinter.h"
#include "label/WdHandleTouchLabel.h"
#include "document/WdContentObject.h"
#include "label/WdLabel.h"
#include "elements/DzFont.h"
#include "elements/WdBorderObject.h"
#include "elements/WdTable.h"
#include "elements/WdText.h"
#include "platform/NotificationCenter.h"
#include "platform/NumberText.h"
#include "context/MenuHelper.h"
#include "printer/Product.h"
#include "render/TextLayoutDrawing.h"
#include "render/TextStringBuilder.h"

#include <QTimer>
#include <cmath>

namespace {

// Needs e to be owned by a shared_ptr for shared_from_this; null gives null.
std::shared_ptr<WdRectObject> sharedRectOf(WdRectObject *e)
{
    return e ? std::static_pointer_cast<WdRectObject>(e->shared_from_this()) : nullptr;
}

} // namespace

// ---- hit tests ----

std::shared_ptr<WdRectObject> WdHandleTouchLabel::selectedChild(QPointF point)
{
    // Walks children from last to first so the topmost matching element wins.
    std::shared_ptr<WdRectObject> hit;
    for (auto it = children_().crbegin(); it != children_().crend(); ++it) {
        if (*it && (*it)->selectedByPoint(point)) {
            hit = *it;
            break;
        }
    }
    // In edit mode 2 with no table line grabbed, a hit on a table resolves to the cell under the
    // point when there is one.
    if (hit && editMode() == 2 && m_extendedTableLine.type == 0) {
        if (auto *table = qobject_cast<WdTable *>(hit.get())) {
            if (WdTextPtr cell = table->cellWithPoint(point))
                return cell;
        }
    }
    return hit;
}

std::shared_ptr<WdRectObject> WdHandleTouchLabel::selectedGroupChild(QPointF p) const
{
    for (auto it = children_().crbegin(); it != children_().crend(); ++it) {
        const auto &e = *it;
        if (!e || !e->isCreated() || !e->groupRect())
            continue;
        // The group box is grown by 1 on every side with its edges excluded, so a point at g.x() -
        // 1 misses and one at g.x() - 0.5 hits.
        const QRectF g = e->groupRect()->bounds();
        if (g.x() - 1 < p.x() && p.x() < g.right() + 1 && g.y() - 1 < p.y() && p.y() < g.bottom() + 1)
            return e;
    }
    return nullptr;
}

bool WdHandleTouchLabel::clickedGraphicIsSelectedBy(QPointF point)
{
    for (const auto &e : children_()) {
        if (e && e->selectedByPoint(point))
            return true;
    }
    // A point on a handle of the element whose handle was last found also counts.
    return m_extendedChild && m_extendedChild->enableDrag(point, int(m_extendedPostionType));
}

std::shared_ptr<WdRectObject> WdHandleTouchLabel::extendedChild(QPointF point)
{
    // Every child is tested and a later match replaces an earlier one, so the last child in list
    // order with a handle under the point wins and m_extendedPostionType holds that handle's code.
    // A miss leaves the stored code unchanged.
    std::shared_ptr<WdRectObject> result;
    const std::shared_ptr<WdRectObject> last = selectedChildren().isEmpty() ? nullptr : selectedChildren().last();
    auto *lastText = qobject_cast<WdText *>(last.get());
    for (const auto &e : children_()) {
        if (!e)
            continue;
        std::shared_ptr<WdRectObject> tested = e;
        // While a cell is the last selection, each table is tested through the last cell of the
        // merged block holding that selected cell, not through the table itself.
        if (lastText && qobject_cast<WdTable *>(e.get()))
            tested = getGroupLastTextByFirstText(std::static_pointer_cast<WdText>(last));
        int code = int(m_extendedPostionType);
        if (tested && tested->extendedByPoint(point, &code)) {
            m_extendedPostionType = code;
            result = tested;
        }
    }
    return result;
}

std::shared_ptr<WdText> WdHandleTouchLabel::getGroupLastTextByFirstText(const std::shared_ptr<WdText> &cell) const
{
    if (!cell)
        return cell;
    auto *table = qobject_cast<WdTable *>(cell->parentTable());
    if (!table || !table->group() || table->group()->isEmpty())
        return cell;
    // The group string lists merged blocks as "r1,c1,r2,c2" separated by semicolons, and blocks
    // with fewer than four numbers are skipped. For a cell inside a block the bottom-right cell
    // comes back: with "1,1,2,3", the cell at row 2, column 2 gives the cell at row 2, column 3.
    // Otherwise the cell itself is returned.
    for (const QString &block : table->group()->split(u';', Qt::SkipEmptyParts)) {
        const QStringList n = block.split(u',');
        if (n.size() < 4)
            continue;
        const int r1 = String::intValue(n[0]), c1 = String::intValue(n[1]);
        const int r2 = String::intValue(n[2]), c2 = String::intValue(n[3]);
        if (cell->row() >= r1 && cell->row() <= r2 && cell->col() >= c1 && cell->col() <= c2) {
            if (WdTextPtr end = table->cellWithRow(r2, c2))
                return end;
            return cell;
        }
    }
    return cell;
}

// ---- handlers ----

std::optional<Qt::CursorShape> WdHandleTouchLabel::handleResizeWithPoint(QPointF point)
{
    // Also stores the handle owner, so hovering decides which element a following drag resizes.
    m_extendedChild = extendedChild(point);
    std::optional<Qt::CursorShape> cursor;
    if (!m_extendedChild) {
        cursor = Qt::ArrowCursor;
    } else {
        switch (m_extendedPostionType) {
        case WdRectObject::HandleLeft:
        case WdRectObject::HandleRight: cursor = Qt::SizeHorCursor; break;
        case WdRectObject::HandleTop:
        case WdRectObject::HandleBottom: cursor = Qt::SizeVerCursor; break;
        case WdRectObject::HandleTopLeft:
        case WdRectObject::HandleBottomRight: cursor = Qt::SizeFDiagCursor; break;
        case WdRectObject::HandleBottomLeft:
        case WdRectObject::HandleTopRight: cursor = Qt::SizeBDiagCursor; break;
        case WdRectObject::HandleRotate: cursor = Qt::OpenHandCursor; break;
        default: break; // the data-column button keeps the cursor
        }
    }
    const auto &selected = selectedChildren();
    // With a table last in the selection, a table line under the point overrides the cursor (type
    // 2 vertical, type 3 horizontal) and is remembered for tableLineStep; off a line the
    // remembered line is cleared.
    if (!selected.isEmpty() && qobject_cast<WdTable *>(selected.last().get())) {
        WdTableLine line;
        if (selected.last()->extendedTableLineByPoint(point, &line)) {
            m_extendedTableLine = line;
            if (line.type == 2)
                cursor = Qt::SizeVerCursor;
            else if (line.type == 3)
                cursor = Qt::SizeHorCursor;
        } else {
            m_extendedTableLine = WdTableLine();
        }
    }
    return cursor;
}

void WdHandleTouchLabel::handleTouchDownWithPoint(QPointF point)
{
    if (editMode() != 2)
        return;
    const std::shared_ptr<WdRectObject> handleOwner = extendedChild(point);
    if (!handleOwner && !isMultiple()) {
        const std::shared_ptr<WdRectObject> hit = selectedChild(point);
        // A press on empty canvas with something selected clears the selection and forgets the
        // table being drilled into.
        if (!selectedChildren().isEmpty() && !hit) {
            deselectAllChildrenAndRedraw();
            m_oldTable.reset();
            return;
        }
        // Pressing an unselected element: the first press on a table cell selects its table and
        // remembers it in m_oldTable. While a table is remembered, a press on any text selects
        // that text itself, and a text outside a table clears the memory.
        if (!hit || !hit->isSelected()) {
            deselectAllChildren();
            auto *text = qobject_cast<WdText *>(hit.get());
            if (text && m_oldTable) {
                selectChild(hit);
                if (!text->parentTable())
                    m_oldTable.reset();
            } else if (text && text->parentTable()) {
                m_oldTable = sharedRectOf(text->parentTable());
                selectChild(m_oldTable);
            } else {
                selectChild(hit);
            }
        }
        // Group peers of the remembered table, or else of the hit, join the selection.
        if (m_oldTable && m_oldTable->isInGroup())
            selectedOtherGroupObjBy(m_oldTable);
        else if (hit && hit->isInGroup())
            selectedOtherGroupObjBy(hit);
        return;
    }
    // A press on the data-column handle of a data content element arms a single-shot timer that is
    // created once and reused. Each press restarts it and replaces the pending element, and
    // clickExcelAction runs on timeout only if the pending element is still set.
    if (handleOwner && m_extendedPostionType == WdRectObject::HandleDataColumn) {
        auto *content = qobject_cast<WdContentObject *>(handleOwner.get());
        if (content && content->contentType() == WdContentObject::Data) {
            if (!m_clickExcelTimer) {
                m_clickExcelTimer = new QTimer(this);
                m_clickExcelTimer->setSingleShot(true);
                m_clickExcelTimer->setInterval(kClickExcelDelayMs);
                connect(m_clickExcelTimer, &QTimer::timeout, this, [this] {
                    if (m_pendingExcelElement)
                        clickExcelAction(m_pendingExcelElement.data());
                });
            }
            m_pendingExcelElement = handleOwner.get();
            m_clickExcelTimer->start();
        }
    }
}

void WdHandleTouchLabel::handleClickOnceWithPoint(QPointF point)
{
    // Presses on a data-column handle and modes other than 2 never deselect.
    if ((m_extendedPostionType == WdRectObject::HandleDataColumn && m_extendedChild) || editMode() != 2)
        return;
    // Multi-select keeps the selection when the click lands on a selected element or on a cell of
    // a selected table.
    if (isMultiple()) {
        const std::shared_ptr<WdRectObject> hit = selectedChild(point);
        if (hit && hit->isSelected())
            return;
        if (auto *cell = qobject_cast<WdText *>(hit.get()); cell && cell->parentTable()
                                                               && cell->parentTable()->isSelected())
            return;
    } else {
        // Single-select deselects only when the selected element is grouped and the click falls
        // outside every group box; every other click returns here.
        if (!m_selectedChild || !m_selectedChild->isInGroup() || selectedGroupChild(point))
            return;
    }
    deselectAllChildrenAndRedraw();
    if (m_deselectCallBack) {
        // The callback is copied before the call, so the invoked function stays alive even if the
        // member is replaced while it runs.
        const auto block = m_deselectCallBack;
        block();
    }
}

namespace {

// Singles `picked` out of its group: the others leave the selection.
void singleOut(WdHandleChildLabel &label, const std::shared_ptr<WdRectObject> &picked)
{
    // Every member, picked included, is flagged group-single-selected, which
    // selectedOtherGroupObjBy and moveStep check; then all other members are unselected and
    // removed from the selection.
    const auto members = picked->getSameGroupObjsBy(picked->groupID().value_or(QString()));
    for (const auto &m : members)
        m->setIsGroupSingleSelected(true);
    for (const auto &m : members) {
        if (m == picked)
            continue;
        m->setIsSelected(false);
        label.selectedChildren().removeAll(m);
    }
}

} // namespace

void WdHandleTouchLabel::handleClickTwiceWithPoint(QPointF point)
{
    if ((m_extendedPostionType == WdRectObject::HandleDataColumn && m_extendedChild) || editMode() != 2)
        return;
    deselectAllChildren();
    const std::shared_ptr<WdRectObject> hit = selectedChild(point);
    // A double click replaces the whole selection with the element under the point; non-text hits
    // stop here.
    selectChild(hit, true);
    auto *text = qobject_cast<WdText *>(hit.get());
    if (!text)
        return;
    if (hit->isInGroup())
        singleOut(*this, hit);
    // Text and address elements enter editing only when the right bar is open and the last
    // selected element is a text.
    if ((hit->classType() & (ClassType::Text | ClassType::Address)) && MenuHelper::shared().rightBarIsOpen()) {
        const auto &selected = selectedChildren();
        auto *last = selected.isEmpty() ? nullptr : qobject_cast<WdText *>(selected.last().get());
        // A free text starts editing when it lies on the label the overlay shows.
        if (last && (last->parentTable() || isContainsRectByObj(*last)))
            last->setIsEdit(true);
    }
}

void WdHandleTouchLabel::handleClickOnceUpWithPoint(QPointF point)
{
    const std::shared_ptr<WdRectObject> hit = selectedChild(point);
    if (!hit)
        return;
    // Counts releases on the element. From the second release on, a grouped element is singled out
    // of its group as singleOut does, with the notification posted after the flags are set and
    // before the others leave the selection.
    hit->setClickIndex(hit->clickIndex() + 1);
    if (hit->isInGroup() && hit->clickIndex() > 1) {
        const auto members = hit->getSameGroupObjsBy(hit->groupID().value_or(QString()));
        for (const auto &m : members)
            m->setIsGroupSingleSelected(true);
        NotificationCenter::shared().post(QStringLiteral("DidRevicedSelectChildNotification"), hit.get());
        for (const auto &m : members) {
            if (m == hit)
                continue;
            m->setIsSelected(false);
            selectedChildren().removeAll(m);
        }
    }
}

void WdHandleTouchLabel::selectedOtherGroupObjBy(const std::shared_ptr<WdRectObject> &element)
{
    // Does nothing for an unselected element, one singled out of its group, or one without a group
    // ID.
    if (!element || !element->isSelected() || element->isGroupSingleSelected() || !element->groupID())
        return;
    for (const auto &m : element->getSameGroupObjsBy(*element->groupID())) {
        if (m && m != element)
            selectChild(m, false);
    }
}

void WdHandleTouchLabel::clickExcelAction(WdRectObject *element)
{
    // Copied before the call, as with the deselect callback.
    if (m_clickExcelCallBack) {
        const auto block = m_clickExcelCallBack;
        block(element);
    }
}

// ---- sizes ----

void WdHandleTouchLabel::autoChangeLabel(bool changed)
{
    WdLabel *edited = MenuHelper::shared().editLabel();
    if (!edited || !edited->isAutoHeight())
        return;
    ElementList touching;
    for (const auto &e : children_()) {
        if (e && isIntersectsRectByObj(*e))
            touching.append(e);
    }
    // The length is the far edge of the children touching the label along the print direction:
    // left plus width when printing horizontally, top plus height otherwise. A box with top 5 and
    // height 40 gives 45; the result is held to 10..999, and 10 is used when nothing touches.
    double length = 10;
    if (!touching.isEmpty()) {
        const KoviRect box = FrameBounds::GetSelectedFrameBounds(touching);
        length = isPrintHorizontal() ? double(box.Left) + box.Size.width() : double(box.Top) + box.Size.height();
        length = std::clamp(length, 10.0, 999.0);
    }
    setTranLabelHeight(length);
    // changed picks the did-change block at drag end and the will-change block during drag steps.
    if (const Block block = changed ? didChangedLabelWHBlock() : willChangedLabelWHBlock())
        block();
    if (touching.isEmpty())
        return;
    // Borders attached to the label edge are refitted to the label's true size, committed and
    // live, but only when some child touches the label.
    for (const auto &e : children_()) {
        auto *border = qobject_cast<WdBorderObject *>(e.get());
        if (!border || !border->isAttachLabelEdge())
            continue;
        border->setTranRect(WdRect::rectWithX(0, 0, edited->trueLabelWidth(), edited->trueLabelHeight()));
        border->setRect(WdRect::rectWithX(0, 0, edited->trueLabelWidth(), edited->trueLabelHeight()));
    }
}

void WdHandleTouchLabel::autoChangeLabelDocumentView()
{
    if (const Block block = didChangeLabelDocumentWHBlock())
        block();
}

QRectF WdHandleTouchLabel::getChildRect() const
{
    // Bounding box of all children, selected or not.
    const KoviRect box = FrameBounds::GetSelectedFrameBounds(children_());
    return QRectF(double(box.Left), double(box.Top), box.Size.width(), box.Size.height());
}

void WdHandleTouchLabel::setUpTextDynamicLineSpace()
{
    // Iterates a copy of the selection; a table's cells are visited row by row from 1, and missing
    // cells are skipped.
    const ElementList selected = selectedChildren();
    for (const auto &e : selected) {
        if (auto *text = qobject_cast<WdText *>(e.get())) {
            setUpTextDynamicLineSpaceByText(*text);
        } else if (auto *table = qobject_cast<WdTable *>(e.get())) {
            for (int r = 1; r <= table->rows(); ++r)
                for (int c = 1; c <= table->cols(); ++c)
                    if (WdTextPtr cell = table->cellWithRow(r, c))
                        setUpTextDynamicLineSpaceByText(*cell);
        }
    }
}

void WdHandleTouchLabel::setUpTextDynamicLineSpaceByText(WdText &text)
{
    const auto &styled = text.currentAttributedString();
    if (!styled || styled->isEmpty() || !text.tranRect())
        return;
    // Dots per millimetre from the printer DPI: 203 DPI gives about 7.99.
    const double dots = double(DPI()) / 25.4;
    // The first character's size in millimetres picks a font entry whose whole pound value starts
    // the sum, and the descent of every line laid out at the text's live width in dots is added.
    const double heightMM = TextStringBuilder::pixelSizeAt(*styled, 0) / dots;
    const auto entry = DzFont::fontWithRealHeight(heightMM);
    double sum = entry ? std::trunc(entry->fontPound()) : 0;
    for (const auto &line : TextLayoutDrawing::layOut(*styled, dots * text.tranRect()->width()).lines)
        sum += line.descent;
    // The sum is truncated to an int. A text whose spacing is still 0 takes it without an undo
    // step; a later change is stored and, for auto-size text, recorded as a lineSpace undo step.
    const int n = int(sum);
    if (text.dynamicLineSpace() == 0)
        text.setDynamicLineSpace(n);
    if (text.dynamicLineSpace() != n) {
        text.setDynamicLineSpace(n);
        if (text.isAutoSize()) {
            DzUndo::begin();
            DzUndo::addUndoObject(WdObjectRef(&text), 0, QStringLiteral("lineSpace"));
            DzUndo::end();
        }
    }
}

double WdHandleTouchLabel::minimumCellSize()
{
    // Smallest row height or column width a table line drag leaves: 1 with a small-label printer
    // connected, 5 otherwise.
    return connectedPrinterIsSmallLabel() ? 1 : 5;
}

WdRectObject *WdHandleTouchLabel::selectedTable() const
{
    // A selected cell counts as its table; anything else that is not a table gives null.
    if (selectedChildren().isEmpty())
        return nullptr;
    WdRectObject *last = selectedChildren().last().get();
    if (auto *cell = qobject_cast<WdText *>(last); cell && cell->parentTable())
        last = cell->parentTable();
    return qobject_cast<WdTable *>(last) ? last : nullptr;
}

void WdHandleTouchLabel::editTableRowHeight(float height)
{
    editTableLineSize(height, true);
}

void WdHandleTouchLabel::editTableColWidth(float width)
{
    editTableLineSize(width, false);
}

void WdHandleTouchLabel::editTableLineSize(float size, bool rows)
{
    auto *table = qobject_cast<WdTable *>(selectedTable());
    if (!table)
        return;
    // The grabbed line lies between row or column k and the next one, entries k-1 and k of the
    // list, so k outside 1 to size-1 does nothing.
    const int k = rows ? m_extendedTableLine.row : m_extendedTableLine.col;
    QStringList list = (rows ? table->rowHeight() : table->colWidth()).value_or(QString()).split(u',');
    if (k < 1 || k >= list.size())
        return;
    // Only those two entries change and their sum s is kept, so the table's total size stays the
    // same.
    const float oldA = list[k - 1].toFloat(), oldB = list[k].toFloat();
    const float s = oldA + oldB;
    const double m = minimumCellSize();
    // Both neighbours cannot keep the minimum: the step is refused, so the
    // sizes keep adding up to the table's.
    if (double(s) < 2 * m)
        return;
    // The first entry takes the new size, at least 1, and the second takes what is left; each is
    // then held to at least m and at most s minus m. Example: entries 20 and 30, m 5 and size 2
    // give 2.000 and 48.000, which become 5 and 45.
    const float a = std::max(size, 1.0f);
    list[k - 1] = QString::asprintf("%.3f", double(a));
    list[k] = QString::asprintf("%.3f", double(s - a));
    if (m >= list[k - 1].toDouble())
        list[k - 1] = QString::asprintf("%f", m);
    if (m >= list[k].toDouble())
        list[k] = QString::asprintf("%f", m);
    const double b = double(oldA) + double(oldB) - m;
    if (QString::asprintf("%.3f", double(a)).toDouble() > b)
        list[k - 1] = QString::asprintf("%f", b);
    if (QString::asprintf("%.3f", double(s - a)).toDouble() > b)
        list[k] = QString::asprintf("%f", b);
    // Only the live list is written; handleEndDragWithPoint records it for undo.
    if (rows)
        table->setTranRowHeight(list.join(u','));
    else
        table->setTranColWidth(list.join(u','));
}

void WdHandleTouchLabel::dealSingleAction(QPointF p)
{
    // Offsets come from each element's committed rect and the drag start point, so repeated steps
    // do not add up; locked elements and those without a committed rect are skipped.
    const ElementList selected = selectedChildren();
    for (const auto &e : selected) {
        if (!e || e->isLocked() || !e->rect())
            continue;
        const WdRectPtr &r = e->rect();
        e->setTranRect(WdRect::rectWithX(r->x() + p.x() - m_startPoint.x(), r->y() + p.y() - m_startPoint.y(),
                                         r->width(), r->height()));
        if (e->tranRotate() != 0)
            dealTranRotateByObj(*e);
    }
}

void WdHandleTouchLabel::resetObjTranGroupRect()
{
    // For each selected grouped element, every member of its group gets a live group box equal to
    // the bounding box of the whole group.
    const ElementList selected = selectedChildren();
    for (const auto &e : selected) {
        if (!e || !e->groupID() || !e->isInGroup())
            continue;
        const auto members = e->getSameGroupObjsBy(*e->groupID());
        const KoviRect box = FrameBounds::GetSelectedFrameBounds(members);
        for (const auto &m : members)
            m->setTranGroupRect(
                WdRect::rectWithX(double(box.Left), double(box.Top), box.Size.width(), box.Size.height()));
    }
}
