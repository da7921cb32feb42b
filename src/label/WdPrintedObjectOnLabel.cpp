// The element's label link and what it changes on the edited label, defined with the label.
#include "document/WdPrintedObject.h"

#include "context/MenuHelper.h"
#include "document/WdRectObject.h"
#include "label/WdLabel.h"
#include "platform/NotificationCenter.h"

namespace {

// This tests a bit of the class type, so one object can be both a counter and an address.
bool isCounter(const WdObject &o)
{
    return (o.classType() & ClassType::Counter) != 0;
}

bool isAddress(const WdObject &o)
{
    return (o.classType() & ClassType::Address) != 0;
}

} // namespace

WdLabel *WdPrintedObject::label() const
{
    // The static_cast assumes that whatever was stored through setLabel is a WdLabel.
    return static_cast<WdLabel *>(m_label.data());
}

void WdPrintedObject::setLabel(WdLabel *label)
{
    m_label = label;
    // Observers of "label" are told after every assignment.
    didChangeValueForKey(QStringLiteral("label"));
}

void WdPrintedObject::observeValueForKeyPath(const QString &keyPath, QObject *object,
                                             const QVariantMap &change, void *context)
{
    // Selection changes run no blocks. A creation toggle runs the created or destroyed blocks
    // before the changed blocks.
    const bool created = keyPath == QLatin1String("isCreated");
    if (keyPath != QLatin1String("isSelected")) {
        if (created) {
            if (m_isCreated) {
                run(m_createdBlock);
                run(m_outlineCreatedBlock);
            } else {
                run(m_destroyedBlock);
                run(m_outlineDestroyedBlock);
            }
        }
        run(m_changedBlock);
        run(m_outlineChangedBlock);
    }
    // Only a creation toggle, either way, updates the counter and address state and lets the
    // edited label adjust itself.
    if (created) {
        if (isCounter(*this) || isAddress(*this))
            updateCounterAndAddressBookkeeping();
        if (WdLabel *edited = MenuHelper::shared().editLabel())
            edited->autoChangeLabel(true);
    }
    WdObject::observeValueForKeyPath(keyPath, object, change, context);
}

void WdPrintedObject::updateCounterAndAddressBookkeeping()
{
    // This works on the edited label, not necessarily this element's own label. Nothing happens
    // when no label is being edited.
    WdLabel *label = MenuHelper::shared().editLabel();
    if (!label)
        return;
    bool createdCounter = false;
    QList<WdObject *> createdAddresses;
    int addressCount = 0;
    // A copy: the handlers below may change the list.
    const auto children = label->children_();
    for (const auto &child : children) {
        if (!child)
            continue;
        if (isCounter(*child) && child->isCreated())
            createdCounter = true;
        if (isAddress(*child)) {
            ++addressCount;
            if (child->isCreated())
                createdAddresses.append(child.get());
        }
    }
    // This element counts as a counter whatever its created state. Other children count only when
    // created.
    label->setIsCotainCounterObj(createdCounter || isCounter(*this));
    label->checkMaxPage();

    if (!createdAddresses.isEmpty()) {
        label->setIsCotainAddressObj(true);
        WdObject *key = nullptr;
        // The first created address already marked as key wins. The others lose the key flag,
        // contact group and contacts, so that one address alone carries contacts.
        for (WdObject *a : createdAddresses) {
            if (a->valueForKey(QStringLiteral("isKeyAddress")).toBool()) {
                key = a;
                break;
            }
        }
        if (key) {
            for (WdObject *a : createdAddresses) {
                if (a == key)
                    continue;
                a->setValueForKey(false, QStringLiteral("isKeyAddress"));
                a->setValueForKey(QString(), QStringLiteral("contactGroupId"));
                a->setValueForKey(QString(), QStringLiteral("contacts"));
            }
        } else {
            // With no key yet, the first created address in child order becomes key, and its
            // setAddressID is called by name through the meta-object system.
            WdObject *first = createdAddresses.first();
            first->setValueForKey(true, QStringLiteral("isKeyAddress"));
            QMetaObject::invokeMethod(first, "setAddressID");
            // The address count also includes addresses not created. So one created address plus
            // one uncreated address still clears the new key's contacts.
            if (addressCount >= 2)
                first->setValueForKey(QString(), QStringLiteral("contacts"));
        }
        label->checkMaxPage();
        return;
    }

    // When no address is created, the max page number is reset to 1 and checked again. Then the
    // max-page block runs and the no-address notification is posted.
    label->setIsCotainAddressObj(false);
    if (!label->isCotainCounterObj())
        label->checkMaxPage();
    label->setMaxPageNumber(1);
    label->checkMaxPage();
    label->runDidChangedMaxPageBlock();
    NotificationCenter::shared().post(QStringLiteral("NoAddressObjNotic"));
}
