/*
 * Runs the shape inspector panel in the same way as the line panel, keeping an SLRectangle as the
 * settings that Add and palette insert requests pass to the add callback. It also owns a
 * background-fill board, built lazily in a popover, whose colour and alpha callbacks edit the
 * selected shapes and redraw the layout row's fill swatch. The orientation callback turns a
 * chooser index into degrees and applies it to both the selection and the settings.
 */
#include "panels/SLRectanglePropertyVC.h"
#include "panels/PickerKeys.h"

#include "document/settings/SLRectangle.h"
#include "elements/WdRectangle.h"
#include "label/WdLabel.h"
#include "panels/ShapeKindChooser.h"
#include "panels/ShapeStyleCells.h"
#include "panels/widgets/ColorBoards.h"
#include "platform/NotificationCenter.h"
#include "ui/Popover.h"
#include "ui/SwatchViews.h"

#include <QPointer>

SLRectanglePropertyVC::SLRectanglePropertyVC(QWidget *parent)
    : ShapeStylePanel({QStringLiteral("形状"), kPanelType, kAddTag, true, 8, QStringLiteral("shape")}, parent)
    , m_defaultRectangle(std::make_unique<SLRectangle>())
{
    setObjectName(QStringLiteral("SLRectanglePropertyVC"));
    m_optionCell = new RectanglePropertyOptionCell;
    m_layoutCell = new RectanglePropertyLayoutCell;
    // Both cells must exist before this call; the base receives the layout row's border colour box
    // and its border edit callback.
    addStyleRows(m_optionCell, m_layoutCell, m_layoutCell->borderColorBox(), m_layoutCell->editBorderColorCallBack);
    installBlocks();
    // Only the visible document's panel answers the palette's insert request.
    observe(QStringLiteral("SLInsertRectangleNotic"), [this](const Notification &n) {
        // A notice that yields no kind is ignored; the range check happens in
        // insertRectangleNotic.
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
    // Kinds from 0 to kLastShape are shapes; anything above is left to the line panel, which
    // answers the same notice.
    if (!m_addRectangleCallBack || kind < 0 || kind > ShapeKind::kLastShape)
        return;
    m_defaultRectangle->setRectangleType(kind);
    m_addRectangleCallBack(*m_defaultRectangle);
}

void SLRectanglePropertyVC::fillFromLabel(WdLabel &l)
{
    m_optionCell->setupObjPropertyWithEditLabel(&l);
    m_layoutCell->setupObjPropertyWithEditLabel(&l);
    // Only the last selected child is read, and only if it is a WdRectangle.
    const auto *r =
        l.selectedChildren().isEmpty() ? nullptr : qobject_cast<WdRectangle *>(l.selectedChildren().last().get());
    if (!r)
        return;
    showOnBoards(r->borderColor().value_or(QString()), r->lineType());
    // The fill board exists only after bgColorBoardVC has first built it; until then there is
    // nothing to update.
    if (m_bgColorBoardVC)
        m_bgColorBoardVC->setBorderCorlor(r->fillColor().value_or(QString()));
}

void SLRectanglePropertyVC::fillFromDefaults()
{
    const SLRectangle &d = *m_defaultRectangle;
    m_optionCell->setupObjPropertyWithKind(d.rectangleType());
    m_layoutCell->setupObjPropertyWithModel(d);
    showOnBoards(d.borderColor().value_or(QString()), d.lineType());
    if (m_bgColorBoardVC)
        m_bgColorBoardVC->setBorderCorlor(d.fillColor().value_or(QString()));
}

BGColorBoardVC *SLRectanglePropertyVC::bgColorBoardVC()
{
    // The factory sets m_bgColorBoardVC, which is why the member, not the popover, is returned
    // below; the board starts from the settings' fill colour.
    popover(PickerKeys::kBgBoard, [this](Popover *pop) {
        m_bgColorBoardVC = new BGColorBoardVC;
        m_bgColorBoardVC->setPopover(pop);
        m_bgColorBoardVC->setBorderCorlor(m_defaultRectangle->fillColor().value_or(QString()));
        QPointer<SLRectanglePropertyVC> self(this);
        // An alpha change edits bgAlpha and redraws the swatch with its current colour name and
        // the new alpha.
        m_bgColorBoardVC->setOpenAlphaCallBack([self](int filled) {
            if (!self)
                return;
            self->edit(filled, QStringLiteral("bgAlpha"));
            ColorSwatchBox *box = self->m_layoutCell->bgColorBox();
            box->showColour(box->colour().name(), filled);
        });
        // A colour choice edits fillColor and redraws the swatch with the new colour and the alpha
        // the colour view holds.
        m_bgColorBoardVC->setSelectedBGColorCallBack([self](const QString &c) {
            if (!self)
                return;
            self->edit(c, QStringLiteral("fillColor"));
            self->m_layoutCell->bgColorBox()->showColour(c, self->m_layoutCell->bgColorView()->alpha());
        });
        groupDragsInOneUndo(m_bgColorBoardVC);
        return m_bgColorBoardVC;
    });
    return m_bgColorBoardVC;
}

void SLRectanglePropertyVC::installBlocks()
{
    QPointer<SLRectanglePropertyVC> self(this);
    RectanglePropertyLayoutCell *row = m_layoutCell;
    // Builds the board if needed, opens it at the anchor, and then loads the label's values into
    // it.
    row->editBGColorCallBack = [self](QWidget *anchor) {
        if (!self)
            return;
        self->bgColorBoardVC();
        self->showPopover(PickerKeys::kBgBoard, anchor);
        self->m_bgColorBoardVC->setupObjPropertyWithEditLabel(self->label());
    };
    row->setEditObjectOrientationCallBack([self](int index) {
        // Indexes 0 to 3 become 0, 90, 180 and 270 degrees; any other index is ignored. Example:
        // index 2 gives 180.
        if (!self || index < 0 || index > 3)
            return;
        self->editOrientation(index * 90);
        self->m_defaultRectangle->setOrientation(index * 90);
    });
}

QString SLRectanglePropertyVC::defaultBorderColor() const
{
    return m_defaultRectangle->borderColor().value_or(QString());
}

qint64 SLRectanglePropertyVC::defaultLineType() const { return m_defaultRectangle->lineType(); }
