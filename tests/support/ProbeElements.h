/*
 * Test doubles for element kinds, built on WdFontObject. ProbeElement can replace its class type
 * and OR in extra bits after base initialisation, records every observed key path and counts
 * resetRect calls. FakeCounter and FakeAddress pass it fixed bits and a replacement type, and add
 * properties whose setters go through setAndNotify. RedrawCounter and FakeEditor are plain
 * QObjects: one counts slot calls, the other exposes fields read by name.
 */
#pragma once

#include "document/WdFontObject.h"

#include <QStringList>

// Element kinds for the base-layer tests: a font element that can carry
// the bits of another kind, and stand-ins for counters and address elements
// with the keys the label's bookkeeping uses.
class ProbeElement : public WdFontObject {
    Q_OBJECT
public:
    explicit ProbeElement(quint32 extraBits = 0, quint32 replaceWith = 0)
        : m_extraBits(extraBits), m_replaceWith(replaceWith)
    {
    }
    void initClassTypeAndAddObserver() override
    {
        // The base runs first so its type can be overwritten. A non-zero m_replaceWith replaces
        // it, then m_extraBits is ORed in. With the defaults (0, 0) the base type is left as it
        // is.
        WdFontObject::initClassTypeAndAddObserver();
        if (m_replaceWith)
            setClassType(m_replaceWith);
        setClassType(classType() | m_extraBits);
    }
    void observeValueForKeyPath(const QString &keyPath, QObject *object, const QVariantMap &change,
                                void *context) override
    {
        // The key path is recorded before forwarding, so handled lists every observation in
        // arrival order, whatever the base does with it.
        handled << keyPath;
        WdFontObject::observeValueForKeyPath(keyPath, object, change, context);
    }
    void resetRect() override
    {
        // The base is not called. Each call sets the same fixed rect, 10 × 5 at (2, 3), so a test
        // can tell the override ran.
        ++resetRectCalls;
        setRect(WdRect::rectWithX(2, 3, 10, 5));
    }

    QStringList handled;
    int resetRectCalls = 0;

private:
    quint32 m_extraBits;
    quint32 m_replaceWith;
};

class FakeCounter : public ProbeElement {
    Q_OBJECT
    Q_PROPERTY(QString page READ page WRITE setPage)
public:
    // The type becomes 0x1E with 0x4000 ORed in, giving 0x401E.
    FakeCounter()
        : ProbeElement(0x4000, 0x1E)
    {
    }
    const QString &page() const { return m_page; }
    void setPage(const QString &v) { setAndNotify(m_page, v, QStringLiteral("page")); }

private:
    QString m_page;
};

class FakeAddress : public ProbeElement {
    Q_OBJECT
    Q_PROPERTY(bool isKeyAddress READ isKeyAddress WRITE setIsKeyAddress)
    Q_PROPERTY(QString contacts READ contacts WRITE setContacts)
    Q_PROPERTY(QString contactGroupId READ contactGroupId WRITE setContactGroupId)
public:
    // The replacement type matches FakeCounter's; only the ORed bit differs (0x10000, giving
    // 0x1001E).
    FakeAddress()
        : ProbeElement(0x10000, 0x1E)
    {
    }
    bool isKeyAddress() const { return m_isKeyAddress; }
    void setIsKeyAddress(bool v) { setAndNotify(m_isKeyAddress, v, QStringLiteral("isKeyAddress")); }
    const QString &contacts() const { return m_contacts; }
    void setContacts(const QString &v) { setAndNotify(m_contacts, v, QStringLiteral("contacts")); }
    const QString &contactGroupId() const { return m_contactGroupId; }
    void setContactGroupId(const QString &v) { setAndNotify(m_contactGroupId, v, QStringLiteral("contactGroupId")); }
    // Invocable by name through the meta-object. Each call is counted and sets contactGroupId,
    // which notifies under "contactGroupId".
    Q_INVOKABLE void setAddressID()
    {
        ++addressIdCalls;
        setContactGroupId(QStringLiteral("panel-list"));
    }
    int addressIdCalls = 0;

private:
    bool m_isKeyAddress = false;
    QString m_contacts;
    QString m_contactGroupId;
};

// Counts redraw requests the label sends to its overlay view.
class RedrawCounter : public QObject {
    Q_OBJECT
public:
    int updates = 0;
public slots:
    // A slot, so a connection or a by-name call reaches it; each call adds one.
    void update() { ++updates; }
};

// A canvas editor as the label reads it.
class FakeEditor : public QObject {
    Q_OBJECT
    Q_PROPERTY(int editMode MEMBER editMode)
    Q_PROPERTY(bool isMultiple MEMBER isMultiple)
public:
    // MEMBER properties read and write these fields directly. The defaults are what a reader sees
    // until a test changes them.
    int editMode = 2;
    bool isMultiple = false;
};
