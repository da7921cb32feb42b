#pragma once

#include "platform/NotificationCenter.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <optional>

// The user defaults: a small key-value store kept as an XML property list in
// the documents folder. Keys are free text (file paths included). Every
// change is written through at once, atomically, and announced on the
// notification centre (see changeNotification).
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

    // Colour and font defaults (defined in util/UserDefaultsValues.cpp).
    // A colour is written as "#rrggbb", or "#rrggbbaa" when not opaque. It
    // reads from that text or from a list of numbers: (grey), (grey, alpha),
    // (red, green, blue), (red, green, blue, alpha, ignored...), each clamped
    // to 0–1. Anything else (other texts, data, maps, an empty list, a
    // non-number or non-finite entry) reads as no colour.
    std::optional<QColor> colorForKey(const QString &key) const;
    // No colour (or an invalid one) removes the default.
    void setColor(const std::optional<QColor> &color, const QString &key);
    // The font of the family stored under `nameKey` at the size stored under
    // `sizeKey` (Qt's default size when that is absent or not above 0); a
    // family that is not installed gives the one Qt substitutes. Nothing when
    // no family name is stored. Needs the GUI application, as fonts do.
    std::optional<QFont> fontForNameKey(const QString &nameKey, const QString &sizeKey) const;

    // Observing a key: every change of its value (set to a different value,
    // removed, reverted) posts changeNotification(key), with the key under
    // "key" in the user info, on the thread that made the change. Setting
    // the value a key already holds posts nothing.
    static QString changeNotification(const QString &key);
    NotificationCenter::Token addObserver(QObject *owner, const QString &key, NotificationCenter::Handler handler);
    void addObserver(QObject *owner, const QStringList &keys, const NotificationCenter::Handler &handler);
    void removeObserver(QObject *owner, const QString &key);
    void removeObserver(QObject *owner, const QStringList &keys);

    // The values keys revert to. They are only for reverting: a key that is
    // not stored still reads as absent.
    void setInitialValues(const QVariantMap &values);
    QVariantMap initialValues() const;
    // Stores the key's initial value, or removes the key when it has none.
    void revertToInitialValue(const QString &key);
    void revertToInitialValues(const QStringList &keys);

    // Re-reads the file (tests switch TABRINO_HOME between cases).
    void reload();

private:
    UserDefaults();
    void loadLocked() const;
    void saveLocked() const;
    static void postChange(const QString &key);

    mutable QMutex m_mutex;
    mutable bool m_loaded = false;
    mutable QString m_path;
    mutable QVariantMap m_values;
    QVariantMap m_initialValues;
};
