#include "document/WdRectObject.h"

#include "document/FrameBounds.h"
#include "document/DzUndo.h"
#include "label/WdLabel.h"
#include "context/MenuHelper.h"

#include <QDateTime>
#include <QRandomGenerator>
#include <limits>

QList<QStringList> splitGroups(const QString &groupText)
{
    QList<QStringList> groups;
    for (const QString &piece : groupText.split(QLatin1Char(';'))) {
        if (piece.isEmpty())
            continue;
        groups.append(piece.split(QLatin1Char(',')));
    }
    return groups;
}

namespace {

QString editedGroupText()
{
    const WdLabel *label = MenuHelper::shared().editLabel();
    return label ? label->group().value_or(QString()) : QString();
}

bool listedInGroups(const std::optional<QString> &id, const QString &groupText)
{
    if (!id)
        return false;
    for (const QStringList &group : splitGroups(groupText)) {
        if (group.contains(*id))
            return true;
    }
    return false;
}


} // namespace

WdRectObject::WdRectObject(QObject *parent)
    : WdPrintedObject(parent)
{
}

WdRectObject::~WdRectObject() = default;

QString WdRectObject::makeGroupID()
{
    const qint64 r = qint64(QRandomGenerator::global()->generate() % 9990001u);
    // The clock read as a saturated 32-bit number, as the identifiers in files have it.
    const qint64 ms = QDateTime::currentMSecsSinceEpoch();
    const qint64 t = std::clamp<qint64>(ms, std::numeric_limits<qint32>::min(),
                                        std::numeric_limits<qint32>::max());
    return QString::number(r + t + 10000);
}

void WdRectObject::setOldOrientation(float v) { setAndNotify(m_oldOrientation, v, QStringLiteral("oldOrientation")); }
void WdRectObject::setOrientation(float v) { setAndNotify(m_orientation, v, QStringLiteral("orientation")); }
void WdRectObject::setTranContainerRect(const WdRectPtr &v) { setAndNotify(m_tranContainerRect, v, QStringLiteral("tranContainerRect")); }
void WdRectObject::setContainerRect(const WdRectPtr &v) { setAndNotify(m_containerRect, v, QStringLiteral("containerRect")); }
void WdRectObject::setRelativeRect(const WdRectPtr &v) { setAndNotify(m_relativeRect, v, QStringLiteral("relativeRect")); }
void WdRectObject::setTranGroupRect(const WdRectPtr &v) { setAndNotify(m_tranGroupRect, v, QStringLiteral("tranGroupRect")); }
void WdRectObject::setGroupRect(const WdRectPtr &v) { setAndNotify(m_groupRect, v, QStringLiteral("groupRect")); }
void WdRectObject::setGroupRelativeRect(const WdRectPtr &v) { setAndNotify(m_groupRelativeRect, v, QStringLiteral("groupRelativeRect")); }
void WdRectObject::setTranRect(const WdRectPtr &v) { setAndNotify(m_tranRect, v, QStringLiteral("tranRect")); }
void WdRectObject::setRect(const WdRectPtr &v) { setAndNotify(m_rect, v, QStringLiteral("rect")); }
void WdRectObject::setRoteDashEndRect(const WdRectPtr &v) { setAndNotify(m_roteDashEndRect, v, QStringLiteral("roteDashEndRect")); }
void WdRectObject::setRoteDashTranRect(const WdRectPtr &v) { setAndNotify(m_roteDashTranRect, v, QStringLiteral("roteDashTranRect")); }
void WdRectObject::setRoteDashGroupRelativeRect(const WdRectPtr &v) { setAndNotify(m_roteDashGroupRelativeRect, v, QStringLiteral("roteDashGroupRelativeRect")); }
void WdRectObject::setEndRotate(float v) { setAndNotify(m_endRotate, v, QStringLiteral("endRotate")); }
void WdRectObject::setTranRotate(float v) { setAndNotify(m_tranRotate, v, QStringLiteral("tranRotate")); }
void WdRectObject::setGroupID(const std::optional<QString> &v) { setAndNotify(m_groupID, v, QStringLiteral("groupID")); }
void WdRectObject::setOldCopyGroupID(const std::optional<QString> &v) { setAndNotify(m_oldCopyGroupID, v, QStringLiteral("oldCopyGroupID")); }
void WdRectObject::setLineType(qint64 v) { setAndNotify(m_lineType, v, QStringLiteral("lineType")); }
void WdRectObject::setSortIndex(qint64 v) { setAndNotify(m_sortIndex, v, QStringLiteral("sortIndex")); }
void WdRectObject::setIsTemplate(bool v) { setAndNotify(m_isTemplate, v, QStringLiteral("isTemplate")); }
void WdRectObject::setClickIndex(int v) { setAndNotify(m_clickIndex, v, QStringLiteral("clickIndex")); }

double WdRectObject::X() const
{
    return m_rect ? m_rect->x() + m_rect->width() / 2 : 0.0;
}

double WdRectObject::Y() const
{
    return m_rect ? m_rect->y() + m_rect->height() / 2 : 0.0;
}

WdRectPtr WdRectObject::convertToSuperViewWithRect(const WdRect &r) const
{
    const double dx = m_tranContainerRect ? m_tranContainerRect->x() : 0.0;
    const double dy = m_tranContainerRect ? m_tranContainerRect->y() : 0.0;
    return WdRect::rectWithX(r.x() + dx, r.y() + dy, r.width(), r.height());
}

WdRectPtr WdRectObject::convertToGroupSuperViewWithRect(const WdRect &r) const
{
    const double dx = m_tranGroupRect ? m_tranGroupRect->x() : 0.0;
    const double dy = m_tranGroupRect ? m_tranGroupRect->y() : 0.0;
    return WdRect::rectWithX(r.x() + dx, r.y() + dy, r.width(), r.height());
}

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
    return m_tranRect->x() + m_tranRect->width() > l->printWidth()
           || m_tranRect->y() + m_tranRect->height() > l->printHeight();
}

void WdRectObject::resetObjInOverflowCanvas()
{
    WdLabel *edited = MenuHelper::shared().editLabel();
    WdLabel *own = label() ? label() : edited;
    if (!edited || !own || !m_tranRect || !edited->isContainsRectByObj(*this))
        return;
    double x = m_tranRect->x(), y = m_tranRect->y();
    double w = m_tranRect->width(), h = m_tranRect->height();
    // An element wider than the printable area is trimmed to it rather than
    // given a negative width.
    const double o = x + w - own->printWidth();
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
    DzUndo::begin();
    DzUndo::addUndoObject(WdObjectRef(this), QVariant::fromValue(WdRect::rectWithX(x, y, w, h)),
                          QStringLiteral("rect"));
    DzUndo::end();
}

void WdRectObject::refreshGroupRects()
{
    if (!m_groupID)
        return;
    FrameBounds::setGroupRectsOf(getSameGroupObjsBy(*m_groupID));
}

void WdRectObject::initClassTypeAndAddObserver()
{
    WdPrintedObject::initClassTypeAndAddObserver();
    setClassType(classType() | ClassType::Rect);
    for (const char *key : {"rect", "tranRect", "orientation", "lineType", "endRotate", "tranRotate",
                            "roteDashEndRect"})
        addObserverForKeyPath(QString::fromLatin1(key));
}

void WdRectObject::observeValueForKeyPath(const QString &keyPath, QObject *object,
                                          const QVariantMap &change, void *context)
{
    if (keyPath == QLatin1String("tranRect")) {
        runMovedBlock();
        return;
    }
    if (keyPath == QLatin1String("orientation")) {
        const float d = m_orientation - m_oldOrientation;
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
        if (m_tranRotate == 0.0f) {
            setRoteDashTranRect(nullptr);
            setRoteDashEndRect(nullptr);
            setRoteDashGroupRelativeRect(nullptr);
        }
    }
    WdPrintedObject::observeValueForKeyPath(keyPath, object, change, context);
    runMovedBlock();
}

void WdRectObject::copyPlacementTo(WdRectObject &copy) const
{
    copy.setIsCreated(false);
    copy.setIsLocked(false);
    copy.setOrientation(orientation());
    copy.setContainerRect(containerRect());
    copy.setTranContainerRect(tranContainerRect());
    copy.setRelativeRect(relativeRect());
    copy.setGroupRect(groupRect());
    copy.setTranGroupRect(tranGroupRect());
    copy.setGroupRelativeRect(groupRelativeRect());
}
