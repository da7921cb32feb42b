/*
 * Holds the logic the shape and line panels share: building the outline colour board and the dash
 * list through popover factories, and wiring the option and style rows' callbacks to edits. Each
 * board keeps a pointer in the panel and sends choices back through a QPointer-guarded lambda that
 * calls edit with a property name. addStyleRows stores the style row and swatch that later
 * callbacks use, so it must run before any choice arrives. Boards start from defaultBorderColor
 * and defaultLineType, and showOnBoards keeps already-built boards in step afterwards.
 */
#include "panels/ShapeStylePanel.h"
#include "panels/PickerKeys.h"

#include "context/MenuHelper.h"
#include "document/DzUndo.h"
#include "panels/ShapeKindChooser.h"
#include "panels/StyleRowPieces.h"
#include "panels/widgets/ColorBoards.h"
#include "panels/widgets/DashLinePicker.h"
#include "ui/Popover.h"
#include "util/SizeModel.h"

#include <QPointer>

void ShapeStylePanel::groupDragsInOneUndo(ColorBoardBase *board)
{
    board->groupDragsInOneUndoStep();
}

// The null checks let this run before either board has been opened.
void ShapeStylePanel::showOnBoards(const QString &borderColor, qint64 lineType)
{
    if (m_borderColorBoardVC)
        m_borderColorBoardVC->setBorderCorlor(borderColor);
    if (m_editDashLineTypeVC)
        m_editDashLineTypeVC->setDashLineType(lineType);
}

ColorBoardVC *ShapeStylePanel::borderColorBoardVC()
{
    // The factory receives the popover and hands it to the board.
    popover(PickerKeys::kBorderBoard, [this](Popover *pop) {
        m_borderColorBoardVC = new ColorBoardVC;
        m_borderColorBoardVC->setPopover(pop);
        // A new board starts at the subclass's default colour.
        m_borderColorBoardVC->setBorderCorlor(defaultBorderColor());
        // The callback may outlive the panel; the QPointer makes it return instead of touching a
        // deleted panel.
        QPointer<ShapeStylePanel> self(this);
        m_borderColorBoardVC->setSelectedColorCallBack([self](const QString &c) {
            if (!self)
                return;
            // Edits under the key borderColor, then mirrors the colour on the swatch when
            // addStyleRows has stored one.
            self->edit(c, QStringLiteral("borderColor"));
            if (self->m_borderBox)
                self->m_borderBox->showColour(c);
        });
        groupDragsInOneUndo(m_borderColorBoardVC);
        return m_borderColorBoardVC;
    });
    // Returns the stored pointer, which stays null if the factory never ran.
    return m_borderColorBoardVC;
}

EditDashLineTypeVC *ShapeStylePanel::editDashLineTypeVC()
{
    // The dash list gets no popover pointer; dashTypeChosen finds the popover by key instead.
    Popover *pop = popover(PickerKeys::kDashList, [this](Popover *) {
        m_editDashLineTypeVC = new EditDashLineTypeVC;
        m_editDashLineTypeVC->setDashLineType(defaultLineType());
        QPointer<ShapeStylePanel> self(this);
        // The list reports only a choice: closing it edits nothing.
        m_editDashLineTypeVC->setSelectedDashLineTypeCallBack([self](const DashLineTypeModel &m) {
            if (self)
                self->dashTypeChosen(m);
        });
        return m_editDashLineTypeVC;
    });
    // A dynamic property marks the popover as already connected, so repeated calls do not stack
    // duplicate closed handlers.
    if (!pop->property("dashCloseWired").toBool()) {
        pop->setProperty("dashCloseWired", true);
        connect(pop, &Popover::closed, this, [this] {
            // On close, the dash view drops its selected look whether or not a type was chosen.
            if (m_styleRow)
                m_styleRow->dashLineview()->setIsSelected(false);
        });
    }
    return m_editDashLineTypeVC;
}

void ShapeStylePanel::dashTypeChosen(const DashLineTypeModel &m)
{
    // With an empty factory this only looks up the existing popover; the null check covers the
    // case where there is none.
    if (Popover *pop = popover(PickerKeys::kDashList, {}))
        pop->hide();
    DashLineMenuView *view = m_styleRow->dashLineview();
    // The view gets its own copy of the chosen model, so later changes in the list do not alter
    // what it shows.
    view->setModel(std::make_shared<DashLineTypeModel>(m));
    view->setIsSelected(false);
    edit(qint64(m.dashLineType), QStringLiteral("lineType"));
}

// The option row becomes row 0 and the style row row 1; these are the indices the expand callbacks
// pass to setRowHeight.
void ShapeStylePanel::addStyleRows(RectanglePropertyOptionCell *option, StyleRowCell *row, ColorSwatchBox *borderBox,
                                   std::function<void(QWidget *)> &editBorderColor)
{
    m_styleRow = row;
    m_borderBox = borderBox;
    addRow(option, kRowHeight);
    addRow(row, kRowHeight);
    QPointer<ShapeStylePanel> self(this);
    // Folding shrinks a row to kFoldedHeight, and opening it restores 181.5.
    option->expandCllBack = [self](bool open) {
        if (self)
            self->setRowHeight(0, open ? kRowHeight : kFoldedHeight);
    };
    option->editRectangleTypeCallBack = [self](qint64 kind) {
        if (self)
            self->edit(kind, QStringLiteral("rectangleType"));
    };
    row->expandCllBack = [self](bool open) {
        if (self)
            self->setRowHeight(1, open ? kRowHeight : kFoldedHeight);
    };
    row->setEditDashLineCllBack([self](QWidget *anchor) {
        if (!self)
            return;
        self->editDashLineTypeVC();
        self->showPopover(PickerKeys::kDashList, anchor);
    });
    // Written into the caller's own callback member, because the StyleRowCell base has no outline
    // swatch.
    editBorderColor = [self](QWidget *anchor) {
        if (!self)
            return;
        // Called to make sure the board exists before showPopover shows it.
        self->borderColorBoardVC();
        self->showPopover(PickerKeys::kBorderBoard, anchor);
    };
    row->setEditLineWidthCallBack([self](const StyleRowCell::Entry &e) {
        // The entry carries its points; its title is never parsed back.
        if (self && e && e->pointSize() > 0)
            self->edit(MenuHelper::shared().ToMMFromPoint(e->pointSize()), QStringLiteral("lineWidth"));
    });
}
