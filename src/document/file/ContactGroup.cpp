/*
 * Lists a contact group's fields: its ID, Name and List, in that order.
 */
#include "document/file/ContactGroup.h"

namespace Records {

std::vector<Field> ContactGroup::fields()
{
    return {
        RECORD_FIELD(ID),
        RECORD_FIELD(Name),
        RECORD_FIELD(List),
    };
}

} // namespace Records
