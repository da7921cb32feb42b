#pragma once

#include <QMutex>
#include <QString>
#include <QVariant>
#include <QVariantMap>

// The user defaults: a small key-value store kept as an XML property list in
// the documents folder. Keys are free text (file paths included). Every
// change is written through at once, atomically.
class UserDefaults {
public:
    static UserDefaults &standard();

    QVariant objectForKey(const QString &key) const;
    QString stringForKey(const QString &key) const;
    bool boolForKey(const QString &key) const;
    qint64 integerForKey(const QString &key) const;
    double doubleForKey(const QString &key) const;
    bool hasKey(const QString &key) const;

    void setObject(const QVariant &value, const QString &key);
    void removeObjectForKey(const QString &key);
    QVariantMap dictionaryRepresentation() const;

    // Re-reads the file (tests switch TABRINO_HOME between cases).
    void reload();

private:
    UserDefaults();
    void loadLocked() const;
    void saveLocked() const;

    mutable QMutex m_mutex;
    mutable bool m_loaded = false;
    mutable QString m_path;
    mutable QVariantMap m_values;
};
