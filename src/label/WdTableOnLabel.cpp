// WdTable's operations that read or change its label; defined with the label so that elements stay below it.
#include "elements/WdTable.h"

#include "document/DzUndo.h"
#include "document/FrameBounds.h"
#include "datasource/DzExcel.h"
#include "label/WdLabel.h"
#include "printer/SmallLabelPrinter.h"
#include "platform/NotificationCenter.h"
#include "platform/SerialQueue.h"
#include "context/MenuHelper.h"

#include <QPointer>
#include <QSet>

// ---- cells ----

void WdTable::addCell(const WdTextPtr &cell, int row, int col)
{
    if (!cell)
        return;
    WdLabel *own = label();
    // A new cell gets its default box before it observes itself and before
    // the label installs its redraw blocks: setting up hundreds of cells
    // then runs no handlers, and the table growing redraws and tells the
    // rulers once, through its own change, not once a cell.
    if (own && !cell->rect()) {
        cell->setLabel(own);
        cell->resetRect();
    }
    const WdTableCellDict &cells = cellDt();
    // Every cell is locked and tied to this table before it starts observing itself;
    // listCellsOnLabel relies on parentTable to tell this table's cells apart.
    cell->setIsLocked(true);
    cell->setParentTable(this);
    cell->initClassTypeAndAddObserver();
    (*cells)[cellKey(row, col)] = cell;
    if (own)
        own->addChild(cell);
}

void WdTable::listCellsOnLabel(const WdTableCellMap &before, const WdTableCellMap &after)
{
    WdLabel *own = label();
    if (!own)
        return;
    // Only cells this table handed to its label (addCell) are listed there.
    const auto handed = [this, own](const WdTextPtr &cell) {
        return cell && cell->label() == own && cell->parentTable() == this;
    };
    // kept holds every cell of the new map, whoever it belongs to; leaving holds cells this table
    // handed out before that the new map dropped.
    QSet<const WdRectObject *> kept, leaving;
    for (const auto &entry : after)
        if (entry.second)
            kept.insert(entry.second.get());
    QSet<const WdRectObject *> held;
    for (const auto &entry : before) {
        if (!handed(entry.second))
            continue;
        held.insert(entry.second.get());
        if (!kept.contains(entry.second.get()))
            leaving.insert(entry.second.get());
    }
    // Example: before A,B and after B,C, all handed here: A leaves the label's children, C is
    // added at the front unless already listed, and B is untouched.
    QList<std::shared_ptr<WdRectObject>> returning;
    for (const auto &entry : after)
        if (handed(entry.second) && !held.contains(entry.second.get()))
            returning.append(entry.second);
    WdLabel::ElementList &children = own->children_();
    if (!leaving.isEmpty())
        children.removeIf([&leaving](const std::shared_ptr<WdRectObject> &e) { return leaving.contains(e.get()); });
    if (returning.isEmpty())
        return;
    QSet<const WdRectObject *> listed;
    for (const auto &e : std::as_const(children))
        listed.insert(e.get());
    for (const auto &cell : std::as_const(returning))
        if (!listed.contains(cell.get()))
            children.prepend(cell);
}

WdTextPtr WdTable::makeEmptyCell(int row, int col)
{
    auto cell = std::make_shared<WdText>();
    cell->setHorAlignment(WdFontObject::Center);
    cell->setVerAlignment(1);
    cell->setFontHeight(44.0);
    cell->setContent(QString());
    cell->setRow(row);
    cell->setCol(col);
    const WdLabel *edited = MenuHelper::shared().editLabel();
    if (edited && edited->excel()) {
        cell->setContentType(WdContentObject::Data);
        // With spreadsheet data on the edited label the cell is a data cell whose old content and
        // data format start as its content, or a single space when it has none.
        const QString shown = cell->content().value_or(QStringLiteral(" "));
        cell->setOldContent(shown);
        cell->setTextDataFormat(shown);
    }
    return cell;
}

// ---- geometry ----

void WdTable::resetRect()
{
    WdRectObject::resetRect();
    const WdPropertyLabel *own = label();
    if (!own)
        own = MenuHelper::shared().editLabel();
    double x = own ? own->printX() : 0.0;
    double y = own ? own->printY() : 0.0;
    // Unless the connected printer is a small-label printer, the table starts a margin plus an
    // offset inside the printable origin; without any label it starts from 0,0.
    if (!connectedPrinterIsSmallLabel()) {
        x += WdRectObject::createRectMargin() + WdRectObject::createRectOffset();
        y += WdRectObject::createRectMargin() + WdRectObject::createRectOffset();
    }
    const double L = m_lineWidth;
    const QList<float> heights = listValues(m_rowHeight);
    const QList<float> widths = listValues(m_colWidth);
    // Each row adds its height and one line width on top of the first line: line width 0.5 and
    // rows 5 and 5 give height 0.5 + 5.5 + 5.5 = 11.5.
    double h = L, w = L;
    for (float v : heights)
        h += double(v) + L;
    for (float v : widths)
        w += double(v) + L;
    const WdRectPtr r = WdRect::rectWithX(x, y, w, h);
    setRect(r);
    setTranRect(r);
}

// ---- observation ----

void WdTable::observeValueForKeyPath(const QString &keyPath, QObject *object, const QVariantMap &change,
                                     void *context)
{
    if (keyPath == u"rect") {
        rescaleToRect();
    } else if (keyPath == u"rowHeight") {
        committedListChanged(true);
    } else if (keyPath == u"colWidth") {
        committedListChanged(false);
    } else if (keyPath == u"rows" || keyPath == u"cols") {
        // Adding rows or columns refits a continuous-paper label at once, but only when the count
        // that changed runs along the feed: columns with horizontal printing, rows otherwise.
        const WdLabel *edited = ownLabel();
        const bool horizontal = keyPath == u"cols";
        if (edited && edited->gapType() == WdPropertyLabel::ContinuousPaper
            && edited->isPrintHorizontal() == horizontal)
            refitContinuousLabel(horizontal);
    } else if (keyPath == u"tempCellDt") {
        applyCellDictionary(m_tempCellDt);
    }
    WdRectObject::observeValueForKeyPath(keyPath, object, change, context);
}

void WdTable::committedListChanged(bool rowsList)
{
    const std::optional<QString> &committed = rowsList ? m_rowHeight : m_colWidth;
    const std::optional<QString> &drawn = rowsList ? m_tranRowHeight : m_tranColWidth;
    // When the drawn list already equals the committed one nothing is copied and no refit is
    // scheduled.
    if (drawn == committed)
        return;
    if (rowsList)
        setTranRowHeight(m_rowHeight);
    else
        setTranColWidth(m_colWidth);
    const WdLabel *edited = ownLabel();
    if (!edited || edited->gapType() != WdPropertyLabel::ContinuousPaper)
        return;
    const bool horizontal = !rowsList;
    if (edited->isPrintHorizontal() != horizontal)
        return;
    // Later, once the edit that changed the list has settled.
    QPointer<WdTable> self(this);
    // QPointer drops the refit if the table is destroyed during the 110 ms wait.
    MainQueue::after(110, [self, horizontal] {
        if (self)
            self->refitContinuousLabel(horizontal);
    });
}

// The table's own label, falling back to the one in the editor when it has none.
WdLabel *WdTable::ownLabel() const
{
    if (WdLabel *own = label())
        return own;
    return MenuHelper::shared().editLabel();
}

void WdTable::refitContinuousLabel(bool horizontal)
{
    // The table's own label, and its undo history, even when another label
    // is edited by the time a delayed refit runs.
    WdLabel *edited = ownLabel();
    if (!edited)
        return;
    DzUndo::LabelScope scope(edited);
    const KoviRect box = FrameBounds::GetSelectedFrameBounds(edited->children_());
    // With horizontal printing the label's height side runs along x (trueLabelWidth then reads
    // it), so the extent is measured on x. Example: printY 1, box top 2, height 30 gives 34 mm.
    const double length = horizontal ? edited->printX() + double(box.Left) + box.Size.width() + 1
                                     : edited->printY() + double(box.Top) + box.Size.height() + 1;
    // An unchanged length makes no undo step and posts no notification.
    if (length == edited->labelHeight())
        return;
    edited->editLabelWithValue(length, QStringLiteral("labelHeight"));
    NotificationCenter::shared().post(QStringLiteral("kDidChangeLabelHeightNotic"));
}
