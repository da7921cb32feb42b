/*
 * Lists the counter's fields: the font fields, then the placement fields, then the counter's own
 * settings ending with groupID.
 */
#include "document/file/Counter.h"

namespace Records {

std::vector<Field> Counter::fields()
{
    std::vector<Field> fields;
    // The order of these calls fixes the order of the fields in the list.
    appendFontFields(fields);
    appendPlaceFields(fields);
    fields.insert(fields.end(), {
        RECORD_FIELD(showPrefix),
        RECORD_FIELD(showSuffix),
        RECORD_FIELD(showLeadingZeros),
        RECORD_FIELD(prefix),
        RECORD_FIELD(suffix),
        RECORD_FIELD(leadingZerosCount),
        RECORD_FIELD(start),
        RECORD_FIELD(increment),
        RECORD_FIELD(page),
        RECORD_FIELD(groupID),
    });
    return fields;
}

} // namespace Records
