#include "document/WdObject.h"

#include "document/DzUndo.h"
#include "document/KeyValue.h"

#include <QMetaProperty>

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

void WdObject::addObserversForKeyPaths(const QSet<QString> &keys)
{
    // Each level's set holds those of the levels below it: an element set up
    // level by level ends sharing its class's set, and a second set-up finds
    // every key there already. Nothing is copied either way.
    if (m_observed == keys)
        return;
    if (m_observed.size() < keys.size()) {
        if (keys.contains(m_observed)) {
            m_observed = keys;
            return;
        }
    } else if (m_observed.contains(keys)) {
        return;
    }
    m_observed.unite(keys);
}

void WdObject::removeObserverForKeyPath(const QString &key)
{
    m_observed.remove(key);
}

void WdObject::observeValueForKeyPath(const QString &, QObject *, const QVariantMap &, void *) {}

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
    const int index = mo->indexOfProperty(key.toUtf8().constData());
    if (index < 0)
        return {};
    return mo->property(index).read(this);
}

bool WdObject::setValueForKey(const QVariant &value, const QString &key)
{
    if (key.isEmpty())
        return false;
    const QMetaObject *mo = metaObject();
    const int index = mo->indexOfProperty(key.toUtf8().constData());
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
