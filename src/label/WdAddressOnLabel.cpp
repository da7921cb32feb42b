// WdAddress's operations on a label's contact records; defined with the label so that elements stay below it.
#include "elements/WdAddress.h"

#include "contacts/ManagingContactsTool.h"
#include "context/MenuHelper.h"
#include "label/WdLabel.h"
#include "document/file/Contact.h"
#include "document/file/ContactGroup.h"
#include "document/file/DzAddress.h"

#include <QSet>

namespace {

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
