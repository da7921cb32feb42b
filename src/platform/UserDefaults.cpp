#include "platform/UserDefaults.h"

#include "platform/NumberText.h"
#include "platform/Paths.h"
#include "platform/PropertyList.h"

#include <QMutexLocker>

UserDefaults &UserDefaults::standard()
{
    static UserDefaults defaults;
    return defaults;
}

UserDefaults::UserDefaults() = default;

void UserDefaults::loadLocked() const
{
    const QString path = Paths::userDefaultsFile();
    if (m_loaded && path == m_path)
        return;
    m_path = path;
    m_loaded = true;
    m_values.clear();
    // A missing or broken file reads as empty; the next write replaces it.
    if (auto root = PropertyList::readFile(path); root && root->typeId() == QMetaType::QVariantMap)
        m_values = root->toMap();
}

void UserDefaults::saveLocked() const
{
    PropertyList::writeFile(m_path, m_values);
}

QVariant UserDefaults::objectForKey(const QString &key) const
{
    QMutexLocker lock(&m_mutex);
    loadLocked();
    return m_values.value(key);
}

QString UserDefaults::stringForKey(const QString &key) const
{
    const QVariant v = objectForKey(key);
    switch (v.typeId()) {
    case QMetaType::QString:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Double:
        return v.toString();
    case QMetaType::Bool:
        return v.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    default:
        return {};
    }
}

bool UserDefaults::boolForKey(const QString &key) const
{
    const QVariant v = objectForKey(key);
    if (v.typeId() == QMetaType::QString)
        return String::boolValue(v.toString());
    return v.toBool();
}

qint64 UserDefaults::integerForKey(const QString &key) const
{
    const QVariant v = objectForKey(key);
    if (v.typeId() == QMetaType::QString)
        return String::integerValue(v.toString());
    return v.toLongLong();
}

double UserDefaults::doubleForKey(const QString &key) const
{
    const QVariant v = objectForKey(key);
    if (v.typeId() == QMetaType::QString)
        return String::doubleValue(v.toString());
    return v.toDouble();
}

bool UserDefaults::hasKey(const QString &key) const
{
    QMutexLocker lock(&m_mutex);
    loadLocked();
    return m_values.contains(key);
}

void UserDefaults::setObject(const QVariant &value, const QString &key)
{
    if (!value.isValid()) {
        removeObjectForKey(key);
        return;
    }
    QMutexLocker lock(&m_mutex);
    loadLocked();
    m_values.insert(key, value);
    saveLocked();
}

void UserDefaults::removeObjectForKey(const QString &key)
{
    QMutexLocker lock(&m_mutex);
    loadLocked();
    if (m_values.remove(key) > 0)
        saveLocked();
}

QVariantMap UserDefaults::dictionaryRepresentation() const
{
    QMutexLocker lock(&m_mutex);
    loadLocked();
    return m_values;
}

void UserDefaults::reload()
{
    QMutexLocker lock(&m_mutex);
    m_loaded = false;
    loadLocked();
}
