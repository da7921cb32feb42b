#pragma once

#include "document/DzObject.h"

#include <QPointer>
#include <QSet>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <memory>

namespace Records {
class Record;
}

// Class-type bits: which levels of the label and element class chains an
// object belongs to. Element kind codes of the element factory use the same values.
namespace ClassType {
constexpr quint32 Printed = 0x2;
constexpr quint32 Rect = 0x4;
constexpr quint32 Content = 0x8; // also every label
constexpr quint32 Font = 0x10;
constexpr quint32 Text = 0x20;
constexpr quint32 Barcode = 0x40;
constexpr quint32 QRCode = 0x80;
constexpr quint32 Image = 0x100;
constexpr quint32 PDF = 0x200;
constexpr quint32 Line = 0x800;
constexpr quint32 Shape = 0x1000;
constexpr quint32 Time = 0x2000;
constexpr quint32 Counter = 0x4000;
constexpr quint32 Table = 0x8000;
constexpr quint32 Address = 0x10000;
constexpr quint32 Border = 0x20000;
// What date/time, counter and address set-ups start again from (no text bit).
constexpr quint32 TextBase = 0x1E;
} // namespace ClassType

class WdObject;

// How undo steps and snapshots hold a model object: strongly when it is
// shared-owned and wants to be kept alive by the history (elements, so undo
// can bring a deleted one back), else weakly (labels own their history).
class WdObjectRef {
public:
    WdObjectRef() = default;
    WdObjectRef(WdObject *object);
    WdObjectRef(const std::shared_ptr<WdObject> &object);
    template <class T, class = std::enable_if_t<std::is_base_of_v<WdObject, T>>>
    WdObjectRef(const std::shared_ptr<T> &object)
        : WdObjectRef(std::static_pointer_cast<WdObject>(object))
    {
    }

    WdObject *get() const { return m_weak.data(); }
    WdObject *operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    friend bool operator==(const WdObjectRef &a, const WdObjectRef &b) { return a.get() == b.get(); }

private:
    std::shared_ptr<WdObject> m_strong;
    QPointer<WdObject> m_weak;
};

// The object root of labels and elements: identity, class-type bits,
// by-name property access and self-observation.
//
// By-name access goes through the meta-object: every property a subclass
// exposes by name is a literal Q_PROPERTY line. Self-observation: a level's
// initClassTypeAndAddObserver() registers its keys (never the constructor);
// from then on each setter of such a key ends with didChangeValueForKey(),
// which runs the virtual observeValueForKeyPath() synchronously, also when
// the value did not change. A level's handler acts on its keys and then
// calls its base class's handler.
class WdObject : public DzObject, public std::enable_shared_from_this<WdObject> {
    Q_OBJECT
    Q_PROPERTY(quint32 classType READ classType WRITE setClassType)
    Q_PROPERTY(QString objectId READ objectId WRITE setObjectId)
public:
    explicit WdObject(QObject *parent = nullptr);
    ~WdObject() override;

    quint32 classType() const { return m_classType; }
    void setClassType(quint32 v);
    const QString &objectId() const { return m_objectId; }
    void setObjectId(const QString &v);

    // Per-level set-up: base first, then this level's bit, then its keys.
    virtual void initClassTypeAndAddObserver();
    // Registering a key twice is harmless (a table cell's set-up may run twice).
    void addObserverForKeyPath(const QString &key);
    // Registers many keys at once. A level passes the keys of every level up
    // to its own: a fresh object then shares that one set instead of
    // building its own (tables make hundreds of cells at a time).
    void addObserversForKeyPaths(const QSet<QString> &keys);
    void removeObserverForKeyPath(const QString &key);
    bool isObservingKeyPath(const QString &key) const { return m_observed.contains(key); }
    // The change handler; `change` holds the new value under "new".
    virtual void observeValueForKeyPath(const QString &keyPath, QObject *object,
                                        const QVariantMap &change, void *context);

    // Whether the object's class or a base class has a property of exactly that name.
    bool hasKey(const QString &key) const;
    static bool keyExistInClass(const QString &key, const QMetaObject *cls);
    // The property's value; invalid for an unknown key.
    QVariant valueForKey(const QString &key) const;
    // Sets a property by name, converting text to numbers and flags; an
    // absent value stores the type's empty value. False (nothing changed)
    // for an unknown key or a value that does not fit the property.
    bool setValueForKey(const QVariant &value, const QString &key);
    // Sets a property by name as one undoable change on the edited label's history.
    void setValueWithUndo(const QVariant &value, const QString &key);

    // The object's file record; none at the root.
    virtual std::shared_ptr<Records::Record> info() const;

    // Whether undo steps may keep this object alive (labels: no, they own the history).
    virtual bool isKeptAliveByUndo() const { return true; }

protected:
    // Every setter of a property that may be observed ends with this.
    void didChangeValueForKey(const QString &key);
    template <class T, class V>
    void setAndNotify(T &member, V &&value, const QString &key)
    {
        member = std::forward<V>(value);
        didChangeValueForKey(key);
    }

private:
    quint32 m_classType = 0;
    QString m_objectId;
    QSet<QString> m_observed;
};

using WdObjectPtr = std::shared_ptr<WdObject>;
