#pragma once

#include "elements/WdText.h"

#include <QString>

class WdLabel;
class AddressGroupModel;

// The address element: a text that shows one contact of a contact list. The
// key address element of a label decides the label's records: its list
// (contactGroupId) and its ticked contacts (contacts, ids each followed by
// ",") become the label's embedded contact block, one record per contact;
// on record n the key element shows contact n.
//
// Class-type bits 0x1001E: the set-up replaces the text bits by 0x1E before
// adding the address bit, so an address is not found as a text.
// Observed keys (besides the text element's): "contactGroupId", "contacts";
// each set rebuilds the contact block of the element's label.
class WdAddress : public WdText {
    Q_OBJECT
    Q_PROPERTY(bool isKeyAddress READ isKeyAddress WRITE setIsKeyAddress)
    Q_PROPERTY(QString contactGroupId READ contactGroupId WRITE setContactGroupId)
    Q_PROPERTY(QString contacts READ contacts WRITE setContacts)
public:
    // Selects the text element's initial values instead of a new address's (readers).
    struct TextInit {};

    // A new address element: the default font one size below the preferred
    // one, right-aligned, one line growing in height, the sample address as
    // content, bound to the address panel's current list.
    explicit WdAddress(QObject *parent = nullptr);
    explicit WdAddress(TextInit, QObject *parent = nullptr);
    ~WdAddress() override;

    // What a new element shows and what is drawn for an empty content.
    static QString sampleAddress();

    bool isKeyAddress() const { return m_isKeyAddress; }
    void setIsKeyAddress(bool v);
    const QString &contactGroupId() const { return m_contactGroupId; }
    void setContactGroupId(const QString &v);
    const QString &contacts() const { return m_contacts; }
    void setContacts(const QString &v);
    // Read from a file only.
    bool isWindowsLabel() const { return m_isWindowsLabel; }
    const QString &version() const { return m_version; }

    // Binds the element to the address panel's current list (else the first
    // list of the contacts service) and its ticked contacts.
    Q_INVOKABLE void setAddressID();

    // Rebuilds the label's contact block from its key address element and
    // the contacts service's lists, and recounts the records. The label is
    // passed in: a change rebuilds the document it happened in.
    static void bindData(WdLabel *label);
    // The same for the edited label (after the contact lists changed).
    static void bindEditedLabel();

    // The ids of a contacts text: split at ",", empty pieces ignored.
    static QStringList contactIds(const QString &contacts);
    // The contacts text with id added (or removed), each id followed by ","
    // (an old "7" is read as one id, never merged with the next).
    static QString contactsWith(const QString &contacts, qint64 id);
    static QString contactsWithout(const QString &contacts, qint64 id);
    // The ticked contacts of a list as a contacts text.
    static QString tickedContacts(const AddressGroupModel &list);

    // A copy 1 mm right and down (where it stays printable) with the list
    // and ticks; never key by itself.
    std::shared_ptr<WdAddress> copy() const;

    // The "Address" record of the element.
    std::shared_ptr<Records::Record> info() const override;
    static std::shared_ptr<WdAddress> initWithElement(const DzXMLElement &element, bool isWindowsLabel,
                                                      const QString &version);
    static std::shared_ptr<WdAddress> initWithElement(const DzXMLElement &element);

    QString drawContent() const override;
    void initClassTypeAndAddObserver() override;
    void observeValueForKeyPath(const QString &keyPath, QObject *object, const QVariantMap &change,
                                void *context) override;

private:
    void readAddressElement(const DzXMLElement &element);

    bool m_isKeyAddress = false;
    QString m_contactGroupId;
    QString m_contacts;
    bool m_isWindowsLabel = false;
    QString m_version;
};

using WdAddressPtr = std::shared_ptr<WdAddress>;
