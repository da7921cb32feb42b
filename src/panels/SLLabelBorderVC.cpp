/*
 * Runs the border panel. Row 0 edits the selected WdBorderObject artwork and the panel's SLBorder
 * template. Row 1 edits the label's own frame through editLabelFrame, under that label's undo
 * scope. Whether Add is enabled follows whether the library window is registered; this is
 * rechecked on construction, show, fill and Add. The colour board and dash list are made in
 * popovers keyed by PickerKeys and report to editLabelFrame. Row 0's open height depends on
 * whether the last selected border has all its pieces, and is recomputed on each fill.
 */
#include "panels/SLLabelBorderVC.h"
#include "panels/PickerKeys.h"

#include "context/MenuHelper.h"
#include "document/DzUndo.h"
#include "document/settings/SLBorder.h"
#include "elements/WdBorderObject.h"
#include "label/WdLabel.h"
#include "panels/LabelBorderCells.h"
#include "panels/widgets/ColorBoards.h"
#include "panels/widgets/DashLinePicker.h"
#include "ui/COLWindowHelper.h"
#include "ui/Popover.h"
#include "util/SizeModel.h"

#include <QDialog>
#include <QPointer>
#include <QPushButton>

namespace {

// A null label gives an empty list, and children that are not border artwork are skipped, so the
// loops below touch only borders.
QList<WdBorderObject *> selectedBorders(WdLabel *label)
{
    QList<WdBorderObject *> borders;
    if (label)
        for (const auto &e : label->selectedChildren())
            if (auto *b = qobject_cast<WdBorderObject *>(e.get()))
                borders << b;
    return borders;
}
} // namespace

SLLabelBorderVC::SLLabelBorderVC(QWidget *parent)
    : PropertyPanelFrame({QStringLiteral("边框"), kPanelType, kAddTag, true, 8, QStringLiteral("border")}, parent)
    , m_border(std::make_unique<SLBorder>())
{
    setObjectName(QStringLiteral("SLLabelBorderVC"));
    m_labelOptionCell = new LabelOptionCell;
    m_labelBorderCell = new LabelBorderCell;
    // Row 0 starts at the height that includes the size line.
    addRow(m_labelOptionCell, LabelOptionCell::kHeightWithSize);
    addRow(m_labelBorderCell, LabelBorderCell::kHeight);
    dealCallBack();
    reloadAddButton();
    finishSetup();
}

SLLabelBorderVC::~SLLabelBorderVC() = default;

WdObject &SLLabelBorderVC::defaultSettings() { return *m_border; }

void SLLabelBorderVC::reloadAddButton()
{
    // If there is no Add button, nothing changes.
    if (QPushButton *add = addButton())
        add->setEnabled(COLWindowHelper::hasWindow(kLibraryName, kLibraryID));
}

void SLLabelBorderVC::showEvent(QShowEvent *event)
{
    PropertyPanelFrame::showEvent(event);
    reloadAddButton();
    // Each show refills the rows from the edited label when there is one.
    if (WdLabel *l = editLabel())
        fillFromLabel(*l);
}

void SLLabelBorderVC::addAction()
{
    reloadAddButton();
    QPointer<SLLabelBorderVC> self(this);
    // The dialog gets the SLBorder as a plain QObject pointer before it runs; the panel keeps
    // ownership through m_border.
    COLWindowHelper::col_showWindowByStoryboardName(kLibraryName, kLibraryID, [self](QDialog *library) {
        if (self)
            library->setProperty("border", QVariant::fromValue(static_cast<QObject *>(self->m_border.get())));
    });
}

void SLLabelBorderVC::fillFromLabel(WdLabel &l)
{
    reloadAddButton();
    // Pickers made earlier are set to the label's current colour and line type; a label without a
    // colour passes an empty QString.
    if (m_borderColorBoardVC)
        m_borderColorBoardVC->setBorderCorlor(l.borderColor().value_or(QString()));
    if (m_editDashLineTypeVC)
        m_editDashLineTypeVC->setDashLineType(l.lineType());
    m_labelBorderCell->setupObjPropertyWithEditLabel(&l);
    m_labelOptionCell->setupObjPropertyWithEditLabel(&l);
    // With nothing selected, or with a last selected child that is not border artwork, the open
    // height keeps its old value.
    if (l.selectedChildren().isEmpty())
        return;
    const auto *border = qobject_cast<WdBorderObject *>(l.selectedChildren().last().get());
    if (!border)
        return;
    // Only the last selected child decides, even when several borders are selected.
    m_expandedOneHeight =
        LabelOptionCell::hasAllPieces(*border) ? LabelOptionCell::kHeightWithSize : LabelOptionCell::kHeightWithoutSize;
    // A folded row stays folded; it opens to the new height.
    if (m_labelOptionCell->isExpand())
        setRowHeight(0, m_expandedOneHeight);
}

void SLLabelBorderVC::editLabelFrame(const QVariant &value, const QString &key)
{
    WdLabel *l = label();
    // Without a label there is nothing to edit.
    if (!l)
        return;
    // The step goes to this panel's own label, whichever document is in front.
    DzUndo::LabelScope scope(l);
    l->editLabelWithValue(value, key);
}

void SLLabelBorderVC::changeScale(float scale)
{
    // The float is widened to double and goes to the selection only; m_border's scale is not
    // touched.
    editUnguarded(double(scale), QStringLiteral("scale"));
}

void SLLabelBorderVC::changeOrientation(int index)
{
    // Only the four quarter turns are accepted. Example: index 3 sets 270 on the selection and on
    // m_border; index 4 or -1 does nothing.
    if (index < 0 || index > 3)
        return;
    editOrientation(index * 90);
    m_border->setOrientation(index * 90);
    // A turned frame no longer fits the label's edges: it comes loose.
    WdLabel *l = label();
    DzUndo::LabelScope scope(l);
    // Each attached border gets its own begin/end pair, which records "isLocked" and
    // "isAttachLabelEdge" as false; unattached ones are skipped.
    for (WdBorderObject *b : selectedBorders(l)) {
        if (!b->isAttachLabelEdge())
            continue;
        DzUndo::begin();
        DzUndo::addUndoObject(WdObjectRef(b), false, QStringLiteral("isLocked"));
        DzUndo::addUndoObject(WdObjectRef(b), false, QStringLiteral("isAttachLabelEdge"));
        DzUndo::end();
    }
}

void SLLabelBorderVC::attachLabelEdge(bool on)
{
    // The template follows the switch, so borders added later take it.
    m_border->setIsAttachLabelEdge(on);
    WdLabel *l = label();
    DzUndo::LabelScope scope(l);
    // Only borders whose state differs are changed, so a repeated switch does nothing to them.
    for (WdBorderObject *b : selectedBorders(l)) {
        // One already attached keeps the rectangle it had before.
        if (on && !b->isAttachLabelEdge())
            b->attachLabelEdge();
        else if (!on && b->isAttachLabelEdge())
            b->detachLabelEdge();
    }
}

void SLLabelBorderVC::dealCallBack()
{
    QPointer<SLLabelBorderVC> self(this);
    LabelOptionCell *option = m_labelOptionCell;
    // Opening uses m_expandedOneHeight, so the height reflects the last fill.
    option->expandCllBack = [self](bool open) {
        if (self)
            self->setRowHeight(0, open ? self->m_expandedOneHeight : kFoldedHeight);
    };
    option->changeScaleCllBack = [self](float scale) {
        if (self)
            self->changeScale(scale);
    };
    option->isAttachLabelEdgeCllBack = [self](bool on) {
        if (self)
            self->attachLabelEdge(on);
    };
    option->setEditObjectOrientationCallBack([self](int index) {
        if (self)
            self->changeOrientation(index);
    });

    LabelBorderCell *frame = m_labelBorderCell;
    frame->expandCllBack = [self](bool open) {
        if (self)
            self->setRowHeight(1, open ? LabelBorderCell::kHeight : kFoldedHeight);
    };
    frame->editBorderDisplayCallBack = [self](bool on) {
        if (!self)
            return;
        // The children are deselected and redrawn before the frame's display flag is edited.
        if (WdLabel *l = self->label())
            l->deselectAllChildrenAndRedraw();
        self->editLabelFrame(on, QStringLiteral("borderDisplay"));
    };
    frame->setEditDashLineCllBack([self](QWidget *anchor) {
        if (!self)
            return;
        self->editDashLineTypeVC();
        self->showPopover(PickerKeys::kDashList, anchor);
    });
    // A null entry or one without positive points edits nothing; otherwise "borderWidth" takes
    // ToMMFromPoint of the points.
    frame->setEditBorderHeightCallBack([self](const LabelBorderCell::Entry &e) {
        // The entry carries its points; its title is never parsed back.
        if (self && e && e->pointSize() > 0)
            self->editLabelFrame(MenuHelper::shared().ToMMFromPoint(e->pointSize()), QStringLiteral("borderWidth"));
    });
    frame->editBorderColorCallBack = [self](QWidget *anchor) {
        if (!self)
            return;
        self->borderColorBoardVC();
        self->showPopover(PickerKeys::kBorderBoard, anchor);
    };
}

ColorBoardVC *SLLabelBorderVC::borderColorBoardVC()
{
    // The board starts on the label's current colour when it is made.
    popover(PickerKeys::kBorderBoard, [this](Popover *pop) {
        m_borderColorBoardVC = new ColorBoardVC;
        m_borderColorBoardVC->setPopover(pop);
        if (WdLabel *l = label())
            m_borderColorBoardVC->setBorderCorlor(l->borderColor().value_or(QString()));
        QPointer<SLLabelBorderVC> self(this);
        m_borderColorBoardVC->setSelectedColorCallBack([self](const QString &c) {
            if (!self)
                return;
            self->editLabelFrame(c, QStringLiteral("borderColor"));
            // After the edit, row 1's swatch shows the chosen hex.
            self->m_labelBorderCell->colorBox()->showColour(c);
        });
        m_borderColorBoardVC->groupDragsInOneUndoStep();
        return m_borderColorBoardVC;
    });
    return m_borderColorBoardVC;
}

EditDashLineTypeVC *SLLabelBorderVC::editDashLineTypeVC()
{
    Popover *pop = popover(PickerKeys::kDashList, [this](Popover *) {
        m_editDashLineTypeVC = new EditDashLineTypeVC;
        if (WdLabel *l = label())
            m_editDashLineTypeVC->setDashLineType(l->lineType());
        QPointer<SLLabelBorderVC> self(this);
        // The list reports only a choice: closing it edits nothing.
        m_editDashLineTypeVC->setSelectedDashLineTypeCallBack([self](const DashLineTypeModel &m) {
            if (self)
                self->dashTypeChosen(m);
        });
        return m_editDashLineTypeVC;
    });
    // The property marks the popover, so the closed handler is connected once.
    if (!pop->property("dashCloseWired").toBool()) {
        pop->setProperty("dashCloseWired", true);
        connect(pop, &Popover::closed, this, [this] { m_labelBorderCell->dashLineview()->setIsSelected(false); });
    }
    return m_editDashLineTypeVC;
}

void SLLabelBorderVC::dashTypeChosen(const DashLineTypeModel &m)
{
    // The list under kDashList is hidden if popover returns one.
    if (Popover *pop = popover(PickerKeys::kDashList, {}))
        pop->hide();
    DashLineMenuView *view = m_labelBorderCell->dashLineview();
    // The view keeps its own copy of the chosen model, and update repaints it at once.
    view->setModel(std::make_shared<DashLineTypeModel>(m));
    view->setIsSelected(false);
    view->update();
    // The line type goes to the label's frame, not to the selected artwork.
    editLabelFrame(qint64(m.dashLineType), QStringLiteral("lineType"));
}
