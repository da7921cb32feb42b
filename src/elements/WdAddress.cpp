/*
 * Implements the address element, a text element bound to one contact list and its ticked
 * contacts. A new element takes the shared defaults and the sample address, then binds itself to
 * the contacts service's current list through setAddressID. Readers use the TextInit constructor
 * and readAddressElement instead, so nothing is bound. Contacts texts are comma-terminated id
 * lists, built and parsed by the static helpers. Once set-up has run, a change to contactGroupId
 * or contacts rebuilds the label's contact block through bindData.
 */
#include "elements/WdAddress.h"

#include "document/ObservedKeys.h"
#include "contacts/ManagingContactsTool.h"
#include "document/file/Address.h"
#include "document/file/DzXMLElement.h"
#include "elements/WdCounterTimeShared.h"

namespace {

// Joined with the text element's keys at set-up; observeValueForKeyPath reacts to exactly these
// two.
const char *const kObservedKeys[] = {"contactGroupId", "contacts"};

} // namespace

// ---- construction ----

WdAddress::WdAddress(QObject *parent)
    : WdText(parent)
{
    // setAddressID runs last, so the list and ticks are read from the contacts service at
    // construction time.
    WdCounterTimeShared::applyNewElementDefaults(*this);
    setContent(sampleAddress());
    setOldContent(sampleAddress());
    setAddressID();
}

// Every field keeps the text element's defaults and no contact list is bound; readAddressElement
// fills the fields.
WdAddress::WdAddress(TextInit, QObject *parent)
    : WdText(parent)
{
}

WdAddress::~WdAddress() = default;

QString WdAddress::sampleAddress() { return QStringLiteral("Jane Doe\n1 Main Street\n12345 Springfield"); }

void WdAddress::setIsKeyAddress(bool v) { setAndNotify(m_isKeyAddress, v, QStringLiteral("isKeyAddress")); }
void WdAddress::setContactGroupId(const QString &v) { setAndNotify(m_contactGroupId, v, QStringLiteral("contactGroupId")); }
void WdAddress::setContacts(const QString &v) { setAndNotify(m_contacts, v, QStringLiteral("contacts")); }

// ---- contacts texts ----

QStringList WdAddress::contactIds(const QString &contacts)
{
    // Example: "7,12," gives ["7","12"]; "" and ",," both give an empty list.
    return contacts.split(u',', Qt::SkipEmptyParts);
}

QString WdAddress::contactsWith(const QString &contacts, qint64 id)
{
    QStringList ids = contactIds(contacts);
    const QString added = QString::number(id);
    // An id already present is not added twice. Example: "7,12," with 12 stays "7,12,"; with 3 it
    // becomes "7,12,3,"; an empty text with 5 becomes "5,".
    if (!ids.contains(added))
        ids.append(added);
    return ids.join(u',') + u',';
}

QString WdAddress::contactsWithout(const QString &contacts, qint64 id)
{
    QStringList ids = contactIds(contacts);
    ids.removeAll(QString::number(id));
    // Removing the last id yields an empty string, not a lone ",". Example: "7," without 7 gives
    // "".
    return ids.isEmpty() ? QString() : ids.join(u',') + u',';
}

QString WdAddress::tickedContacts(const AddressGroupModel &list)
{
    QString text;
    // Null entries, unticked contacts and section headers are skipped, and ids keep the list's
    // order; an empty list gives "".
    for (const auto &c : list.addressesArray())
        if (c && c->isSelected && !c->isSectionHeader)
            text += QString::number(c->idField) + u',';
    return text;
}

void WdAddress::setAddressID()
{
    ManagingContactsTool &tool = ManagingContactsTool::shareInstance();
    std::shared_ptr<AddressGroupModel> list = tool.currentAddressCellGroup();
    // Without a current list the first group is used; with no groups at all, both fields are
    // cleared.
    if (!list && tool.groupArray() && !tool.groupArray()->isEmpty())
        list = tool.groupArray()->first();
    setContactGroupId(list ? QString::number(list->idField) : QString());
    setContacts(list ? tickedContacts(*list) : QString());
}

// ---- display ----

QString WdAddress::drawContent() const
{
    const QString text = WdText::drawContent();
    return text.isEmpty() ? sampleAddress() : text;
}

// ---- copy ----

std::shared_ptr<WdAddress> WdAddress::copy() const
{
    // The default constructor binds the current list and sets the sample content, so every bound
    // field is then overwritten from this element; isKeyAddress is not copied and stays false.
    auto c = std::make_shared<WdAddress>();
    WdCounterTimeShared::copySharedPart(*this, *c);
    c->setContent(content());
    c->setGroupID(groupID());
    c->setContactGroupId(m_contactGroupId);
    c->setContacts(m_contacts);
    return c;
}

// ---- file record ----

std::shared_ptr<Records::Record> WdAddress::info() const
{
    auto r = std::make_shared<Records::Address>();
    const WdRect box = rect() ? *rect() : WdRect();
    WdCounterTimeShared::writeSharedFields(
        *this, quarterTurned(box.x(), box.y(), box.width(), box.height(), orientation()), *r);
    const std::optional<QString> &text = content();
    // An empty or absent content is written as the sample, so a saved address never has an empty
    // content.
    r->content = text && !text->isEmpty() ? *text : sampleAddress();
    r->contactGroupId = m_contactGroupId;
    r->contacts = m_contacts;
    return r;
}

std::shared_ptr<WdAddress> WdAddress::initWithElement(const DzXMLElement &element, bool isWindowsLabel,
                                                      const QString &version)
{
    // isWindowsLabel and version are set before reading because readAddressElement passes them to
    // isOwnOldVersion.
    auto a = std::make_shared<WdAddress>(TextInit{});
    a->m_isWindowsLabel = isWindowsLabel;
    a->m_version = version;
    a->readAddressElement(element);
    return a;
}

std::shared_ptr<WdAddress> WdAddress::initWithElement(const DzXMLElement &element)
{
    return initWithElement(element, false, QString());
}

void WdAddress::readAddressElement(const DzXMLElement &element)
{
    const bool ownOldVersion = WdCounterTimeShared::isOwnOldVersion(m_isWindowsLabel, m_version);
    const WdCounterTimeShared::Box box = WdCounterTimeShared::readFields(
        *this, element, ownOldVersion, [&](const QString &name, const std::optional<QString> &text) {
            // Field names not matched here are ignored by this callback; an empty or absent
            // content is replaced by the sample.
            if (name == u"content")
                setContent(!text || text->isEmpty() ? sampleAddress() : *text);
            else if (name == u"contactGroupId")
                setContactGroupId(text.value_or(QString()));
            else if (name == u"contacts")
                setContacts(text.value_or(QString()));
        });
    WdCounterTimeShared::finishRead(*this, quarterTurned(box.x, box.y, box.width, box.height, orientation()),
                                    ClassType::Address, WdContentObject::AddressList);
}

// ---- observation ----

void WdAddress::initClassTypeAndAddObserver()
{
    WdText::initClassTypeAndAddObserver();
    // Overwriting with TextBase drops the bits the text set-up added, and only then is the address
    // bit ORed in.
    setClassType(ClassType::TextBase);
    setClassType(classType() | ClassType::Address);
    // Built once, on the first call, and shared by every address element.
    static const QSet<QString> keys = ObservedKeys::joined(textObservedKeys(), kObservedKeys);
    addObserversForKeyPaths(keys);
}

void WdAddress::observeValueForKeyPath(const QString &keyPath, QObject *object, const QVariantMap &change,
                                       void *context)
{
    // The base handler runs first; only the two contact keys trigger a rebuild of the label's
    // contact block.
    WdText::observeValueForKeyPath(keyPath, object, change, context);
    if (keyPath == u"contactGroupId" || keyPath == u"contacts")
        bindData(label());
}
