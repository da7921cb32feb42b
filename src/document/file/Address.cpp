/*
 * Lists the address record's fields: the text box fields first, then contactGroupId and contacts,
 * in that order.
 */
#include "document/file/Address.h"

namespace Records {

std::vector<Field> Address::fields()
{
    std::vector<Field> fields;
    appendTextBoxFields(fields);
    fields.insert(fields.end(), {
        RECORD_FIELD(contactGroupId),
        RECORD_FIELD(contacts),
    });
    return fields;
}

} // namespace Records
