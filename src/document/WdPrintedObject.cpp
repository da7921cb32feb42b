#include "document/WdPrintedObject.h"

#include "platform/NumberText.h"

#include <QDateTime>

void WdPrintedObject::run(const Block &block)
{
    if (block) {
        const WdPrintedObject::Block copy = block; // the block may replace itself
        copy();
    }
}

WdPrintedObject::WdPrintedObject(QObject *parent)
    : WdObject(parent)
{
    setObjectId(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")));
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

void WdPrintedObject::didCreatedHandler(Block created, Block destroyed, Block moved, Block changed)
{
    m_createdBlock = std::move(created);
    m_destroyedBlock = std::move(destroyed);
    m_movedBlock = std::move(moved);
    m_changedBlock = std::move(changed);
}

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
    WdObject::initClassTypeAndAddObserver();
    setClassType(classType() | ClassType::Printed);
    for (const char *key : {"isCreated", "isSelected", "isLocked", "isGroupSingleSelected"})
        addObserverForKeyPath(QString::fromLatin1(key));
}
