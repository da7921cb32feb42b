/*
 * Lists the contacts block's one field and reads a parsed contacts block into it. The element's
 * first child must be Contacts, and that child's first child must be a ContactGroup. The group's
 * ID, Name and List children fill one ContactGroup, which is appended to Contacts.
 */
#include "document/file/DzAddress.h"

#include "document/file/Contact.h"
#include "document/file/ContactGroup.h"

#include "document/file/DzXMLElement.h"

namespace Records {

std::vector<Field> DzAddress::fields()
{
    return {
        RECORD_FIELD(Contacts),
    };
}

std::shared_ptr<DzAddress> DzAddress::initWithElement(const DzXMLElement &element)
{
    auto block = std::make_shared<DzAddress>();
    // Only the first group is read: the block always holds exactly one.
    if (element.children().isEmpty() || !element.children().first())
        return block;
    const DzXMLElement &contacts = *element.children().first();
    if (contacts.name() != u"Contacts" || contacts.children().isEmpty() || !contacts.children().first())
        return block;
    const DzXMLElement &groupElement = *contacts.children().first();
    if (groupElement.name() != u"ContactGroup")
        return block;
    auto group = std::make_shared<ContactGroup>();
    for (const auto &child : groupElement.children()) {
        if (!child)
            continue;
        // A repeated ID or Name overwrites the earlier value, and a repeated List replaces the
        // earlier list. Unknown children are ignored.
        if (child->name() == u"ID") {
            group->ID = integerOf(child->text());
        } else if (child->name() == u"Name") {
            group->Name = child->text();
        } else if (child->name() == u"List") {
            List list;
            // Only children named Contact become contacts; others and null children are skipped.
            for (const auto &c : child->children())
                if (c && c->name() == u"Contact")
                    list.append(item(Contact::initWithElement(*c)));
            group->List = std::move(list);
        }
    }
    // Contacts is set to a list where it is declared, so no presence check is needed. A group with
    // no children is still appended.
    block->Contacts->append(item(group));
    return block;
}

} // namespace Records
