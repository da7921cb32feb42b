// The element's group and printable-area operations and its key observer work on its label; defined with the label.
#include "document/WdRectObject.h"

#include "context/MenuHelper.h"
#include "document/DzUndo.h"
#include "label/WdLabel.h"

namespace {

// Reads the group text of the label open in the editor, not of this element's own label; with no
// edited label, or no group text, the result is empty.
QString editedGroupText()
{
    const WdLabel *label = MenuHelper::shared().editLabel();
    return label ? label->group().value_or(QString()) : QString();
}

bool listedInGroups(const std::optional<QString> &id, const QString &groupText)
{
    if (!id)
        return false;
    // The id must equal a whole entry of one group as splitGroups cuts the text; occurring inside
    // a longer entry does not count.
    for (const QStringList &group : splitGroups(groupText)) {
        if (group.contains(*id))
            return true;
    }
    return false;
}

} // namespace

bool WdRectObject::isInGroup() const
{
    return listedInGroups(m_groupID, editedGroupText());
}

bool WdRectObject::isSelectedChildrenInGroup() const
{
    const WdLabel *label = MenuHelper::shared().editLabel();
    if (!label)
        return false;
    const QString groups = label->group().value_or(QString());
    // True at the first selected child that any group lists; null entries in the selection are
    // skipped.
    for (const auto &selected : label->selectedChildren()) {
        if (selected && listedInGroups(selected->groupID(), groups))
            return true;
    }
    return false;
}

QList<WdRectObjectPtr> WdRectObject::getSameGroupObjsBy(const QString &groupID) const
{
    QList<WdRectObjectPtr> members;
    WdLabel *label = MenuHelper::shared().editLabel();
    if (!label)
        return members;
    const QString text = label->group().value_or(QString());
    if (text.isEmpty())
        return members;
    // The text splits into groups at ';' and each group into ids at ','; for "a,b;c,d;a,e" and
    // groupID "a" the members are the children whose ids are a or e.
    QStringList found;
    bool any = false;
    for (const QString &piece : text.split(QLatin1Char(';'))) {
        const QStringList ids = piece.split(QLatin1Char(','));
        if (ids.contains(groupID)) {
            found = ids; // the last group listing it wins
            any = true;
        }
    }
    if (!any)
        return members;
    // Members come back in the edited label's child order, including the element holding groupID
    // when it is a child.
    for (const auto &child : label->children_()) {
        if (child && child->groupID() && found.contains(*child->groupID()))
            members.append(child);
    }
    return members;
}

bool WdRectObject::objIsOverflowCanvas() const
{
    const WdLabel *l = label();
    if (!l || !m_tranRect)
        return false;
    // Only the right and bottom edges are tested, against printWidth and printHeight of the
    // element's own label: with a label 50 mm wide, printWidth is 48, so x 40 and width 10
    // overflow.
    return m_tranRect->x() + m_tranRect->width() > l->printWidth()
           || m_tranRect->y() + m_tranRect->height() > l->printHeight();
}

void WdRectObject::resetObjInOverflowCanvas()
{
    WdLabel *edited = MenuHelper::shared().editLabel();
    WdLabel *own = label() ? label() : edited;
    // Nothing moves unless the edited label reports that it contains this element; the printable
    // area used below is the element's own label's when it has one.
    if (!edited || !own || !m_tranRect || !edited->isContainsRectByObj(*this))
        return;
    double x = m_tranRect->x(), y = m_tranRect->y();
    double w = m_tranRect->width(), h = m_tranRect->height();
    // An element wider than the printable area is trimmed to it rather than
    // given a negative width.
    const double o = x + w - own->printWidth();
    // With printWidth 48: x 10, width 60 gives o 22 and x -12, so x becomes 1 and width min(60,
    // 47) = 47; x 30, width 25 just shifts to x 23.
    if (o > 0) {
        x -= o;
        if (x <= 0) {
            x = own->printX();
            w = std::max(0.0, std::min(w, own->printWidth() - own->printX()));
        }
    }
    const double p = y + h - own->printHeight();
    if (p > 0) {
        y -= p;
        if (y <= 0) {
            y = own->printY();
            h = std::max(0.0, std::min(h, own->printHeight() - own->printY()));
        }
    }
    // The new box goes in as one undo step on the "rect" key, so the move can be undone as a
    // whole.
    DzUndo::begin();
    DzUndo::addUndoObject(WdObjectRef(this), QVariant::fromValue(WdRect::rectWithX(x, y, w, h)),
                          QStringLiteral("rect"));
    DzUndo::end();
}

void WdRectObject::observeValueForKeyPath(const QString &keyPath, QObject *object,
                                          const QVariantMap &change, void *context)
{
    if (keyPath == QLatin1String("tranRect")) {
        // Changes of tranRect only run the moved block; they skip the resync and the base
        // observer.
        runMovedBlock();
        return;
    }
    if (keyPath == QLatin1String("orientation")) {
        const float d = m_orientation - m_oldOrientation;
        // Any change other than 0 or ±180 degrees swaps width and height about the centre: x 10, y
        // 20, w 30, h 10 becomes x 20, y 10, w 10, h 30, with the centre still at (25, 25).
        if (d != 0.0f && std::abs(d) != 180.0f && m_rect) {
            // A quarter turn about the centre, written into the existing objects.
            const double x = m_rect->x(), y = m_rect->y(), w = m_rect->width(), h = m_rect->height();
            const double nx = x + w / 2 - h / 2, ny = y + h / 2 - w / 2;
            for (WdRect *r : {m_rect.get(), m_tranRect.get()}) {
                if (!r)
                    continue;
                r->setX(nx);
                r->setY(ny);
                r->setWidth(h);
                r->setHeight(w);
            }
            if (isInGroup()) {
                if (WdLabel *l = label())
                    l->resetObjTranGroupRect();
            }
        }
        // Recorded even for a half turn, so the next change is measured from the current
        // orientation.
        setOldOrientation(m_orientation);
    }
    // Every key but tranRect: bring tranRect back to the model rectangle.
    if (m_rect && (!m_tranRect || !m_tranRect->sameValues(*m_rect))) {
        setTranRect(m_rect);
        if (isInGroup())
            refreshGroupRects();
    }
    if (keyPath == QLatin1String("roteDashEndRect") && m_roteDashEndRect
        && (!m_roteDashTranRect || !m_roteDashTranRect->sameValues(*m_roteDashEndRect))) {
        setRoteDashTranRect(m_roteDashEndRect);
        if (isInGroup()) {
            // Without a group box the relative rect keeps absolute coordinates; with group x 5 and
            // end rect x 12 it gets x 7.
            const double gx = m_groupRect ? m_groupRect->x() : 0.0;
            const double gy = m_groupRect ? m_groupRect->y() : 0.0;
            setRoteDashGroupRelativeRect(WdRect::rectWithX(m_roteDashEndRect->x() - gx, m_roteDashEndRect->y() - gy,
                                                           m_roteDashEndRect->width(),
                                                           m_roteDashEndRect->height()));
            refreshGroupRects();
        }
    }
    if (keyPath == QLatin1String("endRotate")) {
        if (m_tranRotate != m_endRotate)
            setTranRotate(m_endRotate);
        // With no rotation left the dashed rotate boxes are cleared.
        if (m_tranRotate == 0.0f) {
            setRoteDashTranRect(nullptr);
            setRoteDashEndRect(nullptr);
            setRoteDashGroupRelativeRect(nullptr);
        }
    }
    WdPrintedObject::observeValueForKeyPath(keyPath, object, change, context);
    // The moved block runs once for every key: here after the base observer, or alone for
    // tranRect.
    runMovedBlock();
}
