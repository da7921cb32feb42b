/*
 * Lists a contact's four fields and builds a contact from its parsed element.
 */
#include "document/file/Contact.h"

#include "document/file/DzXMLElement.h"

namespace Records {

std::vector<Field> Contact::fields()
{
    return {
        RECORD_FIELD(idField),
        RECORD_FIELD(Name),
        RECORD_FIELD(Addr),
        RECORD_FIELD(Info),
    };
}

// Only idField (read through integerOf) and Name are taken. Other children are ignored and null
// children skipped. A repeated child overwrites the earlier value.
std::shared_ptr<Contact> Contact::initWithElement(const DzXMLElement &element)
{
    auto contact = std::make_shared<Contact>();
    for (const auto &child : element.children()) {
        if (!child)
            continue;
        if (child->name() == u"idField")
            contact->idField = integerOf(child->text());
        else if (child->name() == u"Name")
            contact->Name = child->text();
    }
    return contact;
}

} // namespace Records
