// WdBorderObject's placement on its label and on the label edge; defined with the label so that elements stay below it.
#include "elements/WdBorderObject.h"

#include "document/DzUndo.h"
#include "label/WdLabel.h"
#include "elements/GraphicElementHelper.h"
#include "platform/NotificationCenter.h"
#include "context/MenuHelper.h"

namespace {

using Change = std::pair<QString, QVariant>;

// Applies the changes as one undo step on the edited label's history, or
// directly when there is no history to record them in.
void applyChanges(WdBorderObject &border, const QList<Change> &changes)
{
    if (!DzUndo::undoManager()) {
        for (const Change &c : changes)
            border.setValueForKey(c.second, c.first);
        return;
    }
    DzUndo::begin();
    for (const Change &c : changes)
        DzUndo::addUndoObject(WdObjectRef(&border), c.second, c.first);
    DzUndo::end();
}

QVariant borderObjectOnLabelRectValue(double x, double y, double w, double h)
{
    return QVariant::fromValue(WdRect::rectWithX(x, y, w, h));
}

} // namespace

void WdBorderObject::resetRect()
{
    WdRectObject::resetRect();
    const WdPropertyLabel *edited = GraphicElementHelper::editedLabel();
    const double side = GraphicElementHelper::fittedSide(65, edited ? edited->labelWidth() : 0.0,
                                                         edited ? edited->labelHeight() : 0.0);
    const WdRectPtr r = GraphicElementHelper::squareAtPrintOrigin(*this, side);
    setRect(r);
    setTranRect(r);
}

// ---- attachment to the label edge ----

const WdPropertyLabel *WdBorderObject::edgeLabel() const
{
    if (const WdLabel *own = label())
        return own;
    return MenuHelper::shared().editLabel();
}

namespace {

// The whole label as an attached border covers it: the label's size, the
// two exchanged when the label prints across.
WdRect wholeLabel(const WdPropertyLabel &label)
{
    return label.isPrintHorizontal() ? WdRect(0, 0, label.labelHeight(), label.labelWidth())
                                     : WdRect(0, 0, label.labelWidth(), label.labelHeight());
}

} // namespace

void WdBorderObject::attachLabelEdge()
{
    const WdPropertyLabel *l = edgeLabel();
    if (!l)
        return;
    const WdRectPtr before = tranRect() ? tranRect() : rect();
    const WdRect whole = wholeLabel(*l);
    QList<Change> changes;
    if (before) {
        changes << Change{QStringLiteral("oldX"), before->x()} << Change{QStringLiteral("oldY"), before->y()}
                << Change{QStringLiteral("oldW"), before->width()}
                << Change{QStringLiteral("oldH"), before->height()};
    }
    changes << Change{QStringLiteral("rect"), borderObjectOnLabelRectValue(0, 0, whole.width(), whole.height())}
            << Change{QStringLiteral("isLocked"), true} << Change{QStringLiteral("isAttachLabelEdge"), true};
    applyChanges(*this, changes);
    NotificationCenter::shared().post(QStringLiteral("SLAddBorderObjNotic"));
}

void WdBorderObject::detachLabelEdge()
{
    QList<Change> changes;
    // A border read from a file has no earlier rectangle (it is not
    // stored): it keeps its own rather than shrinking to nothing.
    const bool hasEarlier = m_oldW > 0 && m_oldH > 0;
    if (const WdPropertyLabel *l = edgeLabel(); l && rect() && hasEarlier) {
        // Still covering the label, as attached or as fitted since: the
        // rectangle before attaching comes back.
        const WdRect drawn(0, 0, l->trueLabelWidth(), l->trueLabelHeight());
        if (rect()->sameValues(wholeLabel(*l)) || rect()->sameValues(drawn))
            changes << Change{QStringLiteral("rect"), borderObjectOnLabelRectValue(m_oldX, m_oldY, m_oldW, m_oldH)};
    }
    changes << Change{QStringLiteral("isLocked"), false} << Change{QStringLiteral("isAttachLabelEdge"), false};
    applyChanges(*this, changes);
}

void WdBorderObject::fitLabelEdge()
{
    const WdPropertyLabel *l = edgeLabel();
    if (!l || !m_isAttachLabelEdge)
        return;
    const WdRectPtr r = WdRect::rectWithX(0, 0, l->trueLabelWidth(), l->trueLabelHeight());
    setRect(r);
    setTranRect(r);
}

void WdBorderObject::followLabelDirection(float direction)
{
    if (!m_isAttachLabelEdge)
        return;
    if (orientation() != direction)
        applyChanges(*this, {Change{QStringLiteral("orientation"), direction}});
    fitLabelEdge();
}
