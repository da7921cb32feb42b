#include "document/WdObject.h"

#include "document/DzUndo.h"
#include "document/KeyValue.h"

#include <QHash>
#include <QMetaProperty>

#include <vector>

WdObjectRef::WdObjectRef(WdObject *object)
    : m_weak(object)
{
    if (object && object->isKeptAliveByUndo())
        m_strong = object->weak_from_this().lock();
}

WdObjectRef::WdObjectRef(const std::shared_ptr<WdObject> &object)
    : m_weak(object.get())
{
    if (object && object->isKeptAliveByUndo())
        m_strong = object;
}

WdObject::WdObject(QObject *parent)
    : DzObject(parent)
{
}

WdObject::~WdObject() = default;

void WdObject::setClassType(quint32 v)
{
    setAndNotify(m_classType, v, QStringLiteral("classType"));
}

void WdObject::setObjectId(const QString &v)
{
    setAndNotify(m_objectId, v, QStringLiteral("objectId"));
}

void WdObject::initClassTypeAndAddObserver() {}

void WdObject::addObserverForKeyPath(const QString &key)
{
    m_observed.insert(key);
}

namespace {

// What registering a level's keys made of the keys already registered. The
// levels pass the same few shared sets for every object, so the outcome is
// remembered per thread and a new element's set-up compares no keys
// (comparing sets that share their data is one pointer test).
struct KnownUnion {
    QSet<QString> held;
    QSet<QString> added;
    QSet<QString> result;
};
thread_local std::vector<KnownUnion> t_knownUnions;
thread_local size_t t_nextKnownUnion = 0;
// Objects with keys of their own (tables) add outcomes of their own: the
// oldest outcome gives way, so the shared ones come back when needed.
constexpr size_t kKnownUnions = 32;

} // namespace

void WdObject::addObserversForKeyPaths(const QSet<QString> &keys)
{
    if (m_observed.isEmpty()) {
        m_observed = keys;
        return;
    }
    for (const KnownUnion &known : t_knownUnions) {
        if (known.added == keys && known.held == m_observed) {
            m_observed = known.result;
            return;
        }
    }
    const QSet<QString> held = m_observed;
    // A second set-up finds every key there already: nothing is copied.
    if (keys.contains(m_observed))
        m_observed = keys;
    else if (!m_observed.contains(keys))
        m_observed.unite(keys);
    KnownUnion known{held, keys, m_observed};
    if (t_knownUnions.size() < kKnownUnions)
        t_knownUnions.push_back(std::move(known));
    else
        t_knownUnions[t_nextKnownUnion++ % kKnownUnions] = std::move(known);
}

void WdObject::removeObserverForKeyPath(const QString &key)
{
    m_observed.remove(key);
}

void WdObject::observeValueForKeyPath(const QString &, QObject *, const QVariantMap &, void *) {}

namespace {

// The index of a property by name. Every setter of an observed key reads
// its property back by name, so the found indexes are kept per class and
// thread (unknown names are not kept: any text may be asked).
int propertyIndex(const QMetaObject *mo, const QString &key)
{
    thread_local QHash<const QMetaObject *, QHash<QString, int>> t_indexes;
    QHash<QString, int> &byName = t_indexes[mo];
    if (const auto it = byName.constFind(key); it != byName.cend())
        return *it;
    const int index = mo->indexOfProperty(key.toUtf8().constData());
    if (index >= 0)
        byName.insert(key, index);
    return index;
}

} // namespace

bool WdObject::keyExistInClass(const QString &key, const QMetaObject *cls)
{
    if (!cls || key.isEmpty())
        return false;
    return cls->indexOfProperty(key.toUtf8().constData()) >= 0;
}

bool WdObject::hasKey(const QString &key) const
{
    return keyExistInClass(key, metaObject());
}

QVariant WdObject::valueForKey(const QString &key) const
{
    if (key.isEmpty())
        return {};
    const QMetaObject *mo = metaObject();
    const int index = propertyIndex(mo, key);
    if (index < 0)
        return {};
    return mo->property(index).read(this);
}

bool WdObject::setValueForKey(const QVariant &value, const QString &key)
{
    if (key.isEmpty())
        return false;
    const QMetaObject *mo = metaObject();
    const int index = propertyIndex(mo, key);
    if (index < 0)
        return false;
    const QMetaProperty prop = mo->property(index);
    if (!prop.isWritable())
        return false;
    QVariant converted;
    if (!KeyValue::convert(value, prop.metaType(), &converted))
        return false;
    return prop.write(this, std::move(converted));
}

void WdObject::setValueWithUndo(const QVariant &value, const QString &key)
{
    if (!hasKey(key))
        return;
    const QMetaObject *mo = metaObject();
    const QMetaType type = mo->property(mo->indexOfProperty(key.toUtf8().constData())).metaType();
    const bool textProperty = type == QMetaType::fromType<QString>()
                              || type == QMetaType::fromType<std::optional<QString>>();
    // Absent values are recorded as empty text for text properties; other
    // properties take their own empty value (a number 0, no object).
    const bool absent = !value.isValid()
                        || (value.metaType() == QMetaType::fromType<std::optional<QString>>()
                            && !value.value<std::optional<QString>>());
    const QVariant newValue = absent ? (textProperty ? QVariant(QString()) : QVariant()) : value;
    QVariant oldValue = valueForKey(key);
    if (textProperty && !KeyValue::text(oldValue))
        oldValue = QString();

    const WdObjectRef self(this);
    DzUndo::prepareMainWithTarget(self, [oldValue, key](WdObject &target) {
        target.setValueWithUndo(oldValue, key);
    });
    setValueForKey(newValue, key);
    DzUndo::changeActionList();
}

std::shared_ptr<Records::Record> WdObject::info() const
{
    return nullptr;
}

void WdObject::didChangeValueForKey(const QString &key)
{
    if (!m_observed.contains(key))
        return;
    const QVariantMap change{{QStringLiteral("new"), valueForKey(key)}, {QStringLiteral("kind"), 1}};
    observeValueForKeyPath(key, this, change, nullptr);
}
