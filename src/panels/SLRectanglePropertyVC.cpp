#include "panels/SLRectanglePropertyVC.h"

#include "context/MenuHelper.h"
#include "document/DzUndo.h"
#include "document/settings/SLRectangle.h"
#include "elements/WdRectangle.h"
#include "label/WdLabel.h"
#include "panels/ShapeKindChooser.h"
#include "panels/ShapeStyleCells.h"
#include "panels/widgets/ColorBoards.h"
#include "panels/widgets/DashLinePicker.h"
#include "platform/NotificationCenter.h"
#include "ui/Popover.h"
#include "ui/SwatchViews.h"
#include "util/SizeModel.h"

#include <QPointer>

namespace {
const QString kBorderBoard = QStringLiteral("borderColorBoard");
const QString kBgBoard = QStringLiteral("bgColorBoard");
const QString kDashList = QStringLiteral("dashLineType");

// A whole slider drag on a board is one undo step.
void groupDragsInOneUndo(ColorBoardBase *board, QObject *context)
{
    QObject::connect(board, &ColorBoardBase::dragStarted, context, [] { DzUndo::openGroup(); });
    QObject::connect(board, &ColorBoardBase::dragFinished, context, [] { DzUndo::closeGroup(); });
}
} // namespace

SLRectanglePropertyVC::SLRectanglePropertyVC(QWidget *parent)
    : PropertyPanelFrame({QStringLiteral("形状"), kPanelType, kAddTag, true, 8, QStringLiteral("shape")}, parent)
    , m_defaultRectangle(std::make_unique<SLRectangle>())
{
    setObjectName(QStringLiteral("SLRectanglePropertyVC"));
    m_optionCell = new RectanglePropertyOptionCell;
    m_layoutCell = new RectanglePropertyLayoutCell;
    addRow(m_optionCell, kRowHeight);
    addRow(m_layoutCell, kRowHeight);
    installBlocks();
    // Only the visible document's panel answers the palette's insert request.
    observe(QStringLiteral("SLInsertRectangleNotic"), [this](const Notification &n) {
        if (const auto kind = ShapeKind::fromNotice(n))
            insertRectangleNotic(*kind);
    });
    finishSetup();
}

SLRectanglePropertyVC::~SLRectanglePropertyVC() = default;

WdObject &SLRectanglePropertyVC::defaultSettings() { return *m_defaultRectangle; }

void SLRectanglePropertyVC::addAction()
{
    if (m_addRectangleCallBack)
        m_addRectangleCallBack(*m_defaultRectangle);
}

void SLRectanglePropertyVC::insertRectangleNotic(qint64 kind)
{
    if (!m_addRectangleCallBack || kind < 0 || kind > ShapeKind::kLastShape)
        return;
    m_defaultRectangle->setRectangleType(kind);
    m_addRectangleCallBack(*m_defaultRectangle);
}

void SLRectanglePropertyVC::fillFromLabel(WdLabel &l)
{
    m_optionCell->setupObjPropertyWithEditLabel(&l);
    m_layoutCell->setupObjPropertyWithEditLabel(&l);
    const auto *r =
        l.selectedChildren().isEmpty() ? nullptr : qobject_cast<WdRectangle *>(l.selectedChildren().last().get());
    if (!r)
        return;
    if (m_borderColorBoardVC)
        m_borderColorBoardVC->setBorderCorlor(r->borderColor().value_or(QString()));
    if (m_bgColorBoardVC)
        m_bgColorBoardVC->setBorderCorlor(r->fillColor().value_or(QString()));
    if (m_editDashLineTypeVC)
        m_editDashLineTypeVC->setDashLineType(r->lineType());
}

void SLRectanglePropertyVC::fillFromDefaults()
{
    const SLRectangle &d = *m_defaultRectangle;
    m_optionCell->setupObjPropertyWithKind(d.rectangleType());
    m_layoutCell->setupObjPropertyWithModel(d);
    if (m_borderColorBoardVC)
        m_borderColorBoardVC->setBorderCorlor(d.borderColor().value_or(QString()));
    if (m_bgColorBoardVC)
        m_bgColorBoardVC->setBorderCorlor(d.fillColor().value_or(QString()));
    if (m_editDashLineTypeVC)
        m_editDashLineTypeVC->setDashLineType(d.lineType());
}

ColorBoardVC *SLRectanglePropertyVC::borderColorBoardVC()
{
    popover(kBorderBoard, [this](Popover *pop) {
        m_borderColorBoardVC = new ColorBoardVC;
        m_borderColorBoardVC->setPopover(pop);
        m_borderColorBoardVC->setBorderCorlor(m_defaultRectangle->borderColor().value_or(QString()));
        QPointer<SLRectanglePropertyVC> self(this);
        m_borderColorBoardVC->setSelectedColorCallBack([self](const QString &c) {
            if (!self)
                return;
            self->edit(c, QStringLiteral("borderColor"));
            self->m_layoutCell->borderColorBox()->showColour(c);
        });
        groupDragsInOneUndo(m_borderColorBoardVC, this);
        return m_borderColorBoardVC;
    });
    return m_borderColorBoardVC;
}

BGColorBoardVC *SLRectanglePropertyVC::bgColorBoardVC()
{
    popover(kBgBoard, [this](Popover *pop) {
        m_bgColorBoardVC = new BGColorBoardVC;
        m_bgColorBoardVC->setPopover(pop);
        m_bgColorBoardVC->setBorderCorlor(m_defaultRectangle->fillColor().value_or(QString()));
        QPointer<SLRectanglePropertyVC> self(this);
        m_bgColorBoardVC->setOpenAlphaCallBack([self](int filled) {
            if (!self)
                return;
            self->edit(filled, QStringLiteral("bgAlpha"));
            ColorSwatchBox *box = self->m_layoutCell->bgColorBox();
            box->showColour(box->colour().name(), filled);
        });
        m_bgColorBoardVC->setSelectedBGColorCallBack([self](const QString &c) {
            if (!self)
                return;
            self->edit(c, QStringLiteral("fillColor"));
            self->m_layoutCell->bgColorBox()->showColour(c, self->m_layoutCell->bgColorView()->alpha());
        });
        groupDragsInOneUndo(m_bgColorBoardVC, this);
        return m_bgColorBoardVC;
    });
    return m_bgColorBoardVC;
}

EditDashLineTypeVC *SLRectanglePropertyVC::editDashLineTypeVC()
{
    Popover *pop = popover(kDashList, [this](Popover *) {
        m_editDashLineTypeVC = new EditDashLineTypeVC;
        m_editDashLineTypeVC->setDashLineType(m_defaultRectangle->lineType());
        QPointer<SLRectanglePropertyVC> self(this);
        // The list reports only a choice: closing it edits nothing.
        m_editDashLineTypeVC->setSelectedDashLineTypeCallBack([self](const DashLineTypeModel &m) {
            if (self)
                self->dashTypeChosen(m);
        });
        return m_editDashLineTypeVC;
    });
    if (!pop->property("dashCloseWired").toBool()) {
        pop->setProperty("dashCloseWired", true);
        connect(pop, &Popover::closed, this, [this] { m_layoutCell->dashLineview()->setIsSelected(false); });
    }
    return m_editDashLineTypeVC;
}

void SLRectanglePropertyVC::dashTypeChosen(const DashLineTypeModel &m)
{
    if (Popover *pop = popover(kDashList, {}))
        pop->hide();
    DashLineMenuView *view = m_layoutCell->dashLineview();
    view->setModel(std::make_shared<DashLineTypeModel>(m));
    view->setIsSelected(false);
    edit(qint64(m.dashLineType), QStringLiteral("lineType"));
}

void SLRectanglePropertyVC::installBlocks()
{
    QPointer<SLRectanglePropertyVC> self(this);
    m_optionCell->expandCllBack = [self](bool open) {
        if (self)
            self->setRowHeight(0, open ? kRowHeight : kFoldedHeight);
    };
    m_optionCell->editRectangleTypeCallBack = [self](qint64 kind) {
        if (self)
            self->edit(kind, QStringLiteral("rectangleType"));
    };
    RectanglePropertyLayoutCell *row = m_layoutCell;
    row->expandCllBack = [self](bool open) {
        if (self)
            self->setRowHeight(1, open ? kRowHeight : kFoldedHeight);
    };
    row->setEditDashLineCllBack([self](QWidget *anchor) {
        if (!self)
            return;
        self->editDashLineTypeVC();
        self->showPopover(kDashList, anchor);
    });
    row->editBorderColorCallBack = [self](QWidget *anchor) {
        if (!self)
            return;
        self->borderColorBoardVC();
        self->showPopover(kBorderBoard, anchor);
    };
    row->editBGColorCallBack = [self](QWidget *anchor) {
        if (!self)
            return;
        self->bgColorBoardVC();
        self->showPopover(kBgBoard, anchor);
        self->m_bgColorBoardVC->setupObjPropertyWithEditLabel(self->label());
    };
    row->setEditLineWidthCallBack([self](const StyleRowCell::Entry &e) {
        // The entry carries its points; its title is never parsed back.
        if (self && e && e->pointSize() > 0)
            self->edit(MenuHelper::shared().ToMMFromPoint(e->pointSize()), QStringLiteral("lineWidth"));
    });
    row->setEditObjectOrientationCallBack([self](int index) {
        if (!self || index < 0 || index > 3)
            return;
        self->editOrientation(index * 90);
        self->m_defaultRectangle->setOrientation(index * 90);
    });
}
