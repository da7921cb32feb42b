/*
 * Runs the line inspector panel: the ShapeStylePanel base lays out the option and layout rows, and
 * an SLLine kept here holds the settings for new lines. That SLLine goes to the add callback on
 * Add and on a palette insert request. fillFromLabel reads the label's last selected line and
 * fillFromDefaults reads the SLLine; both end by showing border colour and line type through
 * showOnBoards.
 */
#include "panels/SLLinePropertyVC.h"

#include "document/settings/SLLine.h"
#include "elements/WdLine.h"
#include "label/WdLabel.h"
#include "panels/ShapeKindChooser.h"
#include "panels/ShapeStyleCells.h"
#include "platform/NotificationCenter.h"

SLLinePropertyVC::SLLinePropertyVC(QWidget *parent)
    : ShapeStylePanel({QStringLiteral("线条"), kPanelType, kAddTag, true, 8, QStringLiteral("line")}, parent)
    , m_defaultLine(std::make_unique<SLLine>())
{
    setObjectName(QStringLiteral("SLLinePropertyVC"));
    m_optionCell = new LinePropertyOptionCell;
    m_layoutCell = new LinePropertyLayoutCell;
    // The layout cell must exist before this call, because its border colour box and edit callback
    // are passed to the base together with both rows.
    addStyleRows(m_optionCell, m_layoutCell, m_layoutCell->borderColorBox(), m_layoutCell->editBorderColorCallBack);
    // Only the visible document's panel answers the palette's insert request.
    observe(QStringLiteral("SLInsertRectangleNotic"), [this](const Notification &n) {
        // A notice that yields no kind is ignored; a kind outside the line range is dropped later
        // by insertLineNotic.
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
    // Nothing is added without a callback, and kinds outside kFirstLine to kLastLine are left
    // alone because the shape panel answers the same notice.
    if (!m_addLineCallBack || kind < ShapeKind::kFirstLine || kind > ShapeKind::kLastLine)
        return;
    // The kind stays on the default line, so a later Add also makes a line of this kind.
    m_defaultLine->setRectangleType(kind);
    m_addLineCallBack(*m_defaultLine);
}

void SLLinePropertyVC::fillFromLabel(WdLabel &l)
{
    m_optionCell->setupObjPropertyWithEditLabel(&l);
    m_layoutCell->setupObjPropertyWithEditLabel(&l);
    // Only the last selected child is read, and only if it is a WdLine; otherwise the boards keep
    // what they already show.
    const auto *line =
        l.selectedChildren().isEmpty() ? nullptr : qobject_cast<WdLine *>(l.selectedChildren().last().get());
    if (!line)
        return;
    // A line with no border colour shows an empty string on the board.
    showOnBoards(line->borderColor().value_or(QString()), line->lineType());
}

void SLLinePropertyVC::fillFromDefaults()
{
    const SLLine &d = *m_defaultLine;
    m_optionCell->setupObjPropertyWithKind(d.rectangleType());
    m_layoutCell->setupObjPropertyWithModel(d);
    showOnBoards(d.borderColor().value_or(QString()), d.lineType());
}

QString SLLinePropertyVC::defaultBorderColor() const { return m_defaultLine->borderColor().value_or(QString()); }

qint64 SLLinePropertyVC::defaultLineType() const { return m_defaultLine->lineType(); }
