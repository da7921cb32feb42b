/*
 * Holds the user defaults as a map that is loaded lazily from the property list file and written
 * back whole after each change, all under one mutex. Every reader and writer calls loadLocked
 * first, so the file is read on first use and read again whenever the defaults path changes.
 * Setters compare against the old value to decide whether to post a change notification, and they
 * post it only after the lock is released. Typed getters go through objectForKey and convert
 * stored text with the String helpers. Initial values are kept apart and are used only by the
 * revert methods.
 */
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
    // The path is looked up on every call, so a switch of the documents folder leads to a fresh
    // read of the new file.
    if (m_loaded && path == m_path)
        return;
    m_path = path;
    m_loaded = true;
    // The map is cleared before the read, so a missing, unreadable or non-map file leaves the
    // store empty rather than holding the previous file's values.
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
    // Numbers become their text and a bool becomes "1" or "0". Any other type, such as a list, a
    // map, data or an absent key, gives an empty string.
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
    // Stored text is parsed by String::boolValue rather than by QVariant's own conversion; every
    // other type uses QVariant's conversion. The integer and double getters below follow the same
    // split.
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
    // An invalid value means removal, so setObject(QVariant(), key) behaves exactly like
    // removeObjectForKey(key).
    if (!value.isValid()) {
        removeObjectForKey(key);
        return;
    }
    bool changed;
    {
        QMutexLocker lock(&m_mutex);
        loadLocked();
        const auto it = m_values.constFind(key);
        // The file is saved even when the value is unchanged; only the notification depends on
        // changed. For example, storing 5 over 5 rewrites the file but posts nothing.
        changed = it == m_values.constEnd() || *it != value;
        m_values.insert(key, value);
        saveLocked();
    }
    // Observers run outside the lock: they usually read the store again.
    if (changed)
        postChange(key);
}

void UserDefaults::removeObjectForKey(const QString &key)
{
    bool changed;
    {
        QMutexLocker lock(&m_mutex);
        loadLocked();
        // Removing a key that is not stored neither writes the file nor posts anything.
        changed = m_values.remove(key) > 0;
        if (changed)
            saveLocked();
    }
    if (changed)
        postChange(key);
}

QString UserDefaults::changeNotification(const QString &key)
{
    // For example, the key "width" is announced as "values.width".
    return QStringLiteral("values.") + key;
}

void UserDefaults::postChange(const QString &key)
{
    NotificationCenter::shared().post(changeNotification(key), nullptr, {{QStringLiteral("key"), key}});
}

NotificationCenter::Token UserDefaults::addObserver(QObject *owner, const QString &key,
                                                    NotificationCenter::Handler handler)
{
    return NotificationCenter::shared().addObserver(owner, changeNotification(key), std::move(handler));
}

void UserDefaults::addObserver(QObject *owner, const QStringList &keys, const NotificationCenter::Handler &handler)
{
    // The same handler is registered once for each key, and the tokens returned by the single-key
    // overload are dropped here.
    for (const QString &key : keys)
        addObserver(owner, key, handler);
}

void UserDefaults::removeObserver(QObject *owner, const QString &key)
{
    NotificationCenter::shared().removeObserver(owner, changeNotification(key));
}

void UserDefaults::removeObserver(QObject *owner, const QStringList &keys)
{
    for (const QString &key : keys)
        removeObserver(owner, key);
}

void UserDefaults::setInitialValues(const QVariantMap &values)
{
    QMutexLocker lock(&m_mutex);
    m_initialValues = values;
}

QVariantMap UserDefaults::initialValues() const
{
    QMutexLocker lock(&m_mutex);
    return m_initialValues;
}

void UserDefaults::revertToInitialValue(const QString &key)
{
    // initialValues() takes and releases the mutex before setObject or removeObjectForKey takes it
    // again. This order matters because QMutex is not recursive.
    const QVariant initial = initialValues().value(key);
    if (initial.isValid())
        setObject(initial, key);
    else
        removeObjectForKey(key);
}

void UserDefaults::revertToInitialValues(const QStringList &keys)
{
    for (const QString &key : keys)
        revertToInitialValue(key);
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
    // Clearing m_loaded forces loadLocked to read the file again even when the path has not
    // changed.
    m_loaded = false;
    loadLocked();
}
