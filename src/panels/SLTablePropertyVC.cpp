/*
 * Runs the table inspector panel: a single option row whose count, dash, border colour and border
 * width callbacks are wired in dealCallBack. An SLTable kept here holds the template for new
 * tables, and Add sizes it to the edited label before handing it to the callback. Row and column
 * counts update the template first and then change only the last selected table, through inserts,
 * appends or deletes under the panel's own label scope. The border colour board and the dash list
 * are built lazily in popovers and send their choices out as edits.
 */
#include "panels/SLTablePropertyVC.h"
#include "panels/PickerKeys.h"

#include "context/MenuHelper.h"
#include "document/DzUndo.h"
#include "document/settings/SLTable.h"
#include "elements/WdTable.h"
#include "label/WdLabel.h"
#include "panels/TableOptionCell.h"
#include "panels/widgets/ColorBoards.h"
#include "panels/widgets/DashLinePicker.h"
#include "platform/NotificationCenter.h"
#include "ui/Popover.h"
#include "util/SizeModel.h"

#include <QPointer>

SLTablePropertyVC::SLTablePropertyVC(QWidget *parent)
    : PropertyPanelFrame({QStringLiteral("表格"), kPanelType, 0, true, 8, QStringLiteral("table")}, parent)
    , m_defaultTable(std::make_unique<SLTable>())
{
    setObjectName(QStringLiteral("SLTablePropertyVC"));
    m_tableOptionCell = new TableOptionCell;
    addRow(m_tableOptionCell, kRowHeight);
    dealCallBack();
    // A new label starts the template at 2 × 2 in every page; no table of
    // any document is touched (the count fields reset themselves).
    NotificationCenter::shared().addObserver(this, QStringLiteral("SLCreateLabelNotic"), [this](const Notification &) {
        m_defaultTable->setRows(2);
        m_defaultTable->setCols(2);
    });
    finishSetup();
}

SLTablePropertyVC::~SLTablePropertyVC() = default;

WdObject &SLTablePropertyVC::defaultSettings() { return *m_defaultTable; }

void SLTablePropertyVC::addAction()
{
    if (!m_addTableCallBack)
        return;
    // Sized to the label as drawn; never rows or columns of no height.
    m_defaultTable->setUpSizeForEditedLabel();
    m_addTableCallBack(*m_defaultTable);
}

WdTable *SLTablePropertyVC::lastSelectedTable() const
{
    WdLabel *l = label();
    // Returns null with no label or an empty selection, and also when the last selected child is
    // not a WdTable.
    if (!l || l->selectedChildren().isEmpty())
        return nullptr;
    return qobject_cast<WdTable *>(l->selectedChildren().last().get());
}

void SLTablePropertyVC::fillFromLabel(WdLabel &l)
{
    m_tableOptionCell->setupObjPropertyWithEditLabel(&l);
    if (const WdTable *t = lastSelectedTable(); t && m_borderColorBoardVC)
        m_borderColorBoardVC->setBorderCorlor(t->borderColor().value_or(QString()));
}

void SLTablePropertyVC::fillFromDefaults()
{
    m_tableOptionCell->setupObjPropertyWithTextModel(m_defaultTable.get());
    if (m_borderColorBoardVC)
        m_borderColorBoardVC->setBorderCorlor(m_defaultTable->borderColor().value_or(QString()));
}

void SLTablePropertyVC::changeRows(int n, bool stepped)
{
    // Counts below 1 are ignored; a valid count reaches the template even when no table is
    // selected.
    if (n < 1)
        return;
    m_defaultTable->setRows(n);
    WdTable *t = lastSelectedTable();
    // A count equal to the table's current size changes nothing on the table.
    if (!t || n == t->rows())
        return;
    // The step goes to this panel's own label, whichever document is in front.
    DzUndo::LabelScope scope(label());
    // Example: going from 5 rows to 3 deletes rows 5 and 4, listed from the highest. A step from 3
    // to 4 adds row 4 at that index. A typed change from 3 to 6 appends 3 rows at the tail.
    if (n < t->rows()) {
        QList<int> doomed;
        for (int r = t->rows(); r > n; --r)
            doomed << r;
        t->deleteTableRowWithRows(doomed);
    } else if (stepped && n == t->rows() + 1) {
        t->addTableRowWithRowIndex(n);
    } else {
        t->addTableRowsToTheTail(n - t->rows());
    }
}

void SLTablePropertyVC::changeCols(int n, bool stepped)
{
    if (n < 1)
        return;
    // Columns follow the same rules as rows, using the column calls of WdTable.
    m_defaultTable->setCols(n);
    WdTable *t = lastSelectedTable();
    if (!t || n == t->cols())
        return;
    DzUndo::LabelScope scope(label());
    if (n < t->cols()) {
        QList<int> doomed;
        for (int c = t->cols(); c > n; --c)
            doomed << c;
        t->deleteTableColWithCols(doomed);
    } else if (stepped && n == t->cols() + 1) {
        t->addTableColWithColIndex(n);
    } else {
        t->addTableColsToTheTail(n - t->cols());
    }
}

void SLTablePropertyVC::dealCallBack()
{
    QPointer<SLTablePropertyVC> self(this);
    TableOptionCell *row = m_tableOptionCell;
    // Step callbacks pass stepped as true and typed counts pass false, and that flag decides
    // between inserting at an index and appending.
    row->didChangeRowCallBack = [self](int n) {
        if (self)
            self->changeRows(n, true);
    };
    row->didChangeColCallBack = [self](int n) {
        if (self)
            self->changeCols(n, true);
    };
    row->didCustomRowCallBack = [self](int n) {
        if (self)
            self->changeRows(n, false);
    };
    row->didCustomColCallBack = [self](int n) {
        if (self)
            self->changeCols(n, false);
    };
    row->setEditDashLineCllBack([self](QWidget *anchor) {
        if (!self)
            return;
        self->editDashLineTypeVC();
        self->showPopover(PickerKeys::kDashList, anchor);
    });
    row->editBorderColorCallBack = [self](QWidget *anchor) {
        if (!self)
            return;
        self->borderColorBoardVC();
        self->showPopover(PickerKeys::kBorderBoard, anchor);
    };
    // Empty entries and entries without a positive point size are ignored; the point size is
    // converted to millimetres before the lineWidth edit.
    row->setEditBorderHeightCallBack([self](const TableOptionCell::Entry &e) {
        // The entry carries its points; its title is never parsed back.
        if (self && e && e->pointSize() > 0)
            self->edit(MenuHelper::shared().ToMMFromPoint(e->pointSize()), QStringLiteral("lineWidth"));
    });
}

ColorBoardVC *SLTablePropertyVC::borderColorBoardVC()
{
    // The board starts from the last selected table's border colour, or from the template's colour
    // when no table is selected.
    popover(PickerKeys::kBorderBoard, [this](Popover *pop) {
        m_borderColorBoardVC = new ColorBoardVC;
        m_borderColorBoardVC->setPopover(pop);
        const WdTable *t = lastSelectedTable();
        m_borderColorBoardVC->setBorderCorlor(
            (t ? t->borderColor() : m_defaultTable->borderColor()).value_or(QString()));
        QPointer<SLTablePropertyVC> self(this);
        // A chosen colour edits borderColor and repaints the option row's colour box with it.
        m_borderColorBoardVC->setSelectedColorCallBack([self](const QString &c) {
            if (!self)
                return;
            self->edit(c, QStringLiteral("borderColor"));
            self->m_tableOptionCell->colorBox()->showColour(c);
        });
        m_borderColorBoardVC->groupDragsInOneUndoStep();
        return m_borderColorBoardVC;
    });
    return m_borderColorBoardVC;
}

EditDashLineTypeVC *SLTablePropertyVC::editDashLineTypeVC()
{
    // The factory builds the list only; the closed connection below is made after it.
    Popover *pop = popover(PickerKeys::kDashList, [this](Popover *) {
        m_editDashLineTypeVC = new EditDashLineTypeVC;
        QPointer<SLTablePropertyVC> self(this);
        // The list reports only a choice: closing it edits nothing.
        m_editDashLineTypeVC->setSelectedDashLineTypeCallBack([self](const DashLineTypeModel &m) {
            if (self)
                self->dashTypeChosen(m);
        });
        return m_editDashLineTypeVC;
    });
    // A property on the popover records that closed is already connected, so reopening never adds
    // a second connection that would clear the row's selection again.
    if (!pop->property("dashCloseWired").toBool()) {
        pop->setProperty("dashCloseWired", true);
        connect(pop, &Popover::closed, this, [this] { m_tableOptionCell->dashLineview()->setIsSelected(false); });
    }
    // The list marks the dash type the row shows.
    if (const auto &m = m_tableOptionCell->dashLineview()->model())
        m_editDashLineTypeVC->setDashLineType(m->dashLineType);
    return m_editDashLineTypeVC;
}

void SLTablePropertyVC::dashTypeChosen(const DashLineTypeModel &m)
{
    // The list is hidden if it exists. The row then shows a copy of the chosen model and drops its
    // selection mark, and the dash type goes out as a lineType edit.
    if (Popover *pop = popover(PickerKeys::kDashList, {}))
        pop->hide();
    DashLineMenuView *view = m_tableOptionCell->dashLineview();
    view->setModel(std::make_shared<DashLineTypeModel>(m));
    view->setIsSelected(false);
    view->update();
    edit(qint64(m.dashLineType), QStringLiteral("lineType"));
}
