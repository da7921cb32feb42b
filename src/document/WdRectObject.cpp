/*
 * Implements the geometry base of label elements. Each setter passes its field, the new value and
 * the property name to setAndNotify. X and Y read the centre of the model rectangle. Rectangles
 * are offset by the working container or group box. A group's boxes are recomputed through
 * FrameBounds, and the shared placement is copied into a new element copy.
 * initClassTypeAndAddObserver must chain to the base first, so the printed class type and keys are
 * in place before Rect and the rect keys are added. splitGroups turns a label's group text into
 * identifier lists.
 */
#include "document/WdRectObject.h"

#include "document/FrameBounds.h"
#include "document/ObservedKeys.h"

#include <QDateTime>
#include <QRandomGenerator>
#include <limits>

// Splits on ';' first, then on ',' inside each piece. An empty piece (from ";;" or a trailing ';')
// is skipped, but empty identifiers inside a group are kept. For example, "a,b;;c," gives
// [[a,b],[c,""]].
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

WdRectObject::WdRectObject(QObject *parent)
    : WdPrintedObject(parent)
{
}

WdRectObject::~WdRectObject() = default;

QString WdRectObject::makeGroupID()
{
    // generate() gives 32 bits; the modulo keeps the random part in 0..9990000.
    const qint64 r = qint64(QRandomGenerator::global()->generate() % 9990001u);
    // The clock read as a saturated 32-bit number, as the identifiers in files have it.
    const qint64 ms = QDateTime::currentMSecsSinceEpoch();
    // Current millisecond times are far above the qint32 maximum, so t is 2147483647 and the
    // result lies between 2147493647 and 2157483647. The random part is the only thing that tells
    // two identifiers apart.
    const qint64 t = std::clamp<qint64>(ms, std::numeric_limits<qint32>::min(),
                                        std::numeric_limits<qint32>::max());
    return QString::number(r + t + 10000);
}

// Each name string is the key observers see. It matches the Q_PROPERTY name, and for observed
// properties also the key listed in ObservedKeys::rect().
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

// Left edge plus half the width, or 0 with no rect. For example, x 10 and width 20 give 20.
double WdRectObject::X() const
{
    return m_rect ? m_rect->x() + m_rect->width() / 2 : 0.0;
}

double WdRectObject::Y() const
{
    return m_rect ? m_rect->y() + m_rect->height() / 2 : 0.0;
}

// Moves r by the origin of tranContainerRect and keeps its size; with no container box, r comes
// back unmoved. For example, r at (2,3) in a container at (10,5) gives (12,8).
WdRectPtr WdRectObject::convertToSuperViewWithRect(const WdRect &r) const
{
    const double dx = m_tranContainerRect ? m_tranContainerRect->x() : 0.0;
    const double dy = m_tranContainerRect ? m_tranContainerRect->y() : 0.0;
    return WdRect::rectWithX(r.x() + dx, r.y() + dy, r.width(), r.height());
}

// Same shift, using the origin of tranGroupRect, for a rectangle given relative to the group box.
WdRectPtr WdRectObject::convertToGroupSuperViewWithRect(const WdRect &r) const
{
    const double dx = m_tranGroupRect ? m_tranGroupRect->x() : 0.0;
    const double dy = m_tranGroupRect ? m_tranGroupRect->y() : 0.0;
    return WdRect::rectWithX(r.x() + dx, r.y() + dy, r.width(), r.height());
}

// An element with no group identifier has no group boxes to recompute.
void WdRectObject::refreshGroupRects()
{
    if (!m_groupID)
        return;
    // The whole group is collected by identifier and handed over together, so every member's boxes
    // are set from the same set of elements.
    FrameBounds::setGroupRectsOf(getSameGroupObjsBy(*m_groupID));
}

void WdRectObject::initClassTypeAndAddObserver()
{
    WdPrintedObject::initClassTypeAndAddObserver();
    // Rect is OR-ed onto the inherited type so the flags the base set stay.
    setClassType(classType() | ClassType::Rect);
    addObserversForKeyPaths(ObservedKeys::rect());
}

// Built once, on the first call, as the printed keys joined with the rect keys. Every caller gets
// the same set.
const QSet<QString> &ObservedKeys::rect()
{
    static const QSet<QString> keys = joined(printed(), {"rect", "tranRect", "orientation", "lineType", "endRotate",
                                                         "tranRotate", "roteDashEndRect"});
    return keys;
}

// rect, tranRect, the rotations and the group identifier are not copied here. Each kind's copy
// code sets those itself.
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
