/*
 * Implements the element state base: setters that end in change notifications, an objectId stamped
 * with the local creation time, storage of the life-cycle blocks the label and outline install,
 * and registration of the Printed class bit with its keys. Also defines the ObservedKeys helpers,
 * which copy a base key set and add a level's own keys.
 */
#include "document/WdPrintedObject.h"

#include "document/ObservedKeys.h"

#include "platform/NumberText.h"

#include <QDateTime>

// An empty block is skipped. Calling through a local copy keeps the callable and its captures
// alive even if running it reassigns the member it came from.
void WdPrintedObject::run(const Block &block)
{
    if (block) {
        const WdPrintedObject::Block copy = block; // the block may replace itself
        copy();
    }
}

namespace {

// The local time of creation. Reading the local time zone is slow and a table
// makes hundreds of cells in a few milliseconds: one text per millisecond.
QString creationStamp()
{
    // Each thread keeps its own cache, so objects made in the same millisecond on one thread get
    // the same objectId text.
    thread_local qint64 lastMs = -1;
    thread_local QString last;
    const qint64 ms = QDateTime::currentMSecsSinceEpoch();
    if (ms != lastMs) {
        last = QDateTime::fromMSecsSinceEpoch(ms).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
        lastMs = ms;
    }
    return last;
}

} // namespace

WdPrintedObject::WdPrintedObject(QObject *parent)
    : WdObject(parent)
{
    setObjectId(creationStamp());
}

WdPrintedObject::~WdPrintedObject() = default;

void WdPrintedObject::setNeedChangeLabel(bool v)
{
    setAndNotify(m_needChangeLabel, v, QStringLiteral("needChangeLabel"));
}

void WdPrintedObject::setIsLocked(bool v)
{
    setAndNotify(m_isLocked, v, QStringLiteral("isLocked"));
}

void WdPrintedObject::setIsSelected(bool v)
{
    setAndNotify(m_isSelected, v, QStringLiteral("isSelected"));
}

void WdPrintedObject::setIsCreated(bool v)
{
    setAndNotify(m_isCreated, v, QStringLiteral("isCreated"));
}

void WdPrintedObject::setIsGroupSingleSelected(bool v)
{
    setAndNotify(m_isGroupSingleSelected, v, QStringLiteral("isGroupSingleSelected"));
}

void WdPrintedObject::setFgGradientValue(float v)
{
    setAndNotify(m_fgGradientValue, v, QStringLiteral("fgGradientValue"));
}

void WdPrintedObject::setBgGradientValue(float v)
{
    setAndNotify(m_bgGradientValue, v, QStringLiteral("bgGradientValue"));
}

// Each call replaces all four blocks; passing an empty block clears the earlier one.
void WdPrintedObject::didCreatedHandler(Block created, Block destroyed, Block moved, Block changed)
{
    m_createdBlock = std::move(created);
    m_destroyedBlock = std::move(destroyed);
    m_movedBlock = std::move(moved);
    m_changedBlock = std::move(changed);
}

// The order here is created, changed, destroyed, which differs from the order in
// didCreatedHandler().
void WdPrintedObject::didOutlineCreatedHandler(Block created, Block changed, Block destroyed)
{
    m_outlineCreatedBlock = std::move(created);
    m_outlineChangedBlock = std::move(changed);
    m_outlineDestroyedBlock = std::move(destroyed);
}

void WdPrintedObject::runMovedBlock() const
{
    run(m_movedBlock);
}

void WdPrintedObject::initClassTypeAndAddObserver()
{
    // The base runs first so its bits and keys are in place before the Printed bit is added.
    WdObject::initClassTypeAndAddObserver();
    setClassType(classType() | ClassType::Printed);
    addObserversForKeyPaths(ObservedKeys::printed());
}

namespace ObservedKeys {

QSet<QString> joined(const QSet<QString> &base, std::initializer_list<const char *> own)
{
    return joined(base, std::span<const char *const>(own.begin(), own.size()));
}

QSet<QString> joined(const QSet<QString> &base, std::span<const char *const> own)
{
    // The base is copied and duplicate keys collapse in the set, so joining a key the base already
    // has changes nothing.
    QSet<QString> keys = base;
    for (const char *key : own)
        keys.insert(QString::fromLatin1(key));
    return keys;
}

QSet<QString> joined(const QSet<QString> &base, const QStringList &own)
{
    QSet<QString> keys = base;
    for (const QString &key : own)
        keys.insert(key);
    return keys;
}

const QSet<QString> &printed()
{
    // Joined onto an empty base once; higher levels pass this set as their base.
    static const QSet<QString> keys = joined({}, {"isCreated", "isSelected", "isLocked", "isGroupSingleSelected"});
    return keys;
}

} // namespace ObservedKeys
