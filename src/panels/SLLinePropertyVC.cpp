#include "panels/SLLinePropertyVC.h"

#include "context/MenuHelper.h"
#include "document/DzUndo.h"
#include "document/settings/SLLine.h"
#include "elements/WdLine.h"
#include "label/WdLabel.h"
#include "panels/ShapeKindChooser.h"
#include "panels/ShapeStyleCells.h"
#include "panels/widgets/ColorBoards.h"
#include "panels/widgets/DashLinePicker.h"
#include "platform/NotificationCenter.h"
#include "ui/Popover.h"
#include "util/SizeModel.h"

#include <QPointer>

namespace {
const QString kBorderBoard = QStringLiteral("borderColorBoard");
const QString kDashList = QStringLiteral("dashLineType");
} // namespace

SLLinePropertyVC::SLLinePropertyVC(QWidget *parent)
    : PropertyPanelFrame({QStringLiteral("线条"), kPanelType, kAddTag, true, 8, QStringLiteral("line")}, parent)
    , m_defaultLine(std::make_unique<SLLine>())
{
    setObjectName(QStringLiteral("SLLinePropertyVC"));
    m_optionCell = new LinePropertyOptionCell;
    m_layoutCell = new LinePropertyLayoutCell;
    addRow(m_optionCell, kRowHeight);
    addRow(m_layoutCell, kRowHeight);
    installBlocks();
    // Only the visible document's panel answers the palette's insert request.
    observe(QStringLiteral("SLInsertRectangleNotic"), [this](const Notification &n) {
        if (const auto kind = ShapeKind::fromNotice(n))
            insertLineNotic(*kind);
    });
    finishSetup();
}

SLLinePropertyVC::~SLLinePropertyVC() = default;

WdObject &SLLinePropertyVC::defaultSettings() { return *m_defaultLine; }

void SLLinePropertyVC::addAction()
{
    if (m_addLineCallBack)
        m_addLineCallBack(*m_defaultLine);
}

void SLLinePropertyVC::insertLineNotic(qint64 kind)
{
    if (!m_addLineCallBack || kind < ShapeKind::kFirstLine || kind > ShapeKind::kLastLine)
        return;
    m_defaultLine->setRectangleType(kind);
    m_addLineCallBack(*m_defaultLine);
}

void SLLinePropertyVC::fillFromLabel(WdLabel &l)
{
    m_optionCell->setupObjPropertyWithEditLabel(&l);
    m_layoutCell->setupObjPropertyWithEditLabel(&l);
    const auto *line =
        l.selectedChildren().isEmpty() ? nullptr : qobject_cast<WdLine *>(l.selectedChildren().last().get());
    if (!line)
        return;
    if (m_borderColorBoardVC)
        m_borderColorBoardVC->setBorderCorlor(line->borderColor().value_or(QString()));
    if (m_editDashLineTypeVC)
        m_editDashLineTypeVC->setDashLineType(line->lineType());
}

void SLLinePropertyVC::fillFromDefaults()
{
    const SLLine &d = *m_defaultLine;
    m_optionCell->setupObjPropertyWithKind(d.rectangleType());
    m_layoutCell->setupObjPropertyWithModel(d);
    if (m_borderColorBoardVC)
        m_borderColorBoardVC->setBorderCorlor(d.borderColor().value_or(QString()));
    if (m_editDashLineTypeVC)
        m_editDashLineTypeVC->setDashLineType(d.lineType());
}

ColorBoardVC *SLLinePropertyVC::borderColorBoardVC()
{
    popover(kBorderBoard, [this](Popover *pop) {
        m_borderColorBoardVC = new ColorBoardVC;
        m_borderColorBoardVC->setPopover(pop);
        m_borderColorBoardVC->setBorderCorlor(m_defaultLine->borderColor().value_or(QString()));
        QPointer<SLLinePropertyVC> self(this);
        m_borderColorBoardVC->setSelectedColorCallBack([self](const QString &c) {
            if (!self)
                return;
            self->edit(c, QStringLiteral("borderColor"));
            self->m_layoutCell->borderColorBox()->showColour(c);
        });
        // A whole slider drag is one undo step.
        connect(m_borderColorBoardVC, &ColorBoardBase::dragStarted, this, [] { DzUndo::openGroup(); });
        connect(m_borderColorBoardVC, &ColorBoardBase::dragFinished, this, [] { DzUndo::closeGroup(); });
        return m_borderColorBoardVC;
    });
    return m_borderColorBoardVC;
}

EditDashLineTypeVC *SLLinePropertyVC::editDashLineTypeVC()
{
    Popover *pop = popover(kDashList, [this](Popover *) {
        m_editDashLineTypeVC = new EditDashLineTypeVC;
        m_editDashLineTypeVC->setDashLineType(m_defaultLine->lineType());
        QPointer<SLLinePropertyVC> self(this);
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

void SLLinePropertyVC::dashTypeChosen(const DashLineTypeModel &m)
{
    if (Popover *pop = popover(kDashList, {}))
        pop->hide();
    DashLineMenuView *view = m_layoutCell->dashLineview();
    view->setModel(std::make_shared<DashLineTypeModel>(m));
    view->setIsSelected(false);
    edit(qint64(m.dashLineType), QStringLiteral("lineType"));
}

void SLLinePropertyVC::installBlocks()
{
    QPointer<SLLinePropertyVC> self(this);
    m_optionCell->expandCllBack = [self](bool open) {
        if (self)
            self->setRowHeight(0, open ? kRowHeight : kFoldedHeight);
    };
    m_optionCell->editRectangleTypeCallBack = [self](qint64 kind) {
        if (self)
            self->edit(kind, QStringLiteral("rectangleType"));
    };
    LinePropertyLayoutCell *row = m_layoutCell;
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
    row->setEditLineWidthCallBack([self](const StyleRowCell::Entry &e) {
        // The entry carries its points; its title is never parsed back.
        if (self && e && e->pointSize() > 0)
            self->edit(MenuHelper::shared().ToMMFromPoint(e->pointSize()), QStringLiteral("lineWidth"));
    });
}
