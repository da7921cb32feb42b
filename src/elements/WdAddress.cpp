#include "elements/WdAddress.h"

#include "contacts/ManagingContactsTool.h"
#include "context/MenuHelper.h"
#include "label/WdLabel.h"
#include "document/file/Address.h"
#include "document/file/Contact.h"
#include "document/file/ContactGroup.h"
#include "document/file/DzAddress.h"
#include "document/file/DzXMLElement.h"
#include "elements/WdCounterTimeShared.h"

#include <QSet>

namespace {

const char *const kObservedKeys[] = {"contactGroupId", "contacts"};

// The list the key element names: a cloud or local list of that id (the
// last one, as lists are read in order), else the panel's list. The Google
// entry is only ever the panel's list.
std::shared_ptr<AddressGroupModel> boundList(const QString &groupId)
{
    bool ok = false;
    const qint64 id = groupId.toLongLong(&ok);
    if (!ok)
        return nullptr;
    ManagingContactsTool &tool = ManagingContactsTool::shareInstance();
    const auto panel = tool.currentAddressCellGroup();
    if (panel && panel->isGoogleList && panel->idField == id)
        return panel;
    std::shared_ptr<AddressGroupModel> found;
    if (const auto &lists = tool.groupArray())
        for (const auto &g : *lists)
            if (g && !g->isGoogleList && g->idField == id)
                found = g;
    if (!found && panel && panel->idField == id)
        found = panel;
    return found;
}

} // namespace

// ---- construction ----

WdAddress::WdAddress(QObject *parent)
    : WdText(parent)
{
    WdCounterTimeShared::applyNewElementDefaults(*this);
    setContent(sampleAddress());
    setOldContent(sampleAddress());
    setAddressID();
}

WdAddress::WdAddress(TextInit, QObject *parent)
    : WdText(parent)
{
}

WdAddress::~WdAddress()
{
    if (m_observing)
        for (const char *key : kObservedKeys)
            removeObserverForKeyPath(QLatin1String(key));
}

QString WdAddress::sampleAddress() { return QStringLiteral("Jane Doe\n1 Main Street\n12345 Springfield"); }

void WdAddress::setIsKeyAddress(bool v) { setAndNotify(m_isKeyAddress, v, QStringLiteral("isKeyAddress")); }
void WdAddress::setContactGroupId(const QString &v) { setAndNotify(m_contactGroupId, v, QStringLiteral("contactGroupId")); }
void WdAddress::setContacts(const QString &v) { setAndNotify(m_contacts, v, QStringLiteral("contacts")); }

// ---- contacts texts ----

QStringList WdAddress::contactIds(const QString &contacts)
{
    return contacts.split(u',', Qt::SkipEmptyParts);
}

QString WdAddress::contactsWith(const QString &contacts, qint64 id)
{
    QStringList ids = contactIds(contacts);
    const QString added = QString::number(id);
    if (!ids.contains(added))
        ids.append(added);
    return ids.join(u',') + u',';
}

QString WdAddress::contactsWithout(const QString &contacts, qint64 id)
{
    QStringList ids = contactIds(contacts);
    ids.removeAll(QString::number(id));
    return ids.isEmpty() ? QString() : ids.join(u',') + u',';
}

QString WdAddress::tickedContacts(const AddressGroupModel &list)
{
    QString text;
    for (const auto &c : list.addressesArray())
        if (c && c->isSelected && !c->isSectionHeader)
            text += QString::number(c->idField) + u',';
    return text;
}

void WdAddress::setAddressID()
{
    ManagingContactsTool &tool = ManagingContactsTool::shareInstance();
    std::shared_ptr<AddressGroupModel> list = tool.currentAddressCellGroup();
    if (!list && tool.groupArray() && !tool.groupArray()->isEmpty())
        list = tool.groupArray()->first();
    setContactGroupId(list ? QString::number(list->idField) : QString());
    setContacts(list ? tickedContacts(*list) : QString());
}

// ---- the label's contact records ----

void WdAddress::bindData(WdLabel *label)
{
    if (!label)
        return;
    label->setCurrentPageNumber(1);
    WdAddress *key = nullptr;
    for (const auto &child : label->children_()) {
        auto *a = qobject_cast<WdAddress *>(child.get());
        if (a && a->isKeyAddress())
            key = a;
    }
    if (key) {
        const QStringList ticked = contactIds(key->contacts());
        const QSet<QString> tickedSet(ticked.cbegin(), ticked.cend());
        const auto list = boundList(key->contactGroupId());

        auto group = std::make_shared<Records::ContactGroup>();
        group->ID = key->contactGroupId().toLongLong();
        Records::List entries;
        if (list) {
            group->Name = list->groupName;
            for (const auto &c : list->addressesArray()) {
                if (!c || c->isSectionHeader || !tickedSet.contains(QString::number(c->idField)))
                    continue;
                auto contact = std::make_shared<Records::Contact>();
                contact->idField = c->idField;
                contact->Name = c->address;
                entries.append(Records::item(contact));
            }
        }
        group->List = entries;
        const auto contacts = Records::recordsOf<Records::Contact>(group->List);
        key->setContent(contacts.isEmpty() || !contacts.first() ? std::nullopt : contacts.first()->Name);

        auto block = std::make_shared<Records::DzAddress>();
        block->Contacts = Records::List{Records::item(group)};
        label->setAddress(block);
        label->checkMaxPage();
        if (label->maxPageNumber() < 1)
            label->setMaxPageNumber(1);
    }
    label->runDidChangedCurrentPageBlock();
}

void WdAddress::bindEditedLabel()
{
    WdLabel *label = MenuHelper::shared().editLabel();
    if (!label || !label->address() || !label->address()->Contacts || label->address()->Contacts->isEmpty())
        return;
    bindData(label);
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
    r->content = text && !text->isEmpty() ? *text : sampleAddress();
    r->contactGroupId = m_contactGroupId;
    r->contacts = m_contacts;
    return r;
}

std::shared_ptr<WdAddress> WdAddress::initWithElement(const DzXMLElement &element, bool isWindowsLabel,
                                                      const QString &version)
{
    auto a = std::make_shared<WdAddress>(TextInit{});
    a->m_isWindowsLabel = isWindowsLabel;
    a->m_version = version;
    a->readAddressElement(element);
    return a;
}

std::shared_ptr<WdAddress> WdAddress::initWithElement(const DzXMLElement &element)
{
    auto a = std::make_shared<WdAddress>(TextInit{});
    a->readAddressElement(element);
    return a;
}

void WdAddress::readAddressElement(const DzXMLElement &element)
{
    const bool ownOldVersion = WdCounterTimeShared::isOwnOldVersion(m_isWindowsLabel, m_version);
    WdCounterTimeShared::Box box;
    for (const DzXMLElement::Ptr &child : element.children()) {
        if (!child)
            continue;
        const QString &name = child->name();
        const std::optional<QString> &text = child->text();
        if (WdCounterTimeShared::readSharedField(*this, name, text, ownOldVersion, box))
            continue;
        if (name == u"content")
            setContent(!text || text->isEmpty() ? sampleAddress() : *text);
        else if (name == u"contactGroupId")
            setContactGroupId(text.value_or(QString()));
        else if (name == u"contacts")
            setContacts(text.value_or(QString()));
    }
    const QRectF turned = quarterTurned(box.x, box.y, box.width, box.height, orientation());
    const WdRectPtr r = WdRect::rectWithX(turned.x(), turned.y(), turned.width(), turned.height());
    setRect(r);
    setTranRect(r);
    setClassType(ClassType::TextBase | ClassType::Address);
    setIsCreated(true);
    setContentType(WdContentObject::AddressList);
    if (!groupID() || groupID()->isEmpty())
        setGroupID(WdRectObject::makeGroupID());
}

// ---- observation ----

void WdAddress::initClassTypeAndAddObserver()
{
    WdText::initClassTypeAndAddObserver();
    setClassType(ClassType::TextBase);
    setClassType(classType() | ClassType::Address);
    if (!m_observing) {
        m_observing = true;
        for (const char *key : kObservedKeys)
            addObserverForKeyPath(QLatin1String(key));
    }
}

void WdAddress::observeValueForKeyPath(const QString &keyPath, QObject *object, const QVariantMap &change,
                                       void *context)
{
    WdText::observeValueForKeyPath(keyPath, object, change, context);
    if (keyPath == u"contactGroupId" || keyPath == u"contacts")
        bindData(label());
}
